// The follow-up of an issued order on both engines, starting from order 1 issued from quotation
// 77-1-1 (10 x 100.01 at 16 % on account 5121 001 001, and a service of 500 plus 80 of tax on
// 5121 001 002): the whole cancellation (refusals read inside the transaction, request and
// quotation handed back, negative report rows, the log line, a fault at each write, two
// workstations at once), the cancellation of pending lines (fractional pending, tax apart or not,
// a line received meanwhile, a fault at the last line), the paid mark and its withdrawal, the
// release date, and the released-orders list with its search, printout and reprint.
#include "cotizaciones_fixture.h"
#include "ordencompra_fixture.h"

#include "core/db/dberror.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "purchasing/seguimientoorden.h"
#include "support/compromisos.h"
#include "support/estaciones.h"

#include <QDate>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace SO = SeguimientoOrden;
using SO::Resultado;
using SO::Ventana;

// Fixture of the follow-up tests. Each test gets order 1 issued and committed in SetUp, builds the
// view a window would hold with vista(), calls a SeguimientoOrden operation and then reads the
// tables through the small static readers below. Those readers query the database and not the
// view, so a test sees what was really stored.
class SeguimientoTest : public OrdenCompraTest {
protected:
    // The base SetUp has to run first, since the order is issued on the company it prepares. The
    // ASSERTs matter here: a fatal failure in SetUp keeps the test body from running, so no test
    // works on an order that was never issued.
    void SetUp() override
    {
        OrdenCompraTest::SetUp();
        gFechaProceso = QDateTime(QDate(1900, 1, 1), QTime(0, 0));
        OrdenCompra::Orden o;
        ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, OrdenCompra::Carga::Cargada);
        ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, OrdenCompra::Emision::Emitida);
        ASSERT_EQ(comprometido(), dec("1740.12"));
        // Whatever issuing the order left in the print list and in the messages is dropped, so
        // that a test can compare both exactly with what its own calls produce.
        impresas.clear();
        ui.clear();
        // The lambda holds this fixture's address, while the printer is reached through a global
        // accessor. TearDown must therefore take the output away before the fixture is destroyed.
        sPrinter().setSalida([this](const PrintJob& trabajo) { trabajos << trabajo; });
    }
    // Runs also after a failed ASSERT in the test body, which is why the global state is reset
    // here and not at the end of the tests. A write hook, a direct-delivery warehouse or a
    // separate-tax setting left behind would change the results of the next test in the same
    // process. The base TearDown goes last, in the reverse order of SetUp.
    void TearDown() override
    {
        sPrinter().setSalida({});
        SO::FijaPuntoDeEscritura({});
        Parametros.PAR_AlmacenEntregaDirecta = 0;
        Parametros.PAR_SepararIVA = false;
        OrdenCompraTest::TearDown();
    }

    // Does what a window does when a folio is typed: validates it, then loads the order into the
    // view. The result is a snapshot, so a test that changes the tables afterwards is playing
    // another workstation. The check is an EXPECT because gtest's ASSERT macros return without a
    // value and cannot be used in a function that returns one; the messages are printed to show
    // why the folio was refused.
    SO::Vista vista(Ventana ventana, qint32 folio = 1)
    {
        SO::Vista v;
        v.ventana = ventana;
        EXPECT_TRUE(SO::ValidaFolio(v, folio)) << ui.messages().join(u'|').toStdString();
        SO::MuestraOrden(v);
        return v;
    }
    // Total over all accounts and cost centres of the all-months commitment table. SUM gives NULL
    // when the table has no rows, hence the pass through NzDecimal before comparing.
    static Decimal comprometido()
    {
        return MenuModulo::NzDecimal(
            valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido")));
    }
    // Net amount reported: cancellations and withdrawals add negative rows and do not delete the
    // earlier ones, so this total can return to an old value while filasReporte() keeps growing.
    // Tests check both for that reason.
    static Decimal reportado()
    {
        return MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(RCO_Importe) FROM COM_CorviReporteCompromiso")));
    }
    static qlonglong filasReporte()
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso"));
    }
    static QString texto(const QString& sql, const QVariantList& valores = {})
    {
        return MenuModulo::NzTexto(valor(sql, valores));
    }
    // The descending order puts the newest log entry first, and valor() is used for that first
    // row. The call to be checked must be the last one that logged anything.
    static QString ultimaBitacora()
    {
        return texto(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora ORDER BY BIT_Id DESC"));
    }
    // A second live order of request 1001 (one line of 2 x 50).
    static void otraOrden(qint32 folio)
    {
        // The rows are inserted directly and not issued, so this order commits nothing:
        // comprometido() stays at 1740.12 with it present. The request's own folio is not changed
        // either and still names order 1. The order shares request 1001 and quotation 77 with
        // order 1, which is what makes it the other order of the request.
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                    "SMSC_Consecutivo, SMSC_ConsecCOM, ORDC_EntregarEN, ORDC_TipoORDEN, ORDC_EstatusC) "
                                    "VALUES (?, ?, 1, 1001, 77, 1, 1, '')"),
                     {folio, QDateTime(QDate::currentDate(), QTime(0, 0))});
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                           "SMSD_Descripcion, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, "
                           "ORDC_Total, DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos) VALUES (?, 1, "
                           "'01 02 003 0005', 'CABLE THW CAL. 14', 2, 50, 100, 16, 116, 2, '5121 001 001', "
                           "'01 02 03')"),
            {folio});
    }
    // Cancels order 1 from a freshly loaded view, with the confirmation answered in advance. The
    // answer must be queued before the call, because the question is asked inside CancelaOrden. A
    // test with an empty reason cannot use this helper as it stands, since that case asks a second
    // question.
    SO::Resultado cancela(const QString& motivo = QStringLiteral("PROVEEDOR SIN EXISTENCIA"))
    {
        ui.answer(vbYes); // REALMENTE DESEA CANCELAR ...
        return SO::CancelaOrden(vista(Ventana::Cancelacion), motivo, {});
    }

    QList<PrintJob> trabajos;
};

