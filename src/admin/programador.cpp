/*
 * Schedules a database's backup on this computer through a systemd user timer, and carries it out
 * when the timer starts the program. A schedule lives in two places that must agree: a row of
 * GEN_RespaldoProgramado and a pair of unit files named after the database. CrearTarea writes both
 * or puts both back as they were, and EliminarTarea takes both away. The timer knows just the hour
 * and the days, so it may fire on days that are not due; RespaldoProgramado then reads the row and
 * lets TocaRespaldo decide. Commands go through a replaceable runner.
 */
#include "admin/programador.h"

#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/db/transaccion.h"
#include "core/platform/ui.h"
#include "core/sesion/empresas.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTextStream>
#include <algorithm>
#include <map>

namespace talvero {

// Runs a command and waits for it. The answer is its exit code, or -1 when it could not start or
// crashed, so callers need only compare with 0. The text handed back is the start error or what
// the command wrote to its error output; its standard output is not returned.
int EjecutorComandos::Ejecuta(const QString& programa, const QStringList& argumentos, QString* salida)
{
    QProcess proceso;
    proceso.start(programa, argumentos);
    if (!proceso.waitForStarted(10000)) {
        if (salida) *salida = proceso.errorString();
        return -1;
    }
    proceso.waitForFinished(60000);
    if (salida) *salida = QString::fromLocal8Bit(proceso.readAllStandardError()).trimmed();
    return proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
}

namespace {
// Null means the program's own runner is in use.
EjecutorComandos* ejecutorInstalado = nullptr;
} // namespace

EjecutorComandos& ejecutorComandos()
{
    static EjecutorComandos delPrograma;
    return ejecutorInstalado ? *ejecutorInstalado : delPrograma;
}

// The object is not owned: it must outlive its use here. The former pointer, possibly null, is
// returned so the caller can put it back afterwards.
EjecutorComandos* setEjecutorComandos(EjecutorComandos* ejecutor)
{
    EjecutorComandos* anterior = ejecutorInstalado;
    ejecutorInstalado = ejecutor;
    return anterior;
}

namespace ProgramadorRespaldos {

namespace {

const QString kTitulo = QStringLiteral("Programador de respaldos");
// The position is the bit of the weekly mask: bit 0 is Sunday, bit 6 Saturday. The names are the
// English ones systemd reads in OnCalendar.
const char* const kDias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// A value of a unit file's line: between double quotes, with the characters systemd reads
// specially escaped. A command line's words also expand "$NAME", which "$$" keeps as written;
// an assignment of Environment= expands no variable, and there "$" stays as it is.
enum class Palabra { DeComando, DeAsignacion };
QString entreComillas(const QString& texto, Palabra palabra = Palabra::DeComando)
{
    QString t = texto;
    // The backslash has to be doubled first; done later, it would also double the backslashes just
    // added before the quotes. The text 50%$a comes out as "50%%$$a" for a command and "50%%$a"
    // for an assignment.
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")).replace(u'%', QStringLiteral("%%"));
    if (palabra == Palabra::DeComando) t.replace(u'$', QStringLiteral("$$"));
    return u'"' + t + u'"';
}

// A control character (a line end among them) would end or break the unit file's line.
bool tieneControl(const QString& texto)
{
    return std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

// A text for a Description line: one line, "%" doubled.
QString descripcion(const QString& texto)
{
    // simplified() turns line ends and runs of blanks into single blanks, which keeps the
    // description on one line.
    QString t = texto.simplified();
    return t.replace(u'%', QStringLiteral("%%"));
}

// systemctl --user with the arguments; false with what the clerk is told in `fallo` when it fails.
bool systemctl(const QStringList& argumentos, QString& fallo)
{
    QString salida;
    const int codigo = ejecutorComandos().Ejecuta(QStringLiteral("systemctl"),
                                                  QStringList{QStringLiteral("--user")} + argumentos, &salida);
    if (codigo == 0) return true;
    fallo = QStringLiteral("No se pudo programar el respaldo en este equipo (systemctl --user ") +
            argumentos.join(u' ') + QStringLiteral("):\r\n") + salida;
    return false;
}

// The same, the failure shown at once.
bool systemctl(const QStringList& argumentos)
{
    QString fallo;
    if (systemctl(argumentos, fallo)) return true;
    MsgBox(fallo, vbCritical, kTitulo);
    return false;
}

// The unit files of a database as they stand now (absent ones left out), to put back.
std::map<QString, QByteArray> leeArchivos(const QStringList& rutas)
{
    std::map<QString, QByteArray> contenido;
    for (const QString& ruta : rutas) {
        QFile f(ruta);
        if (f.open(QIODevice::ReadOnly)) contenido[ruta] = f.readAll();
    }
    return contenido;
}

bool escribe(const QString& ruta, const QByteArray& contenido)
{
    QFile f(ruta);
    // The flush is part of the test because a full disk may show up only when the buffered bytes
    // reach the file.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenido) == contenido.size() && f.flush();
}

void restaura(const QStringList& rutas, const std::map<QString, QByteArray>& antes)
{
    for (const QString& ruta : rutas) {
        const auto it = antes.find(ruta);
        // No entry means there was no readable file at this path before the change, so going back
        // means removing the new one.
        if (it == antes.end())
            QFile::remove(ruta);
        else
            escribe(ruta, it->second);
    }
}

// Callers rely on the order: index 0 is the service, index 1 the timer.
QStringList rutasUnidades(const QString& baseDatos)
{
    const QDir carpeta(CarpetaUnidades());
    const QString nombre = NombreUnidad(baseDatos);
    return {carpeta.filePath(nombre + QStringLiteral(".service")), carpeta.filePath(nombre + QStringLiteral(".timer"))};
}

// The link `systemctl enable` makes for the timer; it makes it even when it then fails to start
// the timer for want of a service manager.
QString enlaceHabilitado(const QString& baseDatos)
{
    return QDir(CarpetaUnidades())
        .filePath(QStringLiteral("timers.target.wants/") + NombreUnidad(baseDatos) + QStringLiteral(".timer"));
}

// Whether a path names anything, a link to nothing included.
bool hayEntrada(const QString& ruta)
{
    // exists() follows a link and answers false when its target is gone, so the link itself is
    // asked about separately.
    const QFileInfo info(ruta);
    return info.exists() || info.isSymLink();
}

// The first day of the week a day falls in, counted from Sunday.
QDate domingoDe(const QDate& dia)
{
    // Qt numbers Monday 1 to Sunday 7, and the remainder by 7 turns Sunday into 0. A Wednesday
    // goes back three days; a Sunday stays where it is.
    return dia.addDays(-(dia.dayOfWeek() % 7));
}

} // namespace

QString CarpetaUnidades()
{
    QString base = QProcessEnvironment::systemEnvironment().value(QStringLiteral("XDG_CONFIG_HOME"));
    if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".config"));
    return QDir(base).filePath(QStringLiteral("systemd/user"));
}

// Builds a name fit for a unit file: ASCII letters, digits, "_" and "-" stay, and the rest become
// \xNN for each UTF-8 byte, so "Base 1" ends in Base\x201. A slash is escaped too, which keeps the
// name a single file. The same database must keep giving the same name, since that is how its
// units are found again.
QString NombreUnidad(const QString& baseDatos)
{
    QString nombre = QStringLiteral("talvero-respaldo-");
    for (const QChar c : baseDatos) {
        if ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'_' || c == u'-') {
            nombre += c;
        } else {
            for (const char byte : QString(c).toUtf8())
                nombre += QStringLiteral("\\x%1").arg(uint(uchar(byte)), 2, 16, QChar(u'0'));
        }
    }
    return nombre;
}

