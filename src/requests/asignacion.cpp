/*
 * Fills, checks and hands over the supplier and payment terms that AsignacionSolicitud keeps as
 * box texts. Carga empties the terms, then Activa reads the stored assignment through
 * CargaFormaPago and ValidaProveedor; Monto has to be set before Activa, which derives the
 * authorisation text from it. AceptaFormaPago opens and closes boxes by the flags of the chosen
 * payment form. Those enabled states are shared: Completa demands values only in open boxes, and
 * ParametrosFormaPago uses them to decide between a figure and a null.
 */
#include "requests/asignacion.h"

#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero {

namespace {

const QString kTituloError = QStringLiteral("ERROR");

// Box texts may carry money formatting, so thousands commas and the peso sign go before parsing:
// "$1,250.50" is read as 1250.50. Every comparison and calculation on a box goes through here.
Decimal valor(const QString& texto)
{
    return rGenerales::ValDecimal(QString(texto).remove(u',').remove(u'$').trimmed());
}

// A null column becomes an empty box rather than "0", which keeps "not given" apart from zero.
// Whole figures lose their decimals and the rest show two: 30.00 gives "30", 12.5 gives "12.50".
QString textoDe(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return {};
    const Decimal d = rGenerales::ValDecimal(v);
    return d.truncated(0) == d ? QString::number(d.toLongLong()) : d.toString(2);
}

// An invalid QVariant stands for "no value" in the parameter list, so a closed or blank box is not
// saved as zero. A typed "0" in an open box is still sent as 0.
QVariant siHay(bool habilitado, const QString& texto)
{
    if (!habilitado || texto.trimmed().isEmpty()) return {};
    return QVariant::fromValue(valor(texto));
}

} // namespace

// Both limits are compared on the exact decimal: 50000.99 still belongs to the first text and
// 50001 already to the second. The parsed literal is a valid number, so dereferencing the result
// is fine.
QString AsignacionSolicitud::TextoAutorizacion(const Decimal& monto)
{
    if (monto <= *Decimal::parse(u"0.001")) return {};
    return monto < Decimal(50001) ? QStringLiteral("DIRECCION ADMINISTRATIVA.") : QStringLiteral("COMITE DE COMPRAS.");
}

void AsignacionSolicitud::Carga()
{
    chAplicar = false;
    LimpiaFormaPago();
}

// Motivo and the supplier's boxes are left alone; only the payment terms are emptied, with their
// boxes closed so that Completa does not ask for them.
void AsignacionSolicitud::LimpiaFormaPago()
{
    for (int i = 0; i < 2; ++i) {
        FormaPago[i].clear();
        NombreFormaPago[i].clear();
        Dias[i].clear();
        Periodos[i].clear();
        DiasHabilitado[i] = PeriodosHabilitado[i] = false;
    }
    Porcentaje.clear();
    Importe.clear();
    Detalle.clear();
    Moneda.clear();
    NombreMoneda.clear();
    PorcentajeHabilitado = ImporteHabilitado = false;
    FormaPago1Habilitada = false;
    DetalleHabilitado = MonedaHabilitada = false;
}

void AsignacionSolicitud::Activa(qint32 folio)
{
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM COM_CuadroASIG WHERE SMSC_Consecutivo = ?"), {folio});
    // Without a stored row the boxes and the focus stay as Carga left them, and only the
    // authorisation text below is worked out.
    if (!rs.eof()) {
        Motivo = MenuModulo::NzTexto(rs.value(QStringLiteral("CUAA_Motivo")));
        ClaveProveedor = textoDe(rs.value(QStringLiteral("PRO_Clave")));
        CargaFormaPago(folio);
        // Reads ClaveProveedor, so it must come after that box is filled. It supplies the name and
        // telephone, and shows its message if the stored key is below 1.
        ValidaProveedor();
        Foco = QStringLiteral("btnACEPTAR");
    }
    Autorizacion = TextoAutorizacion(Monto);
}

