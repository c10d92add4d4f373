// The frame's painting rules (see framepaint.h).
#include "controls/framepaint.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace talvero::rmframe {

// Paints a frame in layers, background, picture, caption and then border, each over the ones
// before it. Paint runs the two private painting steps, while the size, place and colour helpers
// work from a Look and a frame size alone and keep nothing between calls. PictureRect builds on
// PictureSizeFor and turns an empty size into an empty rectangle, which makes Paint skip the
// picture. Paint saves and restores the painter, so the caller's pen, font and transform come back
// as they were.
QSize PictureSizeFor(const Look& look, const QSize& frame)
{
    switch (look.pictureSize) {
    case 16:
    case 20:
    case 32:
        return QSize(look.pictureSize, look.pictureSize);
    case 99:
        return QSize(look.pictureWidth, look.pictureHeight);
    case 100:
        // Margins wider than the frame give a negative size, so a caller must test isEmpty as
        // PictureRect does. A 100 by 40 frame with margins of 5 all round gives 90 by 30.
        return QSize(frame.width() - look.pictureMarginLeft - look.pictureMarginRight,
                     frame.height() - look.pictureMarginTop - look.pictureMarginBottom);
    default:
        return {};
    }
}

QRect PictureRect(const Look& look, const QSize& frame)
{
    if (look.picture.isNull()) return {};
    const QSize size = PictureSizeFor(look, frame);
    if (size.isEmpty()) return {};
    const int w = frame.width(), h = frame.height();
    const int middleTop = (h - size.height() - (look.pictureMarginTop - look.pictureMarginBottom)) / 2;
    const int middleLeft = (w - size.width() - (look.pictureMarginLeft - look.pictureMarginRight)) / 2;
    QPoint at;
    switch (look.pictureAlign) {
    case 1:
        at = QPoint(look.pictureMarginLeft, middleTop);
        break;
    case 2:
        at = QPoint(w - look.pictureMarginRight - size.width(), middleTop);
        break;
    case 3:
        at = QPoint(middleLeft, look.pictureMarginTop);
        break;
    case 4:
        at = QPoint(middleLeft, h - look.pictureMarginBottom - size.height());
        break;
    // 0 and unlisted values centre on the bare frame, where the margins play no part.
    default:
        at = QPoint((w - size.width()) / 2, (h - size.height()) / 2);
        break;
    }
    return QRect(at, size);
}

QColor GradientPoint(const QColor& colour)
{
    const QColor c = colour.isValid() ? colour : QColor(255, 255, 255);
    auto channel = [](int value) { return quint16(std::lround(value * 65534.0 / 255.0)); };
    // A full channel ends one step under the 16-bit maximum: 255 becomes 65534 and 192 becomes
    // 49343. The alpha is fixed at opaque, whatever the colour given.
    return QColor::fromRgba64(channel(c.red()), channel(c.green()), channel(c.blue()), 65535);
}

int TextFlags(int format)
{
    enum {
        DT_CENTER = 1,
        DT_RIGHT = 2,
        DT_VCENTER = 4,
        DT_BOTTOM = 8,
        DT_WORDBREAK = 16,
        DT_SINGLELINE = 32,
        DT_EXPANDTABS = 64,
        DT_NOCLIP = 256,
        DT_NOPREFIX = 2048
    };
    int flags = 0;
    // Centre outranks right when both bits are set, and left is the absence of both. 37 = 32 + 4 +
    // 1 gives one line centred both ways.
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    // The vertical placing applies to a single line only, as on the platform.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    // A single line outranks word breaking, so 48 (32 + 16) does not wrap.
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS) flags |= Qt::TextExpandTabs;
    if (format & DT_NOCLIP) flags |= Qt::TextDontClip;
    // The platform's bit switches the "&" handling off and Qt's flag switches it on, hence the
    // negation.
    if (!(format & DT_NOPREFIX)) flags |= Qt::TextShowMnemonic;
    return flags;
}

QRect CaptionRect(const Look& look, const QSize& frame)
{
    const int b = look.borderWidth;
    // A QRect built from two points includes the second one, hence the - 1: a 100 by 40 frame with
    // a border of 2 and no margins spans 2 to 97 across and 2 to 37 down.
    return QRect(QPoint(b + look.captionMarginLeft, b + look.captionMarginTop),
                 QPoint(frame.width() - b - 1, frame.height() - b - 1));
}

