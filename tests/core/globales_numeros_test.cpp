// Typed amounts, zero padding, the amount in words and the date texts of report headings.
#include "core/servicios/globales_fechas.h"
#include "core/servicios/globales_numeros.h"
#include "core/platform/ui.h"
#include "support/decimales.h"

#include <gtest/gtest.h>

using namespace talvero;

namespace {

using talvero::test::D;

} // namespace

// Checks, on tables of input and expected text, how amounts are read from typed text, padded with
// zeros and spelled out in Spanish, and how dates and periods are worded. The table loops name the
// failing case, mostly with SCOPED_TRACE, so one bad row is reported without stopping the others.
// Where a helper can beep or show a message, a ScriptedUi is installed first and its record is
// checked along with the result.
TEST(GlobalesNumerosTest, ReadsAmountsAndPadsWithZeros)
{
    // The peso sign, the space and the thousands commas are dropped before reading, and a minus
    // may follow the sign.
    EXPECT_EQ(GLOBALES::ValorMoneda(u"$ 1,234.50"), D("1234.5"));
    EXPECT_EQ(GLOBALES::ValorMoneda(u"$-1,000"), D("-1000"));
    // Letters are not skipped to reach the digits: the whole amount reads as zero, not as 5.
    EXPECT_EQ(GLOBALES::ValorMoneda(u"MXN 5"), Decimal());

    struct Case {
        QVariant value;
        int width;
        const char* padded;
    };
    // The width counts every character, point and sign included: 3.50 reads as 3.5, three
    // characters, so width 5 adds two zeros. A number longer than the width is kept whole, and a
    // width of zero or less gives an empty text. Text is read up to its first non-numeric
    // character, so " 12abc" counts as 12.
    const Case cases[] = {
        {7, 4, "0007"},
        {12345, 3, "12345"},
        {7, 0, ""},
        {7, -2, ""},
        {QStringLiteral(" 12abc"), 5, "00012"},
        {QStringLiteral("3.50"), 5, "003.5"},
        {QVariant::fromValue(Decimal(42)), 6, "000042"},
        // A negative number keeps its sign in front: the zeros go between sign and digits.
        {-7, 4, "-007"},
        {QStringLiteral("-3.5"), 6, "-003.5"},
        {-7, 2, "-7"},
        {-7, 1, "-7"},
        {-12345, 3, "-12345"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString() + " / " + std::to_string(c.width));
        EXPECT_EQ(GLOBALES::RellenaCeros(c.value, c.width), QString::fromLatin1(c.padded));
    }
}

