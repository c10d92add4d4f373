// The foreign keys that name a table, read from each engine's catalogue: SQLite lists a
// table's own foreign keys (pragma_foreign_key_list), so every table is asked; PostgreSQL keeps
// them in pg_constraint with the column numbers of both tables side by side.
#include "core/db/connection.h"

namespace talvero::db {

namespace {

const char* const kSqliteReferences =
    "SELECT m.name, f.id, f.\"from\", f.\"to\" FROM sqlite_master m, pragma_foreign_key_list(m.name) f "
    "WHERE m.type = 'table' AND lower(f.\"table\") = lower(?) ORDER BY m.name, f.id, f.seq";
const char* const kPostgresReferences =
    "SELECT cl.relname, c.conname, a.attname, ra.attname "
    "FROM pg_constraint c JOIN pg_class cl ON cl.oid = c.conrelid JOIN pg_class rc ON rc.oid = c.confrelid "
    "CROSS JOIN LATERAL unnest(c.conkey, c.confkey) WITH ORDINALITY AS k(col, refcol, ord) "
    "JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.col "
    "JOIN pg_attribute ra ON ra.attrelid = c.confrelid AND ra.attnum = k.refcol "
    "WHERE c.contype = 'f' AND rc.relname = lower(?) AND pg_table_is_visible(rc.oid) "
    "ORDER BY cl.relname, c.conname, k.ord";

} // namespace

QList<ForeignKeyInfo> Connection::referencingKeys(const QString& table)
{
    const bool sqlite = engine() == Engine::SQLite;
    Recordset rs = execute(QString::fromLatin1(sqlite ? kSqliteReferences : kPostgresReferences), {table});
    QList<ForeignKeyInfo> keys;
    QString actual;
    for (; !rs.eof(); rs.moveNext()) {
        const QString clave = rs.value(0).toString() + u'\x1f' + rs.value(1).toString();
        if (clave != actual) {
            actual = clave;
            keys.append(ForeignKeyInfo{rs.value(0).toString(), {}, {}});
        }
        keys.last().columns << rs.value(2).toString();
        keys.last().referencedColumns << rs.value(3).toString();
    }
    // SQLite leaves "to" empty for a key that names the primary key without its columns.
    for (ForeignKeyInfo& k : keys) {
        if (!k.referencedColumns.contains(QString())) continue;
        const QStringList primaria = primaryKey(table);
        for (int i = 0; i < k.referencedColumns.size() && i < primaria.size(); ++i)
            if (k.referencedColumns.at(i).isEmpty()) k.referencedColumns[i] = primaria.at(i);
    }
    return keys;
}

} // namespace talvero::db
