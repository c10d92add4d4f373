// The two balance windows of the payables on the purchasing report window shape:
// frmReporteSaldos ("Reporte de saldos": summary or detail by supplier account) and
// frmReporteAntiguedad ("Reporte de antigüedad de saldos": the ageing at a date with three day
// limits). Both narrow the suppliers by account segment (payables/saldos.h).
#pragma once

#include "purchasing/ui/ventanareportecompras.h"

namespace talvero {

// Their definitions as they open now (the ageing's date is today's).
QList<DefinicionReporte> DefinicionesReportesSaldos();

} // namespace talvero
