// The asset register's procedures, registered by name:
//   ACT_ListaClasificaciones      the classifications: key, name, base, usable, restorable, default.
//   ACT_ActualizaClasificaciones  (key, name, base, usable, restorable): inserts the classification
//                                 or updates the one with that key; a system row keeps its values.
//   ACT_HabilitarReclasificacion  (asset): a row when the asset's classification may change: the
//                                 asset is live and held by nobody (in the warehouse), or has none.
//   ACT_ClasificacionesPermitidas (asset): one row whose Restriccion is the lookup filter of the
//                                 classifications it may take: from a usable one, any; from a
//                                 restorable one (lost, broken), the usable and restorable ones;
//                                 from one that is neither (sold, stolen), only its own. The
//                                 filter is built from stored keys only.
//   GEN_SP_Grupo, GEN_SP_SGrupo   the asset groups and sub-groups as levels of a code tree: list,
//                                 save (a key change carried to sub-groups and assets), delete.
//   ACT_SP_Ubicaciones            the locations in the grid catalogs' shape (list, save, delete).
#include "assets/procedures.h"

#include "assets/catalogos_activos.h"

#include "catalogs/procedures.h"
#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QStringList>

namespace talvero {

namespace {

QVariant argumentoActivo(const QVariantList& args, int i) { return i < args.size() ? args.at(i) : QVariant(); }
int sinoActivo(const QVariantList& args, int i) { return MenuModulo::NzBooleano(argumentoActivo(args, i)) ? 1 : 0; }

db::Recordset listaClasificaciones(db::Connection& cnn, const QVariantList&)
{
    return cnn.execute(QStringLiteral("SELECT CLS_Clave, CLS_Descripcion, CLS_Base, CLS_Utilizable, CLS_Restaurable, "
                                      "CLS_Default FROM INV_Clasificacion ORDER BY CLS_Clave"));
}

db::Recordset actualizaClasificacion(db::Connection& cnn, const QVariantList& args)
{
    const qint32 clave = MenuModulo::NzLargo(argumentoActivo(args, 0));
    const QString nombre = MenuModulo::NzTexto(argumentoActivo(args, 1)).trimmed().left(50);
    const QVariantList valores = {nombre, sinoActivo(args, 2), sinoActivo(args, 3), sinoActivo(args, 4)};
    db::Recordset actual = cnn.execute(QStringLiteral("SELECT CLS_Default FROM INV_Clasificacion WHERE CLS_Clave = ?"), {clave});
    if (actual.eof()) {
        cnn.execute(QStringLiteral("INSERT INTO INV_Clasificacion (CLS_Descripcion, CLS_Base, CLS_Utilizable, "
                                   "CLS_Restaurable, CLS_Default, CLS_Clave) VALUES (?, ?, ?, ?, 0, ?)"),
                    valores + QVariantList{clave});
    } else if (!MenuModulo::NzBooleano(actual.value(0))) {
        cnn.execute(QStringLiteral("UPDATE INV_Clasificacion SET CLS_Descripcion = ?, CLS_Base = ?, CLS_Utilizable = ?, "
                                   "CLS_Restaurable = ? WHERE CLS_Clave = ?"),
                    valores + QVariantList{clave});
    }
    return {};
}

db::Recordset habilitaReclasificacion(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(QStringLiteral("SELECT A.ACT_Clave FROM INV_Activo A WHERE A.ACT_Clave = ? AND A.ACT_Eliminado = 0 "
                                      "AND (A.CLS_Clave IS NULL OR NOT EXISTS (SELECT 1 FROM INV_Asigna S "
                                      "WHERE S.INV_Clave = A.ACT_Clave))"),
                       {MenuModulo::NzLargo(argumentoActivo(args, 0))});
}

db::Recordset clasificacionesPermitidas(db::Connection& cnn, const QVariantList& args)
{
    db::Recordset actual = cnn.execute(QStringLiteral("SELECT C.CLS_Clave, C.CLS_Utilizable, C.CLS_Restaurable FROM INV_Activo A "
                                                      "JOIN INV_Clasificacion C ON C.CLS_Clave = A.CLS_Clave WHERE A.ACT_Clave = ?"),
                                       {MenuModulo::NzLargo(argumentoActivo(args, 0))});
    QString donde;
    if (actual.eof() || MenuModulo::NzBooleano(actual.value(1)))
        donde = QStringLiteral("1 = 1");
    else if (MenuModulo::NzBooleano(actual.value(2)))
        donde = QStringLiteral("CLS_Utilizable <> 0 OR CLS_Restaurable <> 0");
    else
        donde = QStringLiteral("0 = 1");
    QStringList claves;
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT CLS_Clave FROM INV_Clasificacion WHERE %1 ORDER BY CLS_Clave").arg(donde));
    for (; !rs.eof(); rs.moveNext()) claves << QString::number(MenuModulo::NzLargo(rs.value(0)));
    if (!actual.eof() && !claves.contains(QString::number(MenuModulo::NzLargo(actual.value(0)))))
        claves << QString::number(MenuModulo::NzLargo(actual.value(0)));
    const QString restriccion =
        claves.isEmpty() ? QStringLiteral("CLS_Clave < 0") : QStringLiteral("CLS_Clave IN (%1)").arg(claves.join(QStringLiteral(", ")));
    return db::Recordset({QStringLiteral("Restriccion")}, {{restriccion}});
}

} // namespace

void registerAssetsProcedures()
{
    db::registerProcedure(QStringLiteral("ACT_ListaClasificaciones"), listaClasificaciones);
    db::registerProcedure(QStringLiteral("ACT_ActualizaClasificaciones"), actualizaClasificacion);
    db::registerProcedure(QStringLiteral("ACT_HabilitarReclasificacion"), habilitaReclasificacion);
    db::registerProcedure(QStringLiteral("ACT_ClasificacionesPermitidas"), clasificacionesPermitidas);
    db::registerProcedure(QStringLiteral("GEN_SP_Grupo"),
                          ProcedimientoNivel({QStringLiteral("GEN_Grupo"), QStringLiteral("LIN"), {}, {QStringLiteral("GEN_SubGrupo")}}));
    db::registerProcedure(QStringLiteral("GEN_SP_SGrupo"),
                          ProcedimientoNivel({QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI"), {QStringLiteral("LIN_Clave")}, {}}));
    CatalogosActivos::registraProcedimientoUbicaciones();
}

} // namespace talvero
