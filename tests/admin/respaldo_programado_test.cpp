// The scheduled backup: its row and its systemd user timer (in a temporary XDG_CONFIG_HOME,
// systemctl through a recording runner), the recurrence, and the headless backup mode.
#include "admin/programador.h"
#include "admin/respaldo.h"
#include "admin/ui/frmprogramadorrespaldos.h"
#include "core/db/maintenance.h"
#include "core/sesion/empresas.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QComboBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

namespace talvero::test {
namespace {

// Stands in for the runner that starts systemctl: no process is started, the command line is
// recorded and the exit code comes from the two failure switches. In a failing enable it also
// leaves the link on disk, so that tests can check that the code under test removes it. A
// successful enable leaves no link.
class EjecutorGrabado : public EjecutorComandos {
public:
    int Ejecuta(const QString& programa, const QStringList& argumentos, QString* salida) override
    {
        // Recorded before the outcome is decided, so failing calls are listed too. Arguments are
        // joined by one blank, so one argument with a blank inside reads the same as two.
        llamadas << (programa + u' ' + argumentos.join(u' '));
        // The list is searched for a whole argument, so "disable" does not count as "enable".
        const bool habilita = argumentos.contains(QStringLiteral("enable"));
        // systemctl links the timer into timers.target.wants before it finds no service manager
        // to start it.
        if (habilita && (falla || fallaEn == u"enable")) {
            // The last argument has to be the timer's file name, as in "--user enable --now
            // talvero-respaldo-EMPRESA.timer"; it names both the link and its target.
            const QString unidades = ProgramadorRespaldos::CarpetaUnidades();
            // QFile::link creates no folders, so without this the link would silently fail to
            // appear.
            QDir().mkpath(unidades + QStringLiteral("/timers.target.wants"));
            QFile::link(unidades + u'/' + argumentos.last(),
                        unidades + QStringLiteral("/timers.target.wants/") + argumentos.last());
        }
        // The two switches differ in reach: falla fails just the enable and lets the reload and
        // the disable pass, while fallaEn fails each call that carries that argument, including
        // one made while cleaning up.
        if ((falla && habilita) || (!fallaEn.isEmpty() && argumentos.contains(fallaEn))) {
            // The caller may pass no place for the output. The tests look for this text in the
            // message shown to the user.
            if (salida) *salida = QStringLiteral("Failed to connect to bus");
            return 1;
        }
        return 0;
    }
    // Grows over the whole test; a test clears it before the step whose commands it wants to see
    // alone.
    QStringList llamadas;
    bool falla = false;
    QString fallaEn; // the systemctl command that fails, as without a service manager
};

// Tells, at the moment a message shows, whether any file is left under a folder.
class UiQueMiraArchivos : public ScriptedUi {
public:
    explicit UiQueMiraArchivos(QString carpeta) : carpeta_(std::move(carpeta)) {}
    // Takes the listing before handing the message on, so alMostrar holds what was on disk at the
    // moment the user would read it, not what is left after the call returns.
    int msgBox(const QString& text, int style, const QString& title) override
    {
        // QDir::System makes the iterator list links whose target is gone as well. Without it a
        // timer link left behind after its unit was deleted would go unnoticed.
        QDirIterator it(carpeta_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            alMostrar << it.next();
        return ScriptedUi::msgBox(text, style, title);
    }
    // Paths found at all messages so far, added up; empty means that nothing was left at any of
    // them.
    QStringList alMostrar;

private:
    QString carpeta_;
};

// A file that is missing or cannot be opened gives an empty array, so a comparison with the
// expected text fails as a mismatch.
QByteArray lee(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps the schedule away from the real user session: the units go to a temporary configuration
// folder and systemctl goes to the recording runner. Both are process-wide settings, so SetUp
// keeps the former values and TearDown puts them back. Folder and runner are members, so each test
// starts with new ones.
class ProgramadorTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        anteriorXdg_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configuracion.path().toUtf8());
        // The runner in use is replaced by a pointer to a member of this fixture, hence it has to
        // be put back before the fixture is destroyed.
        anteriorEjecutor_ = setEjecutorComandos(&ejecutor);
        // The same name that semanal() gives as the schedule's workstation.
        gNombreComputadora = QStringLiteral("SERVIDOR");
    }
    void TearDown() override
    {
        setEjecutorComandos(anteriorEjecutor_);
        // qgetenv gives an empty array for an unset variable and for an empty one; both are put
        // back as unset.
        if (anteriorXdg_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", anteriorXdg_);
        CompanyDbTest::TearDown();
    }
    QString unidad(const QString& base, const char* extension) const
    {
        // The unit's name is the escaped one, so a base such as "OTRA.2025" must go through
        // NombreUnidad and not be pasted into the path. The extension is given with its dot.
        return QDir(ProgramadorRespaldos::CarpetaUnidades())
            .filePath(ProgramadorRespaldos::NombreUnidad(base) + QLatin1String(extension));
    }
    // Weekly on Monday and Friday, every 2 weeks, from 01/03/2025 at 22:30.
    static Programacion semanal()
    {
        Programacion p;
        p.tipo = ProgramadorRespaldos::kSemanal;
        // For a weekly schedule the interval is a mask of days, from Sunday = 1, Monday = 2 up to
        // Friday = 32 and Saturday = 64; 2 + 32 = 34 is Monday and Friday.
        p.intervalo = 2 + 32;
        // For the weekly kind the factor counts weeks: one week with backups, the next without.
        p.factor = 2;
        p.inicio = QDate(2025, 3, 1);
        p.hora = QTime(22, 30);
        p.equipo = QStringLiteral("SERVIDOR");
        return p;
    }

    QTemporaryDir configuracion;
    EjecutorGrabado ejecutor;

private:
    QByteArray anteriorXdg_;
    EjecutorComandos* anteriorEjecutor_ = nullptr;
};

TEST_F(ProgramadorTest, SavingWritesTheRowAndTheUnitsAndEnablesTheTimer)
{
    const QString programa = QStringLiteral("/opt/talvero/talvero");
    // The database name identifies the units and the row, while the short name is what the service
    // passes on its command line. They differ here so that a mix-up would show in the texts below.
    ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("EMPRESA"), QStringLiteral("EMP"), semanal(),
                                                 programa, QStringLiteral("/opt/talvero")));
    // Compared byte by byte. SuccessExitStatus makes systemd take exit codes 2 and 3 as a normal
    // end, so a run that ends with one of them does not mark the service as failed.
    EXPECT_EQ(lee(unidad(QStringLiteral("EMPRESA"), ".service")),
              QByteArray("[Unit]\n"
                         "Description=Respaldo programado de la base de datos EMPRESA\n"
                         "\n"
                         "[Service]\n"
                         "Type=oneshot\n"
                         "Environment=\"TALVERO_DIR=/opt/talvero\"\n"
                         "ExecStart=\"/opt/talvero/talvero\" --respaldo-programado \"EMP\"\n"
                         "SuccessExitStatus=2 3\n"));
    // The timer carries just the days and the time: neither the start date nor the "every 2 weeks"
    // is in OnCalendar, so it fires every Monday and Friday. The run itself has to decide whether
    // the date is in cycle. Persistent makes systemd catch up on a run missed while the timer was
    // inactive.
    EXPECT_EQ(lee(unidad(QStringLiteral("EMPRESA"), ".timer")),
              QByteArray("[Unit]\n"
                         "Description=Horario del respaldo de la base de datos EMPRESA\n"
                         "\n"
                         "[Timer]\n"
                         "OnCalendar=Mon,Fri *-*-* 22:30:00\n"
                         "Persistent=true\n"
                         "Unit=talvero-respaldo-EMPRESA.service\n"
                         "\n"
                         "[Install]\n"
                         "WantedBy=timers.target\n"));
    // The order matters: the reload makes systemd read the new files, and the enable then works on
    // the unit it has just learned about.
    EXPECT_EQ(ejecutor.llamadas,
              (QStringList{QStringLiteral("systemctl --user daemon-reload"),
                           QStringLiteral("systemctl --user enable --now talvero-respaldo-EMPRESA.timer")}));
    const std::optional<Programacion> leida = ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("EMPRESA"));
    ASSERT_TRUE(leida);
    // Literal numbers instead of the constants, so that a changed constant, which would misread
    // rows already stored, makes the test fail.
    EXPECT_EQ(leida->tipo, 8);
    EXPECT_EQ(leida->intervalo, 34);
    EXPECT_EQ(leida->factor, 2);
    EXPECT_EQ(leida->inicio, QDate(2025, 3, 1));
    EXPECT_EQ(leida->hora, QTime(22, 30));
    // The time is stored as the number HHMMSS: 22:30:00 gives 22 * 10000 + 30 * 100 + 0 = 223000.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT active_start_date, active_start_time FROM GEN_RespaldoProgramado"))
                  .value(1)
                  .toInt(),
              223000);

    // Another database gets a timer of its own; the first one's stays.
    Programacion mensual;
    mensual.tipo = ProgramadorRespaldos::kMensual;
    // For a monthly schedule the interval is the day of the month, not a mask.
    mensual.intervalo = 15;
    mensual.inicio = QDate(2025, 3, 15);
    mensual.equipo = QStringLiteral("SERVIDOR");
    ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("OTRA.2025"), QStringLiteral("OTRA"), mensual,
                                                 programa, QStringLiteral("/opt/talvero")));
    EXPECT_TRUE(QFile::exists(unidad(QStringLiteral("EMPRESA"), ".timer")));
    // No time was set in this schedule, and the timer then gets midnight.
    EXPECT_TRUE(lee(unidad(QStringLiteral("OTRA.2025"), ".timer")).contains("OnCalendar=*-*-15 00:00:00\n"));
    // The dot of the database name is written as the four characters \x2e, the way systemd escapes
    // unit names.
    EXPECT_EQ(ProgramadorRespaldos::NombreUnidad(QStringLiteral("OTRA.2025")),
              QStringLiteral("talvero-respaldo-OTRA\\x2e2025"));
    EXPECT_TRUE(ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("EMPRESA")));

    // Deleting removes the timer, its files and the row; with nothing left it runs nothing.
    ejecutor.llamadas.clear();
    // The calls were cleared just before, so the first one recorded belongs to the deletion. The
    // timer is disabled by its unit name.
    ASSERT_TRUE(ProgramadorRespaldos::EliminarTarea(gCnn, QStringLiteral("EMPRESA")));
    EXPECT_EQ(ejecutor.llamadas.first(),
              QStringLiteral("systemctl --user disable --now talvero-respaldo-EMPRESA.timer"));
    EXPECT_FALSE(QFile::exists(unidad(QStringLiteral("EMPRESA"), ".timer")));
    EXPECT_FALSE(QFile::exists(unidad(QStringLiteral("EMPRESA"), ".service")));
    EXPECT_FALSE(ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("EMPRESA")));
    EXPECT_TRUE(QFile::exists(unidad(QStringLiteral("OTRA.2025"), ".timer")));
    ejecutor.llamadas.clear();
    // Deleting a schedule that no longer exists counts as success and must not call systemctl.
    ASSERT_TRUE(ProgramadorRespaldos::EliminarTarea(gCnn, QStringLiteral("EMPRESA")));
    EXPECT_TRUE(ejecutor.llamadas.isEmpty());
}