// ---- Whole cancellation ---------------------------------------------------------------------------

TEST_F(SeguimientoTest, CancellingWholeFreesRequestAndQuotationReleasesAndReportsNegativeAndLogs)
{
    // Issuing the order may already have written report rows, so the row count and the total are
    // taken first and the expectations below are differences from them.
    const qlonglong filas = filasReporte();
    const Decimal antes = reportado();
    ASSERT_EQ(cancela(), Resultado::Hecho) << ui.messages().join(u'|').toStdString();
    // A single message proves that a cancellation with a reason asks only for the confirmation.
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral(
                                 "Si CANCELA la ORDEN DE COMPRA ya no podrá reactivarse, asegúrese que es la que desea "
                                 "CANCELAR\r\n\r\nREALMENTE DESEA CANCELAR LA ORDEN DE COMPRA  1 ?....")}));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), u"C");
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_MotivoCan FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")),
              u"PROVEEDOR SIN EXISTENCIA");
    EXPECT_EQ(MenuModulo::NzFecha(valor(QStringLiteral("SELECT ORDC_FechaCan FROM COM_OrdenCOMPRA"))).date(),
              QDate::currentDate());
    // Folio 0 together with status D is the freed state, checked on the request here and on the
    // quotation below. Both fields have to change: the tests for a second order and for a failed
    // write rely on the same pair.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT SMSC_Estatus FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), u"D");
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT SCOC_Estatus FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), u"D");
    EXPECT_EQ(comprometido(), Decimal());
    // One negative row per account, with the supplier's name and no journal entry.
    EXPECT_EQ(filasReporte(), filas + 2);
    // The two rows add up to -1160.12 - 580.00 = -1740.12, the amounts with tax, so what is
    // reported falls by exactly what the order had committed.
    EXPECT_EQ(reportado(), antes - dec("1740.12"));
    EXPECT_EQ(texto(QStringLiteral("SELECT RCO_Beneficiario FROM COM_CorviReporteCompromiso ORDER BY RCO_Id DESC")),
              u"FERRETERÍA DEL CENTRO");
    // The log line adds quantities across lines, whatever their kind: 10 pieces and 1 service make
    // 11.0000. The amount is the total with tax, 1160.12 + 580.00.
    EXPECT_EQ(ultimaBitacora(), QStringLiteral("OC No. 1 con Productos/Servicios = 2 Cantidad Total OC = 11.0000  "
                                               "Importe Total OC = $ 1,740.12"));
}

TEST_F(SeguimientoTest, ARequestWithTwoOrdersGoesToTheOtherAndTheLastOneFreesIt)
{
    // Order 2 has to exist before order 1 is cancelled; the search for another live order of the
    // request is made during the cancellation.
    otraOrden(2);
    ASSERT_EQ(cancela(), Resultado::Hecho) << ui.messages().join(u'|').toStdString();
    // With order 2 still live the request is not freed: its folio passes from 1 to 2 and its
    // status is blank, not D. Freeing it here would let the request be bought again while order 2
    // stands.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), 2);
    EXPECT_EQ(texto(QStringLiteral("SELECT SMSC_Estatus FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), u"");
    ui.answer(vbYes);
    // Now order 1 is already cancelled and does not count as another order, so cancelling order 2
    // leaves the request without one and it ends with folio 0 and status D.
    ASSERT_EQ(SO::CancelaOrden(vista(Ventana::Cancelacion, 2), QStringLiteral("DUPLICADA"), {}), Resultado::Hecho);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT SMSC_Estatus FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), u"D");
}

TEST_F(SeguimientoTest, AContractRequestsQuotationIsNotTouchedAndAnEmptyReasonIsAskedOnce)
{
    // Type 3 is what makes the request a contract one for this code. The type is changed after the
    // order was issued, so the cancellation reads it from the stored request.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Tipo1SolMA = 3 WHERE SMSC_Consecutivo = 1001"));
    ui.answer(vbYes);
    ui.answer(vbYes); // no reason: go on
    // A reason made only of blanks counts as no reason, so two questions are asked and two answers
    // have to be waiting: the confirmation, then whether to go on without a reason. The reason is
    // stored as empty text and not as the two blanks.
    ASSERT_EQ(SO::CancelaOrden(vista(Ventana::Cancelacion), QStringLiteral("  "), {}), Resultado::Hecho);
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(
        ui.messages().value(1),
        QStringLiteral("No indico el motivo de la cancelación de la ORDEN DE COMPRA\r\n\r\n¿Desea continuar?...."));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_MotivoCan FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), u"");
    // The quotation keeps folio 1, in contrast with the ordinary request, where the same
    // cancellation sets it to 0.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), 1);
}

