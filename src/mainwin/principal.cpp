/*
 * Holds the main window's start and end steps and a fixed table of lookup descriptions. The steps
 * take no parameters: they work on the session globals, so loading fills gDirectorioPrograma,
 * while closing needs gUsuarioID and gCnn as the session left them. The catalogue list depends on
 * neither and can be asked for at any time.
 */
#include "mainwin/principal.h"

#include "core/globales.h"
#include "core/sesion/inicio.h"
#include "core/platform/settings.h"
#include "core/sesion/session.h"

namespace talvero::Principal {

// The alias lets one table serve two lookups with different keys: GEN_DirecDepa is keyed by
// DYD_ClaveDire, width 4, and again as DEPARTAMENTO by DYD_ClaveDepa, width 10. Entries may carry
// more than two columns.
QStringList CatalogosSAdo()
{
    return {
        QStringLiteral("GEN_Proveedor|PRO_CLAVE,5|PRO_Nombre,80"),
        QStringLiteral("GEN_Tipomoneda|TIM_Clave,2|TIM_Descripcion,30"),
        QStringLiteral("GEN_TipoImpuesto|TII_Clave,2|TII_Descripcion,30"),
        QStringLiteral("GEN_Unidad|UNI_Clave,2|UNI_Descripcion,20"),
        QStringLiteral("GEN_Producto|PRD_Codigo,30|PRD_Descripcion,100"),
        QStringLiteral("GEN_AgrupadorProducto|AGP_Clave,2|AGP_Descripcion,50"),
        QStringLiteral("GEN_TipoProducto|TIP_Clave,2|TIP_Descripcion,50"),
        QStringLiteral("GEN_Linea|LIN_Clave,4|LIN_Descripcion,50"),
        QStringLiteral("GEN_SubLinea|SLI_Clave,5|SLI_Descripcion,50"),
        QStringLiteral("GEN_SubSubLinea|SSL_Clave,4|SSL_Descripcion,50"),
        QStringLiteral("GEN_SubSubSubLinea|SSS_Clave,4|SSS_Descripcion,50"),
        QStringLiteral("GEN_SubDirecDepa|SDD_ClaveSubDire,4|SDD_NombreSD,40|SDD_TitularSD,60|SDD_ClaveDire,4"),
        QStringLiteral("GEN_DirecDepa|DYD_ClaveDire,4|DYD_NombreDD,40|DYD_TitularDD,60"),
        QStringLiteral("DEPARTAMENTO,GEN_DirecDepa|DYD_ClaveDepa,10|DYD_NombreDD,40|DYD_TitularDD,60"),
        QStringLiteral("COM_PersonalCOMPRAS|PCO_Clave,3|PCO_Nombre,40"),
        QStringLiteral("GEN_Area|CAT_Clave,4|CAT_Descripcion,50"),
        QStringLiteral("GEN_Personal|CAT_Clave,6|CAT_Nombre,50"),
        QStringLiteral("INV_Activo|ACT_Clave,6|ACT_Descripcion,100"),
        QStringLiteral("INVENTARIO,INV_Activo|ACT_Inventario,15|ACT_Descripcion,50"),
        QStringLiteral("INV_Bodega|ACT_Clave,4|ACT_Descripcion,50"),
        QStringLiteral("GEN_Grupo|LIN_Clave,4|LIN_Descripcion,50"),
        QStringLiteral("GEN_SubGrupo|SLI_Clave,4|SLI_Descripcion,50"),
        QStringLiteral("INV_Clasificacion|CLS_Clave,4|CLS_Descripcion,50"),
        QStringLiteral("INV_Almacen|ALM_CLAVE,4|ALM_NOMBRE,50"),
        QStringLiteral("INV_Ubicaciones|UBI_Clave,4|UBI_Descripcion,50"),
        QStringLiteral("INV_TipoOrigenDestino,INV_TipoOrigenDestino|TOD_CLave,4|TOD_Descripcion,50"),
        QStringLiteral("COM_FormaPago|PAG_FormaPago,4|PAG_Descripcion, 50"),
    };
}

void CargaVentanaPrincipal()
{
    gDirectorioPrograma = DirectorioPrograma();
    // Needs the global assigned just above, as that is the value stored.
    SaveSetting(QStringLiteral("Generales"), QStringLiteral("Directorio"), gDirectorioPrograma);
    SaveSetting(QStringLiteral("Generales"), QStringLiteral("Programa"), QStringLiteral("Talvero2022.EXE"));
}

void CierraSesion()
{
    // Only exceptions derived from std::exception are absorbed; when one is caught, the steps
    // after the block still run.
    try {
        // A connection the server already closed (session ended) has nobody left to tell.
        if (gCnn.isOpen()) GLOBALES::EjecutaComando(gCnn, true, QStringLiteral("AU_CierraSesion"), {gUsuarioID});
    } catch (const std::exception&) {
    }
    // Stays outside the try so that it is reached both when the connection was already closed and
    // when the procedure call failed.
    SueltaCandadoSesion();
    gCnn.close();
}

} // namespace talvero::Principal
