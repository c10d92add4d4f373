// The cursor of the purchasing lists as their windows paint it, wherever it goes (the window's
// own moves, the user's keys, a refill of the current row): the consolidation's and the
// listing's row white on blue with the cell cyan and black where it takes an edit and red and
// white elsewhere, the row left back to the grid's alternating colours in black; the reorder
// lists' row white on blue, the row left black on white.
#include "core/platform/ui/grid.h"
#include "requests/ui/controles_compras.h"

#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

const QColor kAzulConcentrado(0, 150, 255);

// Background and text of a cell, as "fondo/letra" names.
QString pintura(const FlexGrid& g, int r, int c)
{
    return g.CellBackColor(r, c).name() + u'/' + g.CellForeColor(r, c).name();
}

QString de(const QColor& fondo, const QColor& letra)
{
    return fondo.name() + u'/' + letra.name();
}

TEST(CursorListas, TheConsolidationsCursorShowsWhichCellTakesAnEdit)
{
    FlexGrid g;
    g.setCols(3);
    g.setRows(4); // the heading and three rows; the third not listed
    for (int r = 1; r <= 2; ++r) {
        g.setTextMatrix(r, 0, QStringLiteral("00050%1").arg(r));
        g.setTextMatrix(r, 1, QStringLiteral("05/Ene/2026"));
        g.setTextMatrix(r, 2, QStringLiteral("0"));
    }
    g.setColDataType(2, flexDTBoolean);
    g.setEditable(true);
    // As the consolidation's candidates: only the Incluir box of a listed row.
    PintaCursor(&g, ColoresConcentrado(),
                [&g](int r, int c) { return c == 2 && !g.TextMatrix(r, 1).trimmed().isEmpty(); });
    EXPECT_TRUE(g.alternatingRowColors());
    const QString renglon = de(kAzulConcentrado, Qt::white);
    const QString editable = de(Qt::cyan, Qt::black);
    const QString fija = de(Qt::red, Qt::white);
    const QString suelto = de(g.palette().base().color(), Qt::black);

    g.Select(1, 2);
    EXPECT_EQ(pintura(g, 1, 2), editable);
    EXPECT_EQ(pintura(g, 1, 0), renglon);
    EXPECT_EQ(pintura(g, 1, 1), renglon);
    // The grid draws its current cell as its selection: in the same colours.
    EXPECT_EQ(g.BackColorSel(), QColor(Qt::cyan));
    EXPECT_EQ(g.palette().color(QPalette::HighlightedText), QColor(Qt::black));

    g.Select(1, 0);
    EXPECT_EQ(pintura(g, 1, 0), fija);
    EXPECT_EQ(pintura(g, 1, 2), renglon);
    EXPECT_EQ(g.palette().color(QPalette::HighlightedText), QColor(Qt::white));

    g.Select(2, 2);
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(pintura(g, 1, c), suelto) << c;
    EXPECT_EQ(pintura(g, 2, 2), editable);

    // The user's key: down to the row not listed, whose box takes no edit.
    g.show();
    g.setFocus();
    QTest::keyClick(&g, Qt::Key_Down);
    ASSERT_EQ(g.Row(), 3);
    EXPECT_EQ(pintura(g, 3, 2), fija);
    EXPECT_EQ(pintura(g, 2, 2), suelto);
    // A listing fills the row under the cursor: its box now takes the edit.
    g.setTextMatrix(3, 1, QStringLiteral("06/Ene/2026"));
    EXPECT_EQ(pintura(g, 3, 2), editable);
    EXPECT_EQ(pintura(g, 3, 0), renglon);
}

TEST(CursorListas, TheReorderListsRowIsWhiteOnBlue)
{
    FlexGrid g;
    g.setCols(4);
    g.setRows(3);
    for (int r = 1; r <= 2; ++r)
        for (int c = 0; c < 3; ++c)
            g.setTextMatrix(r, c, QStringLiteral("%1").arg(r * 10 + c));
    PintaCursor(&g, ColoresReorden());
    EXPECT_FALSE(g.alternatingRowColors());
    g.Select(1, 3);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(pintura(g, 1, c), de(QColor(0, 0, 255), Qt::white)) << c;
    g.Select(2, 0);
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(pintura(g, 1, c), de(g.palette().base().color(), Qt::black)) << c;
        EXPECT_EQ(pintura(g, 2, c), de(QColor(0, 0, 255), Qt::white)) << c;
    }
}

} // namespace
} // namespace talvero::test
