// The purchasing reports' frame and windows on both engines, over three orders of March 2026:
// 501 (type 1, three lines of 100, 200 and 300.50 on accounts 5121 001 001, 5121 002 001 and
// 5121 004 007), 502 (type 2, one line of 50) and 503 (type 1, cancelled, 999). The frame's rules
// as a table of cases; the type report printing an order of three lines once with its sum; the
// refusals and the nothing-found path that start no job; the busy flag; and the windows opened
// from their menu keys and driven by keyboard into the print preview.
#include "ordencompra_fixture.h"
#include "support/estaciones.h"
#include "support/golden.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/parametros.h"
#include "core/ui/frmvistaprevia.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/reportescompras.h"
#include "purchasing/ui/registro_compras.h"
#include "purchasing/ui/ventanareportecompras.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace RC = ReportesCompras;

// An order of the reports' fixtures: supplier 1, directorate 10, department 10201, warehouse 1.
void ordenDeReporte(qint32 folio, int tipo, const QDateTime& fecha, const QString& estatus)
{
    // A null `estatus` is written as an empty string, since a null QString would be bound as SQL
    // NULL. `tipo` is the last value because it fills SMSC_Tipo1SolMA, the last placeholder;
    // ORDC_TipoORDEN is a fixed 1 and does not change with it.
    gCnn.execute(
        QStringLiteral(
            "INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
            "SMSC_Consecutivo, SMSC_ConsecCOM, ORDC_EntregarEN, ORDC_TipoORDEN, ORDC_EstatusC, "
            "SMSC_Tipo1SolMA, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, ?, 1, 1001, 77, 1, 1, ?, ?, 10, 10201)"),
        {folio, fecha, estatus.isNull() ? QStringLiteral("") : estatus, tipo});
}

// A line of one piece of cable at `total`, charged to the account and cost centre given.
void lineaDeReporte(qint32 folio, int renglon, const QString& total, const QString& cuenta,
                    const QString& ccosto = QStringLiteral("01 02 03"))
{
    // `total` fills the unit price, the amount and the line total. With a quantity of 1 and a tax
    // of 0 the three agree: 300.50 x 1 + 0 = 300.50. It travels as text, so the test itself does
    // no floating-point rounding.
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                "SMSD_Descripcion, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, "
                                "ORDC_Total, DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos) VALUES (?, ?, "
                                "'01 02 003 0005', 'CABLE THW CAL. 14', 1, ?, ?, 0, ?, 1, ?, ?)"),
                 {folio, renglon, total, total, total, cuenta, ccosto});
}

// Keys pressed and text typed where the focus is, the name of the control that has it, and the
// pages of the last print preview of a main window.
void teclaRep(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    // The focus is looked up at each press, so a Tab sent before is followed to its new control. A
    // failed ASSERT leaves only this helper: the test is marked failed, but its next lines still
    // run.
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    QTest::keyClick(foco, k, m);
    QApplication::processEvents();
}
void escribeRep(const QString& texto)
{
    QWidget* foco = QApplication::focusWidget();
    ASSERT_NE(foco, nullptr);
    // Ctrl+A selects what the box holds, so the typed text replaces it. With an empty `texto` no
    // key follows and the old text stays selected, so a test that wants an empty box has to clear
    // it itself.
    QTest::keyClick(foco, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(foco, texto);
}
QString focoRep()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nada)");
}
QString vistaRep(const QMainWindow& principal)
{
    // The previews are looked for among the main window's descendants and the last one found is
    // read. With none open the result is a null string, so a test that looks for a text fails on
    // its own check and no missing window is dereferenced.
    const QList<FrmVistaPrevia*> vistas = principal.findChildren<FrmVistaPrevia*>();
    if (vistas.isEmpty()) return {};
    QStringList paginas;
    const PrintJob& t = vistas.last()->trabajo();
    // Pages are numbered from 1 in pageText, hence the loop that includes pages.size().
    for (int p = 1; p <= t.pages.size(); ++p)
        paginas << t.pageText(p);
    return paginas.join(u'\n');
}

class ReportesComprasTest : public OrdenCompraTest {
protected:
    void SetUp() override
    {
        OrdenCompraTest::SetUp();
        // The amounts are chosen so that sums give away a mistake: order 501 adds up to 600.50,
        // with order 502 the total is 650.50, and the cancelled 503 would raise it to 1,649.50 if
        // it slipped in.
        orden(501, 1, QDateTime(QDate(2026, 3, 10), QTime(10, 30)), QString());
        linea(501, 1, QStringLiteral("100"), QStringLiteral("5121 001 001"));
        linea(501, 2, QStringLiteral("200"), QStringLiteral("5121 002 001"));
        linea(501, 3, QStringLiteral("300.50"), QStringLiteral("5121 004 007"));
        orden(502, 2, QDateTime(QDate(2026, 3, 11), QTime(9, 0)), QString());
        linea(502, 1, QStringLiteral("50"), QStringLiteral("5121 001 001"));
        orden(503, 1, QDateTime(QDate(2026, 3, 12), QTime(9, 0)), QStringLiteral("C"));
        linea(503, 1, QStringLiteral("999"), QStringLiteral("5121 001 001"));
        // Cleared after the data is written, so the messages a test compares are those of its own
        // actions.
        ui.clear();
        // The output function holds `this`. The printer is reached through a global accessor and
        // may be used after this fixture is gone, so TearDown has to take the function away again.
        sPrinter().setSalida([this](const PrintJob& trabajo) { trabajos << trabajo; });
    }
    void TearDown() override
    {
        sPrinter().setSalida({});
        OrdenCompraTest::TearDown();
    }
    static void orden(qint32 folio, int tipo, const QDateTime& fecha, const QString& estatus)
    {
        ordenDeReporte(folio, tipo, fecha, estatus);
    }
    static void linea(qint32 folio, int renglon, const QString& total, const QString& cuenta)
    {
        lineaDeReporte(folio, renglon, total, cuenta);
    }
    // The filters share a fixed clock, 2 April 2026 at 08:15, which was a Thursday; that is why a
    // heading can be checked for JUEVES and 08:15:00 on any day the tests run. A caller needs its
    // own copy, because Imprime may change the filters it is given.
    static RC::Filtros marzo()
    {
        RC::Filtros f;
        f.fechaIni = QStringLiteral("01/03/2026");
        f.fechaFin = QStringLiteral("31/03/2026");
        f.tipos = {1, 2, 3, 4, 5};
        f.ahora = QDateTime(QDate(2026, 4, 2), QTime(8, 15, 0));
        return f;
    }
    // Joins the pages of every job kept so far, not just the last one. A test that prints twice
    // must empty `trabajos` in between, or the first report's text would answer for the second.
    QString todo() const
    {
        QStringList paginas;
        for (const PrintJob& t : trabajos)
            for (int p = 1; p <= t.pages.size(); ++p)
                paginas << t.pageText(p);
        return paginas.join(u'\n');
    }

