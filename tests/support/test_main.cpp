// Entry point of every test executable: a QApplication (offscreen in CTest) so that both the
// logic and the few window tests run, and the scripted Ui installed by default so no test can
// block on a dialog.
#include "core/platform/proceso.h"
#include "core/platform/ui.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    talvero::FijaZonaHoraria();
    QApplication app(argc, argv);
    talvero::ScriptedUi scripted;
    talvero::ScopedUi installed(&scripted);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
