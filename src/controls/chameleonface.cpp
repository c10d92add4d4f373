// The push button's colour rules, layout and faces (see chameleonface.h). Pixel rows and
// columns are counted from the face's top-left corner; "inset n" is the ring n pixels in.
#include "controls/chameleonface.h"

#include "controls/edge.h"
#include "controls/olecolor.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace talvero::chameleon {

// Computes and draws a push button's face from plain values, keeping no state between calls.
// DeriveColors() turns the look and the system colours into a working set, LayoutFace() places
// caption, picture and focus mark, and PaintFace() draws with both results. Colours and layout
// must come from the same look, and the layout from the same size, as the painting. PaintFace()
// lays down the style's frame first, then caption, picture and focus mark, all clipped to
// FaceRegion(). Nearly every shade is one base colour moved by DesplazaColor().
QColor DesplazaColor(const QColor& colour, int amount, bool scaleBlue, bool softBevel)
{
    if (softBevel) amount /= 2; // whole-number division, towards zero
    // Only one side can overflow, depending on the sign: a positive shift is capped at 255, any
    // other stops at 0. amount is captured after the halving above.
    auto clamp = [amount](int v) { return amount > 0 ? std::min(v, 255) : std::max(v, 0); };
    // The scaled form moves blue in proportion to its own value: blue 96 with amount 48 gives 96 +
    // 24 = 120 instead of 144. It multiplies before dividing, as the integer quotient would
    // otherwise be lost.
    const int blue = scaleBlue ? colour.blue() + amount * colour.blue() / 192 : colour.blue() + amount;
    return QColor(clamp(colour.red() + amount), clamp(colour.green() + amount), clamp(blue));
}

QColor IluminaColor(const QColor& colour, int amount)
{
    // Squeezes 0..255 into amount..255, so it lightens without losing the order of the shades.
    // With amount 176, 0 becomes 176, 100 becomes 206 and 255 stays 255.
    auto light = [amount](int v) { return std::min(255, amount + v * (255 - amount) / 255); };
    return QColor(light(colour.red()), light(colour.green()), light(colour.blue()));
}

// "&Salir" gives 's'. No mark, or a mark as the last character, gives a null QChar.
QChar AccessKey(const QString& caption)
{
    if (caption.size() < 2) return {};
    const qsizetype last = caption.size() - 1;
    qsizetype at = caption.indexOf(QLatin1Char('&'));
    if (at < 0 || at == last) return {};
    if (caption[at + 1] != QLatin1Char('&')) return caption[at + 1].toLower();
    // A doubled ampersand stands for itself: the key, if any, follows the next one.
    at = caption.indexOf(QLatin1Char('&'), at + 2);
    // One doubled ampersand is passed over: "A && B &C" gives 'c'. A second doubled pair ends the
    // search with no key.
    if (at < 0 || at == last || caption[at + 1] == QLatin1Char('&')) return {};
    return caption[at + 1].toLower();
}

SystemColors SystemColors::fromPalette(const QPalette& p)
{
    // Always the active colours: a widget's palette answers in its current group, and colours
    // taken while the button was disabled would stay grey once it is enabled again. The face
    // draws the disabled look itself.
    const auto c = [&p](QPalette::ColorRole role) { return p.color(QPalette::Active, role); };
    // The values fill SystemColors by position, so their order has to follow the order of its
    // fields.
    return {c(QPalette::Button), c(QPalette::ButtonText), c(QPalette::Dark),     c(QPalette::Midlight),
            c(QPalette::Light),  c(QPalette::Shadow),     c(QPalette::Highlight)};
}

