// The keyboard a clerk works the program with, walked through the real windows of the main window
// on the demo company: the posting windows' tools pressed by their keys and reached by Tab; an
// Alt key that nothing owns typing nothing; the keyboard back in the clerk's field after a menu,
// a closed window or a message; a stray Alt+L keeping the session and the order typed; and a stray
// Alt+C and a concept typed writing no catalog row.
#include "recorrido_demo.h"

#include "accounting/ui/cont_genpoliza.h"
#include "catalogs/ui/mantdirecdepa.h"
#include "catalogs/ui/ventanacatalogorejilla.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "inventory/ui/frmmovimientoalmacen.h"
#include "core/db/connection.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/session.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/activebar.h"
#include "purchasing/ui/sordencompra.h"
#include "support/mensajes_foco.h"
#include "support/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

class TecladoVentanasTest : public EnPantallaChica<UiQueTomaElFoco> {
protected:
    // The window a menu option opens, once it is in front with the focus in it.
    template <class Ventana = QWidget> Ventana* abre(const char* clave)
    {
        const Despachador::Decision d =
            Despachador::Decide(QString::fromLatin1(clave), Despachador::Contexto::Sesion());
        QAction* opcion = nullptr;
        const std::function<void(const QList<QAction*>&)> busca = [&](const QList<QAction*>& acciones) {
            for (QAction* a : acciones) {
                if (a->menu())
                    busca(a->menu()->actions());
                else if (a->objectName().compare(QString::fromLatin1(clave), Qt::CaseInsensitive) == 0)
                    opcion = a;
            }
        };
        busca(principal->Menu->menuBar()->actions());
        EXPECT_NE(opcion, nullptr) << clave;
        if (!opcion) return nullptr;
        opcion->trigger();
        QPointer<QWidget> w;
        EXPECT_TRUE(llegaA(
            [&] {
                w = Despachador::VentanaAbierta(d.ventana);
                QWidget* f = QApplication::focusWidget();
                return w && w->isVisible() && f && w->isAncestorOf(f);
            },
            clave));
        asienta();
        return qobject_cast<Ventana*>(w.data());
    }
    QWidget* enFrente() const
    {
        QMdiSubWindow* s = principal->mdiArea()->activeSubWindow();
        return s ? s->widget() : nullptr;
    }
    static void escribe(const QString& texto)
    {
        for (QChar c : texto) {
            QWidget* f =
                QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
            if (c == u'\t')
                QTest::keyClick(f, Qt::Key_Tab);
            else
                QTest::keyClick(f, c.toLatin1());
            asienta();
        }
    }
    // The first menu of the bar whose key the window with the focus does not hold (its own keys
    // win, a disabled button's included) and that key; and a letter neither the window nor the
    // menu bar owns.
    QAction* menuAjeno() const
    {
        for (QAction* a : principal->Menu->menuBar()->actions())
            if (const QKeySequence t = QKeySequence::mnemonic(a->text());
                a->menu() && !t.isEmpty() && !principal->Menu->TeclaDeVentana(QApplication::focusWidget(), t))
                return a;
        return nullptr;
    }
    QChar letraDeMenu() const
    {
        QAction* menu = menuAjeno();
        const QKeySequence tecla = menu ? QKeySequence::mnemonic(menu->text()) : QKeySequence();
        return tecla.isEmpty() ? QChar() : QKeySequence(tecla[0].key()).toString().at(0);
    }
    QChar letraLibre() const
    {
        QSet<QChar> delMenu;
        for (QAction* a : principal->Menu->menuBar()->actions())
            if (const QKeySequence t = QKeySequence::mnemonic(a->text()); !t.isEmpty())
                delMenu.insert(QKeySequence(t[0].key()).toString().at(0));
        for (char c = 'A'; c <= 'Z'; ++c)
            if (!delMenu.contains(QChar::fromLatin1(c)) &&
                !principal->Menu->TeclaDeVentana(QApplication::focusWidget(),
                                                 QKeySequence(QStringLiteral("Alt+") + QChar::fromLatin1(c))))
                return QChar::fromLatin1(c);
        return {};
    }
    static void alt(QChar letra)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(letra.unicode()), Qt::AltModifier);
        asienta();
    }
    int entero(const QString& sql, const QVariantList& valores = {}) const
    {
        db::Recordset rs = gCnn.execute(sql, valores);
        return rs.eof() ? -1 : rs.value(0).toInt();
    }
};

