// The works workbooks: which rows the filters select and in what order, the works sums of the
// authorised-budget report, the cells of the works-by-contract, investment and authorised-budget
// workbooks, each read back by a spreadsheet program, and a run that finds nothing or is
// cancelled writing no file.
#include "obras_reportes_fixture.h"

#include "core/platform/excel.h"
#include "support/libro_leido.h"
#include <QDir>
#include <QFileInfo>

namespace talvero::test {
namespace {

using FiltrosObra = Obras::FiltrosReporte;

// Folds each run of rows with one folio into a single entry, so rows 1, 1, 1, 3 give 1, 3. Only
// neighbours are folded: a folio that came back after another contract's rows would appear twice,
// which makes a contract split in the ordering fail the comparison.
QList<qint32> folios(const std::vector<Obras::Renglon>& renglones)
{
    QList<qint32> f;
    for (const Obras::Renglon& r : renglones)
        if (f.isEmpty() || f.last() != r.folio) f << r.folio;
    return f;
}

TEST_F(ObrasReportesTest, FiltersReadActiveRowsWithTypedValuesBound)
{
    const Contratos k = registraTres();
    struct Caso {
        const char* nombre;
        FiltrosObra f;
        QList<qint32> esperados;
    };
    // Takes a pointer to member, so each case sets one field and leaves the others at their
    // defaults; a wrong result then points to that one filter.
    auto con = [](auto campo, const char* valor) {
        FiltrosObra f;
        f.*campo = QString::fromUtf8(valor);
        return f;
    };
    // A and C belong to program 01 and B to 02, so the expected order keeps a program's contracts
    // together instead of following the letters. The fund with quotes must match as plain text:
    // spliced into the statement, its OR would hold for every row and the list would not be empty.
    const QList<Caso> casos = {
        {"sin filtros: la cancelada no se lee", {}, {k.a, k.c, k.b}},
        {"contrato con blanco final", con(&FiltrosObra::contrato, "JC-OP-001/2024 "), {k.a}},
        {"contratista por sus primeros 10", con(&FiltrosObra::contratista, "CONSTRUCTORES UNIDOS"), {k.a, k.b}},
        {"apóstrofo en el contratista", con(&FiltrosObra::contratista, "PAVIMENTOS O'H"), {k.c}},
        {"cuenta completa", con(&FiltrosObra::cuenta, "6100 6151 002"), {k.b}},
        {"cuenta de un solo nivel: sólo esa cuenta exacta", con(&FiltrosObra::cuenta, "6100"), {}},
        {"programa", con(&FiltrosObra::programa, "02"), {k.b}},
        {"residencia", con(&FiltrosObra::residencia, "01"), {k.a, k.c, k.b}},
        {"fondo con apóstrofo", con(&FiltrosObra::fondo, "FAF' OR '1'='1"), {}},
    };
    // Each filter runs with the contract rows alone (true) and with the movements added (false).
    // Since folios folds a contract's rows, both readings must give the same list.
    for (const Caso& c : casos) {
        EXPECT_EQ(folios(Obras::RenglonesReporte(gCnn, c.f, true)), c.esperados) << c.nombre;
        EXPECT_EQ(folios(Obras::RenglonesReporte(gCnn, c.f, false)), c.esperados) << c.nombre;
    }

    // A contract with its movements: the contract row first, then the movements by date.
    FiltrosObra f;
    // The filter leaves contract A alone, which has a registration, one enlargement and one
    // payment.
    f.contrato = QStringLiteral("JC-OP-001/2024");
    QStringList tipos;
    for (const Obras::Renglon& r : Obras::RenglonesReporte(gCnn, f, false))
        tipos << r.tipoObra;
    // The extra parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    EXPECT_EQ(tipos, (QStringList{QStringLiteral("ALTA"), QStringLiteral("AM"), QStringLiteral("PG")}));
}

TEST_F(ObrasReportesTest, WorksSumsCountActiveRowsOnly)
{
    const Contratos k = registraTres();
    EXPECT_TRUE(movimiento(k.a, Obras::tipo::Reduccion, "20", QDate(2024, 6, 1)).hecho());
    // The result is kept because its internal folio is what BajaCambio needs to cancel this
    // reduction and leave the earlier one of 20 active.
    const Obras::Escritura rd = movimiento(k.a, Obras::tipo::Reduccion, "30", QDate(2024, 6, 2));
    ASSERT_TRUE(rd.hecho());
    ASSERT_TRUE(Obras::BajaCambio(gCnn, k.a, rd.folioInterno, contexto()).hecho());
    // D (500) on the same account and cost centre is cancelled: only A and C count.
    EXPECT_EQ(Obras::ImporteObra(gCnn, kCuenta, kCCosto), importe("1400"));
    // The 1,400 above is A's 1,000 plus C's 400; A's enlargement of 100 is not part of it and is
    // summed by its own function.
    EXPECT_EQ(Obras::ImporteAmpliacionObra(gCnn, kCuenta, kCCosto), importe("100"));
    // The cancelled 30 is left out; counting it would give 50.
    EXPECT_EQ(Obras::ImporteReduccionObra(gCnn, kCuenta, kCCosto), importe("20"));
    // Keys with nothing to add must give a zero Decimal, so that callers can go on adding without
    // testing for an empty sum.
    EXPECT_EQ(Obras::ImporteObra(gCnn, kCuentaSupervision, kCCosto), Decimal());
    EXPECT_EQ(Obras::ImporteReduccionObra(gCnn, kCuenta2, kCCosto2), Decimal());
}

TEST_F(ObrasReportesTest, WorksByContractGivesASheetPerProgramWithRunningBalances)
{
    registraTres();
    // The movements are read too (false), because this workbook prints each one on its own row
    // under its contract.
    const auto renglones = Obras::RenglonesReporte(gCnn, {}, false);
    ExcelApp x;
    ASSERT_TRUE(Obras::LlenaObrasPorContrato(x, renglones, QDate(2024, 7, 1)));
    // Three active contracts but two programs, hence two sheets, in the order in which the rows
    // bring the programs.
    ASSERT_EQ(x.SheetsCount(), 2);
    EXPECT_EQ(x.SheetName(0), QStringLiteral("CONSERVACIÓN DE CARRETERAS"));
    EXPECT_EQ(x.SheetName(1), QStringLiteral("CAMINOS RURALES"));

    // Going through a const reference makes the lambdas use the const members, so reading a cell
    // here cannot change the workbook.
    const auto& xc = x;
    auto texto = [&](const char* c) { return xc.cell(QString::fromLatin1(c)).text; };
    // A cell with no result reads as -1, which no expectation below uses, so a missing number
    // fails instead of passing for a zero.
    auto valor = [&](const char* c) { return xc.resultado(QString::fromLatin1(c)).value_or(-1); };
    // The lambdas name a cell but no sheet, so the sheet has to be selected before they are used.
    x.SheetsSelect(0);
    // A from row 14: its amount, the enlargement, the payment, each with its balance.
    EXPECT_EQ(texto("C14"), QStringLiteral("JC-OP-001/2024"));
    EXPECT_EQ(valor("E14"), 1000);
    EXPECT_EQ(valor("L14"), 1000);
    EXPECT_EQ(texto("D15"), QStringLiteral("AMPLIACION"));
    EXPECT_EQ(valor("E15"), 100);
    EXPECT_EQ(valor("L15"), 1100);
    EXPECT_EQ(valor("K16"), 300);
    // The balance in L runs down the contract's rows: 1,000, then 1,000 + 100 = 1,100, then 1,100
    // - 300 = 800.
    EXPECT_EQ(valor("L16"), 800);
    EXPECT_EQ(texto("J17"), QStringLiteral("SUMA"));
    // C two rows after A's subtotal.
    EXPECT_EQ(texto("C19"), QStringLiteral("JC-OP-003/2024"));
    // C has no movements, so its only row is 19 and its subtotal follows at once on 20; the total
    // leaves one blank row and falls on 22.
    EXPECT_EQ(texto("J20"), QStringLiteral("SUMA"));
    EXPECT_EQ(texto("J22"), QStringLiteral("TOTAL"));

    // The checks above need only the workbook in memory, so they have already run on a machine
    // where the reading back is skipped.
    ASSERT_TRUE(x.SaveAs(carpeta.filePath(QStringLiteral("obras.xlsx"))));
    const LibroLeido leido = LeeLibro(x.savedPath(), carpeta.path());
    // A missing program skips the rest, while a program that is there but cannot read the file
    // fails on the next line; the order of the two checks keeps those outcomes apart.
    if (!leido.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    EXPECT_EQ(leido.hojas.size(), 2);
    const QString h = QStringLiteral("CONSERVACIÓN DE CARRETERAS");
    ASSERT_TRUE(leido.hojas.contains(h)) << leido.nombres().join(u'|').toStdString();
    EXPECT_EQ(leido.celda(h, QStringLiteral("B1")), QStringLiteral("JUNTA DE CAMINOS DEL ESTADO DE CORVINA"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B4")), QStringLiteral("OBRAS POR CONTRATO"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B6")), QStringLiteral("PROGRAMA: CONSERVACIÓN DE CARRETERAS"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("K11")), QStringLiteral("IMPORTE"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("G10")), QStringLiteral("AUTORIZACION DE PAGO"));
    // Contract amounts and enlargements: 1,000 + 100 + 400.
    EXPECT_EQ(leido.celda(h, QStringLiteral("E12")), QStringLiteral("1,500.00"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("K17")), QStringLiteral("300.00"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("L16")), QStringLiteral("800.00"));
    // TOTAL: the payments, and the amounts less them.
    EXPECT_EQ(leido.celda(h, QStringLiteral("K22")), QStringLiteral("300.00"));
    // 1,500.00 of contract amounts and enlargements less 300.00 paid.
    EXPECT_EQ(leido.celda(h, QStringLiteral("L22")), QStringLiteral("1,200.00"));
    // Each sheet starts its contracts again at row 14, here with B's 250.
    EXPECT_EQ(leido.celda(QStringLiteral("CAMINOS RURALES"), QStringLiteral("E14")), QStringLiteral("250.00"));
}

// The investment and authorised-budget reports share their grouping: two contracts of program
// 01 and one of 02 put the headings at 14 and 21, the sums at 19 and 24 and the total at 26.
TEST_F(ObrasReportesTest, InvestmentAndAuthorisedBudgetGroupByProgram)
{
    registraTres();
    // The row is keyed by the supervision account and the cost centre and goes in before the
    // report is built; J16 below expects its 5,000.
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_CorviDatosRepGastos (Cuenta, CCostos, Ministrado) VALUES (?, ?, 5000)"),
        {kCuentaSupervision, kCCosto});
    FiltrosObra f;
    // The report date is what the heading in B5 spells out, so it is fixed here instead of
    // following the clock.
    f.fechaReporte = QDate(2024, 7, 1);
    // One row per contract, without movements: these reports print totals, not a history.
    const auto renglones = Obras::RenglonesReporte(gCnn, f, true);

