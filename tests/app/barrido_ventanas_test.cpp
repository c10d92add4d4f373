// Every window the menu opens, checked at once for the keyboard a clerk relies on. The program
// starts on the demo company, ADMIN logs in, and each option of the real menu bar is triggered
// in turn; in each window it opens the sweep checks that:
//   - the window came to the front with the focus on a field or grid, not on a button;
//   - Tab, from there, reaches every enabled field and every action of the window (its buttons,
//     its tool bar's tools; the record toolbar is one stop) without leaving it;
//   - every button and tool has an access key, and no key stands twice in the window, also once
//     a panel, a button or a page it shows later is shown; the window, not the menu bar, owns
//     each of its keys;
//   - Esc once, on the field the window opened on, closes it, with no check on the way;
//   - once closed, the main window is the active one again and no other window came forward;
//   - on a 1366x768 screen the window at its smallest fits the work area, or the control Tab
//     reaches stays in view.
// The options come from the menu and the dispatcher's table, so a window added to either is
// swept without a change here. A window that cannot meet a check is listed below with its
// reason; a listed window that meets the check again fails the sweep, so the list stays honest.
#include "demo_prueba.h"
#include "recorrido_demo.h"

#include "controls/ui/chameleonbutton.h"
#include "core/platform/printer.h"
#include "core/platform/settings.h"
#include "core/ui/ventanas.h"
#include "core/platform/ui/grid.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/activebar.h"
#include "mainwin/ui/arranque.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "mainwin/ui/frmempresas.h"
#include "mainwin/ui/frmlogin.h"
#include "mainwin/ui/frmmain.h"
#include "support/mensajes_foco.h"
#include "support/ventanas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QScreen>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <iostream>

namespace talvero {
void RegistraAreas();
} // namespace talvero

namespace talvero::test {
namespace {

// A wait for a state the checks that follow it look at: a state not reached by then is what they
// report, so the wait's own answer is not needed.
template <class Condicion> void espera(Condicion condicion, int ms)
{
    (void)QTest::qWaitFor(condicion, ms);
}

enum class Revision { Abre, Cabe, Foco, Tab, Teclas, Esc, Regreso };

const char* nombreDe(Revision r)
{
    switch (r) {
    case Revision::Abre:
        return "abre";
    case Revision::Cabe:
        return "cabe";
    case Revision::Foco:
        return "foco";
    case Revision::Tab:
        return "tab";
    case Revision::Teclas:
        return "teclas";
    case Revision::Esc:
        return "esc";
    case Revision::Regreso:
        return "regreso";
    }
    return "";
}

// The windows that cannot meet a check, and why.
struct Excepcion {
    const char* ventana;
    Revision revision;
    const char* motivo;
};
constexpr const char* kBarraAlCargar =
    "the record bar takes the focus when the window loads (browse state: Alta and the navigation keys), and the "
    "record's boxes are entered from the bar";
const Excepcion kExcepciones[] = {
    {"frmPRODUCTO", Revision::Foco, kBarraAlCargar},
    {"frmPRODUCTO", Revision::Tab, kBarraAlCargar},
    {"frmPRODUCTO", Revision::Esc, kBarraAlCargar},
    {"CapInvFisico", Revision::Tab,
     "its grid is entered only once the folio, the date and the warehouse are typed: Tab stays in the header"},
    {"SCuadroCot", Revision::Tab,
     "the comparison is entered only once the request's folio is typed: Tab keeps the empty folio with a beep"},
    {"frmEntSolicPago", Revision::Tab,
     "a folio below 1 sends the focus back to the folio box without a message: the receipt's boxes are entered once "
     "its folio is typed"},
};

// ---- What the sweep reads off a window ------------------------------------------------------

// A control where the clerk types or chooses: a box, a list, a grid, a check box or an option.
bool esCampo(const QWidget* w)
{
    if (qobject_cast<const QPushButton*>(w) || qobject_cast<const QToolButton*>(w)) return false;
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isCheckable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

bool dentroDeOtroCampo(const QWidget* w, const QWidget* forma)
{
    for (const QWidget* p = w->parentWidget(); p && p != forma; p = p->parentWidget())
        if (esCampo(p)) return true; // a grid's editor, a combo's box
    return false;
}

bool usable(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// A group of options (or of check boxes that exclude each other) is one stop of Tab: it stands
// for the group by its chosen member, or by its first one when none is chosen.
QWidget* representante(QWidget* w)
{
    auto* boton = qobject_cast<QAbstractButton*>(w);
    if (!boton || !boton->isCheckable()) return w;
    QList<QAbstractButton*> grupo;
    if (boton->group() && boton->group()->exclusive())
        grupo = boton->group()->buttons();
    else if (boton->autoExclusive() && boton->parentWidget())
        for (QAbstractButton* b : boton->parentWidget()->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly))
            if (b->autoExclusive() && b->isCheckable()) grupo << b;
    QWidget* primera = nullptr;
    for (QAbstractButton* b : grupo) {
        if (!usable(b) || !(b->focusPolicy() & Qt::TabFocus)) continue;
        if (b->isChecked()) return b;
        if (!primera) primera = b;
    }
    return primera ? primera : w;
}

// The fields of a window that Tab must reach: shown, enabled, taking Tab; of a group of
// options, one.
QList<QWidget*> camposDe(QWidget* forma)
{
    QList<QWidget*> campos;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        if (w->isWindow() || !esCampo(w) || !usable(w) || !(w->focusPolicy() & Qt::TabFocus)) continue;
        if (dentroDeOtroCampo(w, forma)) continue;
        if (QWidget* r = representante(w); !campos.contains(r)) campos.append(r);
    }
    return campos;
}

// The field a focused widget stands for (a combo for its box, a grid for its editor).
QWidget* campoDe(QWidget* w, QWidget* forma)
{
    QWidget* campo = nullptr;
    for (QWidget* p = w; p && p != forma->parentWidget(); p = p->parentWidget())
        if (esCampo(p)) campo = p;
    return campo ? representante(campo) : nullptr;
}

QString describe(const QWidget* w)
{
    if (!w) return QStringLiteral("(nada)");
    QString texto = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) texto += u' ' + w->objectName();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) texto += QStringLiteral(" \"%1\"").arg(b->text());
    if (auto* c = qobject_cast<const chameleonButton*>(w)) texto += QStringLiteral(" \"%1\"").arg(c->Caption());
    return texto;
}

