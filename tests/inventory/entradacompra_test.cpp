// The purchase receipt as values: its totals (cascading discounts, expense shares), the order
// intake with its refusals, the save in one transaction (lines, unit costs, order status and
// remaining quantities, folios) and a fault at each of its writes.
#include "entradas_fixture.h"

#include "core/db/procedures.h"
#include "core/documento/globales_folios.h"
#include "inventory/entradacompra_reporte.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Inventario::DatosEntrada;
using Inventario::RenglonEntrada;

// Gives a one-unit line in warehouse 1 for the totals tests. importe is the amount of the whole
// line, not a unit price; with recibido at 1 the two are equal. porIva and propio are percentages
// and default to zero, so a test names just the rates it is about.
RenglonEntrada linea(const char* importe, const char* iva = "0", const char* propio = "0")
{
    RenglonEntrada r;
    r.almacen = 1;
    r.producto = QStringLiteral("A001");
    r.recibido = D("1");
    r.importe = D(importe);
    r.porIva = D(iva);
    r.porDescuento = D(propio);
    return r;
}

// ---- Totals (no database) -----------------------------------------------------------------------------

TEST(TotalesEntrada, DiscountsCascadeOnEachLineAndTaxFollowsTheDiscountedAmount)
{
    struct Caso {
        const char* importe;
        // Percentages that hold for the whole receipt, applied one after another; propio is the
        // line's own percentage on top of them. The cases below fill the members by position, so a
        // new member has to go in the same place in each row.
        std::array<const char*, 6> descuentos;
        const char* propio;
        const char* iva;
        const char* neto;
        const char* descuento;
        const char* impuesto;
    };
    // First row: 1000 less 10% is 900, less 5% of that is 855, so the discount is 145 and not the
    // 150 that a summed 15% would give. Last row: 1000 becomes 900 by the receipt's discount and
    // 810 by the line's own, and 16% of 810 is 129.6.
    const Caso casos[] = {
        {"1000.00", {"10", "5", "0", "0", "0", "0"}, "0", "0", "855", "145", "0"},
        {"100.00", {"0", "0", "0", "0", "0", "0"}, "50", "16", "50", "50", "8"},
        {"100.00", {"0", "0", "10", "0", "0", "0"}, "0", "16", "90", "10", "14.4"},
        {"1000.00", {"10", "0", "0", "0", "0", "0"}, "10", "16", "810", "190", "129.6"},
    };
    for (const Caso& c : casos) {
        std::array<Decimal, 6> descuentos{};
        for (int i = 0; i < 6; ++i)
            descuentos[size_t(i)] = D(c.descuentos[size_t(i)]);
        // A named list rather than a temporary, because CalculaTotales writes each line's discount
        // and tax back into it; the checks on r.first() read those results. Each case starts from
        // a fresh list so nothing carries over.
        QList<RenglonEntrada> r{linea(c.importe, c.iva, c.propio)};
        const Inventario::TotalesEntrada t = Inventario::CalculaTotales(r, descuentos, {}, false);
        EXPECT_EQ(t.subtotal, D(c.neto)) << c.importe;
        EXPECT_EQ(t.descuento, D(c.descuento));
        EXPECT_EQ(r.first().importeDescuento, D(c.descuento));
        EXPECT_EQ(r.first().importeIva, D(c.impuesto));
    }
}

TEST(TotalesEntrada, ExpensesAreSharedByTheDiscountedAmountsAndTheFirstLineTakesTheRounding)
{
    // Equal amounts that do not divide evenly by three, which is what forces a rounding remainder
    // to appear.
    QList<RenglonEntrada> r{linea("100"), linea("100"), linea("100")};
    for (RenglonEntrada& x : r)
        x.prorrateo = D("7");
    // Without expenses the shares stay as they were.
    Inventario::CalculaTotales(r, {}, {}, false);
    // 7 is a marker that no calculation here would produce, so finding it again proves the shares
    // were left alone and not recomputed to the same value.
    EXPECT_EQ(r.at(1).prorrateo, D("7"));

    Inventario::GastosEntrada g;
    g.importe[1] = D("30");
    g.impuesto[1] = D("4.8");
    const Inventario::TotalesEntrada t = Inventario::CalculaTotales(r, {}, g, false);
    // The shares are percentages of the expenses, not money: each line is 100 of 300, or 33.333,
    // and three of those make 99.999. The missing 0.001 goes to the first line so that the shares
    // add up to exactly 100.
    EXPECT_EQ(r.at(0).prorrateo, D("33.334"));
    EXPECT_EQ(r.at(1).prorrateo, D("33.333"));
    EXPECT_EQ(r.at(2).prorrateo, D("33.333"));
    // 300 of goods without tax, plus 30 of expense and its 4.8 of tax.
    EXPECT_EQ(t.totalEntrada(g), D("334.8")); // the expenses' taxes count in the receipt's total

    // Lines discounted to nothing share nothing (instead of a division by zero).
    QList<RenglonEntrada> nada{linea("100", "0", "100"), linea("50", "0", "100")};
    // Uses the same non-zero expenses as above, so the sharing does run. The base is the amount
    // after discounts, here 0 for both lines, even though their gross amounts are 100 and 50.
    Inventario::CalculaTotales(nada, {}, g, false);
    EXPECT_EQ(nada.at(0).prorrateo, Decimal());
    EXPECT_EQ(nada.at(1).prorrateo, Decimal());
}

