// The purchasing area at program start: the windows its menu options open.
#include "purchasing/ui/registro_compras.h"

namespace talvero {
void RegistraArea_purchasing() { Despachador::RegistraVentanasCompras(); }
} // namespace talvero
