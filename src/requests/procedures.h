// The requests area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the tests of the areas that call them run
// registerRequestsProcedures() once at start, after registerCoreProcedures().
#pragma once

namespace talvero {

void registerRequestsProcedures();

} // namespace talvero
