// The purchase order's print layouts: the designer's rows write the site format byte for byte
// (tests/purchasing/data/Orden de prueba.ORD), and an order longer than the detail block prints
// its golden pages: the order's own rules (78 and 79 as fields, the date formats of its three
// dates, constants inside the block, totals that wait for the last line).
#include "core/formato/formato_impresion.h"
#include "core/platform/printer.h"
#include "core/sesion/session.h"
#include "purchasing/formato_ordencompra.h"
#include "support/archivos.h"
#include "support/golden.h"
#include "support/testdb.h"

#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::Formato;
using talvero::test::PaginaImpresa;
namespace OC = talvero::OrdenCompra;

namespace {

// Takes the description from the order's field table, because the rows read back are compared
// whole, description included. The arguments keep the row's own order, so a row with a mask but no
// date format passes {} in the third place.
RenglonFormato fila(int codigo, const QString& posicion = {}, const QString& fecha = {}, const QString& mascara = {})
{
    return {codigo, OC::TablaFormato().campo(codigo).nombre, posicion, fecha, mascara};
}

// Serves both as what Escribe is given and as what Lee must give back, so a changed row also needs
// a changed fixture file. FinRenglon closes a printed line: four lines before the block, three in
// it and two after make the nine lines of the golden pages.
QList<RenglonFormato> filasDePrueba()
{
    const auto s = [](const char* t) { return QString::fromUtf8(t); };
    // The comment row is built without fila because its description is the comment's own text, not
    // a name from the table.
    return {
        {Comentario, s("'Orden de compra de prueba: campos 78 y 79, fechas 4 y 9, constante en el detalle")},
        fila(Constante, s("1"), {}, s("ORDEN DE COMPRA")),
        fila(OC::FolioOC, s("30"), {}, s("##########")),
        fila(OC::FechaElaboracion, s("45"), s("4"), s("X11")),
        fila(OC::FechaElaboracion, s("57"), s("5"), s("X11")),
        fila(FinRenglon),
        fila(OC::ProveedorNombre, s("1"), {}, s("X30")),
        fila(OC::ProveedorRFC, s("35"), {}, s("X15")),
        fila(OC::Ordinaria, s("55"), {}, s("X1")),
        fila(OC::Urgente, s("60"), {}, s("X1")),
        fila(FinRenglon),
        fila(OC::FormaPago, s("1"), {}, s("X40")),
        fila(OC::FechaSolicitud, s("45"), s("9"), s("X11")),
        fila(FinRenglon),
        fila(OC::Subtotal, s("1"), {}, s("###,###,###.##")),
        fila(OC::TotalConLetra, s("20"), {}, s("X30")),
        fila(FinRenglon),
        fila(InicioDetalle, s("3")),
        fila(OC::CodigoProducto, s("1"), {}, s("X8")),
        fila(Constante, s("11"), {}, s("|")),
        fila(OC::Descripcion, s("13"), {}, s("X12")),
        fila(OC::Cantidad, s("28"), {}, s("######")),
        fila(OC::Importe, s("36"), {}, s("###,###.##")),
        fila(FinDetalle),
        fila(OC::Impuesto, s("1"), {}, s("###,###,###.##")),
        fila(OC::Total, s("20"), {}, s("###,###,###.##")),
        fila(FinRenglon),
        fila(OC::LeyendaDolares, s("1"), {}, s("X22")),
        fila(FinRenglon),
    };
}

// An order of seven lines, the fifth blank (a line whose quantity was taken back).
RegistroImpresion orden()
{
    RegistroImpresion r;
    r.valores.insert(OC::FolioOC, 4521);
    r.valores.insert(OC::ProveedorNombre, QStringLiteral("PAPELERÍA DEL CENTRO SA DE CV"));
    r.valores.insert(OC::ProveedorRFC, QStringLiteral("PCE900101AB1"));
    r.valores.insert(OC::FormaPago, QStringLiteral("Crédito a 30 días"));
    // Marca(true) prints an X and Marca(false) a blank, so the golden second line has its X at
    // column 55 and nothing at column 60.
    r.valores.insert(OC::Ordinaria, Marca(true));
    r.valores.insert(OC::Urgente, Marca(false));
    r.valores.insert(OC::LeyendaDolares, QString::fromLatin1(OC::kLeyendaDolares));
    r.fechas.insert(OC::FechaElaboracion, QDate(2024, 3, 15));
    r.fechas.insert(OC::FechaSolicitud, QDate(2024, 2, 28));
    // The totals are given, not added up: the lines' amounts come to 23,000 while the order says
    // 15,000 + 2,400 = 17,400.
    OC::PonTotales(r, *Decimal::parse(u"15000"), *Decimal::parse(u"2400"), *Decimal::parse(u"17400"),
                   QStringLiteral("DIECISIETE MIL CUATROCIENTOS PESOS 00/100 M.N."));
    for (int i = 1; i <= 7; ++i) {
        QHash<int, PrintValue> v;
        if (i != 5) {
            v.insert(OC::CodigoProducto, QStringLiteral("ART-%1").arg(i));
            v.insert(OC::Descripcion, QStringLiteral("Artículo número %1").arg(i));
            v.insert(OC::Cantidad, i * 3);
            v.insert(OC::Importe, Decimal(i * 1000));
        }
        r.renglones.append(v);
    }
    return r;
}

// Points the global program folder at a temporary directory and loads the site's format file,
// against which the layouts are checked.
class FormatoOrdenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // missing folder or an empty fixture.
        ASSERT_TRUE(dir_.isValid());
        // The closing slash is needed because file names are appended straight to this path.
        gDirectorioPrograma = dir_.path() + u'/';
        fixture_ = test::leeBytes(test::sourcePath(QStringLiteral("tests/purchasing/data/Orden de prueba.ORD")));
        ASSERT_FALSE(fixture_.isEmpty());
    }
    void TearDown() override
    {
        // Both globals outlive the test while the folder goes away with dir_. Left set, they would
        // hand the next test a path that no longer exists and this test's institution.
        gDirectorioPrograma.clear();
        DBINSGRAL = DatosInstitucion();
    }

    QTemporaryDir dir_;
    QByteArray fixture_;
};

} // namespace

