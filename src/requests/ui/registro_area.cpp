// The requests area at program start: the windows its menu options open.
#include "requests/ui/registro_solicitudes.h"

namespace talvero {
void RegistraArea_requests() { Despachador::RegistraVentanasSolicitudes(); }
} // namespace talvero
