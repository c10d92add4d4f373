/*
 * Reads a product's existence in each warehouse at a date straight from the kardex, then turns
 * that list into three-column text rows closed by a total. The first function needs the
 * connection; the second works only on the list it is given.
 */
#include "inventory/existenciasporalmacen.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"

#include <QDateTime>

namespace talvero::Inventario {

QList<ExistenciaAlmacen> ExistenciasPorAlmacen(db::Connection& cnn, int empresa, const QString& producto,
                                               const QDate& fecha)
{
    // The date is a day: its lines are those dated at its midnight, as the kardex dates them.
    const QDateTime corte(fecha, QTime(0, 0));
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT A.ALM_Clave, A.ALM_Nombre, K.KAR_Existencia FROM INV_Almacen A "
                       "INNER JOIN INV_Kardex K ON K.EMP_Clave = A.EMP_Clave AND K.ALM_Clave = A.ALM_Clave AND "
                       "K.PRD_Codigo = ? "
                       "WHERE A.EMP_Clave = ? AND A.ALM_Clave > 0 AND K.KAR_Consecutivo = ("
                       "SELECT K2.KAR_Consecutivo FROM INV_Kardex K2 WHERE K2.EMP_Clave = A.EMP_Clave AND "
                       "K2.PRD_Codigo = ? AND K2.ALM_Clave = A.ALM_Clave AND K2.KAR_Fecha <= ? "
                       "ORDER BY K2.KAR_Fecha DESC, K2.KAR_Consecutivo DESC LIMIT 1) "
                       "ORDER BY A.ALM_Clave"),
        {producto, empresa, producto, corte});
    QList<ExistenciaAlmacen> lista;
    for (const QVariantList& fila : rs.rows()) {
        ExistenciaAlmacen e;
        e.almacen = int(fila.at(0).toLongLong());
        e.nombre = fila.at(1).isNull() ? QStringLiteral("ALM.S/NOMBRE") : fila.at(1).toString().trimmed();
        e.existencia = rGenerales::Redondea4(MenuModulo::NzDecimal(fila.at(2)));
        lista << e;
    }
    return lista;
}

// The total adds the existences as listed, already rounded by the query function, so it agrees
// with the rows above it.
QList<QStringList> RenglonesFgAlmacen(const QList<ExistenciaAlmacen>& existencias)
{
    QList<QStringList> renglones;
    Decimal total;
    for (const ExistenciaAlmacen& e : existencias) {
        renglones << QStringList{QString::number(e.almacen), e.nombre, e.existencia.toString()};
        total += e.existencia;
    }
    // The blank row goes in even for an empty list: two warehouses give four rows, none gives one.
    renglones << QStringList{QString(), QString(), QString()};
    if (!existencias.isEmpty()) renglones << QStringList{QString(), QStringLiteral("Total "), total.toString()};
    return renglones;
}

} // namespace talvero::Inventario
