// The goals' reports: what official receipts and purchase orders of the period charged to each
// goal and activity (cancelled documents and those outside the period left out, an order line
// shared among its request's goal lines by quantity, its cents kept whole), and the golden
// pages of both printouts.
#include "presupuesto_fixture.h"

#include "budget/reportesmetas.h"
#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

// Loads one small data set that the tests below share. Each document meant to be left out carries
// an amount of its own (999, 888 and 300), so a filter that let it through would change a total
// the first test compares.
class ReportesMetasTest : public PresupuestoTest {
protected:
    void SetUp() override
    {
        // The base setup runs first because the helpers called below (meta, actividad, ejecuta)
        // come from that fixture.
        PresupuestoTest::SetUp();
        DBINSGRAL.CIANOM = QStringLiteral("ORGANISMO DE PRUEBA");
        DBINSGRAL.ERFC1 = QStringLiteral("OPR010101AB1");
        meta(QStringLiteral("01"), 1, QStringLiteral("ABASTECER A LAS ÁREAS"));
        actividad(QStringLiteral("01"), 1, 1, QStringLiteral("SURTIR SOLICITUDES"));
        actividad(QStringLiteral("01"), 1, 2, QStringLiteral("LEVANTAR INVENTARIO"));
        meta(QStringLiteral("01"), 2, QStringLiteral("AHORRAR EN COMPRAS"));
        meta(QStringLiteral("02"), 1, QStringLiteral("AGUA DE CALIDAD"));
        ejecuta(QStringLiteral("UPDATE PPT_Metas SET MET_AvanceTrim1 = 25 WHERE MET_CCostos = '01' AND MET_Clave = 1"));
        // Activity 1-1 is the only one here with key 1, so the WHERE needs neither centre nor
        // goal. Another activity with that key would be updated too.
        ejecuta(QStringLiteral(
            "UPDATE PPT_Actividades SET ACT_AvanceTrim1 = 40, ACT_Unidad = 'SOLICITUD' WHERE ACT_Clave = 1"));
        // Receipts: one in the period, one cancelled, one of the year before.
        const QString recibo =
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_Estatus, SPA_FechaComprometido) "
                           "VALUES (?, ?, ?)");
        // Noon, not midnight: a query for 10 March alone finds this receipt only if the period
        // runs to the end of its last day.
        ejecuta(recibo, {1, QString(), QDateTime(QDate(2024, 3, 10), QTime(12, 0))});
        ejecuta(recibo, {2, QStringLiteral("B"), QDateTime(QDate(2024, 3, 11), QTime(0, 0))});
        // The day before the period starts, so it tests the lower limit at its edge.
        ejecuta(recibo, {3, QString(), QDateTime(QDate(2023, 12, 31), QTime(0, 0))});
        const QString linea =
            QStringLiteral("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_CCosto, SPD_Meta, SPD_Actividad, "
                           "SPD_ImporteActual) VALUES (?, ?, ?, ?, ?)");
        // Lines carry a full centre code while goals are stored under its first two characters: 01
        // 01 001 and 01 02 001 both count for centre 01. Parsing the amount from text keeps the 50
        // cents exact.
        ejecuta(linea, {1, QStringLiteral("01 01 001"), 1, 1, QVariant::fromValue(*Decimal::parse(u"1000.50"))});
        ejecuta(linea, {1, QStringLiteral("01 02 001"), 1, 2, 200});
        // Activity 0 charges the goal itself.
        ejecuta(linea, {1, QStringLiteral("02 02 001"), 1, 0, 75});
        ejecuta(linea, {2, QStringLiteral("01 01 001"), 1, 1, 999});
        ejecuta(linea, {3, QStringLiteral("01 01 001"), 1, 1, 888});
        // An order for a request whose paper goes two thirds to goal 2 and one third to activity
        // 1-1; its toner line is on no goal, and a cancelled order's line is left out.
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, 'PAP-001', 'PAPEL')"));
        ejecuta(QStringLiteral(
            "INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (2, 'TON-001', 'TONER')"));
        const QString orden = QStringLiteral(
            "INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, ORDC_EstatusC) VALUES (?, ?, ?)");
        ejecuta(orden, {7001, QDateTime(QDate(2024, 3, 15), QTime(0, 0)), QString()});
        ejecuta(orden, {7002, QDateTime(QDate(2024, 3, 16), QTime(0, 0)), QStringLiteral("C")});
        const QString renglon =
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_CCostos, "
                           "ORDC_Total) VALUES (?, ?, ?, '01 01 001', ?)");
        ejecuta(renglon, {7001, 1, QStringLiteral("PAP-001"), 100});
        // No request line below names this product, so its 500 must appear in no expected total.
        ejecuta(renglon, {7001, 2, QStringLiteral("TON-001"), 500});
        ejecuta(renglon, {7002, 1, QStringLiteral("PAP-001"), 300});
        const QString solicitud =
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FolioORC) VALUES (?, ?)");
        ejecuta(solicitud, {20, 7001});
        ejecuta(solicitud, {21, 7002});
        const QString metaLinea = QStringLiteral(
            "INSERT INTO COM_SolicMaterialDxMetas (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
            "SMSD_CCostos, SMSD_Cantidad, SMSD_Meta, SMSD_Actividad) VALUES (?, ?, ?, '01 01 001', ?, ?, ?)");
        // The quantities 1 and 2 share the order line's 100: one third is 33.33 for activity 1-1
        // and the rest, 66.67, goes to goal 2, which adds up to 100.00 again.
        ejecuta(metaLinea, {20, 1, QStringLiteral("PAP-001"), 1, 1, 1});
        ejecuta(metaLinea, {20, 2, QStringLiteral("PAP-001"), 2, 2, 0});
        // The cancelled order has a goal line as well, so only its status keeps its 300 away from
        // activity 1-1.
        ejecuta(metaLinea, {21, 1, QStringLiteral("PAP-001"), 5, 1, 1});
    }
    static ReportesCompras::Filtros filtros(const QString& centro = {})
    {
        ReportesCompras::Filtros f;
        // A fixed moment instead of the clock, so that nothing printed from it can differ between
        // runs.
        f.ahora = QDateTime(QDate(2024, 4, 2), QTime(10, 15, 0));
        f.fechaIni = QStringLiteral("01/01/2024");
        f.fechaFin = QStringLiteral("31/03/2024");
        f.textos.insert(QStringLiteral("txtCCostos"), centro);
        return f;
    }
};

