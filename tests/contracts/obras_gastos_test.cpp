// The expense report: the heading data row kept per account and cost centre, the budget lines of
// the stand-in accounting database grouped by budget item, the sums of a run without lines, a
// failed line run once more after a lost connection answered Yes, and the workbook read back.
#include "obras_reportes_fixture.h"

#include "core/db/dberror.h"
#include "core/platform/excel.h"
#include "core/sesion/parametros.h"
#include "support/libro_leido.h"

namespace talvero::test {
namespace {

// Checks the expense report from its parts up to the finished workbook: the saved heading data,
// the titles and group keys, the budget lines, then whole runs of Obras::ReporteGastos. Most input
// comes from datos(), which turns account and cost-centre segments into the filter that the
// lookups and Genera() take. The company name and the Parametros levels are globals that steer
// grouping and line selection, so SetUp() and the tests set them before the calls that depend on
// them. Genera() gives back an outcome and a file path, and the outcome is checked before the file
// is read.
class ObrasGastosTest : public ObrasReportesTest {
protected:
    void SetUp() override
    {
        // The base goes first: it loads the accounting database and points the program folder at
        // the temporary one where the workbooks are written.
        ObrasReportesTest::SetUp();
        // The budget item is the account's second segment, a product line.
        Parametros.EMP_PttosNivelPartidaenCuenta = 2;
        Parametros.EMP_PttosNivelSubLineaenCuenta = 2;
        // This row gives 6100 its title; 6200 gets none, so the titles test can see the fallback
        // text.
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (6100, 'INVERSIÓN PÚBLICA')"));
    }

    // Fills the segment lists and the joined texts from the same arguments, so the two cannot
    // disagree: {"6100", "6151"} also gives the account "6100 6151". Leaving out the cost centre
    // gives an empty list and an empty text.
    static Obras::DatosGastos datos(const QStringList& cuenta, const QStringList& ccosto = {})
    {
        Obras::DatosGastos d;
        d.segmentosCuenta = cuenta;
        d.segmentosCCosto = ccosto;
        // Trimming drops the spaces that blank trailing segments would leave: {"6100", "", ""}
        // becomes "6100".
        d.cuenta = cuenta.join(u' ').trimmed();
        d.ccosto = ccosto.join(u' ').trimmed();
        d.nombreCuenta = QStringLiteral("INVERSIÓN PÚBLICA");
        d.acuerdo = QStringLiteral("ACUERDO 12/2024");
        d.tipoInversion = QStringLiteral("OBRA PÚBLICA");
        d.oficioAutorizacion = QStringLiteral("OF-DG-115/2024");
        d.fechaIni = QDate(2024, 3, 15);
        d.fechaFin = QDate(2024, 9, 30);
        d.ministrado = importe("12500.50");
        d.fechaImpresion = QDate(2024, 7, 1);
        return d;
    }
};

TEST_F(ObrasGastosTest, TheHeadingDataRowIsWrittenOncePerAccountAndCostCentre)
{
    Obras::DatosGastos d = datos({QStringLiteral("6100"), QStringLiteral("6107"), QStringLiteral("001")},
                                 {QStringLiteral("01"), QStringLiteral("01"), QStringLiteral("001")});
    // A null start date must come back as kSinFecha, checked below.
    d.fechaIni = QDate();
    // The apostrophe must survive the trip through SQL, and the two trailing spaces must be gone
    // when the text is read back.
    d.acuerdo = QStringLiteral("ACUERDO O'HARA  ");
    Obras::GuardaDatosRepGastos(gCnn, d);
    // Same account and cost centre with another amount: the second save must replace the first,
    // leaving one row with 5,000 instead of 12,500.50.
    d.ministrado = importe("5000");
    Obras::GuardaDatosRepGastos(gCnn, d);
    // With a single row MAX returns that row's own value, so one query checks both the count and
    // the contents.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT COUNT(*), MAX(Acuerdo), MAX(FechaIni), MAX(FechaFinRep) FROM "
                                    "COM_CorviDatosRepGastos"));
    EXPECT_EQ(MenuModulo::NzLargo(rs.value(0)), 1);
    EXPECT_EQ(MenuModulo::NzTexto(rs.value(1)), QStringLiteral("ACUERDO O'HARA"));
    EXPECT_EQ(MenuModulo::NzFecha(rs.value(2)).date(), Obras::kSinFecha);
    // datos() gives no closing date for the report period, and this column stays null instead of
    // taking kSinFecha as the start date does.
    EXPECT_TRUE(rs.value(3).isNull());
    // The investment report reads it by the cost centre's first 8 characters.
    EXPECT_EQ(Obras::ImporteMinistrado(gCnn, QStringLiteral("6100 6107 001"), QStringLiteral("01 01 001")),
              importe("5000"));
    // Cut to 8 characters this is "01 01 00", the same as for "01 01 001", so the extra segment
    // changes nothing.
    EXPECT_EQ(Obras::ImporteMinistrado(gCnn, QStringLiteral("6100 6107 001"), QStringLiteral("01 01 001 5")),
              importe("5000"));
    // "01 02 00" already differs in the program, so no row matches and the amount is zero.
    EXPECT_EQ(Obras::ImporteMinistrado(gCnn, QStringLiteral("6100 6107 001"), QStringLiteral("01 02 001")), Decimal());
}

