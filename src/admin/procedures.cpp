// The administration area's procedures of the company database, registered by name.
#include "admin/procedures.h"

#include "admin/datosempresa.h"
#include "admin/regenera.h"
#include "core/db/procedures.h"

namespace talvero {

void registerAdminProcedures()
{
    registraProcedimientosDatosEmpresa();
    RegenerarSaldos::registraProcedimiento();
}

} // namespace talvero
