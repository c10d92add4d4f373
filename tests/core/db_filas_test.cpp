// Multi-row writes (core/db/trozos.h) on both engines: every value arrives as one bound alone
// would (PostgreSQL carries each column's values as one array, so quotes, commas, braces and the
// word NULL must stay text), all rows or none, and updates of rows known to exist.
#include "core/db/trozos.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDateTime>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

Decimal decimalDe(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

class DbFilas : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Filas (Id INTEGER NOT NULL PRIMARY KEY, Texto VARCHAR(40), "
                                    "Importe NUMERIC(18,4), Fecha TIMESTAMP, Activo SMALLINT, Cantidad INTEGER, "
                                    "Obligatorio VARCHAR(10) NOT NULL DEFAULT 'x')"));
    }

    qlonglong cuenta(const QString& donde = QStringLiteral("1 = 1"))
    {
        return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Filas WHERE ") + donde).value(0).toLongLong();
    }

    QVariant lee(int id, const QString& columna)
    {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT %1 FROM Prueba_Filas WHERE Id = ?").arg(columna), {id});
        EXPECT_EQ(rs.recordCount(), 1) << id;
        return rs.recordCount() == 1 ? rs.value(0) : QVariant();
    }
};

// One row per value, all of them in one call: each comes back as it went in.
TEST_F(DbFilas, EveryValueArrivesAsBoundAlone)
{
    struct Caso {
        const char* columna;
        QVariant valor;
        QVariant esperado;
    };
    const QDateTime momento(QDate(2024, 2, 29), QTime(13, 45, 7));
    const QList<Caso> casos{
        {"Texto", QStringLiteral(""), QStringLiteral("")},
        {"Texto", QStringLiteral("NULL"), QStringLiteral("NULL")},
        {"Texto", QStringLiteral("a,b"), QStringLiteral("a,b")},
        {"Texto", QStringLiteral("{x},{y}"), QStringLiteral("{x},{y}")},
        {"Texto", QStringLiteral("\"entre comillas\""), QStringLiteral("\"entre comillas\"")},
        {"Texto", QStringLiteral("C:\\Talvero\\"), QStringLiteral("C:\\Talvero\\")},
        {"Texto", QStringLiteral("Camión de Peñasco 'Norte'"), QStringLiteral("Camión de Peñasco 'Norte'")},
        {"Texto", QStringLiteral("  con blancos  "), QStringLiteral("  con blancos  ")},
        {"Texto", QStringLiteral("dos\nrenglones"), QStringLiteral("dos\nrenglones")},
        {"Texto", QVariant(), QVariant()},
        {"Importe", QVariant::fromValue(decimalDe("99999999999.9999")),
         QVariant::fromValue(decimalDe("99999999999.9999"))},
        {"Importe", QVariant::fromValue(decimalDe("-12345678901.0001")),
         QVariant::fromValue(decimalDe("-12345678901.0001"))},
        {"Importe", QVariant::fromValue(decimalDe("-0.0001")), QVariant::fromValue(decimalDe("-0.0001"))},
        {"Importe", QVariant::fromValue(decimalDe("115.99")), QVariant::fromValue(decimalDe("115.99"))},
        {"Importe", 7, QVariant::fromValue(Decimal(7))},
        // Zeros around the point: a whole amount, one with a fraction, one under a unit, and zero.
        {"Importe", QVariant::fromValue(decimalDe("10000")), QVariant::fromValue(decimalDe("10000"))},
        {"Importe", QVariant::fromValue(decimalDe("-10000.5")), QVariant::fromValue(decimalDe("-10000.5"))},
        {"Importe", QVariant::fromValue(decimalDe("0.0012")), QVariant::fromValue(decimalDe("0.0012"))},
        {"Importe", QVariant::fromValue(Decimal(0)), QVariant::fromValue(Decimal(0))},
        {"Importe", QVariant(), QVariant()},
        {"Fecha", momento, momento},
        {"Fecha", QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 250)),
         QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59, 250))},
        {"Fecha", QDateTime(QDate(9999, 12, 31), QTime(0, 0)), QDateTime(QDate(9999, 12, 31), QTime(0, 0))},
        {"Fecha", QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5, 7)), QDateTime(QDate(2000, 1, 2), QTime(3, 4, 5, 7))},
        {"Fecha", QDate(1900, 1, 1), QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {"Fecha", QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999)),
         QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999))},
        {"Fecha", QVariant(), QVariant()},
        {"Activo", true, qlonglong(1)},
        {"Activo", false, qlonglong(0)},
        {"Cantidad", qlonglong(2147483647), qlonglong(2147483647)},
        {"Cantidad", QVariant::fromValue(Decimal(12)), qlonglong(12)},
        {"Cantidad", -3, qlonglong(-3)},
        // A variant of a type without a value is a Null, whatever its type.
        {"Cantidad", QVariant(QMetaType::fromType<int>()), QVariant()},
        {"Cantidad", QVariant(QMetaType::fromType<qlonglong>()), QVariant()},
        {"Importe", QVariant(QMetaType::fromType<Decimal>()), QVariant()},
        {"Fecha", QVariant(QMetaType::fromType<QDateTime>()), QVariant()},
    };
    // Each row names every column, the case's value in its own and Null elsewhere.
    const QStringList columnas{QStringLiteral("Id"),    QStringLiteral("Texto"),  QStringLiteral("Importe"),
                               QStringLiteral("Fecha"), QStringLiteral("Activo"), QStringLiteral("Cantidad")};
    QList<QVariantList> filas;
    for (int i = 0; i < casos.size(); ++i) {
        QVariantList fila(columnas.size());
        fila[0] = i + 1;
        fila[columnas.indexOf(QString::fromLatin1(casos[i].columna))] = casos[i].valor;
        filas << fila;
    }
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas, filas);
    ASSERT_EQ(cuenta(), casos.size());
    for (int i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(
            QStringLiteral("caso %1 (%2)").arg(i + 1).arg(QString::fromLatin1(casos[i].columna)).toStdString());
        const QVariant v = lee(i + 1, QString::fromLatin1(casos[i].columna));
        EXPECT_EQ(v.metaType(), casos[i].esperado.metaType());
        EXPECT_EQ(v, casos[i].esperado);
        // The other columns got Null, not a text that reads "NULL" or an empty one.
        EXPECT_EQ(lee(i + 1, QStringLiteral("CASE WHEN Texto IS NULL AND Importe IS NULL AND Fecha IS NULL AND Activo "
                                            "IS NULL AND Cantidad IS NULL THEN 1 ELSE 0 END"))
                      .toLongLong(),
                  casos[i].esperado.isValid() ? 0 : 1);
    }
    // A column left out takes its default.
    EXPECT_EQ(cuenta(QStringLiteral("Obligatorio = 'x'")), casos.size());
}

