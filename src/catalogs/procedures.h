// The catalogs' procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerCatalogsProcedures() once.
//
// The grid catalogs' procedures share one shape (ProcedimientoCatalogo): Accion 0 lists the rows
// (key other than 0) by key, 10 lists them by key (orden 0) or description (orden 1), 3 writes one
// row — the row whose key is the old key takes the new key and values, or a row is added when no
// row has the old key — and 4 deletes the row of the key. A write that other tables refer to
// fails with 547 (no cascades). A new grid catalog registers its table's shape in one line.
#pragma once

#include "core/db/procedures.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace talvero {

// A grid catalog's table and where each value arrives among the procedure's arguments.
struct TablaProcedimiento {
    QString tabla;       // "GEN_TipoProducto"
    QString clave;       // "TIP_Clave"
    QString descripcion; // the column of orden 1
    QString tercerOrden; // the column of orden 2 (empty: by key)
    int argAccion = 0, argClave = 1, argClaveAnterior = 2, argOrden = 5;
    struct Valor {
        QString columna;
        int argumento = 0;
        bool sinoNo = false; // a yes/no column: stored 1 / 0
        bool numero = false; // an amount typed as text ("1,234.50"): stored as its exact number
        bool entero = false; // a whole number typed as text: stored as that number (0 when empty)
    };
    QList<Valor> valores; // the columns a save writes besides the key
    // Further key columns the procedure receives (the company of a warehouse, the kind of a
    // movement type): every list, save and delete is within them. argClaveAnterior below 0:
    // the procedure receives no old key (a save writes the row of the key sent).
    QList<Valor> llaves;
};

db::Procedure ProcedimientoCatalogo(TablaProcedimiento tabla);

// A level of a tree of code tables (product lines, asset groups): its rows live under the
// parent keys. Arguments: Accion, key, old key, the parent keys nearest first, description,
// in-use flag, orden. A save that changes the key carries it to every row that names the old
// one; a delete takes the rows of the lower levels with it.
struct TablaNivel {
    QString tabla;          // "GEN_SubLinea"
    QString prefijo;        // "SLI"
    QStringList padres;     // parent key columns, farthest first
    QStringList inferiores; // the lower levels' tables, deepest first
};
db::Procedure ProcedimientoNivel(TablaNivel tabla);

void registerCatalogsProcedures();

} // namespace talvero

namespace talvero {
// The procedures of the product catalog: groupers, units, the four classification levels and
// the products (procedimientos_productos.cpp); registerCatalogsProcedures() calls it.
void registraProcedimientosProductos();
} // namespace talvero