TEST_F(ReportesMetasTest, WhatWasSpentComesFromTheDocumentsOfThePeriod)
{
    // Each row becomes one text, so a single comparison checks the order of the rows as well as
    // both amounts.
    QStringList l;
    for (const ReportesMetas::Ejercido& e : ReportesMetas::Ejercidos(gCnn, {}, QDate(2024, 1, 1), QDate(2024, 3, 31)))
        l << QStringLiteral("%1 %2/%3 %4 %5")
                 .arg(e.centro)
                 .arg(e.renglon.meta)
                 .arg(e.renglon.actividad)
                 .arg(e.recibos.toString(2), e.ordenes.toString(2));
    // A goal's row (activity 0) includes what its activities spent: 1000.50 + 200.00 = 1200.50 for
    // goal 1. Rows come by centre, goal and activity, with the goal ahead of its activities.
    EXPECT_EQ(l, (QStringList{QStringLiteral("01 1/0 1200.50 33.33"), QStringLiteral("01 1/1 1000.50 33.33"),
                              QStringLiteral("01 1/2 200.00 0.00"), QStringLiteral("01 2/0 0.00 66.67"),
                              QStringLiteral("02 1/0 75.00 0.00")}));
    // The last day of the period counts whole; a period without documents spends nothing.
    const QList<ReportesMetas::Ejercido> marzo10 =
        ReportesMetas::Ejercidos(gCnn, QStringLiteral("01"), QDate(2024, 3, 10), QDate(2024, 3, 10));
    // Goal 2 has no document on that day and still gets its row, with zero amounts.
    ASSERT_EQ(marzo10.size(), 4);
    EXPECT_EQ(marzo10.at(1).recibos, *Decimal::parse(u"1000.50"));
    // The order is dated 15 March, outside this one-day period.
    EXPECT_EQ(marzo10.at(1).ordenes, Decimal());
    for (const ReportesMetas::Ejercido& e :
         ReportesMetas::Ejercidos(gCnn, QStringLiteral("01"), QDate(2025, 1, 1), QDate(2025, 2, 1)))
        EXPECT_EQ(e.recibos + e.ordenes, Decimal());
}

TEST_F(ReportesMetasTest, BothReportsPrintTheirGoldenPages)
{
    const struct {
        ReportesCompras::CuerpoReporte cuerpo;
        const char* centro;
        const char* golden;
    } casos[] = {{ReportesMetas::ImprimeMetas, "", "metas"},
                 {ReportesMetas::ImprimeAvance, "", "avance_metas"},
                 {ReportesMetas::ImprimeAvance, "01 01 001", "avance_metas_centro"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        // Built anew for each case because the frame can write into the filters, as the focus
        // checked in the last test shows.
        ReportesCompras::Filtros f = filtros(QString::fromLatin1(c.centro));
        ReportesCompras::Marco marco;
        // Stops here if nothing was printed, before any page is compared with its golden.
        ASSERT_EQ(marco.Imprime(c.cuerpo, gCnn, f, sPrinter()), ReportesCompras::Resultado::Impreso)
            << ui.messages().join(u'|').toStdString();
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("budget"));
    }
}

TEST_F(ReportesMetasTest, ACentreWithoutGoalsOrABackwardPeriodPrintsNothing)
{
    // Counted beforehand, so the check at the end holds whatever the printer already had.
    const int paginas = sPrinter().trabajo().pages.size();
    ReportesCompras::Marco marco;
    ReportesCompras::Filtros f = filtros(QStringLiteral("07"));
    EXPECT_EQ(marco.Imprime(ReportesMetas::ImprimeMetas, gCnn, f, sPrinter()), ReportesCompras::Resultado::SinDatos);
    EXPECT_EQ(marco.Imprime(ReportesMetas::ImprimeAvance, gCnn, f, sPrinter()), ReportesCompras::Resultado::SinDatos);
    f = filtros();
    // One day after the end date, 31/03/2024. The period is refused (Rechazado), which is a
    // different result from a valid period with no data (SinDatos).
    f.fechaIni = QStringLiteral("01/04/2024");
    EXPECT_EQ(marco.Imprime(ReportesMetas::ImprimeAvance, gCnn, f, sPrinter()), ReportesCompras::Resultado::Rechazado);
    EXPECT_EQ(f.foco, QStringLiteral("txtFechaFIN"));
    EXPECT_EQ(sPrinter().trabajo().pages.size(), paginas);
}

} // namespace
} // namespace talvero::test
