// Suppliers' answers, both engines: the totals as a table, the keys' checks, the load of one
// quotation, the save of the answer and its payment terms in one transaction (a failing terms
// call leaves the answer unsaved) and their round trip through the two procedures, the checks
// before a save with the contract's amount per cost centre, the contract's prices, the moves
// between quotations, and the printed answer as a golden text.
#include "core/db/procedures.h"
#include "core/documento/ccuerpodetalle.h"
#include "cotizaciones_fixture.h"
#include "purchasing/cotizacion_respuesta.h"
#include "support/decimales.h"

namespace talvero::test {
namespace {

using namespace RespuestaCotizacion;
using Cotizaciones::LlaveCotizacion;

// CalculaTotales works in two steps. It writes each line's amount, tax and total back into the
// list, then adds them up, rounds the sums to cents and applies the cent rule to the summed tax.
// The line's own tax keeps its value.
TEST(TotalesCotizacionTest, AmountsTaxesAndTheCentRule)
{
    struct Caso {
        const char *cantidad, *precio;
        std::optional<Decimal> tasa;
        // Decimals kept in each line's tax; the sums do not depend on it.
        int decimales;
        const char *importe, *impuestoRenglon, *subtotal, *impuesto, *total;
    };
    // The cent rule in numbers: 100.01 with 16.00 of tax would make 116.01, so the tax drops to
    // 15.99 and the total is 116.00. 86.20 with 13.79 would make 99.99, so the tax rises to 13.80
    // and the total is 100.00. A nullptr in impuestoRenglon means the line must have no tax value
    // at all, as happens both with a rate of 0 and with no rate.
    const Caso casos[] = {
        // 2.5 x 3.333 = 8.3325: the amount is 8.33.
        {"2.5", "3.333", D("16"), 2, "8.33", "1.33", "8.33", "1.33", "9.66"},
        // A total ending in .01 loses a cent of tax; one ending in .99 gains one.
        {"1", "100.01", D("16"), 2, "100.01", "16", "100.01", "15.99", "116"},
        {"1", "86.2", D("16"), 2, "86.2", "13.79", "86.2", "13.8", "100"},
        // Without tax the cents stay.
        {"1", "100.01", D("0"), 2, "100.01", nullptr, "100.01", "0", "100.01"},
        {"1", "86.99", std::nullopt, 2, "86.99", nullptr, "86.99", "0", "86.99"},
        // Four-decimal taxes on the line; the sums still round to cents.
        {"2.5", "3.333", D("16"), 4, "8.33", "1.3328", "8.33", "1.33", "9.66"},
    };
    for (const Caso& c : casos) {
        QList<Renglon> renglones(1);
        renglones[0].cantidad = D(c.cantidad);
        renglones[0].precio = D(c.precio);
        renglones[0].tasa = c.tasa;
        const Totales t = CalculaTotales(renglones, c.decimales);
        const std::string id = std::string(c.cantidad) + " x " + c.precio;
        EXPECT_EQ(renglones[0].importe, D(c.importe)) << id;
        // Presence is checked apart from the value, since a tax of zero and no tax are different
        // results.
        EXPECT_EQ(renglones[0].impuesto.has_value(), c.impuestoRenglon != nullptr) << id;
        if (c.impuestoRenglon) {
            EXPECT_EQ(*renglones[0].impuesto, D(c.impuestoRenglon)) << id;
        }
        // The line's total uses its own tax, so it can differ by a cent from the adjusted sum:
        // 116.01 on the line against 116 for the quotation.
        EXPECT_EQ(renglones[0].total, renglones[0].importe + renglones[0].impuesto.value_or(Decimal())) << id;
        EXPECT_EQ(t.subtotal, D(c.subtotal)) << id;
        EXPECT_EQ(t.impuesto, D(c.impuesto)) << id;
        EXPECT_EQ(t.total, D(c.total)) << id;
    }
}

// The tests follow the path of the answer window: Busca brings a quotation into the document,
// CargaCotizacion passes it to the answer and the terms frame, the test edits those two, and
// GuardaCotizacion writes them back through the document. The three objects belong together, so a
// load has to replace what all of them hold.
class RespuestaCotizacionTest : public CotizacionesDbTest {
protected:
    void SetUp() override
    {
        CotizacionesDbTest::SetUp();
        // Creates group 1 of consecutive 57 with quotations 1 to 3, on which the tests below rely.
        generaGrupo();
        // The document is prepared once, before the first Busca uses it.
        PrepararDocumento(documento);
    }
    // Loads a quotation as the window does.
    void carga(const LlaveCotizacion& llave)
    {
        // CargaCotizacion reads what Busca left in the document, so the two calls cannot be
        // swapped.
        Busca(documento, llave);
        CargaCotizacion(documento, respuesta, marco);
    }
    // The answer of supplier 2: prices, brands, who quoted, an advance of 30 % and the balance on
    // credit in two periods.
    void contesta()
    {
        carga({57, 1, 2});
        for (Renglon& rg : respuesta.renglones) {
            // Just this line gets a price; the others stay at zero, which some tests use and
            // others fill in.
            if (rg.codigo != QStringLiteral("A-100")) continue;
            rg.precio = D("86.207");
            rg.marca = QStringLiteral("TOLTECA");
            rg.tiempoEntrega = 5;
        }
        // The totals have to be ready before the advance, which is a share of them. Here 10 x
        // 86.207 = 862.07, plus 137.93 of tax, is 1,000.00.
        respuesta.totales = CalculaTotales(respuesta.renglones, 2);
        respuesta.cotizo = QStringLiteral("MARIO SOTO");
        respuesta.moneda = QStringLiteral("1");
        respuesta.nombreMoneda = QStringLiteral("PESOS");
        respuesta.formaPago = QStringLiteral("ANTICIPO");
        respuesta.observaciones = QStringLiteral("PRECIOS SUJETOS A EXISTENCIAS");
        respuesta.fechaCotizacion = QStringLiteral("10/05/2024");
        respuesta.horaCotizacion = QStringLiteral("09:30");
        respuesta.enCuadro = true;
        // Each form is chosen before its boxes are filled, as CambiaForma is what opens them and
        // proposes their values; the periods go from the proposed 1 to 2.
        marco.forma[0].texto = QStringLiteral("5");
        marco.CambiaForma(0);
        marco.porcentaje.texto = QStringLiteral("30");
        // 30 % of 1,000.00 puts 300.00 in the amount.
        marco.CambiaPorcentaje(respuesta.totales.total);
        marco.forma[1].texto = QStringLiteral("2");
        marco.CambiaForma(1);
        marco.dias[1].texto = QStringLiteral("30");
        marco.periodos[1].texto = QStringLiteral("2");
        marco.detalle.texto = QStringLiteral("CONTRA ENTREGA");
        marco.moneda.texto = QStringLiteral("1");
        marco.nombreMoneda = QStringLiteral("PESOS");
        // Acepta also marks the terms as defined, without which ValidaCotizacion refuses the
        // answer. A failed ASSERT leaves this method but not the test that called it.
        ASSERT_EQ(marco.Acepta(), FocoFormaPago::Observaciones);
    }
    // The first column of the first row as a number. No row gives -1, so a missing record cannot
    // pass for a stored zero.
    static Decimal valor(const QString& sql, const QVariantList& valores = {})
    {
        const db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? Decimal(-1) : MenuModulo::NzDecimal(rs.value(0));
    }

