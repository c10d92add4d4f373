// The program's slider (see cpvslider.h).
#include "controls/ui/cpvslider.h"

#include "controls/edge.h"
#include "controls/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTransform>
#include <cmath>

namespace talvero {

using namespace slider;

cpvSlider::cpvSlider(QWidget* parent) : QWidget(parent)
{
    backColor_ = palette().color(QPalette::Button);
    setFocusPolicy(Qt::StrongFocus);
    lblTip_ = new QLabel(this);
    lblTip_->setObjectName(QStringLiteral("lblTip"));
    lblTip_->setAutoFillBackground(true);
    lblTip_->hide();
    // A new slider: vertical, the thumb at the start, the label at its first place.
    lblTip_->move(20, 4);
    relayout();
}

// ---- properties --------------------------------------------------------------------------

void cpvSlider::setBackColor(const QColor& colour)
{
    backColor_ = colour;
    update();
    updateTip();
    emit PropertyChanged(QStringLiteral("BackColor"));
}

// min_ stays below max_, here and in setMin, so the range handed to ThumbOffset and ValueAt is
// never empty. With a value of 8, setMax(5) leaves the 8 in place: relayout holds the thumb within
// the rail, and setValue(8) is refused from then on.
bool cpvSlider::setMax(int maximum)
{
    if (maximum <= min_) return false;
    max_ = maximum; // the value is left as it is, even above the new maximum
    relayout();
    emit PropertyChanged(QStringLiteral("max"));
    return true;
}

bool cpvSlider::setMin(int minimum)
{
    if (minimum >= max_) return false;
    min_ = minimum;
    emit PropertyChanged(QStringLiteral("min"));
    // min_ already holds the new minimum, so this call is accepted. From a value of 5, setMin(3)
    // moves it to 3 and raises ValueChanged and ArrivedFirst.
    setValue(min_);
    relayout(); // the same value may stand elsewhere on the new range
    return true;
}

bool cpvSlider::setValue(int value)
{
    if (value < min_ || value > max_) return false;
    value_ = value;
    // reported_ is the last value announced. It is updated before the signals go out, so a slot
    // that sets the same value again starts no second round. Setting an unchanged value still
    // raises PropertyChanged.
    if (value_ != reported_) {
        // During a drag mouseMoveEvent places the thumb itself, so only other changes move it
        // here.
        if (!dragging_) placeThumb(ThumbOffset(value_, min_, max_ - min_, track(), orientation_));
        update();
        updateTip();
        reported_ = value_;
        emit ValueChanged();
        if (value_ == max_) emit ArrivedLast();
        if (value_ == min_) emit ArrivedFirst();
    }
    emit PropertyChanged(QStringLiteral("value"));
    return true;
}

void cpvSlider::setOrientation(int orientation)
{
    orientation_ = orientation;
    // The label goes to its first place for the orientation; the thumb to the rail's start.
    lblTip_->move(horizontal() ? QPoint(30, 40) : QPoint(20, 4));
    relayout();
    emit PropertyChanged(QStringLiteral("Orientation"));
}

void cpvSlider::setRailStyle(int style)
{
    railStyle_ = style;
    relayout();
    emit PropertyChanged(QStringLiteral("RailStyle"));
}

void cpvSlider::setSliderIcon(const QImage& picture)
{
    sliderIcon_ = picture;
    relayout();
    emit PropertyChanged(QStringLiteral("SliderIcon"));
}

void cpvSlider::setRailPicture(const QImage& picture)
{
    railPicture_ = picture;
    relayout();
    emit PropertyChanged(QStringLiteral("RailPicture"));
}

void cpvSlider::setShowValueTip(bool on)
{
    showValueTip_ = on;
    updateTip();
    emit PropertyChanged(QStringLiteral("ShowValueTip"));
}

// ---- layout ------------------------------------------------------------------------------

QImage cpvSlider::thumbPicture() const
{
    if (!sliderIcon_.isNull()) return sliderIcon_;
    // No thumb picture set: the program's own, turned to point at a vertical rail.
    const QImage own = pictures::SliderThumb(std::max<qreal>(2.0, devicePixelRatioF()));
    if (horizontal()) return own;
    QImage turned = own.transformed(QTransform().rotate(90));
    // thumbSize divides by this ratio, so the turned picture has to carry the same one as its
    // source.
    turned.setDevicePixelRatio(own.devicePixelRatio());
    return turned;
}

QSize cpvSlider::thumbSize() const
{
    const QImage t = thumbPicture();
    // Picture pixels become widget pixels: 40 x 30 at a ratio of 2 gives 20 x 15. The fallback to
    // 1 avoids a division by zero.
    const qreal ratio = t.devicePixelRatio() > 0 ? t.devicePixelRatio() : 1.0;
    return QSize(qRound(t.width() / ratio), qRound(t.height() / ratio));
}

// The distance the thumb can travel: a horizontal slider 180 wide with a thumb 20 wide leaves 160.
// The result is negative when the control is shorter than its thumb, so relayout and
// mouseMoveEvent raise the upper limit of their clamps to 0.
int cpvSlider::track() const
{
    const QSize thumb = thumbSize();
    return horizontal() ? width() - thumb.width() : height() - thumb.height();
}

// Works out geometry_ from the size, pictures, style and value, fits the widget to it, then places
// the thumb and the label. The setters for range, orientation, style and pictures come through
// here, as do the resize and show events.
void cpvSlider::relayout()
{
    // Changing the size below can bring a resizeEvent, which calls relayout again; the flag keeps
    // that inner call from working on a half finished layout.
    if (laying_) return;
    laying_ = true;
    const qreal ratio = railPicture_.devicePixelRatio() > 0 ? railPicture_.devicePixelRatio() : 1.0;
    const QSize rail = railPicture_.isNull()
                           ? QSize()
                           : QSize(qRound(railPicture_.width() / ratio), qRound(railPicture_.height() / ratio));
    geometry_ = slider::Layout(size(), thumbSize(), rail, orientation_, railStyle_, value_, min_, max_ - min_);
    if (railStyle_ == Picture && !rail.isEmpty()) {
        setFixedSize(geometry_.control);
    } else if (horizontal()) {
        // A minimum the window set stays: the rail must not shrink to its thumb.
        setMinimumSize(std::max(minimumWidth(), thumbSize().width()), 0);
        // Lifts the upper limits left by an earlier fixed size or by the other orientation, so the
        // slider can grow along its length; only the height is fixed next.
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedHeight(geometry_.control.height());
        if (width() == 0) resize(geometry_.control);
    } else {
        setMinimumSize(0, std::max(minimumHeight(), thumbSize().height()));
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setFixedWidth(geometry_.control.width());
        if (height() == 0) resize(geometry_.control);
    }
    // track() reads the widget's size, so the size has to be settled before the thumb's offset is
    // worked out.
    if (size() != geometry_.control) resize(geometry_.control);
    thumbOffset_ = horizontal() ? geometry_.thumb.left() : geometry_.thumb.top();
    // Layout gives whole pixels; outside a drag the exact offset replaces them, held inside the
    // rail even for a value above max_. Raising the limit to at least 0 keeps the bounds in order,
    // as std::clamp requires.
    if (!dragging_)
        thumbOffset_ = std::clamp(ThumbOffset(value_, min_, max_ - min_, track(), orientation_), 0.0,
                                  double(std::max(0, track())));
    placeThumb(thumbOffset_);
    laying_ = false;
    updateGeometry();
    update();
    updateTip();
}

void cpvSlider::placeThumb(double offset)
{
    thumbOffset_ = offset;
    const int along = int(std::lround(offset));
    if (horizontal())
        geometry_.thumb.moveLeft(along);
    else
        geometry_.thumb.moveTop(along);
}

void cpvSlider::updateTip()
{
    // The label shows the value next to the thumb; it stays hidden when asked to, or where the
    // control leaves it no room to be read.
    lblTip_->setText(QString::number(value_));
    lblTip_->adjustSize();
    QPalette p = lblTip_->palette();
    p.setColor(QPalette::Window, backColor_);
    lblTip_->setPalette(p);
    const QRect thumb = geometry_.thumb;
    if (horizontal())
        lblTip_->move(thumb.left() + 1, thumb.top() + 17);
    else
        lblTip_->move(thumb.right() + 3, thumb.top() + 1);
    lblTip_->raise();
    const bool fits = rect().contains(lblTip_->geometry());
    // isVisible() is false until the slider is shown; showEvent then runs relayout, which ends
    // here again and can bring the label up.
    lblTip_->setVisible(showValueTip_ && fits && isVisible());
}

QSize cpvSlider::sizeHint() const
{
    const QSize thumb = thumbSize();
    if (railStyle_ == Picture && !railPicture_.isNull()) return geometry_.control;
    return horizontal() ? QSize(std::max(150, width()), thumb.height() + 20)
                        : QSize(thumb.width() + 20, std::max(150, height()));
}

void cpvSlider::resizeEvent(QResizeEvent*)
{
    relayout();
}

void cpvSlider::showEvent(QShowEvent*)
{
    relayout();
}

void cpvSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange) {
        // Disabling the slider in the middle of a drag ends it, so later mouse moves do nothing.
        // The event also comes when a parent is enabled or disabled.
        dragging_ = false;
        update();
        emit PropertyChanged(QStringLiteral("Enabled"));
    }
    QWidget::changeEvent(event);
}

