// Range conditions of the report windows: the condition texts, and what they select on a real
// database — including typed text that tries to change the statement.
#include "core/db/recordset.h"
#include "core/sesion/session.h"
#include "core/base/decimal.h"
#include "core/servicios/sql_rangos.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

// Checks how typed lists of codes, numbers and dates become SQL conditions, first as text and then
// by running them on a table of four rows. The helpers rangos and fechas make one call each and
// return a Condicion with the inputs and both results: the condition text and the list written
// back in normal form. The database tests paste that condition into a WHERE clause and compare the
// row numbers it selects. The last test covers the overload that writes "?" marks and collects the
// values apart.
struct Condicion {
    QString before;
    QString list;
    // Starts as a copy of the earlier condition and is extended in place by the call under test.
    QString condition;
    // The list as the call returns it, with ranges ordered and numbers or dates rewritten; it
    // stays empty when nothing was usable.
    QString normalised;
};

Condicion rangos(const char* column, const char* list, bool quoted, const char* before = "")
{
    Condicion c{QString::fromLatin1(before), QString::fromLatin1(list), QString::fromLatin1(before), {}};
    c.normalised = SQL::CondicionRangos(c.condition, QString::fromLatin1(column), c.list, quoted);
    return c;
}

// The column is fixed to PRO_FechaAlta, which rango_prueba also has, so the same text can be
// compared and executed.
Condicion fechas(const char* list, const char* before = "")
{
    Condicion c{QString::fromLatin1(before), QString::fromLatin1(list), QString::fromLatin1(before), {}};
    c.normalised = SQL::CondicionRangosFecha(c.condition, QStringLiteral("PRO_FechaAlta"), c.list);
    return c;
}

} // namespace

TEST(SqlRangosTest, NumericLists)
{
    struct Case {
        const char* list;
        const char* condition;
        const char* normalised;
    };
    // A range is ordered, so "9-5" gives 5 to 9, and a missing side counts as 0, so "5-" gives 0
    // to 5. Equal ends become a plain equality, while the list written back keeps both: "7-7". An
    // empty item between commas reads as 0, but the one after the last comma is dropped. The
    // hyphens in the DELETE text make it a range whose two sides read as 0, hence "0-0".
    const Case cases[] = {
        {"1,3,5-9", "(LIN_Clave = 1 OR LIN_Clave = 3 OR LIN_Clave BETWEEN 5 AND 9)", "1,3,5-9"},
        {"9-5", "(LIN_Clave BETWEEN 5 AND 9)", "5-9"},
        {"7-7", "(LIN_Clave = 7)", "7-7"},
        {"5-", "(LIN_Clave BETWEEN 0 AND 5)", "0-5"},
        {"1.50, 2", "(LIN_Clave = 1.5 OR LIN_Clave = 2)", "1.5,2"},
        {"1,,3,", "(LIN_Clave = 1 OR LIN_Clave = 0 OR LIN_Clave = 3)", "1,0,3"},
        // Typed text never reaches the statement: every item is read as a number.
        {"1 OR 1=1", "(LIN_Clave = 1)", "1"},
        {"0);DELETE FROM GEN_Empresa;--", "(LIN_Clave = 0)", "0-0"},
        {"x'--", "(LIN_Clave = 0)", "0-0"},
    };
    for (const auto& c : cases) {
        // All cases share the same assertions, so the list is added to the failure message to tell
        // which one broke.
        SCOPED_TRACE(c.list);
        const Condicion r = rangos("LIN_Clave", c.list, false);
        EXPECT_EQ(r.condition, QString::fromLatin1(c.condition));
        EXPECT_EQ(r.normalised, QString::fromLatin1(c.normalised));
    }
}

