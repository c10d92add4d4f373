// The user groups: numbering, protected items, and what a save does to groups, members and
// their rights.
#include "admin_fixture.h"
#include "mainwin/catgruposusuarios.h"

namespace talvero::test {
namespace {

// Edits user groups in memory and checks what a save leaves in the tables. Tests first put rows in
// with the fixture's helpers; then Lee loads them, the editing methods change the loaded copy and
// mark cambios, and GuardaGrupos writes it out. Groups and users are addressed by keys such as G3
// and U4. Deleting a group and changing its mark act on seleccionado, while adding and removing
// users act on resaltado, so a test must have the right one set before each call.
class GruposTest : public AdminDbTest {
protected:
    void SetUp() override
    {
        AdminDbTest::SetUp();
        // After this, group 1 is Supervisores with user 1 as its only member, which the tests
        // count on.
        menuConSupervisor();
    }
    static QVariant grupoDe(int u)
    {
        return valor(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = ?"), {u});
    }
    // Reads the groups afresh and adds the user, taken from those without a group, to the group
    // shown under `clave`.
    static void agregaAlGrupo(CatGruposUsuarios& g, const QString& clave, int usuario)
    {
        g.Lee();
        // AgregaUsuarios takes positions in libres, not user numbers, so the user is looked up
        // first. The user must be without a group: for any other the position stays -1.
        int indice = -1;
        for (int i = 0; i < g.libres.size() && indice < 0; ++i)
            if (g.libres.at(i).usuario == usuario) indice = i;
        g.resaltado = clave;
        g.AgregaUsuarios({indice});
    }
};

TEST_F(GruposTest, NewGroupsAreNumberedAfterTheTreeAndTheTable)
{
    gCnn.execute(QStringLiteral("DELETE FROM AU_Usuario"));
    gCnn.execute(QStringLiteral("DELETE FROM AU_GrupoUsuarios"));
    CatGruposUsuarios g;
    g.Lee();
    // With no groups at all, the first new one is 2, not 1.
    EXPECT_EQ(g.CreaGrupo(), QStringLiteral("G2"));

    grupo(1, QStringLiteral("Supervisores"), true);
    grupo(5, QStringLiteral("Compras"), false);
    g.Lee();
    // Numbers follow the highest one, leaving the gap from 2 to 4 unused. The second call gives G7
    // because the unsaved G6 in memory counts too.
    EXPECT_EQ(g.CreaGrupo(), QStringLiteral("G6"));
    EXPECT_EQ(g.CreaGrupo(), QStringLiteral("G7"));
    EXPECT_EQ(g.Grupo(QStringLiteral("G7"))->nombre, QStringLiteral("Nuevo grupo"));
    EXPECT_TRUE(g.cambios);
}

TEST_F(GruposTest, TheSupervisorsGroupAndTheSupervisorAreProtected)
{
    CatGruposUsuarios g;
    g.Lee();
    g.seleccionado = QStringLiteral("G1");
    // The OK is ready before the call, so the refusal cannot come from an unanswered question.
    ui.answer(vbOK);
    g.EliminaGrupo();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El grupo Supervisores no puede ser eliminado"));
    g.QuitaPrivilegios();
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("No se pueden quitar los privilegios de administrador al grupo Supervisores"));
    EXPECT_FALSE(g.PuedeRenombrar(QStringLiteral("G1")));
    g.resaltado = QStringLiteral("U1");
    g.QuitaUsuario();
    EXPECT_EQ(ui.lastMessage().text,
              QStringLiteral("El usuario Supervisor no puede dejar de pertenecer al grupo Supervisores"));
    EXPECT_EQ(g.Grupo(QStringLiteral("G1"))->miembros.size(), 1);
    EXPECT_TRUE(g.Grupo(QStringLiteral("G1"))->esAdministradores());
    EXPECT_FALSE(g.cambios);
}

TEST_F(GruposTest, ASaveWritesGroupsByParameterAndDropsOnlyDeletedOnes)
{
    grupo(3, QStringLiteral("Almacén"), false);
    usuario(7, QStringLiteral("ANA"), 3);
    CatGruposUsuarios g;
    g.Lee();
    const QString nuevo = g.CreaGrupo();
    // The name has 18 characters plus 100, 118 in all, and the save must cut it to 100. Its
    // apostrophe would break a statement that pasted the name in as text.
    g.Renombra(nuevo, QStringLiteral("Compras d'Oriente ") + QString(100, u'x'));
    g.CreaGrupo(); // made and deleted before saving
    ui.answer(vbOK);
    // No selection is made first: CreaGrupo leaves the new group selected, so this deletes G5 and
    // not G4.
    g.EliminaGrupo();
    g.seleccionado = QStringLiteral("G3");
    ui.answer(vbOK);
    g.EliminaGrupo();
    EXPECT_EQ(g.libres.size(), 1); // ANA back in the list
    ASSERT_TRUE(g.GuardaGrupos());

    // Group 1 and the new group 4: G3 is deleted and G5 never reaches the table.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_GrupoUsuarios")), 2);
    const QString nombre =
        valor(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = 4")).toString();
    EXPECT_EQ(nombre.size(), 100);
    EXPECT_TRUE(nombre.startsWith(QStringLiteral("Compras d'Oriente x")));
    EXPECT_FALSE(MenuModulo::EsGrupoAdministradores(
        valor(QStringLiteral("SELECT grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = 4")).toString(), 4));
    EXPECT_TRUE(grupoDe(7).isNull());
    EXPECT_FALSE(g.cambios);
}

TEST_F(GruposTest, OnlyAJoiningUserGetsTheGroupsRightsAndTheMembersKeepTheirOwn)
{
    grupo(3, QStringLiteral("Compras"), false);
    usuario(4, QStringLiteral("BETO"), 3);
    usuario(5, QStringLiteral("CARLA"), 3);
    usuario(6, QStringLiteral("DANIEL"));
    // Options 11 and 21 are opposite in the two members, so the result tells whose rights were
    // copied.
    derecho(4, 11, QStringLiteral("PERMITIR"));
    derecho(4, 21, QStringLiteral("NEGAR"));
    derecho(5, 11, QStringLiteral("NEGAR")); // a member whose rights differ from the first one's
    derecho(5, 21, QStringLiteral("PERMITIR"));
    derecho(6, 12, QStringLiteral("PERMITIR"));

    CatGruposUsuarios g;
    agregaAlGrupo(g, QStringLiteral("G3"), 6);
    ASSERT_TRUE(g.GuardaGrupos());

    EXPECT_EQ(grupoDe(6).toInt(), 3);
    // DANIEL takes the rights of BETO, the first member, and his own row for option 12 goes:
    // rights are replaced, not merged.
    EXPECT_EQ(derechos(6), (QHash<int, QString>{{11, QStringLiteral("PERMITIR")}, {21, QStringLiteral("NEGAR")}}));
    EXPECT_EQ(derechos(5), (QHash<int, QString>{{11, QStringLiteral("NEGAR")}, {21, QStringLiteral("PERMITIR")}}));
    EXPECT_EQ(derechos(4), (QHash<int, QString>{{11, QStringLiteral("PERMITIR")}, {21, QStringLiteral("NEGAR")}}));

    // Saving again changes nobody's rows.
    g.Lee();
    // Nothing was edited since Lee, so the mark is set by hand to have a save with no real change.
    g.cambios = true;
    ASSERT_TRUE(g.GuardaGrupos());
    EXPECT_EQ(derechos(5), (QHash<int, QString>{{11, QStringLiteral("NEGAR")}, {21, QStringLiteral("PERMITIR")}}));
}

TEST_F(GruposTest, AUserJoiningAGroupWithoutRightsKeepsItsOwnAndOneTakenOutKeepsThemToo)
{
    grupo(3, QStringLiteral("Nuevo"), false);
    usuario(6, QStringLiteral("DANIEL"));
    derecho(6, 12, QStringLiteral("PERMITIR"));
    CatGruposUsuarios g;
    agregaAlGrupo(g, QStringLiteral("G3"), 6);
    ASSERT_TRUE(g.GuardaGrupos());
    // With no rights in the group to copy, replacing would leave DANIEL with nothing; his row for
    // option 12 must survive.
    EXPECT_EQ(derechos(6), (QHash<int, QString>{{12, QStringLiteral("PERMITIR")}}));

    g.Lee();
    g.resaltado = QStringLiteral("U6");
    g.QuitaUsuario();
    ASSERT_TRUE(g.GuardaGrupos());
    EXPECT_TRUE(grupoDe(6).isNull());
    EXPECT_EQ(derechos(6), (QHash<int, QString>{{12, QStringLiteral("PERMITIR")}}));
}

TEST_F(GruposTest, AnAdministratorsGroupDropsItsRowsAndLosingTheMarkGrantsNoAdministration)
{
    opcion(13, 10, 2, 3, QStringLiteral("Permisos"), QStringLiteral("ID_FRMPERMISOSMENU"));
    opcion(14, 10, 2, 4, QStringLiteral("Editor de menús"), QStringLiteral("ID_CATMENU"));
    opcion(15, 10, 2, 5, QStringLiteral("Administrador de usuarios"), QStringLiteral("FRMADMINUSUARIOS"));
    grupo(3, QStringLiteral("Jefes"), false);
    usuario(4, QStringLiteral("BETO"), 3);
    usuario(5, QStringLiteral("CARLA"), 3);
    derecho(4, 11, QStringLiteral("NEGAR"));
    CatGruposUsuarios g;
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    g.EstablecePrivilegios();
    ASSERT_TRUE(g.GuardaGrupos());
    EXPECT_TRUE(derechos(4).isEmpty());
    EXPECT_TRUE(MenuModulo::EsGrupoAdministradores(
        valor(QStringLiteral("SELECT grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = 3")).toString(), 3));

    // Nobody in the group has rows left: without the mark they would have nothing, so they get
    // the ordinary options, never the windows that give rights back.
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    g.QuitaPrivilegios();
    ASSERT_TRUE(g.GuardaGrupos());
    const QString permitir = QStringLiteral("PERMITIR"), negar = QStringLiteral("NEGAR"),
                  visible = QStringLiteral("BARRAVISIBLE");
    // Denied options get a row of their own saying NEGAR, not just a missing row. Comparing the
    // whole set also makes the test fail on an unexpected option.
    const QHash<int, QString> ordinarias{{1, visible},   {-1, visible}, {10, permitir}, {20, permitir},
                                         {21, permitir}, {11, negar},   {12, negar},    {13, negar},
                                         {14, negar},    {15, negar},   {-2, negar}};
    EXPECT_EQ(derechos(4), ordinarias);
    EXPECT_EQ(derechos(5), ordinarias);
    gUsuarioID = 4;
    EXPECT_TRUE(Administracion::TienePermiso({QStringLiteral("SORDENCOMPRA")}));
    for (const char* ventana : {"CATUSUARIOSNEW", "CAT_GRUPOS", "ID_FRMPERMISOSMENU", "ID_CATMENU", "FRMADMINUSUARIOS"})
        EXPECT_FALSE(Administracion::TienePermiso({QString::fromLatin1(ventana)})) << ventana;
}

TEST_F(GruposTest, MembersWhoseRightsWereSetKeepThemWhenTheMarkComesOff)
{
    grupo(3, QStringLiteral("Jefes"), true);
    usuario(4, QStringLiteral("BETO"), 3);
    usuario(5, QStringLiteral("CARLA"), 3);
    // Rows the rights window wrote for a member after the group became administrators'.
    derecho(4, 21, QStringLiteral("PERMITIR"));
    derecho(4, 11, QStringLiteral("NEGAR"));
    CatGruposUsuarios g;
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    g.QuitaPrivilegios();
    ASSERT_TRUE(g.GuardaGrupos());
    // One member with rows is enough to keep the ordinary options out of it: those are for a group
    // where no member has rows.
    const QHash<int, QString> suyos{{21, QStringLiteral("PERMITIR")}, {11, QStringLiteral("NEGAR")}};
    EXPECT_EQ(derechos(4), suyos);
    // A member left without rows gets the group's, as a member joining it would.
    EXPECT_EQ(derechos(5), suyos);
}

TEST_F(GruposTest, ASaveThatWouldLeaveNoAdministratorIsRefusedWhole)
{
    // BETO is the only current administrator (the supervisor no longer is current): his group may
    // not lose its mark. Nothing of the refused save is written.
    grupo(3, QStringLiteral("Jefes"), true);
    usuario(4, QStringLiteral("BETO"), 3);
    gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET usuario_vigente = 0 WHERE usuario_id = 1"));
    CatGruposUsuarios g;
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    g.QuitaPrivilegios();
    // The new name alone would be no reason to refuse; it shows that a refused save drops every
    // change and not only the one to the mark.
    g.Renombra(QStringLiteral("G3"), QStringLiteral("Otro nombre"));
    EXPECT_FALSE(g.GuardaGrupos());
    EXPECT_EQ(ui.lastMessage().text, Administracion::kGrupoSinAdministradores);
    EXPECT_TRUE(MenuModulo::EsGrupoAdministradores(
        valor(QStringLiteral("SELECT grupo_su FROM AU_GrupoUsuarios WHERE grupo_id = 3")).toString(), 3));
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = 3")).toString(),
              QStringLiteral("Jefes"));
    // Taking the mark off would have given BETO the ordinary options, as he has no rows; none may
    // remain from the refused save.
    EXPECT_TRUE(derechos(4).isEmpty());

    // With a second administrator elsewhere the same change is saved.
    grupo(5, QStringLiteral("Sistemas"), true);
    usuario(6, QStringLiteral("DIANA"), 5);
    // Lee replaces the refused edits with what the tables hold, so the change is made again, this
    // time without the new name.
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    g.QuitaPrivilegios();
    EXPECT_TRUE(g.GuardaGrupos());
}

TEST_F(GruposTest, TwoWindowsSavingKeepEachOthersNewGroups)
{
    CatGruposUsuarios a, b;
    a.Lee();
    b.Lee();
    const QString deA = a.CreaGrupo();
    a.Renombra(deA, QStringLiteral("De A"));
    const QString deB = b.CreaGrupo(); // the same number as A's, not saved yet
    b.Renombra(deB, QStringLiteral("De B"));
    // The clash needs equal numbers: both windows read only group 1, so both call theirs G2. The
    // later save moves B's to 3 instead of writing over A's.
    EXPECT_EQ(deA, deB);
    ASSERT_TRUE(a.GuardaGrupos());
    ASSERT_TRUE(b.GuardaGrupos());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_GrupoUsuarios")), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = 2")).toString(),
              QStringLiteral("De A"));
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_nombre FROM AU_GrupoUsuarios WHERE grupo_id = 3")).toString(),
              QStringLiteral("De B"));
    // A saves again without having read B's group: B's group stays.
    a.cambios = true;
    // A holds groups 1 and 2 only. The save must go by what was deleted in this window, not by
    // what it does not know, or row 3 would be lost.
    ASSERT_TRUE(a.GuardaGrupos());
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_GrupoUsuarios")), 3);
}

