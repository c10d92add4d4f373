// The purchasing area at program start: its procedures of the company database and the windows
// its menu options open.
#include "purchasing/procedures.h"
#include "purchasing/ui/registro_compras.h"

namespace talvero {
void RegistraArea_purchasing()
{
    registerPurchasingProcedures();
    Despachador::RegistraVentanasCompras();
}
} // namespace talvero
