// The listings of the warehouse's movement documents: "VERIFICADOR DE OTRAS ENTRADAS / SALIDAS"
// (other entries and exits, over the view INV_VW_ImprimeEntradasSalidas) and "RELACION DE
// DEVOLUCION DE REQUISICIONES AL ALMACEN" (requisition returns). The documents of one status in
// a date range that match the ranges typed in the listing window, as a summary (one line per
// document) or in detail (each document with its lines, or one line per line grouped by
// product), grouped and ordered as chosen, with group totals, the totals of each kind (other
// movements) and a summary of amounts by product line (by product grouper for the customers
// whose company name holds "ZORUMAS"). It writes nothing; the typed ranges come back in their
// normalised form for the window to show.
#pragma once

#include "inventory/listado_almacen.h"
#include "inventory/movimientos_datos.h"

namespace talvero::Inventario {

// The window's values (frmImprimeEntradasSalidas, frmImprimeDevREQUISICIONES).
struct FiltrosListadoMovimientos : FiltrosListado {
    ClaseMovimiento clase = ClaseMovimiento::OtraEntradaSalida;
    bool entradas = true, salidas = true;        // "Entradas", "Salidas"
    QString tiposEntrada, tiposSalida, origenes; // range boxes 0, 1, 2
};

// Prints the listing on the printing control. No kind marked, or a date box that is blank or
// not a date, stops it with its message (nothing printed). The user's cancel in the printing
// control ends it with "** IMPRESION CANCELADA POR EL USUARIO **" and the closing still prints. A
// database failure is reported by the error handler, whose retry runs the failed step again
// (ten times at most).
ResultadoListado ImprimeListadoMovimientos(FiltrosListadoMovimientos& filtros);

} // namespace talvero::Inventario
