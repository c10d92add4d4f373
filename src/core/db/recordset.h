// A recordset: the rows a statement produced, read forward (and, as the original allows,
// moved back to the first row). Field names compare without regard to case; Null stays Null.
// Values arrive as: Null -> invalid QVariant; integers -> qlonglong; NUMERIC -> Decimal;
// dates and times -> QDateTime; texts -> QString; blobs -> QByteArray. Any fractional number
// from the engine is a Decimal (an SQLite sum of REAL values, to 15 significant digits); a
// sum over whole numbers may come back as qlonglong on SQLite where PostgreSQL gives a
// Decimal, so readers of amounts accept both.
#pragma once

#include <QDateTime>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace talvero::db {

class Recordset {
public:
    Recordset(); // a closed recordset (what a statement that returns no rows gives)
    // A row shorter than fieldNames reads Null in the columns it lacks.
    Recordset(QStringList fieldNames, QList<QVariantList> rows, int recordsAffected = -1);
    // A closed recordset that reports how many rows a statement changed.
    static Recordset affected(int recordsAffected);

    bool isOpen() const; // false for statements without a result set
    void close();

    bool eof() const; // past the last row (also when there are no rows)
    bool bof() const; // before the first row
    void moveNext();
    void movePrevious();
    void moveFirst();
    void moveLast();
    int recordCount() const;
    int position() const; // 0-based current row
    void setPosition(int row);

    int fieldCount() const;
    QString fieldName(int index) const;
    int fieldIndex(const QString& name) const; // -1 when absent, case-insensitive
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The current row's value; an unknown field or reading at EOF throws DbError.
    QVariant value(int index) const;
    QVariant value(const QString& name) const;
    QVariant operator[](const QString& name) const { return value(name); }
    QVariant operator[](int index) const { return value(index); }

    int recordsAffected() const;
    const QList<QVariantList>& rows() const;

private:
    struct Data;
    QSharedPointer<Data> d_;
    int pos_ = 0;
};

// A date and time in local time, as recordsets give them. Making one asks the C library for the
// zone's offset (mktime), which costs more than the rest of reading a row, and long readings
// repeat the same dates over and over (a kardex holds a few thousand days): the ones made last
// are kept, a small table per thread.
QDateTime localDateTime(const QDate& date, const QTime& time = QTime(0, 0));

} // namespace talvero::db
