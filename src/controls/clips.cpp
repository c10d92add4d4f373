// The program's two animations (see clips.h): boxes riding a conveyor past a storehouse for the
// splash, two gears turning for the about box. Each loops without a jump: the conveyor moves
// one box spacing per loop, the gears one full turn.
#include "controls/clips.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace talvero::clips {

namespace {

constexpr int kConveyorFrames = 24;
constexpr qreal kBoxSpacing = 40;

void paintConveyor(QPainter& p, int frame)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal shift = kBoxSpacing * (frame % kConveyorFrames) / kConveyorFrames;

    // The storehouse the boxes ride into.
    p.setPen(QPen(QColor(60, 60, 90), 1));
    p.setBrush(QColor(192, 204, 237));
    QPainterPath house;
    house.moveTo(122, 40);
    house.lineTo(122, 16);
    house.lineTo(140, 4);
    house.lineTo(158, 16);
    house.lineTo(158, 40);
    house.closeSubpath();
    p.drawPath(house);
    p.setBrush(QColor(40, 50, 90));
    p.drawRect(QRectF(130, 22, 20, 18));

    // Boxes first, so the doorway covers the one going in.
    p.save();
    p.setClipRect(QRectF(0, 0, 130, 48));
    for (int i = -1; i < 4; ++i) {
        const qreal x = 4 + i * kBoxSpacing + shift;
        p.setPen(QPen(QColor(110, 70, 20), 1));
        p.setBrush(QColor(225, 170, 90));
        p.drawRect(QRectF(x, 22, 22, 16));
        p.drawLine(QPointF(x + 11, 22), QPointF(x + 11, 38));
        p.setPen(QPen(QColor(30, 80, 200), 1.5));
        p.drawLine(QPointF(x + 4, 27), QPointF(x + 8, 27));
    }
    p.restore();

    // The belt and its rollers, turning with the belt.
    p.setPen(QPen(QColor(50, 50, 60), 1));
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(QRectF(0.5, 38.5, 128, 7), 3.5, 3.5);
    for (int r = 0; r < 6; ++r) {
        const QPointF centre(8 + r * 22.5, 42);
        p.setBrush(QColor(170, 170, 180));
        p.drawEllipse(centre, 2.6, 2.6);
        const qreal angle = qDegreesToRadians(360.0 * (frame % kConveyorFrames) / kConveyorFrames);
        p.drawLine(centre, centre + QPointF(2.6 * qCos(angle), 2.6 * qSin(angle)));
    }
}

constexpr int kGearFrames = 24;

void gear(QPainter& p, const QPointF& centre, qreal radius, int teeth, qreal angle, const QColor& colour)
{
    QPainterPath outline;
    const qreal inner = radius - 4, step = 2 * M_PI / teeth;
    for (int t = 0; t < teeth; ++t) {
        const qreal a = angle + t * step;
        auto at = [&](qreal r, qreal da) { return centre + QPointF(r * qCos(a + da), r * qSin(a + da)); };
        if (t == 0) outline.moveTo(at(inner, -step * 0.5));
        outline.lineTo(at(inner, -step * 0.25));
        outline.lineTo(at(radius, -step * 0.15));
        outline.lineTo(at(radius, step * 0.15));
        outline.lineTo(at(inner, step * 0.25));
        outline.lineTo(at(inner, step * 0.5));
    }
    outline.closeSubpath();
    outline.addEllipse(centre, radius * 0.3, radius * 0.3);
    p.setPen(QPen(colour.darker(170), 1));
    p.setBrush(colour);
    p.drawPath(outline);
}

void paintGears(QPainter& p, int frame)
{
    p.setRenderHint(QPainter::Antialiasing);
    const qreal turn = 2 * M_PI * (frame % kGearFrames) / kGearFrames;
    // Twelve teeth and six: the small gear turns twice per loop, the other way, so both
    // come back to where they started.
    gear(p, QPointF(24, 26), 20, 12, turn, QColor(30, 80, 200));
    gear(p, QPointF(47, 42), 11.5, 6, -2 * turn + M_PI / 6, QColor(250, 180, 40));
}

} // namespace

std::optional<Clip> ClipDeRecurso(int number)
{
    switch (number) {
    case kClipInicio:
        return Clip{QSize(160, 48), kConveyorFrames, 70, &paintConveyor};
    case kClipAcercaDe:
        return Clip{QSize(64, 60), kGearFrames, 70, &paintGears};
    default:
        return std::nullopt;
    }
}

QImage RenderFrame(const Clip& clip, int frame, qreal ratio, const QColor& background)
{
    QImage image(clip.size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(background);
    QPainter p(&image);
    clip.paint(p, clip.frames > 0 ? frame % clip.frames : 0);
    return image;
}

} // namespace talvero::clips
