// What the listings of the stock documents share: the window's values every one of them reads
// (inventory/movimientos_listado.h: other entries and exits, requisition returns;
// inventory/requisicion_listado.h: requisitions) and what a listing comes to. Each listing adds
// its own range boxes to the values; one engine (inventory/listado_almacen_p.h) prints them all.
#pragma once

#include <QDateTime>
#include <QString>

namespace talvero::Inventario {

struct FiltrosListado {
    QString almacenes, folios, productos; // range boxes 3, 4 and 7, as typed
    QString fechaDel, fechaAl;            // boxes 5 and 6, "DD/MM/YYYY"
    int estatus = 0;    // 0 "Procesados" ('A'), 1 "Eliminados" ('B'), 2 "Sin Procesar" (''); -1 none ('')
    int agrupacion = 0; // 0 Fecha, 1 Almacén, 2 origin or destination, 3 Tipo de Movimiento, 4 Sin Agrupar, 5 Producto
    int orden = 0;      // 0 Fecha, 1 Folio, 2 Almacén, 3 origin or destination, 4 Tipo de Movimiento, 5 Producto
    bool detalle = true; // "Detalle de Productos"
    QDateTime impresion; // the moment the heading shows (now when not set)
};

// What a listing came to: printed, or stopped by its message (no kind of movement marked, a date
// box blank or not a date) with nothing printed.
enum class ResultadoListado { Impreso, SinTipo, SinFechaInicio, SinFechaFin };

} // namespace talvero::Inventario
