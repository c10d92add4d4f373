// The budget reports per account and cost centre: which documents each one counts and in which
// column (cancelled ones, other dates, paid orders, exercised receipts), the segment boxes, the
// figures of the accounting database, the road board's procedure, their golden pages, the budget
// workbook read back by a spreadsheet program, and the windows walked by keyboard.
#include "../accounting/polizas_fixture.h"

#include "accounting/presupuesto.h"
#include "budget/procedures.h"
#include "budget/reportespresupuesto.h"
#include "budget/ui/frmsaldoscomprometidos.h"
#include "budget/ui/reportespresupuesto.h"
#include "core/platform/ui/grid.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/excel.h"
#include "core/platform/printer.h"
#include "core/sesion/session.h"
#include "support/golden.h"
#include "support/libro_leido.h"
#include "support/ventanas.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QDir>
#include <QFileInfo>

namespace talvero::test {
namespace {

namespace RP = ReportesPresupuesto;

// Checks the budget reports by writing documents and accounting figures, running a report and
// comparing what comes out. The same figures are read at several levels: the rows a query returns,
// the printed page against its golden copy, the cells of the workbook, and the windows driven by
// keys. Tests put their data and the settings in Parametros in place before they ask for a report,
// because the report reads them through gCnn and that global. Messages and opened files are
// collected in ui, and printed pages go through sPrinter.
class ReportesPresupuestoTest : public PolizasTest {
protected:
    void SetUp() override
    {
        PolizasTest::SetUp();
        registerBudgetProcedures();
        // The document lines of these tests use these three accounts. The names matter too: the
        // workbook test expects MATERIALES DE OFICINA beside the first one.
        conta->cuenta(QStringLiteral("5121 001 001"), QStringLiteral("MATERIALES DE OFICINA"));
        conta->cuenta(QStringLiteral("5122 001 001"), QStringLiteral("ALIMENTOS"));
        conta->cuenta(QStringLiteral("5261 001 001"), QStringLiteral("COMBUSTIBLES"));
    }

