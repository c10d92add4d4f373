// The company-database procedures the accounting link calls.
#include "accounting/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"

namespace talvero {

namespace {

// The coupled accounts are level-1 accounts: a caller may pass the whole account or its first
// segment.
QString primerSegmento(const QVariant& cuenta)
{
    return cuenta.toString().trimmed().section(u' ', 0, 0);
}

// GEN_CuentaAcoplada (account): a row with EsCuentaAcoplada = 1 when the account's first segment
// is one of the accounts whose budget is held per cost centre
// (GEN_Empresa_CuentasAcopladasConCCosto); no row otherwise.
db::Recordset cuentaAcoplada(db::Connection& cnn, const QVariantList& args)
{
    const QString cuenta = primerSegmento(args.value(0));
    if (cuenta.isEmpty()) return db::Recordset({QStringLiteral("EsCuentaAcoplada")}, {});
    return cnn.execute(QStringLiteral("SELECT 1 AS EsCuentaAcoplada FROM GEN_Empresa_CuentasAcopladasConCCosto "
                                      "WHERE TRIM(EMP_Cuenta) = ? LIMIT 1"),
                       {cuenta});
}

// GEN_CuentaAcopladaConCCosto (account): the list's row of the account (column EMP_Cuenta)
// when the account is coupled with a cost-centre level; no row otherwise.
db::Recordset cuentaAcopladaConCCosto(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto "
                                      "WHERE TRIM(EMP_Cuenta) = ? LIMIT 1"),
                       {primerSegmento(args.value(0))});
}

// COM_CuentasImportes (account, cost centre or empty): the amount committed to the account
// (and cost centre, when one is given) by the documents of every month
// (COM_PresupuestoComprometido), as column Importe; no row when nothing was ever committed.
db::Recordset cuentasImportes(db::Connection& cnn, const QVariantList& args)
{
    const QString cuenta = args.value(0).toString().trimmed();
    const QString ccosto = args.value(1).toString().trimmed();
    QString sql = QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido WHERE PRE_Cuenta = ?");
    QVariantList valores{cuenta};
    if (!ccosto.isEmpty()) {
        sql += QStringLiteral(" AND PRE_CCosto = ?");
        valores << ccosto;
    }
    db::Recordset rs = cnn.execute(sql, valores);
    if (rs.eof()) return db::Recordset({QStringLiteral("Importe")}, {});
    Decimal suma;
    for (; !rs.eof(); rs.moveNext())
        suma += MenuModulo::NzDecimal(rs.value(0));
    return db::Recordset({QStringLiteral("Importe")}, {{QVariant::fromValue(suma)}});
}

} // namespace

void registerAccountingProcedures()
{
    // Coupled accounts (budget held per cost centre).
    db::registerProcedure(QStringLiteral("GEN_CuentaAcoplada"), cuentaAcoplada);
    db::registerProcedure(QStringLiteral("GEN_CuentaAcopladaConCCosto"), cuentaAcopladaConCCosto);
    // The amount committed to an account.
    db::registerProcedure(QStringLiteral("COM_CuentasImportes"), cuentasImportes);
    registraProcedimientosPolizas();
}

} // namespace talvero
