// SQLite through its own C interface: statements prepared once per connection and kept by their
// text, values bound with their types, each result value converted once as it is read. A
// failing statement undoes only itself (the engine's statement journal), so a transaction needs
// no savepoint around each statement.
#include "core/db/connection_p.h"
#include "core/base/decimal.h"
#include "core/base/rgenerales_val.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QObject>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>
#ifdef __linux__
#include <sys/vfs.h>
#endif

namespace talvero::db::detail {
namespace {

constexpr int kCachedStatements = 256;

[[noreturn]] void throwEngine(sqlite3* db, int code, const QString& sql)
{
    const int extended = db ? sqlite3_extended_errcode(db) : code;
    const QString text = QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    throw DbError(sqliteErrors(extended, text), sql);
}

// Whether a file lies on a network file system, where SQLite's write-ahead log (which shares
// memory between the processes that open the file) must not be used.
bool onNetworkFileSystem(const QString& path)
{
#ifdef __linux__
    struct statfs fs {};
    const QByteArray folder = QFileInfo(path).absolutePath().toLocal8Bit();
    if (statfs(folder.constData(), &fs) != 0) return false;
    switch (static_cast<unsigned long>(fs.f_type)) {
    case 0x6969UL:     // NFS
    case 0x517BUL:     // SMB
    case 0xFF534D42UL: // CIFS
    case 0xFE534D42UL: // SMB2
    case 0x65735546UL: // FUSE (sshfs and the like)
    case 0x01021997UL: // 9P
    case 0x5346414FUL: // AFS
    case 0x00C36400UL: // Ceph
    case 0x0BD00BD0UL: // Lustre
    case 0x01161970UL: // GFS2
    case 0x7461636FUL: // OCFS2
    case 0x564CUL:     // NCP
        return true;
    default:
        return false;
    }
#else
    Q_UNUSED(path);
    return false;
#endif
}

bool isBlankOrComment(const char* text)
{
    for (const char* p = text; *p;) {
        if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == ';') {
            ++p;
        } else if (p[0] == '-' && p[1] == '-') {
            while (*p && *p != '\n')
                ++p;
        } else if (p[0] == '/' && p[1] == '*') {
            const char* end = std::strstr(p + 2, "*/");
            if (!end) return true;
            p = end + 2;
        } else {
            return false;
        }
    }
    return true;
}

// Foreign keys checked at the commit of the transaction. SQLite sets this while it compiles the
// PRAGMA; running it afterwards marks every prepared statement of the connection stale, so each
// statement of each transaction would be compiled again at its first use (a third of a long
// save's own work). Where compiling sets it (SqliteLink checks on opening) the connection only
// compiles it: at the start of each transaction, and before any statement runs or is compiled
// outside one, so every statement is compiled with the setting on, as running the PRAGMA
// always had them. (Compiled with it off, a one-row INSERT would refuse a missing reference at
// once instead of at the commit.) Outside a transaction the setting defers a check only to the
// end of the statement itself, which is where it was made anyway.
void compilaLlavesDiferidas(sqlite3* db)
{
    static const char kPragma[] = "PRAGMA defer_foreign_keys = ON";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, kPragma, int(sizeof kPragma), &s, nullptr) == SQLITE_OK) sqlite3_finalize(s);
}

// A text as UTF-8 in `hold`, whose room serves statement after statement: a plain ASCII text
// (nearly every one) is copied without a new allocation.
void utf8En(const QString& texto, QByteArray& hold)
{
    const qsizetype n = texto.size();
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.constData());
    for (qsizetype k = 0; k < n; ++k)
        if (u[k] >= 0x80) {
            hold = texto.toUtf8();
            return;
        }
    hold.resize(n);
    char* out = hold.data();
    for (qsizetype k = 0; k < n; ++k)
        out[k] = char(u[k]);
}

