// The asset register's grid catalogs as tables of differences for the one grid-catalog engine
// (catalogs/catalogorejilla.h): the asset groups (frmActivo_Grupo, menu Act2), their
// sub-groups (frmActivo_SubGrupo, opened from the group window for one group) and the
// locations (frmUbicaciones, menu Activo_Ubicaciones).
#pragma once

#include "catalogs/catalogorejilla.h"
#include "catalogs/impresioncatalogo.h"

#include <QDate>

namespace talvero::CatalogosActivos {

DefinicionCatalogo Grupo();
// Lists and writes under the group CatalogoRejilla::FijaPadres gives.
DefinicionCatalogo SubGrupo();
DefinicionCatalogo Ubicaciones();

// The locations' list, printed from the location window's print button in the order chosen
// there last (0 key, 1 description, 2 person responsible); an empty table is said and prints
// nothing, and a cancel still ends with the total so far.
DefinicionImpresion ImpresionUbicaciones();
ImpresionCatalogo::Resultado ImprimeUbicaciones(int orden, PrinterControl& impresora,
                                                const QDate& hoy = QDate::currentDate());

// The locations' table through the pattern's procedure shape (registered as ACT_SP_Ubicaciones).
void registraProcedimientoUbicaciones();

} // namespace talvero::CatalogosActivos
