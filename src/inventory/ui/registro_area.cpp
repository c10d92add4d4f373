// The stock area at program start: its procedures and the windows its menu options open.
#include "inventory/ui/registro_inventario.h"

namespace talvero {
void RegistraArea_inventory()
{
    Inventario::RegistraVentanasInventario();
}
} // namespace talvero
