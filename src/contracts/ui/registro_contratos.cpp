#include "contracts/ui/registro_contratos.h"

#include "contracts/ui/ventanasobra.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasContratos()
{
    RegistraVentana<CorvifrmObrasXContrato>(QStringLiteral("CorvifrmObrasXContrato"));
    RegistraVentana<CorvifrmObrasXContratoPagar>(QStringLiteral("CorvifrmObrasXContratoPagar"));
    RegistraVentana<CorvifrmObrasXContratoCambio>(QStringLiteral("CorvifrmObrasXContratoCambio"));
}

} // namespace talvero::Despachador
