// The table catalogue: which tables exist, their columns and primary keys. Names compare
// without regard to case, so a table created as COM_SolicMaterialC reads alike on both
// engines (PostgreSQL keeps it as com_solicmaterialc).
#include "core/db/connection.h"

#include "core/db/connection_p.h"

#include <QRegularExpression>

namespace talvero::db {

namespace detail {

// Matches by substring on the upper-cased text, the first family that fits winning, so one
// function serves both what an SQLite table declares and what format_type prints: "character
// varying(40)" gives Text with size 40, "numeric(12,2)" gives Decimal with precision 12 and scale
// 2. It writes only the type, size, precision and scale; name, nullability and numbering stay with
// columns().
void describeType(const QString& typeText, ColumnInfo& column)
{
    const QString type = typeText.trimmed().toUpper();
    static const QRegularExpression sizeRe(QStringLiteral("\\(\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)"));
    const auto m = sizeRe.match(type);
    // A missing second number counts as 0: "NUMERIC(10)" gives first 10 and second 0, and a type
    // without parentheses gives 0 for both.
    const int first = m.hasMatch() ? m.captured(1).toInt() : 0;
    const int second = m.hasMatch() && m.lastCapturedIndex() >= 2 ? m.captured(2).toInt() : 0;
    // Cleared first because each branch sets only the fields that its family uses; a column passed
    // in a second time would otherwise keep old figures.
    column.size = column.precision = column.scale = 0;

    if (type.contains(u"NUMERIC") || type.contains(u"DECIMAL") || type.contains(u"MONEY")) {
        column.type = ColumnInfo::Type::Decimal;
        // A bare NUMERIC names no precision, so it reads as 18 digits with scale 0.
        column.precision = m.hasMatch() ? first : 18;
        column.scale = second;
    } else if (type.contains(u"INT") || type.contains(u"SERIAL")) {
        column.type = ColumnInfo::Type::Integer;
    } else if (type.contains(u"CHAR") || type.contains(u"TEXT") || type.contains(u"CLOB")) {
        column.type = ColumnInfo::Type::Text;
        column.size = first;
    } else if (type.contains(u"DATE") || type.startsWith(u"TIMESTAMP") || type.startsWith(u"TIME")) {
        column.type = ColumnInfo::Type::Date;
    } else if (type.contains(u"BLOB") || type.contains(u"BYTEA") || type.contains(u"BINARY")) {
        column.type = ColumnInfo::Type::Binary;
    } else if (type.contains(u"BOOL") || type == u"BIT") {
        column.type = ColumnInfo::Type::Boolean;
    } else if (type.contains(u"REAL") || type.contains(u"FLOA") || type.contains(u"DOUB")) {
        // Floating types share Decimal but leave precision and scale at 0, which tells them from a
        // NUMERIC.
        column.type = ColumnInfo::Type::Decimal;
    } else {
        // An unrecognised or empty type text ends here, as Text with size 0.
        column.type = ColumnInfo::Type::Text;
    }
}

} // namespace detail

namespace {

// SQLite: the columns as declared, straight from the table's own list (a join over the whole
// catalogue would walk every table and index for each table asked: the update at login asks for
// every table three times), the key's number of columns counted over the same rows, and the
// table's statement once; PostgreSQL: pg_attribute with the formatted type.
const char* const kSqliteColumns =
    "SELECT p.name, p.type, p.\"notnull\", p.pk, SUM(p.pk > 0) OVER () AS pkcount, "
    "       (SELECT m.sql FROM sqlite_master m WHERE m.type IN ('table', 'view') AND m.name = ?1 COLLATE NOCASE) "
    "FROM pragma_table_info(?1, 'main') p ORDER BY p.cid";
// The LEFT JOIN keeps columns without a default. Numbers above 0 leave out system columns, and
// attisdropped those already dropped, whose rows remain in pg_attribute. Both identity columns and
// those whose default calls nextval count as numbering themselves.
const char* const kPostgresColumns =
    "SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, "
    "       CASE WHEN a.attidentity <> '' OR pg_get_expr(d.adbin, d.adrelid) LIKE 'nextval(%' "
    "            THEN 1 ELSE 0 END "
    "FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
    "LEFT JOIN pg_attrdef d ON d.adrelid = a.attrelid AND d.adnum = a.attnum "
    "WHERE c.relname = lower(?) AND pg_table_is_visible(c.oid) AND a.attnum > 0 AND NOT a.attisdropped "
    "ORDER BY a.attnum";

const char* const kSqliteKey = "SELECT p.name FROM sqlite_master m, pragma_table_info(m.name) p "
                               "WHERE m.type = 'table' AND lower(m.name) = lower(?) AND p.pk > 0 ORDER BY p.pk";
// ANY finds the key's columns in no set order, so array_position restores the key's own: with
// indkey "3 1", column 3 comes before column 1.
const char* const kPostgresKey = "SELECT a.attname FROM pg_index i JOIN pg_class c ON c.oid = i.indrelid "
                                 "JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum = ANY(i.indkey) "
                                 "WHERE i.indisprimary AND c.relname = lower(?) AND pg_table_is_visible(c.oid) "
                                 "ORDER BY array_position(i.indkey::int2[], a.attnum)";

// Temporary tables have a catalogue of their own, hence the second half and a second mark for the
// same name.
const char* const kSqliteExists =
    "SELECT 1 FROM sqlite_master WHERE type IN ('table', 'view') AND lower(name) = lower(?) "
    "UNION ALL SELECT 1 FROM sqlite_temp_master WHERE type IN ('table', 'view') AND lower(name) = lower(?)";
// pg_class also holds indexes and sequences, so relkind must narrow it to what can be read as a
// table.
const char* const kPostgresExists =
    "SELECT 1 FROM pg_class c WHERE c.relname = lower(?) AND c.relkind IN ('r', 'v', 'p', 'm', 'f') "
    "AND pg_table_is_visible(c.oid)";

const char* const kSqliteTables =
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%' ORDER BY lower(name)";
// Lists the current schema alone, whereas tableExists finds a table anywhere on the search path,
// and views too.
const char* const kPostgresTables =
    "SELECT c.relname FROM pg_class c WHERE c.relkind IN ('r', 'p') AND c.relnamespace = "
    "(SELECT n.oid FROM pg_namespace n WHERE n.nspname = current_schema()) "
    "ORDER BY c.relname";

} // namespace

bool Connection::tableExists(const QString& table)
{
    if (engine() == Engine::SQLite) return !execute(QString::fromLatin1(kSqliteExists), {table, table}).eof();
    return !execute(QString::fromLatin1(kPostgresExists), {table}).eof();
}

QStringList Connection::tables()
{
    Recordset rs = execute(QString::fromLatin1(engine() == Engine::SQLite ? kSqliteTables : kPostgresTables));
    QStringList names;
    for (; !rs.eof(); rs.moveNext())
        names << rs.value(0).toString();
    return names;
}

// A table that does not exist gives an empty list, not an error.
QList<ColumnInfo> Connection::columns(const QString& table)
{
    const bool sqlite = engine() == Engine::SQLite;
    // Both queries answer name, type and not-null in positions 0 to 2; from 3 on they differ, so a
    // change to either select list must be matched in its branch below.
    Recordset rs = execute(QString::fromLatin1(sqlite ? kSqliteColumns : kPostgresColumns), {table});
    QList<ColumnInfo> list;
    for (; !rs.eof(); rs.moveNext()) {
        ColumnInfo column;
        column.name = rs.value(0).toString();
        detail::describeType(rs.value(1).toString(), column);
        if (sqlite) {
            const bool inKey = rs.value(3).toLongLong() > 0;
            // SQLite's notnull flag reflects only a declared NOT NULL, so a key column without one
            // is marked not nullable here.
            column.nullable = rs.value(2).toLongLong() == 0 && !inKey;
            // Only INTEGER PRIMARY KEY AUTOINCREMENT numbers itself (the scripts' SERIAL).
            column.autoIncrement = inKey && rs.value(4).toLongLong() == 1 &&
                                   rs.value(1).toString().compare(u"INTEGER", Qt::CaseInsensitive) == 0 &&
                                   rs.value(5).toString().contains(u"AUTOINCREMENT", Qt::CaseInsensitive);
        } else {
            column.nullable = !rs.value(2).toBool();
            column.autoIncrement = rs.value(3).toLongLong() == 1;
        }
        list.append(column);
    }
    return list;
}

// Empty both for a table without a primary key and for one that does not exist; tableExists tells
// them apart.
QStringList Connection::primaryKey(const QString& table)
{
    Recordset rs = execute(QString::fromLatin1(engine() == Engine::SQLite ? kSqliteKey : kPostgresKey), {table});
    QStringList key;
    for (; !rs.eof(); rs.moveNext())
        key << rs.value(0).toString();
    return key;
}

} // namespace talvero::db