// The procedure's first row fills the first payment and an optional second row fills the remaining
// balance. Boxes are only opened and filled, never emptied, so the terms must have been cleared
// beforehand, as Carga does.
void AsignacionSolicitud::CargaFormaPago(qint32 folio)
{
    db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_ObtenerFormaPago"), {false, folio});
    if (rs.eof()) return;
    FormaPago[0] = textoDe(rs.value(QStringLiteral("PAG_FormaPago")));
    NombreFormaPago[0] = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    const QVariant porcentaje = rs.value(QStringLiteral("PAG_PorcAnticipo"));
    // A null percentage means the form has no advance: both advance boxes stay closed and Completa
    // will not require them. The credit days below follow the same rule.
    if (porcentaje.isValid() && !porcentaje.isNull()) {
        Porcentaje = textoDe(porcentaje);
        Importe = textoDe(rs.value(QStringLiteral("PAG_ImporteAnticipo")));
        PorcentajeHabilitado = ImporteHabilitado = true;
    }
    const QVariant dias = rs.value(QStringLiteral("PAG_DiasCredito"));
    if (dias.isValid() && !dias.isNull()) {
        Dias[0] = textoDe(dias);
        Periodos[0] = textoDe(rs.value(QStringLiteral("PAG_Periodos")));
        DiasHabilitado[0] = PeriodosHabilitado[0] = true;
    }
    Detalle = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Detalle")));
    Moneda = textoDe(rs.value(QStringLiteral("TIM_Clave")));
    DetalleHabilitado = MonedaHabilitada = true;
    const db::Recordset moneda = gCnn.execute(
        QStringLiteral("SELECT TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"), {valor(Moneda).toLongLong()});
    NombreMoneda = moneda.eof() ? QString() : MenuModulo::NzTexto(moneda.value(0));
    // Detail and currency are taken from the first row, before moving on; the second row adds only
    // its form and its credit terms.
    rs.moveNext();
    if (rs.eof()) return;
    FormaPago[1] = textoDe(rs.value(QStringLiteral("PAG_FormaPago")));
    NombreFormaPago[1] = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    FormaPago1Habilitada = true;
    const QVariant dias1 = rs.value(QStringLiteral("PAG_DiasCredito"));
    if (dias1.isValid() && !dias1.isNull()) {
        Dias[1] = textoDe(dias1);
        Periodos[1] = textoDe(rs.value(QStringLiteral("PAG_Periodos")));
        DiasHabilitado[1] = PeriodosHabilitado[1] = true;
    }
}

// Everything that depends on the old code is closed first and reopened only from the catalogue
// row, so an unknown code leaves no terms of the previous form behind. A change in box 0 also
// empties box 1, while a change in box 1 keeps the advance.
void AsignacionSolicitud::AceptaFormaPago(int indice)
{
    if (indice < 0 || indice > 1) return;
    const qlonglong codigo = valor(FormaPago[indice]).toLongLong();
    if (indice == 0) DetalleHabilitado = codigo > 0;
    if (codigo == 0) NombreFormaPago[indice].clear();
    auto cierraPlazo = [this](int i) {
        Dias[i].clear();
        Periodos[i].clear();
        DiasHabilitado[i] = PeriodosHabilitado[i] = false;
    };
    cierraPlazo(1);
    if (indice == 0) {
        Porcentaje.clear();
        Importe.clear();
        PorcentajeHabilitado = ImporteHabilitado = false;
        cierraPlazo(0);
        FormaPago[1].clear();
        NombreFormaPago[1].clear();
        FormaPago1Habilitada = false;
    }
    // The remaining balance never takes the first payment's form (its box's restriction).
    if (indice == 1 && codigo == valor(FormaPago[0]).toLongLong()) return;
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT * FROM COM_FormaPago WHERE PAG_FormaPago = ?"), {codigo});
    if (rs.eof()) return;
    NombreFormaPago[indice] = MenuModulo::NzTexto(rs.value(QStringLiteral("PAG_Descripcion")));
    if (indice == 0) {
        // Only a form that leaves a balance to define opens the second form box. The filter keeps
        // its placeholder and its value in separate members, which must be set and cleared
        // together.
        if (MenuModulo::NzBooleano(rs.value(QStringLiteral("PAG_DefineRestante")))) {
            SaldoRestanteHabilitado = FormaPago1Habilitada = true;
            FiltroFormaPago1 = QStringLiteral("PAG_FormaPago <> ?");
            ValoresFiltroFormaPago1 = {codigo};
        } else {
            SaldoRestanteHabilitado = false;
            FiltroFormaPago1.clear();
            ValoresFiltroFormaPago1.clear();
            Foco = QStringLiteral("txtDetalleFormaPago");
        }
        MonedaHabilitada = !MenuModulo::NzBooleano(rs.value(QStringLiteral("PAG_SinDefinicionDePago")));
    }
    // The percentage flag wins over the term flag: with both set, the return leaves days and
    // periods closed.
    if (MenuModulo::NzBooleano(rs.value(QStringLiteral("PAG_Porcentaje")))) {
        PorcentajeHabilitado = ImporteHabilitado = true;
        Foco = QStringLiteral("txtPorc");
        return;
    }
    if (MenuModulo::NzBooleano(rs.value(QStringLiteral("PAG_Plazo")))) {
        DiasHabilitado[indice] = PeriodosHabilitado[indice] = true;
        // One period is proposed, so typing the days is enough for Completa to accept the term.
        // Foco names the box by index, for example "txtDias(1)" for the remaining balance.
        Periodos[indice] = QStringLiteral("1");
        Foco = QStringLiteral("txtDias(%1)").arg(indice);
    }
}