TEST(SqlRangosTest, QuotedListsAndTheConditionBefore)
{
    // The new terms are joined with AND and kept in parentheses; without them the OR would admit
    // rows that fail X = 1.
    Condicion r = rangos("PRD_Ubicacion", "A01,B-C", true, "X = 1");
    EXPECT_EQ(r.condition, QStringLiteral("X = 1 AND (PRD_Ubicacion = 'A01' OR PRD_Ubicacion BETWEEN 'B' AND 'C')"));
    EXPECT_EQ(r.normalised, QStringLiteral("A01,B-C"));

    // Padded codes keep their leading blanks; sides of a range lose theirs and are ordered.
    r = rangos("PRD_Codigo", "    12,  Z -  A  ", true);
    EXPECT_EQ(r.condition, QStringLiteral("(PRD_Codigo = '    12' OR PRD_Codigo BETWEEN 'A' AND 'Z')"));
    EXPECT_EQ(r.normalised, QStringLiteral("    12,A-Z"));

    // The column may be an expression. It is pasted with its outer blanks, which is why the
    // expected text has double spaces.
    r = rangos(" SUBSTR(OBR_CCOSTO,1,2) ", "01,03", true);
    EXPECT_EQ(r.condition, QStringLiteral("( SUBSTR(OBR_CCOSTO,1,2)  = '01' OR  SUBSTR(OBR_CCOSTO,1,2)  = '03')"));

    // An apostrophe typed in a text is doubled: the item stays one literal.
    r = rangos("PRD_Ubicacion", "A' OR '1'='1", true);
    EXPECT_EQ(r.condition, QStringLiteral("(PRD_Ubicacion = 'A'' OR ''1''=''1')"));
    EXPECT_EQ(r.normalised, QStringLiteral("A' OR '1'='1"));

    // An empty or blank list leaves the condition alone.
    for (const char* empty : {"", "   "}) {
        r = rangos("LIN_Clave", empty, true, "X = 1");
        EXPECT_EQ(r.condition, QStringLiteral("X = 1"));
        EXPECT_EQ(r.normalised, QString());
    }
}

TEST(SqlRangosTest, DateLists)
{
    struct Case {
        const char* list;
        const char* condition;
        const char* normalised;
    };
    // Accepted forms are ddmmyy, ddmmyyyy and dd/mm/yyyy, and they may be mixed within one range.
    // Two-digit years turn at 30: "010130" is 1930 and "311229" is 2029. Two ends on the same day
    // become one date, in the list written back too, unlike the numeric "7-7". A range with one
    // unreadable side is dropped whole, and if no item is left both results are empty.
    const Case cases[] = {
        {"010124-150124", "(PRO_FechaAlta BETWEEN '2024-01-01 00:00:00' AND '2024-01-15 00:00:00')", "010124-150124"},
        {"150124-01/01/2024", "(PRO_FechaAlta BETWEEN '2024-01-01 00:00:00' AND '2024-01-15 00:00:00')",
         "010124-150124"},
        {"31/01/2024", "(PRO_FechaAlta = '2024-01-31 00:00:00')", "310124"},
        {"01012024 - 010124", "(PRO_FechaAlta = '2024-01-01 00:00:00')", "010124"},
        {"310224", "(PRO_FechaAlta = '2024-03-02 00:00:00')", "020324"},     // 31 February rolls over
        {"310124, xx", "(PRO_FechaAlta = '2024-01-31 00:00:00')", "310124"}, // the unreadable item is left out
        {"xx, 010130 ,311229", "(PRO_FechaAlta = '1930-01-01 00:00:00' OR PRO_FechaAlta = '2029-12-31 00:00:00')",
         "010130,311229"},
        {"xx-010124", "", ""},
        {"1/1/24", "", ""},
        {"010124-x' OR '1'='1", "", ""},
        // Dates a century apart share their ddmmyy text: the range stays a range, and a year
        // the two-digit form would read in another century comes back with its four digits.
        {"010124-01012124", "(PRO_FechaAlta BETWEEN '2024-01-01 00:00:00' AND '2124-01-01 00:00:00')",
         "010124-01012124"},
        {"01011924-010124", "(PRO_FechaAlta BETWEEN '1924-01-01 00:00:00' AND '2024-01-01 00:00:00')",
         "01011924-010124"},
        {"15062130", "(PRO_FechaAlta = '2130-06-15 00:00:00')", "15062130"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        const Condicion r = fechas(c.list);
        EXPECT_EQ(r.condition, QString::fromLatin1(c.condition));
        EXPECT_EQ(r.normalised, QString::fromLatin1(c.normalised));
    }
    EXPECT_EQ(fechas("010124", "PRO_Clave > 3").condition,
              QStringLiteral("PRO_Clave > 3 AND (PRO_FechaAlta = '2024-01-01 00:00:00')"));
}

// The conditions select on both engines what they say.
class SqlRangosDbTest : public test::CompanyDbTest {
protected:
    // The base SetUp comes first because the table below is created through gCnn.
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        gCnn.execute(
            QStringLiteral("CREATE TABLE rango_prueba (numero INTEGER, texto VARCHAR(40), PRO_FechaAlta TIMESTAMP)"));
        // Times are all midnight, as in the generated literals, so an equality on a date can
        // match. Row 2 stores the quote-laden text as real data, so a search for it has exactly
        // one right answer.
        const struct {
            int numero;
            const char* texto;
            QDate fecha;
        } rows[] = {
            {1, "A", QDate(2024, 1, 1)},
            {2, "A' OR '1'='1", QDate(2024, 1, 15)},
            {3, "B", QDate(2024, 1, 31)},
            {4, "C", QDate(2024, 2, 1)},
        };
        for (const auto& r : rows)
            gCnn.execute(QStringLiteral("INSERT INTO rango_prueba (numero, texto, PRO_FechaAlta) VALUES (?, ?, ?)"),
                         {r.numero, QString::fromLatin1(r.texto), QDateTime(r.fecha, QTime(0, 0))});
    }

    // The condition must not be empty, since it follows WHERE directly. The ORDER BY makes the
    // result comparable with a fixed list.
    QList<int> selected(const QString& condition)
    {
        db::Recordset rs = gCnn.execute(QStringLiteral("SELECT numero FROM rango_prueba WHERE ") + condition +
                                        QStringLiteral(" ORDER BY numero"));
        QList<int> out;
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(0).toInt();
        return out;
    }
};