// Binds one value; texts and blobs stay in `hold` until the statement has run.
int bindValue(sqlite3_stmt* s, int i, const QVariant& v, QByteArray& hold)
{
    if (!v.isValid()) return sqlite3_bind_null(s, i);
    // The kinds most values are, read straight from the variant.
    static const QMetaType kDecimal = QMetaType::fromType<Decimal>();
    const QMetaType metaTipo = v.metaType();
    const int tipo = metaTipo.id();
    if (tipo == QMetaType::QString) {
        const QString& texto = *static_cast<const QString*>(v.constData());
        // A null text in a variant is an empty text, as it always bound.
        utf8En(texto, hold);
        return sqlite3_bind_text(s, i, hold.constData(), int(hold.size()), SQLITE_STATIC);
    }
    // A variant of a type without a value (QVariant(QMetaType::fromType<int>())) is a Null.
    if (v.isNull()) return sqlite3_bind_null(s, i);
    if (tipo == QMetaType::LongLong) return sqlite3_bind_int64(s, i, *static_cast<const qlonglong*>(v.constData()));
    if (tipo == QMetaType::Int) return sqlite3_bind_int64(s, i, *static_cast<const int*>(v.constData()));
    if (metaTipo == kDecimal) {
        // NUMERIC columns keep REAL values when 15 significant digits carry them exactly; longer
        // values go as text, which NUMERIC affinity then stores unchanged.
        const Decimal& d = *static_cast<const Decimal*>(v.constData());
        if (const auto exact = exactDouble(d)) return sqlite3_bind_double(s, i, *exact);
        hold = d.toString().toUtf8();
        return sqlite3_bind_text(s, i, hold.constData(), int(hold.size()), SQLITE_STATIC);
    }
    if (tipo == QMetaType::QDateTime) {
        const QDateTime& dt = *static_cast<const QDateTime*>(v.constData());
        if (!dt.isValid()) return sqlite3_bind_null(s, i);
        hold.resize(32);
        return sqlite3_bind_text(s, i, hold.constData(), dateTimeText(dt.date(), dt.time(), hold.data()),
                                 SQLITE_STATIC);
    }
    if (rGenerales::EsTipoEntero(tipo)) return sqlite3_bind_int64(s, i, v.toLongLong());
    switch (tipo) {
    case QMetaType::Bool:
        return sqlite3_bind_int64(s, i, v.toBool() ? 1 : 0); // yes/no columns are SMALLINT 0/1
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(s, i, v.toDouble());
    case QMetaType::QByteArray:
        hold = v.toByteArray();
        return sqlite3_bind_blob(s, i, hold.constData(), int(hold.size()), SQLITE_STATIC);
    case QMetaType::QVariantList:
        return SQLITE_MISMATCH; // a list goes as a mark per value here (trozos.h's EnLista)
    case QMetaType::QDate: {
        // Dates are stored as text, "yyyy-MM-dd HH:mm:ss".
        const QDate d = v.toDate();
        if (!d.isValid()) return sqlite3_bind_null(s, i);
        hold.resize(32);
        return sqlite3_bind_text(s, i, hold.constData(), dateTimeText(d, QTime(0, 0), hold.data()), SQLITE_STATIC);
    }
    case QMetaType::QTime:
        hold = v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8();
        return sqlite3_bind_text(s, i, hold.constData(), int(hold.size()), SQLITE_STATIC);
    default:
        break;
    }
    hold = v.toString().toUtf8();
    return sqlite3_bind_text(s, i, hold.constData(), int(hold.size()), SQLITE_STATIC);
}

void bindAll(sqlite3* db, sqlite3_stmt* s, const QString& sql, const QVariantList& params,
             std::vector<QByteArray>& hold)
{
    checkParameterCount(sql, sqlite3_bind_parameter_count(s), params.size());
    if (hold.size() < size_t(params.size())) hold.resize(size_t(params.size()));
    for (int i = 0; i < params.size(); ++i) {
        const int rc = bindValue(s, i + 1, params.at(i), hold[size_t(i)]);
        if (rc != SQLITE_OK) throwEngine(db, rc, sql);
    }
}

