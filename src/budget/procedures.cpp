#include "budget/procedures.h"

#include "budget/programas.h"

namespace talvero {

void registerBudgetProcedures()
{
    // The programs catalog: GEN_ObtenerListaProgramas and GEN_ActualizaProgramas.
    Programas::RegistraProcedimientos();
}

} // namespace talvero
