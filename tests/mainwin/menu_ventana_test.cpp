// The menu bar on screen, offscreen: how the control draws its model, how the dispatcher's
// openers show windows inside the main window, and the whole road of a user: log in, find the
// menu built from Menus.xml, open an option from the real menu bar, leave with Salir.
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/empresa_prueba.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace talvero {
namespace {

// A window that notes each value it receives and whether it was showing by then.
class VentanaPrueba : public QWidget {
public:
    QStringList recibidos;
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::DynamicPropertyChange) {
            const QByteArray nombre = static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName();
            recibidos.append(QString::fromLatin1(nombre) + '=' + property(nombre).toString() +
                             (isVisible() ? " visible" : " oculta"));
        }
        return QWidget::event(e);
    }
};

QStringList titulos(const QList<QAction*>& acciones)
{
    QStringList t;
    for (QAction* a : acciones)
        t.append(a->isSeparator() ? "---" : a->text() + (a->isEnabled() ? "" : " (x)"));
    return t;
}

TEST(ActiveBarTest, DrawsMenuBarPopUpsAndQuickLaunchBars)
{
    ActiveBar bar;
    BarraMenu& m = bar.modelo();
    m.AgregaBanda("-1");
    m.AgregaBanda("1");
    m.AgregaBanda("6").visible = false;
    Herramienta& cat = m.BuscaBanda("1")->AgregaHerramienta(2, "");
    cat.caption = "Catálogos";
    cat.subBanda = "2";
    m.AgregaBanda("2").tipo = Banda::Emergente;
    m.BuscaBanda("2")->AgregaHerramienta(3, "Productos1").caption = "Productos";
    Herramienta& prov = m.BuscaBanda("2")->AgregaHerramienta(4, "MantProv1");
    prov.caption = "Proveedores";
    prov.inicioGrupo = true;
    prov.habilitada = false;
    m.BuscaBanda("1")->AgregaHerramienta(5, "SALIR").caption = "Salir";
    m.BuscaBanda("6")->AgregaHerramienta(7, "ALGO").caption = "Algo";
    m.BuscaBanda("-1")->AgregaHerramienta(-2, "Productos1").caption = "Productos";
    m.RecalculaLayout();

    ASSERT_NE(bar.menuBar(), nullptr);
    EXPECT_EQ(titulos(bar.menuBar()->actions()), (QStringList{"Catálogos", "Salir"}));
    QMenu* catalogos = bar.menuBar()->actions()[0]->menu();
    ASSERT_NE(catalogos, nullptr);
    EXPECT_EQ(titulos(catalogos->actions()), (QStringList{"Productos", "---", "Proveedores (x)"}));
    ASSERT_EQ(bar.toolBars().size(), 1); // the hidden bar is not drawn
    EXPECT_EQ(titulos(bar.toolBars()[0]->actions()), QStringList{"Productos"});

    QSignalSpy clicks(&bar, &ActiveBar::ToolClick);
    bar.accion("4")->trigger(); // disabled: nothing
    bar.accion("-2")->trigger();
    bar.accion("5")->trigger();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toString(), "Productos1");
    EXPECT_EQ(clicks[1][0].toString(), "SALIR");

    // Drawn again from scratch after a rebuild.
    MenuModulo::LimpiaBarra(m);
    m.RecalculaLayout();
    EXPECT_EQ(bar.menuBar(), nullptr);
    EXPECT_TRUE(bar.toolBars().isEmpty());
}

class VentanasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        Despachador::QuitaAbridores();
        gBaseContableDisponible = true;
        mdi = new QMdiArea(&principal);
        principal.setCentralWidget(mdi);
        principal.show();
        Despachador::FijaVentanaPrincipal(&principal, mdi);
    }
    void TearDown() override
    {
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        resetSession();
    }
    ScriptedUi ui;
    ScopedUi instalada{&ui};
    QMainWindow principal;
    QMdiArea* mdi;
};

TEST_F(VentanasTest, OneInstancePerWindowInsideTheMainWindowWithItsValues)
{
    int creadas = 0;
    Despachador::RegistraVentana("frmGenAutoSMS_Reporte", [&] {
        ++creadas;
        return new VentanaPrueba;
    });
    Despachador::EjecutaOpcion("ReordenReporte1");
    auto* w = static_cast<VentanaPrueba*>(Despachador::VentanaAbierta("frmGenAutoSMS_Reporte"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmGenAutoSMS_Reporte");
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->recibidos, QStringList{"TipoReporte=1 oculta"}); // before it shows

    Despachador::EjecutaOpcion("ReordenReporte2"); // the open window comes up again
    EXPECT_EQ(creadas, 1);
    EXPECT_EQ(mdi->subWindowList().size(), 1);
    EXPECT_EQ(w->property("TipoReporte"), QVariant(2));

    // SolMat4 gives its value once the window has shown; a dialog is a window of its own.
    Despachador::RegistraVentana("frmREQUISICIONES", [] { return new VentanaPrueba; });
    Despachador::EjecutaOpcion("SolMat4");
    auto* req = static_cast<VentanaPrueba*>(Despachador::VentanaAbierta("frmREQUISICIONES"));
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->recibidos, QStringList{"UsuarioComun=true visible"});
    Despachador::RegistraVentana<QDialog>("frmCambiarPass");
    Despachador::EjecutaOpcion("CAMBIARPASS");
    QWidget* dialogo = Despachador::VentanaAbierta("frmCambiarPass");
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isWindow());
    EXPECT_EQ(dialogo->parentWidget(), &principal);
    EXPECT_EQ(mdi->subWindowList().size(), 2);

    // Closed, it is made anew at the next click.
    mdi->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Despachador::VentanaAbierta("frmGenAutoSMS_Reporte"), nullptr);
    Despachador::EjecutaOpcion("ReordenReporte0");
    EXPECT_EQ(creadas, 2);
    EXPECT_TRUE(ui.shown().isEmpty());
}

