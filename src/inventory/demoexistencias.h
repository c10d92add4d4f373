// The demo company's stock: talvero_makedemo calls it on the new company database.
#pragma once

#include <QDate>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// On the demo company (its scripts already run: the product catalog and the movement types of
// dist/demo/inventario.SQL), stores and processes four months of other entries and exits up to `hoy`: opening stock in
// each warehouse, donations received at a new cost, transfers between warehouses and chemical
// waste. Each document is stored with its lines and processed as the program processes one
// (status 'A', its processing moment, every line posted through AfectaExistenciasRenglon), in
// date order, so the kardex, the stock rows and their mirror agree with a replay. A product the
// catalog lacks is left out. One transaction.
void CargaExistenciasDemo(db::Connection& cnn, const QDate& hoy);

} // namespace talvero::Inventario