TEST_F(ObrasGastosTest, TitlesAndGroupKeysFollowTheBudgetItemLevel)
{
    EXPECT_EQ(Obras::BuscaTituloPartida(gCnn, 6100), QStringLiteral("INVERSIÓN PÚBLICA"));
    EXPECT_EQ(Obras::BuscaTituloPartida(gCnn, 6200), QStringLiteral("No Registrado"));
    // Levels 0 and 1 look nothing up.
    Parametros.EMP_PttosNivelPartidaenCuenta = 1;
    EXPECT_EQ(Obras::BuscaTituloPartida(gCnn, 6100), QStringLiteral("No Registrado"));
    // Back to the fixture's level before the group keys are checked.
    Parametros.EMP_PttosNivelPartidaenCuenta = 2;

    // For the fixture's company the key is the first segment as a number.
    EXPECT_EQ(Obras::ClaveGrupo(QStringLiteral("6100 2110 001")), 6100);
    // The company name selects the other grouping. The base SetUp() writes the name again for the
    // next test.
    DBINSGRAL.CIANOM = QStringLiteral("ZORUMAS DE VELASMO");
    // Here the key is the second segment cut down to its thousand: 2110 gives 2000, and so does
    // 2610 below, which rounding to the nearest thousand would turn into 3000.
    EXPECT_EQ(Obras::ClaveGrupo(QStringLiteral("6100 2110 001")), 2000);
    EXPECT_EQ(Obras::ClaveGrupo(QStringLiteral("6100 2610 001")), 2000);
}

TEST_F(ObrasGastosTest, BudgetLinesFollowTheSegmentsAndTheCompanysBudgetKeys)
{
    // LineasPresupuesto() reads through this global connection, so it must be open before the
    // lambda is first called.
    ModContabilidad::AbreConexionContable();
    ASSERT_TRUE(gCnnContable.isOpen());
    // Writes each line as "account/cost centre" in the order returned, so the comparisons check
    // order and duplicates too. An account row without a cost centre ends in a bare slash.
    auto lineas = [](const Obras::DatosGastos& d) {
        QStringList l;
        for (const Obras::LineaPresupuesto& p : Obras::LineasPresupuesto(gCnnContable, d))
            l << p.cuenta + u'/' + p.ccosto;
        return l;
    };
    // Account and cost-centre rows together, every matching row kept.
    EXPECT_EQ(lineas(datos({QStringLiteral("6100"), QStringLiteral("6151"), QStringLiteral("001")})),
              (QStringList{QStringLiteral("6100 6151 001/"), QStringLiteral("6100 6151 001/01 01 001"),
                           QStringLiteral("6100 6151 001/01 01 001"), QStringLiteral("6100 6151 001/02 01 001")}));
    // A cost-centre segment reads the cost-centre rows alone.
    EXPECT_EQ(lineas(datos({QStringLiteral("6100"), QStringLiteral("6151")}, {QStringLiteral("02")})),
              QStringList{QStringLiteral("6100 6151 001/02 01 001")});
    // With this key on, only the rows without a cost centre come back. Two segments are given, so
    // 001 and 002 both match.
    Parametros.EMP_PttosValidarSoloCuenta = true;
    EXPECT_EQ(lineas(datos({QStringLiteral("6100"), QStringLiteral("6151")})),
              (QStringList{QStringLiteral("6100 6151 001/"), QStringLiteral("6100 6151 002/")}));
    // Switched off again, so the empty list below comes from the unknown account and not from this
    // key.
    Parametros.EMP_PttosValidarSoloCuenta = false;
    EXPECT_EQ(lineas(datos({QStringLiteral("9999")})), QStringList{});
    ModContabilidad::CierraConexionContable();
}

