// The payments and official receipts failed at each of their statements in turn, in each way the
// engine fails (tests/support/barrido.h): each is whole or absent on both databases, or left as
// the two-database protocol documents for the next posting to settle, and the clerk is told which.
#include "pagos_fixture.h"

#include "accounting/dosbases.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "payables/cajapagadora.h"
#include "payables/pagos_generacion.h"
#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using PagosGeneracion::ClasePago;
using PagosGeneracion::EntradaPago;
using PagosGeneracion::RenglonPago;

// Each test lays down its rows, builds one payment and hands it to BarreFallas as a Guardado. The
// payments that go through pago() touch the accounting database too, and the cash office's day in
// the last test fills its own Guardado.
class FallasPagosTest : public PagosTest {
protected:
    // What the next posting does first with what a stop left between the two commits.
    static void salda()
    {
        // The accounting connection is open only around the settling, so a sweep step that calls
        // this finds it closed again afterwards.
        ModContabilidad::AbreConexionContable();
        Polizas::SaldaPolizasEnProceso();
        ModContabilidad::CierraConexionContable();
    }
    Guardado pago(const std::function<PagosGeneracion::ResultadoPago()>& genera, const QString& exito)
    {
        // prepara is empty because the test has laid its rows before the sweep starts. The result
        // genera returns is dropped, so the outcome is told by the messages listed here and by
        // what the databases hold.
        Guardado g;
        g.prepara = [] {};
        g.guarda = [genera] { genera(); };
        g.exito = {exito};
        g.fracaso = {QStringLiteral("no se guardó nada del pago"), QStringLiteral("No se guardó el pago")};
        g.incierto = {QStringLiteral("verifique si quedó guardado")};
        // salda is static, so it is stored without tying the Guardado to a fixture object.
        g.salda = salda;
        // The accounting database is named besides the company's, since a payment writes its
        // journal entry there and half of it could stay behind.
        g.otras = {conta->info()};
        return g;
    }
};

TEST_F(FallasPagosTest, ACheque)
{
    prepara121();
    // The entry is built once and captured by value, so each run of the sweep posts the same
    // payment.
    const EntradaPago e = chequeSencillo();
    const Barrido b = BarreFallas(ui, pago([e] { return PagosGeneracion::GeneraPago(e); },
                                           QStringLiteral("Póliza de cheques generada con éxito.")));
    // Five statements or fewer fail the test: a payment refused early would otherwise pass a sweep
    // that had hardly anything to fail.
    EXPECT_GT(b.sentencias, 5);
}

TEST_F(FallasPagosTest, AReplenishmentOfTheCashOffice)
{
    // The day being replenished: its date and its total of 100 match the line built below,
    // 10/09/2024 for 100.00.
    gCnn.execute(
        QStringLiteral("INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_Total, CJP_Estatus) VALUES (?, 100, '')"),
        {dt(QDate(2024, 9, 10))});
    // The account must exist in the accounting database under the same number and name that the
    // entry gives as its second account.
    conta->cuenta(QStringLiteral("1111 001 001"), QStringLiteral("CAJA PAGADORA"));
    // The cheque starts with no lines and a total of 100.00; its one line, the day, is set last
    // and adds up to that total.
    EntradaPago e = cheque({}, "100.00");
    e.clase = ClasePago::Reposicion;
    e.titulo = QStringLiteral("Reposición de Caja Pagadora");
    e.cuentaSegunda = QStringLiteral("1111 001 001");
    e.nombreSegunda = QStringLiteral("CAJA PAGADORA");
    e.concepto = QStringLiteral("REPOSICIÓN");
    RenglonPago dia;
    dia.dia = QStringLiteral("10/09/2024");
    dia.importe = QStringLiteral("100.00");
    e.renglones = {dia};
    BarreFallas(ui, pago([e] { return PagosGeneracion::GeneraPago(e); },
                         QStringLiteral("Póliza de cheques generada con éxito.")));
}

TEST_F(FallasPagosTest, AProductiveChainPayment)
{
    // Receipt 40, its invoice and its place in the chain are tied by the folio R-40, and must
    // stand before pagoDeCadenaR40 builds the payment for it.
    reciboDe(40, QStringLiteral("R-40"), "1000", "100", "160");
    factura(2, 40, "R-40");
    enCanal("cadena", 3, QStringLiteral("G"), 2, 0, QStringLiteral("R-40"), "900");
    const EntradaPago e = pagoDeCadenaR40();
    // This class of payment reports success in other words than the cheques above, so the expected
    // text differs.
    BarreFallas(ui, pago([e] { return PagosGeneracion::GeneraPago(e); }, QStringLiteral("Póliza generada con éxito.")));
}

// The cash office's payment of a day, over a dispatch sent to it before.
TEST_F(FallasPagosTest, TheCashOfficesPaymentOfADay)
{
    // The two documents add up to the list's total: 300 for order 130 and 400 for receipt 50. The
    // receipt's folio is 5050, and both numbers go into its document below.
    ordenDe(130, "300");
    reciboDe(50, QStringLiteral("5050"), "400", "0", "0");
    CajaPagadora::EntradaLista lista;
    lista.clase = CajaPagadora::ClaseLista::Caja;
    lista.folio = QStringLiteral("1");
    lista.fecha = QStringLiteral("11/03/2020");
    lista.total = QStringLiteral("700.00");
    lista.documentos = {{1,
                         {},
                         QStringLiteral("130"),
                         QStringLiteral("PAPELERÍA DEL CENTRO"),
                         QStringLiteral("300.00"),
                         QStringLiteral("2112 001 001"),
                         QStringLiteral("130"),
                         {}},
                        {2,
                         {},
                         QStringLiteral("5050"),
                         QStringLiteral("MARTHA RÍOS"),
                         QStringLiteral("400.00"),
                         QStringLiteral("2112 001 001"),
                         QStringLiteral("50"),
                         {}}};
    // The dispatch must be stored first, because the day's documents are read back from it by
    // Pendientes instead of being typed here.
    ASSERT_TRUE(CajaPagadora::GuardaLista(lista).guardada);
    const CajaPagadora::EntradaDia dia{QStringLiteral("12/03/2020"), QStringLiteral("700.00"), false,
                                       CajaPagadora::Pendientes(0, {}, {})};
    // Both documents must be pending, or the day's 700.00 would not match what it pays.
    ASSERT_EQ(dia.documentos.size(), 2);
    // Filled in by hand, not by pago(): it names no second database, no settling step and no
    // wording for an uncertain outcome.
    Guardado g;
    g.prepara = [] {};
    g.guarda = [dia] { CajaPagadora::GuardaDia(dia); };
    g.exito = {QStringLiteral("Listado de documentos pagados guardado con éxito.")};
    g.fracaso = {QStringLiteral("No se guardó el pago del día 12/03/2020.")};
    BarreFallas(ui, g);
}

} // namespace
} // namespace talvero::test
