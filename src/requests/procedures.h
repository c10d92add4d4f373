// The requests area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerRequestsProcedures()
// once at start, after registerCoreProcedures().
#pragma once

namespace talvero {

void registerRequestsProcedures();

} // namespace talvero
