// The leading-number reading, the roundings and the month and weekday texts.
#include "core/platform/ui.h"
#include "core/servicios/rgenerales.h"
#include "support/decimales.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace talvero;

namespace {

using talvero::test::D;

} // namespace

TEST(RGeneralesValTest, ReadsTheLeadingNumber)
{
    struct Case {
        const char* in;
        const char* plain;
    };
    // Blanks, tabs and line feeds are skipped even between digits, so "7 5" gives 75. A comma, a
    // second point or a later sign ends the number: "5-3" gives 5. D marks an exponent as E does,
    // and an exponent without digits is dropped. Hexadecimal values of up to 16 bits are signed,
    // so &HFFFF is -1, while &H10000 is 65536 and &HFFFFFFFF is -1 again as 32 bits.
    const Case cases[] = {
        {"", "0"},        {"abc", "0"},     {"  12abc", "12"},    {"7 5", "75"},
        {"\t1\n2", "12"}, {"- 5", "-5"},    {"1,234", "1"},       {"-3.5", "-3.5"},
        {"+2", "2"},      {".5", "0.5"},    {"1.2.3", "1.2"},     {"1e3", "1E3"},
        {"1D2", "1E2"},   {"1e", "1"},      {"1E+2x", "1E2"},     {"2.5E-1", "2.5E-1"},
        {"$5", "0"},      {"--5", "0"},     {"5-3", "5"},         {"&HFF", "255"},
        {"&hff", "255"},  {"&HFFFF", "-1"}, {"&H10000", "65536"}, {"&HFFFFFFFF", "-1"},
        {"&O17", "15"},   {"&X1", "0"},     {"12.50", "12.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        // The result is text in normalised form, not a computed value: "12.50" keeps its zero and
        // "1e3" becomes "1E3".
        EXPECT_EQ(rGenerales::ValTexto(QString::fromLatin1(c.in)), QString::fromLatin1(c.plain));
    }
    EXPECT_DOUBLE_EQ(rGenerales::Val(u"2.5E-1"), 0.25);
    EXPECT_DOUBLE_EQ(rGenerales::Val(u"1D3"), 1000.0);
    // As a double, a number too large becomes infinity and one too small becomes zero.
    EXPECT_TRUE(std::isinf(rGenerales::Val(u"1E400")));
    EXPECT_EQ(rGenerales::Val(u"1E-400"), 0.0);
    // Exact: no binary fraction creeps into amounts.
    EXPECT_EQ(rGenerales::ValDecimal(QStringLiteral("1004.997")), D("1004.997"));
    // A Decimal has no infinity to return, so a value beyond its range reads as zero.
    EXPECT_EQ(rGenerales::ValDecimal(QStringLiteral("1E40")), Decimal());
    EXPECT_EQ(rGenerales::ValDecimal(QVariant(12)), Decimal(12));
    EXPECT_EQ(rGenerales::ValDecimal(QVariant::fromValue(D("3.25"))), D("3.25"));
    // 0.1 has no exact binary form; the double must still arrive as the decimal 0.1, without its
    // binary tail.
    EXPECT_EQ(rGenerales::ValDecimal(QVariant(0.1)), D("0.1"));
    EXPECT_EQ(rGenerales::ValDecimal(QVariant(QStringLiteral(" 7 5x"))), Decimal(75));
    // Plain numbers and near misses read as their leading number.
    struct Plain {
        const char* in;
        const char* value;
    };
    // A sign or a point without digits reads as zero. The last row has 20 significant digits, more
    // than a double can hold, so it would fail if the reading passed through one.
    const Plain plain[] = {
        {"-.5", "-0.5"},    {"+7", "7"},
        {"5.", "5"},        {"00012.500", "12.5"},
        {"-", "0"},         {".", "0"},
        {"-0", "0"},        {"1.", "1"},
        {"12.5.1", "12.5"}, {"123456789012345678.25", "123456789012345678.25"},
    };
    for (const auto& c : plain) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rGenerales::ValDecimal(QString::fromLatin1(c.in)), D(c.value));
    }
}

