// Bevelled edges drawn the way the platform's edge routine drew them for the original
// controls (the frame's border, the slider's groove, the standard button's bevel): an outer
// and an inner line of light and shadow colours on the sides asked for.
#pragma once

#include <QColor>
#include <QPalette>
#include <QRect>

class QPainter;

namespace talvero {

enum EdgeKind : int {
    BDR_RAISEDOUTER = 1,
    BDR_SUNKENOUTER = 2,
    BDR_RAISEDINNER = 4,
    BDR_SUNKENINNER = 8,
    EDGE_RAISED = 5,
    EDGE_ETCHED = 6,
    EDGE_BUMP = 9,
    EDGE_SUNKEN = 10,
};

enum EdgeSides : int { BF_LEFT = 1, BF_TOP = 2, BF_RIGHT = 4, BF_BOTTOM = 8, BF_RECT = 15 };

// The four colours of a bevel.
struct EdgeColors {
    QColor highlight;  // the brightest, top-left of a raised inner line
    QColor light;      // top-left of a raised outer line
    QColor shadow;     // bottom-right of a raised inner line
    QColor darkShadow; // bottom-right of a raised outer line

    static EdgeColors fromPalette(const QPalette& palette);
};

// Draws the edge kind (a mix of the BDR_ values) on the sides given (BF_ values) inside the
// rectangle. A kind with no outer line draws its inner line in the outer place. Kind 0 draws
// nothing.
void DrawEdge(QPainter& painter, const QRect& rect, int kind, int sides, const EdgeColors& colors);

} // namespace talvero
