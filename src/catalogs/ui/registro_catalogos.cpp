#include "catalogs/ui/registro_catalogos.h"

#include "catalogs/ui/frmcattipoproducto.h"
#include "catalogs/ui/frmtipoproducto.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasCatalogos()
{
    // Genres (GENEROS1) and their printout (GENEROS2).
    RegistraVentana<frmTipoProducto>(QStringLiteral("frmTipoProducto"));
    RegistraVentana<frmCatTipoProducto>(QStringLiteral("frmCatTipoProducto"));
}

} // namespace talvero::Despachador