// ---- drawing -----------------------------------------------------------------------------

void cpvSlider::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.fillRect(rect(), backColor_);
    if (railStyle_ == Picture) {
        if (!geometry_.railImage.isEmpty()) p.drawImage(geometry_.railImage, railPicture_);
    } else {
        static const int kEdges[] = {EDGE_SUNKEN, EDGE_RAISED, BDR_SUNKENOUTER, BDR_RAISEDINNER, 0};
        // setRailStyle accepts any number, so a style outside 0 to 4 draws no groove instead of
        // reading past the table.
        if (railStyle_ >= 0 && railStyle_ <= 4)
            DrawEdge(p, geometry_.groove, kEdges[railStyle_], BF_RECT, EdgeColors::fromPalette(palette()));
    }
    if (!isEnabled()) p.setOpacity(0.5);
    p.drawImage(geometry_.thumb, thumbPicture());
    p.setOpacity(1);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = geometry_.thumb.adjusted(-1, -1, 1, 1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}

// ---- mouse and keys -----------------------------------------------------------------------

void cpvSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !geometry_.thumb.contains(event->position().toPoint())) return;
    dragging_ = true;
    const QPoint inThumb = event->position().toPoint() - geometry_.thumb.topLeft();
    // Where in the thumb the button went down. With the thumb at 50, a press at 56 gives 6; a
    // pointer later at 80 then asks for offset 74, so the thumb does not jump to the pointer.
    dragOffset_ = horizontal() ? inThumb.x() : inThumb.y();
    updateTip();
}

