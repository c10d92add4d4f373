// The small pictures the program draws itself (the login's key, a company's building).
#pragma once

#include <QColor>
#include <QPen>
#include <QPixmap>
#include <functional>

class QPainter;

namespace talvero {

// A square picture of `lado` points on a transparent ground, drawn with smooth edges by `dibuja`,
// which starts with the pen `pluma` and the fill `relleno`.
QPixmap Dibujo(int lado, const QPen& pluma, const QColor& relleno, const std::function<void(QPainter&)>& dibuja);

} // namespace talvero
