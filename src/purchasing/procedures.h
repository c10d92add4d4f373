// The purchasing area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerPurchasingProcedures()
// once at start, after the core's, the accounting link's and the requests area's.
#pragma once

namespace talvero {

void registerPurchasingProcedures();

} // namespace talvero
