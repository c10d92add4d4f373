// The tests' failure switch: makes the Nth statement sent through the database layer fail as the
// engine itself fails it, so that a test can fail every statement of a save in turn. Built into
// a library of its own (talvero_core_db_pruebas) that only the tests link: the program has no
// such switch, and a test of the build checks that its binary holds none of it.
//
// Once Instala() has run, every connection that opens goes through the switch; it does nothing
// until a test counts or arms it. The statements are counted over every connection of the
// process, in the order they reach the engine: a statement, each statement of a batch or a
// script, a multi-row write, the begin and the commit of a transaction (a rollback never fails).
// A wait that asks the server for its sessions again until they end counts once.
#pragma once

#include "core/db/connection.h"

#include <QList>
#include <QString>

namespace talvero::db::pruebas {

// How the statement fails.
enum class Falla {
    Error,   // the engine refuses the statement (SQLite "integer overflow", a server's "division by zero")
    Corte,   // a server: the session ends at that statement, as when the link is cut
    Ocupada, // SQLite: SQLITE_BUSY, the statement undone and the transaction left as it was
    Llena,   // SQLite: SQLITE_FULL, the whole transaction rolled back by the engine itself
};
QString NombreDe(Falla falla);
// The ways a statement of that engine fails: an error everywhere, a cut link on a server, a busy
// or a full database on SQLite.
QList<Falla> FallasDe(Engine engine);

// What a counted statement does, to choose the failures that can meet it: a full database only
// meets a write or a commit, a busy one a begin, a write or a commit.
enum class Clase { Lectura, Escritura, Inicio, Confirmacion };
bool PuedeFallarAsi(Falla falla, Clase clase);

struct Contada {
    QString texto; // the statement, or the table of a multi-row write, "BEGIN", "COMMIT"
    QString base;  // the database it went to: a file's name, or a server's database
    QString tabla; // the table it writes, when it writes one
    Clase clase = Clase::Lectura;
};

// The name a counted statement's database goes by (Contada::base) for a connection opened so.
QString NombreBase(const ConnectionInfo& info);

// From now on every connection that opens goes through the switch.
void Instala();
// Counts from naught, failing nothing.
void Cuenta();
// Counts from naught; the nth statement counted (from 1) fails as `falla` says, once.
void FallaEn(qint64 n, Falla falla);
// Stops counting; nothing fails.
void Detiene();
// The statements counted since Cuenta or FallaEn, in order (up to the one that failed, and after it).
QList<Contada> Contadas();
// Whether the armed statement was reached and made to fail.
bool Disparada();

} // namespace talvero::db::pruebas
