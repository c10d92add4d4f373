// Internals of the database layer shared by its .cpp files: the connection's state, the link to
// each engine's own client library (sqlite3, libpq), the mapping of engine errors to the server
// numbering, the conversion of result values and the reading of procedure calls. Nothing
// outside core/db includes this header.
#pragma once

#include "core/db/connection.h"

#include <QByteArray>
#include <QDateTime>
#include <memory>
#include <optional>
#include <vector>

namespace talvero {
class Decimal;
}

namespace talvero::db {

namespace detail {

// How a result column's values are turned into the types Recordset documents.
struct ColumnKind {
    enum Kind { Auto, Numeric, Date, Untyped } kind = Auto; // Untyped: an SQLite expression
    int scale = -1;                                         // NUMERIC(p, s): s; -1 unknown
};

// The errors of a failed engine call, in the server numbering (a constraint violation is
// followed by 3621, "statement terminated", as the original server reports it).
// SQLite: the extended result code and the engine's text.
QList<ErrorInfo> sqliteErrors(int code, const QString& text);
// PostgreSQL: the SQLSTATE (empty when the link failed before the server answered), the
// message with its detail, and whether the link is down.
QList<ErrorInfo> postgresErrors(const QString& state, const QString& text, bool linkDown);
bool isConnectionLost(const QList<ErrorInfo>& errors);

// SQLite: the kind of a result column from its declared type (none for an expression).
ColumnKind sqliteColumnKind(const char* declaredType);
// A value as the engine gave it (qlonglong, double, QString, QByteArray), turned into the type
// Recordset documents.
QVariant resultValue(const QVariant& value, const ColumnKind& kind);
// A fractional number as the engine stored it, as a Decimal: to the column's scale (NUMERIC(p, s)),
// or to 15 significant digits where the scale is unknown (-1). Infinities and NaN stay doubles.
QVariant decimalOf(double value, int scale);
// A date column's text ("YYYY-MM-DD[ HH:MM[:SS[.fff]]][+HH[:MM]]") as a local date and time;
// nullopt when it is no such text.
std::optional<QDateTime> dateFromText(QLatin1StringView text);
// "yyyy-MM-dd HH:mm:ss[.zzz]" into `buffer` (at least 32 bytes); returns its length.
int dateTimeText(const QDate& date, const QTime& time, char* buffer);
inline int dateTimeText(const QDateTime& value, char* buffer)
{
    return dateTimeText(value.date(), value.time(), buffer);
}
// A decimal's shortest text, as Decimal::toString() writes it, into `buffer` (at least
// Decimal::kMaxChars + 1 bytes); returns its length.
int decimalText(const Decimal& value, char* buffer);
// A decimal of at most 15 significant digits as the double SQLite's REAL keeps exactly.
std::optional<double> exactDouble(const Decimal& value);

// Where the value marks "?" of a statement and the ";" that end statements inside it lie;
// marks and ends inside quotes and comments do not count.
struct SqlShape {
    QList<int> marks;
    bool severalStatements = false; // a ";" followed by more than blanks and comments
};
SqlShape sqlShape(const QString& sql);
inline QList<int> parameterMarks(const QString& sql)
{
    return sqlShape(sql).marks;
}
// Throws DbError unless the statement gets exactly one value per mark: a prepared statement
// given fewer values would run with the previous call's values (SQLite) or with Null.
void checkParameterCount(const QString& sql, qsizetype marks, qsizetype values);

// A statement that only names a procedure: "EXEC X 1, 'a'", "{CALL X(?, ?)}" or "X 5".
struct ProcedureCall {
    QString name;
    QVariantList args;
    bool explicitForm = false; // EXEC or CALL: the name must be a procedure
};
// nullopt when the text is not such a statement. Throws DbError for an EXEC or CALL whose
// arguments cannot be read.
std::optional<ProcedureCall> parseProcedureCall(const QString& sql, const QVariantList& params);

// Catalogue type text ("NUMERIC(18,4)", "character varying(50)") into a column description.
void describeType(const QString& typeText, ColumnInfo& column);

// Many rows of one table written in one call (core/db/trozos.h): inserted, with `after` (an ON
// CONFLICT clause) following them, or, when `keys` > 0, found by their first `keys` columns and
// updated in the others. Each row holds one value per column, in the columns' order. It keeps
// its rows (shared, not copied), so a write can wait in a batch for its turn.
struct RowsWrite {
    QString table;
    QStringList columns;
    qsizetype keys = 0;
    QString after;
    QList<QVariantList> rows;
};

// The statement of one row of a write, its values marked "?1", "?2"... in the columns' order
// (SQLite runs it once per row).
QString oneRowStatement(const RowsWrite& w);
// The statement of `n` rows in a VALUES list, its values in the rows' order, and the values of
// rows `from` to `from + n` for it.
QString valuesStatement(const RowsWrite& w, int n);
QVariantList valuesOf(const RowsWrite& w, qsizetype from, int n);

// The rows of a statement read one at a time (the cursor's source).
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual bool next() = 0; // false when no row is left; throws DbError
    virtual int fieldCount() const = 0;
    virtual QVariant value(int index) const = 0; // of the current row, converted
};

// What a batch's failure names: its first statement's text, or the table of its rows.
inline const QString& batchName(const QList<Connection::Sentencia>& sentencias)
{
    const Connection::Sentencia& first = sentencias.constFirst();
    return first.filas ? first.filas->table : first.sql;
}

// One engine through its own client library. Every failure throws DbError with the errors
// mapped to the server numbering; the connection keeps the count of transaction levels, the
// link only what the engine needs.
class Link {
public:
    virtual ~Link() = default;
    // Throws DbError with the engine's text when the database cannot be reached.
    virtual void open(const ConnectionInfo& info) = 0;
    virtual void close() noexcept = 0;
    virtual bool isUp() const = 0;
    // Runs one statement with its values. `guarded`: a transaction is open and a failure of
    // the statement must undo only the statement, leaving the transaction usable.
    virtual Recordset execute(const QString& sql, const QVariantList& params, bool guarded) = 0;
    // Runs one statement outside a transaction, its commit not waiting for the disk
    // (Connection::executeUnsynced); an engine without such a commit runs it as any other.
    virtual Recordset executeUnsynced(const QString& sql, const QVariantList& params)
    {
        return execute(sql, params, false);
    }
    // Holds back a statement to run as executeUnsynced does ahead of the next one sent, in its
    // round trip (Connection::executeUnsyncedLater); an engine without round trips runs it now.
    virtual void executeUnsyncedLater(const QString& sql, const QVariantList& params) { executeUnsynced(sql, params); }
    // Runs statements with values inside the open transaction, each guarded as execute's, in
    // order (Connection::executeBatch), and answers each one's result (a multi-row write: how
    // many rows it wrote): the first failure undoes its statement and throws.
    virtual QList<Recordset> executeBatch(const QList<Connection::Sentencia>& sentencias)
    {
        return runEach(sentencias, true);
    }
    // The same statements for a transaction that stands or falls whole (Guard::WholeTransaction):
    // a failure among them dooms it (its commit is refused), so nothing of it needs undoing
    // alone and an engine without round trips runs each one unguarded.
    virtual QList<Recordset> executeBatchWhole(const QList<Connection::Sentencia>& sentencias)
    {
        return runEach(sentencias, false);
    }
    // The same statements sent without waiting for their answers (Connection::executeBatchNoWait),
    // whose failure dooms the transaction too: the first failure among them is thrown by the
    // next call that reaches the server; a rollback or a close lets it go. An engine without a
    // server runs them now, as executeBatchWhole.
    virtual void executeBatchNoWait(const QList<Connection::Sentencia>& sentencias) { executeBatchWhole(sentencias); }
    // Reads the answers of such a batch now (Connection::awaitAnswers); none without a server.
    virtual void awaitAnswers() {}
    // Runs the statements of a script (no values) inside the open transaction: the first
    // failure throws, and the caller rolls the transaction back.
    virtual void executeAll(const QStringList& statements) = 0;
    virtual std::unique_ptr<RowSource> query(const QString& sql, const QVariantList& params, bool guarded) = 0;
    // For Connection::checkForeignKeysInBulk, inside the open transaction: drops the table's
    // foreign keys when the bulk check pays and the user may, and answers the statement that
    // adds them back (and so checks them); empty when they stay.
    virtual QString dropForeignKeysForBulk(const QString& table, qsizetype rows)
    {
        Q_UNUSED(table);
        Q_UNUSED(rows);
        return {};
    }
    // Writes the rows in as few statements as the engine needs, all or none of them: a refused
    // row undoes the rows the call wrote before it (the transaction goes on); unguarded inside a
    // transaction (a batch for a transaction that stands or falls whole), the rows before it may
    // stay until the doomed transaction rolls back. Returns how many rows were written (an
    // update: how many its keys found).
    virtual qsizetype writeRows(const RowsWrite& w, bool guarded) = 0;
    // How many times the link has waited for the server's answer since it opened (0 without a server).
    virtual quint64 roundTrips() const { return 0; }
    // After a failure inside a transaction: whether the engine ended the transaction by itself
    // (SQLite may roll it back whole after SQLITE_FULL, SQLITE_IOERR, SQLITE_BUSY or SQLITE_NOMEM),
    // so that the statements after it would each run, and commit, on their own.
    virtual bool transactionEnded() const { return false; }