TEST_F(GruposTest, ButtonStatesFollowTheSelection)
{
    grupo(3, QStringLiteral("Compras"), false);
    usuario(4, QStringLiteral("BETO"), 3);
    usuario(6, QStringLiteral("DANIEL"));
    CatGruposUsuarios g;
    g.Lee();
    g.seleccionado = QStringLiteral("G3");
    // With true, the selection also becomes resaltado, as checked below. grabar stays off while
    // nothing has changed.
    BotonesGrupos b = g.ActualizaBotones(true);
    EXPECT_TRUE(b.agregarUsuario && b.eliminarGrupo && b.establecerPrivilegios);
    EXPECT_FALSE(b.quitarUsuario || b.quitarPrivilegios || b.grabar);
    EXPECT_EQ(g.resaltado, QStringLiteral("G3"));
    g.seleccionado = QStringLiteral("U4");
    b = g.ActualizaBotones(true);
    EXPECT_TRUE(b.quitarUsuario);
    EXPECT_FALSE(b.agregarUsuario || b.eliminarGrupo);
    g.seleccionado = QStringLiteral("G1");
    // The button is offered for G1 too; the refusal comes later, from QuitaPrivilegios itself.
    EXPECT_TRUE(g.ActualizaBotones(false).quitarPrivilegios);
}

} // namespace
} // namespace talvero::test
