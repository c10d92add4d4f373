/*
 * Turns Enter and Esc on a window's fields into Tab and Shift+Tab keystrokes. The event filter
 * notes the control a key came from and hands the key code to TeclaComoTab, whose Tab sender,
 * installed here, delivers a synthetic press and release to that control. Two replaceable
 * callbacks let the program say where Esc leaves the window and which windows follow the keyboard
 * conventions. The noted control and both callbacks are static state shared by all filters.
 */
#include "core/platform/ui/teclacomotab.h"

#include "core/servicios/rgenerales_teclado.h"
#include "core/platform/vbkeys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace talvero::rGenerales {
namespace {

// The control a filtered key came from: the keystroke goes to it even before its window is
// the active one (the focused control of the application is then none).
QPointer<QWidget>& objetivo()
{
    // The QPointer turns null by itself if the control is destroyed while its key is being
    // handled.
    static QPointer<QWidget> control;
    return control;
}

void enviaTabQt(bool haciaAtras)
{
    QWidget* control = objetivo() ? objetivo().data() : QApplication::focusWidget();
    if (!control) return;
    const Qt::Key tecla = haciaAtras ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers mods = haciaAtras ? Qt::ShiftModifier : Qt::NoModifier;
    QKeyEvent pulsa(QEvent::KeyPress, tecla, mods);
    QCoreApplication::sendEvent(control, &pulsa);
    QKeyEvent suelta(QEvent::KeyRelease, tecla, mods);
    QCoreApplication::sendEvent(control, &suelta);
}

// Returns a reference to the stored function pointer, so the same accessor serves to read it and
// to assign it.
bool (*&escSale())(QWidget*)
{
    static bool (*saleDe)(QWidget*) = nullptr;
    return saleDe;
}

bool esCampo(QWidget* w)
{
    // The two refusals come first because a QPushButton is also a QAbstractButton and would pass
    // the last test, which is there for check boxes and option buttons.
    if (qobject_cast<QAbstractItemView*>(w)) return false;
    if (qobject_cast<QPushButton*>(w)) return false; // a button's Enter is its click
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QAbstractButton*>(w);
}

} // namespace

void FijaEscSale(bool (*saleDe)(QWidget* control))
{
    escSale() = saleDe;
}

bool EscSaleDe(QWidget* control)
{
    return control && escSale() && escSale()(control);
}

namespace {
bool (*&enVentanaComun())(QWidget*)
{
    static bool (*enVentana)(QWidget*) = nullptr;
    return enVentana;
}
} // namespace

void FijaEnVentanaComun(bool (*enVentana)(QWidget* control))
{
    enVentanaComun() = enVentana;
}

bool EnVentanaComun(QWidget* control)
{
    return control && enVentanaComun() && enVentanaComun()(control);
}

void instalaEnvioTabQt()
{
    instalaEnvioTab(&enviaTabQt);
}

TeclaComoTabFiltro::TeclaComoTabFiltro(QObject* parent) : QObject(parent)
{
    instalaEnvioTabQt();
}

bool TeclaComoTabFiltro::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return false;
    auto* tecla = static_cast<QKeyEvent*>(event);
    // The numeric keypad's Enter carries KeypadModifier and is accepted; with Shift, Ctrl or Alt
    // the key goes on to the control untouched.
    if (tecla->modifiers() & ~Qt::KeypadModifier) return false;
    int key = 0;
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        key = 13;
    else if (tecla->key() == Qt::Key_Escape)
        key = 27;
    if (key == 0) return false;
    // Guarded, because moving the focus can run code that destroys the control.
    QPointer<QWidget> control = qobject_cast<QWidget*>(watched);
    if (!control) return false;
    if (key == vbKeyEscape && escSale() && escSale()(control)) return false;
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->view() && combo->view()->isVisible())
        return false; // the open list takes its own Enter and Esc
    // The target and the property must be set before TeclaComoTab and cleared after it, as the Tab
    // is sent during that call. That Tab may pass through this filter again, where key stays 0 and
    // it is let through.
    objetivo() = control;
    // The box still knows the key the user pressed (its checks let Esc go without a word).
    control->setProperty(kTeclaOriginal, key);
    TeclaComoTab(key);
    if (control) control->setProperty(kTeclaOriginal, QVariant());
    objetivo() = nullptr;
    // TeclaComoTab sets key to 0 when it has used it: true then stops the original key, while any
    // other value lets the control receive it.
    return key == 0;
}

void InstalaTeclaComoTabEn(QWidget* control, TeclaComoTabFiltro* filtro)
{
    if (control && filtro) control->installEventFilter(filtro);
}

TeclaComoTabFiltro* InstalaTeclaComoTab(QWidget* ventana)
{
    auto* filtro = new TeclaComoTabFiltro(ventana);
    // The search covers nested children but only those that exist now; a control added later needs
    // InstalaTeclaComoTabEn.
    for (QWidget* w : ventana->findChildren<QWidget*>())
        if (esCampo(w)) w->installEventFilter(filtro);
    return filtro;
}

} // namespace talvero::rGenerales
