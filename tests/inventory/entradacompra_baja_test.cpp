// A receipt's invoices and their archive, its cancellation, and the instalment marks of receipts
// that delivered part of their order: each in one transaction, a fault at any of its writes
// leaving nothing.
#include "entradas_fixture.h"

#include "inventory/entradacompra_parcialidades.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace talvero::test {
namespace {

using Inventario::DatosEntrada;
using Inventario::FacturaEntrada;

class BajaTest : public EntradasTest {
protected:
    // A file of the test's own folder with `contenido`.
    QString archivoDe(const QString& nombre, const QByteArray& contenido)
    {
        const QString ruta = archivo.filePath(QStringLiteral("origen/") + nombre);
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    // An invoice with its XML and PDF files chosen.
    FacturaEntrada factura(const char* numero, const char* importe)
    {
        FacturaEntrada f;
        f.factura = QString::fromLatin1(numero);
        f.fecha = f.vencimiento = QDate(2024, 3, 5);
        f.porIva = QStringLiteral("16");
        f.importe = D(importe);
        f.directorio = 7;
        f.xml = f.pdf = true;
        f.rutaXml = archivoDe(f.factura + QStringLiteral(".xml"), "<xml/>");
        f.rutaPdf = archivoDe(f.factura + QStringLiteral(".pdf"), "%PDF-1.4");
        return f;
    }
    // Every file under the archive's root, relative to it.
    QStringList archivados() const
    {
        QStringList l;
        const QDir raiz(Parametros.PAR_RutaXML);
        QDirIterator it(Parametros.PAR_RutaXML, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString r = raiz.relativeFilePath(it.next());
            if (!r.startsWith(QLatin1String("origen/"))) l << r;
        }
        l.sort();
        return l;
    }
    // A stored receipt of an order whose accounts are of chapter 2000, with two invoices.
    DatosEntrada conFacturas(qint32 folio)
    {
        Parametros.PAR_CapturaFacturas = true;
        orden(50, 1, 1, {{"A001", "4", "10", "512100000121110"}, {"A002", "1", "30", "512100000121110"}});
        DatosEntrada e = deOrden(50, folio, QDate(2024, 3, 5));
        e.facturas << factura("A-1", "40") << factura("A-2", "41.20");
        EXPECT_TRUE(guarda(e, true)) << ui.messages().join(u'|').toStdString();
        ui.clear();
        return e;
    }
};

TEST_F(BajaTest, TheArchivePathOfAnInvoice)
{
    orden(51, 1, 1, {{"A001", "1", "10", "512100000221110"}});
    EXPECT_EQ(Inventario::CarpetaFacturas(QDate(2024, 3, 5), 51) + Inventario::NombreFactura(1234, 2) + QStringLiteral(".xml"),
              QStringLiteral("\\2024\\03 Marzo\\Cap 2000\\ENT_00001234_002.xml"));
    EXPECT_EQ(Inventario::CarpetaFacturas(QDate(2024, 12, 1), 99), QStringLiteral("\\2024\\12 Diciembre\\Cap Error\\"));
}

TEST_F(BajaTest, InvoicesAreArchivedAfterTheCommitAndKeptWhenSavedAgainOrCancelled)
{
    DatosEntrada e = conFacturas(1234);
    const QStringList esperados{QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_001.pdf"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_001.xml"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_002.pdf"),
                                QStringLiteral("2024/03 Marzo/Cap 2000/ENT_00001234_002.xml")};
    EXPECT_EQ(archivados(), esperados);
    EXPECT_EQ(texto(QStringLiteral("SELECT CXP_RutaXML FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-2'")),
              QStringLiteral("\\2024\\03 Marzo\\Cap 2000\\ENT_00001234_002.xml"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CXP_Pagado FROM CXP_DetalleFacturas WHERE CXP_Factura = 'A-1'")), 0);

    // Saved again as loaded: the archived files are the rows' own and stay.
    DatosEntrada cargada = *Inventario::CargaEntrada(1234);
    ASSERT_EQ(cargada.facturas.size(), 2);
    ASSERT_TRUE(guarda(cargada, false));
    EXPECT_EQ(archivados(), esperados);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 2);

    // A save that fails leaves neither rows nor files of its own (no temporary copy either).
    cargada.facturas << factura("A-3", "1");
    Inventario::FijaPuntoDeEscrituraEntrada([](const QString& p) {
        if (p == QLatin1String("INV_ActualizaRestantesOC")) throw db::DbError(db::native::ReferenceViolated, QStringLiteral("x"));
    });
    EXPECT_FALSE(guarda(cargada, false));
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_EQ(archivados(), esperados);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 2);

    // Cancelled: the invoices go to 'B' and the load no longer shows them, the files stay.
    ASSERT_TRUE(Inventario::PuedeCancelarse(1234));
    ASSERT_TRUE(Inventario::CancelaEntrada(*Inventario::CargaEntrada(1234)));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE CXP_Estatus = 'B'")), 2);
    EXPECT_TRUE(Inventario::CargaEntrada(1234)->facturas.isEmpty());
    EXPECT_EQ(archivados(), esperados);
}

TEST_F(BajaTest, APostedReceiptCancelledLeavesStockAndGivesTheOrderBack)
{
    orden(52, 1, 1, {{"A001", "4", "10"}, {"A002", "1", "30"}});
    DatosEntrada e = deOrden(52, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              D("4"));
    ASSERT_TRUE(Inventario::CancelaEntrada(*Inventario::CargaEntrada(1)));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("B"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra")), 2); // kept
    EXPECT_EQ(dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' AND "
                                 "EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1")),
              Decimal());
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")), QString());
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantSaldo FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 1")), D("4"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Baja - Folio: 1 %'")),
              1);
}