// The result depends on over only in scheme 2, where the face itself changes under the pointer and
// the edges with it; there the colours must be derived again when the pointer enters or leaves.
Colors DeriveColors(const Look& look, const SystemColors& system, bool over)
{
    Colors k;
    auto shift = [&](const QColor& c, int amount) { return DesplazaColor(c, amount, false, look.softBevel); };
    // Reads k.face, so a scheme must set its face before calling this.
    auto ownEdges = [&]() {
        k.shadow = shift(k.face, -64);
        k.light = shift(k.face, 31);
        k.highlight = shift(k.face, 47);
        k.darkShadow = shift(k.face, -192);
    };
    auto systemHot = [&]() {
        k.hot = system.hot;
        k.lightHot = IluminaColor(system.hot, 176);
    };
    switch (look.colorScheme) {
    case 2:
        k.face = over ? look.backOver : look.backColor;
        k.hoverFace = look.backOver;
        k.caption = look.foreColor;
        k.hoverCaption = look.foreOver;
        ownEdges();
        // This scheme takes its hot colours from its own face and not from the system highlight,
        // unlike schemes 4 and the default.
        k.hot = shift(k.face, -128);
        k.lightHot = k.face;
        break;
    case 3:
        k.face = k.hoverFace = OleColor(12632256);
        k.shadow = OleColor(8421504);
        k.light = OleColor(14671839);
        k.darkShadow = OleColor(0);
        k.highlight = OleColor(16777215);
        k.caption = k.hoverCaption = OleColor(0);
        k.hot = OleColor(8388608);
        k.lightHot = OleColor(13741485);
        break;
    case 4:
        k.face = k.hoverFace = look.parentBack;
        k.caption = k.hoverCaption = look.parentText;
        ownEdges();
        systemHot();
        break;
    // Any scheme number without a case of its own gets the system colours.
    default:
        k.face = k.hoverFace = system.face;
        k.caption = k.hoverCaption = system.text;
        k.shadow = system.shadow;
        k.light = system.light;
        k.highlight = system.highlight;
        k.darkShadow = system.darkShadow;
        systemHot();
        break;
    }
    k.mask = look.maskColor;
    // Comes last because it needs the final face of whichever scheme ran. Blue is scaled for style
    // 3 only, matching the shifts paintStyle3() makes.
    k.tinted = DesplazaColor(k.face, 48, look.buttonType == 3, look.softBevel);
    return k;
}

// Size in layout units, not stored pixels: a 32 by 32 picture with ratio 2 counts as 16 by 16. A
// null picture counts as 0 by 0, which lets LayoutFace() use the result unchecked.
QSize PictureSize(const QImage& picture)
{
    if (picture.isNull()) return {0, 0};
    const qreal ratio = picture.devicePixelRatio() > 0 ? picture.devicePixelRatio() : 1.0;
    return QSize(qRound(picture.width() / ratio), qRound(picture.height() / ratio));
}

namespace {

// Measuring and drawing share these flags; if they differed, the caption could wrap otherwise than
// the rectangle measured for it.
constexpr int kCaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;

// An inner size larger than the outer one is not cut; it sticks out on both sides.
QRect centred(const QSize& inner, const QRect& outer)
{
    return QRect(outer.left() + (outer.width() - inner.width()) / 2,
                 outer.top() + (outer.height() - inner.height()) / 2, inner.width(), inner.height());
}

} // namespace

