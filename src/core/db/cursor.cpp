// The forward-only reading. On SQLite the statement is stepped on the connection's own handle,
// each value converted as it is read (a Recordset would keep them all); on PostgreSQL the
// client library receives the whole result at once anyway, so the cursor keeps it as the
// server sent it and converts each value as it is read.
#include "core/db/cursor.h"

#include "core/db/connection.h"
#include "core/db/connection_p.h"
#include "core/db/procedures.h"

namespace talvero::db {

namespace {

// A registered procedure's rows.
class RecordsetRows final : public detail::RowSource {
public:
    explicit RecordsetRows(Recordset rs) : rs_(std::move(rs)) {}
    bool next() override
    {
        if (started_ && !rs_.eof()) rs_.moveNext();
        started_ = true;
        return !rs_.eof();
    }
    int fieldCount() const override { return rs_.fieldCount(); }
    QVariant value(int index) const override { return rs_.value(index); }

private:
    Recordset rs_;
    bool started_ = false;
};

} // namespace

struct Cursor::Impl {
    Connection::Impl* cnn = nullptr;
    QString sql;
    std::unique_ptr<detail::RowSource> rows;
    bool row = false;
    bool started = false;
};

Cursor::Cursor(Connection& cnn, const QString& sql, const QVariantList& params) : d_(std::make_unique<Impl>())
{
    d_->cnn = cnn.d_.get();
    d_->sql = sql;
    std::optional<detail::ProcedureCall> call;
    try {
        call = detail::parseProcedureCall(sql, params);
    } catch (const DbError& e) {
        d_->cnn->fail(e.errors(), sql);
    }
    if (call && (call->explicitForm || findProcedure(call->name))) {
        d_->rows = std::make_unique<RecordsetRows>(cnn.callProcedure(call->name, call->args));
        return;
    }
    Connection::Impl& c = *d_->cnn;
    c.requireOpen();
    try {
        d_->rows = c.link->query(sql, params, c.guarded());
    } catch (const DbError& e) {
        c.failFrom(e, sql);
    }
    c.errors.clear();
}

Cursor::~Cursor() = default;

bool Cursor::next()
{
    if (d_->started && !d_->row) return false;
    d_->started = true;
    try {
        d_->row = d_->rows->next();
    } catch (const DbError& e) {
        d_->row = false;
        d_->cnn->failFrom(e, d_->sql);
    }
    return d_->row;
}

int Cursor::fieldCount() const
{
    return d_->rows->fieldCount();
}

QVariant Cursor::value(int index) const
{
    if (!d_->row || index < 0 || index >= fieldCount())
        throw DbError(native::Other,
                      QStringLiteral("No hay registro actual o no existe el campo número %1").arg(index));
    return d_->rows->value(index);
}

} // namespace talvero::db