    ExcelApp inversion;
    ASSERT_TRUE(Obras::LlenaInversion(inversion, gCnn, renglones, f));
    ExcelApp autorizado;
    ASSERT_TRUE(Obras::LlenaPresupuestoAutorizado(autorizado, gCnn, renglones, f));
    // Each contract takes two lines, works and supervision: A on 15 and 16, C on 17 and 18, the
    // sum on 19. The second program starts again with its heading on 21, B on 22 and 23, and the
    // sum on 24.
    for (const ExcelApp* x : {&inversion, &autorizado}) {
        EXPECT_EQ(x->cell(QStringLiteral("D14")).text, QStringLiteral("CONSERVACIÓN DE CARRETERAS"));
        EXPECT_EQ(x->cell(QStringLiteral("D15")).text, QStringLiteral("REHABILITACIÓN DEL TRAMO ALAMEDA - SAN FELIPE"));
        EXPECT_EQ(x->cell(QStringLiteral("D16")).text, QStringLiteral(" - Supervisión (Gastos Indirectos )"));
        EXPECT_EQ(x->cell(QStringLiteral("G16")).text, QStringLiteral("SUPERVISION"));
        EXPECT_EQ(x->cell(QStringLiteral("G15")).text, QStringLiteral("CONTRATO"));
        EXPECT_EQ(x->cell(QStringLiteral("H19")).text, QStringLiteral("SUMA"));
        EXPECT_EQ(x->cell(QStringLiteral("D21")).text, QStringLiteral("CAMINOS RURALES"));
        EXPECT_EQ(x->cell(QStringLiteral("H24")).text, QStringLiteral("SUMA"));
        EXPECT_EQ(x->cell(QStringLiteral("H26")).text, QStringLiteral("TOTAL"));
    }