// Everything of the menu reached from the menu bar: the action of an option key.
QAction* accionDe(QMenuBar* barra, const QString& clave)
{
    for (QAction* a : barra->findChildren<QAction*>())
        if (a->objectName() == clave) return a;
    return nullptr;
}

// A company without users (anyone enters with every option) in a program folder of its own,
// started from the company list.
class MenuPrincipalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        resetSession();
        registerCoreProcedures();
        Despachador::QuitaAbridores();
        empresa->crea(false);
        qputenv("TALVERO_DIR", empresa->carpeta().toUtf8());
    }
    void TearDown() override
    {
        Despachador::QuitaAbridores();
        qunsetenv("TALVERO_DIR");
        empresa.reset();
        resetSession();
    }

    // Picks the company and logs in as "cualquiera" (with `clave` typed when given).
    static void entra(Arranque& arranque, const char* clave = nullptr)
    {
        ASSERT_TRUE(arranque.Inicia(false));
        QApplication::processEvents();
        arranque.empresas()->selecciona("PRUEBA");
        QTest::keyClick(arranque.empresas()->vistaActiva(), Qt::Key_Return);
        FrmLogin* login = arranque.login();
        ASSERT_NE(login, nullptr);
        QTest::keyClicks(login->usuario(), "cualquiera");
        if (clave) QTest::keyClicks(login->clave(), clave);
        QTest::mouseClick(login->aceptar(), Qt::LeftButton);
        QApplication::processEvents();
    }

    ScriptedUi ui;
    ScopedUi instalada{&ui};
    std::unique_ptr<test::EmpresaPrueba> empresa = std::make_unique<test::EmpresaPrueba>();
};

TEST_F(MenuPrincipalTest, LoginBuildsTheMenuAndItsOptionsOpen)
{
    {
        Arranque arranque;
        entra(arranque, "x");
        if (HasFatalFailure()) return;
        frmMAIN* principal = arranque.principal();
        ASSERT_NE(principal, nullptr) << ui.messages().join('\n').toStdString();
        ASSERT_NE(principal->Menu, nullptr);
        EXPECT_EQ(MenuPrincipal(), principal->Menu);
        QMenuBar* barra = principal->Menu->menuBar();
        ASSERT_NE(barra, nullptr) << ui.messages().join('\n').toStdString();
        EXPECT_EQ(titulos(barra->actions()),
                  (QStringList{"Catálogos", "Solicitudes", "Compras", "Almacén", "Cuentas por pagar",
                               "Contabilidad", "Presupuesto", "Contratos", "Combustible", "Activo fijo",
                               "Administración", "---", "Salir"}));
        ASSERT_EQ(principal->Menu->toolBars().size(), 1);
        EXPECT_FALSE(principal->Menu->toolBars()[0]->actions()[0]->icon().isNull());

        // An option with a window opens it inside the main window.
        Despachador::RegistraVentana("Kardex", [] { return new VentanaPrueba; });
        QAction* kardex = accionDe(barra, "RepInvfisico2");
        ASSERT_NE(kardex, nullptr);
        EXPECT_EQ(kardex->text(), "Kárdex");
        kardex->trigger();
        QApplication::processEvents();
        ASSERT_NE(Despachador::VentanaAbierta("Kardex"), nullptr);
        EXPECT_EQ(principal->mdiArea()->subWindowList().size(), 1);

        // One whose window is not in this version says so.
        QAction* inventarios = accionDe(barra, "RepInvfisico1");
        ASSERT_NE(inventarios, nullptr);
        inventarios->trigger();
        QApplication::processEvents();
        EXPECT_EQ(ui.messages(), QStringList{"Esta opción no está disponible en esta versión."});

        // Salir ends the session and brings the company list back.
        QAction* salir = accionDe(barra, "SALIR");
        ASSERT_NE(salir, nullptr);
        salir->trigger();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(arranque.principal(), nullptr);
        EXPECT_TRUE(arranque.empresas()->isVisible());
        EXPECT_EQ(empresa->cuenta("AU_Usuario_Hostname"), 0);
        EXPECT_GT(empresa->cuenta("AU_OpcionesMenu"), 200);
    }
}

TEST_F(MenuPrincipalTest, ACompanyWithoutAnyMenuEndsTheSession)
{
    QFile::remove(QDir(empresa->carpeta()).filePath("Menus.xml"));
    {
        Arranque arranque;
        entra(arranque);
        if (HasFatalFailure()) return;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(ui.messages(),
                  QStringList{
                      "No hay opciones de menú, favor de solicitar a su distribuidor el archivo Menus.xml"});
        // The session ends as any other: its row goes, and the company list is back.
        EXPECT_EQ(arranque.principal(), nullptr);
        EXPECT_TRUE(arranque.empresas()->isVisible());
        EXPECT_EQ(empresa->cuenta("AU_Usuario_Hostname"), 0);
    }
}

} // namespace
} // namespace talvero
