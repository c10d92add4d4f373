// Whole-database work for each engine: an SQLite database is one file, so creating and renaming
// it are file operations and its copies go through the engine's online backup; a PostgreSQL
// database is reached through the server's maintenance database and copied with pg_dump.
#include "core/db/maintenance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QUrl>
#include <sqlite3.h>

#include <cstdio>

namespace talvero::db {
namespace {

const QString kMaintenanceDatabase = QStringLiteral("postgres");
constexpr int kToolTimeoutMs = 3600 * 1000;
constexpr int kSessionsEndMs = 5000;

QString quoted(const QString& identifier)
{
    QString text = identifier;
    text.replace(u'"', QStringLiteral("\"\""));
    return u'"' + text + u'"';
}

[[noreturn]] void fail(int nativeNumber, const QString& text, const QString& where = {})
{
    throw DbError(nativeNumber, text, where);
}

// A connection to the server's maintenance database, for the statements that cannot run
// inside the database they change.
void openMaintenance(Connection& connection, const ConnectionInfo& info)
{
    ConnectionInfo maintenance = info;
    maintenance.database = kMaintenanceDatabase;
    maintenance.schema.clear();
    connection.open(maintenance);
}

bool looksLikeRefusedLogin(const QString& text)
{
    return text.contains(QStringLiteral("authentication failed"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("no password supplied"), Qt::CaseInsensitive) ||
           text.contains(QStringLiteral("no pg_hba.conf entry"), Qt::CaseInsensitive) ||
           (text.contains(QStringLiteral("role"), Qt::CaseInsensitive) &&
            text.contains(QStringLiteral("does not exist"), Qt::CaseInsensitive));
}

// The sessions of a PostgreSQL database other than the caller's own.
int serverSessions(Connection& connection, const QString& database)
{
    // Only clients count: the server ends its own workers on a database (an autovacuum pass)
    // when the database is dropped or renamed, so one of them never keeps it in use.
    Recordset rs = connection.execute(
        QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid() "
                       "AND backend_type = 'client backend'"),
        {database});
    return rs.eof() ? 0 : rs.value(0).toInt();
}

// The other sessions of a database that are still there after up to kSessionsEndMs. A
// session whose client has just closed its connection (the login's connection test, a
// lookup) stays listed until its server process has ended, which under load takes a while;
// the server itself gives such sessions five seconds before it refuses to drop or rename a
// database.
int lastingSessions(Connection& connection, const QString& database)
{
    // Sessions this process keeps for reuse are not users of the database.
    releaseIdleSessions();
    QDeadlineTimer deadline(kSessionsEndMs);
    for (;;) {
        const int sessions = serverSessions(connection, database);
        if (sessions == 0 || deadline.hasExpired()) return sessions;
        // A closed session usually ends within milliseconds.
        QThread::msleep(10);
    }
}

// Runs one of the server's client tools with the connection's credentials; throws with its
// error output when it fails.
void runTool(const QString& program, const QStringList& arguments, const ConnectionInfo& info,
             const Progress& progress = {})
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!info.password.isEmpty()) env.insert(QStringLiteral("PGPASSWORD"), info.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(qMax(1, info.connectTimeoutSeconds)));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList args{QStringLiteral("-h"), info.host, QStringLiteral("-p"), QString::number(info.port)};
    if (!info.user.isEmpty()) args << QStringLiteral("-U") << info.user;
    args << QStringLiteral("-w") << arguments;
    process.start(program, args);
    if (!process.waitForStarted(30000))
        fail(native::Other, QStringLiteral("No se pudo ejecutar %1: %2").arg(program, process.errorString()));
    // The tool tells nothing of its progress: the caller is asked whether to go on as soon as it
    // runs (a small database is done before a later question, and a job cancelled from the start
    // must not be done), then now and then.
    QDeadlineTimer deadline(kToolTimeoutMs);
    const auto detiene = [&](bool cancelado) {
        process.kill();
        process.waitForFinished(5000);
        if (cancelado) fail(kCancelled, QStringLiteral("El usuario canceló el proceso."));
        fail(native::Other, QStringLiteral("%1 no terminó a tiempo").arg(program));
    };
    if (progress && !progress(0, 0)) detiene(true);
    while (!process.waitForFinished(progress ? 200 : kToolTimeoutMs)) {
        const bool stop = progress && !progress(0, 0);
        if (stop || deadline.hasExpired() || !progress) detiene(stop);
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(native::Other,
             QStringLiteral("%1: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}

// A name beside `file` for the copy being written.
QString partialName(const QString& file)
{
    return file + QStringLiteral(".parcial");
}

// Puts the complete copy in place of the file in one step (rename over it): until then a backup
// the file held stays whole, and when the rename fails it is still there.
void publish(const QString& partial, const QString& file)
{
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(file).constData()) != 0) {
        QFile::remove(partial);
        fail(native::Other, QStringLiteral("No se pudo escribir el respaldo %1.").arg(QFileInfo(file).fileName()),
             file);
    }
}

// How a handle reads its file: a database that may be in use, or a backup file that nothing
// changes, read as it stands (no lock, no write-ahead log or shared memory files beside it, even
// when the copied database kept its log).
enum class Reading { Shared, Unchanging };

// An SQLite handle of its own on a file, closed on leaving.
struct SqliteFile {
    sqlite3* db = nullptr;
    SqliteFile(const QString& path, int flags, Reading reading = Reading::Shared)
    {
        QByteArray name = path.toUtf8();
        if (reading == Reading::Unchanging) {
            name = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
            flags |= SQLITE_OPEN_URI;
        }
        if (sqlite3_open_v2(name.constData(), &db, flags, nullptr) != SQLITE_OK) {
            const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
            sqlite3_close(db);
            db = nullptr;
            fail(native::Other, text, path);
        }
        sqlite3_busy_timeout(db, 5000);
    }
    ~SqliteFile() { sqlite3_close(db); }
    SqliteFile(const SqliteFile&) = delete;
    SqliteFile& operator=(const SqliteFile&) = delete;
};

constexpr int kPagesPerStep = 256;

// Copies every page of `from` into `to` through the online backup, a few pages a step so the
// caller can show progress and stop; a page another session writes meanwhile makes the
// engine start again, so the copy is always of one committed state.
void copyPages(SqliteFile& from, SqliteFile& to, const QString& where, const Progress& progress)
{
    sqlite3_backup* backup = sqlite3_backup_init(to.db, "main", from.db, "main");
    if (!backup) fail(native::Other, QString::fromUtf8(sqlite3_errmsg(to.db)), where);
    int rc = SQLITE_OK;
    while (rc == SQLITE_OK || rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
        rc = sqlite3_backup_step(backup, kPagesPerStep);
        const qint64 total = sqlite3_backup_pagecount(backup);
        if (progress && !progress(total - sqlite3_backup_remaining(backup), total)) {
            sqlite3_backup_finish(backup);
            fail(kCancelled, QStringLiteral("El usuario canceló el proceso."), where);
        }
        if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) sqlite3_sleep(20);
    }
    sqlite3_backup_finish(backup);
    if (rc != SQLITE_DONE) {
        const int code = rc & 0xff;
        const QString text = QString::fromUtf8(sqlite3_errstr(rc));
        fail(code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_IOERR ? kBadBackupFile : native::Other,
             text, where);
    }
}

// The engine's own check of every page and index of an SQLite file.
bool sqliteIntact(SqliteFile& file)
{
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(file.db, "PRAGMA quick_check", -1, &s, nullptr) != SQLITE_OK) return false;
    bool ok =
        sqlite3_step(s) == SQLITE_ROW && qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "ok") == 0;
    sqlite3_finalize(s);
    return ok;
}

