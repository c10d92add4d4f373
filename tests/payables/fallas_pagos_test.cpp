// The payments and official receipts failed at each of their statements in turn, in each way the
// engine fails (tests/support/barrido.h): each is whole or absent on both databases, or left as
// the two-database protocol documents for the next posting to settle, and the clerk is told which.
#include "pagos_fixture.h"

#include "accounting/dosbases.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "payables/pagos_generacion.h"
#include "support/barrido.h"

#include <gtest/gtest.h>

namespace talvero::test {
namespace {

using PagosGeneracion::ClasePago;
using PagosGeneracion::EntradaPago;
using PagosGeneracion::RenglonPago;

class FallasPagosTest : public PagosTest {
protected:
    // What the next posting does first with what a stop left between the two commits.
    static void salda()
    {
        ModContabilidad::AbreConexionContable();
        Polizas::SaldaPolizasEnProceso();
        ModContabilidad::CierraConexionContable();
    }
    Guardado pago(const std::function<PagosGeneracion::ResultadoPago()>& genera, const QString& exito)
    {
        Guardado g;
        g.prepara = [] {};
        g.guarda = [genera] { genera(); };
        g.exito = {exito};
        g.fracaso = {QStringLiteral("no se guardó nada del pago"), QStringLiteral("No se guardó el pago")};
        g.incierto = {QStringLiteral("verifique si quedó guardado")};
        g.salda = salda;
        g.otras = {conta->info()};
        return g;
    }
};

TEST_F(FallasPagosTest, ACheque)
{
    prepara121();
    const EntradaPago e = chequeSencillo();
    const Barrido b = BarreFallas(
        ui, pago([e] { return PagosGeneracion::GeneraPago(e); }, QStringLiteral("Póliza de cheques generada con éxito.")));
    EXPECT_GT(b.sentencias, 5);
}

} // namespace
} // namespace talvero::test
