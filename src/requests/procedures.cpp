#include "requests/procedures.h"

#include "requests/reorden.h"

namespace talvero {

void registerRequestsProcedures()
{
    // The reorder-point generation and its history (PSR_...).
    Reorden::RegistraProcedimientos();
}

} // namespace talvero
