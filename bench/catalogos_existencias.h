// The catalogues the stock benchmarks' companies start with, on a database made from
// sql/Instalacion.SQL: company 1, warehouses 1 to n ("ALMACÉN n"), the entry types 1 (averages
// the cost) and 2 (keeps it), the exit type 1, origin/destination 1 and supplier 1.
#pragma once

#include "core/db/connection.h"

namespace talvero::bench {

// The code of product p of these companies: P0001, P0002...
inline QString producto(int p)
{
    return QStringLiteral("P%1").arg(p, 4, 10, QChar(u'0'));
}

inline void CatalogosExistencias(db::Connection& cnn, int almacenes)
{
    cnn.execute(QStringLiteral(
        "INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA DE MEDICION', 'X')"));
    for (int a = 1; a <= almacenes; ++a)
        cnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, ?)"),
                    {a, QStringLiteral("ALMACÉN %1").arg(a)});
    cnn.execute(
        QStringLiteral("INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion, TES_ActualizaCosto) "
                       "VALUES ('E', 1, 'ENTRADA', 1), ('E', 2, 'SOBRANTE', 0), ('S', 1, 'SALIDA', 0)"));
    cnn.execute(QStringLiteral("INSERT INTO INV_TipoOrigenDestino (TOD_Clave, TOD_Descripcion) VALUES (1, 'TALLER')"));
    cnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (1, 'PROVEEDOR')"));
}

} // namespace talvero::bench
