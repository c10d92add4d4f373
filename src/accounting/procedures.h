// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

namespace talvero {

void registerAccountingProcedures();
// The journal postings' own (procedures_polizas.cpp): the line sources of the posting windows and
// the paid mark, commitment report and commitment release of purchase orders.
void registraProcedimientosPolizas();

} // namespace talvero
