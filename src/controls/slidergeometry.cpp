// The slider's arithmetic (see slidergeometry.h).
#include "controls/slidergeometry.h"

#include <algorithm>
#include <cmath>

namespace talvero::slider {

// Floor and fraction also serve negative values: 2.5 gives 2, 3.5 gives 4, and -2.5 (floor -3,
// fraction 0.5) gives -2.
int RoundHalfEven(double value)
{
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return int(floor) + 1;
    if (fraction < 0.5) return int(floor);
    return (std::fmod(floor, 2.0) == 0.0) ? int(floor) : int(floor) + 1;
}

double ThumbOffset(int value, int min, int range, int track, int orientation)
{
    // An empty range would divide by zero below. The thumb then rests at its minimum end, which is
    // the bottom for a vertical slider.
    if (range <= 0) return orientation == Horizontal ? 0 : track;
    const double along = double(value - min) * track / range;
    // Vertical values grow upwards while pixels grow downwards: with track 100, range 10 and min
    // 0, value 3 stands at 30 horizontally but at 70 vertically.
    return orientation == Horizontal ? along : track - along;
}

int ValueAt(double offset, int min, int range, int track, int orientation)
{
    if (track <= 0) return min;
    const double part = orientation == Horizontal ? offset / track : (track - offset) / track;
    // min is added before rounding, so the tie is settled on the final value: 0.5 above a min of 1
    // is 1.5 and gives 2. Nothing is clamped; an offset outside the track gives a value outside
    // the range.
    return RoundHalfEven(part * range + min);
}

Geometry Layout(const QSize& control, const QSize& thumb, const QSize& railPicture, int orientation, int railStyle,
                int value, int min, int range)
{
    const bool horizontal = orientation == Horizontal;
    const bool pictureRail = railStyle == Picture && !railPicture.isEmpty();
    Geometry g;
    QSize size = control;
    if (pictureRail) {
        size = horizontal ? QSize(railPicture.width() + 4, std::max(railPicture.height(), thumb.height()))
                          : QSize(std::max(railPicture.width(), thumb.width()), railPicture.height() + 4);
    } else if (horizontal) {
        size = QSize(size.width() == 0 ? thumb.width() : size.width(), thumb.height() + 20);
    } else {
        size = QSize(thumb.width() + 20, size.height() == 0 ? thumb.height() : size.height());
    }
    g.control = size;

    // Across the rail the thumb is centred on a rail picture broader than itself.
    int across = 0;
    if (pictureRail) {
        const int railBreadth = horizontal ? railPicture.height() : railPicture.width();
        const int thumbBreadth = horizontal ? thumb.height() : thumb.width();
        if (railBreadth > thumbBreadth) across = (railBreadth - thumbBreadth) / 2;
    }
    // Taken from the adjusted size, not from control: a zero length has become the thumb's by now,
    // which makes the track 0 and keeps the thumb at 0.
    const int track = horizontal ? size.width() - thumb.width() : size.height() - thumb.height();
    const int along = int(std::lround(ThumbOffset(value, min, range, track, orientation)));
    g.thumb = horizontal ? QRect(QPoint(along, across), thumb) : QRect(QPoint(across, along), thumb);

    if (horizontal) {
        // The groove reaches 2 pixels past the thumb's centre at both ends: with width 100 and
        // thumb 10 the centre travels from 5 to 95 and the groove covers 3 to 97.
        g.groove =
            QRect(thumb.width() / 2 - 2, g.thumb.top() + thumb.height() / 2 - 2, size.width() - thumb.width() + 4, 4);
        if (pictureRail) g.railImage = QRect(QPoint(2, (size.height() - railPicture.height()) / 2), railPicture);
    } else {
        g.groove = QRect(g.thumb.left() + thumb.width() / 2 - 2, thumb.height() / 2 - 2, 4,
                         size.height() - thumb.height() + 4);
        if (pictureRail) g.railImage = QRect(QPoint((size.width() - railPicture.width()) / 2, 2), railPicture);
    }
    return g;
}

} // namespace talvero::slider
