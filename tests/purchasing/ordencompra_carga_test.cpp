// Loading orders and the checks of a new order: the quotation's key boxes, the quotation and
// request loaders (lines of quantity or price 0 skipped, the request's labels, a direct charge,
// the reprint question, the cheque-request road), the payment terms of an assignment, the
// reprint window's folio check, and the issue checks (quantities, prices, products, the
// contract of each cost centre, a check that cannot run).
#include "ordencompra_fixture.h"

#include "core/db/procedures.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using OrdenCompra::Carga;
using OrdenCompra::Emision;
using OrdenCompra::Orden;

// Runs the order loaders and the checks that come before an issue against the fixture's database,
// and judges them by the returned state, the fields of the Orden they fill and the messages that
// ui records. A typical test shapes the data with SQL through gCnn, loads quotation 77-1-1 or
// request 2001 into an Orden, and hands that same object to a check or to Emite. The recorded
// messages stay until ui.clear(). The last two fixtures add contract limits and monthly budgets,
// and the write hook set by the last test must be removed before an issue can succeed.
class CargaTest : public OrdenCompraTest {};

TEST_F(CargaTest, TheKeyBoxesAcceptOnlyAQuotationThatExists)
{
    // A consecutive of 0 is refused without a message, unlike group 0 and number 0, which each
    // name the missing key in a message of their own.
    EXPECT_FALSE(OrdenCompra::ValidaConsecutivo(0));
    EXPECT_EQ(ui.messages(), QStringList());
    // Each row holds its call as a lambda, so the check runs inside the loop, after the messages
    // are cleared, and not while the table is built. ValidaNumero returns an enumeration, so its
    // rows compare with Valido; a cancelled quotation would also come out as false there, which is
    // why Cancelada is tested by itself after the loop.
    const struct {
        std::function<bool()> revisa;
        bool acepta;
        const char* mensaje;
        const char* titulo;
    } casos[] = {
        {[] { return OrdenCompra::ValidaConsecutivo(77); }, true, nullptr, nullptr},
        {[] { return OrdenCompra::ValidaConsecutivo(78); }, false,
         "NO EXISTE ese consecutivo de compras asignado a la solicitud de cotización...", "COMPRAS"},
        {[] { return OrdenCompra::ValidaGrupo(77, 0); }, false,
         "Debe de especificar el GRUPO de la solicitud de cotización...", "ERROR"},
        {[] { return OrdenCompra::ValidaGrupo(77, 2); }, false,
         "NO EXISTE ese grupo de cotización para el consecutivo...", "ERROR"},
        {[] { return OrdenCompra::ValidaGrupo(77, 1); }, true, nullptr, nullptr},
        {[] { return OrdenCompra::ValidaNumero(77, 1, 0) == OrdenCompra::Numero::Valido; }, false,
         "Debe de especificar el NUMERO de la solicitud de cotización...", "ERROR"},
        {[] { return OrdenCompra::ValidaNumero(77, 1, 4) == OrdenCompra::Numero::Valido; }, false,
         "NO EXISTE ese número de cotización para el grupo...", "ERROR"},
        {[] { return OrdenCompra::ValidaNumero(77, 1, 1) == OrdenCompra::Numero::Valido; }, true, nullptr, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensaje ? c.mensaje : "acepta");
        ui.clear();
        EXPECT_EQ(c.revisa(), c.acepta);
        if (c.mensaje) {
            EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(c.mensaje)});
            EXPECT_EQ(ui.lastMessage().title, QString::fromLatin1(c.titulo));
        } else {
            EXPECT_EQ(ui.messages(), QStringList());
        }
    }
    // There is no WHERE, so each quotation is cancelled. Key 77-1-1, accepted by the last row of
    // the table, must now be told apart from a missing one by its own state and message.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTC SET SCOC_Estatus = 'C'"));
    ui.clear();
    EXPECT_EQ(OrdenCompra::ValidaNumero(77, 1, 1), OrdenCompra::Numero::Cancelada);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Esa Cotización está CANCELADA, Verifique...")});
}

