// Transactions and errors: what the error handler and the document saves rely on, the same
// on both engines.
#include "core/db/trozos.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QDir>
#include <QTemporaryDir>

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

class DbTransactions : public CompanyDbTest {
protected:
    void SetUp() override
    {
        CompanyDbTest::SetUp();
        test::addCompany(gCnn, 1);
    }

    // A warehouse's row, for the batches.
    const QString alta = QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (?, ?, ?)");

    long long count(const QString& table)
    {
        return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM ") + table).value(0).toLongLong();
    }
    void addWarehouse(int empresa, int almacen)
    {
        gCnn.execute(alta, {empresa, almacen, QStringLiteral("ALMACÉN %1").arg(almacen)});
    }
    static QList<int> numbers(const QList<db::ErrorInfo>& errors)
    {
        QList<int> out;
        for (const auto& e : errors)
            out << e.nativeNumber;
        return out;
    }
    // The native numbers the statement fails with, as thrown and as kept by the connection.
    template <typename F> QList<int> failure(F&& statement)
    {
        try {
            statement();
        } catch (const db::DbError& e) {
            EXPECT_EQ(numbers(gCnn.errors()), numbers(e.errors()));
            return numbers(e.errors());
        }
        ADD_FAILURE() << "the statement did not fail";
        return {};
    }
};

TEST_F(DbTransactions, RollbackLeavesNothing)
{
    gCnn.BeginTrans();
    addWarehouse(1, 1);
    addWarehouse(1, 2);
    gCnn.RollbackTrans();
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 0);
}

// A statement whose commit need not wait for the disk: outside a transaction it commits on its
// own (with and without values), fails as any other with nothing kept, and commits without the
// wait where the server offers it (the next statement waits again); inside a transaction it
// belongs to it.
TEST_F(DbTransactions, AnUnsyncedStatementCommitsOnItsOwnOrWithItsTransaction)
{
    addWarehouse(1, 1);
    gCnn.executeUnsynced(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE ALM_Clave = 1"),
                         {QStringLiteral("PRIMERO")});
    gCnn.executeUnsynced(
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 2, 'B')"));
    db::Connection otra;
    otra.open(gCnn.info());
    EXPECT_EQ(otra.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = 1")).value(0),
              QStringLiteral("PRIMERO"));
    EXPECT_EQ(otra.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toInt(), 2);
    EXPECT_EQ(failure([&] {
                  gCnn.executeUnsynced(
                      QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (?, ?, ?)"),
                      {1, 2, QStringLiteral("OTRO")});
              }).value(0),
              2627);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 2);
    if (test::usingPostgres()) {
        const QString ajuste = QStringLiteral("SELECT current_setting('synchronous_commit')");
        EXPECT_EQ(gCnn.executeUnsynced(ajuste).value(0), QStringLiteral("off"));
        EXPECT_EQ(gCnn.executeUnsynced(ajuste + QStringLiteral(" WHERE 1 = ?"), {1}).value(0), QStringLiteral("off"));
        // The next statement is back on the server's own setting (a test server may run with
        // it off already).
        EXPECT_EQ(gCnn.execute(ajuste + QStringLiteral(" WHERE 1 = ?"), {1}).value(0).toString(),
                  otra.execute(ajuste).value(0).toString());
    }

    gCnn.BeginTrans();
    gCnn.executeUnsynced(QStringLiteral("DELETE FROM INV_Almacen WHERE ALM_Clave = ?"), {2});
    EXPECT_EQ(otra.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen")).value(0).toInt(), 2);
    gCnn.RollbackTrans();
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 2);
    otra.close();
}

