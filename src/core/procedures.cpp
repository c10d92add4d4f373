#include "core/procedures.h"

#include "core/db/procedures.h"

#include "core/documento/globales_bitacora.h"
#include "core/servicios/globales_impresion.h"
#include "core/sesion/login.h"
#include "core/sesion/procedimientos_sesion.h"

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
