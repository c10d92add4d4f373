/*
 * Clears each new pixmap to transparent first, because a fresh QPixmap has undefined contents,
 * then lets the caller's function paint.
 */
#include "mainwin/ui/dibujo.h"

#include <QPainter>

namespace talvero {

QPixmap Dibujo(int lado, const QPen& pluma, const QColor& relleno, const std::function<void(QPainter&)>& dibuja)
{
    QPixmap pixmap(lado, lado);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(pluma);
    p.setBrush(relleno);
    dibuja(p);
    return pixmap;
}

} // namespace talvero
