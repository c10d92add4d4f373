// The passcodes of the authorisation lists and of purchasing: the rules as a table (master value
// in small letters, the stored passcode case-sensitive, blanks, the third failure, a missing
// file, a new passcode, a folder that cannot be written) and the refusals when no passcode can
// be asked.
#include "core/platform/settings.h"
#include "core/platform/ui.h"
#include "core/sesion/archivoclave.h"
#include "core/sesion/session.h"
#include "requests/autorizacion_claves.h"
#include "support/archivos.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using Autorizacion::ClaveLista;

// Every test gets a temporary folder that serves both as the program folder and as the home of the
// settings file, so passcode files and saved suffixes never pass from one test to the next.
class ClavesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        // The slash is added by hand because QTemporaryDir::path() ends without one.
        gDirectorioPrograma = dir.path() + u'/';
    }
    void TearDown() override
    {
        // Both settings are global and outlive the fixture, so they are reset here, before the
        // destructor of dir deletes the folder they point to.
        setSettingsFile(QString());
        gDirectorioPrograma.clear();
    }

    // The judgements of a sequence of entries in one showing of a dialog over the file.
    static QList<ValidacionClave::Juicio> juzga(const QString& ruta, const QString& maestra,
                                                const QStringList& entradas)
    {
        // Each call builds its own object, so the count of failures starts again at zero and the
        // passcode is taken from the file as it stands now.
        ValidacionClave v(ruta, maestra);
        v.Activa();
        QList<ValidacionClave::Juicio> juicios;
        for (const QString& e : entradas)
            juicios << v.Evalua(e);
        return juicios;
    }

    QTemporaryDir dir;
    // Declared before instalado, which keeps its address; members are destroyed in reverse order,
    // so the interface is uninstalled while this object still exists.
    ScriptedUi ui;
    ScopedUi instalado{&ui};
};

using J = ValidacionClave::Juicio;

TEST_F(ClavesTest, TheRulesOfTheDirectoratePasscodes)
{
    // Only the directorate suffix is saved. The master value is the directorate's number followed
    // by it, 7 and ABCDEFG giving 7ABCDEFG, while the sub-directorate list gets an empty one.
    SaveSetting(QLatin1String(kSeccionClaves), QLatin1String(Autorizacion::kSufijoDireccion),
                QStringLiteral("ABCDEFG"));
    const QString ruta = Autorizacion::RutaClaveDireccion(ClaveLista::Direccion, 7);
    const QString maestra = Autorizacion::MaestraDireccion(ClaveLista::Direccion, 7);
    EXPECT_EQ(QFileInfo(ruta).fileName(), QStringLiteral("AutDIR7.PSW"));
    EXPECT_EQ(maestra, QStringLiteral("7ABCDEFG"));
    EXPECT_EQ(Autorizacion::MaestraDireccion(ClaveLista::SubDireccion, 7),
              QString()); // its own suffix is unset

    struct Caso {
        const char* nombre;
        QByteArray archivo; // the file's line (absent when empty)
        // Typed one after another in a single showing, so failures add up; juicios holds one
        // judgement for each entry.
        QStringList entradas;
        QList<J> juicios;
    };
    const QList<Caso> casos{
        {"no file: the master value in small letters", {}, {QStringLiteral("7abcdefg")}, {J::Aceptada}},
        {"blanks around the master value count beside a stored passcode",
         CodificaClave(QStringLiteral("Pino7")) + "\r\n",
         {QStringLiteral(" 7ABCDEFG")},
         {J::Reintentar}},
        {"the stored passcode counts its case",
         CodificaClave(QStringLiteral("Pino7")) + "\r\n",
         {QStringLiteral("pino7"), QStringLiteral("Pino7")},
         {J::Reintentar, J::Aceptada}},
        {"blanks around the stored passcode are ignored",
         CodificaClave(QStringLiteral("Pino7")) + "\r\n",
         {QStringLiteral("  Pino7 ")},
         {J::Aceptada}},
        {"the master value opens beside a stored passcode",
         CodificaClave(QStringLiteral("Pino7")) + "\r\n",
         {QStringLiteral("7ABCDEFG")},
         {J::Aceptada}},
        {"the third failure ends the showing",
         {},
         {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         {J::Reintentar, J::Reintentar, J::Agotada}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The previous case's file must go, or a case with an empty archivo would be judged
        // against a passcode it did not ask for.
        QFile::remove(ruta);
        if (!c.archivo.isEmpty()) escribeBytes(ruta, c.archivo);
        // Clearing on each turn leaves only the last case's messages for the check after the loop,
        // so the case of the third failure has to stay last.
        ui.clear();
        // With a master value a missing file is no obstacle: the call creates it empty and answers
        // true.
        ASSERT_TRUE(Autorizacion::ClaveDisponible(ruta, maestra, QStringLiteral("de la DIRECCION 7")));
        EXPECT_TRUE(QFile::exists(ruta)); // a missing file is made, empty
        EXPECT_EQ(juzga(ruta, maestra, c.entradas), c.juicios);
    }
    // One message for three failures: the first two entries are refused without any.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral(
                                 "Solo se aceptan 3 intentos, LO SIENTO LAS CONTRASEÑAS QUE DIO SON INCORRECTAS")});
}

