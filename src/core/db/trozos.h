// How many rows each statement of a multi-row write takes, and the multi-row writes themselves;
// how many keys each statement of a lookup or a keyed change over a list takes.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace talvero::db {

// Rows go to the database in statements of a power of two of them, so a document needs few
// statements and a few statement texts serve every document and stay prepared: the sizes, in
// order, for n rows. On a server each statement is a round trip, so they hold up to 256 rows,
// and the rows left under 16 go in one statement of their own size rather than in up to four
// (a document of a few rows in one round trip; such short texts cost the server little to
// prepare again). SQLite has no round trip to save, and reading a statement costs in proportion
// to its text, which a connection pays once for each size it meets: there they hold up to 16.
QList<int> Trozos(const Connection& cnn, qsizetype n);

// "(?, ?), (?, ?)": the marks of `filas` rows of `columnas` values each, as a VALUES list or a
// multi-row insert writes them.
QString MarcasFilas(qsizetype filas, qsizetype columnas);

// Inserts the rows (one value for each column, bound) into the table. `despues` follows the rows
// (an ON CONFLICT clause), empty for a plain insert; rows that conflict among themselves are the
// caller's to avoid. All rows or none: a refused row undoes those written before it, and inside a
// transaction the transaction goes on. Each engine takes them its own way: SQLite one prepared
// row after another, PostgreSQL all of them in one statement, each column's values as one array.
void InsertaFilas(Connection& cnn, const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas,
                  const QString& despues = {});

// Rows known to exist get new values in `columnas`: each row holds the values of `llave` (the
// columns that find it) and then those of `columnas`. All rows or none, as InsertaFilas; returns
// how many rows the keys found (a row found by two keys of the list is the caller's to avoid).
qsizetype ActualizaFilas(Connection& cnn, const QString& tabla, const QStringList& llave, const QStringList& columnas,
                         const QList<QVariantList>& filas);

// The same writes as statements of a batch (Connection::executeBatch), to go with the
// statements around them in one round trip on a server. No rows: a statement that writes none.
Connection::Sentencia FilasInsertadas(const QString& tabla, const QStringList& columnas,
                                      const QList<QVariantList>& filas, const QString& despues = {});
Connection::Sentencia FilasActualizadas(const QString& tabla, const QStringList& llave, const QStringList& columnas,
                                        const QList<QVariantList>& filas);

// The keys of a lookup or of a change made by key (each key the values of one row, all bound),
// in the groups that go in one statement each, in order: a group holds up to the largest size of
// Trozos and is filled up to a power of two by repeating its last key. So a list of any length
// is answered by few statements of a few texts (a payment's documents, an entry's invoice sets)
// where a statement per key would cost a round trip each. The fill changes no row twice; a
// lookup answers a repeated key again, which a caller that keeps the first answer, or a set of
// answers, never sees.
QList<QList<QVariantList>> GruposDeClaves(const Connection& cnn, const QList<QVariantList>& claves);
// A group's keys as a statement takes them: their marks ("(?, ?), (?, ?)", for a VALUES list or
// an IN list), and each key's values appended to `valores` in the same order.
QString MarcasDeGrupo(const QList<QVariantList>& grupo, QVariantList& valores);

// A condition that `columna` is one of a list of values, for a lookup or a keyed change by the
// values of one column. A server takes the whole list as one array of `tipo` (the column's type
// as the catalogue names it: "varchar", "int4") bound to one mark, so one text serves a list of
// any length: the server prepares it once, and may plan it once for every length. SQLite, which
// has no arrays, takes a mark per value, `n` of them.
QString EnLista(const Connection& cnn, const QString& columna, const QString& tipo, qsizetype n);
// Codes or folios as a list condition's values.
QVariantList Valores(const QStringList& valores);
QVariantList Valores(const QList<qint32>& valores);
// The list's values as EnLista's marks take them, appended to `params`.
void ValoresEnLista(const Connection& cnn, const QVariantList& valores, QVariantList& params);
// How many values each statement of such a condition takes, in order, for n values: all of them
// in one on a server, as Trozos groups them on SQLite.
QList<int> TrozosEnLista(const Connection& cnn, qsizetype n);
// The statements that run `sql` over a list of folios (an integer column) or of codes (a text
// column), `%1` in it standing for the condition that `columna` is one of them: one statement on
// a server, a group of Trozos each on SQLite, each with the values `antes`, then the group's,
// then `despues`. None for an empty list.
QList<Connection::Sentencia> SentenciasEnLista(const Connection& cnn, const QString& sql, const QString& columna,
                                               const QList<qint32>& folios, const QVariantList& antes = {},
                                               const QVariantList& despues = {});
QList<Connection::Sentencia> SentenciasEnLista(const Connection& cnn, const QString& sql, const QString& columna,
                                               const QStringList& codigos, const QVariantList& antes = {},
                                               const QVariantList& despues = {});

} // namespace talvero::db
