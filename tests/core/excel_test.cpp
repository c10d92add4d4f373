// The Excel helpers: what typed texts become, Spanish formulas stored with the file's names,
// borders, merges and page set-up, safe saving, and a workbook that a real spreadsheet program
// opens and computes.
#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "support/libro_leido.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace talvero;
using namespace talvero::ModAppExcel;
using talvero::test::LeeLibro;
using talvero::test::LibroLeido;
using talvero::test::ProgramaHojaCalculo;

namespace {

TEST(ExcelTest, SpanishFormulasAreStoredWithTheFilesNames)
{
    // Names are matched without case, and semicolons between arguments become commas. Text in
    // quotes is left alone: "SUMA(" inside the SI formula stays Spanish. Formulas without names
    // keep their leading plus signs and their blanks.
    const QList<QPair<QString, QString>> casos = {
        {"=SUMA(D12:D20)", "=SUM(D12:D20)"},
        {"=suma(D1:D3)", "=SUM(D1:D3)"},
        {"=REDONDEAR(PROMEDIO(B1:B3),2)", "=ROUND(AVERAGE(B1:B3),2)"},
        {"=SI(A1>0;\"SUMA(\";0)", "=IF(A1>0,\"SUMA(\",0)"},
        {"=SI(Y(A1>0,B1>0),VERDADERO,FALSO)", "=IF(AND(A1>0,B1>0),TRUE,FALSE)"},
        {"=+K20+K31", "=+K20+K31"},
        {"=(+E14+E25)- K33", "=(+E14+E25)- K33"},
        {"=I12+J12-K12", "=I12+J12-K12"},
    };
    for (const auto& [local, archivo] : casos)
        EXPECT_EQ(ExcelApp::formulaArchivo(local), archivo) << local.toStdString();
}

TEST(ExcelTest, TypedTextsBecomeWhatExcelMakesOfThem)
{
    ExcelApp libro;
    struct Caso {
        QString texto;
        ExcelApp::CellKind tipo;
        double numero;
        QString guardado;
    };
    // Dates are read day first and stored as Excel serials: 1 January 2024 is 45292, so the 15th
    // is 45306. A percentage is divided by 100. A leading apostrophe forces text, keeps the zeros
    // and is itself dropped. 31/02/2024 is no real date and stays as text.
    const QList<Caso> casos = {
        {"1,234.50", ExcelApp::CellKind::Number, 1234.5, {}},
        {"-7", ExcelApp::CellKind::Number, -7, {}},
        {"16%", ExcelApp::CellKind::Number, 0.16, {}},
        {"15/01/2024", ExcelApp::CellKind::Date, 45306, {}},
        {"'00123", ExcelApp::CellKind::Text, 0, "00123"},
        {"OBRA 12", ExcelApp::CellKind::Text, 0, "OBRA 12"},
        {"=SUMA(D1:D3)", ExcelApp::CellKind::Formula, 0, "=SUM(D1:D3)"},
        {"31/02/2024", ExcelApp::CellKind::Text, 0, "31/02/2024"},
    };
    for (const Caso& c : casos) {
        // The same cell is used for every case, so this also shows that new text clears the old
        // value: "'00123" follows the date and its number must be back to 0.
        TextoCelda(libro, QStringLiteral("B2:D2"), c.texto, 10, false, false, xl::None);
        const ExcelApp::Cell celda = libro.cell(QStringLiteral("B2"));
        EXPECT_EQ(celda.kind, c.tipo) << c.texto.toStdString();
        EXPECT_DOUBLE_EQ(celda.number, c.numero) << c.texto.toStdString();
        // An empty guardado means the stored text is not compared, as with numbers and dates.
        if (!c.guardado.isEmpty()) {
            EXPECT_EQ(celda.text, c.guardado);
        }
    }
    // The text goes to the active cell; the font to the whole selection.
    TextoCelda(libro, QStringLiteral("A1:C1"), QStringLiteral("TÍTULO"), 12, true, false, xl::None);
    EXPECT_EQ(libro.cell(QStringLiteral("A1")).text, QStringLiteral("TÍTULO"));
    // Only A1 takes the text. C1 stays empty yet carries the font, so a cell can have a style
    // without a value.
    EXPECT_EQ(libro.cell(QStringLiteral("C1")).kind, ExcelApp::CellKind::Empty);
    EXPECT_TRUE(libro.cell(QStringLiteral("C1")).style.bold);
    EXPECT_EQ(libro.cell(QStringLiteral("C1")).style.fontName, QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(libro.cell(QStringLiteral("C1")).style.fontSize, 12);
    // "1A" puts the row before the column, so it is not a cell reference and the helper throws.
    EXPECT_THROW(TextoCelda(libro, QStringLiteral("1A"), QStringLiteral("x"), 10, false, false, xl::None),
                 std::invalid_argument);
}

TEST(ExcelTest, FormulaResultsAreStoredWithTheWorkbook)
{
    ExcelApp libro;
    // D9 is typed while D10 is still empty, so the circle closes only when D10 is entered. Results
    // must therefore reflect the finished sheet and not the moment of typing.
    for (const auto& [celda, texto] : QList<QPair<QString, QString>>{{"D2", "1,250.50"},
                                                                     {"D3", "300"},
                                                                     {"D4", "49.25"},
                                                                     {"C4", "TEXTO"},
                                                                     {"D5", "=SUMA(C2:D4)"},
                                                                     {"D6", "=REDONDEAR(PROMEDIO(D2:D4);1)"},
                                                                     {"D7", "=(+D5+D6)- D2*2"},
                                                                     {"D8", "=C4+1"},
                                                                     {"D9", "=D10+1"},
                                                                     {"D10", "=D9+1"},
                                                                     {"D11", "=BUSCARV(D2,D2:D4,1)"}})
        TextoCelda(libro, celda, texto, 10, false, false, xl::None);
    // 1250.50 + 300 + 49.25 = 1599.75; C4 is in the range but holds text.
    EXPECT_EQ(libro.resultado(QStringLiteral("D5")), 1599.75); // texts in a range are left out
    // The average is 1599.75 / 3 = 533.25, which rounds to 533.3 at one decimal.
    EXPECT_EQ(libro.resultado(QStringLiteral("D6")), 533.3);
    // 2501 is D2 * 2. The sum is spelled out in the formula's own order because the comparison is
    // exact, without a tolerance.
    EXPECT_EQ(libro.resultado(QStringLiteral("D7")), 1599.75 + 533.3 - 2501);
    EXPECT_EQ(libro.resultado(QStringLiteral("D8")), std::nullopt);  // a text in arithmetic
    EXPECT_EQ(libro.resultado(QStringLiteral("D9")), std::nullopt);  // circular
    EXPECT_EQ(libro.resultado(QStringLiteral("D11")), std::nullopt); // stored without a result
    // A cell never written counts as 0, unlike a formula that cannot be computed, which gives no
    // result.
    EXPECT_EQ(libro.resultado(QStringLiteral("Z99")), 0.0);
}

TEST(ExcelTest, BordersMergesAlignmentsAndSizes)
{
    ExcelApp libro;
    // The last two arguments are the inside lines, horizontal first and then vertical. Here the
    // block gets its outline and vertical separators but no lines between rows.
    BordesRango(libro, QStringLiteral("B2:D4"), xl::Continuous, xl::Thin, xl::None, xl::Continuous);
    const ExcelStyle::Side fina{xl::Continuous, xl::Thin};
    // A side left at its defaults means no line.
    const ExcelStyle::Side ninguna;
    const ExcelStyle b2 = libro.cell(QStringLiteral("B2")).style;
    EXPECT_EQ(b2.left, fina);
    EXPECT_EQ(b2.top, fina);
    EXPECT_EQ(b2.right, fina);     // inside vertical line
    EXPECT_EQ(b2.bottom, ninguna); // no inside horizontal line
    // D4 is the lower right corner, so its right and bottom sides belong to the outline.
    const ExcelStyle d4 = libro.cell(QStringLiteral("D4")).style;
    EXPECT_EQ(d4.right, fina);
    EXPECT_EQ(d4.bottom, fina);
    BordeLado(libro, QStringLiteral("B6:D6"), xl::Continuous, xl::Medium, xl::EdgeBottom);
    // C6 lies in the middle of the range: an edge is drawn on all the cells along it, not just on
    // the corners.
    EXPECT_EQ(libro.cell(QStringLiteral("C6")).style.bottom, (ExcelStyle::Side{xl::Continuous, xl::Medium}));
    EXPECT_EQ(libro.cell(QStringLiteral("C6")).style.top, ninguna);

    CombinaCeldas(libro, QStringLiteral("A1:H1"), xl::Center, xl::Center);
    ASSERT_EQ(libro.merges().size(), 1);
    // The alignment is stored on the whole merged block, down to its last cell.
    EXPECT_EQ(libro.cell(QStringLiteral("H1")).style.horizontal, xl::Center);
    // Aligning part of a merged block unmerges it, as Excel's MergeCells = False does.
    AlineaRango(libro, QStringLiteral("C1"), xl::Left, xl::Bottom, true);
    EXPECT_TRUE(libro.merges().isEmpty());
    EXPECT_TRUE(libro.cell(QStringLiteral("C1")).style.wrap);

    ColorRango(libro, QStringLiteral("B8:C8"), 65535);
    EXPECT_TRUE(libro.cell(QStringLiteral("C8")).style.filled);
    EXPECT_EQ(libro.cell(QStringLiteral("C8")).style.fillColor, 65535u);
    FormatoNumero(libro, QStringLiteral("D:D"),
                  QStringLiteral("#,##0.00")); // whole column: existing cells only
    // D4 already exists because the borders above gave it a style, so the whole-column format
    // reaches it.
    EXPECT_EQ(libro.cell(QStringLiteral("D4")).style.numberFormat, QStringLiteral("#,##0.00"));
    AnchoColumna(libro, QStringLiteral("B1:D1"), 17);
    AltoRenglon(libro, QStringLiteral("A3"), 30);
    // Columns and rows count from 0 here: 2 is column C, inside B to D, and 4 is column E, outside
    // it. A width never set reads as -1. Likewise row index 2 is row 3, the one given height 30.
    EXPECT_DOUBLE_EQ(libro.columnWidth(2), 17);
    EXPECT_DOUBLE_EQ(libro.columnWidth(4), -1);
    EXPECT_DOUBLE_EQ(libro.rowHeight(2), 30);

    ConfiguraPagina(libro, true, false, xl::Landscape, xl::PaperLegal, 1, 1, QStringLiteral("$1:$5"));
    const ExcelPageSetup& p = libro.PageSetup();
    // Margins are kept in inches, so multiplying by 2.54 gives centimetres: 2.0 at the left and
    // 2.5 at the top. The small tolerance absorbs the rounding of the conversion.
    EXPECT_NEAR(p.leftMargin * 2.54, 2.0, 1e-6);
    EXPECT_NEAR(p.topMargin * 2.54, 2.5, 1e-6);
    EXPECT_EQ(p.headerMargin, 0);
    EXPECT_EQ(p.titleRows, QStringLiteral("$1:$5"));
}

TEST(ExcelTest, SavingNeverLeavesAHalfWrittenFile)
{
    ScriptedUi ui;
    ScopedUi instalado(&ui);
    QTemporaryDir dir;
    ExcelApp libro;
    TextoCelda(libro, QStringLiteral("A1"), QStringLiteral("dato"), 10, false, false, xl::None);

    // A folder that does not exist: a clear message and no file.
    const QString perdido = dir.filePath(QStringLiteral("no existe/Reporte.xls"));
    // SaveAs does not create the missing folder; it returns false and shows one message.
    EXPECT_FALSE(libro.SaveAs(perdido));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.lastMessage().text.startsWith(QStringLiteral("No se pudo guardar el libro de Excel en:")));
    EXPECT_TRUE(ui.lastMessage().text.contains(QStringLiteral("La carpeta no existe.")));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("ERROR"));

