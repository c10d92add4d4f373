// The requests area at program start: the windows its menu options open and its procedures of
// the company database.
#include "requests/procedures.h"
#include "requests/ui/registro_solicitudes.h"

namespace talvero {
void RegistraArea_requests()
{
    Despachador::RegistraVentanasSolicitudes();
    registerRequestsProcedures();
}
} // namespace talvero
