// The settings procedures of the company database (see admin/datosempresa.h).
#include "admin/datosempresa.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/db/trozos.h"

namespace talvero {

namespace {

// One row per company written whole from its values by position: updated when the company has
// its row, inserted when it has none.
db::Recordset escribeRenglon(db::Connection& cnn, const QString& nombre, const QString& tabla,
                             const QStringList& columnas, QVariantList valores)
{
    if (valores.size() != columnas.size())
        throw db::DbError(
            db::native::Other,
            QStringLiteral("%1 espera %2 valores y recibió %3").arg(nombre).arg(columnas.size()).arg(valores.size()));
    const QVariant clave = valores.first();
    const bool existe =
        !cnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(tabla, columnas.first()), {clave}).eof();
    // The key leads the values, as the row of a write by key holds it.
    if (existe)
        db::ActualizaFilas(cnn, tabla, {columnas.first()}, columnas.mid(1), {valores});
    else
        db::InsertaFilas(cnn, tabla, columnas, {valores});
    return {};
}

db::Recordset actualizaParametros(db::Connection& cnn, const QVariantList& args)
{
    QVariantList valores;
    for (int p = 1; p <= args.size(); ++p)
        valores << DatosEmpresa::ValorParametro(p, args.at(p - 1));
    return escribeRenglon(cnn, QStringLiteral("GEN_ActualizaParametros"), QStringLiteral("GEN_Empresa_Parametros"),
                          DatosEmpresa::ColumnasParametros(), valores);
}

db::Recordset actualizaNombres(db::Connection& cnn, const QVariantList& args)
{
    QVariantList valores;
    for (int p = 1; p <= args.size(); ++p) {
        const QVariant& v = args.at(p - 1);
        // The key and the four level switches are numbers; the rest are names.
        if (p == 1)
            valores << QVariant(v.toLongLong());
        else if (p <= 5)
            valores << QVariant(qlonglong(v.toLongLong() != 0 ? 1 : 0));
        else
            valores << QVariant(v.isNull() ? QString() : v.toString());
    }
    return escribeRenglon(cnn, QStringLiteral("GEN_ActualizaNombresLabels"),
                          QStringLiteral("GEN_Empresa_EtiquetasNombres"), DatosEmpresa::ColumnasEtiquetas(), valores);
}

// Adds one account to a list table, once.
db::Procedure agregaCuenta(const QString& tabla)
{
    return [tabla](db::Connection& cnn, const QVariantList& args) {
        const QString cuenta = args.value(0).toString().trimmed();
        if (cuenta.isEmpty()) return db::Recordset();
        if (cnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE EMP_Cuenta = ?").arg(tabla), {cuenta}).eof())
            cnn.execute(QStringLiteral("INSERT INTO %1 (EMP_Cuenta) VALUES (?)").arg(tabla), {cuenta});
        return db::Recordset();
    };
}

} // namespace

void registraProcedimientosDatosEmpresa()
{
    db::registerProcedure(QStringLiteral("GEN_ActualizaParametros"), actualizaParametros);
    db::registerProcedure(QStringLiteral("GEN_ActualizaNombresLabels"), actualizaNombres);
    db::registerProcedure(
        QStringLiteral("GEN_ObtenerListaCuentasAcopladas"), [](db::Connection& cnn, const QVariantList&) {
            return cnn.execute(
                QStringLiteral("SELECT EMP_Cuenta FROM GEN_Empresa_CuentasAcopladasConCCosto ORDER BY EMP_Cuenta"));
        });
    db::registerProcedure(QStringLiteral("GEN_ActualizaCuentasAcopladas"),
                          agregaCuenta(QStringLiteral("GEN_Empresa_CuentasAcopladasConCCosto")));
    db::registerProcedure(QStringLiteral("GEN_ActualizaCuentaNoValidar"),
                          agregaCuenta(QStringLiteral("GEN_Empresa_CuentaNoValidar")));
}

} // namespace talvero