    // Writes the header and then its lines under the same folio. Each line is account, cost centre
    // and amount, all as text. In the committed report a blank status counts as committed, "A" as
    // exercised, and "B" leaves the receipt out.
    void recibo(int folio, const QDate& fecha, const char* estatus, const QList<std::array<const char*, 3>>& lineas)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_FechaComprometido, "
                                    "SPA_Estatus) VALUES (?, ?, ?)"),
                     {folio, dt(fecha), QString::fromLatin1(estatus)});
        for (const auto& l : lineas)
            gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, "
                                        "SPD_ImporteActual) VALUES (?, ?, ?, ?)"),
                         {folio, QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), v(l[2])});
    }
    // "T" moves the order's amount to the exercised column of the committed report, while "P"
    // leaves it in the committed one.
    void pagada(int orden, const char* estatus)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraPagada (PAG_FolioOC, PAG_Estatus) VALUES (?, ?)"),
                     {orden, QString::fromLatin1(estatus)});
    }

    // Receipts and orders of March 2024 in every state, with one of February outside the range.
    void documentos()
    {
        // One receipt with two accounts, so its lines must be split into separate report rows:
        // 1000.00 for 5121 and 50.50 for 5122.
        recibo(1, QDate(2024, 3, 4), "",
               {{{"5121 001 001", "01 001", "1000.00"}}, {{"5122 001 001", "01 001", "50.50"}}});
        recibo(2, QDate(2024, 3, 5), "A", {{{"5121 001 001", "01 001", "300.00"}}});
        recibo(3, QDate(2024, 3, 6), "B", {{{"5121 001 001", "01 001", "9999.00"}}}); // cancelled
        recibo(4, QDate(2024, 2, 28), "", {{{"5121 001 001", "01 001", "7777.00"}}}); // before the range
        // The last figure of a line is the one the report adds up: 580 and 116 here, not 500 and
        // 100.
        orden(10, QDate(2024, 3, 10),
              {{"P1", "5121 001 001", "01 001", "500", "580"}, {"P2", "5261 001 001", "02 001", "100", "116"}});
        orden(11, QDate(2024, 3, 11), {{"P1", "5121 001 001", "01 001", "200", "232"}});
        orden(12, QDate(2024, 3, 12), {{"P1", "5121 001 001", "01 001", "150", "174"}});
        orden(13, QDate(2024, 3, 13), {{"P1", "5121 001 001", "01 001", "800", "928"}},
              QStringLiteral("C")); // cancelled
        pagada(11, "T");
        pagada(12, "P"); // paid in part: still committed
    }

    ReportesCompras::Filtros filtros() const
    {
        // The dates are text, as the window's boxes hold them, in day/month/year order. The moment
        // in ahora is fixed so that a page compared with its golden copy does not depend on when
        // the test runs.
        ReportesCompras::Filtros f;
        f.fechaIni = QStringLiteral("01/03/2024");
        f.fechaFin = QStringLiteral("31/03/2024");
        f.ahora = QDateTime(QDate(2024, 4, 1), QTime(9, 30, 0));
        return f;
    }

    // The area's report shown by the named window (no window: an empty name).
    static DefinicionReporte definicionDe(QStringView ventana)
    {
        // The loop goes through the whole list, so a later match would replace an earlier one.
        // Callers assert on ventana before they build a window, because a name that is not found
        // leaves a default definition.
        DefinicionReporte definicion;
        for (const DefinicionReporte& d : DefinicionesReportesPresupuesto())
            if (d.ventana == ventana) definicion = d;
        return definicion;
    }

    // The budget workbook's window shown, its year typed and Imprimir pressed with Alt+I.
    static void libroPorTeclado(const QString& anio)
    {
        const DefinicionReporte definicion = definicionDe(u"frmReportePresupuestos");
        // A failed ASSERT leaves this helper but not the test that called it, so callers check
        // ui.openedFiles() afterwards.
        ASSERT_EQ(definicion.ventana, u"frmReportePresupuestos");
        VentanaReporteCompras w(definicion);
        muestraActiva(w);
        sText* caja = w.cajas.value(QStringLiteral("txtAnio"));
        caja->setFocus();
        // Selecting the text lets the typed year replace whatever the box already holds.
        caja->selectAll();
        llenaConTab(anio);
        pulsaTecla(Qt::Key_I, Qt::AltModifier);
    }

    static QString texto(const QList<RP::FilaCuenta>& filas)
    {
        // A row becomes "account|centre|amounts", with two decimals and a space between amounts,
        // and rows are joined with "; ". No rows give an empty string, which is what the 5999 case
        // of the committed report expects.
        QStringList l;
        for (const RP::FilaCuenta& f : filas) {
            QStringList importes;
            for (const Decimal& d : f.importes)
                importes << d.toString(2);
            l << f.cuenta + u'|' + f.ccosto + u'|' + importes.join(u' ');
        }
        return l.join(QStringLiteral("; "));
    }
};

