// The windows of core and of the main-window area that options open, registered once when the
// main window is made. (Later areas register theirs in a RegistraVentanas<Area>() of their own.)
#include "mainwin/ui/administracion_ui.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasPrincipal()
{
    static bool hecho = false;
    if (hecho) return;
    hecho = true;
    // Users, groups, rights, the menu editor and the connected users.
    Administracion::RegistraVentanasAdministracion();
}

} // namespace talvero::Despachador
