// The budget area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerBudgetProcedures() once.
#pragma once

namespace talvero {

void registerBudgetProcedures();

} // namespace talvero
