// The purchasing area at program start: the windows its menu options open and its procedures of
// the company database.
#include "purchasing/procedures.h"
#include "purchasing/ui/registro_compras.h"

namespace talvero {
void RegistraArea_purchasing()
{
    Despachador::RegistraVentanasCompras();
    registerPurchasingProcedures();
}
} // namespace talvero