TEST_F(SeguimientoTest, WhatRefusesAWholeCancellation)
{
    // The view is loaded once, while the order can still be cancelled, and is not refreshed. Each
    // case changes the tables behind it, so a refusal can only come from reading the stored data
    // again, not from what the view remembers.
    const SO::Vista v = vista(Ventana::Cancelacion);
    // One obstacle per case: preparar creates it, deshacer takes it away so that the next case
    // meets only its own, and mensaje is the exact text expected. For the received case, a pending
    // quantity of 9 against 10 ordered means one piece came in; its undo sets the pending quantity
    // back to the ordered one.
    struct Caso {
        const char* nombre;
        const char* preparar;
        const char* deshacer;
        const char* mensaje;
    } casos[] = {
        {"solicitud de pago",
         "INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha) VALUES (1, '2024-06-01 00:00:00')",
         "DELETE FROM COM_OrdenCompraSolPago", "Primero debe cancelar la solicitud de pago de la orden de compra"},
        {"pagada", "INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus) VALUES (1, 'P')",
         "DELETE FROM COM_OrdenCompraPagada", "Primero debe cancelar el pago de la orden de compra"},
        // Received with the status still blank: the lines say so whatever the status.
        {"entradas", "UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 9 WHERE ORDC_Renglon = 1",
         "UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = ORDC_Cantidad",
         "La orden de compra, tiene Registradas Entradas por Compra en Inventarios\nNo se puede CANCELAR"},
        {"productos cancelados",
         "INSERT INTO COM_OrdenCompraD_DatosCancel (SMSC_FolioORC, ORDC_Renglon, DAT_Fecha) VALUES (1, 2, "
         "'2024-06-01 00:00:00')",
         "DELETE FROM COM_OrdenCompraD_DatosCancel",
         "La ORDEN DE COMPRA tiene Productos Cancelados, no puede cancelar la orden completa. Verifique..."},
        {"cancelada", "UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C'", "UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = ''",
         "La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        gCnn.execute(QString::fromUtf8(c.preparar));
        ui.clear();
        // No answer is queued and exactly one message is expected, so the refusal comes before the
        // confirmation question: the user is not asked about a cancellation that cannot be done.
        EXPECT_EQ(SO::CancelaOrden(v, QStringLiteral("X"), {}), Resultado::Rechazado);
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
        // The same refusal inside the save, as when another workstation got there first.
        const std::optional<SO::Rechazo> r = SO::GrabaCancelacion(gCnn, v, QStringLiteral("X"), {});
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->texto, QString::fromUtf8(c.mensaje));
        gCnn.execute(QString::fromUtf8(c.deshacer));
    }
    // After five refusals by each of the two paths nothing has moved: had any save written before
    // checking, the commitment or the status would show it.
    EXPECT_EQ(comprometido(), dec("1740.12"));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), u"");
}

TEST_F(SeguimientoTest, AFallaAtEachWriteOfAWholeCancellationLeavesEverythingAsItWas)
{
    // Without a second order the last write point of the list, the one that hands the request to
    // another order, would not be reached and its round would not fail as expected.
    otraOrden(2);
    const qlonglong filas = filasReporte();
    const qlonglong bitacora = cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora"));
    // The names are the labels the save passes to the write hook, one for each write. A label that
    // is not reached makes its round end in Hecho and fail, so the list has to follow the save
    // when its writes change.
    for (const char* paso :
         {"COM_OrdenCOMPRA", "COM_DesComprometePresupuesto", "COM_Corvi_ActualizaReporteCompromisoOC",
          "COM_SolicMaterialC", "COM_SolicCOTC", "COM_SolicMaterialC otra orden"}) {
        SCOPED_TRACE(paso);
        const QString fallido = QString::fromLatin1(paso);
        // The hook takes its own copy of the label, because it stays installed after the loop
        // body's variable is gone. Throwing a DbError makes the save take the same path as a real
        // database failure at that write.
        SO::FijaPuntoDeEscritura([fallido](const QString& p) {
            if (p == fallido) throw db::DbError(db::native::Other, QStringLiteral("falla en ") + p);
        });
        ui.clear();
        EXPECT_EQ(cancela(), Resultado::Fallido);
        // The first message is the confirmation, the second the failure.
        ASSERT_EQ(ui.messages().size(), 2);
        // What was not done, then the failure on a line of its own.
        EXPECT_TRUE(
            ui.messages().last().startsWith(QStringLiteral("No se canceló la orden de compra 1.\nError número: ")))
            << ui.messages().last().toStdString();
        // These checks cover each table the save touches, so a fault at a late write also shows
        // whether the earlier ones were rolled back. The request must still name order 1, although
        // the last round fails while it is being passed to order 2.
        EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), u"");
        EXPECT_EQ(comprometido(), dec("1740.12"));
        EXPECT_EQ(filasReporte(), filas);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")),
                  1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), 1);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), bitacora);
    }
    // With the hook removed the same order is cancelled normally, which shows that the failed
    // attempts left nothing that blocks a new one.
    SO::FijaPuntoDeEscritura({});
    EXPECT_EQ(cancela(), Resultado::Hecho);
}

