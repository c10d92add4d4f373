// The users catalogue: showing, preparing, checking, saving, deleting and printing users.
#include "admin_fixture.h"
#include "core/platform/printer.h"
#include "mainwin/catusuarios.h"

namespace talvero::test {
namespace {

// Fixture for the users window without its drawing: tests fill the fields of pantalla, call the
// same methods as the window and then read AU_Usuario. actual is the number of the user being
// worked on and cambios says whether there is something to save, so a test that bypasses the
// window's own events must keep both in step with the fields.
class CatUsuariosTest : public AdminDbTest {
protected:
    // A new user typed on the window: its number, name and password twice.
    void captura(CatUsuarios& c, int numero, const QString& nombre, const QString& clave, const QString& confirmacion)
    {
        c.pantalla.numero = QString::number(numero);
        // Set together with the number box. Leaving the box through SaleDeNumero could instead ask
        // which number to use.
        c.actual = numero;
        c.pantalla.nombre = nombre;
        c.pantalla.clave = clave;
        c.pantalla.confirmacion = confirmacion;
        c.cambios = true;
    }
    static QString claveGuardada(int id)
    {
        // A NULL password and an empty one both read as an empty string here.
        return valor(QStringLiteral("SELECT Usuario_Password FROM AU_Usuario WHERE Usuario_ID = ?"), {id}).toString();
    }
};

TEST_F(CatUsuariosTest, AnEmptyTableOpensOnTheSupervisorAndItsFirstSaveMakesTheAdministratorsGroup)
{
    CatUsuarios c;
    c.Abre();
    EXPECT_EQ(c.actual, 1);
    EXPECT_EQ(c.pantalla.nombre, QStringLiteral("Supervisor"));
    // The first user has to be the supervisor, number 1, so with an empty table neither the name
    // nor the number can be changed.
    EXPECT_FALSE(c.pantalla.nombreHabilitado);
    EXPECT_FALSE(c.pantalla.numeroHabilitado);
    EXPECT_TRUE(c.pantalla.sinClaveVisible);
    EXPECT_EQ(c.pantalla.panelEstado,
              QStringLiteral("No hay usuarios registrados, favor de agregar el usuario Supervisor"));
    EXPECT_EQ(c.almacenes, QStringList{QStringLiteral("0 Todos")});

    // Ticking this replaces the two password boxes, so the save goes through with both blank and
    // stores an empty password.
    c.pantalla.sinClave = true;
    ASSERT_TRUE(c.GuardaUsuario()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(claveGuardada(1), QString());
    // The group did not exist either: this one save creates group 1 and puts the supervisor in it.
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = 1")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = 1")).toString(),
              QStringLiteral("Supervisores"));
    // The mark is checked through the function that interprets it together with the group number,
    // not by its raw text.
    EXPECT_TRUE(MenuModulo::EsGrupoAdministradores(
        valor(QStringLiteral("SELECT grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = 1")).toString(), 1));
    EXPECT_EQ(valor(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora")).toString(),
              QStringLiteral("Usuario: 1 Nombre: Supervisor"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(CatUsuariosTest, APasswordIsStoredAsAHashAndNeverComesBackToTheScreen)
{
    usuario(1, QStringLiteral("Supervisor"));
    CatUsuarios c;
    c.Abre();
    c.Nuevo();
    EXPECT_EQ(c.actual, 2);
    // One entry has spaces around it and the other has not. They must still match, and the stored
    // hash must match the trimmed word. The apostrophe in the name must reach the table unchanged.
    captura(c, 2, QStringLiteral("O'Brien"), QStringLiteral(" secreta "), QStringLiteral("secreta"));
    ASSERT_TRUE(c.GuardaUsuario());

    // Kept to compare with the column after the next save, since the password itself cannot be
    // read back.
    const QString hash = claveGuardada(2);
    EXPECT_TRUE(MenuModulo::EsHashClave(hash));
    EXPECT_FALSE(hash.contains(QStringLiteral("secreta")));
    EXPECT_TRUE(MenuModulo::ClaveCoincide(hash, QStringLiteral("secreta"), 2));
    EXPECT_EQ(valor(QStringLiteral("SELECT Usuario_Nombre FROM AU_Usuario WHERE Usuario_ID = 2")).toString(),
              QStringLiteral("O'Brien"));
    EXPECT_TRUE(c.pantalla.clave.isEmpty());

    // Shown again: the boxes stay blank; saving a change with them blank keeps the password.
    c.Primero();
    c.Siguiente();
    EXPECT_EQ(c.actual, 2);
    EXPECT_TRUE(c.pantalla.clave.isEmpty());
    EXPECT_TRUE(c.pantalla.confirmacion.isEmpty());
    // A change to another field with both password boxes blank. Blank means "keep the password"
    // for a user who has one, so the stored hash must stay identical; hashing the blank boxes
    // would lock the user out.
    c.pantalla.vigente = false;
    c.Edita();
    ASSERT_TRUE(c.GuardaUsuario());
    EXPECT_EQ(claveGuardada(2), hash);
    EXPECT_EQ(valor(QStringLiteral("SELECT Usuario_Vigente FROM AU_Usuario WHERE Usuario_ID = 2")).toInt(), 0);

    // A new password typed twice replaces it.
    c.pantalla.clave = c.pantalla.confirmacion = QStringLiteral("otra");
    ASSERT_TRUE(c.GuardaUsuario());
    EXPECT_TRUE(MenuModulo::ClaveCoincide(claveGuardada(2), QStringLiteral("otra"), 2));
    // Two saves changed an existing user: the one that cleared vigente and the one with the new
    // password. The save that created the user is not logged under action 3.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM GEN_Bitacora WHERE BIT_Accion = 3")), 2);
}

TEST_F(CatUsuariosTest, AnInvalidCaptureShowsItsMessagesJoinedAndWritesNothing)
{
    usuario(1, QStringLiteral("Supervisor"));
    usuario(2, QStringLiteral("Ñandú"));
    struct Caso {
        const char* nombre;
        const char* clave;
        const char* confirmacion;
        const char* mensaje;
        // Whether the refusal empties the password boxes. It does for a mismatch or a repeated
        // name, and not when something is simply missing, so what was typed can be completed.
        bool clavesBlanqueadas;
    };
    // The name check ignores case, accented letters included: "ñANDÚ" collides with "Ñandú". The
    // last case breaks two rules at once and expects one message with both texts, the password
    // first, joined by a comma without a space.
    const Caso casos[] = {
        {"PEDRO", "uno", "dos", "La contraseña no coincide con la confirmación de contraseña", true},
        {"PEDRO", "uno", "", "Favor de proporcionar la contraseña y la confirmación de la misma", false},
        {"ñANDÚ", "uno", "uno", "El nombre de usuario ya existe, por favor especifique otro", true},
        {"supervisor", "uno", "uno", "El nombre de usuario ya existe, por favor especifique otro", true},
        {"", "uno", "uno", "Favor de proporcionar el nombre del usuario", false},
        {"", "", "",
         "Favor de proporcionar la contraseña y la confirmación de la misma,"
         "Favor de proporcionar el nombre del usuario",
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensaje);
        // Each case starts with no messages, so the size of 1 below counts only its own.
        ui.clear();
        CatUsuarios c;
        c.Abre();
        captura(c, 3, QString::fromUtf8(caso.nombre), QString::fromUtf8(caso.clave),
                QString::fromUtf8(caso.confirmacion));
        EXPECT_FALSE(c.GuardaUsuario());
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.lastMessage().text, QString::fromUtf8(caso.mensaje));
        // Masked because the style can also carry button flags besides the icon.
        EXPECT_EQ(ui.lastMessage().style & vbCritical, vbCritical);
        // A box that was typed empty is empty afterwards whatever the refusal does, so the flag
        // decides only the cases with a password typed.
        EXPECT_EQ(c.pantalla.clave.isEmpty(), caso.clavesBlanqueadas || QString::fromUtf8(caso.clave).isEmpty());
        // The refused capture is still pending, so the user can correct it and save again.
        EXPECT_TRUE(c.cambios);
        EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_Usuario WHERE Usuario_ID = 3")), 0);
    }
}

TEST_F(CatUsuariosTest, OnlyTheSupervisorMayGoWithoutPasswordAndItsOwnNameStillPasses)
{
    usuario(1, QStringLiteral("Supervisor"));
    CatUsuarios c;
    c.Abre();
    EXPECT_TRUE(c.pantalla.sinClave); // stored without password
    EXPECT_FALSE(c.pantalla.clavesHabilitadas);
    c.Edita();
    // The duplicate search has to leave out the user being saved; otherwise no existing user could
    // be saved without changing the name.
    EXPECT_TRUE(c.GuardaUsuario()); // its own unchanged name is no duplicate
    EXPECT_TRUE(c.pantalla.numeroHabilitado);

    c.Nuevo();
    captura(c, 2, QStringLiteral("LUIS"), QString(), QString());
    // Set by hand although the box belongs to user 1 alone. The save must ignore it and ask for a
    // password.
    c.pantalla.sinClave = true; // not offered for user 2: read as unticked
    EXPECT_FALSE(c.GuardaUsuario());
    EXPECT_EQ(ui.lastMessage().text, CatUsuarios::kFaltaClave);
}

TEST_F(CatUsuariosTest, SavingAUserLeavesTheSessionsOwnCostCentresAlone)
{
    usuario(1, QStringLiteral("Supervisor"));
    gUsuarioID = 1;
    // The centres of the user who is logged in. Saving another user's centres must not touch this
    // global list.
    gCCostosUsuario = {QStringLiteral("01")};
    CatUsuarios c;
    c.Abre();
    // Replaces the list after opening, so the ticks below are positions in these two entries.
    c.centros = {QStringLiteral("02 - Obras"), QStringLiteral("03 - Agua")};
    c.Nuevo();
    captura(c, 2, QStringLiteral("ANA"), QStringLiteral("x"), QStringLiteral("x"));
    c.pantalla.centros = {0, 1};
    ASSERT_TRUE(c.GuardaUsuario());
    // Only the code before " - " is stored, joined by "&": entries 0 and 1 give "02&03".
    EXPECT_EQ(valor(QStringLiteral("SELECT Usuario_CCostos FROM AU_Usuario WHERE Usuario_ID = 2")).toString(),
              QStringLiteral("02&03"));
    EXPECT_EQ(gCCostosUsuario, QStringList{QStringLiteral("01")});

    // Shown again, the stored codes tick their entries; Null ticks only a centre coded "00".
    c.Ultimo();
    EXPECT_EQ(c.pantalla.centros, (QSet<int>{0, 1}));
    // Changes the row behind the window's back, so CargaUsuario has to read it again to show the
    // two NULLs.
    gCnn.execute(
        QStringLiteral("UPDATE AU_Usuario SET Usuario_CCostos = NULL, Usuario_Vigente = NULL WHERE Usuario_ID = 2"));
    // Goes to position 2, and that is the one position ticked afterwards.
    c.centros << QStringLiteral("00 - General");
    c.CargaUsuario();
    EXPECT_EQ(c.pantalla.centros, (QSet<int>{2}));
    // A NULL Usuario_Vigente counts as not current, here and in the report.
    EXPECT_FALSE(c.pantalla.vigente);
}

TEST_F(CatUsuariosTest, ANumberNeitherStoredNorNextAsksWhichToUse)
{
    usuario(1, QStringLiteral("Supervisor"));
    usuario(2, QStringLiteral("ANA"));
    for (const auto& [respuesta, esperado] : {std::pair{vbYes, 3}, std::pair{vbNo, 9}, std::pair{vbCancel, 9}}) {
        CatUsuarios c;
        c.Abre();
        // Puts ANA on the screen, so that after the answer a kept screen (ANA) can be told from a
        // prepared one (blank name).
        c.Ultimo();
        ui.answer(respuesta);
        // Users 1 and 2 are stored, so 3 is the next number and 9 is neither. Yes takes 3, No
        // keeps 9, and Cancel also leaves actual at 9 but prepares nothing.
        c.pantalla.numero = QStringLiteral("9");
        c.SaleDeNumero();
        EXPECT_EQ(ui.lastMessage().text,
                  QStringLiteral("El número de usuario sugerido para registrar un nuevo usuario es 3, ¿desea usar el "
                                 "número sugerido?"));
        EXPECT_EQ(c.actual, esperado);
        // Cancel leaves the screen as it was; the other answers prepare a new user.
        EXPECT_EQ(c.pantalla.nombre, respuesta == vbCancel ? QStringLiteral("ANA") : QString());
    }
}

TEST_F(CatUsuariosTest, NavigationStopsAtTheEndsAndDeletingRemovesTheRightsFirst)
{
    usuario(1, QStringLiteral("Supervisor"));
    // The gap between 1 and 5 shows that moving goes from one stored user to the next and does not
    // count numbers.
    usuario(5, QStringLiteral("ANA"));
    derecho(5, 11, QStringLiteral("PERMITIR"));
    CatUsuarios c;
    c.Abre();
    c.Anterior();
    EXPECT_EQ(c.actual, 1);
    c.Ultimo();
    c.Siguiente();
    EXPECT_EQ(c.actual, 5);

    // Only actual changes while the boxes still show ANA. The refusal names Supervisor, so the
    // deletion goes by actual and not by the text on the screen.
    c.actual = 1;
    ui.answer(vbOK);
    c.EliminaUsuario();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El usuario Supervisor no puede ser eliminado"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_Usuario")), 2);

