// The menu bar of a session user, built as a model from the menu tables: super users (user 0,
// a company without users, an administrators' group) see every tool enabled; other users see
// what their rights rows allow; bars hide only when told so; pictures come from the temporary
// folder; and a build that cannot finish says so.
#include "menu_fixture.h"

#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "core/sesion/usuariosesion.h"
#include "mainwin/menubarra.h"
#include "mainwin/menumodulo_menus.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace talvero {
namespace {

using namespace MenuModulo;

class MenuBarraTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        if (HasFatalFailure()) return;
        CreaCarpetaTemporal("Talvero");
        creaMenu();
        creaUsuarios();
    }

    void entrada(int id, int pos, const QString& nombre, int padre, int nivel, const QString& interno = {},
                 const QString& ext = {}, const QVariant& imagen = {}, int grupo = 0)
    {
        gCnn.execute("INSERT INTO AU_OpcionesMenu (Menu_ID, Menu_Posicion, Menu_Nombre, Menu_Padre, Menu_Nivel, "
                     "Menu_NombreInterno, Menu_extensionimagen, Menu_Imagen, Menu_Descripcion, Menu_BeginGroup) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {id, pos, nombre, padre, nivel, interno, ext, imagen, "Ayuda de " + nombre, grupo});
    }

    // Bar 1 with a catalogs menu and Salir; bar 6 with one tool; the quick-launch bar -1 with a
    // button that brings its picture and one whose picture is missing.
    void creaMenu()
    {
        entrada(1, 1, "Principal", 0, 0);
        entrada(6, 2, "Otra barra", 0, 0);
        entrada(-1, 1, "Barra de inicio rápido ", 0, 0);
        entrada(2, 1, "Catálogos", 1, 1);
        entrada(5, 2, "Salir", 1, 1, "SALIR", {}, {}, 1);
        entrada(7, 1, "Algo", 6, 1, "ALGO");
        entrada(-2, 1, "Productos", -1, 1, "Productos1", "bmp", QByteArray("BM-imagen"));
        entrada(-3, 2, "Proveedores", -1, 1, "MantProv1", "png");
        entrada(3, 1, "Productos", 2, 2, "Productos1");
        entrada(4, 2, "Proveedores", 2, 2, "MantProv1", {}, {}, 1);
    }

    // Group 1 administrators, group 2 ordinary; user 7 in group 1, user 8 in group 2, user 9 in none.
    void creaUsuarios()
    {
        const char* grupo = "INSERT INTO AU_GrupoUsuarios (grupo_id, grupo_nombre, grupo_su) VALUES (?, ?, ?)";
        gCnn.execute(grupo, {1, "Administradores", EncriptaClave(kMarcaAdministradores, "1")});
        gCnn.execute(grupo, {2, "Almacén", EncriptaClave(kMarcaGrupoOrdinario, "2")});
        const char* usuario = "INSERT INTO AU_Usuario (Usuario_ID, Usuario_Nombre, grupo_id) VALUES (?, ?, ?)";
        gCnn.execute(usuario, {7, "ANA", 1});
        gCnn.execute(usuario, {8, "LUIS", 2});
        gCnn.execute(usuario, {9, "EVA", QVariant()});
    }

    void derecho(int usuario, int menu, const QString& acceso)
    {
        gCnn.execute("INSERT INTO AU_DerechosUsuario (Usuario_ID, Menu_ID, Usuario_Acceso) VALUES (?, ?, ?)",
                     {usuario, menu, EncriptaClave(acceso, QString::number(menu) + QString::number(usuario))});
    }

    QString construye(int usuario)
    {
        gUsuarioID = usuario;
        barra.QuitaBandas();
        ConstruyeBarra(barra, "Talvero", usuario);
        return barra.Arbol();
    }

    BarraMenu barra;
};

// Bars come in the order of the menu table: level, then position (then id).
const QString kTodoHabilitado = "[-1] visible\n"
                                "  Productos <Productos1> {imagen}\n"
                                "  Proveedores <MantProv1>\n"
                                "[1] visible\n"
                                "  Catálogos\n"
                                "    Productos <Productos1>\n"
                                "    ---\n"
                                "    Proveedores <MantProv1>\n"
                                "  ---\n"
                                "  Salir <SALIR>\n"
                                "[6] visible\n"
                                "  Algo <ALGO>";

TEST_F(MenuBarraTest, SuperUsersSeeEveryToolEnabled)
{
    // Rights that deny everything do not reach a super user.
    for (int menu : {1, 2, 3, 4, 5, 6, 7, -1, -2, -3})
        derecho(7, menu, menu == 6 ? "BARRAOCULTA" : "NEGAR");
    EXPECT_EQ(construye(0), kTodoHabilitado);
    EXPECT_EQ(construye(7), kTodoHabilitado);
    gCnn.execute("DELETE FROM AU_Usuario");
    EXPECT_EQ(construye(1), kTodoHabilitado);
    EXPECT_TRUE(ui.shown().isEmpty()) << ui.messages().join('\n').toStdString();
}

