// The asset register's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAssetsProcedures() once.
#pragma once

namespace talvero {
void registerAssetsProcedures();
} // namespace talvero
