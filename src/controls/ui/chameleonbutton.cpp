// The program's push button (see chameleonbutton.h).
#include "controls/ui/chameleonbutton.h"

#include "controls/olecolor.h"
#include "controls/propertybag.h"
#include "controls/ui/formof.h"
#include "core/platform/vbkeys.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QPainter>
#include <QRegularExpression>
#include <QShortcut>
#include <QTimer>

namespace talvero {

using namespace chameleon;

namespace {

// The pointer shapes of the MousePointer numbers.
Qt::CursorShape cursorShape(int pointer)
{
    switch (pointer) {
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
    case 15:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

chameleonButton::chameleonButton(QWidget* parent) : QWidget(parent)
{
    initProperties();
}

chameleonButton::chameleonButton(const QString& caption, QWidget* parent) : QWidget(parent)
{
    initProperties();
    setCaption(caption);
}

chameleonButton::~chameleonButton()
{
    delete shortcut_; // it belongs to the window, which may outlive the button
}

void chameleonButton::initProperties()
{
    // A new button: style 2, the platform's colours, the container's font, the caption its name.
    setMouseTracking(true);
    // The press comes before the focus moves (the record toolbar relies on that order), so the
    // button takes the focus itself on a press; Tab reaches it as usual.
    setFocusPolicy(Qt::TabFocus);
    const SystemColors system = SystemColors::fromPalette(palette());
    look_.backColor = look_.backOver = system.face;
    look_.foreColor = look_.foreOver = system.text;
    look_.maskColor = OleColor(12632256);
    look_.caption = objectName();
    look_.font = font();
    mousePointer_ = 0;
    colorsChanged();
    layoutChanged();
    updateAccessKey();
}

// ---- properties -------------------------------------------------------------------------

void chameleonButton::announce(const QString& key, bool redraw)
{
    emit PropertyChanged(key);
    if (redraw) Redraw(restingState(), true);
}

void chameleonButton::setBackColor(const QColor& colour)
{
    look_.backColor = colour;
    if (designTime()) look_.backOver = colour;
    colorsChanged();
    announce("BCOL");
}

void chameleonButton::setBackOver(const QColor& colour)
{
    look_.backOver = colour;
    colorsChanged();
    announce("BCOLO");
}

void chameleonButton::setForeColor(const QColor& colour)
{
    look_.foreColor = colour;
    if (designTime()) look_.foreOver = colour;
    colorsChanged();
    announce("FCOL");
}

void chameleonButton::setForeOver(const QColor& colour)
{
    look_.foreOver = colour;
    colorsChanged();
    announce("FCOLO");
}

void chameleonButton::setMaskColor(const QColor& colour)
{
    look_.maskColor = colour;
    colorsChanged();
    announce("MCOL");
}

void chameleonButton::setButtonType(int style)
{
    look_.buttonType = style;
    if (style == 5 && designTime()) {
        QFont bold = font();
        bold.setBold(true);
        QWidget::setFont(bold);
    }
    colorsChanged(); // the tinted face scales blue for style 3
    layoutChanged();
    announce("BTYPE");
}

void chameleonButton::setCaption(const QString& caption)
{
    look_.caption = caption;
    setAccessibleName(QString(caption).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    layoutChanged();
    updateAccessKey();
    announce("TX");
}

void chameleonButton::setFont(const QFont& font)
{
    QWidget::setFont(font); // the font change lays the caption out again
    announce("FONT");
}

void chameleonButton::setFontBold(bool on)
{
    QFont f = font();
    f.setBold(on);
    QWidget::setFont(f);
}

void chameleonButton::setFontItalic(bool on)
{
    QFont f = font();
    f.setItalic(on);
    QWidget::setFont(f);
}

void chameleonButton::setFontUnderline(bool on)
{
    QFont f = font();
    f.setUnderline(on);
    QWidget::setFont(f);
}

int chameleonButton::FontSize() const
{
    return qRound(font().pointSizeF());
}

void chameleonButton::setFontSize(double points)
{
    QFont f = font();
    f.setPointSizeF(points);
    QWidget::setFont(f);
}

void chameleonButton::setFontName(const QString& name)
{
    QFont f = font();
    f.setFamily(name);
    QWidget::setFont(f);
}

void chameleonButton::setColorScheme(int scheme)
{
    look_.colorScheme = scheme;
    colorsChanged();
    announce("COLTYPE");
}

void chameleonButton::setShowFocusRect(bool on)
{
    look_.showFocusRect = on;
    announce("FOCUSR");
}

void chameleonButton::setMousePointer(int pointer)
{
    mousePointer_ = pointer;
    updateCursor();
    announce("MPTR", false);
}

void chameleonButton::setMouseIcon(const QPixmap& icon)
{
    if (icon.isNull()) return; // a picture that cannot serve as a pointer is ignored
    mouseIcon_ = icon;
    updateCursor();
    announce("MICON", false);
}

void chameleonButton::setHandPointer(bool on)
{
    handPointer_ = on;
    // The program carries no hand cursor of its own; the platform's pointing hand stands in.
    mouseIcon_ = QPixmap();
    mousePointer_ = on ? 99 : 1;
    updateCursor();
    announce("HAND", false);
}

void chameleonButton::setSoftBevel(bool on)
{
    look_.softBevel = on;
    colorsChanged();
    announce("SOFT");
}

void chameleonButton::setPictureNormal(const QImage& picture)
{
    look_.pictureNormal = picture;
    layoutChanged();
    announce("PICN");
}

void chameleonButton::setPictureOver(const QImage& picture)
{
    look_.pictureOver = picture;
    announce("PICO", over_);
}

void chameleonButton::setPicturePosition(int position)
{
    look_.picturePosition = position;
    layoutChanged();
    announce("PICPOS");
}

void chameleonButton::setUseMaskColor(bool on)
{
    look_.useMaskColor = on;
    announce("UMCOL", !look_.pictureNormal.isNull());
}

void chameleonButton::setUseGreyscale(bool on)
{
    look_.useGreyscale = on;
    announce("NGREY", !look_.pictureNormal.isNull());
}

void chameleonButton::setSpecialEffect(int effect)
{
    look_.specialEffect = effect;
    announce("FX");
}

void chameleonButton::setCheckBoxBehaviour(bool on)
{
    checkBox_ = on;
    announce("CHECK");
}

void chameleonButton::setValue(bool on)
{
    value_ = on;
    announce("VALUE", checkBox_);
}

void chameleonButton::setDefault(bool on)
{
    isDefault_ = on;
    Redraw(restingState(), true);
}

void chameleonButton::DisableRefresh()
{
    drawing_ = false;
}

void chameleonButton::Refresh()
{
    colorsChanged();
    layoutChanged();
    drawing_ = true;
    Redraw(restingState(), true);
}

// ---- stored settings ---------------------------------------------------------------------

void chameleonButton::WriteProperties(PropertyBag& bag) const
{
    bag.WriteProperty("BTYPE", look_.buttonType);
    bag.WriteProperty("TX", look_.caption);
    bag.WriteProperty("ENAB", isEnabled());
    bag.WriteProperty("FONT", font().toString());
    bag.WriteProperty("COLTYPE", look_.colorScheme);
    bag.WriteProperty("FOCUSR", look_.showFocusRect);
    bag.WriteProperty("BCOL", OleValue(look_.backColor));
    bag.WriteProperty("BCOLO", OleValue(look_.backOver));
    bag.WriteProperty("FCOL", OleValue(look_.foreColor));
    bag.WriteProperty("FCOLO", OleValue(look_.foreOver));
    bag.WriteProperty("MCOL", OleValue(look_.maskColor));
    bag.WriteProperty("MPTR", mousePointer_);
    bag.WriteProperty("MICON", mouseIcon_);
    bag.WriteProperty("PICN", look_.pictureNormal);
    bag.WriteProperty("PICH", look_.pictureOver);
    bag.WriteProperty("UMCOL", look_.useMaskColor);
    bag.WriteProperty("SOFT", look_.softBevel);
    bag.WriteProperty("PICPOS", look_.picturePosition);
    bag.WriteProperty("NGREY", look_.useGreyscale);
    bag.WriteProperty("FX", look_.specialEffect);
    bag.WriteProperty("HAND", handPointer_);
    bag.WriteProperty("CHECK", checkBox_);
    bag.WriteProperty("VALUE", value_);
}

void chameleonButton::ReadProperties(const PropertyBag& bag)
{
    const QPalette& p = palette();
    auto colour = [&](const char* key, const QColor& fallback) {
        const QVariant v = bag.ReadProperty(key);
        return v.isValid() ? OleColor(v.toUInt(), p) : fallback;
    };
    look_.buttonType = bag.ReadProperty("BTYPE", 2).toInt();
    look_.caption = bag.ReadProperty("TX", QString()).toString();
    const bool enabled = bag.ReadProperty("ENAB", true).toBool();
    const QVariant storedFont = bag.ReadProperty("FONT");
    if (storedFont.isValid()) {
        QFont f;
        if (f.fromString(storedFont.toString())) QWidget::setFont(f);
    }
    look_.colorScheme = bag.ReadProperty("COLTYPE", 1).toInt();
    look_.showFocusRect = bag.ReadProperty("FOCUSR", true).toBool();
    look_.backColor = colour("BCOL", OleColor(vbButtonFace, p));
    look_.backOver = colour("BCOLO", look_.backColor);
    look_.foreColor = colour("FCOL", OleColor(vbButtonText, p));
    look_.foreOver = colour("FCOLO", look_.foreColor);
    look_.maskColor = colour("MCOL", OleColor(12632256));
    mousePointer_ = bag.ReadProperty("MPTR", 0).toInt();
    setHandPointer(bag.ReadProperty("HAND", false).toBool()); // leaves the arrow or the hand
    const QPixmap icon = bag.ReadProperty("MICON").value<QPixmap>();
    if (!icon.isNull()) mouseIcon_ = icon;
    look_.pictureNormal = bag.ReadProperty("PICN").value<QImage>();
    look_.pictureOver = bag.ReadProperty("PICH").value<QImage>();
    look_.useMaskColor = bag.ReadProperty("UMCOL", true).toBool();
    look_.softBevel = bag.ReadProperty("SOFT", false).toBool();
    look_.picturePosition = bag.ReadProperty("PICPOS", 0).toInt();
    look_.useGreyscale = bag.ReadProperty("NGREY", false).toBool();
    look_.specialEffect = bag.ReadProperty("FX", 0).toInt();
    checkBox_ = bag.ReadProperty("CHECK", false).toBool();
    value_ = bag.ReadProperty("VALUE", false).toBool();
    setEnabled(enabled);
    updateCursor();
    colorsChanged();
    layoutChanged();
    updateAccessKey();
    Redraw(restingState(), true);
}

// ---- derived state -----------------------------------------------------------------------

void chameleonButton::colorsChanged()
{
    if (look_.colorScheme == 4 && parentWidget()) {
        look_.parentBack = parentWidget()->palette().color(parentWidget()->backgroundRole());
        look_.parentText = parentWidget()->palette().color(parentWidget()->foregroundRole());
    }
    const SystemColors system = SystemColors::fromPalette(palette());
    colors_ = DeriveColors(look_, system, false);
    colorsOver_ = DeriveColors(look_, system, true);
}

void chameleonButton::layoutChanged()
{
    look_.font = font();
    layout_ = LayoutFace(look_, size());
    updateGeometry();
}

void chameleonButton::updateAccessKey()
{
    accessKey_ = chameleon::AccessKey(look_.caption);
    // The old shortcut goes once the event loop runs again: a window being shown walks a copy of
    // its children, and this runs from the button's show event in the middle of that walk.
    if (shortcut_) {
        shortcut_->setEnabled(false);
        shortcut_->deleteLater();
        shortcut_ = nullptr;
    }
    if (accessKey_.isNull()) return;
    // Alt and the letter press the button while the focus is anywhere in its window.
    QWidget* form = FormOf(this);
    shortcut_ = new QShortcut(QKeySequence(QStringLiteral("Alt+") + accessKey_.toUpper()), form ? form : this);
    shortcut_->setContext(Qt::WidgetWithChildrenShortcut);
    connect(shortcut_, &QShortcut::activated, this, &chameleonButton::pressAsClick);
    // Two buttons of one window with the same letter: the key moves the focus between them.
    connect(shortcut_, &QShortcut::activatedAmbiguously, this, [this] {
        if (isEnabled() && isVisible()) setFocus(Qt::ShortcutFocusReason);
    });
    // A frame hidden before its window first shows tells its buttons nothing then (nor when the
    // window goes into a frame of the main window): the window's showing does.
    if (form && form != this) form->installEventFilter(this);
    updateShortcutState();
}

void chameleonButton::updateShortcutState()
{
    if (!shortcut_) return;
    QWidget* form = FormOf(this);
    shortcut_->setEnabled(isEnabled() && (form && form != this ? isVisibleTo(form) : !isHidden()));
}

void chameleonButton::updateCursor()
{
    if (mousePointer_ == 99) {
        if (handPointer_)
            setCursor(Qt::PointingHandCursor);
        else if (!mouseIcon_.isNull())
            setCursor(QCursor(mouseIcon_));
        else
            unsetCursor();
    } else if (mousePointer_ == 0) {
        unsetCursor();
    } else {
        setCursor(cursorShape(mousePointer_));
    }
}

int chameleonButton::restingState() const
{
    return (checkBox_ && value_) ? StateDown : drawnState_;
}

// ---- drawing -----------------------------------------------------------------------------

bool chameleonButton::Redraw(int state, bool force)
{
    if (checkBox_ && value_) state = StateDown;
    if (!drawing_ || height() == 0) return false;
    if (!force && state == drawnState_ && look_.caption == drawnCaption_) return false;
    drawnState_ = state;
    drawnCaption_ = look_.caption;
    update();
    return true;
}

void chameleonButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    Moment moment;
    moment.state = drawnState_;
    moment.over = over_ && isEnabled();
    moment.focused = focused_;
    moment.isDefault = isDefault_;
    moment.enabled = isEnabled();
    PaintFace(painter, look_, moment.over ? colorsOver_ : colors_, layout_, size(), moment);
}

void chameleonButton::resizeEvent(QResizeEvent*)
{
    layoutChanged();
    Redraw(restingState(), true);
}

void chameleonButton::showEvent(QShowEvent*)
{
    shownOnce_ = true;
    // The window is known for sure now (the button or its container may have been placed in
    // another one since the caption was set). The shortcut moves once the showing is over: its
    // old and new owners are widgets whose children Qt is walking through while it shows them.
    if (!accessKey_.isNull() && (!shortcut_ || shortcut_->parent() != FormOf(this)))
        QTimer::singleShot(0, this, [this] {
            if (!accessKey_.isNull() && (!shortcut_ || shortcut_->parent() != FormOf(this))) updateAccessKey();
        });
    updateShortcutState();
    drawing_ = true;
    colorsChanged();
    Redraw(restingState(), true);
}

void chameleonButton::hideEvent(QHideEvent*)
{
    drawing_ = false;
    updateShortcutState();
}

bool chameleonButton::event(QEvent* event)
{
    // Shown or hidden by its window (also before the window first shows): a hidden button's
    // access key must not stand in the way of a visible one with the same letter.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) updateShortcutState();
    return QWidget::event(event);
}

bool chameleonButton::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched != this) updateShortcutState();
    return QWidget::eventFilter(watched, event);
}

void chameleonButton::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        if (!isEnabled()) over_ = leftPressed_ = false;
        updateShortcutState();
        colorsChanged();
        emit PropertyChanged("ENAB");
        Redraw(checkBox_ && value_ ? StateDown : StateUp, true);
        break;
    case QEvent::FontChange:
        layoutChanged();
        Redraw(restingState(), true);
        break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
        // The platform's colours and the parent's count for schemes 1 and 4 only.
        if (look_.colorScheme != 2) {
            colorsChanged();
            Redraw(restingState(), true);
        }
        if (event->type() == QEvent::ParentChange && !accessKey_.isNull()) updateAccessKey();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

QSize chameleonButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const QSize text = metrics.size(Qt::TextShowMnemonic, look_.caption);
    const QSize pic = PictureSize(look_.pictureNormal);
    int w = text.width() + 20, h = text.height() + 12;
    if (!look_.pictureNormal.isNull()) {
        if (look_.picturePosition == 0 || look_.picturePosition == 1) {
            w += pic.width() + 4;
            h = std::max(h, pic.height() + 10);
        } else if (look_.picturePosition == 2 || look_.picturePosition == 3) {
            h += pic.height() + 2;
            w = std::max(w, pic.width() + 12);
        }
    }
    return QSize(std::max(w, 75), std::max(h, 23));
}

QSize chameleonButton::minimumSizeHint() const
{
    return QSize(24, 16);
}

// ---- focus and mouse ---------------------------------------------------------------------

void chameleonButton::focusInEvent(QFocusEvent* event)
{
    focused_ = true;
    Redraw(restingState(), true);
    emit GotFocus();
    QWidget::focusInEvent(event);
}

void chameleonButton::focusOutEvent(QFocusEvent* event)
{
    focused_ = false;
    Redraw(restingState(), true);
    emit LostFocus();
    QWidget::focusOutEvent(event);
}

void chameleonButton::enterEvent(QEnterEvent*)
{
    if (over_ || !isEnabled()) return;
    over_ = true;
    Redraw(leftPressed_ ? StateDown : restingState(), true);
    emit MouseOver();
}

void chameleonButton::leaveEvent(QEvent*)
{
    if (!over_) return;
    over_ = false;
    Redraw(checkBox_ && value_ ? StateDown : StateUp, true);
    emit MouseOut();
}

void chameleonButton::mousePressEvent(QMouseEvent* event)
{
    const int button = VbButtonOf(event->button());
    lastButton_ = button;
    emit MouseDown(button, VbShiftOf(event->modifiers()), float(event->position().x()), float(event->position().y()));
    if (button == 2) return;
    leftPressed_ = button == 1;
    Redraw(StateDown);
    // The press came first; now the button takes the focus, as a click on it does. A button kept
    // out of the keyboard's way (a box's lookup "...", which F3 in the box opens too) leaves the
    // keyboard in the box: pressing it is no leaving of the box, nor of its check.
    if (isEnabled() && isVisible() && !hasFocus() && focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
}

void chameleonButton::mouseMoveEvent(QMouseEvent* event)
{
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons != Qt::NoButton && buttons != Qt::LeftButton) return; // right or middle held
    emit MouseMove(VbButtonsOf(buttons), VbShiftOf(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
    const bool inside = rect().contains(event->position().toPoint());
    if (!inside) {
        Redraw(checkBox_ && value_ ? StateDown : StateUp);
        return;
    }
    if (buttons == Qt::NoButton && !over_) {
        over_ = true;
        Redraw(restingState(), true);
        emit MouseOver();
    } else if (buttons == Qt::LeftButton && leftPressed_) {
        Redraw(StateDown);
    }
}

void chameleonButton::mouseReleaseEvent(QMouseEvent* event)
{
    const int button = VbButtonOf(event->button());
    emit MouseUp(button, VbShiftOf(event->modifiers()), float(event->position().x()), float(event->position().y()));
    if (button == 2) return;
    const bool inside = rect().contains(event->position().toPoint());
    const bool clicks = button == 1 && leftPressed_ && lastButton_ == 1 && inside && isEnabled();
    leftPressed_ = false;
    Redraw(checkBox_ && value_ ? StateDown : StateUp);
    if (clicks) click();
}

void chameleonButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click draws the button down and holds the mouse, but the
    // click was already counted on the first.
    if (event->button() != Qt::LeftButton) return;
    leftPressed_ = false;
    Redraw(StateDown);
}

void chameleonButton::click()
{
    if (checkBox_) value_ = !value_;
    Redraw(checkBox_ && value_ ? StateDown : StateUp, true);
    repaint();
    emit Click();
}

void chameleonButton::pressAsClick()
{
    if (!isEnabled() || !isVisible()) return;
    lastButton_ = 1;
    if (!hasFocus()) setFocus(Qt::ShortcutFocusReason);
    click();
}

// ---- keyboard ----------------------------------------------------------------------------

void chameleonButton::keyPressEvent(QKeyEvent* event)
{
    int code = VbKeyCodeOf(event->key(), event->modifiers());
    int shift = VbShiftOf(event->modifiers());
    QPointer<chameleonButton> yo(this);
    emit KeyDown(code, shift);
    if (!yo) return;
    // A handler that moved the focus (Esc back to a field) has acted on the key.
    if (code == vbKeyEscape && !hasFocus()) code = 0;
    if (!event->text().isEmpty()) {
        int ascii = event->text().at(0).unicode();
        emit KeyPress(ascii);
    }
    // Esc the window left alone goes on to the window, which closes (the record toolbar takes
    // its buttons' Esc itself).
    if (code == vbKeyEscape) {
        event->ignore();
        return;
    }
    if (event->isAutoRepeat() && code == lastKey_) return;
    lastKey_ = code;
    switch (code) {
    case vbKeySpace:
        Redraw(StateDown);
        break;
    case vbKeyReturn:
        pressAsClick();
        break;
    case vbKeyLeft:
    case vbKeyUp:
        focusNextPrevChild(false);
        break;
    case vbKeyRight:
    case vbKeyDown:
        focusNextPrevChild(true);
        break;
    default:
        break;
    }
    event->accept();
}

void chameleonButton::keyReleaseEvent(QKeyEvent* event)
{
    if (event->isAutoRepeat()) return;
    int code = VbKeyCodeOf(event->key(), event->modifiers());
    int shift = VbShiftOf(event->modifiers());
    emit KeyUp(code, shift);
    if (code == vbKeySpace && lastKey_ == vbKeySpace) {
        lastKey_ = 0;
        if (isEnabled()) click();
    }
    event->accept();
}

} // namespace talvero