QToolButton* herramienta(VentanaPoliza* v, QAction* a)
{
    return qobject_cast<QToolButton*>(v->Barra->widgetForAction(a));
}

// The posting windows' Nuevo, Generar and Salir carry an access key each and stand in the Tab
// chain; the entry is generated from the keyboard alone, with its key.
TEST_F(TecladoVentanasTest, ThePostingIsGeneratedByItsKeyAndItsToolsStandInTheTabChain)
{
    auto* poliza = abre<Cont_GenPoliza>("mnuPolizaConta");
    ASSERT_NE(poliza, nullptr) << ui.messages().join(u'|').toStdString();
    QSet<QString> teclas;
    for (QAction* a : {poliza->herramientaNuevo, poliza->herramientaGenerar, poliza->herramientaSalir}) {
        QToolButton* b = herramienta(poliza, a);
        ASSERT_NE(b, nullptr);
        const QKeySequence tecla = QKeySequence::mnemonic(b->text());
        ASSERT_FALSE(tecla.isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(teclas.contains(tecla.toString())) << b->text().toStdString();
        teclas.insert(tecla.toString());
    }
    // Tab goes round the window through its fields and its three tools.
    QSet<QWidget*> vistos;
    for (int i = 0; i < 16; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        asienta();
        ASSERT_TRUE(poliza->isAncestorOf(QApplication::focusWidget()));
        vistos.insert(QApplication::focusWidget());
    }
    for (QAction* a : {poliza->herramientaNuevo, poliza->herramientaGenerar, poliza->herramientaSalir})
        EXPECT_TRUE(vistos.contains(herramienta(poliza, a))) << a->text().toStdString();

    // The March receipts of the demo, posted by keyboard.
    const struct {
        sText* caja;
        const char* texto;
    } datos[] = {{poliza->txtNUMERO, "1"},
                 {poliza->txtConcepto, "ENTRADAS DE MARZO"},
                 {poliza->txtFechaINI, "01/03/2024"},
                 {poliza->txtFechaFIN, "31/03/2024"}};
    for (const auto& d : datos) {
        while (QApplication::focusWidget() != d.caja && vistos.contains(d.caja)) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            asienta();
        }
        d.caja->selectAll();
        escribe(QString::fromLatin1(d.texto));
    }
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_PolizaGenerada = 1")), 0);
    ui.clear();
    const QKeySequence generar = QKeySequence::mnemonic(herramienta(poliza, poliza->herramientaGenerar)->text());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(generar[0].key()), Qt::AltModifier);
    ASSERT_TRUE(llegaA([&] { return !ui.messages().isEmpty(); }, "el aviso de la póliza"));
    EXPECT_TRUE(ui.messages().last().endsWith(QStringLiteral("Pólizas de entrada generada correctamente")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(poliza->UltimoResultado().numeros.value(0), 1);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_PolizaGenerada = 1 AND "
                                    "CEC_Folio IN (8001, 8002, 8003)")),
              3);
    EXPECT_TRUE(poliza->txtFechaINI->text().contains(QStringLiteral("/"))); // the window reset, no letter typed
}

