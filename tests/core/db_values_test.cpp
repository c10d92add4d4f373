// Values through the database layer: what goes in comes back with the same type and value on
// both engines (texts, exact decimals, dates, Null, yes/no, integers).
#include "core/db/cursor.h"
#include "core/db/trozos.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDateTime>
#include <QSet>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

class DbValues : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        gCnn.execute(
            QStringLiteral("CREATE TABLE Prueba_Valores (Id INTEGER NOT NULL PRIMARY KEY, Texto VARCHAR(60), "
                           "Importe NUMERIC(18,4), Cantidad NUMERIC(12,2), Fecha TIMESTAMP, Activo SMALLINT)"));
    }

    QVariant roundTrip(const QString& column, const QVariant& value)
    {
        const int id = ++lastId_;
        gCnn.execute(QStringLiteral("INSERT INTO Prueba_Valores (Id, %1) VALUES (?, ?)").arg(column), {id, value});
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT %1 FROM Prueba_Valores WHERE Id = ?").arg(column), {id});
        EXPECT_EQ(rs.recordCount(), 1);
        return rs.value(0);
    }

    int lastId_ = 0;
};

Decimal dec(const char* text)
{
    return *Decimal::parse(QString::fromLatin1(text));
}

TEST_F(DbValues, TextsKeepAccentsAndApostrophes)
{
    for (const QString& text : {QStringLiteral("Camión de Peñasco 'Norte'"), QStringLiteral("?"),
                                QStringLiteral("-- no es comentario"), QStringLiteral("a\\b ''x''"), QString("")}) {
        const QVariant back = roundTrip(QStringLiteral("Texto"), text);
        EXPECT_EQ(back.typeId(), QMetaType::QString) << text.toStdString();
        EXPECT_EQ(back.toString(), text);
    }
}

TEST_F(DbValues, DecimalsComeBackExact)
{
    for (const char* text :
         {"115.99", "0.0001", "12345678901.1234", "-0.5", "0", "100.01", "99999999999.9999", "-0.0001"}) {
        const QVariant back = roundTrip(QStringLiteral("Importe"), QVariant::fromValue(dec(text)));
        ASSERT_EQ(back.metaType(), QMetaType::fromType<Decimal>()) << text;
        EXPECT_EQ(back.value<Decimal>(), dec(text))
            << text << " came back as " << back.value<Decimal>().toString().toStdString();
    }
    // Whole numbers in a NUMERIC column are decimals too.
    EXPECT_EQ(roundTrip(QStringLiteral("Cantidad"), 7).value<Decimal>(), Decimal(7));
}

TEST_F(DbValues, SumsOfDecimalsAreDecimals)
{
    for (const char* text : {"0.10", "0.20", "115.99"})
        roundTrip(QStringLiteral("Cantidad"), QVariant::fromValue(dec(text)));
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT SUM(Cantidad) AS Total FROM Prueba_Valores"));
    ASSERT_EQ(rs.value(QStringLiteral("total")).metaType(), QMetaType::fromType<Decimal>());
    EXPECT_EQ(rs.value(QStringLiteral("TOTAL")).value<Decimal>().rounded(2), dec("116.29"));
}

TEST_F(DbValues, DatesComeBackAsDateTimes)
{
    const QDateTime when(QDate(2024, 2, 29), QTime(13, 45, 7));
    QVariant back = roundTrip(QStringLiteral("Fecha"), when);
    ASSERT_EQ(back.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(back.toDateTime(), when);

    back = roundTrip(QStringLiteral("Fecha"), QDate(1900, 1, 1));
    ASSERT_EQ(back.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(back.toDateTime(), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));

    // An expression over a date column reads the same as the column.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(Fecha) FROM Prueba_Valores"));
    EXPECT_EQ(rs.value(0).toDateTime(), when);
    // Dates compare as dates when bound.
    rs = gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Valores WHERE Fecha > ?"),
                      {QDateTime(QDate(2024, 2, 29), QTime(13, 45, 6))});
    EXPECT_EQ(rs.value(0).toLongLong(), 1);
}

