// The stock area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h): the program and the area's tests call registerInventoryProcedures()
// once at start.
#pragma once

namespace talvero {

void registerInventoryProcedures();

} // namespace talvero
