// Whether the stock record and the kardex tell the same story: for each product and warehouse the
// current stock row's existence equals its last kardex line's and the kardex's entries less its
// exits, its cost equals that line's, its kardex counter names that line and the lines are
// numbered without gaps; the all-warehouses row is the sum of the warehouses', and the mirror
// table holds the same. Amounts and costs to the cent, quantities to the fourth decimal.
#pragma once

#include "core/db/connection.h"

#include <QStringList>

namespace talvero::test {

// Each disagreement found, as text (none: they agree).
QStringList DescuadresDeExistencias(db::Connection& cnn);

} // namespace talvero::test
