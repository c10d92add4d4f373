// The issue of a purchase order on both engines: what an order from a quotation and a direct
// order write, the folio rule (first folio, cancelled folios, a folio taken meanwhile, two
// workstations at once on PostgreSQL), a fault at each write leaving nothing written and
// nothing printed, and the reprint with and without new additional data.
#include "ordencompra_fixture.h"

#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "support/estaciones.h"

#include <QDate>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using OrdenCompra::Carga;
using OrdenCompra::Emision;
using OrdenCompra::Orden;

// Issues orders, mostly through OrdenCompra::Emite, and then reads the tables, the signature file,
// the recorded dialogs and the captured printouts to see what each outcome left behind. The
// fixture's datos, cancelaDialogo and cancelaFormato play the user's part in the dialog and the
// chooser, and ui.answer supplies the replies to questions. The issue changes the Orden it is
// given: nueva is true until the first success, and an order loaded after that takes the reprint
// path. Failure cases set a hook that throws at a named write, and it stays set until it is
// replaced.
class EmisionTest : public OrdenCompraTest {
protected:
    // Checks with EXPECT because a fatal ASSERT returns without a value and cannot be used in a
    // method that returns an Orden. A failed load is reported, and the order is returned all the
    // same.
    Orden cotizacion()
    {
        Orden o;
        EXPECT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::Cargada);
        return o;
    }
    Orden directa(qint32 solicitud = 2001)
    {
        Orden o;
        EXPECT_EQ(OrdenCompra::CargaSolicitud(o, solicitud).estado, Carga::Cargada);
        return o;
    }
    // Adds up header, lines, additional data and payment rows of one folio. A complete order from
    // quotation 77-1-1 gives 1 + 2 + 1 + 1 = 5, and an issue that was undone gives 0.
    qlonglong filasDeOrden(qint32 folio)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = ?"), {folio}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?"), {folio}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCompra_Datos WHERE SMSC_FolioORC = ?"), {folio}) +
               cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoOC WHERE SMSC_FolioORC = ?"), {folio});
    }
    // A bare order of another request, to hold a folio.
    static void ordenExistente(qint32 folio, const QString& estatus = {})
    {
        // Only a header is written, with no lines and no payments, which is enough for the folio
        // to count as taken.
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                    "ORDC_EstatusC) VALUES (?, ?, 1, ?)"),
                     {folio, QDateTime(QDate(2024, 1, 5), QTime(0, 0)), estatus});
    }
    static QString hoy() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }
};

