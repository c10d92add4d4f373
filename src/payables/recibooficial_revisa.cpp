// The checks of an official receipt before its save: dates, accounts, withholdings, budget lines,
// invoices and the previous-year journal entry, in the order the window shows them.
#include "payables/recibooficial_datos.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Recibos {

namespace {

// This title goes with keys that were not found, the other one with rows that are incomplete or
// lack an amount. Rejections built with {} in this place carry no title of their own.
const QString kTituloCuentas = QStringLiteral("Validacion de Cuentas contables en Recibos Oficiales");
const QString kTituloRecibos = QStringLiteral("Validación de Recibos oficiales");

// Expects the row number as the grid shows it, so callers pass the list index plus kPrimerRenglon:
// the first line, index 0, is reported as row 2.
QString DatosIncorrectos(int renglon)
{
    return QStringLiteral(
               "Los datos contables del renglon %1 estan incorrectos!!, \n Si el renglon es un error, favor de "
               "eliminarlo, sino favor de corregir")
        .arg(renglon);
}

// Existence is read from the name lookup: an account whose name comes back blank counts as
// missing, even if a record for it is there.
bool CuentaExiste(const QString& cuenta)
{
    return !ModContabilidad::NombreCuenta(cuenta.trimmed()).trimmed().isEmpty();
}
bool CCostoExiste(const QString& ccosto)
{
    return !ModContabilidad::NombreCCosto(ccosto.trimmed()).trimmed().isEmpty();
}

// The activity of a line's goal exists for its cost centre's first segment.
bool ActividadExiste(const RenglonRecibo& l)
{
    // Takes the text before the first space, so "A1 02 03" gives "A1"; a cost centre without
    // spaces is used whole.
    const QString primero = l.ccosto.trimmed().section(u' ', 0, 0);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM PPT_Actividades WHERE ACT_CCostos = ? AND "
                                                   "ACT_Meta = ? AND ACT_Clave = ?"),
                                    {primero, l.meta, l.actividad});
    return !rs.eof() && rs.value(0).toLongLong() > 0;
}

// The first grid row of a list: the lines and the withholdings sit under two heading rows.
constexpr int kPrimerRenglon = 2;