TEST(TotalesEntrada, LabelsAndTheInvoicesSide)
{
    // The text has no zero before the decimal point, groups thousands and keeps two decimals.
    // 1234.565 sits exactly on the half and goes up to .57; rounding halves to the even digit
    // would give .56.
    EXPECT_EQ(Inventario::TextoImporte(D("0.5")), QStringLiteral(".50"));
    EXPECT_EQ(Inventario::TextoImporte(D("1234.565")), QStringLiteral("1,234.57"));
    Inventario::TotalesEntrada t;
    t.subtotal = D("0.43");
    t.impuestos = D("0.07");
    Inventario::GastosEntrada g;
    g.importe[0] = D("100");
    g.impuesto[0] = D("16");
    // The goods alone, 0.43 + 0.07 = 0.5. The 100 + 16 at index 0 is the freight, and whether it
    // counts depends on g.flete, not on its amount: once the class is Facturado the result is
    // 116.5.
    EXPECT_EQ(Inventario::TotalAFacturar(t, g), D("0.5")); // freight payable apart is not on the invoice
    g.flete = Inventario::ClaseFlete::Facturado;
    EXPECT_EQ(Inventario::TotalAFacturar(t, g), D("116.5"));
}

// ---- Intake ---------------------------------------------------------------------------------------------

class IntakeTest : public EntradasTest {};

TEST_F(IntakeTest, OrdersAreRefusedInTheWindowsOrder)
{
    // The second argument of orden is the warehouse, and warehouse 0 marks a direct charge. This
    // order is also cancelled, so it meets two reasons for refusal and shows which check comes
    // first; order 11 differs just in having a real warehouse and gets the cancelled message.
    orden(10, 0, 1, {{"A001", "1", "10"}}, QStringLiteral("C")); // direct charge before cancelled
    orden(11, 1, 1, {{"A001", "1", "10"}}, QStringLiteral("C"));
    orden(12, 1, 1, {{"A001", "1", "10"}}, QStringLiteral("T"));
    orden(13, 9, 1, {{"A001", "1", "10"}});
    orden(14, 1, 1, {{"A001", "1", "10"}});
    // Makes warehouse 9 the direct delivery one, which is what gets order 13 refused. Order 14 is
    // in warehouse 1 and passes these checks; it serves the release check further down.
    Parametros.PAR_AlmacenEntregaDirecta = 9;
    struct Caso {
        qint32 orden;
        const char* mensaje;
        const char* titulo;
    };
    const Caso casos[] = {
        {99, "La Orden de Compra 99, NO EXISTE, Verifique....", "ERROR"},
        {10, "La Orden de Compra es de CARGO DIRECTO y no se puede dar entrada al almacen", "ERROR"},
        {11, "La Orden de Compra está CANCELADA, Verifique....", "CANCELADA"},
        {12, "La Orden de Compra ya ha sido surtida en su totalidad, Verifique....", "SURTIDA"},
        {13, "La Orden de Compra es para Entrega Directa, Verifique....", "ENTREGA DIRECTA"},
    };
    for (const Caso& c : casos) {
        ui.clear();
        EXPECT_FALSE(Inventario::ValidaOrdenCompra(c.orden, QString::number(c.orden)).has_value()) << c.orden;
        // Exactly one message for each refusal: the validation must stop at the first reason it
        // finds. The clear at the top of the loop is what makes this count belong to the current
        // order.
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.lastMessage().text, QString::fromUtf8(c.mensaje));
        EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(c.titulo));
    }
    // Only one customer needs its orders released first.
    ejecuta(QStringLiteral("UPDATE COM_OrdenCOMPRA SET ORDC_Liberada = 0 WHERE SMSC_FolioORC = 14"));
    ui.clear();
    // An unreleased order is accepted under the fixture's company name. The same order is refused
    // once DBINSGRAL.CIANOM changes, so the release check hangs on that global name and not on the
    // order's data alone.
    EXPECT_TRUE(Inventario::ValidaOrdenCompra(14, QStringLiteral("14")).has_value());
    DBINSGRAL.CIANOM = QStringLiteral("COMISIÓN DE AGUA ZORUMAS DE VELASMO");
    EXPECT_FALSE(Inventario::ValidaOrdenCompra(14, QStringLiteral("14")).has_value());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("La Orden de Compra no está LIBERADA, Verifique...."));
}

