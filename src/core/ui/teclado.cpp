#include "core/ui/teclado.h"

#include "core/platform/ui/teclacomotab.h"
#include "core/ui/ventanas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>

namespace talvero::rGenerales {

namespace {

// ---- The order on screen ------------------------------------------------------------------------

// A control or a group of controls of one level of the window, where it stands in the window.
struct Pieza {
    QWidget* w;
    QRect r;
    bool hoja; // takes the focus itself (a group is gone through inside)
};

// Neighbours whose edges overlap by this much (pixels) still count as one above the other.
constexpr int kTolerancia = 3;

bool tomaTab(const QWidget* w)
{
    return (w->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QTabWidget*>(w);
}

// A control that has its place in the order on screen: one Tab stops at, and one a window keeps
// out of Tab for now (a box that cannot be entered yet takes only a click). Either stands where
// it is, so the order of the others does not hang on which of them Tab passes by.
bool ocupaLugar(const QWidget* w)
{
    return tomaTab(w) || ((w->focusPolicy() & Qt::ClickFocus) && !qobject_cast<const QTabWidget*>(w));
}

bool hayEnfocables(const QWidget* contenedor, const QWidget* forma)
{
    const QList<QWidget*> hijos = contenedor->findChildren<QWidget*>();
    return std::any_of(hijos.begin(), hijos.end(),
                       [forma](const QWidget* w) { return !w->isWindow() && ocupaLugar(w) && w->isVisibleTo(forma); });
}

// Cuts the pieces into bands along one axis wherever no piece crosses: strips from the top
// (horizontal) or columns from the left.
QList<QList<Pieza>> corta(QList<Pieza> piezas, bool columnas)
{
    const auto inicio = [columnas](const Pieza& p) { return columnas ? p.r.left() : p.r.top(); };
    const auto fin = [columnas](const Pieza& p) { return columnas ? p.r.right() : p.r.bottom(); };
    std::stable_sort(piezas.begin(), piezas.end(),
                     [&](const Pieza& a, const Pieza& b) { return inicio(a) < inicio(b); });
    QList<QList<Pieza>> bandas;
    int limite = 0;
    for (const Pieza& p : piezas) {
        if (bandas.isEmpty() || inicio(p) >= limite - kTolerancia) {
            bandas.append({p});
            limite = fin(p);
        } else {
            bandas.last().append(p);
            limite = std::max(limite, fin(p));
        }
    }
    return bandas;
}

// Reading order: strips from the top, in each strip columns from the left, and so on inside
// them; pieces that overlap every way stand top to bottom, left to right.
void ordenaLectura(const QList<Pieza>& piezas, QList<Pieza>& salida)
{
    if (piezas.size() <= 1) {
        salida += piezas;
        return;
    }
    for (bool columnas : {false, true}) {
        const QList<QList<Pieza>> bandas = corta(piezas, columnas);
        if (bandas.size() < 2) continue;
        for (const QList<Pieza>& banda : bandas)
            ordenaLectura(banda, salida);
        return;
    }
    QList<Pieza> resto = piezas;
    std::stable_sort(resto.begin(), resto.end(), [](const Pieza& a, const Pieza& b) {
        return a.r.top() != b.r.top() ? a.r.top() < b.r.top() : a.r.left() < b.r.left();
    });
    salida += resto;
}

void recorre(QWidget* contenedor, QWidget* forma, QList<QWidget*>& salida)
{
    QList<Pieza> piezas;
    for (QObject* o : contenedor->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || !w->isVisibleTo(forma)) continue;
        const bool hoja = ocupaLugar(w);
        if (!hoja && !hayEnfocables(w, forma)) continue;
        piezas.append({w, QRect(w->mapTo(forma, QPoint(0, 0)), w->size()), hoja});
    }
    QList<Pieza> ordenadas;
    ordenaLectura(piezas, ordenadas);
    for (const Pieza& p : ordenadas) {
        if (p.hoja)
            salida.append(p.w);
        else
            recorre(p.w, forma, salida);
    }
}

// A control where the user types or chooses: a box, a list, a grid, an option or a check box;
// not a button that acts (the record toolbar's, a window's own).
bool esCampo(const QWidget* w)
{
    if (auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->isCheckable() && !qobject_cast<const QPushButton*>(w);
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w);
}

// A control Tab may stop at: shown, enabled, taking Tab; of a group of options, the one chosen.
bool puedeRecibirTab(const QWidget* w)
{
    if (!tomaTab(w) || !w->isEnabled() || !w->isVisible()) return false;
    // Boxes of a group where one excludes the others (the grouping of a report) stand as one
    // group of options.
    if (const auto* boton = qobject_cast<const QAbstractButton*>(w);
        boton && boton->isCheckable() && !boton->isChecked())
        if (const QButtonGroup* grupo = boton->group(); grupo && grupo->exclusive()) {
            const QList<QAbstractButton*> miembros = grupo->buttons();
            return std::none_of(miembros.begin(), miembros.end(), [](const QAbstractButton* b) {
                return b->isChecked() && b->isEnabled() && b->isVisible() && (b->focusPolicy() & Qt::TabFocus);
            });
        }
    const auto* opcion = qobject_cast<const QRadioButton*>(w);
    if (!opcion || opcion->isChecked() || !opcion->autoExclusive() || !opcion->parentWidget()) return true;
    // Options side by side: Tab stops at the chosen one; when that one cannot take it (an option
    // the window keeps closed, such as a situation the clerk may not give), at the first that can,
    // and the arrows go on from there.
    const QList<QRadioButton*> hermanas =
        opcion->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const auto usable = [](const QRadioButton* o) {
        return o->autoExclusive() && o->isEnabled() && o->isVisible() && (o->focusPolicy() & Qt::TabFocus);
    };
    if (std::any_of(hermanas.begin(), hermanas.end(),
                    [&usable](const QRadioButton* o) { return o->isChecked() && usable(o); }))
        return false;
    const auto primera = std::find_if(hermanas.begin(), hermanas.end(), usable);
    return primera == hermanas.end() || *primera == opcion;
}

// ---- The rules --------------------------------------------------------------------------------

// The first control Tab stops at in a window, in screen order.
QWidget* primerControl(QWidget* forma)
{
    for (QWidget* w : OrdenEnPantalla(forma))
        if (puedeRecibirTab(w)) return w;
    return nullptr;
}

// A box where the clerk types or chooses (not a grid, a list, an option, nor a box that only
// shows).
bool esCajaEditable(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLineEdit*>(w)) return !l->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w);
}

