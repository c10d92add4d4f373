// The demo company's purchase receipts: talvero_makedemo calls it after the stock movements.
#pragma once

#include <QDate>

namespace talvero::Inventario {

// On the demo company (gCnn open on it, gEmpClave its key), three issued orders of the hardware
// supplier delivered at the general warehouse: one still to receive; one received in full a few
// days before `hoy` by a receipt that is taken in, saved and posted as the receipt window does it
// (the supplier's discount, freight payable apart, a reference); and one of which a stored
// receipt delivered part, for the instalment window. Gives the posted receipt's folio, 0 when it
// could not be stored.
qint32 CargaEntradasDemo(const QDate& hoy);

} // namespace talvero::Inventario
