// The budget report windows on the purchasing report window shape (their filters: the dates,
// the account and cost-centre segment boxes, the year of the workbook): frmReporteComprometido,
// frmSaldosComprometidos, frmReporteRequisicionesporCuenta, CorvifrmReporteSolicPago and
// frmReportePresupuestos (budget/reportespresupuesto.h).
#pragma once

#include "purchasing/ui/ventanareportecompras.h"

namespace talvero {

// Their definitions as they open now (the dates and the year are today's).
QList<DefinicionReporte> DefinicionesReportesPresupuesto();

} // namespace talvero
