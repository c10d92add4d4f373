// The invoice grid fgFacturas of an invoice frame (inventory/marcofacturas.h), laid out once for
// the windows that show one: the purchase receipt's and the official receipt's.
#pragma once

#include "inventory/marcofacturas.h"

#include <QList>

namespace talvero {

class FlexGrid;

// A column's heading and width (twips; 0 hides it: no Tab or arrow stops in it).
struct ColumnaFacturaRejilla {
    const char* titulo;
    int ancho;
};

// Headings and widths, the XML and PDF marks as check boxes, the columns the files fill locked,
// the typed columns' lengths (from column 0), one blank row.
void PreparaRejillaFacturas(FlexGrid* rejilla, const Inventario::ColumnasFactura& columnas,
                            const ColumnaFacturaRejilla* titulos, const QList<int>& largos);
// The column's hint in the status bar (Inventario::PistaFactura) when the grid takes the focus
// (emptied first) and each time its cursor enters a cell; a column without one leaves the bar.
void MuestraPistasFacturas(FlexGrid* rejilla, const Inventario::ColumnasFactura& columnas);

} // namespace talvero
