// The scheduled backup of a company database (frmProgramadorRespaldos, apart from its widgets):
// the schedule is a row of GEN_RespaldoProgramado in the database and a systemd user timer on the
// workstation that runs it, one per database ("talvero-respaldo-<database>.timer"), which starts
// the program's own headless mode `talvero --respaldo-programado <short name>`. The timer fires
// on each day the schedule can fall on; the headless mode checks the recurrence (every n days,
// weeks or months from the first day) and writes "RespaldoAutomatico_<database>.Bak".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

class QTextStream;

namespace talvero {

namespace db {
class Connection;
}

// Runs a system command (systemctl). The program keeps one that starts the process; tests
// install one that records the calls.
class EjecutorComandos {
public:
    virtual ~EjecutorComandos() = default;
    // The exit code (-1 when it could not start), with its error output in `salida`.
    virtual int Ejecuta(const QString& programa, const QStringList& argumentos, QString* salida);
};
EjecutorComandos& ejecutorComandos();
// Installs a runner; returns the previous one (the caller keeps ownership; null: the program's).
EjecutorComandos* setEjecutorComandos(EjecutorComandos* ejecutor);

// A schedule as the row keeps it.
struct Programacion {
    int tipo = 0;      // 4 daily, 8 weekly, 16 monthly
    int intervalo = 0; // every n days; the weekdays summed (Sunday 1 ... Saturday 64); the day of the month
    int factor = 1;    // every n weeks or months
    QDate inicio;      // the first day
    QTime hora{0, 0};  // the time of day
    QString equipo;    // the workstation whose timer runs it
};

namespace ProgramadorRespaldos {

inline constexpr int kDiario = 4;
inline constexpr int kSemanal = 8;
inline constexpr int kMensual = 16;
inline const QString kSinProgramacion = QStringLiteral("No hay respaldos programados");

// Where the user's timers live: $XDG_CONFIG_HOME/systemd/user (~/.config when unset).
QString CarpetaUnidades();
// "talvero-respaldo-" and the database's name, any character but a letter, a digit, "_" or "-"
// written as systemd escapes it ("\x2e" for ".").
QString NombreUnidad(const QString& baseDatos);
// The OnCalendar value: every day, the weekdays of the schedule, or its day of the month, at
// its time.
QString Calendario(const Programacion& p);
// The two unit files: the job (the program and the company's short name; the program folder
// as TALVERO_DIR) and its timer.
QString UnidadServicio(const QString& programa, const QString& carpetaPrograma, const QString& nombreCorto,
                       const QString& baseDatos);
QString UnidadTemporizador(const Programacion& p, const QString& baseDatos);

// Saves the schedule of the database: its row and its timer, enabled. Another database's
// schedule is never touched. On a failure of systemctl or of the files the message is shown and
// nothing of the new schedule is kept (the previous one stays as it was). False then.
bool CrearTarea(db::Connection& cnn, const QString& baseDatos, const QString& nombreCorto, const Programacion& p,
                const QString& programa, const QString& carpetaPrograma);
// Removes the database's schedule (row, timer and files); nothing to remove runs no command.
bool EliminarTarea(db::Connection& cnn, const QString& baseDatos);
// The database's schedule, nullopt when none.
std::optional<Programacion> LeerProgramacion(db::Connection& cnn, const QString& baseDatos);

// The caption of the schedule in force: "Fecha y hora de la programación: " + date + " a las " +
// time + " cada n dia(s)" / " semana(s)" / " Mes(es)"; "No hay respaldos programados" without a
// date.
QString MostrarProgramacion(const QString& fecha, const QString& hora, int tipo, int intervalo, int factor);
// A time as the caption shows it: a stored HHMMSS (hours without a leading zero) or a typed
// HHMM, as hours ":" minutes " Horas "; "0" or empty is "24:00 Horas ".
QString FormatoHora(const QString& hora);
// Whether the schedule falls on the day.
bool TocaRespaldo(const Programacion& p, const QDate& dia);

// Exit codes of the headless mode.
inline constexpr int kRespaldoHecho = 0;
inline constexpr int kRespaldoFallido = 1;
inline constexpr int kFueraDeCiclo = 2;
inline constexpr int kOtraEstacion = 3;

// The headless mode: finds the company by its short name in the companies file of the program
// folder, reads its schedule, and when the day is in cycle and this is the workstation that
// runs it, writes RespaldoAutomatico_<database>.Bak to the company's backup folder (else the
// program folder). What happened goes to `salida`; the exit code tells the outcome.
int RespaldoProgramado(const QString& nombreCorto, const QDateTime& ahora, const QString& estacion,
                       QTextStream& salida);

} // namespace ProgramadorRespaldos

} // namespace talvero
