/*
 * Forks worker processes, collects the lines they report, and turns database tables into
 * comparable text so a test can see what the work changed. Two pipes join parent and child:
 * reports travel up from Reporte::linea to Estacion::siguienteLinea, and one byte travels down
 * from arranca to release the work. An Estacion owns its child's pid and both parent-side
 * descriptors, with -1 marking whatever is already reaped or closed. A child launched to wait
 * needs arranca before termina, which reads until the child closes its pipe.
 */
#include "support/procesos.h"

#include "core/base/decimal.h"
#include "core/db/sessionlock.h"
#include "core/sesion/session.h"

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace talvero::test {

void Reporte::linea(const QString& texto)
{
    QByteArray bytes = texto.toUtf8();
    // A line break inside the text would split one report in two, so "a\nb" travels as "a b" and a
    // single newline ends it.
    bytes.replace('\n', ' ');
    bytes.append('\n');
    qsizetype hecho = 0;
    while (hecho < bytes.size()) {
        // A pipe may take only part of the bytes, hence the loop; any error but an interrupted
        // call drops the rest of the line silently.
        const ssize_t n = ::write(fd_, bytes.constData() + hecho, size_t(bytes.size() - hecho));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        hecho += n;
    }
}

Estacion::Estacion(pid_t pid, int lectura, int arranque) : pid_(pid), lectura_(lectura), arranque_(arranque) {}

Estacion::Estacion(Estacion&& otra) noexcept
    : pid_(otra.pid_), lectura_(otra.lectura_), arranque_(otra.arranque_), pendiente_(std::move(otra.pendiente_))
{
    // The emptied source owns nothing, so its destructor neither kills the child nor closes the
    // descriptors now held here.
    otra.pid_ = -1;
    otra.lectura_ = otra.arranque_ = -1;
}

Estacion& Estacion::operator=(Estacion&& otra) noexcept
{
    if (this == &otra) return *this;
    // The child held until now is killed and reaped before its pid is overwritten; otherwise
    // nothing could wait for it later.
    if (pid_ > 0) mata();
    if (lectura_ >= 0) ::close(lectura_);
    if (arranque_ >= 0) ::close(arranque_);
    pid_ = std::exchange(otra.pid_, -1);
    lectura_ = std::exchange(otra.lectura_, -1);
    arranque_ = std::exchange(otra.arranque_, -1);
    pendiente_ = std::move(otra.pendiente_);
    return *this;
}

Estacion::~Estacion()
{
    if (pid_ > 0) mata();
    if (lectura_ >= 0) ::close(lectura_);
    if (arranque_ >= 0) ::close(arranque_);
}

QString Estacion::siguienteLinea()
{
    for (;;) {
        const qsizetype fin = pendiente_.indexOf('\n');
        if (fin >= 0) {
            // Decoded only once the whole line is in, so a UTF-8 character split between two reads
            // comes out whole.
            const QString linea = QString::fromUtf8(pendiente_.left(fin));
            pendiente_.remove(0, fin + 1);
            return linea;
        }
        if (lectura_ < 0) return {};
        char bloque[4096];
        const ssize_t n = ::read(lectura_, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(lectura_);
            lectura_ = -1;
            if (pendiente_.isEmpty()) return {};
            // A last line cut short, as by a kill, gets the newline it lacks and is returned by
            // the next turn of the loop; the call after that returns null.
            pendiente_.append('\n');
            continue;
        }
        pendiente_.append(bloque, n);
    }
}

void Estacion::arranca()
{
    if (arranque_ < 0) return;
    const char uno = 1;
    while (::write(arranque_, &uno, 1) < 0 && errno == EINTR) {
    }
    ::close(arranque_);
    arranque_ = -1;
}

void Estacion::mata()
{
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int estado = 0;
    while (::waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may be given to another process, so it is forgotten here. The reading
    // end stays open: lines reported before the kill can still be read.
    pid_ = -1;
}

QStringList Estacion::termina(bool* ok)
{
    QStringList lineas;
    // The pipe is drained before waiting, because a child blocked on a full pipe would never end.
    // The test is isNull, not isEmpty, so that a blank line does not stop the reading.
    for (QString l = siguienteLinea(); !l.isNull(); l = siguienteLinea())
        lineas << l;
    int estado = 0;
    if (pid_ > 0) {
        while (::waitpid(pid_, &estado, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
    if (ok) *ok = WIFEXITED(estado) && WEXITSTATUS(estado) == 0;
    return lineas;
}

void SueltaEnlaces()
{
    SueltaCandadoSesion();
    if (gCnn.isOpen()) gCnn.close();
    if (gCnnContable.isOpen()) gCnnContable.close();
    // Comes after the closes, so that a session they leave idle is ended too.
    db::releaseIdleSessions();
}

void RetomaEnlaces(const db::ConnectionInfo& info)
{
    db::ConnectionInfo propia = info;
    propia.reuseSession = false;
    gCnn.open(propia);
}

Estacion LanzaEstacion(const db::ConnectionInfo& empresa, const QString& estacion,
                       const std::function<void(Reporte&)>& trabajo, bool esperaArranque,
                       const std::function<void()>& antes)
{
    int salida[2], arranque[2];
    if (::pipe(salida) != 0 || ::pipe(arranque) != 0) throw std::runtime_error("pipe");
    // Text still in the stdio buffers would be copied into the child and could be printed twice.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0) throw std::runtime_error("fork");
    if (pid == 0) {
        ::close(salida[0]);
        ::close(arranque[1]);
        Reporte reporte(salida[1]);
        int codigo = 0;
        try {
            db::ConnectionInfo propia = empresa;
            propia.reuseSession = false;
            gCnn.open(propia);
            gNombreComputadora = estacion;
            // Replaces the token inherited from the parent, before the lock is taken.
            gFichaSesion = db::newSessionToken();
            AseguraCandadoSesion();
            if (const qint64 sesion = SesionDelServidor(gCnn)) reporte.linea(QStringLiteral("SESION %1").arg(sesion));
            if (antes) antes();
            reporte.linea(QStringLiteral("LISTO"));
            if (esperaArranque) {
                char c = 0;
                // Returns 1 on the byte from arranca, or 0 if the writing end is closed without
                // one; the work starts in both cases.
                while (::read(arranque[0], &c, 1) < 0 && errno == EINTR) {
                }
            }
            trabajo(reporte);
        } catch (const std::exception& e) {
            reporte.linea(QStringLiteral("FALLA ") + QString::fromUtf8(e.what()));
            codigo = 1;
        }
        ::_exit(codigo);
    }
    ::close(salida[1]);
    ::close(arranque[0]);
    // The parent's copy of the reporting end is closed by now; while it stayed open,
    // siguienteLinea would never see the end of the pipe.
    return Estacion(pid, salida[0], arranque[1]);
}

qint64 SesionDelServidor(db::Connection& cnn)
{
    if (cnn.engine() == db::Engine::SQLite) return 0;
    return cnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
}

bool EsperaQueTerminen(db::Connection& cnn, const QList<qint64>& sesiones, int segundos)
{
    QList<qint64> vivas;
    // Zeros, which SesionDelServidor gives on SQLite, are left out: {0, 41, 57} asks for "IN
    // (?,?)" with 41 and 57, and {0, 0} returns true without a query.
    for (qint64 s : sesiones)
        if (s > 0) vivas << s;
    if (vivas.isEmpty()) return true;
    QStringList marcas;
    QVariantList valores;
    for (qint64 s : vivas) {
        marcas << QStringLiteral("?");
        valores << s;
    }
    const QString cuenta =
        QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE pid IN (%1)").arg(marcas.join(u','));
    QElapsedTimer reloj;
    reloj.start();
    for (;;) {
        // The server keeps one picture of its sessions per transaction: dropped before each look.
        cnn.execute(QStringLiteral("SELECT pg_stat_clear_snapshot()"));
        if (cnn.execute(cuenta, valores).value(0).toLongLong() == 0) return true;
        // Checked after the count, so even a limit of 0 seconds looks once.
        if (reloj.elapsed() > qint64(segundos) * 1000) return false;
        QThread::msleep(2); // the server notices a process that is gone at its next read
    }
}

QString Integridad(db::Connection& cnn)
{
    if (cnn.engine() != db::Engine::SQLite) return QStringLiteral("ok");
    QStringList lineas;
    for (db::Recordset rs = cnn.execute(QStringLiteral("PRAGMA integrity_check")); !rs.eof(); rs.moveNext())
        lineas << rs.value(0).toString();
    return lineas.join(u'\n');
}

namespace {

QString comoTexto(const QVariant& v, const QDate& hoy)
{
    if (v.isNull()) return QStringLiteral("-");
    if (v.metaType() == QMetaType::fromType<Decimal>()) return v.value<Decimal>().toString();
    if (v.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime m = v.toDateTime();
        // porTabla passes yesterday as `hoy`: in a run on the 10th, a moment on the 9th or later
        // becomes "<ahora>" and one on the 8th keeps its ISO text.
        return m.date() >= hoy ? QStringLiteral("<ahora>") : m.toString(Qt::ISODate);
    }
    // Fifteen significant digits hide binary rounding: 0.30000000000000004 is formatted as 0.3
    // before it goes through Decimal.
    if (v.metaType() == QMetaType::fromType<double>())
        return Decimal::parse(QString::number(v.toDouble(), 'g', 15)).value_or(Decimal()).toString();
    return v.toString();
}

} // namespace

QStringList Volcador::lee(db::Connection& cnn, const QStringList& tablas)
{
    QStringList filas;
    const QHash<QString, QStringList> volcado = porTabla(cnn, tablas);
    // Follows the order of `tablas`, since the hash has none of its own; rows are sorted only
    // within their table.
    for (const QString& tabla : tablas)
        filas += volcado.value(tabla);
    return filas;
}

QHash<QString, QStringList> Volcador::porTabla(db::Connection& cnn, const QStringList& tablas)
{
    // A moment stamped by the program: the day the test runs (a day earlier, near midnight).
    const QDate hoy = QDate::currentDate().addDays(-1);
    QHash<QString, QStringList> volcado;
    for (const QString& tabla : tablas) {
        auto numeradas = numeradas_.find(tabla);
        if (numeradas == numeradas_.end()) {
            QSet<QString> propias;
            // Names are kept and looked up in lower case, so the catalogue and the result may
            // differ in capitals.
            for (const db::ColumnInfo& c : cnn.columns(tabla))
                if (c.autoIncrement) propias.insert(c.name.toLower());
            numeradas = numeradas_.insert(tabla, propias);
        }
        // The name as the catalogue spells it, quoted: a server keeps a quoted name's capitals.
        db::Recordset rs = cnn.execute(QStringLiteral("SELECT * FROM \"%1\"").arg(tabla));
        QList<int> columnas;
        for (int c = 0; c < rs.fieldCount(); ++c)
            if (!numeradas->contains(rs.fieldName(c).toLower())) columnas << c;
        QStringList filas;
        for (const QVariantList& fila : rs.rows()) {
            QStringList valores;
            for (int c : columnas)
                valores << comoTexto(fila.value(c), hoy);
            filas << tabla + u':' + valores.join(u'|');
        }
        // The query sets no order, so equal contents could arrive in different sequences. The
        // order is that of text: "T:10" comes before "T:9".
        filas.sort();
        volcado.insert(tabla, filas);
    }
    return volcado;
}

QStringList TablasCambiadas(const QHash<QString, QStringList>& antes, const QHash<QString, QStringList>& despues)
{
    QStringList cambiadas;
    // Only the tables in `despues` are visited, so both dumps should come from the same list. A
    // table missing from `antes` counts as having no rows.
    for (auto t = despues.cbegin(); t != despues.cend(); ++t)
        if (antes.value(t.key()) != t.value()) cambiadas << t.key();
    cambiadas.sort();
    return cambiadas;
}

} // namespace talvero::test
