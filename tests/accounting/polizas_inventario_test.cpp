// Cont_GenPoliza's postings through the real line sources: the receipts of a day with their
// release of orders (whole or in part), the exits with their check, marks and release, the
// warehouse choice, re-runs that post nothing twice, and the printout of captured documents.
#include "polizas_fixture.h"

#include "accounting/cont_genpoliza.h"
#include "accounting/importesentrada.h"
#include "accounting/ordenesdeldia.h"
#include "core/db/procedures.h"
#include "core/platform/printer.h"
#include "core/servicios/rgenerales.h"

#include "support/estaciones.h"
#include "support/golden.h"
#include "support/ventanas.h"

#include <QThread>
#include <atomic>
#include <thread>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using namespace Polizas;

class PolizasInventarioTest : public PolizasTest {
protected:
    const DefinicionPoliza& entradas = definicion("Cont_GenPoliza", "GenerarPolizaEntradaNueva");
    const DefinicionPoliza& salidas = definicion("Cont_GenPoliza", "GenerarPolizaSalida");
    const QDate lunes{2024, 3, 4};

    ResultadoPoliza postea(const DefinicionPoliza& d, const QDate& inicio, const QDate& fin, int almacen = 0,
                           bool descomprometer = false, const QString& numero = QStringLiteral("1"))
    {
        EntradaPoliza e = entradaPoliza(numero, inicio, fin);
        e.almacen = almacen;
        e.descomprometer = descomprometer;
        return GeneraPolizasDiarias(d, e);
    }
    bool entradaPosteada(int folio)
    {
        return cuenta(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"),
                      {folio}) == 1;
    }
    bool requisicionPosteada(int folio)
    {
        return cuenta(QStringLiteral("SELECT CRQ_PolizaGenerada FROM INV_CuerpoRequisicion WHERE CRQ_Folio = ?"),
                      {folio}) == 1;
    }
    int reportes(int orden)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Origen = 'OC' AND "
                                     "RCO_Folio = ?"),
                      {orden});
    }
    void comprometida(const char* importe)
    {
        comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, importe);
        comprometido(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), importe);
    }
    // The rows against their file of tests/accounting/golden (TALVERO_GOLDEN_ESCRIBE=1 writes it
    // anew), line by line.
    static void comparaConArchivo(const QString& actual, const QString& archivo)
    {
        test::ComparaConArchivoGolden(QStringLiteral("accounting"), archivo, actual);
    }
    // The rows of a statement, one a line, their values by the kinds given (t text, n number,
    // d amount, f date), the same text on either engine.
    static QString filas(const QString& titulo, db::Recordset rs, const char* tipos)
    {
        QString texto = titulo + u'\n';
        for (; !rs.eof(); rs.moveNext()) {
            QStringList valores;
            for (int i = 0; tipos[i]; ++i) {
                const QVariant v = rs.value(i);
                switch (tipos[i]) {
                case 'n':
                    valores << QString::number(MenuModulo::NzLargo(v));
                    break;
                case 'd':
                    valores << MenuModulo::NzDecimal(v).toString(4);
                    break;
                case 'f':
                    valores << (v.isNull() ? QStringLiteral("-")
                                           : MenuModulo::NzFecha(v).toString(QStringLiteral("yyyy-MM-dd")));
                    break;
                default:
                    valores << MenuModulo::NzTexto(v);
                }
            }
            texto += valores.join(u'|') + u'\n';
        }
        return texto;
    }
    // Every row the entries' postings write, in both databases.
    QString filasDeLasPolizas()
    {
        return diario().join(u'\n') + u'\n' +
               filas(QStringLiteral("DatosSAT"),
                     conta->ejecuta(QStringLiteral(
                         "SELECT DTP_MES, DTP_TPOL, DTP_PNPOL, DTP_PFEC, DTP_PCNC1, DTP_PCNC2, DTP_TipoTransaccion, "
                         "DTP_Consecutivo, DTP_Datos FROM \"Polizas Diario DatosSAT\" ORDER BY DTP_PNPOL, DTP_PCNC1")),
                     "ntnfnntnt") +
               filas(QStringLiteral("Pendientes"),
                     conta->ejecuta(QStringLiteral("SELECT PTPOL, PNPOL FROM \"Polizas En Proceso\" ORDER BY PNPOL")),
                     "tn") +
               filas(
                   QStringLiteral("Generadas"),
                   gCnn.execute(QStringLiteral("SELECT CPG_Ventana, CPG_TipoPoliza, CPG_NoPoliza, CPG_UsuarioConta, "
                                               "CPG_MesPoliza, CPG_FechaPoliza, CPG_TipoDocumento, CPG_Documento FROM "
                                               "CON_PolizasGeneradas ORDER BY CPG_Id")),
                   "ttnnnfnn") +
               filas(QStringLiteral("Entradas"),
                     gCnn.execute(
                         QStringLiteral("SELECT CEC_Folio, CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra ORDER BY "
                                        "CEC_Folio")),
                     "nn") +
               filas(QStringLiteral("Pagadas"),
                     gCnn.execute(QStringLiteral("SELECT PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, PAG_ImportePagado, "
                                                 "PAG_ImportePago, PAG_NoPoliza, PAG_TipoPoliza, PAG_FechaPoliza, "
                                                 "PAG_FolioEntrada FROM COM_OrdenCompraPagada ORDER BY PAG_FolioOC")),
                     "ntdddntfn") +
               filas(QStringLiteral("Reporte"),
                     gCnn.execute(QStringLiteral(
                         "SELECT RCO_Origen, RCO_Programa, RCO_SubPrograma, RCO_NombreCuenta, RCO_Cuenta, "
                         "RCO_CCosto, RCO_FechaDocumento, RCO_FechaPoliza, RCO_Folio, RCO_Poliza, "
                         "RCO_Partida, RCO_Beneficiario, RCO_Importe, RCO_ImporteEjercido, RCO_Mes, "
                         "RCO_PresupuestoAnual, RCO_ConPoliza, RCO_CuentaAcoplada FROM "
                         "COM_CorviReporteCompromiso ORDER BY RCO_Id")),
                     "ttttttffntttddtdnn") +
               filas(QStringLiteral("Comprometido"),
                     gCnn.execute(
                         QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe FROM "
                                        "COM_PresupuestoComprometido ORDER BY PRE_Cuenta, PRE_CCosto, PRE_AAAAMM")),
                     "ttnd") +
               filas(QStringLiteral("Comprometido Corvi"),
                     gCnn.execute(QStringLiteral(
                         "SELECT PRE_Cuenta, PRE_CCosto, PRE_Importe FROM COM_CorviPresupuestoComprometido "
                         "ORDER BY PRE_Cuenta, PRE_CCosto")),
                     "ttd");
    }
    Decimal comprometidoMesActual()
    {
        return comprometidoDe(QStringLiteral("COM_PresupuestoComprometido"), QStringLiteral("5121 001 001"),
                              QStringLiteral("01 001"));
    }
    Decimal comprometidoCorvi()
    {
        return comprometidoDe(QStringLiteral("COM_CorviPresupuestoComprometido"), QStringLiteral("5121 001 001"),
                              QStringLiteral("01 001"));
    }
};