TEST_F(SeguimientoTest, DosEstacionesALaVezCancelingOneOrderOneDoesTheOtherIsRefused)
{
    if (!usingPostgres()) GTEST_SKIP() << "two connections at once: the PostgreSQL run";
    // Both workstations work from this one view, loaded while the order was live, so both believe
    // that they can cancel.
    const SO::Vista v = vista(Ventana::Cancelacion);
    // Each workstation writes only the element with its own number, so the two do not share a
    // result.
    std::optional<SO::Rechazo> resultados[2];
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        resultados[n] = SO::GrabaCancelacion(cnn, v, QStringLiteral("ESTACIÓN %1").arg(n), {});
    });
    // An empty optional means done and a filled one means refused. Requiring the two to differ
    // means exactly one of each, without assuming which workstation wins; the next line picks the
    // one that was refused.
    ASSERT_NE(resultados[0].has_value(), resultados[1].has_value());
    const SO::Rechazo& r = resultados[0] ? *resultados[0] : *resultados[1];
    EXPECT_EQ(r.texto, QStringLiteral("La ORDEN DE COMPRA fué CANCELADA anteriormente, Verifique..."));
    EXPECT_EQ(comprometido(), Decimal());
    // Two accounts, so two negative rows. Four would mean that both cancellations had been
    // reported.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Importe < 0")), 2);
}

// ---- Cancellation of pending lines -----------------------------------------------------------------

TEST_F(SeguimientoTest, AFractionalPendingIsCancelledWithItsShareOfTheTaxAndThePaidMarkReleasesTheRest)
{
    // Both settings run in one test on the same order, so the second round has to undo what the
    // first one stored: the cancelled line, the paid mark and the commitment.
    for (bool separa : {false, true}) {
        SCOPED_TRACE(separa ? "PAR_SepararIVA" : "con IVA");
        if (separa) {
            // Start again from a fresh order committed without VAT.
            gCnn.execute(QStringLiteral("DELETE FROM COM_OrdenCompraD_DatosCancel"));
            gCnn.execute(QStringLiteral("DELETE FROM COM_OrdenCompraPagada"));
            gCnn.execute(QStringLiteral("DELETE FROM COM_CorviPresupuestoComprometido"));
            gCnn.execute(QStringLiteral("DELETE FROM COM_PresupuestoComprometido"));
            // The setting is given both in the company's table and in the global Parametros, so
            // that database procedures and program code work with the same value. With only one of
            // them set, the commitment and its release could be computed on different bases.
            gCnn.execute(
                QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_SepararIVA) VALUES (1, 1)"));
            Parametros.PAR_SepararIVA = true;
            gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantCancelada = 0"));
            gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {1});
            // Only the amounts without tax: 1000.10 + 500.00 = 1500.10.
            ASSERT_EQ(comprometido(), dec("1500.10"));
        }
        // A pending quantity of 2.5 out of 10 is an order of which 7.5 has been received; only the
        // pending part may be cancelled.
        gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 2.5 WHERE ORDC_Renglon = 1"));
        SO::Vista v = vista(Ventana::CancelacionProductos);
        ASSERT_EQ(v.orden.renglones.size(), 2);
        EXPECT_EQ(v.orden.renglones.at(0).cantidad, dec("2.5"));
        // The tax is a share of the line's stored tax: 160.02 x 2.5 / 10 = 40.005, rounded to
        // 40.01. Taking 16 % of the pending amount, 250.03, would give 40.00 and the shares would
        // no longer agree with the line.
        EXPECT_EQ(v.orden.renglones.at(0).impuesto, dec("40.01"));
        EXPECT_TRUE(SO::PuedeMarcarse(v, 0));
        // Marking only sets a flag; the totals change when CalculaTotales runs, which then leaves
        // marked lines out.
        v.orden.renglones[0].marcado = true;
        SO::CalculaTotales(v);
        // What remains: the service alone.
        EXPECT_EQ(v.orden.totales.total, dec("580"));
        ui.clear();
        // The key is given with blanks around it and is accepted, so they are ignored. Department
        // 2 is stored below as COMPRAS.
        ASSERT_EQ(SO::CancelaRenglones(v, 2, QStringLiteral(" DUNfitaWR3 "), QStringLiteral("NO SE SURTE")),
                  Resultado::Hecho)
            << ui.messages().join(u'|').toStdString();
        db::Recordset l = gCnn.execute(QStringLiteral(
            "SELECT DOC_CantSaldo, DOC_CantCancelada FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 1 AND ORDC_Renglon = 1"));
        // The cancelled quantity moves from pending to cancelled, 2.5 to 0 and 0 to 2.5, so the
        // 7.5 received can still be told apart from it.
        EXPECT_EQ(MenuModulo::NzDecimal(l.value(0)), Decimal());
        EXPECT_EQ(MenuModulo::NzDecimal(l.value(1)), dec("2.5"));
        db::Recordset c = gCnn.execute(QStringLiteral(
            "SELECT DAT_CAncelPor, DAT_Pendiente, DAT_Importe, DAT_Impuesto, DAT_Total, DAT_Motivo, DAT_Cuenta FROM "
            "COM_OrdenCompraD_DatosCancel WHERE SMSC_FolioORC = 1 AND ORDC_Renglon = 1"));
        ASSERT_FALSE(c.eof());
        EXPECT_EQ(MenuModulo::NzTexto(c.value(0)), u"COMPRAS");
        EXPECT_EQ(MenuModulo::NzDecimal(c.value(1)), dec("2.5"));
        // 2.5 x 100.01 = 250.025, rounded up to 250.03; with the tax of 40.01 the cancelled total
        // is 290.04.
        EXPECT_EQ(MenuModulo::NzDecimal(c.value(2)), dec("250.03"));
        EXPECT_EQ(MenuModulo::NzDecimal(c.value(3)), dec("40.01"));
        EXPECT_EQ(MenuModulo::NzDecimal(c.value(4)), dec("290.04"));
        EXPECT_EQ(MenuModulo::NzTexto(c.value(5)), u"NO SE SURTE");
        EXPECT_EQ(MenuModulo::NzTexto(c.value(6)), u"5121 001 001");
        // With tax committed, 1740.12 - 290.04 = 1450.08. With tax apart the release leaves it out
        // too: 1500.10 - 250.03 = 1250.07. The 7.5 already received stay committed in both cases.
        EXPECT_EQ(comprometido(), separa ? dec("1250.07") : dec("1450.08"));
        // The order keeps its status; shown again, the line is marked with minus what it cancelled.
        EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), u"");
        const SO::Vista otra = vista(Ventana::CancelacionProductos);
        EXPECT_TRUE(otra.orden.renglones.at(0).marcado);
        EXPECT_EQ(otra.orden.renglones.at(0).cantidad, dec("-2.5"));
        // The pending quantity is 0 by now, so the line shows its mark but cannot be marked a
        // second time.
        EXPECT_FALSE(SO::PuedeMarcarse(otra, 0));
        // Marked paid, the order releases exactly what it still commits.
        EXPECT_EQ(SO::MarcaPagada(vista(Ventana::Pagada), true, QStringLiteral("15"), QStringLiteral("D"),
                                  QStringLiteral("20/06/2024")),
                  Resultado::Hecho)
            << ui.messages().join(u'|').toStdString();
        // The remainder differs in each round, 1450.08 or 1250.07, and must reach exactly zero.
        // Releasing the order's original total would leave a negative commitment.
        EXPECT_EQ(comprometido(), Decimal());
    }
}