    cCuerpoDetalle documento;
    Respuesta respuesta;
    MarcoFormaPago marco;
};

// Consecutive, group and number are checked one after another, each within the one before. A zero
// key is told apart from one that does not exist by its message, not by its result.
TEST_F(RespuestaCotizacionTest, TheKeysAreCheckedInTurn)
{
    EXPECT_FALSE(ValidaConsecutivo(58));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("NO EXISTE ese consecutivo de compras asignado a la solicitud de cotización..."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    EXPECT_TRUE(ValidaConsecutivo(57));
    EXPECT_FALSE(ValidaGrupo(57, 0));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe de especificar el GRUPO de la solicitud de cotización..."));
    EXPECT_FALSE(ValidaGrupo(57, 2));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("NO EXISTE ese grupo de cotización para el consecutivo..."));
    EXPECT_TRUE(ValidaGrupo(57, 1));
    EXPECT_EQ(ValidaNumero({57, 1, 0}), Numero::NoExiste);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe de especificar el NUMERO de la solicitud de cotización..."));
    // The group has three quotations, so 4 is the first number that is missing.
    EXPECT_EQ(ValidaNumero({57, 1, 4}), Numero::NoExiste);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("NO EXISTE ese número de cotización para el grupo..."));
    EXPECT_EQ(ValidaNumero({57, 1, 3}), Numero::Valido);
    // The key stays the same and was valid a moment ago; the situation of its request is what now
    // gives Cancelada.
    gCnn.execute(QStringLiteral("UPDATE COM_SolicMaterialC SET SMSC_Situacion = 4"));
    EXPECT_EQ(ValidaNumero({57, 1, 3}), Numero::Cancelada);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La Solicitud de materiales y servicios esta cancelada..."));
}

TEST_F(RespuestaCotizacionTest, ALoadShowsTheLinesWithQuantityAndProposesAnUnansweredQuotation)
{
    // Done before the load, so that the line in the middle is the one left out.
    gCnn.execute(
        QStringLiteral("UPDATE COM_SolicCOTD SET SCOC_Cantidad = 0 WHERE SCOC_Numero = 2 AND SCOC_Renglon = 2"));
    carga({57, 1, 2});
    EXPECT_EQ(respuesta.llave, (LlaveCotizacion{57, 1, 2}));
    EXPECT_EQ(respuesta.proveedor, 2);
    EXPECT_EQ(respuesta.nombreProveedor, QStringLiteral("PROVEEDOR NUMERO 2 S.A. DE C.V."));
    EXPECT_EQ(respuesta.solicitud, kFolio);
    EXPECT_EQ(respuesta.elaboracion, QDateTime(QDate(2024, 5, 9), QTime(10, 5)));
    EXPECT_EQ(respuesta.recibio, QStringLiteral("JUAN PEREZ"));
    EXPECT_EQ(respuesta.nombreMoneda, QStringLiteral("PESOS"));
    EXPECT_TRUE(respuesta.fechaCotizacion.isEmpty()); // stored "no date"
    EXPECT_EQ(respuesta.horaCotizacion, QStringLiteral("00:00"));
    ASSERT_EQ(respuesta.renglones.size(), 2); // the line of quantity 0 is not shown
    EXPECT_EQ(respuesta.renglones[0].renglon, 1);
    EXPECT_EQ(respuesta.renglones[1].renglon, 3);
    EXPECT_EQ(respuesta.renglones[1].codigo, QStringLiteral("C-300"));
    EXPECT_EQ(respuesta.renglones[0].tasa, D("16"));
    // A rate of 0 arrives as a value, not as an absent rate.
    EXPECT_EQ(respuesta.renglones[1].tasa, D("0"));
    EXPECT_EQ(respuesta.renglones[0].subCta, QStringLiteral("1"));
    EXPECT_EQ(respuesta.renglones[0].ssSubCta, QStringLiteral("12"));
    EXPECT_TRUE(respuesta.enCuadro); // total 0: proposed for the comparison table
    // No terms are stored yet, so the frame comes back undefined, with its first form open for
    // typing.
    EXPECT_FALSE(marco.definida);
    EXPECT_TRUE(marco.forma[0].habilitada);
}

TEST_F(RespuestaCotizacionTest, AnAnswerAndItsTermsAreSavedTogetherAndReadBack)
{
    gCnn.execute(QStringLiteral("UPDATE COM_SolicCOTD SET SCOC_Cantidad = 0, SCOC_Marca = 'GUARDADA' "
                                "WHERE SCOC_Numero = 2 AND SCOC_Renglon = 2"));
    contesta();
    ASSERT_EQ(respuesta.renglones.size(), 2);
    respuesta.renglones[1].precio = D("10"); // C-300: 4 x 10, no tax
    respuesta.renglones[1].marca.clear();
    // Changing a price updates nothing else, so the sums are worked out again: 1,000.00 + 40.00 =
    // 1,040.00.
    respuesta.totales = CalculaTotales(respuesta.renglones, 2);
    EXPECT_EQ(respuesta.totales.total, D("1040"));
    // The advance still held 300.00, from the total in contesta(). Its rule has to run again with
    // the new total to reach 30 % of 1,040.00 = 312.00.
    marco.CambiaPorcentaje(respuesta.totales.total);
    EXPECT_EQ(marco.importe.texto, QStringLiteral("312.00"));
    ASSERT_TRUE(GuardaCotizacion(documento, respuesta, marco));
    EXPECT_TRUE(ui.messages().isEmpty());

    // The column is put in by arg() and the line's number is bound as a parameter.
    const QString linea = QStringLiteral("SELECT %1 FROM COM_SolicCOTD WHERE SCOC_Numero = 2 AND SCOC_Renglon = ?");
    EXPECT_EQ(valor(linea.arg(QStringLiteral("SCOC_PrecioUNITARIO")), {1}), D("86.207"));
    EXPECT_EQ(valor(linea.arg(QStringLiteral("SCOC_Importe")), {1}), D("862.07"));
    EXPECT_EQ(valor(linea.arg(QStringLiteral("SCOC_Impuesto")), {1}), D("137.93"));
    // 862.07 x 16 % is 137.9312, kept as 137.93, which brings the line to exactly 1,000.00.
    EXPECT_EQ(valor(linea.arg(QStringLiteral("SCOC_Total")), {1}), D("1000"));
    EXPECT_EQ(valor(linea.arg(QStringLiteral("SCOC_TiempoENT")), {1}), D("5"));
    const db::Recordset marcas =
        gCnn.execute(QStringLiteral("SELECT SCOC_Renglon, SCOC_Marca, SCOC_Cantidad FROM "
                                    "COM_SolicCOTD WHERE SCOC_Numero = 2 ORDER BY SCOC_Renglon"));
    ASSERT_EQ(marcas.recordCount(), 3);
    EXPECT_EQ(marcas.rows().at(0).at(1).toString(), QStringLiteral("TOLTECA"));
    EXPECT_EQ(marcas.rows().at(1).at(1).toString(), QStringLiteral("GUARDADA")); // not shown: kept as stored
    EXPECT_EQ(MenuModulo::NzDecimal(marcas.rows().at(1).at(2)), Decimal());
    // The save replaces an empty brand with N/A. That is also what lets the answer pass the brand
    // check when it is loaded again further down.
    EXPECT_EQ(marcas.rows().at(2).at(1).toString(), QStringLiteral("N/A")); // an empty brand
    const db::Recordset cab =
        gCnn.execute(QStringLiteral("SELECT SCOC_Cotizo, SCOC_FechaCOT, SCOC_HoraCOT, SCOC_SenCuadro, "
                                    "SCOC_HoraELAB, SCOC_Observaciones FROM "
                                    "COM_SolicCOTC WHERE SCOC_Numero = 2"));
    EXPECT_EQ(cab.value(0).toString(), QStringLiteral("MARIO SOTO"));
    EXPECT_EQ(cab.value(1).toDateTime(), QDateTime(QDate(2024, 5, 10), QTime(0, 0)));
    // The hour is stored together with the quotation's date, while the date column beside it holds
    // midnight.
    EXPECT_EQ(cab.value(2).toDateTime(), QDateTime(QDate(2024, 5, 10), QTime(9, 30)));
    EXPECT_EQ(cab.value(3).toInt(), 1);
    // The moment the request was drawn up belongs to the request, and saving an answer must not
    // change it.
    EXPECT_EQ(cab.value(4).toDateTime(), QDateTime(QDate(2024, 5, 9), QTime(10, 5)));

    // Both parts of the terms, as the procedure stored them.
    const QString pago =
        QStringLiteral("SELECT %1 FROM COM_FormaPagoCotizacion WHERE SMSC_ConsecCOM = 57 AND SCOC_Grupo = 1 AND "
                       "SCOC_Numero = 2 AND PAG_Consecutivo = ?");
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_FormaPago")), {1}), Decimal(5));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_PorcAnticipo")), {1}), Decimal(30));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_ImporteAnticipo")), {1}), Decimal(312));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_ImporteTotal")), {1}), Decimal(1040));
    // COALESCE turns NULL into -7, a number no term would have, so this proves the days were
    // stored as NULL and not as 0.
    EXPECT_EQ(valor(pago.arg(QStringLiteral("COALESCE(PAG_DiasCredito, -7)")), {1}), Decimal(-7));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_FormaPago")), {2}), Decimal(2));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_DiasCredito")), {2}), Decimal(30));
    EXPECT_EQ(valor(pago.arg(QStringLiteral("PAG_ImportePago")), {2}), Decimal(364)); // (1,040 - 312) / 2
    const db::Recordset fecha = gCnn.execute(pago.arg(QStringLiteral("PAG_FechaEstimada")), {2});
    // The estimated date counts the 30 days from the day of the save, not from the quotation's
    // date of 10/05/2024.
    EXPECT_EQ(fecha.value(0).toDateTime().date(), QDate::currentDate().addDays(30));

    // The terms' text the comparison table and the printouts read.
    const db::Recordset texto = gCnn.execute(QStringLiteral("EXEC COM_ObtenerTextoFormaPago 57, 1, 2"));
    EXPECT_EQ(texto.value(QStringLiteral("R1")).toString(), QStringLiteral("ANTICIPO 30% (312.00)"));
    // The balance's text starts with spaces that are part of the value, so the comparison needs
    // them exactly.
    EXPECT_EQ(texto.value(QStringLiteral("R2")).toString(),
              QStringLiteral("              Saldo Restante:CREDITO Días: 30 Períodos: 2"));

    // Loaded again, the answer and its frame come back as they were typed.
    Respuesta otra;
    MarcoFormaPago otro;
    Busca(documento, {57, 1, 2});
    CargaCotizacion(documento, otra, otro);
    EXPECT_EQ(otra.cotizo, QStringLiteral("MARIO SOTO"));
    EXPECT_EQ(otra.fechaCotizacion, QStringLiteral("10/05/2024"));
    EXPECT_EQ(otra.horaCotizacion, QStringLiteral("09:30"));
    EXPECT_TRUE(otra.enCuadro);
    EXPECT_EQ(otra.totales.total, D("1040"));
    // Loading stored terms marks them as defined without a call to Acepta, which is what lets the
    // checks below pass.
    EXPECT_TRUE(otro.definida);
    EXPECT_EQ(otro.forma[0].texto, QStringLiteral("5"));
    EXPECT_EQ(otro.nombreForma[0], QStringLiteral("ANTICIPO"));
    EXPECT_EQ(otro.porcentaje.texto, QStringLiteral("30"));
    EXPECT_EQ(otro.importe.texto, QStringLiteral("312.00"));
    EXPECT_TRUE(otro.porcentaje.habilitada);
    EXPECT_EQ(otro.forma[1].texto, QStringLiteral("2"));
    EXPECT_TRUE(otro.forma[1].habilitada);
    EXPECT_EQ(otro.dias[1].texto, QStringLiteral("30"));
    EXPECT_EQ(otro.periodos[1].texto, QStringLiteral("2"));
    EXPECT_EQ(otro.detalle.texto, QStringLiteral("CONTRA ENTREGA"));
    EXPECT_EQ(otro.moneda.texto, QStringLiteral("1"));
    EXPECT_EQ(otro.nombreMoneda, QStringLiteral("PESOS"));
    // The frame builds this text itself; it has to match the one the procedure returned above.
    EXPECT_EQ(otro.Texto().R1, QStringLiteral("ANTICIPO 30% (312.00)"));
    // Stored terms can be saved again without opening the frame.
    EXPECT_FALSE(ValidaCotizacion(otra, otro).has_value());
    ASSERT_TRUE(GuardaCotizacion(documento, otra, otro));
    // Still two parts after a second save: the stored terms are replaced, not added to.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoCotizacion WHERE SCOC_Numero = 2")), 2);
}