// Amounts beyond the 15 digits SQLite's REAL keeps come back exact where the engine stores them
// exact (PostgreSQL's NUMERIC), each written with every decimal it has and no more.
TEST_F(DbFilas, WideAmountsStayExactWhereTheEngineKeepsThem)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "SQLite keeps 15 significant digits";
    gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Amplia (Id INTEGER NOT NULL PRIMARY KEY, Monto NUMERIC(38,10))"));
    const QList<Decimal> montos{decimalDe("123456789012345678.0123456789"),
                                decimalDe("-99999999999999999999999999.9999999999"),
                                decimalDe("0.0000000001"),
                                decimalDe("-0.5"),
                                decimalDe("9223372036854775807.1"),
                                decimalDe("1000000000000000000000"),
                                Decimal(0)};
    QList<QVariantList> filas;
    for (int i = 0; i < montos.size(); ++i)
        filas.append({i, QVariant::fromValue(montos[i])});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Amplia"), {QStringLiteral("Id"), QStringLiteral("Monto")}, filas);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Monto FROM Prueba_Amplia ORDER BY Id"));
    for (int i = 0; !rs.eof(); rs.moveNext(), ++i)
        EXPECT_EQ(rs.value(0).value<Decimal>(), montos[i]) << i;
    // As one value bound alone, too.
    for (int i = 0; i < montos.size(); ++i)
        EXPECT_EQ(
            gCnn.execute(QStringLiteral("SELECT CAST(? AS NUMERIC(38,10)) = Monto FROM Prueba_Amplia WHERE Id = ?"),
                         {QVariant::fromValue(montos[i]), i})
                .value(0)
                .toBool(),
            true)
            << i;
    gCnn.execute(QStringLiteral("DROP TABLE Prueba_Amplia"));
}

