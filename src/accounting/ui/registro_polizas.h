// The accounting area's windows that menu options open: the eight posting windows, one
// registration line each under the window's name in the dispatcher's table.
#pragma once

namespace talvero::Despachador {

void RegistraVentanasPolizas();

} // namespace talvero::Despachador