TEST_F(RespuestaCotizacionTest, AFailingTermsCallLeavesTheAnswerUnsaved)
{
    contesta();
    // Takes the place of the real procedure under the same name. The answer is written in the same
    // transaction, so the error has to undo it as well.
    db::registerProcedure(QStringLiteral("COM_GuardaFormaPago"),
                          [](db::Connection&, const QVariantList&) -> db::Recordset {
                              throw db::DbError(db::native::Other, QStringLiteral("falla inyectada"));
                          });
    EXPECT_FALSE(GuardaCotizacion(documento, respuesta, marco));
    // Brings the real procedure back; the second save below depends on it.
    registerRequestsProcedures();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Ocurrió un error en la transacción de guardado de información\n"
                                                    "No se llevó a cabo la inserción, favor de verificar"));
    // The price is zero again and not 86.207, so the line's update was undone.
    EXPECT_EQ(valor(QStringLiteral("SELECT SCOC_PrecioUNITARIO FROM COM_SolicCOTD WHERE SCOC_Numero = 2 AND "
                                   "SCOC_Renglon = 1")),
              Decimal());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_SolicCOTC WHERE SCOC_Cotizo <> ''")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoCotizacion")), 0);
    // Once the terms can be written, the same answer saves.
    EXPECT_TRUE(GuardaCotizacion(documento, respuesta, marco));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM COM_FormaPagoCotizacion")), 2);
}

