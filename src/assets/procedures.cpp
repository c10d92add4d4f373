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
//   ACT_InsertaMovimiento         (asset, place, second place value, reason): one INV_Movimiento
//                                 row dated now, its previous place the latest movement's place.
//                                 A place given as directorate and department (both numbers) is
//                                 stored as "<dire>-<depa>", numbers without padding.
//   ACT_ListaMovimientos          (from, day after the last, asset, inventory, origin directorate,
//                                 origin department, destination directorate, destination
//                                 department; each Null or empty for any): the movements with
//                                 inventory, description, previous place, place, date, reason, by
//                                 date. A department matches however it is padded.
#include "assets/procedures.h"

#include "assets/catalogos_activos.h"

#include "catalogs/procedures.h"
#include "core/db/connection.h"
#include "core/servicios/menumodulo.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>

namespace talvero {

namespace {

QVariant argumentoActivo(const QVariantList& args, int i)
{
    return i < args.size() ? args.at(i) : QVariant();
}
int sinoActivo(const QVariantList& args, int i)
{
    return MenuModulo::NzBooleano(argumentoActivo(args, i)) ? 1 : 0;
}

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
    db::Recordset actual =
        cnn.execute(QStringLiteral("SELECT CLS_Default FROM INV_Clasificacion WHERE CLS_Clave = ?"), {clave});
    if (actual.eof()) {
        cnn.execute(QStringLiteral("INSERT INTO INV_Clasificacion (CLS_Descripcion, CLS_Base, CLS_Utilizable, "
                                   "CLS_Restaurable, CLS_Default, CLS_Clave) VALUES (?, ?, ?, ?, 0, ?)"),
                    valores + QVariantList{clave});
    } else if (!MenuModulo::NzBooleano(actual.value(0))) {
        cnn.execute(
            QStringLiteral("UPDATE INV_Clasificacion SET CLS_Descripcion = ?, CLS_Base = ?, CLS_Utilizable = ?, "
                           "CLS_Restaurable = ? WHERE CLS_Clave = ?"),
            valores + QVariantList{clave});
    }
    return {};
}

db::Recordset habilitaReclasificacion(db::Connection& cnn, const QVariantList& args)
{
    return cnn.execute(
        QStringLiteral("SELECT A.ACT_Clave FROM INV_Activo A WHERE A.ACT_Clave = ? AND A.ACT_Eliminado = 0 "
                       "AND (A.CLS_Clave IS NULL OR NOT EXISTS (SELECT 1 FROM INV_Asigna S "
                       "WHERE S.INV_Clave = A.ACT_Clave))"),
        {MenuModulo::NzLargo(argumentoActivo(args, 0))});
}

db::Recordset clasificacionesPermitidas(db::Connection& cnn, const QVariantList& args)
{
    db::Recordset actual =
        cnn.execute(QStringLiteral("SELECT C.CLS_Clave, C.CLS_Utilizable, C.CLS_Restaurable FROM INV_Activo A "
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
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT CLS_Clave FROM INV_Clasificacion WHERE %1 ORDER BY CLS_Clave").arg(donde));
    for (; !rs.eof(); rs.moveNext())
        claves << QString::number(MenuModulo::NzLargo(rs.value(0)));
    if (!actual.eof() && !claves.contains(QString::number(MenuModulo::NzLargo(actual.value(0)))))
        claves << QString::number(MenuModulo::NzLargo(actual.value(0)));
    const QString restriccion = claves.isEmpty()
                                    ? QStringLiteral("CLS_Clave < 0")
                                    : QStringLiteral("CLS_Clave IN (%1)").arg(claves.join(QStringLiteral(", ")));
    return db::Recordset({QStringLiteral("Restriccion")}, {{restriccion}});
}

// ---- Movements -------------------------------------------------------------------------------

QString textoLugar(const QVariant& v)
{
    if (v.isNull()) return {};
    return MenuModulo::NzTexto(v).trimmed();
}

bool soloDigitosLugar(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^\\d{1,18}$"));
    return digitos.match(t).hasMatch();
}

// The place a movement records: a text as given, or directorate and department as numbers.
QString lugarMovimiento(const QVariant& primero, const QVariant& segundo)
{
    const QString uno = textoLugar(primero);
    const QString dos = textoLugar(segundo);
    if (dos.isEmpty()) return uno;
    if (soloDigitosLugar(uno) && soloDigitosLugar(dos))
        return QStringLiteral("%1-%2").arg(uno.toLongLong()).arg(dos.toLongLong());
    return uno + u'-' + dos;
}

db::Recordset insertaMovimiento(db::Connection& cnn, const QVariantList& args)
{
    const qint32 clave = MenuModulo::NzLargo(argumentoActivo(args, 0));
    db::Recordset ultimo =
        cnn.execute(QStringLiteral("SELECT MOV_UbicacionActual FROM INV_Movimiento WHERE ACT_Clave = ? "
                                   "ORDER BY MOV_Fecha DESC, MOV_Serie DESC LIMIT 1"),
                    {clave});
    const QVariant anterior = ultimo.eof() ? QVariant() : ultimo.value(0);
    const QString lugar = lugarMovimiento(argumentoActivo(args, 1), argumentoActivo(args, 2));
    cnn.execute(
        QStringLiteral("INSERT INTO INV_Movimiento (ACT_Clave, MOV_Fecha, MOV_UbicacionAnterior, MOV_UbicacionActual, "
                       "MOV_Motivo) VALUES (?, ?, ?, ?, ?)"),
        {clave, QDateTime::currentDateTime(), anterior, lugar.left(100),
         MenuModulo::NzTexto(argumentoActivo(args, 3)).trimmed().left(500)});
    return {};
}

// A filter value of the list: empty for Null, blank or 0.
QString filtroLista(const QVariantList& args, int i)
{
    const QString t = textoLugar(argumentoActivo(args, i));
    return (t.isEmpty() || t == QStringLiteral("0")) ? QString() : t;
}

// True when a recorded place stands for the directorate (and department, when given).
bool lugarEnArea(const QVariant& lugar, const QString& direccion, const QString& departamento)
{
    if (direccion.isEmpty()) return true;
    static const QRegularExpression area(QStringLiteral("^\\s*(\\d+)\\s*-\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = area.match(MenuModulo::NzTexto(lugar));
    if (!m.hasMatch() || m.captured(1).toLongLong() != direccion.toLongLong()) return false;
    return departamento.isEmpty() || m.captured(2).toLongLong() == departamento.toLongLong();
}

db::Recordset listaMovimientos(db::Connection& cnn, const QVariantList& args)
{
    QString sql =
        QStringLiteral("SELECT A.ACT_Inventario, A.ACT_Descripcion, M.MOV_UbicacionAnterior, M.MOV_UbicacionActual, "
                       "M.MOV_Fecha, M.MOV_Motivo FROM INV_Movimiento M JOIN INV_Activo A ON A.ACT_Clave = M.ACT_Clave "
                       "WHERE 1 = 1");
    QVariantList valores;
    const QVariant desde = argumentoActivo(args, 0), hasta = argumentoActivo(args, 1);
    if (!textoLugar(desde).isEmpty() && !textoLugar(hasta).isEmpty()) {
        sql += QStringLiteral(" AND M.MOV_Fecha >= ? AND M.MOV_Fecha < ?");
        valores << QDateTime(MenuModulo::NzFecha(desde).date(), QTime(0, 0))
                << QDateTime(MenuModulo::NzFecha(hasta).date(), QTime(0, 0));
    }
    if (const QString clave = filtroLista(args, 2); !clave.isEmpty()) {
        sql += QStringLiteral(" AND M.ACT_Clave = ?");
        valores << MenuModulo::ValLargo(clave);
    }
    if (const QString inventario = filtroLista(args, 3); !inventario.isEmpty()) {
        sql += QStringLiteral(" AND A.ACT_Inventario = ?");
        valores << inventario;
    }
    sql += QStringLiteral(" ORDER BY M.MOV_Fecha, M.MOV_Serie");
    const QString dirOrigen = filtroLista(args, 4), depOrigen = filtroLista(args, 5);
    const QString dirDestino = filtroLista(args, 6), depDestino = filtroLista(args, 7);
    QList<QVariantList> renglones;
    for (db::Recordset rs = cnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
        if (!lugarEnArea(rs.value(2), dirOrigen, depOrigen) || !lugarEnArea(rs.value(3), dirDestino, depDestino))
            continue;
        renglones << QVariantList{rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4), rs.value(5)};
    }
    return db::Recordset({QStringLiteral("ACT_Inventario"), QStringLiteral("ACT_Descripcion"),
                          QStringLiteral("MOV_UbicacionAnterior"), QStringLiteral("MOV_UbicacionActual"),
                          QStringLiteral("MOV_Fecha"), QStringLiteral("MOV_Motivo")},
                         renglones);
}

} // namespace

void registerAssetsProcedures()
{
    db::registerProcedure(QStringLiteral("ACT_ListaClasificaciones"), listaClasificaciones);
    db::registerProcedure(QStringLiteral("ACT_ActualizaClasificaciones"), actualizaClasificacion);
    db::registerProcedure(QStringLiteral("ACT_HabilitarReclasificacion"), habilitaReclasificacion);
    db::registerProcedure(QStringLiteral("ACT_ClasificacionesPermitidas"), clasificacionesPermitidas);
    db::registerProcedure(
        QStringLiteral("GEN_SP_Grupo"),
        ProcedimientoNivel({QStringLiteral("GEN_Grupo"), QStringLiteral("LIN"), {}, {QStringLiteral("GEN_SubGrupo")}}));
    db::registerProcedure(
        QStringLiteral("GEN_SP_SGrupo"),
        ProcedimientoNivel({QStringLiteral("GEN_SubGrupo"), QStringLiteral("SLI"), {QStringLiteral("LIN_Clave")}, {}}));
    CatalogosActivos::registraProcedimientoUbicaciones();
    db::registerProcedure(QStringLiteral("ACT_InsertaMovimiento"), insertaMovimiento);
    db::registerProcedure(QStringLiteral("ACT_ListaMovimientos"), listaMovimientos);
}

} // namespace talvero