// What the server makes of a value depends on the column's type: an amount in a NUMERIC without
// a scale keeps the decimals it has and no more (as its text shows), a fraction in a whole-number
// column rounds half away from zero, and a number its column cannot hold is refused, never
// wrapped. (SQLite keeps a fraction given to an INTEGER column as it is.)
TEST_F(DbFilas, EachColumnTypeTakesItsValuesAsTheServerAssignsThem)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "the server's own assignment rules";
    gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Tipos (Id INTEGER NOT NULL PRIMARY KEY, Libre NUMERIC, "
                                "Entero INTEGER, Corto SMALLINT)"));
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Libre"), QStringLiteral("Entero"),
                               QStringLiteral("Corto")};
    const struct {
        const char* libre;
        const char* entero;
        const char* texto;
        qlonglong redondeado;
    } casos[] = {{"12.5", "2.5", "12.5", 3},
                 {"-0.0000000001", "-2.5", "-0.0000000001", -3},
                 {"10000", "0.4999", "10000", 0},
                 {"0", "-0.5", "0", -1},
                 {"123456789.0001", "7", "123456789.0001", 7}};
    QList<QVariantList> filas;
    for (int i = 0; i < int(std::size(casos)); ++i)
        filas.append(
            {i, QVariant::fromValue(decimalDe(casos[i].libre)), QVariant::fromValue(decimalDe(casos[i].entero)), i});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Tipos"), columnas, filas);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT CAST(Libre AS TEXT), Entero FROM Prueba_Tipos ORDER BY Id"));
    for (int i = 0; !rs.eof(); rs.moveNext(), ++i) {
        EXPECT_EQ(rs.value(0).toString(), QString::fromLatin1(casos[i].texto)) << i;
        EXPECT_EQ(rs.value(1).toLongLong(), casos[i].redondeado) << i;
    }
    for (const QVariant& fuera : {QVariant(40000), QVariant::fromValue(Decimal(-32769))})
        EXPECT_THROW(db::InsertaFilas(gCnn, QStringLiteral("Prueba_Tipos"), columnas,
                                      {{100, QVariant(), QVariant(), 1}, {101, QVariant(), QVariant(), fuera}}),
                     db::DbError);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Tipos WHERE Id >= 100")).value(0).toLongLong(),
              0);
    gCnn.execute(QStringLiteral("DROP TABLE Prueba_Tipos"));
}

// More rows than a statement of values ever took, each with its own values.
TEST_F(DbFilas, ManyRowsEachKeepTheirOwnValues)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 300; ++i)
        filas.append({i, QStringLiteral("fila %1").arg(i), QVariant::fromValue(decimalDe("0.0001") * Decimal(i))});
    gCnn.BeginTrans();
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"),
                     {QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Importe")}, filas);
    gCnn.CommitTrans();
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Id, Texto, Importe FROM Prueba_Filas ORDER BY Id"));
    ASSERT_EQ(rs.recordCount(), 300);
    for (int i = 1; !rs.eof(); rs.moveNext(), ++i) {
        EXPECT_EQ(rs.value(0).toInt(), i);
        EXPECT_EQ(rs.value(1).toString(), QStringLiteral("fila %1").arg(i));
        EXPECT_EQ(rs.value(2).value<Decimal>(), decimalDe("0.0001") * Decimal(i)) << i;
    }
}

// A refused row undoes every row of its call, inside a transaction (which goes on) and outside
// one; the error is the engine's, in the server numbering.
TEST_F(DbFilas, ARefusedRowUndoesItsWholeCall)
{
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Obligatorio")};
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas,
                     {{500, QStringLiteral("ya estaba"), QStringLiteral("x")}});
    const auto filas = [](int fallida, const QVariant& obligatorio) {
        QList<QVariantList> l;
        for (int i = 1; i <= 20; ++i)
            l.append(
                {i == fallida ? 500 : i, QStringLiteral("nueva"), i == fallida ? obligatorio : QStringLiteral("x")});
        return l;
    };
    struct Caso {
        const char* que;
        bool enTransaccion;
        int fallida;
        QVariant obligatorio;
        int numero;
    };
    for (const Caso& c : {Caso{"duplicada en transacción", true, 15, QStringLiteral("x"), db::native::DuplicateKey},
                          Caso{"duplicada sola", false, 20, QStringLiteral("x"), db::native::DuplicateKey},
                          Caso{"la primera, duplicada", true, 1, QStringLiteral("x"), db::native::DuplicateKey}}) {
        SCOPED_TRACE(c.que);
        if (c.enTransaccion) gCnn.BeginTrans();
        try {
            db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas, filas(c.fallida, c.obligatorio));
            ADD_FAILURE() << "the rows went in";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), c.numero);
        }
        EXPECT_EQ(cuenta(), 1);
        if (c.enTransaccion) {
            // The transaction goes on: a later write and its commit stand.
            db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas,
                             {{600, QStringLiteral("después"), QStringLiteral("x")}});
            gCnn.CommitTrans();
            EXPECT_EQ(cuenta(), 2);
            gCnn.execute(QStringLiteral("DELETE FROM Prueba_Filas WHERE Id = 600"));
        }
    }
    // A Null where the column refuses it.
    gCnn.BeginTrans();
    EXPECT_THROW(db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas, filas(7, QVariant())), db::DbError);
    gCnn.RollbackTrans();
    EXPECT_EQ(cuenta(), 1);
    // A row of fewer values than columns is refused before anything is written.
    EXPECT_THROW(db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas,
                                  {{1, QStringLiteral("a"), QStringLiteral("x")}, {2}}),
                 db::DbError);
    EXPECT_EQ(cuenta(), 1);
}