// Whether an SQLite file is as long as its header says (a copy cut short in transit is not).
bool sqliteComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray header = file.read(100);
    if (header.size() < 100) return false;
    auto be = [&](int at, int bytes) {
        quint32 v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | quint8(header[at + i]);
        return v;
    };
    const quint32 pageSize = be(16, 2) == 1 ? 65536 : be(16, 2);
    // The page count in the header holds only when its stamp matches the change counter.
    if (be(92, 4) != be(24, 4) || be(28, 4) == 0) return file.size() % qMax<quint32>(pageSize, 512) == 0;
    return file.size() >= qint64(pageSize) * be(28, 4);
}

QString describeEngine(Engine engine)
{
    return engine == Engine::SQLite ? QStringLiteral("SQLite") : QStringLiteral("PostgreSQL");
}

} // namespace

ConnectionInfo withDatabase(const ConnectionInfo& info, const QString& database)
{
    ConnectionInfo other = info;
    other.database = database;
    if (info.engine == Engine::SQLite)
        other.path = QFileInfo(info.path).dir().filePath(database + QStringLiteral(".db"));
    return other;
}

Reach probe(const ConnectionInfo& info, QString* detail)
{
    if (info.engine == Engine::SQLite) {
        const QFileInfo file(info.path);
        if (!file.dir().exists()) {
            if (detail) *detail = file.dir().path();
            return Reach::ServerUnreachable;
        }
        return file.exists() ? Reach::Ok : Reach::DatabaseMissing;
    }
    Connection maintenance;
    try {
        openMaintenance(maintenance, info);
    } catch (const DbError& e) {
        if (detail) *detail = e.description();
        return looksLikeRefusedLogin(e.description()) ? Reach::LoginRefused : Reach::ServerUnreachable;
    }
    Recordset rs = maintenance.execute(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {info.database});
    return rs.eof() ? Reach::DatabaseMissing : Reach::Ok;
}

