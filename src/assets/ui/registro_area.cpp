// The fixed-asset area at program start: its procedures and the windows its menu options open.
#include "assets/procedures.h"
#include "assets/ui/catalogos_activos_ui.h"
#include "assets/ui/clasificacion_ui.h"
#include "assets/ui/frmactivo.h"
#include "assets/ui/frmactivo_buscar.h"
#include "assets/ui/frmactivo_historial.h"
#include "assets/ui/frmactivo_movimientos.h"
#include "assets/ui/frmactivo_reportesmov.h"
#include "assets/ui/frmactivo_resguardo.h"
#include "assets/ui/frmactivo_resguardoimp.h"
#include "assets/ui/frmactivo_resguardomtto.h"
#include "assets/ui/frmactivorep.h"
#include "assets/ui/frmactivos_consulta.h"
#include "assets/ui/personal_ui.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
// Runs once the asset area is to be made available: the area's procedures are registered first,
// then each window class is handed to Despachador together with a text name. From then on the
// windows are reached through that name instead of through their headers, so the code that opens
// one needs no include of its class. Nothing is built or shown here, and no result is returned or
// checked.
void RegistraArea_assets()
{
    registerAssetsProcedures();
    // The template argument picks the class and the string is the name it is asked for by; the
    // compiler does not tie the two together. Renaming a class therefore still compiles with the
    // old string, so change both, along with the callers that open the window by name.
    Despachador::RegistraVentana<frmActivo_Grupo>(QStringLiteral("frmActivo_Grupo"));
    Despachador::RegistraVentana<frmActivo_SubGrupo>(QStringLiteral("frmActivo_SubGrupo"));
    Despachador::RegistraVentana<frmUbicaciones>(QStringLiteral("frmUbicaciones"));
    Despachador::RegistraVentana<frmActivo_Clasificacion>(QStringLiteral("frmActivo_Clasificacion"));
    Despachador::RegistraVentana<frmActivo_Personal>(QStringLiteral("frmActivo_Personal"));
    // Not only a menu matter: the employee catalog's print button opens this window by exactly
    // this text.
    Despachador::RegistraVentana<frmActivo_PersonalImp>(QStringLiteral("frmActivo_PersonalImp"));
    Despachador::RegistraVentana<frmActivo>(QStringLiteral("frmActivo"));
    Despachador::RegistraVentana<frmActivo_Buscar>(QStringLiteral("frmActivo_Buscar"));
    Despachador::RegistraVentana<frmActivo_Movimientos>(QStringLiteral("frmActivo_Movimientos"));
    Despachador::RegistraVentana<frmActivo_Bodega>(QStringLiteral("frmActivo_Bodega"));
    Despachador::RegistraVentana<frmActivos_Historial>(QStringLiteral("frmActivos_Historial"));
    Despachador::RegistraVentana<frmActivo_Rep_Mov>(QStringLiteral("frmActivo_Rep_Mov"));
    Despachador::RegistraVentana<frmActivo_Rep_Ubc>(QStringLiteral("frmActivo_Rep_Ubc"));
    Despachador::RegistraVentana<frmActivos_Consulta>(QStringLiteral("frmActivos_Consulta"));
    Despachador::RegistraVentana<frmActivoRep>(QStringLiteral("frmActivoRep"));
    Despachador::RegistraVentana<frmActivo_ResguardoImp>(QStringLiteral("frmActivo_ResguardoImp"));
    Despachador::RegistraVentana<frmActivo_Resguardo>(QStringLiteral("frmActivo_Resguardo"));
    Despachador::RegistraVentana<frmActivo_ResguardoMttoCompartidos>(
        QStringLiteral("frmActivo_ResguardoMttoCompartidos"));
    Despachador::RegistraVentana<frmActivo_ResguardoMtto>(QStringLiteral("frmActivo_ResguardoMtto"));
}
} // namespace talvero