TEST_F(CargaTest, AQuotationLoadsItsLinesRequestAndSupplier)
{
    Orden o;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::Cargada);
    EXPECT_TRUE(o.nueva);
    EXPECT_EQ(o.solicitud, 1001);
    ASSERT_EQ(o.renglones.size(), 2); // the line of quantity 0 is not loaded
    EXPECT_EQ(o.renglones.at(0).codigo, QStringLiteral("01 02 003 0004"));
    // The rate is worked out from the stored amounts: 160.02 / 1000.10 * 100 is about 16.0004,
    // hence the rounding to two places before the comparison. The second line needs none, because
    // its 16 is taken over and not divided.
    EXPECT_EQ(o.renglones.at(0).tasa->rounded(2), dec("16")); // 160.02 over 1000.10
    EXPECT_EQ(o.renglones.at(0).cantidadCotizada, dec("10"));
    EXPECT_EQ(o.renglones.at(1).codigo, QStringLiteral("02 01 001 0001"));
    EXPECT_EQ(*o.renglones.at(1).tasa, dec("16")); // no stored tax: the product's rate
    EXPECT_EQ(o.totales.subtotal, dec("1500.10"));
    // The tax is 160.02 + 80 = 240.02, and 1500.10 + 240.02 = 1740.12.
    EXPECT_EQ(o.totales.total, dec("1740.12"));
    EXPECT_EQ(o.almacen, QStringLiteral("1"));
    EXPECT_FALSE(o.cargoDirecto);
    EXPECT_EQ(o.usoEn, QStringLiteral("PLANTA NORTE"));
    EXPECT_EQ(o.direccion, QStringLiteral("OPERACIÓN"));
    EXPECT_EQ(o.personaSol, QStringLiteral("MANTENIMIENTO / ING. LUIS PÉREZ"));
    EXPECT_EQ(o.fechaSolicitud, QDate(2024, 3, 1));
    EXPECT_EQ(o.observaciones, QStringLiteral("PARA LA RED NORTE"));
    EXPECT_EQ(o.observacionesCot, QStringLiteral("PRECIOS FIRMES 30 DIAS"));
    EXPECT_EQ(o.obseCuadro, QStringLiteral("MEJOR PRECIO"));
    EXPECT_EQ(o.proveedor.nombre, QStringLiteral("FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(o.proveedor.domicilio, QStringLiteral("AV. JUÁREZ 12  CENTRO 76000"));
    EXPECT_EQ(o.proveedor.ciudad, QStringLiteral("QUERÉTARO QUERÉTARO QRO."));
    EXPECT_EQ(o.proveedor.telefono, QStringLiteral("442 100 2000  442 100 2001"));
    EXPECT_TRUE(o.ordinaria());
    EXPECT_EQ(ui.messages(), QStringList());
}

TEST_F(CargaTest, ARequestChargedDirectlyLoadsButCannotBeIssued)
{
    // A value of -1 in SMSC_ParaUsoEn stands for a direct charge instead of a warehouse. The
    // loader keeps it as the text -1 in almacen and raises cargoDirecto, and Emite then treats the
    // order as having no warehouse.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ParaUsoEn = -1 WHERE SMSC_Consecutivo = 1001"));
    Orden o;
    ASSERT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::Cargada);
    EXPECT_TRUE(o.cargoDirecto);
    EXPECT_EQ(o.almacen, QStringLiteral("-1"));
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::FaltaAlmacen);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar el ALMACEN")});
    EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(OrdenCompra::kTituloCotizacion));
    EXPECT_TRUE(dialogos.isEmpty());
}

