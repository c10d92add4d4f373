#include "purchasing/ui/registro_compras.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/formato_ordencompra.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"

namespace talvero::Despachador {

void RegistraVentanasCompras()
{
    RegistraVentana<Formato_OrdenCompra>(QStringLiteral("Formato_OrdenCompra"));
    RegistraVentana<SGenSolCOT>(QStringLiteral("SGenSolCOT"));
    RegistraVentana<SolCotizacion>(QStringLiteral("SolCotizacion"));
    RegistraVentana<SCuadroCot>(QStringLiteral("SCuadroCot"));
}

} // namespace talvero::Despachador