TEST_F(ReportesPresupuestoTest, TheCommittedReportCountsLiveDocumentsOfTheRangeInTheirColumn)
{
    // For account 5121 the committed column is 1000 from receipt 1, 580 from order 10 and 174 from
    // order 12, which makes 1754. The exercised column is 300 from receipt 2 and 232 from order
    // 11, which makes 532. Their sum, 2286, is the third column.
    documentos();
    // Cases narrow by the first segment: "5121-5122" is a range that takes in both accounts, "02"
    // matches centre 02 001, and 5999 matches nothing.
    struct Caso {
        QStringList cuentas, ccostos;
        const char* esperado;
    } casos[] = {
        {{},
         {},
         "5121 001 001|01 001|1754.00 532.00 2286.00; 5122 001 001|01 001|50.50 0.00 50.50; "
         "5261 001 001|02 001|116.00 0.00 116.00"},
        {{"5121-5122"}, {}, "5121 001 001|01 001|1754.00 532.00 2286.00; 5122 001 001|01 001|50.50 0.00 50.50"},
        {{}, {"02"}, "5261 001 001|02 001|116.00 0.00 116.00"},
        {{"5999"}, {}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(texto(RP::Comprometido(gCnn, QDate(2024, 3, 1), QDate(2024, 3, 31), c.cuentas, c.ccostos)),
                  QString::fromLatin1(c.esperado))
            << c.cuentas.join(u',').toStdString() << " / " << c.ccostos.join(u',').toStdString();
}

TEST_F(ReportesPresupuestoTest, TheRequisitionsCountByAccountWithoutCancelledOnesOrOtherDates)
{
    // Two lines of the same account and centre, to be added into one row: 120.25 + 79.75 = 200.00.
    requisicion(1, QDate(2024, 3, 2), 1, std::nullopt,
                {{"P1", "5121 001 001", "01 001", "120.25"}, {"P2", "5121 001 001", "01 001", "79.75"}});
    // An empty status counts as live, the same as the requisition above that passes none. The two
    // below must stay out, one for its "B" status and the other for its date, a day after the
    // range ends.
    requisicion(2, QDate(2024, 3, 3), 1, std::nullopt, {{"P1", "5261 001 001", "02 001", "45.00"}}, QStringLiteral(""));
    requisicion(3, QDate(2024, 3, 4), 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "1000.00"}},
                QStringLiteral("B"));
    requisicion(4, QDate(2024, 4, 1), 1, std::nullopt, {{"P1", "5121 001 001", "01 001", "1000.00"}});
    EXPECT_EQ(texto(RP::RequisicionesPorCuenta(gCnn, QDate(2024, 3, 1), QDate(2024, 3, 31), {}, {})),
              u"5121 001 001|01 001|200.00; 5261 001 001|02 001|45.00");

    ReportesCompras::Filtros f = filtros();
    // The page is printed from the same rows just checked, and the golden comparison has to follow
    // the printing, since it looks at what was printed.
    ASSERT_EQ(RP::ImprimeRequisiciones(gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("requisiciones_por_cuenta"), QStringLiteral("budget"));
}

TEST_F(ReportesPresupuestoTest, TheAvailableBudgetTakesTheAccountingFiguresOfEveryCommittedAccount)
{
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("1000")));
    // Charges of 150 less credits of 25 give 125 exercised. Every month has the same figures, so
    // the result does not depend on which month the report takes as the current one.
    saldos(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), cadaMes(QStringLiteral("150")),
           cadaMes(QStringLiteral("25")));
    presupuesto(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("400")));
    // Months are written as year and month together, 202403 for March 2024. The March and April
    // amounts must both be counted: 300 + 20 = 320.
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "300.00");
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202404, "20.00");
    // More than the 400 assigned, so that the available figure comes out negative instead of
    // stopping at zero.
    comprometidoMes(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), 202403, "450.00");
    // The four amounts are assigned, exercised, committed and available: 1000 - 125 - 320 = 555,
    // and 400 - 0 - 450 = -50. Adding up the twelve months would have given 12000 assigned for the
    // first account.
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    // December's assignment (the month alone), this month's exercise, every month's commitment.
    EXPECT_EQ(texto(RP::SaldosComprometidos(gCnn, {}, {})),
              u"5121 001 001|01 001|1000.00 125.00 320.00 555.00; 5261 001 001|02 001|400.00 0.00 450.00 -50.00");
    EXPECT_EQ(texto(RP::SaldosComprometidos(gCnn, {}, {"02"})), u"5261 001 001|02 001|400.00 0.00 450.00 -50.00");

    ReportesCompras::Filtros f = filtros();
    ASSERT_EQ(RP::ImprimeSaldos(gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("saldos_comprometidos"), QStringLiteral("budget"));
}

