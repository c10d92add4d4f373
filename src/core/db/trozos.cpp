#include "core/db/trozos.h"

#include "core/db/connection.h"

namespace talvero::db {

QList<int> Trozos(const Connection& cnn, qsizetype n)
{
    const int mayor = cnn.engine() == Engine::SQLite ? 16 : 256;
    QList<int> l;
    for (; n >= mayor; n -= mayor) l << mayor;
    for (int t = mayor / 2; t >= 1; t /= 2)
        if (n >= t) {
            l << t;
            n -= t;
        }
    return l;
}

void InsertaFilas(Connection& cnn, const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas,
                  const QString& despues)
{
    if (filas.isEmpty()) return;
    const QString inicio = QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") +
                           columnas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ");
    QString marcas = QStringLiteral("(");
    for (qsizetype c = 0; c < columnas.size(); ++c) marcas += c ? QStringLiteral(", ?") : QStringLiteral("?");
    marcas += u')';
    qsizetype desde = 0;
    for (int n : Trozos(cnn, filas.size())) {
        QString sql = inicio;
        sql.reserve(inicio.size() + n * (marcas.size() + 2) + despues.size() + 1);
        QVariantList valores;
        valores.reserve(n * columnas.size());
        for (qsizetype k = desde; k < desde + n; ++k) {
            if (k > desde) sql += QStringLiteral(", ");
            sql += marcas;
            valores += filas.at(k);
        }
        if (!despues.isEmpty()) sql += u' ' + despues;
        cnn.execute(sql, valores);
        desde += n;
    }
}

} // namespace talvero::db