TEST_F(PolizasInventarioTest, AReceiptChargesItsWarehousesAndVATAgainstItsSupplier)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = 1"));
    entrada(10, lunes, std::nullopt, {{"P1", 1, "100", "116"}, {"P2", 7, "50", "58"}});
    entrada(11, lunes, std::nullopt, {{"P1", 1, "10", "11.60"}}, QStringLiteral("")); // captured: not posted
    factura(1, 10, "A-1", false, QStringLiteral("UUID-10"));
    const ResultadoPoliza r = postea(entradas, lunes, lunes);
    ASSERT_EQ(r.numeros, QList<qint32>{1});
    EXPECT_EQ(diario(), (QStringList{
                            QStringLiteral("1 0,1 |||0.00|POLIZA DEL DIA"),
                            QStringLiteral("1 1,0 D|1115 001 001||100.00|ENTRADA 10 PAPELERÍA DEL CENTR"),
                            QStringLiteral("1 2,0 D|1115 001 002||50.00|ENTRADA 10 PAPELERÍA DEL CENTR"),
                            QStringLiteral("1 3,0 D|1119 001 001||24.00|ENTRADA 10 PAPELERÍA DEL CENTR"),
                            QStringLiteral("1 4,0 H|2112 001 001||174.00|ENTRADA 10 PAPELERÍA DEL CENTR"),
                        }));
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT PBCU FROM \"Polizas Diario\" WHERE PCNC1 = 4")).value(0),
              QStringLiteral("E10"));
    EXPECT_EQ(conta->ejecuta(QStringLiteral("SELECT DTP_Datos FROM \"Polizas Diario DatosSAT\" WHERE DTP_PCNC1 = 4"))
                  .value(0),
              QStringLiteral("UUID-10|PCE980312KL4|116.00"));
    EXPECT_TRUE(entradaPosteada(10));
    EXPECT_FALSE(entradaPosteada(11));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("1 Pólizas de entrada generada correctamente")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CON_PolizasGeneradas WHERE CPG_TipoDocumento = 1 AND "
                                    "CPG_Documento = 10 AND CPG_NoPoliza = 1")),
              1);

    // Run again over the same day: nothing is posted twice.
    ui.clear();
    EXPECT_TRUE(postea(entradas, lunes, lunes, 0, false, QStringLiteral("2")).numeros.isEmpty());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se encontro información que procesar.")});
    EXPECT_EQ(polizas(), QList<int>{1});
}