Layout LayoutFace(const Look& look, const QSize& size)
{
    const int w = size.width(), h = size.height();
    const QRect face(0, 0, w, h);
    Layout layout;
    if (look.buttonType >= 7 && look.buttonType <= 13)
        layout.focusRect = face.adjusted(3, 3, -3, -3);
    else if (look.buttonType == 14)
        layout.focusRect = face.adjusted(5, 5, -5, -5).translated(1, 1);
    else
        layout.focusRect = face.adjusted(4, 4, -4, -4);

    const QSize pic = PictureSize(look.pictureNormal);
    const bool hasPicture = !look.pictureNormal.isNull();
    const bool blank = look.caption.trimmed().isEmpty();
    // Without a picture the position is ignored and the caption gets the whole face less one pixel
    // all round. The positions are 0 left, 1 right, 2 above, 3 below and 4 centred over the
    // caption.
    const int position = hasPicture ? look.picturePosition : 4;

    QRect area;
    switch (position) {
    case 0:
        // The caption's area starts past the picture: on a face 80 wide, a picture 16 wide leaves
        // it 61 pixels from column 17.
        area = QRect(pic.width() + 1, 0, w - 2 - (pic.width() + 1), h);
        break;
    case 1:
        area = QRect(1, 0, w - pic.width() - 3, h);
        break;
    case 2:
        area = QRect(0, pic.height() + 1, w, h - pic.height() - 1);
        break;
    case 3:
        area = QRect(0, 0, w, h - pic.height() - 2);
        break;
    default:
        area = face.adjusted(1, 1, -1, -1);
        break;
    }
    // Measured in fractions and rounded up with a pixel to spare: a rectangle cut to the whole
    // pixels of the text wraps a caption of two words when it is drawn into it.
    const QFontMetricsF metrics(look.font);
    const QRectF medida = metrics.boundingRect(QRectF(area), kCaptionFlags, look.caption);
    // A caption that needs more room than its area is bounded to the area, so the rectangle never
    // grows beyond it.
    const QSize text =
        QSize(int(std::ceil(medida.width())) + 1, int(std::ceil(medida.height()))).boundedTo(area.size());
    QRect caption = centred(text, area);
    // The picture sits beside or over the caption; right of and below it, the pair is centred
    // on the face together.
    if (position == 1) caption.moveLeft((w - (text.width() + pic.width() + 4)) / 2);
    if (position == 3) caption.moveTop((h - (text.height() + pic.height() + 4)) / 2);
    layout.captionRect = caption;

    if (hasPicture) {
        QRect p(QPoint(0, 0), pic);
        // With nothing to stand beside, the picture goes to the middle of the face whatever its
        // position says.
        if (blank || position == 4) {
            p = centred(pic, face);
        } else {
            switch (position) {
            case 0:
                p.moveTo(caption.left() - 4 - pic.width(), (h - pic.height()) / 2);
                break;
            case 1:
                // right() is the last column inside the rectangle, so + 1 steps out of it and 4 is
                // the gap. On a face 100 wide, a caption of 40 and a picture of 16 give a caption
                // at 20 and a picture at 64, ending at 80: 20 free on each side.
                p.moveTo(caption.right() + 1 + 4, (h - pic.height()) / 2);
                break;
            case 2:
                p.moveTo((w - pic.width()) / 2, caption.top() - 2 - pic.height());
                break;
            default:
                p.moveTo((w - pic.width()) / 2, caption.bottom() + 1 + 2);
                break;
            }
        }
        layout.pictureRect = p;
    }
    return layout;
}

// The shape PaintFace() clips to; pixels left out keep what was behind the button.
QRegion FaceRegion(int buttonType, const QSize& size)
{
    const int w = size.width(), h = size.height();
    QRegion region(0, 0, w, h);
    auto cut = [&](int x, int y) { region -= QRegion(x, y, 1, 1); };
    switch (buttonType) {
    case 1:
    case 14:
        cut(0, 0), cut(w - 1, 0), cut(0, h - 1), cut(w - 1, h - 1);
        break;
    case 5:
        cut(w - 1, 0), cut(0, h - 1);
        break;
    case 3:
    case 4:
        // Rounds each corner by three pixels: two on the outer row and one on the next, twelve in
        // all.
        for (int y : {0, h - 1})
            cut(0, y), cut(1, y), cut(w - 2, y), cut(w - 1, y);
        for (int y : {1, h - 2})
            cut(0, y), cut(w - 1, y);
        break;
    case 13:
        region = QRegion(0, 0, w, h, QRegion::Ellipse);
        break;
    default:
        break;
    }
    return region;
}

QImage PreparePicture(const QImage& picture, const QColor& mask, bool useMask)
{
    if (picture.isNull()) return {};
    // ARGB32 gives one QRgb per pixel, which the scan-line cast below relies on.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (useMask) {
        // The mask is matched on red, green and blue exactly, and on fully opaque pixels only; a
        // near shade or a half-transparent pixel is kept.
        const QRgb key = mask.rgb() & 0xFFFFFF;
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(line[x]) == 255 && (line[x] & 0xFFFFFF) == key) line[x] = 0;
        }
    }
    // The ratio has to match the source, since pictureRect was worked out from it; otherwise the
    // drawn size would differ.
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}

