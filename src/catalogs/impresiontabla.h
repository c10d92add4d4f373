// What a catalog printout takes from the code table it lists, written once for every printout
// of a table keyed `prefijo`_Clave.
#pragma once

#include "catalogs/impresioncatalogo.h"

namespace talvero::Catalogos {

// The printout's window, caption, help topic, key box and its label, and its table: the key,
// description and in-use columns `prefijo`_Clave, `prefijo`_`descripcion` and `prefijo`_Activo,
// key 0 left out.
void InicioImpresion(DefinicionImpresion& d, const char* ventana, const QString& titulo, int tema, const char* caja,
                     const QString& etiqueta, const char* tabla, const char* prefijo,
                     const char* descripcion = "Descripcion");

} // namespace talvero::Catalogos
