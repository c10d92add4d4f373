#include "requests/ui/registro_solicitudes.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/formato_solmat.h"
#include "requests/ui/solmaterial.h"

namespace talvero::Despachador {

void RegistraVentanasSolicitudes()
{
    RegistraVentana<Formato_SolMat>(QStringLiteral("Formato_SolMat"));
    // The request window (SolMat1; COMPRASSOL in purchasing mode).
    RegistraVentana<Solmaterial>(QStringLiteral("Solmaterial"));
}

} // namespace talvero::Despachador
