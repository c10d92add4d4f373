// Every window the menu opens, checked at once for the keyboard a clerk relies on. The program
// starts on the demo company, ADMIN logs in, and each option of the real menu bar is triggered
// in turn; in each window it opens the sweep checks that:
//   - the window came to the front with the focus on a field or grid, not on a button;
//   - Tab, from there, reaches every enabled field of the window without leaving it;
//   - every button has an access key, and no key stands twice in the window; the window, not
//     the menu bar, owns each of its keys;
//   - Esc closes it, without a question when nothing was typed;
//   - once closed, the main window is the active one again and no other window came forward;
//   - on a 1366x768 screen the whole window shows (or it scrolls).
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
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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
constexpr const char* kImprimirPrimero =
    "the window gives Imprimir the focus once its first field is shown, and Esc on Imprimir goes back to the last "
    "date, as its layout has it";
constexpr const char* kBarraAlCargar =
    "the record bar takes the focus when the window loads (browse state: Alta and the navigation keys), and the "
    "record's boxes are entered from the bar";
const Excepcion kExcepciones[] = {
    {"frmPRODUCTO", Revision::Foco, kBarraAlCargar},
    {"frmPRODUCTO", Revision::Tab, kBarraAlCargar},
    {"MantProveedores", Revision::Foco, kBarraAlCargar},
    {"MantProveedores", Revision::Tab, kBarraAlCargar},
    {"GeneracionKARDEX", Revision::Foco, "its activation gives Procesar the focus: the dates come proposed"},
    {"SRepOrdenesREALIZADAS", Revision::Foco, kImprimirPrimero},
    {"SRepxTipoGLOBAL", Revision::Foco, kImprimirPrimero},
    {"SRepGlobalxTipoDIRECC", Revision::Foco, kImprimirPrimero},
    {"SRepGlobalxDIRECCION", Revision::Foco, kImprimirPrimero},
    {"SRepGlobalxDIRECCION", Revision::Esc, kImprimirPrimero},
    {"SRepAuxiliarProdPED", Revision::Foco, kImprimirPrimero},
    {"SRepPrincPROVEEDORES", Revision::Foco, kImprimirPrimero},
    {"SRepPrincPROVEEDORES", Revision::Esc, kImprimirPrimero},
    {"SRepCentroCOSTOProd", Revision::Foco, kImprimirPrimero},
    {"SRepBitacoraORDENES", Revision::Foco, kImprimirPrimero},
    {"SRepSolicRECIBIDAS", Revision::Foco, kImprimirPrimero},
    {"SRepSolicGLOBAL", Revision::Foco, kImprimirPrimero},
    {"frmRepOCDirectasSolicPago", Revision::Foco, kImprimirPrimero},
    {"frmRepOCDirectasLibSinSolPago", Revision::Foco, kImprimirPrimero},
    {"frmRepSolicitudAlmacen", Revision::Foco, kImprimirPrimero},
    {"CapInvFisico", Revision::Tab,
     "its grid is entered only once the folio, the date and the warehouse are typed: Tab stays in the header"},
    {"frmALMACEN", Revision::Teclas,
     "its column headings are buttons: \"Cuenta contable\" and \"Activo\" find every letter taken"},
    {"frmTipoEntradaSalida", Revision::Teclas,
     "its column headings are buttons: \"C.C.\" and \"A.C.\" find every letter taken"},
    {"frmPartidasAlternas", Revision::Teclas,
     "Imprimir shows only once the accounting link has answered, after the keys were given out"},
    {"SCuadroCot", Revision::Tab,
     "the comparison is entered only once the request's folio is typed: Tab keeps the empty folio with a beep"},
    {"EntradaXCompra", Revision::Tab,
     "an expense left at 0 empties its tax and sends the focus to the next expense, and from the last one the "
     "supplier may have to the grid: on a receipt without expenses the taxes, the sale percentage and the remarks "
     "are passed over"},
    {"frmEntSolicPago", Revision::Tab,
     "a folio below 1 sends the focus back to the folio box without a message: the receipt's boxes are entered once "
     "its folio is typed"},
    {"CorvifrmReciboSolPagoAlt", Revision::Tab,
     "a header box is left only once the box before it holds a value: on a blank receipt Tab goes back to the "
     "reference"},
    {"frmOrdenEnergeticos", Revision::Tab,
     "its grid is entered only once the department and the supplier are typed: the grid sends Tab back to the first "
     "of them missing"},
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

// The buttons a clerk presses in a window, and their access keys (null: none).
QList<std::pair<QWidget*, QChar>> botonesDe(QWidget* forma)
{
    QList<std::pair<QWidget*, QChar>> botones;
    for (QWidget* w : forma->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisible()) continue;
        if (auto* c = qobject_cast<chameleonButton*>(w)) {
            botones.append({w, c->AccessKey().toUpper()});
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            const QKeySequence tecla = QKeySequence::mnemonic(b->text());
            botones.append({w, tecla.isEmpty() ? QChar() : QKeySequence(tecla[0].key()).toString().at(0).toUpper()});
        }
    }
    return botones;
}

