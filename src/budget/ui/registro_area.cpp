// The budget area at program start: its procedures and the windows its menu options open.
#include "budget/procedures.h"
#include "budget/ui/frmadefas.h"
#include "budget/ui/frmcapturaprogramas.h"
#include "budget/ui/frmmetasyactividades.h"
#include "budget/ui/frmmetasyactividadesavance.h"
#include "budget/ui/frmpersonalizarmesppto.h"
#include "budget/ui/frmpersonalizarnombreniveles.h"
#include "budget/ui/frmsaldoscomprometidos.h"
#include "budget/ui/reportesmetas.h"
#include "budget/ui/reportespresupuesto.h"
#include "mainwin/ui/despachador_ventanas.h"

#include <functional>

namespace talvero {
namespace {

// Report windows on the purchasing reports' frame take their definition when they open (their
// dates and year are today's), not when the program starts.
void registraReportes(const std::function<QList<DefinicionReporte>()>& definiciones, const QStringList& aparte = {})
{
    for (const DefinicionReporte& d : definiciones()) {
        const QString ventana = d.ventana;
        if (aparte.contains(ventana)) continue;
        Despachador::RegistraVentana(ventana, [ventana, definiciones] {
            for (const DefinicionReporte& actual : definiciones())
                if (actual.ventana == ventana) return static_cast<QWidget*>(new VentanaReporteCompras(actual));
            return static_cast<QWidget*>(nullptr);
        });
    }
}

} // namespace

void RegistraArea_budget()
{
    registerBudgetProcedures();
    Despachador::RegistraVentana<frmCapturaProgramas>(QStringLiteral("frmCapturaProgramas"));
    Despachador::RegistraVentana<frmMetasYActividades>(QStringLiteral("frmMetasYActividades"));
    Despachador::RegistraVentana<frmMetasYActividadesAvance>(QStringLiteral("frmMetasYActividadesAvance"));
    Despachador::RegistraVentana<frmADEFAS_Configuracion>(QStringLiteral("frmADEFAS_Configuracion"));
    Despachador::RegistraVentana<frmADEFAS_Cuentas>(QStringLiteral("frmADEFAS_Cuentas"));
    Despachador::RegistraVentana<frmADEFAS_Documentos>(QStringLiteral("frmADEFAS_Documentos"));
    Despachador::RegistraVentana<frmPersonalizarMesPpto>(QStringLiteral("frmPersonalizarMesPpto"));
    Despachador::RegistraVentana<frmPersonalizarNombreNiveles>(QStringLiteral("frmPersonalizarNombreNiveles"));
    // The available budget shows its report inside a window of its own.
    Despachador::RegistraVentana<frmSaldosComprometidos>(QStringLiteral("frmSaldosComprometidos"));
    registraReportes(DefinicionesReportesPresupuesto, {QStringLiteral("frmSaldosComprometidos")});
    registraReportes(DefinicionesReportesMetas);
}
} // namespace talvero