// An order whose commitment stands under another month than its own (its month has no row): a
// line cancellation and the release of the paid mark move the month's table and the all-months
// table alike, the month's row made, so that for every account and cost centre the months add
// up to the overall row after each step.
TEST_F(SeguimientoTest, ACancellationAndAReleaseMoveBothCommitmentTablesAlike)
{
    gCnn.execute(QStringLiteral("UPDATE COM_PresupuestoComprometido SET PRE_AAAAMM = PRE_AAAAMM - 1"));
    // Checks the starting point: moving the month must not by itself make the two tables differ,
    // or the comparisons after each step would prove nothing.
    ASSERT_EQ(CompromisosDesiguales(), QStringList{});
    SO::Vista v = vista(Ventana::CancelacionProductos);
    v.orden.renglones[0].marcado = true;
    ASSERT_EQ(SO::CancelaRenglones(v, 2, QStringLiteral("DUNfitaWR3"), {}), Resultado::Hecho)
        << ui.messages().join(u'|').toStdString();
    EXPECT_LT(comprometido(), dec("1740.12"));
    EXPECT_EQ(CompromisosDesiguales(), QStringList{});
    ASSERT_EQ(SO::MarcaPagada(vista(Ventana::Pagada), true, QStringLiteral("15"), QStringLiteral("D"),
                              QStringLiteral("20/06/2024")),
              Resultado::Hecho)
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(comprometido(), Decimal());
    EXPECT_EQ(CompromisosDesiguales(), QStringList{});
}

TEST_F(SeguimientoTest, TheDepartmentAndItsKeyAreCheckedAndAReceivedLineCannotBeMarked)
{
    SO::Vista v = vista(Ventana::CancelacionProductos);
    v.orden.renglones[1].marcado = true;
    // Index -1 is no department chosen. Index 0 is a department, but the key given belongs to
    // another one, so the key is tied to the department and not accepted for any. Both stop before
    // anything is written.
    EXPECT_EQ(SO::CancelaRenglones(v, -1, QStringLiteral("DUNfitaWR3"), {}), Resultado::Abandonado);
    EXPECT_EQ(SO::CancelaRenglones(v, 0, QStringLiteral("DUNfitaWR3"), {}), Resultado::Abandonado);
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Debe identificar de que departamento se hace la cancelación"),
                                          QStringLiteral("La clave de permiso de cancelación no corresponde")}));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraD_DatosCancel")), 0);
    // "Almacen Papeleria" records general services.
    ASSERT_EQ(SO::CancelaRenglones(v, 1, QStringLiteral("TolkMireQZHw"), {}), Resultado::Hecho);
    EXPECT_EQ(texto(QStringLiteral("SELECT DAT_CAncelPor FROM COM_OrdenCompraD_DatosCancel")), u"SERV GRAL");
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 0 WHERE ORDC_Renglon = 1"));
    const SO::Vista recibida = vista(Ventana::CancelacionProductos);
    EXPECT_FALSE(SO::PuedeMarcarse(recibida, 0));
    EXPECT_FALSE(SO::PuedeMarcarse(recibida, 1));
    EXPECT_FALSE(SO::PuedeMarcarse(recibida, 2));
}

