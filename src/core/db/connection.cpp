// The connection: opening either engine, running statements with bound values, and the
// nested transactions with foreign keys checked at commit.
#include "core/db/connection.h"

#include "core/db/connection_p.h"
#include "core/db/maintenance.h"
#include "core/db/procedures.h"
#include "core/servicios/decimal.h"
#include "core/platform/workstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <atomic>

namespace talvero::db {
namespace {

constexpr int kCachedStatements = 32;
const QString kStatementSavepoint = QStringLiteral("talvero_stmt");

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("talvero_db_%1").arg(++counter);
}

QString quoteIdentifier(const QString& name)
{
    QString quoted = name;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ConnectionInfo

ConnectionInfo ConnectionInfo::fromDataSource(const QString& dataSource, const QString& database,
                                              const QString& user, const QString& password)
{
    ConnectionInfo info;
    info.database = database.trimmed();
    info.user = user;
    info.password = password;
    const QString source = dataSource.trimmed();
    const bool folder = source.isEmpty() || source.contains(u'/') || source.contains(u'\\') ||
                        QFileInfo(source).isDir();
    if (folder) {
        QString dir = source;
        dir.replace(u'\\', u'/');
        info.engine = Engine::SQLite;
        info.path = QDir(dir.isEmpty() ? QStringLiteral(".") : dir).filePath(info.database + QStringLiteral(".db"));
        return info;
    }
    info.engine = Engine::PostgreSQL;
    info.host = source;
    const int colon = int(source.lastIndexOf(u':'));
    if (colon > 0) {
        bool ok = false;
        const int port = source.mid(colon + 1).toInt(&ok);
        if (ok && port > 0 && port < 65536) {
            info.host = source.left(colon);
            info.port = port;
        }
    }
    return info;
}

// ---------------------------------------------------------------------------------------------
// Impl

void Connection::Impl::fail(QList<ErrorInfo> list, const QString& sql)
{
    errors = list;
    throw DbError(std::move(list), sql);
}

void Connection::Impl::fail(int nativeNumber, const QString& text, const QString& sql)
{
    fail(QList<ErrorInfo>{ErrorInfo{nativeNumber, text, {}}}, sql);
}

void Connection::Impl::noteLost(const QList<ErrorInfo>& list)
{
    if (!detail::isConnectionLost(list)) return;
    // The server rolled back whatever was open. Outside a transaction the next statement
    // reconnects; inside one the level stays until the caller rolls back.
    lost = true;
    if (level > 0) broken = true;
    doomed = false;
    dropCache();
}

void Connection::Impl::failBroken()
{
    fail(native::ConnectionLost,
         QStringLiteral("Se perdió la conexión con la base de datos durante una transacción y no se guardó "
                        "nada de ella; la transacción debe deshacerse antes de continuar"));
}

void Connection::Impl::requireOpen()
{
    if (!open) fail(native::ConnectionLost, QStringLiteral("La conexión con la base de datos no está abierta"));
    if (broken) failBroken();
    if (!lost) return;
    db.close();
    if (!db.open())
        fail(native::ConnectionLost, QStringLiteral("Se perdió la conexión con la base de datos: ") +
                                         db.lastError().text());
    lost = false;
    connectEngine();
}

void Connection::Impl::connectEngine()
{
    if (dialect.engine() == Engine::SQLite) {
        run(QStringLiteral("PRAGMA foreign_keys = ON"));
        // A page cache large enough for a posting's or a rebuild's working set (64 MB): with
        // SQLite's 2 MB the pages of a long transaction are written out and read back again
        // before its commit.
        run(QStringLiteral("PRAGMA cache_size = -65536"));
        // A file that is not a database opens without complaint; reading its catalogue does not.
        QSqlQuery probe(db);
        if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
            fail(native::ServerUnreachable, probe.lastError().text(), info.path);
        return;
    }
    run(QStringLiteral("SET client_min_messages TO warning"));
    // The program's own texts ('...' written in a statement) read as the standard says. The
    // values given for "?" marks do not rely on it: they are written as E'...' literals.
    run(QStringLiteral("SET standard_conforming_strings TO on"));
    run(QStringLiteral("SET datestyle TO ISO, YMD"));
    if (!info.schema.isEmpty()) run(QStringLiteral("SET search_path TO ") + quoteIdentifier(info.schema));
}

void Connection::Impl::run(const QString& sql)
{
    QSqlQuery query(db);
    if (query.exec(sql)) return;
    const QList<ErrorInfo> list = detail::mapError(dialect.engine(), query.lastError());
    noteLost(list);
    fail(list, sql);
}

bool Connection::Impl::tryRun(const QString& sql)
{
    QSqlQuery query(db);
    return query.exec(sql);
}

void Connection::Impl::dropCache() { cache.clear(); }

detail::CachedStatement& Connection::Impl::cachedStatement(const QString& sql)
{
    for (size_t i = 0; i < cache.size(); ++i) {
        if (cache[i]->sql != sql) continue;
        if (i != 0) std::rotate(cache.begin(), cache.begin() + i, cache.begin() + i + 1);
        return *cache.front();
    }
    auto entry = std::make_unique<detail::CachedStatement>();
    entry->sql = sql;
    entry->marks = detail::parameterMarks(sql).size();
    entry->query = QSqlQuery(db);
    entry->query.setForwardOnly(true);
    entry->query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!entry->query.prepare(sql)) {
        const QList<ErrorInfo> list = detail::mapError(dialect.engine(), entry->query.lastError());
        fail(list, sql);
    }
    if (cache.size() >= size_t(kCachedStatements)) cache.pop_back();
    cache.insert(cache.begin(), std::move(entry));
    return *cache.front();
}

Recordset Connection::Impl::runStatement(const QString& sql, const QVariantList& params)
{
    requireOpen();
    if (dialect.engine() == Engine::SQLite && !params.isEmpty()) {
        // Statements with values repeat (one insert per line of a document): keep them prepared.
        // A prepared statement keeps the values of its last run: one value too few would
        // silently reuse the previous call's, so the values are counted first.
        detail::CachedStatement& stmt = cachedStatement(sql);
        try {
            detail::checkParameterCount(sql, stmt.marks, params.size());
        } catch (const DbError& e) {
            fail(e.errors(), sql);
        }
        for (int i = 0; i < params.size(); ++i) stmt.query.bindValue(i, dialect.bindValue(params.at(i)));
        if (!stmt.query.exec()) {
            const QList<ErrorInfo> list = detail::mapError(dialect.engine(), stmt.query.lastError());
            stmt.query.finish();
            fail(list, sql);
        }
        // Read afresh each time: a table re-created under the same statement may change them.
        Recordset rs = detail::readResult(stmt.query, detail::columnKinds(dialect.engine(), stmt.query));
        stmt.query.finish();
        return rs;
    }

    QString text = sql;
    try {
        if (dialect.engine() == Engine::PostgreSQL)
            text = detail::inlineParameters(dialect, sql, params);
        else
            detail::checkParameterCount(sql, detail::parameterMarks(sql).size(), 0);  // a mark alone is Null
    } catch (const DbError& e) {
        fail(e.errors(), sql);
    }
    // On PostgreSQL a failed statement spoils the whole transaction; the original server
    // undoes only the statement. A savepoint around each statement gives the same effect,
    // so a caller may catch a duplicate and try the next folio inside its transaction.
    const bool savepoint = dialect.engine() == Engine::PostgreSQL && level > 0;
    if (savepoint) run(QStringLiteral("SAVEPOINT ") + kStatementSavepoint);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    if (!query.exec(text)) {
        const QList<ErrorInfo> list = detail::mapError(dialect.engine(), query.lastError());
        if (savepoint && !detail::isConnectionLost(list))
            tryRun(QStringLiteral("ROLLBACK TO SAVEPOINT ") + kStatementSavepoint);
        noteLost(list);
        fail(list, sql);
    }
    Recordset rs = detail::readResult(query, detail::columnKinds(dialect.engine(), query));
    query.finish();
    if (savepoint) run(QStringLiteral("RELEASE SAVEPOINT ") + kStatementSavepoint);
    return rs;
}

// ---------------------------------------------------------------------------------------------
// Connection

// Constructed before the application object exists (the session globals): touches no driver.
Connection::Connection() : d_(std::make_unique<Impl>()) { d_->name = nextConnectionName(); }

Connection::~Connection()
{
    // A global connection outlives the application object and the driver registry; the
    // process end closes its file or socket.
    if (d_->open && QCoreApplication::instance()) close();
}

void Connection::open(const ConnectionInfo& info)
{
    close();
    d_->info = info;
    d_->dialect = Dialect(info.engine);
    d_->errors.clear();
    if (info.engine == Engine::SQLite) {
        d_->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), d_->name);
        d_->db.setDatabaseName(info.path);
        d_->db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    } else {
        d_->db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), d_->name);
        d_->db.setHostName(info.host);
        d_->db.setPort(info.port);
        d_->db.setDatabaseName(info.database);
        d_->db.setUserName(info.user);
        d_->db.setPassword(info.password);
        // The workstation's name travels as the session's application name, so that the
        // connected-users window can tell whether a workstation still has sessions.
        d_->db.setConnectOptions(QStringLiteral("connect_timeout=%1;application_name=%2")
                                     .arg(qMax(1, info.connectTimeoutSeconds))
                                     .arg(sessionName(workstationName())));
    }
    const QString where = info.engine == Engine::SQLite ? info.path
                                                        : QStringLiteral("%1:%2/%3").arg(info.host).arg(info.port).arg(info.database);
    if (!d_->db.open()) {
        const QString text = d_->db.lastError().text();
        close();
        d_->fail(native::ServerUnreachable, text, where);
    }
    d_->open = true;
    try {
        d_->connectEngine();
    } catch (const DbError& e) {
        const QList<ErrorInfo> list = e.errors();
        close();
        d_->fail(native::ServerUnreachable, list.isEmpty() ? QString() : list.first().description, where);
    }
}

