// The statement texts of a multi-row write (connection_p.h's RowsWrite) that both engines speak:
// one row with numbered marks, which SQLite runs once per row, and several rows in a VALUES list,
// which PostgreSQL falls back to where it cannot send the rows as arrays.
#include "core/db/connection_p.h"
#include "core/db/trozos.h"

namespace talvero::db::detail {
namespace {

// The first w.keys columns are the key. `value` is a pattern whose %1 becomes the column's
// position from 1, so keys a and b of table T with "?%1" give "T.a = ?1 AND T.b = ?2".
QString keyMatch(const RowsWrite& w, const QString& value)
{
    QString where;
    for (qsizetype k = 0; k < w.keys; ++k) {
        if (k) where += QStringLiteral(" AND ");
        where += w.table + u'.' + w.columns.at(k) + QStringLiteral(" = ") + value.arg(k + 1);
    }
    return where;
}

} // namespace

// With keys it builds an UPDATE, without them an INSERT. The marks carry column numbers because
// SET comes before WHERE while a row is bound in column order: key id with columns a and b gives
// "SET a = ?2, b = ?3 WHERE T.id = ?1".
QString oneRowStatement(const RowsWrite& w)
{
    const qsizetype n = w.columns.size();
    if (w.keys > 0) {
        QString sets;
        for (qsizetype c = w.keys; c < n; ++c) {
            if (c > w.keys) sets += QStringLiteral(", ");
            sets += w.columns.at(c) + QStringLiteral(" = ?") + QString::number(c + 1);
        }
        return QStringLiteral("UPDATE ") + w.table + QStringLiteral(" SET ") + sets + QStringLiteral(" WHERE ") +
               keyMatch(w, QStringLiteral("?%1"));
    }
    QString values = QStringLiteral("(");
    for (qsizetype c = 0; c < n; ++c)
        values += (c ? QStringLiteral(", ?") : QStringLiteral("?")) + QString::number(c + 1);
    QString sql = QStringLiteral("INSERT INTO ") + w.table + QStringLiteral(" (") +
                  w.columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + values + u')';
    // Only an INSERT takes w.after; the UPDATE branch has already returned without it.
    if (!w.after.isEmpty()) sql += u' ' + w.after;
    return sql;
}

// Its values come from valuesOf with the same n.
QString valuesStatement(const RowsWrite& w, int n)
{
    const QString list = MarcasFilas(n, w.columns.size());
    if (w.keys > 0) {
        QString sets;
        for (qsizetype c = w.keys; c < w.columns.size(); ++c) {
            if (c > w.keys) sets += QStringLiteral(", ");
            // PostgreSQL names the columns of a bare VALUES list column1, column2 and so on, hence
            // c + 1.
            sets += w.columns.at(c) + QStringLiteral(" = V.column") + QString::number(c + 1);
        }
        return QStringLiteral("UPDATE ") + w.table + QStringLiteral(" SET ") + sets + QStringLiteral(" FROM (VALUES ") +
               list + QStringLiteral(") AS V WHERE ") + keyMatch(w, QStringLiteral("V.column%1"));
    }
    QString sql = QStringLiteral("INSERT INTO ") + w.table + QStringLiteral(" (") +
                  w.columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES ") + list;
    if (!w.after.isEmpty()) sql += u' ' + w.after;
    return sql;
}

// Flattens rows from..from + n - 1, which must all exist, into one list: two rows of three values
// give six, row after row.
QVariantList valuesOf(const RowsWrite& w, qsizetype from, int n)
{
    QVariantList values;
    values.reserve(n * w.columns.size());
    for (qsizetype k = from; k < from + n; ++k)
        values += w.rows.at(k);
    return values;
}

} // namespace talvero::db::detail
