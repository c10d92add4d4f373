// The table catalogue, schema scripts and the dialect's few differences, run on the engine.
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDateTime>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

using Type = db::ColumnInfo::Type;

// Adds nothing to the company test base; it only groups the tests that need an open connection.
// The script splitting test below is a plain TEST because splitScript is called on the class and
// touches no database.
class DbCatalog : public CompanyDbTest {};

TEST_F(DbCatalog, MixedCaseTableReadsTheSameOnBothEngines)
{
    // The names are written unquoted, so PostgreSQL folds them to lower case while SQLite keeps
    // them as typed. That is why the checks that follow compare names without regard to case.
    gCnn.executeScript(
        QStringLiteral("CREATE TABLE PRU_SolicPruebaC (\n"
                       "    EMP_Clave INTEGER NOT NULL,\n"
                       "    SOL_Folio INTEGER NOT NULL,\n"
                       "    SOL_Fecha TIMESTAMP,\n"
                       "    SOL_Observaciones VARCHAR(250),\n"
                       "    SOL_Importe NUMERIC(18,4) NOT NULL DEFAULT 0,\n"
                       "    SOL_Urgente SMALLINT,\n"
                       "    PRIMARY KEY (SOL_Folio, EMP_Clave)\n"
                       ");\n"
                       "CREATE TABLE COM_Bitacora (BIT_Id SERIAL PRIMARY KEY, BIT_Texto VARCHAR(20));\n"));

    // The caller may spell the table in any case: as created, all lower or all upper.
    for (const char* name : {"PRU_SolicPruebaC", "pru_solicpruebac", "PRU_SOLICPRUEBAC"})
        EXPECT_TRUE(gCnn.tableExists(QString::fromLatin1(name))) << name;
    // This name is the real one without its last letter, so a lookup that matched by prefix would
    // wrongly find it.
    EXPECT_FALSE(gCnn.tableExists(QStringLiteral("PRU_SolicPrueba")));
    EXPECT_TRUE(gCnn.tables().contains(QStringLiteral("PRU_SolicPruebaC"), Qt::CaseInsensitive));
    EXPECT_TRUE(gCnn.tables().contains(QStringLiteral("GEN_Empresa"), Qt::CaseInsensitive));

    // What the catalogue should report for one column. A length is expected only for text, and a
    // precision and scale only for decimals; the other types leave those numbers at 0.
    struct Expected {
        const char* name;
        Type type;
        int size, precision, scale;
        bool nullable;
    };
    // Listed in the order the table declares its columns, since the loop pairs both lists by
    // position. TIMESTAMP is expected as Date and SMALLINT as plain Integer. A column without NOT
    // NULL, such as SOL_Urgente, is nullable.
    const QList<Expected> expected{
        {"EMP_Clave", Type::Integer, 0, 0, 0, false},    {"SOL_Folio", Type::Integer, 0, 0, 0, false},
        {"SOL_Fecha", Type::Date, 0, 0, 0, true},        {"SOL_Observaciones", Type::Text, 250, 0, 0, true},
        {"SOL_Importe", Type::Decimal, 0, 18, 4, false}, {"SOL_Urgente", Type::Integer, 0, 0, 0, true},
    };
    const QList<db::ColumnInfo> columns = gCnn.columns(QStringLiteral("Pru_SolicPruebaC"));
    // Stops the test on a different count, because the loop uses the same index in both lists and
    // would run past the end of the shorter one.
    ASSERT_EQ(columns.size(), expected.size());
    for (int i = 0; i < columns.size(); ++i) {
        const auto& c = columns[i];
        const auto& e = expected[i];
        EXPECT_EQ(c.name.compare(QLatin1String(e.name), Qt::CaseInsensitive), 0) << c.name.toStdString();
        EXPECT_EQ(c.type, e.type) << e.name;
        EXPECT_EQ(c.size, e.size) << e.name;
        EXPECT_EQ(c.precision, e.precision) << e.name;
        EXPECT_EQ(c.scale, e.scale) << e.name;
        EXPECT_EQ(c.nullable, e.nullable) << e.name;
        // Holds for the two integer key columns as well: being part of a key does not make a
        // column number itself.
        EXPECT_FALSE(c.autoIncrement) << e.name;
    }
    // The key in key order, not in column order.
    const QStringList key = gCnn.primaryKey(QStringLiteral("PRU_SOLICPRUEBAC"));
    // Both positions are read below, so a key of another size must end the test here. SOL_Folio
    // comes first in the key although EMP_Clave is the first column of the table.
    ASSERT_EQ(key.size(), 2);
    EXPECT_EQ(key[0].compare(u"SOL_Folio", Qt::CaseInsensitive), 0);
    EXPECT_EQ(key[1].compare(u"EMP_Clave", Qt::CaseInsensitive), 0);

    const QList<db::ColumnInfo> log = gCnn.columns(QStringLiteral("COM_Bitacora"));
    ASSERT_EQ(log.size(), 2);
    // Only the SERIAL column counts as numbering itself, not its neighbour in the same table.
    EXPECT_TRUE(log[0].autoIncrement);
    EXPECT_FALSE(log[1].autoIncrement);
    // An unknown table gives an empty list rather than an error.
    EXPECT_TRUE(gCnn.columns(QStringLiteral("NoExiste")).isEmpty());
}

