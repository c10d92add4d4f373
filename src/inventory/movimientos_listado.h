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

#include "inventory/movimientos_datos.h"

#include <QDateTime>
#include <QString>

namespace talvero::Inventario {

// The window's values (frmImprimeEntradasSalidas, frmImprimeDevREQUISICIONES).
struct FiltrosListadoMovimientos {
    ClaseMovimiento clase = ClaseMovimiento::OtraEntradaSalida;
    bool entradas = true, salidas = true;                                      // "Entradas", "Salidas"
    QString tiposEntrada, tiposSalida, origenes, almacenes, folios, productos; // range boxes 0, 1, 2, 3, 4, 7
    QString fechaDel, fechaAl;                                                 // "DD/MM/YYYY"
    int estatus = 0;     // 0 "Procesados" ('A'), 1 "Eliminados" ('B'), 2 "Sin Procesar" (''); -1 none ('')
    int agrupacion = 0;  // 0 Fecha, 1 Almacén, 2 origin/destination, 3 Tipo de Movimiento, 4 Sin Agrupar, 5 Producto
    int orden = 0;       // 0 Fecha, 1 Folio, 2 Almacén, 3 origin/destination, 4 Tipo de Movimiento, 5 Producto
    bool detalle = true; // "Detalle de Productos"
    QDateTime impresion; // the moment the title shows (now when not set)
};

enum class ResultadoListadoMovimientos { Impreso, SinTipo, SinFechaInicio, SinFechaFin };

// Prints the listing on the printing control. No kind marked, or a date box that is blank or
// not a date, stops it with its message (nothing printed). The user's cancel in the printing
// control ends it with "** IMPRESION CANCELADA POR EL USUARIO **" and the closing still prints. A
// database failure is reported by the error handler, whose retry runs the failed step again
// (ten times at most).
ResultadoListadoMovimientos ImprimeListadoMovimientos(FiltrosListadoMovimientos& filtros);

} // namespace talvero::Inventario
