#include "catalogs/ui/registro_catalogos.h"
#include "catalogs/ui/registro_catalogos_generales.h"

#include "catalogs/ui/frmcattipoproducto.h"
#include "catalogs/ui/frmtipoproducto.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasCatalogos()
{
    // The general catalogs, suppliers and organisational units.
    RegistraVentanasCatalogosGenerales();

    // Genres (GENEROS1) and their printout (GENEROS2).
    RegistraVentana<frmTipoProducto>(QStringLiteral("frmTipoProducto"));
    RegistraVentana<frmCatTipoProducto>(QStringLiteral("frmCatTipoProducto"));
}

} // namespace talvero::Despachador
