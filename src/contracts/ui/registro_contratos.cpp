/*
 * Ties the windows of the works contracts to the option dispatcher, handing RegistraVentana each
 * window class together with a text name. The compiler doesn't compare the text with the class, so
 * a misspelled name still builds; a class and its name have to be changed with care.
 */
#include "contracts/ui/registro_contratos.h"

#include "contracts/ui/ventanasobra.h"
#include "contracts/ui/ventanasreporteobra.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasContratos()
{
    RegistraVentana<CorvifrmObrasXContrato>(QStringLiteral("CorvifrmObrasXContrato"));
    RegistraVentana<CorvifrmObrasXContratoPagar>(QStringLiteral("CorvifrmObrasXContratoPagar"));
    RegistraVentana<CorvifrmObrasXContratoCambio>(QStringLiteral("CorvifrmObrasXContratoCambio"));
    RegistraVentana<CorvifrmObrasXContratoReporte>(QStringLiteral("CorvifrmObrasXContratoReporte"));
    RegistraVentana<CorvifrmObrasXContratoInversion>(QStringLiteral("CorvifrmObrasXContratoInversion"));
    RegistraVentana<CorvifrmObrasXContratoPttoAutorizado>(QStringLiteral("CorvifrmObrasXContratoPttoAutorizado"));
    RegistraVentana<CorvifrmReporteGastos>(QStringLiteral("CorvifrmReporteGastos"));
}

} // namespace talvero::Despachador
