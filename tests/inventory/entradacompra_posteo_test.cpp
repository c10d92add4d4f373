// Posting a stored purchase receipt into stock: the stock rows of a product's first receipt with
// its purchase slot, kardex and counters, the supplier's two equal purchase-total rows and the
// price criterion; two lines of one product; a fault at any write (the last line's included)
// leaves nothing; never posted twice, also from two workstations at once; a stale save never
// brings a posted or cancelled receipt back, and a posting posts what is stored when it runs.
#include "entradas_fixture.h"
#include "support/ventanas.h"

#include <QThread>
#include <atomic>
#include <thread>

namespace talvero::test {
namespace {

using Inventario::DatosEntrada;
using Inventario::Posteo;

class PosteoEntradaTest : public EntradasTest {
protected:
    // A stored receipt of order `orden` with a first discount of 10 per cent and handling of 30.
    DatosEntrada recibe(qint32 orden, qint32 folio, const QList<LineaOrden>& lineas, int almacen = 1)
    {
        this->orden(orden, almacen, 1, lineas);
        DatosEntrada e = deOrden(orden, folio, QDate(2024, 3, 5));
        e.descuentos[0] = D("10");
        e.gastos.importe[1] = D("30");
        e.gastos.impuesto[1] = D("4.8");
        EXPECT_TRUE(guarda(e, true)) << ui.messages().join(u'|').toStdString();
        ui.clear();
        return e;
    }

    static Decimal existencia(const char* columna, int periodo, int almacen, const char* producto = "A001")
    {
        return dec(QStringLiteral("SELECT %1 FROM INV_Existencias WHERE PRD_Codigo = ? AND EXI_AAAAMMProceso = ? AND "
                                  "ALM_Clave = ?")
                       .arg(QLatin1String(columna)),
                   {QString::fromLatin1(producto), periodo, almacen});
    }
    static qlonglong filasEscritas()
    {
        qlonglong n = 0;
        for (const char* t : {"INV_Existencias", "INV_ExiGlobal", "INV_Kardex", "INV_AcumComprasProveedor",
                              "FAC_DetalleListaPrecio", "FAC_TablaPrecioCriterio", "FAC_TablaPrecio"})
            n += cuenta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t)));
        return n;
    }
};