// A result value as the engine stores it, converted to the type Recordset documents (a
// fractional number to a Decimal by the column's scale, a date column's text to a date).
QVariant readValue(sqlite3_stmt* s, int i, const ColumnKind& kind)
{
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_NULL:
        return QVariant();
    case SQLITE_INTEGER: {
        const qlonglong v = sqlite3_column_int64(s, i);
        if (kind.kind == ColumnKind::Numeric) return QVariant::fromValue(Decimal(v));
        return v;
    }
    case SQLITE_FLOAT:
        return decimalOf(sqlite3_column_double(s, i), kind.kind == ColumnKind::Numeric ? kind.scale : -1);
    case SQLITE_BLOB:
        return resultValue(QByteArray(static_cast<const char*>(sqlite3_column_blob(s, i)), sqlite3_column_bytes(s, i)),
                           kind);
    default: {
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(s, i));
        const int n = sqlite3_column_bytes(s, i);
        if ((kind.kind == ColumnKind::Date || kind.kind == ColumnKind::Untyped) && n >= 10 && n <= 40 && t[4] == '-')
            if (auto dt = dateFromText(QLatin1StringView(t, n))) return *dt;
        const QString text = QString::fromUtf8(t, n);
        if (kind.kind == ColumnKind::Numeric) return resultValue(text, kind);
        return text;
    }
    }
}

std::vector<ColumnKind> columnKinds(sqlite3_stmt* s)
{
    const int n = sqlite3_column_count(s);
    std::vector<ColumnKind> kinds(size_t(n > 0 ? n : 0));
    for (int i = 0; i < n; ++i)
        kinds[size_t(i)] = sqliteColumnKind(sqlite3_column_decltype(s, i));
    return kinds;
}

// The rows of a statement of its own, stepped as the reader asks for them.
class SqliteRows final : public RowSource {
public:
    SqliteRows(sqlite3* db, sqlite3_stmt* s, QString sql, bool difiere)
        : db_(db), s_(s), sql_(std::move(sql)), difiere_(difiere)
    {
    }
    ~SqliteRows() override { sqlite3_finalize(s_); }

    void start(const QVariantList& params)
    {
        bindAll(db_, s_, sql_, params, hold_);
        kinds_ = columnKinds(s_);
    }
    bool next() override
    {
        if (done_) return false;
        if (difiere_ && sqlite3_get_autocommit(db_)) compilaLlavesDiferidas(db_);
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        done_ = true;
        if (rc != SQLITE_DONE) throwEngine(db_, rc, sql_);
        return false;
    }
    int fieldCount() const override { return int(kinds_.size()); }
    QVariant value(int index) const override { return readValue(s_, index, kinds_[size_t(index)]); }

private:
    sqlite3* db_;
    sqlite3_stmt* s_;
    QString sql_;
    std::vector<QByteArray> hold_;
    std::vector<ColumnKind> kinds_;
    bool difiere_;
    bool done_ = false;
};

class SqliteLink final : public Link {
public:
    ~SqliteLink() override { close(); }

