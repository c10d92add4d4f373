// The receipt's printout ("Impimir" of the receipt window): a fixed-width document on the printing
// control, built from the receipt as the window shows it. Only the supplier's address, the order's
// program, sub-program and work, each product's unit and the order line's budget item are read
// from the database; the name of who prepared it is asked while it prints. Writes nothing.
#pragma once

#include "inventory/entradacompra_datos.h"

namespace talvero::Inventario {

// Prints the receipt (cancelada: "ESTATUS : BAJA"); returns the supplier's address as the window's
// label shows it (empty when the supplier is missing).
QString ImprimeEntrada(const DatosEntrada& entrada, bool cancelada);

} // namespace talvero::Inventario
