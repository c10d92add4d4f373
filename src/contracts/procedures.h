// The contracts area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerContractsProcedures()
// once at start, after the accounting area's.
//
//   COM_Corvi_SPCapturaControldeObra (35 values)  inserts one row of COM_Corvi_ControldeObra;
//       the values and their order are those of Obras::ValoresCaptura (contracts/obras.h):
//       1 folio, 2 date, 3 contract, 4 program, 6 fund, 7 origin, 8 investment type, 9 works
//       number, 10 works name, 11 and 12 execution period, 13 contractor's tax id, 14 contractor,
//       15 to 18 account, cost centre and the supervision's, 23 amount, 25 modifying letter,
//       26 authorisation letter, 27 internal folio, 28 reference, 29 movement date, 30
//       payment-order number, 31 concept, 32 movement amount, 33 kind, 35 status; positions 5,
//       19 to 22, 24 and 34 are not kept.
//   COM_Corvi_ComprometePresupuestoObra (account, cost centre or empty, signed amount, date,
//       coupled flag)  adds the signed amount to the committed budget of the account and cost
//       centre: the row of the date's month (COM_PresupuestoComprometido, where
//       COM_CuentasImportes sees it) and the overall row (COM_CorviPresupuestoComprometido).
//   COM_Corvi_ActualizaReporteCompromisoObra (18 values)  one commitment-report row of origin
//       "OB", as COM_Corvi_ActualizaReporteCompromiso writes those of official receipts.
//   COM_Corvi_BusquedaObra (action [, folio])  the contract to show: 1 first, 2 previous, 3 next,
//       4 last, by folio among the contract rows of any status; column OBR_Folio, or no row.
//   COM_Corvi_BusquedaObraCambios (action, folio, internal folio)  the same over the movements of
//       one contract, by internal folio; columns OBR_Folio and OBR_FolioInterno, or no row.
#pragma once

namespace talvero {

void registerContractsProcedures();

} // namespace talvero
