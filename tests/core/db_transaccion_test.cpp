// The scoped transaction and the retry every save goes through, the same on both engines.
#include "core/db/dberror.h"
#include "core/db/transaccion.h"
#include "core/sesion/session.h"
#include "support/estaciones.h"
#include "support/testdb.h"
#include "support/ventanas.h"

#include <atomic>
#include <thread>

#include <QUrl>
#include <sqlite3.h>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

class DbTransaccion : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
    }

    static void addWarehouse(db::Connection& cnn, int empresa, int almacen)
    {
        cnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (?, ?, ?)"),
                    {empresa, almacen, QStringLiteral("ALMACÉN %1").arg(almacen)});
    }
    void addWarehouse(int empresa, int almacen) { addWarehouse(gCnn, empresa, almacen); }
    long long warehouses()
    {
        return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toLongLong();
    }
    QList<int> stored()
    {
        QList<int> claves;
        // The recordset is kept: its rows() is a reference into it.
        const db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ALM_Clave FROM INV_Almacen ORDER BY ALM_Clave"));
        for (const QVariantList& fila : rs.rows())
            claves << fila.at(0).toInt();
        return claves;
    }
};

// Left without a commit, by falling off its scope or by a throw, the work is undone; committed,
// it stays once the object is left.
TEST_F(DbTransaccion, LeftWithoutCommitRollsBackAndACommitStays)
{
    {
        db::Transaccion t(gCnn);
        addWarehouse(1, 1);
        EXPECT_EQ(gCnn.transactionLevel(), 1);
    }
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(warehouses(), 0);

    struct Alto {};
    EXPECT_THROW(
        {
            db::Transaccion t(gCnn);
            addWarehouse(1, 2);
            throw Alto{};
        },
        Alto);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(warehouses(), 0);

    {
        db::Transaccion t(gCnn);
        addWarehouse(1, 3);
        t.commit();
        EXPECT_EQ(gCnn.transactionLevel(), 0);
    }
    EXPECT_EQ(stored(), QList<int>{3});

    // An explicit rollback ends it there; leaving it afterwards undoes nothing more.
    {
        db::Transaccion t(gCnn);
        addWarehouse(1, 4);
        t.rollback();
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        addWarehouse(1, 5); // on its own, outside any transaction
    }
    EXPECT_EQ(stored(), (QList<int>{3, 5}));
}

// A commit the engine refuses (a reference still missing) throws as CommitTrans does and leaves
// nothing; leaving the object then touches no transaction opened after it.
TEST_F(DbTransaccion, ARefusedCommitThrowsAndLeavesNothing)
{
    EXPECT_THROW(
        {
            db::Transaccion t(gCnn);
            addWarehouse(7, 1); // company 7 does not exist
            t.commit();
        },
        db::DbError);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(warehouses(), 0);
}

// Inside a transaction already open it is one level of the counter: its commit leaves the work
// to the outer one, and leaving it uncommitted refuses the outer commit.
TEST_F(DbTransaccion, NestedItKeepsTheCounterRules)
{
    gCnn.BeginTrans();
    {
        db::Transaccion t(gCnn);
        EXPECT_EQ(gCnn.transactionLevel(), 2);
        addWarehouse(1, 1);
        t.commit();
    }
    EXPECT_EQ(gCnn.transactionLevel(), 1);
    gCnn.RollbackTrans();
    EXPECT_EQ(warehouses(), 0); // the outer rollback took the inner commit's work

    gCnn.BeginTrans();
    addWarehouse(1, 2);
    {
        db::Transaccion t(gCnn);
        addWarehouse(1, 3);
    }
    EXPECT_EQ(gCnn.transactionLevel(), 1);
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(warehouses(), 0);

    {
        db::Transaccion fuera(gCnn);
        {
            db::Transaccion dentro(gCnn);
            addWarehouse(1, 4);
            dentro.commit();
        }
        fuera.commit();
    }
    EXPECT_EQ(stored(), QList<int>{4});
}

// The link lost inside the transaction: leaving it neither throws nor waits, nothing of it was
// written, and the next statement works on a new link.
TEST_F(DbTransaccion, ALostLinkDuringTheRollbackNeitherThrowsNorHangs)
{
    db::Connection cnn;
    cnn.open(gCnn.info());
    if (test::usingPostgres()) {
        {
            db::Transaccion t(cnn);
            addWarehouse(cnn, 1, 1);
            const qlonglong pid = cnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
            // With a timeout the call returns once the session has ended.
            gCnn.execute(QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {pid});
            EXPECT_THROW(addWarehouse(cnn, 1, 2), db::DbError);
        }
        EXPECT_EQ(cnn.transactionLevel(), 0);
        // Lost before anything tells the connection so: the rollback itself meets the dead link.
        {
            db::Transaccion t(cnn);
            addWarehouse(cnn, 1, 3);
            const qlonglong pid = cnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
            gCnn.execute(QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {pid});
        }
        EXPECT_EQ(cnn.transactionLevel(), 0);
        // The loss is told by the first statement that meets it (native 0); the next one
        // reconnects.
        try {
            cnn.execute(QStringLiteral("SELECT 1"));
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), db::native::ConnectionLost);
        }
        EXPECT_EQ(cnn.execute(QStringLiteral("SELECT 1")).value(0).toInt(), 1);
    } else {
        {
            db::Transaccion t(cnn);
            addWarehouse(cnn, 1, 1);
            cnn.close(); // the file's link gone under the open transaction
        }
        EXPECT_EQ(cnn.transactionLevel(), 0);
    }
    EXPECT_EQ(warehouses(), 0);
}

