// The controls' pictures (see pictures.h). Drawn on a 16-unit grid; no pixel is pure white or
// magenta, the mask colours the toolbar's buttons use.
#include "controls/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace talvero::pictures {

namespace {

// Paints small pictures in code onto transparent images at the pixel ratio asked for. The public
// functions make a canvas, open a Pen on it and draw in logical units, so one set of coordinates
// serves every ratio. The private shape helpers share that painter and may leave their pen and
// brush behind, so each sets its own before drawing. Layers depend on the order of calls: the
// sheet comes first, and a badge or pencil goes over it.
const QColor kInk(20, 20, 60);
const QColor kPaper(254, 254, 246);
const QColor kBlue(30, 80, 200);
const QColor kGreen(20, 150, 40);
const QColor kRed(205, 30, 30);
const QColor kYellow(250, 200, 30);
const QColor kGrey(120, 120, 130);

// A blank picture of the logical size, and a painter on it in logical units.
QImage canvas(QSize size, qreal ratio)
{
    // The buffer grows by the ratio and is then tagged with it, so 16 by 16 at ratio 1.5 holds 24
    // by 24 pixels yet is still drawn on as 16 by 16. The fill is needed because a new QImage
    // starts with undefined contents.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Holds an antialiasing painter open on one image. The painter keeps pointing at that image, so
// the image must be created first and stay in place while the Pen lives.
struct Pen {
    QPainter p;
    explicit Pen(QImage& image) : p(&image) { p.setRenderHint(QPainter::Antialiasing); }
    void stroke(const QColor& c, qreal width = 1.2)
    {
        p.setPen(QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
};

// A sheet of paper with a folded corner, the base of several pictures.
void sheet(QPainter& p)
{
    // Half-unit coordinates keep lines one unit wide sharp at ratio 1: the edge at x 2.5 covers
    // exactly the pixel from 2 to 3.
    QPainterPath page;
    page.moveTo(2.5, 1.5);
    page.lineTo(9.5, 1.5);
    page.lineTo(12.5, 4.5);
    page.lineTo(12.5, 14.5);
    page.lineTo(2.5, 14.5);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(page);
    p.drawLine(QPointF(9.5, 1.5), QPointF(9.5, 4.5));
    p.drawLine(QPointF(9.5, 4.5), QPointF(12.5, 4.5));
    p.setPen(QPen(kGrey, 0.8));
    for (qreal y : {6.5, 8.5, 10.5})
        p.drawLine(QPointF(4.5, y), QPointF(10.5, y));
}

// A round badge at the bottom right with a sign on it.
void badge(QPainter& p, const QColor& colour, bool plus, bool cross = false)
{
    p.setPen(QPen(colour.darker(140), 0.8));
    p.setBrush(colour);
    // The circle reaches 15.5, and half of its 0.8 outline brings it to 15.9, just inside the
    // 16-unit grid.
    p.drawEllipse(QPointF(11.5, 11.5), 4, 4);
    p.setPen(QPen(kPaper, 1.6, Qt::SolidLine, Qt::RoundCap));
    if (cross) {
        p.drawLine(QPointF(9.7, 9.7), QPointF(13.3, 13.3));
        p.drawLine(QPointF(13.3, 9.7), QPointF(9.7, 13.3));
        return;
    }
    // The level stroke alone reads as a minus; the upright makes it a plus.
    p.drawLine(QPointF(9.3, 11.5), QPointF(13.7, 11.5));
    if (plus) p.drawLine(QPointF(11.5, 9.3), QPointF(11.5, 13.7));
}

// One or two triangles pointing left or right, with or without a bar, for the four
// navigation buttons.
void arrows(QPainter& p, bool right, bool bar)
{
    p.setPen(QPen(kBlue.darker(150), 0.8));
    p.setBrush(kBlue);
    // The direction follows from which x is larger: tip 12.5 with base 5 points right, tip 3.5
    // with base 11 points left.
    auto triangle = [&](qreal tip, qreal base) {
        QPolygonF shape;
        shape << QPointF(tip, 8) << QPointF(base, 3) << QPointF(base, 13);
        p.drawPolygon(shape);
    };
    if (right) {
        // The bar needs room, so the triangle then ends at 11.5 and the bar starts at 11.8.
        triangle(bar ? 11.5 : 12.5, bar ? 4.5 : 5);
        if (bar) p.drawRect(QRectF(11.8, 3, 2.2, 10));
    } else {
        triangle(bar ? 4.5 : 3.5, bar ? 11.5 : 11);
        if (bar) p.drawRect(QRectF(2, 3, 2.2, 10));
    }
}

void pencil(QPainter& p)
{
    p.save();
    // The pencil is drawn lying along the x axis around the origin and turned 45 degrees
    // clockwise, so its point at x 7 lands near (13, 13). The surrounding save and restore keep
    // the turn from reaching later drawing.
    p.translate(8, 8);
    p.rotate(45);
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kYellow);
    p.drawRect(QRectF(-7, -2, 10, 4));
    p.setBrush(QColor(240, 150, 150));
    p.drawRect(QRectF(-8.5, -2, 1.5, 4));
    QPolygonF tip;
    tip << QPointF(3, -2) << QPointF(7, 0) << QPointF(3, 2);
    p.setBrush(QColor(235, 205, 160));
    p.drawPolygon(tip);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(6.4, 0), 0.7, 0.7);
    p.restore();
}

void magnifier(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(200, 230, 250));
    p.drawEllipse(QPointF(6.5, 6.5), 4.5, 4.5);
    p.setPen(QPen(QColor(130, 80, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The lens rim lies near 9.7 on the diagonal (6.5 + 4.5 × 0.71), so a thick handle starting at
    // 10 joins it.
    p.drawLine(QPointF(10, 10), QPointF(14, 14));
}

void floppy(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBlue);
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    // This slot lies on the paper panel just drawn and would be hidden if it came earlier.
    p.setBrush(kGrey);
    p.drawRect(QRectF(9, 2.5, 2, 3));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3.5, 9, 9, 5.5));
}

void door(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(150, 95, 45));
    p.drawRect(QRectF(2.5, 1.5, 8, 13));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(8.5, 8.5), 0.8, 0.8);
    // The arrow starts on the door and runs past its edge at 10.5, so it has to follow the door.
    p.setPen(QPen(kGreen.darker(120), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(9, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(12.5, 5.8), QPointF(14.7, 8));
    p.drawLine(QPointF(12.5, 10.2), QPointF(14.7, 8));
}

void another(QPainter& p)
{
    // The rear sheet is drawn first, to the right and up, and the front one covers part of it.
    // Each shift is undone before the next, otherwise the two would add up.
    p.save();
    p.translate(2, -1);
    sheet(p);
    p.restore();
    p.save();
    p.translate(-1, 1);
    sheet(p);
    p.restore();
    p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5, 11.5), QPointF(13, 11.5));
    p.drawLine(QPointF(10.5, 9), QPointF(13.3, 11.5));
    p.drawLine(QPointF(10.5, 14), QPointF(13.3, 11.5));
}