// The caption a button shows.
QString captionDe(const QWidget* boton)
{
    if (auto* c = qobject_cast<const chameleonButton*>(boton)) return c->Caption();
    if (auto* b = qobject_cast<const QAbstractButton*>(boton)) return b->text();
    return {};
}

// A button whose caption has no letter nor digit ("...", "<", an arrow) cannot show a key: the
// field beside it opens the same lookup from the keyboard, and Tab passes it by.
bool puedeLlevarTecla(const QWidget* boton)
{
    const QString texto = captionDe(boton);
    return std::any_of(texto.begin(), texto.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

// An action the clerk presses: the program's button, a push button, or a tool button with a
// caption (a tool bar's action); not the record toolbar's hidden twin nor a tool bar's own
// overflow arrow.
bool esAccion(const QWidget* w)
{
    // The menu editor's preview of a bar and a calendar's own month and year are no actions of
    // the window.
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("talvero::ActiveBar") || qobject_cast<const QCalendarWidget*>(p)) return false;
    if (qobject_cast<const chameleonButton*>(w) || qobject_cast<const QPushButton*>(w)) return true;
    auto* t = qobject_cast<const QToolButton*>(w);
    return t && !t->text().isEmpty() && t->objectName() != QLatin1String("qt_toolbar_ext_button");
}

// The buttons a clerk presses in a window, and their access keys (null: none).
QList<std::pair<QWidget*, QChar>> botonesDe(QWidget* forma)
{
    QList<std::pair<QWidget*, QChar>> botones;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible() || !esAccion(w)) continue;
        if (auto* c = qobject_cast<chameleonButton*>(w)) {
            botones.append({w, c->AccessKey().toUpper()});
        } else {
            const QKeySequence tecla = QKeySequence::mnemonic(captionDe(w));
            botones.append({w, tecla.isEmpty() ? QChar() : QKeySequence(tecla[0].key()).toString().at(0).toUpper()});
        }
    }
    return botones;
}

// Every Alt key the window holds, with what holds it: buttons, check boxes and options, captions
// that lead to a field, tabs, and shortcuts of its own.
QMultiHash<QChar, std::pair<QString, QWidget*>> teclasDe(QWidget* forma)
{
    QMultiHash<QChar, std::pair<QString, QWidget*>> teclas;
    const auto letra = [](const QKeySequence& s) -> QChar {
        if (s.isEmpty()) return {};
        const QString t = QKeySequence(s[0].key()).toString();
        return t.size() == 1 ? t.at(0).toUpper() : QChar();
    };
    const auto pon = [&teclas](QChar t, QWidget* w, const QString& quien) { teclas.insert(t, {quien, w}); };
    for (const auto& [boton, tecla] : botonesDe(forma))
        if (!tecla.isNull() && boton->isEnabled()) pon(tecla, boton, describe(boton));
    for (QAbstractButton* b : forma->findChildren<QAbstractButton*>())
        if (b->isCheckable() && usable(b) && !qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b))
            if (QChar t = letra(QKeySequence::mnemonic(b->text())); !t.isNull()) pon(t, b, describe(b));
    for (QLabel* l : forma->findChildren<QLabel*>())
        if (usable(l) && l->buddy() && usable(l->buddy()))
            if (QChar t = letra(QKeySequence::mnemonic(l->text())); !t.isNull()) pon(t, l, describe(l));
    for (QTabWidget* p : forma->findChildren<QTabWidget*>())
        if (usable(p))
            for (int i = 0; i < p->count(); ++i)
                if (QChar t = letra(QKeySequence::mnemonic(p->tabText(i))); !t.isNull())
                    pon(t, p, QStringLiteral("pestaña \"%1\"").arg(p->tabText(i)));
    return teclas;
}

