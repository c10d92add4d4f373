/*
 * Answers whether a key has a row in a catalogue table and fetches its description. The key is
 * first put in the form it is bound in; one that cannot be read ends the lookup before any SQL
 * runs. Otherwise a single SELECT decides the result.
 */
#include "core/documento/cbuscaclave.h"

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_comandos.h"

#include <optional>

namespace talvero {

namespace {

// The key as it is bound: a number key must read whole as a number.
std::optional<QVariant> claveLeida(const QVariant& valor, bool numerico)
{
    // In SQL, = NULL matches no row, so a null key needs no query.
    if (valor.isNull()) return std::nullopt;
    if (!numerico) return QVariant(valor.toString());
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor;
    const std::optional<Decimal> numero = Decimal::parse(valor.toString().trimmed());
    if (!numero) return std::nullopt;
    // The text "12.0" is bound as the integer 12, "12.5" as a Decimal.
    if (numero->truncated() == *numero) return QVariant::fromValue(qlonglong(numero->toLongLong()));
    return QVariant::fromValue(*numero);
}

} // namespace

cBuscaCLAVE::Resultado cBuscaCLAVE::Busca(db::Connection& Conexion, const QString& Tabla, const QString& CampoClave,
                                          const QString& CampoDescripcion, const QString& SqlRestrict,
                                          const QVariant& ValorClave, QString& valorDescripcion, bool Numerico,
                                          const QVariantList& ValoresRestrict) const
{
    const std::optional<QVariant> clave = claveLeida(ValorClave, Numerico);
    if (!clave) return Resultado::NoExiste;
    QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = ?").arg(CampoClave, CampoDescripcion, Tabla);
    // The parentheses keep an OR in the restriction from widening the key test; its marks follow
    // the key's, as in the bound list.
    if (!SqlRestrict.trimmed().isEmpty()) sql += QStringLiteral(" AND (") + SqlRestrict + u')';
    // The command runner reports a failure through the error handler (with its reconnect offer).
    const std::optional<db::Recordset> rs =
        GLOBALES::EjecutaComando(Conexion, false, sql, QVariantList{*clave} + ValoresRestrict);
    if (!rs) return Resultado::Error;
    if (rs->eof()) {
        valorDescripcion.clear();
        return Resultado::NoExiste;
    }
    // A row with a null description still counts as Existe, with empty text.
    const QVariant descripcion = rs->value(1);
    valorDescripcion = descripcion.isNull() ? QString() : descripcion.toString();
    return Resultado::Existe;
}

} // namespace talvero
