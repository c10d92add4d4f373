// The supplier contract report on both engines: the summary and the detail as golden pages, what
// an order must be to count (not cancelled, of the contract's supplier, for a covered request),
// the selection rules, the refusals that start no job, and a cancelled listing.
#include "contratos_fixture.h"

#include "contracts/contratos_reporte.h"
#include "core/platform/printer.h"
#include "support/golden.h"

namespace talvero::test {
namespace {

using Contratos::FiltrosReporte;
using Contratos::ResultadoReporte;

// SetUp stores one contract of each kind, 601 by product and 602 by amount, plus four orders that
// differ in one respect each, so a wrong total points to the rule that was broken. The tests then
// read them through LeeResumen and LeeDetalle or print them with ImprimeReporte, starting from the
// filters that filtros returns and changing only what the case needs.
class ReporteContratosTest : public ContratosTest {
protected:
    void SetUp() override
    {
        ContratosTest::SetUp();
        contratoPorProducto(601, {1001});
        contratoPorMonto(602, {1002});
        // Counted: 7001 for the cement of 601 and 7004 for 602, whose second line lies outside the
        // contract's cost centres. Not counted: the cancelled 7002, and 7003 of another supplier.
        orden(7001, 1, 1001, "", {{"A-100", "01 01 001", "4", "42"}});
        // Were the cancelled order counted, the purchases of 601 would rise from 42 to 94.50.
        orden(7002, 1, 1001, "C", {{"B-200", "01 01 001", "5", "52.50"}});
        // Same request and product as 7001, so only the supplier tells them apart; counting it
        // would give 52.50 for 601.
        orden(7003, 2, 1001, "", {{"A-100", "01 01 001", "1", "10.50"}});
        // The two lines separate the reports: the summary takes the whole order, 300 + 50 = 350,
        // while the detail shows only the 300 of the contract's own cost centre.
        orden(7004, 1, 1002, "", {{"C-300", "01 02 001", "2", "300"}, {"C-300", "09 09 999", "1", "50"}});
    }
    // The clock is fixed because the report prints its date, and a golden page must come out the
    // same on any day. Everything else keeps its default, which selects both kinds of contract.
    static FiltrosReporte filtros()
    {
        FiltrosReporte f;
        f.ahora = QDateTime(QDate(2024, 3, 1), QTime(10, 30, 5));
        return f;
    }
    // Keeps the order in which LeeResumen returns the contracts, so comparing with a list checks
    // their sequence as well as the selection.
    QList<qint32> folios(const FiltrosReporte& f)
    {
        QList<qint32> r;
        for (const Contratos::RenglonResumen& c : Contratos::LeeResumen(gCnn, f))
            r << c.folio;
        return r;
    }
};

TEST_F(ReporteContratosTest, TheSummaryCountsTheSuppliersOpenOrdersOfTheCoveredRequests)
{
    const QList<Contratos::RenglonResumen> r = Contratos::LeeResumen(gCnn, filtros());
    ASSERT_EQ(r.size(), 2);
    // 10 sacks and 5 pieces at 10.50 make 157.50; the 16% tax of these products is not part of the
    // figure.
    EXPECT_EQ(r[0].contrato, importe("157.50"));
    EXPECT_EQ(r[0].comprado, importe("42"));
    EXPECT_EQ(r[1].contrato, importe("1000"));
    EXPECT_EQ(r[1].comprado, importe("350"));
    EXPECT_EQ(r[1].nombre, QStringLiteral("MATERIALES DEL NORTE, SA"));

    ASSERT_EQ(Contratos::ImprimeReporte(gCnn, filtros(), sPrinter()), ResultadoReporte::Impreso);
    const QString pagina = sPrinter().trabajo().pageText(1);
    // 1 March 2024 was a Friday, hence VIE.
    EXPECT_TRUE(pagina.contains(QStringLiteral("VIE-01/Mar/2024")));
    ComparaConGolden(QStringLiteral("contratos_resumen"), QStringLiteral("contracts"));
}

TEST_F(ReporteContratosTest, TheDetailPrintsEachCostCentreAndProductOfTheContract)
{
    FiltrosReporte f = filtros();
    f.resumen = false;
    const QList<Contratos::RenglonDetalle> d = Contratos::LeeDetalle(gCnn, f);
    // The cost centre first (contracts by amount), then the products; the order line of a cost
    // centre outside the contract is not printed.
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].ccosto, QStringLiteral("01 02 001"));
    EXPECT_EQ(d[0].importeCompraCC, importe("300"));
    EXPECT_EQ(d[1].descripcion, QStringLiteral("CEMENTO GRIS, SACO 50 KG"));
    // Only order 7001 adds to the cement; the sack ordered from supplier 2 would have made it 5.
    EXPECT_EQ(d[1].cantidadCompra, importe("4"));
    // The only order for the rods is the cancelled 7002, so the row is still listed, with a
    // purchase of zero.
    EXPECT_EQ(d[2].importeCompra, Decimal());
    ASSERT_EQ(Contratos::ImprimeReporte(gCnn, f, sPrinter()), ResultadoReporte::Impreso);
    ComparaConGolden(QStringLiteral("contratos_detalle"), QStringLiteral("contracts"));
}