TEST_F(ProgramadorTest, AFailingSystemctlKeepsNothingOfTheNewSchedule)
{
    ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("EMPRESA"), QStringLiteral("EMP"), semanal(),
                                                 QStringLiteral("/opt/talvero/talvero"),
                                                 QStringLiteral("/opt/talvero")));
    // Kept to compare later: the failed change must give back exactly this text.
    const QByteArray temporizador = lee(unidad(QStringLiteral("EMPRESA"), ".timer"));
    // From here the reload still passes and the enable fails, so the failure comes when the new
    // files have already been announced.
    ejecutor.falla = true;
    Programacion diario;
    diario.tipo = ProgramadorRespaldos::kDiario;
    diario.intervalo = 1;
    diario.inicio = QDate(2025, 4, 1);
    diario.equipo = QStringLiteral("SERVIDOR");
    EXPECT_FALSE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("EMPRESA"), QStringLiteral("EMP"), diario,
                                                  QStringLiteral("/opt/talvero/talvero"),
                                                  QStringLiteral("/opt/talvero")));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("Failed to connect to bus")));
    // The weekly schedule was working, so a failed change to a daily one has to leave both the
    // timer file and the row as they were.
    EXPECT_EQ(lee(unidad(QStringLiteral("EMPRESA"), ".timer")), temporizador);
    EXPECT_EQ(ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("EMPRESA"))->tipo,
              ProgramadorRespaldos::kSemanal);

    // A first schedule that fails leaves neither row nor files.
    EXPECT_FALSE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("NUEVA"), QStringLiteral("N"), diario,
                                                  QStringLiteral("/opt/talvero/talvero"),
                                                  QStringLiteral("/opt/talvero")));
    EXPECT_FALSE(QFile::exists(unidad(QStringLiteral("NUEVA"), ".timer")));
    EXPECT_FALSE(ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("NUEVA")));
}

