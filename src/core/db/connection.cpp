// The connection: opening either engine, running statements with bound values, and the
// nested transactions with foreign keys checked at commit. What differs between the engines
// lives in their links (connection_sqlite.cpp, connection_postgres.cpp).
#include "core/db/connection.h"

#include "core/db/connection_p.h"
#include "core/db/procedures.h"

#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <utility>

namespace talvero::db {
namespace {

QString nextConnectionName()
{
    static std::atomic<int> counter{0};
    return QStringLiteral("talvero_db_%1").arg(++counter);
}

detail::LinkWrapper& linkWrapper()
{
    static detail::LinkWrapper wrapper = nullptr;
    return wrapper;
}

// Unique among the links of every connection of the process.
quint64 nextLinkId()
{
    static std::atomic<quint64> counter{0};
    return ++counter;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// ConnectionInfo

ConnectionInfo ConnectionInfo::fromDataSource(const QString& dataSource, const QString& database, const QString& user,
                                              const QString& password)
{
    ConnectionInfo info;
    info.database = database.trimmed();
    info.user = user;
    info.password = password;
    const QString source = dataSource.trimmed();
    const bool folder =
        source.isEmpty() || source.contains(u'/') || source.contains(u'\\') || QFileInfo(source).isDir();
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

void Connection::Impl::failFrom(const DbError& e, const QString& sql)
{
    // Nothing of the failure was undone alone: the transaction may not commit past it.
    if (whole()) doomed = true;
    noteLost(e.errors());
    // The engine rolled the whole transaction back after the failure: as after a lost link, the
    // rest of it is refused until the caller rolls back, so none of it is written on its own.
    if (level > 0 && !broken && link && link->transactionEnded()) {
        broken = true;
        endedByEngine = true;
        doomed = false;
        keysBack.clear();
    }
    fail(e.errors(), e.sql().isEmpty() ? sql : e.sql());
}

void Connection::Impl::noteLost(const QList<ErrorInfo>& list)
{
    if (!detail::isConnectionLost(list)) return;
    // The server rolled back whatever was open. Outside a transaction the next statement
    // reconnects; inside one the level stays until the caller rolls back.
    lost = true;
    if (level > 0) {
        broken = true;
        endedByEngine = false;
    }
    doomed = false;
    keysBack.clear();
}

void Connection::Impl::failBroken(bool byEngine)
{
    if (byEngine)
        fail(native::Other, QStringLiteral("La base de datos deshizo la transacción tras un error y no se guardó nada "
                                           "de ella; la transacción debe deshacerse antes de continuar"));
    fail(native::ConnectionLost,
         QStringLiteral("Se perdió la conexión con la base de datos durante una transacción y no se guardó "
                        "nada de ella; la transacción debe deshacerse antes de continuar"));
}

void Connection::Impl::requireOpen()
{
    if (!open) fail(native::ConnectionLost, QStringLiteral("La conexión con la base de datos no está abierta"));
    if (broken) failBroken(endedByEngine);
    if (!lost) return;
    try {
        link->open(info);
    } catch (const DbError& e) {
        fail(native::ConnectionLost, QStringLiteral("Se perdió la conexión con la base de datos: ") + e.description());
    }
    lost = false;
    linkId = nextLinkId();
}

Recordset Connection::Impl::runStatement(const QString& sql, const QVariantList& params)
{
    return onLink(sql, [&] { return link->execute(sql, params, guarded()); });
}

qsizetype Connection::Impl::runRows(const detail::RowsWrite& w)
{
    const qsizetype n = onLink(w.table, [&] { return link->writeRows(w, guarded()); });
    errors.clear();
    return n;
}

qsizetype detail::writeRows(Connection& cnn, const RowsWrite& w)
{
    return cnn.d_->runRows(w);
}

void detail::setLinkWrapper(LinkWrapper wrapper)
{
    linkWrapper() = wrapper;
}

// ---------------------------------------------------------------------------------------------
// Connection

// Constructed before the application object exists (the session globals): touches no engine.
Connection::Connection() : d_(std::make_unique<Impl>())
{
    d_->name = nextConnectionName();
}

Connection::~Connection()
{
    close();
}

void Connection::open(const ConnectionInfo& info)
{
    close();
    d_->info = info;
    d_->dialect = Dialect(info.engine);
    d_->errors.clear();
    d_->link = info.engine == Engine::SQLite ? detail::makeSqliteLink() : detail::makePostgresLink();
    if (const detail::LinkWrapper wrap = linkWrapper()) d_->link = wrap(std::move(d_->link), info);
    const QString where = info.engine == Engine::SQLite
                              ? info.path
                              : QStringLiteral("%1:%2/%3").arg(info.host).arg(info.port).arg(info.database);
    try {
        d_->link->open(info);
    } catch (const DbError& e) {
        close();
        d_->fail(native::ServerUnreachable, e.description(), where);
    }
    d_->open = true;
    d_->linkId = nextLinkId();
}

void Connection::close()
{
    if (d_->link) {
        if (d_->open && d_->level > 0 && !d_->lost) d_->link->rollback();
        d_->link->close();
    }
    d_->open = false;
    d_->lost = false;
    d_->broken = false;
    d_->endedByEngine = false;
    d_->level = 0;
    d_->wholeFrom = 0;
    d_->doomed = false;
    d_->keysBack.clear();
}

bool Connection::isOpen() const
{
    return d_->open;
}
quint64 Connection::linkId() const
{
    return d_->open && !d_->lost && !d_->broken ? d_->linkId : 0;
}
quint64 Connection::roundTrips() const
{
    return d_->link ? d_->link->roundTrips() : 0;
}
const ConnectionInfo& Connection::info() const
{
    return d_->info;
}
Engine Connection::engine() const
{
    return d_->dialect.engine();
}
const Dialect& Connection::dialect() const
{
    return d_->dialect;
}

QString Connection::connectionName() const
{
    return d_->name;
}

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

Recordset Connection::executeBatch(const QList<Sentencia>& sentencias, Guard guard)
{
    const QList<Recordset> results = executeBatchAll(sentencias, guard);
    return results.isEmpty() ? Recordset() : results.constLast();
}

// Whether the statements may go to the link together: inside a transaction, none of them a
// procedure's call (a procedure runs here, statement by statement).
bool Connection::Impl::together(const QList<Connection::Sentencia>& sentencias) const
{
    if (level == 0) return false;
    for (const Connection::Sentencia& s : sentencias) {
        if (s.filas) continue;
        std::optional<detail::ProcedureCall> call;
        try {
            call = detail::parseProcedureCall(s.sql, s.params);
        } catch (const DbError&) {
            return false; // execute() says what is wrong with it
        }
        if (call && (call->explicitForm || findProcedure(call->name))) return false;
    }
    return true;
}

void Connection::executeBatchNoWait(const QList<Sentencia>& sentencias)
{
    if (sentencias.isEmpty()) return;
    try {
        if (!d_->together(sentencias)) {
            executeBatchAll(sentencias);
            return;
        }
        d_->onLink(detail::batchName(sentencias), [&] { d_->link->executeBatchNoWait(sentencias); });
    } catch (const DbError&) {
        // Answered at once (SQLite, or a batch that went one by one): the transaction may not
        // commit past it either, as when the server answers later.
        if (d_->level > 0) d_->doomed = true;
        throw;
    }
    d_->errors.clear();
}

void Connection::awaitAnswers()
{
    if (!isOpen() || d_->level == 0) return;
    d_->onLink(QString(), [&] { d_->link->awaitAnswers(); });
}

QList<Recordset> Connection::executeBatchAll(const QList<Sentencia>& sentencias, Guard guard)
{
    const bool entera = guard == Guard::WholeTransaction || d_->whole();
    try {
        // Together on the link: a batch for a transaction that stands or falls whole always (its
        // statements unguarded where the engine allows), any other of more than one statement.
        if ((entera ? !sentencias.isEmpty() : sentencias.size() > 1) && d_->together(sentencias)) {
            QList<Recordset> results = d_->onLink(detail::batchName(sentencias), [&] {
                return entera ? d_->link->executeBatchWhole(sentencias) : d_->link->executeBatch(sentencias);
            });
            d_->errors.clear();
            return results;
        }
        QList<Recordset> results;
        for (const Sentencia& s : sentencias) {
            if (!s.filas)
                results << execute(s.sql, s.params);
            else
                results << Recordset::affected(s.filas->rows.isEmpty() ? 0 : int(d_->runRows(*s.filas)));
        }
        return results;
    } catch (const DbError&) {
        if (entera && d_->level > 0) d_->doomed = true;
        throw;
    }
}

Recordset Connection::executeUnsynced(const QString& sql, const QVariantList& params)
{
    if (d_->level > 0) return execute(sql, params);
    Recordset rs = d_->onLink(sql, [&] { return d_->link->executeUnsynced(sql, params); });
    d_->errors.clear();
    return rs;
}

void Connection::executeUnsyncedLater(const QString& sql, const QVariantList& params)
{
    try {
        if (d_->level > 0) {
            execute(sql, params);
            return;
        }
        d_->onLink(sql, [&] { d_->link->executeUnsyncedLater(sql, params); });
        d_->errors.clear();
    } catch (const DbError&) {
        // Settled again by whoever needs it: nothing to tell.
    }
}

Recordset Connection::callProcedure(const QString& name, const QVariantList& args)
{
    const Procedure* procedure = findProcedure(name);
    if (!procedure)
        d_->fail(native::ProcedureNotFound,
                 QStringLiteral("No se encontró el procedimiento almacenado '%1'.").arg(name), name);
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

void Connection::BeginTrans(Guard guard)
{
    d_->requireOpen();
    if (d_->level == 0) {
        try {
            d_->link->begin();
        } catch (const DbError& e) {
            d_->failFrom(e, QStringLiteral("BEGIN"));
        }
        d_->doomed = false;
    }
    ++d_->level;
    if (guard == Guard::WholeTransaction && d_->wholeFrom == 0) d_->wholeFrom = d_->level;
}

void Connection::CommitTrans()
{
    if (d_->level == 0) d_->fail(native::Other, QStringLiteral("No hay una transacción abierta que confirmar"));
    if (d_->broken) {
        // Nothing of the transaction is left to commit. The outermost level ends here, as a
        // refused commit does; an inner one stays for the caller's rollback.
        if (d_->level == 1) {
            d_->level = 0;
            d_->wholeFrom = 0;
            d_->broken = false;
        }
        const bool byEngine = d_->endedByEngine;
        if (!d_->broken) d_->endedByEngine = false;
        d_->failBroken(byEngine);
    }
    if (d_->leaveLevel() > 0) return;
    if (d_->doomed) {
        d_->doomed = false;
        d_->keysBack.clear();
        d_->link->rollback();
        d_->fail(native::Other,
                 QStringLiteral("La transacción fue cancelada por una operación interna; no se guardó ningún cambio"));
    }
    // The keys of a bulk load come back first, checked over all its rows: a row naming what
    // does not exist refuses the commit.
    for (const QString& sql : std::exchange(d_->keysBack, {})) {
        try {
            d_->link->execute(sql, {}, false);
        } catch (const DbError& e) {
            d_->link->rollback();
            d_->failFrom(e, QStringLiteral("COMMIT"));
        }
    }
    // A refused commit has already rolled everything back: nothing of it stays.
    try {
        d_->link->commit();
    } catch (const DbError& e) {
        d_->failFrom(e, QStringLiteral("COMMIT"));
    }
}

void Connection::RollbackTrans()
{
    // A rollback with nothing open is harmless: a failed commit has already undone the work
    // before the caller's error trap rolls back.
    if (d_->level == 0) return;
    if (d_->leaveLevel() > 0) {
        d_->doomed = true;
        return;
    }
    d_->doomed = false;
    d_->keysBack.clear();
    // After a loss the server has already undone it; the next statement reconnects.
    d_->broken = false;
    d_->endedByEngine = false;
    if (d_->open && !d_->lost) d_->link->rollback();
}

int Connection::transactionLevel() const
{
    return d_->level;
}

void Connection::checkForeignKeysInBulk(const QString& table, qsizetype rows)
{
    if (d_->level == 0) d_->fail(native::Other, QStringLiteral("No hay una transacción abierta para la carga"));
    const QString back = d_->onLink(table, [&] { return d_->link->dropForeignKeysForBulk(table, rows); });
    if (!back.isEmpty()) d_->keysBack << back;
}

const QList<ErrorInfo>& Connection::errors() const
{
    return d_->errors;
}
void Connection::clearErrors()
{
    d_->errors.clear();
}
void Connection::setErrors(QList<ErrorInfo> errors)
{
    d_->errors = std::move(errors);
}

} // namespace talvero::db