    // A folder in the way of the file: refused, the folder untouched.
    QDir(dir.path()).mkdir(QStringLiteral("Ocupado.xlsx"));
    EXPECT_FALSE(libro.SaveAs(dir.filePath(QStringLiteral("Ocupado.xlsx"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("Ocupado.xlsx"))).isDir());

    // A good path: the workbook is written as .xlsx, with nothing else left in the folder.
    ASSERT_TRUE(libro.SaveAs(dir.filePath(QStringLiteral("Reporte.xls"))));
    EXPECT_EQ(libro.savedPath(), QFileInfo(dir.filePath(QStringLiteral("Reporte.xlsx"))).absoluteFilePath());
    QFile archivo(libro.savedPath());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(archivo.read(2), QByteArray("PK")); // a zip package, as .xlsx files are
    // Hidden files are listed too, so a temporary file left by the saving would show up. The
    // folder Ocupado.xlsx does not appear because only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Reporte.xlsx")});
}

// A saved workbook is handed to the desktop's program; where there is none the clerk is told its
// name and folder, since otherwise nothing would show that it was written.
TEST(ExcelTest, AWorkbookNothingOpensIsNamedWithItsFolder)
{
    QTemporaryDir dir;
    const QString carpeta = dir.filePath(QStringLiteral("Reportes"));
    ASSERT_TRUE(QDir().mkpath(carpeta));
    // Both passes save to the same path, so the second also shows that an existing workbook can be
    // replaced.
    for (const bool hayPrograma : {true, false}) {
        SCOPED_TRACE(hayPrograma);
        ScriptedUi ui;
        ScopedUi instalado(&ui);
        if (!hayPrograma) ui.sinProgramaQueAbra();
        ExcelApp libro;
        TextoCelda(libro, QStringLiteral("A1"), QStringLiteral("dato"), 10, false, false, xl::None);
        ASSERT_TRUE(libro.SaveAs(QDir(carpeta).filePath(QStringLiteral("Presupuestos 2024.xlsx"))));
        // The workbook must be saved first, since it is the saved file that is handed to the
        // desktop.
        libro.Visible(true);
        // The attempt to open is recorded in both passes; the difference lies in what the clerk is
        // told.
        EXPECT_EQ(ui.openedFiles(), QStringList{libro.savedPath()});
        if (hayPrograma) {
            EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
            continue;
        }
        // The folder is shown as an absolute path with the platform's own separators, so the clerk
        // can find it.
        EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Se generó el archivo Presupuestos 2024.xlsx en ") +
                                             QDir::toNativeSeparators(QFileInfo(carpeta).absoluteFilePath())});
        EXPECT_EQ(ui.lastMessage().style, int(vbInformation));
    }
}

