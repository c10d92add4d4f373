// The exchange area at program start: its procedures and the windows its menu options open.
#include "exchange/procedures.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero {
void RegistraArea_exchange()
{
    registerExchangeProcedures();
}
} // namespace talvero
