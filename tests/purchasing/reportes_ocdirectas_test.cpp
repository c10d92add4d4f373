// The reports of the direct orders' payment requests, on both engines: the requests of March 2026
// printed directly and from the chooser (golden pages), the one-cent rule, the open range, and
// the released direct orders still without a request.
//   601 direct, total 10,000.99, request of 05/03/2026 "F-601"
//   602 direct, total 1,233.99, request of 06/03/2026
//   603 direct, request of 01/04/2026 (outside March)
//   604 to warehouse 1, request of 07/03/2026 (the first report lists it all the same)
//   605 direct, released 10/03/2026, no request, 500.00
//   606 direct, not released; 607 direct, released but cancelled; 608 to warehouse 1, released
#include "ordencompra_fixture.h"
#include "support/golden.h"

#include "core/platform/printer.h"
#include "core/platform/ui/grid.h"
#include "core/sesion/parametros.h"
#include "purchasing/reportescompras.h"
#include "controls/ui/chameleonbutton.h"
#include "purchasing/ui/frmrepocdirectassolicpagoseleccionar.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace RC = ReportesCompras;

class ReportesOCDirectasTest : public OrdenCompraTest {
protected:
    void SetUp() override
    {
        OrdenCompraTest::SetUp();
        Parametros.PAR_AlmacenEntregaDirecta = 9;
        orden(601, 9, QDate(2026, 3, 2), QDate(2026, 3, 3), {"8621.54", "1379.45"});
        orden(602, 9, QDate(2026, 3, 2), QDate(2026, 3, 3), {"1000.00", "233.99"});
        orden(603, 9, QDate(2026, 3, 20), QDate(2026, 3, 21), {"50.00", "8.00"});
        orden(604, 1, QDate(2026, 3, 4), QDate(2026, 3, 4), {"200.00", "32.00"});
        orden(605, 9, QDate(2026, 3, 9), QDate(2026, 3, 10), {"431.03", "68.97"});
        orden(606, 9, QDate(2026, 3, 9), QDate(1900, 1, 1), {"10.00", "0"});
        orden(607, 9, QDate(2026, 3, 9), QDate(2026, 3, 10), {"10.00", "0"}, QStringLiteral("C"));
        orden(608, 1, QDate(2026, 3, 9), QDate(2026, 3, 10), {"10.00", "0"});
        solicitud(601, QDate(2026, 3, 5), QStringLiteral("F-601"));
        solicitud(602, QDate(2026, 3, 6), QString());
        solicitud(603, QDate(2026, 4, 1), QStringLiteral("F-603"));
        solicitud(604, QDate(2026, 3, 7), QStringLiteral("F-604"));
        sPrinter().setSalida([](const PrintJob&) {});
        ui.clear();
    }
    void TearDown() override
    {
        sPrinter().setSalida({});
        OrdenCompraTest::TearDown();
    }
    // An order of one line (amount and tax) plus a second line of 0.
    static void orden(qint32 folio, int entrega, const QDate& hecha, const QDate& liberada,
                      std::pair<const char*, const char*> linea, const QString& estatus = {})
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_FechaLib, "
                                    "PRO_Clave, ORDC_EntregarEN, ORDC_EstatusC) VALUES (?, ?, ?, 1, ?, ?)"),
                     {folio, QDateTime(hecha, QTime(11, 0)), QDateTime(liberada, QTime(0, 0)), entrega,
                      estatus.isNull() ? QStringLiteral("") : estatus});
        for (int r = 1; r <= 2; ++r)
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                               "ORDC_Cantidad, ORDC_Importe, ORDC_Impuesto) VALUES (?, ?, '01 02 003 0005', 1, "
                               "?, ?)"),
                {folio, r, r == 1 ? QString::fromLatin1(linea.first) : QStringLiteral("0"),
                 r == 1 ? QString::fromLatin1(linea.second) : QStringLiteral("0")});
    }
    static void solicitud(qint32 folio, const QDate& fecha, const QString& factura)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCompraSolPago (SPA_FolioOC, SPA_Fecha, SPA_Factura) VALUES "
                                    "(?, ?, ?)"),
                     {folio, QDateTime(fecha, QTime(0, 0)), factura.isNull() ? QStringLiteral("") : factura});
    }
    static RC::Filtros marzo()
    {
        RC::Filtros f;
        f.fechaIni = QStringLiteral("01/03/2026");
        f.fechaFin = QStringLiteral("31/03/2026");
        f.ahora = QDateTime(QDate(2026, 12, 18), QTime(9, 15, 0));
        return f;
    }
};

