// A write that follows what a clerk saw (a document's status, its lines, its entry) is decided on
// a state another workstation may have changed since. Inside its own transaction it holds the
// document's row (another workstation's write of it waits for the commit), reads again what it
// was decided on and, when that changed, throws CambioDeOtraEstacion: the transaction is rolled
// back whole, nothing is written, and whoever runs the transaction tells the clerk the refusal's
// text, which names the document and how it changed.
//
// The document's own logic says what to compare (a status, a journal entry, a fingerprint of its
// rows taken when the window loaded it) and in which words to refuse; these are the shared steps.
#pragma once

#include "core/db/connection.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <optional>

namespace talvero::db {

// The refusal of a write whose document changed at another workstation. Not a std::exception:
// no handler of failures reports it as an error, every transaction runner rolls back through it,
// and the one that started the write shows `mensaje` (information).
struct CambioDeOtraEstacion {
    QString mensaje;
};

// Throws CambioDeOtraEstacion with `mensaje` unless `sinCambio`.
inline void ExigeSinCambio(bool sinCambio, const QString& mensaje)
{
    if (!sinCambio) throw CambioDeOtraEstacion{mensaje};
}

// Holds the rows of `tabla` that `condicion` (its values bound from `valores`) selects until the
// caller's transaction ends, and answers the values of `columnas` of the first of them as stored
// then; nullopt when none is stored. The first column is written over with itself to take the
// hold, so it must be a plain column of the table. Runs inside the caller's transaction.
std::optional<QVariantList> RetieneFila(Connection& cnn, const QString& tabla, const QStringList& columnas,
                                        const QString& condicion, const QVariantList& valores);
// The same hold as two statements, to go with a write's other reads in one batch (one round trip
// on a server): the hold, then the read of `columnas` of every row it holds, as stored once held.
// After the first, a column may be any expression of the table's row (a count of the rows of
// another table that name it).
QList<Connection::Sentencia> SentenciasDeRetencion(const QString& tabla, const QStringList& columnas,
                                                   const QString& condicion, const QVariantList& valores);

// Holds the rows of `tabla` that `condicion` (its values bound from `valores`) selects until the
// caller's transaction ends, reading nothing back: for a write that reads what it decides on by
// statements of its own (a join, another table's rows) or that holds a row only to take turns
// with other writers of it (the company's row for the payments). Another writer of a held row
// waits for the commit, as it would for RetieneFila's; nothing is written, and on SQLite, whose
// transaction holds the whole database from its start, nothing runs (Dialect::lockRows). Runs
// inside the caller's transaction.
void Bloquea(Connection& cnn, const QString& tabla, const QString& condicion, const QVariantList& valores);
// The same hold as a statement, to go ahead of a write's reads in one batch (one round trip on a
// server); none where nothing needs to run, so a caller that reads its batch's answers by their
// places counts this list's size.
QList<Connection::Sentencia> SentenciasDeBloqueo(const Connection& cnn, const QString& tabla, const QString& condicion,
                                                 const QVariantList& valores);

// A fingerprint of every value of every row `consulta` answers, in its order: equal texts for
// equal rows, a different one when any value, the number of rows or a Null changed. Taken when
// a window loads a document and again inside the write, it tells whether the document is still
// stored as the window showed it.
QString Huella(Connection& cnn, const QString& consulta, const QVariantList& valores);

} // namespace talvero::db
