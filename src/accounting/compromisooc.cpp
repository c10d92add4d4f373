// The commitment report's rows of a purchase order (accounting/compromisooc.h).
#include "accounting/compromisooc.h"

#include "accounting/ordenesdeldia.h"
#include "accounting/polizas.h"
#include "accounting/presupuesto.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::Polizas {

// The rows keep the order in which the procedure gives them, and ReportaCuentasOC depends on it: a
// row whose code names no program takes the program of the row before.
QList<CuentaOC> CuentasDeOC(db::Connection& cnn, qint32 orden)
{
    QList<CuentaOC> cuentas;
    // CuentaOC is filled by position, so these values must follow the order of its fields; the
    // text fields could be swapped without any complaint from the compiler.
    for (db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_Corvi_ListaCuentasOC"), {orden}); !rs.eof();
         rs.moveNext())
        cuentas.append({MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))).trimmed(),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto"))),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("Partida"))),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("SoloCCosto"))),
                        rGenerales::AMoneda(MenuModulo::NzDecimal(rs.value(QStringLiteral("Importe")))),
                        MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date()});
    return cuentas;
}

// Repeated pairs are kept here, since CompletaEnConexion skips what it already holds. The cost
// centre is passed on untouched because it forms part of the budget's key.
QList<std::pair<QString, QString>> NombresCuentas::De(const QList<CuentaOC>& cuentas)
{
    QList<std::pair<QString, QString>> pares;
    for (const CuentaOC& c : cuentas)
        pares.append({c.cuenta.trimmed(), c.ccosto});
    return pares;
}

// Names are held by account alone and budgets by account and cost centre, so the two are tested
// apart. Account 100 with cost centres A and B costs one reading of the name and two of the
// budget.
void NombresCuentas::CompletaEnConexion(const QList<std::pair<QString, QString>>& cuentas)
{
    for (const auto& [cuenta, ccosto] : cuentas) {
        const QString c = cuenta.trimmed();
        // The test is on the key, not on the value: an account whose name came back empty is not
        // asked for again.
        if (!nombres_.contains(c)) nombres_.insert(c, ModContabilidad::NombreCuentaEnConexion(c));
        const QString k = llave(c, ccosto);
        if (!presupuestos_.contains(k))
            presupuestos_.insert(k, ModContabilidad::PresupuestoModificadoEnConexion(c, ccosto, 0));
    }
}

// The caller receives its own copy. When the day's names are used, that copy also holds the
// accounts read for earlier receipts, and accounts completed later do not show up in it.
NombresCuentas NombresCuentas::LeeEnConexion(const QList<std::pair<QString, QString>>& cuentas)
{
    // A day's receipts step reads each account once for all its receipts.
    if (OrdenesDelDia* dia = OrdenesDelDia::De(gCnn)) {
        dia->Nombres().CompletaEnConexion(cuentas);
        return dia->Nombres();
    }
    NombresCuentas n;
    n.CompletaEnConexion(cuentas);
    return n;
}

// With nothing to read, the empty result comes back before any accounting connection is asked for.
NombresCuentas NombresCuentas::Lee(const QList<std::pair<QString, QString>>& cuentas, bool leer)
{
    if (!leer || cuentas.isEmpty()) return {};
    return ModContabilidad::EnConexionContable<NombresCuentas>([&cuentas] { return LeeEnConexion(cuentas); },
                                                               NombresCuentas{});
}

void EscribeRenglonCompromisoOC(db::Connection& cnn, const RenglonCompromisoOC& r)
{
    const QVariant importe = QVariant::fromValue(r.importe);
    // The procedure takes its values by position. The amount goes in twice, the month as two
    // digits (March is "03"), and an entry without a payment date sends a null in that place.
    cnn.callProcedure(
        QStringLiteral("COM_Corvi_ActualizaReporteCompromisoOC"),
        {TextoNoNulo(r.programa), TextoNoNulo(r.subprograma), TextoNoNulo(r.nombreCuenta), TextoNoNulo(r.cuenta),
         TextoNoNulo(r.ccosto), r.fecha.toString(QStringLiteral("yyyyMMdd")),
         r.fechaPoliza.isValid() ? QVariant(r.fechaPoliza.toString(QStringLiteral("yyyyMMdd"))) : QVariant(), r.orden,
         TextoNoNulo(r.poliza), TextoNoNulo(r.partida), TextoNoNulo(r.beneficiario), importe, importe,
         QStringLiteral("%1").arg(r.fecha.month(), 2, 10, QLatin1Char('0')), QVariant::fromValue(r.presupuesto),
         r.conPoliza, r.marca});
}

