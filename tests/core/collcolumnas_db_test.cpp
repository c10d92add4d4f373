// The statement builder and the key lookup against a company database.
#include "core/documento/cbuscaclave.h"
#include "core/documento/collcolumnas.h"
#include "core/db/dberror.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Runs the statements built by CollColumnas and the lookups of cBuscaCLAVE on a real company
// database, so that binding and failures are judged by what the tables hold afterwards. The first
// fixture inserts warehouses through the builder and reads their names back in key order; the
// second builds on it with rows to look up. Lookup tests watch both the result and `encontrada`,
// which starts with a marker text so that an emptied description can be told from an untouched
// one.
class CollColumnasDbTest : public test::CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
    }

    void almacen(int clave, const QString& nombre)
    {
        CollColumnas columnas;
        // The last argument is the kind of the column: 0 binds a number, even from text as here, 1
        // binds the value as given, and 2 leaves the column out of the statement.
        columnas.Add(QStringLiteral("EMP_Clave"), QStringLiteral("1"), 0);
        columnas.Add(QStringLiteral("ALM_Clave"), clave, 0);
        columnas.Add(QStringLiteral("ALM_Nombre"), nombre, 1);
        // A database error is not caught here: it reaches the test as a DbError.
        columnas.InsertSQL(gCnn, QStringLiteral("INV_Almacen"), {});
    }

    QStringList nombres()
    {
        QStringList lista;
        // Ordered by key, so the position in the list tells which warehouse a name belongs to.
        for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen ORDER BY ALM_Clave"));
             !rs.eof(); rs.moveNext())
            lista << rs.value(0).toString();
        return lista;
    }
};

TEST_F(CollColumnasDbTest, TypedTextIsStoredAsTyped)
{
    // The name holds a quote, a comment mark and a whole statement. Pasted into the SQL it would
    // break or change the insert; bound, it is only text, and nombres() can still read the table.
    almacen(1, QStringLiteral("O'Higgins -- ' ; DROP TABLE INV_Almacen"));
    almacen(2, QStringLiteral("Norte"));
    EXPECT_EQ(nombres(),
              QStringList({QStringLiteral("O'Higgins -- ' ; DROP TABLE INV_Almacen"), QStringLiteral("Norte")}));
    // Key 2 is already taken by "Norte", so the database itself rejects the row.
    EXPECT_THROW(almacen(2, QStringLiteral("repetido")), db::DbError); // the caller's trap handles it
}

TEST_F(CollColumnasDbTest, UpdateTouchesTheConditionsRowsOrEveryRow)
{
    almacen(1, QStringLiteral("Uno"));
    almacen(2, QStringLiteral("Dos"));
    CollColumnas columnas;
    columnas.Add(QStringLiteral("ALM_Nombre"), QStringLiteral("D'Dos"), 1);
    columnas.Add(QStringLiteral("ALM_Ubicacion"), QStringLiteral("no va"), 2);
    // Unlike the values, the condition goes into the statement as SQL text, so the caller must
    // write it as valid SQL.
    columnas.UpdateSQL(gCnn, QStringLiteral("INV_Almacen"), QStringLiteral("EMP_Clave = 1 AND ALM_Clave = 2"));
    EXPECT_EQ(nombres(), QStringList({QStringLiteral("Uno"), QStringLiteral("D'Dos")}));
    // The column of kind 2 was never written: it is still null, not "no va" and not empty text.
    EXPECT_TRUE(
        gCnn.execute(QStringLiteral("SELECT ALM_Ubicacion FROM INV_Almacen WHERE ALM_Clave = 2")).value(0).isNull());

    // Item gives access to the stored pair, counted from 1, so the same collection can be changed
    // and used for another statement.
    columnas.Item(1).ValorColumna = QStringLiteral("Todos");
    // A condition of blanks counts as none: no WHERE is written and both rows change.
    columnas.UpdateSQL(gCnn, QStringLiteral("INV_Almacen"), QStringLiteral("  "));
    EXPECT_EQ(nombres(), QStringList({QStringLiteral("Todos"), QStringLiteral("Todos")}));
}

// Adds one warehouse and two movement types, then runs the lookups over them.
class BuscaClaveTest : public CollColumnasDbTest {
protected:
    void SetUp() override
    {
        // The base must run first: it opens the database and adds company 1, under which almacen()
        // inserts.
        CollColumnasDbTest::SetUp();
        almacen(1, QStringLiteral("GENERAL"));
        // The two rows differ in type and in key, so a restriction on one column can exclude a key
        // that exists in the other.
        gCnn.execute(QStringLiteral("INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) "
                                    "VALUES ('E', 3, 'DONACIÓN'), ('S', 4, 'MERMA')"));
    }
    // Shortens the calls: the description always lands in `encontrada`, and the key is compared as
    // a number unless `numerico` is false.
    bool busca(const QString& tabla, const QString& clave, const QString& descripcion, const QString& restriccion,
               const QVariant& valor, bool numerico = true)
    {
        return cBuscaCLAVE().BuscaClave(gCnn, tabla, clave, descripcion, restriccion, valor, encontrada, numerico);
    }
    QString encontrada = QStringLiteral("sin tocar");
};