    QList<PrintJob> trabajos;
};

// The three rules differ in what a missing date means. Abierto falls back to 1899 and 2099, also
// for an unreadable end such as "abc" and for a start of 31/12/1999. Desde1900 runs from 1900 to
// today. SoloConInicio has no range at all without a start, even when an end was typed.
TEST_F(ReportesComprasTest, DateRangesOpenEachWindowsWay)
{
    const QDate hoy(2026, 4, 2);
    struct Caso {
        RC::RangoFechas regla;
        QString inicio, fin;
        bool conRango;
        QDate desde, hasta;
    } casos[] = {
        {RC::RangoFechas::Abierto, {}, {}, true, QDate(1899, 1, 1), QDate(2099, 12, 31)},
        {RC::RangoFechas::Abierto, QStringLiteral("31/12/1999"), QStringLiteral("05/03/2026"), true, QDate(1899, 1, 1),
         QDate(2026, 3, 5)},
        {RC::RangoFechas::Abierto, QStringLiteral("02/03/2026"), QStringLiteral("abc"), true, QDate(2026, 3, 2),
         QDate(2099, 12, 31)},
        {RC::RangoFechas::Desde1900, {}, {}, true, QDate(1900, 1, 1), hoy},
        {RC::RangoFechas::SoloConInicio, {}, QStringLiteral("05/03/2026"), false, {}, {}},
        {RC::RangoFechas::SoloConInicio, QStringLiteral("02/03/2026"), {}, true, QDate(2026, 3, 2), hoy},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.inicio + u'|' + c.fin).toStdString());
        QDate desde, hasta;
        EXPECT_EQ(RC::Rango(c.regla, c.inicio, c.fin, hoy, desde, hasta), c.conRango);
        // When Rango returns false the caller has no range to apply, so the two dates are compared
        // only for the cases that give one.
        if (c.conRango) {
            EXPECT_EQ(desde, c.desde);
            EXPECT_EQ(hasta, c.hasta);
        }
    }
}

TEST_F(ReportesComprasTest, SegmentBoxesFillTheirListsAndFilterTheirSlices)
{
    // Each number is filled to the level's width and the separators are kept, so typed values
    // compare equal to the stored slices. An empty box must stay empty: filled to "000" it would
    // become a filter that no account here passes.
    EXPECT_EQ(RC::RellenaSegmento(QStringLiteral("1-3,7"), 3), QStringLiteral("001-003,007"));
    EXPECT_EQ(RC::RellenaSegmento(QString(), 3), QString());
    // Masks 4-3-3 (the company's accounts) and 2-3 (a shorter structure read over the same codes).
    struct Caso {
        QStringList cajas;
        // The width of each level, which decides where the code is cut. With 4-3-3, "5121 004 007"
        // gives 5121, 004 and 007; with 2-3 its first slice is 51, so a first box of "51" passes
        // the three lines, while "50-49", read as 49 to 50, passes none.
        QList<int> niveles;
        QList<int> renglones; // the lines of order 501 that pass
    } casos[] = {
        {{QString(), QStringLiteral("1-2")}, {4, 3, 3}, {1, 2}},
        {{QString(), QStringLiteral("4-1")}, {4, 3, 3}, {1, 2, 3}}, // reversed bounds
        {{QString(), QStringLiteral("2-2")}, {4, 3, 3}, {2}},       // equal bounds
        {{QStringLiteral("5121"), QString(), QStringLiteral("1,7")}, {4, 3, 3}, {1, 2, 3}},
        {{QString(), QStringLiteral("1"), QStringLiteral("7")}, {4, 3, 3}, {}},
        {{QStringLiteral("51"), QStringLiteral("1")}, {2, 3}, {}},
        {{QStringLiteral("51"), QString()}, {2, 3}, {1, 2, 3}},
        {{QStringLiteral("50-49"), QString()}, {2, 3}, {}},
        {{QString(), QString()}, {2, 3}, {1, 2, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cajas.join(u'|').toStdString());
        // The folio goes in first because its placeholder is the first one in the query.
        // CondicionSegmentos receives the same list, and it is called in a statement of its own so
        // that the list is complete before the query is run.
        QVariantList valores{501};
        const QString condicion = RC::CondicionSegmentos(valores, QStringLiteral("SMSD_Cuenta"), c.cajas, c.niveles);
        // With all boxes empty the condition is empty too, and the AND has to be left out with it
        // or the SQL would not parse.
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ORDC_Renglon FROM COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ?") +
                             (condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion) +
                             QStringLiteral(" ORDER BY ORDC_Renglon"),
                         valores);
        QList<int> renglones;
        for (; !rs.eof(); rs.moveNext())
            renglones << rs.value(0).toInt();
        EXPECT_EQ(renglones, c.renglones);
    }
}

TEST_F(ReportesComprasTest, NoTypeTickedIsRefusedWithTheFirstTypeTickedAgain)
{
    RC::Filtros f = marzo();
    f.tipos.clear();
    RC::Marco marco;
    EXPECT_EQ(marco.Imprime(RC::Reporte::TipoGlobal, gCnn, f, sPrinter()), RC::Resultado::Rechazado);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Debe de seleccionar al menos UN TIPO DE SOLICITUD, Verifique...")});
    // Imprime writes the correction back into the caller's filters. The window test with five
    // clear boxes sees the same rule as its first box coming back ticked.
    EXPECT_EQ(f.tipos, QList<int>{1});
    EXPECT_TRUE(trabajos.isEmpty());
}

TEST_F(ReportesComprasTest, TheTypeReportPrintsAnOrderOfThreeLinesOnceWithTheirSum)
{
    RC::Filtros f = marzo();
    RC::Marco marco;
    // An ASSERT and not an EXPECT, because the checks that follow read the job this call must have
    // produced. The messages are printed on failure since they tell why a report was refused.
    ASSERT_EQ(marco.Imprime(RC::Reporte::TipoGlobal, gCnn, f, sPrinter()), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    ASSERT_EQ(trabajos.size(), 1);
    const QString texto = todo();
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACION DE ORDENES DE COMPRA POR TIPO GLOBAL")));
    EXPECT_TRUE(texto.contains(QStringLiteral("JUEVES")) || texto.contains(QStringLiteral("JUE")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("08:15:00")));
    // The spaces around the folio keep it from matching inside a longer number. A count of 1 is
    // the point of the test: a join with the three lines that was not grouped would print the
    // order three times.
    EXPECT_EQ(texto.count(QStringLiteral("   501 ")), 1) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("600.50")));
    EXPECT_TRUE(texto.contains(QStringLiteral("OPERACIÓN"))); // the directorate's name
    EXPECT_TRUE(texto.contains(QStringLiteral("   502 ")));
    EXPECT_FALSE(texto.contains(QStringLiteral("   503 "))); // cancelled
    EXPECT_FALSE(texto.contains(QStringLiteral("999.00")));
    // 600.50 + 50 = 650.50, the total of the two live orders. The cancelled one is checked both by
    // its folio and by its amount, so it can neither be listed nor be added in silently.
    EXPECT_TRUE(texto.contains(QStringLiteral("650.50"))); // both orders
    // Only type 2: order 501 is left out.
    trabajos.clear();
    // The same frame prints a second time with other filters; the jobs were emptied just before,
    // because otherwise order 501 of the first report would still be in the text.
    f.tipos = {2};
    ASSERT_EQ(marco.Imprime(RC::Reporte::TipoGlobal, gCnn, f, sPrinter()), RC::Resultado::Impreso);
    EXPECT_FALSE(todo().contains(QStringLiteral("   501 ")));
    EXPECT_TRUE(todo().contains(QStringLiteral("   502 ")));
}

