// The slider's arithmetic: where the thumb stands for a value, which value a dragged thumb
// stands for, and how the control, its groove and its rail picture are laid out. Lengths are
// pixels; "track" is the length the thumb can travel (the inner length less the thumb's).
#pragma once

#include <QRect>
#include <QSize>

namespace talvero::slider {

enum Orientation : int { Horizontal = 0, Vertical = 1 };
enum RailStyle : int { Sunken = 0, Raised = 1, ThinSunken = 2, ThinRaised = 3, NoEdge = 4, Picture = 99 };

// Rounds to the nearest whole number, a half to the even neighbour.
int RoundHalfEven(double value);

// The thumb's left (horizontal) or top (vertical) for a value; range is max − min.
double ThumbOffset(int value, int min, int range, int track, int orientation);
// The value a thumb at that left or top stands for, rounded.
int ValueAt(double offset, int min, int range, int track, int orientation);

struct Geometry {
    QSize control;   // the control's size after the layout
    QRect thumb;     // the thumb's place
    QRect groove;    // the groove's rectangle, 4 pixels thick on the thumb's axis
    QRect railImage; // where the rail picture is painted (picture rail only)
};

// Lays the control out: a picture rail fixes the control's size; otherwise a zero length
// becomes the thumb's and the breadth leaves 20 pixels beside the thumb for the value label.
Geometry Layout(const QSize& control, const QSize& thumb, const QSize& railPicture, int orientation, int railStyle,
                int value, int min, int range);

} // namespace talvero::slider
