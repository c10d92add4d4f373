// The order's arithmetic as tables of cases: the line amounts and taxes with the cent rule, the
// totals, the customer that adjusts only the totals, four-decimal taxes, lines without tax, the
// cent arrows that never go below zero, and the activity-log summary.
#include "purchasing/ordencompra.h"
#include "support/decimales.h"

#include <gtest/gtest.h>
#include <optional>

namespace talvero::test {
namespace {

using OrdenCompra::Renglon;

// The fixed code matters to DatosBITdeOC, which leaves out rows without one. A tasa of nullopt
// leaves the line's own default in place, which keeps "no tax" apart from an explicit rate of "0".
Renglon renglon(const char* cantidad, const char* precio, std::optional<const char*> tasa)
{
    Renglon r;
    r.codigo = QStringLiteral("01 02 003 0004");
    r.cantidad = D(cantidad);
    r.precio = D(precio);
    if (tasa) r.tasa = D(*tasa);
    return r;
}

// Only the first line's figures are listed, while the three labels cover all the lines of the
// case.
struct CasoTotales {
    const char* nombre;
    QList<Renglon> renglones;
    OrdenCompra::Reglas reglas;
    // line 1: amount, tax, total; then the labels
    const char *importe, *impuesto, *totalRenglon, *subtotal, *iva, *total;
};

TEST(OrdenCompraTotales, LinesAndTotalsFollowTheCentRule)
{
    // The first value sets the decimals of the line tax; the second turns on the treatment for the
    // customer whose lines are left alone and whose totals alone are adjusted.
    const OrdenCompra::Reglas dos{2, false, false};
    const OrdenCompra::Reglas cuatro{4, false, false};
    const OrdenCompra::Reglas zorumas{2, true, false};
    // In the last case no cent moves: the line taxes are 160.016, 80 and 0.4752, rounded to
    // 160.02, 80.00 and 0.48 before they are added, which gives 240.50. With zorumas the line
    // keeps 100.01 and 16.00, and its sum 116.01 then takes a cent off the total's tax, leaving
    // 15.99 and 116.00.
    const CasoTotales casos[] = {
        // The line's amount ends in .01: amount and tax lose a cent; the sum 115.99 gives it back.
        {"100.01 al 16 %",
         {renglon("1", "100.01", "16")},
         dos,
         "100.00",
         "15.99",
         "115.99",
         "100.00",
         "16.00",
         "116.00"},
        {"ZORUMAS DE VELASMO: solo los totales",
         {renglon("1", "100.01", "16")},
         zorumas,
         "100.01",
         "16.00",
         "116.01",
         "100.01",
         "15.99",
         "116.00"},
        {"impuesto a cuatro decimales",
         {renglon("1", "10.02", "16")},
         cuatro,
         "10.02",
         "1.6032",
         "11.6232",
         "10.02",
         "1.60",
         "11.62"},
        {"sin impuesto", {renglon("3", "33.33", std::nullopt)}, dos, "99.99", "0", "99.99", "99.99", "0.00", "99.99"},
        {"tasa cero", {renglon("2", "10", "0")}, dos, "20.00", "0", "20.00", "20.00", "0.00", "20.00"},
        {"varios renglones",
         {renglon("10", "100.01", "16"), renglon("1", "500", "16"), renglon("3", "0.99", "16")},
         dos,
         "1000.10",
         "160.02",
         "1160.12",
         "1503.07",
         "240.50",
         "1743.57"},
    };
    for (const CasoTotales& c : casos) {
        SCOPED_TRACE(c.nombre);
        // CalculaTotales writes importe, impuesto and total into the lines it is given, so it
        // works on a copy of the constant case.
        QList<Renglon> renglones = c.renglones;
        const OrdenCompra::Totales t = OrdenCompra::CalculaTotales(renglones, c.reglas);
        EXPECT_EQ(renglones.first().importe, D(c.importe));
        EXPECT_EQ(renglones.first().impuesto, D(c.impuesto));
        EXPECT_EQ(renglones.first().total, D(c.totalRenglon));
        EXPECT_EQ(t.subtotal, D(c.subtotal));
        EXPECT_EQ(t.impuesto, D(c.iva));
        EXPECT_EQ(t.total, D(c.total));
    }
}

// A reference ending in .01 takes a cent from the tax and one ending in .99 adds a cent; other
// endings change nothing. A zero tax stays at zero even against 100.01, so an untaxed order never
// gains or loses a cent.
TEST(OrdenCompraTotales, TheCentAdjustmentLooksAtTheReferencesCents)
{
    struct {
        const char *impuesto, *referencia, *resultado;
    } casos[] = {{"16.00", "116.01", "15.99"}, {"15.99", "115.99", "16.00"}, {"16.00", "116.02", "16.00"},
                 {"0", "100.01", "0"},         {"0.50", "3.99", "0.51"},     {"16.00", "116.00", "16.00"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.referencia);
        EXPECT_EQ(OrdenCompra::AjusteCentavo(D(c.impuesto), D(c.referencia)), D(c.resultado));
    }
}

// One line at price zero raises renglonEnCero although the order still adds up to 10 + 1.60 =
// 11.60. An order made only of such lines is recognised by a sumaTotales under 0.001.
TEST(OrdenCompraTotales, ZeroPricesAndZeroLinesAreSeen)
{
    QList<Renglon> renglones{renglon("4", "0", "16"), renglon("1", "10", "16")};
    OrdenCompra::Totales t = OrdenCompra::CalculaTotales(renglones, {2, false, false});
    EXPECT_TRUE(t.renglonEnCero);
    EXPECT_EQ(t.sumaTotales, D("11.6"));
    renglones = {renglon("4", "0", "16")};
    t = OrdenCompra::CalculaTotales(renglones, {2, false, false});
    EXPECT_LT(t.sumaTotales, D("0.001"));
}

// The steps share one Totales and build on each other. A tax already at zero ignores the down
// arrow and leaves the total at 0.01; the second step down on the subtotal is ignored in the same
// way. One cent up on each then gives 0.02.
TEST(OrdenCompraTotales, TheArrowsMoveOneCentAndNeverBelowZero)
{
    OrdenCompra::Totales t;
    t.subtotal = D("0.01");
    t.impuesto = D("0.00");
    t.total = D("0.01");
    OrdenCompra::AjustaImpuesto(t, -1);
    EXPECT_EQ(t.impuesto, Decimal());
    EXPECT_EQ(t.total, D("0.01"));
    OrdenCompra::AjustaSubtotal(t, -1);
    OrdenCompra::AjustaSubtotal(t, -1);
    EXPECT_EQ(t.subtotal, Decimal());
    EXPECT_EQ(t.total, Decimal());
    OrdenCompra::AjustaImpuesto(t, 1);
    OrdenCompra::AjustaSubtotal(t, 1);
    EXPECT_EQ(t.total, D("0.02"));
    EXPECT_EQ(OrdenCompra::TextoTotal(D("1742.4")), QStringLiteral("1,742.40"));
}

// The quantity is rounded to a whole number after each addition, not once at the end: 1.3 becomes
// 1, then 1 + 2.4 = 3.4 becomes 3, where a single rounding of 3.7 would give 4. In the second case
// 0.5 goes to the even 0, so the sum is 2 and not 3.
TEST(OrdenCompraTotales, TheLogSummaryRoundsTheRunningQuantityHalvesToEven)
{
    const struct {
        QList<const char*> cantidades;
        const char* esperado;
    } casos[] = {
        {{"1.3", "2.4"}, " con Productos/Servicios = 2 Cantidad Total OC = 3.0000  Importe Total OC = $ 0.00"},
        {{"0.5", "2"}, " con Productos/Servicios = 2 Cantidad Total OC = 2.0000  Importe Total OC = $ 0.00"},
        {{"1.5", "1000"}, " con Productos/Servicios = 2 Cantidad Total OC = 1,002.0000  Importe Total OC = $ 0.00"},
    };
    for (const auto& c : casos) {
        QList<Renglon> renglones;
        for (const char* cantidad : c.cantidades)
            renglones.append(renglon(cantidad, "0", std::nullopt));
        renglones.append(Renglon{}); // a row without code is not counted
        EXPECT_EQ(OrdenCompra::DatosBITdeOC(renglones), QString::fromLatin1(c.esperado));
    }
    QList<Renglon> conImporte{renglon("2", "10", "16")};
    // The summary adds up totals already stored in the lines, so they must be calculated first: 2
    // x 10 plus 3.20 of tax gives 23.20.
    OrdenCompra::CalculaTotales(conImporte, {2, false, false});
    EXPECT_TRUE(OrdenCompra::DatosBITdeOC(conImporte).endsWith(QStringLiteral("Importe Total OC = $ 23.20")));
}

} // namespace
} // namespace talvero::test