void cancelSign(QPainter& p)
{
    p.setPen(QPen(kRed.darker(140), 1));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(8, 8), 6.5, 6.5);
    p.setPen(QPen(kPaper, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
    p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
}

} // namespace

QImage BarraPicture(barra::Boton boton, qreal ratio)
{
    QImage image = canvas(QSize(16, 16), ratio);
    Pen pen(image);
    QPainter& p = pen.p;
    switch (boton) {
    case barra::Alta:
        sheet(p), badge(p, kGreen, true);
        break;
    case barra::Baja:
        sheet(p), badge(p, kRed, false);
        break;
    case barra::Cambio:
        sheet(p), pencil(p);
        break;
    case barra::Inicio:
        arrows(p, false, true);
        break;
    case barra::Anterior:
        arrows(p, false, false);
        break;
    case barra::Siguiente:
        arrows(p, true, false);
        break;
    case barra::Fin:
        arrows(p, true, true);
        break;
    case barra::Localizar:
        magnifier(p);
        break;
    case barra::Otro:
        another(p);
        break;
    case barra::Guardar:
        floppy(p);
        break;
    case barra::Cerrar:
        door(p);
        break;
    case barra::Cancelar:
        cancelSign(p);
        break;
    // A value that is no button gives a transparent picture, not a null one.
    default:
        break;
    }
    return image;
}

QImage TipIcon(balloon::Icono icono, qreal ratio)
{
    QImage image = canvas(QSize(16, 16), ratio);
    // Without an icon the caller still gets a blank image of the usual size.
    if (icono == balloon::SinIcono) return image;
    Pen pen(image);
    QPainter& p = pen.p;
    // Values from balloon::Info up are a second style of the same three signs, with flat fills.
    // Subtracting the base lets both styles share the code below, so the signs must keep the same
    // order in both runs of the enum.
    const bool older = icono >= balloon::Info;
    const int kind = older ? icono - balloon::Info : icono; // 0 information, 1 error, 2 exclamation
    if (kind == 2) {
        QPolygonF triangle;
        triangle << QPointF(8, 1) << QPointF(15, 14.5) << QPointF(1, 14.5);
        p.setPen(QPen(older ? kInk : QColor(170, 120, 0), 1));
        p.setBrush(older ? QColor(255, 255, 0) : kYellow);
        p.drawPolygon(triangle);
        p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 5.5), QPointF(8, 10));
        // With a round cap a single point becomes a dot as wide as the pen.
        p.drawPoint(QPointF(8, 12.6));
        return image;
    }
    const QColor fill = kind == 0 ? (older ? QColor(0, 0, 200) : kBlue) : (older ? QColor(230, 0, 0) : kRed);
    if (older) {
        p.setPen(QPen(kInk, 1));
        p.setBrush(fill);
    } else {
        // The bright spot sits up and left of the circle's centre at (8, 8), so the ball looks lit
        // from the top left.
        QRadialGradient shine(QPointF(6, 5), 9);
        shine.setColorAt(0, fill.lighter(160));
        shine.setColorAt(1, fill);
        p.setPen(QPen(fill.darker(150), 1));
        p.setBrush(shine);
    }
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setPen(QPen(kPaper, kind == 0 ? 2 : 2.2, Qt::SolidLine, Qt::RoundCap));
    if (kind == 0) {
        p.drawPoint(QPointF(8, 4.5));
        p.drawLine(QPointF(8, 7.5), QPointF(8, 12));
    } else {
        p.drawLine(QPointF(5.3, 5.3), QPointF(10.7, 10.7));
        p.drawLine(QPointF(10.7, 5.3), QPointF(5.3, 10.7));
    }
    return image;
}