TEST_F(DbValues, NullStaysNullInEveryType)
{
    for (const char* column : {"Texto", "Importe", "Fecha", "Activo"}) {
        const QVariant back = roundTrip(QString::fromLatin1(column), QVariant());
        EXPECT_FALSE(back.isValid()) << column;
    }
}

TEST_F(DbValues, YesNoAndIntegers)
{
    QVariant back = roundTrip(QStringLiteral("Activo"), true);
    EXPECT_EQ(back.typeId(), QMetaType::LongLong);
    EXPECT_EQ(back.toLongLong(), 1);
    EXPECT_EQ(roundTrip(QStringLiteral("Activo"), false).toLongLong(), 0);
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT Id, COUNT(*) AS n FROM Prueba_Valores GROUP BY Id ORDER BY Id"));
    EXPECT_EQ(rs.value(QStringLiteral("Id")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(rs.value(QStringLiteral("n")).typeId(), QMetaType::LongLong);
}

TEST_F(DbValues, MarksInsideTextsAndCommentsAreNotValues)
{
    // A "?" inside quotes is text; a negative value after a minus sign does not open a comment.
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT '?' AS Marca, 10 - ? AS Resta, ? AS Texto"),
                                    {-5, QStringLiteral("x' OR '1'='1")});
    EXPECT_EQ(rs.value(QStringLiteral("Marca")).toString(), QStringLiteral("?"));
    EXPECT_EQ(rs.value(QStringLiteral("Resta")).toLongLong(), 15);
    EXPECT_EQ(rs.value(QStringLiteral("Texto")).toString(), QStringLiteral("x' OR '1'='1"));
    // Values and marks must match in number.
    EXPECT_THROW(gCnn.execute(QStringLiteral("SELECT ? AS a"), {1, 2}), db::DbError);
}

TEST_F(DbValues, AStatementGetsExactlyOneValuePerMark)
{
    const QString insert = QStringLiteral("INSERT INTO Prueba_Valores (Id, Texto, Activo) VALUES (?, ?, ?)");
    gCnn.execute(insert, {1, QStringLiteral("primero"), 1});
    // One value short: a prepared statement would run again with the last call's third value.
    for (const QVariantList& values : {QVariantList{2, QStringLiteral("segundo")}, QVariantList{}}) {
        try {
            gCnn.execute(insert, values);
            ADD_FAILURE() << values.size() << " values ran";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::native::Other);
            EXPECT_EQ(e.description(), QStringLiteral("La instrucción tiene más marcas de valor (?) que valores"));
        }
    }
    EXPECT_THROW(gCnn.execute(QStringLiteral("SELECT ? AS a, ? AS b"), {7}), db::DbError);
    EXPECT_THROW(gCnn.execute(insert, {3, QStringLiteral("tercero"), 1, 9}), db::DbError);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Valores")).value(0).toLongLong(), 1);
    // Marks in texts and comments do not count.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT '?' AS a -- ¿?\n")).value(0).toString(), QStringLiteral("?"));
}

TEST_F(DbValues, TextsAndBytesAreSafeWhateverTheServerQuotingRule)
{
    // A server session may read backslashes in quotes as escapes (standard_conforming_strings
    // off, the rule of older servers); the values must still arrive as given.
    if (test::usingPostgres()) gCnn.execute(QStringLiteral("SET standard_conforming_strings TO off"));
    for (const QString& text : {QStringLiteral("C:\\Talvero\\"), QStringLiteral("\\'); DELETE FROM Prueba_Valores; --"),
                                QStringLiteral("a\\'b"), QStringLiteral("\\\\"), QStringLiteral("\\n no es salto")}) {
        const QVariant back = roundTrip(QStringLiteral("Texto"), text);
        EXPECT_EQ(back.toString(), text);
    }
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM Prueba_Valores")).value(0).toLongLong(), 5);
    const QByteArray bytes("a\\'b\0c\xff", 7);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ? AS b"), {bytes}).value(0).toByteArray(), bytes);
}

