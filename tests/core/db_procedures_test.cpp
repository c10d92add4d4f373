// Procedures by name: a statement that only names a registered procedure runs the C++
// function, with its literal arguments read safely.
#include "core/db/dberror.h"
#include "core/db/maintenance.h"
#include "core/db/procedures.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThread>
#include <future>
#include <thread>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

// Hands its arguments back as one row, so a test sees what the call passed.
db::Recordset echo(db::Connection&, const QVariantList& args)
{
    QStringList names;
    for (int i = 0; i < args.size(); ++i)
        names << QStringLiteral("a%1").arg(i);
    return db::Recordset(names, {args});
}

class DbProcedures : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        db::registerProcedure(QStringLiteral("TV_Eco"), echo);
    }
};

TEST_F(DbProcedures, StatementsNamingAProcedureRunIt)
{
    struct Case {
        QString sql;
        QVariantList params;
        QVariantList expected;
    };
    const QList<Case> cases{
        {"EXEC TV_Eco 1, 'a''b', NULL, -2.5, SP_Tabla",
         {},
         {1LL, "a'b", QVariant(), QVariant::fromValue(*Decimal::parse(u"-2.5")), "SP_Tabla"}},
        {"exec dbo.[tv_eco]", {}, {}},
        {"EXECUTE TV_ECO N'Peñasco';", {}, {"Peñasco"}},
        {"{CALL TV_Eco(?, ?)}", {7, "x"}, {7, "x"}},
        {"{ call TV_Eco }", {3}, {3}},
        {"TV_Eco 5", {}, {5LL}},
        {"TV_Eco", {"solo"}, {"solo"}},
        {"EXEC TV_Eco ?, 'fijo'", {"'; DROP TABLE GEN_Empresa; --"}, {"'; DROP TABLE GEN_Empresa; --", "fijo"}},
    };
    for (const Case& c : cases) {
        db::Recordset rs = gCnn.execute(c.sql, c.params);
        ASSERT_EQ(rs.fieldCount(), c.expected.size()) << c.sql.toStdString();
        for (int i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(rs.value(i), c.expected[i]) << c.sql.toStdString() << " argument " << i;
    }
    EXPECT_TRUE(gCnn.tableExists(QStringLiteral("GEN_Empresa")));
    EXPECT_EQ(gCnn.callProcedure(QStringLiteral("tv_eco"), {QStringLiteral("z")}).value(0).toString(),
              QStringLiteral("z"));
}

TEST_F(DbProcedures, UnknownOrMalformedCallsFail)
{
    for (const QString& sql : {QStringLiteral("EXEC SP_NoRegistrado 1"), QStringLiteral("{CALL SP_NoRegistrado(?)}")}) {
        try {
            gCnn.execute(sql, sql.contains(u'?') ? QVariantList{1} : QVariantList{});
            ADD_FAILURE() << "ran: " << sql.toStdString();
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), 2812) << sql.toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("SP_NoRegistrado")));
            EXPECT_EQ(gCnn.errors().value(0).nativeNumber, 2812);
        }
    }
    EXPECT_THROW(gCnn.callProcedure(QStringLiteral("SP_NoRegistrado")), db::DbError);
    // Unterminated text, or more values than marks.
    EXPECT_THROW(gCnn.execute(QStringLiteral("EXEC TV_Eco 'abierto")), db::DbError);
    EXPECT_THROW(gCnn.execute(QStringLiteral("{CALL TV_Eco(?)}"), {1, 2}), db::DbError);
    // A bare word that is no procedure is plain SQL for the engine.
    try {
        gCnn.execute(QStringLiteral("SP_NoRegistrado 5"));
        ADD_FAILURE() << "ran";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), 50000);
    }
}

TEST_F(DbProcedures, ProcedureErrorsReachTheConnection)
{
    db::registerProcedure(QStringLiteral("TV_CierraSesion"), [](db::Connection&, const QVariantList&) -> db::Recordset {
        throw db::DbError(db::native::SessionEnded, QStringLiteral("Su sesión fue terminada por el administrador"));
    });
    EXPECT_THROW(gCnn.execute(QStringLiteral("EXEC TV_CierraSesion 3")), db::DbError);
    ASSERT_EQ(gCnn.errors().size(), 1);
    EXPECT_EQ(gCnn.errors()[0].nativeNumber, 50998);
    EXPECT_EQ(gCnn.errors()[0].description, QStringLiteral("Su sesión fue terminada por el administrador"));
}

