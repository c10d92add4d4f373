// Two workstations on the shared server at the same moment: one other entry pressed on both is
// posted once; two returns of one requisition line, saved and processed at once, never give
// back more than the line issued.
#include "movimientos_fixture.h"
#include "support/estaciones.h"

#include <array>
#include <functional>

namespace talvero::test {
namespace {

using namespace Inventario;

class ConcurrenciaMovimientos : public MovimientosTest {
protected:
    void SetUp() override
    {
        MovimientosTest::SetUp();
        if (!usingPostgres()) GTEST_SKIP() << "two workstations share a database only on the server";
    }

    // Runs the work of both workstations at once, each on its own connection.
    void aLaVez(const std::function<void(int, db::Connection&)>& trabajo) { DosEstacionesALaVez(trabajo); }
};

TEST_F(ConcurrenciaMovimientos, UnMovimientoSePosteaUnaVez)
{
    existencia(1, 1, "100", "2");
    for (int vuelta = 0; vuelta < 8; ++vuelta) {
        SCOPED_TRACE(vuelta);
        const qint32 folio = 200 + vuelta;
        guardaOtro(folio, QStringLiteral("S"), 1, 1, {{1, "3", "2"}, {2, "1", "3"}});
        std::array<ResultadoMovimiento, 2> r;
        aLaVez([&](int n, db::Connection& cnn) {
            r[size_t(n)] = ProcesaMovimiento(cnn, Clase::OtraEntradaSalida, {1, 1, folio},
                                             QDateTime(QDate(2024, 3, 25), QTime(12, 0, n)));
        });
        EXPECT_EQ(
            int(r[0].estado == ResultadoMovimiento::Procesado) + int(r[1].estado == ResultadoMovimiento::Procesado), 1);
        EXPECT_EQ(
            cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_TipoDocumento = 2 AND KAR_Folio = ?"),
                   {folio}),
            2);
    }
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 1, 999999, 1)->existencia, D("76"));
}

// Each workstation saves a return of 6 of the 10 issued (the save's check inside its
// transaction, the requisition held), then both process their return at once.
TEST_F(ConcurrenciaMovimientos, DosDevolucionesNoPasanDeLoRequisitado)
{
    existencia(1, 1, "50", "5");
    for (int vuelta = 0; vuelta < 6; ++vuelta) {
        SCOPED_TRACE(vuelta);
        const qint32 req = 300 + vuelta;
        guarda(req, 1, {{1, "10", "5"}}, QStringLiteral("A"));
        std::array<bool, 2> guardada{false, false};
        aLaVez([&](int n, db::Connection& cnn) {
            const qint32 folio = req * 10 + n;
            cnn.BeginTrans();
            if (ExcedeRequisicion(cnn, 1, 1, req, folio, {{codigo(1), D("6")}})) {
                cnn.RollbackTrans();
                return;
            }
            cnn.execute(
                QStringLiteral("INSERT INTO INV_CuerpoDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                               "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_FolioREQ) VALUES (1, 1, ?, ?, 'E', "
                               "2, 1, 1, ?)"),
                {folio, QDateTime(QDate(2024, 3, 22), QTime(0, 0)), req});
            cnn.execute(
                QStringLiteral("INSERT INTO INV_DetalleDEVREQUISICION (EMP_Clave, FOR_Clave, CRQ_Folio, "
                               "DRQ_Consecutivo, ALM_Clave, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe) VALUES "
                               "(1, 1, ?, 0, 1, 'A001', 6, 5, 30)"),
                {folio});
            cnn.CommitTrans();
            guardada[size_t(n)] = true;
        });
        EXPECT_EQ(int(guardada[0]) + int(guardada[1]), 1);
        // A second return of the 4 left, then both processed at once: both post, 10 in all.
        guardaDevolucion(req * 10 + 2, req, {{1, "4", "5"}});
        std::array<ResultadoMovimiento, 2> r;
        aLaVez([&](int n, db::Connection& cnn) {
            const qint32 folio = n == 0 ? req * 10 + (guardada[0] ? 0 : 1) : req * 10 + 2;
            r[size_t(n)] = ProcesaMovimiento(cnn, Clase::DevRequisicion, {1, 1, folio},
                                             QDateTime(QDate(2024, 3, 25), QTime(12, 1, n)));
        });
        const Decimal devuelto = MenuModulo::NzDecimal(
            gCnn.execute(QStringLiteral(
                             "SELECT SUM(KAR_Cantidad) FROM INV_Kardex K INNER JOIN INV_CuerpoDEVREQUISICION C ON "
                             "C.CRQ_Folio = K.KAR_Folio WHERE K.KAR_TipoDocumento = 4 AND C.CRQ_FolioREQ = ?"),
                         {req})
                .value(0));
        EXPECT_EQ(r[0].estado, ResultadoMovimiento::Procesado);
        EXPECT_EQ(r[1].estado, ResultadoMovimiento::Procesado);
        EXPECT_EQ(devuelto, D("10"));
    }
}

} // namespace
} // namespace talvero::test