TEST_F(MenuBarraTest, OrdinaryUserGetsWhatTheRightsAllow)
{
    derecho(8, 1, "NEGAR"); // a bar denied stays visible
    derecho(8, 2, "PERMITIR");
    derecho(8, 3, "PERMITIR");
    derecho(8, 4, "NEGAR");
    derecho(8, 5, "permitir"); // words are compared exactly
    derecho(8, 6, "BARRAOCULTA");
    derecho(8, 7, "PERMITIR");
    derecho(8, -2, "PERMITIR");
    gCnn.execute(
        "INSERT INTO AU_DerechosUsuario (Usuario_ID, Menu_ID, Usuario_Acceso) VALUES (8, -3, '@')"); // unreadable
    derecho(9, 3, "PERMITIR"); // another user's rights are not LUIS's
    EXPECT_EQ(construye(8), "[-1] visible\n"
                            "  Productos <Productos1> {imagen}\n"
                            "  Proveedores <MantProv1> (deshabilitada)\n"
                            "[1] visible\n"
                            "  Catálogos\n"
                            "    Productos <Productos1>\n"
                            "    ---\n"
                            "    Proveedores <MantProv1> (deshabilitada)\n"
                            "  ---\n"
                            "  Salir <SALIR> (deshabilitada)\n"
                            "[6] oculta\n"
                            "  Algo <ALGO>");
    EXPECT_TRUE(ui.shown().isEmpty()) << ui.messages().join('\n').toStdString();
}

TEST_F(MenuBarraTest, UserWithoutGroupOrRightsSeesEveryToolDisabled)
{
    const QString arbol = construye(9);
    EXPECT_EQ(arbol.count("(deshabilitada)"), 7);
    EXPECT_EQ(arbol.count("visible"), 3);
    EXPECT_FALSE(arbol.contains("oculta"));
}

TEST_F(MenuBarraTest, BandsToolsPicturesAndClicks)
{
    construye(0);
    ASSERT_EQ(barra.CuentaBandas(), 4); // three bars and the pop-up of the catalogs menu
    const Banda* principal = barra.BuscaBanda("1");
    ASSERT_NE(principal, nullptr);
    EXPECT_EQ(principal->tipo, Banda::Acoplada);
    EXPECT_TRUE(principal->ajusteAcoplada);
    const Banda* catalogos = barra.BuscaBanda("2");
    ASSERT_NE(catalogos, nullptr);
    EXPECT_EQ(catalogos->tipo, Banda::Emergente);
    EXPECT_EQ(barra.BuscaHerramienta("2")->subBanda, "2");

    // The picture written from the table is the one the tool shows; a missing one is left out.
    const Herramienta* conImagen = barra.BuscaHerramienta("-2");
    ASSERT_NE(conImagen, nullptr);
    EXPECT_EQ(conImagen->imagen, RutaImagenMenu("Talvero", -2, "bmp"));
    QFile f(conImagen->imagen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("BM-imagen"));
    EXPECT_EQ(conImagen->mascara, 12632256u);
    EXPECT_TRUE(barra.BuscaHerramienta("-3")->imagen.isEmpty());
    EXPECT_EQ(barra.BuscaHerramienta("3")->descripcion, "Ayuda de Productos");
    EXPECT_EQ(barra.BuscaHerramienta("3")->caption2, "Productos");

    // Only enabled tools report their click, by option key.
    QSignalSpy clicks(&barra, &BarraMenu::ToolClick);
    EXPECT_TRUE(barra.Click("-2"));
    barra.BuscaHerramienta("5")->habilitada = false;
    EXPECT_FALSE(barra.Click("5"));
    EXPECT_FALSE(barra.Click("99"));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].toString(), "Productos1");

    // A built bar is not built twice; RecargaMenu starts again from scratch.
    ConstruyeBarra(barra, "Talvero", 0);
    EXPECT_EQ(barra.CuentaBandas(), 4);
    gCnn.execute("DELETE FROM AU_OpcionesMenu WHERE Menu_ID IN (6, 7)");
    RecargaMenu(barra, "Talvero", 0);
    EXPECT_EQ(barra.CuentaBandas(), 3);
    EXPECT_TRUE(barra.BuscaHerramienta("5")->habilitada);
}

TEST_F(MenuBarraTest, AppearanceComesFromTheGeneralRow)
{
    construye(0);
    EXPECT_EQ(barra.apariencia.fuente, "Arial");
    EXPECT_EQ(barra.apariencia.fondo, 0x8000000Fu);
    gCnn.execute("INSERT INTO AU_OpcionesGenerales (OpcionesMenu_Version, OpcionesMenu_FontName, "
                 "OpcionesMenu_ColorFondo, "
                 "OpcionesMenu_FontStyle) VALUES (1, 'Tahoma', 255, 1)");
    QSignalSpy aplicada(&barra, &BarraMenu::aparienciaCambiada);
    CargaOpcionesMenu(barra);
    EXPECT_EQ(aplicada.size(), 1);
    EXPECT_EQ(barra.apariencia.fuente, "Tahoma");
    EXPECT_EQ(barra.apariencia.estiloFuente, 1);
    EXPECT_EQ(barra.apariencia.fondo, 255u);
    EXPECT_EQ(barra.apariencia.letras, 0x80000012u);
}

