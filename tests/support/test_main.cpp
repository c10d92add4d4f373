// Entry point of every test executable: a QApplication (offscreen in CTest) so that both the
// logic and the few window tests run, and the scripted Ui installed by default so no test can
// block on a dialog; the database layer's failure switch in every connection.
#include "core/db/pruebas/fallas.h"
#include "core/platform/proceso.h"
#include "core/platform/ui.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    talvero::FijaZonaHoraria();
    // Every connection goes through the failure switch, idle until a test arms it.
    talvero::db::pruebas::Instala();
    QApplication app(argc, argv);
    talvero::ScriptedUi scripted;
    talvero::ScopedUi installed(&scripted);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