// Rows known to exist change in the columns named, found by their keys; the count tells how many
// the keys found.
TEST_F(DbFilas, UpdatesTheRowsItsKeysFind)
{
    QList<QVariantList> filas;
    for (int i = 1; i <= 10; ++i)
        filas.append({i, QStringLiteral("original %1").arg(i), QVariant::fromValue(Decimal(i))});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"),
                     {QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Importe")}, filas);
    const QDateTime fecha(QDate(2025, 3, 10), QTime(10, 30));
    QList<QVariantList> cambios;
    for (int i : {2, 4, 6, 99}) // 99 is not there
        cambios.append({i, QVariant::fromValue(decimalDe("0.5") + Decimal(i)), fecha, QStringLiteral("a,\"b\"")});
    gCnn.BeginTrans();
    EXPECT_EQ(db::ActualizaFilas(gCnn, QStringLiteral("Prueba_Filas"), {QStringLiteral("Id")},
                                 {QStringLiteral("Importe"), QStringLiteral("Fecha"), QStringLiteral("Obligatorio")},
                                 cambios),
              3);
    gCnn.CommitTrans();
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        const bool cambia = i % 2 == 0 && i <= 6;
        EXPECT_EQ(lee(i, QStringLiteral("Texto")).toString(), QStringLiteral("original %1").arg(i));
        EXPECT_EQ(lee(i, QStringLiteral("Importe")).value<Decimal>(),
                  cambia ? decimalDe("0.5") + Decimal(i) : Decimal(i));
        EXPECT_EQ(lee(i, QStringLiteral("Fecha")), cambia ? QVariant(fecha) : QVariant());
        EXPECT_EQ(lee(i, QStringLiteral("Obligatorio")).toString(),
                  cambia ? QStringLiteral("a,\"b\"") : QStringLiteral("x"));
    }
    // A refused value (Null where the column refuses it) leaves every row as it was.
    gCnn.BeginTrans();
    EXPECT_THROW(db::ActualizaFilas(gCnn, QStringLiteral("Prueba_Filas"), {QStringLiteral("Id")},
                                    {QStringLiteral("Obligatorio")}, {{1, QStringLiteral("y")}, {2, QVariant()}}),
                 db::DbError);
    gCnn.CommitTrans();
    EXPECT_EQ(lee(1, QStringLiteral("Obligatorio")).toString(), QStringLiteral("x"));
    EXPECT_EQ(
        db::ActualizaFilas(gCnn, QStringLiteral("Prueba_Filas"), {QStringLiteral("Id")}, {QStringLiteral("Texto")}, {}),
        0);
}

// A table made again under the same name with other types takes the new ones on the same
// connection; a column that does not exist is refused as the engine refuses it.
TEST_F(DbFilas, ATableMadeAgainIsWrittenWithItsNewColumns)
{
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Cantidad")};
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas, {{1, 5}});
    gCnn.execute(QStringLiteral("DROP TABLE Prueba_Filas"));
    gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Filas (Id INTEGER NOT NULL PRIMARY KEY, Cantidad VARCHAR(10))"));
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), columnas,
                     {{1, QStringLiteral("cinco")}, {2, QStringLiteral("{6}")}});
    EXPECT_EQ(lee(1, QStringLiteral("Cantidad")).toString(), QStringLiteral("cinco"));
    EXPECT_EQ(lee(2, QStringLiteral("Cantidad")).toString(), QStringLiteral("{6}"));
    EXPECT_THROW(db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"),
                                  {QStringLiteral("Id"), QStringLiteral("NoExiste")}, {{3, 1}}),
                 db::DbError);
    EXPECT_THROW(db::InsertaFilas(gCnn, QStringLiteral("Prueba_NoExiste"), columnas, {{3, 1}}), db::DbError);
    EXPECT_EQ(cuenta(), 2);
}

