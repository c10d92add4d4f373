// The accounting link at program start: its procedures of the company database and the posting
// windows its menu options open.
#include "accounting/procedures.h"
#include "accounting/ui/registro_polizas.h"

namespace talvero {
void RegistraArea_accounting()
{
    registerAccountingProcedures();
    Despachador::RegistraVentanasPolizas();
}
} // namespace talvero