    c.Ultimo();
    ui.answer(vbOK);
    c.EliminaUsuario();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_Usuario WHERE Usuario_ID = 5")), 0);
    // No right may outlive its user: a later user given number 5 would inherit it.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_DerechosUsuario")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT BIT_Descripcion FROM GEN_Bitacora WHERE BIT_Accion = 2")).toString(),
              QStringLiteral("Usuario: 5 Nombre: ANA"));
    EXPECT_EQ(c.actual, 1); // the last user left
}

TEST_F(CatUsuariosTest, TheOnlyCurrentAdministratorCannotBeLeftOutOfTheAdministration)
{
    menuBasico(); // option 11 opens the users window
    grupo(1, QStringLiteral("Supervisores"), true);
    usuario(1, QStringLiteral("Supervisor"), 1);
    usuario(5, QStringLiteral("ANA"));
    // ANA has a password from the start but no right to option 11 yet, so she does not count as an
    // administrator and the supervisor is the only one.
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Password = ? WHERE Usuario_ID = 5"),
                 {MenuModulo::HashClaveUsuario(QStringLiteral("clave5"))});
    CatUsuarios c;
    c.Abre(); // the supervisor, without a password
    // Making the supervisor not current would leave nobody able to manage users, so the save is
    // refused and the row stays as it was.
    c.pantalla.vigente = false;
    c.cambios = true;
    EXPECT_FALSE(c.GuardaUsuario());
    EXPECT_EQ(ui.lastMessage().text, Administracion::kUltimoAdministrador);
    EXPECT_TRUE(
        MenuModulo::NzBooleano(valor(QStringLiteral("SELECT Usuario_Vigente FROM AU_Usuario WHERE Usuario_ID = 1"))));
    EXPECT_TRUE(c.cambios); // what was typed stays

    // With ANA able to open the users window, the supervisor may stop being current...
    derecho(5, 11, QStringLiteral("PERMITIR"));
    ASSERT_TRUE(c.GuardaUsuario()) << ui.lastMessage().text.toStdString();
    EXPECT_FALSE(
        MenuModulo::NzBooleano(valor(QStringLiteral("SELECT Usuario_Vigente FROM AU_Usuario WHERE Usuario_ID = 1"))));

    // ...and then ANA can neither stop being current nor be deleted.
    c.Ultimo();
    ASSERT_EQ(c.actual, 5);
    // The supervisor is still stored and still in the administrators' group, but is no longer
    // current and so does not count. That leaves ANA as the last one, whichever way she would be
    // removed.
    c.pantalla.vigente = false;
    EXPECT_FALSE(c.GuardaUsuario());
    EXPECT_EQ(ui.lastMessage().text, Administracion::kUltimoAdministrador);
    ui.answer(vbOK);
    c.EliminaUsuario();
    EXPECT_EQ(ui.lastMessage().text, Administracion::kUltimoAdministrador);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_Usuario WHERE Usuario_ID = 5")), 1);
}

