// "Reporte de Entradas Por Compra" (ReporteEntradaCompra): the lines of the company's purchase
// receipts chosen by folios, a date range, the status, suppliers, products and warehouses, in one
// of five orders with group totals, a general total, the status legend and two summaries (by
// product line, or by grouper for the "ZORUMAS" customers, and by supplier). It reads the view
// INV_VW_DetalleEntradaCompra and writes nothing. The printout shows its progress page by page
// and stops when the user cancels it.
#pragma once

#include <QDate>
#include <QString>

namespace talvero::Inventario {

struct FiltrosEntradas {
    // Lists as typed ("1,3,5-12"); written back as read.
    QString folios, proveedores, productos, almacenes;
    QDate del, al;
    int estatus = 0; // 0 "Procesados" ('A'), 1 "Eliminados" ('B'), 2 "Sin Procesar" ('')
    int orden = 1;   // 0 "Proveedor", 1 "Folio", 2 "Fecha", 3 "Código Producto", 4 "Nombre Producto"
};

// Prints the report; false (after its message) when no line matches.
bool ImprimeReporteEntradas(FiltrosEntradas& filtros);

} // namespace talvero::Inventario
