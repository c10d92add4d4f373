// The order's arithmetic: line amounts, taxes and totals with the one-cent rule, the cent
// arrows of the totals, and the activity-log summary of the lines.
#include "purchasing/ordencompra.h"
#include "purchasing/ordencompra_p.h"

#include "core/platform/printmask.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"

namespace talvero::OrdenCompra {

using detalle::empresaContiene;
using detalle::kMilesima;

namespace {

const Decimal kCentavo = Decimal::fromRaw(Decimal::unit() / 100);

} // namespace

Reglas Reglas::Sesion(Calculo calculo)
{
    Reglas r;
    r.decimalesRedondeo = Parametros.PAR_DecimalesRedondeo;
    r.sinAjustePorRenglon = empresaContiene("ZORUMAS DE VELASMO");
    r.lineasEnCeroImprimen = empresaContiene("TECNOLOGICA DE TORVANEL");
    r.calculo = calculo;
    return r;
}

Decimal AjusteCentavo(Decimal impuesto, Decimal referencia)
{
    if (impuesto.isZero()) return impuesto;
    const long long centavos = ((referencia - referencia.truncated(0)) * Decimal(100)).toLongLong();
    if (centavos == 1) return impuesto - kCentavo;
    if (centavos == 99) return impuesto + kCentavo;
    return impuesto;
}

namespace {

// Quantity x price, tax at the line's rate, no cent rule; the totals add the lines up.
Totales totalesSimples(QList<Renglon>& renglones)
{
    Totales t;
    for (Renglon& r : renglones) {
        r.importe = r.cantidad * r.precio;
        const Decimal tasa = r.tasa.value_or(Decimal());
        r.impuesto = tasa > Decimal() ? rGenerales::Redondea2(tasa / Decimal(100) * r.importe) : Decimal();
        r.total = r.importe + r.impuesto;
        t.subtotal += r.importe;
        t.impuesto += r.impuesto;
        t.sumaTotales += r.total;
        if (r.total < kMilesima) t.renglonEnCero = true;
    }
    t.total = t.sumaTotales;
    return t;
}

// What the order still has once its marked lines are cancelled: each unmarked line's pending
// quantity at its price, with the tax the loader gave it for that pending part.
Totales totalesRemanentes(QList<Renglon>& renglones)
{
    Totales t;
    for (Renglon& r : renglones) {
        if (r.marcado) continue;
        r.importe = rGenerales::Redondea2(r.cantidad * r.precio);
        if (r.importe.isZero()) continue;
        r.total = r.importe + r.impuesto;
        t.subtotal += r.importe;
        t.impuesto += r.impuesto;
        t.sumaTotales += r.total;
    }
    t.total = t.sumaTotales;
    return t;
}

} // namespace

Totales CalculaTotales(QList<Renglon>& renglones, const Reglas& reglas)
{
    if (reglas.calculo == Calculo::Simple) return totalesSimples(renglones);
    if (reglas.calculo == Calculo::Remanente) return totalesRemanentes(renglones);
    const auto redondeaImpuesto = [&reglas](Decimal x) {
        return reglas.decimalesRedondeo == 2 ? rGenerales::Redondea2(x) : rGenerales::Redondea4(x);
    };
    // The issued order's windows keep the amount as the order's money holds it (four decimals);
    // the order windows take it to cents first.
    const auto importeDe = [&reglas](const Renglon& r) {
        return reglas.calculo == Calculo::Redondeada ? (r.cantidad * r.precio).rounded(4)
                                                     : rGenerales::Redondea2(r.cantidad * r.precio);
    };
    Totales t;
    Decimal subtotal, impuesto;
    for (Renglon& r : renglones) {
        r.importe = importeDe(r);
        const Decimal tasa = r.tasa.value_or(Decimal());
        r.impuesto = tasa > Decimal() ? redondeaImpuesto(r.importe * tasa / Decimal(100)) : Decimal();
        if (!reglas.sinAjustePorRenglon) {
            // The line's amount is what is left after the tax, moved with it by the cent rule.
            const Decimal neto = rGenerales::Redondea2(r.importe - r.impuesto);
            r.impuesto = AjusteCentavo(r.impuesto, rGenerales::Redondea2(neto + r.impuesto));
            r.importe = (neto + r.impuesto).rounded(2);
        }
        r.total = r.importe + r.impuesto;
        subtotal += r.importe;
        impuesto += r.impuesto;
        t.sumaTotales += r.total;
        if (r.total < kMilesima) t.renglonEnCero = true;
    }
    t.subtotal = rGenerales::Redondea2(subtotal);
    t.impuesto = rGenerales::Redondea2(impuesto);
    t.impuesto = AjusteCentavo(t.impuesto, rGenerales::Redondea2(t.subtotal + t.impuesto));
    t.total = t.subtotal + t.impuesto;
    return t;
}

void AjustaSubtotal(Totales& totales, int sentido)
{
    totales.subtotal = std::max(Decimal(), totales.subtotal + (sentido > 0 ? kCentavo : -kCentavo));
    totales.total = totales.subtotal + totales.impuesto;
}

void AjustaImpuesto(Totales& totales, int sentido)
{
    totales.impuesto = std::max(Decimal(), totales.impuesto + (sentido > 0 ? kCentavo : -kCentavo));
    totales.total = totales.subtotal + totales.impuesto;
}

QString TextoTotal(Decimal importe)
{
    return printmask::formatoNumero(importe, u"###,###.#0");
}

QString DatosBITdeOC(const QList<Renglon>& renglones)
{
    int productos = 0;
    Decimal cantidad;
    Decimal importe;
    for (const Renglon& r : renglones) {
        if (r.codigo.trimmed().isEmpty()) continue;
        ++productos;
        cantidad = (cantidad + r.cantidad).roundedHalfEven(0);
        importe += r.importe + r.impuesto;
    }
    return QStringLiteral(" con Productos/Servicios = ") + QString::number(productos) +
           QStringLiteral(" Cantidad Total OC = ") + printmask::formatoNumero(cantidad, u"#,##0.0000") +
           QStringLiteral("  Importe Total OC = $ ") + printmask::formatoNumero(importe, u"#,##0.00");
}

QString Orden::titulo() const
{
    switch (tipo) {
    case Tipo::Cotizacion:
        return QString::fromUtf8(kTituloCotizacion);
    case Tipo::Directa:
        return QString::fromUtf8(kTituloDirecta);
    case Tipo::Reimpresion:
        break;
    }
    return QString::fromUtf8(kTituloReimpresion);
}

} // namespace talvero::OrdenCompra