TEST(GlobalesNumerosTest, AmountInWords)
{
    struct Case {
        const char* amount;
        const char* words;
    };
    // Whole pesos are taken after adding a fifth of a cent: 0.999 becomes 1.001 and reads as one
    // peso, while 0.996 becomes 0.998, stays at zero pesos and shows 99 cents, never 100. Other
    // cents round, as 45.678 gives 68.
    const Case cases[] = {
        {"0", "(CERO PESOS 00/100 M.N.)"},
        {"0.5", "(CERO PESOS 50/100 M.N.)"},
        {"1", "(UN PESOS 00/100 M.N.)"},
        {"21", "(VEINTIUN PESOS 00/100 M.N.)"},
        {"31", "(TREINTA Y UN PESOS 00/100 M.N.)"},
        {"100", "(CIEN PESOS 00/100 M.N.)"},
        {"101", "(CIENTO UN PESOS 00/100 M.N.)"},
        {"123.45", "(CIENTO VEINTITRES PESOS 45/100 M.N.)"},
        {"1000", "(UN MIL PESOS 00/100 M.N.)"},
        {"100000", "(CIEN MIL PESOS 00/100 M.N.)"},
        {"1000000", "(UN MILLON PESOS 00/100 M.N.)"},
        {"2500000", "(DOS MILLONES QUINIENTOS MIL PESOS 00/100 M.N.)"},
        {"1000000000", "(UN MIL MILLONES PESOS 00/100 M.N.)"},
        {"1000000000000", "(UN BILLON PESOS 00/100 M.N.)"},
        {"0.999", "(UN PESOS 00/100 M.N.)"},
        {"0.996", "(CERO PESOS 99/100 M.N.)"},
        {"45.678", "(CUARENTA Y CINCO PESOS 68/100 M.N.)"},
        {"5000000000", "(CINCO MIL MILLONES PESOS 00/100 M.N.)"},
        {"2001000000000", "(DOS BILLONES UN MIL MILLONES PESOS 00/100 M.N.)"},
        // One million after some thousands of millions is counted in millions, not "MILLON".
        {"1001000000", "(UN MIL UN MILLONES PESOS 00/100 M.N.)"},
        {"21001000000", "(VEINTIUN MIL UN MILLONES PESOS 00/100 M.N.)"},
        {"1001001001", "(UN MIL UN MILLONES UN MIL UN PESOS 00/100 M.N.)"},
        {"2001001000000", "(DOS BILLONES UN MIL UN MILLONES PESOS 00/100 M.N.)"},
        {"1000001000000", "(UN BILLON UN MILLON PESOS 00/100 M.N.)"},
        {"1001000", "(UN MILLON UN MIL PESOS 00/100 M.N.)"},
        {"1100100", "(UN MILLON CIEN MIL CIEN PESOS 00/100 M.N.)"},
        {"2000001", "(DOS MILLONES UN PESOS 00/100 M.N.)"},
        {"215.10", "(DOSCIENTOS QUINCE PESOS 10/100 M.N.)"},
        {"999999999999999.99",
         "(NOVECIENTOS NOVENTA Y NUEVE BILLONES NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE "
         "MILLONES NOVECIENTOS NOVENTA Y NUEVE MIL NOVECIENTOS NOVENTA Y NUEVE PESOS 99/100 M.N.)"},
        {"-5", "(MENOS CINCO PESOS 00/100 M.N.)"},
    };
    // Declared before the ScopedUi that points to it, so it is destroyed after it.
    ScriptedUi ui;
    ScopedUi scoped(&ui);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(GLOBALES::NumeroALetras(D(c.amount)), QString::fromLatin1(c.words));
    }
    // No amount of the table may beep, which leaves the count at zero for the refusals below.
    EXPECT_EQ(ui.beeps(), 0);

    // The slash parts the currency's name from the suffix after the cents; without a slash the
    // suffix and its space are left out.
    EXPECT_EQ(GLOBALES::NumeroALetras(D("123.45"), QStringLiteral("DOLARES/USD")),
              QStringLiteral("(CIENTO VEINTITRES DOLARES 45/100 USD)"));
    EXPECT_EQ(GLOBALES::NumeroALetras(D("123.45"), QStringLiteral("DOLARES")),
              QStringLiteral("(CIENTO VEINTITRES DOLARES 45/100)"));

    // From 10^15 up (also when the fifth of a cent reaches it) the amount has no words.
    EXPECT_EQ(GLOBALES::NumeroALetras(D("1000000000000000")), QString());
    // Adding 0.002 gives 1000000000000000.001, past the limit, though the same amount ending in
    // .99 is still spelled in the table.
    EXPECT_EQ(GLOBALES::NumeroALetras(D("999999999999999.999")), QString());
    EXPECT_EQ(ui.beeps(), 2);
}

TEST(GlobalesFechasTest, PeriodInWords)
{
    ScriptedUi ui;
    ScopedUi scoped(&ui);
    struct Case {
        QDate first, last;
        const char* text;
    };
    // What both dates share is written once, at the end: the month and year within one month, the
    // year alone within one year. A missing last date, or one equal to the first, gives a single
    // date.
    const Case cases[] = {
        {QDate(2024, 3, 5), QDate(), "5 de Marzo de 2024"},
        {QDate(2024, 3, 5), QDate(2024, 3, 5), "5 de Marzo de 2024"},
        {QDate(2024, 3, 5), QDate(2024, 3, 20), "5 al 20 de Marzo de 2024"},
        {QDate(2024, 3, 5), QDate(2024, 4, 20), "5 de Marzo al 20 de Abril de 2024"},
        {QDate(2023, 3, 5), QDate(2024, 4, 20), "5 de Marzo de 2023 al 20 de Abril de 2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GLOBALES::PeriodoEnLetra(c.first, c.last), QString::fromUtf8(c.text));
    }
    EXPECT_TRUE(ui.messages().isEmpty());

    // No first date: reported, and read as the zero date.
    EXPECT_EQ(GLOBALES::PeriodoEnLetra(QDate(), QDate()), QStringLiteral("30 de Diciembre de 1899"));
    // Stops the test when the message is not there, since the next lines read the last one.
    ASSERT_EQ(ui.messages(), QStringList{QStringLiteral("No trae la primer fecha para convertir...")});
    EXPECT_EQ(ui.lastMessage().style, vbCritical);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("MENSAJE"));
}

TEST(GlobalesFechasTest, DaysOfTheMonth)
{
    // Indexed by month. No year is given, so February has 28 days, and the out-of-range months 0
    // and 13 give 30.
    const int expected[] = {30, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 30};
    for (int month = 0; month <= 13; ++month)
        EXPECT_EQ(GLOBALES::DiasDelMes(month), expected[month]) << month;
}