TEST_F(PosteoEntradaTest, AProductsFirstReceiptWritesEveryLevelItsSlotKardexAndSupplierTotals)
{
    // 10 at 12.50: amount 125, discount 12.50, handling 30 all on the one line.
    recibe(40, 1, {{"A001", "10", "12.5"}});
    ejecuta(QStringLiteral("UPDATE INV_DetalleEntradaCompra SET DEC_PrecioVenta = 19.9"));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada) << ui.messages().join(u'|').toStdString();

    // C = 12.50 - 1.25 + 3.00 = 14.25; N = 142.50; F = 30.
    const struct {
        int periodo, almacen;
    } niveles[] = {{999999, 0}, {202400, 0}, {999999, 1}, {202403, 1}};
    for (const auto& n : niveles) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(n.periodo).arg(n.almacen).toStdString());
        EXPECT_EQ(existencia("EXI_ExistenciaActual", n.periodo, n.almacen), D("10"));
        EXPECT_EQ(existencia("EXI_ImporteActual", n.periodo, n.almacen), D("142.5"));
        EXPECT_EQ(existencia("EXI_CostoActual", n.periodo, n.almacen), D("14.25"));
        EXPECT_EQ(existencia("EXI_CantidadRecibida", n.periodo, n.almacen), D("10"));
        EXPECT_EQ(existencia("EXI_ImporteOriginal", n.periodo, n.almacen), D("125"));
        EXPECT_EQ(existencia("EXI_Descuentos", n.periodo, n.almacen), D("12.5"));
        EXPECT_EQ(existencia("EXI_FletesyGastos", n.periodo, n.almacen), D("30"));
        EXPECT_EQ(existencia("PRO_Clave1", n.periodo, n.almacen), D("1"));
        EXPECT_EQ(existencia("EXI_Folio1", n.periodo, n.almacen), D("1"));
        EXPECT_EQ(existencia("EXI_CantidadCompra1", n.periodo, n.almacen), D("10"));
        EXPECT_EQ(existencia("EXI_ImporteNeto1", n.periodo, n.almacen), D("142.5"));
        EXPECT_EQ(existencia("EXI_Folio2", n.periodo, n.almacen), Decimal());
    }
    EXPECT_EQ(existencia("EXI_UltimoMovKardex", 999999, 1), D("1"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_ExiGlobal")), 4);

    // One kardex line, number 1 of the warehouse.
    ASSERT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT KAR_Consecutivo FROM INV_Kardex")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT KAR_Tipo FROM INV_Kardex")), 1);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT TOD_Clave FROM INV_Kardex")), 1);
    EXPECT_EQ(dec(QStringLiteral("SELECT KAR_Cantidad FROM INV_Kardex")), D("10"));
    EXPECT_EQ(dec(QStringLiteral("SELECT KAR_Importe FROM INV_Kardex")), D("142.5"));
    EXPECT_EQ(dec(QStringLiteral("SELECT KAR_Existencia FROM INV_Kardex")), D("10"));
    EXPECT_EQ(texto(QStringLiteral("SELECT KAR_Observacion FROM INV_Kardex")), QStringLiteral("Entrada por Compra"));
    EXPECT_EQ(texto(QStringLiteral("SELECT KAR_VendidoOCompradoA FROM INV_Kardex")),
              QStringLiteral("FERRETERÍA DEL CENTRO"));

    // The supplier's month and running rows, equal.
    const auto acumulado = [](int periodo) {
        QStringList l;
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT ACP_CantidadComprada, ACP_ImporteOriginal, ACP_Descuentos, "
                                        "ACP_FletesyGastos, ACP_FolioCOmpra, ACP_CantidadUltimaCompra, "
                                        "ACP_ImporteUltimaCompra FROM INV_AcumComprasProveedor WHERE "
                                        "PRO_Clave = 1 AND PRD_Codigo = 'A001' AND ACP_AnoMesProceso = ?"),
                         {periodo});
        for (int c = 0; !rs.eof() && c < 7; ++c) {
            const QVariant v = rs.value(c);
            l << (v.metaType() == QMetaType::fromType<Decimal>() ? v.value<Decimal>().toString() : v.toString());
        }
        return l;
    };
    EXPECT_EQ(acumulado(202403), (QStringList{"10", "125", "12.5", "30", "1", "10", "125"}));
    EXPECT_EQ(acumulado(999999), acumulado(202403));

    // The single price criterion, the product listed and priced.
    EXPECT_EQ(texto(QStringLiteral("SELECT TPC_Descripcion FROM FAC_TablaPrecioCriterio WHERE TPC_Clave = 1")),
              QStringLiteral("Precio Unico"));
    EXPECT_EQ(dec(QStringLiteral("SELECT TAP_Precio FROM FAC_TablaPrecio WHERE PRD_Codigo = 'A001'")), D("19.9"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM FAC_DetalleListaPrecio")), 1);

    // Posted, with the moment and the log line.
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("A"));
    EXPECT_FALSE(valor(QStringLiteral("SELECT CEC_FechaProcesada FROM INV_CuerpoEntradaCompra")).isNull());
    EXPECT_EQ(cuenta(QStringLiteral(
                  "SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Procesar - Folio: 1 "
                  "con Renglones = 1%'")),
              1);

    // Never twice: a second posting finds it posted and writes nothing.
    const qlonglong antes = filasEscritas();
    ui.clear();
    EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::NoCapturada);
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("La Entrada por Compra ya fue actualizada o dada de baja por otro usuario.")});
    EXPECT_EQ(filasEscritas(), antes);
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0), D("10"));
    // A re-posting the supervisor allowed adds it again.
    EXPECT_EQ(Inventario::PosteaEntrada(1, true), Posteo::Posteada);
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0), D("20"));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT MAX(KAR_Consecutivo) FROM INV_Kardex")), 2);
}

// On a server a receipt's posting waits for few answers, however many lines it has: the claim
// with the stored receipt it claims (header, supplier and lines), the lock with the stock rows
// and the supplier's totals, the stock writes, and the supplier's new totals with the activity
// log's line and the commit.
TEST_F(PosteoEntradaTest, APostingCostsAFewRoundTripsOnAServer)
{
    if (!usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    // The first postings of the connection also read the tables' column types once, and each
    // statement's first run has a savepoint of its own, which keeps the commit apart.
    recibe(40, 1, {{"A001", "10", "12.5"}});
    ASSERT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada) << ui.messages().join(u'|').toStdString();
    recibe(41, 2, {{"A001", "4", "12"}});
    ASSERT_EQ(Inventario::PosteaEntrada(2), Posteo::Posteada) << ui.messages().join(u'|').toStdString();
    recibe(42, 3, {{"A001", "4", "12"}, {"A002", "3", "8"}, {"A003", "2", "5"}});
    const quint64 antes = gCnn.roundTrips();
    ASSERT_EQ(Inventario::PosteaEntrada(3), Posteo::Posteada) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(gCnn.roundTrips() - antes, 4u);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = 3")), 3);
}

