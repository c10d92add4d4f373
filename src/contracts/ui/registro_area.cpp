// The contracts area at program start: its procedures of the company database and the windows
// its menu options open.
#include "contracts/procedures.h"
#include "contracts/ui/registro_contratos.h"
#include "contracts/ui/registro_proveedores.h"

namespace talvero {
void RegistraArea_contracts()
{
    Despachador::RegistraVentanasContratos();
    Despachador::RegistraVentanasContratosProveedor();
    registerContractsProcedures();
}
} // namespace talvero
