// The payment grids' rows as the entry check (PagosRevision) reads them: which grid column holds
// each field of a row (-1 where the window has none), the rows read from the grid and written
// back, and the validation of a cell's edit through the check, for every window that lists
// payable documents in a grid.
#pragma once

#include "payables/pagos_revision.h"

namespace talvero {

class FlexGrid;

struct ColumnasPago {
    int tipo = 0, anio = -1, folio = 1, nombre = 2, importe = 3, cta = -1, referencia = 4, cancelado = -1;
};

// The document rows (from row 1) as the check reads them.
QList<PagosRevision::FilaPago> FilasDeRejilla(const FlexGrid& fg, const ColumnasPago& c);
// One row written back, only the cells that changed.
void EscribeFilaRejilla(FlexGrid& fg, int renglon, const PagosRevision::FilaPago& f, const ColumnasPago& c);
// The check of the edit of one cell: a kind typed by its number or in any case becomes its text in
// the editor; the row takes what the check loaded, or on a refusal the typed text where the check
// keeps it, and `cancelar` is set. The caller shows the total and moves the focus as it needs.
PagosRevision::ResultadoRevision ValidaEdicionPago(FlexGrid& fg, const ColumnasPago& c,
                                                   const PagosRevision::ContextoRevision& contexto, int renglon,
                                                   int columna, bool& cancelar);

} // namespace talvero
