// Two workstations processing at the same moment on the shared server: one requisition pressed
// on both is posted once; two requisitions that together ask more than the stock are posted
// one, the other refused, and the stock never goes below what was there.
#include "requisicion_fixture.h"
#include "support/estaciones.h"

#include <array>

namespace talvero::test {
namespace {

using namespace Inventario;

// Each test stores its requisitions first, then lets aLaVez race two processings and checks the
// pair of results together with the rows left in the database. Which workstation wins is not
// fixed, so the checks accept either order.
class ConcurrenciaRequisiciones : public RequisicionTest {
protected:
    void SetUp() override
    {
        RequisicionTest::SetUp();
        // A skip raised in SetUp also keeps the test body from running.
        if (!usingPostgres()) GTEST_SKIP() << "two workstations share a database only on the server";
    }

    // Both workstations process at once (each on its own connection); their results in order.
    std::array<ResultadoProceso, 2> aLaVez(qint32 folioA, qint32 folioB)
    {
        // Each workstation writes just its own slot, so the array needs no lock. The lambda
        // captures it by reference, so both workstations must have finished before it is returned.
        // The times differ by one second, 12:00:00 and 12:00:01.
        std::array<ResultadoProceso, 2> resultados;
        DosEstacionesALaVez([&](int n, db::Connection& cnn) {
            resultados[size_t(n)] = ProcesaRequisicion(cnn, {1, 1, n == 0 ? folioA : folioB, 1},
                                                       QDateTime(QDate(2024, 3, 15), QTime(12, 0, n)));
        });
        return resultados;
    }
};

TEST_F(ConcurrenciaRequisiciones, UnaRequisicionSePosteaUnaVez)
{
    existencia(1, 1, "100", "2");
    existencia(2, 1, "100", "3");
    // A race may not show in a single try, so it is repeated. Each round takes a new folio, 100 to
    // 109, which keeps its kardex count apart from the earlier rounds.
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        SCOPED_TRACE(vuelta);
        const qint32 folio = 100 + vuelta;
        guarda(folio, 1, {{1, "3", "2"}, {2, "1", "3"}});
        const auto r = aLaVez(folio, folio);
        const int procesadas =
            int(r[0].estado == ResultadoProceso::Procesada) + int(r[1].estado == ResultadoProceso::Procesada);
        EXPECT_EQ(procesadas, 1);
        // Together with the count above, this says that the loser found the requisition no longer
        // pending, and did not fail for another reason.
        EXPECT_TRUE(r[0].estado == ResultadoProceso::NoPendiente || r[1].estado == ResultadoProceso::NoPendiente);
        // One kardex row per line of the requisition, hence 2; posting it twice would leave 4.
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 3 AND KAR_Folio = ?"),
                   {folio}),
            2);
        EXPECT_EQ(estatus(folio), QStringLiteral("A"));
    }
    // Ten rounds of 3 take 100 down to 70, and ten rounds of 1 take the other product to 90.
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("70"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 2, 999999, 1)->existencia, D("90"));
}

TEST_F(ConcurrenciaRequisiciones, DosDeSeisSobreDiezPosteaUnaYRehusaLaOtra)
{
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        SCOPED_TRACE(vuelta);
        // The warehouse holds 10 again.
        const Decimal hay = fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)
                                ? fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia
                                : Decimal();
        // The byte array behind constData() is a temporary that lives until the end of this full
        // statement, so the pointer is valid while renglon and postea run. Keeping it in a
        // variable for later use would leave it dangling.
        postea(documento(kEntrada, QDate(2024, 3, 1), 1, 500 + vuelta),
               {renglon(1, (Decimal(10) - hay).toString().toLatin1().constData(), "5")});
        ASSERT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("10"));
        // Two folios per round, 200 and 201, then 202 and 203, so rounds never share one.
        const qint32 a = 200 + 2 * vuelta, b = a + 1;
        guarda(a, 1, {{1, "6", "5"}});
        guarda(b, 1, {{1, "6", "5"}});
        const auto r = aLaVez(a, b);
        const int procesadas =
            int(r[0].estado == ResultadoProceso::Procesada) + int(r[1].estado == ResultadoProceso::Procesada);
        EXPECT_EQ(procesadas, 1);
        // Picks the result that was not processed, whichever workstation it came from.
        const ResultadoProceso& rehusada = r[0].estado == ResultadoProceso::Procesada ? r[1] : r[0];
        EXPECT_EQ(rehusada.estado, ResultadoProceso::SinExistencia);
        EXPECT_EQ(rehusada.mensaje, kSalidaMayor);
        // 10 - 6 = 4; had both been posted, the stock would be -2.
        EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("4"));
        // Joins the two statuses and counts the letter A, which checks that exactly one is
        // processed without knowing which.
        EXPECT_EQ(QStringList({estatus(a), estatus(b)}).join(u'|').count(u'A'), 1);
    }
}

} // namespace
} // namespace talvero::test