TEST_F(ReportesPresupuestoTest, TheReportsRefuseAReversedRangeAndSayWhenNothingIsFound)
{
    // The three printing functions share one signature, so the same two checks run over all of
    // them. The filters go in by reference because a refusal writes the box to return to in foco.
    struct Caso {
        ReportesCompras::Resultado (*cuerpo)(db::Connection&, ReportesCompras::Filtros&, PrinterControl&);
        const char* titulo;
    } casos[] = {{RP::ImprimeComprometido, RP::kTituloComprometido},
                 {RP::ImprimeRequisiciones, RP::kTituloRequisiciones},
                 {RP::ImprimeSolicPago, RP::kTituloSolicPago}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        ReportesCompras::Filtros f = filtros();
        // One day after fechaFin, which filtros() leaves at 31/03/2024.
        f.fechaIni = QStringLiteral("01/04/2024");
        EXPECT_EQ(c.cuerpo(gCnn, f, sPrinter()), ReportesCompras::Resultado::Rechazado);
        EXPECT_EQ(ui.lastMessage().text, u"La Fecha Final no puede ser menor que la fecha inicial");
        EXPECT_EQ(f.foco, u"txtFechaFIN");
        // Fresh filters with a valid range, so the refusal above leaves nothing behind. This test
        // writes no documents, and so the search comes back empty.
        ReportesCompras::Filtros vacio = filtros();
        EXPECT_EQ(c.cuerpo(gCnn, vacio, sPrinter()), ReportesCompras::Resultado::SinDatos);
        EXPECT_EQ(ui.lastMessage().text, u"No se encontraron informacón con esos criterios, Verifique...");
        EXPECT_EQ(ui.lastMessage().title, QString::fromUtf8(c.titulo));
    }
}

