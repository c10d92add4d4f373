// Sixteen workstations at once on a server company, four on an SQLite file, all under one
// workstation name (the sessions of one terminal server), each a process of its own doing the
// same rounds of receipts with their orders' commitments, requisitions, transfers and cheques
// over the same 20 products and 5 budget lines: every folio once and without gaps, stock equal
// to the kardex and to the documents, both commitment tables in agreement, every document told
// saved stored and every refusal told in the program's words.
#include "support/carga.h"
#include "support/contabilidad.h"

#include "core/sesion/session.h"

namespace talvero::test {
namespace {

class CargaEstaciones : public EnlaceContableTest {};

TEST_F(CargaEstaciones, LasEstacionesAlaVezGuardanTodoYCuadran)
{
    carga::Plan plan;
    plan.estaciones = usingPostgres() ? 16 : 4;
    plan.rondas = usingPostgres() ? 2 : 3;
    {
        db::Connection contable;
        contable.open(conta->info());
        carga::PreparaEmpresa(contable, plan);
    }
    const carga::Corrida c = carga::Corre(gCnn.info(), plan);
    EXPECT_EQ(carga::Revisa(plan, c), QStringList());
    // Receipts, requisitions, the transfers' two halves and cheques, every one of them stored.
    EXPECT_EQ(c.guardados, plan.estaciones * plan.rondas * 5);
    std::printf("%d workstations, %d documents stored in %lld ms\n", plan.estaciones, c.guardados,
                static_cast<long long>(c.milisegundos));
}

} // namespace
} // namespace talvero::test
