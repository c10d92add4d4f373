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
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "support/ventanas.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDynamicPropertyChangeEvent>
#include <QLineEdit>
#include <QLabel>
#include <QTabWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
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
    FijaMenuPrincipal(&bar); // the main window's bar: its menus get access keys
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
    EXPECT_EQ(titulos(bar.menuBar()->actions()), (QStringList{"&Catálogos", "&Salir"}));
    QMenu* catalogos = bar.menuBar()->actions()[0]->menu();
    ASSERT_NE(catalogos, nullptr);
    EXPECT_EQ(titulos(catalogos->actions()), (QStringList{"&Productos", "---", "P&roveedores (x)"}));
    ASSERT_EQ(bar.toolBars().size(), 1); // the hidden bar is not drawn
    EXPECT_EQ(titulos(bar.toolBars()[0]->actions()), QStringList{"Productos"});

    QSignalSpy clicks(&bar, &ActiveBar::ToolClick);
    bar.accion("4")->trigger(); // disabled: nothing
    bar.accion("-2")->trigger();
    bar.accion("5")->trigger();
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[0][0].toString(), "Productos1");
    EXPECT_EQ(clicks[1][0].toString(), "SALIR");

    // Drawn again from scratch after a rebuild; a bar inside a window (the launcher's, the menu
    // editor's preview) keeps its captions as they are, leaving the keys to the main bar.
    FijaMenuPrincipal(nullptr);
    m.RecalculaLayout();
    EXPECT_EQ(titulos(bar.menuBar()->actions()), (QStringList{"Catálogos", "Salir"}));
    MenuModulo::LimpiaBarra(m);
    m.RecalculaLayout();
    EXPECT_EQ(bar.menuBar(), nullptr);
    EXPECT_TRUE(bar.toolBars().isEmpty());
}

TEST(ActiveBarTest, AnOptionWithoutItsRightLooksDisabledAsAWhole)
{
    ActiveBar bar;
    BarraMenu& m = bar.modelo();
    m.apariencia.letras = 0; // black captions, as the shipped menu has them
    m.AgregaBanda("1");
    m.AgregaBanda("-1");
    Herramienta& compras = m.BuscaBanda("1")->AgregaHerramienta(2, "COMPRAS");
    compras.caption = "Compras";
    compras.subBanda = "2";
    compras.habilitada = false;
    m.AgregaBanda("2").tipo = Banda::Emergente;
    m.BuscaBanda("2")->AgregaHerramienta(3, "OrdenCOMPRA1").caption = "Órdenes";
    Herramienta& rapida = m.BuscaBanda("-1")->AgregaHerramienta(-2, "OrdenCOMPRA1");
    rapida.caption = "Orden de compra";
    rapida.habilitada = false;
    m.RecalculaLayout();
    bar.show();

    ASSERT_NE(bar.menuBar(), nullptr);
    ASSERT_EQ(bar.toolBars().size(), 1);
    QWidget* boton = bar.toolBars()[0]->widgetForAction(bar.accion("-2"));
    ASSERT_NE(boton, nullptr);
    EXPECT_FALSE(boton->isEnabled());
    // The caption of a disabled top menu and of a disabled quick-launch button is drawn in a
    // colour of its own, not in the black of the usable ones.
    for (QWidget* w : {static_cast<QWidget*>(bar.menuBar()), boton})
        for (QPalette::ColorRole rol : {QPalette::ButtonText, QPalette::WindowText, QPalette::Text}) {
            const QPalette p = w->palette();
            EXPECT_EQ(p.color(QPalette::Active, rol), QColor(Qt::black)) << w->metaObject()->className();
            EXPECT_NE(p.color(QPalette::Disabled, rol), p.color(QPalette::Active, rol)) << w->metaObject()->className();
        }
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

    // Logs in with a passcode typed; the main window that opened (null, with the messages
    // shown, when none did).
    frmMAIN* sesion(Arranque& arranque)
    {
        entra(arranque, "x");
        if (HasFatalFailure()) return nullptr;
        EXPECT_NE(arranque.principal(), nullptr) << ui.messages().join('\n').toStdString();
        return arranque.principal();
    }

    // The same, with the main window the active one, as a clerk finds it to type.
    frmMAIN* sesionActiva(Arranque& arranque)
    {
        frmMAIN* principal = sesion(arranque);
        if (!principal) return nullptr;
        QApplication::setActiveWindow(principal);
        EXPECT_TRUE(QTest::qWaitForWindowActive(principal));
        return principal;
    }

    // Once the main window has gone: the session's row is gone and the company list is back.
    void sesionTerminada(Arranque& arranque)
    {
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(arranque.principal(), nullptr);
        EXPECT_TRUE(arranque.empresas()->isVisible());
        EXPECT_EQ(empresa->cuenta("AU_Usuario_Hostname"), 0);
    }

    ScriptedUi ui;
    ScopedUi instalada{&ui};
    std::unique_ptr<test::EmpresaPrueba> empresa = std::make_unique<test::EmpresaPrueba>();
};

