// The payables area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h): the official receipt's load, navigation, header and line writes, budget
// commitment, cancellation and the forms of its commitment-report rows. The program and the
// area's tests call registerPayablesProcedures() once at start.
#pragma once

namespace talvero {

void registerPayablesProcedures();
// The line sources of the payments' journal entries (cheques, replenishments, chain payments);
// registerPayablesProcedures registers them too.
void registerPagosProcedures();

} // namespace talvero