TEST_F(BajaTest, AReceiptPaidOrMarkedIsNotCancelled)
{
    conFacturas(1);
    ejecuta(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 1, CXP_Estatus = 'P' WHERE CXP_Factura = 'A-2'"));
    EXPECT_FALSE(Inventario::PuedeCancelarse(1));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Entrada por Compra tiene facturas pagadas, no se puede dar de baja.")});
    ejecuta(QStringLiteral("UPDATE CXP_DetalleFacturas SET CXP_Pagado = 0, CXP_Estatus = ''"));
    ejecuta(QStringLiteral("INSERT INTO COM_EntradaSolPago (SPE_FolioEnt, SPE_FolioOC, SPE_FechaSol, SPE_Factura) VALUES "
                           "(1, 50, '2024-03-06 00:00:00', '')"));
    ui.clear();
    EXPECT_FALSE(Inventario::PuedeCancelarse(1));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Entrada por Compra está marcada con Solicitud de Pago, no se puede dar de baja.")});
}

TEST_F(BajaTest, FallaEnCadaEscrituraDeLaBajaNoDejaNada)
{
    conFacturas(1);
    ASSERT_EQ(Inventario::PosteaEntrada(1), Inventario::Posteo::Posteada);
    ui.clear();
    const auto estado = [] {
        return QStringList{texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")),
                           texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")),
                           dec(QStringLiteral("SELECT SUM(DOC_CantEntrada) FROM COM_OrdenCOMPRAD")).toString(),
                           QString::number(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas WHERE "
                                                                 "CXP_Estatus = 'B'"))),
                           dec(QStringLiteral("SELECT EXI_ExistenciaActual FROM INV_Existencias WHERE PRD_Codigo = 'A001' "
                                              "AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"))
                               .toString(),
                           QString::number(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion "
                                                                 "LIKE 'Entrada - Baja%'")))};
    };
    const QStringList antes = estado();
    ASSERT_EQ(antes, (QStringList{"A", "T", "5", "0", "4", "0"}));
    for (const char* paso : {"INV_CuerpoEntradaCompra", "INV_ActualizaRestantesOC", "CXP_DetalleFacturas",
                             "RecalculaDocumento"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso)) throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        EXPECT_FALSE(Inventario::CancelaEntrada(*Inventario::CargaEntrada(1)));
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("El registro seleccionado no puede ser eliminado ya que tiene "
                                                         "realciones con otros archivos dentro del sistema."));
        EXPECT_EQ(estado(), antes);
    }
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_TRUE(Inventario::CancelaEntrada(*Inventario::CargaEntrada(1)));
    EXPECT_EQ(estado(), (QStringList{"B", "", "0", "2", "0", "1"}));
}

// ---- Instalments ---------------------------------------------------------------------------------