// Each row breaks one thing in an answer that is otherwise complete, and expects the message and
// the place where the window should put the focus. ValidaCotizacion returns nothing when the
// answer can be saved.
TEST_F(RespuestaCotizacionTest, TheChecksBeforeASaveStopAtTheFirstFailure)
{
    contesta();
    struct Caso {
        // Receives copies, so it is free to spoil them.
        std::function<void(Respuesta&, MarcoFormaPago&)> cambio;
        QString mensaje;
        Foco foco;
    };
    const Caso casos[] = {
        {[](Respuesta& r, MarcoFormaPago&) { r.renglones[1].cantidad = D("0.0009"); },
         QStringLiteral("Debe de especificar CANTIDAD para el producto VARILLA CORRUGADA 3/8..."), Foco::Cantidad},
        {[](Respuesta& r, MarcoFormaPago&) { r.renglones[2].marca.clear(); },
         QStringLiteral("Debe de especificar la MARCA para el producto TUBO DE PVC HIDRAULICO DE 4 PULGADAS CEDULA 40 "
                        "CON CAMPANA PARA CEMENTAR, NORMA NMX, EN TRAMOS DE SEIS METROS DE LARGO..."),
         Foco::Marca},
        {[](Respuesta& r, MarcoFormaPago&) { r.cotizo = QStringLiteral("MS"); },
         QStringLiteral("Debe de especificar el nombre de la persona que cotizó..."), Foco::Cotizo},
        {[](Respuesta& r, MarcoFormaPago&) { r.moneda = QStringLiteral("0"); },
         QStringLiteral("Debe de especificar el tipo de moneda que se cotizó..."), Foco::Moneda},
        // A key the currency catalogue does not hold.
        {[](Respuesta& r, MarcoFormaPago&) { r.moneda = QStringLiteral("77"); },
         QStringLiteral("Debe de especificar el tipo de moneda que se cotizó..."), Foco::Moneda},
        {[](Respuesta&, MarcoFormaPago& m) { m.definida = false; },
         QStringLiteral("Debe de especificar la forma de pago que se cotizó..."), Foco::FormaPago},
        {[](Respuesta& r, MarcoFormaPago&) { r.fechaCotizacion = QStringLiteral("31/12/2001"); },
         QStringLiteral("Debe de especificar la fecha en que se cotizó..."), Foco::Fecha},
        {[](Respuesta& r, MarcoFormaPago&) { r.horaCotizacion = QStringLiteral("00:00"); },
         QStringLiteral("Debe de especificar la hora en que se cotizó..."), Foco::Hora},
    };
    // contesta() gives a brand to A-100 alone. Without this the brand check would answer for the
    // rows that are about something else.
    for (Renglon& rg : respuesta.renglones)
        rg.marca = QStringLiteral("MARCA");
    for (const Caso& c : casos) {
        Respuesta r = respuesta;
        MarcoFormaPago m = marco;
        c.cambio(r, m);
        ui.clear();
        const std::optional<Fallo> fallo = ValidaCotizacion(r, m);
        // ASSERT, because the lines below read through fallo, which must hold a value.
        ASSERT_TRUE(fallo.has_value()) << c.mensaje.toStdString();
        EXPECT_EQ(fallo->foco, c.foco);
        EXPECT_EQ(ui.lastMessage().text, c.mensaje);
        EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));
    }
    // For the ZORUMAS customers the brand may stay empty.
    DBINSGRAL.CIANOM = QStringLiteral("AGUAS DE ZORUMAS");
    // The same empty brand that was refused in the table above, so the customer's name alone makes
    // the difference.
    Respuesta sinMarca = respuesta;
    sinMarca.renglones[2].marca.clear();
    EXPECT_FALSE(ValidaCotizacion(sinMarca, marco).has_value());
}