// The receipt's date and accounts.
std::optional<Rechazo> revisaEncabezado(const DatosRecibo& r, const TipoRecibo& tipo)
{
    // An invalid date and one in 1900 or earlier are both treated as not captured.
    if (!r.fecha.isValid() || r.fecha.year() <= 1900)
        return Rechazo{QStringLiteral("Es necesario capturar la fecha"), {}, Foco::Fecha};
    if (r.cuentaProv.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Es necesario capturar la Cuenta del proveedor."), {}, Foco::CuentaProv};
    // The next two accounts are conditional: this one depends on the kind of receipt, the I.V.A.
    // one on a general parameter.
    if (tipo.porComprobar && r.cuentaXComprobar.trimmed().isEmpty())
        return Rechazo{
            QStringLiteral("Es necesario capturar la Cuenta de Gastos por Comprobar."), {}, Foco::CuentaXComprobar};
    if (Parametros.PAR_SepararIVA && r.cuentaIVA.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Es necesario capturar la Cuenta de I.V.A."), {}, Foco::CuentaIVA};
    return std::nullopt;
}

// Each withholding with an account or an amount: both, and an account that exists.
std::optional<Rechazo> revisaRetenciones(const DatosRecibo& r)
{
    for (int i = 0; i < r.retenciones.size(); ++i) {
        const RetencionRecibo& ret = r.retenciones.at(i);
        const bool conCuenta = !ret.cuenta.trimmed().isEmpty();
        // Blank rows are skipped rather than ending the loop, so gaps between withholdings are
        // accepted. Past this line a row without account must have an amount, which is what the
        // next message quotes.
        if (!conCuenta && ret.importe.isZero()) continue;
        if (!conCuenta)
            return Rechazo{QStringLiteral("El renglon con importe de $ %1 Tiene los datos de Cuenta incompletos ó "
                                          "incorrectos ")
                               .arg(TextoTotal(ret.importe)),
                           kTituloRecibos, Foco::Retenciones, i};
        // The message and the rejection number the row differently: for the third withholding i is
        // 2, the text says 4 and the Rechazo carries 2.
        if (!CuentaExiste(ret.cuenta))
            return Rechazo{DatosIncorrectos(i + kPrimerRenglon), kTituloCuentas, Foco::Retenciones, i};
        if (ret.importe.isZero())
            return Rechazo{QStringLiteral("El renglon con cuenta %1 No tiene Importe ").arg(ret.cuenta.trimmed()),
                           kTituloRecibos, Foco::Retenciones, i};
    }
    return std::nullopt;
}

// Whether a line's account, and where the budget asks for them its cost centre and activity, exist.
bool claveDeRenglonExiste(const RenglonRecibo& l)
{
    if (!CuentaExiste(l.cuenta)) return false;
    // EMP_PttosValidarSoloCuenta wins over the other settings: with it on, the account alone
    // decides. Otherwise cost centre and activity are looked at if the parameter asks for them or
    // if the account itself uses cost centres.
    if (Parametros.EMP_PttosValidarSoloCuenta ||
        !(Parametros.EMP_PttosValidarCuentayCCosto || ModContabilidad::CuentaUsaCCosto(l.cuenta.trimmed())))
        return true;
    // An empty cost centre is not refused here; only a typed one has to exist. The activity check
    // below still runs with it when goals are in use.
    if (!l.ccosto.trimmed().isEmpty() && !CCostoExiste(l.ccosto)) return false;
    // The activity query runs only when EMP_UsaMetas is on.
    return !Parametros.EMP_UsaMetas || ActividadExiste(l);
}

// Each line with an account, a cost centre or an amount: its keys, which exist, and an amount;
// `negativo` tells whether one of them is below 0.
std::optional<Rechazo> revisaRenglones(const DatosRecibo& r, bool& negativo)
{
    for (int i = 0; i < r.renglones.size(); ++i) {
        const RenglonRecibo& l = r.renglones.at(i);
        const bool conCuenta = !l.cuenta.trimmed().isEmpty();
        // A cost centre alone is enough to keep the row in the check, and it is then refused for
        // its missing account, with an amount of zero in the text.
        if (!conCuenta && l.ccosto.trimmed().isEmpty() && l.importe.isZero()) continue;
        if (!conCuenta)
            return Rechazo{QStringLiteral("El renglon con importe de $ %1 Tiene los datos de Cuenta o Centro de costo "
                                          "Incompletos ó incorrectos ")
                               .arg(TextoTotal(l.importe)),
                           kTituloRecibos, Foco::Renglones, i};
        if (!claveDeRenglonExiste(l))
            return Rechazo{DatosIncorrectos(i + kPrimerRenglon), kTituloCuentas, Foco::Renglones, i};
        if (l.importe.isZero())
            return Rechazo{QStringLiteral("El renglon con cuenta %1 %2 No tiene Importe ")
                               .arg(l.cuenta.trimmed(), l.ccosto.trimmed()),
                           kTituloRecibos, Foco::Renglones, i};
        // The flag is only ever raised here, so the caller must start it at false. It covers all
        // lines only when the function returns nullopt, because a rejection leaves the rest
        // unread.
        if (l.importe < Decimal()) negativo = true;
    }
    return std::nullopt;
}

// Each invoice typed, complete; and, where the kind compares them, their total the receipt's.
std::optional<Rechazo> revisaFacturas(const DatosRecibo& r, const TipoRecibo& tipo)
{
    for (int i = 0; i < r.facturas.size(); ++i) {
        const Inventario::FacturaEntrada& f = r.facturas.at(i);
        if (f.vacia()) continue;
        // Invoices are numbered from 1 in the message, without the heading offset used for lines
        // and withholdings. PAR_XMLFactura is handed on to the completeness test.
        if (!Inventario::FacturaCompleta(f, Parametros.PAR_XMLFactura))
            return Rechazo{QStringLiteral("Los datos de la factura en el renglón %1 estan incorrectos!!, \n Si el "
                                          "renglon es un error, favor de eliminarlo, de lo contrario corregir.")
                               .arg(i + 1),
                           {},
                           Foco::Facturas,
                           i};
    }
    // Both sides are rounded to 2 decimals before comparing, so 100.004 against 100.00 is no
    // difference. The rejection points to row 0 because the mismatch belongs to the whole list.
    if (tipo.comparaFacturas && Inventario::TotalFacturas(r.facturas).rounded(2) != TotalRecibo(r).rounded(2))
        return Rechazo{
            QStringLiteral("El total del recibo no es igual al total de las facturas indicadas. Verifique..."),
            {},
            Foco::Facturas,
            0};
    return std::nullopt;
}

// A receipt of a former year: the entry it was exercised with.
std::optional<Rechazo> revisaEjercido(const DatosRecibo& r)
{
    // The general message appears only when number, type and date are all missing. With just the
    // date typed, this test passes and the one for the number answers instead, so the focus lands
    // on the first field still lacking.
    if (r.poliza.trimmed().isEmpty() && r.tipoPol.trimmed().isEmpty() && !r.fechaEjercido.isValid())
        return Rechazo{QStringLiteral("Debe indicar los datos  de la póliza con el que se ejercio el recibo oficial"),
                       {},
                       Foco::Ejercer};
    if (r.numeroPoliza() == 0)
        return Rechazo{
            QStringLiteral("Debe indicar el no. de póliza con el que se ejercio el recibo oficial"), {}, Foco::Poliza};
    if (r.tipoPol.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Debe indicar el tipo de póliza con el que se ejercio el recibo oficial"),
                       {},
                       Foco::TipoPoliza};
    if (!r.fechaEjercido.isValid())
        return Rechazo{QStringLiteral("Debe indicar la fecha ejercido con el que se ejercio el recibo oficial"),
                       {},
                       Foco::FechaEjercido};
    return std::nullopt;
}

} // namespace

// Runs the checks one after another and returns the first rejection; nullopt means that none
// refused the receipt. Besides checking, it may talk to the user: a negative line opens a question
// and then calls pideClave.
std::optional<Rechazo> RevisaRecibo(const DatosRecibo& r, Modo modo, const std::function<bool()>& pideClave)
{
    const TipoRecibo& tipo = Tipo(r.tipo);
    if (auto x = revisaEncabezado(r, tipo)) return x;
    if (tipo.retenciones)
        if (auto x = revisaRetenciones(r)) return x;
    bool negativo = false;
    if (auto x = revisaRenglones(r, negativo)) return x;
    bool autorizado = true;
    // The password is requested only after a Yes, since && stops at the first false. An empty
    // pideClave counts as no authorisation.
    if (negativo) {
        autorizado =
            MsgBox(QStringLiteral("Hay un importe negativo en el recibo \n Para grabarlo así, requiere Autorización "
                                  "\n\nContinuar  ??"),
                   vbYesNo + vbQuestion) == vbYes &&
            pideClave && pideClave();
    }
    if (Parametros.PAR_CapturaFacturas)
        if (auto x = revisaFacturas(r, tipo)) return x;
    // The refusal is held back until the invoices are checked, so an invoice rejection is returned
    // ahead of it. It carries no text, only the focus on the lines.
    if (!autorizado) return Rechazo{QString(), {}, Foco::Renglones};
    if (modo == Modo::Anterior) return revisaEjercido(r);
    return std::nullopt;
}

} // namespace talvero::Recibos
