// The stored-credential cipher. The expected cipher texts are worked out by hand from the
// alphabet (blank = 1, "!" = 2, ..., "&" = 6, "(" = 7, ..., "~" = 93, "¡" = 94, ..., "ÿ" = 188)
// and the shift table, so a change of the arithmetic shows here.
#include "core/servicios/mcrypt.h"

#include <gtest/gtest.h>

using namespace talvero;

TEST(MCryptTest, AlphabetLeavesOutPercentAndApostrophe)
{
    const QString& a = mCrypt::PreparaAlfabeto();
    ASSERT_EQ(a.size(), 188);
    EXPECT_EQ(a.left(7), QStringLiteral(" !\"#$&("));
    EXPECT_EQ(a.at(92), QChar(u'~'));
    EXPECT_EQ(a.at(93), QChar(0xA1));
    EXPECT_EQ(a.at(187), QChar(0xFF));
    EXPECT_FALSE(a.contains(u'%'));
    EXPECT_FALSE(a.contains(u'\''));

    EXPECT_EQ(mCrypt::PosicionEnAlfabeto(u'A'), 32);
    EXPECT_EQ(mCrypt::PosicionEnAlfabeto(QChar(0xFF)), 188);
    for (QChar outside : {QChar(u'%'), QChar(u'\''), QChar(u'\t'), QChar(0x80), QChar(0xA0), QChar(0x20AC)})
        EXPECT_EQ(mCrypt::PosicionEnAlfabeto(outside), 1) << int(outside.unicode());

    // Positions wrap for any integer.
    EXPECT_EQ(mCrypt::CaracterEnPosicion(189), QChar(u' '));
    EXPECT_EQ(mCrypt::CaracterEnPosicion(0), QChar(0xFF));
    EXPECT_EQ(mCrypt::CaracterEnPosicion(-187), QChar(u' '));
    EXPECT_EQ(mCrypt::CaracterEnPosicion(188LL * 1000000 + 32), QChar(u'A'));
}

TEST(MCryptTest, KnownCipherTexts)
{
    struct Case {
        QString clear;
        QString key;
        QString cipher;
    };
    const Case cases[] = {
        // Empty key: shifts -4, +6, +1, +7, 0, +2.
        {QStringLiteral("ABCDEF"), QString(), QStringLiteral("=HDKEH")},
        // Key "a" (97): shifts +93, -91, +98; the second wraps below 1.
        {QStringLiteral("ABC"), QStringLiteral("a"), QStringLiteral("ÀÅÇ")},
        // Wrap at both ends of the alphabet.
        {QStringLiteral(" ÿ"), QString(), QStringLiteral("ü&")},
        // A character outside the alphabet is taken as a blank.
        {QStringLiteral("'"), QString(), QStringLiteral("ü")},
        {QString(), QStringLiteral("llave"), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clear.toStdString());
        EXPECT_EQ(mCrypt::Cifra(c.clear, c.key), c.cipher);
    }
    EXPECT_EQ(mCrypt::Descifra(QStringLiteral("=HDKEH"), QString()), QStringLiteral("ABCDEF"));
    EXPECT_EQ(mCrypt::Descifra(QStringLiteral("ÀÅÇ"), QStringLiteral("a")), QStringLiteral("ABC"));
}

TEST(MCryptTest, RoundTripsAndDependsOnlyOnTheKeySum)
{
    const QString& alphabet = mCrypt::PreparaAlfabeto();
    for (const QString& key :
         {QString(), QStringLiteral("Talvero"), QStringLiteral("ñÑ€"), QString(600, QChar(0xFF))}) {
        SCOPED_TRACE(key.left(10).toStdString());
        const QString cipher = mCrypt::Cifra(alphabet, key);
        EXPECT_EQ(cipher.size(), alphabet.size());
        EXPECT_FALSE(cipher.contains(u'\'') || cipher.contains(u'%'));
        EXPECT_EQ(mCrypt::Descifra(cipher, key), alphabet);
    }
    const QString text = QStringLiteral("Contraseña 2024");
    // Anagrams, and keys of the same sum in Windows-1252 codes ("€" is 128 = "@" + "@").
    EXPECT_EQ(mCrypt::Cifra(text, QStringLiteral("roma")), mCrypt::Cifra(text, QStringLiteral("amor")));
    EXPECT_EQ(mCrypt::Cifra(text, QStringLiteral("€")), mCrypt::Cifra(text, QStringLiteral("@@")));
    // A sum that is a multiple of 188 ("^^" = 188) is the empty key.
    EXPECT_EQ(mCrypt::Cifra(text, QStringLiteral("^^")), mCrypt::Cifra(text, QString()));
    // Same clear character six positions apart, same cipher character.
    const QString cipher = mCrypt::Cifra(QStringLiteral("AAAAAAA"), QStringLiteral("k"));
    EXPECT_EQ(cipher.at(0), cipher.at(6));
    EXPECT_NE(cipher.at(0), cipher.at(1));
    // Characters outside the alphabet come back as blanks.
    EXPECT_EQ(mCrypt::Descifra(mCrypt::Cifra(QStringLiteral("a%b\tc"), QStringLiteral("k")), QStringLiteral("k")),
              QStringLiteral("a b c"));
}
