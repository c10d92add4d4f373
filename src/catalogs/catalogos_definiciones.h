// The tables of differences of the catalog windows: one DefinicionCatalogo per grid catalog and
// one DefinicionImpresion per catalog printout. Everything a window of a family says of its own
// (names, limits, texts, hints, hooks) is here; the engines hold the behaviour once.
#pragma once

#include "catalogs/catalogorejilla.h"
#include "catalogs/impresioncatalogo.h"

namespace talvero::Catalogos {

// Hint and message lines joined as the grid shows them (CR LF between them).
QString Lineas(const QStringList& partes);

// Product genres: frmTipoProducto over GEN_TipoProducto through GEN_SP_TipoProducto.
DefinicionCatalogo TipoProducto();
// Its printout frmCatTipoProducto.
DefinicionImpresion CatTipoProducto();

} // namespace talvero::Catalogos

// ---- Products and their classification (catalogos_productos.cpp, catalogos_lineas.cpp) ----------
namespace talvero::Catalogos {

// The key, description, in-use and hidden stored-key columns of a product code table, with its
// procedure's parameters: Accion, key, old key, the parent keys (nearest first), description
// (declared `largoParametro` wide), in-use flag and orden. The hints name the key range.
struct TablaCodigos {
    QString prefijo;             // "AGP": AGP_Clave, AGP_ClaveOLD, AGP_Descripcion, AGP_Activo
    QString prefijoParametros;   // when the procedure spells them otherwise ("uni")
    int largoClave = 3;          // characters of the key cell
    int largoDescripcion = 30;   // characters of the description cell
    int anchoDescripcion = 6060; // twips
    int largoParametro = 30;     // declared size of the description parameter
    QStringList padres;          // parent key columns, farthest first ("LIN_Clave", "SLI_Clave")
};
void ColumnasCodigos(DefinicionCatalogo& d, const TablaCodigos& t);

// Product groupers frmAgrupProducto (AGRUPP1) and units of measure frmUNIDADINV (UNIDINV1),
// with their printouts FrmCatAgrupProducto (AGRUPP2) and frmCatUnidadINV (UNIDINV2).
DefinicionCatalogo AgrupProducto();
DefinicionCatalogo UnidadINV();
DefinicionImpresion CatAgrupProducto();
DefinicionImpresion CatUnidadINV();

// The classification tree, one level per window: frmLINEA (LINSUB1), frmSLINEA, frmSSLinea and
// frmSSSLinea, worded with the company's level names (gNombreLinea ...) as they stand when the
// window is made. nivel 1 to 4.
DefinicionCatalogo NivelLinea(int nivel);
// The company's name of level n (1 to 4) as the classification windows keep it for the session.
QString NombreNivelArbol(int n);

} // namespace talvero::Catalogos
