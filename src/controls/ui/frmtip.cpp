// The balloon tip (see frmtip.h).
#include "controls/ui/frmtip.h"

#include "controls/balloonlayout.h"
#include "controls/pictures.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWindow>

namespace talvero {

using namespace balloon;

namespace {

// Builds a dialog in tooltip colours whose labels, text box and timer are its children, then
// fills, places, paints and closes it. SetBalloon fills the tip, and may do so again on the same
// object; Show then displays it. The balloon helpers work out where the parts go, and layoutTip
// applies the result after a resize or a change of font. Mouse and key events on the children pass
// through eventFilter, and its closing gestures, like the timer, end in HideBalloon.
qreal pictureRatio(const QWidget* w)
{
    return std::max<qreal>(2.0, w->devicePixelRatioF());
}

// Keeps the image's pixel ratio on the pixmap: a 32 by 32 image at ratio 2 then takes 16 by 16 in
// a label.
QPixmap pixmapOf(const QImage& image)
{
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(image.devicePixelRatio());
    return pixmap;
}

} // namespace

frmTip::frmTip(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setWindowTitle(QStringLiteral("Form1"));
    // Closing only hides the tip, so its owner can fill and show the same object again.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The tooltip colours go into the window roles, which paintEvent, the labels and the text box
    // then draw with.
    QPalette tipPalette = palette();
    tipPalette.setColor(QPalette::Window, tipPalette.color(QPalette::ToolTipBase));
    tipPalette.setColor(QPalette::WindowText, tipPalette.color(QPalette::ToolTipText));
    setPalette(tipPalette);

    lblTitle = new QLabel(QStringLiteral("<Title>"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setCursor(Qt::SizeAllCursor);

    imgDisplayIcon = new QLabel(this);
    imgDisplayIcon->setObjectName(QStringLiteral("imgDisplayIcon"));
    // The icon and close labels need fixed sizes because layoutTip moves them without resizing
    // them.
    imgDisplayIcon->setFixedSize(16, 16);

    closeUp_ = pictures::TipClose(false, pictureRatio(this));
    closeDown_ = pictures::TipClose(true, pictureRatio(this));
    imgX = new QLabel(this);
    imgX->setObjectName(QStringLiteral("imgX"));
    imgX->setFixedSize(16, 16);
    imgX->setPixmap(pixmapOf(closeUp_));
    // The close button's hit area lies over its picture; the picture draws the cross.
    lblX = new QLabel(this);
    lblX->setObjectName(QStringLiteral("lblX"));
    lblX->setFixedSize(13, 13);
    lblX->setToolTip(QStringLiteral("Cerrar"));
    lblX->setAccessibleName(QStringLiteral("Cerrar"));

    TxtTIP = new QPlainTextEdit(this);
    TxtTIP->setObjectName(QStringLiteral("TxtTIP"));
    TxtTIP->setReadOnly(true);
    // Must follow setReadOnly, which sets interaction flags of its own and would drop the
    // selection by keyboard.
    TxtTIP->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    TxtTIP->setFrameShape(QFrame::NoFrame);
    TxtTIP->setPalette(tipPalette);
    TxtTIP->setBackgroundRole(QPalette::Window);

    timAutoClose = new QTimer(this);
    timAutoClose->setObjectName(QStringLiteral("timAutoClose"));
    timAutoClose->setSingleShot(true);
    connect(timAutoClose, &QTimer::timeout, this, &frmTip::HideBalloon);

    for (QWidget* w : {static_cast<QWidget*>(lblTitle), static_cast<QWidget*>(imgDisplayIcon),
                       static_cast<QWidget*>(imgX), static_cast<QWidget*>(lblX)})
        w->installEventFilter(this);
    // Keys reach the text box itself while mouse events reach its viewport, so both are watched.
    TxtTIP->installEventFilter(this);
    TxtTIP->viewport()->installEventFilter(this);

    imgDisplayIcon->hide();
    resize(240, 120);
    RoundCorners();
}

void frmTip::SetBalloon(const QString& sTitle, const QString& sText, int lPosX, int lPosY, const QString& sIcon,
                        bool bShowClose, int lAutoCloseAfter, int lHeight, int lWidth, const QString& sFont,
                        const QString& sRTFFilename)
{
    lblTitle->setText(sTitle);
    // An empty text leaves the box as it was, so a refilled tip keeps its earlier text.
    if (!sText.isEmpty()) {
        TxtTIP->setPlainText(sText);
        TxtTIP->moveCursor(QTextCursor::End); // a long text shows its end
        TxtTIP->ensureCursorVisible();
    }
    // At 15 twips to a pixel, a lPosX of 1500 puts the tip 100 pixels from the left.
    move(TwipsToPixels(lPosX), TwipsToPixels(lPosY));

    iconCode_ = sIcon.toLower();
    const Icono icono = IconoDe(iconCode_);
    if (icono == SinIcono) {
        imgDisplayIcon->hide();
    } else {
        imgDisplayIcon->setPixmap(pixmapOf(pictures::TipIcon(icono, pictureRatio(this))));
        imgDisplayIcon->show();
    }

    // Kept for eventFilter, which closes on a click in the text when there is no close button.
    closeVisible_ = bShowClose;
    imgX->setVisible(bShowClose);
    lblX->setVisible(bShowClose);

    // The timer starts here, not when the tip shows.
    if (lAutoCloseAfter != 0) {
        timAutoClose->setInterval(lAutoCloseAfter);
        timAutoClose->start();
    } else {
        // Refilling with 0 also cancels a countdown left by an earlier call.
        timAutoClose->stop();
    }

    // The mask does not follow a resize, since resizeEvent only lays out the parts, so
    // RoundCorners has to come after it.
    resize(TwipsToPixels(lWidth), TwipsToPixels(lHeight));
    RoundCorners();

    QFont windowFont = font();
    windowFont.setFamily(sFont);
    setFont(windowFont);
    // Starts from the label's own font, so the title stays bold when the family changes.
    QFont title = lblTitle->font();
    title.setFamily(sFont);
    lblTitle->setFont(title);
    if (sRTFFilename.isEmpty()) {
        QFont text = TxtTIP->font();
        text.setFamily(sFont);
        TxtTIP->setFont(text);
    }
    // Comes last because titleHeight measures the title font just set; the resize above may have
    // laid the parts out with the old one.
    layoutTip();
}

// Stops the countdown first: if the user closes early, it would otherwise run on and could close a
// later showing. A modal Show ends as Rejected whichever way the tip was closed.
void frmTip::HideBalloon()
{
    timAutoClose->stop();
    done(QDialog::Rejected); // hides the tip and ends a modal Show
}

// Clips the window to a rounded rectangle. kCornerEllipse is a full diameter and Qt wants radii,
// hence the halves: 20 would give a radius of 10.
void frmTip::RoundCorners()
{
    QPainterPath outline;
    outline.addRoundedRect(QRectF(0, 0, width(), height()), kCornerEllipse / 2.0, kCornerEllipse / 2.0);
    setMask(QRegion(outline.toFillPolygon().toPolygon()));
    update();
}

// A value other than 1 shows the tip without blocking and brings it to the front.
void frmTip::Show(int modal)
{
    if (modal == 1) {
        exec();
    } else {
        show();
        raise();
    }
}

// ---- layout and drawing ------------------------------------------------------------------

int frmTip::titleHeight() const
{
    // A title font 16 pixels high gives a band of 22.
    return QFontMetrics(lblTitle->font()).height() + 6;
}

void frmTip::layoutTip()
{
    const balloon::Layout layout = LayoutTip(size(), titleHeight(), lblX->size(), imgX->size());
    lblTitle->setGeometry(layout.title);
    imgDisplayIcon->move(layout.icon.topLeft());
    imgX->move(layout.imgX.topLeft());
    lblX->move(layout.lblX.topLeft());
    TxtTIP->setGeometry(layout.text);
    // The small labels are raised over the title and text; lblX goes last, above imgX, to receive
    // the clicks on the cross.
    imgDisplayIcon->raise();
    imgX->raise();
    lblX->raise();
    update();
}

void frmTip::resizeEvent(QResizeEvent*)
{
    layoutTip();
}

// Paints back to front: background, title band, outline. The 2-pixel pen is centred on a rectangle
// inset by 1, so the line covers pixels 0 to 2 and is not cut by the window's edge.
void frmTip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    p.fillRect(lblTitle->geometry(), kTitleBand);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1, 1, width() - 2, height() - 2), kCornerEllipse / 2.0, kCornerEllipse / 2.0);
}