    ASSERT_TRUE(inversion.SaveAs(carpeta.filePath(QStringLiteral("inversion.xlsx"))));
    ASSERT_TRUE(autorizado.SaveAs(carpeta.filePath(QStringLiteral("autorizado.xlsx"))));
    const LibroLeido inv = LeeLibro(inversion.savedPath(), carpeta.path());
    // This one check serves both workbooks; the second reading below goes straight to whether the
    // file was read.
    if (!inv.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(inv.leido()) << inv.error.toStdString();
    const QString h = inv.primera();
    EXPECT_EQ(inv.celda(h, QStringLiteral("B4")), QStringLiteral(" REPORTE DE INVERSION "));
    EXPECT_EQ(inv.celda(h, QStringLiteral("B5")), QStringLiteral("AL 1 DE JULIO DE 2024"));
    EXPECT_EQ(inv.celda(h, QStringLiteral("J10")), QStringLiteral("IMPORTE \nMINISTRADO"));
    // The works line releases what it approves: nothing left to release.
    EXPECT_EQ(inv.celda(h, QStringLiteral("K15")), QStringLiteral("0.00"));
    // The supervision line's released amount comes from the expense report's row.
    EXPECT_EQ(inv.celda(h, QStringLiteral("J16")), QStringLiteral("5,000.00"));
    // C's supervision line shows the same 5,000 as A's, since both contracts share the cost centre
    // and so the one row inserted above.
    EXPECT_EQ(inv.celda(h, QStringLiteral("J18")), QStringLiteral("5,000.00"));

    const LibroLeido aut = LeeLibro(autorizado.savedPath(), carpeta.path());
    ASSERT_TRUE(aut.leido()) << aut.error.toStdString();
    const QString a = aut.primera();
    EXPECT_EQ(aut.celda(a, QStringLiteral("B3")), QStringLiteral(" REPORTE DE PRESUPUESTO AUTORIZADO "));
    EXPECT_EQ(aut.celda(a, QStringLiteral("J12")), QStringLiteral("AMPLIACION"));
    // A and C share account and cost centre: both lines show their sums, 1,400 + 100.
    EXPECT_EQ(aut.celda(a, QStringLiteral("I15")), QStringLiteral("1,400.00"));
    EXPECT_EQ(aut.celda(a, QStringLiteral("J15")), QStringLiteral("100.00"));
    EXPECT_EQ(aut.celda(a, QStringLiteral("L15")), QStringLiteral("1,500.00"));
    EXPECT_EQ(aut.celda(a, QStringLiteral("I17")), QStringLiteral("1,400.00"));
    // The sum adds the lines as printed: 1,400 for A and 1,400 for C.
    EXPECT_EQ(aut.celda(a, QStringLiteral("I19")), QStringLiteral("2,800.00"));
    EXPECT_EQ(aut.celda(a, QStringLiteral("I24")), QStringLiteral("250.00"));
    // 2,800 for program 01 plus 250 for program 02.
    EXPECT_EQ(aut.celda(a, QStringLiteral("I26")), QStringLiteral("3,050.00"));
    // 1,500 + 1,500 + 250: the enlargement shown on A's and on C's line is included in each.
    EXPECT_EQ(aut.celda(a, QStringLiteral("L26")), QStringLiteral("3,250.00"));
}

TEST_F(ObrasReportesTest, OnlySupervisionWritesOneLinePerContract)
{
    registraTres();
    FiltrosObra f;
    // With this flag a contract takes one line instead of two, so A and C fill 15 and 16 and the
    // sum moves up from 19 to 17.
    f.soloSupervision = true;
    f.programa = QStringLiteral("01");
    ExcelApp x;
    ASSERT_TRUE(Obras::LlenaPresupuestoAutorizado(x, gCnn, Obras::RenglonesReporte(gCnn, f, true), f));
    EXPECT_EQ(x.cell(QStringLiteral("C15")).text, QStringLiteral("OB-0117"));
    EXPECT_EQ(x.cell(QStringLiteral("D15")).text, QStringLiteral("SUPERVISIÓN EXTERNA"));
    EXPECT_EQ(x.cell(QStringLiteral("H17")).text, QStringLiteral("SUMA"));
    // The cell's text is the formula itself, not its value. Its range must cover exactly the two
    // contract lines and leave out the heading on 14.
    EXPECT_EQ(x.cell(QStringLiteral("I17")).text, QStringLiteral("=SUM(I15:I16)"));
    EXPECT_EQ(x.cell(QStringLiteral("H19")).text, QStringLiteral("TOTAL"));
}

// A run on a desktop with no spreadsheet program names the workbook and its folder.
TEST_F(ObrasReportesTest, AWorkbookNothingOpensIsNamedWithItsFolder)
{
    registraTres();
    ui.sinProgramaQueAbra();
    const Obras::ResultadoReporte r =
        Obras::GeneraReporteObra(gCnn, Obras::ReporteObra::Inversion, {}, QStringLiteral("Reporte"),
                                 QDateTime(QDate(2024, 7, 1), QTime(9, 5, 7)));
    // Failing to open the file does not turn the run into a failure: the workbook is saved and the
    // outcome says so.
    ASSERT_EQ(r.fin, Obras::FinReporte::Guardado) << ui.messages().join(u'|').toStdString();
    const QFileInfo archivo(r.archivo);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Se generó el archivo ") + archivo.fileName() +
                                         QStringLiteral(" en ") + QDir::toNativeSeparators(archivo.absolutePath())});
    // The run chooses the folder itself, so the test deletes the file by the path it returned.
    QFile::remove(r.archivo);
}

