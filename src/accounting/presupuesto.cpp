// The budget position of an account: budgets, exercised amounts, position records.
#include "accounting/presupuesto.h"

#include "accounting/presupuesto_tablas.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDate>

namespace talvero::ModContabilidad {

using namespace tablas;

namespace {

// A failure a lookup raises when the account's nature is neither debit nor credit.
[[noreturn]] void sinNaturaleza()
{
    // Raised as a db::DbError so that muestraError finds a description to show, and so that
    // callers without a catch of their own receive the same type as a failed query.
    throw db::DbError(db::native::Other, textoSinNaturaleza());
}

// The period of a lookup given a month: 0 or less means the whole year.
Periodo periodoHasta(int mes)
{
    // Month 12 does not by itself mean a sum. With EMP_ComparaPresupuestoAcumulado 0, delPeriodo
    // then answers December's column alone; with 1 or 2 it adds the twelve months.
    Periodo periodo = periodoDe(mes <= 0 ? 12 : mes);
    if (mes <= 0) periodo.ultimo = 12;
    return periodo;
}

// Needs an open accounting connection and lets failures through; each caller decides what becomes
// of them. The filter's type stays empty because presupuestoDelPeriodo sets it to 'P' and then
// 'R'. Unregistered rows count here, unlike in the position records.
Decimal modificado(const QString& cuenta, const QString& ccosto, int mes, bool porCCosto)
{
    const FiltroPresupuesto filtro{cuenta.trimmed(), ccosto.trimmed(), porCCosto, {}, false};
    return presupuestoDelPeriodo(filtro, periodoHasta(mes));
}

int mesActual()
{
    return QDate::currentDate().month();
}

// The exercised amount of the period: nature and type from CUENTAS (0 when the account is not
// there), the balances of the source.
Decimal ejercido(const QString& cuenta, const QString& ccosto, bool porCCosto, const Periodo& periodo,
                 Consulta consulta)
{
    // The order of the tests decides the answer: an account missing from CUENTAS gives 0 before
    // its nature is looked at, an unknown nature raises an error even when there are no balances,
    // and a missing balances row gives 0.
    const std::optional<DatosCuenta> datos = leeCuenta(cuenta);
    if (!datos) return {};
    const Termino termino = terminoEjercido(consulta, periodo.acumulado, *datos);
    if (termino == Termino::Ninguno) sinNaturaleza();
    const std::optional<Saldos> saldos = leeSaldos(cuenta, ccosto, porCCosto);
    return saldos ? ejercidoDelPeriodo(*saldos, periodo, termino) : Decimal();
}

// The budget of a cumulated comparison restricted to the months the cost centre's funding counts.
Decimal presupuestoFiltrado(FiltroPresupuesto filtro, const Periodo& periodo)
{
    // Positions count from 0, so "1230245" yields "02". A cost centre too short to have these
    // characters yields a text that matches neither code, and then no month is left out.
    const QString fondo = filtro.ccosto.mid(3, 2);
    // The flags are indexed by month number, 1 to 12, like the columns of Meses. A null pointer
    // means that every month up to periodo.ultimo counts.
    const bool* meses = fondo == u"01" ? Parametros.EMP_Estatal : fondo == u"02" ? Parametros.EMP_Federal : nullptr;
    auto suma = [&](const Meses& fila) {
        Decimal total;
        for (int m = 1; m <= periodo.ultimo; ++m)
            if (!meses || meses[m]) total += fila[m];
        return total;
    };
    // The filter is this function's own copy, so changing its type does not reach the caller. A
    // missing 'P' or 'R' row adds nothing.
    filtro.tipo = QStringLiteral("P");
    Decimal presupuesto;
    if (const auto p = primeraFila(filtro)) presupuesto = suma(*p);
    filtro.tipo = QStringLiteral("R");
    if (const auto r = primeraFila(filtro)) presupuesto += suma(*r);
    return presupuesto;
}

// What a lookup reads on the accounting connection opened for it; a failure shows "Error: ..."
// under the lookup's title and answers zeros.
template <typename F> auto conTitulo(const QString& titulo, F&& consulta) -> decltype(consulta())
{
    using Resultado = decltype(consulta());
    AbreConexionContable();
    // A connection that did not open gives the value-initialised result: 0 for a Decimal, fourteen
    // zeros for an Asignacion. No message is shown at this point.
    if (!gCnnContable.isOpen()) return Resultado{};
    Resultado resultado{};
    try {
        resultado = consulta();
    } catch (const std::exception& e) {
        // During a save this call does not return: it closes the connection and rethrows, so
        // neither the default answer nor the close below is reached.
        muestraError(e, titulo);
        // Discards whatever was there before the failure, so a caller gets either a complete
        // result or zeros.
        resultado = Resultado{};
    }
    CierraConexionContable();
    return resultado;
}

// Shared body of both position records. It neither opens nor closes the accounting connection, and
// the account and cost centre are used as given, without trimming. The fields are filled in order:
// if the exercised amount fails, Presupuesto is already set while Importe and Disponible are still
// 0.
DatosPresupuestoCuenta datosPresupuesto(const QString& cuenta, const QString& ccosto, const Decimal& importe, int mes,
                                        Consulta consulta, const QString& tituloError)
{
    DatosPresupuestoCuenta datos;
    try {
        const bool porCCosto = PresupuestoPorCCostoEnConexion(cuenta);
        // Only 0 stands for the current month. Other values go to periodoDe, which turns anything
        // outside 1 to 12 into 12.
        const Periodo periodo = periodoDe(mes != 0 ? mes : mesActual());
        const FiltroPresupuesto filtro{cuenta, ccosto, porCCosto, {}, true};
        // The funding restriction needs a cumulated comparison and a cost centre. Without either,
        // the budget is read just as DatosPresupuesto reads it, though consulta still reaches the
        // choice of the exercised term.
        const bool filtrado = consulta == Consulta::Filtrado && periodo.acumulado && !ccosto.isEmpty();
        const Decimal presupuesto =
            filtrado ? presupuestoFiltrado(filtro, periodo) : presupuestoDelPeriodo(filtro, periodo);
        datos.Cuenta = cuenta;
        datos.CCosto = ccosto;
        datos.Presupuesto = presupuesto;
        datos.Ejercido = ejercido(cuenta, ccosto, porCCosto, periodo, consulta);
        datos.Importe = importe;
        // With a budget of 1000, 600 exercised and 150 requested, 250 is left. A negative result
        // means that the request exceeds the budget; it is not an error and Valido still becomes
        // true.
        datos.Disponible = datos.Presupuesto - (datos.Ejercido + datos.Importe);
        datos.Valido = true;
    } catch (const std::exception& e) {
        muestraError(e, tituloError);
        // Reached only when muestraError returns, that is, outside a save. Callers must test
        // Valido before they use the amounts, since a half-filled record also comes back.
        datos.Valido = false;
    }
    return datos;
}

} // namespace

bool PresupuestoPorCCostoEnConexion(const QString& cuenta)
{
    // The account-only setting is tested first and wins if both are on. CUENTAS is consulted only
    // when neither setting decides.
    if (Parametros.EMP_PttosValidarSoloCuenta) return false;
    if (Parametros.EMP_PttosValidarCuentayCCosto) return true;
    return CuentaUsaCCostoEnConexion(cuenta);
}

bool PresupuestoPorCCosto(const QString& cuenta)
{
    if (Parametros.EMP_PttosValidarSoloCuenta) return false;
    if (Parametros.EMP_PttosValidarCuentayCCosto) return true;
    return CuentaUsaCCosto(cuenta);
}

Decimal PresupuestoModificadoEnConexion(const QString& cuenta, const QString& ccosto, int mes)
{
    return modificado(cuenta, ccosto, mes, PresupuestoPorCCostoEnConexion(cuenta));
}

Decimal PresupuestoModificado(const QString& cuenta, const QString& ccosto, int mes)
{
    // The source is settled before the connection block begins, because this form of the lookup
    // manages a connection of its own. Inside the block the EnConexion form would be the one to
    // use.
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    return EnConexionContable<Decimal>([&] { return modificado(cuenta, ccosto, mes, porCCosto); }, Decimal());
}

Decimal PresupuestoModificadoTotal(const QString& cuenta, const QString& ccosto, int mes)
{
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    const Periodo periodo = periodoHasta(mes);
    AbreConexionContable();
    // There is no catch here, so the close sits in a destructor: it runs on the normal return and
    // also when sumaFilas throws on the way to the caller.
    struct Cierra {
        ~Cierra() { CierraConexionContable(); }
    } cierra;
    Decimal total;
    for (const char* tipo : {"P", "R"}) {
        const FiltroPresupuesto filtro{cuenta.trimmed(), ccosto.trimmed(), porCCosto, QString::fromLatin1(tipo), false};
        // Adding the rows month by month first and then taking the period gives the same total as
        // taking the period of each row. A type without rows adds nothing.
        if (const auto suma = sumaFilas(filtro)) total += delPeriodo(*suma, periodo);
    }
    return total;
}

Decimal PresupuestoTotal(const QString& cuenta, const QString& ccosto, int mes)
{
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    return EnConexionContable<Decimal>(
        [&] {
            // The empty type leaves PPTIPO out of the query, so rows of types other than 'P' and
            // 'R' are added too.
            const FiltroPresupuesto filtro{cuenta.trimmed(), ccosto.trimmed(), porCCosto, {}, false};
            const auto suma = sumaFilas(filtro);
            return suma ? delPeriodo(*suma, periodoHasta(mes)) : Decimal();
        },
        Decimal());
}

Asignacion Asignaciones(const QString& cuenta, const QString& ccosto)
{
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    return conTitulo(QStringLiteral("ASIGNACION ANUAL"), [&] {
        const FiltroPresupuesto filtro{cuenta.trimmed(), ccosto.trimmed(), porCCosto, QStringLiteral("P"), false};
        Asignacion a{};
        // One row serves all thirteen figures, so they agree with each other. With 100 in every
        // month, setting 1 gives a[3] = 300 and a[13] = 1200, setting 2 gives 1200 for both, and
        // setting 0 gives 100 for both. Without a 'P' row the figures stay 0.
        if (const auto p = primeraFila(filtro)) {
            for (int mes = 1; mes <= 12; ++mes)
                a[mes] = delPeriodo(*p, periodoDe(mes));
            a[13] = delPeriodo(*p, periodoHasta(0));
        }
        return a;
    });
}

Decimal AsignacionAnual(const QString& cuenta, const QString& ccosto)
{
    return Asignaciones(cuenta, ccosto)[13];
}

bool ExistePresupuesto(const QString& cuenta, const QString& ccosto)
{
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    return EnConexionContable<bool>(
        [&] {
            // Existence is about rows, not amounts: a row of twelve zeros answers true. The 'R'
            // query runs only when no 'P' row was found.
            for (const char* tipo : {"P", "R"})
                if (primeraFila({cuenta.trimmed(), ccosto.trimmed(), porCCosto, QString::fromLatin1(tipo), false}))
                    return true;
            return false;
        },
        false);
}

Decimal PresupuestoEjercido(const QString& cuenta, const QString& ccosto)
{
    const bool porCCosto = PresupuestoPorCCosto(cuenta);
    // The comparison setting still chooses the months. In June, 0 reads June alone, 1 reads
    // January to June, and 2 reads all twelve.
    return conTitulo(QStringLiteral("PRESUPUESTO EJERCIDO"),
                     [&] { return ejercido(cuenta, ccosto, porCCosto, periodoDe(mesActual()), Consulta::Ejercido); });
}

DatosPresupuestoCuenta DatosPresupuesto(const QString& cuenta, const QString& ccosto, const Decimal& importe, int mes)
{
    return datosPresupuesto(cuenta, ccosto, importe, mes, Consulta::Datos, QStringLiteral("DatosPresupuesto"));
}

DatosPresupuestoCuenta DatosPresupuestoFiltradoXIngresos(const QString& cuenta, const QString& ccosto,
                                                         const Decimal& importe, int mes)
{
    return datosPresupuesto(cuenta, ccosto, importe, mes, Consulta::Filtrado,
                            QStringLiteral("DatosPresupuestoFiltradoXIngresos"));
}

namespace {

// One step of the twelve-month table, tried once more after its failure is shown.
template <typename F> bool pasoMensual(F&& paso)
{
    // Two failures show two messages. During a save muestraError rethrows, so there is no second
    // try. As a step may run twice, it has to start from clean values.
    for (int intento = 0; intento < 2; ++intento) {
        try {
            paso();
            return true;
        } catch (const std::exception& e) {
            muestraError(e, QStringLiteral("VALIDACION DE PRESUPUESTO"));
        }
    }
    return false;
}

} // namespace

PresupuestoMensualCuenta PresupuestoMensual(const QString& cuenta, const QString& ccosto)
{
    const bool permanenteAntes = gConexionContablePermanente;
    gConexionContablePermanente = true;
    PresupuestoMensualCuenta r;
    bool porCCosto = false;
    bool bien = pasoMensual([&] {
        porCCosto = PresupuestoPorCCostoEnConexion(cuenta);
        FiltroPresupuesto filtro{cuenta, ccosto, porCCosto, QStringLiteral("P"), true};
        // Clears what a failed first try left behind; otherwise the additions to index 13 below
        // would count the budget twice.
        r.Presupuesto.fill(Decimal());
        r.Ejercido.fill(Decimal());
        if (const auto p = primeraFila(filtro))
            for (int m = 1; m <= 12; ++m)
                r.Presupuesto[m] = (*p)[m];
        filtro.tipo = QStringLiteral("R");
        if (const auto modif = primeraFila(filtro))
            for (int m = 1; m <= 12; ++m)
                r.Presupuesto[m] += (*modif)[m];
        for (int m = 1; m <= 12; ++m)
            r.Presupuesto[13] += r.Presupuesto[m];
    });
    std::optional<DatosCuenta> datos;
    // A step runs only if the one before it succeeded. An account missing from CUENTAS is no
    // failure: the third step is skipped and Valido stays false without a message, with the budget
    // already filled in.
    if (bien) bien = pasoMensual([&] { datos = leeCuenta(cuenta); });
    if (bien && datos) {
        bien = pasoMensual([&] {
            if (datos->naturaleza != u"D" && datos->naturaleza != u"A") sinNaturaleza();
            // Nature alone decides here; the company rules of terminoEjercido are not applied. The
            // test above has left only "D" and "A".
            const Termino termino = datos->naturaleza == u"D" ? Termino::DebeMenosHaber : Termino::HaberMenosDebe;
            const std::optional<Saldos> saldos = leeSaldos(cuenta, ccosto, porCCosto, true);
            // Valido reports the balances only. A record whose budget is all zeros is still valid
            // once a balances row is found.
            r.Valido = saldos.has_value();
            if (!saldos) return;
            for (int m = 1; m <= 12; ++m) {
                // The period is built by hand so that each column holds its own month whatever the
                // comparison setting. For a debit account with 500 in debits and 120 in credits,
                // the month shows 380.
                r.Ejercido[m] = ejercidoDelPeriodo(*saldos, Periodo{m, m, false}, termino);
                r.Ejercido[13] += r.Ejercido[m];
            }
        });
        if (!bien) r.Valido = false;
    }
    r.Cuenta = cuenta;
    r.CCosto = ccosto;
    // The names are looked up even when the record is not valid, and before the keep-open flag is
    // put back.
    r.NomCuenta = NombreCuenta(cuenta);
    r.NomCCosto = NombreCCosto(ccosto);
    // Restores the caller's value instead of clearing the flag, so a caller that already keeps the
    // connection open goes on doing so.
    gConexionContablePermanente = permanenteAntes;
    return r;
}

int NivelFamiliaEnCuenta(int nivel)
{
    switch (nivel) {
    case 1:
        return Parametros.EMP_PttosNivelLineaenCuenta;
    case 2:
        return Parametros.EMP_PttosNivelSubLineaenCuenta;
    case 3:
        return Parametros.EMP_PttosNivelSubSubLineaenCuenta;
    case 4:
        return Parametros.EMP_PttosNivelSubSubSubLineaenCuenta;
    default:
        return 0;
    }
}

Decimal ImporteCuenta(const QString& cuenta, const QString& ccosto)
{
    try {
        // Runs on the company connection gCnn, so no accounting connection has to be open. Only
        // the first row of the answer is used.
        db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_CuentasImportes"), {cuenta, ccosto});
        return rs.eof() ? Decimal() : MenuModulo::NzDecimal(rs.value(QStringLiteral("Importe")));
    } catch (const std::exception& e) {
        GLOBALES::ManejaErrorADO(e);
    }
    // Reached when the error handler returns. The 0 looks the same as an account with nothing
    // committed.
    return {};
}

} // namespace talvero::ModContabilidad
