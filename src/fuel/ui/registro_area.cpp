// The fuel area at program start: the windows its menu options open.
#include "fuel/ui/formato_ordenenergeticos.h"
#include "fuel/ui/frmordenenergeticos.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_fuel()
{
    Despachador::RegistraVentana<frmOrdenEnergeticos>(QStringLiteral("frmOrdenEnergeticos"));
    Despachador::RegistraVentana<Formato_OrdenEnergeticos>(QStringLiteral("Formato_OrdenEnergeticos"));
}
} // namespace talvero