TEST_F(ObrasReportesTest, ARunSavesOpensOrWritesNothing)
{
    registraTres();
    // A fixed time makes the file names predictable: 9:05:07 becomes 090507, with the hour padded
    // to two digits.
    const QDateTime ahora(QDate(2024, 7, 1), QTime(9, 5, 7));
    struct Caso {
        Obras::ReporteObra reporte;
        const char* archivo;
    };
    for (const Caso& c :
         {Caso{Obras::ReporteObra::PorContrato, "OBRAS POR CONTRATO 01 Jul 2024 090507.xlsx"},
          Caso{Obras::ReporteObra::Inversion, "REPORTE DE INVERSION AL 1 de Julio de 2024 - 090507.xlsx"},
          Caso{Obras::ReporteObra::PresupuestoAutorizado,
               "REPORTE DE PRESUPUESTO AUTORIZADO AL 1 de Julio de 2024 - 090507.xlsx"}}) {
        // Clears what the previous report left, so that the list of opened files can be compared
        // with this run's file alone.
        ui.clear();
        const Obras::ResultadoReporte r =
            Obras::GeneraReporteObra(gCnn, c.reporte, {}, QStringLiteral("Reporte"), ahora);
        EXPECT_EQ(r.fin, Obras::FinReporte::Guardado) << ui.messages().join(u'|').toStdString();
        EXPECT_EQ(QFileInfo(r.archivo).fileName(), QString::fromUtf8(c.archivo));
        EXPECT_EQ(ui.openedFiles(), QStringList{r.archivo});
        QFile::remove(r.archivo);
    }

    // Nothing matches: the message under the window's caption, no file.
    ui.clear();
    // A contract number that no row has, so the run ends before there is anything to write.
    FiltrosObra nada;
    nada.contrato = QStringLiteral("NO EXISTE");
    EXPECT_EQ(Obras::GeneraReporteObra(gCnn, Obras::ReporteObra::Inversion, nada,
                                       QStringLiteral("Reporte de Inversion"), ahora)
                  .fin,
              Obras::FinReporte::SinDatos);
    EXPECT_EQ(ui.lastMessage().text, Obras::kSinInformacion);
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Reporte de Inversion"));

    // Cancelled at the second row: no file, nothing opened.
    ui.clear();
    ui.cancelProgressAt(2);
    EXPECT_EQ(Obras::GeneraReporteObra(gCnn, Obras::ReporteObra::PorContrato, {}, QStringLiteral("Reporte"), ahora).fin,
              Obras::FinReporte::Cancelado);
    // The loop above deleted its own workbooks, so none of them can be mistaken here for one left
    // by the cancelled run.
    EXPECT_TRUE(libros().isEmpty());
    EXPECT_TRUE(ui.openedFiles().isEmpty());
}

} // namespace
} // namespace talvero::test
