// The controls' own pictures, painted in code so they stay sharp at any screen scale: the
// record toolbar's twelve button pictures, the balloon tip's icons and close button, and the
// slider's thumb and rail. Each comes at the device pixel ratio asked for, on a transparent
// background, in logical sizes of the original pictures (16 × 16 for buttons and icons).
#pragma once

#include "controls/balloonlayout.h"
#include "controls/recordbar.h"

#include <QImage>

namespace talvero::pictures {

QImage BarraPicture(barra::Boton boton, qreal ratio = 1.0);
QImage TipIcon(balloon::Icono icono, qreal ratio = 1.0);
QImage TipClose(bool pressed, qreal ratio = 1.0);
// A thumb that points down at a horizontal rail (12 × 20).
QImage SliderThumb(qreal ratio = 1.0);
// A horizontal groove of the given length (8 pixels high).
QImage SliderRail(int length, qreal ratio = 1.0);

// The program's own icon, on every window and message box: a ledger page with a rising column
// and a check mark on a blue tile, `size` logical pixels square.
QImage ProgramIcon(int size, qreal ratio = 1.0);

} // namespace talvero::pictures
