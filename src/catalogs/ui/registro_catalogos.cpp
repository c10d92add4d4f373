#include "catalogs/ui/registro_catalogos.h"
#include "catalogs/ui/registro_catalogos_generales.h"

#include "catalogs/ui/frmcattipoproducto.h"
#include "catalogs/ui/frmtipoproducto.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "catalogs/ui/frmagrupproducto.h"
#include "catalogs/ui/frmcatagrupproducto.h"
#include "catalogs/ui/ventananivellinea.h"
#include "catalogs/ui/frmcatlinea.h"
#include "catalogs/ui/frmcatproducto.h"
#include "catalogs/ui/frmproducto.h"

namespace talvero::Despachador {

void RegistraVentanasCatalogos()
{
    // The general catalogs, suppliers and organisational units.
    RegistraVentanasCatalogosGenerales();

    // Genres (GENEROS1) and their printout (GENEROS2).
    RegistraVentana<frmTipoProducto>(QStringLiteral("frmTipoProducto"));
    RegistraVentana<frmCatTipoProducto>(QStringLiteral("frmCatTipoProducto"));
    // Groupers (AGRUPP1/2), units (UNIDINV1/2) and the classification tree (LINSUB1).
    RegistraVentana<frmAgrupProducto>(QStringLiteral("frmAgrupProducto"));
    RegistraVentana<FrmCatAgrupProducto>(QStringLiteral("FrmCatAgrupProducto"));
    RegistraVentana<frmUNIDADINV>(QStringLiteral("frmUNIDADINV"));
    RegistraVentana<frmCatUnidadINV>(QStringLiteral("frmCatUnidadINV"));
    RegistraVentana<frmLINEA>(QStringLiteral("frmLINEA"));
    // The printouts of the tree (LINSUB2) and of the products (Productos2).
    RegistraVentana<frmCatLinea>(QStringLiteral("frmCatLinea"));
    RegistraVentana<frmcatproducto>(QStringLiteral("frmcatproducto"));
    // The products (Productos1).
    RegistraVentana<frmPRODUCTO>(QStringLiteral("frmPRODUCTO"));
}

} // namespace talvero::Despachador
