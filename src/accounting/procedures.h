// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

namespace talvero {

void registerAccountingProcedures();

} // namespace talvero
