#include "catalogs/ui/registro_catalogos_generales.h"

#include "catalogs/ui/catproveedor.h"
#include "catalogs/ui/frmalmacen.h"
#include "catalogs/ui/frmcatalmacen.h"
#include "catalogs/ui/frmcattipoentradasalida.h"
#include "catalogs/ui/frmcattipoimpuesto.h"
#include "catalogs/ui/frmcattipomoneda.h"
#include "catalogs/ui/frmcattipoorigendestino.h"
#include "catalogs/ui/frmpartidasalternas.h"
#include "catalogs/ui/frmtipoentradasalida.h"
#include "catalogs/ui/frmtipoimpuesto.h"
#include "catalogs/ui/frmtipomoneda.h"
#include "catalogs/ui/frmtipoorigendestino.h"
#include "catalogs/ui/mantdirecdepa.h"
#include "catalogs/ui/mantproveedores.h"
#include "catalogs/ui/mantsubdirecdepa.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasCatalogosGenerales()
{
    // Warehouses (Inventario1), movement types (Inventario2), origins and destinations
    // (Inventario3), destinations with an alternate budget item (Inventario9), and the
    // printouts their print buttons open.
    RegistraVentana<frmALMACEN>(QStringLiteral("frmALMACEN"));
    RegistraVentana<frmTipoEntradaSalida>(QStringLiteral("frmTipoEntradaSalida"));
    RegistraVentana<frmTipoOrigenDestino>(QStringLiteral("frmTipoOrigenDestino"));
    RegistraVentana<frmPartidasAlternas>(QStringLiteral("frmPartidasAlternas"));
    RegistraVentana<frmCatAlmacen>(QStringLiteral("frmCatAlmacen"));
    RegistraVentana<frmCatTipoEntradaSalida>(QStringLiteral("frmCatTipoEntradaSalida"));
    RegistraVentana<frmCatTipoOrigenDestino>(QStringLiteral("frmCatTipoOrigenDestino"));
    // Currencies (TipoMon1, TipoMon2) and tax types (TipoIMP1, TipoIMP2).
    RegistraVentana<frmTipoMoneda>(QStringLiteral("frmTipoMoneda"));
    RegistraVentana<frmCatTipoMoneda>(QStringLiteral("frmCatTipoMoneda"));
    RegistraVentana<FrmTipoImpuesto>(QStringLiteral("FrmTipoImpuesto"));
    RegistraVentana<frmCatTipoImpuesto>(QStringLiteral("frmCatTipoImpuesto"));
    // Suppliers (MantProv1) and their listing (MantProv2).
    RegistraVentana<MantProveedores>(QStringLiteral("MantProveedores"));
    RegistraVentana<CatProveedor>(QStringLiteral("CatProveedor"));
    // Directorates with their departments (DIRECCDEPA) and sub-directorates (SUBDIR).
    RegistraVentana<MantDirecDepa>(QStringLiteral("MantDirecDepa"));
    RegistraVentana<MantSubDirecDepa>(QStringLiteral("MantSubDirecDepa"));
}

} // namespace talvero::Despachador