TEST_F(ReportesPresupuestoTest, TheCommittedReportPrintsItsGoldenPage)
{
    documentos();
    ReportesCompras::Filtros f = filtros();
    // Same documents as the column test, now printed, so a changed amount there shows up on this
    // page as well.
    ASSERT_EQ(RP::ImprimeComprometido(gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("comprometido"), QStringLiteral("budget"));
}

TEST_F(ReportesPresupuestoTest, TheRoadBoardBalancesGroupTheLiveRowsByAccountCentreAndItem)
{
    // Cancelada comes last here so that it can default to 0, but the INSERT takes it before the
    // two amounts. The argument list below follows the column order, not the parameter order.
    const auto fila = [](int folio, const char* cuenta, const char* ccosto, const char* partida, int consecutivo,
                         const QDate& fecha, const char* beneficiario, const char* comprometido, const char* liquidado,
                         int cancelada = 0) {
        gCnn.execute(QStringLiteral("INSERT INTO COM_CorviReporteSolicPago (SPA_Folio, CPC_Cuenta, CPC_CCosto, "
                                    "CPC_Partida, CPC_Consecutivo, CPC_FechaComprometido, CPC_Poliza, "
                                    "CPC_Beneficiario, CPC_Cancelacion, CPC_Comprometido, CPC_Liquidado) VALUES "
                                    "(?, ?, ?, ?, ?, ?, 'D-12', ?, ?, ?, ?)"),
                     {folio, QString::fromLatin1(cuenta), QString::fromLatin1(ccosto), QString::fromLatin1(partida),
                      consecutivo, dt(fecha), QString::fromUtf8(beneficiario), cancelada, v(comprometido),
                      v(liquidado)});
    };
    // Folio 21 goes in before folio 20, so the expected order can come from the procedure's
    // sorting and not from the order of insertion.
    fila(21, "5121 001 001", "01 001", "001", 2, QDate(2024, 3, 9), "PAPELERÍA DEL CENTRO", "400.00", "150.00");
    fila(20, "5121 001 001", "01 001", "001", 1, QDate(2024, 3, 2), "PAPELERÍA DEL CENTRO", "1000.00", "1000.00");
    fila(22, "5261 001 001", "02 001", "001", 1, QDate(2024, 3, 3), "GASOLINERA EL FARO", "580.00", "0.00");
    // Cancelled, and dated inside the range, so its date cannot be what keeps it out. Folio 24 is
    // the opposite case: live, but dated in April.
    fila(23, "5261 001 001", "02 001", "001", 2, QDate(2024, 3, 4), "GASOLINERA EL FARO", "90.00", "0.00", 1);
    fila(24, "5261 001 001", "02 001", "001", 3, QDate(2024, 4, 2), "GASOLINERA EL FARO", "70.00", "0.00");

    // The procedure: by account, centre, item and date; cancelled and out-of-range rows left out.
    const auto folios = [](const QVariantList& args) {
        QStringList l;
        // Folios are collected in the order the procedure returns them, so the comparison checks
        // sorting and selection together. The arguments are first date, last date, account and
        // centre, and an empty QString leaves that filter open.
        for (db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_CorviSaldosSolicPago"), args); !rs.eof();
             rs.moveNext())
            l << rs.value(QStringLiteral("SPA_Folio")).toString();
        return l.join(u' ');
    };
    EXPECT_EQ(folios({QDate(2024, 3, 1), QDate(2024, 3, 31), QString(), QString()}), u"20 21 22");
    // Extending the range to April brings in folio 24, while the cancelled folio 23 still stays
    // out.
    EXPECT_EQ(folios({QDate(2024, 3, 1), QDate(2024, 4, 30), QStringLiteral("5261"), QString()}), u"22 24");
    // The centre's segments are passed with a bar between them, although the rows store them with
    // a space, as "01 001".
    EXPECT_EQ(folios({QDate(2024, 3, 1), QDate(2024, 4, 30), QString(), QStringLiteral("01|001")}), u"20 21");

    ReportesCompras::Filtros f = filtros();
    ASSERT_EQ(RP::ImprimeSolicPago(gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("saldos_solicitudes_pago"), QStringLiteral("budget"));
}

TEST_F(ReportesPresupuestoTest, TheBudgetWorkbookComputesItsDifferencesAndTotalsInASpreadsheetProgram)
{
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("1000")));
    // January to March only. With nothing from April on, the year's figure for this account, which
    // is December's, is zero although 1,200 was assigned along the way.
    presupuesto(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), QStringLiteral("P"),
                meses({"400", "400", "400"}));
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "300.00");
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202412, "1200.50");
    comprometidoMes(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), 202401, "450.00");
    comprometidoMes(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), 202301, "999.00"); // another year
    Parametros.EMP_PttosValidarCuentayCCosto = true;

    // The demo's setting: each month's column holds the budget up to that month, December's is
    // the year's; the commitment counts from January up to the month.
    const QList<RP::PresupuestoDelAnio> anio = RP::PresupuestosDelAnio(gCnn, 2024, {}, {});
    // The month arrays start at 0: index 2 is March, where the first 300 appears, and index 11 is
    // December, with 300 + 1200.50 = 1500.50.
    ASSERT_EQ(anio.size(), 2);
    EXPECT_EQ(anio.at(0).nombre, u"MATERIALES DE OFICINA");
    EXPECT_EQ(anio.at(0).asignado[11], dec("1000"));
    EXPECT_EQ(anio.at(0).asignadoAnio, dec("1000"));
    EXPECT_EQ(anio.at(0).comprometido[1], Decimal());
    EXPECT_EQ(anio.at(0).comprometido[2], dec("300"));
    EXPECT_EQ(anio.at(0).comprometido[11], dec("1500.50"));
    EXPECT_EQ(anio.at(1).asignado[3], Decimal());
    EXPECT_EQ(anio.at(1).asignadoAnio, Decimal());
    EXPECT_EQ(anio.at(1).comprometido[0], dec("450"));

    QTemporaryDir carpeta;
    // The workbook is written under this directory, so pointing it at the temporary folder keeps
    // test files out of the real one. The folder is deleted when carpeta goes out of scope.
    gDirectorioPrograma = carpeta.path() + u'/';
    QString abierto;
    // Takes the place of opening the file and just notes its path. The lambda holds a reference to
    // a local variable, so it must be removed before the test ends.
    ExcelApp::setAbridor([&abierto](const QString& archivo) { abierto = archivo; });
    ReportesCompras::Filtros f = filtros();
    f.textos.insert(QStringLiteral("txtAnio"), QStringLiteral("2024"));
    const QString archivo = RP::LibroPresupuestos(gCnn, f);
    // Removed before the first ASSERT that follows, because a failed ASSERT returns at once and
    // would leave the opener pointing at a dead variable.
    ExcelApp::setAbridor({});
    ASSERT_FALSE(archivo.isEmpty());
    EXPECT_EQ(abierto, archivo);

    const LibroLeido libro = LeeLibro(archivo, carpeta.filePath(QStringLiteral("leido")));
    // Skipping returns from the test, so the refusals at the end do not run either on a machine
    // without the program.
    if (!libro.programa) GTEST_SKIP() << "LibreOffice no está instalado";
    ASSERT_TRUE(libro.leido()) << libro.error.toStdString();
    const QString hoja = libro.primera();
    EXPECT_EQ(hoja, u"Presupuestos 2024");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("D4")), u"ENERO");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("A6")), u"5121 001 001");
    // January of the second account: 400 assigned, 450 committed, -50 of difference.
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("F7")), u"-50.00");
    // April of the first account: 1,000 up to April against the 300 committed in March.
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("M6")), u"1,000.00");
    // Three columns per month start at D, for assigned, committed and difference. Month m begins
    // at column 3m + 1: April is column 13, M, and the year follows December at column 40, AN.
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("N6")), u"300.00");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("O6")), u"700.00");
    // The year's columns (AN to AP) of each row and the totals row.
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AN6")), u"1,000.00");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AO6")), u"1,500.50");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AP6")), u"-500.50");
    // Accounts take rows 6 and 7 and the totals row 8. January assigns 1000 + 400 = 1,400. The
    // year assigns 1000 + 0 and commits 1500.50 + 450 = 1,950.50, which leaves -950.50.
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("B8")), u"TOTAL");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("D8")), u"1,400.00");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AN8")), u"1,000.00");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AO8")), u"1,950.50");
    EXPECT_EQ(libro.celda(hoja, QStringLiteral("AP8")), u"-950.50");

    // A year that is not one is refused with the focus on its box; a year without commitments
    // writes nothing.
    f.textos.insert(QStringLiteral("txtAnio"), QStringLiteral("24"));
    EXPECT_TRUE(RP::LibroPresupuestos(gCnn, f).isEmpty());
    EXPECT_EQ(ui.lastMessage().text, u"Debe indicar el año.");
    EXPECT_EQ(f.foco, u"txtAnio");
    ReportesCompras::Filtros otro = filtros();
    otro.textos.insert(QStringLiteral("txtAnio"), QStringLiteral("2025"));
    // Asked through the function that returns a Resultado, which tells an empty search apart from
    // a refused year.
    EXPECT_EQ(RP::EscribeLibroPresupuestos(gCnn, otro, sPrinter()), ReportesCompras::Resultado::SinDatos);
}

