// The program's frame (see rmframe.h).
#include "controls/ui/rmframe.h"

#include "controls/propertybag.h"
#include "core/platform/vbkeys.h"

#include <QMouseEvent>
#include <QPainter>

namespace talvero {

// Draws a captioned frame from the settings in look_ and reports changes and mouse actions as
// signals. Most setters go through set, which stores the value, calls redraw and then emits
// PropertyChanged. The redraw step may also update the stored picture size before it schedules a
// repaint, and paintEvent hands a completed copy of look_ to rmframe::Paint. WriteProperties and
// ReadProperties move the same settings to and from a PropertyBag under matching names and
// defaults.
RmFrame::RmFrame(QWidget* parent) : QWidget(parent)
{
    // A new frame: an etched border one edge wide on all four sides, the caption its name.
    look_.borderStyle = EDGE_ETCHED;
    look_.caption = objectName();
    look_.font = font();
}

// The caption is written straight to the field: nothing can be connected to the new frame yet, so
// no signal is needed.
RmFrame::RmFrame(const QString& caption, QWidget* parent) : RmFrame(parent)
{
    look_.caption = caption;
}

// Stores before it signals, so a slot reading the property finds the new value. There is no test
// for equality: setting the same value again still repaints and signals. Both arguments must have
// the same type T, which is why setBackColor converts its colour first.
template <typename T> void RmFrame::set(T& field, const T& value, const char* name)
{
    field = value;
    redraw();
    emit PropertyChanged(QString::fromLatin1(name));
}

// From here to setCaptionAutoCenter the setters take their values unchecked. The name each one
// passes is also the key it is stored under in the bag, so the two must stay equal.
void RmFrame::setBorderType(int sides)
{
    set(look_.borderType, sides, "BorderType");
}
void RmFrame::setBorderWidth(int width)
{
    set(look_.borderWidth, width, "BorderWidth");
}
void RmFrame::setBorderStyle(int kind)
{
    set(look_.borderStyle, kind, "BorderStyle");
}
void RmFrame::setCaption(const QString& caption)
{
    set(look_.caption, caption, "Caption");
}
void RmFrame::setCaptionAlign(int format)
{
    set(look_.captionAlign, format, "CaptionAlign");
}
void RmFrame::setForeColor(const QColor& colour)
{
    set(look_.foreColor, colour, "ForeColor");
}
void RmFrame::setBorderMarginTop(int margin)
{
    set(look_.borderMarginTop, margin, "BorderMarginTop");
}
void RmFrame::setGradientColor1(const QColor& colour)
{
    set(look_.gradientColor1, colour, "GradientColor1");
}
void RmFrame::setGradientColor2(const QColor& colour)
{
    set(look_.gradientColor2, colour, "GradientColor2");
}
void RmFrame::setBackgroundType(int type)
{
    set(look_.backgroundType, type, "BackgroundType");
}
void RmFrame::setCaptionShadow(bool on)
{
    set(look_.captionShadow, on, "CaptionShadow");
}
void RmFrame::setShadowOffsetX(int offset)
{
    set(look_.shadowOffsetX, offset, "ShadowOffsetX");
}
void RmFrame::setShadowOffsetY(int offset)
{
    set(look_.shadowOffsetY, offset, "ShadowOffsetY");
}
void RmFrame::setShadowColor(const QColor& colour)
{
    set(look_.shadowColor, colour, "ShadowColor");
}
// When the picture fills the frame, the redraw inside set also refreshes the stored width and
// height; a null picture leaves them as they were.
void RmFrame::setPicture(const QImage& picture)
{
    set(look_.picture, picture, "Picture");
}
void RmFrame::setPictureAlign(int align)
{
    set(look_.pictureAlign, align, "PictureAlign");
}
void RmFrame::setPictureMarginLeft(int margin)
{
    set(look_.pictureMarginLeft, margin, "PictureMarginLeft");
}
void RmFrame::setPictureMarginTop(int margin)
{
    set(look_.pictureMarginTop, margin, "PictureMarginTop");
}
void RmFrame::setPictureMarginRight(int margin)
{
    set(look_.pictureMarginRight, margin, "PictureMarginRight");
}
void RmFrame::setPictureMarginBottom(int margin)
{
    set(look_.pictureMarginBottom, margin, "PictureMarginBottom");
}
void RmFrame::setCaptionRotationAngle(int degrees)
{
    set(look_.captionRotationAngle, degrees, "CaptionRotationAngle");
}
void RmFrame::setCaptionMarginLeft(int margin)
{
    set(look_.captionMarginLeft, margin, "CaptionMarginLeft");
}
void RmFrame::setCaptionMarginTop(int margin)
{
    set(look_.captionMarginTop, margin, "CaptionMarginTop");
}
void RmFrame::setCaptionAutoCenter(int place)
{
    set(look_.captionAutoCenter, place, "CaptionAutoCenter");
}

// The back colour is kept outside look_ as an OLE number, the form in which it is stored;
// paintEvent gets the colour to draw from BackColor().
void RmFrame::setBackColor(const QColor& colour)
{
    set(backColor_, OleValue(colour), "BackColor");
}

// The font lives in the widget, not in look_, so set is not used; the repaint comes from
// changeEvent. QWidget::setFont is not virtual, so a call through a QWidget pointer skips this
// signal.
void RmFrame::setFont(const QFont& font)
{
    QWidget::setFont(font);
    emit PropertyChanged(QStringLiteral("Font"));
}

// The effective width and height depend on this mode, so both are announced after it. With 100 and
// a picture, redraw may already have announced them, and listeners can hear of them twice.
void RmFrame::setPictureSize(int size)
{
    set(look_.pictureSize, size, "PictureSize");
    emit PropertyChanged(QStringLiteral("PictureHeight"));
    emit PropertyChanged(QStringLiteral("PictureWidth"));
}

// Giving a width also moves PictureSize to 99. As set stores 99 before it redraws, the fill branch
// for 100 cannot overwrite the width just given.
void RmFrame::setPictureWidth(int width)
{
    look_.pictureWidth = width;
    emit PropertyChanged(QStringLiteral("PictureWidth"));
    set(look_.pictureSize, 99, "PictureSize");
}

// Works as setPictureWidth does, for the height.
void RmFrame::setPictureHeight(int height)
{
    look_.pictureHeight = height;
    emit PropertyChanged(QStringLiteral("PictureHeight"));
    set(look_.pictureSize, 99, "PictureSize");
}

void RmFrame::redraw()
{
    // A picture filling the frame gives its size back to the two size properties.
    if (look_.pictureSize == 100 && !look_.picture.isNull()) {
        const QSize fill = rmframe::PictureSizeFor(look_, size());
        // Signals go out only on a real change, so plain redraws stay quiet. If the fill comes to
        // 300 by 100 over a stored 200 by 100, both fields are stored first and then both signals
        // are sent, though the height is the same.
        if (fill.width() != look_.pictureWidth || fill.height() != look_.pictureHeight) {
            look_.pictureWidth = fill.width();
            look_.pictureHeight = fill.height();
            emit PropertyChanged(QStringLiteral("PictureWidth"));
            emit PropertyChanged(QStringLiteral("PictureHeight"));
        }
    }
    // The repaint is only scheduled, so several setters called in a row can share one paint.
    update();
}

// Completes a copy of look_ with the current back colour and font, since the font kept in look_
// dates from construction. Edge colours are taken from the palette at each paint, so they follow a
// change of it.
void RmFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    rmframe::Look look = look_;
    look.backColor = BackColor();
    look.font = font();
    rmframe::Paint(painter, look, size(), EdgeColors::fromPalette(palette()));
}

