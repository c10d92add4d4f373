// The exact decimal type: reading, writing, the three roundings and exact products and
// quotients, as tables of cases.
#include "core/base/decimal.h"

#include <QVariant>

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

using talvero::Decimal;

namespace {

// Text that cannot be read is recorded as a non-fatal failure with the offending text, and the
// caller goes on with the default amount. Only texts that must parse belong here. Rejections are
// checked on Decimal::parse directly.
Decimal d(const char* text)
{
    auto v = Decimal::parse(QString::fromLatin1(text));
    EXPECT_TRUE(v.has_value()) << text;
    return v.value_or(Decimal());
}

} // namespace

TEST(DecimalTest, ParsesAndWritesBack)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Each text is read and written again in its shortest form: no plus sign, no padding zeros, no
    // exponent. Rounding to ten decimals has to wait until the exponent is applied. For
    // "1.23456789012E2", rounding first would leave 1.2345678901 and then 123.45678901, losing the
    // last digit. For "12345678901234567890.5E-10" the shift gives 1234567890.12345678905, and the
    // 5 in the eleventh place then rounds the tail up to 1234567891.
    const Case cases[] = {
        {"0", "0"},
        {"-1234.5678", "-1234.5678"},
        {"+7", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1.5E3", "1500"},
        {"25e-1", "2.5"},
        {"1000000000000000", "1000000000000000"},
        {"1000000000000000.01", "1000000000000000.01"},
        {"-999999999999999.9999", "-999999999999999.9999"},
        // Beyond ten decimals: rounded half away from zero.
        {"12345678901.12345678905", "12345678901.1234567891"},
        {"-0.00000000005", "-0.0000000001"},
        {"0.00000000004", "0"},
        // A tiny value written with a long exponent is still a number (it rounds to 0).
        {"1E-70", "0"},
        {"0E99", "0"},
        // Decimals beyond the tenth still count when an exponent brings them back.
        {"1.23456789012E2", "123.456789012"},
        {"12345678901234567890.5E-10", "1234567890.1234567891"},
        {"0.1234567890123456789012345678901234567890", "0.123456789"},
        {"00012.500", "12.5"},
        // A whole part beyond 64 bits.
        {"-123456789012345678901234.5", "-123456789012345678901234.5"},
        // At the edge of the short reading: 17 and 18 digits, 28 and 29 decimals.
        {"99999999999999999", "99999999999999999"},
        {"999999999999999999", "999999999999999999"},
        {"12345678.123456789", "12345678.123456789"},
        {"1234567.12345678905", "1234567.1234567891"},
        {"+.00000000015", "0.0000000002"},
        {"-0.0000000000000000000000000005", "0"},
        {"0.00000000000000000000000000005", "0"},
    };
    for (const auto& c : cases) {
        // All cases share one assertion line, so the trace is what names the failing text.
        SCOPED_TRACE(c.in);
        // The comparison is made on text, not on amounts, because an equal amount written as
        // "2.50" or "+7" has to fail here.
        EXPECT_EQ(d(c.in).toString(), QString::fromLatin1(c.out));
    }
}

TEST(DecimalTest, RejectsWhatIsNotANumber)
{
    // Nothing is trimmed or guessed: blanks at either end, a thousands comma and a currency sign
    // are refused, and an empty text is not read as zero. "1E99" is well formed but far beyond the
    // largest amount, about 1.7E28, whereas "0E99" in the table above reads as 0.
    for (const char* text : {"", " 1", "1 ", "1,000", "abc", "1.2.3", "1E", "--1", "$5", "1E99"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(QString::fromLatin1(text)).has_value());
    }
}