// A statement held back for the next one: on a server it runs ahead of the next statement, in that
// statement's round trip, a batch's or a transaction's alike, or as the connection closes; one that
// fails is not told and leaves the next one to run. SQLite, and a transaction, run it at once.
TEST_F(DbTransactions, AHeldBackStatementGoesWithTheNextOne)
{
    const QString nombre = QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE ALM_Clave = ?");
    addWarehouse(1, 1);
    db::Connection otra;
    otra.open(gCnn.info());
    const auto nombreDe = [&](int almacen) {
        return otra.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {almacen})
            .value(0)
            .toString();
    };
    const bool servidor = test::usingPostgres();
    const QString original = nombreDe(1);
    const quint64 antes = gCnn.roundTrips();
    gCnn.executeUnsyncedLater(nombre, {QStringLiteral("APLAZADO"), 1});
    EXPECT_EQ(nombreDe(1), servidor ? original : QStringLiteral("APLAZADO"));
    EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE ALM_Clave = ?"), {1}).value(0),
              QStringLiteral("APLAZADO"));
    EXPECT_EQ(gCnn.roundTrips() - antes, servidor ? 1u : 0u);
    // Ahead of a transaction's batch; a held statement that fails (a duplicate key) is not told.
    gCnn.executeUnsyncedLater(alta, {1, 1, QStringLiteral("REPETIDO")});
    gCnn.executeUnsyncedLater(nombre, {QStringLiteral("SEGUNDO"), 1});
    gCnn.BeginTrans();
    gCnn.executeBatch({{alta, {1, 2, QStringLiteral("DOS")}}, {nombre, {QStringLiteral("DOS B"), 2}}});
    EXPECT_EQ(nombreDe(1), QStringLiteral("SEGUNDO"));
    gCnn.CommitTrans();
    EXPECT_EQ(nombreDe(2), QStringLiteral("DOS B"));
    // Inside a transaction it belongs to it.
    gCnn.BeginTrans();
    gCnn.executeUnsyncedLater(nombre, {QStringLiteral("DESHECHO"), 1});
    gCnn.RollbackTrans();
    EXPECT_EQ(nombreDe(1), QStringLiteral("SEGUNDO"));
    // The connection's closing sends what it still holds.
    gCnn.executeUnsyncedLater(nombre, {QStringLiteral("AL CERRAR"), 2});
    const db::ConnectionInfo info = gCnn.info();
    gCnn.close();
    EXPECT_EQ(nombreDe(2), QStringLiteral("AL CERRAR"));
    gCnn.open(info);
    otra.close();
}

TEST_F(DbTransactions, NestedTransactionsCountAndOnlyTheOutermostCommits)
{
    gCnn.BeginTrans();
    gCnn.BeginTrans();
    EXPECT_EQ(gCnn.transactionLevel(), 2);
    addWarehouse(1, 1);
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.transactionLevel(), 1);
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError); // nothing open
}

TEST_F(DbTransactions, InnerRollbackCancelsTheOuterCommit)
{
    gCnn.BeginTrans();
    addWarehouse(1, 1);
    gCnn.BeginTrans();
    addWarehouse(1, 2);
    gCnn.RollbackTrans();
    EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 0);
}

TEST_F(DbTransactions, DuplicateKeyGives2627Then3621)
{
    addWarehouse(1, 1);
    EXPECT_EQ(failure([&] { addWarehouse(1, 1); }), (QList<int>{2627, 3621}));
}

TEST_F(DbTransactions, FailedStatementKeepsTheTransactionUsable)
{
    // A save that meets a taken folio tries the next one inside the same transaction.
    gCnn.BeginTrans();
    addWarehouse(1, 1);
    EXPECT_EQ(failure([&] { addWarehouse(1, 1); }), (QList<int>{2627, 3621}));
    addWarehouse(1, 2);
    gCnn.CommitTrans();
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 2);
}