class ParcialidadesTest : public EntradasTest {
protected:
    // Order 60: 10 of A001 on two lines and 5 of A002; receipts of 6 A001 (1), 1 A001 (2), 3 A001 (3).
    void SetUp() override
    {
        EntradasTest::SetUp();
        orden(60, 1, 1, {{"A001", "4", "10"}, {"A002", "5", "20"}, {"A001", "6", "10"}});
        const char* cantidades[] = {"6", "1", "3"};
        for (int i = 0; i < 3; ++i) {
            DatosEntrada e = deOrden(60, i + 1, QDate(2024, 3, 5 + i));
            e.renglones = {e.renglones.at(0)};
            e.renglones[0].recibido = D(cantidades[i]);
            e.renglones[0].importe = D(cantidades[i]) * D("10");
            ASSERT_TRUE(guarda(e, true));
        }
        ui.clear();
    }
    static Inventario::Parcialidad parcialidad(qint32 folio)
    {
        Inventario::Parcialidad p;
        p.folio = folio;
        p.orden = 60;
        p.fecha = QDate(2024, 3, 20);
        p.referencia = QStringLiteral("F-%1").arg(folio);
        p.subtotal = D("60");
        p.impuestos = D("9.6");
        p.total = D("69.6");
        return p;
    }
    static QList<int> numeros()
    {
        QList<int> l;
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT OCP_Entrada * 10 + OCP_Parcialidad FROM "
                                                       "COM_OrdenCompraParcialidades ORDER BY 1"));
        for (; !rs.eof(); rs.moveNext()) l << rs.value(0).toInt();
        return l;
    }
};

TEST_F(ParcialidadesTest, TheDifferenceCountsEachProductOnce)
{
    // (10 - 6) + (5 - 0): the two A001 lines of the order are one product.
    EXPECT_EQ(Inventario::DiferenciaParcialidad(1, 60), D("9"));
    orden(61, 1, 1, {{"A001", "10", "10"}, {"A002", "5", "20"}});
    DatosEntrada completa = deOrden(61, 9, QDate(2024, 3, 9));
    ASSERT_TRUE(guarda(completa, true));
    EXPECT_EQ(Inventario::DiferenciaParcialidad(9, 61), Decimal());
}

TEST_F(ParcialidadesTest, InstalmentsAreNumberedOnAndAFreedHighestNumberIsTakenAgain)
{
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(1)), 1);
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(2)), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT SPE_Factura FROM COM_EntradaSolPago WHERE SPE_FolioEnt = 2")), QStringLiteral("F-2"));
    EXPECT_EQ(dec(QStringLiteral("SELECT OCP_Total FROM COM_OrdenCompraParcialidades WHERE OCP_Parcialidad = 1")), D("69.6"));
    ASSERT_TRUE(Inventario::DesmarcaEntrada(parcialidad(1)));
    EXPECT_EQ(numeros(), (QList<int>{22}));
    EXPECT_FALSE(Inventario::MarcaDeEntrada(1).has_value());
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(3)), 3);
    ASSERT_TRUE(Inventario::DesmarcaEntrada(parcialidad(3)));
    EXPECT_EQ(Inventario::MarcaEntrada(parcialidad(3)), 3);
    EXPECT_EQ(numeros(), (QList<int>{22, 33}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion = 'Entrada X Compra No. 3 "
                                    "Marcada con Solicitud de Pago. OC. 60 Fecha: 20240320 Fac.F-3'")),
              2);
    // A cancelled receipt is not marked.
    ejecuta(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'B' WHERE CEC_Folio = 1"));
    ui.clear();
    EXPECT_FALSE(Inventario::MarcaEntrada(parcialidad(1)).has_value());
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_FALSE(Inventario::MarcaDeEntrada(1).has_value());
}

TEST_F(ParcialidadesTest, FallaEnCadaEscrituraDelMarcadoNoDejaNada)
{
    ASSERT_EQ(Inventario::MarcaEntrada(parcialidad(2)), 1);
    const auto filas = [] {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_EntradaSolPago")) * 10 +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraParcialidades"));
    };
    for (const char* paso : {"COM_EntradaSolPago", "COM_OrdenCompraParcialidades"}) {
        SCOPED_TRACE(paso);
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso)) throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        ui.clear();
        EXPECT_FALSE(Inventario::MarcaEntrada(parcialidad(1)).has_value());
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("Error número: 547, falla en ") + QString::fromLatin1(paso));
        EXPECT_EQ(filas(), 11);
        EXPECT_FALSE(Inventario::DesmarcaEntrada(parcialidad(2)));
        EXPECT_EQ(filas(), 11);
    }
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada X Compra%'")), 1);
}

} // namespace
} // namespace talvero::test
