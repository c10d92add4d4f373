// The budget area's procedures.
#include "budget/procedures.h"

#include "budget/programas.h"
#include "budget/reportespresupuesto.h"
#include "core/db/procedures.h"

namespace talvero {

void registerBudgetProcedures()
{
    // The programs catalog: GEN_ObtenerListaProgramas and GEN_ActualizaProgramas.
    Programas::RegistraProcedimientos();
    // The road board's committed balances of its official receipts.
    db::registerProcedure(QStringLiteral("COM_CorviSaldosSolicPago"), ReportesPresupuesto::SaldosSolicPago);
}

} // namespace talvero