TEST_F(CargaTest, AQuotationWithoutPricesLoadsRefused)
{
    // All quotation lines lose their price. As lines of price 0 are skipped, none is left to load,
    // and the loader answers SinPrecios with a message instead of Cargada with an empty order.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTD SET SCOC_PrecioUNITARIO = 0"));
    Orden o;
    EXPECT_EQ(OrdenCompra::CargaCotizacion(o, 77, 1, 1).estado, Carga::SinPrecios);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No se han registrado los PRECIOS en la solicitud de "
                                                        "cotización, NO SE PUEDE IMPRIMIR LA ORDEN DE COMPRA...")});
}

TEST_F(CargaTest, TheChequeRequestRoadLoadsAnIssuedOrderWithoutTheQuestion)
{
    Orden o;
    OrdenCompra::CargaCotizacion(o, 77, 1, 1);
    // The order has to be issued first: only then does the quotation carry a folio, and a second
    // load meets the reprint question that the flag is meant to suppress.
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    ui.clear();
    gDesdeSolicitudCheque = true;
    Orden r;
    EXPECT_EQ(OrdenCompra::CargaCotizacion(r, 77, 1, 1).estado, Carga::Cargada);
    EXPECT_FALSE(r.nueva);
    // The load takes the flag down itself, so it serves one load only. It has to be raised again
    // below, or the next load would ask the reprint question.
    EXPECT_FALSE(gDesdeSolicitudCheque);
    EXPECT_EQ(ui.messages(), QStringList());
    // A company of the technological university sees the request number in the observations.
    DBINSGRAL.CIANOM = QStringLiteral("UNIVERSIDAD TECNOLOGICA DE TORVANEL");
    gDesdeSolicitudCheque = true;
    OrdenCompra::CargaCotizacion(r, 77, 1, 1);
    EXPECT_EQ(r.observaciones, QStringLiteral("1001 // PARA LA RED NORTE"));
}

TEST_F(CargaTest, ADirectOrderLoadsTheRequestsPricedLines)
{
    Orden o;
    ASSERT_EQ(OrdenCompra::CargaSolicitud(o, 2001).estado, Carga::Cargada);
    EXPECT_EQ(o.tipo1, 4);
    EXPECT_EQ(o.consecCOM, 78);
    EXPECT_EQ(o.proveedor.clave, 1);
    ASSERT_EQ(o.renglones.size(), 2); // the line without price is not loaded
    EXPECT_EQ(o.renglones.at(1).importe, dec("625"));
    EXPECT_EQ(*o.renglones.at(1).tasa, dec("16")); // 100 of tax on 625
    EXPECT_EQ(o.almacen, QStringLiteral("2"));
    EXPECT_EQ(o.observaciones, QStringLiteral("BOMBA DEL POZO 14"));
    // The second line makes 625 + 100 = 725 of this total and the first the other 464.
    EXPECT_EQ(o.totales.total, dec("1189"));

    DBINSGRAL.CIANOM = QStringLiteral("UNIVERSIDAD TECNOLOGICA DE TORVANEL");
    OrdenCompra::CargaSolicitud(o, 2001);
    EXPECT_EQ(o.observaciones, QStringLiteral("2001 // BOMBA DEL POZO 14 // MOTIVO ASIGNACIÓN: PROVEEDOR ÚNICO"));

    ui.clear();
    EXPECT_EQ(OrdenCompra::CargaSolicitud(o, 9999).estado, Carga::NoEncontrada);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No existe la SOLICITUD DE MATERIALES Y SERVICIOS, Verifique...")});
}

