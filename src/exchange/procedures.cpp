// The data-exchange area's procedures of the company database, registered by name:
//   ACT_InsertaPersonal     (employee, directorate, department, name): the custodian and his
//                           department; a directorate and department that GEN_DirecDepa lacks is
//                           refused with native 50000 before anything is written.
//   ACT_ImportaActivos      (new key, fields 1 to 14 of the earlier system's asset record, 1): one
//                           asset standing in the warehouse. Our mapping onto INV_Activo:
//                             1 the earlier key -> ACT_Inventario (the assignments find it there)
//                             2 -> ACT_Descripcion         3 "YYYY/MM/DD" -> ACT_Fecha
//                             4 amount -> ACT_Importe       5, 6 group and sub-group -> LIN_Clave, SLI_Clave
//                             7 -> ACT_Tipo    8 -> ACT_Marca    9 -> ACT_Modelo    10 -> ACT_Serie
//                             11 "S"/"1" a set -> ACT_Conjunto  12 quantity -> ACT_Cantidad
//                             13 -> ACT_Cuenta                 14 -> ACT_Observacion
//                           the last argument is the quantity when field 12 is empty. Texts are
//                           cut to their columns; a group and sub-group not in GEN_SubGrupo, or a
//                           date or amount that does not read, is refused (50000).
//   ACT_ImportaAsignaciones (earlier asset key, custodian, 1): the asset whose ACT_Inventario is
//                           that key goes to the custodian (INV_Asigna) and leaves the warehouse.
#include "exchange/procedures.h"

#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/procedures.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace talvero {

namespace {

QString TextoArg(const QVariantList& args, int i)
{
    return i < args.size() ? args.at(i).toString().trimmed() : QString();
}

[[noreturn]] void Rechaza(const QString& texto)
{
    throw db::DbError(db::native::Other, texto);
}

bool Hay(db::Connection& cnn, const QString& sql, const QVariantList& params)
{
    return cnn.execute(sql, params).value(0).toLongLong() > 0;
}

db::Recordset insertaPersonal(db::Connection& cnn, const QVariantList& args)
{
    const long long clave = static_cast<long long>(args.value(0).toDouble());
    const long long direccion = static_cast<long long>(args.value(1).toDouble());
    const long long departamento = static_cast<long long>(args.value(2).toDouble());
    if (!Hay(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_DirecDepa WHERE DYD_ClaveDire = ? AND DYD_ClaveDepa = ?"),
             {direccion, departamento}))
        Rechaza(QStringLiteral("La Dirección y Departamento especificado no existen."));
    cnn.execute(QStringLiteral("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (?, ?)"),
                {clave, TextoArg(args, 3).left(100)});
    cnn.execute(
        QStringLiteral("INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, ?, ?)"),
        {clave, direccion, QString::number(departamento).rightJustified(6, u'0')});
    return {};
}

db::Recordset importaActivos(db::Connection& cnn, const QVariantList& args)
{
    const long long clave = args.value(0).toLongLong();
    auto campo = [&](int n) { return TextoArg(args, n); }; // field n of the record is argument n
    QVariant fecha;
    if (!campo(3).isEmpty()) {
        const QDate d = QDate::fromString(campo(3), QStringLiteral("yyyy/MM/dd"));
        if (!d.isValid()) Rechaza(QStringLiteral("La fecha del activo no es válida: ") + campo(3));
        fecha = QDateTime(d, QTime(0, 0));
    }
    Decimal importe;
    if (!campo(4).isEmpty()) {
        const auto d = Decimal::parse(QString(campo(4)).remove(u','));
        if (!d) Rechaza(QStringLiteral("El importe del activo no es válido: ") + campo(4));
        importe = *d;
    }
    QVariant grupo, subgrupo;
    if (!campo(5).isEmpty() || !campo(6).isEmpty()) {
        bool ok1 = false, ok2 = false;
        const int g = campo(5).toInt(&ok1), s = campo(6).toInt(&ok2);
        if (!ok1 || !ok2 ||
            !Hay(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_SubGrupo WHERE LIN_Clave = ? AND SLI_Clave = ?"),
                 {g, s}))
            Rechaza(QStringLiteral("El grupo y subgrupo del activo no existen: %1 %2").arg(campo(5), campo(6)));
        grupo = g;
        subgrupo = s;
    }
    bool ok = false;
    int cantidad = campo(12).toInt(&ok);
    if (!ok) cantidad = args.value(15).toInt();
    const bool conjunto = campo(11) == u"S" || campo(11) == u"1";
    cnn.execute(
        QStringLiteral("INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_Fecha, ACT_Importe, "
                       "LIN_Clave, SLI_Clave, ACT_Tipo, ACT_Marca, ACT_Modelo, ACT_Serie, ACT_Conjunto, ACT_Cantidad, "
                       "ACT_Cuenta, ACT_Observacion, ACT_Eliminado, ACT_FechaCaptura) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?)"),
        {clave, campo(1).left(15), campo(2).left(80), fecha, QVariant::fromValue(importe), grupo, subgrupo,
         campo(7).left(30), campo(8).left(30), campo(9).left(30), campo(10).left(30), conjunto ? 1 : 0, cantidad,
         campo(13).left(50), campo(14).left(1000), QDateTime::currentDateTime()});
    cnn.execute(QStringLiteral("INSERT INTO INV_ActivoAlmacen (ACT_Clave, ALM_FechaIngreso) VALUES (?, ?)"),
                {clave, QDateTime::currentDateTime()});
    return {};
}

db::Recordset importaAsignaciones(db::Connection& cnn, const QVariantList& args)
{
    const QString anterior = TextoArg(args, 0);
    db::Recordset activo = cnn.execute(
        QStringLiteral("SELECT ACT_Clave FROM INV_Activo WHERE ACT_Inventario = ? ORDER BY ACT_Clave"), {anterior});
    if (activo.eof()) Rechaza(QStringLiteral("No existe el activo ") + anterior);
    const long long clave = activo.value(0).toLongLong();
    bool ok = false;
    const long long custodio = TextoArg(args, 1).toLongLong(&ok);
    if (!ok || !Hay(cnn, QStringLiteral("SELECT COUNT(*) FROM GEN_Personal WHERE CAT_Clave = ?"), {custodio}))
        Rechaza(QStringLiteral("No existe el empleado ") + TextoArg(args, 1));
    cnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)"), {clave, custodio});
    cnn.execute(QStringLiteral("DELETE FROM INV_ActivoAlmacen WHERE ACT_Clave = ?"), {clave});
    return {};
}

} // namespace

void registerExchangeProcedures()
{
    db::registerProcedure(QStringLiteral("ACT_InsertaPersonal"), insertaPersonal);
    db::registerProcedure(QStringLiteral("ACT_ImportaActivos"), importaActivos);
    db::registerProcedure(QStringLiteral("ACT_ImportaAsignaciones"), importaAsignaciones);
}

} // namespace talvero
