// Small helpers of the stock area's printouts: the report date form, the test of a whole
// quantity that picks between a report's whole and fractional masks, and a printout's close
// when the user cancelled it.
#pragma once

#include "core/servicios/decimal.h"

#include <QDate>
#include <QString>

namespace talvero::Inventario {

// "DD/MMM/YYYY" with the month's three Spanish letters: 05/Mar/2024; empty for no date.
QString FechaReporte(const QDate& fecha);

// Whether a quantity prints through a report's whole-number mask.
inline bool EsEntero(const Decimal& cantidad) { return cantidad.truncated(0) == cantidad; }

// True (after printing the cancellation line) when the user cancelled the printout; the
// caller then ends the job as it stands.
bool ImpresionCancelada();

} // namespace talvero::Inventario
