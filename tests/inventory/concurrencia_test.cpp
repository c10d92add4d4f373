// Two workstations posting at once on the same products: each posting waits for the other's
// locks or retries after a collision, so no update is lost, no kardex number is taken twice and
// the mirror equals the stock record.
#include "inventario_fixture.h"
#include "support/ventanas.h"

#include <QRandomGenerator>
#include <atomic>
#include <thread>

namespace talvero::test {
namespace {

using namespace Inventario;

class Concurrencia : public InventarioTest {};

TEST_F(Concurrencia, DosEstacionesPosteanLosMismosProductos)
{
    for (int p = 6; p <= 10; ++p)
        producto(gCnn, p);
    constexpr int kDocumentos = 100;
    // What each thread posted, per product and warehouse: the stock it must add up to.
    std::array<std::array<Decimal, 3>, 11> esperado[2]{};
    std::atomic<int> fallas{0};
    const db::ConnectionInfo info = gCnn.info();
    auto estacion = [&](int n) {
        db::Connection cnn;
        cnn.open(info);
        QRandomGenerator azar(quint32(100 + n));
        for (int d = 1; d <= kDocumentos; ++d) {
            const bool salida = azar.bounded(3) == 0;
            const int almacen = 1 + int(azar.bounded(2));
            DocumentoExistencias doc =
                documento(salida ? kSalida : kEntrada, QDate(2024, 3, 1).addDays(d % 20), almacen, n * 1000 + d);
            QList<RenglonExistencias> lineas;
            const int cuantas = 2 + int(azar.bounded(4));
            for (int i = 0; i < cuantas; ++i) {
                const int p = 1 + int(azar.bounded(10));
                RenglonExistencias r = renglon(p, "1", "2");
                r.cantidad = Decimal(int(1 + azar.bounded(9)));
                r.importe = r.cantidad * r.costo;
                r.renglon = i;
                lineas << r;
                esperado[n][size_t(p)][size_t(almacen)] += salida ? -r.cantidad : r.cantidad;
            }
            try {
                AfectaExistenciasRenglon(cnn, doc, lineas);
            } catch (const std::exception&) {
                ++fallas;
            }
        }
        cnn.close();
    };
    std::thread a(estacion, 0), b(estacion, 1);
    a.join();
    b.join();
    ASSERT_EQ(fallas.load(), 0);

    for (int p = 1; p <= 10; ++p)
        for (int almacen = 1; almacen <= 2; ++almacen) {
            SCOPED_TRACE(QStringLiteral("%1 almacén %2").arg(codigo(p)).arg(almacen).toStdString());
            const Decimal suma = esperado[0][size_t(p)][size_t(almacen)] + esperado[1][size_t(p)][size_t(almacen)];
            const auto f = fila(QStringLiteral("INV_Existencias"), p, 999999, almacen);
            const qlonglong lineas =
                cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE PRD_Codigo = ? AND ALM_Clave = ?"),
                       {codigo(p), almacen});
            if (!f) {
                EXPECT_EQ(lineas, 0);
                continue;
            }
            EXPECT_EQ(f->existencia, suma);
            // Numbers 1..n without a gap, the last on the warehouse row.
            EXPECT_EQ(cuenta(QStringLiteral("SELECT MAX(KAR_Consecutivo) FROM INV_Kardex WHERE PRD_Codigo = ? AND "
                                            "ALM_Clave = ?"),
                             {codigo(p), almacen}),
                      lineas);
            EXPECT_EQ(f->contador, lineas);
            const auto kardex =
                gCnn.execute(QStringLiteral("SELECT KAR_Existencia FROM INV_Kardex WHERE PRD_Codigo = ? AND "
                                            "ALM_Clave = ? AND KAR_Consecutivo = ?"),
                             {codigo(p), almacen, lineas});
            EXPECT_EQ(dec(kardex.value(0)), suma);
        }
    // The company rows add up the warehouses.
    for (int p = 1; p <= 10; ++p) {
        Decimal suma;
        for (int n = 0; n < 2; ++n)
            for (int almacen = 1; almacen <= 2; ++almacen)
                suma += esperado[n][size_t(p)][size_t(almacen)];
        const auto f = fila(QStringLiteral("INV_Existencias"), p, 999999, 0);
        EXPECT_EQ(f ? f->existencia : Decimal(), suma) << codigo(p).toStdString();
    }
    // The mirror holds what the stock record holds, row by row.
    const auto posiciones = [](const char* tabla) {
        QStringList l;
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                        "EXI_CostoActual, EXI_ImporteActual, EXI_UltimoMovKardex FROM %1 "
                                        "ORDER BY 1, 2, 3")
                             .arg(QLatin1String(tabla)));
        for (; !rs.eof(); rs.moveNext())
            l << textoFila(rs);
        return l;
    };
    EXPECT_EQ(posiciones("INV_Existencias"), posiciones("INV_ExiGlobal"));
}

// A product nobody posted yet has no stock row to lock: its catalog row is held instead, so a
// second workstation waits for the first one's posting instead of reading its rows once
// committed and then writing over the next posting's.
TEST_F(Concurrencia, UnProductoSinExistenciasEsperaAlaOtraEstacion)
{
    // SQLite has one writer at a time whatever the rows: the second one is refused as locked
    // and retries.
    if (!usingPostgres()) GTEST_SKIP() << "SQLite locks the whole database";
    ASSERT_FALSE(fila(QStringLiteral("INV_Existencias"), 3, 999999, 0));
    db::Connection primera;
    primera.open(gCnn.info());
    primera.BeginTrans();
    BloqueaProductos(primera, {codigo(3)});
    std::atomic<bool> lista{false}, bloqueo{false};
    std::thread segunda([&] {
        db::Connection cnn;
        cnn.open(gCnn.info());
        cnn.BeginTrans();
        lista = true;
        BloqueaProductos(cnn, {codigo(3)});
        bloqueo = true;
        cnn.RollbackTrans();
        cnn.close();
    });
    // The second station's wait is a state the server shows: a session that the first one blocks.
    ASSERT_TRUE(llegaA([&] { return otraSesionEsperaA(primera); }, "la segunda estación esperando a la primera"));
    EXPECT_TRUE(lista.load());
    EXPECT_FALSE(bloqueo.load());
    primera.RollbackTrans();
    segunda.join();
    EXPECT_TRUE(bloqueo.load());
    primera.close();
}

} // namespace
} // namespace talvero::test