TEST_F(MenuPrincipalTest, LoginBuildsTheMenuAndItsOptionsOpen)
{
    {
        Arranque arranque;
        frmMAIN* principal = sesion(arranque);
        ASSERT_NE(principal, nullptr);
        ASSERT_NE(principal->Menu, nullptr);
        EXPECT_EQ(MenuPrincipal(), principal->Menu);
        QMenuBar* barra = principal->Menu->menuBar();
        ASSERT_NE(barra, nullptr) << ui.messages().join('\n').toStdString();
        EXPECT_EQ(titulos(barra->actions()),
                  (QStringList{"&Catálogos", "&Solicitudes", "C&ompras", "&Almacén", "Cuentas &por pagar",
                               "Co&ntabilidad", "P&resupuesto", "Con&tratos", "Co&mbustible", "Activo &fijo",
                               "A&dministración", "---", "Sa&lir"}));
        ASSERT_EQ(principal->Menu->toolBars().size(), 1);
        EXPECT_FALSE(principal->Menu->toolBars()[0]->actions()[0]->icon().isNull());

        // An option with a window opens it inside the main window.
        Despachador::RegistraVentana("Kardex", [] { return new VentanaPrueba; });
        QAction* kardex = accionDe(barra, "RepInvfisico2");
        ASSERT_NE(kardex, nullptr);
        EXPECT_EQ(kardex->text(), "&Kárdex");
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
        sesionTerminada(arranque);
        EXPECT_GT(empresa->cuenta("AU_OpcionesMenu"), 200);
    }
}

TEST_F(MenuPrincipalTest, TheMenuBarIsReachedFromTheKeyboard)
{
    Arranque arranque;
    frmMAIN* principal = sesionActiva(arranque);
    ASSERT_NE(principal, nullptr);
    QMenuBar* barra = principal->Menu->menuBar();
    ASSERT_NE(barra, nullptr);
    auto abierto = [&]() -> QString {
        QAction* a = barra->activeAction();
        return a && a->menu() && a->menu()->isVisible() ? a->text() : QString();
    };

    // F10 opens the first menu; Esc leaves its name marked, and a letter opens another menu.
    QTest::keyClick(principal, Qt::Key_F10);
    EXPECT_EQ(abierto(), "&Catálogos");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    ASSERT_NE(barra->activeAction(), nullptr);
    QTest::keyClick(barra, Qt::Key_A);
    EXPECT_EQ(abierto(), "&Almacén");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(barra, Qt::Key_Escape);
    EXPECT_EQ(barra->activeAction(), nullptr);

    // Alt alone does as F10 (as the window system reports it: no modifier with the press).
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : principal;
    QTest::keyPress(foco, Qt::Key_Alt);
    QTest::keyRelease(foco, Qt::Key_Alt);
    QApplication::processEvents();
    EXPECT_EQ(abierto(), "&Catálogos");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(barra, Qt::Key_Escape);

    // Alt and a menu's letter open that menu (once the key has gone its way).
    QTest::keyClick(principal, Qt::Key_D, Qt::AltModifier);
    test::asienta();
    EXPECT_EQ(abierto(), "A&dministración");
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    principal->close();
}

