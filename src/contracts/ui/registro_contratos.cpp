#include "contracts/ui/registro_contratos.h"

#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasContratos() {}

} // namespace talvero::Despachador