// The day's receipt lines asked for outside a posting (no receipt figures kept) still carry the
// supplier's invoice data, read with the receipts or apart.
TEST_F(PolizasInventarioTest, TheReceiptLinesOutsideAPostingCarryTheInvoiceData)
{
    entrada(10, lunes, std::nullopt, {{"P1", 1, "100", "116"}});
    factura(1, 10, "A-1", false, QStringLiteral("UUID-10"));
    QStringList datos;
    for (db::Recordset rs =
             gCnn.callProcedure(QStringLiteral("CON_SP_PolizaEntradas"), {QDateTime(lunes, QTime(0, 0)), 0, 999});
         !rs.eof(); rs.moveNext())
        if (!MenuModulo::NzTexto(rs.value(6)).isEmpty()) datos << MenuModulo::NzTexto(rs.value(6));
    EXPECT_EQ(datos, QStringList{QStringLiteral("UUID-10|PCE980312KL4|116.00")});
}

// A company that keeps VAT in its stock's cost (PAR_SepararIVA off) debits its warehouses with
// the whole receipt, as the stock holds it; the supplier is credited the receipt's total, its
// discounted products, their tax and its expenses with their taxes.
TEST_F(PolizasInventarioTest, AReceiptKeepingVATInTheCostChargesTheWholeTotalToItsWarehouses)
{
    entrada(12, lunes, std::nullopt, {{"P1", 1, "100", "116"}, {"P2", 7, "50", "58"}});
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_ImporteProductos = 142.50, "
                                "CEC_Impuesto1Productos = 22.80, CEC_FleteFacturado = 150, CEC_IVAFleteFacturado = 24 "
                                "WHERE CEC_Folio = 12"));
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")),
              (QStringList{
                  QStringLiteral("1 1,0 D|1115 001 001||226.20|ENTRADA 12 PAPELERÍA DEL CENTR"),
                  QStringLiteral("1 2,0 D|1115 001 002||113.10|ENTRADA 12 PAPELERÍA DEL CENTR"),
                  QStringLiteral("1 3,0 H|2112 001 001||339.30|ENTRADA 12 PAPELERÍA DEL CENTR"),
              }));
}

// A receipt's figures as the postings read them: its header, lines and order come in one read
// each, so a receipt without lines, an order without lines and a product on two order lines
// must read as they did line by line.
TEST_F(PolizasInventarioTest, AReceiptsFiguresAreReadWithOrWithoutLines)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = 1"));
    orden(300, QDate(2024, 2, 20),
          {{"P1", "5121 001 001", "01 001", "100", "116"},
           {"P2", "5121 001 002", "01 002", "50", "58", "2110"},
           {"P1", "5121 009 009", "09 009", "1", "1"}});
    orden(301, QDate(2024, 2, 21), {});
    entrada(30, lunes, 300, {{"P1", 1, "100", "116"}, {"P2", 7, "50", "58"}});
    entrada(31, lunes, 301, {});
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_ImporteProductos = 40, "
                                "CEC_Impuesto1Productos = 6.40 WHERE CEC_Folio = 31"));

    const std::optional<ImportesEntrada> e = LeeImportesEntrada(gCnn, 30);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->orden, 300);
    EXPECT_EQ(e->total, dec("174"));
    EXPECT_EQ(e->iva, dec("24"));
    EXPECT_TRUE(e->ivaSeparado);
    ASSERT_EQ(e->almacenes.size(), 2);
    EXPECT_EQ(e->almacenes.at(0).almacen, 1);
    EXPECT_EQ(e->almacenes.at(0).importe, dec("100"));
    EXPECT_EQ(e->almacenes.at(1).almacen, 7);
    EXPECT_EQ(e->almacenes.at(1).importe, dec("50"));
    // P1's first order line names its account; the release is the total less VAT.
    ASSERT_EQ(e->compromisos.size(), 2);
    EXPECT_EQ(e->compromisos.at(0).cuenta, QStringLiteral("5121 001 001"));
    EXPECT_EQ(e->compromisos.at(0).fecha, QDate(2024, 2, 20));
    EXPECT_EQ(e->compromisos.at(0).importe, dec("100"));
    EXPECT_EQ(e->compromisos.at(1).partida, QStringLiteral("2110"));
    EXPECT_EQ(e->compromisos.at(1).importe, dec("50"));

    const std::optional<ImportesEntrada> sinLineas = LeeImportesEntrada(gCnn, 31);
    ASSERT_TRUE(sinLineas.has_value());
    EXPECT_EQ(sinLineas->orden, 301);
    EXPECT_EQ(sinLineas->total, dec("46.40"));
    EXPECT_TRUE(sinLineas->almacenes.isEmpty());
    EXPECT_TRUE(sinLineas->compromisos.isEmpty());

    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = 0"));
    EXPECT_FALSE(LeeImportesEntrada(gCnn, 30)->ivaSeparado);
    EXPECT_FALSE(LeeImportesEntrada(gCnn, 32).has_value());
}