// The retry runs the whole work again on a taken key (the work's first statement is not kept
// from the failed run), with what antesDeRepetir changed; after its count it gives up with the
// very error met; any other failure is thrown at once.
TEST_F(DbTransaccion, TheRetryRepeatsTheWholeWorkAndGivesUpAfterItsCount)
{
    addWarehouse(1, 5);
    addWarehouse(1, 6);
    int corridas = 0;
    int clave = 5;
    QList<int> intentos;
    db::ConReintento(
        gCnn,
        [&] {
            ++corridas;
            gCnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ALM_Nombre || '*' WHERE ALM_Clave = 5"));
            addWarehouse(1, clave);
        },
        {.intentos = 5, .antesDeRepetir = [&](const db::DbError& e, int intento) {
             EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
             intentos << intento;
             ++clave;
         }});
    EXPECT_EQ(corridas, 3);
    EXPECT_EQ(intentos, (QList<int>{1, 2}));
    EXPECT_EQ(stored(), (QList<int>{5, 6, 7}));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = 5")).value(0),
              QStringLiteral("ALMACÉN 5*"));

    // Always taken: `intentos` runs, then the duplicate itself, nothing kept.
    corridas = 0;
    try {
        db::ConReintento(gCnn,
                         [&] {
                             ++corridas;
                             addWarehouse(1, 8);
                             addWarehouse(1, 5);
                         },
                         {.intentos = 4});
        ADD_FAILURE() << "the retry did not give up";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::native::DuplicateKey);
    }
    EXPECT_EQ(corridas, 4);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(stored(), (QList<int>{5, 6, 7}));

    // A failure the retry does not accept (a missing reference, refused at the commit), or a
    // taken key the caller's rule turns away: one run.
    struct Caso {
        const char* nombre;
        std::function<void()> trabajo;
        db::Reintento como;
        int numero;
    };
    const Caso casos[] = {
        {"referencia", [&] { addWarehouse(9, 20); }, {}, db::native::ReferenceViolated},
        {"regla del llamador",
         [&] { addWarehouse(1, 5); },
         {.repite = [](const db::DbError&) { return false; }},
         db::native::DuplicateKey},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        corridas = 0;
        try {
            db::ConReintento(
                gCnn,
                [&] {
                    ++corridas;
                    c.trabajo();
                },
                c.como);
            ADD_FAILURE() << "no error";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.nativeNumber(), c.numero);
        }
        EXPECT_EQ(corridas, 1);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
    }
    EXPECT_EQ(stored(), (QList<int>{5, 6, 7}));
}

// Inside the caller's transaction the work runs once, in it: the owner of that transaction
// retries, and a failure refuses its commit.
TEST_F(DbTransaccion, TheRetryInsideATransactionRunsOnceAndSpoilsIt)
{
    addWarehouse(1, 5);
    gCnn.BeginTrans();
    int corridas = 0;
    db::ConReintento(gCnn, [&] {
        ++corridas;
        addWarehouse(1, 1);
    });
    EXPECT_EQ(gCnn.transactionLevel(), 1);
    EXPECT_EQ(corridas, 1);
    EXPECT_THROW(db::ConReintento(gCnn,
                                  [&] {
                                      ++corridas;
                                      addWarehouse(1, 5);
                                  }),
                 db::DbError);
    EXPECT_EQ(corridas, 2);
    EXPECT_EQ(gCnn.transactionLevel(), 1);
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
    EXPECT_EQ(stored(), QList<int>{5});
}

// A lock another workstation holds is waited for only up to its bound: past it the statement
// fails, told in the program's words, and nothing of the waiting work stays. (The bound is
// shortened here on the waiting connection, as the engines let a session do.)
TEST_F(DbTransaccion, ALockWaitedPastItsBoundSaysTheDatabaseIsBusy)
{
    addWarehouse(1, 1);
    db::ConnectionInfo info = gCnn.info();
    info.reuseSession = false;
    db::Connection otra;
    otra.open(info);
    otra.execute(test::usingPostgres() ? QStringLiteral("SET lock_timeout = 300")
                                       : QStringLiteral("PRAGMA busy_timeout = 300"));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = 'TOMADO' WHERE ALM_Clave = 1"));
    int corridas = 0;
    try {
        db::ConReintento(otra, [&] {
            ++corridas;
            addWarehouse(otra, 1, 2);
            otra.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = 'OTRO' WHERE ALM_Clave = 1"));
        });
        ADD_FAILURE() << "the wait did not end";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), db::native::LockTimeout);
        EXPECT_EQ(e.description(), db::kBaseOcupada);
    }
    // Waited for once, not once per retry (SQLite waits at the transaction's start, before the work).
    EXPECT_LE(corridas, 1);
    gCnn.CommitTrans();
    EXPECT_EQ(stored(), QList<int>{1});
    otra.close();
}