TEST_F(ReportesComprasTest, NothingFoundShowsTheMessageAndStartsNoJob)
{
    const RC::Reporte reportes[] = {RC::Reporte::TipoGlobal,      RC::Reporte::GlobalTipoDireccion,
                                    RC::Reporte::GlobalDireccion, RC::Reporte::BitacoraOrdenes,
                                    RC::Reporte::SurtidoOrdenes,  RC::Reporte::NoLiberadas};
    // `trabajos` is not emptied between rounds, so one job started by any of the six reports makes
    // the check fail from then on. The messages are cleared each time, which makes the count of 1
    // belong to the report being tried.
    for (RC::Reporte r : reportes) {
        SCOPED_TRACE(int(r));
        ui.clear();
        RC::Filtros f = marzo();
        // A single day in February, before the earliest order of the fixture (10 March), so the
        // range itself is valid and only the data is missing.
        f.fechaIni = f.fechaFin = QStringLiteral("01/02/2026");
        RC::Marco marco;
        EXPECT_EQ(marco.Imprime(r, gCnn, f, sPrinter()), RC::Resultado::SinDatos);
        EXPECT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(trabajos.isEmpty());
    }
}

TEST_F(ReportesComprasTest, APressWhileAReportPrintsStartsNothing)
{
    RC::Marco marco;
    // Starts as Impreso, a value the test does not accept, so it also fails if the output function
    // never runs.
    RC::Resultado segunda = RC::Resultado::Impreso;
    // The second press is made from inside the output function, while the first Imprime has not
    // returned yet, and on the same Marco, which holds the busy flag. Without the refusal each
    // print would call this function again and the recursion would have no end.
    sPrinter().setSalida([&](const PrintJob& trabajo) {
        trabajos << trabajo;
        RC::Filtros otra = marzo();
        segunda = marco.Imprime(RC::Reporte::TipoGlobal, gCnn, otra, sPrinter());
    });
    RC::Filtros f = marzo();
    EXPECT_EQ(marco.Imprime(RC::Reporte::TipoGlobal, gCnn, f, sPrinter()), RC::Resultado::Impreso);
    EXPECT_EQ(segunda, RC::Resultado::Ocupado);
    EXPECT_EQ(trabajos.size(), 1);
    // The flag has to be down again once the first report returns, or the window owning this frame
    // could not print a second time.
    EXPECT_FALSE(marco.Ocupado());
}

