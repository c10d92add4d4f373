// The administration area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAdminProcedures() once.
#pragma once

namespace talvero {
void registerAdminProcedures();
} // namespace talvero
