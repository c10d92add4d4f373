// The requests' windows that menu options open: one registration line each, under the window's
// name in the dispatcher's table. The program calls RegistraVentanasSolicitudes() at start-up.
#pragma once

namespace talvero::Despachador {

void RegistraVentanasSolicitudes();

} // namespace talvero::Despachador
