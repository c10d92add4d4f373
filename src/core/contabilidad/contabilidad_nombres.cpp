// Names of accounts, cost centres and beneficiaries read from the accounting database.
#include "core/contabilidad/contabilidad_nombres.h"

#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"

namespace talvero::ModContabilidad {

namespace {

// The first column of the first row of a lookup on gCnnContable, as text; empty without a row.
QString primerTexto(const QString& sql, const QVariantList& valores)
{
    db::Recordset rs = gCnnContable.execute(sql, valores);
    return rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(0));
}

// The key under which an account's name is read: the ancestor of the printing level when the
// company names deeper accounts by it.
QString claveNombreCuenta(const QString& cuenta)
{
    const int nivel = Parametros.EMP_NivelImprimirNombreCta;
    const QStringList segmentos = cuenta.trimmed().split(u' ');
    if (nivel > 0 && segmentos.size() > nivel) return segmentos.mid(0, nivel).join(u' ');
    return cuenta.trimmed();
}

} // namespace

QString NombreCuentaEnConexion(const QString& cuenta)
{
    return primerTexto(QStringLiteral("SELECT CNOM FROM CUENTAS WHERE CCTAS = ?"), {claveNombreCuenta(cuenta)});
}

QString NombreCuenta(const QString& cuenta)
{
    return EnConexionContable<QString>([&] { return NombreCuentaEnConexion(cuenta); }, QString());
}

QString NombreLargoCuentaEnConexion(const QString& cuenta)
{
    db::Recordset rs =
        gCnnContable.execute(QStringLiteral("SELECT CNOM, CNOMLARGO FROM CUENTAS WHERE CCTAS = ?"), {cuenta.trimmed()});
    if (rs.eof()) return {};
    const QString largo = MenuModulo::NzTexto(rs.value(QStringLiteral("CNOMLARGO")));
    return largo.isEmpty() ? MenuModulo::NzTexto(rs.value(QStringLiteral("CNOM"))) : largo;
}

QString NombreLargoCuenta(const QString& cuenta)
{
    return EnConexionContable<QString>([&] { return NombreLargoCuentaEnConexion(cuenta); }, QString());
}

QString NombreCCostoEnConexion(const QString& ccosto)
{
    return primerTexto(QStringLiteral("SELECT CCTO_NOM FROM \"Centros de Costo\" WHERE CCTO_CVE = ?"), {ccosto});
}

QString NombreCCosto(const QString& ccosto)
{
    return EnConexionContable<QString>([&] { return NombreCCostoEnConexion(ccosto); }, QString());
}

QString NombreDirectorioEnConexion(qint32 clave)
{
    return primerTexto(QStringLiteral("SELECT DIR_NOM FROM Directorio WHERE DIR_CVE = ?"), {clave});
}

QString NombreDirectorio(qint32 clave)
{
    return EnConexionContable<QString>([&] { return NombreDirectorioEnConexion(clave); }, QString());
}

qint32 ClaveDirectorioPorRFC(const QString& rfc)
{
    const QString buscado = rfc.size() == 12 ? u' ' + rfc : rfc;
    return EnConexionContable<qint32>(
        [&] {
            db::Recordset rs =
                gCnnContable.execute(QStringLiteral("SELECT DIR_CVE FROM Directorio WHERE DIR_RFC = ?"), {buscado});
            return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(QStringLiteral("DIR_CVE")));
        },
        0);
}

} // namespace talvero::ModContabilidad
