// The admin area at program start: its procedures and the windows its menu options open.
#include "admin/procedures.h"
#include "admin/ui/frmagregarempresa.h"
#include "admin/ui/frmdatosempresa.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_admin()
{
    registerAdminProcedures();
    Despachador::RegistraVentana<frmDatosEMPRESA>(QStringLiteral("frmDatosEMPRESA"));
    // Opened by name from the companies list, before any login.
    Despachador::RegistraVentana<frmAgregarEmpresa>(QStringLiteral("frmAgregarEmpresa"));
}
} // namespace talvero