// A posting's day keeps each receipt's figures once read; outside a day they are read afresh.
TEST_F(PolizasInventarioTest, ADaysReceiptFiguresAreReadOnceWhileItIsPosted)
{
    entrada(40, lunes, std::nullopt, {{"P1", 1, "100", "116"}});
    {
        const RecuerdaImportesEntrada recuerda;
        EXPECT_EQ(LeeImportesEntrada(gCnn, 40)->total, dec("116"));
        gCnn.execute(
            QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_ImporteProductos = 200 WHERE CEC_Folio = 40"));
        EXPECT_EQ(LeeImportesEntrada(gCnn, 40)->total, dec("116"));
        EXPECT_FALSE(LeeImportesEntrada(gCnn, 41).has_value());
    }
    EXPECT_EQ(LeeImportesEntrada(gCnn, 40)->total, dec("216"));
}

TEST_F(PolizasInventarioTest, AReceiptWithinOnePesoOfItsOrderReleasesItWholeOtherwiseItsOwnPart)
{
    struct Caso {
        const char* totalOrden;
        QString estado;
        const char* comprometidoDespues;
    };
    // The receipt is 1,000.00; the order's commitment is its total.
    const QList<Caso> casos{{"1000.90", "T", "0"}, {"999.00", "T", "0"}, {"1001.01", "P", "1.01"}};
    int folio = 100;
    for (const Caso& c : casos) {
        gCnn.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido"));
        gCnn.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido"));
        const QDate dia = lunes.addDays(folio - 100);
        orden(folio, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", c.totalOrden, c.totalOrden}});
        comprometida(c.totalOrden);
        entrada(folio, dia, folio, {{"P1", 1, "1000", "1000"}});
        ASSERT_EQ(postea(entradas, dia, dia, 0, false, QString::number(folio)).numeros, QList<qint32>{folio});
        EXPECT_EQ(pagada(folio), c.estado) << c.totalOrden;
        EXPECT_EQ(comprometidoMesActual(), dec(c.comprometidoDespues)) << c.totalOrden;
        EXPECT_EQ(comprometidoCorvi(), dec(c.comprometidoDespues)) << c.totalOrden;
        EXPECT_EQ(reportes(folio), 1) << c.totalOrden;
        EXPECT_TRUE(entradaPosteada(folio));
        ++folio;
    }
    // Each release reports the receipt's own amount: what the supplier is owed.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT RCO_Importe, RCO_Poliza, RCO_FechaPoliza, RCO_Mes, "
                                                   "RCO_Beneficiario, RCO_ConPoliza FROM COM_CorviReporteCompromiso "
                                                   "ORDER BY RCO_Folio"));
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(0)), dec("1000"));
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("100"));
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(2)), dt(lunes));
    EXPECT_EQ(rs.value(3).toString(), QStringLiteral("03"));
    EXPECT_EQ(rs.value(4).toString(), QStringLiteral("PAPELERÍA DEL CENTRO"));
    EXPECT_EQ(rs.value(5).toInt(), 1);
    rs.moveLast();
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(0)), dec("1000"));
}

TEST_F(PolizasInventarioTest, AReceiptWithoutAnOpenOrderIsMarkedAndReleasesNothing)
{
    orden(200, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "500", "500"}}, QStringLiteral("C"));
    orden(201, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "500", "500"}});
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus) VALUES (201, 'T')"));
    comprometida("500");
    entrada(20, lunes, 200, {{"P1", 1, "500", "500"}});      // cancelled order
    entrada(21, lunes, 201, {{"P1", 1, "500", "500"}});      // paid in total
    entrada(22, lunes, 999, {{"P1", 1, "500", "500"}});      // no such order
    entrada(23, lunes, std::nullopt, {{"P1", 1, "5", "5"}}); // no order at all
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros, QList<qint32>{1});
    for (int folio : {20, 21, 22, 23})
        EXPECT_TRUE(entradaPosteada(folio)) << folio;
    EXPECT_EQ(pagada(200), QString());
    EXPECT_EQ(comprometidoMesActual(), dec("500"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), 0);
}

TEST_F(PolizasInventarioTest, TwoReceiptsOfOneOrderOnADayReleaseItOnce)
{
    orden(300, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "400", "400"}});
    comprometida("400");
    entrada(30, lunes, 300, {{"P1", 1, "400", "400"}});
    entrada(31, lunes, 300, {{"P1", 1, "400", "400"}});
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(pagada(300), QStringLiteral("T"));
    EXPECT_EQ(reportes(300), 1);
    EXPECT_EQ(comprometidoMesActual(), Decimal());
    EXPECT_TRUE(entradaPosteada(30));
    EXPECT_TRUE(entradaPosteada(31));
}

TEST_F(PolizasInventarioTest, CommitmentsWithoutVATAreLoweredByTheReceiptBeforeVAT)
{
    gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = 1"));
    orden(400, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "1000", "1160"}});
    comprometida("1000");
    entrada(40, lunes, 400, {{"P1", 1, "100", "116"}});
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(pagada(400), QStringLiteral("P"));
    EXPECT_EQ(comprometidoMesActual(), dec("900"));
    EXPECT_EQ(comprometidoCorvi(), dec("900"));
}