// The limit applies to each cost centre of the contract on its own: what this answer quotes for it
// plus what has already been ordered must not exceed its amount.
TEST_F(RespuestaCotizacionTest, TheContractAmountIsCheckedPerCostCentre)
{
    contesta();
    for (Renglon& rg : respuesta.renglones)
        rg.marca = QStringLiteral("MARCA");
    // A-100 on cost centre 01 02 03: 862.07; C-300 on 01 02 04.
    respuesta.renglones[2].precio = D("25");
    respuesta.totales = CalculaTotales(respuesta.renglones, 2);
    // The contract is tied to supplier 2 in its head and to request 1001 in its detail. Its two
    // cost centres get 1,000 and 5,000.
    gCnn.executeScript(
        QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor) VALUES (9001, 0, 2);\n"
                       "INSERT INTO COM_ContratosDet (COD_Folio, COD_FolioSMS) VALUES (9001, 1001);\n"
                       "INSERT INTO COM_ContratosCC (CCC_Folio, CCC_CentroCostos, CCC_Importe) VALUES (9001, "
                       "'01 02 03', 1000);\n"
                       "INSERT INTO COM_ContratosCC (CCC_Folio, CCC_CentroCostos, CCC_Importe) VALUES (9001, "
                       "'01 02 04', 5000);\n"));
    // 862.07 fits in 1,000, and nothing has been ordered yet.
    EXPECT_FALSE(ValidaCotizacion(respuesta, marco).has_value());

    // What was ordered of the first cost centre counts with what is quoted: 862.07 + 150 > 1,000.
    gCnn.executeScript(QStringLiteral(
        "INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, SMSC_Consecutivo, PRO_Clave, TIM_Clave) VALUES (5001, "
        "1001, 2, 1);\n"
        "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_CCostos, ORDC_Importe) "
        "VALUES (5001, 1, 'A-100', '01 02 03', 150);\n"));
    // The whole quoted sum stays far below the last row's cost centre's 5,000: still refused.
    const std::optional<Fallo> fallo = ValidaCotizacion(respuesta, marco);
    ASSERT_TRUE(fallo.has_value());
    // The focus goes to the grid, since the excess comes from the lines' amounts and not from a
    // single box.
    EXPECT_EQ(fallo->foco, Foco::Rejilla);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se puede grabar porque excede el importe asignado en el contrato...."));
    // A cancelled order no longer counts.
    gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_EstatusC = 'C'"));
    EXPECT_FALSE(ValidaCotizacion(respuesta, marco).has_value());
}

