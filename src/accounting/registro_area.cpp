// The accounting link at program start: its procedures of the company database.
#include "accounting/procedures.h"

namespace talvero {
void RegistraArea_accounting() { registerAccountingProcedures(); }
} // namespace talvero
