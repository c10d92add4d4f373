// Values crossing the engine boundary: engine errors into the server numbering, result
// columns into the program's types (NUMERIC -> Decimal, dates -> QDateTime, integers ->
// qlonglong, Null -> invalid QVariant), and values written as literals for PostgreSQL.
#include "core/db/connection_p.h"
#include "core/servicios/decimal.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <cmath>
#include <sqlite3.h>

namespace talvero::db::detail {
namespace {

const QString kStatementTerminated = QStringLiteral("Se terminó la instrucción.");

// ---------------------------------------------------------------------------------------------
// Errors

// PostgreSQL: "ERROR:  text\nDETAIL:  more\nCONTEXT: ...\n(23505)" -> "text more": the message
// and its detail; the position, context and the SQLSTATE the driver appends are left out.
QString cleanPostgresText(const QString& text)
{
    static const QRegularExpression trailer(QStringLiteral("\\s*\\([0-9A-Z]{5}\\)$"));
    QStringList kept;
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i].trimmed();
        line.remove(trailer);
        bool keep = i == 0;
        for (const char* prefix : {"ERROR:", "FATAL:", "PANIC:", "DETAIL:"}) {
            if (line.startsWith(QLatin1String(prefix))) {
                line = line.mid(int(qstrlen(prefix))).trimmed();
                keep = true;
            }
        }
        if (keep && !line.isEmpty()) kept << line;
    }
    return kept.join(u' ');
}