// A second receipt of 20 products (more than one statement of SQLite reads) adds to the supplier's
// totals of every one of them, whichever group of the read found its row.
TEST_F(PosteoEntradaTest, ASecondReceiptOfManyProductsAddsToEachOnesSupplierTotals)
{
    const std::vector<QByteArray> codigos = masProductos(20);
    recibe(43, 1, lineasDe(codigos, 20, "1", "10"));
    ASSERT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada) << ui.messages().join(u'|').toStdString();
    recibe(44, 2, lineasDe(codigos, 20, "2", "10"));
    ASSERT_EQ(Inventario::PosteaEntrada(2), Posteo::Posteada) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_AcumComprasProveedor")), 40);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_AcumComprasProveedor WHERE ACP_AnoMesProceso = 999999 "
                                    "AND ACP_CantidadComprada = 3 AND ACP_CantidadUltimaCompra = 2")),
              20);
}

TEST_F(PosteoEntradaTest, TwoLinesOfOneProductPostOneAfterTheOther)
{
    recibe(41, 1, {{"A001", "4", "10"}, {"A001", "6", "20"}});
    ASSERT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex")), 2);
    EXPECT_EQ(dec(QStringLiteral("SELECT KAR_Existencia FROM INV_Kardex WHERE KAR_Consecutivo = 1")), D("4"));
    EXPECT_EQ(dec(QStringLiteral("SELECT KAR_Existencia FROM INV_Kardex WHERE KAR_Consecutivo = 2")), D("10"));
    EXPECT_EQ(existencia("EXI_UltimoMovKardex", 999999, 1), D("2"));
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 1), D("10"));
    // The second line is the latest purchase: slot 1 holds it, slot 2 the first.
    EXPECT_EQ(existencia("EXI_CantidadCompra1", 999999, 1), D("6"));
    EXPECT_EQ(existencia("EXI_CantidadCompra2", 999999, 1), D("4"));
    EXPECT_EQ(dec(QStringLiteral("SELECT ACP_CantidadComprada FROM INV_AcumComprasProveedor WHERE ACP_AnoMesProceso = "
                                 "999999")),
              D("10"));
    EXPECT_EQ(
        dec(QStringLiteral("SELECT ACP_CantidadUltimaCompra FROM INV_AcumComprasProveedor WHERE ACP_AnoMesProceso = "
                           "999999")),
        D("6"));
    // The expenses were shared 40/160 of the discounted amounts: 6 and 24, adding up to the 30.
    EXPECT_EQ(
        dec(QStringLiteral("SELECT ACP_FletesyGastos FROM INV_AcumComprasProveedor WHERE ACP_AnoMesProceso = 999999")),
        D("30"));
}

TEST_F(PosteoEntradaTest, FallaEnCadaEscrituraDelProcesoNoDejaNada)
{
    recibe(42, 1, {{"A001", "4", "10"}, {"A002", "2", "50"}});
    // Only the last line carries a sale price: its write comes after every stock row.
    ejecuta(QStringLiteral("UPDATE INV_DetalleEntradaCompra SET DEC_PrecioVenta = 80 WHERE DEC_Consecutivo = 1"));
    for (const char* paso :
         {"INV_CuerpoEntradaCompra", "INV_Existencias", "INV_AcumComprasProveedor", "FAC_TablaPrecio"}) {
        SCOPED_TRACE(paso);
        ui.clear();
        Inventario::FijaPuntoDeEscrituraEntrada([paso](const QString& p) {
            if (p == QLatin1String(paso))
                throw db::DbError(db::native::ReferenceViolated, QStringLiteral("falla en ") + p);
        });
        EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::Fallida);
        EXPECT_EQ(ui.messages().value(1), QStringLiteral("Error número: 547, falla en ") + QString::fromLatin1(paso));
        EXPECT_EQ(filasEscritas(), 0);
        EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QString());
        EXPECT_EQ(cuenta(QStringLiteral(
                      "SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Procesar%'")),
                  0);
    }
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada);
    EXPECT_EQ(dec(QStringLiteral("SELECT TAP_Precio FROM FAC_TablaPrecio WHERE PRD_Codigo = 'A002'")), D("80"));
}

