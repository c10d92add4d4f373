// The balloon tip's rules (see balloonlayout.h).
#include "controls/balloonlayout.h"

#include <cmath>

namespace talvero::balloon {

// Plain rules without state: an icon code becomes an icon, a window size becomes five rectangles,
// and twips become pixels.
Icono IconoDe(const QString& sIcon)
{
    const QString code = sIcon.toLower();
    if (code == QLatin1String("i")) return InfoXP;
    if (code == QLatin1String("x")) return ErrorXP;
    if (code == QLatin1String("!")) return ExclamacionXP;
    if (code == QLatin1String("i9")) return Info;
    if (code == QLatin1String("x9")) return Error;
    if (code == QLatin1String("!9")) return Exclamacion;
    return SinIcono;
}

Layout LayoutTip(const QSize& inner, int titleHeight, const QSize& lblX, const QSize& picture)
{
    const int w = inner.width(), h = inner.height(), t = titleHeight;
    Layout layout;
    layout.text = QRect(8, t + 10, w - 20, h - t - 20);
    layout.lblX = QRect(QPoint(w - lblX.width() - 13, 5), lblX);
    // With W 200 and a close button 12 wide, the hit area starts at 175 and its picture at 173.
    layout.imgX = QRect(QPoint(w - lblX.width() - 15, 2), picture);
    layout.icon = QRect(QPoint(10, 2), picture);
    layout.title = QRect(0, 1, w, t);
    return layout;
}

int TwipsToPixels(int twips)
{
    // Dividing by 15.0 keeps the fraction for rounding: 100 twips give 7 pixels, not 6.
    return int(std::lround(twips / 15.0));
}

} // namespace talvero::balloon
