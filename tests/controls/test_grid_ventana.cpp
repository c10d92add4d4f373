// The program's grid in a window, offscreen. Column widths on this system's font: the windows
// give them in twips, measured for a smaller font; a caption and a short text (a code, a key, an
// amount) show whole, a description keeps the width the window gave it. And a cell's check that
// shows a message does so once: its own message box's focus moves fire nothing more.
#include "core/platform/ui/grid.h"
#include "support/mensajes_foco.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <QFontMetrics>
#include <QHeaderView>

using namespace talvero;

namespace {

TEST(GridAnchos, CaptionsAndShortTextsShowWhole)
{
    QWidget window;
    auto* fg = new FlexGrid(&window);
    fg->setCols(3);
    fg->setRows(3);
    fg->setFixedRows(1);
    for (int c = 0; c < 3; ++c)
        fg->setColWidth(c, 600); // 40 pixels each, as an old window gave them
    fg->setTextMatrix(0, 0, QStringLiteral("Clave código"));
    fg->setTextMatrix(0, 1, QStringLiteral("Descripción"));
    fg->setTextMatrix(0, 2, QStringLiteral("Cant."));
    fg->setColWidth(1, 900);
    window.resize(700, 200);
    uitest::showActive(window);

    const QFontMetrics encabezado(fg->horizontalHeader()->font());
    EXPECT_GE(fg->columnWidth(0), encabezado.horizontalAdvance(QStringLiteral("Clave código")));
    EXPECT_GE(fg->columnWidth(1), encabezado.horizontalAdvance(QStringLiteral("Descripción")));

    // A full product code widens its column; a long description does not.
    const QString codigo = QStringLiteral("02 06 001 0001");
    fg->setTextMatrix(1, 0, codigo);
    EXPECT_GE(fg->columnWidth(0), fg->fontMetrics().horizontalAdvance(codigo));
    const int descripcion = fg->columnWidth(1);
    fg->setTextMatrix(1, 1, QStringLiteral("PAPEL BOND TAMAÑO CARTA 75 GRS PAQUETE DE 500 HOJAS"));
    EXPECT_EQ(fg->columnWidth(1), descripcion);
    // A hidden column (width 0) stays hidden.
    fg->setColWidth(2, 0);
    fg->setTextMatrix(1, 2, QStringLiteral("12"));
    EXPECT_EQ(fg->columnWidth(2), 0);
    // The width the window gave reads back while the column keeps it.
    EXPECT_EQ(fg->ColWidth(2), 0);
}

// A list that lays out its own columns (the lookup's) turns the fitting to texts off: a code
// leaves its column as given, a caption still shows whole; turned on again, texts fit as before.
TEST(GridAnchos, AListThatLaysItsColumnsKeepsTheirWidths)
{
    QWidget window;
    auto* fg = new FlexGrid(&window);
    fg->setCols(2);
    fg->setRows(4);
    fg->setFixedRows(1);
    window.resize(700, 200);
    uitest::showActive(window);
    const QString codigo = QStringLiteral("02 06 001 0001");
    const int anchoCodigo = fg->fontMetrics().horizontalAdvance(codigo);
    const QFontMetrics encabezado(fg->horizontalHeader()->font());
    struct Caso {
        bool ajusta;
        int fila;
        bool ensancha; // the code widens its column
    };
    for (const Caso& caso : {Caso{true, 1, true}, Caso{false, 2, false}, Caso{true, 3, true}}) {
        SCOPED_TRACE(caso.fila);
        fg->setAutoResize(caso.ajusta);
        EXPECT_EQ(fg->AutoResize(), caso.ajusta);
        fg->setColWidth(0, 300); // 20 pixels: narrower than the caption and the code
        fg->setTextMatrix(0, 0, QStringLiteral("Código"));
        EXPECT_GE(fg->columnWidth(0), encabezado.horizontalAdvance(QStringLiteral("Código")));
        const int dado = fg->columnWidth(0);
        ASSERT_LT(dado, anchoCodigo);
        fg->setTextMatrix(caso.fila, 0, codigo);
        EXPECT_EQ(fg->TextMatrix(caso.fila, 0), codigo);
        if (caso.ensancha)
            EXPECT_GE(fg->columnWidth(0), anchoCodigo);
        else
            EXPECT_EQ(fg->columnWidth(0), dado);
    }
}

// Rows filled at once (the lookup's list of a catalogue) read as cell by cell, the heading's texts
// in the header; the table's views are told once, for the rows written, and a row past the last
// is left out.
TEST(GridTextos, RowsFilledAtOnceTellTheViewsOnce)
{
    QWidget window;
    auto* fg = new FlexGrid(&window);
    fg->setCols(2);
    fg->setRows(4); // the heading and three rows
    fg->setFixedRows(1);
    QSignalSpy cambios(fg->model(), &QAbstractItemModel::dataChanged);
    struct Caso {
        int desde;
        QList<QStringList> filas;
        int primera, ultima, columnas; // the one change told, in the table's own rows
    };
    const Caso casos[] = {
        {0, {{"Código", "Descripción"}, {"A1", "ALFA"}, {"B2"}}, 0, 1, 2},
        {2, {{"C3", "GAMA"}, {"D4", "DELTA"}, {"E5", "EPSILON"}}, 1, 2, 2}, // the third has no row
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.desde);
        cambios.clear();
        fg->setTextos(caso.desde, caso.filas);
        for (int r = 0; r < caso.filas.size() && caso.desde + r < fg->Rows(); ++r)
            for (int c = 0; c < caso.filas.at(r).size(); ++c)
                EXPECT_EQ(fg->TextMatrix(caso.desde + r, c), caso.filas.at(r).at(c));
        ASSERT_EQ(cambios.size(), 1);
        const auto desde = cambios.at(0).at(0).value<QModelIndex>();
        const auto hasta = cambios.at(0).at(1).value<QModelIndex>();
        EXPECT_EQ(desde.row(), caso.primera);
        EXPECT_EQ(desde.column(), 0);
        EXPECT_EQ(hasta.row(), caso.ultima);
        EXPECT_EQ(hasta.column(), caso.columnas - 1);
    }
    EXPECT_EQ(fg->horizontalHeaderItem(1)->text(), QStringLiteral("Descripción"));
    EXPECT_EQ(fg->TextMatrix(1, 0), QStringLiteral("A1"));
    EXPECT_EQ(fg->Rows(), 4);
}

