// Talvero: the program's entry point. It installs the Qt Ui port, each area's procedures and
// windows, and runs the start-up sequence (the program's number formatting and the regional check, splash,
// start-up window with the company list) until the company list ends it.
#include "admin/programador.h"
#include "core/platform/proceso.h"
#include "core/platform/ui/qtui.h"
#include "core/platform/workstation.h"
#include "core/sesion/inicio.h"
#include "core/procedures.h"
#include "core/ui/aplicacion.h"
#include "mainwin/ui/arranque.h"

#include <QApplication>
#include <QTextStream>

namespace talvero {
void RegistraAreas();
}

int main(int argc, char* argv[])
{
    talvero::FijaZonaHoraria();
    // The scheduled backup's own mode, started by the workstation's timer: no window, the
    // outcome in the exit code and on the error output.
    if (argc == 3 && qstrcmp(argv[1], "--respaldo-programado") == 0) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Talvero 2022"));
        QCoreApplication::setOrganizationName(QStringLiteral("Talvero 2022"));
        talvero::registerCoreProcedures();
        talvero::FijaCarpetaPrograma();
        QTextStream salida(stderr);
        return talvero::ProgramadorRespaldos::RespaldoProgramado(QString::fromLocal8Bit(argv[2]),
                                                                 QDateTime::currentDateTime(),
                                                                 talvero::workstationName().left(30).trimmed(), salida);
    }
    talvero::Aplicacion app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero 2022"));
    QApplication::setOrganizationName(QStringLiteral("Talvero 2022"));
    QApplication::setApplicationVersion(QStringLiteral(TALVERO_VERSION));

    // The standard dialogs (files, printing) in Spanish, as the program's own windows.
    talvero::CargaTraduccionesQt();

    talvero::QtUi qtUi;
    talvero::setUi(&qtUi);
    talvero::registerCoreProcedures();
    // Each area's procedures and the windows its menu options open (areas.cpp, generated).
    talvero::RegistraAreas();

    // The windows come and go (list, login, main window); only the list's exit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);
    talvero::Arranque arranque;
    QObject::connect(&arranque, &talvero::Arranque::terminado, &app, &QApplication::quit, Qt::QueuedConnection);
    if (!arranque.Inicia()) return 1;
    return QApplication::exec();
}