TEST_F(ReportesOCDirectasTest, TheOneCentRulePrintsTotalsEndingInOneOrNinetyNineCentsAsTheWholeUnit)
{
    const std::pair<const char*, const char*> casos[] = {
        {"10000.99", "10001.00"}, {"1234.01", "1234.00"}, {"1233.99", "1234.00"},  {"1234.50", "1234.50"},
        {"1234.98", "1234.98"},   {"0.99", "1.00"},       {"1234.005", "1234.00"}, // to cents .01: a cent off the total
                                                                                   // itself, 1,233.995, prints 1,234.00
    };
    for (const auto& [total, impreso] : casos) {
        SCOPED_TRACE(total);
        EXPECT_EQ(RC::ImporteSolicitud(dec(total)).rounded(2), dec(impreso));
    }
}

TEST_F(ReportesOCDirectasTest, TheRequestsOfTheRangePrintWithTheirOrdersTotals)
{
    RC::Filtros f = marzo();
    RC::Marco marco;
    ASSERT_EQ(marco.Imprime(RC::Reporte::OCDirectasSolicPago, gCnn, f, sPrinter()), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("ocdirectas_solicitud"), QStringLiteral("purchasing"));

    // A start and an end before 1900: every request up to today (the print's clock).
    f.fechaIni = f.fechaFin = QStringLiteral("01/01/1890");
    const QList<RC::SolicitudDirecta> todas = RC::SolicitudesDirectas(gCnn, f);
    QList<qint32> folios;
    for (const RC::SolicitudDirecta& s : todas)
        folios << s.folio;
    EXPECT_EQ(folios, (QList<qint32>{601, 602, 604, 603}));

    // Nothing in the range: the message and no job.
    f.fechaIni = f.fechaFin = QStringLiteral("01/01/2025");
    ui.clear();
    EXPECT_EQ(marco.Imprime(RC::Reporte::OCDirectasSolicPago, gCnn, f, sPrinter()), RC::Resultado::SinDatos);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se encontraron informacón con esos criterios, Verifique...")});
}

TEST_F(ReportesOCDirectasTest, TheChooserPrintsOnlyTheTickedRowsWithTheirTexts)
{
    const RC::Filtros f = marzo();
    // The clerk clears the second row and accepts.
    QTimer::singleShot(0, [] {
        auto* chooser = qobject_cast<frmRepOCDirectasSolicPagoSeleccionar*>(QApplication::activeModalWidget());
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(chooser->fgDatos->Rows(), 4);
        EXPECT_EQ(chooser->fgDatos->TextMatrix(1, frmRepOCDirectasSolicPagoSeleccionar::cImporte),
                  QStringLiteral("10,001.00"));
        chooser->fgDatos->setTextMatrix(2, frmRepOCDirectasSolicPagoSeleccionar::cSel, QStringLiteral("0"));
        chooser->btnAceptar->Click();
    });
    EXPECT_EQ(frmRepOCDirectasSolicPagoSeleccionar::Elige(nullptr, f), RC::Resultado::Impreso);
    ComparaConGolden(QStringLiteral("ocdirectas_solicitud_elegidas"), QStringLiteral("purchasing"));

    // Every row cleared: the headings, a total of 0.00 and no order counted.
    RC::Filtros g = marzo();
    ASSERT_EQ(RC::ImprimeSolicitudesElegidas(sPrinter(), g, {}), RC::Resultado::Impreso);
    const QString impreso = ImpresoActual();
    EXPECT_TRUE(impreso.contains(QRegularExpression(QStringLiteral("TOTAL GENERAL +0\\.00")))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(QStringLiteral("   No. Ordenes: 0")));

    // Closing the chooser another way prints nothing.
    QTimer::singleShot(0, [] {
        if (QWidget* chooser = QApplication::activeModalWidget()) chooser->close();
    });
    EXPECT_EQ(frmRepOCDirectasSolicPagoSeleccionar::Elige(nullptr, f), RC::Resultado::Cancelado);
}

TEST_F(ReportesOCDirectasTest, OnlyReleasedLiveDirectOrdersWithoutARequestAreListed)
{
    RC::Filtros f = marzo();
    RC::Marco marco;
    ASSERT_EQ(marco.Imprime(RC::Reporte::OCDirectasLibSinSolPago, gCnn, f, sPrinter()), RC::Resultado::Impreso)
        << ui.messages().join(u'|').toStdString();
    ComparaConGolden(QStringLiteral("ocdirectas_sin_solicitud"), QStringLiteral("purchasing"));
}

} // namespace
} // namespace talvero::test