bool mentionsLostLink(const QString& text)
{
    static const char* const signs[] = {"server closed the connection", "no connection to the server",
                                        "terminating connection", "could not receive data",
                                        "could not send data", "connection not open", "lost synchronization"};
    for (const char* sign : signs)
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

int postgresNumber(const QString& state, const QString& text, QSqlError::ErrorType type)
{
    if (state == u"23505") return native::DuplicateKey;
    if (state == u"23503" || state == u"23514") return native::ReferenceViolated;
    if (state.startsWith(u"08") || state == u"57P01" || state == u"57P02" || state == u"57P03")
        return native::ConnectionLost;
    // A procedure written in the server's language ends the session with this code or mark.
    if (state == u"TV998" || text.startsWith(u"50998")) return native::SessionEnded;
    if (state.isEmpty() && (type == QSqlError::ConnectionError || mentionsLostLink(text)))
        return native::ConnectionLost;
    return native::Other;
}

int sqliteNumber(const QString& code, const QString& text)
{
    // Extended result codes: 1555 primary key, 2067 unique, 787 foreign key, 275 check.
    if (code == u"1555" || code == u"2067") return native::DuplicateKey;
    if (code == u"787" || code == u"275") return native::ReferenceViolated;
    // A deferred foreign key refused at COMMIT arrives without a code, only the text.
    if (text.contains(QLatin1String("UNIQUE constraint failed")) ||
        text.contains(QLatin1String("PRIMARY KEY must be unique")))
        return native::DuplicateKey;
    if (text.contains(QLatin1String("FOREIGN KEY constraint failed")) ||
        text.contains(QLatin1String("CHECK constraint failed")))
        return native::ReferenceViolated;
    return native::Other;
}

// ---------------------------------------------------------------------------------------------
// Result values

std::optional<int> digits(QStringView s, int from, int count)
{
    if (from + count > s.size()) return std::nullopt;
    int v = 0;
    for (int i = from; i < from + count; ++i) {
        if (!s[i].isDigit()) return std::nullopt;
        v = v * 10 + s[i].digitValue();
    }
    return v;
}

// A local date and time. Making one asks the C library for the zone's offset (mktime), which
// costs more than the rest of reading a row; long readings repeat the same dates over and over
// (a kardex holds a few thousand days), so the ones made last are kept, a small table per thread.
QDateTime localDateTime(const QDate& date, const QTime& time)
{
    struct Entry {
        qint64 key = -1;
        QDateTime value;
    };
    static constexpr size_t kEntries = 4096;
    thread_local std::vector<Entry> made(kEntries);
    const qint64 key = date.toJulianDay() * 86400000 + time.msecsSinceStartOfDay();
    Entry& e = made[size_t(quint64(key) * 0x9E3779B97F4A7C15ull >> 52) % kEntries];
    if (e.key != key) {
        e.value = QDateTime(date, time);
        e.key = key;
    }
    return e.value;
}

// "YYYY-MM-DD", "YYYY-MM-DD HH:MM[:SS[.fff]]" (or with "T"): how dates are stored as text.
std::optional<QDateTime> parseDateText(QStringView s)
{
    if (s.size() < 10 || s[4] != u'-' || s[7] != u'-') return std::nullopt;
    auto y = digits(s, 0, 4), m = digits(s, 5, 2), d = digits(s, 8, 2);
    if (!y || !m || !d) return std::nullopt;
    const QDate date(*y, *m, *d);
    if (!date.isValid()) return std::nullopt;
    if (s.size() == 10) return localDateTime(date, QTime(0, 0));
    if ((s[10] != u' ' && s[10] != u'T') || s.size() < 16 || s[13] != u':') return std::nullopt;
    auto hh = digits(s, 11, 2), mm = digits(s, 14, 2);
    int ss = 0, ms = 0;
    int pos = 16;
    if (pos < s.size()) {
        if (s[pos] != u':') return std::nullopt;
        auto sec = digits(s, pos + 1, 2);
        if (!sec) return std::nullopt;
        ss = *sec;
        pos += 3;
        if (pos < s.size()) {
            if (s[pos] != u'.') return std::nullopt;
            int scale = 100;
            for (++pos; pos < s.size(); ++pos) {
                if (!s[pos].isDigit()) return std::nullopt;
                ms += s[pos].digitValue() * scale;
                scale /= 10;
            }
        }
    }
    if (!hh || !mm) return std::nullopt;
    const QTime time(*hh, *mm, ss, ms);
    if (!time.isValid()) return std::nullopt;
    return localDateTime(date, time);
}

ColumnKind kindFromDeclaredType(const char* declared)
{
    if (!declared) return {ColumnKind::Untyped, -1};
    const QString type = QString::fromLatin1(declared).toUpper();
    if (type.contains(u"NUMERIC") || type.contains(u"DECIMAL") || type.contains(u"MONEY")) {
        ColumnInfo column;
        describeType(type, column);
        return {ColumnKind::Numeric, type.contains(u',') || type.contains(u'(') ? column.scale : -1};
    }
    if (type.contains(u"DATE") || type.startsWith(u"TIMESTAMP")) return {ColumnKind::Date, -1};
    return {ColumnKind::Auto, -1};
}

bool isIntegerType(int id)
{
    switch (id) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
    case QMetaType::Char: case QMetaType::SChar: case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

QVariant toDecimal(const QVariant& v, int scale)
{
    const int id = v.typeId();
    if (isIntegerType(id)) return QVariant::fromValue(Decimal(qlonglong(v.toLongLong())));
    if (id == QMetaType::Double || id == QMetaType::Float) {
        // REAL storage holds 15 significant digits exactly; the column's scale then drops
        // what the binary fraction adds below them.
        const double value = v.toDouble();
        if (!std::isfinite(value)) return v;
        if (scale >= 0 && scale <= Decimal::kScale) {
            // Within 15 digits the scaled value lies so near a whole number that rounding
            // finds it; beyond them go through the text form.
            const double scaled = value * double(static_cast<long long>(Decimal::pow10(scale)));
            if (std::fabs(scaled) < 1e15)
                return QVariant::fromValue(Decimal::fromRaw(Decimal::Raw(std::llround(scaled)) * Decimal::pow10(Decimal::kScale - scale)));
        }
        Decimal d = Decimal::parse(QString::number(value, 'g', 15)).value_or(Decimal());
        return QVariant::fromValue(scale >= 0 ? d.rounded(scale) : d);
    }
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        if (auto d = Decimal::parse(QStringView(v.toString()).trimmed())) return QVariant::fromValue(*d);
    }
    return v;
}

QVariant convertValue(const QVariant& v, const ColumnKind& kind)
{
    if (v.isNull()) return QVariant();
    const int id = v.typeId();
    if (kind.kind == ColumnKind::Numeric) return toDecimal(v, kind.scale);
    if (id == QMetaType::QDate) return QDateTime(v.toDate(), QTime(0, 0));
    if (id == QMetaType::QString && (kind.kind == ColumnKind::Date || kind.kind == ColumnKind::Untyped)) {
        // An expression over a date column (MAX(fecha)) carries no declared type on SQLite.
        if (auto dt = parseDateText(v.toString())) return *dt;
        return v;
    }
    if (isIntegerType(id)) return qlonglong(v.toLongLong());
    if (id == QMetaType::Double || id == QMetaType::Float) return toDecimal(v, -1);
    return v;
}

// ---------------------------------------------------------------------------------------------
// PostgreSQL literals

// An escape-string literal: E'...' means the same whatever the session's
// standard_conforming_strings says (with it off a plain '...' treats \ as an escape, so a value
// ending in \ would close the text early). Backslashes and apostrophes are doubled.
QString quoteText(const QString& text)
{
    QString out = text;
    out.replace(u'\\', QStringLiteral("\\\\"));
    out.replace(u'\'', QStringLiteral("''"));
    return QStringLiteral("E'") + out + u'\'';
}

QString signedLiteral(const QString& number)
{
    // "x - -5" would open a comment: a negative number always goes in parentheses.
    return number.startsWith(u'-') ? u'(' + number + u')' : number;
}

QString postgresLiteral(const Dialect& dialect, const QVariant& original)
{
    if (!original.isValid() || original.isNull()) return QStringLiteral("NULL");
    const int id = original.typeId();
    if (original.metaType() == QMetaType::fromType<Decimal>())
        return signedLiteral(original.value<Decimal>().toString());
    if (id == QMetaType::QDateTime || id == QMetaType::QDate) {
        const QVariant text = dialect.bindValue(original);
        if (text.isNull()) return QStringLiteral("NULL");
        return (id == QMetaType::QDate ? QStringLiteral("DATE ") : QStringLiteral("TIMESTAMP ")) + quoteText(text.toString());
    }
    if (id == QMetaType::QTime) return QStringLiteral("TIME ") + quoteText(original.toTime().toString(u"HH:mm:ss.zzz"));
    if (id == QMetaType::Bool) return original.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    if (isIntegerType(id)) return signedLiteral(QString::number(original.toLongLong()));
    if (id == QMetaType::Double || id == QMetaType::Float) {
        const double d = original.toDouble();
        if (!std::isfinite(d)) return QStringLiteral("'NaN'::float8");
        return signedLiteral(QString::number(d, 'g', 17));
    }
    if (id == QMetaType::QByteArray)
        // Hex digits only: no quoting rule of the session can change them.
        return QStringLiteral("decode('%1', 'hex')").arg(QString::fromLatin1(original.toByteArray().toHex()));
    const QString text = dialect.bindValue(original).toString();
    if (text.contains(QChar(0)))
        throw DbError(native::Other, QStringLiteral("El texto contiene un carácter nulo y no puede guardarse"));
    return quoteText(text);
}

}  // namespace

