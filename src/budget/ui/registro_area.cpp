// The budget area at program start: its procedures and the windows its menu options open.
#include "budget/procedures.h"
#include "budget/ui/frmcapturaprogramas.h"
#include "budget/ui/frmmetasyactividades.h"
#include "budget/ui/frmmetasyactividadesavance.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_budget()
{
    registerBudgetProcedures();
    Despachador::RegistraVentana<frmCapturaProgramas>(QStringLiteral("frmCapturaProgramas"));
    Despachador::RegistraVentana<frmMetasYActividades>(QStringLiteral("frmMetasYActividades"));
    Despachador::RegistraVentana<frmMetasYActividadesAvance>(QStringLiteral("frmMetasYActividadesAvance"));
}
} // namespace talvero
