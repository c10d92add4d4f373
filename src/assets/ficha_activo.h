// What names an asset wherever a custody record, its printout or an asset's history lists it:
// its key, inventory number, description, make, model, serial number and kind, read once from a
// row that carries those columns of INV_Activo.
#pragma once

#include <QString>

namespace talvero::db {
class Recordset;
}

namespace talvero::Activos {

struct FichaActivo {
    qint32 clave = 0;
    QString inventario, descripcion, marca, modelo, serie, tipo;
};

// Fills the asset's names from the row's ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Marca,
// ACT_Modelo, ACT_Serie and ACT_Tipo columns (a record's or a history's line keeps the rest).
void LeeFichaActivo(const db::Recordset& rs, FichaActivo& a);

} // namespace talvero::Activos
