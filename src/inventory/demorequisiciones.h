// The demo company's requisitions: talvero_makedemo calls it after the demo's stock movements.
#pragma once

#include <QDate>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// On the demo company with its stock (CargaExistenciasDemo), dated `hoy`: an authorised warehouse
// request of the operations directorate; a requisition of the pumping well's materials stored
// and processed as the process button processes one (its lines in stock and kardex); and a
// captured requisition made from part of the warehouse request, which still owes the rest.
// Quantities are taken within the warehouse's stock, costs at its current cost. A product the
// catalog lacks is left out. Folios follow the company's highest.
void CargaRequisicionesDemo(db::Connection& cnn, const QDate& hoy);

} // namespace talvero::Inventario
