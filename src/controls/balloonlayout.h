// The balloon tip's rules: which icon a caller's icon code asks for, where the title, icon,
// close button and text go in a window of a given size, and the sizes callers give in twips.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>

namespace talvero::balloon {

// The six icons: the newer style, then the older.
enum Icono : int {
    SinIcono = -1,
    InfoXP = 0,
    ErrorXP = 1,
    ExclamacionXP = 2,
    Info = 3,
    Error = 4,
    Exclamacion = 5,
};

// "i", "x", "!" the newer icons, "i9", "x9", "!9" the older ones, compared in lower case; any
// other code none.
Icono IconoDe(const QString& sIcon);

struct Layout {
    QRect title; // left 0, top 1, the window's width, the title's height
    QRect icon;  // left 10, top 2
    QRect lblX;  // the close button's hit area: left W − its width − 13, top 5
    QRect imgX;  // the close button's picture: left W − lblX's width − 15, top 2
    QRect text;  // left 8, top T + 10, W − 20 by H − T − 20
};
// W by H is the window's inner size, T the title's height.
Layout LayoutTip(const QSize& inner, int titleHeight, const QSize& lblX, const QSize& picture);

// The corner ellipses of the rounded outline.
inline constexpr int kCornerEllipse = 25;
// The band behind the title.
inline const QColor kTitleBand = QColor(243, 245, 158);

// Callers give positions and sizes in twips, 15 to a pixel.
int TwipsToPixels(int twips);

} // namespace talvero::balloon