// A code that names no program is remembered too, as an empty optional. That is why the day's list
// is asked with contains() first: its value alone would not tell "not read yet" from "read, and
// none".
std::optional<std::pair<QString, QString>> ProgramaDeCodigo(db::Connection& cnn, const QString& codigo)
{
    OrdenesDelDia* dia = OrdenesDelDia::De(cnn);
    if (dia && dia->Programas().contains(codigo)) return dia->Programas().value(codigo);
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), {TextoNoNulo(codigo)});
    std::optional<std::pair<QString, QString>> programa;
    if (!rs.eof())
        programa = std::pair{MenuModulo::NzTexto(rs.value(QStringLiteral("Programa"))),
                             MenuModulo::NzTexto(rs.value(QStringLiteral("SubPrograma")))};
    if (dia) dia->Programas().insert(codigo, programa);
    return programa;
}

// No row, a null and an empty text all give nullopt. The difference matters to a movement's budget
// item, where value_or would let an empty text that is present replace the item of every row.
std::optional<QString> PartidaAlternaDeSolicitud(db::Connection& cnn, qint32 solicitud)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT D.INV_DestinoPartidaAlterna FROM COM_SolicMaterialC S INNER JOIN INV_DestinosPartidas "
                       "D ON D.EMP_Clave = ? AND D.INV_DestinoClave = S.TOD_Clave WHERE S.SMSC_Consecutivo = ?"),
        {gEmpClave, solicitud});
    if (rs.eof() || rs.value(0).isNull()) return std::nullopt;
    const QString alterna = MenuModulo::NzTexto(rs.value(0));
    if (alterna.isEmpty()) return std::nullopt;
    return alterna;
}

void ReportaCuentasOC(db::Connection& cnn, qint32 orden, const QList<CuentaOC>& cuentas,
                      const MovimientoCompromisoOC& m, const NombresCuentas& nombres)
{
    // Declared outside the loop so that they carry over from row to row; they stay empty until a
    // first row names a program.
    QString programa, subprograma;
    for (const CuentaOC& c : cuentas) {
        // Positions count from 0: a cost centre "0011502" gives the code "15". One of three
        // characters or fewer gives an empty code, which is looked up like the others.
        if (const auto p = ProgramaDeCodigo(cnn, c.ccosto.mid(3, 2))) std::tie(programa, subprograma) = *p;
        RenglonCompromisoOC r;
        r.programa = programa;
        r.subprograma = subprograma;
        r.nombreCuenta = nombres.nombre(c.cuenta);
        r.cuenta = c.cuenta.trimmed();
        // Only the printed cost centre is blanked when budgets are checked by account alone; the
        // budget below is still looked up with the full one.
        r.ccosto = Parametros.EMP_PttosValidarSoloCuenta ? QString() : c.soloCCosto;
        r.fecha = c.fecha;
        r.fechaPoliza = m.fechaPoliza;
        r.orden = orden;
        r.poliza = m.poliza;
        r.partida = m.partida.value_or(c.partida);
        r.beneficiario = m.beneficiario;
        // With signo -1 an amount of 1500 is written as -1500, a release.
        r.importe = c.importe * Decimal(m.signo);
        // The key is c.ccosto, the one De() hands over for reading, not soloCCosto. A pair that
        // was never read gives the default Decimal.
        r.presupuesto = nombres.presupuesto(c.cuenta, c.ccosto);
        r.conPoliza = m.conPoliza;
        r.marca = m.marca;
        EscribeRenglonCompromisoOC(cnn, r);
    }
}

} // namespace talvero::Polizas
