// Segmented product codes: splitting the company mask, fitting and checking codes.
#include "core/servicios/globales_codigos.h"
#include "core/sesion/session.h"

#include <gtest/gtest.h>

using namespace talvero;

TEST(GlobalesCodigosTest, SplitsTheMaskIntoLevels)
{
    struct Case {
        const char* mask;
        QStringList levels;
    };
    const Case cases[] = {
        {"999 99 XXXX", {"999", "99", "XXXX"}},
        {"999 99 ", {"999", "99"}},
        {"999  99", {"999", "", "99"}},
        {"ZZZ", {"ZZZ"}},
        {"", {}},
        {"   ", {}},
        // Blanks before the first level open no level and cost the last one nothing.
        {" 999 99", {"999", "99"}},
        {"  ZZZ 9 ", {"ZZZ", "9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mask);
        QStringList levels{QStringLiteral("stale")};
        EXPECT_EQ(GLOBALES::SeparaSegmentos(QString::fromLatin1(c.mask), levels), c.levels.size());
        EXPECT_EQ(levels, c.levels);
    }
}

TEST(GlobalesCodigosTest, FitsAndChecksCodes)
{
    struct Case {
        const char* mask;
        const char* typed;
        const char* fitted;
        int mode;
    };
    const Case cases[] = {
        {"999 99 XXXX", "12 3 abc1", "012 03 ABC1", 0},
        {"999 99 XXXX", "12 3 ab1", "012 03  AB1", 1},          // a blank under X
        {"999 99 XXXX", "12", "012 00", 1},                     // the second level reads 0
        {"999 99 XXXX", "12 3", "012 03", 1},                   // the third level missing
        {"999 99 XXXX", "12 3 ABC1 77", "012 03 ABC1", 0},      // parts beyond the last level dropped
        {"999 99 XXXX", "1A2 3 WXYZ", "1A2 03 WXYZ", 1},        // a letter under 9
        {"999 99 XXXX", "12 3 A-BC", "012 03 A-BC", 1},         // neither letter nor digit
        {"999 99 XXXX", "1234 3 ABCD", "234 03 ABCD", 0},       // the rightmost characters kept
        {"99 99 999 9999", "02060010001", "02 06 001 0001", 0}, // typed without blanks: level by level
        {"999 99 XXXX", "12345abc1", "123 45 ABC1", 0},
        {"999 99 XXXX", "000 00 ABCD", "000 00 ABCD", 1}, // a zero level before any letter
        {"999 99 XXXX", "  5 1 zzzz ", "005 01 ZZZZ", 0},
        {"XXX 99", "ABC 00", "ABC 00", 0}, // zeros after a letter are a value
        {"ZZZ 999", "007 5", "7 005", 0},
        {"ZZZ 999", "0 5", "005", 1}, // a Z level below 1
        {"AAA", "abc", "ABC", 0},
        {"AAA", "ab", "AB", 1},
        {"AAA", "a1c", "A1C", 1},
        {"---", "1 b", "1 B", 0}, // any other mask character accepts anything
        {"---", "A B", "A B", 1}, // ... but a level that reads 0 before any letter breaks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mask) + " / " + c.typed);
        QStringList levels;
        GLOBALES::SeparaSegmentos(QString::fromLatin1(c.mask), levels);
        QString code = QString::fromLatin1(c.typed);
        int mode = 0;
        EXPECT_EQ(GLOBALES::ValidaCodigoNiveles(code, mode, levels), c.mode == 0);
        EXPECT_EQ(code, QString::fromLatin1(c.fitted));
        EXPECT_EQ(mode, c.mode);
    }
}

TEST(GlobalesCodigosTest, UsesTheSessionLevelsAndSurvivesNoMask)
{
    resetSession();
    QString code = QStringLiteral(" abc-1 ");
    int mode = 1;
    EXPECT_TRUE(GLOBALES::ValidaCodigoNiveles(code, mode));
    EXPECT_EQ(code, QStringLiteral("ABC-1")); // no mask: nothing is cut away

    GLOBALES::SeparaSegmentos(QStringLiteral("99 999"), gSegmentosProducto);
    code = QStringLiteral("1 2");
    EXPECT_TRUE(GLOBALES::ValidaCodigoNiveles(code, mode));
    EXPECT_EQ(code, QStringLiteral("01 002"));
    resetSession();
    EXPECT_TRUE(gSegmentosProducto.isEmpty());
}

TEST(GlobalesCodigosTest, LaysCodesIntoTheMaskAndPadsRangeLists)
{
    EXPECT_EQ(GLOBALES::AplicaMascaraCodigo(QStringLiteral("999 99"), QStringLiteral("12345")),
              QStringLiteral("123 45"));
    EXPECT_EQ(GLOBALES::AplicaMascaraCodigo(QStringLiteral("999 99 "), QStringLiteral("1234567")),
              QStringLiteral("123 45"));
    EXPECT_EQ(GLOBALES::AplicaMascaraCodigo(QStringLiteral("999 99"), QStringLiteral("12")), QStringLiteral("12 "));
    EXPECT_EQ(GLOBALES::AplicaMascaraCodigo(QStringLiteral(" 999 99"), QStringLiteral("12345")),
              QStringLiteral("123 45"));

    EXPECT_EQ(GLOBALES::FormateaSegmentos(QStringLiteral("999999"), QStringLiteral("12, 5-7"), true),
              QStringLiteral("    12,     5-     7"));
    EXPECT_EQ(GLOBALES::FormateaSegmentos(QStringLiteral("999 99"), QStringLiteral("1 2,3"), false),
              QStringLiteral("00012,00003"));
    EXPECT_EQ(GLOBALES::FormateaSegmentos(QStringLiteral("999"), QStringLiteral("1234,,5-"), false),
              QStringLiteral("1234,,005-"));
}