TEST_F(DbValues, RecordsetReadsForwardAndBack)
{
    for (int i = 0; i < 3; ++i)
        roundTrip(QStringLiteral("Texto"), QStringLiteral("R%1").arg(i));
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Id, Texto FROM Prueba_Valores ORDER BY Id"));
    ASSERT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.recordCount(), 3);
    QStringList seen;
    for (; !rs.eof(); rs.moveNext())
        seen << rs[QStringLiteral("TEXTO")].toString();
    EXPECT_EQ(seen, (QStringList{"R0", "R1", "R2"}));
    EXPECT_THROW(rs.value(0), db::DbError); // reading at EOF
    rs.moveFirst();
    EXPECT_EQ(rs.value(QStringLiteral("texto")).toString(), QStringLiteral("R0"));
    EXPECT_THROW(rs.value(QStringLiteral("NoExiste")), db::DbError);
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());

    db::Recordset none = gCnn.execute(QStringLiteral("SELECT Id FROM Prueba_Valores WHERE Id < 0"));
    EXPECT_TRUE(none.isOpen());
    EXPECT_TRUE(none.eof() && none.bof());

    db::Recordset changed = gCnn.execute(QStringLiteral("UPDATE Prueba_Valores SET Activo = ? WHERE Id > ?"), {1, 1});
    EXPECT_FALSE(changed.isOpen());
    EXPECT_EQ(changed.recordsAffected(), 2);
}

TEST_F(DbValues, ACursorReadsWhatARecordsetReads)
{
    const QDateTime fecha(QDate(2024, 2, 29), QTime(13, 45, 10));
    const QVariantList filas[] = {
        {QStringLiteral("Peñasco 'Norte'"), QVariant::fromValue(dec("115.99")), QVariant::fromValue(dec("0.25")), fecha,
         1},
        {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()},
        {QStringLiteral(""), QVariant::fromValue(dec("-12345678901.1234")), 7,
         QDateTime(QDate(2023, 1, 2), QTime(0, 0)), 0},
        {QStringLiteral("2024-01-05"), QVariant::fromValue(dec("0.0001")), QVariant::fromValue(dec("99.5")),
         QDateTime(QDate(2022, 12, 31), QTime(23, 59)), 1},
    };
    int id = 100;
    for (const QVariantList& f : filas)
        gCnn.execute(QStringLiteral("INSERT INTO Prueba_Valores (Id, Texto, Importe, Cantidad, Fecha, Activo) VALUES "
                                    "(?, ?, ?, ?, ?, ?)"),
                     QVariantList{++id} + f);
    // Columns, expressions over them (no declared type on SQLite) and values bound.
    const QString sql = QStringLiteral(
        "SELECT Id, Texto, Importe, Cantidad, Fecha, Activo, Importe * 2, COALESCE(Texto, 'x'), "
        "(SELECT MAX(Fecha) FROM Prueba_Valores), Cantidad + 0.5 FROM Prueba_Valores WHERE Id > ? AND Texto <> ? "
        "ORDER BY Id");
    const QVariantList valores{100, QStringLiteral("nada")};
    db::Recordset rs = gCnn.execute(sql, valores);
    db::Cursor c(gCnn, sql, valores);
    ASSERT_EQ(c.fieldCount(), rs.fieldCount());
    EXPECT_THROW(c.value(0), db::DbError); // before the first row
    int leidas = 0;
    for (; !rs.eof(); rs.moveNext(), ++leidas) {
        ASSERT_TRUE(c.next());
        for (int i = 0; i < rs.fieldCount(); ++i) {
            SCOPED_TRACE(QStringLiteral("fila %1 columna %2").arg(leidas).arg(i).toStdString());
            EXPECT_EQ(c.value(i).metaType(), rs.value(i).metaType());
            EXPECT_EQ(c.value(i), rs.value(i));
        }
    }
    EXPECT_EQ(leidas, 3); // the row with a Null text is left out
    EXPECT_FALSE(c.next());
    EXPECT_FALSE(c.next());
    EXPECT_THROW(c.value(0), db::DbError);

    db::Cursor vacio(gCnn, QStringLiteral("SELECT Id FROM Prueba_Valores WHERE Id < ?"), {0});
    EXPECT_FALSE(vacio.next());
    // A statement that cannot run, or gets a value too few, fails as execute does.
    EXPECT_THROW(db::Cursor(gCnn, QStringLiteral("SELECT Id FROM NoExiste")), db::DbError);
    EXPECT_THROW(db::Cursor(gCnn, QStringLiteral("SELECT Id FROM Prueba_Valores WHERE Id = ? AND Id = ?"), {1}),
                 db::DbError);
}

