// The record toolbar (see btnbarra.h).
#include "controls/ui/btnbarra.h"

#include "controls/pictures.h"
#include "controls/propertybag.h"
#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/formof.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace talvero {

using namespace barra;

namespace {

using ClickSignal = void (BtnBarra::*)();
using MouseSignal = void (BtnBarra::*)(int, int, float, float);

const ClickSignal kClick[kBotones] = {
    &BtnBarra::btnALTAClick,     &BtnBarra::btnBAJAClick,      &BtnBarra::btnCambioClick, &BtnBarra::btnINICIOClick,
    &BtnBarra::btnANTERIORClick, &BtnBarra::btnSIGUIENTEClick, &BtnBarra::btnFINClick,    &BtnBarra::btnLOCALIZARClick,
    &BtnBarra::btnOTROClick,     &BtnBarra::btnGUARDARClick,   &BtnBarra::btnCERRARClick, &BtnBarra::btnCANCELARClick,
};

const MouseSignal kMouseDown[kBotones] = {
    &BtnBarra::btnALTAMouseDown,    &BtnBarra::btnBAJAMouseDown,      &BtnBarra::btnCAMBIOMouseDown,
    &BtnBarra::btnINICIOMouseDown,  &BtnBarra::btnANTERIORMouseDown,  &BtnBarra::btnSIGUIENTEMouseDown,
    &BtnBarra::btnFINMouseDown,     &BtnBarra::btnLOCALIZARMouseDown, &BtnBarra::btnOTROMouseDown,
    &BtnBarra::btnGUARDARMouseDown, &BtnBarra::btncerrarMouseDown,    &BtnBarra::btnCANCELARMouseDown,
};

const char* const kUpNames[kBotones] = {"upALTA", "upBAJA",   "upCAMBIO", "upINICIO",  "upANTERIOR", "upSIGUIENTE",
                                        "upFIN",  "upBUSCAR", "upOTRO",   "upGUARDAR", "upCERRAR",   nullptr};

const QColor kBarBackground(245, 245, 245);

// Alta and Cancelar leave the status bar alone when they take the focus.
bool writesHintOnFocus(Boton b)
{
    return b != Alta && b != Cancelar;
}

// A click on these writes the hint before its event.
bool writesHintOnClick(Boton b)
{
    return b == Baja || b == Cambio || b == Cerrar;
}

void showHint()
{
    StatusHint::instance().setText(QString::fromLatin1(kHintSalir));
}

// Focuses a control when the flag is true and the control can take the focus; a control that
// cannot (hidden, in a window not shown yet) is left alone.
void PonFoco(QWidget* control, bool flag)
{
    if (flag && control && control->isEnabled() && control->isVisible()) control->setFocus(Qt::OtherFocusReason);
}

} // namespace

BtnBarra::BtnBarra(QWidget* parent) : QWidget(parent)
{
    up_.fill(true);
    setFocusPolicy(Qt::NoFocus);
    for (int b = Alta; b < kBotones; ++b)
        buildButton(Boton(b));
    // Until the window chooses, Salir shows in the last place.
    buttons_[Cancelar]->setVisible(false);
    connect(qApp, &QApplication::focusChanged, this, &BtnBarra::onFocusChanged);
}

void BtnBarra::buildButton(Boton b)
{
    auto* button = new chameleonButton(this);
    button->setObjectName(QString::fromLatin1(Info(b).name));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(true);
    button->setFont(font);
    button->setButtonType(3);
    button->setColorScheme(2);
    button->setBackColor(QColor(192, 204, 237));
    button->setBackOver(QColor(255, 224, 192));
    button->setForeColor(QColor(0, 0, 255));
    button->setForeOver(QColor(255, 0, 0));
    button->setPicturePosition(2);
    button->setSpecialEffect(1);
    button->setSoftBevel(true);
    button->setShowFocusRect(true);
    button->setUseMaskColor(true);
    button->setMaskColor((b == Cambio || b == Cerrar) ? QColor(255, 255, 255) : QColor(255, 0, 255));
    button->setUseGreyscale(false);
    button->setHandPointer(false);
    button->setCheckBoxBehaviour(false);
    button->setMousePointer(1);
    button->setPictureNormal(pictures::BarraPicture(b, std::max<qreal>(2.0, devicePixelRatioF())));
    button->setCaption(QString::fromLatin1(Info(b).caption));
    buttons_[b] = button;

    connect(button, &chameleonButton::Click, this, [this, b] {
        if (writesHintOnClick(b)) showHint();
        raiseClick(b);
    });
    connect(button, &chameleonButton::MouseDown, this, [this, b](int mouse, int shift, float x, float y) {
        enteredByMouse_ = true;
        emit(this->*kMouseDown[b])(mouse, shift, x, y);
    });
    connect(button, &chameleonButton::GotFocus, this, [b] {
        if (writesHintOnFocus(b)) showHint();
    });
    connect(button, &chameleonButton::KeyDown, this, &BtnBarra::onButtonKeyDown);
}

void BtnBarra::raiseClick(Boton b)
{
    emit(this->*kClick[b])();
}

