// The rights window: the ticks a user or group shows, the tick rules, and what a save writes.
#include "admin_fixture.h"
#include "mainwin/permisosmenu.h"

namespace talvero::test {
namespace {

// The tests share one small tree of eight nodes: bar 1 holds submenu 10 (options 11 and 12) and
// submenu 20 (option 21), and bar -1 holds -2, which runs the same command as 11. Users 1 and 7
// belong to the administrators' group 1, users 4 and 5 to group 3, and user 6 starts in no group,
// so a load of 6 depends on its own rows alone.
class PermisosTest : public AdminDbTest {
protected:
    void SetUp() override
    {
        AdminDbTest::SetUp();
        menuBasico();
        grupo(1, QStringLiteral("Supervisores"), true);
        grupo(3, QStringLiteral("Compras"), false);
        usuario(1, QStringLiteral("Supervisor"), 1);
        usuario(4, QStringLiteral("BETO"), 3);
        usuario(5, QStringLiteral("CARLA"), 3);
        usuario(6, QStringLiteral("DANIEL"));
        usuario(7, QStringLiteral("ELENA"), 1);
    }
    // Types the id into the user box and loads it, as the window would. The state comes back by
    // value, so a test can hold several loads side by side; an id that does not exist still
    // returns an object, and the refusal is seen in the message shown.
    static PermisosMenu cargaUsuario(int u)
    {
        PermisosMenu p;
        p.cajaUsuario = QString::number(u);
        p.CargaSeleccion();
        return p;
    }
    // Takes a node id, not a position: Indice finds the position that nodos.at() needs, so the
    // load must have filled the tree with that id first.
    static bool marcado(const PermisosMenu& p, int id) { return p.nodos.at(p.Indice(id)).marcado; }
};

TEST_F(PermisosTest, AUsersTicksComeFromItsRowsAndABarIsTickedOnlyWhenAllItsNodesAre)
{
    derecho(6, 11, QStringLiteral("PERMITIR"));
    derecho(6, 12, QStringLiteral("NEGAR"));
    // The row is filed under user 6, but its text was ciphered for user 7. The access text is tied
    // to the user as well as to the option, so this PERMITIR does not count and 21 stays unticked
    // below.
    gCnn.execute(QStringLiteral("INSERT INTO AU_DerechosUsuario VALUES (6, 21, ?)"),
                 {Administracion::CifraAcceso(QStringLiteral("PERMITIR"), 21, 7)}); // another user's row
    derecho(6, -1, QStringLiteral("BARRAOCULTA"));
    PermisosMenu p = cargaUsuario(6);
    EXPECT_EQ(p.nombreUsuario, QStringLiteral("DANIEL"));
    ASSERT_EQ(p.nodos.size(), 8);
    EXPECT_EQ(p.nivelMaximo, 2);
    EXPECT_TRUE(marcado(p, 11));
    EXPECT_FALSE(marcado(p, 12));
    EXPECT_FALSE(marcado(p, 21));
    // Option 11 is ticked, but 12 and 21 are not, and one unticked node is enough to leave the bar
    // unticked.
    EXPECT_FALSE(marcado(p, 1));
    EXPECT_TRUE(p.EstaOculta(p.Indice(-1)));
    EXPECT_FALSE(p.cambios);

    // A member of an administrators' group: every option without a row shows ticked.
    PermisosMenu su = cargaUsuario(7);
    EXPECT_TRUE(marcado(su, 12));
    EXPECT_TRUE(marcado(su, 1));
    EXPECT_TRUE(marcado(su, -1));

    // User 1 is in the same group as user 7, yet loads with a label and no tree at all, so there
    // is nothing to tick.
    PermisosMenu supervisor = cargaUsuario(1);
    EXPECT_EQ(supervisor.etiquetaSu, QStringLiteral("   Usuario administrador"));
    EXPECT_TRUE(supervisor.nodos.isEmpty());

    cargaUsuario(99);
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El usuario no existe"));
}

TEST_F(PermisosTest, TickRulesFollowBarsSubmenusAndDuplicates)
{
    PermisosMenu p = cargaUsuario(6);
    // Ticking a bar ticks everything under it; the same command elsewhere follows.
    p.Marca(p.Indice(1), true);
    for (int id : {10, 11, 12, 20, 21, 1})
        EXPECT_TRUE(marcado(p, id)) << id;
    // -2 is not under bar 1: it follows 11 because both run the same command, and being the one
    // node of bar -1 it brings that bar along.
    EXPECT_TRUE(marcado(p, -2)); // "Usuarios" on the quick-launch bar
    EXPECT_TRUE(marcado(p, -1));
    EXPECT_TRUE(p.cambios);

    // Unticking the last ticked option of a submenu unticks the submenu, not the bar's others.
    p.Marca(p.Indice(21), false);
    // 21 is the sole option of submenu 20, so 20 loses its tick, and bar 1 with it; 10 keeps its
    // own because 11 and 12 are untouched.
    EXPECT_FALSE(marcado(p, 20));
    EXPECT_FALSE(marcado(p, 1));
    EXPECT_TRUE(marcado(p, 10));
    p.Marca(p.Indice(11), false);
    EXPECT_FALSE(marcado(p, -2));
    EXPECT_FALSE(marcado(p, -1));
    EXPECT_TRUE(marcado(p, 10)); // "Grupos" still ticked under it

    // Without "select all submenus" ticking a submenu ticks its ancestors, not its children.
    p.Marca(p.Indice(20), true);
    EXPECT_FALSE(marcado(p, 21));
    p.seleccionSubMenus = true;
    // Node 20 is still ticked from the step before, so it is unticked first to make the next call
    // a real change, now with the option on.
    p.Marca(p.Indice(20), false);
    p.Marca(p.Indice(20), true);
    EXPECT_TRUE(marcado(p, 21));
}

TEST_F(PermisosTest, SavingAUserWritesEveryNodeAndRebuildsTheSessionUsersMenu)
{
    // Makes the user being edited the session's own user, which is what sets reconstruirMenu after
    // the save.
    gUsuarioID = 6;
    PermisosMenu p = cargaUsuario(6);
    p.Marca(p.Indice(11), true);
    p.OcultaBarra(p.Indice(-1));
    p.OcultaBarra(p.Indice(1)); // a menu bar cannot be hidden
    ASSERT_TRUE(p.GuardaDerechos());
    const QHash<int, QString> filas = derechos(6);
    // Unticked nodes are written too, as NEGAR, so the count is that of the whole tree and not of
    // the ticks.
    EXPECT_EQ(filas.size(), 8);
    EXPECT_EQ(filas.value(11), QStringLiteral("PERMITIR"));
    EXPECT_EQ(filas.value(10), QStringLiteral("PERMITIR"));
    EXPECT_EQ(filas.value(-2), QStringLiteral("PERMITIR"));
    EXPECT_EQ(filas.value(12), QStringLiteral("NEGAR"));
    // A bar's row stores whether it shows, not its tick. Hiding bar -1 leaves the right of its
    // option -2 as PERMITIR.
    EXPECT_EQ(filas.value(1), QStringLiteral("BARRAVISIBLE"));
    EXPECT_EQ(filas.value(-1), QStringLiteral("BARRAOCULTA"));
    EXPECT_TRUE(p.reconstruirMenu);
    EXPECT_FALSE(p.cambios);
}

TEST_F(PermisosTest, AGroupMemberLeavesItsGroupOnlyWhenTheUserAgrees)
{
    PermisosMenu p = cargaUsuario(4);
    p.Marca(p.Indice(12), true);
    // The answer is queued before the call because GuardaDerechos asks its question while it runs.
    ui.answer(vbCancel);
    EXPECT_FALSE(p.GuardaDerechos());
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("Este usuario pertenece al grupo Compras si modifica los permisos, el "
                             "usuario dejara de pertenecer al grupo, ¿desea modificarlos? "));
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = 4")).toInt(), 3);
    EXPECT_TRUE(derechos(4).isEmpty());
    // Cancelling writes nothing and keeps the change pending, so the second save below needs no
    // new tick.
    EXPECT_TRUE(p.cambios);