// Statements sent together run as they would one by one: in order, the first failure named
// with its native numbers and undone alone, those before it kept, those after it never run, the
// transaction still usable, the last one's result handed back; the same inside a transaction
// (one round trip on a server) and outside one.
TEST_F(DbTransactions, ABatchRunsAsItsStatementsOneByOne)
{
    const QString nombre =
        QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE EMP_Clave = ? AND ALM_Clave = ?");
    for (const bool enTransaccion : {true, false}) {
        SCOPED_TRACE(enTransaccion ? "inside a transaction" : "outside one");
        gCnn.execute(QStringLiteral("DELETE FROM INV_Almacen"));
        if (enTransaccion) gCnn.BeginTrans();
        // The same text twice, a second text, and values of several kinds.
        gCnn.executeBatch({{alta, {1, 1, QStringLiteral("GENERAL")}},
                           {alta, {1, 2, QStringLiteral("REFACCIONES")}},
                           {nombre, {QStringLiteral("CENTRAL"), 1, 1}}});
        EXPECT_EQ(failure([&] {
                      gCnn.executeBatch({{alta, {1, 3, QStringLiteral("TERCERO")}},
                                         {alta, {1, 1, QStringLiteral("REPETIDO")}},
                                         {alta, {1, 4, QStringLiteral("NUNCA")}}});
                  }),
                  (QList<int>{2627, 3621}));
        gCnn.executeBatch({{nombre, {QStringLiteral("PATIO"), 1, 2}}, {alta, {1, 5, QStringLiteral("QUINTO")}}});
        // The last statement's result comes back, after the writes before it.
        const db::Recordset leido = gCnn.executeBatch(
            {{nombre, {QStringLiteral("QUINTO B"), 1, 5}},
             {QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? AND ALM_Clave = ?"), {1, 5}}});
        EXPECT_EQ(leido.value(0).toString(), QStringLiteral("QUINTO B"));
        if (enTransaccion) gCnn.CommitTrans();
        QStringList almacenes;
        for (db::Recordset rs =
                 gCnn.execute(QStringLiteral("SELECT ALM_Clave, ALM_Nombre FROM INV_Almacen ORDER BY ALM_Clave"));
             !rs.eof(); rs.moveNext())
            almacenes << rs.value(0).toString() + u' ' + rs.value(1).toString();
        EXPECT_EQ(almacenes, (QStringList{QStringLiteral("1 CENTRAL"), QStringLiteral("2 PATIO"),
                                          QStringLiteral("3 TERCERO"), QStringLiteral("5 QUINTO B")}));
    }
}

// What a transaction costs in waits for the server's answer: its BEGIN none of its own, each
// statement one, a batch of any length one, the commit one; a failed statement in a batch one more
// (undone alone). SQLite waits for no server.
TEST_F(DbTransactions, ABatchCostsOneRoundTripOnAServer)
{
    addWarehouse(1, 1);
    const quint64 antes = gCnn.roundTrips();
    gCnn.BeginTrans();
    gCnn.executeBatchAll({{alta, {1, 2, QStringLiteral("DOS")}},
                          {alta, {1, 3, QStringLiteral("TRES")}},
                          {QStringLiteral("SELECT COUNT(*) FROM INV_Almacen WHERE EMP_Clave = ?"), {1}}});
    gCnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE ALM_Clave = ?"),
                 {QStringLiteral("UNO"), 1});
    EXPECT_THROW(
        gCnn.executeBatch({{alta, {1, 4, QStringLiteral("CUATRO")}}, {alta, {1, 1, QStringLiteral("REPETIDO")}}}),
        db::DbError);
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.roundTrips() - antes, test::usingPostgres() ? 5u : 0u);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 4);
}