TEST_F(IntakeTest, PendingQuantitiesAreProposedAsReceived)
{
    // Three lines with three outcomes: the first is proposed with 10 - 2 cancelled = 8, the second
    // is left out because its unit cost is 0, and the third stays in the list with nothing left to
    // receive.
    orden(20, 2, 2, {{"A001", "10", "12.5"}, {"A002", "4", "0"}, {"A003", "6", "3"}});
    // The first line has 2 cancelled and was never received; the third is fully received.
    ejecuta(QStringLiteral(
        "UPDATE COM_OrdenCOMPRAD SET DOC_CantCancelada = 2 WHERE SMSC_FolioORC = 20 AND ORDC_Renglon = 1"));
    ejecuta(QStringLiteral(
        "UPDATE COM_OrdenCOMPRAD SET DOC_CantEntrada = 6, DOC_CantSaldo = 0 WHERE SMSC_FolioORC = 20 AND "
        "ORDC_Renglon = 3"));
    const std::optional<Inventario::OrdenEntrada> o = Inventario::ValidaOrdenCompra(20, QStringLiteral("20"));
    ASSERT_TRUE(o);
    EXPECT_EQ(o->almacen, 2);
    EXPECT_EQ(o->proveedor, 2);
    EXPECT_EQ(o->nombreProveedor.value_or(QString()), QStringLiteral("PAPELERÍA DEL NORTE"));
    bool hay = false;
    const QList<RenglonEntrada> r = Inventario::RenglonesDeOrden(20, o->almacen, &hay);
    EXPECT_TRUE(hay);
    ASSERT_EQ(r.size(), 2); // the line without an amount is not received
    EXPECT_EQ(r.at(0).porRecibir, D("8"));
    EXPECT_EQ(r.at(0).recibido, D("8"));
    // The proposed amount follows the pending quantity, not the ordered one: 8 x 12.5 = 100, where
    // the full 10 would give 125.
    EXPECT_EQ(r.at(0).importe, D("100"));
    EXPECT_EQ(r.at(0).porIva, D("16"));
    EXPECT_EQ(r.at(0).almacen, 2);
    EXPECT_EQ(r.at(0).claveIva, 1);
    // Index 1 is the order's third line, since the second was dropped; positions in this list are
    // therefore not the order's line numbers. A line already received in full is kept with
    // quantity and amount at zero, and its earlier 6 appear in acumulado.
    EXPECT_EQ(r.at(1).producto, QStringLiteral("A003"));
    EXPECT_EQ(r.at(1).recibido, Decimal());
    EXPECT_EQ(r.at(1).importe, Decimal());
    EXPECT_EQ(r.at(1).porIva, Decimal());
    EXPECT_EQ(r.at(1).acumulado, D("6"));
}

// ---- Save -----------------------------------------------------------------------------------------------

class GuardaTest : public EntradasTest {};