void Connection::close()
{
    d_->dropCache();
    if (d_->db.isValid()) {
        if (d_->open && d_->level > 0) d_->tryRun(QStringLiteral("ROLLBACK"));
        d_->db.close();
        d_->db = QSqlDatabase();
        QSqlDatabase::removeDatabase(d_->name);
    }
    d_->open = false;
    d_->lost = false;
    d_->broken = false;
    d_->level = 0;
    d_->doomed = false;
}

bool Connection::isOpen() const { return d_->open; }
const ConnectionInfo& Connection::info() const { return d_->info; }
Engine Connection::engine() const { return d_->dialect.engine(); }
const Dialect& Connection::dialect() const { return d_->dialect; }
QString Connection::connectionName() const { return d_->name; }

Recordset Connection::execute(const QString& sql, const QVariantList& params)
{
    std::optional<detail::ProcedureCall> call;
    try {
        call = detail::parseProcedureCall(sql, params);
    } catch (const DbError& e) {
        d_->fail(e.errors(), sql);
    }
    if (call && (call->explicitForm || findProcedure(call->name))) return callProcedure(call->name, call->args);
    Recordset rs = d_->runStatement(sql, params);
    // The collection tells about the last statement only: a success leaves nothing from an
    // earlier failure for the error handler to show.
    d_->errors.clear();
    return rs;
}

