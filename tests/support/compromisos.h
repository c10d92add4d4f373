// The two commitment tables side by side: for every account and cost centre, the months of
// COM_PresupuestoComprometido must add up to its row of COM_CorviPresupuestoComprometido (a
// missing row counts 0). What disagrees, as "account/cost centre overall <> months".
#pragma once

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QStringList>

namespace talvero::test {

inline QStringList CompromisosDesiguales(db::Connection& cnn = gCnn)
{
    QStringList d;
    for (db::Recordset rs = cnn.execute(QStringLiteral(
             "SELECT C.PRE_Cuenta, C.PRE_CCosto, C.PRE_Importe, (SELECT COALESCE(SUM(M.PRE_Importe), 0) FROM "
             "COM_PresupuestoComprometido M WHERE M.PRE_Cuenta = C.PRE_Cuenta AND M.PRE_CCosto = C.PRE_CCosto) "
             "FROM COM_CorviPresupuestoComprometido C UNION ALL SELECT M.PRE_Cuenta, M.PRE_CCosto, 0, "
             "SUM(M.PRE_Importe) FROM COM_PresupuestoComprometido M WHERE NOT EXISTS (SELECT 1 FROM "
             "COM_CorviPresupuestoComprometido C WHERE C.PRE_Cuenta = M.PRE_Cuenta AND C.PRE_CCosto = "
             "M.PRE_CCosto) GROUP BY M.PRE_Cuenta, M.PRE_CCosto"));
         !rs.eof(); rs.moveNext()) {
        const Decimal total = MenuModulo::NzDecimal(rs.value(2)), meses = MenuModulo::NzDecimal(rs.value(3));
        if (total != meses)
            d << MenuModulo::NzTexto(rs.value(0)) + u'/' + MenuModulo::NzTexto(rs.value(1)) + u' ' + total.toString() +
                     QStringLiteral(" <> ") + meses.toString();
    }
    return d;
}

} // namespace talvero::test
