#include "purchasing/ui/registro_compras.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/formato_ordencompra.h"

namespace talvero::Despachador {

void RegistraVentanasCompras()
{
    RegistraVentana<Formato_OrdenCompra>(QStringLiteral("Formato_OrdenCompra"));
}

} // namespace talvero::Despachador