    // The outermost transaction: begin (foreign keys checked at commit), commit, rollback.
    virtual void begin() = 0;
    virtual void commit() = 0;
    virtual void rollback() noexcept = 0;

protected:
    // The statements one after another, each guarded or not, and each one's result.
    QList<Recordset> runEach(const QList<Connection::Sentencia>& sentencias, bool guarded)
    {
        QList<Recordset> results;
        for (const Connection::Sentencia& s : sentencias)
            results << (s.filas ? Recordset::affected(int(writeRows(*s.filas, guarded)))
                                : execute(s.sql, s.params, guarded));
        return results;
    }
};

std::unique_ptr<Link> makeSqliteLink();
std::unique_ptr<Link> makePostgresLink();

// What wraps each engine's link as a connection opens it: nothing in the program. The tests'
// failure switch (core/db/pruebas) sets it, to make a chosen statement fail as the engine fails.
using LinkWrapper = std::unique_ptr<Link> (*)(std::unique_ptr<Link> link, const ConnectionInfo& info);
void setLinkWrapper(LinkWrapper wrapper);

} // namespace detail

struct Connection::Impl {
    QString name;
    ConnectionInfo info;
    Dialect dialect{Engine::SQLite};
    std::unique_ptr<detail::Link> link;
    bool open = false;
    bool lost = false; // the server dropped the link: reconnect before the next statement
    // The link dropped inside a transaction: the server undid it, so every statement is refused
    // until the caller rolls back its levels (a reconnect would go on in autocommit and keep
    // the rest of the "transaction" written).
    bool broken = false;
    bool endedByEngine = false; // broken because the engine itself rolled the transaction back
    int level = 0;
    bool doomed = false;  // an inner RollbackTrans: the outermost commit must roll back
    int wholeFrom = 0;    // the level begun as Guard::WholeTransaction (0: none)
    quint64 linkId = 0;   // of the link last opened (see Connection::linkId)
    QStringList keysBack; // statements that give back the foreign keys of a bulk load
    QList<ErrorInfo> errors;