TEST_F(DbCatalog, SerialKeysNumberThemselves)
{
    // This statement is passed through translateDdl by hand, so that SERIAL reaches each engine in
    // a form that numbers the rows.
    gCnn.execute(gCnn.dialect().translateDdl(
        QStringLiteral("CREATE TABLE Prueba_Serie (PS_Id SERIAL PRIMARY KEY, PS_Texto VARCHAR(10))")));
    for (const char* text : {"uno", "dos"})
        gCnn.execute(QStringLiteral("INSERT INTO Prueba_Serie (PS_Texto) VALUES (?)"), {QString::fromLatin1(text)});
    // The inserts name only the text column, so the numbers 1 and 2 must come from the engine. The
    // ORDER BY is needed because neither engine promises an order without it.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT PS_Id FROM Prueba_Serie ORDER BY PS_Id"));
    EXPECT_EQ(rs.value(0).toLongLong(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.value(0).toLongLong(), 2);
}

// A table's room for new versions of its rows is asked of the server and left out on SQLite,
// whether or not it is kept in its key's order there.
TEST_F(DbCatalog, FillFactorIsTheServersAlone)
{
    // Each clause belongs to one engine: SQLite does not accept WITH (fillfactor), and PostgreSQL
    // does not accept WITHOUT ROWID. The first table carries both. The second has the option in
    // capitals, without spaces and with nothing after it, so the translation must cope with either
    // spelling.
    gCnn.executeScript(QStringLiteral(
        "CREATE TABLE Prueba_Relleno (PR_Clave INTEGER NOT NULL, PR_Valor INTEGER, PRIMARY KEY (PR_Clave))\n"
        "    WITH (fillfactor = 50) WITHOUT ROWID;\n"
        "CREATE TABLE Prueba_Relleno2 (PR_Clave INTEGER NOT NULL PRIMARY KEY) WITH (FILLFACTOR=70);\n"));
    gCnn.execute(QStringLiteral("INSERT INTO Prueba_Relleno VALUES (1, 2)"));
    gCnn.execute(QStringLiteral("UPDATE Prueba_Relleno SET PR_Valor = 3 WHERE PR_Clave = 1"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT PR_Valor FROM Prueba_Relleno")).value(0).toInt(), 3);
    if (gCnn.dialect().engine() == db::Engine::PostgreSQL) {
        // The catalogue holds the folded name, hence the lower case literal. reloptions is an
        // array, joined here into text so that it can be compared as "fillfactor=50".
        EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT array_to_string(reloptions, ',') FROM pg_class WHERE relname = "
                                              "'prueba_relleno'"))
                      .value(0)
                      .toString(),
                  QStringLiteral("fillfactor=50"));
    } else {
        // sqlite_master keeps the text of the CREATE statement, so it shows what was really sent
        // to the engine after the translation.
        const QString sql = gCnn.execute(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Prueba_Relleno'"))
                                .value(0)
                                .toString();
        // The clause must go without taking its neighbours along: the closing parenthesis, one
        // space and WITHOUT ROWID have to remain.
        EXPECT_TRUE(sql.endsWith(QStringLiteral(") WITHOUT ROWID"), Qt::CaseInsensitive)) << qPrintable(sql);
        EXPECT_FALSE(sql.contains(QStringLiteral("fillfactor"), Qt::CaseInsensitive)) << qPrintable(sql);
    }
    EXPECT_TRUE(gCnn.tableExists(QStringLiteral("Prueba_Relleno2")));
}

TEST(DbScript, SplitsAtGoAndAtSemicolonsEndingALine)
{
    // Each line sets a trap: semicolons inside a comment, one followed by a comment, one in the
    // middle of a line, a GO with spaces around it, and a literal over three lines that holds a
    // semicolon at a line end, a double dash and a line starting with GO. Two separators in a row
    // close the script.
    const QString script = QStringLiteral("-- cabecera; con punto y coma;\n"
                                          "CREATE TABLE A (X INTEGER); -- comentario\n"
                                          "INSERT INTO A VALUES (1);INSERT INTO A VALUES (2)\n"
                                          "  go  \n"
                                          "INSERT INTO B VALUES ('a;\n"
                                          "b -- sigue; siendo texto;\n"
                                          "GO', 'O''Brien');\n"
                                          "UPDATE A\n"
                                          "   SET X = 3\n"
                                          "GO\n"
                                          "Go\n");
    const QStringList statements = db::Connection::splitScript(script);
    ASSERT_EQ(statements.size(), 4) << statements.join(" | ").toStdString();
    // The heading comment yields no statement in spite of its semicolons, and the comment after
    // the closing semicolon is dropped with it.
    EXPECT_EQ(statements[0], QStringLiteral("CREATE TABLE A (X INTEGER)"));
    // A semicolon with more SQL behind it on the line does not split, so both inserts stay
    // together until the go.
    EXPECT_EQ(statements[1], QStringLiteral("INSERT INTO A VALUES (1);INSERT INTO A VALUES (2)"));
    EXPECT_EQ(statements[2], QStringLiteral("INSERT INTO B VALUES ('a;\nb -- sigue; siendo texto;\nGO', 'O''Brien')"));
    // The UPDATE has no semicolon and is ended by GO alone. The empty stretch between GO and Go
    // adds no fifth statement.
    EXPECT_EQ(statements[3], QStringLiteral("UPDATE A\n   SET X = 3"));
}

TEST_F(DbCatalog, ScriptAppliesWholeOrNotAtAll)
{
    gCnn.executeScript(QStringLiteral("CREATE TABLE Prueba_Script (X INTEGER, T VARCHAR(20));\n"
                                      "INSERT INTO Prueba_Script VALUES (1, 'uno; dos');\nGO\n"
                                      "INSERT INTO Prueba_Script VALUES (2, 'O''Brien')\ngo\n"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Script")).value(0).toLongLong(), 2);

    // The third statement fails after the first two have run. Both must be undone, the CREATE
    // TABLE included, so the count below stays at 2 instead of 3.
    EXPECT_THROW(gCnn.executeScript(QStringLiteral("CREATE TABLE Prueba_Mitad (X INTEGER);\n"
                                                   "INSERT INTO Prueba_Script VALUES (3, 'tres');\n"
                                                   "INSERT INTO NoExiste VALUES (1);\n")),
                 db::DbError);
    // The script must not leave its own transaction open after the failure, or later statements
    // would run inside it.
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_FALSE(gCnn.tableExists(QStringLiteral("Prueba_Mitad")));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Script")).value(0).toLongLong(), 2);
}

TEST_F(DbCatalog, InstallationScriptBuildsTheCompanyTables)
{
    // No script is run in this test: the tables are there because the fixture's set-up has already
    // built the company schema.
    for (const char* table :
         {"GEN_Empresa", "INV_Almacen", "INV_DestinosPartidas", "INV_TipoEntradaSalida", "INV_TipoOrigenDestino"})
        EXPECT_TRUE(gCnn.tableExists(QString::fromLatin1(table))) << table;
    EXPECT_EQ(gCnn.primaryKey(QStringLiteral("INV_Almacen")).join(u',').toLower(),
              QStringLiteral("emp_clave,alm_clave"));
}

TEST_F(DbCatalog, DialectExpressionsAgreeOnBothEngines)
{
    const db::Dialect& d = gCnn.dialect();
    gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Fechas (Id INTEGER PRIMARY KEY, F TIMESTAMP, Txt VARCHAR(10))"));
    // The date is picked so that adding three days crosses both a month and a year: 30 December
    // 2023 gives 2 January 2024, with the time still 08:15.
    gCnn.execute(QStringLiteral("INSERT INTO Prueba_Fechas (Id, F, Txt) VALUES (?, ?, ?)"),
                 {1, QDateTime(QDate(2023, 12, 30), QTime(8, 15, 0)), QStringLiteral("42")});
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT %1 AS Anio, %2 AS Mes, %3 AS Dia, %4 AS Hora, %5 AS Despues, %6 AS Numero, %7 AS Texto "
                       "FROM Prueba_Fechas")
            .arg(d.datePart("year", "F"), d.datePart("month", "F"), d.datePart("day", "F"), d.datePart("hour", "F"),
                 d.addDays("F", "3"), d.castToInteger("Txt"), d.castToText("Id")));
    EXPECT_EQ(rs.value(QStringLiteral("Anio")).toLongLong(), 2023);
    EXPECT_EQ(rs.value(QStringLiteral("Mes")).toLongLong(), 12);
    EXPECT_EQ(rs.value(QStringLiteral("Dia")).toLongLong(), 30);
    EXPECT_EQ(rs.value(QStringLiteral("Hora")).toLongLong(), 8);
    EXPECT_EQ(rs.value(QStringLiteral("Despues")).toDateTime(), QDateTime(QDate(2024, 1, 2), QTime(8, 15, 0)));
    EXPECT_EQ(rs.value(QStringLiteral("Numero")).toLongLong(), 42);
    EXPECT_EQ(rs.value(QStringLiteral("Texto")).toString(), QStringLiteral("1"));

    const QDateTime now = gCnn.execute(QStringLiteral("SELECT ") + d.now()).value(0).toDateTime();
    // A whole day of tolerance, so a server clock set to another time zone does not fail the test.
    EXPECT_LT(qAbs(now.secsTo(QDateTime::currentDateTime())), 24 * 3600);

    // Upsert: the second call updates the row the first inserted.
    const QString upsert = d.upsert("Prueba_Fechas", {"Id", "Txt"}, {"Id"});
    // The values follow the order of the column list, Id and then Txt; the last list names the key
    // that decides between insert and update. A plain second INSERT would break the primary key.
    gCnn.execute(upsert, {2, QStringLiteral("nuevo")});
    gCnn.execute(upsert, {2, QStringLiteral("otro")});
    rs = gCnn.execute(QStringLiteral("SELECT Txt FROM Prueba_Fechas WHERE Id = ?"), {2});
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toString(), QStringLiteral("otro"));
}

