// What every grid catalog's and catalog printout's definition begins with, written once: the
// window's name, caption and help topic, and the table it works on.
#pragma once

#include "catalogs/catalogorejilla.h"
#include "catalogs/impresioncatalogo.h"

namespace talvero::Catalogos {

// A grid catalog's window, caption and help topic (0: none), its table and the procedure that
// writes a row.
DefinicionCatalogo InicioCatalogo(const char* ventana, const QString& titulo, int tema, const char* tabla,
                                  const char* procedimiento);

// A printout's window, caption, help topic, key box and its label, and its table: the key,
// description and in-use columns `prefijo`_Clave, `prefijo`_`descripcion` and `prefijo`_Activo,
// key 0 left out.
void InicioImpresion(DefinicionImpresion& d, const char* ventana, const QString& titulo, int tema, const char* caja,
                     const QString& etiqueta, const char* tabla, const char* prefijo,
                     const char* descripcion = "Descripcion");

} // namespace talvero::Catalogos
