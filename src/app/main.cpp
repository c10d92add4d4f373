// Talvero: the program's entry point. It installs the Qt Ui port and the core's procedures and
// runs the start-up sequence (the program's number formatting and the regional check, splash,
// start-up window with the company list) until the company list ends it.
#include "core/platform/ui/qtui.h"
#include "core/procedures.h"
#include "inventory/ui/registro_inventario.h"
#include "mainwin/ui/arranque.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Without TZ, glibc reads /etc/localtime again at every local-time conversion of a date.
    if (qEnvironmentVariableIsEmpty("TZ")) qputenv("TZ", ":/etc/localtime");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Talvero 2022"));
    QApplication::setOrganizationName(QStringLiteral("Talvero 2022"));
    QApplication::setApplicationVersion(QStringLiteral(TALVERO_VERSION));

    talvero::QtUi qtUi;
    talvero::setUi(&qtUi);
    talvero::registerCoreProcedures();
    talvero::Inventario::RegistraVentanasInventario();

    // The windows come and go (list, login, main window); only the list's exit ends the process.
    QApplication::setQuitOnLastWindowClosed(false);
    talvero::Arranque arranque;
    QObject::connect(&arranque, &talvero::Arranque::terminado, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    if (!arranque.Inicia()) return 1;
    return QApplication::exec();
}
