// A new company installed from the companies list before any login: its database created on
// the chosen server (or in the chosen folder) and built from the program folder's
// Instalacion.SQL, its first rows written, its line added to the companies file and the
// script recorded as applied, so that its first login finds nothing to update.
//
// The script and the first rows each run in one transaction. A database that this creation
// made is dropped again when anything fails; the companies list, the companies file and the
// applied copy change only once the database is complete. An existing database is reused: one
// without a company row receives the first rows (the script too when it holds no tables); one
// with a company row only has its name, server and accounting link brought up to date.
#pragma once

#include <QString>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::AgregarEmpresa {

struct Datos {
    QString nombre;          // company name
    QString nombreCorto;     // the companies list's key
    QString servidor;        // DataSource: a folder of SQLite files or a PostgreSQL host[:port]
    QString baseDatos;       // database name
    QString usuario;         // the server's login
    QString contrasena;      // its passcode
    QString enlace;          // the accounting link's stored words (admin/enlace.h)
    QString claveSupervisor; // the first warehouse-supervisor passcode (5 to 15 characters)
};

// The company key of a company database made here.
inline constexpr int kClaveEmpresa = 1;

// The first refusal of the window's checks, in their order: a short name already listed
// (compared trimmed, without regard to case), no server, no database name, a supervisor passcode
// of another length. `campo` names the window's field to focus.
struct Falta {
    QString mensaje;
    QString titulo;
    QString campo;
};
std::optional<Falta> Revisa(const Datos& d);

// The first rows of a company (key 1), in one transaction on `cnn`: the rows they name first
// where missing (tax type 1, unit 1), the company row, its parameters and names rows (the
// product levels "CAPITULO" and "PARTIDA" on, the two lower ones off), the first supplier, one
// row per product level, the first product, the entry and exit types 1, the origin type 1,
// warehouse 1 and the six asset classifications, each catalog row only where its key is
// missing; then the supervisor passcode. Throws db::DbError (nothing written then).
void EscribePrimerosRenglones(db::Connection& cnn, const Datos& d);

// What the creation found and did.
enum class Camino { Nueva, ExistenteSinEmpresa, ExistenteConEmpresa };

// Creates (or reuses) the database, writes its rows, then adds the company to gEmpresas, rewrites
// the companies file of `carpetaPrograma` and records the script as applied. Throws db::DbError
// (the script missing included); a database it created is dropped before the throw, and the
// list, the file and the applied copy are untouched.
Camino Crea(const Datos& d, const QString& carpetaPrograma);

} // namespace talvero::AgregarEmpresa
