// The data-exchange area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerExchangeProcedures() once.
#pragma once

namespace talvero {
void registerExchangeProcedures();
} // namespace talvero
