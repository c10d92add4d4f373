// The general catalogs' procedures of the company database, registered by name with the grid
// catalogs' shape (catalogs/procedures.h): INV_SP_Almacen (warehouses of the session's
// company), INV_SP_TipoOrigenDestino, INV_SP_TipoEntradaSalida (the movement types' statements:
// every list, save and delete within one kind, 'E' or 'S'), GEN_SP_TipoMoneda,
// GEN_SP_TipoImpuesto and INV_SP_DestinosPartidasAlternas (no old key: a save writes the row of
// the key sent, of the company sent). Every value reaches the database as a bound parameter.
#pragma once

namespace talvero {

void registerCatalogosGeneralesProcedures();

} // namespace talvero
