// The recalculation of a cancelled document's products: the stock and kardex it leaves equal a
// fresh database that posted the other documents; a failure changes nothing and says so.
#include "inventario_fixture.h"

#include "inventory/globales_recalculo.h"
#include "inventory/reproceso.h"

#include <QRandomGenerator>

namespace talvero::test {
namespace {

using namespace Inventario;

class Recalculo : public InventarioTest {
protected:
    // Random other entries and exits over a few months, in date order, on three products and
    // three warehouses.
    static QList<OtroMovimiento> movimientos(quint32 semilla, int cuantos)
    {
        QRandomGenerator azar(semilla);
        QList<OtroMovimiento> docs;
        QDate fecha(2023, 11, 20);
        for (int folio = 1; folio <= cuantos; ++folio) {
            fecha = fecha.addDays(int(azar.bounded(6)));
            OtroMovimiento m;
            m.folio = folio;
            m.fecha = fecha;
            m.tipo = azar.bounded(3) == 0 ? kSalida : kEntrada;
            m.actualizaCosto = azar.bounded(4) != 0;
            m.almacen = 1 + int(azar.bounded(3));
            const int lineas = 1 + int(azar.bounded(3));
            for (int i = 0; i < lineas; ++i) {
                const int producto = 1 + int(azar.bounded(3));
                const Decimal cantidad = Decimal::fromRaw(Decimal::Raw(1 + azar.bounded(400)) * Decimal::unit() / 8);
                const Decimal costo = Decimal::fromRaw(Decimal::Raw(100 + azar.bounded(2000)) * Decimal::unit() / 100);
                RenglonExistencias r;
                r.producto = codigo(producto);
                r.cantidad = cantidad;
                r.costo = costo;
                r.importe = (cantidad * costo).rounded(2);
                m.lineas << r;
            }
            docs << m;
        }
        return docs;
    }

