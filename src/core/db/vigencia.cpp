/*
 * Holds rows within the caller's transaction and reads back what a decision rests on. RetieneFila
 * takes its hold by an update that changes nothing and then reads, while Bloquea relies on the
 * dialect's own locking statement. Both run the statements that their batch counterparts build.
 * Huella condenses a query's answer into one text, to be compared with one taken earlier.
 */
#include "core/db/vigencia.h"

#include "core/db/connection.h"
#include "core/db/recordset.h"
#include "core/base/decimal.h"

namespace talvero::db {

QList<Connection::Sentencia> SentenciasDeRetencion(const QString& tabla, const QStringList& columnas,
                                                   const QString& condicion, const QVariantList& valores)
{
    // `columnas` must not be empty.
    const QString& primera = columnas.first();
    // `valores` is bound to both statements because each carries the condition. The texts are put
    // in by a single arg call, so a % sequence inside the condition is not taken for a
    // placeholder.
    return {{QStringLiteral("UPDATE %1 SET %2 = %2 WHERE %3").arg(tabla, primera, condicion), valores},
            {QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columnas.join(QStringLiteral(", ")), tabla, condicion),
             valores}};
}

std::optional<QVariantList> RetieneFila(Connection& cnn, const QString& tabla, const QStringList& columnas,
                                        const QString& condicion, const QVariantList& valores)
{
    const QList<Connection::Sentencia> s = SentenciasDeRetencion(tabla, columnas, condicion, valores);
    // The update must come first: a read made before the hold could return values that another
    // writer changes before it is taken.
    cnn.execute(s.at(0).sql, s.at(0).params);
    const Recordset rs = cnn.execute(s.at(1).sql, s.at(1).params);
    if (rs.eof()) return std::nullopt;
    QVariantList fila;
    for (int i = 0; i < rs.fieldCount(); ++i)
        fila << rs.value(i);
    return fila;
}

QList<Connection::Sentencia> SentenciasDeBloqueo(const Connection& cnn, const QString& tabla, const QString& condicion,
                                                 const QVariantList& valores)
{
    const QString sql = cnn.dialect().lockRows(tabla, condicion);
    if (sql.isEmpty()) return {};
    return {{sql, valores}};
}

void Bloquea(Connection& cnn, const QString& tabla, const QString& condicion, const QVariantList& valores)
{
    for (const Connection::Sentencia& s : SentenciasDeBloqueo(cnn, tabla, condicion, valores))
        cnn.execute(s.sql, s.params);
}

// Row order counts, so `consulta` needs a fixed ORDER BY, or unchanged rows could give a different
// text.
QString Huella(Connection& cnn, const QString& consulta, const QVariantList& valores)
{
    QString huella;
    Recordset rs = cnn.execute(consulta, valores);
    for (; !rs.eof(); rs.moveNext()) {
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const QVariant v = rs.value(i);
            // Null apart from an empty text; an amount by its value, whatever its scale.
            if (v.isNull())
                huella += QStringLiteral("\x01");
            else if (v.metaType() == QMetaType::fromType<Decimal>())
                huella += v.value<Decimal>().toString();
            else if (v.metaType() == QMetaType::fromType<QDateTime>())
                huella += v.toDateTime().toString(Qt::ISODateWithMs);
            else
                huella += v.toString();
            // Closes each value, as 0x1E closes each row; without them "ab", "c" and "a", "bc"
            // would give the same text.
            huella += QChar(0x1F);
        }
        huella += QChar(0x1E);
    }
    return huella;
}

} // namespace talvero::db
