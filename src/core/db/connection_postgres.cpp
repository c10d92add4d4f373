// PostgreSQL through libpq. A statement costs one round trip: its values travel bound with
// their types (never written into its text), it is prepared on the server the first time and
// kept by its text, and what must go with it (the BEGIN of a transaction that has not run a
// statement yet, the savepoint that lets a failing statement undo only itself) goes in the
// same pipeline. Results come as text and each value is converted once.
#include "core/db/connection_p.h"
#include "core/db/maintenance.h"
#include "core/platform/workstation.h"
#include "core/base/decimal.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QHash>
#include <QtEndian>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <libpq-fe.h>
#include <limits>
#include <mutex>
#include <poll.h>

namespace talvero::db::detail {
namespace {

// Type identifiers of the server's catalogue (pg_type.oid), fixed since its first versions.
enum : Oid {
    kUnknown = 0,
    kBool = 16,
    kBytea = 17,
    kChar = 18,
    kName = 19,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kText = 25,
    kOid = 26,
    kXid = 28,
    kFloat4 = 700,
    kFloat8 = 701,
    kBpchar = 1042,
    kVarchar = 1043,
    kDate = 1082,
    kTime = 1083,
    kTimestamp = 1114,
    kTimestamptz = 1184,
    kTimetz = 1266,
    kNumeric = 1700,
};

const char* const kSavepoint = "SAVEPOINT talvero_stmt";
const char* const kRelease = "RELEASE SAVEPOINT talvero_stmt";
const char* const kUndoStatement = "ROLLBACK TO SAVEPOINT talvero_stmt; RELEASE SAVEPOINT talvero_stmt";
// For the transaction it runs in only: the statements sent together up to the pipeline's end
// form one.
const char* const kUnsynced = "SELECT set_config('synchronous_commit', 'off', true)";
constexpr int kPreparedStatements = 200;
constexpr int kScriptPipeline = 100; // statements of a script sent before their answers are read

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// "ERROR:  text\nDETAIL: ..." of a link-level failure: its first line without the severity.
QString linkText(const char* message)
{
    QString text = QString::fromUtf8(message).trimmed();
    text = text.section(u'\n', 0, 0).trimmed();
    for (const char* prefix : {"ERROR:", "FATAL:", "PANIC:"})
        if (text.startsWith(QLatin1String(prefix))) text = text.mid(int(qstrlen(prefix))).trimmed();
    return text;
}

// A failed result as the server numbering: the message and its detail, the SQLSTATE.
QList<ErrorInfo> resultErrors(PGconn* conn, const PGresult* r)
{
    const bool down = !conn || PQstatus(conn) == CONNECTION_BAD;
    if (!r) return postgresErrors({}, linkText(conn ? PQerrorMessage(conn) : "no connection to the server"), down);
    const char* state = PQresultErrorField(r, PG_DIAG_SQLSTATE);
    const char* primary = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
    const char* detail = PQresultErrorField(r, PG_DIAG_MESSAGE_DETAIL);
    QString text = primary ? QString::fromUtf8(primary) : linkText(PQresultErrorMessage(r));
    if (detail && *detail) text += u' ' + QString::fromUtf8(detail);
    return postgresErrors(state ? QString::fromLatin1(state) : QString(), text, down);
}

bool failed(const PGresult* r)
{
    if (!r) return true;
    const ExecStatusType s = PQresultStatus(r);
    return s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK && s != PGRES_EMPTY_QUERY && s != PGRES_PIPELINE_SYNC;
}

QString sqlState(const PGresult* r)
{
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return state ? QString::fromLatin1(state) : QString();
}

// A value to bind: its type for the server and its text (bytes: binary).
struct Param {
    Oid type = kUnknown;
    QByteArray data;
    bool null = false;
    bool binary = false;
};

Oid typeOf(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return kInt4;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return kInt8;
    case QMetaType::Double:
    case QMetaType::Float:
        return kNumeric;
    case QMetaType::QDate:
        return kDate;
    case QMetaType::QDateTime:
        return kTimestamp;
    case QMetaType::QTime:
        return kTime;
    case QMetaType::QByteArray:
        return kBytea;
    default:
        return v.metaType() == QMetaType::fromType<Decimal>() ? kNumeric : kUnknown;
    }
}

void appendElement(QByteArray& out, const QVariant& v, bool integral);

// The value with the type a literal of it would have had: a whole number int4 (int8 beyond),
// a fraction numeric, a date date, a moment timestamp, a text unknown (the server takes the
// type its place asks for, as with a quoted literal). A Null of a known type keeps its type.
Param paramOf(const QVariant& v)
{
    Param p;
    if (!v.isValid() || v.isNull()) {
        p.type = v.isValid() ? typeOf(v) : kUnknown;
        p.null = true;
        return p;
    }
    const int id = v.metaType().id();
    char buffer[48];
    switch (id) {
    case QMetaType::Bool:
        p.type = kInt4;
        p.data = v.toBool() ? "1" : "0"; // yes/no columns are SMALLINT 0/1
        return p;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: {
        const qlonglong n = v.toLongLong();
        p.type = n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max() ? kInt4 : kInt8;
        p.data = QByteArray::number(n);
        return p;
    }
    case QMetaType::ULongLong: {
        const qulonglong n = v.toULongLong();
        p.type = n <= qulonglong(std::numeric_limits<qint32>::max())   ? kInt4
                 : n <= qulonglong(std::numeric_limits<qint64>::max()) ? kInt8
                                                                       : kNumeric;
        p.data = QByteArray::number(n);
        return p;
    }
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = v.toDouble();
        if (!std::isfinite(d)) {
            p.type = kFloat8;
            p.data = std::isnan(d) ? "NaN" : d > 0 ? "Infinity" : "-Infinity";
        } else {
            p.type = kNumeric;
            p.data = QByteArray::number(d, 'g', 17);
        }
        return p;
    }
    case QMetaType::QDate: {
        const QDate d = v.toDate();
        p.type = kDate;
        if (!d.isValid())
            p.null = true;
        else
            p.data = QByteArray(buffer,
                                std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", d.year(), d.month(), d.day()));
        return p;
    }
    case QMetaType::QDateTime: {
        // As the local wall-clock time: an offset would let the server shift it to its zone.
        const QDateTime dt = v.toDateTime();
        p.type = kTimestamp;
        if (!dt.isValid())
            p.null = true;
        else
            p.data = QByteArray(buffer, dateTimeText(dt.date(), dt.time(), buffer));
        return p;
    }
    case QMetaType::QTime:
        p.type = kTime;
        p.data = v.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        return p;
    case QMetaType::QByteArray:
        p.type = kBytea;
        p.data = v.toByteArray();
        p.binary = true;
        return p;
    case QMetaType::QVariantList: {
        // A list condition's values (trozos.h's EnLista): one array in its text form, whose type
        // the statement's cast gives.
        const QVariantList& valores = *static_cast<const QVariantList*>(v.constData());
        p.data = "{";
        for (qsizetype i = 0; i < valores.size(); ++i) {
            if (i) p.data += ',';
            appendElement(p.data, valores.at(i), false);
        }
        p.data += '}';
        return p;
    }
    default:
        break;
    }
    if (v.metaType() == QMetaType::fromType<Decimal>()) {
        p.type = kNumeric;
        char buffer[Decimal::kMaxChars + 1];
        p.data = QByteArray(buffer, decimalText(*static_cast<const Decimal*>(v.constData()), buffer));
        return p;
    }
    const QString text = v.toString();
    if (text.contains(QChar(0)))
        throw DbError(native::Other, QStringLiteral("El texto contiene un carácter nulo y no puede guardarse"));
    p.data = text.toUtf8();
    return p;
}

// Bytes inside a quoted array element: its quotes and backslashes escaped.
void appendEscaped(QByteArray& out, const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
}

// One value of an array parameter as the array's text form takes it: quoted, its quotes and
// backslashes escaped (so commas, braces, blanks and the word NULL stay text), Null bare.
// `integral`: the column holds whole numbers, and a fraction goes in rounded as the server's
// assignment of a numeric value would round it (half away from zero).
void appendElement(QByteArray& out, const QVariant& v, bool integral)
{
    if (!v.isValid() || v.isNull()) {
        out += "NULL";
        return;
    }
    // Numbers go bare (digits, sign and point need no quotes); the kinds most values are are
    // written straight into the array's text, a whole column's values one after another.
    static const QMetaType kDecimal = QMetaType::fromType<Decimal>();
    char buffer[64];
    const QMetaType type = v.metaType();
    switch (type.id()) {
    case QMetaType::LongLong:
    case QMetaType::Int: {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, v.toLongLong()).ptr;
        out.append(buffer, end - buffer);
        return;
    }
    case QMetaType::Bool:
        out += v.toBool() ? '1' : '0'; // yes/no columns are SMALLINT 0/1
        return;
    case QMetaType::QDateTime: {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid()) {
            out += "NULL";
            return;
        }
        out += '"';
        out.append(buffer, dateTimeText(dt.date(), dt.time(), buffer));
        out += '"';
        return;
    }
    case QMetaType::QString: {
        const QString& text = *static_cast<const QString*>(v.constData());
        const qsizetype n = text.size();
        const char16_t* u = reinterpret_cast<const char16_t*>(text.constData());
        const qsizetype at = out.size();
        out.resize(at + 2 * n + 2);
        char* p = out.data() + at;
        *p++ = '"';
        qsizetype k = 0;
        for (; k < n && u[k] < 0x80 && u[k] != 0; ++k) {
            if (u[k] == u'"' || u[k] == u'\\') *p++ = '\\';
            *p++ = char(u[k]);
        }
        out.resize(p - out.data());
        if (k < n) {
            // A character beyond ASCII (or a null one, which paramOf refuses): the rest of the
            // text as the general path writes it.
            if (text.contains(QChar(0)))
                throw DbError(native::Other, QStringLiteral("El texto contiene un carácter nulo y no puede guardarse"));
            appendEscaped(out, QStringView(text).mid(k).toUtf8());
        }
        out += '"';
        return;
    }
    default:
        break;
    }
    if (type == kDecimal) {
        const Decimal& d = *static_cast<const Decimal*>(v.constData());
        out.append(buffer, decimalText(integral ? d.rounded(0) : d, buffer));
        return;
    }
    QByteArray data;
    if (integral && (type.id() == QMetaType::Double || type.id() == QMetaType::Float) && std::isfinite(v.toDouble())) {
        data = QByteArray::number(std::round(v.toDouble()), 'f', 0);
    } else {
        Param p = paramOf(v);
        if (p.null) {
            out += "NULL";
            return;
        }
        data = p.binary ? "\\x" + p.data.toHex() : std::move(p.data);
    }
    out += '"';
    appendEscaped(out, data);
    out += '"';
}