    // A second company database posting the given documents.
    QStringList figurasDeBaseNueva(const QList<OtroMovimiento>& docs)
    {
        db::Connection otra;
        openCompany(otra);
        const db::ConnectionInfo info = otra.info();
        addCompany(otra);
        catalogos(otra);
        for (const OtroMovimiento& m : docs)
            procesa(m, otra);
        const QStringList f = figuras(otra);
        otra.close();
        dropFreshDatabase(info);
        return f;
    }
};

TEST_F(Recalculo, CancelarUnDocumentoIgualaAUnaBaseSinEl)
{
    for (quint32 semilla : {7u, 2024u}) {
        SCOPED_TRACE(semilla);
        gCnn.execute(QStringLiteral("DELETE FROM INV_Kardex"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_Existencias"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_ExiGlobal"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_DetalleEntradaSalida"));
        gCnn.execute(QStringLiteral("DELETE FROM INV_CuerpoEntradaSalida"));
        const QList<OtroMovimiento> docs = movimientos(semilla, 24);
        for (const OtroMovimiento& m : docs)
            procesa(m);
        const QStringList intacto = figuras();

        // Replaying an intact database writes nothing and changes no figure.
        for (int p = 1; p <= 3; ++p)
            EXPECT_EQ(ReprocesaProducto(gCnn, 1, codigo(p)), 0);
        EXPECT_EQ(figuras(), intacto);

        const int cancelado = 1 + int(QRandomGenerator(semilla).bounded(24));
        gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'B' WHERE CES_Folio = ?"),
                     {cancelado});
        ASSERT_TRUE(GLOBALES::RecalculaDocumento(1, 1, cancelado, GLOBALES::documento_stock::EntradaSalida));

        QList<OtroMovimiento> otros = docs;
        otros.removeAt(cancelado - 1);
        EXPECT_EQ(figuras(), figurasDeBaseNueva(otros));
        EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_Kardex WHERE KAR_Folio = ?"), {cancelado}), 0);
    }
}

// A product found only on the cancelled document keeps nothing but its adjustments, which are
// renumbered with the rest.
TEST_F(Recalculo, ProductoSoloEnElDocumentoCancelado)
{
    procesa({1, QDate(2024, 3, 1), kEntrada, true, 1, {renglon(4, "10", "3")}});
    procesa({2, QDate(2024, 3, 2), kEntrada, true, 1, {renglon(5, "10", "3")}});
    postea(documento(kAjuste, QDate(2024, 3, 5), 1, 9), {renglon(5, "-1", "0", "0")});
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'B' WHERE CES_Folio = 2"));
    ASSERT_TRUE(GLOBALES::RecalculaDocumento(1, 1, 2, GLOBALES::documento_stock::EntradaSalida));
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT KAR_Tipo, KAR_Consecutivo, KAR_Existencia FROM INV_Kardex WHERE PRD_Codigo = 'A005'"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toInt(), kAjuste);
    EXPECT_EQ(rs.value(1).toInt(), 1);
    EXPECT_EQ(dec(rs.value(2)), D("-1"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 5, 999999, 1)->existencia, D("-1"));
    EXPECT_EQ(fila(QStringLiteral("INV_Existencias"), 4, 999999, 1)->existencia, D("10"));
}

// Inside the caller's transaction a failure spoils that transaction: the cancellation and the
// recalculation stand or fall together; the user is told.
TEST_F(Recalculo, UnFalloNoDejaNadaYLoDice)
{
    procesa({1, QDate(2024, 3, 1), kEntrada, true, 1, {renglon(1, "10", "3")}});
    const QStringList antes = figuras();
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'B' WHERE CES_Folio = 1"));
    gCnn.execute(QStringLiteral("DROP TABLE INV_ExiGlobal"));
    EXPECT_FALSE(GLOBALES::RecalculaDocumento(1, 1, 1, GLOBALES::documento_stock::EntradaSalida));
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_TRUE(ui.messages().last().startsWith(QStringLiteral("No se pudo recalcular la existencia")));
    EXPECT_EQ(ui.lastMessage().title, QStringLiteral("Error"));
    EXPECT_EQ(figuras(), antes);
    EXPECT_EQ(cuenta(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoEntradaSalida WHERE CES_Estatus = 'A'")), 1);
}

// A document still processed loses no line: its products are only replayed.
TEST_F(Recalculo, DocumentoProcesadoSoloSeReprocesa)
{
    procesa({1, QDate(2024, 3, 1), kEntrada, true, 1, {renglon(1, "10", "3"), renglon(1, "5", "4")}});
    const QStringList antes = figuras();
    ASSERT_TRUE(GLOBALES::RecalculaDocumento(1, 1, 1, GLOBALES::documento_stock::EntradaSalida));
    EXPECT_EQ(figuras(), antes);
    QString codigo = QStringLiteral(" a001 ");
    ASSERT_TRUE(GLOBALES::RecalculaExistencias(codigo));
    EXPECT_EQ(codigo, QStringLiteral("A001"));
    EXPECT_EQ(figuras(), antes);
}

// A replay writes only what differs from the stored lines: lines whose running cost or
// existence is off get those columns back, all of them in one statement; a line whose least
// date (an indexed column) is off is written whole, in another. Either way the kardex is back to
// its figures, and replaying it again writes nothing.
TEST_F(Recalculo, UnaRepeticionReescribeSoloLoQueDifiere)
{
    procesa({1, QDate(2024, 3, 1), kEntrada, true, 1, {renglon(1, "10", "3"), renglon(1, "5", "4")}});
    procesa({2, QDate(2024, 3, 4), kSalida, true, 1, {renglon(1, "2", "0")}});
    const QStringList intacto = figuras();
    const QString costo =
        QStringLiteral("UPDATE INV_Kardex SET KAR_Costo = ?, KAR_Existencia = ? WHERE KAR_Consecutivo >= ?");
    const QString fecha = QStringLiteral("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ? WHERE KAR_Consecutivo = ?");
    const QVariant otraFecha = QDateTime(QDate(2030, 1, 1), QTime(0, 0));
    const auto v = [](const char* d) { return QVariant::fromValue(D(d)); };
    struct Caso {
        QList<db::Connection::Sentencia> cambios;
        int sentencias;
    };
    const QList<Caso> casos = {
        {{{costo, {v("99"), v("1"), 1}}}, 1},
        {{{costo, {v("7.5"), v("13"), 2}}}, 1},
        {{{fecha, {otraFecha, 2}}}, 1},
        {{{costo, {v("99"), v("1"), 3}}, {fecha, {otraFecha, 1}}}, 2},
    };
    for (qsizetype i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        const Caso& c = casos.at(i);
        for (const db::Connection::Sentencia& s : c.cambios)
            gCnn.execute(s.sql, s.params);
        ASSERT_NE(figuras(), intacto);
        EXPECT_EQ(ReprocesaProducto(gCnn, 1, codigo(1)), c.sentencias);
        EXPECT_EQ(figuras(), intacto);
        EXPECT_EQ(ReprocesaProducto(gCnn, 1, codigo(1)), 0);
    }
}

// On a server a replay's writes, whatever they are, go in one round trip: with the lock and its
// three readings, five in all, whether one statement or several are written.
TEST_F(Recalculo, UnaRepeticionEscribeEnUnSoloViaje)
{
    if (!usingPostgres()) GTEST_SKIP() << "SQLite waits for no server";
    procesa({1, QDate(2024, 3, 1), kEntrada, true, 1, {renglon(1, "10", "3"), renglon(1, "5", "4")}});
    procesa({2, QDate(2024, 3, 4), kSalida, true, 1, {renglon(1, "2", "0")}});
    const QStringList intacto = figuras();
    const QList<QStringList> casos = {
        {QStringLiteral("UPDATE INV_Kardex SET KAR_Costo = 99 WHERE KAR_Consecutivo = 2")},
        {QStringLiteral("UPDATE INV_Kardex SET KAR_Costo = 99 WHERE KAR_Consecutivo = 2"),
         QStringLiteral(
             "UPDATE INV_Kardex SET KAR_FechaMinPosterior = '2030-01-01 00:00:00' WHERE KAR_Consecutivo = 1"),
         QStringLiteral("UPDATE INV_Existencias SET EXI_ExistenciaActual = 1"),
         QStringLiteral("DELETE FROM INV_ExiGlobal")},
    };
    // The first replay of the connection also reads the tables' column types.
    ReprocesaProducto(gCnn, 1, codigo(1));
    for (qsizetype i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(i);
        for (const QString& sql : casos.at(i))
            gCnn.execute(sql);
        ASSERT_NE(figuras(), intacto);
        gCnn.BeginTrans();
        const quint64 antes = gCnn.roundTrips();
        EXPECT_GE(ReprocesaProducto(gCnn, 1, codigo(1)), casos.at(i).size());
        EXPECT_EQ(gCnn.roundTrips() - antes, 5u);
        gCnn.CommitTrans();
        EXPECT_EQ(figuras(), intacto);
    }
}

} // namespace
} // namespace talvero::test