// A receipt of many lines, of products of both tax rates, with the tax in the cost: each line's
// cost takes its own product's rate, and on a server the lines cost the save no round trip each
// (a receipt of 40 lines takes those of one of 4).
TEST_F(GuardaTest, ManyLinesAreSavedEachAtItsRateInTheRoundTripsOfAFew)
{
    // With this off, the tax becomes part of the stored unit cost, so each line's cost reveals
    // which rate was applied to it.
    Parametros.PAR_SepararIVA = false;
    const std::vector<QByteArray> codigos = masProductos(40, true);
    orden(41, 1, 1, lineasDe(codigos, 4, "2", "10"));
    orden(42, 1, 1, lineasDe(codigos, 4, "2", "10"));
    orden(43, 1, 1, lineasDe(codigos, 40, "2", "10"));
    // Returns the round trips of one save. The counter is read after deOrden, so loading the order
    // is not counted. The check inside is an EXPECT because an ASSERT returns without a value and
    // does not compile in a lambda that returns one.
    const auto viajes = [&](qint32 oc, qint32 folio) {
        DatosEntrada e = deOrden(oc, folio, QDate(2024, 3, 5));
        const quint64 antes = gCnn.roundTrips();
        EXPECT_TRUE(guarda(e, true)) << ui.messages().join(u'|').toStdString();
        return gCnn.roundTrips() - antes;
    };
    // The result is dropped on purpose: work done once per connection would otherwise be charged
    // to the 4-line save and make the comparison with the 40-line one meaningless. This call has
    // to stay before the other two.
    viajes(41, 1); // what a connection does once is behind
    const quint64 pocas = viajes(42, 2);
    const quint64 muchas = viajes(43, 3);
    if (test::usingPostgres()) {
        // Equality, not a margin: ten times the lines may not cost one trip more. Other backends
        // skip just this comparison and still run the cost checks below.
        EXPECT_EQ(muchas, pocas);
    }

    // Unit cost 10 plus its product's tax: 16 per cent for the odd ones, 8 for the even ones.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE CEC_Folio = 3")), 40);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE CEC_Folio = 3 AND "
                                    "DEC_CostoUnitario = 11.6")),
              20);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE CEC_Folio = 3 AND "
                                    "DEC_CostoUnitario = 10.8")),
              20);
    // DEC_Consecutivo counts from 0, so 39 is the fortieth line. Finding B040 there shows that the
    // lines kept their order when stored together.
    EXPECT_EQ(texto(QStringLiteral("SELECT PRD_Codigo FROM INV_DetalleEntradaCompra WHERE CEC_Folio = 3 AND "
                                   "DEC_Consecutivo = 39")),
              QStringLiteral("B040"));
}

TEST_F(GuardaTest, ANewReceiptStoresItsLinesWithQuantityAndMarksTheOrder)
{
    orden(30, 1, 1, {{"A001", "10", "12.5"}, {"A002", "5", "100"}, {"A003", "4", "20"}});
    DatosEntrada e = deOrden(30, 1, QDate(2024, 3, 5));
    // deOrden proposes everything pending, so quantity and amount are both cleared by hand. This
    // line must then be skipped when storing while the order keeps its 5 units pending.
    e.renglones[1].recibido = Decimal(); // nothing of the toner yet
    e.renglones[1].importe = Decimal();
    // The apostrophe checks that the text reaches the database as a value and does not end an SQL
    // literal early.
    e.referencia = QStringLiteral("FAC-O'HARA 17");
    // The class picks the columns in which the freight at index 0 is stored: PorPagar fills
    // CEC_FleteXPagar and its tax column, and CEC_FleteFacturado must stay at zero.
    e.gastos.flete = Inventario::ClaseFlete::PorPagar;
    e.gastos.importe[0] = D("80");
    e.gastos.impuesto[0] = D("12.8");
    ASSERT_TRUE(guarda(e, true)) << ui.messages().join(u'|').toStdString();

    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Referencia FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = 1")),
              QStringLiteral("FAC-O'HARA 17"));
    EXPECT_EQ(dec(QStringLiteral("SELECT CEC_FleteXPagar FROM INV_CuerpoEntradaCompra")), D("80"));
    EXPECT_EQ(dec(QStringLiteral("SELECT CEC_IVAFleteXPagar FROM INV_CuerpoEntradaCompra")), D("12.8"));
    EXPECT_EQ(dec(QStringLiteral("SELECT CEC_FleteFacturado FROM INV_CuerpoEntradaCompra")), Decimal());
    // 10 x 12.5 + 4 x 20 = 205; the 500 of the line not received is not in it.
    EXPECT_EQ(dec(QStringLiteral("SELECT CEC_ImporteProductos FROM INV_CuerpoEntradaCompra")), D("205"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QString());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT CEC_PolizaGenerada FROM INV_CuerpoEntradaCompra")), 0);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra")), 2);
    // The stored lines are numbered without gaps. A003 is third in the order and in the receipt,
    // but takes number 1 because the line without quantity before it is not stored.
    EXPECT_EQ(texto(QStringLiteral("SELECT PRD_Codigo FROM INV_DetalleEntradaCompra WHERE DEC_Consecutivo = 1")),
              QStringLiteral("A003"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE DEC_Impuesto2 <> 0 OR "
                                    "DEC_PorImpuesto2 <> 0 OR DEC_ClaveImpuesto2 <> 0")),
              0);
    // The order: partly received, each line's remaining quantity and the latest receipt.
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 30")),
              QStringLiteral("P"));
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantEntrada FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 1")), D("10"));
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantSaldo FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 2")), D("5"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT DOC_FolioUltEntrada FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 3")), 1);
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Alta - Folio: 1 con "
                  "Renglones = 2%'")),
              1);

    // Saved again (a second time, unchanged), the quantities are not added twice.
    DatosEntrada otra = *Inventario::CargaEntrada(1);
    ASSERT_TRUE(guarda(otra, false));
    // Saving with false rewrites an existing receipt. The order must still show 10 and not 20, so
    // its received quantity cannot be built by adding the receipt's lines to what was there on
    // every save.
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantEntrada FROM COM_OrdenCOMPRAD WHERE ORDC_Renglon = 1")), D("10"));
    EXPECT_EQ(dec(QStringLiteral("SELECT DEC_CantEntrada FROM INV_DetalleEntradaCompra WHERE DEC_Consecutivo = 0")),
              D("10"));

    // A second receipt completes the order.
    DatosEntrada segunda = deOrden(30, 2, QDate(2024, 3, 6));
    // All three order lines come back, including the two already received in full, which carry
    // quantity 0. Just the second has something to receive, and its 5 units are what turn the
    // order from P to T.
    ASSERT_EQ(segunda.renglones.size(), 3);
    EXPECT_EQ(segunda.renglones.at(1).recibido, D("5"));
    ASSERT_TRUE(guarda(segunda, true));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 30")),
              QStringLiteral("T"));
}

