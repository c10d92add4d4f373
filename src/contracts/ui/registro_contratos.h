// The windows of the contracts area that menu options open, registered in the option
// dispatcher (the program calls this once at start-up; a registration replaces the one before).
#pragma once

namespace talvero::Despachador {

void RegistraVentanasContratos();

} // namespace talvero::Despachador
