// The tables of differences of the catalog windows: one DefinicionCatalogo per grid catalog and
// one DefinicionImpresion per catalog printout. Everything a window of a family says of its own
// (names, limits, texts, hints, hooks) is here; the engines hold the behaviour once.
#pragma once

#include "catalogs/catalogorejilla.h"
#include "catalogs/impresioncatalogo.h"

namespace talvero::Catalogos {

// Product genres: frmTipoProducto over GEN_TipoProducto through GEN_SP_TipoProducto.
DefinicionCatalogo TipoProducto();
// Its printout frmCatTipoProducto.
DefinicionImpresion CatTipoProducto();

} // namespace talvero::Catalogos