TEST_F(GuardaTest, TheUnitCostKeepsOrAddsTheTaxAsTheCompanySays)
{
    // The same costs under both settings. With the tax kept apart they are stored as they are;
    // otherwise 10 at 16% gives 11.6 and 7 at 8% gives 7.56, so each product's own rate is used.
    const struct {
        bool separa;
        const char* a001;
        const char* a005;
    } casos[] = {{true, "10", "7"}, {false, "11.6", "7.56"}};
    qint32 folio = 1;
    for (const auto& c : casos) {
        Parametros.PAR_SepararIVA = c.separa;
        // folio also moves the order number, so each pass has its own order and receipt (31 with
        // 1, 32 with 2). Both receipts remain in the table, which is why the queries below filter
        // by folio.
        orden(30 + folio, 1, 1, {{"A001", "3", "10"}, {"A005", "2", "7"}});
        DatosEntrada e = deOrden(30 + folio, folio, QDate(2024, 3, 5));
        ASSERT_TRUE(guarda(e, true));
        EXPECT_EQ(dec(QStringLiteral("SELECT DEC_CostoUnitario FROM INV_DetalleEntradaCompra WHERE CEC_Folio = ? AND "
                                     "DEC_Consecutivo = 0"),
                      {folio}),
                  D(c.a001));
        EXPECT_EQ(dec(QStringLiteral("SELECT DEC_CostoUnitario FROM INV_DetalleEntradaCompra WHERE CEC_Folio = ? AND "
                                     "DEC_Consecutivo = 1"),
                      {folio}),
                  D(c.a005));
        ++folio;
    }
}

TEST_F(GuardaTest, ATypedFolioTakenMeanwhileMovesOnAndSaysSoAfterTheCommit)
{
    orden(32, 1, 1, {{"A001", "2", "10"}});
    // This workstation holds folio 5; another stores a receipt with it, a third holds 6.
    QString caja;
    GLOBALES::ReservaFolio(caja, true, 5, GLOBALES::folio::EntradaPorCompra);
    EXPECT_EQ(caja, QStringLiteral("5"));
    DatosEntrada otra = deOrden(32, 5, QDate(2024, 3, 5));
    // Takes one of the two units ordered, so the order stays open and the second receipt still has
    // one unit to bring in.
    otra.renglones[0].recibido = D("1");
    otra.renglones[0].importe = D("10");
    ASSERT_TRUE(guarda(otra, true));
    ejecuta(QStringLiteral(
        "INSERT INTO GEN_FolioUtilizado (EMP_Clave, FOU_NombreComputadora, FOU_ForClave, FOU_Folio) VALUES "
        "(1, 'OTRA', 1, 6)"));
    ui.clear();
    DatosEntrada e = deOrden(32, 5, QDate(2024, 3, 6));
    ASSERT_TRUE(guarda(e, true));
    // 5 is already stored and 6 is reserved by the other workstation, so the first free folio is
    // 7. The save writes it back into e, and callers must read the folio from there afterwards
    // instead of keeping the one they typed.
    EXPECT_EQ(e.folio, 7);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Este Documento se registro con el folio [ 7 ] debido a que el folio "
                                         "Anterior [ 5 ] ya fue utilizado por otro usuario")});
    // The reservation goes with the save.
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_FolioUtilizado WHERE FOU_NombreComputadora = 'ALMACEN-01'")),
        0);
}

