/*
 * Writes SQL fragments as text for one of two engines and turns values into the form each one is
 * sent. The fragment methods paste the expressions, names and conditions they receive into the
 * text as they stand, without quoting or checking them, so callers must pass valid SQL. An object
 * holds nothing but its engine, and no method changes it, so calls need no order. Where an engine
 * needs no such step, lockRows and keyHeldElsewhere return an empty string, which the caller must
 * test for before using it.
 */
#include "core/db/dialect.h"

#include "core/db/connection_p.h"

#include "core/base/decimal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace talvero::db {
namespace {

bool sqlite(Engine e)
{
    return e == Engine::SQLite;
}

QString dateTimeText(const QDate& d, const QTime& t)
{
    // The inner call fills the buffer and returns the length, which fromLatin1 takes as its size.
    char buffer[32];
    return QString::fromLatin1(buffer, detail::dateTimeText(d, t, buffer));
}

QString dateTimeText(const QDateTime& dt)
{
    // Takes the date and time as the value shows them, with no conversion between time zones.
    return dateTimeText(dt.date(), dt.time());
}

struct DdlRule {
    QRegularExpression pattern;
    QString replacement;
};

QList<DdlRule> makeRules(std::initializer_list<std::pair<const char*, const char*>> rules)
{
    QList<DdlRule> out;
    for (const auto& [pattern, replacement] : rules)
        out.append({QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption),
                    QString::fromLatin1(replacement)});
    return out;
}

} // namespace

// An unknown part falls back to the year on both engines. Weekdays count from Sunday as 0 on both:
// %w on SQLite, DOW on PostgreSQL.
QString Dialect::datePart(const QString& part, const QString& dateExpr) const
{
    const QString p = part.toLower();
    if (sqlite(engine_)) {
        QString format;
        if (p == u"month")
            format = QStringLiteral("%m");
        else if (p == u"day")
            format = QStringLiteral("%d");
        else if (p == u"hour")
            format = QStringLiteral("%H");
        else if (p == u"minute")
            format = QStringLiteral("%M");
        else if (p == u"second")
            format = QStringLiteral("%S");
        else if (p == u"weekday")
            format = QStringLiteral("%w");
        else
            format = QStringLiteral("%Y");
        // strftime gives text with leading zeros; the cast makes a number of it, so "03" for March
        // becomes 3.
        return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(format, dateExpr);
    }
    QString field = p == u"weekday" ? QStringLiteral("DOW") : p.toUpper();
    if (!QStringList{"YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND", "DOW"}.contains(field)) field = "YEAR";
    return QStringLiteral("CAST(EXTRACT(%1 FROM %2) AS INTEGER)").arg(field, dateExpr);
}

QString Dialect::addDays(const QString& dateExpr, const QString& daysExpr) const
{
    // The parentheses keep a days expression whole: in SQLite || binds tighter than minus, so a -
    // b without them would join ' days' to b alone. A value of -7 gives the modifier '-7 days'.
    if (sqlite(engine_))
        return QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', %1, (%2) || ' days')").arg(dateExpr, daysExpr);
    return QStringLiteral("(CAST(%1 AS TIMESTAMP) + (%2) * INTERVAL '1 day')").arg(dateExpr, daysExpr);
}

QString Dialect::now() const
{
    // SQLite's 'now' is UTC, so 'localtime' is needed to get the wall clock.
    if (sqlite(engine_)) return QStringLiteral("strftime('%Y-%m-%d %H:%M:%S', 'now', 'localtime')");
    // Stays at the transaction's start time however long the transaction runs; the 0 drops
    // fractions of a second.
    return QStringLiteral("LOCALTIMESTAMP(0)");
}

QString Dialect::castToText(const QString& expr) const
{
    return QStringLiteral("CAST(%1 AS TEXT)").arg(expr);
}

QString Dialect::castToInteger(const QString& expr) const
{
    if (sqlite(engine_)) return QStringLiteral("CAST(%1 AS INTEGER)").arg(expr);
    // PostgreSQL refuses "12 " or "" as integers where the other engine reads them; trim and
    // treat an empty text as 0 so both answer alike on the texts the program stores.
    return QStringLiteral("CAST(COALESCE(NULLIF(TRIM(CAST(%1 AS TEXT)), ''), '0') AS INTEGER)").arg(expr);
}

bool Dialect::lateralJoins() const
{
    return !sqlite(engine_);
}

QString Dialect::notForIndex(const QString& column) const
{
    return sqlite(engine_) ? u'+' + column : column;
}

QString Dialect::inStorageOrder(const QString& table, const QString& alias, const QString& where) const
{
    if (!sqlite(engine_)) return where;
    // The subquery reuses the alias, so the condition written for the outer table binds to the
    // inner one and needs no rewriting.
    return QStringLiteral("%2.rowid IN (SELECT %2.rowid FROM %1 %2 WHERE %3)").arg(table, alias, where);
}