namespace {

// Drawing helpers over one face.
struct Face {
    QPainter& p;
    int w, h;

    void pixel(int x, int y, const QColor& c) const { p.fillRect(QRect(x, y, 1, 1), c); }
    // Both ends are included: row(0, 2, w - 3) on a face 10 wide fills columns 2 to 7.
    void row(int y, int x0, int x1, const QColor& c) const { p.fillRect(QRect(x0, y, x1 - x0 + 1, 1), c); }
    void column(int x, int y0, int y1, const QColor& c) const { p.fillRect(QRect(x, y0, 1, y1 - y0 + 1), c); }
    // The ring n pixels in from the edge.
    void ring(int n, const QColor& c) const
    {
        row(n, n, w - 1 - n, c);
        row(h - 1 - n, n, w - 1 - n, c);
        column(n, n, h - 1 - n, c);
        column(w - 1 - n, n, h - 1 - n, c);
    }
    // A two-pixel bevel: outer and inner top-left colours, outer and inner bottom-right ones.
    void bevel(int n, const QColor& tl1, const QColor& tl2, const QColor& br1, const QColor& br2) const
    {
        // The bottom-right pair is drawn after the top-left one, so it owns the two corner pixels
        // they share at the top right and bottom left. Swapping the order would move the joint of
        // the bevel.
        row(n, n, w - 1 - n, tl1), column(n, n, h - 1 - n, tl1);
        row(n + 1, n + 1, w - 2 - n, tl2), column(n + 1, n + 1, h - 2 - n, tl2);
        row(h - 1 - n, n, w - 1 - n, br1), column(w - 1 - n, n, h - 1 - n, br1);
        row(h - 2 - n, n + 1, w - 2 - n, br2), column(w - 2 - n, n + 1, h - 2 - n, br2);
    }
    void edge1(int n, const QColor& tl, const QColor& br) const
    {
        row(n, n, w - 1 - n, tl), column(n, n, h - 1 - n, tl);
        row(h - 1 - n, n, w - 1 - n, br), column(w - 1 - n, n, h - 1 - n, br);
    }
};

// The XP-like style most windows use; every shift of it scales the blue channel.
void paintStyle3(const Face& f, const Look& look, const Colors& k, const Moment& m)
{
    auto shift = [&](const QColor& c, int amount) { return DesplazaColor(c, amount, true, look.softBevel); };
    const int w = f.w, h = f.h;
    // The face darkens by up to nearly 25 from top to bottom: with h 50, row 0 gets 0 and row 40
    // gets -20.
    auto gradientStep = [h](int row) { return -int(std::nearbyint(25.0 / h * row)); };
    auto outline = [&](const QColor& frame, const QColor& corners) {
        f.ring(0, frame);
        f.pixel(1, 1, corners), f.pixel(w - 2, 1, corners), f.pixel(1, h - 2, corners), f.pixel(w - 2, h - 2, corners);
    };

    // Tested before the pressed state, so a disabled button looks flat even if its state still
    // says down.
    if (!m.enabled) {
        f.p.fillRect(QRect(0, 0, w, h), shift(k.tinted, -24));
        outline(shift(k.tinted, -84), shift(k.tinted, -72));
        return;
    }
    if (m.state == StateDown) {
        const QColor base = shift(k.tinted, -32);
        // The gradient runs the other way round when pressed, darkest at the top, over a base
        // already 32 darker.
        for (int y = 0; y < h; ++y)
            f.row(y, 0, w - 1, shift(base, gradientStep(h - 1 - y)));
        f.row(h - 2, 2, w - 3, shift(k.tinted, 16)), f.row(h - 3, 2, w - 3, shift(k.tinted, 10));
        f.column(w - 2, 2, h - 3, shift(k.tinted, 5));
        f.row(1, 2, w - 3, shift(k.tinted, -32)), f.row(2, 2, w - 3, shift(k.tinted, -24));
        f.column(1, 2, h - 3, shift(k.tinted, -32)), f.column(2, 3, h - 4, shift(k.tinted, -22));
        f.column(w - 3, 3, h - 4, k.tinted);
        outline(OleColor(7552000), OleColor(8080656));
        return;
    }
    for (int y = 0; y < h; ++y)
        f.row(y, 0, w - 1, shift(k.tinted, gradientStep(y)));
    auto innerLines = [&](const QColor& frame, const QColor& top, const QColor& second, const QColor& sides,
                          const QColor& bottom) {
        f.ring(1, frame);
        f.row(2, 2, w - 3, top);
        f.row(3, 2, w - 3, second);
        f.column(2, 3, h - 3, sides), f.column(w - 3, 3, h - 3, sides);
        f.row(h - 3, 2, w - 3, bottom);
    };
    // The pointer wins over the focus mark, and the mark over the resting edges; a focused button
    // therefore loses its mark while the pointer is on it.
    if (m.over) {
        innerLines(OleColor(3257087), OleColor(13562879), OleColor(9231359), OleColor(7064575), OleColor(38631));
    } else if ((m.focused || m.isDefault) && look.showFocusRect) {
        const QColor mark = OleColor(65280);
        innerLines(mark, mark, mark, mark, mark);
    } else {
        f.row(1, 2, w - 3, shift(k.tinted, 16)), f.row(2, 2, w - 3, shift(k.tinted, 10));
        f.column(1, 2, h - 3, shift(k.tinted, -5)), f.column(2, 3, h - 4, shift(k.tinted, -10));
        f.row(h - 2, 2, w - 3, shift(k.tinted, -48)), f.row(h - 3, 3, w - 4, shift(k.tinted, -32));
        f.column(w - 2, 2, h - 3, shift(k.tinted, -36)), f.column(w - 3, 3, h - 4, shift(k.tinted, -24));
    }
    // The outline goes last: its corner pixels sit on the inner ring.
    outline(OleColor(7552000), OleColor(8080656));
}

// The rounded flat style with a light face.
void paintStyle4(const Face& f, const Look& look, const Colors& k, const Moment& m)
{
    auto shift = [&](const QColor& c, int amount) { return DesplazaColor(c, amount, false, look.softBevel); };
    const int w = f.w, h = f.h;
    // The four pixels just inside the ring join its sides where FaceRegion() clips the corners
    // away, which closes the rounded outline.
    auto corners = [&](const QColor& c) {
        f.pixel(1, 1, c), f.pixel(w - 2, 1, c), f.pixel(1, h - 2, c), f.pixel(w - 2, h - 2, c);
    };
    if (m.enabled && m.state == StateDown) {
        f.p.fillRect(QRect(1, 1, w - 2, h - 2), shift(k.shadow, -16));
        f.ring(0, k.darkShadow);
        corners(k.darkShadow);
        // Only the top and left sides get the darker lines, so the pressed face looks sunk below
        // its frame.
        f.row(1, 2, w - 3, shift(k.shadow, -64)), f.column(1, 2, h - 3, shift(k.shadow, -64));
        f.row(2, 2, w - 3, shift(k.shadow, -32)), f.column(2, 2, h - 3, shift(k.shadow, -32));
        return;
    }
    f.p.fillRect(QRect(1, 1, w - 2, h - 2), k.light);
    f.ring(0, k.darkShadow);
    corners(k.darkShadow);
    f.row(1, 2, w - 3, k.highlight), f.column(1, 2, h - 3, k.highlight);
    // A ring in the face colour between the bright or dark edge and the lighter middle, making the
    // step softer.
    f.row(2, 2, w - 3, k.face), f.column(2, 2, h - 3, k.face);
    f.row(h - 3, 2, w - 3, k.face), f.column(w - 3, 2, h - 3, k.face);
    f.row(h - 2, 2, w - 3, k.shadow), f.column(w - 2, 2, h - 3, k.shadow);
}

// Pressing swaps the light and dark sides of the bevel. A default button has a dark ring around
// it, so its bevel moves one pixel in; pressed, it shows two plain rings and no bevel.
void paintStyle2(const Face& f, const Colors& k, const Moment& m)
{
    const bool down = m.enabled && m.state == StateDown;
    if (down) {
        if (m.isDefault) {
            f.ring(0, k.darkShadow);
            f.ring(1, k.shadow);
        } else {
            f.bevel(0, k.shadow, k.darkShadow, k.highlight, k.light);
        }
        return;
    }
    if (m.isDefault && m.enabled) {
        f.ring(0, k.darkShadow);
        f.bevel(1, k.highlight, k.light, k.darkShadow, k.shadow);
    } else {
        f.bevel(0, k.highlight, k.light, k.darkShadow, k.shadow);
    }
}

// Styles 1, 5 to 14 (all but the three the windows use most).
void paintOtherStyle(const Face& f, const Look& look, const Colors& k, const Moment& m)
{
    auto shift = [&](const QColor& c, int amount) { return DesplazaColor(c, amount, false, look.softBevel); };
    // Both flags require an enabled button, so in this function a disabled one is drawn as if at
    // rest.
    const bool down = m.enabled && m.state == StateDown;
    const bool over = m.enabled && m.over;
    switch (look.buttonType) {
    case 1:
        f.ring(0, k.darkShadow);
        if (down)
            f.bevel(1, k.shadow, k.darkShadow, k.highlight, k.light);
        else
            f.bevel(1, k.highlight, k.light, k.darkShadow, k.shadow);
        break;
    case 5:
        f.p.fillRect(QRect(0, 0, f.w, f.h), shift(k.face, 12));
        f.ring(0, shift(k.shadow, -26));
        f.ring(1, k.highlight);
        break;
    case 6:
        if (down)
            f.edge1(0, k.shadow, shift(k.light, 8));
        else
            f.edge1(0, shift(k.light, 8), k.shadow);
        break;
    case 7:
    case 8:
        // Style 7 keeps its thin edge all the time; style 8 shows one only under the pointer or
        // when pressed.
        if (look.buttonType == 7 || over || down) {
            if (down)
                f.edge1(0, k.shadow, k.highlight);
            else
                f.edge1(0, k.highlight, k.shadow);
        }
        break;
    case 9:
        if (over || down) {
            f.p.fillRect(QRect(0, 0, f.w, f.h), k.lightHot);
            f.ring(0, k.hot);
        }
        break;
    case 12:
        if (down)
            f.bevel(0, k.shadow, k.darkShadow, k.highlight, k.light);
        else if (over)
            f.bevel(0, k.highlight, k.light, k.darkShadow, k.shadow);
        break;
    case 13: {
        f.p.save();
        f.p.setRenderHint(QPainter::Antialiasing);
        f.p.setPen(QPen(down ? k.darkShadow : k.shadow, 2));
        f.p.setBrush(k.face);
        // The pen is 2 wide and centred on the path, so the inset of 1 makes the stroke end
        // exactly at the face's edge. save() and restore() keep antialiasing, pen and brush from
        // the drawing that follows.
        f.p.drawEllipse(QRectF(1, 1, f.w - 2, f.h - 2));
        f.p.restore();
        break;
    }
    case 14: {
        QLinearGradient gradient(0, 0, 0, f.h);
        // Pressed, the two stops change places and the bright end moves to the bottom.
        gradient.setColorAt(down ? 1 : 0, k.highlight);
        gradient.setColorAt(down ? 0 : 1, shift(k.highlight, -58));
        f.p.fillRect(QRect(0, 0, f.w, f.h), gradient);
        f.ring(0, shift(k.shadow, -50));
        break;
    }
    default: // 10: the face only; 11: the parent shows through
        break;
    }
}

// Repaints the picture in one colour and keeps each pixel's own transparency, so soft edges stay
// soft. With darkOnly the lighter pixels vanish, leaving the drawing's dark lines.
QImage silhouette(const QImage& picture, const QColor& colour, bool darkOnly)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb fill = colour.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = line[x];
            // 384 is three times 128: a grey of 128 still counts as dark, a grey of 129 (sum 387)
            // does not.
            const bool dark = qRed(px) + qGreen(px) + qBlue(px) <= 384;
            line[x] = (qAlpha(px) > 0 && (!darkOnly || dark)) ? ((fill & 0xFFFFFF) | (QRgb(qAlpha(px)) << 24)) : 0;
        }
    }
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}