// The workbook written from its window and "Saldos comprometidos" consulted in its own, on each
// budget setting: the year's assignment and commitment are the same figures in both, and each
// month's assignment is what a document of that month is checked against, beside what was
// committed up to it. The budget row grows by 100 a month.
TEST_F(ReportesPresupuestoTest, TheWorkbookAndTheAvailableBudgetReadTheAssignmentAsTheChecksDo)
{
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), QStringLiteral("P"),
                meses({"100", "200", "300", "400", "500", "600", "700", "800", "900", "1000", "1100", "1200"}));
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "300.00");
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202412, "1200.50");
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    QTemporaryDir carpeta;
    gDirectorioPrograma = carpeta.path() + u'/';

    // March tells the settings apart: 300 is its own column, 600 is 100 + 200 + 300, and 7,800 is
    // the sum of the twelve months.
    struct Caso {
        int ajuste;
        const char *enero, *marzo, *diciembre, *anio;
    } casos[] = {
        {0, "100.00", "300.00", "1,200.00", "1,200.00"},     // the month's column, December's the year's
        {1, "100.00", "600.00", "7,800.00", "7,800.00"},     // January to the month
        {2, "7,800.00", "7,800.00", "7,800.00", "7,800.00"}, // the whole year every month
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.ajuste);
        Parametros.EMP_ComparaPresupuestoAcumulado = c.ajuste;
        // Empties the messages and opened files of the previous case; otherwise the check for
        // exactly one opened file would fail from the second case on.
        ui.clear();

        frmSaldosComprometidos saldos;
        muestraActiva(saldos);
        saldos.filtros->txtCuenta.at(0)->setFocus();
        pulsaTecla(Qt::Key_O, Qt::AltModifier);
        // The heading row and the single account.
        ASSERT_EQ(saldos.fg->Rows(), 2) << ui.messages().join(u'|').toStdString();
        // Both figures are copied out before the window is closed, to be compared later with the
        // workbook's AN and AO cells.
        const QString asignadoSaldos = saldos.fg->TextMatrix(1, 2);
        const QString comprometidoSaldos = saldos.fg->TextMatrix(1, 4);
        EXPECT_EQ(asignadoSaldos, QString::fromLatin1(c.anio));
        saldos.close();

        libroPorTeclado(QStringLiteral("2024"));
        ASSERT_EQ(ui.openedFiles().size(), 1) << ui.messages().join(u'|').toStdString();
        // A folder per setting, so that a conversion left by an earlier case cannot be read in its
        // place.
        const LibroLeido libro =
            LeeLibro(ui.openedFiles().first(), carpeta.filePath(QStringLiteral("leido%1").arg(c.ajuste)));
        if (!libro.programa) GTEST_SKIP() << "LibreOffice no está instalado";
        ASSERT_TRUE(libro.leido()) << libro.error.toStdString();
        const QString hoja = libro.primera();
        // The year (AN to AP) as "Saldos comprometidos" has it.
        EXPECT_EQ(libro.celda(hoja, QStringLiteral("AN6")), asignadoSaldos);
        EXPECT_EQ(libro.celda(hoja, QStringLiteral("AO6")), comprometidoSaldos);
        EXPECT_EQ(comprometidoSaldos, u"1,500.50");
        // January (D to F), March (J to L) and December (AK to AM) as the budget checks read them.
        struct Mes {
            // The committed figure accumulates under every setting: nothing in January, 300 in
            // March, and 300 + 1200.50 in December. Just the assigned figure changes with the
            // case.
            int mes;
            const char* columnas[3];
            const char* asignado;
            const char* comprometido;
        } meses[] = {{1, {"D6", "E6", "F6"}, c.enero, "0.00"},
                     {3, {"J6", "K6", "L6"}, c.marzo, "300.00"},
                     {12, {"AK6", "AL6", "AM6"}, c.diciembre, "1,500.50"}};
        for (const Mes& m : meses) {
            SCOPED_TRACE(m.mes);
            const QString asignado = libro.celda(hoja, QString::fromLatin1(m.columnas[0]));
            EXPECT_EQ(asignado, QString::fromLatin1(m.asignado));
            // Cells carry a thousands comma, so it is removed before parsing. The value must match
            // what the accounting module gives for the same month under the current setting.
            EXPECT_EQ(*Decimal::parse(QString(asignado).remove(u',')),
                      ModContabilidad::PresupuestoModificado(QStringLiteral("5121 001 001"), QStringLiteral("01 001"),
                                                             m.mes));
            EXPECT_EQ(libro.celda(hoja, QString::fromLatin1(m.columnas[1])), QString::fromLatin1(m.comprometido));
            // With setting 1, December gives 7800 - 1500.50 = 6299.50. The cell shows it with a
            // comma, which is why that is removed before comparing.
            const Decimal diferencia = *Decimal::parse(QString(asignado).remove(u',')) -
                                       *Decimal::parse(QString::fromLatin1(m.comprometido).remove(u','));
            EXPECT_EQ(libro.celda(hoja, QString::fromLatin1(m.columnas[2])).remove(u','), diferencia.toString(2));
        }
    }
}

