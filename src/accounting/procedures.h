// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

namespace talvero {

namespace db {
class Connection;
}

void registerAccountingProcedures();
// True when the company holds its commitments without VAT (PAR_SepararIVA 1): an order then
// commits, releases and reports its amounts before tax, otherwise its totals.
bool SeparaIVA(db::Connection& cnn);
// The journal postings' own (procedures_polizas.cpp): the line sources of the posting windows and
// the paid mark, commitment report and commitment release of purchase orders.
void registraProcedimientosPolizas();

} // namespace talvero