// A document window as the program builds them: its record toolbar first, then its fields, made
// in another order than they stand on screen (the folio box, right of the first row, was made
// last). Every click of the bar is noted.
class VentanaConBarra : public QWidget {
public:
    VentanaConBarra()
    {
        auto* raiz = new QVBoxLayout(this);
        barra = new BtnBarra(this);
        auto* fila1 = new QHBoxLayout;
        auto* fila2 = new QHBoxLayout;
        for (const char* nombre : {"fecha", "proveedor", "almacen", "folio"})
            campos[QLatin1String(nombre)] = new QLineEdit(this);
        fila1->addWidget(campos["fecha"]);
        fila1->addWidget(campos["folio"]);
        fila2->addWidget(campos["proveedor"]);
        fila2->addWidget(campos["almacen"]);
        raiz->addLayout(fila1);
        raiz->addLayout(fila2);
        raiz->addWidget(barra);
        setTabOrder(barra, campos["proveedor"]);
        setTabOrder(campos["proveedor"], campos["folio"]);
        setTabOrder(campos["folio"], campos["almacen"]);
        setTabOrder(campos["almacen"], campos["fecha"]);
        barra->boton(barra::Alta)->setFocus();
        const std::pair<void (BtnBarra::*)(), const char*> eventos[] = {{&BtnBarra::btnALTAClick, "Alta"},
                                                                        {&BtnBarra::btnOTROClick, "Otro"},
                                                                        {&BtnBarra::btnSIGUIENTEClick, "Sig"}};
        for (const auto& [evento, nombre] : eventos)
            connect(barra, evento, this, [this, n = QString::fromLatin1(nombre)] { pulsados << n; });
    }
    BtnBarra* barra;
    QHash<QString, QLineEdit*> campos;
    QStringList pulsados;
    // As the catalog windows do: each activation shows the record and leaves the focus on the
    // toolbar (while true).
    static inline bool barraAlActivarse = false;

protected:
    void changeEvent(QEvent* e) override
    {
        QWidget::changeEvent(e);
        if (barraAlActivarse && e->type() == QEvent::ActivationChange && isActiveWindow())
            QTimer::singleShot(0, this, [this] { barra->boton(barra::Otro)->setFocus(); });
    }
};

// The activation of a window comes from the event loop, later under a busy machine: the focus is
// waited for (the test's own check says what it found when it never comes).
void esperaFoco(QWidget* esperado)
{
    (void)test::llegaA([esperado] { return QApplication::focusWidget() == esperado; }, "el foco esperado");
}

// The window that has the focus owns its keys: Tab follows the fields as they stand on screen,
// Alt with a letter of its toolbar presses its button (Alta, Otro, Sig), not the menu bar's menu
// of the same letter (Almacén, Compras, Solicitudes), and opened while the main window is not
// active it still starts on its first field.
TEST_F(MenuPrincipalTest, TheWindowWithTheFocusOwnsItsKeys)
{
    Arranque arranque;
    frmMAIN* principal = sesionActiva(arranque);
    ASSERT_NE(principal, nullptr);
    QMenuBar* barra = principal->Menu->menuBar();
    ASSERT_NE(barra, nullptr);
    Despachador::RegistraVentana("Kardex", [] { return new VentanaConBarra; });
    accionDe(barra, "RepInvfisico2")->trigger();
    test::asienta();
    auto* w = static_cast<VentanaConBarra*>(Despachador::VentanaAbierta("Kardex"));
    ASSERT_NE(w, nullptr);
    // (Opening on a field with the main window active is checked on the supplier window.)
    w->campos["fecha"]->setFocus(Qt::OtherFocusReason);
    esperaFoco(w->campos["fecha"]);

    QStringList recorrido;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        for (auto it = w->campos.cbegin(); it != w->campos.cend(); ++it)
            if (it.value() == QApplication::focusWidget()) recorrido << it.key();
    }
    EXPECT_EQ(recorrido, (QStringList{"folio", "proveedor", "almacen"}));

    const auto menuAbierto = [&] {
        QAction* a = barra->activeAction();
        return a && a->menu() && a->menu()->isVisible();
    };
    w->campos["fecha"]->setFocus();
    for (Qt::Key tecla : {Qt::Key_A, Qt::Key_O, Qt::Key_S}) {
        QTest::keyClick(QApplication::focusWidget(), tecla, Qt::AltModifier);
        test::asienta();
        EXPECT_FALSE(menuAbierto()) << tecla;
        if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
    }
    EXPECT_EQ(w->pulsados, (QStringList{"Alta", "Otro", "Sig"}));

    // Opened while the main window is not active (another program had the screen): once the
    // main window is active again, the window starts on its first field all the same.
    principal->mdiArea()->closeAllSubWindows();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    VentanaConBarra::barraAlActivarse = true;
    QWidget otra;
    otra.show();
    QApplication::setActiveWindow(&otra);
    accionDe(barra, "RepInvfisico2")->trigger();
    test::asienta();
    w = static_cast<VentanaConBarra*>(Despachador::VentanaAbierta("Kardex"));
    ASSERT_NE(w, nullptr);
    QApplication::setActiveWindow(principal);
    esperaFoco(w->campos["fecha"]);
    EXPECT_EQ(QApplication::focusWidget(), w->campos["fecha"]);
    // Later activations are the clerk's coming back: the window alone decides (this one, its toolbar).
    w->campos["almacen"]->setFocus();
    QApplication::setActiveWindow(&otra);
    test::asienta();
    QApplication::setActiveWindow(principal);
    test::asienta();
    EXPECT_NE(w->focusWidget(), w->campos["fecha"]);
    VentanaConBarra::barraAlActivarse = false;
    principal->mdiArea()->closeAllSubWindows();
    principal->close();
}

