// The passcode file of the cash-office authorisation in a folder of its own, with the settings
// kept in that folder too, for the tests of the passcode rules and of their dialog.
#pragma once

#include "core/sesion/archivoclave.h"
#include "core/platform/settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {

class ArchivoClaveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        ruta = dir.filePath(QLatin1String(kArchivoAutUsuarioCaja));
    }
    void TearDown() override { setSettingsFile(QString()); }

    QTemporaryDir dir;
    QString ruta;
};

} // namespace talvero::test