// An equality on the first column of a table's key that every row meets (the company) must not
// take the search from a narrower index (the product's): SQLite, without statistics, would walk
// every row of the company by the key.
TEST_F(DbCatalog, AColumnKeptOutOfTheIndexChoiceStillFilters)
{
    gCnn.executeScript(QStringLiteral("CREATE TABLE Prueba_Lineas (E INTEGER NOT NULL, N INTEGER NOT NULL, "
                                      "P VARCHAR(10) NOT NULL, PRIMARY KEY (E, N));\n"
                                      "CREATE INDEX IX_Prueba_Lineas_P ON Prueba_Lineas (P);\n"));
    // For company 1 and 'A' only rows 1 and 4 qualify: row 2 has another product and row 3 another
    // company. If the company condition were lost, 3 would appear too.
    gCnn.execute(QStringLiteral(
        "INSERT INTO Prueba_Lineas (E, N, P) VALUES (1, 1, 'A'), (1, 2, 'B'), (2, 3, 'A'), (1, 4, 'A')"));
    // Takes the left side of the company condition, either the bare column or the dialect's form
    // of it, so the two queries compared differ in nothing else.
    const auto consulta = [](const QString& empresa) {
        return QStringLiteral("SELECT N FROM Prueba_Lineas WHERE %1 = ? AND P = ? ORDER BY N").arg(empresa);
    };
    const QString fuera = consulta(gCnn.dialect().notForIndex(QStringLiteral("E")));
    QStringList vistos;
    for (db::Recordset rs = gCnn.execute(fuera, {1, QStringLiteral("A")}); !rs.eof(); rs.moveNext())
        vistos << rs.value(0).toString();
    EXPECT_EQ(vistos, QStringList({QStringLiteral("1"), QStringLiteral("4")}));

    // The results are checked on both engines, but the plan's wording below is SQLite's own.
    if (gCnn.dialect().engine() != db::Engine::SQLite) return;
    const auto plan = [](const QString& sql) {
        QString texto;
        // Each row of EXPLAIN QUERY PLAN describes one step, with its readable text in the fourth
        // column.
        for (db::Recordset rs = gCnn.execute(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, {1, QStringLiteral("A")});
             !rs.eof(); rs.moveNext())
            texto += rs.value(3).toString();
        return texto;
    };
    // The control case: with the bare column SQLite does choose the key. Without this, the next
    // check could pass even if notForIndex changed nothing.
    EXPECT_TRUE(plan(consulta(QStringLiteral("E"))).contains(QStringLiteral("(E=?)")));
    EXPECT_TRUE(plan(fuera).contains(QStringLiteral("IX_Prueba_Lineas_P"))) << plan(fuera).toStdString();
}

