/*
 * Fills the dispatcher's table with the windows of the requests area and gives the request window
 * its print routine. RegistraArea_requests calls it once the area's procedures are registered. No
 * window is created here by name; each line only binds a class to the text that stands for it.
 */
#include "requests/ui/registro_solicitudes.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/formato_solmat.h"
#include "requests/ui/frmconcentradosms.h"
#include "requests/ui/frmgenautosms.h"
#include "requests/ui/frmgenautosms_reporte.h"
#include "requests/ui/frmgenerarconcentradosol.h"
#include "requests/ui/frmimpresionsms.h"
#include "requests/ui/frmlistadosms.h"
#include "requests/ui/simpgestiones.h"
#include "requests/ui/solicautcompras.h"
#include "requests/ui/solicautdireccion.h"
#include "requests/ui/solmaterial.h"

namespace talvero::Despachador {

void RegistraVentanasSolicitudes()
{
    // The template argument is the class and the string is the key. They are written separately,
    // so renaming a class does not change its key, and the compiler does not compare the two.
    RegistraVentana<Formato_SolMat>(QStringLiteral("Formato_SolMat"));
    // The request window (SolMat1; COMPRASSOL in purchasing mode).
    RegistraVentana<Solmaterial>(QStringLiteral("Solmaterial"));
    // The request's reprint (IMPRIMESMS), and the print button of both windows.
    RegistraVentana<frmImpresionSMS>(QStringLiteral("frmImpresionSMS"));
    // Impresion is a static member, so this one assignment serves Solmaterial and its derived
    // reprint window; the routine receives the window to print as its argument.
    Solmaterial::Impresion = ImprimeSolicitudConFormato;
    // Authorisation lists, purchasing intake, their reports, consolidations and reorder history.
    RegistraVentana<SolicAutSubDIRECCION>(QStringLiteral("SolicAutSubDIRECCION"));
    RegistraVentana<SolicAutDIRECCION>(QStringLiteral("SolicAutDIRECCION"));
    RegistraVentana<SolicAutCOMPRASSub>(QStringLiteral("SolicAutCOMPRASSub"));
    RegistraVentana<SImpGestiones>(QStringLiteral("SImpGestiones"));
    RegistraVentana<SImpTiemposG>(QStringLiteral("SImpTiemposG"));
    RegistraVentana<frmListadoSMS>(QStringLiteral("frmListadoSMS"));
    RegistraVentana<frmImpresionConcentradoSMS>(QStringLiteral("frmImpresionConcentradoSMS"));
    RegistraVentana<frmCancelacionConcentradoSMS>(QStringLiteral("frmCancelacionConcentradoSMS"));
    RegistraVentana<frmGenAutoSMS_Reporte>(QStringLiteral("frmGenAutoSMS_Reporte"));
    RegistraVentana<frmLimpiarHistorialPSR>(QStringLiteral("frmLimpiarHistorialPSR"));
    RegistraVentana<frmGenerarConcentradoSol>(QStringLiteral("frmGenerarConcentradoSol"));
    RegistraVentana<frmGenAutoSMS>(QStringLiteral("frmGenAutoSMS"));
    RegistraVentana<frmGenAutoSMS_Prod>(QStringLiteral("frmGenAutoSMS_Prod"));
}

} // namespace talvero::Despachador