TEST_F(SeguimientoTest, ALineReceivedMeanwhileOrAFaultAtTheLastLineCancelsNoLine)
{
    SO::Vista v = vista(Ventana::CancelacionProductos);
    v.orden.renglones[0].marcado = true;
    v.orden.renglones[1].marcado = true;
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 8 WHERE ORDC_Renglon = 1"));
    EXPECT_EQ(SO::CancelaRenglones(v, 2, QStringLiteral("DUNfitaWR3"), {}), Resultado::Rechazado);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("no se canceló ningún producto")));
    // The pending quantity is put back to what the view shows, so that the next attempt passes the
    // check and gets as far as its writes.
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantSaldo = 10 WHERE ORDC_Renglon = 1"));
    int escrituras = 0;
    // The counter advances only for the month's commitment table, so the fault falls on the second
    // line, once the first line's writes have been made. Failing at the first would not show that
    // a completed line is rolled back.
    SO::FijaPuntoDeEscritura([&escrituras](const QString& p) {
        if (p == QLatin1String("COM_PresupuestoComprometido") && ++escrituras == 2)
            throw db::DbError(db::native::Other, QStringLiteral("falla en el último renglón"));
    });
    ui.clear();
    EXPECT_EQ(SO::CancelaRenglones(v, 2, QStringLiteral("DUNfitaWR3"), {}), Resultado::Fallido);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Error: falla en el último renglón")});
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraD_DatosCancel")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRAD WHERE DOC_CantCancelada > 0")), 0);
    EXPECT_EQ(comprometido(), dec("1740.12"));
}

// ---- Paid mark ---------------------------------------------------------------------------------------

TEST_F(SeguimientoTest, MarkWithdrawAndMarkAgainReportsOnceAndRestoresTheCommitment)
{
    EXPECT_FALSE(SO::LeePago(1).pagada);
    // A cost centre that names no program takes the previous account's.
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET SMSD_CCostos = '01 09 04' WHERE ORDC_Renglon = 2"));
    // Both commitment tables are moved to the line's new cost centre as well. The release works by
    // account and cost centre, so a line and a commitment under different ones would not meet.
    for (const char* tabla : {"COM_PresupuestoComprometido", "COM_CorviPresupuestoComprometido"})
        gCnn.execute(QStringLiteral("UPDATE %1 SET PRE_CCosto = '01 09 04' WHERE PRE_CCosto = '01 02 04'")
                         .arg(QString::fromLatin1(tabla)));
    const Decimal antes = reportado();
    const qlonglong filas = filasReporte();
    ASSERT_EQ(SO::MarcaPagada(vista(Ventana::Pagada), true, QStringLiteral("15"), QStringLiteral("E"),
                              QStringLiteral("20/06/2024")),
              Resultado::Hecho)
        << ui.messages().join(u'|').toStdString();
    const SO::Pago p = SO::LeePago(1);
    EXPECT_TRUE(p.pagada);
    EXPECT_EQ(p.poliza, u"15");
    EXPECT_EQ(p.tipo, u"E");
    EXPECT_EQ(p.fecha, u"20/06/2024");
    EXPECT_EQ(comprometido(), Decimal());
    EXPECT_EQ(reportado(), antes + dec("1740.12"));
    // Selects the last two report rows, those of this payment: with a highest id of 8, ids above 6
    // are 7 and 8. One distinct program means that the line without its own took the one of the
    // line before.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(DISTINCT RCO_SubPrograma) FROM COM_CorviReporteCompromiso WHERE "
                                    "RCO_Id > (SELECT MAX(RCO_Id) - 2 FROM COM_CorviReporteCompromiso)")),
              1);
    EXPECT_EQ(texto(QStringLiteral("SELECT RCO_SubPrograma FROM COM_CorviReporteCompromiso ORDER BY RCO_Id DESC")),
              u"DISTRIBUCIÓN");

    // The same entry again is refused against the stored row.
    ui.clear();
    // The type is given in lower case against a stored E and still counts as the same entry, so
    // the comparison ignores case.
    EXPECT_EQ(SO::MarcaPagada(vista(Ventana::Pagada), true, QStringLiteral("15"), QStringLiteral("e"),
                              QStringLiteral("20/06/2024")),
              Resultado::Abandonado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Los datos de la póliza son los mismos del pago anterior, no se "
                                         "llevaron a cabo los cambios.")});

    // Withdrawing does the reverse of marking: the 1740.12 is committed again and a negative
    // report brings the reported total back to where it was.
    ASSERT_EQ(SO::RetiraPago(vista(Ventana::Pagada)), Resultado::Hecho);
    EXPECT_FALSE(SO::LeePago(1).pagada);
    EXPECT_EQ(comprometido(), dec("1740.12"));
    EXPECT_EQ(reportado(), antes);
    EXPECT_EQ(texto(QStringLiteral("SELECT RCO_Beneficiario FROM COM_CorviReporteCompromiso ORDER BY RCO_Id DESC")),
              u"* * CHEQUE CANCELADO * *");
    EXPECT_TRUE(ultimaBitacora().startsWith(QStringLiteral("OC No. 1 Retiro de la marca de PAGADA")));

    ASSERT_EQ(SO::MarcaPagada(vista(Ventana::Pagada), true, QStringLiteral("16"), QStringLiteral("E"),
                              QStringLiteral("21/06/2024")),
              Resultado::Hecho);
    // Marking, withdrawing and marking again must leave a single payment row, with no old one
    // beside it.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompraPagada")), 1);
    EXPECT_EQ(reportado(), antes + dec("1740.12"));
    // Three operations, each with one row per account, make 6 rows, while the total has gone
    // +1740.12, -1740.12, +1740.12 and so stands only one payment higher.
    EXPECT_EQ(filasReporte(), filas + 6);
    EXPECT_EQ(comprometido(), Decimal());
}

