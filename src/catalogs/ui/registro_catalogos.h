// The catalogs' windows that menu options open: one registration line each, under the window's
// name in the dispatcher's table. The program calls RegistraVentanasCatalogos() at start-up.
#pragma once

namespace talvero::Despachador {

void RegistraVentanasCatalogos();

} // namespace talvero::Despachador
