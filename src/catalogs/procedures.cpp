#include "catalogs/procedures.h"
#include "catalogs/procedures_generales.h"

#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QStringList>
#include <utility>

namespace talvero {

db::Procedure ProcedimientoCatalogo(TablaProcedimiento t)
{
    return [t = std::move(t)](db::Connection& cnn, const QVariantList& args) -> db::Recordset {
        const auto arg = [&](int i) { return i >= 0 && i < args.size() ? args.at(i) : QVariant(); };
        const auto valor = [&](const TablaProcedimiento::Valor& v) -> QVariant {
            if (v.sinoNo) return MenuModulo::NzBooleano(arg(v.argumento)) ? 1 : 0;
            if (v.numero) return QVariant::fromValue(MenuModulo::NzDecimal(arg(v.argumento)));
            if (v.entero) return MenuModulo::NzDecimal(arg(v.argumento)).truncated(0).toLongLong();
            return arg(v.argumento);
        };
        const int accion = MenuModulo::NzLargo(arg(t.argAccion));
        QStringList columnas{t.clave};
        QStringList llaves;
        QVariantList valoresLlaves;
        for (const TablaProcedimiento::Valor& v : t.llaves) {
            llaves << v.columna + QStringLiteral(" = ?");
            valoresLlaves << valor(v);
        }
        const QString dentro =
            llaves.isEmpty() ? QString() : QStringLiteral(" AND ") + llaves.join(QStringLiteral(" AND "));
        for (const TablaProcedimiento::Valor& v : t.valores)
            columnas << v.columna;
        switch (accion) {
        case 0:
        case 10: {
            const int orden = accion == 10 ? MenuModulo::NzLargo(arg(t.argOrden)) : 0;
            // Rows alike in the chosen column keep the key's order on every engine.
            const QString columnaOrden = orden == 1 ? t.descripcion + QStringLiteral(", ") + t.clave
                                         : orden == 2 && !t.tercerOrden.isEmpty()
                                             ? t.tercerOrden + QStringLiteral(", ") + t.clave
                                             : t.clave;
            return cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %3 <> 0%4 ORDER BY %5")
                                   .arg(columnas.join(QStringLiteral(", ")), t.tabla, t.clave, dentro, columnaOrden),
                               valoresLlaves);
        }
        case 3: {
            const int clave = MenuModulo::NzLargo(arg(t.argClave));
            const int anterior = t.argClaveAnterior < 0 ? clave : MenuModulo::NzLargo(arg(t.argClaveAnterior));
            QVariantList valores{clave};
            for (const TablaProcedimiento::Valor& v : t.valores)
                valores << valor(v);
            const bool existe =
                !cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?%3").arg(t.clave, t.tabla, dentro),
                             QVariantList{anterior} + valoresLlaves)
                     .eof();
            if (existe) {
                QStringList asignaciones;
                for (const QString& c : columnas)
                    asignaciones << c + QStringLiteral(" = ?");
                cnn.execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ?%4")
                                .arg(t.tabla, asignaciones.join(QStringLiteral(", ")), t.clave, dentro),
                            valores + QVariantList{anterior} + valoresLlaves);
            } else {
                QStringList todas = columnas;
                for (const TablaProcedimiento::Valor& v : t.llaves)
                    todas << v.columna;
                cnn.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(t.tabla, todas.join(QStringLiteral(", ")),
                                     QStringList(todas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                            valores + valoresLlaves);
            }
            return {};
        }
        case 4:
            cnn.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?%3").arg(t.tabla, t.clave, dentro),
                        QVariantList{MenuModulo::NzLargo(arg(t.argClave))} + valoresLlaves);
            return {};
        default:
            return {};
        }
    };
}

void registerCatalogsProcedures()
{
    // The general catalogs' procedures (catalogs/procedures_generales.h).
    registerCatalogosGeneralesProcedures();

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