TEST_F(CatUsuariosTest, TheSaveQuestionLetsTheActionGoOnOnlyAfterASaveOrNo)
{
    usuario(1, QStringLiteral("Supervisor"));
    CatUsuarios c;
    c.Abre();
    c.Nuevo();
    // The empty name makes the save fail, which is what answering Yes needs to run into here.
    captura(c, 2, QString(), QStringLiteral("a"), QStringLiteral("a"));
    ui.answer(vbYes);
    EXPECT_FALSE(c.PreguntaGuardar()); // the save was refused: the action (closing too) waits
    // A missing name does not empty the password boxes, so the capture is still complete on the
    // screen.
    EXPECT_EQ(c.pantalla.clave, QStringLiteral("a"));
    ui.answer(vbNo);
    EXPECT_TRUE(c.PreguntaGuardar());
    // No drops the pending change, so the same question does not come up again for it.
    EXPECT_FALSE(c.cambios);
}

TEST_F(CatUsuariosTest, TheReportListsEveryUserWithItsCurrentMark)
{
    usuario(1, QStringLiteral("Supervisor"));
    usuario(2, QStringLiteral("LUIS"));
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Vigente = NULL WHERE Usuario_ID = 2"));
    PrinterControl impresora;
    PrintJob trabajo;
    // Takes the finished job in place of a real printer, so the page can be read as text.
    impresora.setSalida([&](const PrintJob& j) { trabajo = j; });
    CatUsuarios c;
    ASSERT_TRUE(c.ImprimeUsuarios(impresora));
    const QString pagina = trabajo.pageText(1);
    EXPECT_TRUE(pagina.contains(QStringLiteral("Reporte de Usuarios")));
    // The three columns line up by character count. Nombre starts after 20 characters and Vigente
    // after 71: 20 + 6 + 45 in the heading, 20 + 10 + 41 for Supervisor and 20 + 4 + 47 for LUIS.
    // A change in one width must be made in all of them.
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("        Clave       Nombre") + QString(45, u' ') + QStringLiteral("Vigente")));
    EXPECT_TRUE(
        pagina.contains(QStringLiteral("             1      Supervisor") + QString(41, u' ') + QStringLiteral("Si")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("             2      LUIS") + QString(47, u' ') + QStringLiteral("No")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("        Total de registros: 2")));
}

} // namespace
} // namespace talvero::test
