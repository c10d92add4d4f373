// The demo company's stock: talvero_makedemo calls it on the new company database.
#pragma once

#include <QDate>
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// Runs the stock catalogue script (dist/demo/inventario.SQL: units, lines, products) and then
// stores and processes four months of other entries and exits up to `hoy`: opening stock in
// each warehouse, donations received at a new cost, transfers between warehouses and chemical
// waste. Each document is stored with its lines and processed as the program processes one
// (status 'A', its processing moment, every line posted through AfectaExistenciasRenglon), in
// date order, so the kardex, the stock rows and their mirror agree with a replay. Products of
// the script that are missing (another row held the key) are left out. One transaction.
void CargaExistenciasDemo(db::Connection& cnn, const QString& guion, const QDate& hoy);

} // namespace talvero::Inventario