TEST_F(EmisionTest, AnOrderFromAQuotationWritesEveryTableWithItsFolio)
{
    Orden o = cotizacion();
    const Emision e = OrdenCompra::Emite(o, interaccion());
    ASSERT_EQ(e.estado, Emision::Emitida) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(e.folio, 1); // the first order of an empty table
    ASSERT_EQ(dialogos.size(), 1);
    EXPECT_EQ(dialogos.first().folio, QStringLiteral("1"));
    EXPECT_EQ(dialogos.first().fecha, hoy());
    EXPECT_FALSE(dialogos.first().directa);
    EXPECT_EQ(ui.messages(), QStringList());

    db::Recordset h = gCnn.execute(QStringLiteral("SELECT * FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1"));
    ASSERT_FALSE(h.eof());
    const auto n = [&h](const char* c) { return MenuModulo::NzLargo(h.value(QString::fromLatin1(c))); };
    EXPECT_EQ(MenuModulo::NzFecha(h.value(QStringLiteral("ORDC_FechaELAB"))).date(), QDate::currentDate());
    // The time of issue is kept to the minute, with its seconds at 0.
    EXPECT_EQ(MenuModulo::NzFecha(h.value(QStringLiteral("ORDC_HoraELAB"))).time().second(), 0);
    EXPECT_EQ(n("DYD_ClaveDire"), 10);
    EXPECT_EQ(n("DYD_ClaveDepa"), 10201);
    EXPECT_EQ(n("SDD_ClaveSubDire"), 3);
    EXPECT_EQ(n("SMSC_Tipo1SolMA"), 1);
    EXPECT_EQ(n("SMSC_Tipo2SolMA"), 2);
    EXPECT_EQ(n("ORDC_TipoORDEN"), 1);
    EXPECT_EQ(n("ORDC_EntregarEN"), 1);
    EXPECT_EQ(n("SMSC_ConsecCOM"), 77);
    EXPECT_EQ(n("SCOC_Grupo"), 1);
    EXPECT_EQ(n("SCOC_Numero"), 1);
    EXPECT_EQ(n("SMSC_Consecutivo"), 1001);
    EXPECT_EQ(n("PRO_Clave"), 1);
    EXPECT_EQ(n("TIM_Clave"), 1);
    EXPECT_EQ(n("ORDC_SinValidarPpto"), 0);
    EXPECT_EQ(MenuModulo::NzTexto(h.value(QStringLiteral("ORDC_EstatusC"))), QString());
    // The text is built from the quotation's terms, credit at 30 days. Where those terms are
    // missing, the quotation's plain CREDITO is stored instead.
    EXPECT_EQ(MenuModulo::NzTexto(h.value(QStringLiteral("ORDC_FormaPago"))), QStringLiteral("CREDITO Días: 30"));

    // The line taken back to 0 leaves no row and no gap.
    db::Recordset l = gCnn.execute(QStringLiteral(
        "SELECT ORDC_Renglon, PRD_Codigo, ORDC_Cantidad, ORDC_Importe, ORDC_Impuesto, ORDC_Total, DOC_CantSaldo, "
        "DOC_CantEntrada, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 1 "
        "ORDER BY ORDC_Renglon"));
    // Each row is joined into one text in the order of the SELECT, so the 11 below has to match
    // the number of columns selected. A whole line is then compared at once.
    QStringList lineas;
    for (; !l.eof(); l.moveNext()) {
        QStringList campos;
        for (int c = 0; c < 11; ++c)
            campos << MenuModulo::NzTexto(l.value(c));
        lineas << campos.join(u'|');
    }
    // DOC_CantSaldo starts at the full quantity, 10 and 1, and DOC_CantEntrada at 0.
    EXPECT_EQ(lineas,
              (QStringList{QStringLiteral("1|01 02 003 0004|10|1000.1|160.02|1160.12|10|0|5121 001 001|01 02 03|2461"),
                           QStringLiteral("2|02 01 001 0001|1|500|80|580|1|0|5121 001 002|01 02 04|3571")}));

    db::Recordset a = gCnn.execute(QStringLiteral(
        "SELECT NombreProg, NombreSprog, NombreObra, Solicito, Dependencia, NumReq, Unidad, FechaCompromiso, "
        "TipoMaterial, Laboratorio, ChequeUrgente FROM COM_OrdenCompra_Datos WHERE SMSC_FolioORC = 1"));
    ASSERT_FALSE(a.eof());
    // The columns called NombreProg, NombreSprog and NombreObra hold the numeric keys, not names;
    // a reprint gets the name AGUA POTABLE back from key 1.
    EXPECT_EQ(MenuModulo::NzLargo(a.value(0)), 1);
    EXPECT_EQ(MenuModulo::NzLargo(a.value(1)), 2);
    EXPECT_EQ(MenuModulo::NzLargo(a.value(2)), 3);
    EXPECT_EQ(MenuModulo::NzTexto(a.value(3)), QStringLiteral("ING. MARTA SOLÍS"));
    EXPECT_EQ(MenuModulo::NzFecha(a.value(7)).date(), QDate(2024, 4, 30));
    EXPECT_EQ(MenuModulo::NzLargo(a.value(9)), 1);
    EXPECT_EQ(MenuModulo::NzLargo(a.value(10)), 0);

    // The folio is written back to the request and to the quotation. That is what the next load
    // finds when it asks whether to print the order again.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77 AND "
                                    "SCOC_Grupo = 1 AND SCOC_Numero = 1")),
              1);

    // The schedule: one row of the order's total, dated by the terms dated from the order.
    db::Recordset p = gCnn.execute(QStringLiteral(
        "SELECT PAG_Consecutivo, PAG_FormaPago, PAG_ImportePago, PAG_ImporteDcto, PAG_FechaEstimada, SMSC_Consecutivo "
        "FROM COM_FormaPagoOC WHERE SMSC_FolioORC = 1"));
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(MenuModulo::NzLargo(p.value(1)), 2);
    EXPECT_EQ(MenuModulo::NzDecimal(p.value(2)), dec("1740.12"));
    EXPECT_EQ(MenuModulo::NzDecimal(p.value(3)), dec("1740.12"));
    EXPECT_EQ(MenuModulo::NzFecha(p.value(4)).date(), QDate::currentDate().addDays(30));
    EXPECT_EQ(MenuModulo::NzLargo(p.value(5)), 1001);
    // Moving past the first row must reach the end: credit alone gives one payment, not two.
    p.moveNext();
    EXPECT_TRUE(p.eof());

    // The commitment, by account, cost centre and month of the order.
    const int mes = QDate::currentDate().year() * 100 + QDate::currentDate().month();
    // PRE_AAAAMM is year * 100 + month, so March 2024 would be 202403. The amount committed
    // includes tax: 1000.10 + 160.02 = 1160.12.
    EXPECT_EQ(MenuModulo::NzDecimal(valor(QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido WHERE "
                                                         "PRE_Cuenta = '5121 001 001' AND PRE_CCosto = '01 02 03' AND "
                                                         "PRE_AAAAMM = ?"),
                                          {mes})),
              dec("1160.12"));
    EXPECT_EQ(
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT PRE_Importe FROM COM_CorviPresupuestoComprometido "
                                                   "WHERE PRE_Cuenta = '5121 001 002' AND PRE_CCosto = '01 02 04'"))),
        dec("580"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), 0); // no link

    // The quantity 10 + 1 = 11 is written with four decimals, and the total with a thousands
    // separator.
    EXPECT_EQ(valor(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Documento = 15 AND "
                                   "BIT_Accion = 1"))
                  .toString(),
              QStringLiteral("OC No. 1 con Productos/Servicios = 2 Cantidad Total OC = 11.0000  Importe Total OC = $ "
                             "1,740.12"));
    // The signature file holds a single line with the folio and the two names, ended by CR LF. A
    // reprint takes its names from here.
    EXPECT_EQ(leeBytes(archivoFirmas()), QByteArray("1,LIC. ANA RUIZ,C.P. JUAN SOTO\r\n"));
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.first().folio, 1);
    EXPECT_EQ(impresas.first().formaPago, QStringLiteral("CREDITO Días: 30"));
    EXPECT_EQ(impresas.first().monedaDescripcion, QStringLiteral("PESOS"));
    EXPECT_FALSE(impresas.first().monedaExtranjera);
    // Emite clears nueva in the caller's object, so issuing this same o again would be a reprint
    // and not a second order.
    EXPECT_FALSE(o.nueva);

    // The next order proposes the next folio, with the names the last one signed with.
    // The quotation carries its order now: loading it asks whether to print it again.
    Orden siguiente;
    // No answer was queued for the question, and the load ends as NoReimprimir: without a yes, no
    // order is loaded for printing.
    EXPECT_EQ(OrdenCompra::CargaCotizacion(siguiente, 77, 1, 1).estado, Carga::NoReimprimir);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Ya se imprimió con la ORDEN DE COMPRA número. 1, Desea IMPRIMIRLA DE NUEVO ?"));
    EXPECT_EQ(OrdenCompra::FolioPropuesto(gCnn), 2);
}

