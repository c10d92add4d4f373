// The administration windows opened offscreen through the option dispatcher, as the menu bar
// opens them: each shows its data, and a session user without the right gets no window.
#include "admin_fixture.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/cpvslider.h"
#include "controls/ui/rmframe.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/administracion_ui.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmadminusuarios.h"
#include "mainwin/ui/frmcatgruposusuarios.h"
#include "mainwin/ui/frmcatmenu.h"
#include "mainwin/ui/frmcatusuarios.h"
#include "mainwin/ui/frmpermisosmenu.h"
#include "mainwin/ui/frmusuariosconectados.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>

namespace talvero::test {
namespace {

// Opens administration windows inside a real QMainWindow with an MDI area, works them through
// their own actions, buttons and key strokes, and reads the outcome from widgets, messages and
// database rows. A case normally goes through abre, which runs a menu option and then asks the
// dispatcher for the window by name. The dispatcher's main window, its openers and the session
// user gUsuarioID are process-wide, so set-up and tear-down have to bracket each case in a fixed
// order. Questions are answered by queueing a reply in the inherited ui object before the step
// that asks. The final case works without the dispatcher and drives the menu editor's settings
// dialog against a CatMenu.
class VentanasAdminTest : public AdminDbTest {
protected:
    // The openers are dropped before the registration so that a case starts with the
    // administration ones alone, and the main window is handed over before abre can run.
    void SetUp() override
    {
        AdminDbTest::SetUp();
        menuConSupervisor();
        // User 6 has no group and is the highest number. The cases count on both: the groups
        // window lists it as the one user without a group, and the users window proposes 6 + 1 = 7
        // for the next one.
        usuario(6, QStringLiteral("DANIEL"));
        // The passcode goes in hashed. Having one stored is what lets the users window show its
        // "En blanco se conserva" hint for this user.
        gCnn.execute(QStringLiteral("UPDATE AU_Usuario SET Usuario_Password = ? WHERE Usuario_ID = 6"),
                     {MenuModulo::HashClaveUsuario(QStringLiteral("secreta"))});
        gBaseContableDisponible = true;
        principal_ = std::make_unique<QMainWindow>();
        mdi_ = new QMdiArea(principal_.get());
        principal_->setCentralWidget(mdi_);
        principal_->resize(1000, 700);
        principal_->show();
        Despachador::QuitaAbridores();
        Despachador::FijaVentanaPrincipal(principal_.get(), mdi_);
        Administracion::RegistraVentanasAdministracion();
    }
    // The order matters: the windows are closed while the dispatcher and the MDI area still exist,
    // then the dispatcher lets go of both pointers, and only then is the main window destroyed.
    // The base fixture is taken down last, after the widgets that may still read the company are
    // gone.
    void TearDown() override
    {
        mdi_->closeAllSubWindows();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        principal_.reset();
        AdminDbTest::TearDown();
    }
    // EjecutaOpcion reports nothing back, so the window is looked up afterwards by its name. The
    // result is null both when no such window is open and when the open one is not a V, which is
    // why the callers assert on it before use, or expect null for a refusal.
    template <class V> V* abre(const QString& opcion, const QString& ventana)
    {
        Despachador::EjecutaOpcion(opcion);
        return qobject_cast<V*>(Despachador::VentanaAbierta(ventana));
    }
    std::unique_ptr<QMainWindow> principal_;
    // Owned by principal_ as its Qt parent, so it is not deleted here and dangles once principal_
    // is reset.
    QMdiArea* mdi_ = nullptr;
};

// Walks the records in order: the window opens on user 1, Ultimo goes to user 6, Nuevo prepares
// user 7, and Guardar stores it.
TEST_F(VentanasAdminTest, TheUsersWindowShowsAUserWithoutItsPasswordAndSavesANewOne)
{
    auto* w = abre<frmCatUsuarios>(QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("frmCatUsuarios"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Catálogo de usuarios"));
    EXPECT_EQ(w->txtUsuarioNombre->text(), QStringLiteral("Supervisor"));
    EXPECT_FALSE(w->txtUsuarioNombre->isEnabled());
    EXPECT_FALSE(w->Herramienta(QStringLiteral("Guardar"))->isEnabled());
    w->Herramienta(QStringLiteral("Ultimo"))->trigger();
    EXPECT_EQ(w->txtUsuarioNombre->text(), QStringLiteral("DANIEL"));
    // User 6 does have a stored passcode, so an empty box here shows that the window leaves it out
    // rather than that there was nothing to show.
    EXPECT_TRUE(w->txtUsuarioPassword->text().isEmpty());

    w->Herramienta(QStringLiteral("Nuevo"))->trigger();
    EXPECT_EQ(w->txtUsuarioID->text(), QStringLiteral("7"));
    QTest::keyClicks(w->txtUsuarioNombre, QStringLiteral("ELENA"));
    QTest::keyClicks(w->txtUsuarioPassword, QStringLiteral("clave7"));
    QTest::keyClicks(w->txtUsuarioConfirmarPassword, QStringLiteral("clave7"));
    // Guardar was disabled when the window opened, and trigger() on a disabled action does
    // nothing, so this is asserted before the save.
    ASSERT_TRUE(w->Herramienta(QStringLiteral("Guardar"))->isEnabled());
    w->Herramienta(QStringLiteral("Guardar"))->trigger();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The stored value is matched through ClaveCoincide together with the user's number, which
    // keeps the case independent of the form in which the window writes it.
    EXPECT_TRUE(MenuModulo::ClaveCoincide(
        valor(QStringLiteral("SELECT Usuario_Password FROM AU_Usuario WHERE Usuario_ID = 7")).toString(),
        QStringLiteral("clave7"), 7));
    EXPECT_TRUE(w->txtUsuarioPassword->text().isEmpty());
}

TEST_F(VentanasAdminTest, TheUsersWindowFromTheKeyboard)
{
    auto* w = abre<frmCatUsuarios>(QStringLiteral("CATUSUARIOSNEW"), QStringLiteral("frmCatUsuarios"));
    ASSERT_NE(w, nullptr);
    principal_->activateWindow();
    // QApplication::focusWidget() is null while the application has no active window, and the Tab
    // loop below dereferences it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(principal_.get()));

    // The whole tool bar shows at the window's own size; the tools keep no key of their own, so
    // an overflow menu would not repeat the keys their captions name.
    for (QAction* a : w->Barra->actions()) {
        if (a->isSeparator()) continue;
        // A tool bar hides the buttons that do not fit, so isVisible() fails for a tool pushed
        // into the overflow menu.
        EXPECT_TRUE(w->Barra->widgetForAction(a)->isVisible()) << a->text().toStdString();
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    }

    // A user that has a passcode: the blank boxes say they keep it; a new user's do not.
    w->Herramienta(QStringLiteral("Ultimo"))->trigger();
    EXPECT_EQ(w->txtUsuarioPassword->placeholderText(), QStringLiteral("En blanco se conserva la contraseña guardada"));
    EXPECT_EQ(w->txtUsuarioConfirmarPassword->placeholderText(), w->txtUsuarioPassword->placeholderText());

    // Tab goes down the window as it reads.
    w->txtUsuarioID->setFocus();
    QStringList orden{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 7; ++i) {
        // The key goes to whichever widget has the focus at that moment, because each Tab has just
        // moved it. Seven steps plus the starting field give the eight names compared below.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        orden << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(orden,
              (QStringList{"txtUsuarioID", "btnUsuario", "txtUsuarioNombre", "txtUsuarioPassword",
                           "txtUsuarioConfirmarPassword", "opcUsuarioVigente", "Cmb_Almacen", "txtNoUsuarioConta"}));

    // The tools' keys work from any field: Ctrl+N prepares the next user.
    w->txtUsuarioNombre->setFocus();
    // The loop above found no shortcut on the actions, so this key has to be handled by the window
    // itself while a field holds the focus.
    QTest::keyClick(w->txtUsuarioNombre, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(w->txtUsuarioID->text(), QStringLiteral("7"));
    EXPECT_TRUE(w->txtUsuarioPassword->placeholderText().isEmpty());

    // The number box takes 1 to 32767 only.
    for (const auto& [tecleado, queda] :
         {std::pair{"0", ""}, std::pair{"40000", "4000"}, std::pair{"32767", "32767"}, std::pair{"12a", "12"}}) {
        // The digits arrive one by one and each is judged against the text so far. For 40000 the
        // box accepts 4000 and refuses the fifth digit, since 40000 is above 32767; a leading 0 is
        // refused at once, and 12a loses its letter.
        w->txtUsuarioID->clear();
        QTest::keyClicks(w->txtUsuarioID, QString::fromLatin1(tecleado));
        EXPECT_EQ(w->txtUsuarioID->text(), QString::fromLatin1(queda)) << tecleado;
    }
    // The last pass of the loop left 12 in the box; the number of the user being prepared is put
    // back before the window is used again.
    w->txtUsuarioID->setText(QStringLiteral("7"));

    // Ctrl+S from a field closes the window.
    w->txtUsuarioNombre->setFocus();
    QTest::keyClick(w->txtUsuarioNombre, Qt::Key_S, Qt::ControlModifier);
    // A deletion posted with deleteLater() waits for an event loop, and none is running here, so
    // the pending ones are delivered by hand. After this call w must not be used.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmCatUsuarios")), nullptr);
}

// Moves DANIEL from the list of users without a group into a newly created group and checks that
// the stored row follows only after saving.
TEST_F(VentanasAdminTest, TheGroupsWindowShowsGroupsMembersAndTheUsersWithoutGroup)
{
    auto* w = abre<frmCatGruposUsuarios>(QStringLiteral("CAT_GRUPOS"), QStringLiteral("frmCatGruposUsuarios"));
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->TreeGrupos->topLevelItemCount(), 1);
    EXPECT_EQ(w->TreeGrupos->topLevelItem(0)->text(0), QStringLiteral("Supervisores"));
    EXPECT_EQ(w->TreeGrupos->topLevelItem(0)->child(0)->text(0), QStringLiteral("1  Supervisor"));
    ASSERT_EQ(w->ListUsuarios->count(), 1);
    EXPECT_EQ(w->ListUsuarios->item(0)->text(), QStringLiteral("6  DANIEL"));
    EXPECT_FALSE(w->Btn_Grabar->isEnabled());
    emit w->btnCrearGrupo->Click();
    ASSERT_EQ(w->TreeGrupos->topLevelItemCount(), 2);
    EXPECT_EQ(w->TreeGrupos->currentItem()->text(0), QStringLiteral("Nuevo grupo"));
    w->ListUsuarios->item(0)->setSelected(true);
    // Emitting Click reaches the handler even when the button is disabled, so the enabled state
    // has to be asserted separately.
    ASSERT_TRUE(w->btnAgregarUsuario->isEnabled());
    emit w->btnAgregarUsuario->Click();
    EXPECT_EQ(w->ListUsuarios->count(), 0);
    emit w->Btn_Grabar->Click();
    // Group 1 is the only one at the start, so the new group is stored as number 2.
    EXPECT_EQ(valor(QStringLiteral("SELECT grupo_id FROM AU_Usuario WHERE Usuario_ID = 6")).toInt(), 2);
}

TEST_F(VentanasAdminTest, TheRightsWindowTicksTheTypedUsersOptions)
{
    // The right is stored before the window opens, so that option 11 comes up ticked and option 12
    // does not.
    derecho(6, 11, QStringLiteral("PERMITIR"));
    auto* w = abre<frmPermisosMenu>(QStringLiteral("ID_FRMPERMISOSMENU"), QStringLiteral("frmPermisosMenu"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Txt_Usuario->isEnabled());
    EXPECT_FALSE(w->txtGrupos->isEnabled());
    QTest::keyClicks(w->Txt_Usuario, QStringLiteral("6"));
    // Return is what loads the typed user's rights into the tree; the nodes are looked up only
    // after it.
    QTest::keyClick(w->Txt_Usuario, Qt::Key_Return);
    ASSERT_EQ(w->Tree_MenuArbol->topLevelItemCount(), 2);
    ASSERT_NE(w->Nodo(11), nullptr);
    EXPECT_EQ(w->Nodo(11)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->Nodo(12)->checkState(0), Qt::Unchecked);
    // Ticking 12 must leave option 10 ticked as well, and it must enable the save button, which
    // then writes PERMITIR for option 12.
    w->Nodo(12)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(w->Nodo(10)->checkState(0), Qt::Checked);
    EXPECT_TRUE(w->Btn_Grabar->isEnabled());
    emit w->Btn_Grabar->Click();
    EXPECT_EQ(derechos(6).value(12), QStringLiteral("PERMITIR"));
}

TEST_F(VentanasAdminTest, TheRightsWindowReadsAtItsOwnSizeAndWhenMadeSmaller)
{
    auto* w = abre<frmPermisosMenu>(QStringLiteral("ID_FRMPERMISOSMENU"), QStringLiteral("frmPermisosMenu"));
    ASSERT_NE(w, nullptr);
    // setText sends no Return key, so the load is called directly.
    w->Txt_Usuario->setText(QStringLiteral("6"));
    w->CargaSeleccion();
    // Its own size fits the main window of a 1024 x 768 screen.
    EXPECT_LE(w->sizeHint().width(), 1000);
    EXPECT_LE(w->sizeHint().height(), 560);
    // The parent is the frame around the form in the MDI area. The frame is resized, not the form,
    // because the form takes its size from it.
    auto* marco = qobject_cast<QWidget*>(w->parentWidget());
    // The first pass keeps the frame at its own size and the second shrinks it to 560 x 420. The
    // list is built before the loop, so the first resize cannot affect what is measured.
    for (const QSize tamano : {marco->size(), QSize(560, 420)}) {
        marco->resize(tamano);
        // Layouts are recomputed by posted events; without this the geometry read below would
        // still be the old one.
        QApplication::processEvents();
        // Each button shows its whole caption, the frame "Barra" its caption above its buttons,
        // and the slider a rail to drag along.
        for (chameleonButton* b : {w->Btn_Grabar, w->Btn_Salir, w->btnOcultar, w->btnMostrar})
            EXPECT_GE(b->width(), b->sizeHint().width()) << b->objectName().toStdString();
        auto* barra = qobject_cast<RmFrame*>(w->btnOcultar->parentWidget());
        ASSERT_NE(barra, nullptr);
        EXPECT_EQ(barra->CaptionAlign() & 4, 0); // drawn at the top, not centred over the buttons
        // The buttons have to start below the caption's top margin plus one line of text, or the
        // caption would be painted over.
        EXPECT_GE(w->btnOcultar->y(), barra->CaptionMarginTop() + barra->fontMetrics().height());
        EXPECT_GE(w->slNivel->width(), 140);
        EXPECT_TRUE(w->rect().contains(w->Btn_Salir->geometry())) << tamano.width();
    }
}

TEST_F(VentanasAdminTest, AClosedWindowLeavesNoHintInTheStatusBar)
{
    auto* w = abre<frmPermisosMenu>(QStringLiteral("ID_FRMPERMISOSMENU"), QStringLiteral("frmPermisosMenu"));
    ASSERT_NE(w, nullptr);
    QStatusBar* barra = principal_->statusBar();
    // A field's hint in panel 1, and the tip of the button under the pointer.
    w->Txt_Usuario->setFocus();
    StatusHint::instance().setText(w->Txt_Usuario->statusTip());
    QStatusTipEvent tip(w->Btn_Salir->statusTip());
    // No pointer moves here, so the tip event is sent by hand. It travels up the parents until the
    // main window shows it in its status bar.
    QApplication::sendEvent(w->Btn_Salir, &tip);
    // Both texts are asserted to be present first; otherwise the checks after closing would pass
    // without anything having been cleared.
    ASSERT_EQ(barra->currentMessage(), QStringLiteral("Salir"));
    ASSERT_FALSE(StatusHint::instance().text().isEmpty());

    emit w->Btn_Salir->Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmPermisosMenu")), nullptr);
    EXPECT_TRUE(barra->currentMessage().isEmpty());
    EXPECT_TRUE(StatusHint::instance().text().isEmpty());
}

TEST_F(VentanasAdminTest, TheMenuEditorShowsTheTreeWithTheFirstBarSelected)
{
    auto* w = abre<frmCatMenu>(QStringLiteral("ID_CATMENU"), QStringLiteral("frmCatMenu"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Editor de menús"));
    ASSERT_EQ(w->Tree_MenuArbol->topLevelItemCount(), 2);
    EXPECT_EQ(w->Tree_MenuArbol->currentItem()->text(0), QStringLiteral("Barra de menú 1"));
    EXPECT_FALSE(w->btnConfigurar->isEnabled());
    w->Tree_MenuArbol->setCurrentItem(w->Nodo(QStringLiteral("L11")));
    EXPECT_TRUE(w->btnConfigurar->isEnabled());
    EXPECT_EQ(w->lblMenuNombre->text(), QStringLiteral("Nombre del menú: CATUSUARIOSNEW"));
    // L11 ends as child 1 of L10, one place further down than before, and the move counts as a
    // change to be saved.
    emit w->BtnMoverAbajo->Click();
    EXPECT_TRUE(w->Btn_Grabar->isEnabled());
    EXPECT_EQ(w->Nodo(QStringLiteral("L10"))->child(1)->text(0), QStringLiteral("Usuarios"));
    // The answer is queued before close(), which asks about the pending change. Answering No still
    // lets the window close.
    ui.answer(vbNo);
    EXPECT_TRUE(w->close());
    EXPECT_EQ(ui.lastMessage().text, QStringLiteral("Se realizaron cambios, ¿Desea guardarlos?"));
}

TEST_F(VentanasAdminTest, TheConnectedUsersWindowListsTheSessions)
{
    gCnn.execute(QStringLiteral("INSERT INTO AU_Usuario_Hostname (Usuario_ID, HostName) VALUES (6, 'CAJA-01')"));
    auto* w = abre<frmUsuariosConectados>(QStringLiteral("USUARIOSCONECTADO"), QStringLiteral("frmUsuariosConectados"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lblTotalUser->text(), QStringLiteral("Total de usuarios conectados: 1"));
    ASSERT_EQ(w->fgDatos->rowCount(), 1);
    EXPECT_EQ(w->fgDatos->item(0, 1)->text(), QStringLiteral("DANIEL"));
    EXPECT_EQ(w->fgDatos->item(0, 2)->text(), QStringLiteral("CAJA-01"));
    // The disconnect step is checked only when the tests do not run on PostgreSQL.
    if (!usingPostgres()) {
        emit w->btnDesconectar->Click();
        EXPECT_EQ(w->fgDatos->rowCount(), 0);
    }
}

TEST_F(VentanasAdminTest, ARestrictedUserGetsNoAdministrationWindowAndADisabledLauncher)
{
    // User 6 holds the right to option 11 alone, which is CATUSUARIOSNEW, so CAT_GRUPOS has to be
    // refused with a message and no window.
    gUsuarioID = 6;
    derecho(6, 11, QStringLiteral("PERMITIR"));
    EXPECT_EQ(abre<frmCatGruposUsuarios>(QStringLiteral("CAT_GRUPOS"), QStringLiteral("frmCatGruposUsuarios")),
              nullptr);
    EXPECT_EQ(ui.lastMessage().text, Administracion::kSinPermiso);

    gUsuarioID = 0;
    auto* lanzador = abre<frmAdminUsuarios>(QStringLiteral("FRMADMINUSUARIOS"), QStringLiteral("frmAdminUsuarios"));
    ASSERT_NE(lanzador, nullptr);
    EXPECT_TRUE(lanzador->ActiveBar1->modelo().BuscaHerramienta(QStringLiteral("12"))->habilitada);
    Administracion::CierraVentana(lanzador);
    // The launcher made for user 0 has to be really gone, or the next abre could find it again
    // instead of one built with user 6's rights.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    gUsuarioID = 6;
    derecho(6, 20, QStringLiteral("PERMITIR")); // option 20 stands for the launcher
    // The menu of the fixture has no entry for the launcher, so option 20 is renamed to it and the
    // right to 20 becomes the right to open it.
    gCnn.execute(
        QStringLiteral("UPDATE AU_OpcionesMenu SET Menu_NombreInterno = 'FRMADMINUSUARIOS' WHERE Menu_ID = 20"));
    lanzador = abre<frmAdminUsuarios>(QStringLiteral("FRMADMINUSUARIOS"), QStringLiteral("frmAdminUsuarios"));
    ASSERT_NE(lanzador, nullptr);
    BarraMenu& barra = lanzador->ActiveBar1->modelo();
    EXPECT_TRUE(barra.BuscaHerramienta(QStringLiteral("12"))->habilitada);  // "Usuarios": the right to CATUSUARIOSNEW
    EXPECT_FALSE(barra.BuscaHerramienta(QStringLiteral("13"))->habilitada); // "Grupos de usuarios"
    EXPECT_FALSE(barra.BuscaHerramienta(QStringLiteral("21"))->habilitada); // rights
    EXPECT_TRUE(barra.Click(QStringLiteral("12")));
    EXPECT_NE(Despachador::VentanaAbierta(QStringLiteral("frmCatUsuarios")), nullptr);
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

TEST_F(VentanasAdminTest, TheSettingsDialogShowsAnOptionsRecordAndGivesItBack)
{
    CatMenu m;
    m.Abre();
    m.seleccionado = QStringLiteral("L11");
    // The configuration is taken from the record named by seleccionado, so the selection has to be
    // set before this call.
    const ConfiguracionOpcion c = m.PreparaConfiguracion();
    frmCatMenu_Configura d;
    d.Llena(c);
    EXPECT_EQ(d.lblTitulo->text(), QStringLiteral("Configurar opción de menú Usuarios"));
    EXPECT_EQ(d.txtMenuNombre->text(), QStringLiteral("CATUSUARIOSNEW"));
    EXPECT_TRUE(d.txtMenuNombre->isEnabled());
    EXPECT_EQ(d.Cmb_Alignment->currentText(), QStringLiteral("Centro central"));
    d.Cmb_Style->setCurrentIndex(3);
    d.txtHeight->setText(QStringLiteral("300"));
    emit d.Btn_Aplicar->Click();
    // ChAplicar records that Apply was pressed. The record itself changes only when the values
    // read by Lee are passed to AplicaConfiguracion.
    ASSERT_TRUE(d.ChAplicar->isChecked());
    m.AplicaConfiguracion(d.Lee(c));
    EXPECT_EQ(m.Registro(QStringLiteral("L11"))->Estilo, 3);
    // Alto is expected to be 0 although 300 was typed, while the style chosen next to it is taken
    // over.
    EXPECT_EQ(m.Registro(QStringLiteral("L11"))->Alto, 0);
    EXPECT_TRUE(m.HayCambios);
}

} // namespace
} // namespace talvero::test