void cpvSlider::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_) return;
    const int pointer = horizontal() ? event->position().toPoint().x() : event->position().toPoint().y();
    const int end = track();
    placeThumb(std::clamp(pointer - dragOffset_, 0, std::max(0, end)));
    // The thumb stands at the pointer only while its value is read. setValue does not move it
    // while dragging_ is true, so the step back to the value's own place is made below.
    setValue(ValueAt(thumbOffset_, min_, max_ - min_, end, orientation_));
    // The thumb goes back to the exact place of its value: it moves in steps.
    placeThumb(ThumbOffset(value_, min_, max_ - min_, end, orientation_));
    update();
    updateTip();
}

void cpvSlider::mouseReleaseEvent(QMouseEvent* event)
{
    const bool wasDragging = dragging_;
    // Cleared for any button and before Click goes out, so a slot sees IsDragging() as false.
    // Since the thumb snaps to its value, the pointer may end up beside it, and then no Click is
    // raised.
    dragging_ = false;
    if (event->button() == Qt::LeftButton && geometry_.thumb.contains(event->position().toPoint()) && wasDragging)
        emit Click();
}

void cpvSlider::keyPressEvent(QKeyEvent* event)
{
    // A tenth of the range in whole numbers, but at least 1: 0 to 20 gives 2, while 0 to 5 gives 0
    // and becomes 1.
    const int step = std::max(1, (max_ - min_) / 10);
    int target = value_;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Down:
        target = value_ - 1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Up:
        target = value_ + 1;
        break;
    case Qt::Key_PageDown:
        target = value_ - step;
        break;
    case Qt::Key_PageUp:
        target = value_ + step;
        break;
    case Qt::Key_Home:
        target = min_;
        break;
    case Qt::Key_End:
        target = max_;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // setValue refuses values outside the range, so without the clamp Page Up at 19 on a range of
    // 0 to 20 would aim at 21 and stay at 19 instead of reaching 20.
    setValue(std::clamp(target, min_, max_));
}

} // namespace talvero