// Shift+Tab walks the posting window backwards, from its first box through its tools and its
// fields, as many times round as the clerk likes: it never leaves nor closes the window, and what
// was typed stays.
TEST_F(TecladoVentanasTest, ShiftTabGoesRoundThePostingWindowWithoutClosingIt)
{
    QPointer<Cont_GenPoliza> poliza = abre<Cont_GenPoliza>("mnuPolizaConta");
    ASSERT_NE(poliza, nullptr);
    poliza->txtConcepto->setFocus(Qt::TabFocusReason);
    escribe(QStringLiteral("PAGO"));
    poliza->txtTipo->setFocus(Qt::TabFocusReason);
    asienta();
    QSet<QWidget*> vistos;
    for (int i = 0; i < 24; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        asienta();
        ASSERT_TRUE(poliza && poliza->isVisible()) << "Shift+Tab number " << i + 1 << " closed the window";
        ASSERT_TRUE(poliza->isAncestorOf(QApplication::focusWidget())) << i + 1;
        vistos.insert(QApplication::focusWidget());
    }
    for (QAction* a : {poliza->herramientaNuevo, poliza->herramientaGenerar, poliza->herramientaSalir})
        EXPECT_TRUE(vistos.contains(herramienta(poliza, a))) << a->text().toStdString();
    EXPECT_TRUE(vistos.contains(poliza->txtTipo));
    EXPECT_EQ(poliza->txtConcepto->text(), QStringLiteral("PAGO"));
    EXPECT_EQ(enFrente(), poliza.data());
}

// Alt and a letter that neither the window nor the menu bar owns types nothing: not into a box,
// not into a grid's cell being typed. The session then closes with that cell still being typed.
TEST_F(TecladoVentanasTest, AnAltKeyNobodyOwnsTypesNoLetter)
{
    auto* poliza = abre<Cont_GenPoliza>("mnuPolizaConta");
    ASSERT_NE(poliza, nullptr);
    poliza->txtConcepto->setFocus(Qt::TabFocusReason);
    escribe(QStringLiteral("PAGO"));
    const QChar libre = letraLibre();
    ASSERT_FALSE(libre.isNull());
    alt(libre);
    EXPECT_EQ(poliza->txtConcepto->text(), QStringLiteral("PAGO")) << "Alt+" << libre.toLatin1();

    auto* direcciones = abre<MantDirecDepa>("DIRECCDEPA");
    ASSERT_NE(direcciones, nullptr);
    direcciones->FG->setFocus(Qt::TabFocusReason);
    direcciones->FG->Select(1, 0);
    escribe(QStringLiteral("9"));
    auto* celda = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(celda, nullptr) << "the key cell is being typed";
    const QChar otraLibre = letraLibre();
    ASSERT_FALSE(otraLibre.isNull());
    alt(otraLibre);
    EXPECT_EQ(celda->text(), QStringLiteral("9")) << "Alt+" << otraLibre.toLatin1();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // The session closed with the cell still being typed: the cell goes with its window, unchecked.
    principal->close();
    EXPECT_TRUE(llegaA([&] { return arranque.principal() == nullptr; }, "la sesión cerrada"));
    asienta();
}

// After a menu closes with Esc, after another window closes with Ctrl+F4 and after a message, the
// keys reach the field the clerk was typing in, in the window he was working in; a field whose
// check refuses what it holds keeps the menu closed, with one message.
TEST_F(TecladoVentanasTest, TheKeyboardComesBackToTheFieldTheClerkWasIn)
{
    auto* poliza = abre<Cont_GenPoliza>("mnuPolizaConta");
    ASSERT_NE(poliza, nullptr);
    poliza->txtConcepto->setFocus(Qt::TabFocusReason);
    escribe(QStringLiteral("PAGO"));

    // A menu opened from the keyboard, and Esc.
    alt(letraDeMenu());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opened";
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    asienta();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    escribe(QStringLiteral(" 1"));
    EXPECT_EQ(poliza->txtConcepto->text(), QStringLiteral("PAGO 1"));
    EXPECT_EQ(enFrente(), poliza);

    // Another window closed by Ctrl+F4.
    QWidget* monedas = abre("TipoMon1");
    ASSERT_NE(monedas, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("frmTipoMoneda")), nullptr);
    escribe(QStringLiteral("2"));
    EXPECT_EQ(poliza->txtConcepto->text(), QStringLiteral("PAGO 12"));
    EXPECT_EQ(enFrente(), poliza);

    // A product code the stock inquiry does not know, and a menu key: the code's message, once,
    // and the clerk still in the code.
    QWidget* consulta = abre("Inventario8");
    ASSERT_NE(consulta, nullptr);
    QPointer<QWidget> codigo = QApplication::focusWidget();
    escribe(QStringLiteral("999"));
    ui.clear();
    alt(letraDeMenu());
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El Producto NO está Registrado, verifique...")});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), codigo.data());

    // A message of the cheque window: the cheque window stays in front, older posting windows
    // behind it.
    ASSERT_NE(abre("POLPAGADO"), nullptr);
    ASSERT_NE(abre("POLOCDIRECTAS"), nullptr);
    QWidget* cheques = abre("GENCHEQUES");
    ASSERT_NE(cheques, nullptr);
    ui.clear();
    alt(u'G');
    ASSERT_TRUE(llegaA([&] { return !ui.messages().isEmpty(); }, "el aviso de los cheques"));
    asienta();
    EXPECT_EQ(enFrente(), cheques);
    EXPECT_TRUE(cheques->isAncestorOf(QApplication::focusWidget()));
}