// The first field of a window in screen order that Tab stops at (`caja`: the first box).
QWidget* primerCampo(QWidget* forma, bool caja)
{
    for (QWidget* w : OrdenEnPantalla(forma))
        if ((caja ? esCajaEditable(w) : esCampo(w)) && puedeRecibirTab(w)) return w;
    return nullptr;
}

// A key that a cell's editor or an open list of the control takes for itself (Esc ends the
// edit, closes the list).
bool esDeUnEditor(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p)) return true;
    return false;
}

// Esc that neither a control of a marked window nor the window itself took reaches the window's
// frame inside the main window: the window closes, as the status bar promises (its own close
// handling asks about typed changes). A dialog of its own closes on Esc by itself.
class EscCierra : public QObject {
public:
    explicit EscCierra(QWidget* forma) : QObject(forma), forma_(forma)
    {
        marco_ = qobject_cast<QMdiSubWindow*>(forma->parentWidget());
        if (marco_)
            marco_->installEventFilter(this);
        else if (!qobject_cast<QDialog*>(forma))
            forma->installEventFilter(this); // a window of its own: its Esc ends here
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The type first: what a frame's own destruction sends must not read the frame as one.
        if (evento->type() != QEvent::KeyPress || objeto != (marco_ ? marco_.data() : forma_)) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Escape || (tecla->modifiers() & ~Qt::KeypadModifier) || tecla->isAutoRepeat())
            return false;
        cierra(forma_);
        return true;
    }

public:
    // (A window that closes is deleted later, once the key's handling is over.)
    static void cierra(QWidget* forma)
    {
        if (forma->isVisible()) GLOBALES::Descarga(forma);
    }

private:
    QWidget* forma_;
    QPointer<QWidget> marco_; // the frame, held as a widget: it is only compared
};

// The window's default button: one of the program's buttons marked Default, shown and enabled.
QWidget* botonPorDefecto(QWidget* forma)
{
    for (QWidget* b : forma->findChildren<QWidget*>())
        if (b->property("Default").toBool() && b->isVisible() && b->isEnabled() &&
            b->metaObject()->indexOfMethod("pressAsClick()") >= 0)
            return b;
    return nullptr;
}

