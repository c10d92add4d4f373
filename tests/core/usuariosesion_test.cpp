// The user check of the login on a real company database, the password hashes that replace
// the legacy at-sign form, the master passcode setting and the at-sign helpers.
#include "core/platform/settings.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using MenuModulo::ResultadoUsuario;

// Checks the login against a company database: which name and password pairs are accepted, what
// the session globals hold afterwards, and how a stored legacy password is replaced by a hash. The
// fixture hands the test database's connection to gEmpresa, adds users directly by SQL, and keeps
// user and system-wide settings in a temporary directory. Most tests call VerificaUsuario and then
// read the globals or the stored password. Others cover the master passcode, a database that can't
// be reached, the kind of user, and the at-sign encoding by itself.
class UsuarioSesionTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        setSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        // VerificaUsuario works from the connection held by gEmpresa, so it has to be given the
        // one of the test database, which exists only after the base SetUp.
        gEmpresa->setConexion(gCnn.info());
    }
    void TearDown() override
    {
        // Both settings paths are global; left set, they would point later tests into a directory
        // that is removed with this fixture.
        setSettingsFile(QString());
        setSystemSettingsFile(QString());
        CompanyDbTest::TearDown();
    }

    // The password is stored exactly as passed, so each test chooses between a hash and the
    // at-sign form. An empty QVariant stores NULL, which is the default for cost centres and
    // group.
    void agregaUsuario(int id, const QString& nombre, const QString& password, const QVariant& vigente = 1,
                       const QVariant& ccostos = {}, const QVariant& grupo = {})
    {
        gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, Usuario_Password, "
                                    "Usuario_Vigente, Usuario_CCostos, grupo_id) VALUES (?, ?, ?, ?, ?, ?)"),
                     {id, nombre, password, vigente, ccostos, grupo});
    }
    // Reads the column afresh, to show whether a login rewrote it.
    QString guardada(int id)
    {
        return gCnn.execute(QStringLiteral("SELECT Usuario_Password FROM AU_Usuario WHERE Usuario_ID = ?"), {id})
            .value(0)
            .toString();
    }
    // The user's number is the cipher key, so the id passed here must be that of the row; with
    // another one the password would not match.
    static QString legado(const QString& clave, int id)
    {
        return MenuModulo::EncriptaClave(clave, QString::number(id));
    }

    QTemporaryDir dir;
};

// With no rows in AU_Usuario, name and password are not compared with anything. The login counts
// as user 1, but gUsuarioSesion stays 0, which sets it apart from a real user 1.
TEST_F(UsuarioSesionTest, EmptyUserTableAdmitsAnyoneAsUserOne)
{
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("quien sea"), QStringLiteral("lo que sea")),
              ResultadoUsuario::Aceptado);
    EXPECT_EQ(gUsuarioID, 1);
    EXPECT_EQ(gUsuarioSesion, 0);
    EXPECT_TRUE(gUsuarioVigente);
    EXPECT_EQ(gCCostosUsuario, QStringList{"00"});
    EXPECT_EQ(gUsuarioConta, 1);
    EXPECT_EQ(gAlmacenUsuario, 0);
    EXPECT_EQ(gTablasMenu, (QStringList{"AU_OpcionesGenerales", "AU_OpcionesMenu", "AU_Usuario", "AU_DerechosUsuario",
                                        "AU_GrupoUsuarios"}));
}