// A batch sent without waiting writes in its turn: a read after it sees its rows, and on a server
// it costs the one round trip of any batch, its answers read by the next call (or when awaited,
// which costs none of its own; awaiting again, or with no batch, does nothing).
TEST_F(DbTransactions, ABatchSentWithoutWaitingWritesInItsTurn)
{
    addWarehouse(1, 1);
    const quint64 antes = gCnn.roundTrips();
    gCnn.awaitAnswers();
    gCnn.BeginTrans();
    gCnn.executeBatchNoWait(
        {{alta, {1, 2, QStringLiteral("DOS")}},
         {QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE ALM_Clave = ?"), {QStringLiteral("UNO"), 1}}});
    gCnn.executeBatchNoWait({{alta, {1, 3, QStringLiteral("TRES")}}});
    gCnn.awaitAnswers();
    gCnn.awaitAnswers();
    EXPECT_EQ(
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen WHERE ALM_Nombre IN ('UNO', 'DOS', 'TRES')"))
            .value(0)
            .toInt(),
        3);
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.roundTrips() - antes, test::usingPostgres() ? 4u : 0u);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 3);
}

// A failure in a batch sent without waiting is thrown by the next call on the connection, or
// where its answers are awaited (at once on SQLite), with its own native numbers, and the
// transaction may not commit past it (nor past that of a batch for a transaction that stands or
// falls whole): nothing of it stays. A rollback or a close lets an unanswered batch go, failed or
// not, and the connection goes on as before.
TEST_F(DbTransactions, ABatchSentWithoutWaitingThatFailsRefusesTheCommit)
{
    addWarehouse(1, 1);
    // As statements, and as one multi-row write whose second row is refused.
    const QStringList columnas{QStringLiteral("EMP_Clave"), QStringLiteral("ALM_Clave"), QStringLiteral("ALM_Nombre")};
    const QList<QList<db::Connection::Sentencia>> lotes{
        {{alta, {1, 2, QStringLiteral("DOS")}}, {alta, {1, 1, QStringLiteral("REPETIDO")}}},
        {db::FilasInsertadas(QStringLiteral("INV_Almacen"), columnas,
                             {{1, 2, QStringLiteral("DOS")}, {1, 1, QStringLiteral("REPETIDO")}})}};
    // A batch for a transaction that stands or falls whole dooms it the same way, at once.
    enum Forma { SinEsperar, Esperado, Entero };
    for (const Forma forma : {SinEsperar, Esperado, Entero})
        for (const QList<db::Connection::Sentencia>& lote : lotes) {
            SCOPED_TRACE(forma == Entero ? "whole" : forma == Esperado ? "awaited" : "without waiting");
            gCnn.BeginTrans();
            EXPECT_EQ(failure([&] {
                          if (forma == Entero)
                              gCnn.executeBatchAll(lote, db::Connection::Guard::WholeTransaction);
                          else
                              gCnn.executeBatchNoWait(lote);
                          if (forma == Esperado)
                              gCnn.awaitAnswers();
                          else
                              gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen"));
                      }),
                      (QList<int>{2627, 3621}));
            EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
            EXPECT_EQ(gCnn.transactionLevel(), 0);
            EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);
        }

    enum Fin { Rollback, Close };
    for (const Fin fin : {Rollback, Close}) {
        for (const bool falla : {false, true}) {
            SCOPED_TRACE(std::string(fin == Rollback ? "rolled back" : "closed") + (falla ? ", failed" : ""));
            gCnn.BeginTrans();
            try {
                gCnn.executeBatchNoWait({{alta, {1, falla ? 1 : 2, QStringLiteral("OTRO")}}});
            } catch (const db::DbError&) {
                EXPECT_TRUE(falla && !test::usingPostgres());
            }
            if (fin == Rollback) {
                gCnn.RollbackTrans();
            } else {
                const db::ConnectionInfo info = gCnn.info();
                gCnn.close();
                gCnn.open(info);
            }
            EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);
            gCnn.BeginTrans();
            addWarehouse(1, 5);
            gCnn.CommitTrans();
            gCnn.execute(QStringLiteral("DELETE FROM INV_Almacen WHERE ALM_Clave = 5"));
        }
    }
}

// A commit right behind a batch sent without waiting is answered with it, in its round trip on a
// server (its statements run before, so no savepoint guards them), and what the batch or the
// commit refuses (a repeated key; a warehouse of no company, checked at the commit) is thrown
// with its own native numbers: nothing of the transaction stays, and the connection goes on.
TEST_F(DbTransactions, ACommitBehindABatchSentWithoutWaitingGoesInItsRoundTrip)
{
    addWarehouse(1, 1);
    const quint64 antes = gCnn.roundTrips();
    gCnn.BeginTrans(db::Connection::Guard::WholeTransaction);
    gCnn.executeBatchNoWait({{alta, {1, 2, QStringLiteral("DOS")}}});
    gCnn.CommitTrans();
    EXPECT_EQ(gCnn.roundTrips() - antes, test::usingPostgres() ? 1u : 0u);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 2);

    for (const int empresa : {1, 77}) {
        SCOPED_TRACE(empresa);
        gCnn.BeginTrans(db::Connection::Guard::WholeTransaction);
        gCnn.executeBatchNoWait({{alta, {1, 3, QStringLiteral("TRES")}}});
        // SQLite answers the batch at once: its repeated key is thrown there, and the commit
        // is refused all the same.
        QList<int> fallo;
        try {
            gCnn.executeBatchNoWait({{alta, {empresa, 1, QStringLiteral("OTRO")}}});
        } catch (const db::DbError& e) {
            EXPECT_FALSE(test::usingPostgres());
            fallo = numbers(e.errors());
        }
        try {
            gCnn.CommitTrans();
            ADD_FAILURE() << "the commit went through";
        } catch (const db::DbError& e) {
            if (fallo.isEmpty()) fallo = numbers(e.errors());
        }
        EXPECT_EQ(fallo, (QList<int>{empresa == 1 ? 2627 : 547, 3621}));
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        gCnn.RollbackTrans();
        EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 2);
    }
    addWarehouse(1, 4);
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 3);
}

