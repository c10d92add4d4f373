// A company database with the menu tables on the menu module's connection, and the "temp"
// folder pointed at a folder of the test's own: menu files and option pictures are written
// there, never in the machine's own temporary folder.
#pragma once

#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "support/testdb.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {

class MenuDbTest : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        tempAnterior = qgetenv("temp");
        qputenv("temp", dir.path().toUtf8());
        MenuModulo::EstableceConexion(gCnn);
        MenuModulo::InicializaTablasMenu();
    }
    void TearDown() override
    {
        qputenv("temp", tempAnterior);
        CompanyDbTest::TearDown();
    }

    QTemporaryDir dir;
    QByteArray tempAnterior;
};

} // namespace talvero::test