// The bytes are compared before the file is read back: a writer and a reader that share the same
// mistake would agree with each other, but not with the site's file.
TEST_F(FormatoOrdenTest, TheDesignersRowsWriteTheSiteFormatByteForByte)
{
    const QString ruta = Ruta(QStringLiteral("Orden de prueba"), Clase::OrdenCompra);
    QString error;
    // The true is the laser flag, which Lee must return below. The test stops on a failure, since
    // the checks after it need the written file.
    ASSERT_TRUE(Escribe(ruta, true, filasDePrueba(), error)) << error.toStdString();
    EXPECT_EQ(test::leeBytes(ruta), fixture_);
    const ContenidoFormato leido = Lee(ruta, OC::TablaFormato());
    EXPECT_TRUE(*leido.laser);
    EXPECT_EQ(leido.renglones, filasDePrueba());
}

TEST_F(FormatoOrdenTest, AnOrderLongerThanTheBlockPrintsItsGoldenPages)
{
    // Prints from the fixture's bytes rather than from a file made by Escribe, so a fault in the
    // writer cannot upset the golden pages.
    test::escribeBytes(gDirectorioPrograma + QStringLiteral("Orden de prueba.ORD"), fixture_);
    DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
    DBINSGRAL.ERFC1 = QStringLiteral("MPR010101AAA");
    sPrinter().setSalida({});
    // The order windows open the layout in small letters.
    ASSERT_EQ(ImprimeFormato(OC::TablaFormato(), QStringLiteral("orden de prueba"), orden()), Resultado::Impreso);
    // ImprimeFormato takes no printer, so its job is looked up on the shared one. The tests that
    // call Imprime pass a PrinterControl of their own.
    const PrintJob& job = sPrinter().trabajo();
    EXPECT_EQ(job.company, QStringLiteral("MUNICIPIO DE PRUEBA"));
    // Seven lines in a block of three give 3 + 3 + 1. The test stops on another count because the
    // pages are then taken by number.
    ASSERT_EQ(job.pages.size(), 3);

    // The folio's mask is ten wide from column 30 and the number sits at its right end, so 4521
    // takes columns 36 to 39. The month starts at 45 and the year at 57.
    const QString linea1 = QStringLiteral("ORDEN DE COMPRA                    4521     Marzo       2024");
    const QString linea2 = QStringLiteral("PAPELERÍA DEL CENTRO SA DE CV     PCE900101AB1        X");
    // The request's date needs format 9 for the full month name; format 4, which gives "Marzo" for
    // the order's own date, shortens the month for this one.
    const QString linea3 = QStringLiteral("Crédito a 30 días                           Febrero");
    const QString continua = QStringLiteral("Continua...        Continua...");
    // The eighth line is blank because the tax and the total have no text until the last line,
    // unlike the subtotal and the amount in words, which show "Continua...". It still takes its
    // place, so the legend stays on the ninth.
    EXPECT_EQ(PaginaImpresa(job, 1), (QStringList{
                                         linea1,
                                         linea2,
                                         linea3,
                                         continua,
                                         QStringLiteral("ART-1     | Artículo númer      3    1,000.00"),
                                         QStringLiteral("ART-2     | Artículo númer      6    2,000.00"),
                                         QStringLiteral("ART-3     | Artículo númer      9    3,000.00"),
                                         QString(),
                                         QStringLiteral("EL MONTO ES EN DOLARES"),
                                     }));
    // The blank fifth line takes its place in the block.
    EXPECT_EQ(PaginaImpresa(job, 2).mid(4, 3), (QStringList{
                                                   QStringLiteral("ART-4     | Artículo númer     12    4,000.00"),
                                                   QString(),
                                                   QStringLiteral("ART-6     | Artículo númer     18    6,000.00"),
                                               }));
    // The last page: the totals after the block show; the ones before it cannot know yet.
    EXPECT_EQ(PaginaImpresa(job, 3), (QStringList{
                                         linea1,
                                         linea2,
                                         linea3,
                                         continua,
                                         QStringLiteral("ART-7     | Artículo númer     21    7,000.00"),
                                         QString(),
                                         QString(),
                                         QStringLiteral("      2,400.00          17,400.00"),
                                         QStringLiteral("EL MONTO ES EN DOLARES"),
                                     }));
}

