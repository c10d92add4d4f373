// The stock of a product in a warehouse at a date, read from the kardex: the line posted last
// among those dated on or before the date gives the existence and the cost after it. Each
// kardex line keeps the least date of itself and the lines after it (KAR_FechaMinPosterior), so
// that line is the last whose least date lies on or before the date: one index seek per product
// and warehouse, whatever the size of the kardex.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

namespace talvero::db {
class Connection;
class Dialect;
} // namespace talvero::db

namespace talvero::Inventario {

// The subquery the stock reports join to GEN_Producto with "LEFT JOIN": aliased INV_Kardex, one
// row per product and warehouse of the company that has a kardex line on or before the date,
// with the columns of the stock record: PRD_Codigo, ALM_Clave, EXI_AAAAMMProceso (the date of
// that line), EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual. `condicionAlmacen` is a
// condition on the warehouse column "X.ALM_Clave" built by SQL::CondicionRangos (empty: every
// warehouse). The values go, in order, where the subquery stands in the statement. `dialecto`
// is the connection's that runs it.
struct Subconsulta {
    QString sql;
    QVariantList valores;
};
Subconsulta ExistenciaAFechaSubconsulta(const db::Dialect& dialecto, int empresa, const QDate& fecha,
                                        const QString& condicionAlmacen = {});

// The column the warehouse condition of the subquery names.
inline constexpr const char* kColumnaAlmacen = "X.ALM_Clave";

// One product in one warehouse: the existence and cost after its last line up to the date;
// zeros (hayLinea false) when it has none.
struct ExistenciaFecha {
    Decimal existencia, costo;
    bool hayLinea = false;
};
ExistenciaFecha ExistenciaAFecha(db::Connection& cnn, int empresa, const QString& producto, int almacen,
                                 const QDate& fecha);
// The same for many products, warehouses and dates at once, answered in order: the reads go
// together, in one round trip on a server (inside a transaction of their own where the caller
// holds none), where one at a time each cost its own.
struct ConsultaExistencia {
    QString producto;
    int almacen = 0;
    QDate fecha;
};
QList<ExistenciaFecha> ExistenciasAFecha(db::Connection& cnn, int empresa, const QList<ConsultaExistencia>& consultas);

} // namespace talvero::Inventario