TEST(RGeneralesRedondeoTest, RoundsAsTheOriginalAddends)
{
    struct Case {
        Decimal (*f)(Decimal);
        const char* in;
        const char* out;
    };
    // Halves move away from zero: 2.675 gives 2.68 and -2.675 gives -2.68. The cut lies slightly
    // below the half, at 1.004997 for two decimals: adding 0.005003 gives 1.01, whereas 1.004996
    // reaches 1.009999 and is cut to 1. RedondeaCentavos lands on multiples of 0.02, so 1.01 rises
    // to 1.02 and 0.99 to 1; 0.0097 already gives 0.02, and 0.0096 gives 0.
    const Case cases[] = {
        {rGenerales::Redondea2, "2.675", "2.68"},
        {rGenerales::Redondea2, "-2.675", "-2.68"},
        {rGenerales::Redondea2, "1.004997", "1.01"},
        {rGenerales::Redondea2, "1.004996", "1"},
        {rGenerales::Redondea2, "0", "0"},
        {rGenerales::Redondea2, "16.0016", "16"},
        {rGenerales::Redondea3, "1.0004997", "1.001"},
        {rGenerales::Redondea3, "-2.3455", "-2.346"},
        {rGenerales::Redondea3, "1.0004996", "1"},
        {rGenerales::Redondea4, "1.00004975", "1.0001"},
        {rGenerales::Redondea4, "1.00004969", "1"},
        {rGenerales::Redondea4, "-1.00004975", "-1.0001"},
        {rGenerales::RedondeaCentavos, "1.011", "1.02"},
        {rGenerales::RedondeaCentavos, "1.0096", "1"},
        {rGenerales::RedondeaCentavos, "-1.011", "-1.02"},
        {rGenerales::RedondeaCentavos, "1.01", "1.02"},
        {rGenerales::RedondeaCentavos, "0.99", "1"},
        {rGenerales::RedondeaCentavos, "0.0097", "0.02"},
        {rGenerales::RedondeaCentavos, "0.0096", "0"},
        {rGenerales::RedondeaCentavos, "123456789.37", "123456789.38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(c.f(D(c.in)), D(c.out));
    }
}

TEST(RGeneralesRedondeoTest, ReadsTypedAmounts)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Commas are dropped wherever they stand, so " 12,5" is 125, not 12.5 and not the 12 that
    // Val's rule would give. The result has four decimals, with a tie going to the even digit:
    // 1.23455 gives 1.2346 and 1.23445 gives 1.2344.
    const Case cases[] = {
        {"1,234.56", "1234.56"},
        {"$1,234", "0"},
        {" 12,5", "125"},
        {"abc", "0"},
        {"1.23455", "1.2346"},
        {"1.23445", "1.2344"},
        {"-1,000.5", "-1000.5"},
        // Beyond the currency range.
        {"1,000,000,000,000,000", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(rGenerales::QuitaComas(QString::fromLatin1(c.in)), D(c.out));
    }
}

TEST(RGeneralesFechasTest, MonthAndWeekdayTexts)
{
    ScriptedUi ui;
    // While scoped lives, messages go to the scripted Ui, where they can be counted and read
    // without a box opening.
    ScopedUi scoped(&ui);
    // The second argument picks the form: 1 gives three letters, 2 the full name, and 0 the name
    // padded with blanks to ten characters, as "Mayo" with six blanks shows.
    EXPECT_EQ(rGenerales::Mes2Letra(1, 1), QStringLiteral("Ene"));
    EXPECT_EQ(rGenerales::Mes2Letra(9, 2), QStringLiteral("Septiembre"));
    EXPECT_EQ(rGenerales::Mes2Letra(9, 1), QStringLiteral("Sep"));
    EXPECT_EQ(rGenerales::Mes2Letra(5, 0), QStringLiteral("Mayo      "));
    EXPECT_EQ(rGenerales::Mes2Letra(12, 2), QStringLiteral("Diciembre"));
    EXPECT_TRUE(ui.messages().isEmpty());

    // A month outside 1 to 12 gives an empty text and one message, rather than an abbreviation of
    // some other month.
    EXPECT_EQ(rGenerales::Mes2Letra(13, 2), QString());
    EXPECT_EQ(rGenerales::Mes2Letra(0, 0), QString());
    ASSERT_EQ(ui.messages(), QStringList({QStringLiteral("Error En fecha {Funcion Mes2Letra} Mes=13"),
                                          QStringLiteral("Error En fecha {Funcion Mes2Letra} Mes=0")}));
    EXPECT_EQ(ui.lastMessage().style, vbOKOnly);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Talvero 2022"));

    const char* expected[] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
    // The seven dates run from 3 to 9 March, so index 0 is Sunday and each weekday is checked
    // once.
    for (int i = 0; i < 7; ++i) // 3 March 2024 was a Sunday
        EXPECT_EQ(rGenerales::DiaSemana(QDate(2024, 3, 3 + i)), QString::fromLatin1(expected[i]));
}

TEST(RGeneralesTest, OrdenaParPutsBoundsInOrder)
{
    QString a = QStringLiteral("B"), b = QStringLiteral("A");
    rGenerales::OrdenaPar(a, b);
    EXPECT_EQ(a + b, QStringLiteral("AB"));
    Decimal x(9), y(10); // by value, not by text
    rGenerales::OrdenaPar(x, y);
    // As text "10" sorts before "9", and the pair would have been swapped.
    EXPECT_EQ(x, Decimal(9));
    QDate p(2024, 2, 1), q(2023, 12, 31);
    rGenerales::OrdenaPar(p, q);
    EXPECT_EQ(p, QDate(2023, 12, 31));
}