// Whether the current cell of an item view is its last (or, going back, its first): Tab there
// has no cell left to move to.
bool enElBorde(const QAbstractItemView* vista, bool siguiente)
{
    const QAbstractItemModel* modelo = vista->model();
    const QModelIndex actual = vista->currentIndex();
    if (!modelo || !actual.isValid()) return true;
    const auto* tabla = qobject_cast<const QTableView*>(vista);
    int primera = 0;
    int ultima = tabla ? modelo->columnCount(actual.parent()) - 1 : actual.column();
    if (tabla) {
        while (primera < ultima && tabla->isColumnHidden(primera))
            ++primera;
        while (ultima > primera && tabla->isColumnHidden(ultima))
            --ultima;
    }
    if (siguiente) return actual.row() == modelo->rowCount(actual.parent()) - 1 && actual.column() >= ultima;
    return actual.row() == 0 && actual.column() <= primera;
}

class TecladoComun : public QObject {
public:
    QSet<QWidget*> formas;
    QHash<QWidget*, QPointer<QWidget>> camposIniciales; // the field each window opened on
    QSet<QWidget*> conCaptura;                          // the windows the clerk typed in
    bool tabEnCurso = false;                            // a Tab of the user is being handled

    // A character typed, or one rubbed out, in a field of a marked window: the window holds
    // typed work from then on.
    void anotaCaptura(QWidget* w, const QKeyEvent* tecla, Qt::KeyboardModifiers mods)
    {
        if (mods & (Qt::ControlModifier | Qt::AltModifier)) return;
        const bool escribe = !tecla->text().isEmpty() && tecla->text().at(0).isPrint();
        if (!escribe && tecla->key() != Qt::Key_Backspace && tecla->key() != Qt::Key_Delete) return;
        QWidget* campo = w;
        while (campo && !esCampo(campo) && !campo->isWindow())
            campo = campo->parentWidget();
        if (!campo || !esCampo(campo)) return;
        if (QWidget* forma = formaDe(w)) conCaptura.insert(forma);
    }

    // The marked window that holds a widget (itself included).
    QWidget* formaDe(QWidget* w) const
    {
        for (; w; w = w->parentWidget()) {
            if (formas.contains(w)) return w;
            if (w->isWindow()) return nullptr; // a dialog of its own answers its own Esc
        }
        return nullptr;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress || !objeto->isWidgetType()) return false;
        auto* tecla = static_cast<QKeyEvent*>(evento);
        auto* w = static_cast<QWidget*>(objeto);
        const Qt::KeyboardModifiers mods = tecla->modifiers() & ~Qt::KeypadModifier;
        anotaCaptura(w, tecla, mods);
        if (tecla->key() == Qt::Key_F4 && mods == Qt::ControlModifier) {
            // Ctrl+F4 closes the window that has the focus, as its close box does.
            if (QWidget* forma = formaDe(w); forma && w == QApplication::focusWidget()) {
                EscCierra::cierra(forma);
                return true;
            }
            return false;
        }
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
            // Enter on a focused button presses it (a dialog's default button is pressed by
            // the dialog itself).
            auto* boton = qobject_cast<QPushButton*>(w);
            if (boton && boton->hasFocus() && !boton->autoDefault() && !boton->isDefault() && boton->isEnabled()) {
                boton->click();
                return true;
            }
            // A tool bar's action reached by Tab, too.
            if (auto* herramienta = qobject_cast<QToolButton*>(w);
                herramienta && herramienta->hasFocus() && herramienta->isEnabled() && !herramienta->isCheckable()) {
                herramienta->click();
                return true;
            }
            // Enter in a field of a window that names a default button presses that button, as
            // a dialog's does (a grid's editor and a text of many lines keep their Enter).
            if (QWidget* forma = formaDe(w); forma && w == QApplication::focusWidget() && esCampo(w) &&
                                             !esDeUnEditor(w) && !qobject_cast<QAbstractItemView*>(w) &&
                                             !qobject_cast<QTextEdit*>(w) && !qobject_cast<QPlainTextEdit*>(w))
                if (QWidget* defecto = botonPorDefecto(forma)) {
                    QMetaObject::invokeMethod(defecto, "pressAsClick");
                    return true;
                }
            return false;
        }
        // Tab (or the Enter and Esc a window turns into Tab) in a window that follows the order
        // on screen: the window's frame moves the focus when the control passes the key on.
        if ((tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) && !tecla->isAutoRepeat()) {
            tabEnCurso = true;
            QTimer::singleShot(0, this, [this] { tabEnCurso = false; });
            // A list or table that moves between its cells with Tab passes it on from its last
            // cell (Shift+Tab from its first), as the program's grid does.
            const bool siguiente = tecla->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
            if (auto* vista = qobject_cast<QAbstractItemView*>(w); vista && !vista->inherits("talvero::FlexGrid") &&
                                                                   vista->tabKeyNavigation() &&
                                                                   enElBorde(vista, siguiente))
                if (QWidget* forma = formaDe(w); forma && TabEnPantalla(forma, siguiente)) return true;
        }
        return false;
    }
};