// ---- The sweep ----------------------------------------------------------------------------

// Message boxes take the focus as real ones do; while the sweep is leaving a window, a
// question to leave it is answered Yes.
class UiDelBarrido : public UiQueTomaElFoco {
public:
    bool saliendo = false;
    int msgBox(const QString& text, int style, const QString& title) override
    {
        const int botones = style & 7;
        if (saliendo && (botones == vbYesNo || botones == vbYesNoCancel)) answer(vbYes);
        return UiQueTomaElFoco::msgBox(text, style, title);
    }
};

struct Hallazgo {
    QString ventana;
    Revision revision;
    QString detalle;
};

class BarridoVentanasTest : public EnPantallaChica<UiDelBarrido> {
protected:
    // The options of the menu bar, by their key, in the order the menus show them.
    QList<QAction*> opcionesDelMenu() const
    {
        QList<QAction*> opciones;
        std::function<void(QMenu*)> recorre = [&](QMenu* menu) {
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isEnabled()) continue;
                if (a->menu())
                    recorre(a->menu());
                else
                    opciones.append(a);
            }
        };
        for (QAction* a : principal->Menu->menuBar()->actions()) {
            if (a->menu())
                recorre(a->menu());
            else if (!a->isSeparator())
                opciones.append(a);
        }
        return opciones;
    }

    // The top windows on screen other than the main window.
    QSet<QWidget*> ventanasAlFrente() const
    {
        QSet<QWidget*> ventanas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != principal && !qobject_cast<QMenu*>(w) && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup)
                ventanas.insert(w);
        for (QMdiSubWindow* s : principal->mdiArea()->subWindowList())
            if (s->isVisible()) ventanas.insert(s);
        return ventanas;
    }

    void anota(const QString& ventana, Revision r, const QString& detalle) { hallazgos.append({ventana, r, detalle}); }

    // A modal dialog a window runs on its own (a lookup, a passcode) is closed at once and noted:
    // the sweep never waits on a clerk.
    void vigilaModales()
    {
        vigia = new QTimer(qApp);
        vigia->setInterval(20);
        QObject::connect(vigia, &QTimer::timeout, vigia, [this] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == ventanaEnCurso) return;
            modalesCerrados << describe(m);
            m->close();
        });
        vigia->start();
    }

    void revisa(QAction* accion, const QString& ventana);
    void revisaTab(QWidget* forma, const QString& ventana, bool vigilaVista);
    void revisaEsc(QPointer<QWidget> forma, const QString& ventana, QPointer<QWidget> primero,
                   QAbstractItemView* rejilla);
    void revisaTeclas(QWidget* forma, const QString& ventana, QWidget* mostrado = nullptr);
    void revisaMostradosDespues(QWidget* forma, const QString& ventana);

    QList<Hallazgo> hallazgos;
    QPointer<QWidget> ventanaEnCurso;
    QPointer<QTimer> vigia;
    QStringList modalesCerrados;
    QStringList detenidos; // windows whose Tab stopped at a box that may not stay empty
};

// The record toolbar a widget stands in, or null.
QWidget* barraDe(QWidget* w)
{
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (p->inherits("talvero::BtnBarra")) return p;
    return nullptr;
}

// Where Tab stops for a control: its field, the record toolbar (one stop, entered on its
// default button: its other buttons answer their letters), or the control itself.
QWidget* paradaDe(QWidget* w, QWidget* forma)
{
    if (QWidget* barra = barraDe(w)) return barra;
    QWidget* campo = campoDe(w, forma);
    return campo ? campo : w;
}

// The actions Tab must reach besides the fields: every enabled button that can carry a key.
QList<QWidget*> accionesDe(QWidget* forma)
{
    QList<QWidget*> acciones;
    for (const auto& [boton, tecla] : botonesDe(forma))
        if (boton->isEnabled() && puedeLlevarTecla(boton) && !dentroDeOtroCampo(boton, forma) &&
            !acciones.contains(paradaDe(boton, forma)))
            acciones << paradaDe(boton, forma);
    return acciones;
}

// Where a control of a window inside the main window stands in the work area's view.
QRect enVista(QWidget* w, QMdiArea* area)
{
    return QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
}

