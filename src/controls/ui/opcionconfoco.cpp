// The option buttons' colours and keys (see opcionconfoco.h).
#include "controls/ui/opcionconfoco.h"

#include "controls/ui/fondo.h"

#include <QColor>
#include <QEvent>
#include <QKeyEvent>
#include <QPalette>
#include <QWidget>

namespace talvero {

namespace {

// Colours an option button by its focus and reads Enter and Esc for its window. PreparaOpcion sets
// the resting colour and routes the events to the window's event filter, which has to hand them to
// PintaOpcion and PasoEnterEsc.
const QColor kConFoco(0, 255, 0);
const QColor kSinFoco(0xF5, 0xF5, 0xF5);

void pinta(QWidget* opcion, const QColor& color, ConMarca marca)
{
    PintaFondo(opcion, color);
    if (marca == ConMarca::No) return;
    // The palette is read again after PintaFondo, so its new Window colour survives when Base is
    // changed.
    QPalette p = opcion->palette();
    p.setColor(QPalette::Base, color);
    opcion->setPalette(p);
}

} // namespace

void PreparaOpcion(QWidget* opcion, QObject* ventana, ConMarca marca)
{
    pinta(opcion, kSinFoco, marca);
    opcion->installEventFilter(ventana);
}

void PintaOpcion(QWidget* opcion, const QEvent* event, ConMarca marca)
{
    if (event->type() == QEvent::FocusIn) pinta(opcion, kConFoco, marca);
    if (event->type() == QEvent::FocusOut) pinta(opcion, kSinFoco, marca);
}

std::optional<bool> PasoEnterEsc(const QEvent* event)
{
    // The type is checked first because the cast below holds only for key events.
    if (event->type() != QEvent::KeyPress) return std::nullopt;
    const int tecla = static_cast<const QKeyEvent*>(event)->key();
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) return true;
    if (tecla == Qt::Key_Escape) return false;
    return std::nullopt;
}

} // namespace talvero
