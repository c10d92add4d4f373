// Internals of the database layer shared by its .cpp files: the connection's state, the
// mapping of engine errors to the server numbering, the conversion of result values and the
// reading of procedure calls. Nothing outside core/db includes this header.
#pragma once

#include "core/db/connection.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>
#include <optional>
#include <vector>

class QSqlError;

namespace talvero::db {

namespace detail {

// How a result column's values are turned into the types Recordset documents.
struct ColumnKind {
    enum Kind { Auto, Numeric, Date, Untyped } kind = Auto;   // Untyped: an SQLite expression
    int scale = -1;                                           // NUMERIC(p, s): s; -1 unknown
};

// A prepared SQLite statement kept for reuse, with the number of its value marks.
struct CachedStatement {
    QString sql;
    QSqlQuery query;
    qsizetype marks = 0;
};

// The errors of a failed QtSql operation, in the server numbering (a constraint violation is
// followed by 3621, "statement terminated", as the original server reports it).
QList<ErrorInfo> mapError(Engine engine, const QSqlError& error);
bool isConnectionLost(const QList<ErrorInfo>& errors);

// Kinds of the result columns of an executed query.
std::vector<ColumnKind> columnKinds(Engine engine, const QSqlQuery& query);
// SQLite: the kind of a result column from its declared type (none for an expression).
ColumnKind sqliteColumnKind(const char* declaredType);
// A value as the engine's driver gave it, turned into the type Recordset documents.
QVariant resultValue(const QVariant& value, const ColumnKind& kind);
// Reads every row of an executed query into a recordset.
Recordset readResult(QSqlQuery& query, const std::vector<ColumnKind>& kinds);

// The positions of the value marks "?" of a statement; marks inside quotes and comments do not
// count.
QList<int> parameterMarks(const QString& sql);
// Throws DbError unless the statement gets exactly one value per mark: a prepared statement
// given fewer values would run with the previous call's values (SQLite) or with Null.
void checkParameterCount(const QString& sql, qsizetype marks, qsizetype values);
// PostgreSQL: the statement with each "?" replaced by the value written as an SQL literal
// (texts as E'...' with backslashes and apostrophes doubled, which reads the same whatever
// standard_conforming_strings says). Throws DbError when marks and values differ.
QString inlineParameters(const Dialect& dialect, const QString& sql, const QVariantList& params);

// A statement that only names a procedure: "EXEC X 1, 'a'", "{CALL X(?, ?)}" or "X 5".
struct ProcedureCall {
    QString name;
    QVariantList args;
    bool explicitForm = false;   // EXEC or CALL: the name must be a procedure
};
// nullopt when the text is not such a statement. Throws DbError for an EXEC or CALL whose
// arguments cannot be read.
std::optional<ProcedureCall> parseProcedureCall(const QString& sql, const QVariantList& params);

// Catalogue type text ("NUMERIC(18,4)", "character varying(50)") into a column description.
void describeType(const QString& typeText, ColumnInfo& column);

}  // namespace detail

struct Connection::Impl {
    QString name;
    ConnectionInfo info;
    Dialect dialect{Engine::SQLite};
    QSqlDatabase db;
    bool open = false;
    bool lost = false;        // the server dropped the link: reconnect before the next statement
    // The link dropped inside a transaction: the server undid it, so every statement is refused
    // until the caller rolls back its levels (a reconnect would go on in autocommit and keep
    // the rest of the "transaction" written).
    bool broken = false;
    int level = 0;
    bool doomed = false;      // an inner RollbackTrans: the outermost commit must roll back
    QList<ErrorInfo> errors;
    std::vector<std::unique_ptr<detail::CachedStatement>> cache;   // most recent first

    [[noreturn]] void fail(QList<ErrorInfo> list, const QString& sql);
    [[noreturn]] void fail(int nativeNumber, const QString& text, const QString& sql = {});
    [[noreturn]] void failBroken();
    void requireOpen();
    void connectEngine();
    // Runs a statement of the layer itself (BEGIN, PRAGMA, SET) without values.
    void run(const QString& sql);
    bool tryRun(const QString& sql);
    Recordset runStatement(const QString& sql, const QVariantList& params);
    detail::CachedStatement& cachedStatement(const QString& sql);
    void dropCache();
    void noteLost(const QList<ErrorInfo>& list);
};

}  // namespace talvero::db