// Without a user service manager systemctl fails at the reload, or links the timer and then fails
// at its start: nothing of the schedule is left, not even while the clerk reads why.
TEST_F(ProgramadorTest, AScheduleThatFailsLeavesNoUnitLinkOrFolderBehind)
{
    Programacion diario;
    diario.tipo = ProgramadorRespaldos::kDiario;
    diario.intervalo = 1;
    diario.inicio = QDate(2025, 4, 1);
    diario.equipo = QStringLiteral("SERVIDOR");
    // The two failures come at different depths: at the reload no link exists yet, whereas the
    // failing enable has already made one that must be undone too.
    for (const char* orden : {"daemon-reload", "enable"}) {
        SCOPED_TRACE(orden);
        ejecutor.fallaEn = QString::fromLatin1(orden);
        // A new one in each round, so messages and listings start empty; ScopedUi puts it in place
        // of the fixture's own ui until the round ends.
        UiQueMiraArchivos mira(configuracion.path());
        ScopedUi instalada(&mira);
        EXPECT_FALSE(ProgramadorRespaldos::CrearTarea(gCnn, QStringLiteral("EMPRESA"), QStringLiteral("EMP"), diario,
                                                      QStringLiteral("/opt/talvero/talvero"),
                                                      QStringLiteral("/opt/talvero")));
        ASSERT_EQ(mira.messages().size(), 1);
        EXPECT_TRUE(mira.messages().first().startsWith(
            QStringLiteral("No se pudo programar el respaldo en este equipo (systemctl --user ") +
            QString::fromLatin1(orden)));
        // Requires the cleanup to come before the message. Cleaning up after the user closes it
        // would leave files listed here, even though the next check would pass.
        EXPECT_EQ(mira.alMostrar, QStringList());
        // Checks the root of the configuration folder, so the subfolders created for the units
        // must be gone as well, not just the files.
        EXPECT_TRUE(QDir(configuracion.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
        EXPECT_FALSE(ProgramadorRespaldos::LeerProgramacion(gCnn, QStringLiteral("EMPRESA")));
    }
}

// What goes into the unit is what was given: "$" would expand a variable on the command line,
// and a control character would break the file's line (a line end would add a directive).
TEST_F(ProgramadorTest, DollarsAreKeptAndControlCharactersRefused)
{
    // Called directly, with no row or file involved, to see just the escaping. The arguments are
    // program, folder, short name and database.
    const QString servicio =
        ProgramadorRespaldos::UnidadServicio(QStringLiteral("/opt/t$x/talvero"), QStringLiteral("/opt/t$x"),
                                             QStringLiteral("EMP$HOME"), QStringLiteral("EMPRESA"));
    // The line ends on both sides pin the whole line: nothing may come before ExecStart or after
    // the closing quote. A doubled "$" is how systemd writes a plain one in a command.
    EXPECT_TRUE(
        servicio.contains(QStringLiteral("\nExecStart=\"/opt/t$$x/talvero\" --respaldo-programado \"EMP$$HOME\"\n")))
        << servicio.toStdString();
    // An assignment expands no variable: there "$" is itself.
    EXPECT_TRUE(servicio.contains(QStringLiteral("\nEnvironment=\"TALVERO_DIR=/opt/t$x\"\n")))
        << servicio.toStdString();

    // Each case spoils one value and leaves the other two correct, so a refusal can come only from
    // that value. In the last one \x1b ends at the "t", which is no hexadecimal digit.
    const struct {
        const char* caso;
        QString nombreCorto, baseDatos, carpeta;
    } casos[] = {
        {"a line end in the short name", QStringLiteral("EMP\nExecStartPre=/bin/sh"), QStringLiteral("EMPRESA"),
         QStringLiteral("/opt/talvero")},
        {"a tab in the database", QStringLiteral("EMP"), QStringLiteral("EMP\tRESA"), QStringLiteral("/opt/talvero")},
        {"an escape in the folder", QStringLiteral("EMP"), QStringLiteral("EMPRESA"),
         QStringLiteral("/opt/\x1btalvero")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The fixture's ui and runner live through all the rounds; without clearing them the
        // counts below would include earlier cases.
        ui.clear();
        ejecutor.llamadas.clear();
        EXPECT_FALSE(ProgramadorRespaldos::CrearTarea(gCnn, c.baseDatos, c.nombreCorto, semanal(),
                                                      QStringLiteral("/opt/talvero/talvero"), c.carpeta));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("caracteres de control")));
        // The refusal has to come before any effect: no command, no file and no row.
        EXPECT_TRUE(ejecutor.llamadas.isEmpty());
        EXPECT_TRUE(QDir(configuracion.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System));
        EXPECT_FALSE(ProgramadorRespaldos::LeerProgramacion(gCnn, c.baseDatos));
    }
}

TEST_F(ProgramadorTest, TheUnitsPassSystemdsOwnCheck)
{
    const QString analizador = QStandardPaths::findExecutable(QStringLiteral("systemd-analyze"));
    if (analizador.isEmpty()) GTEST_SKIP() << "systemd-analyze is not installed";
    // The check reports a command that does not exist, so /opt/talvero/talvero would not do here;
    // the running test program does.
    const QString programa = QCoreApplication::applicationFilePath(); // an executable that exists
    // A blank and a dot in the second name, plus blanks in the short name and the folder, put the
    // escaping and quoting before systemd's own parser.
    for (const QString& base : {QStringLiteral("EMPRESA"), QStringLiteral("CON ESPACIO.2025")}) {
        ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, base, QStringLiteral("EMP 1"), semanal(), programa,
                                                     QStringLiteral("/opt/talvero con espacio")));
        QProcess verifica;
        verifica.start(analizador, {QStringLiteral("verify"), unidad(base, ".service"), unidad(base, ".timer")});
        ASSERT_TRUE(verifica.waitForFinished(30000));
        EXPECT_EQ(verifica.exitCode(), 0) << verifica.readAllStandardError().toStdString();
    }
}

