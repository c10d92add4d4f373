// Work on whole databases rather than on their rows: whether a company's database can be
// reached, creating, renaming and dropping a database, taking a backup copy and restoring it,
// and the other sessions that use a database. The schema update at login and the database
// administration windows use these; everything that differs between the engines stays here.
#pragma once

#include "core/db/connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace talvero::db {

// The same server, credentials and folder, another database (an SQLite file "<name>.db" in the
// same folder).
ConnectionInfo withDatabase(const ConnectionInfo& info, const QString& database);

// What stands between the program and a company's database, found without creating anything
// (opening a missing SQLite file would otherwise create an empty database).
enum class Reach { Ok, ServerUnreachable, DatabaseMissing, LoginRefused };
Reach probe(const ConnectionInfo& info, QString* detail = nullptr);

bool databaseExists(const ConnectionInfo& info);
// Creates an empty database; throws DbError when it exists or cannot be created.
void createDatabase(const ConnectionInfo& info);
// Removes a database for good; throws DbError (native 3702 when other sessions still use it
// after a few seconds: a session whose client has just closed takes a moment to end).
void dropDatabase(const ConnectionInfo& info);
// Gives the database another name on the same server / in the same folder; throws DbError
// (3702 when other sessions still use it, as above) and leaves the database as it was on
// failure.
void renameDatabase(const ConnectionInfo& info, const QString& newName);

// Told how far a backup or a restore has come (`total` 0 while the engine cannot tell); false
// asks to stop: the work ends with DbError kCancelled and leaves nothing behind.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// Writes a complete copy of the open database's committed rows to `file`: SQLite through its
// online backup (a few pages at a time, other sessions go on meanwhile), PostgreSQL pg_dump
// (custom format). The copy is written beside the target and renamed over it in one step when
// complete, so a failure or a cancel never leaves a partial file under that name and a former
// file of that name stays until the new one is in place. Throws DbError.
void backupTo(Connection& connection, const QString& file, const Progress& progress = {});

// The engine a backup file was written by, from its first bytes; nullopt for a file that is
// no backup of either (or cannot be read).
std::optional<Engine> backupEngine(const QString& file);
// Makes a new database `target` (which must not exist) from a file written by backupTo. A file
// of the other engine, or one that is damaged or cut short, is refused before anything is
// made; the new database is checked before it takes its name. The file is only read, as it
// stands: nothing appears beside it. Messages name the file without its folder. Throws DbError
// and leaves no database behind on failure.
void restoreFrom(const ConnectionInfo& target, const QString& file, const Progress& progress = {});

// The databases of the server a connection information names (the SQLite files "*.db" of its
// folder, or the databases of a PostgreSQL server less its own: postgres and the templates),
// sorted by name.
QStringList listDatabases(const ConnectionInfo& info);

// Sessions other than `connection` that use its database (PostgreSQL pg_stat_activity), once
// sessions whose client has just closed have had a few seconds to end; -1 when the engine
// keeps no register of them (an SQLite file), and the caller must ask the workstations'
// session rows instead.
int otherSessions(Connection& connection);

// The name a workstation's sessions carry on a PostgreSQL server (application_name, set when a
// connection opens): "talvero:" and the workstation's name, any character other than a letter,
// a digit, ".", "_" or "-" written as "_".
QString sessionName(const QString& workstation);
// Sessions of the server, on any of its databases, opened by the program on that workstation;
// -1 when the engine keeps no register of sessions (an SQLite file).
int workstationSessions(Connection& connection, const QString& workstation);

// After rows were copied with their own identity values, makes the next identity value of
// `table` follow the highest one (SQLite keeps track by itself).
void syncIdentity(Connection& connection, const QString& table);

// The native number of a database in use by other sessions (the original server's).
inline constexpr int kDatabaseInUse = 3702;
// The native number of a backup or restore that the user stopped, or that found its file
// unusable (the original server's "BACKUP or RESTORE terminated abnormally").
inline constexpr int kCancelled = 3204;
inline constexpr int kBadBackupFile = 3241;

} // namespace talvero::db
