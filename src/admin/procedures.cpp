// The administration area's procedures of the company database, registered by name.
#include "admin/procedures.h"

#include "core/db/procedures.h"

namespace talvero {

void registerAdminProcedures()
{
}

} // namespace talvero