// Resize is emitted before redraw, so what its slots change is already in place when a filling
// picture is measured; until then the old picture size still shows.
void RmFrame::resizeEvent(QResizeEvent*)
{
    emit Resize();
    redraw();
}

// Enabled is announced from here because this event also arrives when a parent is enabled or
// disabled, without a call on the frame itself.
void RmFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) emit PropertyChanged(QStringLiteral("Enabled"));
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) update();
    QWidget::changeEvent(event);
}

// A frame without a layout has no valid hint of its own and gets 120 by 60; a layout asking for
// 200 by 40 gives 200 by 60.
QSize RmFrame::sizeHint() const
{
    return QWidget::sizeHint().expandedTo(QSize(120, 60));
}

// ---- mouse -------------------------------------------------------------------------------

void RmFrame::mousePressEvent(QMouseEvent* event)
{
    // Remembers whether the latest press was the left button; a right press in between therefore
    // cancels the pending click.
    pressed_ = event->button() == Qt::LeftButton;
    emit MouseDown(VbButtonOf(event->button()), VbShiftOf(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
}

void RmFrame::mouseMoveEvent(QMouseEvent* event)
{
    // Passes the set of buttons held, since a move event has no single button of its own. Unless
    // mouse tracking is turned on, Qt sends moves only while a button is down.
    emit MouseMove(VbButtonsOf(event->buttons()), VbShiftOf(event->modifiers()), float(event->position().x()),
                   float(event->position().y()));
}

void RmFrame::mouseReleaseEvent(QMouseEvent* event)
{
    emit MouseUp(VbButtonOf(event->button()), VbShiftOf(event->modifiers()), float(event->position().x()),
                 float(event->position().y()));
    // A click needs a left press and a left release inside the frame; dragging out before letting
    // go gives MouseUp alone.
    const bool clicked = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before Click is emitted, so a slot that runs for long or opens a window finds no
    // press pending.
    pressed_ = false;
    if (clicked) emit Click();
}

// Qt sends this in place of the second press, so pressed_ stays false and the second release makes
// no Click. A left double click gives MouseDown, MouseUp, Click, DblClick, MouseUp.
void RmFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) emit DblClick();
}