// Gives the OnCalendar text. A weekly mask of 42 (2 + 8 + 32) at 21:30 gives "Mon,Wed,Fri *-*-*
// 21:30:00", and a monthly interval of 5 gives "*-*-05 21:30:00". A cycle such as every third day
// or every second week is not expressed here: the timer fires on the candidate days and
// TocaRespaldo turns down those out of cycle.
QString Calendario(const Programacion& p)
{
    const QString hora =
        QStringLiteral("%1:%2:00").arg(p.hora.hour(), 2, 10, QChar(u'0')).arg(p.hora.minute(), 2, 10, QChar(u'0'));
    if (p.tipo == kSemanal) {
        QStringList dias;
        for (int i = 0; i < 7; ++i)
            if (p.intervalo & (1 << i)) dias << QLatin1String(kDias[i]);
        return dias.join(u',') + QStringLiteral(" *-*-* ") + hora;
    }
    if (p.tipo == kMensual) return QStringLiteral("*-*-%1 ").arg(p.intervalo, 2, 10, QChar(u'0')) + hora;
    return QStringLiteral("*-*-* ") + hora;
}

QString UnidadServicio(const QString& programa, const QString& carpetaPrograma, const QString& nombreCorto,
                       const QString& baseDatos)
{
    return QStringLiteral("[Unit]\nDescription=") +
           descripcion(QStringLiteral("Respaldo programado de la base de datos ") + baseDatos) +
           QStringLiteral("\n\n[Service]\nType=oneshot\n") + QStringLiteral("Environment=") +
           entreComillas(QStringLiteral("TALVERO_DIR=") + carpetaPrograma, Palabra::DeAsignacion) +
           QStringLiteral("\nExecStart=") + entreComillas(programa) + QStringLiteral(" --respaldo-programado ") +
           entreComillas(nombreCorto) +
           // Off cycle (2) and another workstation's schedule (3) are no failures of the job.
           QStringLiteral("\nSuccessExitStatus=2 3\n");
}

