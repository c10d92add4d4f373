// What the purchase order's logic files share among themselves (not for the windows).
#pragma once

#include "core/db/recordset.h"
#include "core/servicios/globales_errores.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace talvero::OrdenCompra::detalle {

// An exact amount ready to be bound.
inline QVariant valor(const Decimal& d)
{
    return QVariant::fromValue(d);
}
// A text cut to its column's width, never Null (a text column without a value holds '').
inline QString texto(const QString& s, int largo)
{
    const QString t = s.left(largo);
    return t.isNull() ? QStringLiteral("") : t;
}
// Below a thousandth an amount counts as nothing.
inline const Decimal kMilesima = Decimal::fromRaw(Decimal::unit() / 1000);
// The company name holds the text (customer rules), without regard to case.
bool empresaContiene(const char* texto);
// Dates as the windows show them.
QString textoFecha(const QDate& fecha);
QDate leeFecha(const QString& texto);
// A statement on the company connection through the error handler: nullopt when it failed
// (already told).
std::optional<db::Recordset> consulta(const QString& sql, const QVariantList& valores = {});
// A registered procedure the same way.
std::optional<db::Recordset> procedimiento(const QString& nombre, const QVariantList& valores);
// Runs a load or a check: what it throws goes to the error handler and gives `siFalla` (a check
// that cannot run refuses). During a save it goes to the save, which stops and says why.
template <class T, class F> T protegido(F&& paso, T siFalla)
{
    try {
        return paso();
    } catch (const std::exception& e) {
        if (GLOBALES::EnGuardado()) throw;
        bool reintentar = false;
        int codigo = 0;
        GLOBALES::ManejaErrorADO(e, reintentar, codigo);
    }
    return siFalla;
}
// The tax rate of a product's tax type, by its code in any form; nullopt when it has none.
std::optional<Decimal> tasaDeProducto(const QString& codigo);

} // namespace talvero::OrdenCompra::detalle
