// Workstations as processes of their own. The program's session (gCnn, its token and lock, the
// accounting link) is one per process, so a test that needs several sessions at once, or one
// that dies, forks children: each child opens its own connection to the test's company, takes a
// new session token and lock, runs a piece of work and reports lines through a pipe. The parent
// lets its own links go before it forks (a child must not share a link or a lock file with it)
// and takes them again after.
//
//   SueltaEnlaces();                       // the parent's links go
//   Estacion e = LanzaEstacion(info, [](Reporte& r) { ...; r.linea("GUARDADA 5"); });
//   QStringList lineas = e.termina();      // every line, once the child has ended
//   RetomaEnlaces(info);                   // gCnn again
//
// A child ends with _exit(): it runs no destructor of the parent's objects, which it shares.
#pragma once

#include "core/db/connection.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <sys/types.h>

namespace talvero::test {

// What a child tells its parent, a line at a time.
class Reporte {
public:
    explicit Reporte(int fd) : fd_(fd) {}
    void linea(const QString& texto);

private:
    int fd_;
};

class Estacion {
public:
    Estacion() = default;
    Estacion(pid_t pid, int lectura, int arranque);
    Estacion(Estacion&& otra) noexcept;
    Estacion& operator=(Estacion&& otra) noexcept;
    Estacion(const Estacion&) = delete;
    Estacion& operator=(const Estacion&) = delete;
    ~Estacion(); // a child still running is killed

    // The next line the child reported (waits for it); empty once the child has closed its end.
    QString siguienteLinea();
    // Lets the child start its work (LanzaEstacion with `esperaArranque`).
    void arranca();
    // Kills the child at once (SIGKILL) and waits for it to end.
    void mata();
    // Waits for the child to end; every line it reported that was not read yet. `ok` tells
    // whether it ended by itself with 0.
    QStringList termina(bool* ok = nullptr);
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    int lectura_ = -1;
    int arranque_ = -1;
    QByteArray pendiente_;
};

// In the parent, before forking: closes gCnn and gCnnContable, lets this session's lock go and
// ends the server sessions this process keeps idle.
void SueltaEnlaces();
// In the parent, after: gCnn open again on `info`.
void RetomaEnlaces(const db::ConnectionInfo& info);

// Forks a workstation: the child opens gCnn on `empresa` (a server session of its own), takes a
// new session token and its lock, names itself `estacion` (gNombreComputadora), reports its
// server session ("SESION " and the process id, on a server), runs `antes` (what it opens before
// the work: its windows), reports "LISTO" and, with `esperaArranque`, waits for
// Estacion::arranca; then runs trabajo and ends with 0 (1 when either threw, after reporting
// "FALLA " and the text).
Estacion LanzaEstacion(const db::ConnectionInfo& empresa, const QString& estacion,
                       const std::function<void(Reporte&)>& trabajo, bool esperaArranque = false,
                       const std::function<void()>& antes = {});

// On a server, the process id of the server session of `cnn` (0 on SQLite): a child reports
// its sessions' so that the parent can wait for them to end once the child is killed.
qint64 SesionDelServidor(db::Connection& cnn);
// Waits until none of these server sessions runs any more (at most `segundos`); false if some
// still does. On SQLite there is nothing to wait for.
bool EsperaQueTerminen(db::Connection& cnn, const QList<qint64>& sesiones, int segundos = 30);

// SQLite: what PRAGMA integrity_check says of the database of `cnn` ("ok" when sound); on a
// server, "ok".
QString Integridad(db::Connection& cnn);

// The rows of tables as text, one line a row, sorted: every column but the ones the engine
// numbers itself, and a moment of today or later shown as "<ahora>" (the documents of the tests
// are dated long before), so that one save done twice reads the same. Each table's columns are
// asked once per Volcador.
class Volcador {
public:
    QStringList lee(db::Connection& cnn, const QStringList& tablas);
    QHash<QString, QStringList> porTabla(db::Connection& cnn, const QStringList& tablas);

private:
    QHash<QString, QSet<QString>> numeradas_; // per table, the columns the engine numbers
};
// The tables whose rows differ between two volcados by table.
QStringList TablasCambiadas(const QHash<QString, QStringList>& antes, const QHash<QString, QStringList>& despues);

} // namespace talvero::test