// Persistent=true makes systemd run a backup whose hour passed while the timer was inactive, for
// instance with the computer off, once the timer is active again.
QString UnidadTemporizador(const Programacion& p, const QString& baseDatos)
{
    return QStringLiteral("[Unit]\nDescription=") +
           descripcion(QStringLiteral("Horario del respaldo de la base de datos ") + baseDatos) +
           QStringLiteral("\n\n[Timer]\nOnCalendar=") + Calendario(p) + QStringLiteral("\nPersistent=true\nUnit=") +
           NombreUnidad(baseDatos) + QStringLiteral(".service\n\n[Install]\nWantedBy=timers.target\n");
}

bool CrearTarea(db::Connection& cnn, const QString& baseDatos, const QString& nombreCorto, const Programacion& p,
                const QString& programa, const QString& carpetaPrograma)
{
    // Checked before a row or a file is touched. Quoting cannot help here, since a line end would
    // still split the unit file's line.
    for (const QString& valor : {programa, carpetaPrograma, nombreCorto, baseDatos}) {
        if (!tieneControl(valor)) continue;
        MsgBox(QStringLiteral("No se pudo programar el respaldo: el nombre de la empresa, de su base de datos o la "
                              "carpeta del programa contiene caracteres de control."),
               vbCritical, kTitulo);
        return false;
    }
    const QStringList rutas = rutasUnidades(baseDatos);
    // Files, link and missing folders are noted before the first change, because the undo below
    // depends on knowing what was there.
    const std::map<QString, QByteArray> antes = leeArchivos(rutas);
    const QString enlace = enlaceHabilitado(baseDatos);
    const bool habiaEnlace = hayEntrada(enlace);
    const QString carpetaEnlaces = QFileInfo(enlace).path();
    // The folders a first schedule makes, the innermost first.
    QStringList carpetasNuevas;
    if (!QFileInfo::exists(carpetaEnlaces)) carpetasNuevas << carpetaEnlaces;
    // Climbs until a folder exists. With only .config present, the list becomes
    // timers.target.wants, systemd/user and systemd, in that order, which is the one in which they
    // can be removed.
    for (QString carpeta = CarpetaUnidades(); !QFileInfo::exists(carpeta); carpeta = QFileInfo(carpeta).path())
        carpetasNuevas << carpeta;
    db::Transaccion transaccion(cnn);
    // Deleting first replaces an earlier schedule, so the database is left with one row.
    cnn.execute(QStringLiteral("DELETE FROM GEN_RespaldoProgramado WHERE RPG_BaseDatos = ?"), {baseDatos});
    // Date and hour are stored as whole numbers: 5 March 2024 is 20240305 and 21:30 is 213000.
    // LeerProgramacion takes them apart the same way. The factor is at least 1, as it is later
    // used as a divisor.
    cnn.execute(QStringLiteral("INSERT INTO GEN_RespaldoProgramado (RPG_BaseDatos, freq_type, freq_interval, "
                               "freq_recurrence_factor, active_start_date, active_start_time, RPG_Equipo) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {baseDatos, p.tipo, p.intervalo, qMax(1, p.factor),
                 p.inicio.year() * 10000 + p.inicio.month() * 100 + p.inicio.day(),
                 p.hora.hour() * 10000 + p.hora.minute() * 100, p.equipo});
    QString fallo;
    const bool escrito =
        QDir().mkpath(CarpetaUnidades()) &&
        escribe(rutas[0], UnidadServicio(programa, carpetaPrograma, nombreCorto, baseDatos).toUtf8()) &&
        escribe(rutas[1], UnidadTemporizador(p, baseDatos).toUtf8());
    if (!escrito) fallo = QStringLiteral("No se pudieron escribir los archivos de la programación del respaldo.");
    // The reload comes first so that systemd knows the files just written when the timer is
    // enabled. Each step runs only if the one before succeeded, so fallo holds the message of the
    // step that failed.
    if (!escrito || !systemctl({QStringLiteral("daemon-reload")}, fallo) ||
        !systemctl(
            {QStringLiteral("enable"), QStringLiteral("--now"), NombreUnidad(baseDatos) + QStringLiteral(".timer")},
            fallo)) {
        // Everything is undone before the clerk is told: a program ended while the message
        // shows leaves no timer that would run a backup nobody scheduled.
        transaccion.rollback();
        restaura(rutas, antes);
        // A link from an earlier schedule belongs to the files just restored and must stay.
        if (!habiaEnlace) QFile::remove(enlace);
        // rmdir removes a folder only when it is empty, so one that has meanwhile received other
        // units is kept.
        for (const QString& carpeta : carpetasNuevas)
            QDir().rmdir(carpeta);
        // systemd has to forget the withdrawn files. The result goes to a separate text so that
        // the first failure remains the one shown.
        QString ignorada;
        ejecutorComandos().Ejecuta(QStringLiteral("systemctl"),
                                   {QStringLiteral("--user"), QStringLiteral("daemon-reload")}, &ignorada);
        MsgBox(fallo, vbCritical, kTitulo);
        return false;
    }
    // The row becomes final only once the timer is enabled, so no schedule is recorded that this
    // computer did not accept.
    transaccion.commit();
    return true;
}

