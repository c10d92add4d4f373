// The report of products asked for (by request or by order) against what the warehouse issued,
// on both engines, its pages against golden files: the summary by account, by cost centre and by
// product (a product's total under its two rows), the detail with and without the issues'
// amounts (the issues of a row one a line, their total under two or more), and the orders'
// form. Over the purchasing fixture's requests of March 2024 and a request of another cost centre,
// the orders of March 2026, and requisitions of warehouse 1 in both months.
#include "ordencompra_fixture.h"
#include "support/golden.h"

#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "purchasing/reportescompras.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

namespace RC = ReportesCompras;

// The tests add no rows of their own: they print from what SetUp stores. A change to a quantity,
// cost, account, cost centre or date below therefore alters the pages, and the golden files that
// show it have to change too.
class SolicitadosEntregadosTest : public OrdenCompraTest {
protected:
    // The base SetUp goes first because the inserts below add to the tables and rows it prepares;
    // TearDown runs in the reverse order.
    void SetUp() override
    {
        OrdenCompraTest::SetUp();
        // Request 1002: cable 12 again, for another cost centre, so that it has two rows.
        gCnn.execute(QStringLiteral(
            "INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_Tipo1SolMA, SMSC_Tipo2SolMA, "
            "PRO_Clave, DYD_ClaveDire, DYD_ClaveDepa, SMSC_TitularDepa, TOD_Clave, SMSC_ParaUsoEn, SMSC_CuentaMayor, "
            "SMSC_CentroCosto, SMSC_Situacion, SMSC_ConsecCOM, SMSC_ValidaPresupuesto) VALUES (1002, "
            "'2024-03-08 00:00:00', 1, 2, 0, 10, 10201, 'ING. LUIS PÉREZ', 1, 1, '5121', '01 02 04', 2, 0, 1)"));
        gCnn.execute(QStringLiteral(
            "INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, SMSD_Descripcion, "
            "SMSD_Cantidad, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida) VALUES (1002, 1, '01 02 003 0004', "
            "'CABLE THW CAL. 12', 7, '5121 001 001', '01 02 04', '2461')"));
        // Orders 501 and 502, delivered to warehouse 1.
        orden(501, QDateTime(QDate(2026, 3, 10), QTime(10, 30)));
        // All three order lines are for product 01 02 003 0005. Account 5121 001 001 gets 6 from
        // order 501 and 3 from order 502, 9 in all, while 5121 001 002 gets only the 4 of this
        // order's second line. Grouping by account thus has one account fed by two orders and one
        // fed by a single line.
        linea(501, 1, 6, QStringLiteral("5121 001 001"), QStringLiteral("01 02 03"));
        linea(501, 2, 4, QStringLiteral("5121 001 002"), QStringLiteral("01 02 03"));
        orden(502, QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
        linea(502, 1, 3, QStringLiteral("5121 001 001"), QStringLiteral("01 02 03"));
        gCnn.execute(QStringLiteral(
            "INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave, TES_Descripcion) VALUES ('S', 1, 'CONSUMO')"));
        // What warehouse 1 issued: three requisitions in March 2024, one in March 2026.
        requisicion(1, QDate(2024, 3, 4), {{u"01 02 003 0004", 3, 100, u"01 02 03"}});
        // Product 01 02 003 0004 is issued twice to cost centre 01 02 03 at different costs: 3 at
        // 100 is 300, and 2 at 101.50 is 203, so 5 units for 503. That gives a row with two issues
        // to list and add up. Requisition 3 issues the same product to 01 02 04, 4 at 100, which
        // has to stay in that centre's row.
        requisicion(
            2, QDate(2024, 3, 9),
            {{u"01 02 003 0004", 2, QStringLiteral("101.50"), u"01 02 03"}, {u"01 02 003 0005", 5, 30, u"01 02 03"}});
        requisicion(3, QDate(2024, 3, 12), {{u"01 02 003 0004", 4, 100, u"01 02 04"}});
        requisicion(4, QDate(2026, 3, 15), {{u"01 02 003 0005", 2, 30, u"01 02 03"}});
        // Drops whatever messages the setup left, since a test below compares the whole list of
        // messages.
        ui.clear();
        // The output callback accepts the job and does nothing with it, so printing can finish
        // without a device.
        sPrinter().setSalida([](const PrintJob&) {});
    }
    void TearDown() override
    {
        // Takes the callback out again, so that it doesn't stay set on the printer after the test.
        sPrinter().setSalida({});
        OrdenCompraTest::TearDown();
    }

    // Stores only the header, tied to request 1001; the lines come from linea with the same folio.
    static void orden(qint32 folio, const QDateTime& fecha)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, "
                                    "SMSC_Consecutivo, SMSC_ConsecCOM, ORDC_EntregarEN, ORDC_TipoORDEN, ORDC_EstatusC, "
                                    "SMSC_Tipo1SolMA, DYD_ClaveDire, DYD_ClaveDepa) VALUES (?, ?, 1, 1001, 77, 1, 1, "
                                    "'', 1, 10, 10201)"),
                     {folio, fecha});
    }
    // The price is fixed at 30 and the tax at 0, so amount and total are equal, and the balance
    // starts as the full quantity. A quantity of 6 stores 180, 180 and 6.
    static void linea(qint32 folio, int renglon, int cantidad, const QString& cuenta, const QString& ccosto)
    {
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                                    "SMSD_Descripcion, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, "
                                    "ORDC_Impuesto, ORDC_Total, DOC_CantSaldo, SMSD_Cuenta, SMSD_CCostos, "
                                    "SMSD_Partida) VALUES (?, ?, '01 02 003 0005', 'CABLE THW CAL. 14', ?, 30, ?, 0, "
                                    "?, ?, ?, ?, '2461')"),
                     {folio, renglon, cantidad, cantidad * 30, cantidad * 30, cantidad, cuenta, ccosto});
    }
    struct Salida {
        const char16_t* producto;
        int cantidad;
        // A QVariant lets a caller write a whole cost as a number and one with cents as text,
        // "101.50", which reaches Decimal without passing through a double.
        QVariant costo;
        const char16_t* ccosto;
    };
    // Writes the header and its lines with one folio and one date, at midnight. Each line is
    // charged to account 5121 001 001; only product, quantity, cost and cost centre vary.
    static void requisicion(qint32 folio, const QDate& dia, const QList<Salida>& lineas)
    {
        const QDateTime fecha(dia, QTime(0, 0));
        gCnn.execute(QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                                    "TES_Tipo, TES_Clave, TOD_Clave, CRQ_Estatus, ALM_Clave) VALUES (1, 1, ?, ?, 'S', "
                                    "1, 1, 'A', 1)"),
                     {folio, fecha});
        int consecutivo = 0;
        for (const Salida& s : lineas) {
            // The parse result is dereferenced directly, so a cost must be the text of a number.
            const Decimal costo = *Decimal::parse(s.costo.toString());
            gCnn.execute(QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, "
                                        "DRQ_Consecutivo, CRQ_Fecha, ALM_Clave, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, "
                                        "DRQ_Importe, DRQ_Cuenta, DRQ_CCosto) VALUES (1, 1, ?, ?, ?, 1, ?, ?, ?, ?, "
                                        "'5121 001 001', ?)"),
                         {folio, consecutivo++, fecha, QString::fromUtf16(s.producto), s.cantidad,
                          QVariant::fromValue(costo), QVariant::fromValue(costo * Decimal(s.cantidad)),
                          QString::fromUtf16(s.ccosto)});
        }
    }
};