TEST_F(CargaTest, TheAssignmentsPaymentTermsAreWrittenByTheirForm)
{
    // The updates have no WHERE and build on one another: a column that a row does not set keeps
    // its former value. The last row therefore sets the 50 percent left by the row before it to 0,
    // to reach the form with an amount. The trailing space of CONTADO and the two spaces before
    // the dollar sign belong to the expected text.
    const struct {
        const char* sql;
        const char* texto;
    } casos[] = {
        {"UPDATE COM_CuadroASIG SET CUAA_FormaPago = 1", "CONTADO "},
        {"UPDATE COM_CuadroASIG SET CUAA_FormaPago = 2, CUAA_DiasCredito = 30", "CREDITO 30"},
        {"UPDATE COM_CuadroASIG SET CUAA_FormaPago = 3, CUAA_PorcAnticipo = 50", "ANT. 50 %"},
        {"UPDATE COM_CuadroASIG SET CUAA_FormaPago = 3, CUAA_PorcAnticipo = 0, CUAA_ImpoAnticipo = 1500.5",
         "ANT.  $1500.5"},
    };
    for (const auto& c : casos) {
        gCnn.execute(QString::fromLatin1(c.sql));
        EXPECT_EQ(OrdenCompra::TerminosAsignacion(2001), QString::fromLatin1(c.texto));
    }
    // Request 1001 has no terms to show even though COM_CuadroASIG holds them for 2001; the answer
    // is an empty text, not an error.
    EXPECT_EQ(OrdenCompra::TerminosAsignacion(1001), QString());
}

TEST_F(CargaTest, TheReprintWindowsFolioCheckAcceptsADirectChargeAndRefusesTheRest)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, SMSC_Consecutivo, "
                       "ORDC_EntregarEN, ORDC_TipoORDEN, SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero) "
                       "VALUES (40, '2024-03-10 00:00:00', 1, 1001, -1, 2, 77, 1, 1)"));
    // Order 41 has a header and no lines, which is the case for the third refusal below. Order 40
    // gets one line: 2 at 10 gives 20, plus 3.2 of tax, 23.2 in total.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) "
                                "VALUES (41, '2024-03-10 00:00:00', 1)"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Cantidad, "
                                "ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) "
                                "VALUES (40, 1, '01 02 003 0004', 2, 10, 20, 3.2, 23.2)"));
    const struct {
        qint32 folio;
        const char* mensaje;
    } refusos[] = {{0, "Debe de especificar el folio de la ORDEN DE COMPRA..."},
                   {42, "NO EXISTE esa ORDEN DE COMPRA, Verifique..."},
                   {41, "NO EXISTEN datos de productos para la ORDEN DE COMPRA..."}};
    Orden o;
    for (const auto& r : refusos) {
        ui.clear();
        EXPECT_FALSE(OrdenCompra::ValidaFolioOrden(o, r.folio));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(r.mensaje)});
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    }
    // ValidaFolioOrden both checks and fills: the direct charge, the type and the date are read
    // from o right after it. MuestraOrden then works on that same order, and the lines, totals and
    // supplier are expected only after it.
    ASSERT_TRUE(OrdenCompra::ValidaFolioOrden(o, 40));
    EXPECT_TRUE(o.cargoDirecto);
    EXPECT_EQ(o.tipoOrden, 2);
    EXPECT_EQ(o.fechaElaboracion, QStringLiteral("10/03/2024"));
    OrdenCompra::MuestraOrden(o);
    EXPECT_EQ(o.solicitud, 1001);
    ASSERT_EQ(o.renglones.size(), 1);
    EXPECT_EQ(*o.renglones.first().tasa, dec("16"));
    EXPECT_EQ(o.totales.total, dec("23.2"));
    EXPECT_EQ(o.proveedor.nombre, QStringLiteral("FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(o.observacionesCot, QStringLiteral("PRECIOS FIRMES 30 DIAS"));
}

// Gives the checks a loaded quotation and a way to set contract limits. The checks take an Orden
// already in memory, so a test can alter a line and check again without writing it to the
// database.
class ChequeoTest : public OrdenCompraTest {
protected:
    Orden cotizacion()
    {
        Orden o;
        OrdenCompra::CargaCotizacion(o, 77, 1, 1);
        return o;
    }
    // Sets the limit of one cost centre in contract 9. The contract and its link to request 1001
    // are created on the first call only, while the limit is deleted and inserted each time, so a
    // later call replaces it: after 1000.10 and then 1000.09 for 01 02 03, one row of 1000.09
    // remains.
    static void contrato(const QString& ccosto, const char* importe)
    {
        if (cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_Contratos")) == 0) {
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor) VALUES (9, 0, 1)"));
            gCnn.execute(QStringLiteral("INSERT INTO COM_ContratosDet (COD_Folio, COD_FolioSMS) VALUES (9, 1001)"));
        }
        gCnn.execute(QStringLiteral("DELETE FROM COM_ContratosCC WHERE CCC_CentroCostos = ?"), {ccosto});
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_ContratosCC (CCC_Folio, CCC_CentroCostos, CCC_Importe) VALUES (9, ?, ?)"),
            {ccosto, QVariant::fromValue(dec(importe))});
    }
};