TEST_F(ObrasGastosTest, ARunWithoutLinesSumsZeroes)
{
    Obras::ReporteGastos reporte(gCnn);
    // The time is passed in so that the file name can be compared whole: 08:00:01 becomes
    // "080001". The empty cost centre leaves two spaces after the dash.
    const Obras::ResultadoReporte r =
        reporte.Genera(datos({QStringLiteral("9999")}), QStringLiteral("Reporte de Gastos"),
                       QDateTime(QDate(2024, 7, 1), QTime(8, 0, 1)));
    ASSERT_EQ(r.fin, Obras::FinReporte::Guardado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(QFileInfo(r.archivo).fileName(), QStringLiteral("REP DE GASTOS 9999 -  (01 Jul 2024 080001).xlsx"));
    const LibroLeido leido = LeeLibro(r.archivo, carpeta.path());
    // The skip comes after the outcome and file name checks, which therefore run without
    // LibreOffice as well.
    if (!leido.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    const QString h = leido.primera();
    // With no group above it, SUMA takes row 12, where the first group heading would stand, and
    // TOTAL follows two rows down.
    EXPECT_EQ(leido.celda(h, QStringLiteral("C12")), QStringLiteral("SUMA"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("D12")), QStringLiteral("0.00"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("C14")), QStringLiteral("TOTAL"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("G14")), QStringLiteral("0.00"));
}

TEST_F(ObrasGastosTest, TheWorkbookReadBack)
{
    // Commits 1,000 on 6100 6151 001 with cost centre 01 01 001, the only commitment this run can
    // find.
    registra("1000");
    Obras::ReporteGastos reporte(gCnn);
    const Obras::ResultadoReporte r =
        reporte.Genera(datos({QStringLiteral("6100"), QStringLiteral("6151")}), QStringLiteral("Reporte de Gastos"));
    ASSERT_EQ(r.fin, Obras::FinReporte::Guardado) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(ui.openedFiles(), QStringList{r.archivo});
    const LibroLeido leido = LeeLibro(r.archivo, carpeta.path());
    if (!leido.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    const QString h = leido.primera();
    EXPECT_EQ(leido.celda(h, QStringLiteral("B3")), QStringLiteral(" REPORTE DE GASTOS "));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B4")), QStringLiteral("CUENTA: 6100 6151 - INVERSIÓN PÚBLICA"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B8")), QStringLiteral("ACUERDO: ACUERDO 12/2024"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("G7")), QStringLiteral("15/Marzo/2024"));
    // Month and year come from the print date, 1 July 2024.
    EXPECT_EQ(leido.celda(h, QStringLiteral("B9")), QStringLiteral("FECHA: Julio 2024"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("F11")), QStringLiteral("COMPROMETIDO"));
    // One group (the account's first segment), its heading, the six budget rows of 6100 6151
    // (01 01 001 twice: its authorised and its modified row).
    EXPECT_EQ(leido.celda(h, QStringLiteral("B12")), QStringLiteral("6100"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("C12")), QStringLiteral("INVERSIÓN PÚBLICA"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B13")), QStringLiteral("6100 6151 001"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("C13")), QStringLiteral("CARRETERAS ESTATALES"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B17")), QStringLiteral("6100 6151 002"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B18")), QStringLiteral("6100 6151 002"));
    // The heading on row 12 and six lines on rows 13 to 18 put SUMA on 19 and TOTAL on 21.
    EXPECT_EQ(leido.celda(h, QStringLiteral("C19")), QStringLiteral("SUMA"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("C21")), QStringLiteral("TOTAL"));
    // The contract's 1,000 is committed on its account and cost centre: each of its budget rows
    // and the account's own row show it, and the sums count every line.
    for (const char* c : {"F13", "F14", "F15"})
        EXPECT_EQ(leido.celda(h, QString::fromLatin1(c)), QStringLiteral("1,000.00")) << c;
    // Row 16 is cost centre 02 01 001, which has no commitment.
    EXPECT_EQ(leido.celda(h, QStringLiteral("F16")), QStringLiteral("0.00"));
    // 1,000 on each of rows 13 to 15 and nothing on 16 to 18.
    EXPECT_EQ(leido.celda(h, QStringLiteral("F19")), QStringLiteral("3,000.00"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("F21")), QStringLiteral("3,000.00"));
    // With a single group its sum and the total must agree.
    EXPECT_EQ(leido.celda(h, QStringLiteral("G19")), leido.celda(h, QStringLiteral("G21")));
    EXPECT_FALSE(leido.celda(h, QStringLiteral("D19")).isEmpty());
}

// A line whose lookup loses the connection the first time.
class GastosConCaida : public Obras::ReporteGastos {
public:
    using ReporteGastos::ReporteGastos;
    // Counts every call, the failed ones included.
    int llamadas = 0;
    // How many calls, from the second on, still have to fail.
    int caidas = 1;

protected:
    Obras::ImportesLinea Importes(const Obras::LineaPresupuesto& linea) override
    {
        // The first call stops at the left operand and leaves caidas alone. With caidas at 1, call
        // 2 throws and call 3 goes through; with 2, calls 2 and 3 both throw. Swapping the
        // operands would use up a failure on the first call.
        if (++llamadas >= 2 && caidas-- > 0)
            throw db::DbError(db::native::ConnectionLost, QStringLiteral("se perdió la conexión"));
        return ReporteGastos::Importes(linea);
    }
};

TEST_F(ObrasGastosTest, ALostConnectionAnsweredYesRunsTheLineOnceMore)
{
    // This account has two budget lines, so the second call belongs to the second line.
    const Obras::DatosGastos d = datos({QStringLiteral("6100"), QStringLiteral("6151"), QStringLiteral("002")});
    {
        GastosConCaida reporte(gCnn);
        // Queued before the run, because the question comes up inside Genera().
        ui.answer(vbYes);
        const Obras::ResultadoReporte r = reporte.Genera(d, QStringLiteral("Reporte de Gastos"));
        EXPECT_EQ(r.fin, Obras::FinReporte::Guardado);
        EXPECT_EQ(reporte.llamadas, 3); // two lines, the second twice
        EXPECT_TRUE(ui.messages().join(u'|').contains(QStringLiteral("Se perdio la conexión")));
        // Removed so that the later blocks can expect an empty folder.
        QFile::remove(r.archivo);
    }
    {
        GastosConCaida reporte(gCnn);
        ui.clear();
        ui.answer(vbNo);
        EXPECT_EQ(reporte.Genera(d, QStringLiteral("Reporte de Gastos")).fin, Obras::FinReporte::Fallo);
        EXPECT_TRUE(libros().isEmpty());
    }
    {
        // Answered Yes and lost again: the run stops there.
        GastosConCaida reporte(gCnn);
        reporte.caidas = 2;
        ui.clear();
        ui.answer(vbYes);
        // A second Yes is at hand, so the failure comes from the limit of one retry and not from a
        // missing answer.
        ui.answer(vbYes);
        EXPECT_EQ(reporte.Genera(d, QStringLiteral("Reporte de Gastos")).fin, Obras::FinReporte::Fallo);
        EXPECT_TRUE(libros().isEmpty());
    }
    {
        Obras::ReporteGastos reporte(gCnn);
        ui.clear();
        // Cancelling at the first step has an outcome of its own, apart from Fallo, and leaves no
        // workbook saved or opened.
        ui.cancelProgressAt(1);
        EXPECT_EQ(reporte.Genera(d, QStringLiteral("Reporte de Gastos")).fin, Obras::FinReporte::Cancelado);
        EXPECT_TRUE(libros().isEmpty());
        EXPECT_TRUE(ui.openedFiles().isEmpty());
    }
}

} // namespace
} // namespace talvero::test