// A multi-row write's column of moments as an array in the binary form: eight bytes a moment
// where its text takes twenty-odd, which the server reads in under a third of the time. (Numbers
// and texts stay text: their binary form is as large or larger, and a link slower than the
// machine's own would lose more in carrying it than the server gains in reading it.) False for a
// column of another type or with a value of another kind, or a year the text writes its own way:
// the column then goes as text, which the server reads, or refuses, as before.
namespace binario {

// The server's order of bytes, at `p`; answers where the next value goes.
char* pon32(char* p, quint32 v)
{
    qToBigEndian(v, p);
    return p + 4;
}
char* pon64(char* p, quint64 v)
{
    qToBigEndian(v, p);
    return p + 8;
}

constexpr qint64 kDia2000 = 2451545; // the server's day zero, 2000-01-01, as a Julian day

// The moment's element, its length ahead of it, at `p` (a Null: the length alone); null where
// this form does not take the value.
char* elemento(char* p, const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return pon32(p, quint32(-1));
    QDate fecha;
    int ms = 0;
    const int id = v.metaType().id();
    if (id == QMetaType::QDateTime) {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid()) return pon32(p, quint32(-1));
        fecha = dt.date();
        ms = dt.time().msecsSinceStartOfDay();
    } else if (id == QMetaType::QDate) {
        fecha = *static_cast<const QDate*>(v.constData());
        if (!fecha.isValid()) return pon32(p, quint32(-1));
    } else {
        return nullptr;
    }
    if (fecha.year() < 1 || fecha.year() > 9999) return nullptr;
    // The local wall-clock time, as its text gives it: microseconds from the day zero.
    const qint64 dias = fecha.toJulianDay() - kDia2000;
    return pon64(pon32(p, 8), quint64(dias * 86400000000LL + qint64(ms) * 1000));
}

// Column `c` of the rows as a one-dimensional array of `tipo` from 1, into `out`.
bool arreglo(QByteArray& out, const QList<QVariantList>& filas, qsizetype c, Oid tipo)
{
    if (tipo != kTimestamp) return false;
    out.resize(20 + filas.size() * 12);
    char* p = pon32(out.data(), 1); // dimensions
    p = pon32(p, 0);                // has nulls: set below
    p = pon32(p, tipo);
    p = pon32(p, quint32(filas.size()));
    p = pon32(p, 1); // lower bound
    bool nulos = false;
    for (const QVariantList& fila : filas) {
        char* const antes = p;
        p = elemento(p, fila.at(c));
        if (!p) return false;
        nulos = nulos || p - antes == 4;
    }
    out.resize(p - out.constData());
    if (nulos) out[7] = 1;
    return true;
}

} // namespace binario

// A statement's values as the server takes them, and the types they come with.
std::vector<Param> paramsOf(const QVariantList& params)
{
    std::vector<Param> values;
    values.reserve(size_t(params.size()));
    for (const QVariant& v : params)
        values.push_back(paramOf(v));
    return values;
}
std::vector<Oid> typesOf(const std::vector<Param>& values)
{
    std::vector<Oid> types;
    types.reserve(values.size());
    for (const Param& v : values)
        types.push_back(v.type);
    return types;
}

// A statement's values in the three arrays libpq sends them from (pointing into the values,
// which must outlive the send); kept between statements so their room is reused.
struct Valores {
    std::vector<const char*> data;
    std::vector<int> lengths, formats;
    void toma(const std::vector<Param>& values)
    {
        const size_t n = values.size();
        data.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        for (size_t i = 0; i < n; ++i) {
            const Param& v = values[i];
            data[i] = v.null ? nullptr : v.data.constData();
            lengths[i] = int(v.data.size());
            formats[i] = v.binary ? 1 : 0;
        }
    }
};