TEST_F(EmisionTest, AQuotationWithoutPaymentTermsIsStillIssuedAndSaysSo)
{
    gCnn.execute(QStringLiteral("DELETE FROM COM_FormaPagoCotizacion"));
    Orden o = cotizacion();
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se definio la Forma de Pago de la Solicitud de Cotización")});
    EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(OrdenCompra::kTituloCotizacion));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoOC")), 0);
    // Without terms the quotation's own text stays the order's.
    EXPECT_EQ(valor(QStringLiteral("SELECT ORDC_FormaPago FROM COM_OrdenCOMPRA")).toString(),
              QStringLiteral("CREDITO"));
}

TEST_F(EmisionTest, AFaultAtAnyWriteLeavesNoRowNoPrintoutAndNoSignature)
{
    // These are labels passed to the hook, not only table names: ORDC_EntregarEN is a column of
    // the header. A label that no write announces would throw nothing, and the issue would then
    // succeed and fail the test.
    for (const char* paso :
         {"COM_OrdenCOMPRA", "COM_OrdenCompra_Datos", "COM_OrdenCOMPRAD", "COM_SolicMaterialC", "COM_SolicCOTC",
          "COM_ActualizaFormaPago", "COM_FormaPagoOC", "COM_ComprometePresupuesto", "ORDC_EntregarEN"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        const QString fallido = QString::fromLatin1(paso);
        OrdenCompra::FijaPuntoDeEscritura([fallido](const QString& p) {
            if (p == fallido) throw db::DbError(db::native::Other, QStringLiteral("falla en ") + p);
        });
        Orden o = cotizacion();
        EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Fallida);
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se llevó a cabo la inserción, favor de verificar\n"
                                                            "Ocurrió un error en la transacción de guardado de "
                                                            "información")});
        // Folio 1 can be checked in each pass because an undone issue uses none up: the next pass
        // is offered 1 again. The count of all headers below also catches an order stored under
        // another folio.
        EXPECT_EQ(filasDeOrden(1), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_PresupuestoComprometido")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviPresupuestoComprometido")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 1001")),
                  0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), 0);
        // The issue also dates the quotation's own payment terms, so undoing it has to leave that
        // date null again.
        EXPECT_TRUE(valor(QStringLiteral("SELECT PAG_FechaEstimada FROM COM_FormaPagoCotizacion")).isNull());
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
        EXPECT_TRUE(impresas.isEmpty());
        // The signature file and the printout lie outside the database transaction and could not
        // be rolled back with it, so they must wait until the order has been stored.
        EXPECT_TRUE(leeBytes(archivoFirmas()).isEmpty());
        // nueva stays true after a failure; if it were cleared, a retry would be handled as a
        // reprint of an order that does not exist.
        EXPECT_TRUE(o.nueva);
    }
    // Nothing was left behind: the same order goes through once the fault is gone.
    OrdenCompra::FijaPuntoDeEscritura({});
    Orden o = cotizacion();
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    EXPECT_EQ(filasDeOrden(1), 5);
}