QList<ErrorInfo> mapError(Engine engine, const QSqlError& error)
{
    QString code = error.nativeErrorCode();
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    int number;
    if (engine == Engine::PostgreSQL) {
        text = cleanPostgresText(text);
        if (text.isEmpty()) text = error.driverText();
        number = postgresNumber(code, text, error.type());
        if (number == native::SessionEnded && text.startsWith(u"50998"))
            text = text.mid(5).trimmed().remove(QRegularExpression(QStringLiteral("^[:\\-]\\s*")));
    } else {
        number = sqliteNumber(code, text);
    }
    QList<ErrorInfo> list{ErrorInfo{number, text.trimmed(), code}};
    if (number == native::DuplicateKey || number == native::ReferenceViolated)
        list.append(ErrorInfo{native::StatementTerminated, kStatementTerminated, code});
    return list;
}

bool isConnectionLost(const QList<ErrorInfo>& errors)
{
    for (const ErrorInfo& e : errors)
        if (e.nativeNumber == native::ConnectionLost) return true;
    return false;
}

ColumnKind sqliteColumnKind(const char* declaredType) { return kindFromDeclaredType(declaredType); }

QVariant resultValue(const QVariant& value, const ColumnKind& kind) { return convertValue(value, kind); }

std::vector<ColumnKind> columnKinds(Engine engine, const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    std::vector<ColumnKind> kinds(size_t(record.count()));
    if (engine == Engine::SQLite) {
        sqlite3_stmt* stmt = nullptr;
        const QVariant handle = query.result() ? query.result()->handle() : QVariant();
        if (handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0)
            stmt = *static_cast<sqlite3_stmt* const*>(handle.constData());
        for (int i = 0; i < record.count(); ++i)
            kinds[size_t(i)] = kindFromDeclaredType(stmt ? sqlite3_column_decltype(stmt, i) : nullptr);
        return kinds;
    }
    for (int i = 0; i < record.count(); ++i) {
        switch (record.field(i).metaType().id()) {
        case QMetaType::Double: kinds[size_t(i)] = {ColumnKind::Numeric, -1}; break;
        case QMetaType::QDate:
        case QMetaType::QDateTime: kinds[size_t(i)] = {ColumnKind::Date, -1}; break;
        default: break;
        }
    }
    return kinds;
}