TEST_F(ReportesComprasTest, TheSupplyListingPrintsEveryOrderLineOnce)
{
    RC::Filtros f = marzo();
    RC::Marco marco;
    ASSERT_EQ(marco.Imprime(RC::Reporte::SurtidoOrdenes, gCnn, f, sPrinter(), true), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    const QString texto = todo();
    EXPECT_TRUE(texto.contains(QStringLiteral("501")));
    EXPECT_TRUE(texto.contains(QStringLiteral("502")));
    // Orders 501 and 502 have 3 + 1 = 4 lines, and the cancelled 503 has one more. The test
    // accepts either treatment of 503 but not a repeated or lost line: 5 descriptions when its
    // folio is printed, 4 when it is not.
    EXPECT_EQ(texto.count(QStringLiteral("CABLE THW")), texto.contains(QStringLiteral("503")) ? 5 : 4)
        << texto.toStdString();
}

// Two cheque stages and order 501 on the second, with an invoice, a cheque request and a cheque;
// order 502 has a cheque request and no cheque.
static void etapasCheque()
{
    // Call it from the test body, after SetUp, since the rows refer to orders 501 and 502. Stage 5
    // has two states and order 501 is in the second; order 502 is in stage 1 with no real date, so
    // a filter on stage 5 must leave it out.
    gCnn.executeScript(QStringLiteral(
        "INSERT INTO COM_Etapas (CET_IdEtapa, CET_EtaDescripcion) VALUES (1, 'REVISION');\n"
        "INSERT INTO COM_Etapas (CET_IdEtapa, CET_EtaDescripcion) VALUES (5, 'CHEQUE');\n"
        "INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (1, 1, 'EN REVISION');\n"
        "INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (5, 1, 'ELABORADO');\n"
        "INSERT INTO COM_EtapasDetalle (CET_IdEtapa, CED_IdDetalle, CED_Descripcion) VALUES (5, 2, 'ENTREGADO');\n"
        "INSERT INTO COM_OrdenesEtapa (SMSC_FolioORC, CET_IdEtapa, CED_IdDetalle, COE_FechaEnt, COE_FechaReal) "
        "VALUES (501, 5, 2, '2026-03-20 00:00:00', '2026-03-23 00:00:00');\n"
        "INSERT INTO COM_OrdenesEtapa (SMSC_FolioORC, CET_IdEtapa, CED_IdDetalle, COE_FechaEnt, COE_FechaReal) "
        "VALUES (502, 1, 1, '2026-03-20 00:00:00', NULL);\n"
        "INSERT INTO COM_Factura (SMSC_FolioORC, CFA_NumFactura, CFA_Importe) VALUES (501, 4410, 600.50);\n"
        "INSERT INTO COM_Factura (SMSC_FolioORC, CFA_NumFactura, CFA_Importe) VALUES (502, 4411, 50);\n"
        "INSERT INTO COM_SolCheque (CSC_SolCheque, SMSC_FolioORC, CSC_FechaSol, PRO_Clave, SMSC_Consecutivo, "
        "DYD_ClaveDire, DYD_ClaveDepa) VALUES (31, 501, '2026-03-18 00:00:00', 1, 1001, 10, 10201);\n"
        "INSERT INTO COM_SolCheque (CSC_SolCheque, SMSC_FolioORC, CSC_FechaSol, PRO_Clave, SMSC_Consecutivo, "
        "DYD_ClaveDire, DYD_ClaveDepa) VALUES (32, 502, '2026-03-19 00:00:00', 1, 1001, 10, 10201);\n"
        "INSERT INTO COM_Cheque (SMSC_FolioORC, CCH_FolioCheque, CCH_FechaCheque, CCH_Banco, CCH_Recibio) "
        "VALUES (501, 88123, '2026-03-23 00:00:00', '0456 BANORTE', 'JUAN RAMOS');\n"));
}

TEST_F(ReportesComprasTest, ACancelAfterThePrintedFirstPageEndsTheListingWithItsLine)
{
    // Enough lines for several pages.
    for (int r = 4; r <= 160; ++r)
        linea(501, r, QStringLiteral("1"), QStringLiteral("5121 001 001"));
    // Order 501 has 160 lines by now, far more than fit on the two pages the cancelled job ends
    // with. The cancel has to be armed before Imprime, because the progress runs inside that call.
    ui.cancelProgressAt(2);
    RC::Filtros f = marzo();
    RC::Marco marco;
    ASSERT_EQ(marco.Imprime(RC::Reporte::SurtidoOrdenes, gCnn, f, sPrinter(), true), RC::Resultado::Cancelado);
    // The result is Cancelado and yet there is a job: what was already printed is kept and closed
    // with the cancel line on its last page, instead of being thrown away.
    ASSERT_EQ(trabajos.size(), 1);
    const PrintJob& t = trabajos.first();
    EXPECT_EQ(t.pages.size(), 2);
    const QString ultima = t.pageText(t.pages.size());
    EXPECT_TRUE(ultima.contains(QString::fromLatin1(kImpresionCancelada))) << ultima.toStdString();
    // The listing stopped: the second order is not reached.
    EXPECT_FALSE(todo().contains(QStringLiteral("   502 ")));
    // Leaving by the cancel must lower the busy flag just as a normal end does.
    EXPECT_FALSE(marco.Ocupado());
}

TEST_F(ReportesComprasTest, TheChequeReportsPrintARequestWithAndWithoutItsCheque)
{
    etapasCheque();
    // The lists hold "number_description". The same text is what the filters take back, as
    // "5_CHEQUE" below, so a change of this format touches both the lists and the reports that
    // read the choice.
    EXPECT_EQ(RC::Etapas(gCnn), (QStringList{QStringLiteral("1_REVISION"), QStringLiteral("5_CHEQUE")}));
    // Stage 5 has two states of its own; the entry 0_TODAS is put in front of them and stands for
    // no filter by state.
    EXPECT_EQ(RC::EstadosDeEtapa(gCnn, 5),
              (QStringList{QStringLiteral("0_TODAS"), QStringLiteral("1_ELABORADO"), QStringLiteral("2_ENTREGADO")}));
    RC::Filtros f = marzo();
    f.fechaIni.clear();
    f.fechaFin.clear();
    RC::Marco marco;
    ASSERT_EQ(marco.Imprime(RC::Reporte::SolicitudesCheque, gCnn, f, sPrinter()), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("solicitudes_cheque"), QStringLiteral("purchasing"));
    // Only the chosen stage and state.
    f.opciones.insert(QStringLiteral("optTipoEt"), 1);
    // The filters are keyed by the names of the window's controls. These are the ones used for the
    // first report, so the dates are still empty and only the stage and state narrow the result:
    // order 501, at stage 5 and state 2, fits, and order 502 does not.
    f.textos.insert(QStringLiteral("txtEtapa"), QStringLiteral("5_CHEQUE"));
    f.textos.insert(QStringLiteral("txtEstado"), QStringLiteral("2_ENTREGADO"));
    ASSERT_EQ(marco.Imprime(RC::Reporte::EtapasCheque, gCnn, f, sPrinter()), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("etapas_cheque"), QStringLiteral("purchasing"));
}

TEST_F(ReportesComprasTest, TheDepartmentProductDeliveryAndCancellationReportsPrintTheirPages)
{
    // The cases run in order on the same database, and what one changes stays for the next ones:
    // order 502 keeps the cost centre 01 02 04 and the product mask stays replaced. Moving a case
    // or putting one in between can therefore alter the golden pages of those after it.
    struct Caso {
        RC::Reporte reporte;
        const char* golden;
        // Called after marzo() and before the print. It adjusts the filters, and in some cases it
        // also changes rows or company parameters the report depends on.
        std::function<void(RC::Filtros&)> filtros;
    } casos[] = {
        {RC::Reporte::OrdenesPorDepartamento, "ordenes_departamento", [](RC::Filtros& f) { f.direccion = 10; }},
        {RC::Reporte::OrdenesPorDepartamento, "ordenes_departamento_sin_detalle",
         [](RC::Filtros& f) {
             f.direccion = 10;
             f.casillas.insert(QStringLiteral("chkSinDetalle"), true);
         }},
        {RC::Reporte::AuxiliarProductos, "auxiliar_productos", [](RC::Filtros&) {}},
        // The same lines by cost centre, order 502's in a centre of its own: each centre under its
        // heading and closed by its total.
        {RC::Reporte::CentroCosto, "ordenes_centro_costo",
         [](RC::Filtros&) {
             gCnn.execute(QStringLiteral("UPDATE COM_OrdenCOMPRAD SET SMSD_CCostos = ? WHERE SMSC_FolioORC = 502"),
                          {QStringLiteral("01 02 04")});
         }},
        {RC::Reporte::FechaLiberacion, "ordenes_por_fecha",
         [](RC::Filtros& f) { f.opciones.insert(QStringLiteral("OpEstado"), 4); }},
        // What was delivered of each line of the live orders not delivered straight to a
        // department (nothing issued yet: every line shows all of it pending).
        {RC::Reporte::Entregado, "ordenes_entregado",
         [](RC::Filtros&) { Parametros.EMP_SegmentoProducto = QStringLiteral("99 99 999 9999"); }},
        // Two lines of order 501 cancelled on 20 March, each with its reason and who cancelled.
        {RC::Reporte::ProductosCancelados, "productos_cancelados",
         [](RC::Filtros&) {
             for (const auto& [renglon, motivo, por] : {std::tuple{2, "YA NO SE REQUIERE", "COMPRAS"},
                                                        std::tuple{3, "PROVEEDOR SIN EXISTENCIA", "ALM GRAL"}})
                 gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraD_DatosCancel (SMSC_FolioORC, ORDC_Renglon, "
                                             "DAT_Motivo, DAT_CAncelPor, DAT_Pendiente, DAT_PUnitario, DAT_Importe, "
                                             "DAT_Impuesto, DAT_Total, DAT_Cuenta, DAT_CCostos, DAT_Fecha) SELECT "
                                             "SMSC_FolioORC, ORDC_Renglon, ?, ?, 1, ORDC_PrecioUNITARIO, ORDC_Importe, "
                                             "ORDC_Impuesto, ORDC_Total, SMSD_Cuenta, SMSD_CCostos, ? FROM "
                                             "COM_OrdenCOMPRAD WHERE SMSC_FolioORC = 501 AND ORDC_Renglon = ?"),
                              {QString::fromLatin1(motivo), QString::fromLatin1(por),
                               QDateTime(QDate(2026, 3, 20), QTime(0, 0)), renglon});
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        RC::Filtros f = marzo();
        c.filtros(f);
        RC::Marco marco;
        ASSERT_EQ(marco.Imprime(c.reporte, gCnn, f, sPrinter()), RC::Resultado::Impreso)
            << ui.messages().join(u'|').toStdString();
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("purchasing"));
    }
    // The department report without its directorate refuses.
    RC::Filtros f = marzo();
    RC::Marco marco;
    ui.clear();
    EXPECT_EQ(marco.Imprime(RC::Reporte::OrdenesPorDepartamento, gCnn, f, sPrinter()), RC::Resultado::Rechazado);
    // The refusal names the control to go back to in the filters' `foco`. The frame knows no
    // window; the window is what moves the focus there, as the directorate test by keyboard
    // checks.
    EXPECT_EQ(f.foco, QStringLiteral("txtClaveDire"));
}

TEST_F(ReportesComprasTest, ThePortableQueriesGiveTheSameRowsTwiceAndOnTwoConnectionsAtOnce)
{
    // The order-by-date report (release and payment) and the delivered report, which read
    // what the old batches kept in temporary tables.
    const RC::Reporte reportes[] = {RC::Reporte::FechaLiberacion, RC::Reporte::Entregado};
    for (RC::Reporte r : reportes) {
        SCOPED_TRACE(int(r));
        // Filters and frame are made anew in each call, so two runs share no state besides the
        // connection and printer passed in. The output function is set each time because it writes
        // into this call's own `texto`.
        const auto imprime = [r](db::Connection& cnn, PrinterControl& imp) {
            QString texto;
            imp.setSalida([&](const PrintJob& t) {
                for (int p = 1; p <= t.pages.size(); ++p)
                    texto += t.pageText(p);
            });
            RC::Filtros f = marzo();
            f.opciones.insert(QStringLiteral("OpEstado"), 4);
            RC::Marco marco;
            EXPECT_EQ(marco.Imprime(r, cnn, f, imp), RC::Resultado::Impreso);
            return texto;
        };
        PrinterControl una;
        const QString primera = imprime(gCnn, una);
        // The comparisons that follow would also hold between empty texts, so the first run must
        // be shown to contain an order.
        ASSERT_TRUE(primera.contains(QStringLiteral("501"))) << primera.toStdString();
        // Same connection, second run: rows left behind by the first would show up here as a
        // different text.
        EXPECT_EQ(imprime(gCnn, una), primera);
        QString textos[2];
        // Each station writes to its own slot of `textos` and prints through its own
        // PrinterControl, so the one thing they have in common is the database. A work table
        // shared by both connections would mix their rows and break the equality with the single
        // run.
        DosEstacionesALaVez([&](int n, db::Connection& cnn) {
            PrinterControl propia;
            textos[n] = imprime(cnn, propia);
        });
        EXPECT_EQ(textos[0], primera);
        EXPECT_EQ(textos[1], primera);
    }
}

// ---- The windows, from their menu keys ------------------------------------------------------------

class VentanasReportesComprasTest : public ReportesComprasTest {
protected:
    // Here the jobs go to the print preview: the recorder set by the base class is removed and
    // instalaSalidasDeImpresion puts the preview in its place. `trabajos` therefore stays empty
    // and the tests read the pages with vista().
    void SetUp() override
    {
        ReportesComprasTest::SetUp();
        sPrinter().setSalida({});
        // The openers are emptied before registering, so a test does not depend on what an earlier
        // one left in the dispatcher.
        Despachador::QuitaAbridores();
        Despachador::RegistraVentanasCompras();
        mdi = new QMdiArea(&principal);
        principal.setCentralWidget(mdi);
        principal.resize(1000, 700);
        instalaSalidasDeImpresion(&principal);
        principal.show();
        principal.activateWindow();
        QApplication::setActiveWindow(&principal);
        // Keyboard tests need an active window, because otherwise QApplication::focusWidget() can
        // be null and the keys have no receiver. A fatal failure here makes googletest skip the
        // test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
        Despachador::FijaVentanaPrincipal(&principal, mdi);
        // The reports gated on the accounting database open as while it is reachable.
        gBaseContableDisponible = true;
    }
    void TearDown() override
    {
        // The previews are closed while the main window still exists, and the dispatcher lets go
        // of its pointers before `principal`, a member of this fixture, is destroyed.
        for (FrmVistaPrevia* v : principal.findChildren<FrmVistaPrevia*>())
            v->close();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        ReportesComprasTest::TearDown();
    }
    // Returns null both when the key opened no window and when it opened one of another class, so
    // callers assert on it first. The last subwindow is the newest, as QMdiArea lists them in
    // creation order.
    VentanaReporteCompras* abre(const char* clave)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(clave));
        asienta();
        if (mdi->subWindowList().isEmpty()) return nullptr;
        return qobject_cast<VentanaReporteCompras*>(mdi->subWindowList().last()->widget());
    }
    // The period typed into the window's two date boxes, the end reached by Tab.
    static void periodo(VentanaReporteCompras* w, const QString& desde, const QString& hasta)
    {
        w->filtro->txtFechaINI->setFocus();
        // The end date is reached by Tab and not by setFocus, so a broken tab order shows up as a
        // wrong period. The window must have date boxes; the delivered report has none.
        escribeRep(desde);
        teclaRep(Qt::Key_Tab);
        escribeRep(hasta);
    }
    // Alt+I prints with no message; the preview's pages.
    QString imprimeConAltI() const
    {
        // The keys go to whatever control has the focus, so the shortcut is also tried from the
        // box just typed in. Old messages have to be cleared before the call, because the check
        // expects none.
        teclaRep(Qt::Key_I, Qt::AltModifier);
        EXPECT_EQ(ui.messages(), QStringList());
        return vista();
    }
    QString vista() const { return vistaRep(principal); }

    QMainWindow principal;
    // Owned by `principal` once it is the central widget, so it is not deleted by hand.
    QMdiArea* mdi = nullptr;
};

