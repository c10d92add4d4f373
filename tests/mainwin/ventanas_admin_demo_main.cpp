// Not a test: a program (ventanas_admin_demo) that shows one administration window on a small
// company with the shipped menu, so a person can look at it. It reuses the tests' company
// fixture, hence the test form. Run with
//
//     TALVERO_VENTANA=frmCatMenu [TALVERO_SEGUNDOS=20] build/tests/ventanas_admin_demo
//
// TALVERO_PESTANA=1 shows the menu editor's second tab. TALVERO_VENTANA names the window (frmCatUsuarios,
// frmCatGruposUsuarios, frmPermisosMenu, frmCatMenu, frmUsuariosConectados, frmAdminUsuarios).
#include "admin_fixture.h"
#include "mainwin/menumodulo_menus.h"
#include "mainwin/ui/administracion_ui.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmcatmenu.h"
#include "mainwin/ui/frmpermisosmenu.h"

#include "support/principal_demo.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace talvero::test {
namespace {

class MuestraTest : public AdminDbTest {};

TEST_F(MuestraTest, MuestraVentana)
{
    ASSERT_TRUE(
        MenuModulo::ImportaMenusXML(1, QStringLiteral("Talvero"), sourcePath(QStringLiteral("dist/Menus.xml"))));
    grupo(1, QStringLiteral("Supervisores"), true);
    grupo(2, QStringLiteral("Compras"), false);
    grupo(3, QStringLiteral("Almacén"), false);
    usuario(1, QStringLiteral("Supervisor"), 1);
    usuario(2, QStringLiteral("ANA LÓPEZ"), 2);
    usuario(3, QStringLiteral("BENITO JUÁREZ"), 2);
    usuario(4, QStringLiteral("CARMEN RUIZ"), 3);
    usuario(5, QStringLiteral("DANIEL PÉREZ"));
    usuario(6, QStringLiteral("ELENA SOTO"));
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL')"));
    for (const auto& [u, host] : {std::pair{2, "COMPRAS-01"}, std::pair{3, "COMPRAS-02"}, std::pair{4, "ALMACEN"}})
        gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (?, ?)"),
                     {u, QString::fromLatin1(host)});

    PrincipalDemo demo;
    Administracion::RegistraVentanasAdministracion();
    const QString ventana = qEnvironmentVariable("TALVERO_VENTANA", QStringLiteral("frmCatMenu"));
    const QHash<QString, QString> opciones{
        {QStringLiteral("frmCatUsuarios"), QStringLiteral("CATUSUARIOSNEW")},
        {QStringLiteral("frmCatGruposUsuarios"), QStringLiteral("CAT_GRUPOS")},
        {QStringLiteral("frmPermisosMenu"), QStringLiteral("ID_FRMPERMISOSMENU")},
        {QStringLiteral("frmCatMenu"), QStringLiteral("ID_CATMENU")},
        {QStringLiteral("frmUsuariosConectados"), QStringLiteral("USUARIOSCONECTADO")},
        {QStringLiteral("frmAdminUsuarios"), QStringLiteral("FRMADMINUSUARIOS")}};
    Despachador::EjecutaOpcion(opciones.value(ventana));
    QWidget* w = Despachador::VentanaAbierta(ventana);
    ASSERT_NE(w, nullptr);
    if (auto* editor = qobject_cast<frmCatMenu*>(w))
        editor->Tabs->setCurrentIndex(qEnvironmentVariableIntValue("TALVERO_PESTANA"));
    if (auto* permisos = qobject_cast<frmPermisosMenu*>(w)) {
        permisos->Txt_Usuario->setText(QStringLiteral("5"));
        permisos->CargaSeleccion();
    }
    PrincipalDemo::Espera();
}

} // namespace
} // namespace talvero::test