TEST_F(ChequeoTest, AQuantityBeyondTheRequestIsRefusedCountingLiveOrdersOnly)
{
    Orden o = cotizacion();
    EXPECT_TRUE(OrdenCompra::ValidaCantidadSolicitud(o));
    // An earlier order of the same request took 5 of the 10 cables.
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, PRO_Clave, SMSC_Consecutivo, ORDC_EstatusC) "
                       "VALUES (3, 1, 1001, '')"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Cantidad) "
                                "VALUES (3, 1, '01 02 003 0004', 5)"));
    // 5 already ordered plus the 10 of this order make 15, over the 10 requested.
    EXPECT_FALSE(OrdenCompra::ValidaCantidadSolicitud(o));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Si se genera la orden de compra, se habrá excedido la cantidad "
                                         "de articulos indicados en la solicitud de material.")});
    // Emite applies the same check and stops with Rechazada before any dialog opens. The refusal
    // over a contract ends as Limpiar instead.
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Rechazada);
    EXPECT_TRUE(dialogos.isEmpty());
    o.renglones[0].cantidad = dec("5"); // what is left fits
    EXPECT_TRUE(OrdenCompra::ValidaCantidadSolicitud(o));
    o.renglones[0].cantidad = dec("10");
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C' WHERE SMSC_FolioORC = 3"));
    EXPECT_TRUE(OrdenCompra::ValidaCantidadSolicitud(o)); // a cancelled order holds nothing
}

TEST_F(ChequeoTest, ZeroPricesAndNoProductsAreRefused)
{
    Orden o = cotizacion();
    o.renglones[1].precio = Decimal();
    EXPECT_FALSE(OrdenCompra::ValidaImportesCero(o));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Debe definir la cantidad en CEROS cuando el importe del artículo es CERO"));
    o.renglones[1].cantidad = Decimal(); // quantity 0 at price 0 passes
    EXPECT_TRUE(OrdenCompra::ValidaImportesCero(o));

    Orden d;
    OrdenCompra::CargaSolicitud(d, 2001);
    EXPECT_TRUE(OrdenCompra::ValidaHayProductos(d));
    // Codes made of blanks count as no product. All lines are blanked because a single product is
    // enough to pass.
    for (auto& r : d.renglones)
        r.codigo = QStringLiteral("  ");
    ui.clear();
    EXPECT_FALSE(OrdenCompra::ValidaHayProductos(d));
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar por lo menos un producto.")});
    EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(OrdenCompra::kTituloDirecta));
}