QImage greyscale(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The three weights add up to 1, so white stays 255; pure green becomes 150.
            const int grey = qRound(0.3 * qRed(line[x]) + 0.59 * qGreen(line[x]) + 0.11 * qBlue(line[x]));
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
        }
    }
    image.setDevicePixelRatio(picture.devicePixelRatio());
    return image;
}

// The colour the caption and picture effects are shifted from.
QColor effectTint(const Look& look, const Colors& k)
{
    const int t = look.buttonType;
    // These three styles take the tinted colour, the others the plain face.
    return (t == 3 || t == 4 || t == 14) ? k.tinted : k.face;
}

// Draws something at an offset in the effect's colours: SpecialEffect 1 raised, 2 sunken,
// 3 shadow.
template <typename DrawAt> void drawEffect(const Look& look, const Colors& k, DrawAt drawAt)
{
    if (look.specialEffect < 1 || look.specialEffect > 3) return;
    auto shift = [&](int amount) {
        return DesplazaColor(effectTint(look, k), amount, look.buttonType == 3, look.softBevel);
    };
    // Raised puts the darker copy at the lower right and the lighter one at the upper left; the
    // sign of -1 swaps them for sunken. Shadow draws just the dark copy. The caller must draw the
    // real caption or picture afterwards, or the copies would cover it.
    const int sign = look.specialEffect == 2 ? -1 : 1;
    drawAt(QPoint(1, 1), shift(-40 * sign));
    if (look.specialEffect != 3) drawAt(QPoint(-1, -1), shift(40 * sign));
}