TEST_F(EmisionTest, CancellingTheDialogOrTheChooserWritesNothing)
{
    // One Orden is used for the three attempts. Each flag is lowered before the next, so that each
    // attempt is stopped by one cause: the dialog, the chooser, then the empty layout.
    Orden o = cotizacion();
    cancelaDialogo = true;
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Cancelada);
    cancelaDialogo = false;
    cancelaFormato = true;
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Cancelada);
    cancelaFormato = false;
    // An empty layout file prints nothing, so nothing is written either.
    QFile vacio(gDirectorioPrograma + QStringLiteral("Orden de compra.ORD"));
    // Truncate leaves the layout file in place with a length of 0. It is closed before the issue
    // so that this handle no longer holds it open when it is read.
    ASSERT_TRUE(vacio.open(QIODevice::WriteOnly | QIODevice::Truncate));
    vacio.close();
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Cancelada);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA")), 0);
    EXPECT_TRUE(impresas.isEmpty());
    EXPECT_EQ(ui.messages(), QStringList());
}

TEST_F(EmisionTest, TheFolioIsTheHighestPlusOneCancelledOnesIncludedAndATakenOneMovesOn)
{
    EXPECT_EQ(OrdenCompra::FolioPropuesto(gCnn), 1);
    // A cancelled order still holds its folio, so the highest is 5 and the next 6; skipping it
    // would offer a number already used.
    ordenExistente(5, QStringLiteral("C"));
    EXPECT_EQ(OrdenCompra::FolioPropuesto(gCnn), 6);

    // The user chose a folio another workstation has taken meanwhile.
    datos.folio = QStringLiteral("5");
    Orden o = cotizacion();
    const Emision e = OrdenCompra::Emite(o, interaccion());
    ASSERT_EQ(e.estado, Emision::Emitida);
    // The typed 5 is taken, so the issue moves on to the highest plus one, 6, and tells the user.
    // The rows, the quotation, the signature file and the printout must all carry 6; a leftover 5
    // in one of them would point to another order.
    EXPECT_EQ(e.folio, 6);
    EXPECT_EQ(dialogos.last().folio, QStringLiteral("6")); // what the dialog proposed
    EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(OrdenCompra::kFolioUtilizado) + QStringLiteral("6")});
    EXPECT_EQ(filasDeOrden(6), 5);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicCOTC WHERE SMSC_ConsecCOM = 77")), 6);
    EXPECT_TRUE(leeBytes(archivoFirmas()).startsWith("6,"));
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.first().folio, 6);

    // A free folio typed far above the highest is used as typed.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_FolioORC = 0"));
    ui.clear();
    datos.folio = QStringLiteral("250");
    Orden d = directa();
    // 250 leaves a gap after 6, which is allowed; a free folio is not moved, so there is no
    // message.
    EXPECT_EQ(OrdenCompra::Emite(d, interaccion()).folio, 250);
    EXPECT_EQ(ui.messages(), QStringList());
}