// The same by the mouse: a click on the menu bar while the stock inquiry holds a code it does not
// know leaves the code first; its message comes once, the menu stays closed and the clerk is still
// in the code. With the code known the click, and the menu's letter, open the menu.
TEST_F(TecladoVentanasTest, AClickOnTheMenuBarLeavesTheFieldBeforeTheMenuOpens)
{
    QWidget* consulta = abre("Inventario8");
    ASSERT_NE(consulta, nullptr);
    QPointer<QWidget> codigo = QApplication::focusWidget();
    ASSERT_NE(qobject_cast<QLineEdit*>(codigo.data()), nullptr);
    QMenuBar* barra = principal->Menu->menuBar();
    QAction* primero = barra->actions().value(0);
    ASSERT_NE(primero, nullptr);
    const auto clic = [&] {
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->actionGeometry(primero).center());
        asienta();
    };
    escribe(QStringLiteral("999"));
    ui.clear();
    clic();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El Producto NO está Registrado, verifique...")});
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), codigo.data());

    // Alike where the window is active again only a moment after the message (the keyboard is
    // nowhere meanwhile): the menu stays closed and the next key lands in the code.
    escribe(QStringLiteral("8"));
    ui.vuelveTarde(true);
    ui.clear();
    clic();
    ui.vuelveTarde(false);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("El Producto NO está Registrado, verifique...")});
    EXPECT_TRUE(llegaA([&] { return QApplication::focusWidget() == codigo.data(); }, "el código otra vez"));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    escribe(QStringLiteral("5"));
    EXPECT_EQ(static_cast<QLineEdit*>(codigo.data())->text(), QStringLiteral("99985"));

    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MIN(PRD_Codigo) FROM GEN_Producto"));
    ASSERT_FALSE(rs.eof());
    static_cast<QLineEdit*>(codigo.data())->setText(rs.value(0).toString());
    ui.clear();
    clic();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu the click points at";
    EXPECT_EQ(QApplication::activePopupWidget(), primero->menu());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    asienta();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_TRUE(consulta->isAncestorOf(QApplication::focusWidget()));

    // A menu's letter from the known code opens it alike.
    codigo->setFocus(Qt::MouseFocusReason);
    QAction* menu = menuAjeno();
    ASSERT_NE(menu, nullptr);
    alt(letraDeMenu());
    EXPECT_EQ(QApplication::activePopupWidget(), menu->menu());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// The return window's Alta is disabled while a new return is typed; its Alt+A is still the
// window's, and does nothing: no menu of the bar opens with the same letter, and the clerk stays
// in his field.
TEST_F(TecladoVentanasTest, AnAccessKeyOfADisabledButtonIsTheWindowsAndOpensNoMenu)
{
    auto* devolucion = abre<frmDEVREQUISICIONES>("Inventario6");
    ASSERT_NE(devolucion, nullptr);
    chameleonButton* alta = devolucion->BtnBarra1->boton(barra::Alta);
    if (alta->isEnabled()) {
        alt(alta->AccessKey());
        asienta();
    }
    ASSERT_FALSE(alta->isEnabled());
    ASSERT_TRUE(alta->isVisible());
    QPointer<QWidget> campo = QApplication::focusWidget();
    ASSERT_TRUE(devolucion->isAncestorOf(campo));
    const QChar letra = alta->AccessKey().toUpper();
    bool delMenu = false;
    for (QAction* a : principal->Menu->menuBar()->actions())
        delMenu = delMenu || QKeySequence::mnemonic(a->text()) == QKeySequence(QStringLiteral("Alt+") + letra);
    ASSERT_TRUE(delMenu) << "the menu bar has a menu of the same letter";
    ui.clear();
    alt(letra);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), campo.data());
    EXPECT_EQ(enFrente(), devolucion);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