TEST_F(PolizasInventarioTest, AnOrderReleasedInPartThenWholeReleasesOnlyWhatItStillHolds)
{
    orden(500, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "300", "300"}});
    comprometida("350"); // another order holds 50 of the same account
    entrada(50, lunes, 500, {{"P1", 1, "100", "100"}});
    requisicion(60, lunes.addDays(1), 1, 500, {{"P1", "5121 001 001", "01 001", "100"}});
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(pagada(500), QStringLiteral("P"));
    EXPECT_EQ(comprometidoMesActual(), dec("250"));
    ASSERT_EQ(postea(salidas, lunes.addDays(1), lunes.addDays(1), 0, true, QStringLiteral("2")).numeros,
              QList<qint32>{2});
    EXPECT_EQ(pagada(500), QStringLiteral("T"));
    EXPECT_EQ(comprometidoMesActual(), dec("50"));
    EXPECT_EQ(comprometidoCorvi(), dec("50"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT PAG_ImportePagado, PAG_NoPoliza FROM COM_OrdenCompraPagada"))
                  .value(1)
                  .toInt(),
              2);
}

// Another workstation commits 50 more on the account while an order's 1,000 is released: the
// release takes 1,000 from what the row holds when it writes, so 1,500 + 50 - 1,000 ends at 550
// (a release that wrote back the 1,500 it had read, less 1,000, would leave 500).
TEST_F(PolizasInventarioTest, AReleaseKeepsACommitmentAddedMeanwhileByAnotherWorkstation)
{
    orden(600, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "1000", "1000"}});
    comprometida("1500");
    std::atomic<bool> sumado{false};
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        if (n == 1) {
            cnn.BeginTrans();
            for (const char* tabla : {"COM_PresupuestoComprometido", "COM_CorviPresupuestoComprometido"})
                cnn.execute(
                    QStringLiteral("UPDATE %1 SET PRE_Importe = PRE_Importe + 50 WHERE PRE_Cuenta = '5121 001 001'")
                        .arg(QLatin1String(tabla)));
            sumado = true;
            // The release reads and writes while this commitment is open: on a server, until it
            // waits for this one's locks; a database file shows no waiting session, and this
            // workstation pauses on purpose instead.
            if (usingPostgres())
                EXPECT_TRUE(llegaA([&] { return otraSesionEsperaA(cnn); }, "la liberación esperando al compromiso"));
            else
                QThread::msleep(400);
            cnn.CommitTrans();
            return;
        }
        while (!sumado)
            QThread::msleep(5);
        cnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {600});
    });
    EXPECT_EQ(comprometidoMesActual(), dec("550"));
    EXPECT_EQ(comprometidoCorvi(), dec("550"));
}

