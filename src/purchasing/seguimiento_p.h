// What the order follow-up's logic files share among themselves (not for the windows).
#pragma once

#include "purchasing/ordencompra_p.h"
#include "purchasing/seguimientoorden.h"

namespace talvero::SeguimientoOrden::detalle {

// The tests' failure point before a write.
void escribe(const char* paso);
// The window's caption, the title of its own messages.
QString titulo(const Vista& vista);
// Runs the step in one transaction: committed when it returns nothing, rolled back when it
// answers a refusal (which comes back) or throws (which goes on to the caller).
std::optional<Rechazo> enTransaccion(db::Connection& cnn, const std::function<std::optional<Rechazo>()>& paso);
// Holds the order's row for the rest of the transaction: the receipts, payments and
// cancellations of other workstations wait for this one, and this one sees theirs.
void retieneOrden(db::Connection& cnn, qint32 folio);
// What keeps any follow-up from changing the order, as it stands on the connection: an order
// that does not exist, or one cancelled already.
std::optional<Rechazo> rechazoDeEstado(db::Connection& cnn, qint32 folio);
// The number and description of a failure (a database one's own number).
std::pair<int, QString> ErrorDe(const std::exception& e);
// "Error número: ", the number, ": " and the description, under the window's title.
void MuestraError(const std::exception& e, const QString& titulo);
// A text cut to its column's width, never Null.
using OrdenCompra::detalle::texto;
using OrdenCompra::detalle::valor;

} // namespace talvero::SeguimientoOrden::detalle