    void open(const ConnectionInfo& info) override
    {
        close();
        const QByteArray path = info.path.toUtf8();
        // Without the connection's own lock: a connection and its statements are only ever used
        // by the thread that holds the Connection (a second workstation, in a test, opens one of
        // its own), and that lock, taken and let go at every bound value, read column and step,
        // cost about 4 % of a 500-line document's save.
        const int rc = sqlite3_open_v2(path.constData(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK) {
            const QString text = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
            close();
            throw DbError(native::ServerUnreachable, text, info.path);
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, kEsperaBloqueoSegundos * 1000);
        try {
            run("PRAGMA foreign_keys = ON");
            // A page cache large enough for a posting's or a rebuild's working set (64 MB):
            // with SQLite's 2 MB the pages of a long transaction are written out and read back
            // again before its commit.
            run("PRAGMA cache_size = -65536");
            // The journal of a statement or a savepoint (the copy of each page it changes, kept to
            // undo it alone) in memory: in a file it spills to disk past 64 KiB, so a multi-row
            // write's savepoint over a few hundred pages wrote each of them out a second time, a
            // posting's writes to the disk three times over what its rows need.
            run("PRAGMA temp_store = MEMORY");
            // A file that is not a database opens without complaint; reading its catalogue does not.
            run("SELECT count(*) FROM sqlite_master");
        } catch (...) {
            close();
            throw;
        }
        // On a local disk the write-ahead log: a commit writes its pages once, to the log. On a
        // network file system the rollback journal: the log's shared memory does not work
        // across machines. A database in use by another process keeps the mode it has.
        tryRun(onNetworkFileSystem(info.path) ? "PRAGMA journal_mode = DELETE" : "PRAGMA journal_mode = WAL");
        enLog_ = false;
        if (sqlite3_stmt* modo = nullptr;
            sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &modo, nullptr) == SQLITE_OK) {
            if (sqlite3_step(modo) == SQLITE_ROW)
                enLog_ = qstricmp(reinterpret_cast<const char*>(sqlite3_column_text(modo, 0)), "wal") == 0;
            sqlite3_finalize(modo);
        }
        // Whether compiling the PRAGMA sets foreign keys to be checked at the commit (see
        // compilaLlavesDiferidas); the setting then ends with the statement that reads it.
        difiereAlCompilar_ = false;
        try {
            compilaLlavesDiferidas(db_);
            difiereAlCompilar_ = queryInt("PRAGMA defer_foreign_keys") == 1;
        } catch (...) {
        }
    }

    void close() noexcept override
    {
        for (const Prepared& p : std::as_const(cache_))
            sqlite3_finalize(p.stmt);
        cache_.clear();
        if (db_) sqlite3_close_v2(db_);
        db_ = nullptr;
        enTransaccion_ = false;
    }

    bool isUp() const override { return db_ != nullptr; }

    // The engine left the transaction this link began: it rolled it back by itself.
    bool transactionEnded() const override { return enTransaccion_ && db_ && sqlite3_get_autocommit(db_); }

    Recordset execute(const QString& sql, const QVariantList& params, bool) override
    {
        return run(prepared(sql), sql, params);
    }

    void executeAll(const QStringList& statements) override
    {
        // A script's statements run once: prepared apart, so they do not push the program's
        // own statements out of the cache.
        for (const QString& sql : statements) {
            sqlite3_stmt* s = prepare(sql, 0);
            if (!s) continue;
            struct Finalize {
                sqlite3_stmt* s;
                ~Finalize() { sqlite3_finalize(s); }
            } finalize{s};
            run(s, sql, {});
        }
    }

    std::unique_ptr<RowSource> query(const QString& sql, const QVariantList& params, bool) override
    {
        // A statement of its own: the reader may run other statements (even this text) while
        // it reads.
        sqlite3_stmt* s = prepare(sql, 0);
        if (!s) throw DbError(native::Other, QStringLiteral("La instrucción está vacía"), sql);
        auto rows = std::make_unique<SqliteRows>(db_, s, sql, difiereAlCompilar_);
        rows->start(params);
        return rows;
    }

    qsizetype writeRows(const RowsWrite& w, bool guarded) override
    {
        if (w.rows.isEmpty()) return 0;
        // One row's statement, run for each row: without a round trip to save, a statement of
        // many rows only costs its reading (in proportion to its text, at each size a connection
        // meets) and a statement journal as large as its rows.
        const QString sql = oneRowStatement(w);
        const int n = int(w.columns.size());
        if (hold_.size() < size_t(n)) hold_.resize(size_t(n));
        // All rows or none: a transaction of their own outside one, a savepoint inside, except
        // for a write whose failure dooms the transaction anyway (a batch for a transaction that
        // stands or falls whole): the savepoint copies every page the rows change, some tenth
        // of a posting's time.
        const bool own = sqlite3_get_autocommit(db_) != 0;
        const bool savepoint = !own && guarded;
        if (own)
            begin();
        else if (savepoint)
            run("SAVEPOINT talvero_filas");
        qsizetype changed = 0;
        try {
            sqlite3_stmt* s = prepared(sql);
            for (const QVariantList& row : w.rows) {
                struct Reset {
                    sqlite3_stmt* s;
                    ~Reset() { sqlite3_reset(s); }
                } reset{s};
                checkParameterCount(sql, n, row.size());
                for (int i = 0; i < n; ++i) {
                    const int rc = bindValue(s, i + 1, row.at(i), hold_[size_t(i)]);
                    if (rc != SQLITE_OK) throwEngine(db_, rc, sql);
                }
                int rc = sqlite3_step(s);
                while (rc == SQLITE_ROW)
                    rc = sqlite3_step(s);
                if (rc != SQLITE_DONE) throwEngine(db_, rc, sql);
                changed += sqlite3_changes(db_);
            }
            if (own)
                commit();
            else if (savepoint)
                run("RELEASE talvero_filas");
        } catch (...) {
            if (own) {
                rollback();
            } else if (savepoint) {
                tryRun("ROLLBACK TO talvero_filas");
                tryRun("RELEASE talvero_filas");
            }
            throw;
        }
        return changed;
    }