TEST_F(GuardaTest, ReplacingTheOrderGivesTheFormerOrderBackOnlyWhenSaved)
{
    orden(33, 1, 1, {{"A001", "4", "10"}});
    orden(34, 1, 1, {{"A002", "2", "50"}});
    DatosEntrada e = deOrden(33, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 33")),
              QStringLiteral("T"));

    DatosEntrada cambio = deOrden(34, 1, QDate(2024, 3, 5));
    // Until the save the former order keeps what it had received.
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantEntrada FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 33")), D("4"));
    // The third argument names the order the receipt had before. The save needs it to undo that
    // order's quantities: 33 returns to 0 received, 4 remaining and an empty status, while 34 is
    // completed.
    ASSERT_TRUE(guarda(cambio, false, 33));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 33")), QString());
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantEntrada FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 33")), Decimal());
    EXPECT_EQ(dec(QStringLiteral("SELECT DOC_CantSaldo FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 33")), D("4"));
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 34")),
              QStringLiteral("T"));
    // The receipt keeps folio 1, so its old lines must be replaced; A001 came from the former
    // order and may not survive beside A002.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra WHERE PRD_Codigo = 'A001'")), 0);
}

TEST_F(GuardaTest, TheOrdersRemainingQuantitiesFillAProductsLinesInOrder)
{
    // 10 of A on two lines and 5 of B; receipts of 6 and 3 of A and 5 of B.
    orden(35, 1, 1, {{"A001", "4", "10"}, {"A002", "5", "20"}, {"A001", "6", "10"}});
    DatosEntrada r1 = deOrden(35, 1, QDate(2024, 3, 5));
    // Keeps one row and receives 6 on it, more than the 4 of that order line. The first A001 line
    // takes 4 and is full, and the other 2 go to the third order line, leaving 6 - 2 = 4 there.
    r1.renglones = {r1.renglones.at(0)};
    r1.renglones[0].recibido = D("6");
    r1.renglones[0].importe = D("60");
    ASSERT_TRUE(guarda(r1, true));
    DatosEntrada r2 = deOrden(35, 2, QDate(2024, 3, 6));
    r2.renglones = {r2.renglones.at(1)};
    r2.renglones[0].recibido = D("5");
    r2.renglones[0].importe = D("100");
    ASSERT_TRUE(guarda(r2, true));
    // Reads one column of one line of order 35. A column name cannot be a bound parameter, so it
    // is placed in the text, while the line number is bound.
    const auto fila = [](int renglon, const char* columna) {
        return dec(QStringLiteral("SELECT %1 FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 35 AND ORDC_Renglon = ?")
                       .arg(QString::fromLatin1(columna)),
                   {renglon});
    };
    EXPECT_EQ(fila(1, "DOC_CantEntrada"), D("4"));
    EXPECT_EQ(fila(1, "DOC_CantSaldo"), Decimal());
    EXPECT_EQ(fila(3, "DOC_CantEntrada"), D("2"));
    EXPECT_EQ(fila(3, "DOC_CantSaldo"), D("4"));
    EXPECT_EQ(fila(2, "DOC_CantSaldo"), Decimal());
    // One line with something remaining is enough to keep the order at P, even though the other
    // two are full.
    EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA WHERE SMSC_FolioORC = 35")),
              QStringLiteral("P"));

    // The procedure, by a receipt's folio, recomputes the same.
    ejecuta(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET DOC_CantEntrada = 99, DOC_CantSaldo = 99"));
    // Receipt 2 brought just A002, yet the A001 lines are corrected as well: the procedure goes
    // from the receipt to its order and recalculates every line of it. The 99s written before show
    // that it does not start from the stored quantities.
    gCnn.execute(QStringLiteral("EXEC INV_ActualizaRestantesOC 2"));
    EXPECT_EQ(fila(1, "DOC_CantEntrada"), D("4"));
    EXPECT_EQ(fila(3, "DOC_CantSaldo"), D("4"));
    EXPECT_EQ(fila(2, "DOC_CantEntrada"), D("5"));
}

