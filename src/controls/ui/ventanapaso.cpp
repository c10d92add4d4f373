#include "controls/ui/ventanapaso.h"

#include "core/ui/ventanas.h"

namespace talvero {

void VentanaPaso::paso(const std::function<void()>& accion)
{
    lee();
    accion();
    muestra();
}

void VentanaPaso::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (abierta_) return;
    abierta_ = true;
    GLOBALES::CentraForma(this);
    paso([this] { abre(); });
}

} // namespace talvero