TEST_F(VentanasReportesComprasTest, TheTypeReportIsTypedAndPrintedByKeyboard)
{
    VentanaReporteCompras* w = abre("ReportesCOMPRAS2");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepxTipoGLOBAL"));
    // The window opens on its first field, the first type box, and keeps it once the event loop
    // has shown it: the print button is reached by Tab.
    asienta();
    EXPECT_EQ(focoRep(), QStringLiteral("Check1_1"));
    // Esc on Imprimir goes back to the end date; the dates are typed.
    w->btnIMPRIMIR->setFocus();
    teclaRep(Qt::Key_Escape);
    EXPECT_EQ(focoRep(), QStringLiteral("txtFechaFIN"));
    // The end is typed before the start simply because Esc has left the focus there; escribeRep
    // replaces whatever date the box was showing.
    escribeRep(QStringLiteral("31/03/2026"));
    w->filtro->txtFechaINI->setFocus();
    escribeRep(QStringLiteral("01/03/2026"));
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    const QString texto = vista();
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACION DE ORDENES DE COMPRA POR TIPO GLOBAL"))) << texto.toStdString();
    EXPECT_EQ(texto.count(QStringLiteral("   501 ")), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("600.50")));
}

TEST_F(VentanasReportesComprasTest, FiveClearTypeBoxesGiveTheMessageAndTheFirstComesBackTicked)
{
    VentanaReporteCompras* w = abre("ReportesCOMPRAS2");
    ASSERT_NE(w, nullptr);
    for (QCheckBox* c : w->filtro->Check1) {
        c->setFocus();
        teclaRep(Qt::Key_Space);
        EXPECT_FALSE(c->isChecked());
    }
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Debe de seleccionar al menos UN TIPO DE SOLICITUD, Verifique...")});
    // The frame put type 1 back into the filters and the window has to show it. Box 2 staying
    // clear tells this apart from a window that ticks them all again.
    EXPECT_TRUE(w->filtro->Check1.value(1)->isChecked());
    EXPECT_FALSE(w->filtro->Check1.value(2)->isChecked());
    EXPECT_TRUE(principal.findChildren<FrmVistaPrevia*>().isEmpty());
}