// Two workstations locking two rows in opposite orders: the server undoes one of them, and the
// retry runs that one's whole work again once the other has finished; both stand, and neither is
// shown a failure.
TEST_F(DbTransaccion, ADeadlocksVictimIsRunAgainAndBothWorksStand)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "SQLite's one writer never deadlocks";
    addWarehouse(1, 1);
    addWarehouse(1, 2);
    std::atomic<int> tomadas{0};
    std::atomic<int> corridas[2] = {0, 0};
    test::DosEstacionesALaVez([&](int n, db::Connection& cnn) {
        const int primera = n == 0 ? 1 : 2, segunda = n == 0 ? 2 : 1;
        db::ConReintento(cnn, [&] {
            const bool inicial = ++corridas[n] == 1;
            cnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ALM_Nombre || '+' WHERE ALM_Clave = ?"),
                        {primera});
            if (inicial) {
                // Both hold their first row before either asks for its second.
                ++tomadas;
                while (tomadas.load() < 2)
                    std::this_thread::yield();
            }
            cnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ALM_Nombre || '-' WHERE ALM_Clave = ?"),
                        {segunda});
        });
    });
    EXPECT_EQ(corridas[0] + corridas[1], 3);
    for (int almacen : {1, 2})
        EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen})
                          .value(0)
                          .toString()
                          .count(u'+') +
                      gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen})
                          .value(0)
                          .toString()
                          .count(u'-'),
                  2);
}

// What counts as another workstation's work met.
TEST(DbColision, DuplicatesDeadlocksAndBusyDatabasesCollide)
{
    struct Caso {
        db::ErrorInfo error;
        bool llave;
        bool colision;
    };
    const Caso casos[] = {
        {{db::native::DuplicateKey, QStringLiteral("duplicate key"), QStringLiteral("23505")}, true, true},
        {{db::native::Other, QStringLiteral("could not serialize access"), QStringLiteral("40001")}, false, true},
        {{db::native::Other, QStringLiteral("deadlock detected"), QStringLiteral("40P01")}, false, true},
        {{db::native::Other, QStringLiteral("database is locked"), QStringLiteral("5")}, false, true},
        {{db::native::ReferenceViolated, QStringLiteral("foreign key"), QStringLiteral("23503")}, false, false},
        {{db::native::Deadlock, db::kBaseOcupada, QStringLiteral("40P01")}, false, true},
        {{db::native::LockTimeout, db::kBaseOcupada, QStringLiteral("55P03")}, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.error.description.toStdString());
        const db::DbError error(QList<db::ErrorInfo>{c.error});
        EXPECT_EQ(db::EsLlaveTomada(error), c.llave);
        EXPECT_EQ(db::EsColision(error), c.colision);
    }
}

// SQLite copies a committed save's log into the database file once the program is back in its
// event loop, not inside the next save: read without the log (immutable), the file holds the
// rows only after the loop has run.
TEST_F(DbTransaccion, ACommittedSaveReachesTheDatabaseFileOnceTheEventLoopRuns)
{
    if (test::usingPostgres()) GTEST_SKIP() << "the write-ahead log is SQLite's";
    const QString ruta = gCnn.info().path;
    const auto almacenesEnElArchivo = [&]() -> long long {
        sqlite3* archivo = nullptr;
        const QByteArray uri = "file:" + QUrl::fromLocalFile(ruta).path(QUrl::FullyEncoded).toUtf8() + "?immutable=1";
        long long n = -1;
        if (sqlite3_open_v2(uri.constData(), &archivo, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_stmt* s = nullptr;
            if (sqlite3_prepare_v2(archivo, "SELECT COUNT(*) FROM INV_Almacen WHERE ALM_Clave = 7", -1, &s, nullptr) ==
                    SQLITE_OK &&
                sqlite3_step(s) == SQLITE_ROW)
                n = sqlite3_column_int64(s, 0);
            sqlite3_finalize(s);
        }
        sqlite3_close_v2(archivo);
        return n;
    };
    {
        db::Transaccion transaccion(gCnn);
        addWarehouse(1, 7);
        transaccion.commit();
    }
    EXPECT_NE(almacenesEnElArchivo(), 1) << "the commit itself copied the log";
    EXPECT_TRUE(test::llegaA([&] { return almacenesEnElArchivo() == 1; }, "el almacén en el archivo"));
}

} // namespace