TEST(Recordset, RowsShorterThanTheColumnsReadNull)
{
    // Rows built by a reader of files, not by the engine: row n holds only n values.
    db::Recordset rs({QStringLiteral("Uno"), QStringLiteral("Dos"), QStringLiteral("Tres")},
                     {{}, {1}, {1, 2}, {1, 2, 3}});
    for (int fila = 0; fila < 4; ++fila, rs.moveNext()) {
        SCOPED_TRACE(fila);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(rs.value(c).isNull(), c >= fila) << c;
        EXPECT_EQ(rs.value(QStringLiteral("tres")).isNull(), fila < 3);
        EXPECT_EQ(rs.rows().at(fila).size(), 3);
    }
    rs.moveFirst();
    EXPECT_THROW(rs.value(3), db::DbError);
}

// A document's rows go in several statements of different sizes (37 rows: 16, 16, 4 and 1 on
// SQLite): every row arrives once, with its own values (a Null among them), and an ON CONFLICT
// clause adds to the rows that exist while it creates the others.
TEST_F(DbValues, ManyRowsGoInThroughFewStatementsEachWithItsValues)
{
    const QStringList columnas{QStringLiteral("Id"), QStringLiteral("Texto"), QStringLiteral("Importe"),
                               QStringLiteral("Fecha")};
    const QDateTime dia(QDate(2025, 12, 31), QTime(0, 0));
    QList<QVariantList> filas;
    for (int i = 1; i <= 37; ++i)
        filas.append({i, QStringLiteral("fila %1").arg(i), QVariant::fromValue(dec("0.01") * Decimal(i)),
                      i % 5 == 0 ? QVariant() : QVariant(dia)});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Valores"), columnas, filas);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Id, Texto, Importe, Fecha FROM Prueba_Valores ORDER BY Id"));
    ASSERT_EQ(rs.recordCount(), 37);
    for (int i = 1; !rs.eof(); rs.moveNext(), ++i) {
        EXPECT_EQ(rs.value(0).toInt(), i);
        EXPECT_EQ(rs.value(1).toString(), QStringLiteral("fila %1").arg(i));
        EXPECT_EQ(rs.value(2).value<Decimal>(), dec("0.01") * Decimal(i)) << i;
        EXPECT_EQ(rs.value(3).isNull(), i % 5 == 0) << i;
    }

    // Rows 36 and 37 exist and are added to; 38 is new.
    const QList<QVariantList> suma{{36, QVariant::fromValue(dec("0.1"))},
                                   {37, QVariant::fromValue(dec("0.2"))},
                                   {38, QVariant::fromValue(dec("0.3"))}};
    db::InsertaFilas(
        gCnn, QStringLiteral("Prueba_Valores"), {QStringLiteral("Id"), QStringLiteral("Importe")}, suma,
        QStringLiteral("ON CONFLICT (Id) DO UPDATE SET Importe = Prueba_Valores.Importe + excluded.Importe"));
    rs = gCnn.execute(QStringLiteral("SELECT Id, Importe FROM Prueba_Valores WHERE Id >= 35 ORDER BY Id"));
    QList<Decimal> importes;
    for (; !rs.eof(); rs.moveNext())
        importes << rs.value(1).value<Decimal>();
    EXPECT_EQ(importes, QList<Decimal>({dec("0.35"), dec("0.46"), dec("0.57"), dec("0.3")}));
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Valores"), columnas, {}); // nothing to write: no statement
}