// ---- closing and dragging ----------------------------------------------------------------------

void frmTip::mouseReleaseEvent(QMouseEvent* event)
{
    // A click on the tip's background closes it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) HideBalloon();
}

// Returning true ends the event here; false lets the child handle it as usual.
bool frmTip::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == lblTitle) {
        // Only a mouse event is one (the labels get paint and show events too).
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        if (type == QEvent::MouseButtonPress) {
            // Where the system cannot move the window, it follows the mouse by hand.
            dragFrom_ = modBalloon::MueveVentana(this) ? QPoint() : mouse->globalPosition().toPoint() - pos();
            return true;
        }
        if (type == QEvent::MouseMove && !dragFrom_.isNull() && (mouse->buttons() != Qt::NoButton)) {
            move(mouse->globalPosition().toPoint() - dragFrom_);
            return true;
        }
        // Left alone, the release would pass from the label to the tip, whose mouseReleaseEvent
        // closes it.
        if (type == QEvent::MouseButtonRelease) {
            dragFrom_ = QPoint();
            return true; // a click on the title does nothing
        }
        return false;
    }
    if (watched == imgDisplayIcon && type == QEvent::MouseButtonRelease) {
        HideBalloon();
        return true;
    }
    if (watched == imgX || watched == lblX) {
        // Only a mouse event is one (the labels get paint and show events too).
        auto* mouse = dynamic_cast<QMouseEvent*>(event);
        if (!mouse) return false;
        if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
            imgX->setPixmap(pixmapOf(closeDown_));
            return true;
        }
        if (type == QEvent::MouseButtonRelease) {
            // The raised picture is put back before hiding, ready for the next showing.
            if (mouse->button() == Qt::LeftButton) imgX->setPixmap(pixmapOf(closeUp_));
            HideBalloon();
            return true;
        }
        return false;
    }
    // Handled here so that Esc goes through HideBalloon and stops the timer, which the dialog's
    // own handling of Esc does not do.
    if (watched == TxtTIP && type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        HideBalloon();
        return true;
    }
    if (watched == TxtTIP->viewport()) {
        if (type == QEvent::MouseButtonDblClick) {
            HideBalloon();
            return true;
        }
        // Without a close button a click in the text closes the tip; with one it places the
        // caret.
        if (type == QEvent::MouseButtonRelease && !closeVisible_) {
            HideBalloon();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

namespace modBalloon {

bool MueveVentana(QWidget* window)
{
    // True means the caller has nothing left to do, which also covers a null or maximised window.
    // A window with no native handle yet gives false.
    if (!window || window->isMaximized()) return true;
    QWindow* handle = window->windowHandle();
    return handle && handle->startSystemMove();
}

} // namespace modBalloon

} // namespace talvero
