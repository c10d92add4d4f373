// The tests' failure switch of the database layer: it counts the statements of a piece of work
// in the order the engine meets them, and makes the chosen one fail as the engine fails it, so
// that the work is left whole or absent by the layer's own rules, whatever the failure.
#include "core/db/pruebas/fallas.h"
#include "core/db/transaccion.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <gtest/gtest.h>

using namespace talvero;
using talvero::test::CompanyDbTest;
namespace pruebas = talvero::db::pruebas;

namespace {

class DbFallas : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
    }
    void TearDown() override
    {
        pruebas::Detiene();
        CompanyDbTest::TearDown();
    }

    static db::Connection::Sentencia almacen(int clave)
    {
        return {QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, ?)"),
                {clave, QStringLiteral("ALMACÉN %1").arg(clave)}};
    }
    // Three warehouses in one transaction, the second and third in one batch, after a read.
    static void trabajo()
    {
        db::Transaccion t(gCnn);
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen"));
        gCnn.execute(almacen(1).sql, almacen(1).params);
        gCnn.executeBatch({almacen(2), almacen(3)});
        t.commit();
    }
    QList<int> guardados()
    {
        QList<int> claves;
        for (db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen ORDER BY ALM_Clave"));
             !rs.eof(); rs.moveNext())
            claves << rs.value(0).toInt();
        return claves;
    }
};

// The work's statements are counted in order, with what each one does.
TEST_F(DbFallas, CountsEveryStatementInTheOrderTheEngineMeetsThem)
{
    pruebas::Cuenta();
    trabajo();
    const QList<pruebas::Contada> contadas = pruebas::Contadas();
    pruebas::Detiene();
    QStringList vistas;
    for (const pruebas::Contada& c : contadas)
        vistas << QStringLiteral("%1 %2").arg(int(c.clase)).arg(c.tabla.isEmpty() ? c.texto.left(6) : c.tabla);
    EXPECT_EQ(vistas,
              (QStringList{"2 BEGIN", "0 SELECT", "1 INV_Almacen", "1 INV_Almacen", "1 INV_Almacen", "3 COMMIT"}));
    EXPECT_FALSE(pruebas::Disparada());
    EXPECT_EQ(guardados(), (QList<int>{1, 2, 3}));
}

// A wait that asks the server for its sessions until they end asks as often as the server takes:
// only the first of the same question in a row counts, so a busy server makes no run of a save
// longer than the one it is compared with. The same question after another one counts again.
TEST_F(DbFallas, AServersSessionsAskedAgainInARowCountOnce)
{
    if (gCnn.engine() == db::Engine::SQLite) GTEST_SKIP() << "only a server lists its sessions";
    const QString sesiones = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = ?");
    pruebas::Cuenta();
    for (int vez = 0; vez < 3; ++vez)
        gCnn.execute(sesiones, {QStringLiteral("una")});
    gCnn.execute(sesiones, {QStringLiteral("otra")});
    gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen"));
    gCnn.execute(sesiones, {QStringLiteral("otra")});
    gCnn.execute(sesiones, {QStringLiteral("otra")});
    const QList<pruebas::Contada> contadas = pruebas::Contadas();
    pruebas::Detiene();
    QStringList vistas;
    for (const pruebas::Contada& c : contadas)
        vistas << (c.texto.contains(u"pg_stat_activity") ? QStringLiteral("sesiones") : c.texto.left(6));
    EXPECT_EQ(vistas, (QStringList{"sesiones", "sesiones", "SELECT", "sesiones"}));
}

// Each statement made to fail in each way of the engine: the failure reaches the caller as the
// engine's, the work is absent, no transaction is left open, and the same work then goes whole.
TEST_F(DbFallas, EachStatementFailingInEachWayLeavesTheWorkAbsent)
{
    for (const pruebas::Falla falla : pruebas::FallasDe(gCnn.engine())) {
        for (qint64 n = 1; n <= 6; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 en la sentencia %2").arg(pruebas::NombreDe(falla)).arg(n).toStdString());
            pruebas::FallaEn(n, falla);
            EXPECT_THROW(trabajo(), db::DbError);
            EXPECT_TRUE(pruebas::Disparada());
            pruebas::Detiene();
            EXPECT_EQ(gCnn.transactionLevel(), 0);
            EXPECT_EQ(guardados(), QList<int>{});
        }
    }
    trabajo();
    EXPECT_EQ(guardados(), (QList<int>{1, 2, 3}));
}

// Work that goes on past a failed statement, as the layer allows inside a transaction (a failed
// statement undoes only itself): an error or a busy database leaves the rest to commit; a
// database that filled, which SQLite may answer by rolling back the whole transaction, or a cut
// link, leaves nothing, and none of the later statements is written on its own.
TEST_F(DbFallas, WorkThatGoesOnPastAFailureNeverCommitsHalfOfIt)
{
    for (const pruebas::Falla falla : pruebas::FallasDe(gCnn.engine())) {
        SCOPED_TRACE(pruebas::NombreDe(falla).toStdString());
        pruebas::FallaEn(3, falla); // the second warehouse
        bool confirmada = false;
        try {
            db::Transaccion t(gCnn);
            gCnn.execute(almacen(1).sql, almacen(1).params);
            try {
                gCnn.execute(almacen(2).sql, almacen(2).params);
            } catch (const db::DbError&) {
            }
            gCnn.execute(almacen(3).sql, almacen(3).params);
            t.commit();
            confirmada = true;
        } catch (const db::DbError&) {
        }
        EXPECT_TRUE(pruebas::Disparada());
        pruebas::Detiene();
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        const bool todoSeDeshace = falla == pruebas::Falla::Llena || falla == pruebas::Falla::Corte;
        EXPECT_EQ(confirmada, !todoSeDeshace);
        EXPECT_EQ(guardados(), todoSeDeshace ? QList<int>() : (QList<int>{1, 3}));
        gCnn.execute(QStringLiteral("DELETE FROM INV_Almacen"));
    }
}

} // namespace
