// The requests area at program start: its procedures and the windows its menu options open.
#include "requests/procedures.h"
#include "requests/ui/registro_solicitudes.h"

namespace talvero {
void RegistraArea_requests()
{
    registerRequestsProcedures();
    Despachador::RegistraVentanasSolicitudes();
}
} // namespace talvero