TEST_F(MenuPrincipalTest, ATabsAccessKeyShowsItsPageOverTheMenusLetter)
{
    Arranque arranque;
    frmMAIN* principal = sesionActiva(arranque);
    ASSERT_NE(principal, nullptr);
    QMenuBar* barra = principal->Menu->menuBar();
    QLineEdit* primero = nullptr;
    QLineEdit* detalle = nullptr;
    QTabWidget* pestanas = nullptr;
    Despachador::RegistraVentana("Kardex", [&] {
        auto* w = new QWidget;
        auto* capa = new QVBoxLayout(w);
        primero = new QLineEdit(w);
        pestanas = new QTabWidget(w);
        pestanas->addTab(new QLabel(QStringLiteral("solicitudes")), QStringLiteral("S&MS"));
        auto* hoja = new QWidget;
        auto* hojaCapa = new QVBoxLayout(hoja);
        hojaCapa->addWidget(new QLabel(QStringLiteral("renglones"), hoja));
        detalle = new QLineEdit(hoja);
        hojaCapa->addWidget(detalle);
        pestanas->addTab(hoja, QStringLiteral("De&talle"));
        capa->addWidget(primero);
        capa->addWidget(pestanas);
        return w;
    });
    accionDe(barra, "RepInvfisico2")->trigger();
    test::asienta();
    ASSERT_NE(pestanas, nullptr);
    primero->setFocus();
    esperaFoco(primero);
    // Alt+T is the letter of a menu of the bar, and the window's tab "Detalle" here.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
    test::asienta();
    QAction* activa = barra->activeAction();
    EXPECT_FALSE(activa && activa->menu() && activa->menu()->isVisible());
    EXPECT_EQ(pestanas->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), detalle);
    if (QWidget* menu = QApplication::activePopupWidget()) QTest::keyClick(menu, Qt::Key_Escape);
    principal->mdiArea()->closeAllSubWindows();
    principal->close();
}

TEST_F(MenuPrincipalTest, AWindowThatKeepsItsEditsKeepsTheSessionOpen)
{
    Arranque arranque;
    frmMAIN* principal = sesion(arranque);
    ASSERT_NE(principal, nullptr);
    QAction* usuarios = accionDe(principal->Menu->menuBar(), "CATUSUARIOSNEW");
    ASSERT_NE(usuarios, nullptr);
    usuarios->trigger();
    QApplication::processEvents();
    QWidget* ventana = Despachador::VentanaAbierta("frmCatUsuarios");
    ASSERT_NE(ventana, nullptr) << ui.messages().join('\n').toStdString();
    auto* clave = ventana->findChild<QLineEdit*>("txtUsuarioPassword");
    ASSERT_NE(clave, nullptr);
    QTest::keyClicks(clave, "nueva1");

    // Salir asks first, a window holding typed work being open; then it asks the window about
    // its edits: Cancelar keeps the window, what was typed and the session.
    ui.answer(vbYes);
    ui.answer(vbCancel);
    accionDe(principal->Menu->menuBar(), "SALIR")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(arranque.principal(), principal);
    EXPECT_TRUE(principal->isVisible());
    EXPECT_TRUE(ventana->isVisible());
    EXPECT_EQ(clave->text(), "nueva1");
    EXPECT_FALSE(arranque.empresas()->isVisible());
    EXPECT_EQ(empresa->cuenta("AU_Usuario_Hostname"), 1);
    EXPECT_EQ(ui.messages(), (QStringList{QString::fromUtf8(Despachador::kPreguntaSalida),
                                          "Se realizaron cambios, ¿Desea guardarlos?"}));

    // No drops the edits and the session ends.
    ui.answer(vbNo);
    principal->close();
    sesionTerminada(arranque);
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
                  QStringList{"No hay opciones de menú, favor de solicitar a su distribuidor el archivo Menus.xml"});
        // The session ends as any other: its row goes, and the company list is back.
        sesionTerminada(arranque);
    }
}

} // namespace
} // namespace talvero