TEST_F(UsuarioSesionTest, HashedPasswordChecksAndLoadsTheUser)
{
    agregaUsuario(7, QStringLiteral("maria"), MenuModulo::HashClaveUsuario(QStringLiteral("Peña#2022")), 1,
                  QStringLiteral("01 001&02 003"));
    // agregaUsuario does not fill these columns, so they are set afterwards. They feed
    // gAlmacenUsuario, gUsuarioConta and gRecordarUltimaCaptura.
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Almacen = 3, Usuario_NoUserConta = 5, "
                                "Usuario_RememberLastCaptured = 1 WHERE Usuario_ID = 7"));

    // Blanks around the typed password are ignored.
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("maria"), QStringLiteral("  Peña#2022 ")),
              ResultadoUsuario::Aceptado);
    EXPECT_EQ(gUsuarioID, 7);
    EXPECT_EQ(gUsuarioSesion, 7);
    EXPECT_EQ(gAlmacenUsuario, 3);
    // The ampersand separates cost centres, while the blank inside "01 001" belongs to the code.
    EXPECT_EQ(gCCostosUsuario, (QStringList{"01 001", "02 003"}));
    EXPECT_EQ(gUsuarioConta, 5);
    EXPECT_TRUE(gRecordarUltimaCaptura);
    EXPECT_TRUE(gUsuarioVigente);

    // Each pair differs from the right one in a single respect: case of the password, no password,
    // case of the name, an unknown name. The last would match if the name were pasted into the SQL
    // unquoted.
    struct Caso {
        QString usuario, clave;
    } rechazos[] = {{"maria", "peña#2022"},
                    {"maria", ""},
                    {"MARIA ", "Peña#2022"},
                    {"nadie", "Peña#2022"},
                    {"x' OR '1'='1", "x' OR '1'='1"}};
    for (const Caso& c : rechazos) {
        EXPECT_EQ(MenuModulo::VerificaUsuario(c.usuario, c.clave), ResultadoUsuario::Rechazado)
            << c.usuario.toStdString();
        // A refusal must clear what the earlier login loaded, or user 7 would still be in force.
        // The -1 in gUsuarioSesion differs from the 0 of an empty user table or the master
        // passcode.
        EXPECT_EQ(gUsuarioID, 0);
        EXPECT_EQ(gUsuarioSesion, -1);
        EXPECT_EQ(gCCostosUsuario, QStringList{"00"});
    }
    // A refusal is told only by the return value; showing a message is left to the caller.
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(UsuarioSesionTest, LegacyAtSignPasswordLogsInOnceAndBecomesAHash)
{
    // The apostrophe in the name also checks that both the lookup and the rewrite of the password
    // cope with it.
    agregaUsuario(12, QStringLiteral("O'Brien"), legado(QStringLiteral("vieja1"), 12));
    agregaUsuario(13, QStringLiteral("sinclave"), QStringLiteral(""));

    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("O'Brien"), QStringLiteral("otra")),
              ResultadoUsuario::Rechazado);
    EXPECT_EQ(guardada(12), legado(QStringLiteral("vieja1"), 12)); // a wrong password changes nothing

    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("O'Brien"), QStringLiteral("vieja1")),
              ResultadoUsuario::Aceptado);
    const QString hash = guardada(12);
    // The successful login itself replaced the stored text; a caller has nothing more to do.
    EXPECT_TRUE(MenuModulo::EsHashClave(hash));
    EXPECT_FALSE(hash.contains(QStringLiteral("vieja1")));
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("O'Brien"), QStringLiteral("vieja1")),
              ResultadoUsuario::Aceptado);
    EXPECT_EQ(guardada(12), hash); // hashed once
    // Case still counts once the password has become a hash.
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("O'Brien"), QStringLiteral("Vieja1")),
              ResultadoUsuario::Rechazado);

    // A legacy user without a password enters with an empty one (and gets a hash of it).
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("sinclave"), QString()), ResultadoUsuario::Aceptado);
    EXPECT_TRUE(MenuModulo::EsHashClave(guardada(13)));
    // The hash of an empty password admits only an empty one; it does not leave the account open
    // to whatever is typed.
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("sinclave"), QStringLiteral("x")),
              ResultadoUsuario::Rechazado);
}

// Accepted says only that name and password match. Whether the user is current is found in
// gUsuarioVigente, which callers must check separately; 0 and NULL both read as false.
TEST_F(UsuarioSesionTest, UserNotCurrentIsToldApartAndNullsReadAsDefaults)
{
    agregaUsuario(2, QStringLiteral("baja"), legado(QStringLiteral("abc"), 2), 0);
    agregaUsuario(3, QStringLiteral("nulo"), legado(QStringLiteral("abc"), 3), QVariant());
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("baja"), QStringLiteral("abc")), ResultadoUsuario::Aceptado);
    EXPECT_FALSE(gUsuarioVigente);
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("nulo"), QStringLiteral("abc")), ResultadoUsuario::Aceptado);
    EXPECT_FALSE(gUsuarioVigente);
    // NULL cost centres become the single entry "00", and an unset accounting user becomes 1.
    EXPECT_EQ(gCCostosUsuario, QStringList{"00"});
    EXPECT_EQ(gUsuarioConta, 1);
}