// A value whose type the server cannot tell from its place (a Null compared with nothing typed)
// is sent again as text, inside a batch as alone.
TEST_F(DbTransactions, ABatchStatementWhoseValueTypeTheServerCannotTellStillRuns)
{
    addWarehouse(1, 1);
    gCnn.BeginTrans();
    gCnn.executeBatch({{QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = 'UNO' WHERE ? IS NULL"), {QVariant()}},
                       {QStringLiteral("UPDATE INV_Almacen SET ALM_Clave = ? WHERE ALM_Clave = ?"), {2, 1}}});
    gCnn.CommitTrans();
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT ALM_Clave, ALM_Nombre FROM INV_Almacen"));
    EXPECT_EQ(rs.value(0).toInt(), 2);
    EXPECT_EQ(rs.value(1).toString(), QStringLiteral("UNO"));
}

// In a transaction that stands or falls whole a failed statement is not undone alone: the commit
// is refused and nothing of the transaction stays, on both engines. A statement's first run in it
// still mends what a second try mends (a value whose type the server cannot tell), alone and in a
// batch; on the second round the connection has run every form before. Once such an inner level
// ends, a failure at the outer level is undone alone again.
TEST_F(DbTransactions, AWholeTransactionFallsWithAnyFailedStatement)
{
    constexpr auto entera = db::Connection::Guard::WholeTransaction;
    addWarehouse(1, 1);
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        SCOPED_TRACE(vuelta);
        gCnn.BeginTrans(entera);
        gCnn.execute(QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = 'UNO' WHERE ? IS NULL"), {QVariant()});
        gCnn.executeBatch({{QStringLiteral("UPDATE INV_Almacen SET ALM_Nombre = ? WHERE ? IS NULL"),
                            {QStringLiteral("DOS"), QVariant()}},
                           {alta, {1, 2, QStringLiteral("DOS")}}});
        EXPECT_EQ(
            gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Almacen WHERE ALM_Nombre = 'DOS'")).value(0).toInt(),
            2);
        EXPECT_EQ(failure([&] { addWarehouse(1, 1); }), (QList<int>{2627, 3621}));
        EXPECT_THROW(gCnn.CommitTrans(), db::DbError);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);
        EXPECT_EQ(gCnn.execute(QStringLiteral("SELECT ALM_Nombre FROM INV_Almacen")).value(0).toString(),
                  QStringLiteral("ALMACÉN 1"));
    }

    gCnn.BeginTrans();
    gCnn.BeginTrans(entera);
    addWarehouse(1, 2);
    gCnn.CommitTrans();
    gCnn.BeginTrans();
    EXPECT_EQ(failure([&] { addWarehouse(1, 1); }), (QList<int>{2627, 3621}));
    gCnn.CommitTrans();
    addWarehouse(1, 3);
    gCnn.CommitTrans();
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 3);
}

// A read prepared on a server whose table another session changes in shape fails once inside a
// transaction that stands or falls whole (nothing there may try it again), and is prepared again
// for its next run, which reads the table's new shape; in any other transaction it is tried
// again at once.
TEST_F(DbTransactions, AReadWhoseTableChangedShapeIsPreparedAgain)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "SQLite prepares a changed statement again itself";
    addWarehouse(1, 1);
    const QString lee = QStringLiteral("SELECT * FROM INV_Almacen WHERE ALM_Clave = ?");
    const int columnas = gCnn.execute(lee, {1}).fieldCount();
    db::Connection otra;
    otra.open(gCnn.info());
    otra.execute(QStringLiteral("ALTER TABLE INV_Almacen ADD COLUMN ALM_Extra INTEGER"));
    gCnn.BeginTrans(db::Connection::Guard::WholeTransaction);
    EXPECT_THROW(gCnn.execute(lee, {1}), db::DbError);
    gCnn.RollbackTrans();
    gCnn.BeginTrans(db::Connection::Guard::WholeTransaction);
    EXPECT_EQ(gCnn.execute(lee, {1}).fieldCount(), columnas + 1);
    gCnn.CommitTrans();

    otra.execute(QStringLiteral("ALTER TABLE INV_Almacen DROP COLUMN ALM_Extra"));
    gCnn.BeginTrans();
    EXPECT_EQ(gCnn.execute(lee, {1}).fieldCount(), columnas);
    gCnn.CommitTrans();
}