// The rows an index finds, read in the table's own order, are the same rows: on SQLite they are
// sought by their row numbers, on a server the condition stands as it is.
TEST_F(DbCatalog, RowsReadInStorageOrderAreTheSameRows)
{
    gCnn.executeScript(
        QStringLiteral("CREATE TABLE Prueba_Orden (N INTEGER NOT NULL PRIMARY KEY, P VARCHAR(10) NOT NULL);\n"
                       "CREATE INDEX IX_Prueba_Orden_P ON Prueba_Orden (P);\n"));
    gCnn.execute(
        QStringLiteral("INSERT INTO Prueba_Orden (N, P) VALUES (1, 'B'), (2, 'A'), (3, 'C'), (4, 'A'), (5, 'B')"));
    // The condition is written with the alias the query gives the table, and its two marks must
    // keep their number and order, as the values are bound to the finished text.
    const QString donde = gCnn.dialect().inStorageOrder(QStringLiteral("Prueba_Orden"), QStringLiteral("O"),
                                                        QStringLiteral("O.P >= ? AND O.P <= ?"));
    const QString sql =
        QStringLiteral("SELECT O.N FROM Prueba_Orden O WHERE ") + donde + QStringLiteral(" ORDER BY O.N");
    QStringList vistos;
    for (db::Recordset rs = gCnn.execute(sql, {QStringLiteral("A"), QStringLiteral("B")}); !rs.eof(); rs.moveNext())
        vistos << rs.value(0).toString();
    // The range from 'A' to 'B' takes in both ends and leaves out only row 3, whose value is 'C'.
    EXPECT_EQ(vistos,
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
    // Compares two truths, so it checks both ways: the row number form must appear on SQLite and
    // must be absent on any other engine.
    EXPECT_EQ(donde.contains(QStringLiteral("rowid")), gCnn.dialect().engine() == db::Engine::SQLite)
        << donde.toStdString();
}

} // namespace