TEST_F(SqlRangosDbTest, TypedTextSelectsOnlyItself)
{
    // If the typed apostrophe closed the literal, '1'='1' would hold for each row and all four
    // would be returned instead of row 2.
    EXPECT_EQ(selected(rangos("texto", "A' OR '1'='1", true).condition), QList<int>{2});
    EXPECT_EQ(selected(rangos("texto", "A,C", true).condition), (QList<int>{1, 4}));
    // The range is turned to 'A'..'B'. The text of row 2 begins with A and is longer, so it sorts
    // between the two ends and is selected as well.
    EXPECT_EQ(selected(rangos("texto", "B-A", true).condition), (QList<int>{1, 2, 3}));
    EXPECT_EQ(selected(rangos("numero", "1 OR 1=1", false).condition), QList<int>{1});
    EXPECT_EQ(selected(rangos("numero", "4-2", false).condition), (QList<int>{2, 3, 4}));
}

TEST_F(SqlRangosDbTest, DateConditionsSelectTheDays)
{
    EXPECT_EQ(selected(fechas("010124-150124").condition), (QList<int>{1, 2}));
    EXPECT_EQ(selected(fechas("31/01/2024").condition), QList<int>{3});
    // Rows come back by number, not in the order of the list: 1 February is row 4 and 1 January is
    // row 1.
    EXPECT_EQ(selected(fechas("010224,010124").condition), (QList<int>{1, 4}));
    // The end lies in 2124. Read as a two-digit year it would fall on the start date and select
    // row 2 alone.
    EXPECT_EQ(selected(fechas("150124-15012124").condition), (QList<int>{2, 3, 4}));
}

// The bound form: the same terms with "?" marks, the values in their order (numbers as
// numbers, texts as typed), and the same list written back.
TEST(SqlRangosTest, BoundListsGiveMarksAndValues)
{
    QString condicion = QStringLiteral("X = ?");
    // The 9 belongs to the "?" already in the condition. New values must go after it, or marks and
    // values would no longer pair up.
    QVariantList valores{9};
    EXPECT_EQ(SQL::CondicionRangos(condicion, valores, QStringLiteral("LIN_Clave"), QStringLiteral("3,9-5,1.5"), false),
              QStringLiteral("3,5-9,1.5"));
    EXPECT_EQ(condicion, QStringLiteral("X = ? AND (LIN_Clave = ? OR LIN_Clave BETWEEN ? AND ? OR LIN_Clave = ?)"));
    // Whole numbers are bound as 64-bit integers and 1.5 as a Decimal; the range 9-5 adds its ends
    // already ordered, 5 and then 9.
    EXPECT_EQ(valores, (QVariantList{9, 3LL, 5LL, 9LL, QVariant::fromValue(*Decimal::parse(u"1.5"))}));

    // Both are emptied together: a leftover value would have no mark, and leftover text would
    // bring in an AND.
    condicion.clear();
    valores.clear();
    SQL::CondicionRangos(condicion, valores, QStringLiteral("PRD_Ubicacion"), QStringLiteral("A' OR '1'='1,B-C"), true);
    EXPECT_EQ(condicion, QStringLiteral("(PRD_Ubicacion = ? OR PRD_Ubicacion BETWEEN ? AND ?)"));
    // The apostrophes are not doubled here, because a bound value is not part of the statement
    // text.
    EXPECT_EQ(valores, (QVariantList{QStringLiteral("A' OR '1'='1"), QStringLiteral("B"), QStringLiteral("C")}));
}
