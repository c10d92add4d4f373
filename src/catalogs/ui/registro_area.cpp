// The catalogs at program start: their procedures and the windows their menu options open.
#include "catalogs/procedures.h"
#include "catalogs/ui/registro_catalogos.h"

namespace talvero {
void RegistraArea_catalogs()
{
    registerCatalogsProcedures();
    Despachador::RegistraVentanasCatalogos();
}
} // namespace talvero
