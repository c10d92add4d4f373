// The menu editor: the tree it loads, the operations on it, its sessions, its save (alone and
// beside another editor), its images and its appearance.
#include "admin_fixture.h"
#include "mainwin/catmenu.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace talvero::test {
namespace {

// Fixture for the editor tests. Each test gets a folder of its own, set as "temp" for as long as
// the test runs, and the static helpers read AU_OpcionesMenu directly. An assertion through
// nombre, posicion or existe therefore checks what was saved, while one through Nodo or Registro
// checks what the editor holds in memory; many tests compare the two around Grabar.
class CatMenuTest : public AdminDbTest {
protected:
    void SetUp() override
    {
        AdminDbTest::SetUp();
        // Set before the test body runs, so an editor made there already finds this folder as its
        // temp.
        qputenv("temp", carpeta_.path().toLocal8Bit());
    }
    void TearDown() override
    {
        // The folder itself still exists here: carpeta_ is a member, so it is removed only when
        // the fixture object is destroyed, after TearDown.
        qunsetenv("temp");
        AdminDbTest::TearDown();
    }
    static QString nombre(int id)
    {
        return valor(QStringLiteral("SELECT Menu_Nombre FROM AU_OpcionesMenu WHERE Menu_ID = ?"), {id}).toString();
    }
    static int posicion(int id)
    {
        // A NULL position reads as 0 through toInt, so an expected position of 1 or more also
        // proves that the column was filled.
        return valor(QStringLiteral("SELECT Menu_Posicion FROM AU_OpcionesMenu WHERE Menu_ID = ?"), {id}).toInt();
    }
    static bool existe(int id)
    {
        // Compares with exactly one row, so a duplicated number would fail the check just as a
        // missing one does.
        return cuenta(QStringLiteral("SELECT * FROM AU_OpcionesMenu WHERE Menu_ID = ?"), {id}) == 1;
    }
    QTemporaryDir carpeta_;
};

// Starts from no rows at all: Abre returns false, yet the editor stays usable and CreaBarra can
// build the first root. Node keys are "L" followed by Menu_ID, so the bar is L1 and the option
// added under it is stored as row 2.
TEST_F(CatMenuTest, AnEmptyMenuOpensEmptyAndTheMasterSessionMakesTheFirstBar)
{
    CatMenu m;
    EXPECT_EQ(m.sesion, CatMenu::Sesion::Maestra);
    EXPECT_FALSE(m.Abre());
    EXPECT_TRUE(m.ArbolVacio());
    EXPECT_TRUE(m.ActualizaControles().crearBarra);
    const QString barra = m.CreaBarra();
    EXPECT_EQ(barra, QStringLiteral("L1"));
    EXPECT_EQ(m.Nodo(barra)->texto, QStringLiteral("Barra de menú 1"));
    // Agregar puts the new option under the selected node, so the selection decides the parent
    // checked below (row 2 has Menu_Padre 1).
    m.seleccionado = barra;
    const QString opcion = m.Agregar();
    // Agregar only makes the node and returns its key; the caption arrives through TerminaEdicion,
    // as when in-place editing ends.
    m.TerminaEdicion(opcion, QStringLiteral("Catálogos"));
    m.opciones.xmlAutomatico = false;
    ASSERT_TRUE(m.Grabar());
    EXPECT_EQ(nombre(1), QStringLiteral("Barra de menú 1"));
    EXPECT_EQ(nombre(2), QStringLiteral("Catálogos"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Padre FROM AU_OpcionesMenu WHERE Menu_ID = 2")).toInt(), 1);
    // Bars are level 0 and an option is one level below its parent, so an option directly on a bar
    // is level 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Nivel FROM AU_OpcionesMenu WHERE Menu_ID = 2")).toInt(), 1);
    // There was no general row before; the first save by the master session leaves one with
    // version 1.
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales")).toInt(), 1);
    EXPECT_FALSE(m.HayCambios);
}

TEST_F(CatMenuTest, TheTreeShowsBarsAndOptionsAndDropsAStrayLevelZeroRowAtTheSave)
{
    menuBasico();
    // A level 0 row that is no root of the tree: it appears neither in Raices nor through Nodo,
    // but stays in the table until the save.
    opcion(50, 0, 0, 2, QStringLiteral("Otra cosa"));
    CatMenu m;
    ASSERT_TRUE(m.Abre());
    EXPECT_EQ(m.Raices(), (QStringList{QStringLiteral("L1"), QStringLiteral("L-1")}));
    EXPECT_EQ(m.Nodo(QStringLiteral("L10"))->hijos, (QStringList{QStringLiteral("L11"), QStringLiteral("L12")}));
    EXPECT_TRUE(m.EsBarraInicio(QStringLiteral("L-1")));
    EXPECT_EQ(m.ListaBarrasInicio().size(), 1);
    // Depth counts levels below the bars: L1 is level 0, L10 level 1 and L11 level 2, which gives
    // 2.
    EXPECT_EQ(m.Profundidad(), 2);
    EXPECT_EQ(m.seleccionado, QStringLiteral("L1"));
    EXPECT_FALSE(m.Nodo(QStringLiteral("L50")));
    // The first argument is the chosen level and the second the depth. 0 names the bars alone, a
    // level equal to the depth names the whole tree, and one in between is shown by its number.
    EXPECT_EQ(CatMenu::TextoNivel(0, 2), QStringLiteral("Solo las barras"));
    EXPECT_EQ(CatMenu::TextoNivel(1, 2), QStringLiteral("Nivel 1"));
    EXPECT_EQ(CatMenu::TextoNivel(2, 2), QStringLiteral("Todos los niveles"));
    // Opening edits nothing, so the change flag is raised by hand to have something pending when
    // Grabar is called.
    m.HayCambios = true;
    ASSERT_TRUE(m.Grabar());
    EXPECT_FALSE(existe(50));
    // A save in the master session raises the version by one, here from 3 to 4. The restricted and
    // administrator tests expect it to stay at 3.
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales")).toInt(), 4);
}

TEST_F(CatMenuTest, OperationsOnTheTreeReachTheTableAtTheSave)
{
    menuBasico();
    // Two rights for user 6: option 12 survives the edits below and option 21 goes with its
    // parent, so the final map shows that only the rights of deleted options are removed.
    derecho(6, 12, QStringLiteral("PERMITIR"));
    derecho(6, 21, QStringLiteral("PERMITIR"));
    CatMenu m;
    m.Abre();
    m.opciones.xmlAutomatico = false;

    // Moving: never a bar, never past the ends.
    m.seleccionado = QStringLiteral("L1");
    EXPECT_FALSE(m.ActualizaControles().moverArriba);
    m.seleccionado = QStringLiteral("L11");
    // L11 is the first child of L10, so there is nowhere up to go even though it is an ordinary
    // option.
    EXPECT_FALSE(m.ActualizaControles().moverArriba);
    m.MoverAbajo();
    EXPECT_EQ(m.Nodo(QStringLiteral("L10"))->hijos, (QStringList{QStringLiteral("L12"), QStringLiteral("L11")}));

    // A submenu under an option with an internal name empties that name.
    m.seleccionado = QStringLiteral("L12");
    const QString sub = m.Agregar();
    // New options take the next number after the highest in use: 21 is the highest here, so this
    // one is 22 and the inserted one further down is 23.
    EXPECT_EQ(sub, QStringLiteral("L22"));
    EXPECT_TRUE(m.Registro(QStringLiteral("L12"))->NombreInterno.isEmpty());

    // Inserting before the first option of a bar makes it the first.
    m.seleccionado = QStringLiteral("L10");
    const QString primero = m.InsertarMenu();
    // Longer than the table keeps: a caption of 120 characters is stored as its first 100, and the
    // description of 300 as its first 250.
    m.TerminaEdicion(primero, QString(120, u'C'));
    m.GuardaDescripcion(primero, QString(300, u'd'));

    // Deleting a submenu takes its descendants and their rights with it.
    m.seleccionado = QStringLiteral("L20");
    // Deleting a node with children needs two confirmations, the second naming the submenus. A
    // node without children, as in the restricted test, takes one.
    ui.answer(vbOK);
    ui.answer(vbOK);
    m.Eliminar();
    EXPECT_EQ(ui.messages().last(), QStringLiteral("Compras contiene Submenus, ¿Desea eliminarlo?"));
    EXPECT_FALSE(m.Nodo(QStringLiteral("L21")));

    ASSERT_TRUE(m.Grabar());
    // Positions are stored from 1 in the order of the siblings in the tree. L12 and L11 were
    // swapped, so they get 1 and 2; 23 went in front of 10, so those become 1 and 2 under their
    // bar.
    EXPECT_EQ(posicion(12), 1);
    EXPECT_EQ(posicion(11), 2);
    EXPECT_EQ(posicion(23), 1);
    EXPECT_EQ(posicion(10), 2);
    EXPECT_EQ(nombre(23), QString(100, u'C'));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Descripcion FROM AU_OpcionesMenu WHERE Menu_ID = 23")).toString(),
              QString(250, u'd'));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_NombreInterno FROM AU_OpcionesMenu WHERE Menu_ID = 12")).toString(),
              QString());
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Padre FROM AU_OpcionesMenu WHERE Menu_ID = 22")).toInt(), 12);
    // The parent, 12, is at level 2, so the submenu is stored at level 3.
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Nivel FROM AU_OpcionesMenu WHERE Menu_ID = 22")).toInt(), 3);
    EXPECT_FALSE(existe(20));
    EXPECT_FALSE(existe(21));
    // Compares the whole map, so a leftover right for 21 or a lost one for 12 would both fail.
    EXPECT_EQ(derechos(6), (QHash<int, QString>{{12, QStringLiteral("PERMITIR")}}));
}

TEST_F(CatMenuTest, QuickLaunchBarsTakeNegativeNumbersAndCopiesOfOptions)
{
    opcion(1, 0, 0, 1, QStringLiteral("Barra de menú 1"));
    opcion(10, 1, 1, 1, QStringLiteral("Usuarios"), QStringLiteral("CATUSUARIOSNEW"));
    CatMenu m;
    m.Abre();
    // Switches CreaBarra from menu bars to quick-launch bars, which are numbered downwards from
    // -1.
    m.opcBarraInicio = true;
    const QString barra = m.CreaBarra();
    EXPECT_EQ(barra, QStringLiteral("L-1"));
    EXPECT_EQ(m.Nodo(barra)->texto, QStringLiteral("Barra de inicio rápido 1"));
    // Sizes for the buttons copied below. A width of 300 is too large and becomes 0, while a
    // height of 40 is kept; the appearance test shows that 256 is already too large.
    m.opciones.ancho = QStringLiteral("300");
    m.opciones.alto = QStringLiteral("40");
    m.seleccionado = QStringLiteral("L10");
    // Bars and their buttons share one negative sequence: the bar took -1, so the first button is
    // -2 and the next -3.
    EXPECT_EQ(m.AgregaABarraInicio(1), QStringLiteral("L-2"));
    // Selected again so that the second copy comes from the same option, whatever the first call
    // left selected. The same option may be placed on a bar twice.
    m.seleccionado = QStringLiteral("L10");
    EXPECT_EQ(m.AgregaABarraInicio(1), QStringLiteral("L-3"));
    const RegistroOpcion* boton = m.Registro(QStringLiteral("L-2"));
    EXPECT_EQ(boton->NombreInterno, QStringLiteral("CATUSUARIOSNEW"));
    EXPECT_EQ(boton->Ancho, 0);
    EXPECT_EQ(boton->Alto, 40);
    EXPECT_EQ(boton->PosicionTexto, 4);

    // Bar 2 after bar 1 was deleted is still number 2; after 1 and 2, a new one is 3.
    const QString segunda = m.CreaBarra();
    EXPECT_EQ(m.Nodo(segunda)->texto, QStringLiteral("Barra de inicio rápido 2"));
    m.seleccionado = barra;
    // Bar 1 holds the two buttons made above, so its deletion asks twice.
    ui.answer(vbOK);
    ui.answer(vbOK);
    m.Eliminar();
    // The new number follows the highest one in use, not the count of bars. One bar is left here,
    // "rápido 2", and counting would give 2 again and a second bar with the same name.
    EXPECT_EQ(m.Nodo(m.CreaBarra())->texto, QStringLiteral("Barra de inicio rápido 3"));
    EXPECT_EQ(m.ListaBarrasInicio().size(), 2);
}

TEST_F(CatMenuTest, ARestrictedUserChangesOnlyQuickLaunchBars)
{
    menuBasico();
    grupo(3, QStringLiteral("Compras"), false);
    usuario(1, QStringLiteral("Supervisor"));
    usuario(6, QStringLiteral("DANIEL"), 3);
    // Must come before the editor is constructed, because sesion is already decided when the
    // constructor returns. User 6 belongs to a group without the administrators' mark, which makes
    // the session restricted.
    gUsuarioID = 6;
    CatMenu m;
    EXPECT_EQ(m.sesion, CatMenu::Sesion::Restringida);
    m.Abre();
    m.seleccionado = QStringLiteral("L11");
    const EstadoEditor e = m.ActualizaControles();
    // L11 has a sibling below it, so moverAbajo is false because of the session and not because of
    // its position.
    EXPECT_FALSE(e.renombrar || e.configurar || e.moverAbajo || e.agregar || e.insertar || e.eliminar || e.apariencia);
    EXPECT_TRUE(e.agregarABarraInicio);
    // These calls go past the disabled controls on purpose: the methods themselves must refuse a
    // menu option in this session, and the unchanged flag proves that they did.
    m.TerminaEdicion(QStringLiteral("L11"), QStringLiteral("Cambiado"));
    m.MoverAbajo();
    m.GuardaDescripcion(QStringLiteral("L11"), QStringLiteral("otra"));
    m.EligeCombinacion(2);
    EXPECT_FALSE(m.HayCambios);

    // Its own quick-launch bar, and a button on it, are saved; nothing else is touched.
    const QString barra = m.CreaBarra();
    // The basic menu already has one quick-launch bar, so the new one is number 2. Its row is -3,
    // since -1 and -2 are taken.
    EXPECT_EQ(m.Nodo(barra)->texto, QStringLiteral("Barra de inicio rápido 2"));
    m.seleccionado = QStringLiteral("L21");
    const QString boton = m.AgregaABarraInicio(2);
    m.TerminaEdicion(boton, QStringLiteral("Mis órdenes"));
    // An existing quick-launch button, not one made here: the session may delete those too.
    m.seleccionado = QStringLiteral("L-2");
    ui.answer(vbOK);
    m.Eliminar();
    ASSERT_TRUE(m.Grabar());
    EXPECT_EQ(nombre(-3), QStringLiteral("Barra de inicio rápido 2"));
    EXPECT_EQ(nombre(-4), QStringLiteral("Mis órdenes"));
    EXPECT_FALSE(existe(-2));
    EXPECT_EQ(nombre(11), QStringLiteral("Usuarios"));
    EXPECT_EQ(posicion(11), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales")).toInt(), 3);
    // The basic menu has eight rows (1, 10, 11, 12, 20, 21, -1 and -2). Adding -3 and -4 and
    // deleting -2 leaves nine.
    EXPECT_EQ(cuenta(QStringLiteral("SELECT * FROM AU_OpcionesMenu")), 9);
}

TEST_F(CatMenuTest, AnAdministratorRenamesAndMovesButNeitherAddsMenuOptionsNorRaisesTheVersion)
{
    menuConSupervisor();
    gUsuarioID = 1;
    CatMenu m;
    EXPECT_EQ(m.sesion, CatMenu::Sesion::Administrador);
    m.Abre();
    m.seleccionado = QStringLiteral("L1");
    EXPECT_FALSE(m.ActualizaControles().agregar);
    EXPECT_FALSE(m.ActualizaControles().eliminar);
    m.seleccionado = QStringLiteral("L12");
    EXPECT_TRUE(m.ActualizaControles().moverArriba);
    EXPECT_FALSE(m.ActualizaControles().insertar);
    ConfiguracionOpcion c = m.PreparaConfiguracion();
    EXPECT_FALSE(c.nombreHabilitado);
    // Fills in a field that the configuration reports as disabled. AplicaConfiguracion must ignore
    // it in this session, so CAT_GRUPOS is still stored after the save.
    c.nombreInterno = QStringLiteral("OTRA");
    c.ancho = QString();
    // Above the largest size kept, so it is stored as 0, in the same way as the width of 300 in
    // the quick-launch test.
    c.alto = QStringLiteral("300");
    c.inicioGrupo = true;
    m.AplicaConfiguracion(c);
    m.TerminaEdicion(QStringLiteral("L12"), QStringLiteral("Grupos de usuarios"));
    m.MoverArriba();
    m.opciones.xmlAutomatico = true; // only the master session writes the file
    ASSERT_TRUE(m.Grabar());
    EXPECT_EQ(nombre(12), QStringLiteral("Grupos de usuarios"));
    EXPECT_EQ(posicion(12), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_NombreInterno FROM AU_OpcionesMenu WHERE Menu_ID = 12")).toString(),
              QStringLiteral("CAT_GRUPOS"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Height FROM AU_OpcionesMenu WHERE Menu_ID = 12")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_BeginGroup FROM AU_OpcionesMenu WHERE Menu_ID = 12")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_Version FROM AU_OpcionesGenerales")).toInt(), 3);
    EXPECT_TRUE(m.Nodo(QStringLiteral("L12"))->negrita);
}

TEST_F(CatMenuTest, TwoEditorsSavingKeepEachOthersOptions)
{
    menuBasico();
    CatMenu a, b;
    a.Abre();
    // Both editors load before either saves, so each works on the same snapshot, where 21 is the
    // highest number.
    b.Abre();
    a.opciones.xmlAutomatico = b.opciones.xmlAutomatico = false;
    a.seleccionado = QStringLiteral("L10");
    const QString deA = a.Agregar();
    a.TerminaEdicion(deA, QStringLiteral("De A"));
    b.seleccionado = QStringLiteral("L20");
    const QString deB = b.Agregar(); // the same number: neither editor has saved
    b.TerminaEdicion(deB, QStringLiteral("De B"));
    EXPECT_EQ(deA, deB);
    // The first save keeps its number: 22 becomes the option of A, under 10.
    ASSERT_TRUE(a.Grabar());
    b.TerminaEdicion(QStringLiteral("L21"), QStringLiteral("Órdenes de compra"));
    // By now 22 is taken, so this save must give B's option another number, 23, and keep it under
    // its own parent 20. Writing it as 22 would overwrite the option of A.
    ASSERT_TRUE(b.Grabar());

    EXPECT_EQ(nombre(22), QStringLiteral("De A"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Padre FROM AU_OpcionesMenu WHERE Menu_ID = 22")).toInt(), 10);
    EXPECT_EQ(nombre(23), QStringLiteral("De B"));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Padre FROM AU_OpcionesMenu WHERE Menu_ID = 23")).toInt(), 20);
    // The tree is rekeyed along with the row; otherwise a later edit of this option in B would go
    // to the option of A.
    EXPECT_TRUE(b.Nodo(QStringLiteral("L23")));
    EXPECT_EQ(nombre(21), QStringLiteral("Órdenes de compra"));

    // A saves again without knowing B's option or B's caption: both stay.
    a.seleccionado = deA;
    // A still holds the old caption of 21 and has no node for 23, so the save must write what A
    // changed and not its whole snapshot. The apostrophe also checks that the text reaches the
    // table intact.
    a.TerminaEdicion(deA, QStringLiteral("D'A otra vez"));
    ASSERT_TRUE(a.Grabar());
    EXPECT_EQ(nombre(23), QStringLiteral("De B"));
    EXPECT_EQ(nombre(21), QStringLiteral("Órdenes de compra"));
    EXPECT_EQ(nombre(22), QStringLiteral("D'A otra vez"));
}

TEST_F(CatMenuTest, ImagesGoIntoTheRowAndComeBackAsFiles)
{
    menuBasico();
    const QString archivo = QDir(carpeta_.path()).filePath(QStringLiteral("icono.ico"));
    const QString sinExtension = QDir(carpeta_.path()).filePath(QStringLiteral("imagenmuylarga"));
    for (const QString& ruta : {archivo, sinExtension}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The length is given because the data begins with a zero byte, where a plain C string
        // would end: three bytes and the six letters of "imagen" make 9.
        f.write(QByteArray("\x00\x01\x02imagen", 9));
    }
    CatMenu m;
    m.Abre();
    m.opciones.xmlAutomatico = false;
    m.seleccionado = QStringLiteral("L11");
    // Supplies the path that the file dialog returns inside EligeImagen; SeleccionaImagen below
    // takes a path directly and needs no dialog.
    ui.answerFile(archivo);
    ASSERT_TRUE(m.EligeImagen());
    EXPECT_EQ(ui.shown().last().title, QStringLiteral("Seleccionar imagen para el menu de Usuarios"));
    EXPECT_EQ(m.Registro(QStringLiteral("L11"))->Estilo, 3);
    EXPECT_EQ(m.Nodo(QStringLiteral("L11"))->imagen, QStringLiteral("CONIMAGEN"));
    m.seleccionado = QStringLiteral("L12");
    m.SeleccionaImagen(sinExtension);
    ASSERT_TRUE(m.Grabar());
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_Imagen FROM AU_OpcionesMenu WHERE Menu_ID = 11")).toByteArray(),
              QByteArray("\x00\x01\x02imagen", 9));
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_extensionimagen FROM AU_OpcionesMenu WHERE Menu_ID = 11")).toString(),
              QStringLiteral("ico"));
    // The file has no dot, so its own name serves as the extension, cut to 10 characters:
    // "imagenmuylarga" becomes "imagenmuyl".
    EXPECT_EQ(valor(QStringLiteral("SELECT Menu_extensionimagen FROM AU_OpcionesMenu WHERE Menu_ID = 12")).toString(),
              QStringLiteral("imagenmuyl"));

    // A second editor has only the table to work from. Opening it writes the stored bytes to its
    // image folder, in a file whose name ends in the option number and the stored extension,
    // 11.ico.
    CatMenu otra;
    otra.Abre();
    const QString copia = otra.Registro(QStringLiteral("L11"))->RutaImagen;
    EXPECT_TRUE(copia.startsWith(otra.CarpetaImagenes));
    EXPECT_TRUE(copia.endsWith(QStringLiteral("11.ico")));
    QFile f(copia);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\x00\x01\x02imagen", 9));
    // Closed before Cierra deletes the image folder, because Windows does not delete a file that
    // is still open.
    f.close();
    otra.seleccionado = QStringLiteral("L11");
    ui.answer(vbOK);
    otra.QuitaImagen();
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("¿Desea quitar la imagen de menú Usuarios?"));
    otra.opciones.xmlAutomatico = false;
    ASSERT_TRUE(otra.Grabar());
    // Removing an image stores NULL and not an empty value, so the row reads as having no image.
    EXPECT_TRUE(valor(QStringLiteral("SELECT Menu_Imagen FROM AU_OpcionesMenu WHERE Menu_ID = 11")).isNull());
    otra.Cierra();
    EXPECT_FALSE(QDir(otra.CarpetaImagenes).exists());
}

TEST_F(CatMenuTest, AppearanceComesFromTheGeneralRowAndItsCombinations)
{
    opcion(1, 0, 0, 1, QStringLiteral("Barra de menú 1"));
    CatMenu m;
    // No general row exists yet, so the values checked below are the defaults that the editor
    // falls back on.
    m.Abre();
    EXPECT_EQ(m.opciones.estiloFuente, 0);
    EXPECT_EQ(m.opciones.fuente, QStringLiteral("Arial"));
    EXPECT_TRUE(m.opciones.xmlAutomatico);
    EXPECT_EQ(m.opciones.colorFondo, quint32(vbButtonFace));
    EXPECT_EQ(m.opciones.ancho, QStringLiteral("80"));
    EXPECT_EQ(m.opciones.alto, QStringLiteral("64"));

    m.EligeCombinacion(2); // "Ladrillo"
    EXPECT_EQ(m.opciones.colorLetras, 0u);
    EXPECT_EQ(m.opciones.colorResalte, 0u);
    EXPECT_EQ(m.opciones.estiloFuente, 1);
    EXPECT_EQ(m.opciones.fuente, QStringLiteral("Tahoma"));
    EXPECT_TRUE(m.ActualizaControles().fuente);
    // Combination 0 brings back the default font and font style that combination 2 had replaced.
    m.EligeCombinacion(0);
    EXPECT_EQ(m.opciones.estiloFuente, 0);
    EXPECT_EQ(m.opciones.fuente, QStringLiteral("Arial"));

    // Lowered so that the next two checks depend on EligeColor alone: no colour chosen changes
    // nothing, a colour raises the flag.
    m.HayCambios = false;
    m.EligeColor(CatMenu::Fondo, std::nullopt);
    EXPECT_FALSE(m.HayCambios);
    m.EligeColor(CatMenu::Fondo, 255u);
    EXPECT_TRUE(m.HayCambios);
    m.opciones.ancho = QStringLiteral("256");
    m.opciones.xmlAutomatico = false;
    ASSERT_TRUE(m.Grabar());
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_ColorFondo FROM AU_OpcionesGenerales")).toLongLong(), 255);
    // System colours have the top bit set, so the column holds them as negative signed 32-bit
    // numbers: &H80000012 is stored as -2147483630. Opening again must turn that back into the
    // same unsigned value.
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_ColorLetras FROM AU_OpcionesGenerales")).toLongLong(),
              qint64(qint32(vbButtonText)));
    EXPECT_EQ(valor(QStringLiteral("SELECT OpcionesMenu_AnchoBarraInicio FROM AU_OpcionesGenerales")).toInt(), 0);

    CatMenu otra;
    otra.Abre();
    EXPECT_EQ(otra.opciones.colorFondo, 255u);
    EXPECT_EQ(otra.opciones.colorLetras, quint32(vbButtonText));
    // A stored 0 is shown as 0; the default of 80 applies only when there is no general row.
    EXPECT_EQ(otra.opciones.ancho, QStringLiteral("0"));
}

TEST_F(CatMenuTest, ClosingWithChangesAsksAndCancelKeepsThem)
{
    menuBasico();
    CatMenu m;
    m.Abre();
    m.seleccionado = QStringLiteral("L11");
    m.TerminaEdicion(QStringLiteral("L11"), QStringLiteral("Otro nombre"));
    ui.answer(vbCancel);
    // The result tells the caller whether it may close. Cancel gives false and keeps the edit
    // pending; No gives true and leaves the table as it was.
    EXPECT_FALSE(m.PreguntaAlCerrar());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Se realizaron cambios, ¿Desea guardarlos?"));
    EXPECT_TRUE(m.HayCambios);
    ui.answer(vbNo);
    EXPECT_TRUE(m.PreguntaAlCerrar());
    EXPECT_EQ(nombre(11), QStringLiteral("Usuarios"));
}

TEST_F(CatMenuTest, TheExportNeedsTheGeneralRow)
{
    opcion(1, 0, 0, 1, QStringLiteral("Barra de menú 1"));
    const QString ruta = QDir(carpeta_.path()).filePath(QStringLiteral("Menus.xml"));
    // The path is chosen before the refusal, so the missing file shows that nothing was written,
    // not that no destination was given.
    ui.answerFile(ruta);
    EXPECT_FALSE(CatMenu::ExportaArchivo());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("No hay opciones de menú registradas"));
    EXPECT_FALSE(QFile::exists(ruta));
    // A general row with just a version is enough for the export. It is static and reads the
    // table, so no editor has to be open.
    gCnn.execute(QStringLiteral("INSERT INTO AU_OpcionesGenerales (OpcionesMenu_Version) VALUES (1)"));
    EXPECT_TRUE(CatMenu::Exporta(ruta));
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("El archivo ") + ruta + QStringLiteral(" ha sido generado"));
    EXPECT_TRUE(QFile::exists(ruta));
}

} // namespace
} // namespace talvero::test
