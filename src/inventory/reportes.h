// The printouts of the stock report windows, each reading the panel's values (filtrosinventario.h)
// and printing on the printing control; each returns true when it printed (the job ended,
// cancelled or not) and false when it printed nothing (a refused warehouse, or no row for the
// criteria, after the message). The typed lists are written back normalised.
#pragma once

#include "inventory/filtrosinventario.h"

namespace talvero::Inventario {

// ReporteInventarios: "Relación de Existencias" at the stock date, by warehouse, valued or not.
bool ImprimeRelacionExistencias(FiltrosReporte& filtros);
// Kardex: the kardex lines of a date range with each product's entry and exit totals.
bool ImprimeKardex(FiltrosReporte& filtros);
// ReportePuntoReorden: the stock at a date against maximum, minimum or reorder point.
bool ImprimePuntoReorden(FiltrosReporte& filtros);
// ResumenInventario: opening stock, entries, exits and closing stock of a date range.
bool ImprimeResumenInventario(FiltrosReporte& filtros);
// ListadoTomaInvFisico: the count sheets with the theoretical stock at a date.
bool ImprimeListadoTomaInventario(FiltrosReporte& filtros);

// The message of a report without rows.
inline constexpr const char* kSinRegistros =
    "No se encontraron REGISTROS con los criterios seleccionados, verifique...";

} // namespace talvero::Inventario
