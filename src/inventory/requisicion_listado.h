// The requisitions listing, "RELACION DE REQUISICIONES AL ALMACEN": the requisitions of one
// status in a date range that match the ranges typed in the listing window, as a summary (one
// line per requisition and budget item, with its quantity and amount) or in detail (each
// requisition with its lines), grouped and ordered as chosen; the detail ends with the totals
// by status and a summary of amounts by product line (by product grouper for the customers
// whose company name holds "ZORUMAS"). It writes nothing; the typed ranges come back in their
// normalised form for the window to show.
#pragma once

#include "inventory/listado_almacen.h"

namespace talvero::Inventario {

// The window's values (frmImprimeREQUISICIONES): its own range boxes besides those every listing
// reads.
struct FiltrosListadoRequisiciones : FiltrosListado {
    QString departamentos, direcciones, destinos, referencias, ordenes; // boxes 0, 1, 2, 8, 9
};

// Prints the listing on the printing control. A missing date stops it (its message shown)
// after the range boxes were normalised; nothing is printed then. The user's cancel in the
// printing control ends the reading with "** IMPRESION CANCELADA POR EL USUARIO **" and the
// closing still prints. A database failure is reported by the error handler, whose retry runs
// the failed step again (ten times at most).
ResultadoListado ImprimeListadoRequisiciones(FiltrosListadoRequisiciones& filtros);

} // namespace talvero::Inventario
