// The follow-up windows' arithmetic as a table: the whole cancellation's simple rule (no cent
// rule, tax to cents at the line's rate), the release and paid-mark windows' rounded rule (the
// amount kept to four decimals, the cent correction at .01 and .99, the company that corrects only
// the grand total, four-decimal taxes), and the line cancellation's remaining-value rule (marked
// lines left out, the pending part's tax kept as loaded).
#include "purchasing/ordencompra.h"

#include <gtest/gtest.h>
#include <optional>

namespace talvero::test {
namespace {

using OrdenCompra::Calculo;
using OrdenCompra::Renglon;

Decimal dseg(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

Renglon lineaSeg(const char* cantidad, const char* precio, std::optional<const char*> tasa,
                 const char* impuesto = nullptr, bool marcado = false)
{
    Renglon r;
    r.codigo = QStringLiteral("01 02 003 0004");
    r.cantidad = dseg(cantidad);
    r.precio = dseg(precio);
    if (tasa) r.tasa = dseg(*tasa);
    if (impuesto) r.impuesto = dseg(impuesto);
    r.marcado = marcado;
    if (marcado) {
        r.importe = dseg("999");
        r.total = dseg("999");
    }
    return r;
}

OrdenCompra::Reglas reglasSeg(Calculo calculo, int decimales = 2, bool zorumas = false)
{
    OrdenCompra::Reglas r;
    r.decimalesRedondeo = decimales;
    r.sinAjustePorRenglon = zorumas;
    r.calculo = calculo;
    return r;
}

TEST(SeguimientoTotales, EachWindowsRuleOverTheSameKindsOfLines)
{
    struct Caso {
        const char* nombre;
        QList<Renglon> renglones;
        OrdenCompra::Reglas reglas;
        // line 1: amount, tax, total; then subtotal, tax and total
        const char *importe, *impuesto, *totalRenglon, *subtotal, *iva, *total;
    };
    const Caso casos[] = {
        // Simple: quantity x price as it comes, the tax to cents, nothing corrected.
        {"simple, centavo .01 sin corregir",
         {lineaSeg("1", "100.01", "16")},
         reglasSeg(Calculo::Simple),
         "100.01",
         "16.00",
         "116.01",
         "100.01",
         "16.00",
         "116.01"},
        {"simple, importe a cuatro decimales",
         {lineaSeg("3", "10.555", "16")},
         reglasSeg(Calculo::Simple),
         "31.665",
         "5.07",
         "36.735",
         "31.665",
         "5.07",
         "36.735"},
        {"simple, sin tasa",
         {lineaSeg("2", "7.5", std::nullopt)},
         reglasSeg(Calculo::Simple),
         "15",
         "0",
         "15",
         "15",
         "0",
         "15"},
        // Rounded: the line's cent correction at .01 and at .99, then the grand total's.
        {"redondeada, .01",
         {lineaSeg("1", "100.01", "16")},
         reglasSeg(Calculo::Redondeada),
         "100.00",
         "15.99",
         "115.99",
         "100.00",
         "16.00",
         "116.00"},
        {"redondeada, .99",
         {lineaSeg("1", "99.99", "16")},
         reglasSeg(Calculo::Redondeada),
         "100.00",
         "16.01",
         "116.01",
         "100.00",
         "16.00",
         "116.00"},
        {"redondeada, ZORUMAS DE VELASMO: solo el total",
         {lineaSeg("1", "99.99", "16")},
         reglasSeg(Calculo::Redondeada, 2, true),
         "99.99",
         "16.00",
         "115.99",
         "99.99",
         "16.01",
         "116.00"},
        {"redondeada, impuesto a cuatro decimales",
         {lineaSeg("1", "10.02", "16")},
         reglasSeg(Calculo::Redondeada, 4),
         "10.02",
         "1.6032",
         "11.6232",
         "10.02",
         "1.60",
         "11.62"},
        // Remaining value: the marked line is left out and keeps its figures; the unmarked one
        // takes its pending quantity at its price and the tax it was loaded with.
        {"remanente",
         {lineaSeg("2", "10.555", "16", "3.38"), lineaSeg("5", "100", "16", "80", true)},
         reglasSeg(Calculo::Remanente),
         "21.11",
         "3.38",
         "24.49",
         "21.11",
         "3.38",
         "24.49"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        QList<Renglon> renglones = c.renglones;
        const OrdenCompra::Totales t = OrdenCompra::CalculaTotales(renglones, c.reglas);
        EXPECT_EQ(renglones.first().importe, dseg(c.importe));
        EXPECT_EQ(renglones.first().impuesto, dseg(c.impuesto));
        EXPECT_EQ(renglones.first().total, dseg(c.totalRenglon));
        EXPECT_EQ(t.subtotal, dseg(c.subtotal));
        EXPECT_EQ(t.impuesto, dseg(c.iva));
        EXPECT_EQ(t.total, dseg(c.total));
        if (renglones.size() > 1 && renglones.at(1).marcado) {
            EXPECT_EQ(renglones.at(1).importe, dseg("999"));
            EXPECT_EQ(renglones.at(1).total, dseg("999"));
        }
    }
}

} // namespace
} // namespace talvero::test
