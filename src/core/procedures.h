// The core's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the core's tests call registerCoreProcedures() once at
// start; each topic of the core registers its own from here, one line each.
#pragma once

namespace talvero {

void registerCoreProcedures();

} // namespace talvero
