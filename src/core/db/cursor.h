// A forward-only reading of a statement's rows, one row at a time: for the long readings (a
// product's whole kardex, every document line of a date range) that a Recordset would first
// hold whole in memory, each row a list of values. The values are the ones Recordset::value
// gives for the same statement (same types, Null kept as Null).
#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

namespace talvero::db {

class Connection;

class Cursor {
public:
    // Runs the statement with its values bound in order (one value per "?" mark). Failures
    // throw DbError, as Connection::execute does.
    Cursor(Connection& cnn, const QString& sql, const QVariantList& params = {});
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Moves to the next row (the first one on the first call); false when no row is left.
    bool next();
    int fieldCount() const;
    // The current row's value; reading before the first next() or past the last row throws.
    QVariant value(int index) const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

} // namespace talvero::db
