/*
 * Shows one fixed critical message box; it checks no link state itself, so the caller decides when
 * to call it.
 */
#include "core/contabilidad/sin_contabilidad.h"

#include "core/platform/ui.h"

namespace talvero::ModContabilidad {

void AvisaSinContabilidad()
{
    MsgBox(QStringLiteral("NO EXISTE el registro de CONTABILIDAD o no se ha definido la BASE DE DATOS de Brelith, "
                          "entre a DATOS GENERALES - EMPRESA y registre la base de datos..."),
           vbCritical, QStringLiteral("ERROR"));
}

} // namespace talvero::ModContabilidad