TEST_F(DbTransactions, ForeignKeyViolationGives547)
{
    EXPECT_EQ(failure([&] { addWarehouse(99, 1); }), (QList<int>{547, 3621}));
    // A check constraint is reported the same way.
    EXPECT_EQ(failure([&] {
                  gCnn.execute(
                      QStringLiteral("INSERT INTO INV_TipoEntradaSalida (TES_Tipo, TES_Clave) VALUES ('X', 1)"));
              }),
              (QList<int>{547, 3621}));
}

// The connection keeps its statements prepared: one first run outside a transaction, or made
// again after the schema changed, still waits for the commit when a transaction reuses it.
TEST_F(DbTransactions, AStatementRunBeforeATransactionStillWaitsForTheCommit)
{
    addWarehouse(1, 1);
    gCnn.BeginTrans();
    addWarehouse(3, 1);
    test::addCompany(gCnn, 3, QStringLiteral("TERCERA"));
    gCnn.CommitTrans();

    gCnn.execute(QStringLiteral("CREATE TEMP TABLE TMP_Cambio (A INTEGER)"));
    addWarehouse(1, 2);
    gCnn.BeginTrans();
    addWarehouse(4, 1);
    test::addCompany(gCnn, 4, QStringLiteral("CUARTA"));
    gCnn.CommitTrans();
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 4);

    // Outside a transaction the same statement is still refused at once.
    EXPECT_EQ(failure([&] { addWarehouse(78, 1); }), (QList<int>{547, 3621}));
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 4);
}

TEST_F(DbTransactions, ForeignKeysAreCheckedAtCommit)
{
    // Inside a transaction the order of the statements does not matter...
    gCnn.BeginTrans();
    addWarehouse(2, 1);
    test::addCompany(gCnn, 2, QStringLiteral("SEGUNDA"));
    gCnn.CommitTrans();
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);

    // ...but a reference still missing at commit refuses the whole transaction.
    gCnn.BeginTrans();
    addWarehouse(1, 5);
    addWarehouse(77, 1);
    EXPECT_EQ(failure([&] { gCnn.CommitTrans(); }), (QList<int>{547, 3621}));
    EXPECT_EQ(gCnn.transactionLevel(), 0);
    gCnn.RollbackTrans(); // the caller's error trap: harmless now
    EXPECT_EQ(count(QStringLiteral("INV_Almacen")), 1);
    // The connection goes on working, with foreign keys checked at once again.
    EXPECT_EQ(failure([&] { addWarehouse(77, 2); }), (QList<int>{547, 3621}));
}

