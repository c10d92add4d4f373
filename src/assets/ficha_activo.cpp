#include "assets/ficha_activo.h"

#include "core/db/recordset.h"
#include "core/servicios/menumodulo.h"

namespace talvero::Activos {

void LeeFichaActivo(const db::Recordset& rs, FichaActivo& a)
{
    a.clave = MenuModulo::NzLargo(rs.value(QStringLiteral("ACT_Clave")));
    a.inventario = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Inventario")));
    a.descripcion = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Descripcion")));
    a.marca = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Marca")));
    a.modelo = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Modelo")));
    a.serie = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Serie")));
    a.tipo = MenuModulo::NzTexto(rs.value(QStringLiteral("ACT_Tipo")));
}

} // namespace talvero::Activos
