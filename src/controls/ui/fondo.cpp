/*
 * Changes the palette's Window colour and turns on auto-fill, so that Qt paints the background
 * with it.
 */
#include "controls/ui/fondo.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace talvero {

void PintaFondo(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Window, color);
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

} // namespace talvero