// A bulk load's keys, checked once at the commit, guard the rows as the row-by-row checks do:
// a load whose every row names what exists commits; one row naming a company nobody has refuses
// the whole commit; a rollback changes nothing; and after each, the keys stand as before.
TEST_F(DbTransactions, ABulkLoadsKeysAreCheckedAtTheCommitAndStandAfterwards)
{
    const QString almacenes = QStringLiteral("INV_Almacen");
    // Each load takes warehouse keys of its own, from `primera`.
    auto carga = [&](int primera, int filas, int empresaDeLaUltima) {
        gCnn.BeginTrans();
        gCnn.checkForeignKeysInBulk(almacenes, filas);
        for (int a = 0; a < filas - 1; ++a)
            addWarehouse(1, primera + a);
        addWarehouse(empresaDeLaUltima, primera + filas - 1);
    };
    struct Caso {
        const char* que;
        int filas, empresaDeLaUltima;
        bool rollback;
        long long quedan;
        QList<int> alConfirmar;
    };
    const QList<Caso> casos{
        {"every row names a company", 1500, 1, false, 1500, {}},
        {"the last row names none", 1500, 77, false, 1500, {547, 3621}},
        {"rolled back", 1200, 1, true, 1500, {}},
        {"too few rows to take the keys away", 20, 77, false, 1500, {547, 3621}},
    };
    int primera = 1000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        carga(primera, c.filas, c.empresaDeLaUltima);
        primera += 10000;
        if (c.rollback)
            gCnn.RollbackTrans();
        else if (c.alConfirmar.isEmpty())
            gCnn.CommitTrans();
        else
            EXPECT_EQ(failure([&] { gCnn.CommitTrans(); }), c.alConfirmar);
        EXPECT_EQ(gCnn.transactionLevel(), 0);
        EXPECT_EQ(count(almacenes), c.quedan);
        // The key is there again: a warehouse of a company nobody has is refused at once.
        EXPECT_EQ(failure([&] { addWarehouse(78, 1); }), (QList<int>{547, 3621}));
    }
    // Nothing to give back outside a transaction.
    EXPECT_THROW(gCnn.checkForeignKeysInBulk(almacenes, 5000), db::DbError);
}

TEST_F(DbTransactions, OtherFailuresGive50000WithTheEngineText)
{
    try {
        gCnn.execute(QStringLiteral("SELECT * FROM NoExisteEstaTabla"));
        FAIL() << "no error";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), 50000);
        EXPECT_TRUE(e.description().contains(QStringLiteral("noexisteestatabla"), Qt::CaseInsensitive))
            << e.description().toStdString();
    }
}

TEST(DbOpen, UnreachableServerGives6)
{
    db::Connection cnn;
    db::ConnectionInfo info;
    QTemporaryDir dir;
    if (test::usingPostgres()) {
        info = db::ConnectionInfo::fromDataSource(QStringLiteral("127.0.0.1:1"), QStringLiteral("postgres"),
                                                  QStringLiteral("postgres"));
    } else {
        info = db::ConnectionInfo::fromDataSource(dir.filePath(QStringLiteral("no/existe")), QStringLiteral("EMPRESA"));
    }
    try {
        cnn.open(info);
        FAIL() << "opened";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.nativeNumber(), 6);
        EXPECT_EQ(cnn.errors().value(0).nativeNumber, 6);
    }
    EXPECT_FALSE(cnn.isOpen());
    // A statement on a closed connection is a lost connection to the error handler.
    EXPECT_THROW(cnn.execute(QStringLiteral("SELECT 1")), db::DbError);
    EXPECT_EQ(cnn.errors().value(0).nativeNumber, 0);
}

TEST(DbOpen, DataSourceChoosesTheEngine)
{
    struct Case {
        QString dataSource;
        db::Engine engine;
        QString path, host;
        int port;
    };
    const QList<Case> cases{
        {QStringLiteral("C:\\Talvero\\Datos"),
         db::Engine::SQLite,
         QStringLiteral("C:/Talvero/Datos/EMPRESA.db"),
         {},
         5432},
        {QStringLiteral("/var/lib/talvero/"),
         db::Engine::SQLite,
         QStringLiteral("/var/lib/talvero/EMPRESA.db"),
         {},
         5432},
        {QStringLiteral("servidor"), db::Engine::PostgreSQL, {}, QStringLiteral("servidor"), 5432},
        {QStringLiteral(" 10.0.0.5:5433 "), db::Engine::PostgreSQL, {}, QStringLiteral("10.0.0.5"), 5433},
        {QDir::tempPath(), db::Engine::SQLite, QDir(QDir::tempPath()).filePath("EMPRESA.db"), {}, 5432},
    };
    for (const Case& c : cases) {
        const db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(c.dataSource, QStringLiteral("EMPRESA"));
        EXPECT_EQ(info.engine, c.engine) << c.dataSource.toStdString();
        EXPECT_EQ(info.path, c.path) << c.dataSource.toStdString();
        EXPECT_EQ(info.host, c.host) << c.dataSource.toStdString();
        EXPECT_EQ(info.port, c.port) << c.dataSource.toStdString();
        EXPECT_EQ(info.database, QStringLiteral("EMPRESA"));
    }
}

} // namespace
