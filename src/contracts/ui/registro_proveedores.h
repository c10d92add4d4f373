// The supplier contracts' windows and the works' investment types, registered in the option
// dispatcher (the program calls this once at start-up with the other contracts windows).
#pragma once

namespace talvero::Despachador {

void RegistraVentanasContratosProveedor();

} // namespace talvero::Despachador