    void begin() override
    {
        // IMMEDIATE: a save takes the write lock at once rather than failing half-way through.
        run("BEGIN IMMEDIATE");
        try {
            difiereLlaves();
        } catch (...) {
            tryRun("ROLLBACK");
            throw;
        }
        enTransaccion_ = true;
    }

    void commit() override
    {
        enTransaccion_ = false;
        try {
            run("COMMIT");
        } catch (...) {
            // A refused commit (a deferred foreign key still missing) leaves the transaction
            // open: nothing of it may stay.
            tryRun("ROLLBACK");
            throw;
        }
        checkpointAlQuedarOcioso();
    }

    void rollback() noexcept override
    {
        enTransaccion_ = false;
        // Nothing to undo when the engine has already ended the transaction itself.
        if (db_ && !sqlite3_get_autocommit(db_)) tryRun("ROLLBACK");
    }

private:
    // The write-ahead log is copied into the database a moment after a commit, once the window
    // is back in its event loop (the clerk reads the saved message or types on), rather than
    // inside the next save that finds the log past SQLite's threshold: a save then waits only on
    // its own pages. Measured on a document at a time, saves take some 0.6 of the time and the
    // slowest one is no slower. Where no event loop runs (another thread, a tool without one),
    // or a long job commits with no pause, SQLite's own checkpoint at its threshold still runs.
    void checkpointAlQuedarOcioso()
    {
        if (!enLog_ || checkpointPendiente_ || !QCoreApplication::instance() ||
            QThread::currentThread() != QCoreApplication::instance()->thread())
            return;
        if (!contexto_) contexto_ = std::make_unique<QObject>();
        checkpointPendiente_ = true;
        QTimer::singleShot(100, contexto_.get(), [this] {
            checkpointPendiente_ = false;
            // A transaction begun meanwhile keeps its pages; its commit asks again.
            if (db_ && sqlite3_get_autocommit(db_))
                sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        });
    }

    // Foreign keys checked at the commit of the transaction just begun (compilaLlavesDiferidas).
    void difiereLlaves()
    {
        if (difiereAlCompilar_)
            compilaLlavesDiferidas(db_);
        else
            run("PRAGMA defer_foreign_keys = ON");
    }

    // Outside a transaction, before a statement is compiled or run: the setting on, so the
    // statement is compiled as inside one (compilaLlavesDiferidas).
    void fueraDeTransaccion()
    {
        if (difiereAlCompilar_ && sqlite3_get_autocommit(db_)) compilaLlavesDiferidas(db_);
    }

