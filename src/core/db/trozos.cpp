#include "core/db/trozos.h"

#include "core/db/connection.h"
#include "core/db/connection_p.h"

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
    detail::writeRows(cnn, detail::RowsWrite{tabla, columnas, 0, despues, filas});
}

qsizetype ActualizaFilas(Connection& cnn, const QString& tabla, const QStringList& llave,
                         const QStringList& columnas, const QList<QVariantList>& filas)
{
    if (filas.isEmpty() || columnas.isEmpty()) return 0;
    return detail::writeRows(cnn, detail::RowsWrite{tabla, llave + columnas, llave.size(), {}, filas});
}

} // namespace talvero::db