// Every Alt key the window holds, with what holds it: buttons, check boxes and options, captions
// that lead to a field, tabs, and shortcuts of its own.
QMultiHash<QChar, QString> teclasDe(QWidget* forma)
{
    QMultiHash<QChar, QString> teclas;
    const auto letra = [](const QKeySequence& s) -> QChar {
        if (s.isEmpty()) return {};
        const QString t = QKeySequence(s[0].key()).toString();
        return t.size() == 1 ? t.at(0).toUpper() : QChar();
    };
    for (const auto& [boton, tecla] : botonesDe(forma))
        if (!tecla.isNull() && boton->isEnabled()) teclas.insert(tecla, describe(boton));
    for (QAbstractButton* b : forma->findChildren<QAbstractButton*>())
        if (b->isCheckable() && usable(b) && !qobject_cast<QPushButton*>(b))
            if (QChar t = letra(QKeySequence::mnemonic(b->text())); !t.isNull()) teclas.insert(t, describe(b));
    for (QLabel* l : forma->findChildren<QLabel*>())
        if (usable(l) && l->buddy() && usable(l->buddy()))
            if (QChar t = letra(QKeySequence::mnemonic(l->text())); !t.isNull()) teclas.insert(t, describe(l));
    for (QTabWidget* p : forma->findChildren<QTabWidget*>())
        if (usable(p))
            for (int i = 0; i < p->count(); ++i)
                if (QChar t = letra(QKeySequence::mnemonic(p->tabText(i))); !t.isNull())
                    teclas.insert(t, QStringLiteral("pestaña \"%1\"").arg(p->tabText(i)));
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

class BarridoVentanasTest : public RecorridoDemoBase<UiDelBarrido> {
protected:
    void SetUp() override
    {
        RecorridoDemoBase::SetUp();
        if (HasFatalFailure()) return;
        EntraAlDemo(arranque, ui);
        if (HasFatalFailure()) return;
        principal = arranque.principal();
        // What prints goes nowhere: the sweep opens windows, it does not print.
        sPrinter().setSalida([](const PrintJob&) {});
        // The smallest screen the offices use.
        principal->setGeometry(QRect(QPoint(0, 0), QSize(1366, 768)));
        principal->activateWindow();
        QApplication::setActiveWindow(principal);
        ASSERT_TRUE(QTest::qWaitForWindowActive(principal));
    }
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
    void revisaTab(QWidget* forma, const QString& ventana);
    void revisaTeclas(QWidget* forma, const QString& ventana);

    frmMAIN* principal = nullptr;
    QList<Hallazgo> hallazgos;
    QPointer<QWidget> ventanaEnCurso;
    QPointer<QTimer> vigia;
    QStringList modalesCerrados;
    QStringList detenidos; // windows whose Tab stopped at a box that may not stay empty
};

void BarridoVentanasTest::revisaTab(QWidget* forma, const QString& ventana)
{
    const QList<QWidget*> campos = camposDe(forma);
    QSet<QWidget*> faltan(campos.begin(), campos.end());
    QWidget* inicio = QApplication::focusWidget();
    if (QWidget* c = inicio ? campoDe(inicio, forma) : nullptr) faltan.remove(c);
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
            if (c) faltan.remove(c);
        }
    }
    if (faltan.isEmpty()) return;
    QStringList nombres;
    for (QWidget* w : faltan)
        nombres << describe(w);
    nombres.sort();
    anota(ventana, Revision::Tab,
          QStringLiteral("Tab no llega a %1 (recorrido: %2)")
              .arg(nombres.join(QStringLiteral(", ")), recorrido.mid(0, 40).join(QStringLiteral(" > "))));
}

