// The budget area's procedures.
#include "budget/procedures.h"

#include "budget/reportespresupuesto.h"
#include "core/db/procedures.h"

namespace talvero {

void registerBudgetProcedures()
{
    // The road board's committed balances of its official receipts.
    db::registerProcedure(QStringLiteral("COM_CorviSaldosSolicPago"), ReportesPresupuesto::SaldosSolicPago);
}

} // namespace talvero
