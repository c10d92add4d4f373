#include "purchasing/ui/registro_compras.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/formato_ordencompra.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencomprad.h"
#include "purchasing/ui/sreimprimeoc.h"

namespace talvero::Despachador {

void RegistraVentanasCompras()
{
    RegistraVentana<Formato_OrdenCompra>(QStringLiteral("Formato_OrdenCompra"));
    RegistraVentana<SGenSolCOT>(QStringLiteral("SGenSolCOT"));
    RegistraVentana<SolCotizacion>(QStringLiteral("SolCotizacion"));
    RegistraVentana<SCuadroCot>(QStringLiteral("SCuadroCot"));
    // OrdenCOMPRA1 and mnuReimprimirOC; the direct order opens by its name from the request window.
    RegistraVentana<SOrdenCOMPRA>(QStringLiteral("SOrdenCOMPRA"));
    RegistraVentana<SReimprimeOC>(QStringLiteral("SReimprimeOC"));
    RegistraVentana<SOrdenCOMPRAD>(QStringLiteral("SOrdenCOMPRAD"));
}

} // namespace talvero::Despachador
