/*
 * Runs every action between lee and muestra; abre, being pure virtual, waits for a call after
 * construction.
 */
#include "controls/ui/ventanapaso.h"

#include "core/ui/al_abrir.h"

namespace talvero {

VentanaPaso::VentanaPaso(QWidget* parent) : QWidget(parent)
{
    AbreCentrada(this, [this] { paso([this] { abre(); }); });
}

void VentanaPaso::paso(const std::function<void()>& accion)
{
    lee();
    accion();
    muestra();
}

} // namespace talvero