TEST_F(FormatoOrdenTest, TheShippedOrderLayoutPrints)
{
    const QByteArray muestra = test::leeBytes(test::sourcePath(QStringLiteral("dist/Orden de compra.ORD")));
    ASSERT_FALSE(muestra.isEmpty());
    const ContenidoFormato filas = LeeTexto(muestra, OC::TablaFormato());
    for (const RenglonFormato& r : filas.renglones)
        EXPECT_FALSE(r.descripcion.isEmpty()) << r.codigo;
    // Rebuilding the file from the flag and the rows must give the same bytes: opening the shipped
    // layout in the designer's form and writing it again changes nothing.
    EXPECT_EQ(Texto(*filas.laser, filas.renglones), muestra);
    PrinterControl p;
    // Reads the same bytes a second time, now as the table that Imprime works from instead of the
    // designer's rows.
    const TablaImpresion layout = LeeTablaTexto(muestra, Clase::OrdenCompra);
    ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
    EXPECT_EQ(Imprime(OC::TablaFormato(), layout, orden(), QStringLiteral("MUNICIPIO DE PRUEBA"), {}, p),
              Resultado::Impreso);
    // The seven lines that need three pages in the test format fit on one here, so the shipped
    // block has room for at least seven.
    EXPECT_EQ(p.trabajo().pages.size(), 1);
}