// AplicaContrato fills empty brands, delivery times and prices from the contract, works out the
// totals again, and returns the cells it changed. An empty list can mean that there is no contract
// or that nothing was left to fill.
TEST_F(RespuestaCotizacionTest, TheContractsPricesFillOnlyWhatIsEmpty)
{
    carga({57, 1, 2});
    EXPECT_TRUE(AplicaContrato(respuesta).isEmpty());
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se encontro información de Contrato para esta solicitud y proveedor."));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Solicitud de COTIZACION"));
    // The contract has prices for A-100 and B-200 but not for C-300, which is therefore left as it
    // was.
    gCnn.executeScript(
        QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor) VALUES (9001, 1, 2);\n"
                       "INSERT INTO COM_ContratosDet (COD_Folio, COD_FolioSMS) VALUES (9001, 1001);\n"
                       "INSERT INTO COM_ContratosProd (COP_Folio, COP_Producto, COP_Marca, COP_TiempoENT, "
                       "COP_PrecioUnitario) "
                       "VALUES (9001, 'A-100', 'APASCO^ GRIS', 3, 90.5);\n"
                       "INSERT INTO COM_ContratosProd (COP_Folio, COP_Producto, COP_Marca, COP_TiempoENT, "
                       "COP_PrecioUnitario) "
                       "VALUES (9001, 'B-200', 'DEACERO', 8, 120);\n"));
    // Brand and price are typed on the second line, so its delivery time is the one value the
    // contract can still fill.
    respuesta.renglones[1].precio = D("99");
    respuesta.renglones[1].marca = QStringLiteral("PROPIA");
    const QList<std::pair<int, int>> llenadas = AplicaContrato(respuesta);
    // Pairs of list position and grid column. The first line gets its three cells; the second gets
    // column 5 alone, its delivery time.
    EXPECT_EQ(llenadas, (QList<std::pair<int, int>>{{0, 4}, {0, 5}, {0, 6}, {1, 5}}));
    EXPECT_EQ(respuesta.renglones[0].marca, QStringLiteral("APASCO, GRIS")); // stored with "^" for ","
    EXPECT_EQ(respuesta.renglones[0].precio, D("90.5"));
    EXPECT_EQ(respuesta.renglones[1].precio, D("99")); // typed values stay
    EXPECT_EQ(respuesta.renglones[1].marca, QStringLiteral("PROPIA"));
    EXPECT_EQ(respuesta.renglones[1].tiempoEntrega, 8);
    // The typed price counts in the subtotal, not the contract's 120: 905 + 2,524.50 = 3,429.50.
    EXPECT_EQ(respuesta.totales.subtotal, D("3429.5")); // 905 + 25.5 x 99
    // Applied again, nothing is left to fill.
    EXPECT_TRUE(AplicaContrato(respuesta).isEmpty());
}