// A change made by key over a long list goes in groups of a power of two of keys, the last one
// filled up with its last key: every key named is changed exactly once, the others not at all,
// and a lookup over the same groups finds each key named.
TEST_F(DbValues, KeysGoInGroupsFilledUpToAPowerOfTwoAndEachCountsOnce)
{
    QList<QVariantList> filas, claves;
    for (int i = 1; i <= 400; ++i) {
        filas.append({i, 0});
        if (i % 7 != 0) claves.append(QVariantList{i});
    }
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Valores"), {QStringLiteral("Id"), QStringLiteral("Cantidad")}, filas);
    const QList<QList<QVariantList>> grupos = db::GruposDeClaves(gCnn, claves);
    ASSERT_GT(grupos.size(), 1);
    QSet<int> hallados;
    for (const QList<QVariantList>& grupo : grupos) {
        EXPECT_EQ(grupo.size() & (grupo.size() - 1), 0) << grupo.size();
        QString marcas;
        QVariantList valores;
        for (const QVariantList& clave : grupo) {
            marcas += marcas.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?");
            valores += clave;
        }
        gCnn.execute(QStringLiteral("UPDATE Prueba_Valores SET Cantidad = Cantidad + 1 WHERE Id IN (%1)").arg(marcas),
                     valores);
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("WITH K (Id) AS (VALUES ") + db::MarcasFilas(grupo.size(), 1) +
                                  QStringLiteral(") SELECT P.Id FROM K INNER JOIN Prueba_Valores P ON "
                                                 "P.Id = K.Id"),
                              valores);
             !rs.eof(); rs.moveNext())
            hallados.insert(rs.value(0).toInt());
    }
    for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT Id, Cantidad FROM Prueba_Valores ORDER BY Id"));
         !rs.eof(); rs.moveNext()) {
        const int id = rs.value(0).toInt();
        EXPECT_EQ(rs.value(1).value<Decimal>(), Decimal(id % 7 != 0 ? 1 : 0)) << id;
        EXPECT_EQ(hallados.contains(id), id % 7 != 0) << id;
    }
    EXPECT_TRUE(db::GruposDeClaves(gCnn, {}).isEmpty());
}

// A list condition finds exactly the rows whose value is listed, whatever the texts hold (the
// array's own quotes, commas, braces and backslashes, the word NULL, accents) and however long
// the list: on a server one text serves every length, in one statement.
TEST_F(DbValues, AListConditionFindsExactlyTheListedValues)
{
    const QStringList raros{
        QStringLiteral("a,b"),  QStringLiteral("{x}"),       QStringLiteral("di \"no\""), QStringLiteral("c:\\tmp"),
        QStringLiteral("NULL"), QStringLiteral(" Peñasco "), QStringLiteral("'"),         QString()};
    QList<QVariantList> filas;
    for (int i = 0; i < raros.size(); ++i)
        filas.append({i + 1, raros.at(i)});
    for (int i = 100; i < 400; ++i)
        filas.append({i, QStringLiteral("T%1").arg(i)});
    db::InsertaFilas(gCnn, QStringLiteral("Prueba_Valores"), {QStringLiteral("Id"), QStringLiteral("Texto")}, filas);

    // The list between values of its own, as the statements of a list take them.
    const auto busca = [](const QString& columna, const auto& lista) {
        QSet<int> ids;
        const QList<db::Connection::Sentencia> sentencias =
            db::SentenciasEnLista(gCnn, QStringLiteral("SELECT Id FROM Prueba_Valores WHERE Id >= ? AND %1 AND Id < ?"),
                                  columna, lista, {0}, {100000});
        if (gCnn.engine() != db::Engine::SQLite) {
            EXPECT_LE(sentencias.size(), 1);
        }
        for (db::Recordset& rs : gCnn.executeBatchAll(sentencias))
            for (; !rs.eof(); rs.moveNext())
                ids.insert(rs.value(0).toInt());
        return ids;
    };
    QStringList textos;
    for (qsizetype i = 0; i + 1 < raros.size(); ++i)
        textos << raros.at(i); // all but the empty one
    EXPECT_EQ(busca(QStringLiteral("Texto"), textos), QSet<int>({1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(busca(QStringLiteral("Texto"), QStringList{QStringLiteral("a"), QStringLiteral("b")}), QSet<int>());
    QList<qint32> ids;
    QSet<int> esperados;
    for (int i = 100; i < 400; i += 3) {
        ids << i;
        esperados.insert(i);
    }
    ids << 9999;
    EXPECT_EQ(busca(QStringLiteral("Id"), ids), esperados);
    EXPECT_TRUE(db::SentenciasEnLista(gCnn, QStringLiteral("%1"), QStringLiteral("Id"), QList<qint32>{}).isEmpty());
}

} // namespace