TEST_F(BuscaClaveTest, FindsTheDescriptionOfAKeyThatMeetsTheRestriction)
{
    // The key arrives as text with blanks around it and is still taken as the number 1.
    EXPECT_TRUE(busca(QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), {},
                      QStringLiteral(" 1 ")));
    EXPECT_EQ(encontrada, QStringLiteral("GENERAL"));
    EXPECT_TRUE(busca(QStringLiteral("INV_TipoEntradaSalida"), QStringLiteral("TES_Clave"),
                      QStringLiteral("TES_Descripcion"), QStringLiteral("TES_Tipo = 'E'"), 3));
    EXPECT_EQ(encontrada, QStringLiteral("DONACIÓN"));
    // With `numerico` false the key "S" is compared as text; as a number it would be refused
    // before any row was found.
    EXPECT_TRUE(busca(QStringLiteral("INV_TipoEntradaSalida"), QStringLiteral("TES_Tipo"),
                      QStringLiteral("TES_Descripcion"), QStringLiteral("TES_Clave = 4"), QStringLiteral("S"), false));
    EXPECT_EQ(encontrada, QStringLiteral("MERMA"));
}

TEST_F(BuscaClaveTest, AMissingKeyOrAnExcludingRestrictionEmptiesTheDescription)
{
    EXPECT_FALSE(
        busca(QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre"), {}, 7));
    EXPECT_EQ(encontrada, QString());
    // The lookup above emptied the variable, so the marker is put back; otherwise the next check
    // would pass without proving anything.
    encontrada = QStringLiteral("sin tocar");
    // Key 3 exists, but with type E: the restriction to S has to hide it just as if it were
    // missing.
    EXPECT_FALSE(busca(QStringLiteral("INV_TipoEntradaSalida"), QStringLiteral("TES_Clave"),
                       QStringLiteral("TES_Descripcion"), QStringLiteral("TES_Tipo = 'S'"), 3));
    EXPECT_EQ(encontrada, QString());
}

TEST_F(BuscaClaveTest, AKeyThatIsNoNumberIsNotThereAndLeavesTheDescriptionAlone)
{
    // Text with SQL after the number, empty text and a null value: none converts to a number, so
    // the answer is NoExiste. The marker stays, whereas a proper number that is not found empties
    // the description.
    for (const QVariant& valor : {QVariant(QStringLiteral("1 OR 1=1")), QVariant(QStringLiteral("")), QVariant()}) {
        EXPECT_EQ(cBuscaCLAVE().Busca(gCnn, QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"),
                                      QStringLiteral("ALM_Nombre"), {}, valor, encontrada),
                  cBuscaCLAVE::Resultado::NoExiste);
        EXPECT_EQ(encontrada, QStringLiteral("sin tocar"));
    }
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(BuscaClaveTest, ADatabaseFailureIsReportedNotTakenForAMissingKey)
{
    struct Caso {
        const char* tabla;
        const char* clave;
        const char* descripcion;
        const char* restriccion;
    };
    // Two ways to make the database fail: a table that does not exist, and a restriction that
    // stops after its equals sign and so is not valid SQL.
    const Caso casos[] = {
        {"INV_NoExiste", "X_Clave", "X_Nombre", ""},
        {"INV_Almacen", "ALM_Clave", "ALM_Nombre", "ALM_Nombre = "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabla);
        // Cleared for each case, because the count of one message below is per failure.
        ui.clear();
        EXPECT_EQ(cBuscaCLAVE().Busca(gCnn, QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave),
                                      QString::fromLatin1(c.descripcion), QString::fromLatin1(c.restriccion), 1,
                                      encontrada),
                  cBuscaCLAVE::Resultado::Error);
        EXPECT_EQ(encontrada, QStringLiteral("sin tocar"));
        // The error handler showed the database's error.
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("Error número: ")));
        // The boolean form folds Error into false, the same answer as a missing key; a caller that
        // must tell them apart needs Busca.
        EXPECT_FALSE(busca(QString::fromLatin1(c.tabla), QString::fromLatin1(c.clave),
                           QString::fromLatin1(c.descripcion), QString::fromLatin1(c.restriccion), 1));
    }
    // After the failed statements the same connection still answers a good lookup.
    EXPECT_EQ(cBuscaCLAVE().Busca(gCnn, QStringLiteral("INV_Almacen"), QStringLiteral("ALM_Clave"),
                                  QStringLiteral("ALM_Nombre"), {}, 1, encontrada),
              cBuscaCLAVE::Resultado::Existe);
    EXPECT_EQ(encontrada, QStringLiteral("GENERAL"));
}

} // namespace