// The supplier's totals go to a server without waiting, answered with the commit: a refusal of
// theirs there still undoes the whole posting and is told.
TEST_F(PosteoEntradaTest, ARefusalOfTheSupplierTotalsUndoesThePosting)
{
    recibe(42, 1, {{"A001", "4", "10"}, {"A002", "2", "50"}});
    fallaEn(QStringLiteral("INV_AcumComprasProveedor"), QStringLiteral("INSERT"));
    EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::Fallida);
    EXPECT_TRUE(ui.messages().join(u'|').contains(QStringLiteral("falla inyectada")))
        << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(filasEscritas(), 0);
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QString());
    EXPECT_EQ(
        cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE 'Entrada - Procesar%'")),
        0);
    quitaFalla(QStringLiteral("INV_AcumComprasProveedor"), QStringLiteral("INSERT"));
    EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::Posteada);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_AcumComprasProveedor")), 4);
}

TEST_F(PosteoEntradaTest, OnlyAStoredCapturedReceiptPosts)
{
    EXPECT_EQ(Inventario::PosteaEntrada(9), Posteo::NoCapturada);
    // A stored receipt without a quantity keeps its status and writes no stock.
    recibe(43, 1, {{"A001", "4", "10"}});
    ejecuta(QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'B'"));
    EXPECT_EQ(Inventario::PosteaEntrada(1), Posteo::NoCapturada);
    EXPECT_EQ(filasEscritas(), 0);
}

// Two workstations at once: receipts sharing products add up without a lost update or a kardex
// gap, and one receipt posted from both is posted once.
TEST_F(PosteoEntradaTest, TwoWorkstationsPostingAtOnce)
{
    constexpr int kRecibos = 12;
    for (int i = 1; i <= kRecibos; ++i)
        recibe(100 + i, i, {{"A001", "1", "10"}, {"A002", "2", "5"}, {"A003", "3", "7"}}, 1 + i % 2);
    const db::ConnectionInfo& info = gCnn.info();
    std::atomic<int> posteadas{0}, repetidas{0}, fallas{0};
    const auto estacion = [&](int primero, bool todas) {
        db::Connection cnn;
        cnn.open(info);
        for (int i = 1; i <= kRecibos; ++i) {
            // Each workstation posts its half; both try the last receipt.
            if (!todas && (i % 2) != primero && i != kRecibos) continue;
            switch (Inventario::PosteaEntrada(cnn, 1, i)) {
            case Posteo::Posteada:
                ++posteadas;
                break;
            case Posteo::NoCapturada:
                ++repetidas;
                break;
            default:
                ++fallas;
                break;
            }
        }
        cnn.close();
    };
    std::thread a(estacion, 0, false), b(estacion, 1, false);
    a.join();
    b.join();
    EXPECT_EQ(fallas.load(), 0);
    EXPECT_EQ(posteadas.load(), kRecibos);
    EXPECT_EQ(repetidas.load(), 1);
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0, "A001"), Decimal(kRecibos));
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0, "A003"), Decimal(3 * kRecibos));
    for (int almacen = 1; almacen <= 2; ++almacen)
        for (const char* p : {"A001", "A002"}) {
            const qlonglong lineas =
                cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE PRD_Codigo = ? AND ALM_Clave = ?"),
                       {QString::fromLatin1(p), almacen});
            EXPECT_EQ(lineas, kRecibos / 2);
            EXPECT_EQ(cuenta(QStringLiteral(
                                 "SELECT MAX(KAR_Consecutivo) FROM INV_Kardex WHERE PRD_Codigo = ? AND ALM_Clave = ?"),
                             {QString::fromLatin1(p), almacen}),
                      lineas);
        }
    EXPECT_EQ(
        dec(QStringLiteral("SELECT ACP_CantidadComprada FROM INV_AcumComprasProveedor WHERE PRD_Codigo = 'A002' AND "
                           "ACP_AnoMesProceso = 999999")),
        Decimal(2 * kRecibos));
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaCompra WHERE CEC_Estatus = 'A'")), kRecibos);
    // Each posting committed its log line, whichever workstation posted it; the one refused wrote none.
    for (int i = 1; i <= kRecibos; ++i)
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM GEN_Bitacora WHERE BIT_Descripcion LIKE ?"),
                         {QStringLiteral("Entrada - Procesar - Folio: %1 con %").arg(i)}),
                  1)
            << i;
}