    [[noreturn]] void fail(QList<ErrorInfo> list, const QString& sql);
    [[noreturn]] void fail(int nativeNumber, const QString& text, const QString& sql = {});
    [[noreturn]] void failBroken(bool byEngine);
    [[noreturn]] void failFrom(const DbError& e, const QString& sql);
    void requireOpen();
    // Runs `work` on the link, reopened first after a loss: a failure is kept in errors and
    // thrown as the connection's, `where` naming it when the engine names no statement.
    template <typename F> auto onLink(const QString& where, F&& work) -> decltype(work())
    {
        requireOpen();
        try {
            return work();
        } catch (const DbError& e) {
            failFrom(e, where);
        }
    }
    // Inside a transaction whose failed statements must undo only themselves.
    bool guarded() const { return level > 0 && !whole(); }
    bool whole() const { return wholeFrom > 0 && level >= wholeFrom; }
    // One level less (a commit or rollback of it); the level left.
    int leaveLevel()
    {
        if (--level < wholeFrom) wholeFrom = 0;
        return level;
    }
    bool together(const QList<Connection::Sentencia>& sentencias) const;
    Recordset runStatement(const QString& sql, const QVariantList& params);
    qsizetype runRows(const detail::RowsWrite& w);
    void noteLost(const QList<ErrorInfo>& list);
};

} // namespace talvero::db
