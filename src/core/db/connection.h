// A connection to one database (the company's, or the accounting product's): what the
// original reaches through ADO. Every value travels as a bound parameter ("?" in the text).
#pragma once

#include "core/db/dberror.h"
#include "core/db/dialect.h"
#include "core/db/recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace talvero::db {

class Connection;
// The multi-row writes of core/db/trozos.h reach the connection's engine through this.
namespace detail {
struct RowsWrite;
qsizetype writeRows(Connection& cnn, const RowsWrite& w);
} // namespace detail

struct ConnectionInfo {
    Engine engine = Engine::SQLite;
    QString path; // SQLite: the database file
    QString host; // PostgreSQL
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString schema; // PostgreSQL: search_path (tests give each fixture its own)
    int connectTimeoutSeconds = 5;
    // PostgreSQL: the server session is kept for the next opening with the same information
    // when the connection closes (reset first: nothing of this user stays), instead of a new
    // server process per opening. For connections opened and closed around each short use
    // (the accounting link's lookups). See releaseIdleSessions().
    bool reuseSession = false;

    // Where a company lives, from the companies file: a DataSource naming a folder is an
    // SQLite file <database>.db in it; "host[:port]" is a PostgreSQL server.
    static ConnectionInfo fromDataSource(const QString& dataSource, const QString& database, const QString& user = {},
                                         const QString& password = {});
};

// A foreign key of another table (or of the same one) that names a table: the referencing
// table and its columns, and the columns of the named table they take their values from, in
// key order (core/db/referencias.h carries key changes along them).
struct ForeignKeyInfo {
    QString table;                 // as the catalogue spells it
    QStringList columns;           // of the referencing table
    QStringList referencedColumns; // of the named table, pairing with `columns`
};

struct ColumnInfo {
    enum class Type { Integer, Decimal, Text, Date, Binary, Boolean };
    QString name; // as the catalogue spells it (lower case on PostgreSQL)
    Type type = Type::Text;
    int size = 0;      // characters of a text column
    int precision = 0; // NUMERIC(p, s)
    int scale = 0;
    bool nullable = true;
    bool autoIncrement = false;
};

// Ends the sessions kept by connections opened with reuseSession. Whatever counts or must be
// alone on a database's sessions (dropping or renaming it, the other-sessions checks) calls it
// first, so that no session this process keeps idle stands in the way.
void releaseIdleSessions();