void paintCaption(QPainter& p, const Look& look, const Colors& k, const Layout& layout, const Moment& m)
{
    if (look.buttonType == 10 || look.caption.isEmpty()) return;
    const QRect r = layout.captionRect;
    p.setFont(look.font);
    auto text = [&](const QRect& at, const QColor& c) {
        p.setPen(c);
        p.drawText(at, kCaptionFlags, look.caption);
    };
    // Disabled text takes no effect, offset or hover colour. Where it is drawn twice, the copy one
    // pixel down and right goes first and the text lands on top, giving an engraved look.
    if (!m.enabled) {
        switch (look.buttonType) {
        case 3:
            text(r, DesplazaColor(k.tinted, -104, true, look.softBevel));
            break;
        case 5:
        case 6:
        case 9:
            text(r, k.shadow);
            break;
        case 14:
            text(r.translated(1, 1), k.highlight), text(r, k.face);
            break;
        default:
            text(r.translated(1, 1), k.highlight), text(r, k.shadow);
            break;
        }
        return;
    }
    QRect at = r;
    QColor colour = k.caption;
    if (m.state == StateDown) {
        // The pressed face of style 4 is dark, so its caption turns to the light colour. The
        // caption also moves one pixel down and right along with the face.
        colour = look.buttonType == 4 ? k.light : k.hoverCaption;
        at.translate(1, 1);
    } else if (m.over) {
        colour = k.hoverCaption;
    }
    // The raised or sunken effect belongs to the resting face; pressed, the caption stands
    // alone so it stays readable on the darker face.
    if (m.state != StateDown)
        drawEffect(look, k, [&](const QPoint& offset, const QColor& c) { text(at.translated(offset), c); });
    text(at, colour);
}