TEST_F(EmisionTest, AReprintAskedYesRewritesTheAdditionalDataAndTheDeliveryPlaceOnly)
{
    Orden o = cotizacion();
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    impresas.clear();

    // "No" to printing it again: nothing to issue.
    ui.answer(vbNo);
    Orden otra;
    EXPECT_EQ(OrdenCompra::CargaCotizacion(otra, 77, 1, 1).estado, Carga::NoReimprimir);

    // This first yes answers the loader's question. The second, queued after the load, answers the
    // question Emite asks about changing the additional data.
    ui.answer(vbYes); // print it again
    Orden r;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(r, 77, 1, 1).estado, Carga::Cargada);
    EXPECT_FALSE(r.nueva);
    EXPECT_EQ(r.renglones.size(), 2);
    EXPECT_EQ(r.adicionales.claveProg, QStringLiteral("1"));
    EXPECT_EQ(r.adicionales.nombreProg, QStringLiteral("AGUA POTABLE"));
    EXPECT_EQ(r.adicionales.nombreObra, QStringLiteral("TANQUE NORTE"));
    r.almacen = QStringLiteral("2");
    ui.answer(vbYes); // change the additional data
    datos.datos.solicito = QStringLiteral("ING. RAÚL CANO");
    // An emptied key is stored as 0 in NombreObra, so the former 3 is not kept.
    datos.datos.claveObra.clear();
    datos.formulo = QStringLiteral("OTRO NOMBRE");
    ASSERT_EQ(OrdenCompra::Emite(r, interaccion()).estado, Emision::Reimpresa);
    EXPECT_EQ(dialogos.last().folio, QStringLiteral("1"));
    // The reprint changes the existing order in place: still one header, two lines and one payment
    // row. Committing again would double the sum to 3480.24.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Solicito FROM COM_OrdenCompra_Datos WHERE SMSC_FolioORC = 1")).toString(),
              QStringLiteral("ING. RAÚL CANO"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT NombreObra FROM COM_OrdenCompra_Datos WHERE SMSC_FolioORC = 1")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRAD")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoOC")), 1);
    EXPECT_EQ(MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_PresupuestoComprometido"))),
              dec("1740.12")); // committed once
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Documento = 15 AND BIT_Accion = 3")),
              1);
    // A reprint signs with the file's names, and does not rewrite the file.
    ASSERT_EQ(impresas.size(), 1);
    EXPECT_EQ(impresas.first().formulo, QStringLiteral("LIC. ANA RUIZ"));
    EXPECT_EQ(impresas.first().formaPago, QStringLiteral("CREDITO Días: 30"));
    EXPECT_EQ(leeBytes(archivoFirmas()), QByteArray("1,LIC. ANA RUIZ,C.P. JUAN SOTO\r\n"));
}

TEST_F(EmisionTest, AReprintAskedNoWritesTheDeliveryPlaceAndTheLogLineOnly)
{
    Orden o = cotizacion();
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    ui.answer(vbYes);
    Orden r;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(r, 77, 1, 1).estado, Carga::Cargada);
    r.almacen = QStringLiteral("2");
    ui.answer(vbNo);
    // The recorded dialogs include the one of the first issue, so the count is compared before and
    // after.
    const int dialogosAntes = dialogos.size();
    ASSERT_EQ(OrdenCompra::Emite(r, interaccion()).estado, Emision::Reimpresa);
    EXPECT_EQ(dialogos.size(), dialogosAntes);
    EXPECT_EQ(ui.shown().last().title, QStringLiteral("Cambios"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Solicito FROM COM_OrdenCompra_Datos")).toString(),
              QStringLiteral("ING. MARTA SOLÍS"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 2);

    // The reprint's two updates go together: a failure of the first leaves the second unwritten.
    OrdenCompra::FijaPuntoDeEscritura([](const QString& p) {
        // Only the delivery place fails here. The new values, NADIE and warehouse 1, differ from
        // those stored, so a half-finished update would show in the queries at the end.
        if (p == QLatin1String("ORDC_EntregarEN")) throw db::DbError(db::native::Other, QStringLiteral("falla"));
    });
    ui.clear();
    ui.answer(vbYes);
    datos.datos.solicito = QStringLiteral("NADIE");
    r.almacen = QStringLiteral("1");
    EXPECT_EQ(OrdenCompra::Emite(r, interaccion()).estado, Emision::Fallida);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No se llevó a cabo la actualización, favor de verificar\nOcurrió "
                                                    "un error en la transacción de actualización de información"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_EntregarEN FROM COM_OrdenCOMPRA")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Solicito FROM COM_OrdenCompra_Datos")).toString(),
              QStringLiteral("ING. MARTA SOLÍS"));
}

