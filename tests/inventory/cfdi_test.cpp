// The CFDI reader on the receipt's invoice row: our own small invoices of versions 3.2, 3.3 and
// 4.0 (tests/inventory/cfdi), hostile, huge and malformed files, what a typed row keeps, and the
// same comparison run on real stamped invoices kept outside the repository (MuestrasCfdi).
//
// Each sample `x.xml` has beside it `x.esperado`: one line per cell of the row, named by the
// CXP_DetalleFacturas column it is saved into ("CXP_Moneda=MXN"; dates DD/MM/YYYY; amounts
// compared as numbers), or "mensaje=" and the message the reader shows, the file's path written
// "{archivo}". Lines starting with '#' are remarks.
#include "entradas_fixture.h"

#include "inventory/cfdi.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTextStream>

namespace talvero::test {
namespace {

using Inventario::FacturaEntrada;

// The row as the columns it is saved into.
QMap<QString, QString> Columnas(const FacturaEntrada& f)
{
    // An unset date gives an empty text, so a sample line that ends right after the "=" matches a
    // date the reader left unset.
    const auto fecha = [](const QDate& d) {
        return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    // The numbers go in as text so that one map holds the whole row. The same map shows whether a
    // refused file left the row alone, so a field added to the row needs its entry here, or
    // neither check sees it.
    return {
        {QStringLiteral("CXP_Factura"), f.factura},
        {QStringLiteral("CXP_FechaFac"), fecha(f.fecha)},
        {QStringLiteral("CXP_FechaVen"), fecha(f.vencimiento)},
        {QStringLiteral("CXP_PorcIVA"), f.porIva},
        {QStringLiteral("CXP_Importe"), f.importe.toString()},
        {QStringLiteral("CXP_ClaveDirectorio"), QString::number(f.directorio)},
        {QStringLiteral("CXP_UUID"), f.uuid},
        {QStringLiteral("CXP_Moneda"), f.moneda},
        {QStringLiteral("CXP_TipoCambio"), f.tipoCambio.toString()},
        {QStringLiteral("CXP_RFC"), f.rfc},
        {QStringLiteral("CXP_TotalCFDI"), f.totalCfdi.toString()},
    };
}

// Tells the columns compared by value from those compared letter by letter: for these, "16" and
// "16.00" are the same. A new amount column left out of the list would fail over a trailing zero.
bool EsCifra(const QString& columna)
{
    static const QStringList cifras{QStringLiteral("CXP_PorcIVA"), QStringLiteral("CXP_Importe"),
                                    QStringLiteral("CXP_ClaveDirectorio"), QStringLiteral("CXP_TipoCambio"),
                                    QStringLiteral("CXP_TotalCFDI")};
    return cifras.contains(columna);
}

// The repository's samples and the outside ones both go through ComparaCarpeta, so they are held
// to the same rules. The cases that need a prepared row, file or table call LeerArchivo
// themselves.
class CfdiTest : public EntradasTest {
protected:
    // Reads every *.xml of `carpeta` into an empty row and compares it with its .esperado.
    void ComparaCarpeta(const QString& carpeta)
    {
        const QDir dir(carpeta);
        const QStringList archivos =
            dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.XML")}, QDir::Files, QDir::Name);
        // A wrong or empty folder has to fail here; otherwise the loop would run zero times and
        // the test would pass without reading anything.
        ASSERT_FALSE(archivos.isEmpty()) << carpeta.toStdString();
        for (const QString& nombre : archivos) {
            const QString ruta = dir.filePath(nombre);
            SCOPED_TRACE(ruta.toStdString());
            // Only the last suffix is dropped, so "a.b.xml" is paired with "a.b.esperado".
            QFile esperado(dir.filePath(QFileInfo(nombre).completeBaseName() + QStringLiteral(".esperado")));
            ASSERT_TRUE(esperado.open(QIODevice::ReadOnly | QIODevice::Text)) << "sin .esperado";
            QMap<QString, QString> lineas;
            QTextStream in(&esperado);
            while (!in.atEnd()) {
                const QString linea = in.readLine();
                if (linea.trimmed().isEmpty() || linea.startsWith(u'#')) continue;
                // The first "=" splits the line, so a value may hold others. A line without one
                // gives -1 and a line without a name gives 0; both stop the comparison.
                const qsizetype igual = linea.indexOf(u'=');
                ASSERT_GT(igual, 0) << linea.toStdString();
                // The name is trimmed but the value is not: in a text column a stray space at the
                // end of the line counts as a difference. A name given twice keeps its last value.
                lineas.insert(linea.left(igual).trimmed(), linea.mid(igual + 1));
            }
            // Messages pile up from file to file, and the check below takes the first one, which
            // must belong to this file.
            ui.clear();
            FacturaEntrada fila;
            const bool leido = Inventario::LeerArchivo(ruta, fila, 1, QStringLiteral("Entrada Por Compra"));
            // A sample that expects a message is a refusal: the reader must return false, show
            // that text and leave the row equal to a new one. Any other column lines in the same
            // .esperado are not looked at.
            if (lineas.contains(QStringLiteral("mensaje"))) {
                EXPECT_FALSE(leido);
                EXPECT_EQ(ui.messages().value(0),
                          QString(lineas.value(QStringLiteral("mensaje"))).replace(QStringLiteral("{archivo}"), ruta));
                EXPECT_EQ(Columnas(fila), Columnas(FacturaEntrada())) << "la fila quedó tocada";
                continue;
            }
            EXPECT_TRUE(leido) << ui.messages().join(u'|').toStdString();
            const QMap<QString, QString> leidas = Columnas(fila);
            // The loop walks the expected lines, not the row, so a column is checked only if the
            // sample names it.
            for (auto it = lineas.cbegin(); it != lineas.cend(); ++it) {
                // A misspelt column stops here by name; value() would return an empty text for it
                // and blur the cause.
                ASSERT_TRUE(leidas.contains(it.key())) << "columna desconocida " << it.key().toStdString();
                const QString valor = leidas.value(it.key());
                if (EsCifra(it.key())) {
                    // Both sides must parse before they are compared, so a text that is no number
                    // fails the check instead of being dereferenced.
                    const std::optional<Decimal> a = Decimal::parse(valor), b = Decimal::parse(it.value().trimmed());
                    EXPECT_TRUE(a && b && *a == *b)
                        << it.key().toStdString() << ": " << valor.toStdString() << " <> " << it.value().toStdString();
                } else {
                    EXPECT_EQ(valor, it.value()) << it.key().toStdString();
                }
            }
        }
    }

    QString muestra(const char* nombre) const
    {
        return sourcePath(QStringLiteral("tests/inventory/cfdi/") + QString::fromLatin1(nombre));
    }
};

// A new pair of .xml and .esperado dropped in this folder becomes a case with no change to the
// code.
TEST_F(CfdiTest, OurOwnInvoicesOfEachVersionAndTheRefusedFiles)
{
    ComparaCarpeta(sourcePath(QStringLiteral("tests/inventory/cfdi")));
}

// Real stamped invoices of each version, kept outside the repository.
TEST_F(CfdiTest, MuestrasCfdi)
{
    const QString carpeta = qEnvironmentVariable("TALVERO_CFDI_MUESTRAS");
    // An unset or empty variable skips the test; one that points to a folder without invoices
    // fails it in ComparaCarpeta.
    if (carpeta.isEmpty()) GTEST_SKIP() << "TALVERO_CFDI_MUESTRAS no indica la carpeta de las muestras";
    ComparaCarpeta(carpeta);
}

TEST_F(CfdiTest, AHugeFileIsRefusedUnread)
{
    const QString ruta = archivo.filePath(QStringLiteral("enorme.xml"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QFile v40(muestra("v40.xml"));
    ASSERT_TRUE(v40.open(QIODevice::ReadOnly));
    f.write(v40.readAll());
    ASSERT_TRUE(f.resize(Inventario::kTamanoMaximoCfdi + 1)); // a valid invoice padded past the limit
    // Closed before LeerArchivo opens the same path, so that nothing written is still held in this
    // object.
    f.close();
    FacturaEntrada fila;
    EXPECT_FALSE(Inventario::LeerArchivo(ruta, fila, 1, QStringLiteral("Entrada Por Compra")));
    EXPECT_EQ(ui.messages().value(0), QStringLiteral("El archivo: ") + ruta + QStringLiteral(" no es de un CFDI."));
    EXPECT_TRUE(fila.uuid.isEmpty());
    // The reader of bytes is also called directly, one byte over the limit, so its answer does not
    // depend on what LeerArchivo does with a file first.
    EXPECT_EQ(Inventario::LeeCfdiDeBytes(QByteArray(Inventario::kTamanoMaximoCfdi + 1, ' ')).estado,
              Inventario::LecturaCfdi::NoEsCfdi);
}

TEST_F(CfdiTest, FileChecksComeBeforeReading)
{
    const QString texto = archivo.filePath(QStringLiteral("factura.txt"));
    // The content is a valid invoice, so the extension is the only reason left to refuse it.
    QFile(muestra("v40.xml")).copy(texto);
    const struct {
        QString ruta;
        const char* mensaje;
    } casos[] = {
        {QString(), "Debe seleccionar un archivo."},
        {archivo.filePath(QStringLiteral("no-esta.xml")), "El archivo no existe."},
        {texto, "Debe seleccionar un archivo .XML"},
    };
    for (const auto& c : casos) {
        ui.clear();
        FacturaEntrada fila;
        EXPECT_FALSE(Inventario::LeerArchivo(c.ruta, fila, 1, QStringLiteral("Entrada Por Compra")));
        // The whole list is compared, so each refusal must show exactly one message; that is why
        // the list is cleared on every turn.
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Entrada Por Compra"));
    }
    // The extension is compared in capitals.
    const QString mayusculas = archivo.filePath(QStringLiteral("FACTURA.XML"));
    QFile(muestra("v40.xml")).copy(mayusculas);
    FacturaEntrada fila;
    EXPECT_TRUE(Inventario::LeerArchivo(mayusculas, fila, 1, QStringLiteral("Entrada Por Compra")));
}

// The row starts with its six typed fields filled. They must survive the reading, while the stamp,
// the RFC and the invoice's total come from the file: the typed 1000.50 stays in importe although
// totalCfdi becomes 1080.
TEST_F(CfdiTest, ATypedRowKeepsWhatWasTypedAndTakesTheStampsData)
{
    FacturaEntrada fila;
    fila.factura = QStringLiteral("F-77");
    fila.fecha = QDate(2024, 3, 1);
    fila.vencimiento = QDate(2024, 4, 1);
    fila.porIva = QStringLiteral("16");
    fila.importe = D("1000.50");
    fila.directorio = 12;
    ASSERT_TRUE(Inventario::LeerArchivo(muestra("v40.xml"), fila, 1, QStringLiteral("Entrada Por Compra")));
    EXPECT_EQ(fila.factura, QStringLiteral("F-77"));
    EXPECT_EQ(fila.fecha, QDate(2024, 3, 1));
    EXPECT_EQ(fila.vencimiento, QDate(2024, 4, 1));
    EXPECT_EQ(fila.porIva, QStringLiteral("16"));
    EXPECT_EQ(fila.importe, D("1000.50"));
    EXPECT_EQ(fila.directorio, 12);
    EXPECT_EQ(fila.uuid, QStringLiteral("9E8D7C6B-5A49-4382-9170-6F5E4D3C2B1A"));
    EXPECT_EQ(fila.rfc, QStringLiteral("IPA050505HY6"));
    EXPECT_EQ(fila.totalCfdi, D("1080"));
}

TEST_F(CfdiTest, AStampAlreadyOnAnotherDocumentsLiveInvoiceIsRefused)
{
    const QString uuid = QStringLiteral("9E8D7C6B-5A49-4382-9170-6F5E4D3C2B1A");
    // Type 2, folio 40 stands for another document, and the blank status makes its invoice a live
    // one.
    ejecuta(QStringLiteral("INSERT INTO CXP_DetalleFacturas (CXP_Tipo, CXP_Folio, CXP_Factura, CXP_UUID, CXP_Estatus) "
                           "VALUES (2, 40, 'X', ?, '')"),
            {uuid});
    FacturaEntrada fila;
    EXPECT_FALSE(Inventario::LeerArchivo(muestra("v40.xml"), fila, 1, QStringLiteral("Entrada Por Compra")));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La factura ya esta registrada.")});
    EXPECT_TRUE(fila.uuid.isEmpty());
    // The receipt's own stored invoice, or another one's cancelled invoice, is no obstacle.
    ejecuta(QStringLiteral("UPDATE CXP_DetalleFacturas SET EMP_Clave = 1, CXP_Tipo = 1, CXP_Folio = 1"));
    // The refused row is still blank, so it can be used again for this reading.
    EXPECT_TRUE(Inventario::LeerArchivo(muestra("v40.xml"), fila, 1, QStringLiteral("Entrada Por Compra")));
    // With folio 5 the invoice belongs to another document once more, so only the status 'B' lets
    // the stamp through.
    ejecuta(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Folio = 5, CXP_Estatus = 'B'"));
    // A new row, because the previous one now carries the stamp.
    FacturaEntrada otra;
    EXPECT_TRUE(Inventario::LeerArchivo(muestra("v40.xml"), otra, 1, QStringLiteral("Entrada Por Compra")));
    // Nor is another row of the receipt on screen.
    FacturaEntrada tercera;
    ui.clear();
    // The last argument lists the stamps already on screen. The table still holds only the
    // cancelled invoice, which was accepted just above, so this refusal comes from the list alone.
    EXPECT_FALSE(Inventario::LeerArchivo(muestra("v40.xml"), tercera, 1, QStringLiteral("Entrada Por Compra"), {uuid}));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La factura ya esta registrada.")});
}

// Works on bytes in memory, so it needs neither the fixture nor its tables.
TEST(LeeCfdi, OnlyTheComprobantesOwnVatTransfersGiveTheRate)
{
    // The concept says 8 per cent, the Comprobante 16: the Comprobante holds.
    const QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<cfdi:Comprobante xmlns:cfdi="http://www.sat.gob.mx/cfd/4" Version="4.0" Fecha="2024-01-02T00:00:00" Total="116">
 <cfdi:Emisor Rfc="AAA010101AAA"/>
 <cfdi:Conceptos><cfdi:Concepto><cfdi:Impuestos><cfdi:Traslados>
  <cfdi:Traslado Impuesto="002" TasaOCuota="0.080000"/></cfdi:Traslados></cfdi:Impuestos></cfdi:Concepto></cfdi:Conceptos>
 <cfdi:Impuestos><cfdi:Traslados>
  <cfdi:Traslado Impuesto="003" TasaOCuota="0.080000"/>
  <cfdi:Traslado Impuesto="002" TasaOCuota="0.160000"/>
  <cfdi:Traslado Impuesto="002" TasaOCuota="0.000000"/>
 </cfdi:Traslados></cfdi:Impuestos>
 <cfdi:Complemento><tfd:TimbreFiscalDigital xmlns:tfd="http://www.sat.gob.mx/TimbreFiscalDigital" UUID="U-123456789"/></cfdi:Complemento>
</cfdi:Comprobante>)";
    const Inventario::ResultadoCfdi r = Inventario::LeeCfdiDeBytes(xml);
    ASSERT_EQ(r.estado, Inventario::LecturaCfdi::Leido);
    // Of the Comprobante's three transfers, the one with tax 003 is passed over, and 0.160000
    // under tax 002 becomes 16. The zero rate that follows it, also under 002, must not replace
    // it.
    EXPECT_EQ(r.datos.porIva, Decimal(16));
    // This Comprobante has no Folio attribute, so the folio comes from the stamp: the last six
    // characters of "U-123456789".
    EXPECT_EQ(r.datos.folio, QStringLiteral("456789"));
    // The same elements under a namespace that is not the SAT's are no invoice.
    QByteArray ajeno = xml;
    // Only the namespace's address changes and the cfdi prefix stays, so the reader has to go by
    // the namespace and not by the prefix.
    ajeno.replace("http://www.sat.gob.mx/cfd/4", "http://example.com/cfd/4");
    EXPECT_EQ(Inventario::LeeCfdiDeBytes(ajeno).estado, Inventario::LecturaCfdi::SinComprobante);
}

} // namespace
} // namespace talvero::test
