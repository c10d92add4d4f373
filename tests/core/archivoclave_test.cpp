// Passcode files and the passcode dialog's rules.
#include "core/sesion/archivoclave.h"
#include "core/archivoclave_fixture.h"
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "support/archivos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using test::escribeBytes;
using test::leeBytes;

// Exercises the passcode file and the rules that judge a typed passcode, on a file of its own in a
// temporary folder. Tests fill the file through GrabaArchivoClave or with raw bytes, build a
// ValidacionClave through dialogo(), call Activa() and then compare the verdicts of Evalua(). Each
// ValidacionClave stands for one showing, with its own failure count and the passcode it read.
// Beeps and messages go to the scripted interface, where the tests count them.
class ArchivoClaveTest : public test::ArchivoClaveFixture {
protected:
    ValidacionClave dialogo()
    {
        return ValidacionClave(ruta, ClaveRespaldo(ruta, QLatin1String(kRespaldoAutUsuarioCaja)));
    }

    // Declared before `instalada`, which takes its address: members are destroyed in reverse
    // order, so the installed pointer never outlives the object.
    ScriptedUi ui;
    ScopedUi instalada{&ui};
};

TEST_F(ArchivoClaveTest, EachCharacterIsStoredOneHundredCodesHigher)
{
    // Ten characters are typed and six are stored: the two blanks at each end go, the one inside
    // stays and is coded as 132.
    ASSERT_TRUE(GrabaArchivoClave(ruta, QStringLiteral("  Ab1 <z  ")));
    // "A"=65 -> 165, "b"=98 -> 198, "1"=49 -> 149, " "=32 -> 132, "<"=60 -> 160, "z"=122 -> 222
    EXPECT_EQ(leeBytes(ruta), QByteArray("\xA5\xC6\x95\x84\xA0\xDE\r\n"));
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Ab1 <z"));
    // Only codes 32 to 155 fit: an accented letter is refused and the file stays as it was.
    EXPECT_FALSE(GrabaArchivoClave(ruta, QStringLiteral("año")));
    // The ñ is code 241, and 241 + 100 = 341 does not fit in a byte; 155 is the last code that
    // does, as 255.
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Ab1 <z"));
}

TEST_F(ArchivoClaveTest, ReadingTakesTheTrimmedFirstLine)
{
    // The trailing blanks are plain bytes 32, not the coded 132, so they are padding and no part
    // of the passcode. The second line would read "AA" and must not be joined to the first.
    escribeBytes(ruta, QByteArray("\xB4\xB5\xB6  \r\n\xA5\xA5\r\n")); // "PQR", trailing blanks, a second line
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("PQR"));
    // A missing file reads as an empty passcode instead of failing.
    EXPECT_EQ(LeeArchivoClave(dir.filePath(QStringLiteral("no.PSW"))), QString());
}

TEST_F(ArchivoClaveTest, EmptyOrAbsentFileAcceptsOnlyTheFallbackInAnyCase)
{
    ValidacionClave d = dialogo();
    d.Activa();
    EXPECT_TRUE(QFile::exists(ruta)); // created empty on activation
    EXPECT_EQ(leeBytes(ruta), QByteArray());
    EXPECT_EQ(d.Evalua(QStringLiteral("tvn4826rb")), ValidacionClave::Juicio::Aceptada);
    EXPECT_EQ(d.Evalua(QStringLiteral("  TVN4826RB  ")), ValidacionClave::Juicio::Aceptada);
    // The stored passcode is empty here, yet an empty entry does not count as matching it.
    EXPECT_EQ(d.Evalua(QString()), ValidacionClave::Juicio::Reintentar);
}

TEST_F(ArchivoClaveTest, StoredPasscodeCountsCaseAndThreeFailuresEndTheShowing)
{
    ASSERT_TRUE(GrabaArchivoClave(ruta, QStringLiteral("Secreto")));
    ValidacionClave d = dialogo();
    d.Activa();
    // Failure one: the stored passcode is compared with its case, unlike the fallback.
    EXPECT_EQ(d.Evalua(QStringLiteral("secreto")), ValidacionClave::Juicio::Reintentar);
    EXPECT_EQ(d.Evalua(QStringLiteral("otra")), ValidacionClave::Juicio::Reintentar);
    // The first two failures only beep; the message is kept for the one that ends the showing.
    EXPECT_EQ(ui.beeps(), 2);
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(d.Evalua(QStringLiteral(" Secreto ")), ValidacionClave::Juicio::Aceptada);
    // The fallback opens the dialog even when the file holds a passcode, and still in any case.
    EXPECT_EQ(d.Evalua(QStringLiteral("Tvn4826Rb")), ValidacionClave::Juicio::Aceptada);
    // The count does not reset within one showing.
    EXPECT_EQ(d.Evalua(QStringLiteral("mal")), ValidacionClave::Juicio::Agotada);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS"));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("CONTRASEÑA"));
    EXPECT_EQ(ui.lastMessage().style, vbInformation);
}

