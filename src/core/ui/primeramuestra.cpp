/*
 * Prepares a window once, with the caller's mostrada flag as memory; spontaneous show events
 * neither prepare it nor raise the flag.
 */
#include "core/ui/primeramuestra.h"

#include "core/platform/ui/teclacomotab.h"
#include "core/ui/ventanas.h"

#include <QShowEvent>

namespace talvero {

bool PrimeraMuestra(QWidget* ventana, const QShowEvent* evento, bool& mostrada)
{
    if (evento->spontaneous() || mostrada) return false;
    mostrada = true;
    GLOBALES::CentraForma(ventana);
    rGenerales::InstalaTeclaComoTab(ventana);
    return true;
}

} // namespace talvero