namespace {

// How wide a printed line is, in inches: each character advances by the inverse of its pitch.
double anchoImpreso(const PrintPage& pagina, const PrintLine& linea)
{
    // A line without a pitch of its own (0) takes the page's.
    const double cpi = linea.charsPerInch > 0 ? linea.charsPerInch : pagina.charsPerInch;
    // Blanks at the end of a line print nothing.
    qsizetype fin = linea.text.size();
    // An all-blank line brings fin down to 0 and so has no width.
    while (fin > 0 && linea.text.at(fin - 1) == u' ')
        --fin;
    double ancho = 0;
    for (const PrintSpan& tramo : linea.spans()) {
        // Counts the part of the span before fin. With fin 10, a span of 6 from 8 counts 2, and
        // one from 12 gives -2, which the clamp raises to 0.
        const qsizetype usado = std::clamp<qsizetype>(fin - tramo.start, 0, tramo.length);
        // The span's format scales the pitch: 80 characters at 10 per inch take 8 inches, and 4
        // with a factor of 2.
        ancho += usado / (cpi * printgeom::pitchFactor(tramo.format));
    }
    return ancho;
}

} // namespace

// The shipped layout with an order's real texts: a full product code is followed by a blank
// before its description, the supplier's telephone prints whole, and no line runs off the page.
TEST_F(FormatoOrdenTest, TheShippedOrderLayoutFitsWhatItPrints)
{
    const QByteArray muestra = test::leeBytes(test::sourcePath(QStringLiteral("dist/Orden de compra.ORD")));
    const TablaImpresion layout = LeeTablaTexto(muestra, Clase::OrdenCompra);
    ASSERT_TRUE(layout.error.isEmpty()) << layout.error.toStdString();
    RegistroImpresion r = orden();
    const QString telefono = QStringLiteral("(33) 3614-5000 EXT 12");
    r.valores.insert(OC::ProveedorTelefono, telefono);
    r.valores.insert(OC::ProveedorDomicilio, QStringLiteral("AV. INDEPENDENCIA 1234 INT. 5, COL. CENTRO"));
    // insert replaces the values orden() gave the first line; the other lines keep their short
    // texts.
    r.renglones[0].insert(OC::CodigoProducto, QStringLiteral("02 06 001 0001"));
    r.renglones[0].insert(OC::Descripcion, QStringLiteral("PAPEL BOND TAMAÑO CARTA 75 GRS PAQUETE DE 500 HOJAS"));
    r.renglones[0].insert(OC::Unidad, QStringLiteral("PAQUETE"));
    r.renglones[0].insert(OC::Marca, QStringLiteral("SCRIBE"));
    r.renglones[0].insert(OC::PrecioUnitario, *Decimal::parse(u"99999.99"));
    PrinterControl p;
    ASSERT_EQ(Imprime(OC::TablaFormato(), layout, r, QStringLiteral("MUNICIPIO DE PRUEBA"), {}, p), Resultado::Impreso);
    ASSERT_FALSE(p.trabajo().pages.isEmpty());
    const PrintPage& hoja = p.trabajo().pages.first();
    const QString texto = hoja.text().join(u'\n');
    // The blank at the end of the searched text is the point: a description starting right after
    // the 14 characters of the code would leave no match.
    EXPECT_TRUE(texto.contains(QStringLiteral("02 06 001 0001 "))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(telefono)) << texto.toStdString();
    // The limit depends on the page's orientation, and the 1e-6 absorbs the rounding of the added
    // widths.
    for (const PrintLine& linea : hoja.lines)
        EXPECT_LE(anchoImpreso(hoja, linea), printgeom::printableWidth(hoja.landscape) + 1e-6)
            << linea.text.toStdString();
}
