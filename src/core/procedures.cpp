#include "core/procedures.h"

#include "core/db/procedures.h"

#include "core/documento/globales_bitacora.h"
#include "core/acceso/login.h"
#include "core/sesion/procedimientos_sesion.h"

namespace talvero {

void registerCoreProcedures()
{
    // Process date, supervisor passcode, code-structure levels, and the amounts of a purchase
    // order by account and cost centre (print helpers), which follow the company's parameters.
    registraProcedimientosSesion();
    // Session rows of the connected users (login and main window).
    registerLoginProcedures();
    // The activity log.
    db::registerProcedure(QStringLiteral("BIT_InsertarRegistroBitacora"), GLOBALES::procBitInsertarRegistroBitacora);
}

} // namespace talvero