TEST(ExcelTest, ASpreadsheetProgramOpensTheWorkbookAndComputesIt)
{
    // Without the program there is nothing to compare with, so the test is skipped rather than
    // failed.
    if (ProgramaHojaCalculo().isEmpty()) GTEST_SKIP() << "LibreOffice no está instalado";
    QTemporaryDir dir;
    ExcelApp libro;
    libro.DisplayGridlines(false);
    TextoCelda(libro, QStringLiteral("B1:D1"), QStringLiteral("REPORTE DE INVERSIÓN"), 12, true, false, xl::None);
    CombinaCeldas(libro, QStringLiteral("B1:D1"), xl::Center, xl::Center);
    const QStringList importes = {QStringLiteral("1,250.50"), QStringLiteral("300"), QStringLiteral("49.25")};
    // Row i + 2 leaves row 1 to the title: labels go in C2 to C4 and amounts in D2 to D4, the
    // range that the formulas add up.
    for (int i = 0; i < importes.size(); ++i) {
        TextoCelda(libro, QStringLiteral("C%1").arg(i + 2), QStringLiteral("Obra %1").arg(i + 1), 10, false, false,
                   xl::None);
        TextoCelda(libro, QStringLiteral("D%1").arg(i + 2), importes.at(i), 10, false, false, xl::None);
    }
    TextoCelda(libro, QStringLiteral("C5"), QStringLiteral("SUMA"), 11, true, false, xl::None);
    TextoCelda(libro, QStringLiteral("D5"), QStringLiteral("=SUMA(D2:D4)"), 11, true, false, xl::None);
    TextoCelda(libro, QStringLiteral("D6"), QStringLiteral("=REDONDEAR(PROMEDIO(D2:D4);1)"), 10, false, false,
               xl::None);
    // The writer stores no result for SI, so only a real recalculation gives 7 here.
    TextoCelda(libro, QStringLiteral("D7"), QStringLiteral("=SI(D5>1000;7;3)"), 10, false, false, xl::None);
    // The format stops at D6, so D7 is shown as a plain 7 and not as 7.00.
    FormatoNumero(libro, QStringLiteral("D2:D6"), QStringLiteral("0.00"));
    BordesRango(libro, QStringLiteral("C2:D5"), xl::Continuous, xl::Thin, xl::Continuous, xl::Continuous);
    ConfiguraPagina(libro, true, false, xl::Landscape, xl::PaperLetter, 1, 1, QStringLiteral("$1:$1"));
    ASSERT_TRUE(libro.SaveAs(dir.filePath(QStringLiteral("Inversion.xls"))));

    const LibroLeido leido = LeeLibro(libro.savedPath(), dir.path());
    // This must hold before the rows are read; a failure prints the reader's own error.
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    const QString hoja = leido.primera();
    // Rows count from 0 and come as comma-separated text. Column A is empty, hence the leading
    // comma, and the merged title appears only in B, leaving C and D blank.
    EXPECT_EQ(leido.renglon(hoja, 0), QStringLiteral(",REPORTE DE INVERSIÓN,,"));
    EXPECT_EQ(leido.renglon(hoja, 4), QStringLiteral(",,SUMA,1599.75"));
    // The value is 533.3; the second decimal comes from the 0.00 format, which shows that formats
    // reach the file as well.
    EXPECT_EQ(leido.renglon(hoja, 5), QStringLiteral(",,,533.30"));
    EXPECT_EQ(leido.renglon(hoja, 6), QStringLiteral(",,,7"));
}

} // namespace
