// Rows that other tables name through their foreign keys, found from the schema catalogue
// (Connection::referencingKeys), never from a list kept by hand: whether a row is named
// anywhere, and a change of a row's key carried to every row that names it, level by level
// (a product's code to the document lines; a sub-line's key to its sub-sub-lines, their
// sub-sub-sub-lines and the products). The foreign keys do not cascade; a caller that changes
// a key runs this inside its transaction, where the keys are checked at commit.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace talvero::db {

// A column and its value.
struct ValorColumna {
    QString columna;
    QVariant valor;
};

// A key column that takes a new value.
struct CambioColumna {
    QString columna;
    QVariant anterior;
    QVariant nuevo;
};

// True when a row of any table names the row of `tabla` whose columns hold `clave`. Only the
// foreign keys whose named columns are all among `clave` count.
bool TieneReferencias(Connection& cnn, const QString& tabla, const QList<ValorColumna>& clave);

// Carries a key change of the rows of `tabla` picked by `fijas` and the changed columns' old
// values to every row that names them, and on to the rows that name those: each foreign key
// whose named columns are all among `fijas` and `cambios` and include a changed one gets
// UPDATE ... SET (its changed columns) WHERE (its columns hold the old values). The rows of
// `tabla` itself are the caller's. Returns the rows changed.
int PropagaCambioDeClave(Connection& cnn, const QString& tabla, const QList<ValorColumna>& fijas,
                         const QList<CambioColumna>& cambios);

} // namespace talvero::db