// The keys are ordered by consecutive, then group, then number. With the two rows added here the
// sequence is 57-1-1, 57-1-2, 57-1-3, 57-2-1, 60-1-1.
TEST_F(RespuestaCotizacionTest, MovesStepByConsecutiveGroupAndNumber)
{
    solicitud(1002, 60, 1, 2);
    renglonSolicitud(1002, 1, QStringLiteral("A-100"), QStringLiteral("CEMENTO"), QStringLiteral("1"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                "SMSC_Consecutivo) VALUES (60, 1, 1, 1, 1002)"));
    gCnn.execute(QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                                "SMSC_Consecutivo) VALUES (57, 2, 1, 1, 1001)"));
    // The moves to either end ignore the key given, so they work from an empty window.
    EXPECT_EQ(Vecina({}, Movimiento::Inicio), (LlaveCotizacion{57, 1, 1}));
    EXPECT_EQ(Vecina({}, Movimiento::Fin), (LlaveCotizacion{60, 1, 1}));
    // After the last number of a group comes the first of the next group, and below, after the
    // last group, the next consecutive.
    EXPECT_EQ(Vecina({57, 1, 3}, Movimiento::Siguiente), (LlaveCotizacion{57, 2, 1}));
    EXPECT_EQ(Vecina({57, 2, 1}, Movimiento::Siguiente), (LlaveCotizacion{60, 1, 1}));
    EXPECT_EQ(Vecina({57, 2, 1}, Movimiento::Anterior), (LlaveCotizacion{57, 1, 3}));
    EXPECT_EQ(Vecina({57, 1, 2}, Movimiento::Anterior), (LlaveCotizacion{57, 1, 1}));
    // At either end there is no neighbour: the moves do not wrap around, and the caller must check
    // before using the result.
    EXPECT_FALSE(Vecina({60, 1, 1}, Movimiento::Siguiente).has_value());
    EXPECT_FALSE(Vecina({57, 1, 1}, Movimiento::Anterior).has_value());
    // Each move loads that quotation alone, with its own lines.
    Busca(documento, *Vecina({57, 1, 3}, Movimiento::Siguiente));
    CargaCotizacion(documento, respuesta, marco);
    EXPECT_EQ(respuesta.llave, (LlaveCotizacion{57, 2, 1}));
    // This quotation was inserted as a head without lines, so a line showing here would have come
    // from another quotation.
    EXPECT_TRUE(respuesta.renglones.isEmpty());
    EXPECT_EQ(documento.CountDetalle(), 0);
}

TEST_F(RespuestaCotizacionTest, TheAnswerPrintsOnTheRequestsPage)
{
    contesta();
    // Saved first, then printed from the same answer and frame held in memory.
    ASSERT_TRUE(GuardaCotizacion(documento, respuesta, marco));
    ImprimeCotizacion(respuesta, marco);
    // trabajos holds the print jobs; both sizes are checked before first() is used, which needs a
    // list that is not empty.
    ASSERT_EQ(trabajos.size(), 1);
    ASSERT_EQ(trabajos.first().pages.size(), 1);
    // Only the priced line prints once the quotation has a total.
    comparaConGolden(QStringLiteral("respuesta_cotizacion.txt"), trabajos.first().pageText(1));
}

} // namespace
} // namespace talvero::test