TEST_F(ReporteContratosTest, TheSelectionFollowsTheNumberOrTheOtherFilters)
{
    // prepara edits a fresh set of filters and esperados holds the folios in listing order; nombre
    // only labels a failure.
    struct Caso {
        const char* nombre;
        std::function<void(FiltrosReporte&)> prepara;
        QList<qint32> esperados;
    };
    // Both contracts are dated 15/02/2024, so a start on the 16th leaves none. In the last case
    // the end lies before the start, and a range taken literally would be empty; a limit before
    // 2000 lifts the restriction instead, and both contracts return. Asking for 601 by number
    // finds it even with contracts by product switched off.
    const QList<Caso> casos{
        {"todos", [](FiltrosReporte&) {}, {601, 602}},
        {"un número ignora el tipo", [](FiltrosReporte& f) { f.contrato = 601, f.producto = false; }, {601}},
        {"solo monto", [](FiltrosReporte& f) { f.producto = false; }, {602}},
        {"solo producto", [](FiltrosReporte& f) { f.monto = false; }, {601}},
        {"otro proveedor", [](FiltrosReporte& f) { f.proveedor = 2; }, {}},
        {"después de los contratos", [](FiltrosReporte& f) { f.desde = QStringLiteral("16/02/2024"); }, {}},
        {"inicio antes de 2000 abre el rango",
         [](FiltrosReporte& f) { f.desde = QStringLiteral("01/01/1999"); },
         {601, 602}},
        {"fin antes de 2000 abre el rango",
         [](FiltrosReporte& f) { f.desde = QStringLiteral("15/02/2024"), f.hasta = QStringLiteral("31/12/1999"); },
         {601, 602}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        FiltrosReporte f = filtros();
        c.prepara(f);
        EXPECT_EQ(folios(f), c.esperados);
    }
}

TEST_F(ReporteContratosTest, RefusalsStartNoJobAndACancelEndsTheListing)
{
    // A printer of its own, so the checks that no job is open and no page exists are not affected
    // by what other code printed.
    PrinterControl impresora;
    FiltrosReporte f = filtros();
    f.producto = f.monto = false;
    ui.clear();
    EXPECT_EQ(Contratos::ImprimeReporte(gCnn, f, impresora), ResultadoReporte::Rechazado);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Debe indicar el Tipo de Contrato")});
    EXPECT_EQ(ui.lastMessage().title, Contratos::kTituloReporte);
    f = filtros();
    // Supplier 2 has no contracts yet. The bulk insert further down gives it 150, so this check
    // has to come before it.
    f.proveedor = 2;
    ui.clear();
    EXPECT_EQ(Contratos::ImprimeReporte(gCnn, f, impresora), ResultadoReporte::SinDatos);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("No se encontraron Contratos con esos criterios, Verifique...")});
    EXPECT_FALSE(impresora.trabajoAbierto());
    EXPECT_EQ(impresora.trabajo().pages.size(), 0);

    // Enough contracts for several pages; the user cancels on the second.
    gCnn.BeginTrans();
    // Folios 1000 to 1149, clear of 601 and 602. They are bare headers without detail, enough to
    // make the summary long.
    for (int i = 0; i < 150; ++i)
        gCnn.execute(QStringLiteral("INSERT INTO COM_Contratos (CON_Folio, CON_Tipo, CON_Proveedor, CON_Fecha) VALUES "
                                    "(?, 0, 2, ?)"),
                     {1000 + i, QDateTime(QDate(2024, 2, 20), QTime(0, 0))});
    gCnn.CommitTrans();
    ui.cancelProgressAt(2);
    EXPECT_EQ(Contratos::ImprimeReporte(gCnn, filtros(), impresora), ResultadoReporte::Cancelado);
    const QStringList ultima = impresora.trabajo().pages.last().text();
    // The last page must carry the cancellation notice and no total, since a total over part of
    // the contracts would mislead.
    EXPECT_TRUE(ultima.join(u'\n').contains(QStringLiteral("** IMPRESION CANCELADA POR EL USUARIO **")));
    EXPECT_FALSE(ultima.join(u'\n').contains(QStringLiteral("TOTAL :")));
    EXPECT_LT(impresora.trabajo().pages.size(), 4);
}

} // namespace
} // namespace talvero::test