// Imprimir on a desktop with no spreadsheet program: the workbook is written all the same and the
// clerk is told its name and folder.
TEST_F(ReportesPresupuestoTest, TheBudgetWorkbookNothingOpensIsNamedWithItsFolder)
{
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("1000")));
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "300.00");
    QTemporaryDir carpeta;
    gDirectorioPrograma = carpeta.path() + u'/';
    // Has to come before the window is used, since the attempt to open the file happens while
    // Imprimir is handled. The attempt is still recorded in openedFiles, which is how the test
    // finds the file.
    ui.sinProgramaQueAbra();
    libroPorTeclado(QStringLiteral("2024"));
    ASSERT_EQ(ui.openedFiles().size(), 1);
    const QFileInfo archivo(ui.openedFiles().first());
    EXPECT_TRUE(archivo.exists());
    // Only the start of the name is fixed, so the expected message is built from the name actually
    // found. Comparing the whole list also checks that no other message was shown.
    EXPECT_TRUE(archivo.fileName().startsWith(u"Presupuestos 2024 ")) << archivo.fileName().toStdString();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Se generó el archivo ") + archivo.fileName() + QStringLiteral(" en ") +
                          QDir::toNativeSeparators(QDir(carpeta.path()).filePath(QStringLiteral("Reportes")))});
}