// Alt+L in the purchase order window, which has no L of its own, reaches the menu bar's Salir:
// with an order being typed the clerk is asked, and No leaves the session and the order as they
// were; Yes ends the session.
TEST_F(TecladoVentanasTest, AStrayAltLKeepsTheSessionAndTheOrderTyped)
{
    auto* orden = abre<SOrdenCOMPRA>("OrdenCOMPRA1");
    ASSERT_NE(orden, nullptr) << ui.messages().join(u'|').toStdString();
    orden->txtConsecutivo->setFocus(Qt::TabFocusReason);
    escribe(QStringLiteral("12"));
    ui.clear();
    ui.answer(vbNo);
    alt(u'L');
    EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(Despachador::kPreguntaSalida)});
    ASSERT_EQ(arranque.principal(), principal);
    ASSERT_TRUE(principal->isVisible());
    EXPECT_TRUE(orden->isVisible());
    EXPECT_EQ(orden->txtConsecutivo->text(), QStringLiteral("12"));
    EXPECT_TRUE(orden->isAncestorOf(QApplication::focusWidget()));

    ui.answer(vbYes);
    alt(u'L');
    EXPECT_TRUE(llegaA([&] { return arranque.principal() == nullptr; }, "la sesión cerrada"));
}

// A stray Alt+C in a window without a C of its own opens the catalogs' menu, and the concept typed
// next chooses the product groupers' window and goes into its grid: nothing is written. Its Salir
// stays enabled, and Esc from the grid leaves it (asking, a row being typed). (In the productive
// chains' payment, where the clerk first met it, Alt+C is now its Cancelar's, disabled or not.)
TEST_F(TecladoVentanasTest, AStrayAltCAndAConceptTypedWriteNoCatalogRow)
{
    ASSERT_NE(abre("CADENAPRODPAGO"), nullptr);
    ui.clear();
    alt(u'C');
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Alt+C is the payment's Cancelar";
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();

    ASSERT_NE(abre("mnuPolizaConta"), nullptr);
    ASSERT_FALSE(principal->Menu->TeclaDeVentana(QApplication::focusWidget(), QKeySequence(QStringLiteral("Alt+C"))));
    const QString cuenta = QStringLiteral("SELECT COUNT(*) FROM GEN_AgrupadorProducto");
    const int antes = entero(cuenta);
    alt(u'C');
    ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the catalogs' menu";
    escribe(QStringLiteral("Pago 5003\t2\t"));
    auto* agrupadores = qobject_cast<VentanaCatalogoRejilla*>(enFrente());
    ASSERT_NE(agrupadores, nullptr);
    EXPECT_EQ(agrupadores->objectName(), QStringLiteral("frmAgrupProducto"));
    EXPECT_EQ(entero(cuenta), antes);
    EXPECT_TRUE(agrupadores->BtnBarra1->boton(barra::Cerrar)->isEnabled());

    ui.clear();
    ui.answer(vbYes);
    QTest::keyClick(agrupadores->dtb, Qt::Key_Escape);
    EXPECT_TRUE(llegaA([] { return Despachador::VentanaAbierta(QStringLiteral("frmAgrupProducto")) == nullptr; },
                       "la ventana de agrupadores cerrada"));
    EXPECT_EQ(ui.messages().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(entero(cuenta), antes);
    EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM GEN_AgrupadorProducto WHERE AGP_Clave = 5003")), 0);
}

} // namespace
} // namespace talvero::test