void BarridoVentanasTest::revisaTab(QWidget* forma, const QString& ventana, bool vigilaVista)
{
    const QList<QWidget*> campos = camposDe(forma);
    QSet<QWidget*> faltan(campos.begin(), campos.end());
    for (QWidget* a : accionesDe(forma))
        faltan.insert(a);
    QStringList fueraDeVista;
    if (QWidget* inicio = QApplication::focusWidget(); inicio && forma->isAncestorOf(inicio))
        faltan.remove(paradaDe(inicio, forma));
    const int limite = 3 * int(campos.size()) + 6;
    QStringList recorrido;
    for (int paso = 0; paso < limite && !faltan.isEmpty(); ++paso) {
        QWidget* foco = QApplication::focusWidget();
        if (!foco || !forma->isAncestorOf(foco)) {
            anota(ventana, Revision::Tab,
                  QStringLiteral("Tab sacó el foco de la ventana (a %1) tras %2")
                      .arg(describe(foco), recorrido.join(QStringLiteral(" > "))));
            return;
        }
        // A grid is crossed from its last cell, as a clerk leaves it after its last line.
        if (auto* vista = qobject_cast<QAbstractItemView*>(campoDe(foco, forma)); vista && vista->model()) {
            const QAbstractItemModel* m = vista->model();
            if (m->rowCount() > 0 && m->columnCount() > 0) {
                if (foco != vista) QTest::keyClick(foco, Qt::Key_Escape); // a cell's edit ends first
                vista->setCurrentIndex(m->index(m->rowCount() - 1, m->columnCount() - 1));
                foco = vista;
            }
        }
        const qsizetype avisos = ui.messages().size();
        QWidget* antes = campoDe(foco, forma);
        QTest::keyClick(foco, Qt::Key_Tab);
        asienta();
        // A box that may not stay empty keeps the focus with its message: the sweep types
        // nothing, so the rest of the window is out of its reach (noted, not a fault).
        if (ui.messages().size() > avisos && QApplication::focusWidget() && antes &&
            campoDe(QApplication::focusWidget(), forma) == antes) {
            detenidos << QStringLiteral("%1: %2 (\"%3\")").arg(ventana, describe(antes), ui.messages().last());
            return;
        }
        if (QWidget* ahora = QApplication::focusWidget(); ahora && forma->isAncestorOf(ahora)) {
            QWidget* c = campoDe(ahora, forma);
            recorrido << describe(c ? c : ahora);
            faltan.remove(paradaDe(ahora, forma));
            // A window taller than the screen keeps the control the clerk reached in view.
            QMdiArea* area = principal->mdiArea();
            if (vigilaVista && forma->window() == principal &&
                !area->viewport()->rect().contains(enVista(c ? c : ahora, area)))
                fueraDeVista << describe(c ? c : ahora);
        }
    }
    if (!fueraDeVista.isEmpty())
        anota(ventana, Revision::Cabe,
              QStringLiteral("Tab deja fuera de la vista: ") + fueraDeVista.mid(0, 8).join(QStringLiteral(", ")));
    if (faltan.isEmpty()) return;
    QStringList nombres;
    for (QWidget* w : faltan)
        nombres << describe(w);
    nombres.sort();
    anota(ventana, Revision::Tab,
          QStringLiteral("Tab no llega a %1 (recorrido: %2)")
              .arg(nombres.join(QStringLiteral(", ")), recorrido.mid(0, 40).join(QStringLiteral(" > "))));
}

void BarridoVentanasTest::revisaTeclas(QWidget* forma, const QString& ventana, QWidget* mostrado)
{
    // Of a panel shown later, what it brings: its buttons, and the keys they share.
    const auto delPanel = [mostrado](const QWidget* w) {
        return !mostrado || w == mostrado || mostrado->isAncestorOf(w);
    };
    const QString donde = mostrado ? QStringLiteral(" (al mostrar %1)").arg(describe(mostrado)) : QString();
    QStringList sinTecla;
    for (const auto& [boton, tecla] : botonesDe(forma))
        if (tecla.isNull() && boton->isEnabled() && puedeLlevarTecla(boton) && delPanel(boton))
            sinTecla << describe(boton);
    if (!sinTecla.isEmpty())
        anota(ventana, Revision::Teclas, QStringLiteral("botones sin tecla de acceso: ") + sinTecla.join(u',') + donde);
    const QMultiHash<QChar, std::pair<QString, QWidget*>> teclas = teclasDe(forma);
    QStringList repetidas;
    for (QChar t : teclas.uniqueKeys())
        if (teclas.count(t) > 1) {
            QStringList duenos;
            bool tocaAlPanel = false;
            for (const auto& [dueno, w] : teclas.values(t)) {
                duenos << dueno;
                tocaAlPanel = tocaAlPanel || delPanel(w);
            }
            if (!tocaAlPanel) continue;
            duenos.sort();
            repetidas << QStringLiteral("Alt+%1: %2").arg(t, duenos.join(QStringLiteral(" / ")));
        }
    if (!repetidas.isEmpty())
        anota(ventana, Revision::Teclas,
              QStringLiteral("teclas repetidas: ") + repetidas.join(QStringLiteral("; ")) + donde);
    if (mostrado) return;
    // The window, not the menu bar, takes each of its keys (a window of its own is out of the
    // menu bar's reach).
    QStringList alMenu;
    QWidget* foco = QApplication::focusWidget();
    for (QChar t : teclas.uniqueKeys())
        if (foco && forma->window() == principal &&
            !principal->Menu->TeclaDeVentana(foco, QKeySequence(QStringLiteral("Alt+") + t)))
            alMenu << QStringLiteral("Alt+%1 (%2)").arg(t, teclas.value(t).first);
    if (!alMenu.isEmpty())
        anota(ventana, Revision::Teclas, QStringLiteral("el menú se queda con ") + alMenu.join(QStringLiteral(", ")));
}