// Rounds to two decimals: 30 percent of a TotalSolicitud of 11600 writes "3480.00". When the
// amount would not change, neither text nor focus moves; an empty box is still filled, with "0.00"
// for a zero percentage.
void AsignacionSolicitud::CambiaPorcentaje()
{
    const Decimal porcentaje = valor(Porcentaje);
    const Decimal anterior = valor(Importe);
    const Decimal nuevo =
        porcentaje > Decimal(0) ? rGenerales::Redondea2(TotalSolicitud * porcentaje / Decimal(100)) : Decimal(0);
    if (nuevo == anterior && !Importe.isEmpty()) return;
    Importe = nuevo.toString(2);
    Foco = FormaPago1Habilitada ? QStringLiteral("txtFormaPago(1)") : QStringLiteral("txtDetalleFormaPago");
}

// Counterpart of CambiaPorcentaje, with the same rule for an unchanged figure. Testing Monto first
// also keeps the division away from zero.
void AsignacionSolicitud::CambiaImporte()
{
    const Decimal importe = valor(Importe);
    const Decimal anterior = valor(Porcentaje);
    // The percentage is of the amount without taxes; with no amount there is none to give.
    const Decimal nuevo =
        importe > Decimal(0) && Monto > Decimal(0) ? rGenerales::Redondea2(importe * Decimal(100) / Monto) : Decimal(0);
    if (nuevo == anterior && !Porcentaje.isEmpty()) return;
    Porcentaje = nuevo.toString(2);
    Foco = FormaPago1Habilitada ? QStringLiteral("txtFormaPago(1)") : QStringLiteral("txtDetalleFormaPago");
}

// Surrounding spaces do not count towards the three characters, so "  ok " is refused.
bool AsignacionSolicitud::ValidaMotivo() const
{
    if (Motivo.trimmed().size() >= 3) return true;
    MsgBox(QStringLiteral("Debe de especificar el MOTIVO por el cual se está asignando la solicitud..."), vbCritical,
           kTituloError);
    return false;
}

// The telephone is emptied before anything else so that it never belongs to an earlier supplier. A
// key without a row also returns true; the emptied NombreProveedor is then what tells it apart.
bool AsignacionSolicitud::ValidaProveedor()
{
    TelefonoProveedor.clear();
    const qlonglong clave = valor(ClaveProveedor).toLongLong();
    if (clave < 1) {
        MsgBox(QStringLiteral("Debe de especificar la CLAVE de PROVEEDOR..."), vbCritical, kTituloError);
        return false;
    }
    const db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT PRO_Nombre, PRO_Telefono FROM GEN_Proveedor WHERE PRO_Clave = ?"), {clave});
    if (rs.eof()) {
        NombreProveedor.clear();
        return true;
    }
    NombreProveedor = MenuModulo::NzTexto(rs.value(0));
    TelefonoProveedor = MenuModulo::NzTexto(rs.value(1));
    return true;
}

// Currency and first form are required in every case. An open percentage also requires the second
// form, because an advance leaves a balance to pay. Reason and supplier are not looked at here;
// they have their own checks.
bool AsignacionSolicitud::Completa() const
{
    auto cero = [](const QString& t) { return valor(t).isZero(); };
    if (cero(Moneda) || cero(FormaPago[0])) return false;
    if (PorcentajeHabilitado && (cero(Porcentaje) || cero(FormaPago[1]))) return false;
    for (int i = 0; i < 2; ++i)
        if (DiasHabilitado[i] && (cero(Dias[i]) || cero(Periodos[i]))) return false;
    return true;
}

bool AsignacionSolicitud::Acepta()
{
    if (!Completa()) {
        MsgBox(QStringLiteral("Los datos estan incompletos. Verifique"), vbInformation);
        return false;
    }
    chAplicar = true;
    return true;
}

// Part 2 reads the boxes of index 1 and any other part those of index 0. The advance belongs to
// part 1 alone, yet it is subtracted in both: a total of 11600 with 3480 advanced over 2 periods
// gives 4060.00 per period.
QVariantList AsignacionSolicitud::ParametrosFormaPago(int parte, qint32 folio, const Decimal& total) const
{
    const int i = parte == 2 ? 1 : 0;
    const QVariant anticipo = i == 0 ? siHay(PorcentajeHabilitado, Importe) : QVariant();
    const Decimal adelanto = PorcentajeHabilitado ? valor(Importe) : Decimal(0);
    const Decimal periodos = valor(Periodos[i]);
    // Each period pays what the advance leaves; no periods, no amount per period.
    QVariant porPeriodo;
    if (periodos > Decimal(0)) porPeriodo = QVariant::fromValue(rGenerales::Redondea2((total - adelanto) / periodos));
    // The values are matched by position, so their order and number must stay in step with the
    // procedure. Missing figures travel as invalid QVariants in their place instead of being left
    // out.
    return {folio,
            0,
            0,
            parte,
            QVariant::fromValue(valor(FormaPago[i])),
            i == 0 ? siHay(PorcentajeHabilitado, Porcentaje) : QVariant(),
            anticipo,
            siHay(DiasHabilitado[i], Dias[i]),
            periodos > Decimal(0) ? QVariant::fromValue(periodos) : QVariant(),
            porPeriodo,
            Detalle.trimmed(),
            QVariant::fromValue(valor(Moneda)),
            QVariant::fromValue(total)};
}

} // namespace talvero