// ---- stored settings ---------------------------------------------------------------------

void RmFrame::WriteProperties(PropertyBag& bag) const
{
    // Each default passed here has to match the fallback in ReadProperties, or a setting left out
    // of the bag would come back changed.
    const rmframe::Look d; // the defaults
    bag.WriteProperty("BorderType", look_.borderType, d.borderType);
    bag.WriteProperty("BorderWidth", look_.borderWidth, d.borderWidth);
    bag.WriteProperty("BackColor", backColor_, quint32(vbButtonFace));
    bag.WriteProperty("BorderStyle", look_.borderStyle, 0);
    bag.WriteProperty("Enabled", isEnabled(), true);
    bag.WriteProperty("Caption", look_.caption, objectName());
    bag.WriteProperty("CaptionAlign", look_.captionAlign, d.captionAlign);
    bag.WriteProperty("ForeColor", OleValue(look_.foreColor), OleValue(d.foreColor));
    bag.WriteProperty("BorderMarginTop", look_.borderMarginTop, d.borderMarginTop);
    // The font is written only when it was set on the frame itself; an inherited one stays out, so
    // a reloaded frame goes on following its parent.
    if (testAttribute(Qt::WA_SetFont)) bag.WriteProperty("Font", font().toString());
    bag.WriteProperty("GradientColor1", OleValue(look_.gradientColor1), OleValue(d.gradientColor1));
    bag.WriteProperty("GradientColor2", OleValue(look_.gradientColor2), OleValue(d.gradientColor2));
    bag.WriteProperty("BackgroundType", look_.backgroundType, d.backgroundType);
    bag.WriteProperty("CaptionShadow", look_.captionShadow, d.captionShadow);
    bag.WriteProperty("ShadowOffsetX", look_.shadowOffsetX, d.shadowOffsetX);
    bag.WriteProperty("ShadowOffsetY", look_.shadowOffsetY, d.shadowOffsetY);
    bag.WriteProperty("ShadowColor", OleValue(look_.shadowColor), OleValue(d.shadowColor));
    if (!look_.picture.isNull()) bag.WriteProperty("Picture", look_.picture);
    bag.WriteProperty("PictureWidth", look_.pictureWidth, d.pictureWidth);
    bag.WriteProperty("PictureHeight", look_.pictureHeight, d.pictureHeight);
    bag.WriteProperty("PictureAlign", look_.pictureAlign, d.pictureAlign);
    bag.WriteProperty("PictureSize", look_.pictureSize, d.pictureSize);
    bag.WriteProperty("PictureMarginLeft", look_.pictureMarginLeft, 0);
    bag.WriteProperty("PictureMarginTop", look_.pictureMarginTop, 0);
    bag.WriteProperty("PictureMarginRight", look_.pictureMarginRight, 0);
    bag.WriteProperty("PictureMarginBottom", look_.pictureMarginBottom, 0);
    bag.WriteProperty("CaptionRotationAngle", look_.captionRotationAngle, 0);
    bag.WriteProperty("CaptionMarginLeft", look_.captionMarginLeft, 0);
    bag.WriteProperty("CaptionMarginTop", look_.captionMarginTop, 0);
    bag.WriteProperty("CaptionAutoCenter", look_.captionAutoCenter, 0);
}

