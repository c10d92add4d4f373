// The administration area's procedures of the company database, registered by name.
#include "admin/procedures.h"

#include "admin/datosempresa.h"
#include "core/db/procedures.h"

namespace talvero {

void registerAdminProcedures()
{
    registraProcedimientosDatosEmpresa();
}

} // namespace talvero