TEST_F(UsuarioSesionTest, MasterPasscodeOnlyAsAHashInTheSystemWideSettings)
{
    // One user must exist, since an empty table would admit anyone and hide what is tested here.
    agregaUsuario(1, QStringLiteral("Supervisor"), MenuModulo::HashClaveUsuario(QStringLiteral("s1")));
    const QString seccion = QLatin1String(MenuModulo::kSeccionSeguridad);
    const QString llave = QLatin1String(MenuModulo::kClaveMaestraSetting);
    // No user is called "cualquiera", so this login can succeed only through the master passcode.
    auto entraComoMaestro = [] {
        return MenuModulo::VerificaUsuario(QStringLiteral("cualquiera"), QStringLiteral("Maestra#9")) ==
               ResultadoUsuario::Aceptado;
    };
    EXPECT_FALSE(entraComoMaestro()); // unset: there is none
    // An unset passcode must not be taken as an empty one that matches an empty password.
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("cualquiera"), QString()), ResultadoUsuario::Rechazado);

    // What any person using the workstation can write: the user's own settings. Neither the
    // old at-sign form nor a hash there counts.
    for (const QString& valor : {MenuModulo::EncriptaClave(QStringLiteral("Maestra#9"), QStringLiteral("quilmora")),
                                 MenuModulo::HashClaveUsuario(QStringLiteral("Maestra#9"))}) {
        // This goes to the settings.ini named in SetUp, the user's own store.
        SaveSetting(seccion, llave, valor);
        EXPECT_FALSE(entraComoMaestro()) << valor.toStdString();
    }

    // The administrator's system-wide file, holding the hash.
    QDir(dir.path()).mkdir(QStringLiteral("sistema"));
    const QString carpeta = dir.filePath(QStringLiteral("sistema"));
    const QString archivo = QDir(carpeta).filePath(QStringLiteral("Talvero 2022.conf"));
    // The permissions are set explicitly on each write, whatever the umask, so only the owner can
    // write the file. A later call therefore also undoes a looser permission set in between.
    auto escribe = [&](const QString& valor) {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Seguridad]\nClaveMaestra=" + valor.toUtf8() + "\n");
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                         QFileDevice::ReadOther);
    };
    setSystemSettingsFile(archivo);
    // The folder counts as well as the file, so its mode is fixed to writing by the owner alone.
    QFile::setPermissions(carpeta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther);
    escribe(MenuModulo::HashClaveUsuario(QStringLiteral("Maestra#9")));
    EXPECT_TRUE(entraComoMaestro());
    // The master login belongs to no row of the user table: both numbers are 0, and the user
    // counts as current.
    EXPECT_EQ(gUsuarioID, 0);
    EXPECT_EQ(gUsuarioSesion, 0);
    EXPECT_TRUE(gUsuarioVigente);
    EXPECT_EQ(gCCostosUsuario, QStringList{"00"});
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("maestra"), QStringLiteral("maestra#9")),
              ResultadoUsuario::Rechazado);

    // A file or a folder that others may write could have been changed by anyone.
    QFile(archivo).setPermissions(QFile(archivo).permissions() | QFileDevice::WriteOther);
    // The content is unchanged and still correct; the write permission for others is enough to
    // have it ignored.
    EXPECT_FALSE(entraComoMaestro());
    // Writing again restores the file's permissions, so the next refusal can come only from the
    // folder.
    escribe(MenuModulo::HashClaveUsuario(QStringLiteral("Maestra#9")));
    QFile::setPermissions(carpeta, QFile(carpeta).permissions() | QFileDevice::WriteGroup);
    EXPECT_FALSE(entraComoMaestro());
    QFile::setPermissions(carpeta, QFile(carpeta).permissions() & ~QFileDevice::WriteGroup);
    // With the folder's group write bit removed the passcode works again, which shows that this
    // bit alone caused the refusal.
    EXPECT_TRUE(entraComoMaestro());
    // Only a hash counts, even there.
    escribe(MenuModulo::EncriptaClave(QStringLiteral("Maestra#9"), QStringLiteral("quilmora")));
    EXPECT_FALSE(entraComoMaestro());
}

TEST_F(UsuarioSesionTest, UnreachableDatabaseIsReportedNotRejected)
{
    // Only gEmpresa gets the broken copy; gCnn keeps its own connection for the teardown.
    db::ConnectionInfo malo = gCnn.info();
    if (test::usingPostgres()) {
        malo.port = 1; // nothing listens there
    } else {
        // The folder no/existe is never created, so a database file can be neither opened nor made
        // there.
        malo.path = dir.filePath(QStringLiteral("no/existe/empresa.db"));
    }
    gEmpresa->setConexion(malo);
    EXPECT_EQ(MenuModulo::VerificaUsuario(QStringLiteral("a"), QStringLiteral("b")), ResultadoUsuario::SinConexion);
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Puede ser que no haya conexion de red  o No hay acceso al servidor de "
                             "Datos, verifiquelo e intentelo de nuevo "));
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    // ValidaUsuario returns a plain bool, so here a failed connection looks the same as a refusal;
    // only VerificaUsuario tells them apart.
    EXPECT_FALSE(MenuModulo::ValidaUsuario(QStringLiteral("a"), QStringLiteral("b")));
}

