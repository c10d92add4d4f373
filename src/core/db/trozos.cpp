/*
 * Cuts lists of rows and keys into statements sized for the engine, and builds their marks and
 * values in the same order. Row writes go to detail::writeRows at once, or travel as a RowsWrite
 * inside a batch statement. Keys of several columns pass through GruposDeClaves and then
 * MarcasDeGrupo; a list for one column goes through SentenciasEnLista. That last path works
 * because EnLista, ValoresEnLista and TrozosEnLista branch on the engine alike, so the marks
 * always match the values bound to them.
 */
#include "core/db/trozos.h"

#include "core/db/connection.h"
#include "core/db/connection_p.h"

namespace talvero::db {

namespace {

int mayorTrozo(const Connection& cnn)
{
    return cnn.engine() == Engine::SQLite ? 16 : 256;
}

} // namespace

// The sizes add up to n, largest first, and n = 0 gives an empty list. For 300 rows a server gets
// 256, 32 and 12, while SQLite gets 16 eighteen times, then 8 and 4.
QList<int> Trozos(const Connection& cnn, qsizetype n)
{
    const int mayor = mayorTrozo(cnn);
    const int menor = cnn.engine() == Engine::SQLite ? 1 : 16;
    QList<int> l;
    for (; n >= mayor; n -= mayor)
        l << mayor;
    for (int t = mayor / 2; t >= menor; t /= 2)
        if (n >= t) {
            l << t;
            n -= t;
        }
    // Reached only on a server, with 1 to 15 rows left; on SQLite the halving goes down to 1 and
    // leaves nothing.
    if (n > 0) l << int(n);
    return l;
}

QString MarcasFilas(qsizetype filas, qsizetype columnas)
{
    QString fila = QStringLiteral("(");
    for (qsizetype c = 0; c < columnas; ++c)
        fila += c ? QStringLiteral(", ?") : QStringLiteral("?");
    fila += u')';
    QString marcas;
    marcas.reserve(filas * (fila.size() + 2));
    for (qsizetype k = 0; k < filas; ++k) {
        if (k) marcas += QStringLiteral(", ");
        marcas += fila;
    }
    return marcas;
}

void InsertaFilas(Connection& cnn, const QString& tabla, const QStringList& columnas, const QList<QVariantList>& filas,
                  const QString& despues)
{
    if (filas.isEmpty()) return;
    // The 0 stands where ActualizaFilas passes its number of key columns: an insert has none.
    detail::writeRows(cnn, detail::RowsWrite{tabla, columnas, 0, despues, filas});
}

qsizetype ActualizaFilas(Connection& cnn, const QString& tabla, const QStringList& llave, const QStringList& columnas,
                         const QList<QVariantList>& filas)
{
    if (filas.isEmpty() || columnas.isEmpty()) return 0;
    // Key columns go first because each row lists its values in that order; llave.size() tells
    // where the keys end and the new values begin.
    return detail::writeRows(cnn, detail::RowsWrite{tabla, llave + columnas, llave.size(), {}, filas});
}

Connection::Sentencia FilasInsertadas(const QString& tabla, const QStringList& columnas,
                                      const QList<QVariantList>& filas, const QString& despues)
{
    // The text and parameters stay empty: the rows travel in the third member instead.
    return {{}, {}, std::make_shared<const detail::RowsWrite>(detail::RowsWrite{tabla, columnas, 0, despues, filas})};
}

Connection::Sentencia FilasActualizadas(const QString& tabla, const QStringList& llave, const QStringList& columnas,
                                        const QList<QVariantList>& filas)
{
    // With no columns to set, an empty row list is passed, so the statement keeps its place in the
    // batch and writes nothing, as ActualizaFilas returns 0 early.
    return {{},
            {},
            std::make_shared<const detail::RowsWrite>(detail::RowsWrite{
                tabla, llave + columnas, llave.size(), {}, columnas.isEmpty() ? QList<QVariantList>() : filas})};
}

// Only the last group can need filling, since the others hold the full 16 or 256. Five keys become
// a group of 8 with the fifth repeated three times; on a server 300 keys become groups of 256 and
// 64.
QList<QList<QVariantList>> GruposDeClaves(const Connection& cnn, const QList<QVariantList>& claves)
{
    const int mayor = mayorTrozo(cnn);
    QList<QList<QVariantList>> grupos;
    for (qsizetype desde = 0; desde < claves.size(); desde += mayor) {
        QList<QVariantList> grupo = claves.mid(desde, mayor);
        qsizetype tamano = 1;
        while (tamano < grupo.size())
            tamano *= 2;
        // A copy, not a reference: appending to the group may move its storage.
        const QVariantList ultima = grupo.constLast();
        while (grupo.size() < tamano)
            grupo.append(ultima);
        grupos.append(grupo);
    }
    return grupos;
}

QString MarcasDeGrupo(const QList<QVariantList>& grupo, QVariantList& valores)
{
    for (const QVariantList& clave : grupo)
        valores += clave;
    // The width comes from the first key, so every key of the group must have as many values.
    return MarcasFilas(grupo.size(), grupo.isEmpty() ? 0 : grupo.constFirst().size());
}

// For n = 3 SQLite gets "columna IN (?, ?, ?)"; on a server n plays no part in the text.
QString EnLista(const Connection& cnn, const QString& columna, const QString& tipo, qsizetype n)
{
    if (cnn.engine() != Engine::SQLite) return QStringLiteral("%1 = ANY(CAST(? AS %2[]))").arg(columna, tipo);
    return columna + QStringLiteral(" IN ") + MarcasFilas(1, n);
}

namespace {
template <typename T> QVariantList variantes(const QList<T>& valores)
{
    QVariantList l;
    l.reserve(valores.size());
    for (const T& v : valores)
        l << v;
    return l;
}
} // namespace

QVariantList Valores(const QStringList& valores)
{
    return variantes(valores);
}
QVariantList Valores(const QList<qint32>& valores)
{
    return variantes(valores);
}

void ValoresEnLista(const Connection& cnn, const QVariantList& valores, QVariantList& params)
{
    if (cnn.engine() != Engine::SQLite)
        params.append(QVariant(valores));
    else
        params += valores;
}

QList<int> TrozosEnLista(const Connection& cnn, qsizetype n)
{
    if (cnn.engine() == Engine::SQLite) return Trozos(cnn, n);
    // No sizes for an empty list, as Trozos answers, so a loop over them builds no statement.
    if (n == 0) return {};
    return {int(n)};
}

namespace {
QList<Connection::Sentencia> sentenciasEnLista(const Connection& cnn, const QString& sql, const QString& columna,
                                               const QString& tipo, const QVariantList& valores,
                                               const QVariantList& antes, const QVariantList& despues)
{
    QList<Connection::Sentencia> sentencias;
    qsizetype desde = 0;
    for (int n : TrozosEnLista(cnn, valores.size())) {
        // Each statement repeats `antes` and `despues` around its own group. Values bind by
        // position, so in `sql` the marks for `antes` must stand before %1 and those for `despues`
        // after it.
        QVariantList params = antes;
        ValoresEnLista(cnn, valores.mid(desde, n), params);
        desde += n;
        sentencias.append({sql.arg(EnLista(cnn, columna, tipo, n)), params + despues});
    }
    return sentencias;
}
} // namespace

QList<Connection::Sentencia> SentenciasEnLista(const Connection& cnn, const QString& sql, const QString& columna,
                                               const QList<qint32>& folios, const QVariantList& antes,
                                               const QVariantList& despues)
{
    return sentenciasEnLista(cnn, sql, columna, QStringLiteral("int4"), Valores(folios), antes, despues);
}

QList<Connection::Sentencia> SentenciasEnLista(const Connection& cnn, const QString& sql, const QString& columna,
                                               const QStringList& codigos, const QVariantList& antes,
                                               const QVariantList& despues)
{
    return sentenciasEnLista(cnn, sql, columna, QStringLiteral("varchar"), Valores(codigos), antes, despues);
}

} // namespace talvero::db
