#include "core/procedures.h"

#include "core/db/procedures.h"

#include "core/globales_bitacora.h"
#include "core/globales_impresion.h"
#include "core/login.h"
#include "core/procedimientos_sesion.h"

namespace talvero {

void registerCoreProcedures()
{
    // Process date, supervisor passcode, code-structure levels.
    registraProcedimientosSesion();
    // Session rows of the connected users (login and main window).
    registerLoginProcedures();
    // The amounts of a purchase order by account and cost centre (print helpers).
    GLOBALES::registraProcedimientosImpresion();
    // The activity log.
    db::registerProcedure(QStringLiteral("BIT_InsertarRegistroBitacora"),
                          GLOBALES::procBitInsertarRegistroBitacora);
}

} // namespace talvero
