// Budget and balance rows of the accounting database, read into exact amounts.
#include "accounting/presupuesto_tablas.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QStringList>

namespace talvero::ModContabilidad::tablas {

namespace {

// The twelve month columns of a prefix ("PPVAL01, ..., PPVAL12"), in month order: the rows are
// read by position from the first of them. A budget check reads them for every line it checks,
// so the lists are made once.
QString columnasMeses(const QString& prefijo)
{
    QStringList columnas;
    // The number is padded to two digits, so month 3 becomes "PPVAL03". The order of the list
    // matters as much as the names, since leeMeses finds a month by its position.
    for (int m = 1; m <= 12; ++m)
        columnas << prefijo + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    return columnas.join(QStringLiteral(", "));
}

const QString& columnasPresupuesto()
{
    static const QString columnas = columnasMeses(QStringLiteral("PPVAL"));
    return columnas;
}

const QString& columnasSaldos()
{
    // The debits come first, at positions 0 to 11, and the credits follow at 12 to 23. leeSaldos
    // relies on these offsets, so a column added in front or between would shift the amounts.
    static const QString columnas =
        columnasMeses(QStringLiteral("EEMOVD")) + QStringLiteral(", ") + columnasMeses(QStringLiteral("EEMOVH"));
    return columnas;
}

// The twelve months of a row starting at column `desde`.
Meses leeMeses(const db::Recordset& rs, int desde)
{
    Meses meses{};
    // Months count from 1 and columns from 0, hence the - 1. With desde 12, month 3 is read from
    // position 14, which is EEMOVH03. Index 0 of the result stays 0.
    for (int m = 1; m <= 12; ++m)
        meses[m] = MenuModulo::NzDecimal(rs.value(desde + m - 1));
    return meses;
}

db::Recordset consultaPresupuesto(const FiltroPresupuesto& f, bool soloPrimera)
{
    QString sql = QStringLiteral("SELECT ") + columnasPresupuesto() +
                  (f.porCCosto ? QStringLiteral(" FROM \"Presupuestos Adicionales\"")
                               : QStringLiteral(" FROM \"Presupuestos\"")) +
                  QStringLiteral(" WHERE PCTAS = ?");
    // The values are bound by position, so each condition added below must append its value at the
    // same moment. The account comes first in every form of the query.
    QVariantList valores{f.cuenta};
    if (f.porCCosto) {
        sql += QStringLiteral(" AND PCONTAD = ?");
        valores << f.ccosto;
    }
    // An empty type adds no condition and no value, which is how PresupuestoTotal reaches rows of
    // every type.
    if (!f.tipo.isEmpty()) {
        sql += QStringLiteral(" AND PPTIPO = ?");
        valores << f.tipo;
    }
    if (f.soloRegistrados) sql += QStringLiteral(" AND PPREG = 'S'");
    // This order is what makes the single row of LIMIT 1 the lowest-keyed one. For the sums it
    // makes no difference.
    sql += QStringLiteral(" ORDER BY PPCLAVE");
    if (soloPrimera) sql += QStringLiteral(" LIMIT 1");
    return gCnnContable.execute(sql, valores);
}

// Matches the word anywhere in the company name, and case counts: a name written in lower case
// does not match.
bool contiene(const QString& empresa, const char* palabra)
{
    return empresa.contains(QLatin1String(palabra), Qt::CaseSensitive);
}

// For 500 in debits and 120 in credits the terms give 380, -380, 500 and 120, in the order of the
// cases. Ninguno gives 0, so callers that must not take an unknown nature for 0 test for it first.
Decimal valorMes(const Saldos& s, int m, Termino termino)
{
    switch (termino) {
    case Termino::DebeMenosHaber:
        return s.debe[m] - s.haber[m];
    case Termino::HaberMenosDebe:
        return s.haber[m] - s.debe[m];
    case Termino::SoloDebe:
        return s.debe[m];
    case Termino::SoloHaber:
        return s.haber[m];
    case Termino::Ninguno:
        break;
    }
    return {};
}

} // namespace

std::optional<Meses> primeraFila(const FiltroPresupuesto& filtro)
{
    db::Recordset rs = consultaPresupuesto(filtro, true);
    if (rs.eof()) return std::nullopt;
    return leeMeses(rs, 0);
}

std::optional<Meses> sumaFilas(const FiltroPresupuesto& filtro)
{
    db::Recordset rs = consultaPresupuesto(filtro, false);
    // Tells "no rows" apart from rows that add up to 0. After this test the loop runs at least
    // once.
    if (rs.eof()) return std::nullopt;
    Meses suma{};
    for (; !rs.eof(); rs.moveNext()) {
        const Meses fila = leeMeses(rs, 0);
        for (int m = 1; m <= 12; ++m)
            suma[m] += fila[m];
    }
    return suma;
}

Periodo periodoDe(int mes)
{
    // Month 4 gives mes 4 and ultimo 4 under settings 0 and 1, and ultimo 12 under setting 2; only
    // setting 0 or less leaves acumulado false. A month outside 1 to 12 becomes 12, so mes can
    // index Meses directly.
    Periodo p;
    p.mes = mes < 1 || mes > 12 ? 12 : mes;
    p.acumulado = Parametros.EMP_ComparaPresupuestoAcumulado >= 1;
    p.ultimo = Parametros.EMP_ComparaPresupuestoAcumulado == 2 ? 12 : p.mes;
    return p;
}

Decimal delPeriodo(const Meses& meses, const Periodo& periodo)
{
    // Without cumulation ultimo is ignored. For months of 10, 20 and 30 and the period of month 3,
    // the answer is 30 here and 60 when cumulated.
    if (!periodo.acumulado) return meses[periodo.mes];
    Decimal suma;
    for (int m = 1; m <= periodo.ultimo; ++m)
        suma += meses[m];
    return suma;
}

std::optional<Saldos> leeSaldos(const QString& cuenta, const QString& ccosto, bool porCCosto, bool soloRegistrados)
{
    QString sql = QStringLiteral("SELECT ") + columnasSaldos() +
                  (porCCosto ? QStringLiteral(" FROM \"Saldos Mensuales CA\" WHERE EECTAS = ? AND EECONTAD = ?")
                             : QStringLiteral(" FROM \"Saldos Mensuales\" WHERE EECTAS = ?"));
    if (soloRegistrados) sql += QStringLiteral(" AND EEREG = 'S'");
    QVariantList valores{cuenta};
    // Must follow the same condition as the EECONTAD test in the query, or the values would no
    // longer match the question marks.
    if (porCCosto) valores << ccosto;
    db::Recordset rs = gCnnContable.execute(sql, valores);
    if (rs.eof()) return std::nullopt;
    return Saldos{leeMeses(rs, 0), leeMeses(rs, 12)};
}

std::optional<DatosCuenta> leeCuenta(const QString& cuenta)
{
    db::Recordset rs =
        gCnnContable.execute(QStringLiteral("SELECT CTIPO, CNAT FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
    if (rs.eof()) return std::nullopt;
    // The columns are read by name, so the order of the SELECT does not matter, but the order here
    // does: nature first, then type, as DatosCuenta declares them.
    return DatosCuenta{MenuModulo::NzTexto(rs.value(QStringLiteral("CNAT"))).toUpper(),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("CTIPO"))).toUpper()};
}

Termino terminoEjercido(Consulta consulta, bool acumulado, const DatosCuenta& cuenta)
{
    const bool deudora = cuenta.naturaleza == u"D";
    const bool acreedora = cuenta.naturaleza == u"A";
    if (!deudora && !acreedora) return Termino::Ninguno;
    const QString& tipo = cuenta.tipo;
    const QString empresa = DBINSGRAL.CIANOM;
    const bool orquilo = contiene(empresa, "ORQUILO");
    // A company name that holds both words follows the "ORQUILO" rules only.
    const bool zorumas = !orquilo && contiene(empresa, "ZORUMAS");

    // Nature alone decides for Basica, and for the position records when one month is compared.
    // Ejercido is kept out because its company rules below apply whether or not the comparison is
    // cumulated.
    if (consulta == Consulta::Basica || (!acumulado && consulta != Consulta::Ejercido))
        return deudora ? Termino::DebeMenosHaber : Termino::HaberMenosDebe;

    if (consulta == Consulta::Ejercido) {
        if (acreedora) return Termino::HaberMenosDebe;
        // These exceptions drop the credits of a debit account: with 500 in debits and 120 in
        // credits, 500 is counted instead of 380.
        if ((orquilo && tipo == u"A") || (zorumas && tipo == u"P")) return Termino::SoloDebe;
        return Termino::DebeMenosHaber;
    }

    // The position records in a cumulated comparison.
    if (deudora) {
        if (orquilo && tipo == u"A") return Termino::SoloDebe;
        // Type "A" counts debits alone only for Datos; in the filtered record it falls through to
        // debits minus credits.
        if (zorumas && (tipo == u"P" || (consulta == Consulta::Datos && tipo == u"A"))) return Termino::SoloDebe;
        return Termino::DebeMenosHaber;
    }
    if (orquilo) return tipo == u"A" ? Termino::SoloHaber : Termino::HaberMenosDebe;
    if (zorumas) {
        // For these companies type "P" counts debits alone even though the account has a credit
        // nature. The branch returns in every case, so the usual credits minus debits at the end
        // is not used here.
        if (tipo == u"P") return Termino::SoloDebe;
        if (tipo == u"A" && consulta == Consulta::Datos) return Termino::SoloHaber;
        return Termino::DebeMenosHaber;
    }
    return Termino::HaberMenosDebe;
}

Decimal ejercidoDelPeriodo(const Saldos& saldos, const Periodo& periodo, Termino termino)
{
    // Follows the same rule for the months as delPeriodo. The two must stay in step, because their
    // results are subtracted from each other.
    if (!periodo.acumulado) return valorMes(saldos, periodo.mes, termino);
    Decimal suma;
    for (int m = 1; m <= periodo.ultimo; ++m)
        suma += valorMes(saldos, m, termino);
    return suma;
}

Decimal presupuestoDelPeriodo(FiltroPresupuesto filtro, const Periodo& periodo)
{
    // The filter is a copy, so a type set by the caller is overwritten without effect outside. A
    // 'P' row of 100 and an 'R' row of 20 give 120; a missing row counts as 0.
    filtro.tipo = QStringLiteral("P");
    Decimal presupuesto;
    if (const auto p = primeraFila(filtro)) presupuesto = delPeriodo(*p, periodo);
    filtro.tipo = QStringLiteral("R");
    if (const auto r = primeraFila(filtro)) presupuesto += delPeriodo(*r, periodo);
    return presupuesto;
}

void muestraError(const std::exception& e, const QString& titulo)
{
    if (GLOBALES::EnGuardado()) {
        // The throw skips any close in the calling lookup, so the connection is closed here first.
        // This also applies to a connection the caller was holding open.
        CierraConexionContable();
        // Without an operand it rethrows the exception in flight with its full type. It is valid
        // only while a handler is active; called outside a catch, it would end the program.
        throw; // the failure being handled, on to the save
    }
    // Other exceptions give a null pointer: gCnnContable's errors are then left as they were, and
    // the message uses what(), read as UTF-8.
    const auto* dbError = dynamic_cast<const db::DbError*>(&e);
    if (dbError) gCnnContable.setErrors(dbError->errors());
    MsgBox(QStringLiteral("Error: ") + (dbError ? dbError->description() : QString::fromUtf8(e.what())), vbCritical,
           titulo);
}

QString textoSinNaturaleza()
{
    return QStringLiteral("No se ha podido determinar la naturaleza de la cuenta");
}

} // namespace talvero::ModContabilidad::tablas
