// The windows of core and of the main-window area that options open, registered when the main
// window is made (again at each session: a registration replaces the one before). Later areas
// register theirs in a RegistraVentanas<Area>() of their own.
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/frmcambiarpass.h"
#include "core/ui/frmpasswordsupervisor.h"
#include "mainwin/ui/administracion_ui.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasPrincipal()
{
    // The session's own windows: the user's passcode, the process date, the supervisor passcode.
    RegistraVentana<frmCambiarPass>(QStringLiteral("frmCambiarPass"));
    RegistraVentana<frmCambiaFechaProceso>(QStringLiteral("frmCambiaFechaProceso"));
    RegistraVentana<frmPasswordSupervisor>(QStringLiteral("frmPasswordSupervisor"));
    // Users, groups, rights, the menu editor and the connected users.
    Administracion::RegistraVentanasAdministracion();
}

} // namespace talvero::Despachador
