// How many rows each statement of a multi-row write takes, and the write itself.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvero::db {

class Connection;

// Rows go to the database in statements of a power of two of them, so a document needs few
// statements and a few statement texts serve every document and stay prepared: the sizes, in
// order, for n rows. On a server each statement is a round trip, so they hold up to 256 rows;
// SQLite has no round trip to save, and reading a statement costs in proportion to its text,
// which a connection pays once for each size it meets: there they hold up to 16.
QList<int> Trozos(const Connection& cnn, qsizetype n);

// "(?, ?), (?, ?)": the marks of `filas` rows of `columnas` values each, as a VALUES list or a
// multi-row insert writes them.
QString MarcasFilas(qsizetype filas, qsizetype columnas);

// Inserts the rows (one value for each column, bound) into the table in the statements Trozos
// gives. `despues` follows each statement's VALUES list (an ON CONFLICT clause), empty for a
// plain insert; a statement whose rows conflict among themselves is the caller's to avoid.
void InsertaFilas(Connection& cnn, const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas,
                  const QString& despues = {});

} // namespace talvero::db
