// The Windows-1252 codec: every byte has one character and comes back as itself.
#include "core/platform/cp1252.h"

#include <gtest/gtest.h>

using namespace talvero;

// Checks the codec in both directions. The first test decodes the 256 bytes as one text and
// encodes it back, which proves that no two bytes share a character. The second compares single
// bytes with their Unicode values, and the third encodes text, including characters that have no
// byte and become a question mark.
TEST(Cp1252Test, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = cp1252::decode(all);
    // Fatal, because the loop below indexes the text up to position 255.
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
    for (int b = 0; b < 256; ++b) {
        // Outside 0x80 to 0x9F a byte equals its Unicode value, so 0xE9 is U+00E9. The range
        // between differs and is covered by the table in the next test.
        if (b < 0x80 || b >= 0xA0) {
            EXPECT_EQ(text.at(b).unicode(), b) << b;
        }
    }
}

TEST(Cp1252Test, DecodesTheWindowsTable)
{
    struct Case {
        unsigned char byte;
        char16_t unicode;
    };
    const Case cases[] = {
        {0x80, 0x20AC},
        {0x82, 0x201A},
        {0x83, 0x0192},
        {0x84, 0x201E},
        {0x85, 0x2026},
        {0x86, 0x2020},
        {0x87, 0x2021},
        {0x88, 0x02C6},
        {0x89, 0x2030},
        {0x8A, 0x0160},
        {0x8B, 0x2039},
        {0x8C, 0x0152},
        {0x8E, 0x017D},
        {0x91, 0x2018},
        {0x92, 0x2019},
        {0x93, 0x201C},
        {0x94, 0x201D},
        {0x95, 0x2022},
        {0x96, 0x2013},
        {0x97, 0x2014},
        {0x98, 0x02DC},
        {0x99, 0x2122},
        {0x9A, 0x0161},
        {0x9B, 0x203A},
        {0x9C, 0x0153},
        {0x9E, 0x017E},
        {0x9F, 0x0178},
        // The codes the table leaves empty stand for themselves.
        {0x81, 0x0081},
        {0x8D, 0x008D},
        {0x8F, 0x008F},
        {0x90, 0x0090},
        {0x9D, 0x009D},
        {0xA0, 0x00A0},
        {0xD1, 0x00D1},
        {0xE9, 0x00E9},
        {0xFF, 0x00FF},
    };
    for (const auto& c : cases) {
        // The cast makes a failure print the number instead of a raw character.
        SCOPED_TRACE(int(c.byte));
        const QString text = cp1252::decode(QByteArray(1, char(c.byte)));
        ASSERT_EQ(text.size(), 1);
        EXPECT_EQ(text.at(0).unicode(), c.unicode);
        EXPECT_EQ(cp1252::code(QChar(c.unicode)), c.byte);
    }
}

TEST(Cp1252Test, EncodesSpanishTextAndMarksWhatHasNoCode)
{
    // The literals are split because a hex escape takes in the hex digits that follow it: without
    // the break, the a of asco would be read as part of \xF1, and the 5 as part of \x80.
    EXPECT_EQ(cp1252::encode(QStringLiteral("Camión de Peñasco €5")), QByteArray("Cami\xF3n de Pe\xF1"
                                                                                 "asco \x80"
                                                                                 "5"));
    // C1 controls other than the five empty codes, other scripts, and a character outside the
    // basic plane (one "?", not two).
    EXPECT_EQ(cp1252::encode(QString(QChar(0x0080)) + QChar(0x0430) + QString::fromUtf8("\xF0\x9F\x98\x80") + u'x'),
              QByteArray("???x"));
    EXPECT_EQ(cp1252::code(QChar(0x4E2D)), '?');
}
