// The few places where the two engines speak differently. Nothing outside core/db names an
// engine: SQL is written once in the common subset and asks the dialect for the rest.
#pragma once

#include <QString>
#include <QVariant>

namespace talvero::db {

enum class Engine { SQLite, PostgreSQL };

class Dialect {
public:
    explicit Dialect(Engine engine) : engine_(engine) {}
    Engine engine() const { return engine_; }

    // Expression giving the part ("year", "month", "day", "hour", "minute") of a date
    // expression as an integer.
    QString datePart(const QString& part, const QString& dateExpr) const;
    // Expression adding a whole number of days (an expression) to a date expression.
    QString addDays(const QString& dateExpr, const QString& daysExpr) const;
    // Expression for the current date and time of the server.
    QString now() const;
    // Text of an integer expression cast to text / a text expression cast to integer.
    QString castToText(const QString& expr) const;
    QString castToInteger(const QString& expr) const;
    // Whether "CROSS JOIN LATERAL (subquery) alias" is understood: a subquery in FROM that
    // names the columns of the tables before it (SQLite has no such join).
    bool lateralJoins() const;
    // A column of a condition kept out of the choice of index: SQLite keeps no statistics and
    // takes an equality on an index's first column for the narrowest search, even where every
    // row holds the value (a company's key), so it gets the column behind a unary plus; a
    // server weighs each condition by its statistics and gets the column as it is. Behind the
    // plus SQLite converts nothing compared with it: bind a value of the column's own type.
    QString notForIndex(const QString& column) const;
    // `where` (a condition on `alias`, a table with row numbers, as `table`), with the rows it
    // finds through an index read in the table's own order: SQLite seeks each row from where the
    // last one left off, so rows taken in the order they are stored read each page once, where
    // an index's order (the rows of a few keys, spread over the whole table) seeks each from
    // the root; a server sorts an index's finds by their place itself.
    QString inStorageOrder(const QString& table, const QString& alias, const QString& where) const;
    // A statement that holds the rows of `table` that `where` finds against other writers until
    // the transaction ends, as an update of them to their own values would, without writing
    // them; empty where nothing needs to run (SQLite: a transaction holds the write lock of the
    // whole database from its start).
    QString lockRows(const QString& table, const QString& where) const;
    // A condition that is true while another session's transaction holds the key (`name`, a
    // text expression, and `number`, an integer one) and that otherwise holds it for this
    // transaction until it ends, so a second session finds it taken at once instead of waiting;
    // empty where nothing needs holding (SQLite: a transaction holds the write lock of the whole
    // database from its start).
    QString keyHeldElsewhere(const QString& name, const QString& number) const;
    // "INSERT ... ON CONFLICT (keys) DO UPDATE SET col = excluded.col" in each engine's form.
    QString upsert(const QString& table, const QStringList& columns, const QStringList& keyColumns) const;
    // A schema script line in the common subset, turned into this engine's DDL (identity
    // columns are written "SERIAL PRIMARY KEY" in the scripts; a table's "WITHOUT ROWID" is
    // SQLite's alone, its "WITH (fillfactor = n)" the server's alone).
    QString translateDdl(const QString& statement) const;
    // A value ready to be bound (dates as the engine stores them).
    QVariant bindValue(const QVariant& value) const;

private:
    Engine engine_;
};

} // namespace talvero::db