// Three days of receipts that reach every road of the release (orders received in part by two
// receipts of a day and completed on the next, an order completed and received again, a receipt
// of a cancelled order, of no order, of an order paid in part before, an alternate budget item,
// programs by cost centre, invoices), with and without VAT in the commitments: every row the
// postings leave in both databases, as the file of each case holds them.
TEST_F(PolizasInventarioTest, ThreeDaysOfReceiptsLeaveTheRowsOfTheirFile)
{
    struct Caso {
        int separarIVA;
        const char* archivo;
    };
    for (const Caso& c : {Caso{0, "entradas_tres_dias.txt"}, Caso{1, "entradas_tres_dias_sin_iva.txt"}}) {
        SCOPED_TRACE(c.archivo);
        for (const char* tabla :
             {"COM_CorviReporteCompromiso", "COM_OrdenCompraPagada", "COM_PresupuestoComprometido",
              "COM_CorviPresupuestoComprometido", "CON_PolizasGeneradas", "CXP_DetalleFacturas",
              "INV_DetalleEntradaCompra", "INV_CuerpoEntradaCompra", "COM_OrdenCOMPRAD", "COM_OrdenCOMPRA",
              "COM_SolicMaterialC", "INV_DestinosPartidas", "GEN_SubPrograma", "GEN_Programa"})
            gCnn.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        for (const char* tabla : {"\"Polizas Diario\"", "\"Polizas Diario DatosSAT\"", "CUENTAS", "\"Presupuestos\"",
                                  "\"Presupuestos Adicionales\""})
            conta->ejecuta(QStringLiteral("DELETE FROM %1").arg(QLatin1String(tabla)));
        gCnn.execute(QStringLiteral("UPDATE GEN_Empresa_Parametros SET PAR_SepararIVA = ?"), {c.separarIVA});

        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("MATERIALES DE OFICINA"));
        conta->cuenta(QStringLiteral("5121 001 002"), QStringLiteral("CONSUMIBLES"), true, QStringLiteral("D"), true);
        presupuesto(QStringLiteral("5121 001 001"), {}, QStringLiteral("P"), cadaMes(QStringLiteral("1000")));
        presupuesto(QStringLiteral("5121 001 001"), {}, QStringLiteral("R"), cadaMes(QStringLiteral("10")));
        presupuesto(QStringLiteral("5121 001 002"), QStringLiteral("02 203"), QStringLiteral("P"),
                    cadaMes(QStringLiteral("500")));
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Programa (PRG_Clave, PRG_Descripcion) VALUES (1, 'PROGRAMA UNO')"));
        gCnn.execute(QStringLiteral("INSERT INTO GEN_SubPrograma (PRG_Clave, SPRG_Clave, SPRG_Descripcion, "
                                    "SPRG_CCosto) VALUES (1, 1, 'SUBPROGRAMA A', '10')"));
        gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, PRO_Clave, TOD_Clave, "
                                    "SMSC_CuentaMayor, SMSC_FolioORC) VALUES (5, 1, 1, '5121', 701)"));
        gCnn.execute(QStringLiteral("INSERT INTO INV_DestinosPartidas (EMP_Clave, INV_DestinoClave, "
                                    "INV_DestinoPartidaAlterna) VALUES (1, 1, '2999')"));

        orden(700, QDate(2024, 3, 1),
              {{"P1", "5121 001 001", "01 101", "300", "348", "2110"},
               {"P2", "5121 001 002", "02 203", "200", "232", "2140"}});
        orden(701, QDate(2024, 2, 20), {{"P1", "5121 001 001", "01 101", "100", "116"}}, {}, 1, 5);
        orden(702, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 101", "1000", "1160"}});
        orden(703, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 101", "50", "58"}}, QStringLiteral("C"));
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_ImporteOC, "
                                    "PAG_ImportePagado, PAG_ImportePago) VALUES (702, 'P', 1160, 116, 116)"));
        comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 101"), 202403, "2000");
        comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 101"), 202402, "100");
        comprometidoMes(QStringLiteral("5121 001 002"), QStringLiteral("02 203"), 202403, "150");
        comprometido(QStringLiteral("5121 001 001"), QStringLiteral("01 101"), "2100");
        comprometido(QStringLiteral("5121 001 002"), QStringLiteral("02 203"), "150");

        const QDate martes = lunes.addDays(1), miercoles = lunes.addDays(2);
        entrada(80, lunes, 700, {{"P1", 1, "150", "174"}});
        entrada(81, lunes, 700, {{"P2", 7, "100", "116"}});
        entrada(82, lunes, 701, {{"P1", 1, "100", "116"}});
        entrada(83, lunes, 701, {{"P1", 7, "10", "11.60"}});
        entrada(84, lunes, std::nullopt, {{"P1", 1, "20", "23.20"}});
        entrada(85, lunes, 703, {{"P1", 1, "50", "58"}});
        entrada(86, lunes, 702, {{"P1", 1, "300", "348"}, {"P1", 7, "200", "232"}}, QStringLiteral("A"), 2);
        entrada(87, martes, 700, {{"P1", 1, "150", "174"}, {"P2", 7, "100", "116"}});
        entrada(88, martes, 702, {{"P1", 1, "500", "580"}}, QStringLiteral("A"), 2);
        entrada(89, miercoles, 700, {{"P1", 1, "10", "11.60"}});
        factura(1, 80, "A-80", false, QStringLiteral("UUID-80"));
        factura(1, 86, "A-86", false, QStringLiteral("UUID-86"));

        ASSERT_EQ(postea(entradas, lunes, miercoles, 0, false, QStringLiteral("10")).numeros,
                  (QList<qint32>{10, 11, 12}));
        comparaConArchivo(filasDeLasPolizas(), QString::fromLatin1(c.archivo));
    }
}

// On a server a day of receipts waits for a few answers on the company's connection.
TEST_F(PolizasInventarioTest, ADayOfReceiptsCostsTheCompanyAFewRoundTripsOnAServer)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    // Four days alike, each with receipts of three orders (one received whole, two in part). The
    // first day's run goes first, so that what the connection does once (its statements' first
    // runs) is behind; then what a day costs is what two days cost over one, however many
    // receipts it has (a run's own first reads are in both).
    comprometida("100000");
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 3; ++i) {
            const int folio = 800 + d * 10 + i;
            orden(folio, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "200", "232"}});
            entrada(folio, lunes.addDays(d), folio, {{"P1", 1, i ? "100" : "200", i ? "116" : "232"}});
        }
    const auto viajes = [&](const QDate& inicio, const QDate& fin, qsizetype dias) {
        const quint64 antes = gCnn.roundTrips();
        EXPECT_EQ(postea(entradas, inicio, fin, 0, false, QString::number(inicio.day())).numeros.size(), dias);
        return gCnn.roundTrips() - antes;
    };
    viajes(lunes, lunes, 1);
    const quint64 uno = viajes(lunes.addDays(1), lunes.addDays(1), 1);
    const quint64 dos = viajes(lunes.addDays(2), lunes.addDays(3), 2);
    // The day's reads, together where none waits for another's answer: the receipts with their
    // suppliers and the accounts; their figures with their invoices; the step's receipts, their
    // orders and paid rows, the committed rows; and its writes together at the end, the entry's
    // rows sent with the commit.
    EXPECT_EQ(dos - uno, 7u);
    for (int d = 0; d < 4; ++d)
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(entradaPosteada(800 + d * 10 + i));
    EXPECT_EQ(pagada(800), QStringLiteral("T"));
}