TEST_F(VentanasReportesComprasTest, TheSupplyListingTakesItsOrderBoxAndPrints)
{
    VentanaReporteCompras* w = abre("ReportesCOMPRAS11");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("ReporteOrdenesCompra"));
    w->filtro->txtFechaINI->setFocus();
    escribeRep(QStringLiteral("01/03/2026"));
    w->filtro->txtFechaFIN->setFocus();
    escribeRep(QStringLiteral("31/03/2026"));
    // Both live orders are of March 2026, so the dates alone would list the two; it is the order
    // box that leaves 501 out.
    w->cajas.value(QStringLiteral("sText1_0"))->setFocus();
    escribeRep(QStringLiteral("502"));
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    const QString texto = vista();
    EXPECT_TRUE(texto.contains(QStringLiteral("502"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("501")));
}

TEST_F(VentanasReportesComprasTest, EveryReportWindowOpensFromItsKeyAndSalirClosesIt)
{
    const char* claves[] = {"ReportesCOMPRAS1",
                            "ReportesCOMPRAS2",
                            "ReportesCOMPRAS3",
                            "ReportesCOMPRAS4",
                            "ReportesCOMPRAS7",
                            "ReportesCOMPRAS8",
                            "ReportesCOMPRAS11",
                            "ReportesCOMPRAS13",
                            "mnuRepOrdenProveedor",
                            "OCNOLIBERADAS",
                            "OCCANCELADAS",
                            "CANPRODUCTOSREP",
                            "OCCONENTPRACIAL",
                            "REPOCENTREGADO",
                            "ReportesCOMPRAS5",
                            "ReportesCOMPRAS6",
                            "ReportesCOMPRAS12",
                            "ReportesCOMPRAS14",
                            "mnuRepOrdenCuentaCCosto",
                            "mnuRepOrdenporFechaLibeacion",
                            "RepPedidosSolic",
                            "ReporteEtapasCheque",
                            "ReporteSolCheques"};
    // Each window must be gone before the next key is tried, because abre() takes the last
    // subwindow: one that stayed open could be mistaken for the new one. The events are processed
    // so that the close takes effect before the list is read.
    for (const char* clave : claves) {
        SCOPED_TRACE(clave);
        VentanaReporteCompras* w = abre(clave);
        ASSERT_NE(w, nullptr);
        w->btnSALIR->Click();
        QApplication::processEvents();
        EXPECT_TRUE(mdi->subWindowList().isEmpty());
    }
    // Without the accounting database the received requests open without its filters.
    gBaseContableDisponible = false;
    VentanaReporteCompras* w = abre("ReportesCOMPRAS12");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepSolicRECIBIDASSinSC"));
}

TEST_F(VentanasReportesComprasTest, TheDeliveredReportTakesItsListsAndPrintsTheChosenOrder)
{
    VentanaReporteCompras* w = abre("REPOCENTREGADO");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmRepOCEntregado"));
    // This window is opened without a period, so its date pointer is null and must not be used by
    // code that treats the windows alike.
    EXPECT_EQ(w->filtro->txtFechaINI, nullptr);
    w->cajas.value(QStringLiteral("sText1_4"))->setFocus();
    // The bounds are typed the wrong way round on purpose; the range still covers 501 and 502, as
    // with the segment boxes.
    escribeRep(QStringLiteral("502-501"));
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    const QString texto = vista();
    EXPECT_TRUE(texto.contains(QStringLiteral("501"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("502")));
    EXPECT_FALSE(texto.contains(QStringLiteral("503")));
}

TEST_F(VentanasReportesComprasTest, TheDepartmentReportTakesItsDirectorateByKeyboard)
{
    VentanaReporteCompras* w = abre("ReportesCOMPRAS5");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepOrdComPorDeptoProd"));
    periodo(w, QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"));
    // Without the directorate the report refuses and the directorate box takes the focus.
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La clave de la Direccón es Requerida, para seleccionar Departamentos")});
    EXPECT_EQ(focoRep(), QStringLiteral("txtClaveDire"));
    // The refusal's message is dropped here because imprimeConAltI expects none. The directorate
    // is then typed without setting the focus, relying on the refusal having moved it to that box.
    ui.clear();
    escribeRep(QStringLiteral("10"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACION DE ORDENES DE COMPRA POR DEPARTAMENTO")))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("MANTENIMIENTO")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Total DEPARTAMENTO")));
}

TEST_F(VentanasReportesComprasTest, TheOrdersByDateWindowPrintsTheChosenState)
{
    VentanaReporteCompras* w = abre("mnuRepOrdenporFechaLibeacion");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmRepOrdenPorFechaLibeacion"));
    // The window starts on option 4, the same value the tests without a window give to "OpEstado",
    // so the period is the only thing left to fill in.
    EXPECT_TRUE(w->grupos.value(QStringLiteral("OpEstado")).at(4)->isChecked()); // "Todas"
    periodo(w, QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("501"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("502")));
    EXPECT_FALSE(texto.contains(QStringLiteral("503")));
}

TEST_F(VentanasReportesComprasTest, TheRequestedAndDeliveredWindowOpensOnTheFirstWarehouse)
{
    VentanaReporteCompras* w = abre("RepPedidosSolic");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmProdSolicitadosEntregados"));
    // This company's accounting database gives no account mask: the window says so once and
    // opens without segment boxes.
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta")});
    EXPECT_TRUE(w->txtCuenta.isEmpty());
    ui.clear();
    ASSERT_NE(w->stxtCES_2, nullptr);
    EXPECT_EQ(w->stxtCES_2->text(), QStringLiteral("1"));
    EXPECT_EQ(w->slblCES_2->text(), QStringLiteral("ALMACÉN GENERAL"));
    // The amounts of the issues wait for their detail.
    QCheckBox* importes = w->casillas.value(QStringLiteral("chkImportesSalidas"));
    EXPECT_FALSE(importes->isEnabled());
    w->casillas.value(QStringLiteral("ChkDetalle"))->setFocus();
    teclaRep(Qt::Key_Space);
    EXPECT_TRUE(importes->isEnabled());
    // An empty warehouse is refused; the box gets the focus.
    w->stxtCES_2->setFocus();
    // Typing an empty text only selects what the box holds; the clear() that follows is what
    // empties it.
    escribeRep(QString());
    w->stxtCES_2->clear();
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("La Clave del Almacen es requerida")});
    EXPECT_EQ(focoRep(), QStringLiteral("stxtCES_2"));
    ui.clear();
    escribeRep(QStringLiteral("1"));
    // A period of 2024, away from the orders this fixture writes. The product expected, 01 02 003
    // 0004, is on none of their lines, which are all of 0005, so it has to come from the company's
    // own data.
    periodo(w, QStringLiteral("01/03/2024"), QStringLiteral("31/03/2024"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("PRODUCTOS SOLICITADOS / ENTREGAD0S"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("01 02 003 0004")));
}