// A column's name as the catalogue keeps it: folded to lower case unless quoted.
QString foldedName(const QString& name)
{
    const QString n = name.trimmed();
    if (n.size() >= 2 && n.startsWith(u'"') && n.endsWith(u'"'))
        return n.mid(1, n.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    return n.toLower();
}

// Whether a statement may change what the catalogue says of a table's columns (or which table a
// name finds): the column types kept for multi-row writes are read again after it.
bool changesCatalogue(const QString& sql)
{
    const QStringView text = QStringView(sql).trimmed();
    for (const char* word : {"CREATE", "DROP", "ALTER", "SET", "RESET", "DISCARD"}) {
        const qsizetype n = qsizetype(qstrlen(word));
        if (text.size() >= n && text.left(n).compare(QLatin1StringView(word, n), Qt::CaseInsensitive) == 0 &&
            (text.size() == n || !text.at(n).isLetterOrNumber()))
            return true;
    }
    return false;
}

// How a result column's text becomes a value.
enum class Kind { Text, Integer, Bool, Float, Numeric, Date, Time, Bytes };

Kind kindOf(Oid type)
{
    switch (type) {
    case kInt8:
    case kInt2:
    case kInt4:
    case kOid:
    case kXid:
        return Kind::Integer;
    case kBool:
        return Kind::Bool;
    case kFloat4:
    case kFloat8:
        return Kind::Float;
    case kNumeric:
        return Kind::Numeric;
    case kDate:
    case kTimestamp:
    case kTimestamptz:
        return Kind::Date;
    case kTime:
    case kTimetz:
        return Kind::Time;
    case kBytea:
        return Kind::Bytes;
    default:
        return Kind::Text;
    }
}

std::vector<Kind> kindsOf(const PGresult* r)
{
    std::vector<Kind> kinds(size_t(PQnfields(r)));
    for (int i = 0; i < PQnfields(r); ++i)
        kinds[size_t(i)] = kindOf(PQftype(r, i));
    return kinds;
}

QVariant valueOf(const PGresult* r, int row, int column, Kind kind)
{
    if (PQgetisnull(r, row, column)) return QVariant();
    const char* t = PQgetvalue(r, row, column);
    const int n = PQgetlength(r, row, column);
    switch (kind) {
    case Kind::Integer:
        return qlonglong(std::strtoll(t, nullptr, 10));
    case Kind::Bool:
        return t[0] == 't';
    case Kind::Float:
        // As the driver handed it over: a double, then taken to 15 significant digits.
        return resultValue(std::strtod(t, nullptr), ColumnKind{ColumnKind::Numeric, -1});
    case Kind::Numeric: {
        // Read from a copy on the stack: a new text for each amount of each row cost more
        // than reading it.
        char16_t wide[64];
        if (n <= 64) {
            for (int i = 0; i < n; ++i)
                wide[i] = char16_t(uchar(t[i]));
            if (auto d = Decimal::parse(QStringView(wide, n))) return QVariant::fromValue(*d);
        } else if (auto d = Decimal::parse(QString::fromLatin1(t, n))) {
            return QVariant::fromValue(*d);
        }
        return QString::fromLatin1(t, n); // NaN
    }
    case Kind::Date:
        if (auto dt = dateFromText(QLatin1StringView(t, n))) return *dt;
        return QString::fromLatin1(t, n); // infinity, a date before Christ
    case Kind::Time: {
        QString text = QString::fromLatin1(t, n);
        const qsizetype zone = text.indexOf(u'+', 1) > 0 ? text.indexOf(u'+', 1) : text.indexOf(u'-', 1);
        if (zone > 0) text.truncate(zone);
        const QTime time = QTime::fromString(text.left(12), Qt::ISODateWithMs);
        return time.isValid() ? QVariant(time) : QVariant(text);
    }
    case Kind::Bytes: {
        size_t length = 0;
        unsigned char* bytes = PQunescapeBytea(reinterpret_cast<const unsigned char*>(t), &length);
        QByteArray b(reinterpret_cast<const char*>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return b;
    }
    case Kind::Text:
        break;
    }
    return QString::fromUtf8(t, n);
}

Recordset toRecordset(const PGresult* r)
{
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        const char* tuples = PQcmdTuples(const_cast<PGresult*>(r));
        return Recordset::affected(tuples && *tuples ? std::atoi(tuples) : 0);
    }
    const int n = PQnfields(r);
    const int count = PQntuples(r);
    const std::vector<Kind> kinds = kindsOf(r);
    QStringList names;
    names.reserve(n);
    for (int i = 0; i < n; ++i)
        names << QString::fromUtf8(PQfname(r, i));
    QList<QVariantList> rows;
    rows.reserve(count);
    for (int row = 0; row < count; ++row) {
        QVariantList values;
        values.reserve(n);
        for (int i = 0; i < n; ++i)
            values.append(valueOf(r, row, i, kinds[size_t(i)]));
        rows.append(std::move(values));
    }
    return Recordset(std::move(names), std::move(rows), -1);
}

// The rows of a result read one at a time, each value converted as it is read.
class PostgresRows final : public RowSource {
public:
    explicit PostgresRows(Result r) : r_(std::move(r)), kinds_(kindsOf(r_.get()))
    {
        rows_ = PQresultStatus(r_.get()) == PGRES_TUPLES_OK ? PQntuples(r_.get()) : 0;
    }
    bool next() override
    {
        if (row_ < rows_) ++row_;
        return row_ < rows_;
    }
    int fieldCount() const override { return int(kinds_.size()); }
    QVariant value(int index) const override { return valueOf(r_.get(), row_, index, kinds_[size_t(index)]); }

private:
    Result r_;
    std::vector<Kind> kinds_;
    int rows_ = 0;
    int row_ = -1;
};

void ignoreNotice(void*, const char*) {}

// A value of the startup options ("-c name=value"): blanks and backslashes escaped.
QByteArray optionValue(const QString& value)
{
    QByteArray out;
    for (const char c : value.toUtf8()) {
        if (c == ' ' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

// Sessions of connections opened with `reuseSession`, kept open after their connection closes
// so that the next opening with the same information takes one instead of starting a server
// process (which costs milliseconds, far more than a lookup's statement). A session is reset
// before it is kept (no temporary table, prepared statement, setting or advisory lock of its
// last user survives) and let go after a while unused; whatever counts or needs the sessions
// of a database (dropping, renaming, the other-sessions checks) lets them all go first.
class IdleSessions {
public:
    static IdleSessions& instance()
    {
        // Never destroyed: connections closed while the program ends still reach it. At exit
        // the kept sessions end with their farewell to the server (the operating system would
        // otherwise cut them off, which the server logs as an unexpected end), and a connection
        // closed after that (a global one destroyed later) ends its session instead of keeping it.
        static IdleSessions* pool = [] {
            auto* p = new IdleSessions;
            std::atexit([] { IdleSessions::instance().shutDown(); });
            return p;
        }();
        return *pool;
    }

    // A kept session of `key` that is still sound, or null.
    PGconn* take(const QByteArray& key)
    {
        std::vector<PGconn*> stale;
        PGconn* found = nullptr;
        {
            std::lock_guard lock(mutex_);
            expire(stale);
            for (auto it = idle_.begin(); it != idle_.end(); ++it) {
                if (it->key != key) continue;
                found = it->conn;
                idle_.erase(it);
                break;
            }
        }
        finish(stale);
        // An idle session gets nothing from the server unless the server ended it meanwhile
        // (a restart, a terminated backend): then its socket holds the farewell or is closed.
        if (found && (pendingInput(found) || PQstatus(found) != CONNECTION_OK)) {
            PQfinish(found);
            found = nullptr;
        }
        return found;
    }

    // Keeps `conn` for `key` when it can be reset; closes it otherwise.
    void give(const QByteArray& key, PGconn* conn)
    {
        bool sound = PQstatus(conn) == CONNECTION_OK && PQtransactionStatus(conn) == PQTRANS_IDLE;
        if (sound) {
            const Result r(PQexec(conn, "DISCARD ALL"));
            sound = r && PQresultStatus(r.get()) == PGRES_COMMAND_OK;
        }
        if (!sound) {
            PQfinish(conn);
            return;
        }
        std::vector<PGconn*> stale;
        {
            std::lock_guard lock(mutex_);
            expire(stale);
            if (closed_)
                stale.push_back(conn);
            else
                idle_.push_back(Idle{key, conn, QDeadlineTimer(kIdleMs)});
            while (idle_.size() > kMaxIdle) {
                stale.push_back(idle_.front().conn);
                idle_.erase(idle_.begin());
            }
        }
        finish(stale);
    }

    // The program ends: every kept session ends, and none is kept from now on.
    void shutDown()
    {
        {
            std::lock_guard lock(mutex_);
            closed_ = true;
        }
        releaseAll();
    }

    void releaseAll()
    {
        std::vector<PGconn*> all;
        {
            std::lock_guard lock(mutex_);
            for (const Idle& i : idle_)
                all.push_back(i.conn);
            idle_.clear();
        }
        finish(all);
    }

private:
    static constexpr size_t kMaxIdle = 4;
    static constexpr int kIdleMs = 60 * 1000;
    struct Idle {
        QByteArray key;
        PGconn* conn;
        QDeadlineTimer until;
    };

    void expire(std::vector<PGconn*>& stale)
    {
        for (auto it = idle_.begin(); it != idle_.end();) {
            if (!it->until.hasExpired()) {
                ++it;
                continue;
            }
            stale.push_back(it->conn);
            it = idle_.erase(it);
        }
    }
    static bool pendingInput(PGconn* conn)
    {
        pollfd watched{PQsocket(conn), POLLIN, 0};
        return watched.fd < 0 || ::poll(&watched, 1, 0) != 0;
    }
    static void finish(const std::vector<PGconn*>& conns)
    {
        for (PGconn* c : conns)
            PQfinish(c);
    }

    std::mutex mutex_;
    std::vector<Idle> idle_;
    bool closed_ = false;
};

class PostgresLink final : public Link {
public:
    ~PostgresLink() override { close(); }

    void open(const ConnectionInfo& info) override
    {
        close();
        // The session's settings travel with the connection request itself.
        // A lock wait is bounded as SQLite's busy timeout bounds it (native::LockTimeout).
        QByteArray options = "-c client_min_messages=warning -c standard_conforming_strings=on -c datestyle=ISO,YMD "
                             "-c lock_timeout=" +
                             QByteArray::number(kEsperaBloqueoSegundos * 1000);
        if (!info.schema.isEmpty()) {
            QString quoted = info.schema;
            quoted.replace(u'"', QStringLiteral("\"\""));
            options += " -c search_path=" + optionValue(u'"' + quoted + u'"');
        }
        const QByteArray host = info.host.toUtf8(), port = QByteArray::number(info.port),
                         dbname = info.database.toUtf8(), user = info.user.toUtf8(), password = info.password.toUtf8(),
                         timeout = QByteArray::number(qMax(1, info.connectTimeoutSeconds)),
                         // The workstation's name travels as the session's application name, so
                         // that the connected-users window can tell whether a workstation still
                         // has sessions.
            application = sessionName(workstationName()).toUtf8();
        std::vector<const char*> keys{
            "host", "port", "dbname", "connect_timeout", "application_name", "client_encoding", "options"};
        std::vector<const char*> values{host.constData(),    port.constData(),        dbname.constData(),
                                        timeout.constData(), application.constData(), "UTF8",
                                        options.constData()};
        if (!user.isEmpty()) {
            keys.push_back("user");
            values.push_back(user.constData());
        }
        if (!password.isEmpty()) {
            keys.push_back("password");
            values.push_back(password.constData());
        }
        keys.push_back(nullptr);
        values.push_back(nullptr);
        if (info.reuseSession) {
            // Every word of the request: a kept session serves only the same request.
            for (size_t i = 0; keys[i]; ++i)
                poolKey_ += QByteArray(keys[i]) + '=' + values[i] + '\0';
            conn_ = IdleSessions::instance().take(poolKey_);
            if (conn_) {
                PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
                return;
            }
        }
        conn_ = PQconnectdbParams(keys.data(), values.data(), 0);
        if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
            const QString text = QString::fromUtf8(conn_ ? PQerrorMessage(conn_) : "out of memory").trimmed();
            close();
            throw DbError(native::ServerUnreachable, text,
                          QStringLiteral("%1:%2/%3").arg(info.host).arg(info.port).arg(info.database));
        }
        PQsetNoticeProcessor(conn_, ignoreNotice, nullptr);
    }

    void close() noexcept override
    {
        dejaPendiente();
        fallaSinRespuesta_.reset();
        sendLater();
        if (conn_) {
            if (!poolKey_.isEmpty())
                IdleSessions::instance().give(poolKey_, conn_);
            else
                PQfinish(conn_);
        }
        conn_ = nullptr;
        poolKey_.clear();
        statements_.clear();
        columnTypes_.clear();
        prepared_ = 0;
        pendingBegin_ = false;
        inTransaction_ = false;
        later_.clear();
    }

    bool isUp() const override { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

    Recordset execute(const QString& sql, const QVariantList& params, bool guarded) override
    {
        const Result r = run(sql, params, guarded);
        return toRecordset(r.get());
    }

    Recordset executeUnsynced(const QString& sql, const QVariantList& params) override
    {
        // The statement's own implicit transaction, in the same round trip, commits without
        // waiting for its log to reach the disk.
        unsynced_ = true;
        try {
            const Result r = run(sql, params, false);
            unsynced_ = false;
            return toRecordset(r.get());
        } catch (...) {
            unsynced_ = false;
            throw;
        }
    }

    void executeUnsyncedLater(const QString& sql, const QVariantList& params) override
    {
        requireUp(sql);
        const Statement& s = statement(sql);
        std::vector<Param> values = paramsOf(params);
        checkParameterCount(sql, s.marks, qsizetype(values.size()));
        later_.push_back(Later{s.text, std::move(values)});
    }

    std::unique_ptr<RowSource> query(const QString& sql, const QVariantList& params, bool guarded) override
    {
        return std::make_unique<PostgresRows>(run(sql, params, guarded));
    }

    QString dropForeignKeysForBulk(const QString& table, qsizetype rows) override
    {
        constexpr qsizetype kBulkRows = 1000;
        if (rows < kBulkRows) return {};
        // The catalogue's own spelling of the names (quoted where they need it) and each key's
        // definition as the server would write it again, deferrable as it was.
        const Result keys =
            run(QStringLiteral("SELECT CAST(CAST(c.oid AS regclass) AS text), c.reltuples, quote_ident(k.conname), "
                               "pg_get_constraintdef(k.oid) FROM pg_class c JOIN pg_constraint k ON k.conrelid = c.oid "
                               "AND k.contype = 'f' WHERE c.oid = to_regclass(?) ORDER BY k.conname"),
                {table}, true);
        const int n = PQntuples(keys.get());
        if (n == 0 || double(rows) * 10 < std::atof(PQgetvalue(keys.get(), 0, 1))) return {};
        const QString name = QString::fromUtf8(PQgetvalue(keys.get(), 0, 0));
        QStringList drops, adds;
        for (int i = 0; i < n; ++i) {
            const QString key = QString::fromUtf8(PQgetvalue(keys.get(), i, 2));
            drops << QStringLiteral("DROP CONSTRAINT ") + key;
            adds << QStringLiteral("ADD CONSTRAINT %1 %2").arg(key, QString::fromUtf8(PQgetvalue(keys.get(), i, 3)));
        }
        try {
            run(QStringLiteral("ALTER TABLE %1 %2").arg(name, drops.join(QStringLiteral(", "))), {}, true);
        } catch (const DbError& e) {
            // Only the table's owner may: the keys stay, checked row by row.
            if (e.errors().value(0).sqlState == u"42501") return {};
            throw;
        }
        return QStringLiteral("ALTER TABLE %1 %2").arg(name, adds.join(QStringLiteral(", ")));
    }

    qsizetype writeRows(const RowsWrite& w, bool guarded) override
    {
        if (w.rows.isEmpty()) return 0;
        requireUp(w.table);
        std::vector<Param> arrays;
        const std::optional<QString> sql = unnestStatement(w, guarded, arrays);
        if (!sql) return writeAsValues(w, guarded); // the server tells what is wrong
        try {
            return affectedBy(runValues(*sql, arrays, guarded).get());
        } catch (const DbError& e) {
            forgetTypesAfter(e, w.table);
            throw;
        }
    }

    void executeAll(const QStringList& statements) override
    {
        if (sinRespuesta_) respondePendiente();
        columnTypes_.clear();
        // Sent in pipelines of many statements, each answered in order: a script costs a few
        // round trips. A text of several statements goes on its own (the extended protocol
        // takes one statement at a time).
        QStringList batch;
        for (const QString& sql : statements) {
            const SqlShape shape = sqlShape(sql);
            checkParameterCount(sql, shape.marks.size(), 0);
            if (shape.severalStatements) {
                runBatch(batch);
                batch.clear();
                simple(sql, false);
                continue;
            }
            batch << sql;
            if (batch.size() == kScriptPipeline) {
                runBatch(batch);
                batch.clear();
            }
        }
        runBatch(batch);
    }

    QList<Recordset> executeBatch(const QList<Connection::Sentencia>& sentencias) override
    {
        return enUnViaje(sentencias, true);
    }

    // Unguarded: only a statement's first run takes a savepoint, in the same round trip.
    QList<Recordset> executeBatchWhole(const QList<Connection::Sentencia>& sentencias) override
    {
        return enUnViaje(sentencias, false);
    }

    void executeBatchNoWait(const QList<Connection::Sentencia>& sentencias) override
    {
        requireUp(batchName(sentencias));
        std::unique_ptr<Lote> lote = loteDe(sentencias);
        if (!lote) {
            runEach(sentencias, false); // as a batch for a whole transaction goes
            return;
        }
        lote->enviado = envia(lote->envios, false);
        sinRespuesta_ = std::move(lote);
    }

    void awaitAnswers() override
    {
        if (sinRespuesta_) requireUp(QString());
    }

    // A batch in one round trip, each statement guarded or not as `guarded` says (a first run
    // always is); one by one where it cannot go as one pipeline.
    QList<Recordset> enUnViaje(const QList<Connection::Sentencia>& sentencias, bool guarded)
    {
        requireUp(batchName(sentencias));
        const std::unique_ptr<Lote> lote = loteDe(sentencias);
        if (!lote) return runEach(sentencias, guarded);
        std::vector<Result> results(lote->envios.size());
        QString state;
        int failedAt = -1;
        if (pipeline(lote->envios, guarded, state, failedAt, results)) return recordsets(results);
        return trasFallo(*lote, results, state, failedAt);
    }

    // The statements from `desde` on, each in its own round trip, after the results of those
    // before; every result.
    QList<Recordset> unoPorUno(const QList<Connection::Sentencia>& sentencias, const std::vector<QString>& textos,
                               const std::vector<std::vector<Param>>& valores, std::vector<Result>& results,
                               size_t desde)
    {
        for (size_t k = desde; k < valores.size(); ++k) {
            try {
                results[k] = runValues(textos[k], valores[k], true);
            } catch (const DbError& e) {
                if (const auto& filas = sentencias.at(qsizetype(k)).filas) forgetTypesAfter(e, filas->table);
                throw;
            }
        }
        return recordsets(results);
    }

    static QList<Recordset> recordsets(const std::vector<Result>& results)
    {
        QList<Recordset> l;
        l.reserve(qsizetype(results.size()));
        for (const Result& r : results)
            l << toRecordset(r.get());
        return l;
    }

    quint64 roundTrips() const override { return roundTrips_; }

    void begin() override
    {
        // Sent with the transaction's first statement: a transaction costs no round trip of
        // its own.
        pendingBegin_ = true;
        inTransaction_ = true;
    }

    void commit() override
    {
        if (pendingBegin_ && !sinRespuesta_) {
            inTransaction_ = false;
            pendingBegin_ = false; // nothing ran: nothing to commit
            return;
        }
        // Behind a batch sent without waiting whose statements no savepoint guards, the COMMIT
        // goes at once, answered in the batch's round trip: should the batch fail, the server's
        // transaction is lost already and its COMMIT ends it in a rollback.
        commitDetras_ = sinRespuesta_ && !sinRespuesta_->enviado.guardado && later_.empty() && isUp();
        if (commitDetras_ && !(PQsendQueryParams(conn_, "COMMIT", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
                               PQpipelineSync(conn_) == 1))
            lost(QStringLiteral("COMMIT"));
        try {
            requireUp(QStringLiteral("COMMIT"));
            if (fallaSinRespuesta_) throw DbError(*fallaSinRespuesta_);
        } catch (const DbError&) {
            // A batch sent without waiting failed: the commit is refused, and nothing stays.
            if (commitDetras_) {
                try {
                    leeCommitDetras();
                } catch (const DbError&) {
                }
                inTransaction_ = false;
                pendingBegin_ = false;
                fallaSinRespuesta_.reset();
            } else {
                rollback();
            }
            throw;
        }
        inTransaction_ = false;
        Result r;
        if (commitDetras_) {
            r = leeCommitDetras();
        } else {
            sendLater();
            ++roundTrips_;
            r.reset(PQexec(conn_, "COMMIT"));
        }
        if (failed(r.get())) throw DbError(resultErrors(conn_, r.get()), QStringLiteral("COMMIT"));
        // A transaction the server had already aborted ends in a rollback, without an error.
        if (qstrcmp(PQcmdStatus(r.get()), "ROLLBACK") == 0)
            throw DbError(native::Other,
                          QStringLiteral("El servidor deshizo la transacción; no se guardó ningún cambio"),
                          QStringLiteral("COMMIT"));
    }

    void rollback() noexcept override
    {
        inTransaction_ = false;
        // A batch sent without waiting has its answers read first (its BEGIN's among them).
        dejaPendiente();
        fallaSinRespuesta_.reset();
        if (pendingBegin_) {
            pendingBegin_ = false;
            return;
        }
        if (!isUp()) return;
        sendLater();
        ++roundTrips_;
        PQclear(PQexec(conn_, "ROLLBACK"));
    }

private:
    // A statement of its own transaction held back to go ahead of the next one sent.
    struct Later {
        QByteArray text;
        std::vector<Param> values;
    };

    // A statement text as the server gets it ("$1" for each "?"), and its prepared forms by the
    // types of the values given (a Null or a text lets the server choose).
    struct Prepared {
        std::vector<Oid> asked; // the types the values came with
        std::vector<Oid> types; // the types declared to the server
        QByteArray name;
        bool onServer = false;
        // It has run on this connection: a failure of it can no longer be one that a second
        // try mends (a value's type the server could not tell), so it needs no savepoint of its
        // own in a transaction that stands or falls whole.
        bool ran = false;
        quint64 used = 0;
    };
    struct Statement {
        QByteArray text;
        qsizetype marks = 0;
        std::vector<Prepared> forms;
    };

    // The type of a column as an array of it is cast: the catalogue's own name, without a length
    // (a length would cut longer texts where the column refuses them).
    struct ColumnType {
        QString name;
        bool integral = false;
        Oid oid = kUnknown;
    };

    // The columns of a table and their types, read once per table (again after a statement that
    // may change them); empty for a table the server does not find.
    const QHash<QString, ColumnType>& columnTypes(const QString& table, bool guarded)
    {
        auto it = columnTypes_.constFind(table);
        if (it != columnTypes_.cend()) return *it;
        const Result r = run(
            QStringLiteral("SELECT a.attname, quote_ident(n.nspname) || '.' || quote_ident(t.typname), t.typname IN "
                           "('int2', 'int4', 'int8'), t.oid FROM pg_attribute a JOIN pg_type t ON t.oid = a.atttypid "
                           "JOIN pg_namespace n ON n.oid = t.typnamespace WHERE a.attrelid = to_regclass(?) AND "
                           "a.attnum > 0 AND NOT a.attisdropped AND t.typcategory <> 'A'"),
            QVariantList{table}, guarded);
        QHash<QString, ColumnType> types;
        for (int i = 0; i < PQntuples(r.get()); ++i)
            types.insert(QString::fromUtf8(PQgetvalue(r.get(), i, 0)),
                         ColumnType{QString::fromUtf8(PQgetvalue(r.get(), i, 1)), PQgetvalue(r.get(), i, 2)[0] == 't',
                                    Oid(std::strtoul(PQgetvalue(r.get(), i, 3), nullptr, 10))});
        return *columnTypes_.insert(table, types);
    }

    // Every row in one statement, each column's values as one array bound to it: a VALUES list
    // of many rows costs the server more to read and plan than to run, one parameter each. The
    // arrays take the columns' own types, so each value is read as a literal written in its place
    // would be. None where the table lacks one of the columns.
    std::optional<QString> unnestStatement(const RowsWrite& w, bool guarded, std::vector<Param>& arrays)
    {
        const QHash<QString, ColumnType>& types = columnTypes(w.table, guarded);
        std::vector<const ColumnType*> columns;
        for (const QString& c : w.columns) {
            const auto t = types.constFind(foldedName(c));
            if (t == types.cend()) return std::nullopt;
            columns.push_back(&*t);
        }
        const qsizetype n = w.columns.size();
        for (const QVariantList& row : w.rows)
            checkParameterCount(w.table, n, row.size());
        arrays.assign(static_cast<size_t>(n), Param{});
        for (qsizetype c = 0; c < n; ++c) {
            Param& a = arrays[size_t(c)];
            a.binary = binario::arreglo(a.data, w.rows, c, columns[size_t(c)]->oid);
            if (a.binary) continue;
            a.data.clear();
            a.data.reserve(w.rows.size() * 12 + 2);
            a.data += '{';
            for (qsizetype r = 0; r < w.rows.size(); ++r) {
                if (r) a.data += ',';
                appendElement(a.data, w.rows.at(r).at(c), columns[size_t(c)]->integral);
            }
            a.data += '}';
        }
        // Each array unnested in the select list, side by side: the server steps them together
        // row by row, where unnest(a, b, ...) in FROM would first copy each array's elements
        // into a store of its own.
        QString source = QStringLiteral("SELECT ");
        for (qsizetype c = 0; c < n; ++c) {
            if (c) source += QStringLiteral(", ");
            source += QStringLiteral("unnest(CAST(? AS ") + columns[size_t(c)]->name + QStringLiteral("[])) AS c") +
                      QString::number(c + 1);
        }
        if (w.keys == 0) {
            QString sql =
                QStringLiteral("INSERT INTO %1 (%2) %3").arg(w.table, w.columns.join(QStringLiteral(", ")), source);
            if (!w.after.isEmpty()) sql += u' ' + w.after;
            return sql;
        }
        QString sets, where;
        for (qsizetype c = 0; c < n; ++c) {
            const QString v = QStringLiteral("V.c") + QString::number(c + 1);
            if (c < w.keys)
                where += (c ? QStringLiteral(" AND ") : QString()) + w.table + u'.' + w.columns.at(c) +
                         QStringLiteral(" = ") + v;
            else
                sets += (c > w.keys ? QStringLiteral(", ") : QString()) + w.columns.at(c) + QStringLiteral(" = ") + v;
        }
        return QStringLiteral("UPDATE %1 SET %2 FROM (%3) AS V WHERE %4").arg(w.table, sets, source, where);
    }

    // A rows write refused for anything but its rows' values (a table made again with other
    // types since they were read): the types are read afresh next time.
    void forgetTypesAfter(const DbError& e, const QString& table)
    {
        if (!e.errors().isEmpty() && !e.errors().constFirst().sqlState.startsWith(u"23")) columnTypes_.remove(table);
    }

    // The rows in VALUES lists of at most 256 rows, each list a statement of its own.
    qsizetype writeAsValues(const RowsWrite& w, bool guarded)
    {
        qsizetype changed = 0;
        for (qsizetype from = 0; from < w.rows.size();) {
            const int n = int(qMin<qsizetype>(256, w.rows.size() - from));
            changed += affectedBy(run(valuesStatement(w, n), valuesOf(w, from, n), guarded).get());
            from += n;
        }
        return changed;
    }

    static qsizetype affectedBy(const PGresult* r)
    {
        const char* tuples = PQcmdTuples(const_cast<PGresult*>(r));
        return tuples && *tuples ? qsizetype(std::atoll(tuples)) : 0;
    }

    // Before anything goes to the server: the link is open, and the answers of a batch sent
    // without waiting are read (its failure thrown).
    void requireUp(const QString& sql)
    {
        if (!conn_)
            throw DbError(native::ConnectionLost, QStringLiteral("La conexión con la base de datos no está abierta"),
                          sql);
        if (sinRespuesta_) respondePendiente();
    }

    [[noreturn]] void failWith(const PGresult* r, const QString& sql) { throw DbError(resultErrors(conn_, r), sql); }

    Statement& statement(const QString& sql)
    {
        auto it = statements_.find(sql);
        if (it != statements_.end()) return *it;
        if (statements_.size() >= 4 * qsizetype(kPreparedStatements)) {
            // Texts met once and no longer prepared on the server are read again if they return.
            for (auto i = statements_.begin(); i != statements_.end();) {
                const bool kept =
                    std::any_of(i->forms.begin(), i->forms.end(), [](const Prepared& p) { return p.onServer; });
                i = kept ? std::next(i) : statements_.erase(i);
            }
        }
        const QList<int> marks = sqlShape(sql).marks;
        QString text;
        text.reserve(sql.size() + marks.size() * 2);
        int from = 0;
        for (int k = 0; k < marks.size(); ++k) {
            text += QStringView(sql).mid(from, marks[k] - from);
            text += u'$' + QString::number(k + 1);
            from = marks[k] + 1;
        }
        text += QStringView(sql).mid(from);
        return *statements_.insert(sql, Statement{text.toUtf8(), marks.size(), {}});
    }

    Prepared& form(Statement& s, const std::vector<Oid>& asked)
    {
        for (Prepared& p : s.forms)
            if (p.asked == asked) return p;
        s.forms.push_back(Prepared{asked, asked, {}, false, 0});
        return s.forms.back();
    }

    // Makes room among the statements prepared on the server: the least used ones are let go
    // with the next pipeline.
    void evictPrepared()
    {
        while (prepared_ >= kPreparedStatements) {
            Prepared* oldest = nullptr;
            for (Statement& s : statements_)
                for (Prepared& p : s.forms)
                    if (p.onServer && (!oldest || p.used < oldest->used)) oldest = &p;
            if (!oldest) return;
            release_ << oldest->name;
            oldest->onServer = false;
            --prepared_;
        }
    }

    Result run(const QString& sql, const QVariantList& params, bool guarded)
    {
        requireUp(sql);
        if (!columnTypes_.isEmpty() && changesCatalogue(sql)) columnTypes_.clear();
        if (params.isEmpty()) {
            // Without values, as one simple query: it may hold several statements, as always.
            checkParameterCount(sql, sqlShape(sql).marks.size(), 0);
            return simple(sql, guarded);
        }
        return runValues(sql, paramsOf(params), guarded);
    }

    Result runValues(const QString& sql, const std::vector<Param>& values, bool guarded)
    {
        requireUp(sql);
        Statement& s = statement(sql);
        checkParameterCount(sql, s.marks, qsizetype(values.size()));
        const std::vector<Oid> asked = typesOf(values);
        for (int attempt = 0;; ++attempt) {
            Prepared& p = form(s, asked);
            QString state;
            int failedAt = -1;
            std::vector<Result> results(1);
            const bool stale = p.onServer;
            if (pipeline({Envio{&sql, &s, &p, &values}}, guarded, state, failedAt, results))
                return std::move(results[0]);
            // Retried once (the failure left nothing to undo): the server could not tell a
            // value's type from its place (it is then sent as text), or a prepared statement
            // whose table changed shape (let go, it is prepared again).
            if (attempt == 0 && state == u"42P18") {
                for (Oid& t : p.types)
                    if (t == kUnknown) t = kText;
                continue;
            }
            if (attempt == 0 && state == u"0A000" && stale) continue;
            throw DbError(lastErrors_, sql);
        }
    }

    // One statement of a pipeline: its text, its cached forms, the form its values take, and
    // the values.
    struct Envio {
        const QString* sql;
        Statement* s;
        Prepared* p;
        const std::vector<Param>* values;
    };
    // What a pipeline sent awaits of its answers.
    enum Step { Begin, Constraints, Unsynced, Savepoint, Release, Prepare, Execute, ReleaseSavepoint };
    struct Paso {
        Step step;
        int envio;
    };
    struct Enviado {
        std::vector<Paso> steps;
        QList<QByteArray> releasing;
        size_t held = 0;
        bool guardado = false; // a statement of it has its savepoint
    };
    // A batch as one pipeline: each statement's text and values as the server gets them (a
    // multi-row write's made once its table's column types are known) and its prepared form;
    // once sent without waiting, what its answers are read with.
    struct Lote {
        QList<Connection::Sentencia> sentencias;
        std::vector<QString> textos;
        std::vector<std::vector<Param>> valores;
        std::vector<Envio> envios;
        Enviado enviado;
    };

    // The batch as one pipeline; none where it cannot go as one (a statement without values goes
    // as a simple query, one that may change the catalogue forgets the column types read, a
    // table lacks a column of a multi-row write): one by one then.
    std::unique_ptr<Lote> loteDe(const QList<Connection::Sentencia>& sentencias)
    {
        auto lote = std::make_unique<Lote>();
        lote->sentencias = sentencias;
        const size_t n = size_t(sentencias.size());
        std::vector<QString>& textos = lote->textos;
        std::vector<std::vector<Param>>& valores = lote->valores;
        textos.resize(n);
        valores.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const Connection::Sentencia& st = sentencias.at(qsizetype(i));
            if (!st.filas) {
                if (st.params.isEmpty() || changesCatalogue(st.sql)) return nullptr;
                textos[i] = st.sql;
                valores[i] = paramsOf(st.params);
                continue;
            }
            const std::optional<QString> sql =
                st.filas->rows.isEmpty() ? std::nullopt : unnestStatement(*st.filas, true, valores[i]);
            if (!sql) return nullptr;
            textos[i] = *sql;
        }
        std::vector<std::vector<Oid>> tipos(n);
        for (size_t i = 0; i < n; ++i) {
            tipos[i] = typesOf(valores[i]);
            checkParameterCount(textos[i], statement(textos[i]).marks, qsizetype(valores[i].size()));
        }
        // Looked up again once every text is in the cache (adding one may move the others), and
        // every form made before any is pointed at (making one may move its siblings).
        std::vector<Statement*> cache(n, nullptr);
        for (size_t i = 0; i < n; ++i) {
            const auto it = statements_.find(textos[i]);
            if (it == statements_.end()) return nullptr; // dropped from a full cache meanwhile
            cache[i] = &*it;
            form(*cache[i], tipos[i]);
        }
        lote->envios.reserve(n);
        for (size_t i = 0; i < n; ++i)
            lote->envios.push_back(Envio{&textos[i], cache[i], &form(*cache[i], tipos[i]), &valores[i]});
        return lote;
    }

    // After the failure of a batch's statement (undone): where it is one a second try mends (a
    // value's type the server could not tell, a prepared form gone stale), it and those after
    // it go one by one, as execute would have sent them; any other throws.
    QList<Recordset> trasFallo(const Lote& lote, std::vector<Result>& results, const QString& state, int failedAt)
    {
        if (state != u"42P18" && state != u"0A000") {
            const DbError e(lastErrors_, lote.textos[size_t(failedAt)]);
            if (const auto& filas = lote.sentencias.at(failedAt).filas) forgetTypesAfter(e, filas->table);
            throw e;
        }
        return unoPorUno(lote.sentencias, lote.textos, lote.valores, results, size_t(failedAt));
    }

    // The answers of the batch sent without waiting, before anything else goes to the server:
    // its failure is thrown here, after its statement was undone (or was tried again where that
    // mends it), and whoever made the call that reads them, it also refuses the transaction's
    // commit: the batch's caller meant the transaction to stand or fall whole.
    void respondePendiente()
    {
        const std::unique_ptr<Lote> lote = std::move(sinRespuesta_);
        try {
            Respuesta r = leeRespuestas(*lote);
            if (!r.bien) trasFallo(*lote, r.results, r.state, r.failedAt);
        } catch (const DbError& e) {
            fallaSinRespuesta_ = std::make_unique<DbError>(e);
            throw;
        }
    }
    // The same where its outcome no longer matters (a rollback, a close): read and let go.
    void dejaPendiente() noexcept
    {
        const std::unique_ptr<Lote> lote = std::move(sinRespuesta_);
        if (!lote || !isUp()) return;
        try {
            leeRespuestas(*lote);
        } catch (...) {
        }
    }
    // The answers of a batch sent without waiting, read in the order sent.
    struct Respuesta {
        std::vector<Result> results;
        QString state;
        int failedAt = -1;
        bool bien = false;
    };
    Respuesta leeRespuestas(const Lote& lote)
    {
        Respuesta r;
        r.results.resize(lote.envios.size());
        r.bien = responde(lote.envios, lote.enviado, r.state, r.failedAt, r.results);
        return r;
    }

    // BEGIN (when pending), SAVEPOINT (when guarded), the releases of old statements, the
    // statement's preparation (the first time), the statement, RELEASE: one round trip, for
    // each statement given in turn. A failure stops the statements after it and rolls back to
    // its savepoint, those before it kept. Each statement's result goes to `results` (one place
    // for each): true then, false on a failure the caller may retry (its statement's index in
    // `failedAt`, its SQLSTATE in `state`, its errors in lastErrors_); throws on any other.
    bool pipeline(const std::vector<Envio>& envios, bool guarded, QString& state, int& failedAt,
                  std::vector<Result>& results)
    {
        Enviado enviado = envia(envios, guarded);
        return responde(envios, enviado, state, failedAt, results);
    }

    // The sending half of pipeline().
    Enviado envia(const std::vector<Envio>& envios, bool guarded)
    {
        // Every form used here counts as the newest, so making room never lets one of them go.
        for (const Envio& e : envios)
            e.p->used = ++clock_;
        Enviado enviado;
        std::vector<Paso>& steps = enviado.steps;
        QList<QByteArray>& releasing = enviado.releasing;
        bool sent = PQenterPipelineMode(conn_) == 1;
        // What was held back goes first, each in a transaction of its own ended by its sync.
        enviado.held = later_.size();
        for (const Later& l : std::exchange(later_, {}))
            sent = sent && sendHeld(l);
        int actual = 0;
        auto control = [&](Step step, const char* text) {
            sent = sent && PQsendQueryParams(conn_, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
            steps.push_back({step, actual});
        };
        if (pendingBegin_) {
            control(Begin, "BEGIN");
            control(Constraints, "SET CONSTRAINTS ALL DEFERRED");
        }
        if (unsynced_ && !inTransaction_) control(Unsynced, kUnsynced);
        Valores enviados;
        for (; actual < int(envios.size()); ++actual) {
            const Envio& e = envios[size_t(actual)];
            Prepared& p = *e.p;
            const bool prepara = !p.onServer;
            if (prepara) {
                evictPrepared();
                p.name = "tv" + QByteArray::number(++names_);
                p.onServer = true; // a later statement of the same form is not prepared again
            }
            const int n = int(e.values->size());
            enviados.toma(*e.values);
            // A statement's first run in a transaction always has its savepoint: its failure
            // may be one that a second try mends.
            const bool guarda = guarded || (inTransaction_ && !p.ran);
            if (guarda) {
                control(Savepoint, kSavepoint);
                enviado.guardado = true;
            }
            for (const QByteArray& name : std::as_const(release_)) {
                if (releasing.contains(name)) continue;
                control(Release, ("DEALLOCATE " + name).constData());
                releasing << name;
            }
            if (prepara) {
                sent = sent && PQsendPrepare(conn_, p.name.constData(), e.s->text.constData(), n, p.types.data()) == 1;
                steps.push_back({Prepare, actual});
            }
            sent = sent && PQsendQueryPrepared(conn_, p.name.constData(), n, enviados.data.data(),
                                               enviados.lengths.data(), enviados.formats.data(), 0) == 1;
            steps.push_back({Execute, actual});
            if (guarda) control(ReleaseSavepoint, kRelease);
        }
        sent = sent && PQpipelineSync(conn_) == 1;
        ++roundTrips_;
        if (!sent) lost(*envios.front().sql);
        return enviado;
    }

    // The reading half of pipeline(): the answers, in the order sent.
    bool responde(const std::vector<Envio>& envios, const Enviado& enviado, QString& state, int& failedAt,
                  std::vector<Result>& results)
    {
        const std::vector<Paso>& steps = enviado.steps;
        const QList<QByteArray>& releasing = enviado.releasing;
        // Those of the statements held back are not waited for but in this round trip, and
        // tell nothing.
        for (size_t k = 0; k < enviado.held; ++k)
            if (!readHeld()) lost(*envios.front().sql);
        Result failure;
        Step failedStep = Execute;
        failedAt = -1;
        int savepointOf = -1; // the statement whose savepoint stands
        int released = 0;
        for (const Paso& paso : steps) {
            const QString& sql = *envios[size_t(paso.envio)].sql;
            Prepared& p = *envios[size_t(paso.envio)].p;
            Result r = siguiente(sql);
            if (PQresultStatus(r.get()) == PGRES_PIPELINE_ABORTED) {
                if (paso.step == Prepare) p.onServer = false;
                continue;
            }
            // A statement let go is never run again under its name, whatever the answer.
            if (paso.step == Release) release_.removeAll(releasing.value(released++));
            if (failed(r.get())) {
                if (paso.step == Prepare) p.onServer = false;
                if (!failure) {
                    failure = std::move(r);
                    failedStep = paso.step;
                    failedAt = paso.envio;
                }
                continue;
            }
            switch (paso.step) {
            case Begin:
                pendingBegin_ = false;
                break;
            case Savepoint:
                savepointOf = paso.envio;
                break;
            case ReleaseSavepoint:
                savepointOf = -1;
                break;
            case Prepare:
                ++prepared_;
                break;
            case Execute:
                p.ran = true;
                results[size_t(paso.envio)] = std::move(r);
                break;
            default:
                break;
            }
        }
        hastaSync(*envios.front().sql);
        if (!commitDetras_) PQexitPipelineMode(conn_);

        if (!failure) return true;
        const QString& sql = *envios[size_t(failedAt)].sql;
        if (PQstatus(conn_) == CONNECTION_BAD) lost(sql, failure.get());
        state = sqlState(failure.get());
        lastErrors_ = resultErrors(conn_, failure.get());
        // A prepared statement whose table changed shape is let go, whatever follows: its next
        // use prepares it again.
        if (Prepared& p = *envios[size_t(failedAt)].p; state == u"0A000" && failedStep == Execute && p.onServer) {
            release_ << p.name;
            p.onServer = false;
            p.ran = false;
            --prepared_;
        }
        if (savepointOf == failedAt && savepointOf >= 0) undoStatement(sql);
        // Nothing to try again: a failure of the pipeline's own steps, or one inside a
        // transaction that no savepoint undid (the transaction is lost with it).
        else if ((failedStep != Execute && failedStep != Prepare) || inTransaction_)
            throw DbError(lastErrors_, sql);
        return false;
    }

    // A statement held back (Connection::executeUnsyncedLater): its own implicit transaction,
    // committed by the sync that follows it without waiting for the disk.
    bool sendHeld(const Later& l)
    {
        const std::vector<Oid> types = typesOf(l.values);
        Valores v;
        v.toma(l.values);
        return PQsendQueryParams(conn_, kUnsynced, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
               PQsendQueryParams(conn_, l.text.constData(), int(l.values.size()), types.data(), v.data.data(),
                                 v.lengths.data(), v.formats.data(), 0) == 1 &&
               PQpipelineSync(conn_) == 1;
    }
    // Its answers up to its sync, whatever they are; false when the link is gone.
    bool readHeld()
    {
        for (int closing = 0; closing <= 4;) {
            const Result r(PQgetResult(conn_));
            if (!r) {
                ++closing; // the null after each answer
                continue;
            }
            if (PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) return true;
            if (PQstatus(conn_) == CONNECTION_BAD) return false;
        }
        return false;
    }
    // The statements held back, on their own round trip: before anything that does not go in a
    // pipeline of statements, and before the link closes.
    void sendLater() noexcept
    {
        if (later_.empty() || !isUp() || PQpipelineStatus(conn_) != PQ_PIPELINE_OFF) {
            if (!isUp()) later_.clear();
            return;
        }
        bool sent = PQenterPipelineMode(conn_) == 1;
        const size_t held = later_.size();
        for (const Later& l : std::exchange(later_, {}))
            sent = sent && sendHeld(l);
        ++roundTrips_;
        for (size_t k = 0; sent && k < held; ++k)
            sent = readHeld();
        if (sent) PQexitPipelineMode(conn_);
    }

    // The answer of the COMMIT sent behind a batch, once the batch's are read.
    Result leeCommitDetras()
    {
        commitDetras_ = false;
        Result r = siguiente(QStringLiteral("COMMIT"));
        hastaSync(QStringLiteral("COMMIT"));
        PQexitPipelineMode(conn_);
        return r;
    }

    // The answer of the pipeline's next command, with the null that closes it read too.
    Result siguiente(const QString& sql)
    {
        Result r(PQgetResult(conn_));
        if (!r) lost(sql);
        for (int extra = 0; extra < 16; ++extra) {
            PGresult* more = PQgetResult(conn_);
            if (!more) break;
            PQclear(more);
        }
        return r;
    }
    // Everything up to the pipeline's next sync, read and let go.
    void hastaSync(const QString& sql)
    {
        for (;;) {
            const Result r(PQgetResult(conn_));
            if (!r) lost(sql);
            if (PQresultStatus(r.get()) == PGRES_PIPELINE_SYNC) return;
        }
    }

    // After a failure inside a savepoint: back to it, so the transaction goes on.
    void undoStatement(const QString& sql)
    {
        ++roundTrips_;
        const Result r(PQexec(conn_, kUndoStatement));
        if (failed(r.get())) {
            if (PQstatus(conn_) == CONNECTION_BAD) lost(sql, r.get());
            failWith(r.get(), sql);
        }
    }

    // The link is gone: whatever the server held of the transaction is undone.
    [[noreturn]] void lost(const QString& sql, const PGresult* r = nullptr)
    {
        QList<ErrorInfo> errors = resultErrors(conn_, r);
        if (!isConnectionLost(errors)) errors = postgresErrors({}, errors.value(0).description, true);
        statements_.clear();
        release_.clear();
        prepared_ = 0;
        pendingBegin_ = false;
        commitDetras_ = false;
        throw DbError(errors, sql);
    }

    // One simple query: the statement (maybe several), with what must go with it.
    Result simple(const QString& sql, bool guarded)
    {
        sendLater();
        QByteArray text;
        int before = 0;
        if (pendingBegin_) {
            text += "BEGIN;SET CONSTRAINTS ALL DEFERRED;";
            before += 2;
        }
        if (unsynced_ && !inTransaction_) {
            text += kUnsynced;
            text += ';';
            ++before;
        }
        if (guarded) {
            text += kSavepoint;
            text += ';';
            ++before;
        }
        text += sql.toUtf8();
        // A line break first: a comment that ends the statement must not swallow the release.
        if (guarded) text += QByteArray("\n;") + kRelease;
        ++roundTrips_;
        if (PQsendQuery(conn_, text.constData()) != 1) lost(sql);
        std::vector<Result> results;
        while (PGresult* r = PQgetResult(conn_))
            results.emplace_back(r);
        if (results.empty()) lost(sql);
        const int count = int(results.size());
        const PGresult* last = results.back().get();
        if (failed(last)) {
            if (PQstatus(conn_) == CONNECTION_BAD) lost(sql, last);
            if (pendingBegin_ && !failed(results.front().get())) pendingBegin_ = false;
            const QList<ErrorInfo> errors = resultErrors(conn_, last);
            if (guarded && count > before) undoStatement(sql);
            throw DbError(errors, sql);
        }
        pendingBegin_ = false;
        // The statement's own answer: the last before the release.
        const int index = guarded ? count - 2 : count - 1;
        if (index < before) return Result(PQmakeEmptyPGresult(conn_, PGRES_EMPTY_QUERY));
        return std::move(results[size_t(index)]);
    }

    // A script's statements in one pipeline; the first failure throws with its statement.
    void runBatch(const QStringList& batch)
    {
        if (batch.isEmpty()) return;
        requireUp(batch.first());
        sendLater();
        bool sent = PQenterPipelineMode(conn_) == 1;
        int begins = 0;
        if (pendingBegin_) {
            for (const char* text : {"BEGIN", "SET CONSTRAINTS ALL DEFERRED"})
                sent = sent && PQsendQueryParams(conn_, text, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
            begins = 2;
        }
        QList<QByteArray> texts;
        for (const QString& sql : batch) {
            texts << sql.toUtf8();
            sent = sent &&
                   PQsendQueryParams(conn_, texts.last().constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
        }
        sent = sent && PQpipelineSync(conn_) == 1;
        ++roundTrips_;
        if (!sent) lost(batch.first());
        Result failure;
        int failedAt = -1;
        for (int i = 0; i < begins + int(batch.size()); ++i) {
            Result r = siguiente(batch.value(qMax(0, i - begins)));
            if (i == 0 && begins && !failed(r.get())) pendingBegin_ = false;
            if (!failure && failed(r.get()) && PQresultStatus(r.get()) != PGRES_PIPELINE_ABORTED) {
                failure = std::move(r);
                failedAt = i;
            }
        }
        hastaSync(batch.first());
        PQexitPipelineMode(conn_);
        if (!failure) return;
        const QString sql = batch.value(qMax(0, failedAt - begins));
        if (PQstatus(conn_) == CONNECTION_BAD) lost(sql, failure.get());
        failWith(failure.get(), sql);
    }

    PGconn* conn_ = nullptr;
    QByteArray poolKey_; // a session to keep for reuse when it closes (see IdleSessions)
    QHash<QString, Statement> statements_;
    QHash<QString, QHash<QString, ColumnType>> columnTypes_; // by table, as callers name it
    QList<QByteArray> release_;                              // prepared statements to let go with the next pipeline
    quint64 roundTrips_ = 0;
    std::vector<Later> later_;                   // statements held back to go ahead of the next one sent
    std::unique_ptr<Lote> sinRespuesta_;         // a batch sent without waiting, its answers unread
    std::unique_ptr<DbError> fallaSinRespuesta_; // its failure, which the transaction may not commit past
    bool commitDetras_ = false;                  // a COMMIT sent behind it, answered after it
    bool unsynced_ = false;                      // the statement running commits without waiting for the disk
    int prepared_ = 0;                           // statements prepared on the server
    quint64 names_ = 0;
    quint64 clock_ = 0;
    bool pendingBegin_ = false;
    bool inTransaction_ = false;
    QList<ErrorInfo> lastErrors_;
};

} // namespace

std::unique_ptr<Link> makePostgresLink()
{
    return std::make_unique<PostgresLink>();
}

} // namespace talvero::db::detail

namespace talvero::db {

void releaseIdleSessions()
{
    detail::IdleSessions::instance().releaseAll();
}

} // namespace talvero::db