bool databaseExists(const ConnectionInfo& info)
{
    return probe(info) == Reach::Ok;
}

void createDatabase(const ConnectionInfo& info)
{
    if (info.engine == Engine::SQLite) {
        if (QFileInfo::exists(info.path)) fail(native::Other, QStringLiteral("La base de datos ya existe"), info.path);
        Connection created;
        created.open(info); // an SQLite database comes into being when its file is opened
        created.close();
        return;
    }
    Connection maintenance;
    openMaintenance(maintenance, info);
    maintenance.execute(QStringLiteral("CREATE DATABASE ") + quoted(info.database));
}

void dropDatabase(const ConnectionInfo& info)
{
    if (info.engine == Engine::SQLite) {
        if (!QFileInfo::exists(info.path)) return;
        if (!QFile::remove(info.path))
            fail(kDatabaseInUse, QStringLiteral("No se pudo eliminar la base de datos"), info.path);
        for (const char* suffix : {"-journal", "-wal", "-shm"})
            QFile::remove(info.path + QLatin1String(suffix));
        return;
    }
    Connection maintenance;
    openMaintenance(maintenance, info);
    if (lastingSessions(maintenance, info.database) > 0)
        fail(kDatabaseInUse, QStringLiteral("La base de datos %1 está en uso").arg(info.database));
    maintenance.execute(QStringLiteral("DROP DATABASE IF EXISTS ") + quoted(info.database));
}

void renameDatabase(const ConnectionInfo& info, const QString& newName)
{
    if (info.engine == Engine::SQLite) {
        const QString target = withDatabase(info, newName).path;
        if (QFileInfo::exists(target))
            fail(native::Other, QStringLiteral("La base de datos %1 ya existe").arg(newName), target);
        if (!QFile::rename(info.path, target))
            fail(kDatabaseInUse, QStringLiteral("No se pudo renombrar la base de datos"), info.path);
        // A write-ahead log or a journal left by a program that stopped holds committed or
        // half-written work of the file: it goes with it.
        for (const char* suffix : {"-wal", "-journal"})
            if (QFileInfo::exists(info.path + QLatin1String(suffix)))
                QFile::rename(info.path + QLatin1String(suffix), target + QLatin1String(suffix));
        QFile::remove(info.path + QLatin1String("-shm"));
        return;
    }
    Connection maintenance;
    openMaintenance(maintenance, info);
    if (lastingSessions(maintenance, info.database) > 0)
        fail(kDatabaseInUse, QStringLiteral("La base de datos %1 está en uso").arg(info.database));
    maintenance.execute(QStringLiteral("ALTER DATABASE ") + quoted(info.database) + QStringLiteral(" RENAME TO ") +
                        quoted(newName));
}