void paintPicture(QPainter& p, const Look& look, const Colors& k, const Layout& layout, const Moment& m)
{
    if (look.pictureNormal.isNull()) return;
    const QImage normal = PreparePicture(look.pictureNormal, k.mask, look.useMaskColor);
    // Without a hover picture the normal one is used for hover and pressed alike.
    const QImage over =
        look.pictureOver.isNull() ? normal : PreparePicture(look.pictureOver, k.mask, look.useMaskColor);
    const QRect r = layout.pictureRect;
    const int t = look.buttonType;
    auto draw = [&](const QImage& image, const QPoint& offset) { p.drawImage(r.translated(offset), image); };

    if (!m.enabled) {
        const QColor shadow = t == 9 ? DesplazaColor(k.shadow, 13, false, look.softBevel) : k.shadow;
        // The highlight copy goes under the shadow one for the engraved look; styles 3, 5, 6 and 9
        // show the shadow copy alone.
        if (t != 3 && t != 5 && t != 6 && t != 9) draw(silhouette(normal, k.highlight, true), QPoint(1, 1));
        draw(silhouette(normal, shadow, true), QPoint(0, 0));
        return;
    }
    if (m.state == StateDown) {
        // Styles 5 and 9 keep the picture still when pressed.
        draw(over, (t == 5 || t == 9) ? QPoint(0, 0) : QPoint(1, 1));
        return;
    }
    if (m.over) {
        if (t == 9) {
            // Style 9 lifts the picture under the pointer: it moves up and left over a shadow of
            // its own shape.
            draw(silhouette(over, k.shadow, false), QPoint(1, 1));
            draw(over, QPoint(-1, -1));
        } else {
            draw(over, QPoint(0, 0));
        }
        return;
    }
    drawEffect(look, k, [&](const QPoint& offset, const QColor& c) { draw(silhouette(normal, c, false), offset); });
    // Grey applies to the resting picture only, so the colours return under the pointer or when
    // pressed.
    const QImage shown = look.useGreyscale ? greyscale(normal) : normal;
    if (t == 9) {
        p.save();
        p.setOpacity(2.0 / 3.0);
        draw(shown, QPoint(0, 0));
        p.restore();
    } else {
        draw(shown, QPoint(0, 0));
    }
}