TEST_F(GuardaTest, FallaEnCadaEscrituraDelGuardadoNoDejaNada)
{
    orden(36, 1, 1, {{"A001", "4", "10"}, {"A002", "1", "30"}});
    // Invoice capture is on and each receipt below carries an invoice, so the CXP_DetalleFacturas
    // step is reached and can be made to fail.
    Parametros.PAR_CapturaFacturas = true;
    for (const char* paso :
         {"INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CXP_DetalleFacturas", "INV_ActualizaRestantesOC"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        // The hook is called with the name of each write step and throws at the one under test, as
        // if the database had rejected it. It is shared state that stays in place after the save,
        // so each pass replaces it and the test has to remove it at the end.
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso))
                throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        DatosEntrada e = deOrden(36, 1, QDate(2024, 3, 5));
        Inventario::FacturaEntrada f;
        f.factura = QStringLiteral("A-1");
        // The goods are 4 x 10 + 30 = 70, and with 16% tax that is 81.2.
        f.importe = D("81.2");
        e.facturas << f;
        EXPECT_FALSE(guarda(e, true));
        EXPECT_EQ(ui.messages().value(0),
                  QStringLiteral("Ocurrió un error en la transacción de guardado de información\r\n"
                                 "No se llevó a cabo la inserción, favor de verificar"));
        // ReferenceViolated reaches the user as number 547 after the general message. value()
        // gives an empty string when a message is absent, so a missing one fails the comparison
        // instead of stopping the test run.
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("Error número: 547, falla en ") + QString::fromLatin1(paso));
        // The later the failing step, the more had been written before it, so these zeros prove a
        // rollback and not just an early exit. The order's quantities, its status and the log
        // entry are part of the same transaction.
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_DetalleEntradaCompra")), 0);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM CXP_DetalleFacturas")), 0);
        EXPECT_EQ(dec(QStringLiteral("SELECT SUM(DOC_CantEntrada) FROM COM_OrdenCOMPRAD")), Decimal());
        EXPECT_EQ(texto(QStringLiteral("SELECT ORDC_EstatusC FROM COM_OrdenCOMPRA")), QString());
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora")), 0);
    }
    // An empty function removes the hook; without this the next save would fail at the last step
    // of the loop. That save reuses order 36 and folio 1 and succeeds, so the failed attempts left
    // neither of them taken.
    Inventario::FijaPuntoDeEscrituraEntrada({});
    DatosEntrada e = deOrden(36, 1, QDate(2024, 3, 5));
    EXPECT_TRUE(guarda(e, true));
}

TEST_F(GuardaTest, LoadShowsTheStoredReceiptOnItsRows)
{
    orden(37, 3, 1, {{"A001", "2", "10"}});
    DatosEntrada e = deOrden(37, 8, QDate(2024, 3, 5));
    e.descuentos[0] = D("10");
    e.porcentajeVenta = D("30");
    e.renglones[0].precioVenta = D("15.5");
    ASSERT_TRUE(guarda(e, true));
    // A receipt carried in from another site names a supplier this catalogue lacks.
    ejecuta(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET PRO_Clave = 9"));
    const std::optional<DatosEntrada> c = Inventario::CargaEntrada(8);
    ASSERT_TRUE(c);
    // Loading must not depend on finding the supplier: the receipt still comes back, with a fixed
    // text in place of the name.
    EXPECT_EQ(c->nombreProveedor, QString::fromLatin1(Inventario::kNoExiste));
    EXPECT_EQ(c->descuentos[0], D("10"));
    EXPECT_EQ(c->porcentajeVenta, D("30"));
    ASSERT_EQ(c->renglones.size(), 1);
    EXPECT_EQ(c->renglones.at(0).almacen, 3);
    EXPECT_EQ(c->renglones.at(0).precioVenta, D("15.5"));
    // Zero although the order already counts the 2 units saved here: a receipt's own quantity is
    // not shown as received earlier.
    EXPECT_EQ(c->renglones.at(0).acumulado, Decimal());
    EXPECT_EQ(Inventario::FolioVecino(Inventario::Navegacion::Ultimo, 0).value_or(0), 8);
    // No neighbour is an empty result, not the same folio again. The next folio to use is one
    // above the highest, 8 + 1 = 9.
    EXPECT_FALSE(Inventario::FolioVecino(Inventario::Navegacion::Siguiente, 8).has_value());
    EXPECT_EQ(Inventario::SiguienteFolioEntrada(), 9);
}

TEST_F(GuardaTest, EveryLinesWarehouseMustBeTheUsers)
{
    QList<RenglonEntrada> r{linea("10"), linea("20")};
    // linea puts both lines in warehouse 1; moving just the second one makes the answer depend on
    // checking the whole list.
    r[1].almacen = 2;
    gAlmacenUsuario = 1;
    EXPECT_FALSE(Inventario::AlmacenesDelUsuario(r)); // the first line alone would pass
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("El usuario no esta autorizado para modificar, consultar o procesar "
                                         "documentos en este almacén")});
    // 0 means the user is not tied to a warehouse, so the same mixed list passes.
    gAlmacenUsuario = 0;
    EXPECT_TRUE(Inventario::AlmacenesDelUsuario(r));
}