TEST_F(ArchivoClaveTest, OnlyBlanksAroundAPasscodeAreDropped)
{
    ASSERT_TRUE(GrabaArchivoClave(ruta, QStringLiteral("Secreto")));
    ValidacionClave d = dialogo();
    d.Activa();
    // A tab is part of what was typed: it is not the passcode.
    EXPECT_EQ(d.Evalua(QStringLiteral("Secreto\t")), ValidacionClave::Juicio::Reintentar);
    EXPECT_EQ(d.Evalua(QStringLiteral("\tSecreto")), ValidacionClave::Juicio::Reintentar);
    // Two failures have been counted, one short of the limit, so this entry is still judged on its
    // own.
    EXPECT_EQ(d.Evalua(QStringLiteral("  Secreto ")), ValidacionClave::Juicio::Aceptada);

    // A new passcode keeps its tab, which the file cannot hold: it is refused, nothing changes.
    EXPECT_TRUE(ValidacionClave::ValidaNueva(QStringLiteral("\t")));
    // The outer blanks go and "Otra" plus the tab remains; a tab is code 9, below the lowest code
    // the file takes, 32.
    EXPECT_FALSE(GrabaArchivoClave(ruta, QStringLiteral(" Otra\t ")));
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Secreto"));
}

TEST_F(ArchivoClaveTest, FallbackIsASettingWithTheBuiltInDefault)
{
    // Saved before dialogo() is called, which is where the fallback is obtained.
    SaveSetting(QLatin1String(kSeccionClaves), QStringLiteral("AutUsuarioCaja"), QStringLiteral("OTRA2024"));
    ValidacionClave d = dialogo();
    d.Activa();
    // The setting replaces the built-in fallback; it is not a second one beside it.
    EXPECT_EQ(d.Evalua(QStringLiteral("TVN4826RB")), ValidacionClave::Juicio::Reintentar);
    EXPECT_EQ(d.Evalua(QStringLiteral("otra2024")), ValidacionClave::Juicio::Aceptada);
}

TEST_F(ArchivoClaveTest, NewPasscodeAppliesFromTheNextShowing)
{
    ValidacionClave d = dialogo();
    d.Activa();
    ASSERT_EQ(d.Evalua(QStringLiteral("TVN4826RB")), ValidacionClave::Juicio::Aceptada);

    EXPECT_FALSE(ValidacionClave::ValidaNueva(QStringLiteral("   ")));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe de especificar CONTRASEÑA, Verifique..."));
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    // An empty confirmation has a message of its own, distinct from the one for two passcodes that
    // differ.
    EXPECT_FALSE(ValidacionClave::ValidaConfirmacion(QStringLiteral("Nueva1"), QString()));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Debe de especificar CONTRASEÑA para comprobar, Verifique..."));
    EXPECT_FALSE(ValidacionClave::ValidaConfirmacion(QStringLiteral("Nueva1"), QStringLiteral("nueva1")));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("La contraseña NO ES IGUAL a la que dió inicialmente, intente de nuevo..."));
    ASSERT_TRUE(ValidacionClave::ValidaNueva(QStringLiteral(" Nueva1 ")));
    ASSERT_TRUE(ValidacionClave::ValidaConfirmacion(QStringLiteral(" Nueva1 "), QStringLiteral(" Nueva1 ")));
    ASSERT_TRUE(d.CambiaClave(QStringLiteral(" Nueva1 ")));
    EXPECT_EQ(LeeArchivoClave(ruta), QStringLiteral("Nueva1")); // stored without the blanks

    // This showing keeps the passcode it read; the next one needs the new passcode.
    EXPECT_EQ(d.Evalua(QStringLiteral("Nueva1")), ValidacionClave::Juicio::Reintentar);
    // A second object stands for the next showing: its Activa() reads the file again and finds the
    // changed passcode.
    ValidacionClave siguiente = dialogo();
    siguiente.Activa();
    EXPECT_EQ(siguiente.Evalua(QStringLiteral("Nueva1")), ValidacionClave::Juicio::Aceptada);
    EXPECT_EQ(siguiente.intentosFallidos(), 0);
}

} // namespace
} // namespace talvero