TEST(DecimalTest, WritesAFixedNumberOfDecimals)
{
    struct Case {
        const char* in;
        int decimals;
        const char* out;
    };
    // toString with a count both rounds half away from zero and pads with zeros. 2.675 gives 2.68,
    // where the nearest binary double lies slightly below the half and would give 2.67. A negative
    // amount that rounds to zero loses its sign (-0.004 gives "0.00"), and a count above ten only
    // adds zeros.
    const Case cases[] = {
        {"2.675", 2, "2.68"},
        {"-2.675", 2, "-2.68"},
        {"1.005", 2, "1.01"},
        {"100", 2, "100.00"},
        {"0.5", 0, "1"},
        {"-0.5", 0, "-1"},
        {"-0.004", 2, "0.00"},
        {"1.23", 12, "1.230000000000"},
        {"1000000000000000", 2, "1000000000000000.00"},
        {"-123456789012345678901234.555", 2, "-123456789012345678901234.56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(d(c.in).toString(c.decimals), QString::fromLatin1(c.out));
    }
}

TEST(DecimalTest, RoundsHalfAwayHalfEvenAndTruncates)
{
    struct Case {
        const char* in;
        int decimals;
        const char* away;
        const char* even;
        const char* fix;
    };
    // The columns differ only where something is cut off. 2.5 lies exactly between 2 and 3, so
    // away gives 3 and even gives 2, while 3.5 gives 4 in both. 2.451 is past the half, so half
    // even also goes up to 2.5. Truncation moves towards zero for both signs: -2.7 gives -2.
    const Case cases[] = {
        {"2.5", 0, "3", "2", "2"},     {"3.5", 0, "4", "4", "3"},        {"-2.5", 0, "-3", "-2", "-2"},
        {"-3.5", 0, "-4", "-4", "-3"}, {"2.45", 1, "2.5", "2.4", "2.4"}, {"2.451", 1, "2.5", "2.5", "2.4"},
        {"-2.7", 0, "-3", "-3", "-2"}, {"16.0016", 2, "16", "16", "16"}, {"0.125", 2, "0.13", "0.12", "0.12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        const Decimal v = d(c.in);
        // These compare amounts rather than text, so an expected "16" matches a result rounded to
        // two decimals.
        EXPECT_EQ(v.rounded(c.decimals), d(c.away));
        EXPECT_EQ(v.roundedHalfEven(c.decimals), d(c.even));
        EXPECT_EQ(v.truncated(c.decimals), d(c.fix));
    }
    // The conversion to an integer drops the fraction, as truncated(0) does. Rounding or taking
    // the floor would both give -3.
    EXPECT_EQ(d("-2.7").toLongLong(), -2);
}

TEST(DecimalTest, MultipliesExactly)
{
    struct Case {
        const char* a;
        const char* b;
        const char* product;
    };
    // 999999999999999.99 by 0.16 needs 19 significant digits, more than a double can hold, so a
    // product passed through floating point would fail. 0.00001 by 0.000005 is 0.00000000005,
    // exactly half of the last decimal, and becomes 0.0000000001 with the sign kept.
    const Case cases[] = {
        {"100.01", "0.16", "16.0016"},
        {"0.1", "3", "0.3"},
        {"-1.5", "2.5", "-3.75"},
        {"-1.5", "-2.5", "3.75"},
        {"1000000000000000", "1.5", "1500000000000000"},
        {"999999999999999.99", "0.16", "159999999999999.9984"},
        {"0.00001", "0.00001", "0.0000000001"},
        // The eleventh decimal rounds half away from zero.
        {"0.00001", "0.000005", "0.0000000001"},
        {"-0.00001", "0.000005", "-0.0000000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " * " + c.b);
        EXPECT_EQ((d(c.a) * d(c.b)).toString(), QString::fromLatin1(c.product));
    }
    // The worked example of the tax: 100.01 at 16 % is 16.00 to the cent.
    EXPECT_EQ((d("100.01") * d("0.16")).rounded(2).toString(2), QStringLiteral("16.00"));
}

TEST(DecimalTest, DividesToTenDecimals)
{
    struct Case {
        const char* a;
        const char* b;
        const char* quotient;
    };
    // Quotients are rounded, not cut: 2 / 3 ends in 7, and -2 / 3 mirrors it. In 1000000000000000
    // / 7 the whole part takes 15 digits and all ten decimals must still be right, 25 digits in
    // total.
    const Case cases[] = {
        {"1", "3", "0.3333333333"},
        {"2", "3", "0.6666666667"},
        {"-2", "3", "-0.6666666667"},
        {"1", "0.02", "50"},
        {"1000000000000000", "7", "142857142857142.8571428571"},
        {"116", "1.16", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ((d(c.a) / d(c.b)).toString(), QString::fromLatin1(c.quotient));
    }
    // A default Decimal is zero, and dividing by it must throw instead of returning some amount.
    EXPECT_THROW(d("1") / Decimal(), std::domain_error);
}

TEST(DecimalTest, ReadsDoublesToFifteenDigitsAndOrders)
{
    EXPECT_EQ(Decimal::fromDouble(0.1).toString(), QStringLiteral("0.1"));
    EXPECT_EQ(Decimal::fromDouble(115.99).toString(), QStringLiteral("115.99"));
    EXPECT_EQ(Decimal::fromDouble(-2.675).toString(), QStringLiteral("-2.675"));
    // The double sum is 0.30000000000000004. Keeping fifteen significant digits removes that tail
    // and leaves 0.3.
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2).toString(), QStringLiteral("0.3"));
    EXPECT_EQ(Decimal::fromDouble(1e15).toString(), QStringLiteral("1000000000000000"));
    // Just below a power of ten, where a digit count taken from log10 loses a decimal.
    EXPECT_EQ(Decimal::fromDouble(99999999999.9999).toString(), QStringLiteral("99999999999.9999"));
    // Here the ten-decimal limit decides, not the fifteen digits: the value has nines down to the
    // fifteenth decimal, so rounding at the tenth carries all the way up to 0.001.
    EXPECT_EQ(Decimal::fromDouble(0.000999999999999).toString(), QStringLiteral("0.001"));
    EXPECT_DOUBLE_EQ(d("-1234.5678").toDouble(), -1234.5678);

    EXPECT_LT(d("-2"), d("-1.5"));
    // Two neighbouring amounts, one unit of the tenth decimal apart, must still be told apart.
    EXPECT_LT(d("0.0000000001"), d("0.0000000002"));
    // Trailing zeros are not part of an amount, so both texts give equal values.
    EXPECT_EQ(d("1.50"), d("1.5"));
    EXPECT_EQ((d("0.1") + d("0.2")), d("0.3"));
    EXPECT_EQ(d("-0.3").abs(), d("0.3"));
    EXPECT_EQ(d("-0.3").sign(), -1);
}

namespace {

// "max" and "-max" stand for the ends of the range, which no text reads as.
Decimal operando(const char* text)
{
    // The raw value counts units of the tenth decimal. kMaxRaw is 2^127 - 1 of them, which is
    // written 17014118346046923173168730371.5884105727.
    const Decimal max = Decimal::fromRaw(Decimal::kMaxRaw);
    // string_view compares the characters. Comparing the two const char pointers with == would
    // compare addresses.
    if (std::string_view(text) == "max") return max;
    if (std::string_view(text) == "-max") return -max;
    return d(text);
}

// Applies the operator named by a character, so that one table can mix operations. Any character
// other than '*', '/' and '+' subtracts, so a mistyped operator in a table is not reported as
// such.
Decimal opera(const char* a, char op, const char* b)
{
    const Decimal x = operando(a), y = operando(b);
    switch (op) {
    case '*':
        return x * y;
    case '/':
        return x / y;
    case '+':
        return x + y;
    default:
        return x - y;
    }
}

} // namespace

TEST(DecimalTest, ProductsAndQuotientsAtTheEdgeOfTheRangeStayExact)
{
    struct Case {
        const char* a;
        char op;
        const char* b;
        const char* result;
    };
    // The results fit the range but the steps towards them may not. The raw counts of
    // 130438000000000 are about 1.3E24 units, and their product of about 1.7E48 exceeds 2^127
    // before it is scaled back by 10^10. Half of max ends in ...2052863 and a half, which rounds
    // away to ...2052864. 1 / max is about 5.9E-29, far below half a unit, and gives 0.
    const Case cases[] = {
        {"max", '*', "1", "17014118346046923173168730371.5884105727"},
        {"max", '*', "-1", "-17014118346046923173168730371.5884105727"},
        {"-max", '*', "-1", "17014118346046923173168730371.5884105727"},
        {"max", '*', "0.5", "8507059173023461586584365185.7942052864"},
        {"max", '*', "0.9999999999", "17014118344345511338564038054.2715375355"},
        {"0.0000000001", '*', "max", "1701411834604692317.3168730372"},
        {"130438000000000", '*', "130438000000000", "17014071844000000000000000000"},
        // The largest factor whose square still fits.
        {"130438178253327.8221234957", '*', "130438178253327.8221234957", "17014118346046923173168725659.50267743"},
        {"-130438178253327.8221234957", '*', "130438178253327.8221234957", "-17014118346046923173168725659.50267743"},
        {"max", '/', "1", "17014118346046923173168730371.5884105727"},
        {"max", '/', "2", "8507059173023461586584365185.7942052864"},
        {"max", '/', "3", "5671372782015641057722910123.8628035242"},
        {"-max", '/', "7", "-2430588335149560453309818624.5126300818"},
        {"max", '/', "1.0000000001", "17014118344345511338734179237.7149926489"},
        // Divisors near the end of the range.
        {"max", '/', "max", "1"},
        {"-max", '/', "max", "-1"},
        {"1", '/', "max", "0"},
        {"1700000000000000000", '/', "0.0000000001", "17000000000000000000000000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + ' ' + c.op + ' ' + c.b);
        EXPECT_EQ(opera(c.a, c.op, c.b).toString(), QString::fromLatin1(c.result));
    }
    const Decimal max = operando("max");
    EXPECT_EQ((max / (max - d("1"))).toString(), QStringLiteral("1"));
    // Writing text may round past the largest amount, since the digits need not fit a Decimal:
    // .5884 rounds the whole part up to ...372. The same rounding as an amount, rounded(0), throws
    // in the last test of this file.
    EXPECT_EQ(max.toString(0), QStringLiteral("17014118346046923173168730372"));
    EXPECT_EQ((-max).toString(2), QStringLiteral("-17014118346046923173168730371.59"));
    // Four decimals round down from .5884105727 to .5884, so this result stays inside the range.
    EXPECT_EQ(max.rounded(4).toString(), QStringLiteral("17014118346046923173168730371.5884"));
}

// Amounts whose count of units fits 64 bits (under 922337203.6854775807) are read, multiplied
// and divided by the machine's own arithmetic; larger ones by the wide one. Both give the same
// exact result, on either side of that edge and with the eleventh decimal rounding away.
TEST(DecimalTest, SixtyFourBitAmountsGiveTheWideArithmeticsResults)
{
    // Each pair's product and quotient.
    struct Par {
        const char* a;
        const char* b;
        const char* producto;
        const char* cociente;
    };
    // 922337203.6854775807 is 2^63 - 1 units, and the rows step across it by one unit. Small
    // operands can still give large results: that amount divided by 0.0000000001 is
    // 9223372036854775807, whose count of units no longer fits 64 bits. 0.00015 by 0.0000003333 is
    // 0.000000000049995, just under half a unit, so it gives 0, while 1.5 units give 2.
    const Par pares[] = {
        {"922337203.6854775806", "922337203.6854775806", "850705917302346158.2895016371", "1"},
        {"922337203.6854775807", "922337203.6854775807", "850705917302346158.4739690778", "1"},
        {"922337203.6854775808", "922337203.6854775807", "850705917302346158.5662027982", "1"},
        {"-922337203.6854775806", "922337203.6854775806", "-850705917302346158.2895016371", "-1"},
        {"-922337203.6854775806", "-1.0000000001", "922337203.777711301", "922337203.5932438602"},
        {"-922337203.6854775807", "0.0000000005", "-0.4611686018", "-1844674407370955161.4"},
        {"922337203.6854775807", "-0.0000000001", "-0.0922337204", "-9223372036854775807"},
        {"922337203.6854775807", "0.0000000003", "0.2767011611", "3074457345618258602.3333333333"},
        {"922337203.6854775808", "0.0000000001", "0.0922337204", "9223372036854775808"},
        {"922337203.5", "0.0000000001", "0.0922337204", "9223372035000000000"},
        {"123456789.9876543219", "0.0000000005", "0.061728395", "246913579975308643.8"},
        {"1.5", "0.0000000001", "0.0000000002", "15000000000"},
        {"-1.5", "0.0000000001", "-0.0000000002", "-15000000000"},
        {"-0.9999999999", "0.9999999999", "-0.9999999998", "-1"},
        {"0.00015", "0.0000003333", "0", "450.0450045005"},
        {"-45.0000000005", "2.9999999999", "-134.999999997", "-15.0000000007"},
        {"922337203.6854775806", "0.0000000007", "0.6456360426", "1317624576693539400.8571428571"},
        {"922337203.6854775808", "3", "2767011611.0564327424", "307445734.5618258603"},
        {"-922337203.6854775807", "7", "-6456360425.7983430649", "-131762457.6693539401"},
        {"0.0000000001", "922337203.6854775807", "0.0922337204", "0"},
        {"5", "0.0000000002", "0.000000001", "25000000000"},
        {"-1", "6", "-6", "-0.1666666667"},
        {"0.0000000005", "10", "0.000000005", "0.0000000001"},
    };
    for (const Par& p : pares) {
        SCOPED_TRACE(std::string(p.a) + ", " + p.b);
        EXPECT_EQ((d(p.a) * d(p.b)).toString(), QString::fromLatin1(p.producto));
        EXPECT_EQ((d(p.a) / d(p.b)).toString(), QString::fromLatin1(p.cociente));
    }
    // Truncation must hold on both sides of the 64-bit edge. Rounding .6854 would give 922337204
    // instead.
    EXPECT_EQ(d("-922337203.6854775806").toLongLong(), -922337203);
    EXPECT_EQ(d("922337203.6854775808").toLongLong(), 922337203);
    EXPECT_EQ(d("-922337203.6854775806").truncated(2).toString(), QStringLiteral("-922337203.68"));
}

// A variant holds an amount as the amount itself: copies, comparisons and the conversions to
// text and number read the same value, and a copy changed later leaves the first alone.
TEST(DecimalTest, AVariantKeepsItsAmount)
{
    QVariant a = QVariant::fromValue(d("-1234.5678"));
    // The copy is taken before a is assigned again below; the later checks on b depend on that
    // order.
    const QVariant b = a;
    EXPECT_EQ(b.value<Decimal>(), d("-1234.5678"));
    EXPECT_EQ(b, a);
    // For a custom type, QVariant can only produce text or a number through converters registered
    // with Qt, so these two lines also check that registration.
    EXPECT_EQ(b.toString(), QStringLiteral("-1234.5678"));
    EXPECT_EQ(b.toLongLong(), -1234);
    a = QVariant::fromValue(d("0.5"));
    EXPECT_EQ(b.value<Decimal>(), d("-1234.5678"));
    EXPECT_NE(b, a);
    QVariantList lista;
    // Many variants held at once must not share one amount. The last is 99 / 8 = 12.375.
    for (int i = 0; i < 100; ++i)
        lista << QVariant::fromValue(Decimal(i) / Decimal(8));
    EXPECT_EQ(lista.at(99).value<Decimal>().toString(), QStringLiteral("12.375"));
}

TEST(DecimalTest, ResultsOutOfRangeAreRefusedNotWrapped)
{
    struct Case {
        const char* a;
        char op;
        const char* b;
    };
    // Several rows lie one step past a result accepted above: 130438178253327.8221234958 is one
    // unit more than the largest factor whose square fits. "-max" less one unit would be -2^127,
    // which a signed 128-bit integer can hold, yet it is refused, so the range is the same on both
    // sides of zero.
    const Case cases[] = {
        {"922337203685477", '*', "922337203685477"},
        {"-922337203685477", '*', "922337203685477"},
        {"130438178253327.8221234958", '*', "130438178253327.8221234958"},
        {"max", '*', "1.0000000001"},
        {"max", '*', "-2"},
        {"1E20", '/', "1E-10"},
        {"-1E20", '/', "1E-10"},
        {"1800000000000000000", '/', "0.0000000001"},
        {"max", '/', "0.9999999999"},
        {"-max", '/', "0.5"},
        {"max", '+', "0.0000000001"},
        {"-max", '-', "0.0000000001"},
        {"max", '-', "-max"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + ' ' + c.op + ' ' + c.b);
        // A try block is used instead of EXPECT_THROW so that a result that should have been
        // refused is printed. An exception of another type is not caught here and fails the test.
        try {
            const Decimal r = opera(c.a, c.op, c.b);
            ADD_FAILURE() << "gave " << r.toString().toStdString();
        } catch (const talvero::ImporteFueraDeRango& e) {
            EXPECT_STREQ(e.what(), "importe fuera de rango");
        }
    }
    // Compound assignments and rounding up at the very edge are checked the same way.
    Decimal total = operando("max");
    EXPECT_THROW(total += d("1"), talvero::ImporteFueraDeRango);
    // A refused assignment leaves the old amount in place, and the checks that follow rely on
    // total still being max.
    EXPECT_EQ(total, operando("max"));
    EXPECT_THROW(total *= d("2"), talvero::ImporteFueraDeRango);
    // Rounding to no decimals would need ...372, and to two decimals ...371.59. Both are above
    // max, so the rounding itself has to be refused.
    EXPECT_THROW(total.rounded(0), talvero::ImporteFueraDeRango);
    EXPECT_THROW(total.roundedHalfEven(2), talvero::ImporteFueraDeRango);
    EXPECT_THROW(d("1") / Decimal(), std::domain_error);
}