TEST_F(ChequeoTest, EachCostCentreStaysWithinItsContract)
{
    Orden o = cotizacion(); // 1000.10 charged to 01 02 03, 500 to 01 02 04
    contrato(QStringLiteral("01 02 03"), "1000.10");
    // The limit is compared with the amount before tax: 1000.10 passes although the line totals
    // 1160.12 with its tax. The 500 on 01 02 04 passes as well, with no limit set for that cost
    // centre yet.
    EXPECT_TRUE(OrdenCompra::ValidaContrato(o)); // equal passes
    contrato(QStringLiteral("01 02 03"), "1000.09");
    EXPECT_FALSE(OrdenCompra::ValidaContrato(o)); // one cent more is refused
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se puede generar la Orden de Compra porque excede el importe "
                                         "asignado en el contrato....")});
    // A cost centre that is not the last line's is checked too.
    contrato(QStringLiteral("01 02 03"), "5000");
    // 01 02 03 now has ample room, so the refusal can come only from 01 02 04, where 500 exceeds
    // 400.
    contrato(QStringLiteral("01 02 04"), "400");
    EXPECT_FALSE(OrdenCompra::ValidaContrato(o));
    // The refusal clears the window and writes nothing.
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Limpiar);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA")), 0);
    // The earlier orders of the request count against the contract.
    contrato(QStringLiteral("01 02 04"), "900");
    EXPECT_TRUE(OrdenCompra::ValidaContrato(o));
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, PRO_Clave, SMSC_Consecutivo) VALUES (3, 1, 1001)"));
    // The earlier 400.01 and the new 500 make 900.01, one cent over the 900 that the new order
    // alone respected.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_CCostos, "
                                "ORDC_Importe) VALUES (3, 1, '02 01 001 0001', '01 02 04', 400.01)"));
    EXPECT_FALSE(OrdenCompra::ValidaContrato(o));
}

TEST_F(ChequeoTest, ACheckThatCannotRunRefuses)
{
    // Replaces the procedure behind the quantity check with one that throws. The check must catch
    // the error, show its text and return false: an order that could not be checked does not count
    // as accepted.
    db::registerProcedure(QStringLiteral("COM_ValidaProductoNoIncluidoEnOC"),
                          [](db::Connection&, const QVariantList&) -> db::Recordset {
                              throw db::DbError(db::native::Other, QStringLiteral("sin servidor"));
                          });
    Orden o = cotizacion();
    EXPECT_FALSE(OrdenCompra::ValidaCantidadSolicitud(o));
    EXPECT_TRUE(ui.lastMessage().text.contains(QStringLiteral("sin servidor")));
    // Registers the real procedures again so that the throwing one does not stay for later tests.
    // The checks above use EXPECT, which lets the test go on after a failure, so this line is
    // reached in that case too.
    registerPurchasingProcedures();
}

class PresupuestoCompraTest : public OrdenCompraEnlaceTest {
protected:
    // Inserts one budget row with the same amount in the twelve months. Column names, placeholders
    // and values grow together in the loop and must stay in step: 2 fixed values plus 12 months
    // give 14 placeholders and 14 values, and month 1 becomes PPVAL01.
    void presupuesto(const QString& cuenta, const QString& ccosto, const char* mensual)
    {
        QString sql = QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, PPREG");
        QString marcas = QStringLiteral("?, ?, 'P', 'S'");
        QVariantList valores{cuenta, ccosto};
        for (int m = 1; m <= 12; ++m) {
            sql += QStringLiteral(", PPVAL%1").arg(m, 2, 10, QLatin1Char('0'));
            marcas += QStringLiteral(", ?");
            valores << QVariant::fromValue(dec(mensual));
        }
        conta->ejecuta(sql + QStringLiteral(") VALUES (") + marcas + u')', valores);
    }
};