class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Throws DbError with native 6 when the server cannot be reached or the file cannot be
    // opened; turns on foreign keys (SQLite) and the high-precision numeric policy. After a
    // lost link (native 0) outside a transaction the next statement reconnects with the same
    // information; a link lost inside a transaction is handled as the transactions say below.
    void open(const ConnectionInfo& info);
    void close();
    bool isOpen() const;
    // The link now up: a number that changes whenever the connection opens its link again (an
    // opening, the reconnection after a lost link), 0 while none is up or the one up is known to
    // be lost. The same number means the same server session, and what that session holds.
    quint64 linkId() const;
    const ConnectionInfo& info() const;
    Engine engine() const;
    const Dialect& dialect() const;

    // Runs one statement with its values bound in order, exactly one value per "?" mark (a
    // statement given more or fewer values is refused before it runs). A statement that only
    // names a registered procedure ("EXEC X 1, 'a'", "{CALL X(?)}", "X 5") runs that procedure.
    // Failures throw DbError and are kept in errors(); a success empties errors().
    Recordset execute(const QString& sql, const QVariantList& params = {});
    // Runs one plain statement as execute does; outside a transaction, in one of its own whose
    // commit does not wait for the disk (where the server offers such a commit). Only for a
    // change the program settles again should a crash lose it: the pending-entry row a posting
    // removes once both databases committed, which the next posting settles by what the
    // company database holds. Inside a transaction, an ordinary statement of it.
    Recordset executeUnsynced(const QString& sql, const QVariantList& params = {});
    // The same outside a transaction, but on a server held back to go ahead of the next statement
    // sent on this connection (or as it closes), in that statement's round trip; whether it ran is
    // never told. For the same removal once it needs no answer. Inside a transaction, or on
    // SQLite, it runs now as executeUnsynced, a failure ignored.
    void executeUnsyncedLater(const QString& sql, const QVariantList& params = {});
    // Statements, each with its values, run in order as execute() runs them one after another,
    // and the last one's result: the first that fails stops the rest and throws as execute()
    // would, those before it keep their work. Inside a transaction a server gets them together,
    // in one round trip; outside one, on SQLite, or where one of them names a procedure, they go
    // one by one. For writes and locks whose results the caller does not read, ahead of the
    // statement whose result it does.
    struct Sentencia {
        QString sql;
        QVariantList params;
        // A multi-row write of core/db/trozos.h (FilasInsertadas, FilasActualizadas) in place of
        // the text: written as InsertaFilas or ActualizaFilas write it, in its turn.
        std::shared_ptr<const detail::RowsWrite> filas = {};
    };
    // Guard::WholeTransaction, for a caller whose transaction stands or falls whole (a posting,
    // which its caller rolls back on any failure): inside a transaction a failure among them
    // dooms it (its commit is refused, everything rolls back), so none is guarded on its own. On
    // SQLite a multi-row write then takes no savepoint, which copies every page the rows change.
    enum class Guard { EachStatement, WholeTransaction };
    Recordset executeBatch(const QList<Sentencia>& sentencias, Guard guard = Guard::EachStatement);
    // The same, answering every statement's result in order (a multi-row write's: how many rows
    // it wrote), for reads that go together.
    QList<Recordset> executeBatchAll(const QList<Sentencia>& sentencias, Guard guard = Guard::EachStatement);
    // The same statements inside a transaction, for writes whose results nobody reads, sent on a
    // server without waiting for its answer: the server runs them while the caller goes on with
    // its own work. A failure among them is thrown by the next call that reaches the server on
    // this connection (a statement, a batch, the commit, which then rolls everything back), with
    // that statement's error; a rollback or a close lets it go. For a caller whose transaction
    // stands or falls whole. Outside a transaction, on SQLite, or where one of them names a
    // procedure, they run now as executeBatch runs them (a failure thrown at once, and inside a
    // transaction its commit refused all the same).
    void executeBatchNoWait(const QList<Sentencia>& sentencias);
    // The answers of such a batch read now, its failure thrown here as the next call would throw
    // it (and its transaction's commit refused all the same): for a call of another caller's that
    // must not take that failure for its own. Nothing when no answer is awaited.
    void awaitAnswers();
    // Runs a registered procedure by name with its arguments.
    Recordset callProcedure(const QString& name, const QVariantList& args = {});
    // Runs a schema script: batches split at lines that are "GO" alone, statements of a batch
    // split at ";" ends of line, DDL translated by the dialect.
    // The whole script runs in one transaction: it applies entirely or not at all.
    void executeScript(const QString& script);
    // The statements of a script, in order, as executeScript runs them (untranslated).
    static QStringList splitScript(const QString& script);

    // Transactions nest as a counter: only the outermost commit or rollback reaches the
    // engine. Foreign keys are checked at commit while a transaction is open. A statement
    // that fails inside a transaction undoes only itself (the transaction goes on). A commit
    // refused by the engine (a foreign key still missing) has already rolled everything back
    // and left the level at 0; RollbackTrans with nothing open does nothing, so the caller's
    // error trap may still call it. An inner RollbackTrans makes the outermost CommitTrans
    // roll back and throw, so no half-undone work is ever committed.
    // A link lost inside a transaction (native 0) leaves the level as it was: the server has
    // undone the transaction, and every statement, BeginTrans and CommitTrans on this
    // connection is refused with native 0 until the caller has rolled back to level 0 (an
    // outermost CommitTrans ends it too, as a refused commit does). Only then does the next
    // statement reconnect, so no later statement of the lost transaction is ever written on
    // its own. A failed statement after which the engine itself rolled the whole transaction
    // back (SQLite may, for a full disk, an I/O error, a busy database or no memory) is handled
    // alike: the level stays and every later statement and commit is refused until the caller
    // has rolled back, where the engine would have run each of them on its own.
    // Guard::WholeTransaction, for a transaction that stands or falls whole (a posting retried or
    // rolled back whole on any failure): from that level on, a statement that fails dooms the
    // transaction (its commit is refused, everything rolls back) instead of undoing only itself,
    // so no statement needs a savepoint of its own. The caller must not go on past a failure as
    // if the transaction were still sound.
    void BeginTrans(Guard guard = Guard::EachStatement);
    void CommitTrans();
    void RollbackTrans();
    int transactionLevel() const;

    // A bulk load of `rows` rows into `table` inside the open transaction: its foreign keys are
    // checked once, over the whole table, by the outermost commit, instead of one check per row
    // and key (which on PostgreSQL costs several times the rows themselves). Taken only where that
    // pays: at least 1,000 rows, and at least a tenth of what the table holds. The keys go now and
    // come back, checked, just before the commit: a row naming what does not exist refuses the
    // commit with 547 as the row-by-row checks would have, and a rollback brings them back as they
    // were. Until the transaction ends, other sessions wait for the table and for the tables its
    // keys name. SQLite, whose checks cost little, and a user who may not alter the table keep
    // the checks row by row.
    void checkForeignKeysInBulk(const QString& table, qsizetype rows);

    // How many times the connection has waited for the server's answer since it opened: each
    // statement, batch, commit or rollback one on a server (for the tests that count what a
    // document costs); always 0 on SQLite, which waits for no server.
    quint64 roundTrips() const;

    // The table catalogue.
    bool tableExists(const QString& table);
    QList<ColumnInfo> columns(const QString& table);
    QStringList primaryKey(const QString& table); // in key order
    QStringList tables();
    // The foreign keys that name `table` (connection_references.cpp).
    QList<ForeignKeyInfo> referencingKeys(const QString& table);

    // The error collection of the last statement (the original's Errors): the errors of the
    // one that failed, empty after one that succeeded.
    const QList<ErrorInfo>& errors() const;
    void clearErrors();
    // Records errors raised outside a statement (a procedure reporting 50998, a lost link).
    void setErrors(QList<ErrorInfo> errors);

    // The underlying connection name (for code inside core/db only).
    QString connectionName() const;

private:
    friend class Cursor;
    friend qsizetype detail::writeRows(Connection& cnn, const detail::RowsWrite& w);
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace talvero::db