// Needs no database or fixture: whether a date is due follows from the schedule's own fields and
// the date.
TEST(ProgramacionTest, TheRecurrenceFallsOnTheDaysOfItsCycle)
{
    auto programa = [](int tipo, int intervalo, int factor, QDate inicio) {
        Programacion p;
        p.tipo = tipo;
        p.intervalo = intervalo;
        p.factor = factor;
        p.inicio = inicio;
        return p;
    };
    // Every 3 days from 1 March: 1 and 4 March are due, 2 March is not. 26 February is exactly 3
    // days earlier and would fit the count, but nothing is due before the start.
    const Programacion cadaTresDias = programa(4, 3, 1, QDate(2025, 3, 1));
    // Weeks are counted as calendar weeks, not as runs of seven days from the start. Saturday 1
    // March belongs to week 0, so Monday the 3rd is already in week 1 and off cycle, and the 10th
    // and 14th are in week 2. Seven-day runs would put the 3rd in week 0 and make it due.
    const Programacion lunesYViernesCadaDos = programa(8, 34, 2, QDate(2025, 3, 1)); // a Saturday
    // Months from March 2025: April is 1 and is skipped, May is 2 and is due, and January 2026 is
    // 10, even, so due. Comparing month numbers without the year would give 1 - 3.
    const Programacion dia15CadaDosMeses = programa(16, 15, 2, QDate(2025, 3, 15));
    // 65 = 1 + 64, the two ends of the mask: Sunday and Saturday. With a factor of 1 both days are
    // due, even in the first week.
    const Programacion domingoYSabado = programa(8, 65, 1, QDate(2025, 3, 1));
    const struct {
        const Programacion* p;
        QDate dia;
        bool toca;
    } casos[] = {
        {&cadaTresDias, QDate(2025, 3, 1), true},           {&cadaTresDias, QDate(2025, 3, 2), false},
        {&cadaTresDias, QDate(2025, 3, 4), true},           {&cadaTresDias, QDate(2025, 2, 26), false},
        {&lunesYViernesCadaDos, QDate(2025, 3, 3), false}, // the week after the first: off cycle
        {&lunesYViernesCadaDos, QDate(2025, 3, 10), true},  {&lunesYViernesCadaDos, QDate(2025, 3, 14), true},
        {&lunesYViernesCadaDos, QDate(2025, 3, 11), false}, // a Tuesday
        {&dia15CadaDosMeses, QDate(2025, 3, 15), true},     {&dia15CadaDosMeses, QDate(2025, 4, 15), false},
        {&dia15CadaDosMeses, QDate(2025, 5, 15), true},     {&dia15CadaDosMeses, QDate(2025, 5, 16), false},
        {&dia15CadaDosMeses, QDate(2026, 1, 15), true}, // months counted across the year
        {&domingoYSabado, QDate(2025, 3, 1), true},         {&domingoYSabado, QDate(2025, 3, 2), true},
        {&domingoYSabado, QDate(2025, 3, 3), false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ProgramadorRespaldos::TocaRespaldo(*c.p, c.dia), c.toca) << c.dia.toString().toStdString();
}

TEST(ProgramacionTest, CaptionAndTimeAsShown)
{
    // The last four of six or five digits are minutes and seconds, so "93000", which lost its
    // leading zero as a number, is 9:30. Four digits are hours and minutes, and empty or "0" shows
    // as 24:00. The blank at the end of each text is part of the result.
    const struct {
        const char* hora;
        const char* texto;
    } horas[] = {{"143000", "14:30 Horas "}, {"93000", "9:30 Horas "}, {"13000", "1:30 Horas "},
                 {"0930", "09:30 Horas "},   {"", "24:00 Horas "},     {"0", "24:00 Horas "}};
    for (const auto& h : horas)
        EXPECT_EQ(ProgramadorRespaldos::FormatoHora(QString::fromLatin1(h.hora)), QString::fromLatin1(h.texto));
    // The blank that ends the time and the one before "cada" give the two blanks expected here. A
    // weekly caption shows the factor, 2, and not the mask 34.
    EXPECT_EQ(ProgramadorRespaldos::MostrarProgramacion(
                  QStringLiteral("01/03/2025"), ProgramadorRespaldos::FormatoHora(QStringLiteral("2230")), 8, 34, 2),
              QStringLiteral("Fecha y hora de la programación: 01/03/2025 a las 22:30 Horas  cada 2 semana(s)"));
    // A daily caption takes its number from the interval, 3, and not from the factor.
    EXPECT_EQ(ProgramadorRespaldos::MostrarProgramacion(QStringLiteral("1/1/2025"), QStringLiteral("x "), 4, 3, 1),
              QStringLiteral("Fecha y hora de la programación: 1/1/2025 a las x  cada 3 dia(s)"));
    // An empty date means that there is no schedule, whatever the other arguments say.
    EXPECT_EQ(ProgramadorRespaldos::MostrarProgramacion(QString(), QStringLiteral("x"), 16, 3, 1),
              QStringLiteral("No hay respaldos programados"));
}

// The headless mode on fixed dates: in cycle it writes the file; off cycle, or on another
// workstation, it writes nothing and says why.
TEST_F(ProgramadorTest, TheHeadlessModeBacksUpOnlyInCycleOnItsWorkstation)
{
    // Becomes the program folder, where this test puts the list of companies and expects the
    // backup.
    QTemporaryDir carpetaPrograma;
    gRutaApp = carpetaPrograma.path();
    addCompany(gCnn);
    const db::ConnectionInfo info = gCnn.info();
    CEmpresa empresa;
    empresa.Nombre = QStringLiteral("EMPRESA DE PRUEBA");
    empresa.NombreCorto = QStringLiteral("EMP");
    empresa.Clave = 1;
    empresa.ImageFile = QStringLiteral("default");
    // The company has to lead back to this test's own database. For SQLite the source is the
    // folder and the name is the file without its last extension; for a server the source is
    // "host:port" and the user and password go along.
    if (info.engine == db::Engine::SQLite) {
        empresa.DataSource = QFileInfo(info.path).absolutePath();
        empresa.NombreBD = QFileInfo(info.path).completeBaseName();
    } else {
        empresa.DataSource = info.host + u':' + QString::number(info.port);
        empresa.NombreBD = info.database;
        empresa.Usuario = info.user;
        empresa.Contrasena = info.password;
    }
    {
        // The headless mode is given just a short name and finds the company through this file.
        // The inner block closes the file, so its text is on disk before it is read.
        QFile f(QDir(gRutaApp).filePath(QLatin1String(kArchivoEmpresas)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((ModInicioSesion::LineaEmpresa(empresa) + QStringLiteral("\r\n")).toLatin1());
    }
    ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, empresa.NombreBD, QStringLiteral("EMP"), semanal(),
                                                 QStringLiteral("/opt/talvero/talvero"), gRutaApp));
    const QString archivo =
        QDir(gRutaApp).filePath(QStringLiteral("RespaldoAutomatico_") + empresa.NombreBD + QStringLiteral(".Bak"));
    // The order matters: the case that writes the backup comes last, because the file stays and
    // the other two expect none. 10 March is a Monday in cycle and the 11th a Tuesday. The last
    // case also shows that the workstation's name is compared without regard to case.
    const struct {
        QDate dia;
        const char* equipo;
        int codigo;
    } casos[] = {
        {QDate(2025, 3, 11), "SERVIDOR", ProgramadorRespaldos::kFueraDeCiclo},
        {QDate(2025, 3, 10), "CAJA1", ProgramadorRespaldos::kOtraEstacion},
        {QDate(2025, 3, 10), "servidor", ProgramadorRespaldos::kRespaldoHecho},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.equipo);
        QString texto;
        QTextStream salida(&texto);
        // The moment and the workstation come in as arguments, so the result does not depend on
        // the day or the machine the test runs on.
        EXPECT_EQ(ProgramadorRespaldos::RespaldoProgramado(QStringLiteral("EMP"), QDateTime(c.dia, QTime(22, 30)),
                                                           QString::fromLatin1(c.equipo), salida),
                  c.codigo);
        // The stream keeps its text in a buffer, so texto may still be empty before the flush.
        salida.flush();
        EXPECT_FALSE(texto.isEmpty());
        EXPECT_EQ(QFile::exists(archivo), c.codigo == ProgramadorRespaldos::kRespaldoHecho);
    }
    EXPECT_EQ(db::backupEngine(archivo), info.engine);

    QString texto;
    QTextStream salida(&texto);
    // The list holds just "EMP", so an unknown short name must end as a failed backup, not as one
    // off cycle; the date plays no part.
    EXPECT_EQ(ProgramadorRespaldos::RespaldoProgramado(QStringLiteral("NADIE"), QDateTime::currentDateTime(),
                                                       QStringLiteral("SERVIDOR"), salida),
              ProgramadorRespaldos::kRespaldoFallido);
}