QString Dialect::lockRows(const QString& table, const QString& where) const
{
    if (sqlite(engine_)) return {};
    // NO KEY UPDATE still lets other sessions insert rows that refer to these through a foreign
    // key, which a plain FOR UPDATE would block.
    return QStringLiteral("SELECT 1 FROM %1 WHERE %2 FOR NO KEY UPDATE").arg(table, where);
}

QString Dialect::keyHeldElsewhere(const QString& name, const QString& number) const
{
    if (sqlite(engine_)) return {};
    // The two-key lock takes a pair of int4, hence the hash of the name and the cast. Testing the
    // condition is what takes the lock; NOT makes success read as false.
    return QStringLiteral("NOT pg_try_advisory_xact_lock(hashtext(CAST(%1 AS text)), CAST(%2 AS int4))")
        .arg(name, number);
}

// For columns id, name and key id this gives INSERT INTO t (id, name) VALUES (?, ?) ON CONFLICT
// (id) DO UPDATE SET name = excluded.name. Values are bound in the order of the columns, and both
// engines need a unique index or constraint on the key.
QString Dialect::upsert(const QString& table, const QStringList& columns, const QStringList& keyColumns) const
{
    QStringList marks, updates;
    for (const QString& c : columns) {
        marks << QStringLiteral("?");
        if (!keyColumns.contains(c, Qt::CaseInsensitive)) updates << QStringLiteral("%1 = excluded.%1").arg(c);
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) ")
                      .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")),
                           keyColumns.join(QStringLiteral(", ")));
    // With key columns alone there is nothing to set, and an empty SET list would be a syntax
    // error.
    sql += updates.isEmpty() ? QStringLiteral("DO NOTHING") : QStringLiteral("DO UPDATE SET ") + updates.join(", ");
    return sql;
}

QString Dialect::translateDdl(const QString& statement) const
{
    static const QList<DdlRule> toSqlite = makeRules({
        {R"(\b(BIG)?SERIAL\s+PRIMARY\s+KEY\b)", "INTEGER PRIMARY KEY AUTOINCREMENT"},
        {R"(\bBYTEA\b)", "BLOB"},
        {R"(\bDOUBLE\s+PRECISION\b)", "REAL"},
        // The room a table's pages leave for new versions of their rows is the server's own.
        {R"(\)\s*WITH\s*\(\s*FILLFACTOR\s*=\s*\d+\s*\))", ")"},
    });
    // The WITHOUT ROWID rule is anchored to the end of the statement, so a semicolon after it
    // would keep it from matching. The match takes in the closing parenthesis, which the
    // replacement puts back.
    static const QList<DdlRule> toPostgres = makeRules({
        {R"(\bINTEGER\s+PRIMARY\s+KEY\s+AUTOINCREMENT\b)", "SERIAL PRIMARY KEY"},
        {R"(\bDATETIME\b)", "TIMESTAMP"},
        {R"(\bBLOB\b)", "BYTEA"},
        // A table kept in its key's order on SQLite; the server keeps every table alike.
        {R"(\)\s*WITHOUT\s+ROWID\s*$)", ")"},
    });
    QString out = statement;
    // Each rule works on the result of the ones before it.
    for (const DdlRule& rule : sqlite(engine_) ? toSqlite : toPostgres)
        out.replace(rule.pattern, rule.replacement);
    return out;
}

QVariant Dialect::bindValue(const QVariant& value) const
{
    // A typed null is sent as a plain one, without its type.
    if (!value.isValid() || value.isNull()) return QVariant();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return qlonglong(value.toBool() ? 1 : 0); // yes/no columns are SMALLINT 0/1
    case QMetaType::QDate: {
        const QDate d = value.toDate();
        if (!d.isValid()) return QVariant();
        // On SQLite a bare date becomes midnight of that day, written by the same formatter as a
        // full date and time.
        return sqlite(engine_) ? QVariant(dateTimeText(d, QTime(0, 0)))
                               : QVariant(d.toString(QStringLiteral("yyyy-MM-dd")));
    }
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid()) return QVariant();
        // As text on both: the driver would otherwise send an offset that the server could
        // shift into its own time zone.
        return dateTimeText(dt);
    }
    default:
        break;
    }
    // Decimal's metatype id is not a compile-time constant, so it cannot be a case label above.
    if (value.metaType() == QMetaType::fromType<Decimal>()) {
        const Decimal d = value.value<Decimal>();
        // SQLite keeps NUMERIC as REAL when 15 significant digits carry it exactly; longer
        // values go as text, which NUMERIC affinity then stores unchanged.
        if (sqlite(engine_))
            if (const auto exact = detail::exactDouble(d)) return *exact;
        return d.toString();
    }
    return value;
}

} // namespace talvero::db