// A day of more receipts than one statement of SQLite takes (there the day's reads and writes go
// in several groups of folios, on a server as one list): every receipt and every order is seen
// once, whichever group it falls in.
TEST_F(PolizasInventarioTest, ADayOfManyReceiptsReleasesEachOrderOnce)
{
    constexpr int kEntradas = 37;
    comprometida("100000");
    for (int i = 0; i < kEntradas; ++i) {
        orden(700 + i, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "200", "200"}});
        entrada(700 + i, lunes, 700 + i, {{"P1", 1, i % 2 ? "50" : "200", i % 2 ? "50" : "200"}});
    }
    ASSERT_EQ(postea(entradas, lunes, lunes).numeros.size(), 1);
    for (int i = 0; i < kEntradas; ++i) {
        EXPECT_TRUE(entradaPosteada(700 + i)) << i;
        EXPECT_EQ(pagada(700 + i), QLatin1String(i % 2 ? "P" : "T")) << i;
        EXPECT_EQ(reportes(700 + i), 1) << i;
    }
    // 19 orders received whole release their 200, 18 received in part their 50.
    EXPECT_EQ(comprometidoMesActual(), dec("100000") - dec("3800") - dec("900"));
}

// A day's receipts step holds its orders' committed rows from its start and writes them at its
// end: another workstation that commits 50 more on the account meanwhile waits for the day and
// adds to what the day left (1,500 - 1,000 + 50 = 550; a day that wrote back what it had read,
// less 1,000, would leave 500).
TEST_F(PolizasInventarioTest, ADaysReleaseKeepsACommitmentAnotherWorkstationAddsMeanwhile)
{
    orden(600, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "1000", "1000"}});
    comprometida("1500");
    entrada(60, lunes, 600, {{"P1", 1, "1000", "1000"}});
    const db::ConnectionInfo& info = gCnn.info();
    std::thread otra;
    std::atomic<bool> sumado{false};
    QString falla;
    const db::Procedure original = *db::findProcedure(QStringLiteral("COM_DefineOCPagada"));
    db::registerProcedure(QStringLiteral("COM_DefineOCPagada"), [&](db::Connection& cnn, const QVariantList& a) {
        if (!otra.joinable()) {
            otra = std::thread([&] {
                try {
                    db::Connection estacion;
                    estacion.open(info);
                    for (const char* tabla : {"COM_PresupuestoComprometido", "COM_CorviPresupuestoComprometido"})
                        estacion.execute(QStringLiteral("UPDATE %1 SET PRE_Importe = PRE_Importe + 50 WHERE "
                                                        "PRE_Cuenta = '5121 001 001'")
                                             .arg(QLatin1String(tabla)));
                    estacion.close();
                } catch (const std::exception& e) {
                    falla = QString::fromUtf8(e.what());
                }
                sumado = true;
            });
            // The other workstation's commitment waits while the day goes on: on a server, until
            // it waits for the day's locks; a database file shows no waiting session, and the test
            // watches a while on purpose instead.
            if (usingPostgres())
                EXPECT_TRUE(llegaA([&] { return otraSesionEsperaA(cnn); }, "la otra estación esperando al día"));
            else
                QThread::msleep(300);
            EXPECT_FALSE(sumado.load());
        }
        return original(cnn, a);
    });
    const ResultadoPoliza r = postea(entradas, lunes, lunes);
    registerAccountingProcedures();
    if (otra.joinable()) otra.join();
    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    ASSERT_EQ(r.numeros, QList<qint32>{1});
    EXPECT_EQ(pagada(600), QStringLiteral("T"));
    EXPECT_EQ(comprometidoMesActual(), dec("550"));
    EXPECT_EQ(comprometidoCorvi(), dec("550"));
}

TEST_F(PolizasInventarioTest, OneWarehouseChosenPostsOnlyItsReceipts)
{
    entrada(70, lunes, std::nullopt, {{"P1", 7, "20", "20"}});
    entrada(71, lunes, std::nullopt, {{"P1", 1, "30", "30"}});
    ASSERT_EQ(postea(entradas, lunes, lunes, 7).numeros, QList<qint32>{1});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")),
              (QStringList{QStringLiteral("1 1,0 D|1115 001 002||20.00|ENTRADA 70 PAPELERÍA DEL CENTR"),
                           QStringLiteral("1 2,0 H|2112 001 001||20.00|ENTRADA 70 PAPELERÍA DEL CENTR")}));
    EXPECT_TRUE(entradaPosteada(70));
    EXPECT_FALSE(entradaPosteada(71));
}