TEST_F(ProgramadorTest, TheWindowShowsTheStoredScheduleInItsControls)
{
    Programacion p = semanal();
    // Sunday and Saturday, the first and last bits, so a mask read one place off would show in the
    // check boxes.
    p.intervalo = 65;
    // Stored under the name of the session's database, since the window gets no database from its
    // caller.
    ASSERT_TRUE(ProgramadorRespaldos::CrearTarea(gCnn, SQLServer().BaseDeSesion(), QStringLiteral("EMP"), p,
                                                 QStringLiteral("/opt/talvero/talvero"),
                                                 QStringLiteral("/opt/talvero")));
    frmProgramadorRespaldos w;
    EXPECT_EQ(w.cmbProgramarRespaldo->currentIndex(), 1);
    // The window is not shown here, so isVisible would be false for each control; isVisibleTo asks
    // whether the group would appear along with the window.
    EXPECT_TRUE(w.fmSemanal->isVisibleTo(&w));
    // Box i stands for the bit of value 2 to the power i, with Sunday first: 65 has bits 0 and 6
    // set, so just the first and last boxes are checked.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(w.chDia[i]->isChecked(), i == 0 || i == 6) << i;
    EXPECT_EQ(w.lblFechayHora->text(),
              QStringLiteral("Fecha y hora de la programación: 01/03/2025 a las 22:30 Horas  cada 2 semana(s)"));
}

} // namespace
} // namespace talvero::test