TEST_F(UsuarioSesionTest, OwnPasswordCheckAndTheUserKind)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (1, 'Supervisores', ?)"),
        {MenuModulo::EncriptaClave(QLatin1String(MenuModulo::kMarcaAdministradores), QStringLiteral("1"))});
    // Group 2 carries group 1's marker: keyed with another number it is no administrators' mark.
    gCnn.execute(
        QStringLiteral("INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (2, 'Compras', ?)"),
        {MenuModulo::EncriptaClave(QLatin1String(MenuModulo::kMarcaAdministradores), QStringLiteral("1"))});
    // User 1 is in the group with the valid mark, user 4 in the one with the borrowed mark, and
    // user 5 in none.
    agregaUsuario(1, QStringLiteral("Supervisor"), legado(QStringLiteral("s1"), 1), 1, {}, 1);
    agregaUsuario(4, QStringLiteral("compras"), legado(QStringLiteral("c4"), 4), 1, {}, 2);
    agregaUsuario(5, QStringLiteral("suelto"), legado(QStringLiteral("x5"), 5));

    EXPECT_TRUE(MenuModulo::ValidaClaveUsuario(QStringLiteral("compras"), QStringLiteral(" c4 ")));
    // Checking one's own password replaces the legacy form just as a login does.
    EXPECT_TRUE(MenuModulo::EsHashClave(guardada(4)));
    EXPECT_FALSE(MenuModulo::ValidaClaveUsuario(QStringLiteral("compras"), QStringLiteral("C4")));
    EXPECT_FALSE(MenuModulo::ValidaClaveUsuario(QStringLiteral("nadie"), QStringLiteral("c4")));

    // The kind depends on the group asked about. User 4 gives 2 for its own group 2 and 3 for
    // group 3; the borrowed mark does not raise it to 1. User 5, without a group, gives 3. Users 0
    // and 1 give 1 even for group 9, which does not exist.
    struct Caso {
        int usuario, grupo, tipo;
    } casos[] = {{0, 9, 1}, {1, 9, 1}, {4, 2, 2}, {4, 3, 3}, {5, 2, 3}};
    for (const Caso& c : casos) {
        // TipoUsuarioActual takes the user from this global, so no login is needed.
        gUsuarioID = c.usuario;
        EXPECT_EQ(MenuModulo::TipoUsuarioActual(c.grupo), c.tipo) << c.usuario << " " << c.grupo;
    }
}

TEST(EncriptaClaveTest, AtSignFormAroundTheCipher)
{
    // Blank text encodes to nothing at all, not to a pair of at signs.
    EXPECT_EQ(MenuModulo::EncriptaClave(QStringLiteral("   "), QStringLiteral("k")), QString());
    EXPECT_EQ(MenuModulo::EncriptaClave(QString(), QStringLiteral("k")), QString());
    EXPECT_EQ(MenuModulo::DesencriptaClave(QStringLiteral("  "), QStringLiteral("k")), QString());
    const QString guardado = MenuModulo::EncriptaClave(QStringLiteral(" Clave con blancos "), QStringLiteral("12"));
    EXPECT_TRUE(guardado.startsWith(u'@') && guardado.endsWith(u'@'));
    // The cipher keeps the length: 19 characters including the outer blanks, plus one at sign on
    // each side.
    EXPECT_EQ(guardado.size(), 2 + 19);
    // Blanks around the stored form are dropped, but those inside the at signs are part of the
    // password and come back.
    EXPECT_EQ(MenuModulo::DesencriptaClave(QStringLiteral("  ") + guardado + QStringLiteral(" "), QStringLiteral("12")),
              QStringLiteral(" Clave con blancos "));
    // A wrong key raises no error; it just yields other text, so callers must compare the result.
    EXPECT_NE(MenuModulo::DesencriptaClave(guardado, QStringLiteral("13")), QStringLiteral(" Clave con blancos "));
    // A lone at sign can't be both opening and closing mark, so it throws, whereas "@@" is a valid
    // form with nothing inside.
    EXPECT_THROW(MenuModulo::DesencriptaClave(QStringLiteral("@"), QStringLiteral("k")), std::invalid_argument);
    EXPECT_EQ(MenuModulo::DesencriptaClave(QStringLiteral("@@"), QStringLiteral("k")), QString());
}

} // namespace
} // namespace talvero