    ui.answer(vbOK);
    ASSERT_TRUE(p.GuardaDerechos());
    EXPECT_TRUE(valor(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = 4")).isNull());
    EXPECT_EQ(derechos(4).value(12), QStringLiteral("PERMITIR"));
    EXPECT_FALSE(p.reconstruirMenu);
}

TEST_F(PermisosTest, AGroupsRightsGoToEveryMember)
{
    PermisosMenu p;
    p.CambiaModo(PermisosMenu::Modo::Grupo);
    p.cajaGrupo = QStringLiteral("1");
    p.CargaSeleccion();
    EXPECT_EQ(p.etiquetaSu, QStringLiteral("Grupo de administradores"));
    EXPECT_TRUE(p.nodos.isEmpty());

    p.cajaGrupo = QStringLiteral("3");
    p.CargaSeleccion();
    EXPECT_EQ(p.nombreGrupo, QStringLiteral("Compras"));
    ASSERT_FALSE(p.nodos.isEmpty());
    EXPECT_FALSE(marcado(p, 11)); // members without rows: every option unticked
    p.Marca(p.Indice(21), true);
    // User 5 is a member of group 3, not the group itself: saving a group must look for the
    // session user among its members.
    gUsuarioID = 5;
    ASSERT_TRUE(p.GuardaDerechos());
    for (int u : {4, 5}) {
        EXPECT_EQ(derechos(u).value(21), QStringLiteral("PERMITIR")) << u;
        EXPECT_EQ(derechos(u).value(11), QStringLiteral("NEGAR")) << u;
    }
    EXPECT_TRUE(p.reconstruirMenu); // the session user is a member

    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = NULL WHERE grupo_id = 3"));
    p.cajaGrupo = QStringLiteral("3");
    p.CargaSeleccion();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El grupo no tiene usuarios agregados"));
    p.cajaGrupo = QStringLiteral("8");
    p.CargaSeleccion();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El grupo no existe"));
}

TEST_F(PermisosTest, TheRightsCannotLeaveNoCurrentUserAbleToOpenTheUsersWindow)
{
    // The supervisors are not current: DANIEL alone may open the users window.
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Vigente = 0 WHERE grupo_id = 1"));
    derecho(6, 11, QStringLiteral("PERMITIR"));
    PermisosMenu p = cargaUsuario(6);
    ASSERT_TRUE(marcado(p, 11));
    // 11 is the right that opens the users window. Giving 12 in the same save does not make up for
    // losing it.
    p.Marca(p.Indice(11), false);
    p.Marca(p.Indice(12), true);
    EXPECT_FALSE(p.GuardaDerechos());
    EXPECT_EQ(ui.lastMessage().text, Administracion::kUltimoAdministradorPermisos);
    EXPECT_EQ(derechos(6).value(11), QStringLiteral("PERMITIR"));
    EXPECT_TRUE(p.cambios); // the ticks stay on screen
    p.Marca(p.Indice(11), true);
    ASSERT_TRUE(p.GuardaDerechos());
    EXPECT_EQ(derechos(6).value(12), QStringLiteral("PERMITIR"));

    // The same for the group he belongs to, until a supervisor is current again.
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET grupo_id = 3 WHERE Usuario_ID = 6"));
    PermisosMenu g;
    g.CambiaModo(PermisosMenu::Modo::Grupo);
    g.cajaGrupo = QStringLiteral("3");
    g.CargaSeleccion();
    // Users 4 and 5 have no rows, so this tick comes from the rows of user 6, who has just joined
    // the group.
    ASSERT_TRUE(marcado(g, 11));
    g.Marca(g.Indice(11), false);
    EXPECT_FALSE(g.GuardaDerechos());
    EXPECT_EQ(derechos(6).value(11), QStringLiteral("PERMITIR"));
    // User 1 is an administrator and counts without any rows, so the same ticks refused a moment
    // ago can now be saved.
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Vigente = 1 WHERE Usuario_ID = 1"));
    ASSERT_TRUE(g.GuardaDerechos());
    EXPECT_EQ(derechos(6).value(11), QStringLiteral("NEGAR"));
}

TEST_F(PermisosTest, AnAdministratorsGroupShowingAMembersRowsCannotBeSaved)
{
    // One stored row of a member is enough for group 1 to load a tree instead of the bare label,
    // so the refusal has to come from the save.
    derecho(7, 11, QStringLiteral("NEGAR"));
    PermisosMenu p;
    p.CambiaModo(PermisosMenu::Modo::Grupo);
    p.cajaGrupo = QStringLiteral("1");
    p.CargaSeleccion();
    ASSERT_FALSE(p.nodos.isEmpty());
    p.Marca(p.Indice(11), true);
    EXPECT_FALSE(p.GuardaDerechos());
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se pueden modificar los permisos de un grupo de administradores"));
    EXPECT_EQ(derechos(7).value(11), QStringLiteral("NEGAR"));
}

} // namespace
} // namespace talvero::test