void RmFrame::ReadProperties(const PropertyBag& bag)
{
    const rmframe::Look d;
    // A stored value that cannot be read as a number becomes 0, not the fallback, which serves
    // only for a missing entry.
    auto integer = [&](const char* name, int fallback) { return bag.ReadProperty(name, fallback).toInt(); };
    // Stored and default colours both pass through OLE numbers and are resolved against the
    // frame's palette at the time of reading.
    auto colour = [&](const char* name, const QColor& fallback) {
        return OleColor(bag.ReadProperty(name, OleValue(fallback)).toUInt(), palette());
    };
    look_.borderType = integer("BorderType", d.borderType);
    look_.borderWidth = integer("BorderWidth", d.borderWidth);
    backColor_ = bag.ReadProperty("BackColor", quint32(vbButtonFace)).toUInt();
    // The fallback is 0, not the constructor's etched edge, so a bag with no BorderStyle changes
    // the border of a new frame.
    look_.borderStyle = integer("BorderStyle", 0);
    // Goes through the widget, so a real change of state emits PropertyChanged from changeEvent,
    // unlike the fields written directly.
    setEnabled(bag.ReadProperty("Enabled", true).toBool());
    // The fallback is the name at this moment, so the object name should be set before the bag is
    // read.
    look_.caption = bag.ReadProperty("Caption", objectName()).toString();
    look_.captionAlign = integer("CaptionAlign", d.captionAlign);
    look_.foreColor = colour("ForeColor", d.foreColor);
    look_.borderMarginTop = integer("BorderMarginTop", d.borderMarginTop);
    if (bag.contains("Font")) {
        QFont f;
        // A font text that does not parse leaves the current font; the base call avoids the Font
        // signal.
        if (f.fromString(bag.ReadProperty("Font").toString())) QWidget::setFont(f);
    }
    look_.gradientColor1 = colour("GradientColor1", d.gradientColor1);
    look_.gradientColor2 = colour("GradientColor2", d.gradientColor2);
    look_.backgroundType = integer("BackgroundType", d.backgroundType);
    look_.captionShadow = bag.ReadProperty("CaptionShadow", d.captionShadow).toBool();
    look_.shadowOffsetX = integer("ShadowOffsetX", d.shadowOffsetX);
    look_.shadowOffsetY = integer("ShadowOffsetY", d.shadowOffsetY);
    look_.shadowColor = colour("ShadowColor", d.shadowColor);
    // A value that holds no image gives a null one, which clears an earlier picture.
    look_.picture = bag.ReadProperty("Picture").value<QImage>();
    look_.pictureWidth = integer("PictureWidth", d.pictureWidth);
    look_.pictureHeight = integer("PictureHeight", d.pictureHeight);
    look_.pictureAlign = integer("PictureAlign", d.pictureAlign);
    look_.pictureSize = integer("PictureSize", d.pictureSize);
    look_.pictureMarginLeft = integer("PictureMarginLeft", 0);
    look_.pictureMarginTop = integer("PictureMarginTop", 0);
    look_.pictureMarginRight = integer("PictureMarginRight", 0);
    look_.pictureMarginBottom = integer("PictureMarginBottom", 0);
    look_.captionRotationAngle = integer("CaptionRotationAngle", 0);
    look_.captionMarginLeft = integer("CaptionMarginLeft", 0);
    look_.captionMarginTop = integer("CaptionMarginTop", 0);
    look_.captionAutoCenter = integer("CaptionAutoCenter", 0);
    // One redraw serves the whole load. It comes last because a filling picture is measured from
    // the mode, image and margins read above.
    redraw();
}

} // namespace talvero
