// The data-exchange area's procedures of the company database, registered by name.
#include "exchange/procedures.h"

#include "core/db/procedures.h"

namespace talvero {

void registerExchangeProcedures()
{
}

} // namespace talvero
