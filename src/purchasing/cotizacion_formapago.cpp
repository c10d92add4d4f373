/*
 * Holds the payment terms of a quotation answer as plain state, index 0 being the first payment
 * and index 1 the remaining balance. Terms arrive through Carga or through the box events:
 * CambiaForma reads the form's flags and opens the boxes it needs, CambiaPorcentaje and
 * CambiaImporte derive each other's box, and Acepta looks for missing values before it sets
 * definida. ParametrosGuardado, Parte and Texto then read the same boxes, so whether a box is
 * enabled also decides what is written and shown.
 */
#include "purchasing/cotizacion_formapago.h"

#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero::RespuestaCotizacion {

using Cotizaciones::ValorCelda;

namespace {

void vacia(Caja& c, bool habilitada = false)
{
    c.texto.clear();
    c.habilitada = habilitada;
}

bool vacio(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

const QString kTituloDatos = QStringLiteral("DATOS");

} // namespace

// Assigning a newly made object resets definida, saldoRestante, sinDefinicion and the second
// form's restriction along with the boxes, so a new field with a default value is covered too.
void MarcoFormaPago::Limpia()
{
    *this = MarcoFormaPago();
    forma[0].habilitada = true;
}

// The first row fills the first payment and a second row, if there is one, the remaining balance;
// later rows are not read. Boxes the rows do not fill keep what they had, so call Limpia first
// when the object already holds terms.
void MarcoFormaPago::Carga(const Cotizaciones::LlaveCotizacion& llave)
{
    db::Recordset rs =
        gCnn.callProcedure(QStringLiteral("COM_ObtenerFormaPago"), {1, llave.consecutivo, llave.grupo, llave.numero});
    if (rs.eof()) return;
    // One stored row is enough for the terms to count as defined, without passing through Acepta.
    definida = true;
    const auto texto = [&rs](const char* c) { return MenuModulo::NzTexto(rs.value(QLatin1String(c))); };
    forma[0] = {texto("PAG_FormaPago"), true};
    nombreForma[0] = texto("PAG_Descripcion");
    const db::Recordset banderas =
        gCnn.execute(QStringLiteral("SELECT PAG_SinDefinicionDePago FROM COM_FormaPago WHERE PAG_FormaPago = ?"),
                     {MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_FormaPago")))});
    sinDefinicion = !banderas.eof() && MenuModulo::NzBooleano(banderas.value(0));
    // The advance boxes open only when the percentage is not null and the amount is above zero.
    // Their enabled state is what later makes ParametrosGuardado and Parte include the advance.
    if (!vacio(rs.value(QStringLiteral("PAG_PorcAnticipo"))) &&
        MenuModulo::NzDecimal(rs.value(QStringLiteral("PAG_ImporteAnticipo"))) > Decimal()) {
        porcentaje = {texto("PAG_PorcAnticipo"), true};
        importe = {MenuModulo::NzDecimal(rs.value(QStringLiteral("PAG_ImporteAnticipo"))).toString(2), true};
    }
    if (MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_DiasCredito"))) > 0) {
        dias[0] = {texto("PAG_DiasCredito"), true};
        periodos[0] = {texto("PAG_Periodos"), true};
    }
    detalle = {texto("PAG_Detalle"), true};
    moneda = {texto("TIM_Clave"), true};
    const db::Recordset nombre =
        gCnn.execute(QStringLiteral("SELECT TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"),
                     {MenuModulo::NzLargo(rs.value(QStringLiteral("TIM_Clave")))});
    nombreMoneda = nombre.eof() ? QString() : MenuModulo::NzTexto(nombre.value(0));
    rs.moveNext();
    if (rs.eof()) return;
    saldoRestante = true;
    // The same exclusion that CambiaForma sets up: the balance's catalogue leaves out the first
    // payment's form.
    restriccionSegunda = QStringLiteral("PAG_FormaPago <> ") + forma[0].texto;
    forma[1] = {texto("PAG_FormaPago"), true};
    nombreForma[1] = texto("PAG_Descripcion");
    if (MenuModulo::NzLargo(rs.value(QStringLiteral("PAG_DiasCredito"))) > 0) {
        dias[1] = {texto("PAG_DiasCredito"), true};
        periodos[1] = {texto("PAG_Periodos"), true};
    }
}

// Dependent boxes are closed before the form is looked up, so an unknown number leaves them
// closed. A change of the first form also resets the second payment, whose availability depends on
// it; a change of the second clears only its own days and periods.
MarcoFormaPago::CambioForma MarcoFormaPago::CambiaForma(int parte)
{
    CambioForma cambio;
    const qint32 numero = MenuModulo::NzLargo(forma[parte].texto);
    if (parte == 0) detalle.habilitada = numero > 0;
    if (numero == 0) nombreForma[parte].clear();
    if (parte == 1) {
        vacia(dias[1]);
        vacia(periodos[1]);
    } else {
        vacia(porcentaje);
        vacia(importe);
        vacia(dias[0]);
        vacia(periodos[0]);
        vacia(forma[1]);
        nombreForma[1].clear();
        vacia(dias[1]);
        vacia(periodos[1]);
    }
    // The remaining balance never takes the first payment's own form.
    if (parte == 1 && numero == MenuModulo::NzLargo(forma[0].texto)) return cambio;
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM COM_FormaPago WHERE PAG_FormaPago = ?"), {numero});
    if (rs.eof()) return cambio;
    cambio.encontrada = true;
    nombreForma[parte] = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    const auto bandera = [&rs](const char* c) { return MenuModulo::NzBooleano(rs.value(QLatin1String(c))); };
    if (parte == 0) {
        vacia(forma[1]);
        nombreForma[1].clear();
        saldoRestante = bandera("PAG_DefineRestante");
        forma[1].habilitada = saldoRestante;
        // For form 3 with PAG_DefineRestante the text is "PAG_FormaPago <> 3"; without that flag
        // it is empty and the second box stays closed.
        restriccionSegunda = saldoRestante ? QStringLiteral("PAG_FormaPago <> ") + QString::number(numero) : QString();
        sinDefinicion = bandera("PAG_SinDefinicionDePago");
        moneda.habilitada = !sinDefinicion;
    }
    // The percentage flag wins over the term flag: with both set, the advance boxes open and the
    // days stay closed.
    if (bandera("PAG_Porcentaje")) {
        porcentaje.habilitada = true;
        importe.habilitada = true;
        cambio.foco = FocoFormaPago::Porcentaje;
    } else if (bandera("PAG_Plazo")) {
        dias[parte].habilitada = true;
        // Periods start at 1, so unless the user changes it the whole base is saved as a single
        // period.
        periodos[parte] = {QStringLiteral("1"), true};
        cambio.foco = parte == 0 ? FocoFormaPago::Dias0 : FocoFormaPago::Dias1;
    }
    return cambio;
}

FocoFormaPago MarcoFormaPago::siguienteDespuesDeAnticipo() const
{
    return forma[1].habilitada ? FocoFormaPago::Forma1 : FocoFormaPago::Detalle;
}

// With a total of 1,250 and 30 percent the amount becomes 375.00. When the amount already agrees
// nothing is rewritten, so two boxes that update each other come to rest instead of going round.
FocoFormaPago MarcoFormaPago::CambiaPorcentaje(const Decimal& total)
{
    const Decimal valor = ValorCelda(porcentaje.texto);
    const Decimal nuevo = valor > Decimal() ? rGenerales::Redondea2(total * valor / Decimal(100)) : Decimal();
    if (!importe.texto.isEmpty() && ValorCelda(importe.texto) == nuevo) return FocoFormaPago::Ninguno;
    importe.texto = nuevo.toString(2);
    return valor > Decimal() ? siguienteDespuesDeAnticipo() : FocoFormaPago::Ninguno;
}

FocoFormaPago MarcoFormaPago::CambiaImporte(const Decimal& total)
{
    // An emptied amount leaves the percentage as it is; it is not read as zero.
    if (importe.texto.trimmed().isEmpty()) return FocoFormaPago::Ninguno;
    const Decimal valor = ValorCelda(importe.texto);
    // A quotation without a total has no share to show: the percentage stays 0.
    const Decimal nuevo =
        valor > Decimal() && total > Decimal() ? rGenerales::Redondea4(valor * Decimal(100) / total) : Decimal();
    // The inverse of CambiaPorcentaje: 75 out of 300 gives 25, and 25 percent of 300 gives 75
    // again, so the return step finds both boxes in agreement and stops.
    if (!porcentaje.texto.isEmpty() && ValorCelda(porcentaje.texto) == nuevo) return FocoFormaPago::Ninguno;
    porcentaje.texto = nuevo.toString();
    return valor > Decimal() ? siguienteDespuesDeAnticipo() : FocoFormaPago::Ninguno;
}

FocoFormaPago MarcoFormaPago::CambiaPlazo(int parte) const
{
    if (parte == 1) return FocoFormaPago::Detalle;
    return siguienteDespuesDeAnticipo();
}

// The checks stop at the first missing value, and a closed percentage or days box is not asked
// for.
FocoFormaPago MarcoFormaPago::Acepta()
{
    const auto cero = [](const Caja& c) { return ValorCelda(c.texto).isZero(); };
    if (MenuModulo::NzLargo(forma[0].texto) < 1) {
        MsgBox(QStringLiteral("Debe especificar la forma de pago"), vbOKOnly, kTituloDatos);
        return FocoFormaPago::Forma0;
    }
    if (porcentaje.habilitada && cero(porcentaje)) {
        MsgBox(QStringLiteral("Debe especificar el porcentaje de la forma de pago"), vbOKOnly, kTituloDatos);
        return FocoFormaPago::Porcentaje;
    }
    if (dias[0].habilitada && cero(dias[0])) {
        MsgBox(QStringLiteral("Debe especificar los días de la forma de pago"), vbOKOnly, kTituloDatos);
        return FocoFormaPago::Dias0;
    }
    if (saldoRestante && dias[1].habilitada && cero(dias[1])) {
        MsgBox(QStringLiteral("Debe especificar los días de la forma de pago del saldo restante"), vbOKOnly,
               kTituloDatos);
        return FocoFormaPago::Dias1;
    }
    // A form with sinDefinicion is let through without a currency, because CambiaForma closes the
    // currency box for it.
    if (cero(moneda) && !sinDefinicion) {
        MsgBox(QStringLiteral("Debe especificar el tipo de moneda de la forma de pago"), vbOKOnly, kTituloDatos);
        return FocoFormaPago::Moneda;
    }
    definida = true;
    return FocoFormaPago::Observaciones;
}

// The values go by position, so their order is the contract with the procedure. Advance, days and
// periods that do not apply stay empty variants, which keeps them apart from a real zero.
QVariantList MarcoFormaPago::ParametrosGuardado(int parte, const Cotizaciones::LlaveCotizacion& llave,
                                                const Decimal& total) const
{
    const auto decimal = [](const Decimal& d) { return QVariant::fromValue(d); };
    const QVariant nada;
    const qint32 nPeriodos = MenuModulo::NzLargo(periodos[parte].texto);
    QVariant porcentajeAnticipo, importeAnticipo, porPeriodo;
    if (parte == 0 && porcentaje.habilitada) {
        porcentajeAnticipo = decimal(ValorCelda(porcentaje.texto));
        importeAnticipo = decimal(ValorCelda(importe.texto));
    }
    if (nPeriodos > 0) {
        // With a total of 1,000, an advance of 300 and 2 periods, the balance gives (1,000 - 300)
        // / 2 = 350 per period, while the first payment divides the whole total. The test for
        // periods above zero also guards the division.
        const Decimal base = parte == 0 ? total : total - ValorCelda(importe.texto);
        porPeriodo = decimal(base / Decimal(nPeriodos));
    }
    return {llave.consecutivo,
            llave.grupo,
            llave.numero,
            parte + 1,
            MenuModulo::NzLargo(forma[parte].texto),
            porcentajeAnticipo,
            importeAnticipo,
            dias[parte].habilitada ? QVariant(MenuModulo::NzLargo(dias[parte].texto)) : nada,
            nPeriodos > 0 ? QVariant(nPeriodos) : nada,
            porPeriodo,
            detalle.texto,
            MenuModulo::NzLargo(moneda.texto),
            decimal(total)};
}

// Advance, days and periods are set only where their boxes are in use; otherwise they keep the
// defaults of ParteFormaPago.
ParteFormaPago MarcoFormaPago::Parte(int parte) const
{
    ParteFormaPago p;
    p.forma = MenuModulo::NzLargo(forma[parte].texto);
    p.descripcion = nombreForma[parte];
    if (parte == 0 && porcentaje.habilitada) {
        p.porcentaje = ValorCelda(porcentaje.texto);
        p.importeAnticipo = ValorCelda(importe.texto);
    }
    if (dias[parte].habilitada) p.dias = MenuModulo::NzLargo(dias[parte].texto);
    if (!periodos[parte].texto.trimmed().isEmpty()) p.periodos = MenuModulo::NzLargo(periodos[parte].texto);
    return p;
}

TextoFormaPago MarcoFormaPago::Texto() const
{
    if (!definida) return {};
    std::optional<ParteFormaPago> restante;
    // The enabled box, not its number, decides whether there is a balance part, so an open box
    // without a form yet still passes one with form 0.
    if (forma[1].habilitada) restante = Parte(1);
    return ArmaTextoFormaPago(Parte(0), restante);
}

} // namespace talvero::RespuestaCotizacion
