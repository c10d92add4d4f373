// Bevelled edges (see edge.h).
#include "controls/edge.h"

#include <QPainter>

namespace talvero {

EdgeColors EdgeColors::fromPalette(const QPalette& palette)
{
    return {palette.color(QPalette::Light), palette.color(QPalette::Midlight), palette.color(QPalette::Dark),
            palette.color(QPalette::Shadow)};
}

namespace {

// One line of light on the top and left sides and shadow on the bottom and right.
void drawLine(QPainter& painter, const QRect& r, int sides, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0) return;
    if (sides & BF_TOP) painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    if (sides & BF_LEFT) painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    if (sides & BF_BOTTOM) painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    if (sides & BF_RIGHT) painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
}

QRect inset(const QRect& r, int sides)
{
    return r.adjusted(sides & BF_LEFT ? 1 : 0, sides & BF_TOP ? 1 : 0, sides & BF_RIGHT ? -1 : 0,
                      sides & BF_BOTTOM ? -1 : 0);
}

} // namespace

void DrawEdge(QPainter& painter, const QRect& rect, int kind, int sides, const EdgeColors& c)
{
    struct Pair {
        QColor topLeft, bottomRight;
        bool set = false;
    };
    Pair outer, inner;
    if (kind & BDR_RAISEDOUTER)
        outer = {c.light, c.darkShadow, true};
    else if (kind & BDR_SUNKENOUTER)
        outer = {c.shadow, c.highlight, true};
    if (kind & BDR_RAISEDINNER)
        inner = {c.highlight, c.shadow, true};
    else if (kind & BDR_SUNKENINNER)
        inner = {c.darkShadow, c.light, true};
    if (!outer.set) std::swap(outer, inner);
    if (!outer.set) return;

    drawLine(painter, rect, sides, outer.topLeft, outer.bottomRight);
    if (inner.set) drawLine(painter, inset(rect, sides), sides, inner.topLeft, inner.bottomRight);
}

} // namespace talvero
