// Values crossing the engine boundary: engine errors into the server numbering, result
// columns into the program's types (NUMERIC -> Decimal, dates -> QDateTime, integers ->
// qlonglong, Null -> invalid QVariant), and the shape of a statement's text (its value marks).
#include "core/db/connection_p.h"
#include "core/db/recordset.h"
#include "core/base/decimal.h"
#include "core/base/rgenerales_val.h"

#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace talvero::db {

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

namespace detail {
namespace {

const QString kStatementTerminated = QStringLiteral("Se terminó la instrucción.");

// ---------------------------------------------------------------------------------------------
// Errors

bool mentionsLostLink(const QString& text)
{
    static const char* const signs[] = {"server closed the connection", "no connection to the server",
                                        "terminating connection",       "could not receive data",
                                        "could not send data",          "connection not open",
                                        "lost synchronization"};
    for (const char* sign : signs)
        if (text.contains(QLatin1String(sign), Qt::CaseInsensitive)) return true;
    return false;
}

int postgresNumber(const QString& state, const QString& text, bool linkDown)
{
    if (state == u"23505") return native::DuplicateKey;
    if (state == u"23503" || state == u"23514") return native::ReferenceViolated;
    if (state == u"40P01" || state == u"40001") return native::Deadlock;
    if (state == u"55P03") return native::LockTimeout;
    if (state.startsWith(u"08") || state == u"57P01" || state == u"57P02" || state == u"57P03")
        return native::ConnectionLost;
    // A procedure written in the server's language ends the session with this code or mark.
    if (state == u"TV998" || text.startsWith(u"50998")) return native::SessionEnded;
    if (linkDown || (state.isEmpty() && mentionsLostLink(text))) return native::ConnectionLost;
    return native::Other;
}

int sqliteNumber(int code, const QString& text)
{
    // Extended result codes: 1555 primary key, 2067 unique, 787 foreign key, 275 check.
    if (code == 1555 || code == 2067) return native::DuplicateKey;
    if (code == 787 || code == 275) return native::ReferenceViolated;
    // SQLITE_BUSY and SQLITE_LOCKED with their extended codes: the busy timeout has passed.
    if ((code & 0xff) == 5 || (code & 0xff) == 6) return native::LockTimeout;
    if (text.contains(QLatin1String("UNIQUE constraint failed")) ||
        text.contains(QLatin1String("PRIMARY KEY must be unique")))
        return native::DuplicateKey;
    if (text.contains(QLatin1String("FOREIGN KEY constraint failed")) ||
        text.contains(QLatin1String("CHECK constraint failed")))
        return native::ReferenceViolated;
    return native::Other;
}

QList<ErrorInfo> withTermination(int number, const QString& text, const QString& code)
{
    // A wait or a deadlock is told in the program's words: the engine's text means nothing to a
    // clerk, and its code stays for the log.
    const bool ocupada = number == native::Deadlock || number == native::LockTimeout;
    QList<ErrorInfo> list{ErrorInfo{number, ocupada ? kBaseOcupada : text.trimmed(), code}};
    if (number == native::DuplicateKey || number == native::ReferenceViolated)
        list.append(ErrorInfo{native::StatementTerminated, kStatementTerminated, code});
    return list;
}

// ---------------------------------------------------------------------------------------------
// Result values

int digits(const char* s, qsizetype size, qsizetype from, int count)
{
    if (from + count > size) return -1;
    int v = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (s[i] < '0' || s[i] > '9') return -1;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

bool hasWord(const char* text, const char* word)
{
    const size_t n = std::strlen(word);
    for (const char* p = text; *p; ++p)
        if (qstrnicmp(p, word, uint(n)) == 0) return true;
    return false;
}

QVariant toDecimal(const QVariant& v, int scale)
{
    const int id = v.typeId();
    if (rGenerales::EsTipoEntero(id)) return QVariant::fromValue(Decimal(qlonglong(v.toLongLong())));
    if (id == QMetaType::Double || id == QMetaType::Float) return decimalOf(v.toDouble(), scale);
    if (id == QMetaType::QString || id == QMetaType::QByteArray) {
        if (auto d = Decimal::parse(QStringView(v.toString()).trimmed())) return QVariant::fromValue(*d);
    }
    return v;
}

} // namespace

QVariant decimalOf(double value, int scale)
{
    // REAL storage holds 15 significant digits exactly; the column's scale then drops what the
    // binary fraction adds below them.
    if (!std::isfinite(value)) return value;
    if (scale >= 0 && scale <= Decimal::kScale) {
        // Within 15 digits the scaled value lies so near a whole number that rounding finds it;
        // beyond them go through the text form.
        const double scaled = value * double(static_cast<long long>(Decimal::pow10(scale)));
        if (std::fabs(scaled) < 1e15)
            return QVariant::fromValue(
                Decimal::fromRaw(Decimal::Raw(std::llround(scaled)) * Decimal::pow10(Decimal::kScale - scale)));
    }
    Decimal d = Decimal::parse(QString::number(value, 'g', 15)).value_or(Decimal());
    return QVariant::fromValue(scale >= 0 ? d.rounded(scale) : d);
}

// ---------------------------------------------------------------------------------------------

QList<ErrorInfo> sqliteErrors(int code, const QString& text)
{
    return withTermination(sqliteNumber(code, text), text, QString::number(code));
}

QList<ErrorInfo> postgresErrors(const QString& state, const QString& text, bool linkDown)
{
    const int number = postgresNumber(state, text, linkDown);
    QString shown = text;
    if (number == native::SessionEnded && shown.startsWith(u"50998"))
        shown = shown.mid(5).trimmed().remove(QRegularExpression(QStringLiteral("^[:\\-]\\s*")));
    return withTermination(number, shown, state);
}

bool isConnectionLost(const QList<ErrorInfo>& errors)
{
    for (const ErrorInfo& e : errors)
        if (e.nativeNumber == native::ConnectionLost) return true;
    return false;
}

ColumnKind sqliteColumnKind(const char* declared)
{
    if (!declared) return {ColumnKind::Untyped, -1};
    if (hasWord(declared, "NUMERIC") || hasWord(declared, "DECIMAL") || hasWord(declared, "MONEY")) {
        // NUMERIC(p, s): the scale after the comma; NUMERIC(p): 0; plain NUMERIC: unknown.
        const char* open = std::strchr(declared, '(');
        if (!open) return {ColumnKind::Numeric, -1};
        const char* comma = std::strchr(open, ',');
        return {ColumnKind::Numeric, comma ? std::atoi(comma + 1) : 0};
    }
    if (hasWord(declared, "DATE") || qstrnicmp(declared, "TIMESTAMP", 9) == 0) return {ColumnKind::Date, -1};
    return {ColumnKind::Auto, -1};
}

std::optional<QDateTime> dateFromText(QLatin1StringView text)
{
    const char* s = text.data();
    const qsizetype n = text.size();
    if (n < 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    const int y = digits(s, n, 0, 4), m = digits(s, n, 5, 2), d = digits(s, n, 8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    const QDate date(y, m, d);
    if (!date.isValid()) return std::nullopt;
    if (n == 10) return localDateTime(date, QTime(0, 0));
    if ((s[10] != ' ' && s[10] != 'T') || n < 16 || s[13] != ':') return std::nullopt;
    const int hh = digits(s, n, 11, 2), mm = digits(s, n, 14, 2);
    int ss = 0, ms = 0;
    qsizetype pos = 16;
    if (pos < n && s[pos] == ':') {
        ss = digits(s, n, pos + 1, 2);
        if (ss < 0) return std::nullopt;
        pos += 3;
        if (pos < n && s[pos] == '.') {
            int scale = 100;
            for (++pos; pos < n && s[pos] >= '0' && s[pos] <= '9'; ++pos) {
                ms += (s[pos] - '0') * scale;
                scale /= 10;
            }
        }
    }
    if (hh < 0 || mm < 0) return std::nullopt;
    const QTime time(hh, mm, ss, ms);
    if (!time.isValid()) return std::nullopt;
    if (pos == n) return localDateTime(date, time);
    // A moment with its offset from UTC (a PostgreSQL timestamptz): shown in local time.
    if (s[pos] != '+' && s[pos] != '-') return std::nullopt;
    const int oh = digits(s, n, pos + 1, 2);
    if (oh < 0) return std::nullopt;
    int om = 0;
    qsizetype end = pos + 3;
    if (end < n && s[end] == ':') {
        om = digits(s, n, end + 1, 2);
        if (om < 0) return std::nullopt;
        end += 3;
    }
    if (end != n) return std::nullopt;
    const int offset = (oh * 3600 + om * 60) * (s[pos] == '-' ? -1 : 1);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset).toLocalTime();
}

int dateTimeText(const QDate& d, const QTime& t, char* buffer)
{
    // Written by hand, the date's parts worked out once: the locale-aware formatter, and even
    // printf, cost more than the statement that carries the value.
    int y = 0, m = 0, day = 0;
    d.getDate(&y, &m, &day);
    const int ms = t.isValid() ? t.msecsSinceStartOfDay() : 0;
    const int hh = ms / 3600000, mi = ms / 60000 % 60, ss = ms / 1000 % 60, milli = ms % 1000;
    if (y < 0 || y > 9999)
        return milli != 0
                   ? std::snprintf(buffer, 32, "%04d-%02d-%02d %02d:%02d:%02d.%03d", y, m, day, hh, mi, ss, milli)
                   : std::snprintf(buffer, 32, "%04d-%02d-%02d %02d:%02d:%02d", y, m, day, hh, mi, ss);
    const auto two = [](char* p, int v) {
        p[0] = char('0' + v / 10);
        p[1] = char('0' + v % 10);
    };
    two(buffer, y / 100);
    two(buffer + 2, y % 100);
    buffer[4] = '-';
    two(buffer + 5, m);
    buffer[7] = '-';
    two(buffer + 8, day);
    buffer[10] = ' ';
    two(buffer + 11, hh);
    buffer[13] = ':';
    two(buffer + 14, mi);
    buffer[16] = ':';
    two(buffer + 17, ss);
    if (milli == 0) {
        buffer[19] = 0;
        return 19;
    }
    buffer[19] = '.';
    buffer[20] = char('0' + milli / 100);
    two(buffer + 21, milli % 100);
    buffer[23] = 0;
    return 23;
}

int decimalText(const Decimal& value, char* buffer)
{
    char16_t texto[Decimal::kMaxChars];
    const int largo = value.toChars(texto);
    for (int i = 0; i < largo; ++i)
        buffer[i] = char(texto[i]); // digits, sign and point: ASCII
    buffer[largo] = 0;
    return largo;
}

std::optional<double> exactDouble(const Decimal& value)
{
    // Amounts fit 64 bits nearly always: their trailing zeros go without the wide division.
    static constexpr double kPotencias[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10};
    // Under 15 digits in all (every amount below 100,000) the raw integer and the scale are
    // both exact doubles: their one correctly rounded quotient is the nearest double to the
    // value, the same one the digits without their trailing zeros give below.
    static_assert(Decimal::kScale == 10);
    if (value.raw() > -Decimal::Raw(1000000000000000LL) && value.raw() < Decimal::Raw(1000000000000000LL))
        return double(static_cast<qint64>(value.raw())) / kPotencias[Decimal::kScale];
    if (value.raw() > -Decimal::Raw(std::numeric_limits<qint64>::max()) &&
        value.raw() < Decimal::Raw(std::numeric_limits<qint64>::max())) {
        quint64 m = quint64(value.raw() < 0 ? -qint64(value.raw()) : qint64(value.raw()));
        int decimales = Decimal::kScale;
        while (m != 0 && m % 10 == 0 && decimales > 0) {
            m /= 10;
            --decimales;
        }
        if (m >= 1000000000000000ull) return std::nullopt;
        const double d = double(m) / kPotencias[decimales];
        return value.raw() < 0 ? -d : d;
    }
    Decimal::Raw m = value.raw() < 0 ? -value.raw() : value.raw();
    int exponent = -Decimal::kScale;
    while (m != 0 && m % 10 == 0 && exponent < 0) {
        m /= 10;
        ++exponent;
    }
    if (m >= Decimal::pow10(15)) return std::nullopt;
    // Both operands are exact doubles: one correctly rounded division.
    const double d = double(static_cast<long long>(m)) / double(static_cast<long long>(Decimal::pow10(-exponent)));
    return value.raw() < 0 ? -d : d;
}

QVariant resultValue(const QVariant& v, const ColumnKind& kind)
{
    if (v.isNull()) return QVariant();
    const int id = v.typeId();
    if (kind.kind == ColumnKind::Numeric) return toDecimal(v, kind.scale);
    if (id == QMetaType::QDate) return localDateTime(v.toDate(), QTime(0, 0));
    if (id == QMetaType::QString && (kind.kind == ColumnKind::Date || kind.kind == ColumnKind::Untyped)) {
        // An expression over a date column (MAX(fecha)) carries no declared type on SQLite.
        const QString& text = *static_cast<const QString*>(v.constData());
        if (text.size() >= 10 && text.size() <= 40 && text.at(4) == u'-') {
            const QByteArray latin = text.toLatin1();
            if (auto dt = dateFromText(QLatin1StringView(latin))) return *dt;
        }
        return v;
    }
    if (rGenerales::EsTipoEntero(id)) return qlonglong(v.toLongLong());
    if (id == QMetaType::Double || id == QMetaType::Float) return toDecimal(v, -1);
    return v;
}

namespace {

// Past the quoted text or name that opens at `i`; a doubled quote stays inside. E'..' texts allow
// \' too (an E that ends a word, as in LIKE'..', is no such prefix).
int trasComillas(const QString& sql, int i)
{
    const int n = int(sql.size());
    const QChar c = sql[i];
    const bool backslash = c == u'\'' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e') &&
                           (i < 2 || !(sql[i - 2].isLetterOrNumber() || sql[i - 2] == u'_'));
    int j = i + 1;
    while (j < n) {
        if (backslash && sql[j] == u'\\') {
            j += 2;
            continue;
        }
        if (sql[j] == c) {
            if (j + 1 < n && sql[j + 1] == c) {
                j += 2;
                continue;
            }
            break;
        }
        ++j;
    }
    return qMin(n, j + 1);
}

// Past the dollar-quoted text that opens at `i` ($tag$ ... $tag$); the next character where no
// tag opens.
int trasDolares(const QString& sql, int i)
{
    static const QRegularExpression tagRe(QStringLiteral("^\\$[A-Za-z_]*\\$"));
    const auto m = tagRe.match(QStringView(sql).mid(i));
    if (!m.hasMatch()) return i + 1;
    const QString tag = m.captured(0);
    const int j = int(sql.indexOf(tag, i + int(tag.size())));
    return j < 0 ? int(sql.size()) : j + int(tag.size());
}

} // namespace

SqlShape sqlShape(const QString& sql)
{
    SqlShape shape;
    const int n = int(sql.size());
    bool ended = false; // a ";" met: anything but blanks and comments after it is one more statement
    for (int i = 0; i < n;) {
        const QChar c = sql[i];
        if (c == u'\'' || c == u'"' || c == u'$') {
            i = c == u'$' ? trasDolares(sql, i) : trasComillas(sql, i);
            if (ended) shape.severalStatements = true;
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            const int j = int(sql.indexOf(u'\n', i));
            i = j < 0 ? n : j;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            const int j = int(sql.indexOf(QStringLiteral("*/"), i + 2));
            i = j < 0 ? n : j + 2;
        } else {
            if (c == u'?') shape.marks.append(i);
            if (c == u';')
                ended = true;
            else if (ended && !c.isSpace())
                shape.severalStatements = true;
            ++i;
        }
    }
    return shape;
}

void checkParameterCount(const QString& sql, qsizetype marks, qsizetype values)
{
    if (marks > values)
        throw DbError(native::Other, QStringLiteral("La instrucción tiene más marcas de valor (?) que valores"), sql);
    if (marks < values)
        throw DbError(native::Other, QStringLiteral("La instrucción recibió más valores que marcas de valor (?)"), sql);
}

} // namespace detail
} // namespace talvero::db