QPointF TurnedCaptionAnchor(const Look& look, const QSize& frame)
{
    QPointF at;
    // A centred axis ignores its margin: 1 centres down the frame, 2 across it, 3 both ways.
    switch (look.captionAutoCenter) {
    case 0:
        at = QPointF(look.captionMarginLeft, look.captionMarginTop);
        break;
    case 1:
        at = QPointF(look.captionMarginLeft, frame.height() / 2.0);
        break;
    case 2:
        at = QPointF(frame.width() / 2.0, look.captionMarginTop);
        break;
    case 3:
        at = QPointF(frame.width() / 2.0, frame.height() / 2.0);
        break;
    default:
        at = QPointF(0, 0);
        break;
    }
    // pointSizeF is -1 for a font sized in pixels, and the shift is then left out. An 8 point font
    // moves the anchor by 4 both ways.
    const qreal half = look.font.pointSizeF() > 0 ? look.font.pointSizeF() / 2 : 0;
    return at + QPointF(half, half);
}

QList<int> BorderInsets(int borderWidth)
{
    QList<int> insets;
    // Adding 0.99 rounds odd widths up: width 3 gives 2 rounds and the insets 0, 2, 1, 1, width 1
    // gives 0, 0, and width 0 gives none.
    const int rounds = int(std::floor(borderWidth / 2.0 + 0.99));
    for (int i = 1; i <= rounds; ++i)
        insets << i - 1 << borderWidth - i;
    return insets;
}

namespace {

void paintBackground(QPainter& p, const Look& look, const QSize& frame)
{
    const QRect all(QPoint(0, 0), frame);
    if (look.backgroundType == 1 || look.backgroundType == 2) {
        const QPointF end = look.backgroundType == 1 ? QPointF(frame.width(), 0) : QPointF(0, frame.height());
        QLinearGradient gradient(QPointF(0, 0), end);
        gradient.setColorAt(0, GradientPoint(look.gradientColor1));
        gradient.setColorAt(1, GradientPoint(look.gradientColor2));
        p.fillRect(all, gradient);
    } else {
        p.fillRect(all, look.backColor.isValid() ? look.backColor : QGuiApplication::palette().color(QPalette::Button));
    }
}

void paintCaption(QPainter& p, const Look& look, const QSize& frame)
{
    if (look.caption.isEmpty()) return;
    p.setFont(look.font);
    if (look.captionRotationAngle == 0) {
        const QRect r = CaptionRect(look, frame);
        const int flags = TextFlags(look.captionAlign);
        // The shadow goes first so that the caption lies over it.
        if (look.captionShadow) {
            p.setPen(look.shadowColor);
            p.drawText(r.translated(look.shadowOffsetX, look.shadowOffsetY), flags, look.caption);
        }
        p.setPen(look.foreColor);
        p.drawText(r, flags, look.caption);
        return;
    }
    p.save();
    // Moving the origin before rotating makes the text turn about the anchor.
    p.translate(TurnedCaptionAnchor(look, frame));
    p.rotate(-look.captionRotationAngle); // the angle turns counter-clockwise
    const qreal width = QFontMetricsF(look.font).horizontalAdvance(look.caption);
    p.setPen(look.foreColor);
    // Starting half the text's width to the left puts the anchor at the middle of the base line.
    // This form of drawText takes no flags, so an "&" is drawn as it stands.
    p.drawText(QPointF(-width / 2, 0), look.caption);
    p.restore();
}

} // namespace

void Paint(QPainter& p, const Look& look, const QSize& frame, const EdgeColors& edges)
{
    p.save();
    paintBackground(p, look, frame);
    const QRect picture = PictureRect(look, frame);
    if (!picture.isEmpty()) p.drawImage(picture, look.picture);
    paintCaption(p, look, frame);
    const QRect border(QPoint(0, look.borderMarginTop), QPoint(frame.width() - 1, frame.height() - 1));
    for (int inset : BorderInsets(look.borderWidth))
        DrawEdge(p, border.adjusted(inset, inset, -inset, -inset), look.borderStyle, look.borderType, edges);
    p.restore();
}

} // namespace talvero::rmframe
