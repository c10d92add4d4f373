// The admin area at program start: its procedures and the windows its menu options open.
#include "admin/procedures.h"
#include "admin/ui/frmagregarempresa.h"
#include "admin/ui/frmdatosempresa.h"
#include "admin/ui/frminicializabase.h"
#include "admin/ui/frmprogramadorrespaldos.h"
#include "admin/ui/frmregenerarsaldos.h"
#include "admin/ui/frmsqlserver.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_admin()
{
    registerAdminProcedures();
    Despachador::RegistraVentana<frmDatosEMPRESA>(QStringLiteral("frmDatosEMPRESA"));
    // Opened by name from the companies list, before any login.
    Despachador::RegistraVentana<frmAgregarEmpresa>(QStringLiteral("frmAgregarEmpresa"));
    Despachador::RegistraVentana<frmRegenerarSaldos>(QStringLiteral("frmRegenerarSaldos"));
    Despachador::RegistraVentana<frmSQLServer>(QStringLiteral("SQLServer"));
    Despachador::RegistraVentana<frmInicializaBase>(QStringLiteral("frmInicializaBase"));
    Despachador::RegistraVentana<frmProgramadorRespaldos>(QStringLiteral("frmProgramadorRespaldos"));
}
} // namespace talvero
