// The forward-only reading. On SQLite the statement is stepped on the connection's own handle,
// each value converted as it is read (the driver would first copy every value of every row,
// and a Recordset then keeps them all); on PostgreSQL the driver receives the whole result at
// once anyway, so the cursor walks the statement's Recordset.
#include "core/db/cursor.h"

#include "core/db/connection.h"
#include "core/db/connection_p.h"

#include <QSqlDriver>
#include <QSqlError>
#include <sqlite3.h>
#include <vector>

namespace talvero::db {

struct Cursor::Impl {
    Connection::Impl* cnn = nullptr;
    QString sql;
    // SQLite
    sqlite3_stmt* stmt = nullptr;
    std::vector<detail::ColumnKind> kinds;
    bool row = false;
    // PostgreSQL
    Recordset rs;
    bool started = false;

    ~Impl()
    {
        if (stmt) sqlite3_finalize(stmt);
    }

    [[noreturn]] void failSqlite(int code)
    {
        sqlite3* db = sqlite3_db_handle(stmt);
        const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
        const QSqlError error(QString(), text, QSqlError::StatementError, QString::number(code));
        cnn->fail(detail::mapError(Engine::SQLite, error), sql);
    }

    void bind(int index, const QVariant& value)
    {
        const int i = index + 1;
        int rc = SQLITE_OK;
        if (!value.isValid() || value.isNull()) {
            rc = sqlite3_bind_null(stmt, i);
        } else {
            switch (value.metaType().id()) {
            case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
            case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
            case QMetaType::Bool:
                rc = sqlite3_bind_int64(stmt, i, value.toLongLong());
                break;
            case QMetaType::Double: case QMetaType::Float:
                rc = sqlite3_bind_double(stmt, i, value.toDouble());
                break;
            case QMetaType::QByteArray: {
                const QByteArray b = value.toByteArray();
                rc = sqlite3_bind_blob(stmt, i, b.constData(), int(b.size()), SQLITE_TRANSIENT);
                break;
            }
            default: {
                const QString t = value.toString();
                rc = sqlite3_bind_text16(stmt, i, t.utf16(), int(t.size() * sizeof(QChar)), SQLITE_TRANSIENT);
                break;
            }
            }
        }
        if (rc != SQLITE_OK) failSqlite(rc);
    }
};

Cursor::Cursor(Connection& cnn, const QString& sql, const QVariantList& params) : d_(std::make_unique<Impl>())
{
    d_->cnn = cnn.d_.get();
    d_->sql = sql;
    if (cnn.engine() != Engine::SQLite) {
        d_->rs = cnn.execute(sql, params);
        return;
    }
    Connection::Impl& c = *d_->cnn;
    c.requireOpen();
    try {
        detail::checkParameterCount(sql, detail::parameterMarks(sql).size(), params.size());
    } catch (const DbError& e) {
        c.fail(e.errors(), sql);
    }
    const QVariant handle = c.db.driver()->handle();
    sqlite3* db = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                      ? *static_cast<sqlite3* const*>(handle.constData())
                      : nullptr;
    if (!db) c.fail(native::ConnectionLost, QStringLiteral("La conexión con la base de datos no está abierta"), sql);
    const int rc = sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &d_->stmt, nullptr);
    if (rc != SQLITE_OK) {
        const QSqlError error(QString(), QString::fromUtf8(sqlite3_errmsg(db)), QSqlError::StatementError,
                              QString::number(rc));
        c.fail(detail::mapError(Engine::SQLite, error), sql);
    }
    for (int i = 0; i < params.size(); ++i) d_->bind(i, c.dialect.bindValue(params.at(i)));
    const int n = sqlite3_column_count(d_->stmt);
    d_->kinds.reserve(size_t(n));
    for (int i = 0; i < n; ++i) d_->kinds.push_back(detail::sqliteColumnKind(sqlite3_column_decltype(d_->stmt, i)));
    c.errors.clear();
}

Cursor::~Cursor() = default;

bool Cursor::next()
{
    if (!d_->stmt) {
        if (d_->started && !d_->rs.eof()) d_->rs.moveNext();
        d_->started = true;
        return !d_->rs.eof();
    }
    if (d_->started && !d_->row) return false;
    d_->started = true;
    const int rc = sqlite3_step(d_->stmt);
    if (rc == SQLITE_ROW) return d_->row = true;
    d_->row = false;
    if (rc != SQLITE_DONE) d_->failSqlite(rc);
    return false;
}

int Cursor::fieldCount() const { return d_->stmt ? sqlite3_column_count(d_->stmt) : d_->rs.fieldCount(); }

QVariant Cursor::value(int index) const
{
    const bool enFila = d_->stmt ? d_->row : d_->started && !d_->rs.eof();
    if (!enFila || index < 0 || index >= fieldCount())
        throw DbError(native::Other, QStringLiteral("No hay registro actual o no existe el campo número %1").arg(index));
    if (!d_->stmt) return d_->rs.value(index);
    sqlite3_stmt* s = d_->stmt;
    // The value as the driver gives it, then the layer's conversion (which takes a fractional
    // number to a Decimal by the column's scale).
    QVariant v;
    switch (sqlite3_column_type(s, index)) {
    case SQLITE_NULL: return QVariant();
    case SQLITE_INTEGER: v = qlonglong(sqlite3_column_int64(s, index)); break;
    case SQLITE_FLOAT: v = sqlite3_column_double(s, index); break;
    case SQLITE_BLOB:
        v = QByteArray(static_cast<const char*>(sqlite3_column_blob(s, index)), sqlite3_column_bytes(s, index));
        break;
    default: {
        const auto* t = static_cast<const char16_t*>(sqlite3_column_text16(s, index));
        v = QString::fromUtf16(t, sqlite3_column_bytes16(s, index) / qsizetype(sizeof(char16_t)));
        break;
    }
    }
    return detail::resultValue(v, d_->kinds[size_t(index)]);
}

}  // namespace talvero::db
