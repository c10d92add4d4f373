// The payables area at program start: its procedures and the windows its menu options open.
#include "payables/procedures.h"

namespace talvero {
void RegistraArea_payables() { registerPayablesProcedures(); }
} // namespace talvero