// The committed report's window by keyboard: a cost-centre box typed, Alt+I prints only its rows.
TEST_F(ReportesPresupuestoTest, TheCommittedWindowPrintsWhatItsBoxesNarrowByKeyboard)
{
    documentos();
    const DefinicionReporte definicion = definicionDe(u"frmReporteComprometido");
    ASSERT_EQ(definicion.ventana, u"frmReporteComprometido");
    VentanaReporteCompras w(definicion);
    muestraActiva(w);
    // A box for each segment: three for an account such as 5261 001 001, two for a centre such as
    // 02 001.
    ASSERT_EQ(w.txtCuenta.size(), 3);
    ASSERT_EQ(w.txtCCostos.size(), 2);
    w.filtro->txtFechaINI->setFocus();
    // Focus is set just once for both dates, so this also relies on Tab going from the first date
    // to the last.
    llenaConTab(QStringLiteral("01/03/2024"));
    llenaConTab(QStringLiteral("31/03/2024"));
    w.txtCCostos.at(0)->setFocus();
    llenaConTab(QStringLiteral("02"));
    pulsaTecla(Qt::Key_I, Qt::AltModifier);
    // Centre 02 has a single live line, the second of order 10, so account 5121 must be missing
    // from the page altogether.
    const QString impreso = ImpresoActual();
    EXPECT_TRUE(impreso.contains(u"5261 001 001")) << impreso.toStdString();
    EXPECT_FALSE(impreso.contains(u"5121 001 001")) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(u"TOTAL GENERAL"));
}

// The available budget on screen: Consultar fills the grid with what the boxes narrow, Salir of
// the filters closes the whole window.
TEST_F(ReportesPresupuestoTest, TheAvailableBudgetShowsOnScreenWhatItsBoxesNarrow)
{
    presupuesto(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("1000")));
    presupuesto(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), QStringLiteral("P"),
                cadaMes(QStringLiteral("400")));
    comprometidoMes(QStringLiteral("5121 001 001"), QStringLiteral("01 001"), 202403, "300.00");
    comprometidoMes(QStringLiteral("5261 001 001"), QStringLiteral("02 001"), 202403, "450.00");
    // Set before the window is consulted, because the balances are read when Alt+O is pressed.
    Parametros.EMP_PttosValidarCuentayCCosto = true;
    frmSaldosComprometidos w;
    muestraActiva(w);
    ASSERT_EQ(w.filtros->txtCCostos.size(), 2);
    w.filtros->txtCCostos.at(0)->setFocus();
    llenaConTab(QStringLiteral("02"));
    pulsaTecla(Qt::Key_O, Qt::AltModifier);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    // The heading and one account: the row for centre 01 is left out, although it has budget and
    // commitments too.
    ASSERT_EQ(w.fg->Rows(), 2);
    EXPECT_EQ(w.fg->TextMatrix(1, 0), u"5261 001 001");
    EXPECT_EQ(w.fg->TextMatrix(1, 5), u"-50.00");
    // The total covers the rows shown, so it repeats the 400 - 450 = -50 of the single account.
    EXPECT_EQ(w.lblTotal->text(), u"Cuentas: 1   Disponible: -50.00");
    // After a successful search the focus moves to the grid, so the test must return it to the
    // filters before pressing Alt+S.
    EXPECT_EQ(QApplication::focusWidget(), w.fg);
    w.filtros->btnSALIR->setFocus();
    pulsaTecla(Qt::Key_S, Qt::AltModifier);
    EXPECT_FALSE(w.isVisible());
}

} // namespace
} // namespace talvero::test