void BtnBarra::onButtonKeyDown(int& keyCode, int& shift)
{
    if (keyCode == vbKeyEscape) {
        // The window hears Esc first (it may take the user back to the grid); when it leaves the
        // focus in the bar, Esc does what the status bar promises: Salir (Cancelar while a
        // document is being edited).
        // Either way the bar has had the key: it goes no further.
        QPointer<BtnBarra> bar(this);
        emit KeyDown(keyCode, shift);
        keyCode = 0;
        if (!bar || !focusInside_ || !isVisible()) return;
        const QWidget* now = QApplication::focusWidget();
        if (!now || !(now == this || isAncestorOf(now))) return;
        for (Boton salida : {Cerrar, Cancelar}) {
            chameleonButton* b = buttons_[salida];
            if (!b->isHidden() && b->isEnabled()) {
                raiseClick(salida);
                return;
            }
        }
        return;
    }
    // The letter raises its button's event whatever the button's state or visibility.
    const Boton b = BotonDeTecla(keyCode, viCERRAR_);
    if (b != Ninguno) raiseClick(b);
}

// ---- properties --------------------------------------------------------------------------

void BtnBarra::setUp(Boton b, bool on)
{
    up_[b] = on;
    buttons_[b]->setEnabled(on);
    emit PropertyChanged(QString::fromLatin1(kUpNames[b]));
}

void BtnBarra::setViCANCELAR(bool on)
{
    viCANCELAR_ = on;
    buttons_[Cancelar]->setVisible(on);
    buttons_[Cerrar]->setVisible(!on);
    buttons_[Guardar]->setEnabled(on);
    emit PropertyChanged(QStringLiteral("viCANCELAR"));
}

void BtnBarra::setViCERRAR(bool on)
{
    viCERRAR_ = on;
    buttons_[Cerrar]->setVisible(on);
    buttons_[Cancelar]->setVisible(!on);
    emit PropertyChanged(QStringLiteral("viCERRAR"));
}

void BtnBarra::setBtnDEFAULT(int button)
{
    btnDEFAULT_ = button;
    emit PropertyChanged(QStringLiteral("btnDEFAULT"));
    focusEntry();
}

void BtnBarra::WriteProperties(PropertyBag& bag) const
{
    for (int b = Alta; b <= Cerrar; ++b)
        bag.WriteProperty(QString::fromLatin1(kUpNames[b]), up_[b], true);
    bag.WriteProperty(QStringLiteral("viCANCELAR"), viCANCELAR_, false);
    bag.WriteProperty(QStringLiteral("viCERRAR"), viCERRAR_, true);
    bag.WriteProperty(QStringLiteral("btnDEFAULT"), btnDEFAULT_, 9);
}

void BtnBarra::ReadProperties(const PropertyBag& bag)
{
    for (int b = Alta; b <= Cerrar; ++b)
        setUp(Boton(b), bag.ReadProperty(QString::fromLatin1(kUpNames[b]), true).toBool());
    viCANCELAR_ = bag.ReadProperty(QStringLiteral("viCANCELAR"), false).toBool();
    viCERRAR_ = bag.ReadProperty(QStringLiteral("viCERRAR"), true).toBool();
    btnDEFAULT_ = bag.ReadProperty(QStringLiteral("btnDEFAULT"), 9).toInt();
}

// ---- focus -------------------------------------------------------------------------------

void BtnBarra::SetFocus()
{
    for (chameleonButton* button : buttons_) {
        if (button->isEnabled() && button->isVisible()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason); // no button can take it: the bar itself holds it
}

void BtnBarra::onFocusChanged(QWidget*, QWidget* now)
{
    // Only moves within the bar's own window count: another window taking the focus (a lookup
    // dialog opened from a button) and coming back is not leaving and entering the bar.
    if (!now || FormOf(now) != FormOf(this)) return;
    const bool inside = now == this || isAncestorOf(now);
    if (inside && !focusInside_) {
        focusInside_ = true;
        focusEntry();
        emit GotFocus();
    } else if (!inside && focusInside_) {
        focusInside_ = false;
        // Leaving empties the bar's own hint only: the control the focus went to may have
        // written its hint already (a box on entering, a grid on its focus).
        if (StatusHint::instance().text() == QLatin1String(kHintSalir)) StatusHint::instance().clear();
        emit LostFocus();
    }
}

void BtnBarra::focusEntry()
{
    showHint();
    if (enteredByMouse_) {
        enteredByMouse_ = false;
        emit EntradaConMouse();
        return;
    }
    const bool cancelarShown = !buttons_[Cancelar]->isHidden();
    const bool cerrarShown = !buttons_[Cerrar]->isHidden();
    for (Boton b : BotonesDefault(btnDEFAULT_, cancelarShown, cerrarShown))
        PonFoco(buttons_[b], true);
}

// ---- drawing and keys of the bar itself -------------------------------------------------------

void BtnBarra::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kBarBackground);
}

void BtnBarra::resizeEvent(QResizeEvent*)
{
    const auto places = LayoutPixels(width(), height());
    for (int b = 0; b < kBotones; ++b)
        buttons_[b]->setGeometry(places[b]);
}

QSize BtnBarra::sizeHint() const
{
    return QSize(11 * 60 + 20, 40);
}

void BtnBarra::keyPressEvent(QKeyEvent* event)
{
    int code = VbKeyCodeOf(event->key(), event->modifiers());
    int shift = VbShiftOf(event->modifiers());
    emit KeyDown(code, shift);
    if (!event->text().isEmpty()) {
        int ascii = event->text().at(0).unicode();
        emit KeyPress(ascii);
    }
}

// A window that hides its bar works with buttons of its own, often with the same access letters
// (Alt+G for Grabar): the hidden bar's keys must not make them ambiguous.
void BtnBarra::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    for (chameleonButton* b : buttons_)
        if (b) b->updateShortcutState();
}

} // namespace talvero