// Workstation B posts (or posts and cancels) a receipt that workstation A still shows captured;
// A's save is refused, the status and lines stay as stored, and nothing posts it a second time.
TEST_F(PosteoEntradaTest, AStaleSaveNeverRevivesAReceiptPostedOrCancelledMeanwhile)
{
    struct Caso {
        qint32 folio;
        const char* producto;
        bool cancelada;
        const char* estatus;
        const char* existencia;
        qlonglong kardex;
    };
    for (const Caso& c : {Caso{1, "A001", false, "A", "10", 1}, Caso{2, "A002", true, "B", "0", 0}}) {
        SCOPED_TRACE(c.estatus);
        recibe(90 + c.folio, c.folio, {{c.producto, "10", "5"}});
        DatosEntrada enPantalla = *Inventario::CargaEntrada(c.folio);
        db::Connection b;
        b.open(gCnn.info());
        ASSERT_EQ(Inventario::PosteaEntrada(b, 1, c.folio), Posteo::Posteada);
        if (c.cancelada) {
            ASSERT_EQ(Inventario::CancelaEntrada(b, 1, c.folio), Inventario::Cancelacion::Cancelada);
        }
        b.close();

        enPantalla.renglones[0].recibido = D("4");
        enPantalla.renglones[0].importe = D("20");
        EXPECT_FALSE(guarda(enPantalla, false));
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(Inventario::kEntradaYaNoCapturada)});
        ui.clear();
        const QVariantList folio{c.folio};
        EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra WHERE CEC_Folio = ?"), folio),
                  QString::fromLatin1(c.estatus));
        EXPECT_EQ(dec(QStringLiteral("SELECT DEC_Cantidad FROM INV_DetalleEntradaCompra WHERE CEC_Folio = ?"), folio),
                  D("10"));
        EXPECT_EQ(Inventario::PosteaEntrada(c.folio), Posteo::NoCapturada);
        ui.clear();
        EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0, c.producto), D(c.existencia));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE PRD_Codigo = ?"),
                         {QString::fromLatin1(c.producto)}),
                  c.kardex);
    }
}

// Workstation B starts posting while A's save of the same receipt is still open: the posting
// waits for the save and posts the quantities it stored (4), not those of before (10).
TEST_F(PosteoEntradaTest, APostingDuringASavePostsWhatTheSaveStored)
{
    recibe(95, 1, {{"A001", "10", "5"}});
    DatosEntrada cambio = *Inventario::CargaEntrada(1);
    cambio.renglones[0].recibido = D("4");
    cambio.renglones[0].importe = D("20");
    const db::ConnectionInfo info = gCnn.info();
    const std::thread::id estacionA = std::this_thread::get_id();
    std::atomic<Posteo> posteo{Posteo::Fallida};
    std::thread estacionB;
    Inventario::FijaPuntoDeEscrituraEntrada([&](const QString& paso) {
        if (paso != u"INV_ActualizaRestantesOC" || std::this_thread::get_id() != estacionA || estacionB.joinable())
            return;
        estacionB = std::thread([&] {
            db::Connection cnn;
            cnn.open(info);
            posteo = Inventario::PosteaEntrada(cnn, 1, 1);
            cnn.close();
        });
        // B reads and waits while A's transaction is open: on a server, until it waits for A's
        // locks; a database file shows no waiting session, and A pauses inside its transaction
        // on purpose instead.
        if (usingPostgres())
            EXPECT_TRUE(llegaA([] { return otraSesionEsperaA(gCnn); }, "la estación B esperando a la A"));
        else
            QThread::msleep(400);
    });
    EXPECT_TRUE(guarda(cambio, false)) << ui.messages().join(u'|').toStdString();
    ASSERT_TRUE(estacionB.joinable());
    estacionB.join();
    Inventario::FijaPuntoDeEscrituraEntrada({});
    EXPECT_EQ(posteo.load(), Posteo::Posteada);
    EXPECT_EQ(existencia("EXI_ExistenciaActual", 999999, 0), D("4"));
    EXPECT_EQ(dec(QStringLiteral("SELECT SUM(KAR_Cantidad) FROM INV_Kardex WHERE PRD_Codigo = 'A001'")), D("4"));
    EXPECT_EQ(texto(QStringLiteral("SELECT CEC_Estatus FROM INV_CuerpoEntradaCompra")), QStringLiteral("A"));
}

} // namespace
} // namespace talvero::test
