/*
 * Registers the supplier-contract windows and the investment-type window with the option
 * dispatcher, each class under a text equal to its class name.
 */
#include "contracts/ui/registro_proveedores.h"

#include "contracts/ui/ventanascontratos.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasContratosProveedor()
{
    RegistraVentana<corvifrmobrasxcontratotipos>(QStringLiteral("corvifrmobrasxcontratotipos"));
    RegistraVentana<frmContratos>(QStringLiteral("frmContratos"));
    RegistraVentana<frmContratosRep>(QStringLiteral("frmContratosRep"));
}

} // namespace talvero::Despachador
