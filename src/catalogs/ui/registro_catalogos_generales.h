// The general catalogs' windows that menu options and print buttons open: one registration
// line each, under the window's name in the dispatcher's table. RegistraVentanasCatalogos()
// calls RegistraVentanasCatalogosGenerales().
#pragma once

namespace talvero::Despachador {

void RegistraVentanasCatalogosGenerales();

} // namespace talvero::Despachador