QImage TipClose(bool pressed, qreal ratio)
{
    QImage image = canvas(QSize(16, 16), ratio);
    Pen pen(image);
    QPainter& p = pen.p;
    // A pressed button moves half a unit right and down. The cross is placed from the box's
    // centre, so it follows from (7.5, 7.5) to (8, 8).
    const QRectF box = pressed ? QRectF(1.5, 1.5, 13, 13) : QRectF(1, 1, 13, 13);
    p.setPen(QPen(pressed ? kInk : kGrey, 1));
    p.setBrush(pressed ? QColor(225, 200, 120) : QColor(250, 246, 214));
    p.drawRoundedRect(box, 3, 3);
    p.setPen(QPen(pressed ? kRed.darker(130) : kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = box.center();
    p.drawLine(c + QPointF(-3, -3), c + QPointF(3, 3));
    p.drawLine(c + QPointF(3, -3), c + QPointF(-3, 3));
    return image;
}

QImage SliderThumb(qreal ratio)
{
    QImage image = canvas(QSize(12, 20), ratio);
    Pen pen(image);
    QPainter& p = pen.p;
    QPolygonF shape;
    shape << QPointF(1, 1) << QPointF(11, 1) << QPointF(11, 13) << QPointF(6, 19) << QPointF(1, 13);
    QLinearGradient shade(0, 0, 12, 0);
    shade.setColorAt(0, QColor(225, 235, 252));
    shade.setColorAt(1, QColor(150, 175, 225));
    p.setPen(QPen(QColor(0, 60, 115), 1));
    p.setBrush(shade);
    p.drawPolygon(shape);
    p.setPen(QPen(QColor(0, 60, 115, 120), 0.8));
    for (qreal x : {4.5, 6.5, 8.5})
        p.drawLine(QPointF(x, 4), QPointF(x, 10));
    return image;
}

QImage SliderRail(int length, qreal ratio)
{
    // A short, zero or negative length is raised to 8, so the image can be longer than asked for.
    length = std::max(length, 8);
    QImage image = canvas(QSize(length, 8), ratio);
    Pen pen(image);
    QPainter& p = pen.p;
    p.setPen(QPen(QColor(120, 135, 170), 1));
    p.setBrush(QColor(214, 222, 240));
    // Half a unit is left at each end for the outline: length 100 spans 0.5 to 99.5.
    p.drawRoundedRect(QRectF(0.5, 1.5, length - 1, 4), 2, 2);
    p.setPen(QPen(QColor(0, 60, 115), 1));
    p.drawLine(QPointF(1.5, 2.5), QPointF(length - 1.5, 2.5));
    return image;
}

QImage ProgramIcon(int size, qreal ratio)
{
    QImage image = canvas(QSize(size, size), ratio);
    Pen pen(image);
    QPainter& p = pen.p;
    // From here on 16 units span the icon at every size, pen widths included: at size 32 a unit is
    // 2 logical pixels.
    p.scale(size / 16.0, size / 16.0);
    // The tile.
    QLinearGradient tile(0, 0, 0, 16);
    tile.setColorAt(0, QColor(60, 120, 200));
    tile.setColorAt(1, QColor(25, 70, 140));
    p.setPen(QPen(QColor(15, 45, 95), 0.6));
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    // The ledger page with its lines.
    p.setPen(QPen(kGrey, 0.4));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 2.5, 10, 11));
    p.setPen(QPen(QColor(150, 170, 200), 0.5));
    // Draws four lines, at y 5, 7, 9 and 11.
    for (qreal y = 5; y < 13; y += 2)
        p.drawLine(QPointF(4, y), QPointF(12, y));
    // A rising column and a check mark.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // The three columns share a foot at 12.5 (9 + 3.5, 7 + 5.5, 5 + 7.5), so only their tops rise.
    p.drawRect(QRectF(4.5, 9, 1.6, 3.5));
    p.drawRect(QRectF(7, 7, 1.6, 5.5));
    p.setBrush(kYellow);
    p.drawRect(QRectF(9.5, 5, 1.6, 7.5));
    p.setPen(QPen(kRed, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(9, 13.5), QPointF(11, 15), QPointF(14.5, 10.5)}));
    return image;
}

} // namespace talvero::pictures
