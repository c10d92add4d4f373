// The works report windows driven offscreen by keyboard from their menu options: the works-by-
// contract report filtered by residence, program and contract, and the expense report typed
// segment by segment; each leaves its workbook in the program folder, read back here.
#include "obras_reportes_fixture.h"

#include "contracts/ui/ventanasreporteobra.h"
#include "controls/ui/stext.h"
#include "obras_ventanas_fixture.h"
#include "support/libro_leido.h"

#include <QLabel>

namespace talvero::test {
namespace {

using VentanasReporteObra = ConVentanas<ObrasReportesTest>;

// Opens report windows by their menu keys, fills them with key presses and starts each run with
// Alt+I. Typing goes to whichever box has the focus, so the tests assert the focus at the turning
// points before they go on. The Ui port collects messages and opened files, and the path of the
// finished workbook is taken from there. The last test replaces that port with one that looks at
// the window in the middle of the run.
TEST_F(VentanasReporteObra, WorksByContractFromTheKeyboard)
{
    registraTres();
    auto* v = abre<CorvifrmObrasXContratoReporte>("OBRCONTRATOREP", "CorvifrmObrasXContratoReporte");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("Reporte de Obras por Contrato"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtCuenta_0"));
    // Three Tabs pass the three account boxes empty, so the account does not filter this run.
    pulsa(Qt::Key_Tab);
    pulsa(Qt::Key_Tab);
    pulsa(Qt::Key_Tab);
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtCCosto_0"));
    // Leaving the box pads "1" to "01" and looks up the residence's name.
    llenaCaja(QStringLiteral("1"));
    EXPECT_EQ(v->marco->txtCCosto[0]->text(), QStringLiteral("01"));
    EXPECT_EQ(v->marco->lblResidencia->text(), QStringLiteral("RESIDENCIA REGIONAL NORTE"));
    llenaCaja(QStringLiteral("01"));
    EXPECT_EQ(v->marco->lblPrograma->text(), QStringLiteral("CONSERVACIÓN DE CARRETERAS"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("TxtContrato"));
    // Typed in lower case, the contract number must be turned to upper case by the box.
    llenaCaja(QStringLiteral("jc-op-001/2024"));
    EXPECT_EQ(v->marco->TxtContrato->text(), QStringLiteral("JC-OP-001/2024"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    pulsa(Qt::Key_I, Qt::AltModifier);

    ASSERT_EQ(ui.openedFiles().size(), 1) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(libros().size(), 1);
    // The run empties the account, cost-centre and contract filters for the next one.
    EXPECT_TRUE(v->marco->TxtContrato->text().isEmpty());
    EXPECT_TRUE(v->marco->lblPrograma->text().isEmpty());
    const LibroLeido leido = LeeLibro(ui.openedFiles().first(), carpeta.path());
    if (!leido.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    // One sheet, named after the program of the contract chosen.
    EXPECT_EQ(leido.nombres(), QStringList{QStringLiteral("CONSERVACIÓN DE CARRETERAS")});
    const QString h = leido.primera();
    EXPECT_EQ(leido.celda(h, QStringLiteral("C14")), QStringLiteral("JC-OP-001/2024"));
    // The contract's balance after its movements: 1,000 plus the enlargement of 100 less the
    // payment of 300.
    EXPECT_EQ(leido.celda(h, QStringLiteral("L16")), QStringLiteral("800.00"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("J19")), QStringLiteral("TOTAL"));
    // The total equals that one balance. Contract C shares the account and cost centre, so its 400
    // would show here if the contract filter failed.
    EXPECT_EQ(leido.celda(h, QStringLiteral("L19")), QStringLiteral("800.00"));

    // Escape closes the window, after which the dispatcher must no longer find it by name.
    pulsa(Qt::Key_Escape);
    asienta();
    EXPECT_EQ(Despachador::VentanaAbierta(QStringLiteral("CorvifrmObrasXContratoReporte")), nullptr);
}

TEST_F(VentanasReporteObra, ExpenseReportFromTheKeyboard)
{
    registraTres();
    auto* v = abre<CorvifrmReporteGastos>("REPGASTOS", "CorvifrmReporteGastos");
    ASSERT_NE(v, nullptr);
    // The sizes are asserted because the boxes are indexed directly below.
    ASSERT_EQ(v->txtCuenta.size(), 3);
    ASSERT_EQ(v->txtCCosto.size(), 3);
    ASSERT_EQ(QApplication::focusWidget(), v->txtCuenta[0]);
    for (const char* texto : {"6100", "6151", "1"})
        llenaCaja(QString::fromLatin1(texto));
    EXPECT_EQ(v->txtCuenta[2]->text(), QStringLiteral("001"));
    EXPECT_EQ(v->lblCuenta->text(), QStringLiteral("CARRETERAS ESTATALES"));
    ASSERT_EQ(QApplication::focusWidget(), v->txtCCosto[0]);
    // Only residence and program are typed; the Tab below passes the third box empty, which makes
    // the cost centre "01 01".
    for (const char* texto : {"1", "1"})
        llenaCaja(QString::fromLatin1(texto));
    pulsa(Qt::Key_Tab);
    EXPECT_EQ(v->lblCCosto->text(), QStringLiteral("CONSERVACIÓN DE CARRETERAS"));
    ASSERT_EQ(nombreFoco(), QStringLiteral("TxtAcuerdo"));
    // Typed in lower case and read back in upper case, from the saved row and from the workbook.
    for (const char* texto : {"acuerdo 12", "obra publica", "of-dg-115"})
        llenaCaja(QString::fromLatin1(texto));
    ASSERT_EQ(nombreFoco(), QStringLiteral("txtFechaIni"));
    // The two empty texts step over boxes without filling them, and FechaFinRep is expected to be
    // null below.
    for (const char* texto : {"15/03/2024", "30/09/2024", "", "", "12500.50"})
        llenaCaja(QString::fromLatin1(texto));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    pulsa(Qt::Key_I, Qt::AltModifier);

    ASSERT_EQ(ui.openedFiles().size(), 1) << ui.messages().join(u'|').toStdString();
    // Only the start of the name is compared, since the time of the run follows the parenthesis.
    EXPECT_TRUE(QFileInfo(ui.openedFiles().first())
                    .fileName()
                    .startsWith(QStringLiteral("REP DE GASTOS 6100 6151 001 - 01 01 (")));
    // The run also leaves the heading data saved, keyed by the account and the short cost centre
    // "01 01".
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT Acuerdo, Ministrado, FechaFinRep FROM COM_CorviDatosRepGastos "
                                    "WHERE Cuenta = ? AND CCostos = ?"),
                     {kCuenta, QStringLiteral("01 01")});
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(MenuModulo::NzTexto(rs.value(0)), QStringLiteral("ACUERDO 12"));
    EXPECT_EQ(MenuModulo::NzDecimal(rs.value(1)).rounded(2), importe("12500.50"));
    EXPECT_TRUE(rs.value(2).isNull());
    const LibroLeido leido = LeeLibro(ui.openedFiles().first(), carpeta.path());
    if (!leido.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(leido.leido()) << leido.error.toStdString();
    const QString h = leido.primera();
    EXPECT_EQ(leido.celda(h, QStringLiteral("B5")),
              QStringLiteral("PROGRAMA/C.COSTO 01 01 - CONSERVACIÓN DE CARRETERAS"));
    EXPECT_EQ(leido.celda(h, QStringLiteral("B7")), QStringLiteral("TIPO DE INVERSION: OBRA PUBLICA"));
    // Row 12 holds the group heading, so the first budget line is on 13.
    EXPECT_EQ(leido.celda(h, QStringLiteral("B13")), QStringLiteral("6100 6151 001"));
}

// The Ui port of the tests that also notes what the filter frame's labels show when the run
// reports its first step.
class UiQueMiraEtiquetas : public ScriptedUi {
public:
    // Keeps only the pointer, so the window's frame must outlive this object.
    explicit UiQueMiraEtiquetas(const MarcoFiltrosObra* marco) : marco_(marco) {}
    bool progressStep(int value, const QString& text) override
    {
        // Only the first step is noted: the list then holds three texts, even if they are blank,
        // and is no longer empty. Later steps cannot overwrite it.
        if (vistas.isEmpty())
            vistas = {marco_->lblCuenta->text(), marco_->lblResidencia->text(), marco_->lblPrograma->text()};
        // The base still handles the step, and its answer decides whether the run goes on.
        return ScriptedUi::progressStep(value, text);
    }
    // Account, residence and program, in that order.
    QStringList vistas;

private:
    const MarcoFiltrosObra* marco_;
};

TEST_F(VentanasReporteObra, AuthorisedBudgetNamesItsFirstRowWhileItRuns)
{
    registraTres();
    auto* v = abre<CorvifrmObrasXContratoPttoAutorizado>("PPTOAUT", "CorvifrmObrasXContratoPttoAutorizado");
    ASSERT_NE(v, nullptr);
    // Created after the window, whose frame it needs.
    UiQueMiraEtiquetas espia(v->marco);
    {
        // The replacement port is limited to this block and the run happens inside it, so opened
        // files and messages are read from espia and not from ui.
        ScopedUi puerto(&espia);
        pulsa(Qt::Key_I, Qt::AltModifier);
    }
    ASSERT_EQ(espia.openedFiles().size(), 1) << espia.messages().join(u'|').toStdString();
    // No filter was typed, so these names can only have been put there by the run itself.
    EXPECT_EQ(espia.vistas,
              (QStringList{QStringLiteral("CARRETERAS ESTATALES"), QStringLiteral("RESIDENCIA REGIONAL NORTE"),
                           QStringLiteral("CONSERVACIÓN DE CARRETERAS")}));
    // Emptied again for the next run.
    EXPECT_TRUE(v->marco->lblCuenta->text().isEmpty());
    EXPECT_TRUE(v->marco->lblPrograma->text().isEmpty());
}

} // namespace
} // namespace talvero::test