TEST_F(EmisionTest, ADirectOrderHasNoQuotationAndItsScheduleComesFromTheAssignment)
{
    Orden o = directa();
    EXPECT_EQ(o.terminosAsignacion, QStringLiteral("ANT. 50 %"));
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(dialogos.last().directa);
    db::Recordset h = gCnn.execute(QStringLiteral(
        "SELECT SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, SMSC_Consecutivo, TIM_Clave, ORDC_EntregarEN, ORDC_TipoORDEN, "
        "ORDC_FormaPago, SMSC_Tipo1SolMA FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 1"));
    ASSERT_FALSE(h.eof());
    // With no quotation, SMSC_ConsecCOM takes the request number 2001, not the consecutive 78 that
    // the load puts in the order, and group and number are 0.
    EXPECT_EQ(MenuModulo::NzLargo(h.value(0)), 2001);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(1)), 0);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(2)), 0);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(3)), 2001);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(4)), 0);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(5)), 2);
    EXPECT_EQ(MenuModulo::NzLargo(h.value(6)), 2); // "Trabajo", as the window opens
    // The advance in the text below is 1189 * 50 / 100 = 594.50, and the run of spaces before
    // Saldo is part of what is stored.
    EXPECT_EQ(MenuModulo::NzTexto(h.value(7)),
              QStringLiteral("ANTICIPO 50% (594.50)              Saldo Restante:CREDITO Días: 15"));
    EXPECT_EQ(MenuModulo::NzLargo(h.value(8)), 4);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 1")), 2);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT SMSC_FolioORC FROM COM_SolicMaterialC WHERE SMSC_Consecutivo = 2001")), 1);

    // Half in advance, the rest on credit at 15 days.
    db::Recordset p = gCnn.execute(QStringLiteral(
        "SELECT PAG_Consecutivo, PAG_FormaPago, PAG_ImportePago, PAG_FechaEstimada FROM COM_FormaPagoOC WHERE "
        "SMSC_FolioORC = 1 ORDER BY PAG_Consecutivo"));
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(MenuModulo::NzDecimal(p.value(2)), dec("594.5"));
    // The advance falls due on the day of the order; the 15 days of credit count from that same
    // day.
    EXPECT_EQ(MenuModulo::NzFecha(p.value(3)).date(), QDate::currentDate());
    p.moveNext();
    ASSERT_FALSE(p.eof());
    EXPECT_EQ(MenuModulo::NzLargo(p.value(1)), 2);
    EXPECT_EQ(MenuModulo::NzDecimal(p.value(2)), dec("594.5"));
    EXPECT_EQ(MenuModulo::NzFecha(p.value(3)).date(), QDate::currentDate().addDays(15));

    // Without the accounting link a direct order commits nothing.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_PresupuestoComprometido")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviPresupuestoComprometido")), 0);
}

// Two workstations issue at the same moment from the same proposed folio: two orders, each
// carried by every table of its own.
TEST_F(EmisionTest, TwoWorkstationsIssuingAtOnceGetTwoFolios)
{
    if (!usingPostgres()) GTEST_SKIP() << "two connections at once: the PostgreSQL run";
    Orden base = cotizacion();
    // GrabaOrden is called directly, without Emite and its dialog, so the date and the additional
    // data are filled in by hand first.
    base.fechaElaboracion = hoy();
    base.adicionales = datos.datos;
    qint32 folios[2] = {0, 0};
    // Each station works on its own copy of base through its own connection and writes to its own
    // slot of folios, so the two orders meet only in the database. Both propose folio 1; the one
    // that finds it taken has to move on to 2.
    DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        Orden o = base;
        folios[n] = OrdenCompra::GrabaOrden(cnn, o, 1).folio;
    });
    // Compared as a set, because either station may come first.
    EXPECT_EQ(QSet<qint32>({folios[0], folios[1]}), QSet<qint32>({1, 2}));
    for (qint32 folio : {1, 2}) {
        SCOPED_TRACE(folio);
        // 5 rows under each folio show that no row of one order ended up under the other. The
        // commitments of 1740.12 fall on the same accounts and cost centres, so their sum has to
        // be 3480.24; an update lost between the two connections would leave less.
        EXPECT_EQ(filasDeOrden(folio), 5);
    }
    // Both commitments added up on the same rows.
    EXPECT_EQ(
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido"))),
        dec("3480.24"));
}

} // namespace
} // namespace talvero::test