TecladoComun*& teclado()
{
    static TecladoComun* t = nullptr;
    return t;
}

} // namespace

// Esc on a window's first field has no field to go back to: the field lets it through to the
// window (its own handling first), which closes. So does Esc on the field the window opened on
// (the header's first box, with options or a grid above it) and on its first box or control.
static bool escSaleDe(QWidget* w)
{
    QWidget* forma = teclado() ? teclado()->formaDe(w) : nullptr;
    if (!forma || esDeUnEditor(w)) return false;
    const auto es = [w](const QWidget* c) { return c && (c == w || c->isAncestorOf(w)); };
    return es(teclado()->camposIniciales.value(forma)) || es(primerControl(forma)) || es(primerCampo(forma, true)) ||
           es(primerCampo(forma, false));
}

static bool enVentanaComun(QWidget* w)
{
    return teclado() && teclado()->formaDe(w);
}

void InstalaTecladoComun()
{
    if (teclado() || !qApp) return;
    FijaEscSale(&escSaleDe);
    FijaEnVentanaComun(&enVentanaComun);
    teclado() = new TecladoComun;
    teclado()->setParent(qApp);
    qApp->installEventFilter(teclado());
}

void SigueOrdenEnPantalla(QWidget* forma)
{
    InstalaTecladoComun();
    if (!forma || !teclado()) return;
    if (!teclado()->formas.contains(forma)) new EscCierra(forma);
    teclado()->formas.insert(forma);
    QObject::connect(forma, &QObject::destroyed, teclado(), [forma] {
        if (!teclado()) return;
        teclado()->formas.remove(forma);
        teclado()->camposIniciales.remove(forma);
        teclado()->conCaptura.remove(forma);
    });
}

bool HayCaptura(QWidget* forma)
{
    return teclado() && teclado()->conCaptura.contains(forma);
}

QList<QWidget*> OrdenEnPantalla(QWidget* forma)
{
    QList<QWidget*> salida;
    if (forma) recorre(forma, forma, salida);
    return salida;
}

bool TabEnPantalla(QWidget* forma, bool siguiente)
{
    TecladoComun* t = teclado();
    if (!t || !t->tabEnCurso || !forma || !t->formas.contains(forma)) return false;
    t->tabEnCurso = false;
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !forma->isAncestorOf(foco)) return false;
    QList<QWidget*> orden;
    for (QWidget* w : OrdenEnPantalla(forma))
        if (w == foco || w->isAncestorOf(foco) || puedeRecibirTab(w)) orden.append(w);
    qsizetype i = orden.size() - 1;
    while (i >= 0 && orden.at(i) != foco && !orden.at(i)->isAncestorOf(foco))
        --i;
    if (i < 0 || orden.size() < 2) return false;
    const qsizetype n = orden.size();
    QWidget* destino = orden.at((i + (siguiente ? 1 : n - 1)) % n);
    destino->setFocus(siguiente ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void FocoAlPrimerCampo(QWidget* forma)
{
    if (!forma || !forma->isVisible()) return;
    // The field the window starts on is where its Esc leaves from.
    const auto recuerda = qScopeGuard([forma] {
        if (QWidget* campo = forma->focusWidget(); teclado() && campo && esCampo(campo))
            teclado()->camposIniciales.insert(forma, campo);
    });
    // The window's own choice, even while another window is the active one.
    QWidget* foco = forma->focusWidget();
    if (foco && esCampo(foco)) return;
    const QList<QWidget*> orden = OrdenEnPantalla(forma);
    const auto usable = [](const QWidget* w) { return w->isEnabled() && w->isVisible() && tomaTab(w); };
    // A window that shows a document with its toolbar focused opens on the document's lines;
    // otherwise on its first field.
    if (foco) {
        for (QWidget* w : orden)
            if (qobject_cast<QAbstractItemView*>(w) && usable(w)) {
                w->setFocus(Qt::OtherFocusReason);
                return;
            }
    }
    for (QWidget* w : orden)
        if (esCampo(w) && usable(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    // A window without fields (a launcher of buttons) starts on its first button, or, with none
    // that takes the focus, takes the focus itself: its frame keeps none, and Esc and the
    // window's keys reach the window.
    if (foco) return;
    for (QWidget* w : orden)
        if (puedeRecibirTab(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    forma->setFocus(Qt::OtherFocusReason);
}

} // namespace talvero::rGenerales