TEST_F(SeguimientoTest, MarkingNeedsTheBoxTheEntryAndAnOrderNotPaidMeanwhile)
{
    const SO::Vista v = vista(Ventana::Pagada);
    // Three ways of stopping before the save, each with one message: the box not ticked, the entry
    // number missing, and everything empty.
    EXPECT_EQ(SO::MarcaPagada(v, false, QStringLiteral("15"), QStringLiteral("D"), QStringLiteral("20/06/2024")),
              Resultado::Abandonado);
    EXPECT_EQ(SO::MarcaPagada(v, true, QString(), QStringLiteral("D"), QStringLiteral("20/06/2024")),
              Resultado::Abandonado);
    // Empty boxes on an unpaid order are the same data as no payment.
    EXPECT_EQ(SO::MarcaPagada(v, true, QString(), QString(), QString()), Resultado::Abandonado);
    EXPECT_EQ(ui.messages().size(), 3);
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Los datos de la póliza son los mismos del pago anterior, no se "
                                                   "llevaron a cabo los cambios."));
    // A payment stored after the view was loaded, as another workstation would do. The result is
    // Rechazado and not Abandonado: the data typed is valid and it is the stored state that
    // refuses it, so nothing is released.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus, PAG_NoPoliza) VALUES "
                                "(1, 'T', 9)"));
    ui.clear();
    EXPECT_EQ(SO::MarcaPagada(v, true, QStringLiteral("15"), QStringLiteral("D"), QStringLiteral("20/06/2024")),
              Resultado::Rechazado);
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(comprometido(), dec("1740.12"));
}

// ---- Release date ------------------------------------------------------------------------------------

TEST_F(SeguimientoTest, TheReleaseIsSavedThenReplacedAndAnEmptyDateSavesNothing)
{
    const SO::Vista v = vista(Ventana::Liberacion);
    // An order without a release still gives a date, today's, which serves as the proposal.
    EXPECT_FALSE(SO::LeeLiberacion(1).liberada);
    EXPECT_EQ(SO::LeeLiberacion(1).fecha, QDate::currentDate());
    EXPECT_FALSE(SO::GuardaLiberacion(v, QString()));
    // February has no 31st, so this text has the right form but is not a date. Like the empty one
    // it gives a message and leaves both the release row and the order's flag untouched.
    EXPECT_FALSE(SO::GuardaLiberacion(v, QStringLiteral("31/02/2024")));
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_LiberacionORDENCOMPRA")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_Liberada FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), 0);

    const QDate hoy = QDate::currentDate();
    ASSERT_TRUE(SO::GuardaLiberacion(v, hoy.toString(QStringLiteral("dd/MM/yyyy"))));
    EXPECT_TRUE(SO::LeeLiberacion(1).liberada);
    EXPECT_EQ(
        MenuModulo::NzFecha(valor(QStringLiteral("SELECT COM_FechaLIBERACION FROM COM_LiberacionORDENCOMPRA"))).date(),
        hoy);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_Liberada FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), 1);
    EXPECT_FALSE(valor(QStringLiteral("SELECT ORDC_HoraLib FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")).isNull());

    // An earlier date is asked about; Yes keeps it, and the save replaces date and row.
    const QString antes = hoy.addDays(-3).toString(QStringLiteral("dd/MM/yyyy"));
    ui.clear();
    ui.answer(vbNo);
    EXPECT_FALSE(SO::ConfirmaFechaLiberacion(v, antes));
    ui.answer(vbYes);
    EXPECT_TRUE(SO::ConfirmaFechaLiberacion(v, antes));
    EXPECT_EQ(ui.messages().value(0),
              QStringLiteral("La fecha de LIBERACION es MENOR a la de la ORDEN DE COMPRA, es eso correcto ?"));
    ASSERT_TRUE(SO::GuardaLiberacion(v, antes));
    // Saving again replaces the row; a second one would make the order appear with two release
    // dates.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_LiberacionORDENCOMPRA")), 1);
    EXPECT_EQ(SO::LeeLiberacion(1).fecha, hoy.addDays(-3));
    EXPECT_EQ(
        MenuModulo::NzFecha(valor(QStringLiteral("SELECT COM_FechaLIBERACION FROM COM_LiberacionORDENCOMPRA"))).date(),
        hoy.addDays(-3));
}

// ---- Released-orders list ----------------------------------------------------------------------------

class LiberadasTest : public SeguimientoTest {
protected:
    void SetUp() override
    {
        SeguimientoTest::SetUp();
        // The doubled quote is SQL's way of writing one apostrophe inside a literal.
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (2, 'O''BRIEN "
                                    "SUMINISTROS')"));
        gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 9, "
                                    "'ENTREGA DIRECTA')"));
        Parametros.PAR_AlmacenEntregaDirecta = 9;
        otraOrden(2);
        otraOrden(3);
        otraOrden(4);
        gCnn.execute(
            QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = 2, PRO_Clave = 2 WHERE SMSC_FolioORC = 2"));
        gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EntregarEN = 9 WHERE SMSC_FolioORC = 3"));
        libera(1, QDate(2024, 5, 21), QTime(9, 30));
        libera(2, QDate(2024, 6, 3), QTime(14, 5));
        libera(3, QDate(2024, 6, 10), QTime(18, 0));
    }
    // Releases through the real save and then overwrites the hour, because the save stores an hour
    // of its own and the hour filters need known ones. The hour is stored as a time on the date
    // 1899-12-30. A failed ASSERT here returns only from this helper, not from the test.
    static void libera(qint32 folio, const QDate& dia, const QTime& hora)
    {
        ASSERT_FALSE(SO::GrabaLiberacion(gCnn, folio, dia).has_value());
        gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_HoraLib = ? WHERE SMSC_FolioORC = ?"),
                     {QDateTime(QDate(1899, 12, 30), hora), folio});
    }
    // Keeps the order of the list, so comparing with an expected list checks the sorting by folio
    // as well as the selection.
    static QList<qint32> folios(const SO::FiltroLiberadas& f)
    {
        QList<qint32> r;
        for (const SO::OrdenLiberada& o : SO::OrdenesLiberadas(f))
            r << o.folio;
        return r;
    }
};

