#include "inventory/existenciafecha.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "inventory/existencias.h"

#include <QDateTime>

namespace talvero::Inventario {

Subconsulta ExistenciaAFechaSubconsulta(const db::Dialect& dialecto, int empresa, const QDate& fecha,
                                        const QString& condicionAlmacen)
{
    const QDateTime corte(fecha, QTime(0, 0));
    Subconsulta s;
    // The stock at the date is the position after the last line whose least date from it on
    // lies on or before the date: that line's own date does, and every later line lies after it.
    // Where the engine joins laterally the line is sought once per stock row, backwards through
    // the index on that least date, and read there; the join on its number below makes another
    // planner look the line up twice and scan the kardex by date for the join.
    if (dialecto.lateralJoins())
        s.sql = QStringLiteral(
            "(SELECT X.PRD_Codigo, X.ALM_Clave, K.KAR_Fecha AS EXI_AAAAMMProceso, "
            "K.KAR_Existencia AS EXI_ExistenciaActual, K.KAR_Costo AS EXI_CostoActual, "
            "K.KAR_Costo * K.KAR_Existencia AS EXI_ImporteActual FROM INV_Existencias X CROSS JOIN LATERAL "
            "(SELECT K2.KAR_Fecha, K2.KAR_Existencia, K2.KAR_Costo FROM INV_Kardex K2 "
            "WHERE K2.EMP_Clave = X.EMP_Clave AND K2.PRD_Codigo = X.PRD_Codigo "
            "AND K2.ALM_Clave = X.ALM_Clave AND K2.KAR_FechaMinPosterior <= ? "
            "ORDER BY K2.KAR_FechaMinPosterior DESC, K2.KAR_Consecutivo DESC LIMIT 1) K "
            "WHERE X.EMP_Clave = ? AND X.EXI_AAAAMMProceso = 999999 AND X.ALM_Clave > 0");
    else
        s.sql = QStringLiteral("(SELECT K.PRD_Codigo, K.ALM_Clave, K.KAR_Fecha AS EXI_AAAAMMProceso, "
                               "K.KAR_Existencia AS EXI_ExistenciaActual, K.KAR_Costo AS EXI_CostoActual, "
                               "K.KAR_Costo * K.KAR_Existencia AS EXI_ImporteActual FROM INV_Existencias X "
                               "INNER JOIN INV_Kardex K ON K.EMP_Clave = X.EMP_Clave AND K.PRD_Codigo = X.PRD_Codigo "
                               "AND K.ALM_Clave = X.ALM_Clave AND K.KAR_Consecutivo = (SELECT K2.KAR_Consecutivo "
                               "FROM INV_Kardex K2 WHERE K2.EMP_Clave = X.EMP_Clave AND K2.PRD_Codigo = X.PRD_Codigo "
                               "AND K2.ALM_Clave = X.ALM_Clave AND K2.KAR_FechaMinPosterior <= ? "
                               "ORDER BY K2.KAR_FechaMinPosterior DESC, K2.KAR_Consecutivo DESC LIMIT 1) "
                               "WHERE X.EMP_Clave = ? AND X.EXI_AAAAMMProceso = 999999 AND X.ALM_Clave > 0");
    if (!condicionAlmacen.trimmed().isEmpty()) s.sql += QStringLiteral(" AND ") + condicionAlmacen;
    s.sql += QStringLiteral(") INV_Kardex");
    s.valores = {corte, empresa};
    return s;
}

ExistenciaFecha ExistenciaAFecha(db::Connection& cnn, int empresa, const QString& producto, int almacen,
                                 const QDate& fecha)
{
    return ExistenciasAFecha(cnn, empresa, {{producto, almacen, fecha}}).constFirst();
}

QList<ExistenciaFecha> ExistenciasAFecha(db::Connection& cnn, int empresa, const QList<ConsultaExistencia>& consultas)
{
    QList<db::Connection::Sentencia> lecturas;
    lecturas.reserve(consultas.size());
    for (const ConsultaExistencia& c : consultas)
        lecturas.append({QStringLiteral("SELECT KAR_Existencia, KAR_Costo FROM INV_Kardex WHERE EMP_Clave = ? AND "
                                        "PRD_Codigo = ? AND ALM_Clave = ? AND KAR_FechaMinPosterior <= ? "
                                        "ORDER BY KAR_FechaMinPosterior DESC, KAR_Consecutivo DESC LIMIT 1"),
                         {empresa, c.producto, c.almacen, QDateTime(c.fecha, QTime(0, 0))}});
    // A server takes a batch in one round trip inside a transaction; a single read needs none.
    QList<db::Recordset> leidas;
    const auto lee = [&] { leidas = cnn.executeBatchAll(lecturas); };
    if (lecturas.size() > 1)
        TransaccionConReintento(cnn, lee);
    else
        lee();
    QList<ExistenciaFecha> existencias;
    existencias.reserve(leidas.size());
    for (const db::Recordset& rs : std::as_const(leidas))
        existencias << (rs.eof() ? ExistenciaFecha{}
                                 : ExistenciaFecha{MenuModulo::NzDecimal(rs.value(0)),
                                                   MenuModulo::NzDecimal(rs.value(1)), true});
    return existencias;
}

} // namespace talvero::Inventario
