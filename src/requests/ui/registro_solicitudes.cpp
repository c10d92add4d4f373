#include "requests/ui/registro_solicitudes.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/formato_solmat.h"

namespace talvero::Despachador {

void RegistraVentanasSolicitudes()
{
    RegistraVentana<Formato_SolMat>(QStringLiteral("Formato_SolMat"));
}

} // namespace talvero::Despachador
