// The requisitions listing, "RELACION DE REQUISICIONES AL ALMACEN": the requisitions of one
// status in a date range that match the ranges typed in the listing window, as a summary (one
// line per requisition and budget item, with its quantity and amount) or in detail (each
// requisition with its lines), grouped and ordered as chosen; the detail ends with the totals
// by status and a summary of amounts by product line (by product grouper for the customers
// whose company name holds "ZORUMAS"). It writes nothing; the typed ranges come back in their
// normalised form for the window to show.
#pragma once

#include <QDateTime>
#include <QString>

namespace talvero::Inventario {

// The window's values (frmImprimeREQUISICIONES): the range boxes as typed, the two dates as
// "DD/MM/YYYY", the status, grouping and order options and the detail box.
struct FiltrosListadoRequisiciones {
    QString departamentos, direcciones, destinos, almacenes, folios, productos, referencias, ordenes;
    QString fechaDel, fechaAl;
    int estatus = 0;     // 0 "Procesados" ('A'), 1 "Eliminados" ('B'), 2 "Sin Procesar" (''); -1 none ('')
    int agrupacion = 0;  // 0 Fecha, 1 Almacén, 2 Clave de Destino, 3 Tipo de Movimiento, 4 Sin Agrupar, 5 Producto
    int orden = 0;       // 0 Fecha, 1 Folio, 2 Almacén, 3 Clave de Destino, 4 Tipo de Movimiento, 5 Producto
    bool detalle = true; // "Detalle de Productos"
    QDateTime impresion; // the moment the heading shows (now when not set)
};

enum class ResultadoListado { Impreso, SinFechaInicio, SinFechaFin };

// Prints the listing on the printing control. A missing date stops it (its message shown)
// after the range boxes were normalised; nothing is printed then. The user's cancel in the
// printing control ends the reading with "** IMPRESION CANCELADA POR EL USUARIO **" and the
// closing still prints. A database failure is reported by the error handler, whose retry runs
// the failed step again (ten times at most).
ResultadoListado ImprimeListadoRequisiciones(FiltrosListadoRequisiciones& filtros);

} // namespace talvero::Inventario