TEST_F(ClavesTest, ANewPasscodeOpensTheNextShowingAndTheOldOneNoLonger)
{
    const QString ruta = Autorizacion::RutaClaveDireccion(ClaveLista::SubDireccion, 10);
    escribeBytes(ruta, CodificaClave(QStringLiteral("Vieja1")) + "\r\n");
    // With an empty master value only the stored passcode can open, so the judgements below depend
    // on the file alone.
    ValidacionClave v(ruta, QString());
    v.Activa();
    ASSERT_EQ(v.Evalua(QStringLiteral("Vieja1")), J::Aceptada);
    ASSERT_TRUE(v.CambiaClave(QStringLiteral("Nueva12345")));
    // The new line replaces the old one; the file does not grow.
    EXPECT_EQ(leeBytes(ruta), CodificaClave(QStringLiteral("Nueva12345")) + "\r\n");
    // A fresh showing reads the changed file. The old passcode costs one of the three attempts,
    // and the new one is still accepted on the second.
    EXPECT_EQ(juzga(ruta, QString(), {QStringLiteral("Vieja1"), QStringLiteral("Nueva12345")}),
              (QList<J>{J::Reintentar, J::Aceptada}));
}

TEST_F(ClavesTest, WithoutAPasscodeOrAFolderToKeepItNothingOpens)
{
    // Neither a stored passcode nor a master value: the directorate is told so.
    const QString ruta = Autorizacion::RutaClaveDireccion(ClaveLista::Direccion, 20);
    // This test saves no suffix, so the master value is empty, and no file was written either.
    EXPECT_FALSE(Autorizacion::ClaveDisponible(ruta, Autorizacion::MaestraDireccion(ClaveLista::Direccion, 20),
                                               QStringLiteral("de la DIRECCION 20")));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se ha establecido la contraseña de la DIRECCION 20 (archivo AutDIR20.PSW), favor de "
                             "solicitarla al administrador del sistema."));
    // A program folder where no file can be made (it is a file itself).
    const QString carpetaFalsa = dir.filePath(QStringLiteral("noescarpeta"));
    // A path below a regular file cannot be created whatever rights the test runs with, which a
    // write-protected folder would not guarantee.
    escribeBytes(carpetaFalsa, "x");
    gDirectorioPrograma = carpetaFalsa + u'/';
    const QString inalcanzable = Autorizacion::RutaClaveCompras();
    // A master value exists here, yet the answer is still no, because the file can be neither made
    // nor read.
    EXPECT_FALSE(Autorizacion::ClaveDisponible(inalcanzable, Autorizacion::MaestraCompras(), QString()));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se pudo crear ni leer el archivo de contraseña AutCOMPRAS.PSW, verifique que se pueda "
                             "escribir en la carpeta del programa."));
    ValidacionClave v(inalcanzable, Autorizacion::MaestraCompras());
    EXPECT_FALSE(v.CambiaClave(QStringLiteral("Otra1")));
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("La contraseña no se pudo guardar en el archivo AutCOMPRAS.PSW, verifique que se pueda "
                             "escribir en la carpeta del programa."));
}

TEST_F(ClavesTest, PurchasingsMasterValueIsASettingZutelbinByDefault)
{
    const QString ruta = Autorizacion::RutaClaveCompras();
    // Has to be asked before SaveSetting below, while the settings file has no entry for
    // purchasing.
    EXPECT_EQ(Autorizacion::MaestraCompras(), QStringLiteral("ZUTELBIN"));
    EXPECT_EQ(juzga(ruta, Autorizacion::MaestraCompras(), {QStringLiteral("zutelbin")}), QList<J>{J::Aceptada});
    SaveSetting(QLatin1String(kSeccionClaves), QStringLiteral("AutCOMPRAS"), QStringLiteral("OTRAMAESTRA"));
    // The setting replaces the default instead of standing beside it, so zutelbin now counts as a
    // failure. The value is fetched again, which is how the change is seen.
    EXPECT_EQ(juzga(ruta, Autorizacion::MaestraCompras(), {QStringLiteral("zutelbin"), QStringLiteral("otramaestra")}),
              (QList<J>{J::Reintentar, J::Aceptada}));
}

} // namespace
} // namespace talvero::test
