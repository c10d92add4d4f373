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

} // namespace talvero::db