TEST_F(VentanasReportesComprasTest, TheChequeStageWindowListsTheStatesOfTheChosenStage)
{
    etapasCheque();
    VentanaReporteCompras* w = abre("ReporteEtapasCheque");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepEstadChequeOC"));
    // The stage list stays hidden until the option for a chosen stage is ticked; ticking it shows
    // the list and also moves the focus there, so the arrow keys below need no setFocus.
    EXPECT_FALSE(w->txtEtapa->isVisible());
    QRadioButton* especificar = w->grupos.value(QStringLiteral("optTipoEt")).at(1);
    especificar->setFocus();
    teclaRep(Qt::Key_Space);
    ASSERT_TRUE(especificar->isChecked());
    EXPECT_TRUE(w->txtEtapa->isVisible());
    EXPECT_EQ(focoRep(), QStringLiteral("txtEtapa"));
    teclaRep(Qt::Key_Down);
    teclaRep(Qt::Key_Down);
    EXPECT_EQ(w->txtEtapa->currentText(), QStringLiteral("5_CHEQUE"));
    // Choosing the stage refills the second list: 0_TODAS plus the two states of stage 5. Stage 1
    // has a single state and would give 2 entries.
    EXPECT_EQ(w->txtEstado->count(), 3);
    w->txtEstado->setFocus();
    teclaRep(Qt::Key_Down);
    teclaRep(Qt::Key_Down);
    EXPECT_EQ(w->txtEstado->currentText(), QStringLiteral("2_ENTREGADO"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("ETAPA: CHEQUE"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("88123")));
}

TEST_F(VentanasReportesComprasTest, TheChequeRequestWindowTakesItsOrderBox)
{
    etapasCheque();
    VentanaReporteCompras* w = abre("ReporteSolCheques");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepSolChequeOC"));
    w->cajas.value(QStringLiteral("txtOC"))->setFocus();
    // Order 502 has cheque request 32 and no cheque, so it must be printed all the same; 88123 is
    // the cheque of order 501 and would mean that the box was ignored.
    escribeRep(QStringLiteral("502"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("O. Compra 502"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("88123")));
}

TEST_F(VentanasReportesComprasTest, TheProductBoxesCheckTheProductAndCopyAnAcceptedStart)
{
    VentanaReporteCompras* w = abre("ReportesCOMPRAS6");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("SRepAuxiliarProdPED"));
    sText* del = w->cajas.value(QStringLiteral("txtproducto_1"));
    sText* al = w->cajas.value(QStringLiteral("txtproducto_2"));
    ASSERT_TRUE(del && al);
    // The end of the range stays closed until the start has been accepted, so a range cannot be
    // given without a valid start.
    EXPECT_FALSE(al->isEnabled());
    // An unknown product: its message, the box emptied and kept.
    del->setFocus();
    escribeRep(QStringLiteral("99 99 999 9999"));
    teclaRep(Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No existe el PRODUCTO 99 99 999 9999, Verifique...")});
    EXPECT_EQ(del->text(), QString());
    EXPECT_EQ(focoRep(), QStringLiteral("txtproducto_1"));
    EXPECT_FALSE(al->isEnabled());
    ui.clear();
    // A known one shows its name, opens the end of the range and is copied into it.
    escribeRep(QStringLiteral("01 02 003 0005"));
    teclaRep(Qt::Key_Tab);
    EXPECT_EQ(ui.messages(), QStringList());
    EXPECT_EQ(w->lblNomProducto->text(), QStringLiteral("CABLE THW CAL. 14"));
    EXPECT_TRUE(al->isEnabled());
    // With the start copied, leaving the end as it is asks for that single product: 01 02 003 0005
    // to 01 02 003 0005.
    EXPECT_EQ(al->text(), QStringLiteral("01 02 003 0005"));
    EXPECT_EQ(w->lblNomProducto1->text(), QStringLiteral("CABLE THW CAL. 14"));
    periodo(w, QStringLiteral("01/03/2026"), QStringLiteral("31/03/2026"));
    const QString texto = imprimeConAltI();
    EXPECT_TRUE(texto.contains(QStringLiteral("AUXILIAR DE PRODUCTOS"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("   501 ")));
}

TEST_F(VentanasReportesComprasTest, TheWarehouseBoxRefusesAnUnknownWarehouseAndOneTheUserMayNotUse)
{
    VentanaReporteCompras* w = abre("RepPedidosSolic");
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->stxtCES_2, nullptr);
    struct Caso {
        // The warehouse the user is tied to. With 0 the key 77 gets as far as the check that it
        // exists; with 2 the key 1, which does exist, is refused because it is not the user's.
        qint16 almacenUsuario;
        QString clave, mensaje;
    } casos[] = {
        {0, QStringLiteral("77"),
         QStringLiteral("La clave 77 del ALMACEN no existe. Favor de verificar su captura...")},
        {2, QStringLiteral("1"),
         QStringLiteral(
             "El usuario no esta autorizado para modificar, consultar o procesar documentos en este almacén")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.clave.toStdString());
        // Changed while the window is already open, so the box must read the global each time it
        // is checked and not keep the value from its opening.
        gAlmacenUsuario = c.almacenUsuario;
        ui.clear();
        w->stxtCES_2->setFocus();
        escribeRep(c.clave);
        teclaRep(Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(ui.messages(), QStringList{c.mensaje});
        EXPECT_EQ(focoRep(), QStringLiteral("stxtCES_2"));
    }
    // The value is global and outlives the test, so it goes back to 0 for the ones that follow.
    gAlmacenUsuario = 0;
}

} // namespace
} // namespace talvero::test

namespace talvero::test {
namespace {

// With the accounting link the account and cost-centre filters are one box per level, side by
// side on their row of the window (each level's box used to float loose over the labels).
class SegmentosReporteTest : public OrdenCompraEnlaceTest {};

TEST_F(SegmentosReporteTest, TheLevelBoxesStandInARowBesideTheFirst)
{
    gBaseContableDisponible = true;
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasCompras();
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(1000, 700);
    principal.show();
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    Despachador::EjecutaOpcion(QStringLiteral("mnuRepOrdenCuentaCCosto"));
    asienta();
    const QList<QMdiSubWindow*> marcos = mdi->subWindowList();
    auto* w = marcos.isEmpty() ? nullptr : qobject_cast<VentanaReporteCompras*>(marcos.last()->widget());
    // Withdrawn before the ASSERT, which may return early and destroy `principal` while the
    // dispatcher still pointed to it. `w` stays valid, as the MDI area keeps its windows until the
    // end of the test.
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
    ASSERT_NE(w, nullptr);
    for (const char* nombre : {"txtCuenta", "txtCCostos"}) {
        SCOPED_TRACE(nombre);
        QList<QLineEdit*> cajas;
        for (int i = 0; i < 3; ++i)
            cajas << w->findChild<QLineEdit*>(QString::fromLatin1(nombre) + u'_' + QString::number(i));
        for (QLineEdit* c : cajas)
            ASSERT_NE(c, nullptr);
        // Each box is compared with the one before it: same vertical centre, and a left edge not
        // before the other's right edge. The geometry is relative to the parent, so the common
        // parent checked at the end is what makes these numbers comparable.
        for (int i = 1; i < cajas.size(); ++i) {
            const QRect antes = cajas.at(i - 1)->geometry();
            const QRect esta = cajas.at(i)->geometry();
            EXPECT_EQ(esta.center().y(), antes.center().y());
            EXPECT_GE(esta.left(), antes.right());
            EXPECT_EQ(cajas.at(i)->parentWidget(), cajas.at(0)->parentWidget());
        }
    }
}

// The orders by account and cost centre, typed and printed by keyboard from its menu key: order
// 501 with two lines on 5121 001 001 of centre 01 02 03 and one on 5121 001 002 of centre
// 01 02 04, order 502 on 5121 002 001.
TEST_F(SegmentosReporteTest, TheAccountAndCostCentreReportIsTypedAndPrintedByKeyboard)
{
    // The three lines of order 501 are split 2 and 1 over two accounts, which lets the test see a
    // total printed for one account and omitted for the other.
    ordenDeReporte(501, 1, QDateTime(QDate(2026, 3, 10), QTime(10, 30)), QString());
    lineaDeReporte(501, 1, QStringLiteral("100"), QStringLiteral("5121 001 001"));
    lineaDeReporte(501, 2, QStringLiteral("200"), QStringLiteral("5121 001 001"));
    lineaDeReporte(501, 3, QStringLiteral("300.50"), QStringLiteral("5121 001 002"), QStringLiteral("01 02 04"));
    ordenDeReporte(502, 2, QDateTime(QDate(2026, 3, 11), QTime(9, 0)), QString());
    lineaDeReporte(502, 1, QStringLiteral("50"), QStringLiteral("5121 002 001"));
    // The company checks budgets by account and cost centre: the user sees the lines of its centres.
    const auto centrosAntes = gCCostosUsuario;
    // Both centres used by order 501 are granted, so its lines are not hidden by the user's
    // permissions and only the boxes decide. The old list is kept to be put back, because it is
    // global.
    gCCostosUsuario = {QStringLiteral("01 02 03"), QStringLiteral("01 02 04")};
    gBaseContableDisponible = true;
    Despachador::QuitaAbridores();
    Despachador::RegistraVentanasCompras();
    QMainWindow principal;
    auto* mdi = new QMdiArea(&principal);
    principal.setCentralWidget(mdi);
    principal.resize(1000, 700);
    instalaSalidasDeImpresion(&principal);
    principal.show();
    principal.activateWindow();
    QApplication::setActiveWindow(&principal);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principal));
    Despachador::FijaVentanaPrincipal(&principal, mdi);
    Despachador::EjecutaOpcion(QStringLiteral("mnuRepOrdenCuentaCCosto"));
    asienta();
    const QList<QMdiSubWindow*> marcos = mdi->subWindowList();
    auto* w = marcos.isEmpty() ? nullptr : qobject_cast<VentanaReporteCompras*>(marcos.last()->widget());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), QStringLiteral("frmRepOrdenPorCuentaCCosto"));
    // The period, then the account's second level typed short (the report fills it with zeros)
    // and every cost centre of the first level.
    w->filtro->txtFechaINI->setFocus();
    escribeRep(QStringLiteral("01/03/2026"));
    teclaRep(Qt::Key_Tab);
    escribeRep(QStringLiteral("31/03/2026"));
    // Index 1 is the second level. The "1" becomes "001", which both accounts of order 501 have,
    // whatever their third level; order 502 has 002 there and drops out.
    w->txtCuenta.at(1)->setFocus();
    escribeRep(QStringLiteral("1"));
    teclaRep(Qt::Key_Tab);
    w->txtCCostos.at(0)->setFocus();
    // The first level alone: "1" is filled to "01", and both 01 02 03 and 01 02 04 begin with it,
    // so the three lines of order 501 pass.
    escribeRep(QStringLiteral("1"));
    teclaRep(Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(ui.messages(), QStringList());
    // The text is copied out before the previews are closed, and the globals are restored before
    // the checks, which work only on that copy.
    const QString texto = vistaRep(principal);
    for (FrmVistaPrevia* v : principal.findChildren<FrmVistaPrevia*>())
        v->close();
    Despachador::FijaVentanaPrincipal(nullptr, nullptr);
    Despachador::QuitaAbridores();
    gCCostosUsuario = centrosAntes;
    EXPECT_TRUE(texto.contains(QStringLiteral("RELACION DE ORD. COMPRA X CUENTA/C. DE COSTO"))) << texto.toStdString();
    // Unlike the type report, this one prints the folio on each line of the order, so three lines
    // give three matches.
    EXPECT_EQ(texto.count(QStringLiteral("   501 ")), 3);
    EXPECT_FALSE(texto.contains(QStringLiteral("   502 ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("300.50")));
    // Two lines on one account close it with their total; the one-line account has none.
    EXPECT_EQ(texto.count(QStringLiteral("Total Cuenta")), 1);
}

} // namespace
} // namespace talvero::test
