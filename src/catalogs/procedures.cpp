#include "catalogs/procedures.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QStringList>
#include <utility>

namespace talvero {

db::Procedure ProcedimientoCatalogo(TablaProcedimiento t)
{
    return [t = std::move(t)](db::Connection& cnn, const QVariantList& args) -> db::Recordset {
        const auto arg = [&](int i) { return i < args.size() ? args.at(i) : QVariant(); };
        const int accion = MenuModulo::NzLargo(arg(t.argAccion));
        QStringList columnas{t.clave};
        for (const TablaProcedimiento::Valor& v : t.valores) columnas << v.columna;
        switch (accion) {
        case 0:
        case 10: {
            const bool porDescripcion = accion == 10 && MenuModulo::NzLargo(arg(t.argOrden)) == 1;
            return cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> 0 ORDER BY %4")
                                   .arg(columnas.join(QStringLiteral(", ")), t.tabla, t.clave,
                                        porDescripcion ? t.descripcion : t.clave));
        }
        case 3: {
            const int clave = MenuModulo::NzLargo(arg(t.argClave));
            const int anterior = MenuModulo::NzLargo(arg(t.argClaveAnterior));
            QVariantList valores{clave};
            for (const TablaProcedimiento::Valor& v : t.valores)
                valores << (v.sinoNo ? QVariant(MenuModulo::NzBooleano(arg(v.argumento)) ? 1 : 0) : arg(v.argumento));
            const bool existe =
                !cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(t.clave, t.tabla), {anterior}).eof();
            if (existe) {
                QStringList asignaciones;
                for (const QString& c : columnas) asignaciones << c + QStringLiteral(" = ?");
                cnn.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?")
                                .arg(t.tabla, asignaciones.join(QStringLiteral(", ")), t.clave),
                            valores + QVariantList{anterior});
            } else {
                cnn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(t.tabla, columnas.join(QStringLiteral(", ")),
                                     QStringList(columnas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                            valores);
            }
            return {};
        }
        case 4:
            cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.tabla, t.clave),
                        {MenuModulo::NzLargo(arg(t.argClave))});
            return {};
        default:
            return {};
        }
    };
}

void registerCatalogsProcedures()
{
    // Product genres: Accion, TIP_Clave, TIP_ClaveOLD, TIP_Descripcion, TIP_Activo, orden.
    TablaProcedimiento generos;
    generos.tabla = QStringLiteral("GEN_TipoProducto");
    generos.clave = QStringLiteral("TIP_Clave");
    generos.descripcion = QStringLiteral("TIP_Descripcion");
    generos.valores = {{QStringLiteral("TIP_Descripcion"), 3, false}, {QStringLiteral("TIP_Activo"), 4, true}};
    db::registerProcedure(QStringLiteral("GEN_SP_TipoProducto"), ProcedimientoCatalogo(generos));
    registraProcedimientosProductos();
}

} // namespace talvero