TEST_F(GuardaTest, NavigationKeepsToTheCompanysReceipts)
{
    orden(38, 1, 1, {{"A001", "1", "10"}});
    DatosEntrada e = deOrden(38, 4, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    // Another company's receipts, below and above this one's, are not this company's first or last.
    addCompany(gCnn, 2, QStringLiteral("OTRA EMPRESA"));
    for (int folio : {1, 9})
        ejecuta(QStringLiteral(
                    "INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, COC_Folio, "
                    "PRO_Clave, CEC_Estatus) VALUES (2, 1, ?, '2024-03-05 00:00:00', 38, 1, '')"),
                {folio});
    // Folios 1 and 9 surround this company's single receipt, 4. A search without the company
    // filter would give 1 as first and 9 as last, and 10 as the next folio instead of 5.
    EXPECT_EQ(Inventario::FolioVecino(Inventario::Navegacion::Primero, 0).value_or(0), 4);
    EXPECT_EQ(Inventario::FolioVecino(Inventario::Navegacion::Ultimo, 0).value_or(0), 4);
    EXPECT_FALSE(Inventario::FolioVecino(Inventario::Navegacion::Siguiente, 4).has_value());
    EXPECT_FALSE(Inventario::FolioVecino(Inventario::Navegacion::Anterior, 4).has_value());
    EXPECT_EQ(Inventario::SiguienteFolioEntrada(), 5);
}

TEST_F(GuardaTest, TheReportShowsItsProgressAndStopsWhenCancelled)
{
    const char* productos[] = {"A001", "A002", "A003", "A004", "A005"};
    QList<LineaOrden> lineas;
    for (int i = 0; i < 100; ++i)
        lineas.append({productos[i % 5], "2", "10"});
    // A hundred lines over five repeated products: enough to fill more than two pages, which the
    // cancellation below needs in order to have something to cut.
    orden(80, 1, 1, lineas);
    DatosEntrada e = deOrden(80, 1, QDate(2024, 3, 5));
    ASSERT_TRUE(guarda(e, true));
    Inventario::FiltrosEntradas f;
    f.del = f.al = QDate(2024, 3, 5);
    f.estatus = 2; // "Sin Procesar"
    ui.clear();
    ASSERT_TRUE(Inventario::ImprimeReporteEntradas(f));
    // The page count of the full run, kept as a number because the second run is read through the
    // same trabajo() call and is compared with it.
    const qsizetype paginas = sPrinter().trabajo().pages.size();
    EXPECT_GT(paginas, 2);
    bool progreso = false;
    for (const auto& s : ui.shown())
        progreso = progreso || s.kind == QLatin1String("progress");
    EXPECT_TRUE(progreso);
    EXPECT_TRUE(ImpresoActual().contains(QStringLiteral("TOTAL REGISTROS :                      100")));

    ui.cancelProgressAt(2);
    // Cancelling is not a failure: the call still returns true. What shows it is a shorter job
    // without the closing total, so a caller cannot tell a cancelled report from a complete one by
    // the result.
    ASSERT_TRUE(Inventario::ImprimeReporteEntradas(f));
    EXPECT_LT(sPrinter().trabajo().pages.size(), paginas);
    EXPECT_FALSE(ImpresoActual().contains(QStringLiteral("TOTAL REGISTROS")));
}

} // namespace
} // namespace talvero::test