// Foreign keys: checked at the commit inside a transaction, at once outside one; refused rows
// leave nothing of their call.
TEST_F(DbFilas, ForeignKeysOfManyRowsAreCheckedAsForOne)
{
    gCnn.execute(QStringLiteral("CREATE TABLE Prueba_Hija (Id INTEGER NOT NULL PRIMARY KEY, Padre INTEGER NOT NULL "
                                "REFERENCES Prueba_Filas (Id) DEFERRABLE INITIALLY IMMEDIATE)"));
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Padre")};
    try {
        db::InsertaFilas(gCnn, QStringLiteral("Prueba_Hija"), columnas, {{1, 1}, {2, 1}});
        ADD_FAILURE() << "rows naming no row went in";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::native::ReferenceViolated);
    }
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Hija")).value(0).toLongLong(), 0);
    // Inside a transaction the row they name may come after them.
    gCnn.BeginTrans();
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Hija"), columnas, {{1, 1}, {2, 1}});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Filas"), {QStringLiteral("Id")}, {{1}});
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Hija")).value(0).toLongLong(), 2);
    gCnn.execute(QStringLiteral("DROP TABLE Prueba_Hija"));
}

} // namespace

// Multi-row writes go in a batch beside plain statements, inside a transaction and outside one:
// each statement answers its own result (a write, how many rows), and a refused row undoes its
// whole write alone, those before it kept, the transaction going on.
TEST_F(DbFilas, AWriteOfManyRowsGoesInABatchAndIsUndoneWhole)
{
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Texto")};
    const auto filas = [](int desde, int hasta) {
        QList<QVariantList> l;
        for (int i = desde; i <= hasta; ++i)
            l.append({i, QStringLiteral("fila %1").arg(i)});
        return l;
    };
    for (const bool enTransaccion : {true, false}) {
        SCOPED_TRACE(enTransaccion ? "inside a transaction" : "outside one");
        gCnn.execute(QStringLiteral("DELETE FROM Prueba_Filas"));
        if (enTransaccion) gCnn.BeginTrans();
        const QList<db::Recordset> respuestas = gCnn.executeBatchAll(
            {db::FilasInsertadas(QStringLiteral("Prueba_Filas"), columnas, filas(1, 20)),
             db::FilasActualizadas(QStringLiteral("Prueba_Filas"), {QStringLiteral("Id")}, {QStringLiteral("Cantidad")},
                                   {{3, 30}, {5, 50}, {99, 990}}),
             db::FilasInsertadas(QStringLiteral("Prueba_Filas"), columnas, {}),
             {QStringLiteral("SELECT SUM(Cantidad), COUNT(*) FROM Prueba_Filas WHERE Id <= ?"), {20}}});
        ASSERT_EQ(respuestas.size(), 4);
        EXPECT_EQ(respuestas.at(0).recordsAffected(), 20);
        EXPECT_EQ(respuestas.at(1).recordsAffected(), 2);
        EXPECT_EQ(respuestas.at(2).recordsAffected(), 0);
        EXPECT_EQ(respuestas.at(3).value(0).toLongLong(), 80);
        EXPECT_EQ(respuestas.at(3).value(1).toLongLong(), 20);
        // Row 25 clashes with the row before it in the batch: its whole write goes, the rows of
        // the write before it stay.
        try {
            gCnn.executeBatch({db::FilasInsertadas(QStringLiteral("Prueba_Filas"), columnas, filas(21, 25)),
                               db::FilasInsertadas(QStringLiteral("Prueba_Filas"), columnas, filas(25, 40)),
                               {QStringLiteral("DELETE FROM Prueba_Filas WHERE Id = ?"), {1}}});
            ADD_FAILURE() << "the rows went in";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
        }
        if (enTransaccion) gCnn.CommitTrans();
        EXPECT_EQ(cuenta(), 25);
        EXPECT_EQ(cuenta(QStringLiteral("Id > 25")), 0);
        EXPECT_EQ(lee(1, QStringLiteral("Texto")).toString(), QStringLiteral("fila 1"));
    }
}
