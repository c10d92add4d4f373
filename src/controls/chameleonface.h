// How the program's own push button paints itself: the colour rules (the shift and lighten
// helpers and the colours each scheme derives), the caption's access key, the places of the
// caption, picture and focus mark, the face's outline, and the face of each style in each
// state. The widget (ui/chameleonbutton.h) only keeps the state and calls these.
#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QString>

class QPainter;

namespace talvero::chameleon {

// The two states a face is drawn in.
enum DrawState : int { StateUp = 0, StateDown = 2 };

// Shifts every channel by the amount (halved, whole-number division, with the soft bevel),
// the blue channel by amount × blue / 192 when scaleBlue; clamped to 255 going up and 0 going
// down.
QColor DesplazaColor(const QColor& colour, int amount, bool scaleBlue, bool softBevel);
// Lightens towards white: each channel becomes amount + channel × (255 − amount) / 255.
QColor IluminaColor(const QColor& colour, int amount);
// The caption's access key in lower case, or a null character when it has none.
QChar AccessKey(const QString& caption);

// The platform's button colours, for scheme 1 (and the hot colours of scheme 4).
struct SystemColors {
    QColor face, text, shadow, light, highlight, darkShadow, hot;
    static SystemColors fromPalette(const QPalette& palette);
};

// What shapes a face: the button's properties that painting reads.
struct Look {
    int buttonType = 2;  // style 1 to 14
    int colorScheme = 1; // 1 system, 2 own colours, 3 fixed grey, 4 the parent's colours
    QColor backColor, backOver, foreColor, foreOver;
    QColor maskColor = QColor(192, 192, 192);
    bool softBevel = false;
    bool showFocusRect = true;
    bool useMaskColor = true;
    bool useGreyscale = false;
    int specialEffect = 0;   // 0 none, 1 raised, 2 sunken, 3 shadow
    int picturePosition = 0; // 0 left of, 1 right of, 2 above, 3 below the caption, 4 behind it
    QImage pictureNormal, pictureOver;
    QString caption;
    QFont font;
    QColor parentBack, parentText; // the container's colours, for scheme 4
};

// The colours a face is drawn with.
struct Colors {
    QColor face, hoverFace, caption, hoverCaption;
    QColor shadow, light, highlight, darkShadow;
    QColor hot, lightHot, mask, tinted;
};

// The colours of the scheme; with scheme 2 and the mouse over, the hover face stands in for the
// face and everything derived follows it.
Colors DeriveColors(const Look& look, const SystemColors& system, bool over);

// Where the caption, its picture and the focus mark go on a face of the given size.
struct Layout {
    QRect focusRect;
    QRect captionRect; // the pressed caption goes one pixel right and down
    QRect pictureRect; // empty without a picture
};
Layout LayoutFace(const Look& look, const QSize& size);

// The face's outline: rounded corners for styles 3 and 4, cut corners for 1, 5 and 14, an
// ellipse for 13, the whole rectangle otherwise.
QRegion FaceRegion(int buttonType, const QSize& size);

// What the face shows at one moment.
struct Moment {
    int state = StateUp;
    bool over = false;
    bool focused = false;
    bool isDefault = false;
    bool enabled = true;
};

// Paints the face (colours as DeriveColors gave them for moment.over).
void PaintFace(QPainter& painter, const Look& look, const Colors& colors, const Layout& layout, const QSize& size,
               const Moment& moment);

// The picture as drawn: pixels of the mask colour made transparent when asked.
QImage PreparePicture(const QImage& picture, const QColor& mask, bool useMask);
// The picture's size in the control's units (its pixels over its device pixel ratio).
QSize PictureSize(const QImage& picture);

} // namespace talvero::chameleon