// What a window shows later (a panel, a button that appears once a choice is made, another page
// of its tabs) gets its keys when it shows: each is shown in turn, its keys looked at, and the
// window put back as it was.
void BarridoVentanasTest::revisaMostradosDespues(QWidget* forma, const QString& ventana)
{
    const auto conBoton = [](QWidget* w) {
        if (esAccion(w) && puedeLlevarTecla(w)) return true;
        const QList<QWidget*> hijos = w->findChildren<QWidget*>();
        return std::any_of(hijos.begin(), hijos.end(), [](QWidget* h) { return esAccion(h) && puedeLlevarTecla(h); });
    };
    QList<QPointer<QWidget>> ocultos;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        QWidget* padre = w->parentWidget();
        if (w->isWindow() || !w->isHidden() || !padre || !padre->isVisible()) continue;
        // The record toolbar's Cancelar takes Salir's place; a page waits for its tab.
        // A window that hides its record toolbar works with buttons of its own.
        if (barraDe(w) || qobject_cast<QStackedWidget*>(padre)) continue;
        if (w->objectName() == QLatin1String("qt_toolbar_ext_button") || !conBoton(w)) continue;
        ocultos << w;
    }
    for (const QPointer<QWidget>& w : ocultos) {
        if (!forma || !w) return;
        w->show();
        asienta();
        if (forma && w) revisaTeclas(forma, ventana, w);
        if (w) w->hide();
        asienta();
    }
    QList<QPointer<QStackedWidget>> pilas;
    for (QStackedWidget* p : forma->findChildren<QStackedWidget*>())
        if (p->isVisible() && p->count() > 1) pilas << p;
    for (const QPointer<QStackedWidget>& p : pilas) {
        const int actual = p ? p->currentIndex() : -1;
        for (int i = 0; p && forma && i < p->count(); ++i) {
            if (i == actual || !conBoton(p->widget(i))) continue;
            p->setCurrentIndex(i);
            asienta();
            if (p && forma) revisaTeclas(forma, ventana, p->currentWidget());
        }
        if (p) p->setCurrentIndex(actual);
        asienta();
    }
}

