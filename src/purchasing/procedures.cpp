#include "purchasing/procedures.h"

#include "core/db/connection.h"
#include "core/db/procedures.h"
#include "core/servicios/menumodulo.h"

#include <optional>

namespace talvero {
namespace {

qint32 numero(const QVariantList& args, int posicion)
{
    return posicion < args.size() ? MenuModulo::NzLargo(args.at(posicion)) : 0;
}

db::Recordset monedaDe(db::Connection& cnn, qint32 clave)
{
    return cnn.execute(
        QStringLiteral("SELECT TIM_Clave, TIM_Descripcion FROM GEN_TipoMoneda WHERE TIM_Clave = ?"), {clave});
}

// The first part's currency of stored terms, when they have one.
std::optional<qint32> monedaDeTerminos(db::Connection& cnn, const QString& tabla, const QString& condicion,
                                       const QVariantList& llave)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT TIM_Clave FROM %1 WHERE %2 ORDER BY PAG_Consecutivo").arg(tabla, condicion),
        llave);
    if (rs.eof() || MenuModulo::NzLargo(rs.value(0)) < 1) return std::nullopt;
    return MenuModulo::NzLargo(rs.value(0));
}

db::Recordset tipoMonedaOrden(db::Connection& cnn, const QVariantList& args)
{
    const qint32 consecutivo = numero(args, 0), grupo = numero(args, 1), cotizacion = numero(args, 2);
    if (grupo != 0 || cotizacion != 0) {
        const QString llave = QStringLiteral("SMSC_ConsecCOM = ? AND SCOC_Grupo = ? AND SCOC_Numero = ?");
        const QVariantList valores{consecutivo, grupo, cotizacion};
        if (const auto moneda =
                monedaDeTerminos(cnn, QStringLiteral("COM_FormaPagoCotizacion"), llave, valores))
            return monedaDe(cnn, *moneda);
        const db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT TIM_Clave FROM COM_SolicCOTC WHERE ") + llave, valores);
        return monedaDe(cnn, rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0)));
    }
    const qint32 solicitud = numero(args, 3) > 0 ? numero(args, 3) : consecutivo;
    const QString condicion = QStringLiteral("SMSC_Consecutivo = ?");
    if (const auto moneda =
            monedaDeTerminos(cnn, QStringLiteral("COM_FormaPagoCuadroAsignacion"), condicion, {solicitud}))
        return monedaDe(cnn, *moneda);
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT CUAA_TipoMoneda FROM COM_CuadroASIG WHERE ") + condicion, {solicitud});
    return monedaDe(cnn, rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0)));
}

} // namespace

void registerPurchasingProcedures()
{
    db::registerProcedure(QStringLiteral("COM_ObtenerTipoMonedaORDC_MulSolic"), tipoMonedaOrden);
}

} // namespace talvero