// PostgreSQL only: server code raising the session end, and a link dropped by the server.
class DbServer : public CompanyDbTest {
protected:
    void SetUp() override
    {
        if (!test::usingPostgres()) GTEST_SKIP() << "needs TALVERO_TEST_PG";
        CompanyDbTest::SetUp();
    }
    // The server drops the link of the session `pid`, as a network failure would.
    void terminate(qlonglong pid)
    {
        db::Connection other;
        other.open(gCnn.info());
        // With a timeout the call returns once the session has ended.
        other.execute(QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {pid});
    }
};

TEST_F(DbServer, RaiseMarkedForTheSessionEndGives50998)
{
    for (const QString& raise : {QStringLiteral("RAISE EXCEPTION 'Sesión terminada' USING ERRCODE = 'TV998'"),
                                 QStringLiteral("RAISE EXCEPTION '50998: Sesión terminada'")}) {
        try {
            gCnn.execute(QStringLiteral("DO $$ BEGIN %1; END $$").arg(raise));
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), 50998);
            EXPECT_EQ(e.description(), QStringLiteral("Sesión terminada"));
        }
    }
}

TEST_F(DbServer, LostConnectionGives0AndTheNextStatementReconnects)
{
    const qlonglong pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    terminate(pid);
    try {
        gCnn.execute(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), 0) << e.description().toStdString();
    }
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    // Retrying (what the error handler offers) works, on the same schema.
    EXPECT_TRUE(gCnn.tableExists(QStringLiteral("GEN_Empresa")));
}

// The server undoes a transaction whose link it drops: nothing after the loss may be written
// on its own, so the connection refuses every statement until the caller has rolled back.
TEST_F(DbServer, ALinkLostInsideATransactionRefusesEverythingUntilTheRollback)
{
    test::addCompany(gCnn, 1);
    const QString almacen =
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, 'A')");
    const qlonglong pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    gCnn.BeginTrans();
    gCnn.BeginTrans();
    gCnn.execute(almacen, {1});
    terminate(pid);
    auto refused = [](auto&& step, const char* what) {
        try {
            step();
            ADD_FAILURE() << what << " ran";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), 0) << what;
        }
    };
    refused([&] { gCnn.execute(almacen, {2}); }, "the statement that met the loss");
    refused([&] { gCnn.execute(almacen, {3}); }, "a later statement");
    refused([&] { gCnn.BeginTrans(); }, "BeginTrans");
    refused([&] { gCnn.CommitTrans(); }, "the inner CommitTrans");
    EXPECT_EQ(gCnn.transactionLevel(), 2);
    gCnn.RollbackTrans();
    refused([&] { gCnn.execute(almacen, {4}); }, "a statement before the outer rollback");
    refused([&] { gCnn.CommitTrans(); }, "the outer CommitTrans");
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    gCnn.RollbackTrans(); // the caller's trap: harmless now
    // Now the connection is back, and nothing of the lost transaction stayed.
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toLongLong(), 0);
    gCnn.execute(almacen, {5});
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toLongLong(), 1);
}

// A link lost under a batch sent without waiting is told by the next call, as any loss is, and
// nothing of the batch stays once the caller has rolled back.
TEST_F(DbServer, ALinkLostUnderABatchSentWithoutWaitingIsToldByTheNextCall)
{
    test::addCompany(gCnn, 1);
    const QString almacen =
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, 'A')");
    const qlonglong pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    gCnn.BeginTrans();
    gCnn.executeBatchNoWait({{almacen, {1}}, {almacen, {2}}});
    terminate(pid);
    for (const bool commit : {false, true}) {
        SCOPED_TRACE(commit ? "the commit" : "the next statement");
        try {
            if (commit)
                gCnn.CommitTrans();
            else
                gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen"));
            ADD_FAILURE() << "it ran";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), 0);
        }
    }
    gCnn.RollbackTrans();
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toLongLong(), 0);
}

// The same loss under a commit sent right behind such a batch (its statements run before, so no
// savepoint guards them): the commit is told the link is lost, and nothing of the batch stays.
TEST_F(DbServer, ALinkLostUnderACommitBehindABatchIsToldByTheCommit)
{
    test::addCompany(gCnn, 1);
    const QString almacen =
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, ?, 'A')");
    gCnn.execute(almacen, {9});
    gCnn.execute(QStringLiteral("DELETE FROM INV_Almacen"));
    const qlonglong pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    gCnn.BeginTrans(db::Connection::Guard::WholeTransaction);
    gCnn.executeBatchNoWait({{almacen, {1}}, {almacen, {2}}});
    terminate(pid);
    try {
        gCnn.CommitTrans();
        ADD_FAILURE() << "it committed";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), 0);
    }
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    gCnn.RollbackTrans();
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toLongLong(), 0);
}