TEST_F(PolizasInventarioTest, ExitsChargeTheRequisitionsAccountsAgainstTheWarehouseAndMarkThem)
{
    orden(600, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "80", "80"}});
    comprometida("80");
    requisicion(61, lunes, 1, 600, {{"P1", "5121 001 001", "01 001", "50"}, {"P2", "5121 001 002", "01 002", "30"}});
    requisicion(62, lunes, 7, std::nullopt, {{"P2", "5121 001 002", "01 002", "10"}});
    ASSERT_EQ(postea(salidas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(diario(QStringLiteral("PCNC1 > 0")), (QStringList{
                                                       QStringLiteral("1 1,1 D|5121 001 001|01 001|50.00|SALIDA 61"),
                                                       QStringLiteral("1 1,2 D|5121 001 002|01 002|30.00|SALIDA 61"),
                                                       QStringLiteral("1 1,3 D|5121 001 002|01 002|10.00|SALIDA 62"),
                                                       QStringLiteral("1 1,4 H|1115 001 001||80.00|SALIDA 61"),
                                                       QStringLiteral("1 1,5 H|1115 001 002||10.00|SALIDA 62"),
                                                   }));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("1 Pólizas de salida generada correctamente.")});
    EXPECT_TRUE(requisicionPosteada(61));
    EXPECT_TRUE(requisicionPosteada(62));
    // Without "Descomprometer ordenes de compra" no order is released.
    EXPECT_EQ(pagada(600), QString());
    EXPECT_EQ(comprometidoMesActual(), dec("80"));
    // A second run over the day posts nothing.
    EXPECT_TRUE(postea(salidas, lunes, lunes, 0, true, QStringLiteral("2")).numeros.isEmpty());
    EXPECT_EQ(polizas(), QList<int>{1});
}

TEST_F(PolizasInventarioTest, ExitsReleaseTheOrdersTheirRequisitionsNameWhenAsked)
{
    orden(700, QDate(2024, 3, 1), {{"P1", "5121 001 001", "01 001", "80", "80"}});
    comprometida("80");
    requisicion(71, lunes, 1, 700, {{"P1", "5121 001 001", "01 001", "50"}});
    requisicion(72, lunes, 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "5"}});
    QStringList avisos;
    EntradaPoliza e = entradaPoliza(QStringLiteral("1"), lunes, lunes);
    e.descomprometer = true;
    e.avisoLiberacion = [&](const QString& t) { avisos << t; };
    ASSERT_EQ(GeneraPolizasDiarias(salidas, e).numeros, QList<qint32>{1});
    EXPECT_EQ(pagada(700), QStringLiteral("T"));
    EXPECT_EQ(comprometidoMesActual(), Decimal());
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Descomprometiendo O.C.:0"),
                                   QStringLiteral("Descomprometiendo O.C.:700"), QString()}));
}

TEST_F(PolizasInventarioTest, ACustomerNamedVelasmoSeesTheDestinationInTheExitsConcept)
{
    DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE VELASMO");
    requisicion(81, lunes, 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "5"}});
    ASSERT_EQ(postea(salidas, lunes, lunes).numeros, QList<qint32>{1});
    EXPECT_EQ(diario(QStringLiteral("PCNC2 = 1 AND PCNC1 = 1")),
              QStringList{QStringLiteral("1 1,1 D|5121 001 001|01 001|5.00|PLANTA NORTE")});
}

TEST_F(PolizasInventarioTest, CapturedDocumentsRefuseTheExitsAndArePrinted)
{
    requisicion(91, lunes, 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "5"}});
    requisicion(92, lunes.addDays(1), 7, std::nullopt, {{"P1", "5121 001 001", "01 001", "5"}}, QStringLiteral(""));
    entrada(93, lunes, std::nullopt, {{"P1", 1, "5", "5"}}, QStringLiteral(""));
    entrada(94, lunes.addDays(9), std::nullopt, {{"P1", 1, "5", "5"}},
            QStringLiteral("")); // outside the range
    // Captured requisitions stop the exits even with another warehouse chosen.
    const ResultadoPoliza r = postea(salidas, lunes, lunes.addDays(1), 1);
    EXPECT_FALSE(r.terminada);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Existen documentos sin procesar. la generación de pólizas no "
                                                        "puede continuar. Verifique...")});
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Póliza para Brelith"));
    EXPECT_TRUE(polizas().isEmpty());
    EXPECT_FALSE(requisicionPosteada(91));

    const PrintJob& job = sPrinter().trabajo();
    const QString hoy = QDate::currentDate().toString(QStringLiteral("dd")) + u'/' +
                        rGenerales::Mes2Letra(QDate::currentDate().month(), 1) + u'/' +
                        QDate::currentDate().toString(QStringLiteral("yyyy"));
    EXPECT_EQ(job.title, QStringLiteral("Documentos sin procesar al ") + hoy);
    const QStringList pagina = PaginaImpresa(job, 1);
    const QStringList esperadas{
        QStringLiteral("          Folio  Fecha        Tipo Mov."),
        QStringLiteral("     ---------------------------------------------------------"),
        QStringLiteral("             92  05/03/2024   Requisición"),
        QStringLiteral("             93  04/03/2024   Entrada x compra"),
        QStringLiteral("     TOTAL DE DOCUMENTOS SIN PROCESAR: 2"),
    };
    for (const QString& linea : esperadas)
        EXPECT_TRUE(pagina.contains(linea)) << linea.toStdString() << "\n" << pagina.join(u'\n').toStdString();
    // Captured receipts do not stop the entries.
    ui.clear();
    EXPECT_TRUE(postea(entradas, lunes, lunes.addDays(1)).terminada);
}

} // namespace
} // namespace talvero::test
