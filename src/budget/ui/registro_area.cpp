// The budget area at program start: its procedures and the windows its menu options open.
#include "budget/procedures.h"
#include "budget/ui/frmadefas.h"
#include "budget/ui/frmsaldoscomprometidos.h"
#include "budget/ui/reportespresupuesto.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_budget()
{
    registerBudgetProcedures();
    Despachador::RegistraVentana<frmADEFAS_Configuracion>(QStringLiteral("frmADEFAS_Configuracion"));
    Despachador::RegistraVentana<frmADEFAS_Cuentas>(QStringLiteral("frmADEFAS_Cuentas"));
    Despachador::RegistraVentana<frmADEFAS_Documentos>(QStringLiteral("frmADEFAS_Documentos"));
    Despachador::RegistraVentana<frmSaldosComprometidos>(QStringLiteral("frmSaldosComprometidos"));
    // The report windows take their definition when they open (their dates and year are today's).
    for (const DefinicionReporte& d : DefinicionesReportesPresupuesto()) {
        const QString ventana = d.ventana;
        if (ventana == u"frmSaldosComprometidos") continue; // inside its own window, above
        Despachador::RegistraVentana(ventana, [ventana] {
            for (const DefinicionReporte& actual : DefinicionesReportesPresupuesto())
                if (actual.ventana == ventana) return static_cast<QWidget*>(new VentanaReporteCompras(actual));
            return static_cast<QWidget*>(nullptr);
        });
    }
}
} // namespace talvero