bool EliminarTarea(db::Connection& cnn, const QString& baseDatos)
{
    const QStringList rutas = rutasUnidades(baseDatos);
    const bool hayUnidad = QFileInfo::exists(rutas[1]);
    // Nothing scheduled counts as success. A row without a timer file here skips the systemctl
    // part and is just deleted.
    if (!hayUnidad && !LeerProgramacion(cnn, baseDatos)) return true;
    if (hayUnidad) {
        // If the timer cannot be stopped, files and row are both kept, so the schedule still shows
        // and the removal can be tried again.
        if (!systemctl({QStringLiteral("disable"), QStringLiteral("--now"),
                        NombreUnidad(baseDatos) + QStringLiteral(".timer")}))
            return false;
        for (const QString& ruta : rutas)
            QFile::remove(ruta);
        systemctl({QStringLiteral("daemon-reload")});
    }
    cnn.execute(QStringLiteral("DELETE FROM GEN_RespaldoProgramado WHERE RPG_BaseDatos = ?"), {baseDatos});
    return true;
}

std::optional<Programacion> LeerProgramacion(db::Connection& cnn, const QString& baseDatos)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT freq_type, freq_interval, freq_recurrence_factor, active_start_date, active_start_time, "
                       "RPG_Equipo FROM GEN_RespaldoProgramado WHERE RPG_BaseDatos = ?"),
        {baseDatos});
    if (rs.eof()) return std::nullopt;
    Programacion p;
    p.tipo = rs.value(0).toInt();
    p.intervalo = rs.value(1).toInt();
    p.factor = qMax(1, rs.value(2).toInt());
    // 20240305 / 10000 is 2024, 20240305 / 100 % 100 is 3 and 20240305 % 100 is 5. A number that
    // is no date gives an invalid QDate, which TocaRespaldo answers with false.
    const int fecha = rs.value(3).toInt();
    p.inicio = QDate(fecha / 10000, fecha / 100 % 100, fecha % 100);
    const int hora = rs.value(4).toInt();
    p.hora = QTime(hora / 10000, hora / 100 % 100);
    p.equipo = rs.value(5).toString().trimmed();
    return p;
}

QString MostrarProgramacion(const QString& fecha, const QString& hora, int tipo, int intervalo, int factor)
{
    if (fecha.isEmpty()) return kSinProgramacion;
    QString texto = QStringLiteral("Fecha y hora de la programación: ") + fecha + QStringLiteral(" a las ") + hora;
    if (tipo == kDiario) texto += QStringLiteral(" cada ") + QString::number(intervalo) + QStringLiteral(" dia(s)");
    if (tipo == kSemanal) texto += QStringLiteral(" cada ") + QString::number(factor) + QStringLiteral(" semana(s)");
    if (tipo == kMensual) texto += QStringLiteral(" cada ") + QString::number(factor) + QStringLiteral(" Mes(es)");
    return texto;
}