    // The first column of the first row of a statement without values.
    qlonglong queryInt(const char* sql)
    {
        const QString text = QString::fromLatin1(sql);
        sqlite3_stmt* s = prepare(text, 0);
        if (!s) return 0;
        const int rc = sqlite3_step(s);
        const qlonglong v = rc == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
        sqlite3_finalize(s);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) throwEngine(db_, rc, text);
        return v;
    }

    struct Prepared {
        sqlite3_stmt* stmt = nullptr;
        quint64 used = 0;
    };

    // Prepares a statement; null for a text without any (blanks and comments). Several
    // statements in one text are refused, as the driver always did.
    sqlite3_stmt* prepare(const QString& sql, unsigned flags)
    {
        if (!db_)
            throw DbError(native::ConnectionLost, QStringLiteral("La conexión con la base de datos no está abierta"),
                          sql);
        fueraDeTransaccion();
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* s = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v3(db_, text.constData(), int(text.size()) + 1, flags, &s, &tail);
        if (rc != SQLITE_OK) throwEngine(db_, rc, sql);
        if (s && tail && !isBlankOrComment(tail)) {
            sqlite3_finalize(s);
            throw DbError(native::Other, QStringLiteral("Unable to execute multiple statements at a time"), sql);
        }
        return s;
    }

    sqlite3_stmt* prepared(const QString& sql)
    {
        auto it = cache_.find(sql);
        if (it != cache_.end()) {
            it->used = ++clock_;
            return it->stmt;
        }
        sqlite3_stmt* s = prepare(sql, SQLITE_PREPARE_PERSISTENT);
        if (!s) return nullptr;
        if (cache_.size() >= kCachedStatements) {
            auto oldest = cache_.begin();
            for (auto i = cache_.begin(); i != cache_.end(); ++i)
                if (i->used < oldest->used) oldest = i;
            sqlite3_finalize(oldest->stmt);
            cache_.erase(oldest);
        }
        cache_.insert(sql, Prepared{s, ++clock_});
        return s;
    }

    // Runs a prepared statement to its end and leaves it reset for the next run.
    Recordset run(sqlite3_stmt* s, const QString& sql, const QVariantList& params)
    {
        if (!s) return Recordset::affected(0);
        struct Reset {
            sqlite3_stmt* s;
            ~Reset() { sqlite3_reset(s); }
        } reset{s};
        bindAll(db_, s, sql, params, hold_);
        fueraDeTransaccion();
        int rc = sqlite3_step(s);
        const int n = sqlite3_column_count(s);
        if (n == 0) {
            while (rc == SQLITE_ROW)
                rc = sqlite3_step(s);
            if (rc != SQLITE_DONE) throwEngine(db_, rc, sql);
            return Recordset::affected(int(sqlite3_changes(db_)));
        }
        // Read afresh each time: a table re-created under the same statement may change them.
        const std::vector<ColumnKind> kinds = columnKinds(s);
        QStringList names;
        names.reserve(n);
        for (int i = 0; i < n; ++i)
            names << QString::fromUtf8(sqlite3_column_name(s, i));
        QList<QVariantList> rows;
        for (; rc == SQLITE_ROW; rc = sqlite3_step(s)) {
            QVariantList row;
            row.reserve(n);
            for (int i = 0; i < n; ++i)
                row.append(readValue(s, i, kinds[size_t(i)]));
            rows.append(std::move(row));
        }
        if (rc != SQLITE_DONE) throwEngine(db_, rc, sql);
        return Recordset(std::move(names), std::move(rows), -1);
    }

    void run(const char* sql)
    {
        const QString text = QString::fromLatin1(sql);
        run(prepared(text), text, {});
    }

    void tryRun(const char* sql) noexcept
    {
        try {
            run(sql);
        } catch (...) {
        }
    }

    sqlite3* db_ = nullptr;
    bool enTransaccion_ = false; // a transaction begun by begin(), not yet committed or rolled back
    bool difiereAlCompilar_ = false;
    bool enLog_ = false;                // the connection writes a write-ahead log
    bool checkpointPendiente_ = false;  // a checkpoint waits for the event loop
    std::unique_ptr<QObject> contexto_; // its timer ends with the connection
    QHash<QString, Prepared> cache_;
    quint64 clock_ = 0;
    std::vector<QByteArray> hold_;
};

} // namespace

std::unique_ptr<Link> makeSqliteLink()
{
    return std::make_unique<SqliteLink>();
}

} // namespace talvero::db::detail