void backupTo(Connection& connection, const QString& file, const Progress& progress)
{
    const QString partial = partialName(file);
    QFile::remove(partial);
    const QFileInfo target(file);
    if (!target.dir().exists())
        fail(native::Other, QStringLiteral("La carpeta del respaldo no existe: %1").arg(target.dir().path()));
    try {
        if (connection.engine() == Engine::SQLite) {
            SqliteFile from(connection.info().path, SQLITE_OPEN_READONLY);
            SqliteFile to(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            copyPages(from, to, file, progress);
        } else {
            const ConnectionInfo& info = connection.info();
            runTool(QStringLiteral("pg_dump"),
                    {QStringLiteral("-Fc"), QStringLiteral("-f"), partial, QStringLiteral("-d"), info.database}, info,
                    progress);
        }
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    publish(partial, file);
}

std::optional<Engine> backupEngine(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray head = f.read(16);
    if (head == QByteArray("SQLite format 3\0", 16)) return Engine::SQLite;
    if (head.startsWith("PGDMP")) return Engine::PostgreSQL;
    return std::nullopt;
}

void restoreFrom(const ConnectionInfo& target, const QString& file, const Progress& progress)
{
    // The messages name the file alone: the clerk knows which one he chose.
    const QString name = QFileInfo(file).fileName();
    if (!QFileInfo::exists(file)) fail(native::Other, QStringLiteral("No existe el respaldo %1").arg(name), file);
    const std::optional<Engine> kind = backupEngine(file);
    if (!kind)
        fail(kBadBackupFile, QStringLiteral("El archivo %1 no es un respaldo de base de datos.").arg(name), file);
    if (*kind != target.engine)
        fail(kBadBackupFile,
             QStringLiteral("El archivo %1 es un respaldo de %2 y la base de datos es de %3.")
                 .arg(name, describeEngine(*kind), describeEngine(target.engine)),
             file);
    const QString damaged = QStringLiteral("El respaldo %1 está dañado o incompleto.").arg(name);
    if (target.engine == Engine::SQLite) {
        if (QFileInfo::exists(target.path))
            fail(native::Other, QStringLiteral("La base de datos ya existe"), target.path);
        if (!sqliteComplete(file)) fail(kBadBackupFile, damaged);
        const QString partial = partialName(target.path);
        QFile::remove(partial);
        try {
            {
                SqliteFile from(file, SQLITE_OPEN_READONLY, Reading::Unchanging);
                if (!sqliteIntact(from)) fail(kBadBackupFile, damaged, file);
                SqliteFile to(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
                copyPages(from, to, target.path, progress);
                if (!sqliteIntact(to)) fail(kBadBackupFile, damaged);
            }
            if (!QFile::rename(partial, target.path))
                fail(native::Other, QStringLiteral("No se pudo restaurar el respaldo %1").arg(name), target.path);
        } catch (...) {
            QFile::remove(partial);
            throw;
        }
        return;
    }
    // The archive's table of contents first: a file that is not whole stops here, before any
    // database is made.
    try {
        runTool(QStringLiteral("pg_restore"),
                {QStringLiteral("-l"), QStringLiteral("-f"), QStringLiteral("/dev/null"), file}, target, progress);
    } catch (const DbError& e) {
        if (e.nativeNumber() == kCancelled) throw;
        // What the tool said goes with the error for the log, not into the clerk's message.
        fail(kBadBackupFile, damaged, e.description());
    }
    createDatabase(target);
    try {
        runTool(QStringLiteral("pg_restore"),
                {QStringLiteral("-O"), QStringLiteral("-x"), QStringLiteral("--exit-on-error"), QStringLiteral("-d"),
                 target.database, file},
                target, progress);
    } catch (const DbError& e) {
        try {
            dropDatabase(target);
        } catch (const DbError&) {
        }
        if (e.nativeNumber() == kCancelled) throw;
        fail(kBadBackupFile, damaged, e.description());
    }
}

QStringList listDatabases(const ConnectionInfo& info)
{
    QStringList names;
    if (info.engine == Engine::SQLite) {
        const QDir folder = QFileInfo(info.path).dir();
        for (const QFileInfo& f : folder.entryInfoList({QStringLiteral("*.db")}, QDir::Files, QDir::Name))
            names << f.completeBaseName();
        return names;
    }
    Connection maintenance;
    openMaintenance(maintenance, info);
    Recordset rs = maintenance.execute(
        QStringLiteral("SELECT datname FROM pg_database WHERE NOT datistemplate AND datname <> ? ORDER BY datname"),
        {kMaintenanceDatabase});
    for (; !rs.eof(); rs.moveNext())
        names << rs.value(0).toString();
    return names;
}

int otherSessions(Connection& connection)
{
    if (connection.engine() == Engine::SQLite) return -1;
    return lastingSessions(connection, connection.info().database);
}

QString sessionName(const QString& workstation)
{
    QString name = QStringLiteral("talvero:");
    for (const QChar c : workstation)
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'_' || c == u'-' ? c : QChar(u'_');
    return name.left(63);
}

int workstationSessions(Connection& connection, const QString& workstation)
{
    if (connection.engine() == Engine::SQLite) return -1;
    releaseIdleSessions();
    Recordset rs =
        connection.execute(QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE application_name = ?"),
                           {sessionName(workstation)});
    return rs.eof() ? 0 : rs.value(0).toInt();
}

void syncIdentity(Connection& connection, const QString& table)
{
    if (connection.engine() == Engine::SQLite) return;
    for (const ColumnInfo& column : connection.columns(table)) {
        if (!column.autoIncrement) continue;
        const QString name = column.name.toLower();
        connection.execute(
            QStringLiteral("SELECT setval(pg_get_serial_sequence(?, ?), COALESCE(MAX(%1), 0) + 1, false) FROM %2")
                .arg(name, table.toLower()),
            {table.toLower(), name});
    }
}

} // namespace talvero::db