TEST_F(PresupuestoCompraTest, AStockPurchaseIsIssuedOnlyWithBudgetAndIsMarked)
{
    // With SMSC_ValidaPresupuesto at 0 the budget is still checked at issue, as the refusal below
    // shows; the order is then stored with ORDC_SinValidarPpto = 1.
    gCnn.execute(
        QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_ValidaPresupuesto = 0 WHERE SMSC_Consecutivo = 1001"));
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 02 03"), "100000");
    // The budget is compared with tax included: 500 + 80 = 580 against 100 for the service,
    // 1160.12 against 100000 for the cables.
    presupuesto(QStringLiteral("5121 001 002"), QStringLiteral("01 02 04"), "100");
    Orden o;
    OrdenCompra::CargaCotizacion(o, 77, 1, 1);
    // The service's 580 exceed its 100.
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Limpiar);
    EXPECT_TRUE(ui.messages().contains(QStringLiteral(
        "No hay suficiente presupuesto para una o mas de las cuentas. La orden de compra no puede ser generada.")));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_OrdenCOMPRA")), 0);

    presupuesto(QStringLiteral("5121 001 002"), QStringLiteral("01 02 04"), "100000");
    // The new row was added beside the old one, so the row of 100 is removed to leave one budget
    // for the account.
    conta->ejecuta(QStringLiteral("DELETE FROM \"Presupuestos Adicionales\" WHERE PPVAL01 = 100"));
    ui.clear();
    OrdenCompra::CargaCotizacion(o, 77, 1, 1);
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT ORDC_SinValidarPpto FROM COM_OrdenCOMPRA")), 1);
    // With the link, the commitment report has one row per account of the order.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso WHERE RCO_Origen = 'OC' AND "
                                    "RCO_Folio = 1")),
              2);
    db::Recordset r = gCnn.execute(QStringLiteral(
        "SELECT RCO_NombreCuenta, RCO_CCosto, RCO_Importe, RCO_ImporteEjercido, RCO_Beneficiario, RCO_Mes, "
        "RCO_PresupuestoAnual FROM COM_CorviReporteCompromiso WHERE RCO_Cuenta = '5121 001 001'"));
    ASSERT_FALSE(r.eof());
    EXPECT_EQ(MenuModulo::NzTexto(r.value(0)), QStringLiteral("PAPELERÍA"));
    EXPECT_EQ(MenuModulo::NzTexto(r.value(1)), QStringLiteral("01 02 03"));
    EXPECT_EQ(MenuModulo::NzDecimal(r.value(2)), dec("1160.12"));
    EXPECT_EQ(MenuModulo::NzDecimal(r.value(3)), dec("1160.12"));
    EXPECT_EQ(MenuModulo::NzTexto(r.value(4)), QStringLiteral("FERRETERÍA DEL CENTRO"));
    EXPECT_EQ(MenuModulo::NzTexto(r.value(5)),
              QStringLiteral("%1").arg(QDate::currentDate().month(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(MenuModulo::NzDecimal(r.value(6)), dec("100000")); // compared month by month: December's
}

TEST_F(PresupuestoCompraTest, WithTheLinkADirectOrderCommitsAndAFaultInTheReportUndoesIt)
{
    // The hook receives the name of a write and here throws at the commitment report. The empty
    // tables and the empty impresas below show that the report belongs to the same transaction as
    // the order, and that printing waits until it has succeeded.
    OrdenCompra::FijaPuntoDeEscritura([](const QString& p) {
        if (p == QLatin1String("COM_Corvi_ActualizaReporteCompromisoOC"))
            throw db::DbError(db::native::Other, QStringLiteral("falla"));
    });
    Orden o;
    ASSERT_EQ(OrdenCompra::CargaSolicitud(o, 2001).estado, Carga::Cargada);
    EXPECT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Fallida);
    for (const char* tabla : {"COM_OrdenCOMPRA", "COM_FormaPagoOC", "COM_PresupuestoComprometido",
                              "COM_CorviPresupuestoComprometido", "COM_CorviReporteCompromiso"})
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabla))), 0) << tabla;
    EXPECT_TRUE(impresas.isEmpty());

    // An empty function removes the hook; with it in place the second issue would fail as well.
    OrdenCompra::FijaPuntoDeEscritura({});
    OrdenCompra::CargaSolicitud(o, 2001);
    ASSERT_EQ(OrdenCompra::Emite(o, interaccion()).estado, Emision::Emitida);
    EXPECT_EQ(
        MenuModulo::NzDecimal(valor(QStringLiteral("SELECT SUM(PRE_Importe) FROM COM_CorviPresupuestoComprometido"))),
        dec("1189"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_CorviReporteCompromiso")), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT RCO_Partida FROM COM_CorviReporteCompromiso WHERE RCO_CCosto = '01 02 04'"))
                  .toString(),
              QStringLiteral("3571"));
}

} // namespace
} // namespace talvero::test
