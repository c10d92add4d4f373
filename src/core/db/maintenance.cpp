// Whole-database work for each engine: an SQLite database is one file, so creating, renaming
// and backing it up are file operations (VACUUM INTO for a consistent copy); a PostgreSQL
// database is reached through the server's maintenance database and copied with pg_dump.
#include "core/db/maintenance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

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
    Recordset rs = connection.execute(
        QStringLiteral(
            "SELECT COUNT(*) AS n FROM pg_stat_activity WHERE datname = ? AND pid <> pg_backend_pid()"),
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
void runTool(const QString& program, const QStringList& arguments, const ConnectionInfo& info)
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
    if (!process.waitForFinished(kToolTimeoutMs)) {
        process.kill();
        process.waitForFinished(5000);
        fail(native::Other, QStringLiteral("%1 no terminó a tiempo").arg(program));
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(native::Other, QStringLiteral("%1: %2").arg(
                                program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
}

// A name beside `file` for the copy being written.
QString partialName(const QString& file)
{
    return file + QStringLiteral(".parcial");
}

void publish(const QString& partial, const QString& file)
{
    QFile::remove(file);
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        fail(native::Other, QStringLiteral("No se pudo escribir el respaldo %1").arg(file));
    }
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
    Recordset rs =
        maintenance.execute(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"), {info.database});
    return rs.eof() ? Reach::DatabaseMissing : Reach::Ok;
}

bool databaseExists(const ConnectionInfo& info)
{
    return probe(info) == Reach::Ok;
}

void createDatabase(const ConnectionInfo& info)
{
    if (info.engine == Engine::SQLite) {
        if (QFileInfo::exists(info.path))
            fail(native::Other, QStringLiteral("La base de datos ya existe"), info.path);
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
    maintenance.execute(QStringLiteral("ALTER DATABASE ") + quoted(info.database) +
                        QStringLiteral(" RENAME TO ") + quoted(newName));
}

void backupTo(Connection& connection, const QString& file)
{
    const QString partial = partialName(file);
    QFile::remove(partial);
    const QFileInfo target(file);
    if (!target.dir().exists())
        fail(native::Other, QStringLiteral("La carpeta del respaldo no existe: %1").arg(target.dir().path()));
    try {
        if (connection.engine() == Engine::SQLite) {
            connection.execute(QStringLiteral("VACUUM INTO ?"), {partial});
        } else {
            const ConnectionInfo& info = connection.info();
            runTool(
                QStringLiteral("pg_dump"),
                {QStringLiteral("-Fc"), QStringLiteral("-f"), partial, QStringLiteral("-d"), info.database},
                info);
        }
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    publish(partial, file);
}

void restoreFrom(const ConnectionInfo& target, const QString& file)
{
    if (!QFileInfo::exists(file)) fail(native::Other, QStringLiteral("No existe el respaldo %1").arg(file));
    if (target.engine == Engine::SQLite) {
        if (QFileInfo::exists(target.path))
            fail(native::Other, QStringLiteral("La base de datos ya existe"), target.path);
        if (!QFile::copy(file, target.path))
            fail(native::Other, QStringLiteral("No se pudo restaurar el respaldo %1").arg(file), target.path);
        return;
    }
    createDatabase(target);
    try {
        runTool(QStringLiteral("pg_restore"),
                {QStringLiteral("-O"), QStringLiteral("-x"), QStringLiteral("--exit-on-error"),
                 QStringLiteral("-d"), target.database, file},
                target);
    } catch (...) {
        try {
            dropDatabase(target);
        } catch (const DbError&) {
        }
        throw;
    }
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
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'.' || c == u'_' || c == u'-'
                    ? c
                    : QChar(u'_');
    return name.left(63);
}

int workstationSessions(Connection& connection, const QString& workstation)
{
    if (connection.engine() == Engine::SQLite) return -1;
    releaseIdleSessions();
    Recordset rs = connection.execute(
        QStringLiteral("SELECT COUNT(*) AS n FROM pg_stat_activity WHERE application_name = ?"),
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
            QStringLiteral(
                "SELECT setval(pg_get_serial_sequence(?, ?), COALESCE(MAX(%1), 0) + 1, false) FROM %2")
                .arg(name, table.toLower()),
            {table.toLower(), name});
    }
}

} // namespace talvero::db