TEST_F(LiberadasTest, TheWarehouseConditionsHoursAndOpenBoxes)
{
    // Empty hours, null dates and warehouse 0 leave that condition open. Two rules are easy to
    // miss: with direct charge, warehouse 2 gives {2, 3}, because direct-delivery orders join
    // whatever warehouse is chosen; without it, asking for warehouse 9 itself gives nothing.
    // Hours may be typed short, 7 for 7:00, and the limits are inclusive: 14:05 keeps order 2,
    // released at 14:05, while 9:31 drops order 1, released at 9:30.
    struct Caso {
        const char* nombre;
        bool cargo;
        qint32 almacen;
        const char *horaDesde, *horaHasta;
        QDate desde, hasta;
        QList<qint32> esperado;
    } casos[] = {
        {"sin cargo directo, todos", false, 0, "", "", {}, {}, {1, 2}},
        {"con cargo directo, todos", true, 0, "", "", {}, {}, {1, 2, 3}},
        {"sin cargo directo, almacén 2", false, 2, "", "", {}, {}, {2}},
        {"con cargo directo, almacén 2", true, 2, "", "", {}, {}, {2, 3}},
        {"el almacén de entrega directa sin cargo directo", false, 9, "", "", {}, {}, {}},
        {"horas de 9:31", true, 0, "9:31", "", {}, {}, {2, 3}},
        {"horas de 7 a 14:05", true, 0, "7", "14:05", {}, {}, {1, 2}},
        {"junio", true, 0, "", "", QDate(2024, 6, 1), QDate(2024, 6, 30), {2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        SO::FiltroLiberadas f;
        f.cargoDirecto = c.cargo;
        f.almacen = c.almacen;
        f.horaDesde = QString::fromLatin1(c.horaDesde);
        f.horaHasta = QString::fromLatin1(c.horaHasta);
        f.desde = c.desde;
        f.hasta = c.hasta;
        EXPECT_EQ(folios(f), c.esperado);
    }
    SO::FiltroLiberadas proveedor;
    proveedor.cargoDirecto = true;
    proveedor.proveedor = 2;
    EXPECT_EQ(folios(proveedor), QList<qint32>{2});
    // One row per order, with the sum of its lines.
    const QList<SO::OrdenLiberada> todas = SO::OrdenesLiberadas({});
    ASSERT_FALSE(todas.isEmpty());
    // Order 1 has two lines, 1160.12 and 580.00; reading the lines without adding them up would
    // list the order twice.
    EXPECT_EQ(todas.first().importe, dec("1740.12"));
    EXPECT_EQ(todas.first().horaLib, QTime(9, 30));
}

TEST_F(LiberadasTest, SearchPrintAndReprint)
{
    SO::FiltroLiberadas f;
    f.cargoDirecto = true;
    const QList<SO::OrdenLiberada> lista = SO::OrdenesLiberadas(f);
    ASSERT_EQ(lista.size(), 3);
    // The second argument chooses the column, 1 for supplier and 2 for folio, and the result is a
    // position in the list counted from 0. Folio 3 is therefore at 2, and a value not found or a
    // column of 0 gives -1.
    EXPECT_EQ(SO::BuscaEnLista(lista, 1, 1), 0); // supplier 1: its first order by folio
    EXPECT_EQ(SO::BuscaEnLista(lista, 1, 2), 1);
    EXPECT_EQ(SO::BuscaEnLista(lista, 2, 3), 2);
    EXPECT_EQ(SO::BuscaEnLista(lista, 2, 7), -1);
    EXPECT_EQ(SO::BuscaEnLista(lista, 0, 1), -1);

    SO::ImprimeLiberadas(lista, SO::TextoOpciones(0, QString(), 2, QStringLiteral("REFACCIONES")), QDate(2024, 5, 1),
                         QDate(2024, 6, 30));
    ASSERT_EQ(trabajos.size(), 1);
    comparaConGolden(QStringLiteral("ordenes_liberadas.txt"), trabajos.first().pageText(1));
    // An empty list sends no job at all, not an empty page, so the count stays at the one printed
    // before.
    SO::ImprimeLiberadas({}, QString(), {}, {});
    EXPECT_EQ(trabajos.size(), 1);

    EXPECT_EQ(SO::ReimprimeOrden(1, interaccion()).estado, OrdenCompra::Emision::Reimpresa);
    // SetUp emptied this list after order 1 was issued, so the single entry is the reprint.
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.first().folio, 1);
    // A folio the reprint's check refuses prints nothing.
    ui.clear();
    // The check runs before printing: the refusal gives one message and the list of printed orders
    // does not grow.
    EXPECT_NE(SO::ReimprimeOrden(77, interaccion()).estado, OrdenCompra::Emision::Reimpresa);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("NO EXISTE esa ORDEN DE COMPRA, Verifique...")});
    EXPECT_EQ(impresas.size(), 1);
}

} // namespace
} // namespace talvero::test