// Esc, pressed once on the field the window opened on (a grid on its first cell), closes it with
// no check on the way; a question to leave is answered Yes. (Putting the focus there leaves the
// box Tab ended on, whose check may keep it with its message: that message is the box's, not
// Esc's, and Esc goes back from that box to the first field, as the clerk would.)
void BarridoVentanasTest::revisaEsc(QPointer<QWidget> forma, const QString& ventana, QPointer<QWidget> primero,
                                    QAbstractItemView* rejilla)
{
    if (primero && primero->isVisible() && primero->isEnabled()) {
        primero->setFocus(Qt::OtherFocusReason);
        if (rejilla && rejilla->model() && rejilla->model()->rowCount() > 0)
            rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
    } else if (QWidget* c = camposDe(forma).value(0)) {
        c->setFocus(Qt::OtherFocusReason);
    }
    asienta();
    const auto enElPrimero = [&primero] {
        QWidget* f = QApplication::focusWidget();
        return !primero || !f || f == primero || primero->isAncestorOf(f);
    };
    const int pasosAtras = int(camposDe(forma).size());
    ui.saliendo = true;
    for (int i = 0; i < pasosAtras && forma && forma->isVisible() && !enElPrimero(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        asienta();
    }
    ui.saliendo = false;
    if (!forma || !forma->isVisible()) return; // Esc on the way back already left the window
    ui.clear();
    QPointer<QWidget> dondeEsc = QApplication::focusWidget();
    const QString desdeEsc = describe(dondeEsc); // the window may be gone by the time it is told
    ui.saliendo = true;
    QTest::keyClick(dondeEsc && forma->isAncestorOf(dondeEsc) ? dondeEsc.data() : forma.data(), Qt::Key_Escape);
    asienta();
    ui.saliendo = false;
    if (!forma || !forma->isVisible()) {
        // A question may come first (leaving a filled catalog asks); a check may not.
        QStringList avisos;
        for (const ScriptedUi::Shown& m : ui.shown())
            if (m.kind == QStringLiteral("msgbox") && (m.style & 7) == vbOKOnly) avisos << m.text;
        if (!avisos.isEmpty())
            anota(ventana, Revision::Esc,
                  QStringLiteral("al cerrar revisa: %1 (Esc desde %2)").arg(avisos.join(u'|'), desdeEsc));
        return;
    }
    anota(ventana, Revision::Esc,
          QStringLiteral("Esc en %1 no la cierra (el foco queda en %2)")
              .arg(desdeEsc, describe(QApplication::focusWidget())));
    GLOBALES::Descarga(forma);
    espera([&] { return !forma || !forma->isVisible(); }, 200);
    asienta();
    if (!forma || !forma->isVisible()) return;
    anota(ventana, Revision::Esc, QStringLiteral("ni su cierre la cierra"));
    if (auto* m = qobject_cast<QMdiSubWindow*>(forma->parentWidget()))
        delete m;
    else
        delete forma.data();
}

void BarridoVentanasTest::revisa(QAction* accion, const QString& ventana)
{
    ui.clear();
    modalesCerrados.clear();
    const QSet<QWidget*> antes = ventanasAlFrente();
    accion->trigger();
    QPointer<QWidget> forma;
    espera(
        [&] {
            forma = Despachador::VentanaAbierta(ventana);
            return forma && forma->isVisible();
        },
        3000);
    if (!forma || !forma->isVisible()) {
        anota(ventana, Revision::Abre,
              QStringLiteral("no abrió; mensajes: %1; diálogos: %2")
                  .arg(ui.messages().join(u'|'), modalesCerrados.join(u',')));
        return;
    }
    ventanaEnCurso = forma;
    espera([&] { return forma && forma->isActiveWindow(); }, 1000);
    asienta();
    if (!forma) return anota(ventana, Revision::Abre, QStringLiteral("se cerró sola"));
    // The focus a window asks for once it shows may come after some queued work of its load.
    espera(
        [&] {
            QWidget* f = QApplication::focusWidget();
            return !forma || (f && forma->isAncestorOf(f) && campoDe(f, forma));
        },
        300);
    if (!forma) return anota(ventana, Revision::Abre, QStringLiteral("se cerró sola"));

    // On a 1366x768 screen the window at its smallest fits the work area with nothing squeezed;
    // one that cannot keeps the control Tab reaches in view (checked on the Tab walk).
    QWidget* marco = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
    const QRect area = marco ? principal->mdiArea()->viewport()->rect() : principal->screen()->availableGeometry();
    const QSize marcoDe = marco ? marco->size() - forma->size() : forma->frameGeometry().size() - forma->size();
    const QSize minimo = forma->minimumSize().expandedTo(forma->minimumSizeHint()) + marcoDe;
    const bool apretada =
        forma->minimumSizeHint().height() > forma->height() || forma->minimumSizeHint().width() > forma->width();
    const bool noCabe = minimo.height() > area.height() || minimo.width() > area.width();
    if (apretada || (noCabe && !marco))
        anota(ventana, Revision::Cabe,
              QStringLiteral("%1x%2 como mínimo en %3x%4")
                  .arg(minimo.width())
                  .arg(minimo.height())
                  .arg(area.width())
                  .arg(area.height()));

    // In front, with the focus on a field.
    if (marco && principal->mdiArea()->activeSubWindow() != marco)
        anota(ventana, Revision::Foco, QStringLiteral("no quedó al frente"));
    QWidget* foco = QApplication::focusWidget();
    if (!foco || (!forma->isAncestorOf(foco) && foco != forma))
        anota(ventana, Revision::Foco, QStringLiteral("el foco está fuera de la ventana: ") + describe(foco));
    else if (!campoDe(foco, forma) && !camposDe(forma).isEmpty()) // a window of buttons only starts on one
        anota(ventana, Revision::Foco, QStringLiteral("abre con el foco en ") + describe(foco));
    QPointer<QWidget> primero = foco && forma->isAncestorOf(foco) ? foco : nullptr;
    auto* rejilla = primero ? qobject_cast<QAbstractItemView*>(campoDe(primero, forma)) : nullptr;

    revisaTeclas(forma, ventana);
    revisaTab(forma, ventana, noCabe);
    if (forma) revisaMostradosDespues(forma, ventana);
    if (!forma) return anota(ventana, Revision::Tab, QStringLiteral("Tab la cerró"));

    revisaEsc(forma, ventana, primero, rejilla);
    ventanaEnCurso = nullptr;

    // Back where it started: the main window active, nothing else in front.
    const QSet<QWidget*> despues = ventanasAlFrente();
    if (QApplication::activeWindow() != principal)
        anota(ventana, Revision::Regreso,
              QStringLiteral("al cerrar queda activa ") + describe(QApplication::activeWindow()));
    if (despues != antes) {
        QStringList nuevas;
        for (QWidget* w : despues - antes)
            nuevas << describe(w);
        anota(ventana, Revision::Regreso, QStringLiteral("quedaron al frente: ") + nuevas.join(u','));
        for (QWidget* w : despues - antes)
            w->close();
        asienta();
    }
    if (QApplication::activeWindow() != principal) {
        principal->activateWindow();
        QApplication::setActiveWindow(principal);
        asienta();
    }
}

TEST_F(BarridoVentanasTest, EveryWindowOfTheMenuAnswersTheKeyboardAlike)
{
    vigilaModales();
    const Despachador::Contexto contexto = Despachador::Contexto::Sesion();
    QSet<QString> vistas;
    int barridas = 0;
    for (QAction* accion : opcionesDelMenu()) {
        const QString clave = accion->objectName();
        const Despachador::Decision d = Despachador::Decide(clave, contexto);
        if (d.tipo != Despachador::Decision::Tipo::Abre || !Despachador::HayAbridor(d.ventana)) continue;
        if (vistas.contains(d.ventana.toUpper())) continue;
        vistas.insert(d.ventana.toUpper());
        SCOPED_TRACE(clave.toStdString() + " -> " + d.ventana.toStdString());
        revisa(accion, d.ventana);
        ++barridas;
    }
    vigia->stop();
    // The menu of the demo opens most of the program's windows.
    EXPECT_GT(barridas, 150);

    // Each finding against the list of exceptions.
    const QList<Excepcion> listadas(std::begin(kExcepciones), std::end(kExcepciones));
    QMultiHash<QString, Revision> declaradas;
    for (const Excepcion& e : listadas)
        declaradas.insert(QString::fromLatin1(e.ventana).toUpper(), e.revision);
    QSet<std::pair<QString, int>> halladas;
    QStringList nuevas;
    for (const Hallazgo& h : hallazgos) {
        halladas.insert({h.ventana.toUpper(), int(h.revision)});
        if (!declaradas.contains(h.ventana.toUpper(), h.revision))
            nuevas
                << QStringLiteral("%1 [%2]: %3").arg(h.ventana, QString::fromLatin1(nombreDe(h.revision)), h.detalle);
    }
    QStringList cumplen;
    for (const Excepcion& e : listadas)
        if (!halladas.contains({QString::fromLatin1(e.ventana).toUpper(), int(e.revision)}))
            cumplen << QStringLiteral("%1 [%2]").arg(QString::fromLatin1(e.ventana),
                                                     QString::fromLatin1(nombreDe(e.revision)));
    // The figures of the sweep: windows with a finding, by check.
    QMap<QString, QSet<QString>> porRevision;
    for (const Hallazgo& h : hallazgos)
        porRevision[QString::fromLatin1(nombreDe(h.revision))].insert(h.ventana.toUpper());
    QStringList cifras;
    for (auto it = porRevision.cbegin(); it != porRevision.cend(); ++it)
        cifras << QStringLiteral("%1 %2").arg(it.key()).arg(it.value().size());
    std::cout << barridas << " ventanas; con hallazgos: " << cifras.join(QStringLiteral(", ")).toStdString()
              << std::endl;
    std::cout << "Tab detenido por una caja que no puede quedar vacía:\n  "
              << detenidos.join(QStringLiteral("\n  ")).toStdString() << std::endl;
    EXPECT_TRUE(nuevas.isEmpty()) << barridas << " ventanas; " << nuevas.size() << " hallazgos:\n"
                                  << nuevas.join(u'\n').toStdString();
    EXPECT_TRUE(cumplen.isEmpty()) << "ya cumplen, quítense de la lista: " << cumplen.join(u',').toStdString();
}

// The road of the clerk: the official receipt, its posting window opened over it, a
// message of the receipt with the posting window behind, and the cheque search whose request
// window must come to the front.
TEST_F(BarridoVentanasTest, TheReceiptItsPostingAndTheChequeSearchStayWhereTheClerkPutsThem)
{
    vigilaModales();
    const auto accionDe = [this](const char* clave) -> QAction* {
        for (QAction* a : opcionesDelMenu())
            if (a->objectName().compare(QString::fromLatin1(clave), Qt::CaseInsensitive) == 0) return a;
        return nullptr;
    };
    const auto abreDelMenu = [&](const char* clave) -> QWidget* {
        QAction* a = accionDe(clave);
        if (!a) return nullptr;
        const Despachador::Decision d = Despachador::Decide(a->objectName(), Despachador::Contexto::Sesion());
        a->trigger();
        QPointer<QWidget> w;
        espera(
            [&] {
                w = Despachador::VentanaAbierta(d.ventana);
                return w && w->isVisible() && principal->mdiArea()->activeSubWindow() &&
                       principal->mdiArea()->activeSubWindow()->widget() == w;
            },
            3000);
        asienta();
        return w;
    };
    const auto activa = [this]() -> QWidget* {
        QMdiSubWindow* s = principal->mdiArea()->activeSubWindow();
        return s ? s->widget() : nullptr;
    };
    const auto textos = [](QWidget* w) {
        QStringList t;
        for (QLineEdit* c : w->findChildren<QLineEdit*>())
            t << c->text();
        return t;
    };

    // The receipt opens in front, on a field.
    QPointer<QWidget> recibo = abreDelMenu("mnuCapturaSolicPago");
    ASSERT_NE(recibo, nullptr) << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(activa(), recibo);
    ASSERT_TRUE(recibo->isAncestorOf(QApplication::focusWidget()));
    const QStringList delRecibo = textos(recibo);

    // The posting window opened over it takes the keys: what is typed lands there.
    QPointer<QWidget> poliza = abreDelMenu("POLRECIBOSOFICIALES");
    ASSERT_NE(poliza, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(activa(), poliza);
    QWidget* caja = QApplication::focusWidget();
    ASSERT_TRUE(poliza->isAncestorOf(caja)) << describe(caja).toStdString();
    ASSERT_NE(qobject_cast<QLineEdit*>(caja), nullptr);
    static_cast<QLineEdit*>(caja)->selectAll();
    QTest::keyClicks(caja, QStringLiteral("1"));
    asienta();
    EXPECT_EQ(textos(recibo), delRecibo);
    EXPECT_EQ(static_cast<QLineEdit*>(caja)->text(), QStringLiteral("1")) << describe(caja).toStdString();

    // Back in the receipt by a click, its save refused with a message: the receipt stays in
    // front with its box, the posting window stays behind.
    QWidget* primero = camposDe(recibo).value(0);
    ASSERT_NE(primero, nullptr);
    QTest::mouseClick(primero, Qt::LeftButton);
    asienta();
    ASSERT_EQ(activa(), recibo);
    QWidget* enRecibo = QApplication::focusWidget();
    ASSERT_TRUE(recibo->isAncestorOf(enRecibo));
    ui.clear();
    QChar grabar;
    for (const auto& [boton, tecla] : botonesDe(recibo))
        if (describe(boton).contains(QStringLiteral("Grabar"), Qt::CaseInsensitive)) grabar = tecla;
    ASSERT_FALSE(grabar.isNull()) << "the receipt's Grabar has an access key";
    QTest::keyClick(enRecibo, grabar.toLatin1(), Qt::AltModifier);
    espera([&] { return !ui.messages().isEmpty(); }, 1000);
    asienta();
    EXPECT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(activa(), recibo) << ui.messages().join(u'|').toStdString();
    EXPECT_TRUE(recibo->isAncestorOf(QApplication::focusWidget()))
        << describe(QApplication::focusWidget()).toStdString();

    // The posting window asked for again comes over the receipt as it stands.
    EXPECT_EQ(abreDelMenu("POLRECIBOSOFICIALES"), poliza);
    EXPECT_EQ(activa(), poliza);

    // The cheque search of a direct order: the request window comes to the front.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT SMSC_FolioORC FROM COM_OrdenCOMPRA WHERE COALESCE(SCOC_Grupo, 0) = 0 AND "
                                    "COALESCE(ORDC_EstatusC, '') <> 'C' ORDER BY SMSC_FolioORC LIMIT 1"));
    ASSERT_FALSE(rs.eof()) << "the demo holds a direct order";
    const QString folio = rs.value(0).toString();
    QPointer<QWidget> busca = abreDelMenu("mnusolcheque");
    ASSERT_NE(busca, nullptr);
    QWidget* caja2 = QApplication::focusWidget();
    ASSERT_TRUE(busca->isAncestorOf(caja2))
        << describe(caja2).toStdString() << " en " << describe(activa()).toStdString();
    QTest::keyClicks(caja2, folio);
    // One Enter on the folio presses Aceptar, the window's default button.
    QTest::keyClick(caja2, Qt::Key_Return);
    espera([] { return Despachador::VentanaAbierta(QStringLiteral("SChequeD")) != nullptr; }, 2000);
    asienta();
    QWidget* solicitud = Despachador::VentanaAbierta(QStringLiteral("SChequeD"));
    ASSERT_NE(solicitud, nullptr) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(activa(), solicitud) << describe(activa()).toStdString();
    vigia->stop();
}

} // namespace
} // namespace talvero::test