QString FormatoHora(const QString& hora)
{
    const QString t = hora.trimmed();
    if (t.isEmpty() || t == QStringLiteral("0")) return QStringLiteral("24:00 Horas ");
    // A stored HHMMSS carries seconds; a typed HHMM does not.
    const int minutos = t.size() >= 5 ? int(t.size()) - 4 : int(t.size()) - 2;
    // One or two digits are minutes alone: "5" shows as "0:05 Horas ".
    if (minutos <= 0) return QStringLiteral("0:") + t.right(2).rightJustified(2, u'0') + QStringLiteral(" Horas ");
    return t.left(minutos) + u':' + t.mid(minutos, 2) + QStringLiteral(" Horas ");
}

// Tells whether the backup is due on a day, counting the cycle from the start date. Days before
// the start, an invalid start and an unknown kind are not due. The divisors are held at 1 or more,
// so a stored 0 cannot divide by zero.
bool TocaRespaldo(const Programacion& p, const QDate& dia)
{
    if (!p.inicio.isValid() || dia < p.inicio) return false;
    const int cada = qMax(1, p.factor);
    switch (p.tipo) {
    case kDiario:
        // Starting on the 1st with an interval of 3, the 1st, 4th and 7th are due.
        return p.inicio.daysTo(dia) % qMax(1, p.intervalo) == 0;
    case kSemanal:
        // Weeks are counted from Sunday to Sunday, not in sevens from the start. With a Wednesday
        // start, Monday and Wednesday chosen and a factor of 2, the Monday 5 days later falls in
        // week 1 and is skipped; the one 12 days later falls in week 2 and is due.
        return (p.intervalo & (1 << (dia.dayOfWeek() % 7))) != 0 &&
               domingoDe(p.inicio).daysTo(domingoDe(dia)) / 7 % cada == 0;
    case kMensual:
        // Whole months are counted across years: from November 2023 to February 2024 is 12 + 2 -
        // 11 = 3, due with a factor of 3. A month without the chosen day has no backup.
        return dia.day() == p.intervalo &&
               ((dia.year() - p.inicio.year()) * 12 + dia.month() - p.inicio.month()) % cada == 0;
    default:
        return false;
    }
}

// The run the timer starts. Results are written to salida, not shown in a message box, and the
// return value tells the outcome; a missing company or schedule counts as a failure.
int RespaldoProgramado(const QString& nombreCorto, const QDateTime& ahora, const QString& estacion, QTextStream& salida)
{
    const QString archivoEmpresas = QDir(gRutaApp).filePath(QLatin1String(kArchivoEmpresas));
    // The company list is global; it is emptied so that the search sees just what the file holds
    // now.
    gEmpresas.Clear();
    ModInicioSesion::LeeEmpresas(archivoEmpresas);
    const EmpresaPtr empresa = gEmpresas.Item(nombreCorto);
    if (!empresa) {
        salida << "No se encontró la empresa " << nombreCorto << " en " << archivoEmpresas << "\n";
        return kRespaldoFallido;
    }
    const QString base = empresa->NombreBD;
    try {
        db::Connection cnn;
        cnn.open(empresa->conexion());
        const std::optional<Programacion> p = LeerProgramacion(cnn, base);
        if (!p) {
            salida << "No hay respaldos programados para la base de datos " << base << "\n";
            return kRespaldoFallido;
        }
        // The schedule belongs to one workstation. Another one that still has a timer for this
        // database stops here, before the cycle is looked at.
        if (p->equipo.compare(estacion, Qt::CaseInsensitive) != 0) {
            salida << "El respaldo de la base de datos " << base << " lo hace el equipo " << p->equipo << "\n";
            return kOtraEstacion;
        }
        if (!TocaRespaldo(*p, ahora.date())) {
            salida << "Hoy no toca respaldar la base de datos " << base << "\n";
            return kFueraDeCiclo;
        }
        QString carpeta = RutaFisicaRespaldoEmpresa(cnn, empresa->Clave).trimmed();
        // Without a usable backup folder the copy goes to the program's own folder, so the backup
        // is still made.
        if (carpeta.isEmpty() || !QDir(carpeta).exists()) carpeta = gRutaApp;
        // The name carries no date, so successive runs for a database aim at the same file.
        const QString archivo =
            QDir(carpeta).filePath(QStringLiteral("RespaldoAutomatico_") + base + QStringLiteral(".Bak"));
        db::backupTo(cnn, archivo);
        salida << "La base de datos " << base << " fue respaldada en " << archivo << "\n";
        return kRespaldoHecho;
    } catch (const db::DbError& e) {
        salida << "No se pudo respaldar la base de datos " << base << ": " << e.description() << "\n";
        return kRespaldoFallido;
    }
}

} // namespace ProgramadorRespaldos

} // namespace talvero