// One pass per golden file. The table doesn't cover every combination: orders are printed only as
// detail by account, and amounts are asked for only together with the detail.
TEST_F(SolicitadosEntregadosTest, EachLayoutPrintsItsRowsAndTotals)
{
    struct Caso {
        const char* golden;
        bool comprados;
        int orden; // 0 account, 1 cost centre, 2 product
        bool detalle, importes;
    };
    const Caso casos[] = {
        {"solicitados_resumen_cuenta", false, 0, false, false},
        {"solicitados_resumen_ccosto", false, 1, false, false},
        {"solicitados_resumen_producto", false, 2, false, false},
        {"solicitados_detalle_cuenta", false, 0, true, false},
        {"solicitados_detalle_producto", false, 2, true, false},
        {"solicitados_importes_ccosto", false, 1, true, true},
        {"solicitados_importes_producto", false, 2, true, true},
        {"comprados_detalle_cuenta", true, 0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        RC::Filtros f;
        // The month follows the kind of document, as the seeded requests and orders are two years
        // apart. Dates are day/month/year text.
        f.fechaIni = c.comprados ? QStringLiteral("01/03/2026") : QStringLiteral("01/03/2024");
        f.fechaFin = c.comprados ? QStringLiteral("31/03/2026") : QStringLiteral("31/03/2024");
        // A fixed moment in place of the clock, so the pages don't depend on the day the test
        // runs.
        f.ahora = QDateTime(QDate(2026, 4, 2), QTime(8, 15, 0));
        f.textos.insert(QStringLiteral("stxtCES_2"), QStringLiteral("1"));
        f.opciones.insert(QStringLiteral("opSolicitados"), c.comprados ? 1 : 0);
        f.opciones.insert(QStringLiteral("OpOrdenadoPor"), c.orden);
        f.casillas.insert(QStringLiteral("ChkDetalle"), c.detalle);
        f.casillas.insert(QStringLiteral("chkImportesSalidas"), c.importes);
        RC::Marco marco;
        // An ASSERT, so a report that didn't print is never compared with its golden file; it also
        // ends the loop, leaving the later cases unrun. The messages shown are added to the
        // failure text.
        ASSERT_EQ(marco.Imprime(RC::Reporte::SolicitadosEntregados, gCnn, f, sPrinter()), RC::Resultado::Impreso)
            << ui.messages().join(u'|').toStdString();
        ComparaConGolden(QString::fromLatin1(c.golden), QStringLiteral("purchasing"));
    }
}

// January 2025 falls between the two seeded months, so none of the rows added in SetUp is in
// range. Options and check boxes are left unset.
TEST_F(SolicitadosEntregadosTest, ARangeWithoutRequestsSaysSoAndPrintsNothing)
{
    RC::Filtros f;
    f.fechaIni = QStringLiteral("01/01/2025");
    f.fechaFin = QStringLiteral("31/01/2025");
    f.textos.insert(QStringLiteral("stxtCES_2"), QStringLiteral("1"));
    RC::Marco marco;
    EXPECT_EQ(marco.Imprime(RC::Reporte::SolicitadosEntregados, gCnn, f, sPrinter()), RC::Resultado::SinDatos);
    // Comparing the whole list also proves that no second message appeared.
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("No hay Registros que procesar.")});
}

} // namespace
} // namespace talvero::test