Recordset Connection::callProcedure(const QString& name, const QVariantList& args)
{
    const Procedure* procedure = findProcedure(name);
    if (!procedure)
        d_->fail(native::ProcedureNotFound, QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(name), name);
    try {
        Recordset rs = (*procedure)(*this, args);
        d_->errors.clear();
        return rs;
    } catch (const DbError& e) {
        d_->errors = e.errors();
        throw;
    } catch (const std::exception& e) {
        d_->fail(native::Other, QString::fromUtf8(e.what()), name);
    }
}

void Connection::BeginTrans()
{
    d_->requireOpen();
    if (d_->level == 0) {
        const bool sqlite = engine() == Engine::SQLite;
        // IMMEDIATE: a save takes the write lock at once rather than failing half-way through.
        d_->run(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        try {
            d_->run(sqlite ? QStringLiteral("PRAGMA defer_foreign_keys = ON")
                           : QStringLiteral("SET CONSTRAINTS ALL DEFERRED"));
        } catch (const DbError&) {
            d_->tryRun(QStringLiteral("ROLLBACK"));
            throw;
        }
        d_->doomed = false;
    }
    ++d_->level;
}

void Connection::CommitTrans()
{
    if (d_->level == 0) d_->fail(native::Other, QStringLiteral("No hay una transacción abierta que confirmar"));
    if (d_->broken) {
        // Nothing of the transaction is left to commit. The outermost level ends here, as a
        // refused commit does; an inner one stays for the caller's rollback.
        if (d_->level == 1) {
            d_->level = 0;
            d_->broken = false;
        }
        d_->failBroken();
    }
    if (--d_->level > 0) return;
    if (d_->doomed) {
        d_->doomed = false;
        d_->tryRun(QStringLiteral("ROLLBACK"));
        d_->fail(native::Other,
                 QStringLiteral("La transacción fue cancelada por una operación interna; no se guardó ningún cambio"));
    }
    QSqlQuery query(d_->db);
    if (query.exec(QStringLiteral("COMMIT"))) return;
    const QList<ErrorInfo> list = detail::mapError(engine(), query.lastError());
    // SQLite keeps the transaction open after a refused commit; PostgreSQL has already
    // ended it. Either way nothing of it stays.
    if (engine() == Engine::SQLite) d_->tryRun(QStringLiteral("ROLLBACK"));
    d_->noteLost(list);
    d_->fail(list, QStringLiteral("COMMIT"));
}

void Connection::RollbackTrans()
{
    // A rollback with nothing open is harmless: a failed commit has already undone the work
    // before the caller's error trap rolls back.
    if (d_->level == 0) return;
    if (--d_->level > 0) {
        d_->doomed = true;
        return;
    }
    d_->doomed = false;
    // After a loss the server has already undone it; the next statement reconnects.
    d_->broken = false;
    if (d_->open && !d_->lost) d_->tryRun(QStringLiteral("ROLLBACK"));
}

int Connection::transactionLevel() const { return d_->level; }

const QList<ErrorInfo>& Connection::errors() const { return d_->errors; }
void Connection::clearErrors() { d_->errors.clear(); }
void Connection::setErrors(QList<ErrorInfo> errors) { d_->errors = std::move(errors); }

}  // namespace talvero::db
