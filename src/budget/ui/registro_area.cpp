// The budget area at program start: its procedures and the windows its menu options open.
#include "budget/procedures.h"
#include "budget/ui/frmcapturaprogramas.h"
#include "budget/ui/frmmetasyactividades.h"
#include "budget/ui/frmmetasyactividadesavance.h"
#include "budget/ui/reportesmetas.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_budget()
{
    registerBudgetProcedures();
    Despachador::RegistraVentana<frmCapturaProgramas>(QStringLiteral("frmCapturaProgramas"));
    Despachador::RegistraVentana<frmMetasYActividades>(QStringLiteral("frmMetasYActividades"));
    Despachador::RegistraVentana<frmMetasYActividadesAvance>(QStringLiteral("frmMetasYActividadesAvance"));
    // The goals' reports, on the purchasing reports' window.
    for (const DefinicionReporte& d : DefinicionesReportesMetas())
        Despachador::RegistraVentana(d.ventana, [d] { return static_cast<QWidget*>(new VentanaReporteCompras(d)); });
}
} // namespace talvero