void paintFocusRect(QPainter& p, const Look& look, const Colors& k, const Layout& layout, const Moment& m)
{
    if (!m.focused || !look.showFocusRect || !m.enabled) return;
    const int t = look.buttonType;
    if (t == 3) return; // its green inner lines are the mark
    p.save();
    if (t == 5) {
        p.setPen(OleColor(13408665));
        // A one-pixel drawRect() covers one pixel more than the rectangle's size. These offsets
        // therefore leave two columns free at each side of the caption area, counting the line,
        // and one row above and below.
        p.drawRect(layout.captionRect.adjusted(-2, -1, 1, 0));
    } else {
        p.setPen(QPen(m.state == StateDown ? k.hoverCaption : k.caption, 1, Qt::DotLine));
        // Shortened by one each way for the same extra pixel, which keeps the dotted line inside
        // focusRect.
        p.drawRect(layout.focusRect.adjusted(0, 0, -1, -1));
    }
    p.restore();
}

} // namespace

void PaintFace(QPainter& p, const Look& look, const Colors& k, const Layout& layout, const QSize& size, const Moment& m)
{
    const Face face{p, size.width(), size.height()};
    // The inner rings and lines need at least this much room; on a smaller face their ends would
    // cross.
    if (face.w < 4 || face.h < 4) return;
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // Set before the first fill, so the cut corners are never painted.
    p.setClipRegion(FaceRegion(look.buttonType, size));
    if (look.buttonType != 11) p.fillRect(QRect(QPoint(0, 0), size), k.face);
    switch (look.buttonType) {
    case 3:
        paintStyle3(face, look, k, m);
        break;
    case 4:
        paintStyle4(face, look, k, m);
        break;
    case 2:
        paintStyle2(face, k, m);
        break;
    default:
        paintOtherStyle(face, look, k, m);
        break;
    }
    paintCaption(p, look, k, layout, m);
    paintPicture(p, look, k, layout, m);
    // With a centred picture the first caption lies under it, so the caption is drawn again on
    // top.
    if (look.picturePosition == 4) paintCaption(p, look, k, layout, m);
    paintFocusRect(p, look, k, layout, m);
    // Also undoes the clip, font and pen set on the way, so the caller's painter comes back as it
    // was.
    p.restore();
}

} // namespace talvero::chameleon