// A session whose client has just closed stays on the server's list for a moment; dropping
// (or renaming) the database waits for it rather than calling the database in use.
TEST_F(DbServer, ADatabaseWhoseLastSessionIsEndingCanBeDropped)
{
    db::ConnectionInfo info = gCnn.info();
    info.schema.clear();
    info.database = QStringLiteral("tvborra_%1_%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate() & 0xffffff);
    // Another workstation's session, which ends when its connection closes.
    info.reuseSession = false;
    db::createDatabase(info);
    std::promise<void> abierta;
    std::thread otra([&] {
        db::Connection cnn;
        cnn.open(info);
        abierta.set_value();
        // The other workstation's pause, on purpose: its session is still closing while the
        // database is dropped.
        QThread::msleep(400);
        cnn.close();
    });
    abierta.get_future().wait();
    EXPECT_NO_THROW(db::dropDatabase(info));
    otra.join();
    EXPECT_EQ(db::probe(info), db::Reach::DatabaseMissing);
    if (db::probe(info) == db::Reach::Ok) db::dropDatabase(info);
}

// A connection opened to be reused keeps its server session when it closes, for the next
// opening with the same information: that opening finds it as a new session would be (no
// temporary table, setting, prepared statement or lock of the last user), a session the server
// ended meanwhile is never handed out, and a kept session never stands in the way of dropping
// its database or of the other-sessions check.
TEST_F(DbServer, AKeptSessionServesTheNextOpeningResetAndNeverHoldsItsDatabase)
{
    db::ConnectionInfo info = gCnn.info();
    info.schema.clear();
    info.database = QStringLiteral("tvreusa_%1_%2")
                        .arg(QCoreApplication::applicationPid())
                        .arg(QRandomGenerator::global()->generate() & 0xffffff);
    db::createDatabase(info);
    info.reuseSession = true;
    auto pid = [](db::Connection& c) {
        return c.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    };
    const QString dato = QStringLiteral("SELECT ? AS n");
    qlonglong primera = 0;
    {
        db::Connection cnn;
        cnn.open(info);
        primera = pid(cnn);
        cnn.execute(QStringLiteral("CREATE TEMP TABLE tv_temporal (n INTEGER)"));
        cnn.execute(QStringLiteral("SELECT pg_advisory_lock(4242)"));
        cnn.execute(QStringLiteral("SET lock_timeout = '7s'"));
        EXPECT_EQ(cnn.execute(dato, {5}).value(0).toInt(), 5);
    }
    {
        db::ConnectionInfo otra = info;
        otra.reuseSession = false;
        db::Connection ajena;
        ajena.open(otra);
        EXPECT_TRUE(ajena.execute(QStringLiteral("SELECT pg_try_advisory_lock(4242)")).value(0).toBool())
            << "the lock of the closed connection was kept";
    }
    {
        db::Connection cnn;
        cnn.open(info);
        EXPECT_EQ(pid(cnn), primera) << "a new server session was started";
        EXPECT_TRUE(cnn.execute(QStringLiteral("SELECT to_regclass('pg_temp.tv_temporal') IS NULL")).value(0).toBool());
        // The user's setting is gone; the bound every connection of the program opens with stays.
        EXPECT_EQ(cnn.execute(QStringLiteral("SHOW lock_timeout")).value(0).toString(),
                  QStringLiteral("%1s").arg(db::kEsperaBloqueoSegundos));
        EXPECT_EQ(cnn.execute(dato, {6}).value(0).toInt(), 6);
        // The connection itself counts no kept session as another user of its database.
        EXPECT_EQ(db::otherSessions(cnn), 0);
    }
    {
        db::Connection cnn;
        cnn.open(info);
        const qlonglong terminada = pid(cnn);
        cnn.close();
        terminate(terminada);
        cnn.open(info);
        EXPECT_NE(pid(cnn), terminada);
        EXPECT_EQ(cnn.execute(dato, {7}).value(0).toInt(), 7);
    }
    EXPECT_NO_THROW(db::dropDatabase(info));
    EXPECT_EQ(db::probe(info), db::Reach::DatabaseMissing);
}

} // namespace