// As the requisition's account cell: the check refuses what was typed, says so and keeps the
// cursor on the cell; the grid's lost-focus handler checks the row again.
TEST(GridVentana, ACellsCheckShowsItsMessageOnce)
{
    test::UiQueTomaElFoco mensajes;
    ScopedUi instalada{&mensajes};
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* fg = new FlexGrid(&window);
    auto* otra = new QLineEdit(&window);
    layout->addWidget(fg);
    layout->addWidget(otra);
    fg->setCols(2);
    fg->setRows(3);
    fg->setFixedRows(1);
    fg->setEditable(true);
    QObject::connect(fg, &FlexGrid::ValidateEdit, fg, [&](int row, int col, bool& cancel) {
        cancel = true;
        MsgBox(QStringLiteral("Los datos contables capturados no corresponden a una cuenta valida"));
        fg->Select(row, col);
        fg->setFocus(Qt::OtherFocusReason);
    });
    QObject::connect(fg, &FlexGrid::LostFocus, fg, [&] {
        if (fg->TextMatrix(1, 1).isEmpty()) {
            MsgBox(QStringLiteral("Los datos contables del renglon 1 estan incorrectos!!"));
            fg->setFocus(Qt::OtherFocusReason);
        }
    });
    window.resize(400, 300);
    uitest::showActive(window);
    fg->setFocus(Qt::OtherFocusReason);
    fg->Select(1, 1);
    QApplication::processEvents();
    QTest::keyClicks(fg, QStringLiteral("9"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("99"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(mensajes.messages(),
              QStringList{QStringLiteral("Los datos contables capturados no corresponden a una cuenta valida")});
    EXPECT_TRUE(fg->hasFocus() || fg->isAncestorOf(QApplication::focusWidget()));
}

} // namespace
