#include "core/db/sessionlock.h"

#include "core/db/dberror.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/file.h>
#include <unistd.h>

namespace talvero::db {

namespace {

const QString kNoTomado = QStringLiteral(
    "No se pudo asegurar la sesión en la base de datos de la empresa; intente de nuevo en unos momentos.");

bool sqlite(const Connection& c)
{
    return c.engine() == Engine::SQLite;
}

// The advisory lock's key: the token's 64 bits, and the two halves pg_locks shows them as.
qint64 key(const QString& token)
{
    return qint64(token.toULongLong(nullptr, 16));
}
qint64 high(const QString& token)
{
    return qint64((quint64(key(token)) >> 32) & 0xffffffffu);
}
qint64 low(const QString& token)
{
    return qint64(quint64(key(token)) & 0xffffffffu);
}

// Which database a lock was taken on.
QString place(const ConnectionInfo& i)
{
    return i.engine == Engine::SQLite ? QFileInfo(i.path).absoluteFilePath()
                                      : i.host + u':' + QString::number(i.port) + u'/' + i.database;
}

// SQLite: the lock file of a token, beside the database file.
QString lockFile(const ConnectionInfo& i, const QString& token)
{
    const QString base = i.path.isEmpty() || i.path == u":memory:" ? QDir::temp().filePath(QStringLiteral("talvero"))
                                                                   : QFileInfo(i.path).absoluteFilePath();
    return base + QStringLiteral("-sesiones/") + token + QStringLiteral(".lck");
}

// SQLite: the lock file opened (made, with its folder, when missing). A folder that cannot be made
// or a file that cannot be opened will not come by waiting: the failure names the folder and what
// the system answered, and the session that needs the lock does not go on without it.
int abreArchivoCandado(const QString& path)
{
    const QString carpeta = QFileInfo(path).absolutePath();
    int archivo = -1;
    if (::mkdir(QFile::encodeName(carpeta).constData(), 0755) == 0 || errno == EEXIST)
        archivo = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (archivo >= 0) return archivo;
    const QString razon = qt_error_string(errno); // before anything else may set it
    throw DbError(native::Other, QStringLiteral("No se pudo asegurar la sesión en la base de datos de la empresa: la "
                                                "carpeta de sesiones ") +
                                     QDir::toNativeSeparators(carpeta) + QStringLiteral(" no se puede usar (") + razon +
                                     QStringLiteral("). Verifique que exista y que se pueda escribir en ella."));
}

qlonglong number(Connection& c, const QString& sql, const QVariantList& values)
{
    Recordset rs = c.execute(sql, values);
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

const QString kHeld = QStringLiteral(
    "SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND objsubid = 1 AND "
    "database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND classid::bigint = ? AND "
    "objid::bigint = ?");

} // namespace

QString newSessionToken()
{
    quint64 n = 0;
    while (n == 0)
        n = QRandomGenerator::system()->generate64();
    return QStringLiteral("%1").arg(n, 16, 16, QChar(u'0'));
}

SessionLock::~SessionLock()
{
    release();
}

bool SessionLock::heldOn(Connection& c) const
{
    if (sqlite(c)) return file_ >= 0;
    return number(c, kHeld + QStringLiteral(" AND pid = pg_backend_pid()"), {high(token_), low(token_)}) > 0;
}

void SessionLock::hold(Connection& c, const QString& token, int seconds)
{
    const QString where = place(c.info());
    const bool mismo = token == token_ && where == where_;
    // The same link, never lost since: the same server session, which still holds the lock.
    if (mismo && connection_ == &c && link_ != 0 && c.linkId() == link_) return;
    if (mismo && heldOn(c)) {
        connection_ = &c;
        link_ = c.linkId();
        return;
    }
    if (token != token_ || where != where_) release();
    token_ = token;
    where_ = where;
    connection_ = &c;
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        if (sqlite(c)) {
            path_ = lockFile(c.info(), token);
            if (file_ < 0) file_ = abreArchivoCandado(path_);
            if (::flock(file_, LOCK_EX | LOCK_NB) == 0) {
                link_ = c.linkId();
                return;
            }
        } else {
            Recordset rs = c.execute(QStringLiteral("SELECT pg_try_advisory_lock(?)"), {key(token)});
            if (!rs.eof() && rs.value(0).toBool()) {
                link_ = c.linkId();
                return;
            }
        }
        if (reloj.elapsed() > qint64(seconds) * 1000) {
            if (file_ >= 0) {
                ::close(file_);
                file_ = -1;
            }
            throw DbError(native::Other, kNoTomado);
        }
        QThread::msleep(100);
    }
}

void SessionLock::release()
{
    if (file_ >= 0) {
        QFile::remove(path_);
        ::close(file_);
        file_ = -1;
    } else if (connection_ && !token_.isEmpty() && connection_->isOpen() && !sqlite(*connection_) &&
               connection_->transactionLevel() == 0) {
        try {
            while (heldOn(*connection_))
                connection_->execute(QStringLiteral("SELECT pg_advisory_unlock(?)"), {key(token_)});
        } catch (const std::exception&) {
            // A connection that cannot answer has let the lock go with its session.
        }
    }
    connection_ = nullptr;
    link_ = 0;
    token_.clear();
    where_.clear();
}

namespace {

// SQLite: whether the lock file is held by a live session.
bool lockFileHeld(const QString& path)
{
    const int f = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    // No file: the session ended and took it away. A file that cannot be opened is not proof.
    if (f < 0) return errno != ENOENT;
    const bool held = ::flock(f, LOCK_EX | LOCK_NB) != 0;
    if (!held) QFile::remove(path); // its owner stopped without ending: the file is left over
    ::close(f);
    return held;
}

} // namespace

bool sessionAlive(Connection& c, const QString& token)
{
    if (token.isEmpty()) return false;
    if (!sqlite(c)) return number(c, kHeld, {high(token), low(token)}) > 0;
    return lockFileHeld(lockFile(c.info(), token));
}

int otherSessionLocks(Connection& c, const QString& except)
{
    if (!sqlite(c)) {
        return int(number(c,
                          QStringLiteral("SELECT COUNT(*) FROM pg_locks WHERE locktype = 'advisory' AND granted AND "
                                         "objsubid = 1 AND database = (SELECT oid FROM pg_database WHERE datname = "
                                         "current_database()) AND NOT (classid::bigint = ? AND objid::bigint = ?)"),
                          {high(except), low(except)}));
    }
    const QFileInfo folder(QFileInfo(lockFile(c.info(), QStringLiteral("x"))).path());
    int held = 0;
    for (const QFileInfo& file : QDir(folder.filePath()).entryInfoList({QStringLiteral("*.lck")}, QDir::Files)) {
        if (file.completeBaseName() == except) continue;
        if (lockFileHeld(file.filePath())) ++held;
    }
    return held;
}

} // namespace talvero::db