void BarridoVentanasTest::revisaTeclas(QWidget* forma, const QString& ventana)
{
    // A button whose caption has no letter nor digit ("...", "<") cannot show a key: the field
    // beside it opens the same lookup from the keyboard.
    const auto puedeLlevarTecla = [](QWidget* boton) {
        auto* c = qobject_cast<chameleonButton*>(boton);
        const QString texto = c ? c->Caption() : static_cast<QAbstractButton*>(boton)->text();
        return std::any_of(texto.begin(), texto.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
    };
    QStringList sinTecla;
    for (const auto& [boton, tecla] : botonesDe(forma))
        if (tecla.isNull() && puedeLlevarTecla(boton)) sinTecla << describe(boton);
    if (!sinTecla.isEmpty())
        anota(ventana, Revision::Teclas, QStringLiteral("botones sin tecla de acceso: ") + sinTecla.join(u','));
    const QMultiHash<QChar, QString> teclas = teclasDe(forma);
    QStringList repetidas;
    for (QChar t : teclas.uniqueKeys())
        if (teclas.count(t) > 1) {
            QStringList duenos = teclas.values(t);
            duenos.sort();
            repetidas << QStringLiteral("Alt+%1: %2").arg(t, duenos.join(QStringLiteral(" / ")));
        }
    if (!repetidas.isEmpty())
        anota(ventana, Revision::Teclas, QStringLiteral("teclas repetidas: ") + repetidas.join(QStringLiteral("; ")));
    // The window, not the menu bar, takes each of its keys (a window of its own is out of the
    // menu bar's reach).
    QStringList alMenu;
    QWidget* foco = QApplication::focusWidget();
    for (QChar t : teclas.uniqueKeys())
        if (foco && forma->window() == principal &&
            !principal->Menu->TeclaDeVentana(foco, QKeySequence(QStringLiteral("Alt+") + t)))
            alMenu << QStringLiteral("Alt+%1 (%2)").arg(t, teclas.value(t));
    if (!alMenu.isEmpty())
        anota(ventana, Revision::Teclas, QStringLiteral("el menú se queda con ") + alMenu.join(QStringLiteral(", ")));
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

    // On a 1366x768 screen the whole window shows with nothing squeezed, or the work area
    // scrolls to its foot.
    QWidget* marco = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
    const QRect area = marco ? principal->mdiArea()->viewport()->rect() : principal->screen()->availableGeometry();
    const QRect ocupa = marco ? marco->geometry() : forma->frameGeometry();
    const bool desplaza = marco && ocupa.top() >= 0 && ocupa.left() >= 0 &&
                          principal->mdiArea()->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const bool apretada =
        forma->minimumSizeHint().height() > forma->height() || forma->minimumSizeHint().width() > forma->width();
    if (apretada || ((ocupa.height() > area.height() || ocupa.width() > area.width()) && !desplaza))
        anota(ventana, Revision::Cabe,
              QStringLiteral("%1x%2 en %3x%4")
                  .arg(ocupa.width())
                  .arg(ocupa.height())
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
    revisaTab(forma, ventana);
    if (!forma) return anota(ventana, Revision::Tab, QStringLiteral("Tab la cerró"));

    // Esc, pressed again and again from the field it opened on (a grid from its first cell),
    // goes back field by field and then out, with no check on the way; a question to leave is
    // answered Yes. (Putting the focus there leaves the box Tab ended on, whose check may keep
    // it with its message: that message is the box's, not Esc's, and Esc starts from that box.)
    if (primero && primero->isVisible() && primero->isEnabled()) {
        primero->setFocus(Qt::OtherFocusReason);
        if (rejilla && rejilla->model() && rejilla->model()->rowCount() > 0)
            rejilla->setCurrentIndex(rejilla->model()->index(0, 0));
    } else if (QWidget* c = camposDe(forma).value(0)) {
        c->setFocus(Qt::OtherFocusReason);
    }
    asienta();
    ui.clear();
    QWidget* dondeEsc = QApplication::focusWidget();
    const QString desdeEsc = describe(dondeEsc); // the window may be gone by the time it is told
    ui.saliendo = true;
    const int intentos = int(camposDe(forma).size()) + 3;
    QStringList pasosEsc;
    for (int i = 0; i < intentos && forma && forma->isVisible(); ++i) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco && forma->isAncestorOf(foco) ? foco : forma.data(), Qt::Key_Escape);
        asienta();
        if (forma) pasosEsc << describe(QApplication::focusWidget());
    }
    ui.saliendo = false;
    if (forma && forma->isVisible()) {
        anota(ventana, Revision::Esc,
              QStringLiteral("Esc en %1 no la cierra (recorrido: %2)")
                  .arg(describe(dondeEsc), pasosEsc.mid(0, 12).join(QStringLiteral(" > "))));
        GLOBALES::Descarga(forma);
        espera([&] { return !forma || !forma->isVisible(); }, 200);
        asienta();
        if (forma && forma->isVisible()) {
            anota(ventana, Revision::Esc, QStringLiteral("ni su cierre la cierra"));
            if (auto* m = qobject_cast<QMdiSubWindow*>(forma->parentWidget()))
                delete m;
            else
                delete forma.data();
        }
    } else {
        // A question may come first (leaving a filled catalog asks); a check may not.
        QStringList avisos;
        for (const ScriptedUi::Shown& m : ui.shown())
            if (m.kind == QStringLiteral("msgbox") && (m.style & 7) == vbOKOnly) avisos << m.text;
        if (!avisos.isEmpty())
            anota(ventana, Revision::Esc,
                  QStringLiteral("al cerrar revisa: %1 (Esc desde %2)").arg(avisos.join(u'|'), desdeEsc));
    }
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
    QMultiHash<QString, Revision> declaradas;
    for (const Excepcion& e : kExcepciones)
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
    for (const Excepcion& e : kExcepciones)
        if (!halladas.contains({QString::fromLatin1(e.ventana).toUpper(), int(e.revision)}))
            cumplen << QStringLiteral("%1 [%2]").arg(QString::fromLatin1(e.ventana),
                                                     QString::fromLatin1(nombreDe(e.revision)));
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
