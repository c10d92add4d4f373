// The settings store standing for the registry key "Talvero 2022".
#include "core/platform/settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Checks saving, reading and deleting of settings against an ini file in a temporary directory.
// SetUp points the store at a path in a new directory and TearDown clears that path, so no value
// passes from one test to the next.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("talvero.ini")));
    }
    void TearDown() override { setSettingsFile({}); }
    QTemporaryDir dir;
};

TEST_F(SettingsTest, SavedValuesReadBackWhateverTheCaseOfSectionAndKey)
{
    // Nothing has been saved yet, so the third argument comes back as the default.
    EXPECT_EQ(GetSetting(QStringLiteral("Inicio"), QStringLiteral("UltimaEmpresa"), QStringLiteral("ninguna")),
              QStringLiteral("ninguna"));
    // The value carries a semicolon, which many ini readers take as the start of a comment; it
    // must come back whole.
    SaveSetting(QStringLiteral("Inicio"), QStringLiteral("UltimaEmpresa"), QStringLiteral("Agua Potable; sede"));
    EXPECT_EQ(GetSetting(QStringLiteral("INICIO"), QStringLiteral("ultimaempresa")),
              QStringLiteral("Agua Potable; sede"));
    SaveSetting(QStringLiteral("inicio"), QStringLiteral("ULTIMAEMPRESA"), QStringLiteral("Otra"));
    EXPECT_EQ(GetSetting(QStringLiteral("Inicio"), QStringLiteral("UltimaEmpresa")), QStringLiteral("Otra"));
}

TEST_F(SettingsTest, DeleteRemovesAKeyOrAWholeSection)
{
    SaveSetting(QStringLiteral("Vista"), QStringLiteral("a"), QStringLiteral("1"));
    SaveSetting(QStringLiteral("Vista"), QStringLiteral("b"), QStringLiteral("2"));
    // Only "a" may go, although section and key are given in another case.
    DeleteSetting(QStringLiteral("VISTA"), QStringLiteral("A"));
    EXPECT_EQ(GetSetting(QStringLiteral("Vista"), QStringLiteral("a"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(GetSetting(QStringLiteral("Vista"), QStringLiteral("b")), QStringLiteral("2"));
    DeleteSetting(QStringLiteral("vista"));
    EXPECT_EQ(GetSetting(QStringLiteral("Vista"), QStringLiteral("b"), QStringLiteral("-")), QStringLiteral("-"));
}

} // namespace