TEST_F(MenuBarraTest, ABuildThatCannotFinishSaysSo)
{
    // An entry whose parent is not in the menu is left out, and said; the rest is built.
    entrada(30, 1, "Huérfana", 77, 2, "Productos2");
    EXPECT_EQ(construye(0), kTodoHabilitado);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("El menú no se pudo construir completo:"));
    EXPECT_TRUE(ui.messages()[0].contains("Huérfana"));

    // The rights table unreadable: the bar stays empty and the user is told.
    ui.clear();
    gCnn.execute("DROP TABLE AU_DerechosUsuario");
    EXPECT_EQ(construye(8), "");
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].startsWith("El menú no se pudo construir completo:"));
}

TEST_F(MenuBarraTest, ProgressCoversImagesAndEntries)
{
    struct Avance : AvanceMenu {
        int maximo = -1, ultimo = 0;
        bool terminado = false;
        void inicia(int m) override { maximo = m; }
        void avanza(int v) override { ultimo = v; }
        void termina() override { terminado = true; }
    } avance;
    gUsuarioID = 0;
    ConstruyeBarra(barra, "Talvero", 0, &avance);
    EXPECT_EQ(avance.maximo, 20);
    EXPECT_EQ(avance.ultimo, 20);
    EXPECT_TRUE(avance.terminado);
}

TEST_F(MenuBarraTest, SuperUserTest)
{
    EXPECT_TRUE(EsSuperUsuario(0));
    EXPECT_TRUE(EsSuperUsuario(7));
    EXPECT_FALSE(EsSuperUsuario(8));
    EXPECT_FALSE(EsSuperUsuario(9));
    // A marker enciphered for another group does not make administrators.
    gCnn.execute("UPDATE AU_GrupoUsuarios SET grupo_su = ? WHERE grupo_id = 2",
                 {EncriptaClave(kMarcaAdministradores, "1")});
    EXPECT_FALSE(EsSuperUsuario(8));
}

} // namespace
} // namespace talvero

namespace talvero {
namespace {

TEST(MenuTeclasDeAcceso, EachCaptionGetsAFreeLetterWordStartsFirst)
{
    // The top menus of the shipped menu: each reaches its own letter.
    EXPECT_EQ(ConTeclasDeAcceso({"Catálogos", "Solicitudes", "Compras", "Almacén", "Cuentas por pagar", "Contabilidad",
                                 "Presupuesto", "Contratos", "Combustible", "Activo fijo", "Administración", "Salir"}),
              (QStringList{"&Catálogos", "&Solicitudes", "C&ompras", "&Almacén", "Cuentas &por pagar", "Co&ntabilidad",
                           "P&resupuesto", "Con&tratos", "Co&mbustible", "Activo &fijo", "A&dministración", "Sa&lir"}));
    const struct {
        QStringList captions, esperados;
    } casos[] = {
        // A caption that marks its own key keeps it, and the others leave that letter free.
        {{"Uno", "&Usuarios"}, {"U&no", "&Usuarios"}},
        // An "&" that marks no key stands for itself.
        {{"Compras & almacén"}, {"&Compras && almacén"}},
        {{"Entradas && salidas", "Entregas"}, {"&Entradas && salidas", "E&ntregas"}},
        // Accented letters are skipped; nothing free leaves no key; an empty caption stays empty.
        {{"Órdenes"}, {"Ó&rdenes"}},
        {{"ab", "ba", "ab"}, {"&ab", "&ba", "ab"}},
        {{""}, {""}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConTeclasDeAcceso(c.captions), c.esperados) << c.captions.join('|').toStdString();
}

TEST(MenuTeclasDeAcceso, AWindowsHoldersShareTheKeysActionsFirst)
{
    const PiezaConTecla fija{.caption = "&s", .fija = true};
    const auto boton = [](const char* caption) { return PiezaConTecla{.caption = caption, .boton = true}; };
    const auto etiqueta = [](const char* caption) { return PiezaConTecla{.caption = caption}; };
    const struct {
        const char* que;
        QList<PiezaConTecla> piezas;
        QStringList esperados;
    } casos[] = {
        {"a button without a key takes a free letter", {boton("&Guardar"), boton("Guardar")}, {"&Guardar", "G&uardar"}},
        {"the toolbar's letter stays its own", {fija, boton("&Salir")}, {"&s", "S&alir"}},
        {"a caption without a key needs none", {etiqueta("Nombre")}, {"Nombre"}},
        {"a caption whose key is held takes another",
         {etiqueta("&Nombre"), etiqueta("&Número")},
         {"&Nombre", "Nú&mero"}},
        {"a button with nothing free takes a caption's letter",
         {etiqueta("&Ab"), etiqueta("&Ba"), boton("Ab")},
         {"Ab", "&Ba", "&Ab"}},
        {"a button with nothing at all keeps the key it had", {fija, boton("&S")}, {"&s", "&S"}},
        {"a caption with nothing free loses its key", {fija, etiqueta("&S")}, {"&s", "S"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TeclasDeVentana(c.piezas), c.esperados) << c.que;
}

} // namespace
} // namespace talvero