Recordset readResult(QSqlQuery& query, const std::vector<ColumnKind>& kinds)
{
    if (!query.isSelect()) return Recordset::affected(query.numRowsAffected());
    const QSqlRecord record = query.record();
    const int n = record.count();
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i) names << record.fieldName(i);
    const ColumnKind fallback;
    QList<QVariantList> rows;
    while (query.next()) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row.append(convertValue(query.value(i), size_t(i) < kinds.size() ? kinds[size_t(i)] : fallback));
        rows.append(std::move(row));
    }
    return Recordset(std::move(names), std::move(rows), -1);
}

QList<int> parameterMarks(const QString& sql)
{
    QList<int> marks;
    const int n = int(sql.size());
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"') {
            // A quoted text or name; a doubled quote stays inside. E'..' texts allow \' too (an
            // E that ends a word, as in LIKE'..', is no such prefix).
            const bool backslash = c == u'\'' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                                   (i < 2 || !(sql[i - 2].isLetterOrNumber() || sql[i - 2] == u'_'));
            int j = i + 1;
            while (j < n) {
                if (backslash && sql[j] == u'\\') { j += 2; continue; }
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) { j += 2; continue; }
                    break;
                }
                ++j;
            }
            i = qMin(n, j + 1);
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const int j = int(sql.indexOf(u'\n', i));
            i = j < 0 ? n : j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int j = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = j < 0 ? n : j + 2;
        } else if (c == u'$') {
            // Dollar quoting: $tag$ ... $tag$.
            static const QRegularExpression tagRe(QStringLiteral("^\\$[A-Za-z_]*\\$"));
            const auto m = tagRe.match(QStringView(sql).mid(i));
            if (m.hasMatch()) {
                const QString tag = m.captured(0);
                const int j = int(sql.indexOf(tag, i + int(tag.size())));
                i = j < 0 ? n : j + int(tag.size());
            } else {
                ++i;
            }
        } else {
            if (c == u'?') marks.append(i);
            ++i;
        }
    }
    return marks;
}

void checkParameterCount(const QString& sql, qsizetype marks, qsizetype values)
{
    if (marks > values)
        throw DbError(native::Other, QStringLiteral("La instrucción tiene más marcas de valor (?) que valores"), sql);
    if (marks < values)
        throw DbError(native::Other, QStringLiteral("La instrucción recibió más valores que marcas de valor (?)"), sql);
}

QString inlineParameters(const Dialect& dialect, const QString& sql, const QVariantList& params)
{
    const QList<int> marks = parameterMarks(sql);
    checkParameterCount(sql, marks.size(), params.size());
    if (marks.isEmpty()) return sql;
    QString out;
    out.reserve(sql.size() + params.size() * 8);
    int from = 0;
    for (int k = 0; k < marks.size(); ++k) {
        out += QStringView(sql).mid(from, marks[k] - from);
        out += postgresLiteral(dialect, params.at(k));
        from = marks[k] + 1;
    }
    out += QStringView(sql).mid(from);
    return out;
}

}  // namespace talvero::db::detail
