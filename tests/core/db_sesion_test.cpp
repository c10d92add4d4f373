// The lock a session holds on its company database for its whole life: another session sees it
// alive while it holds the lock and gone once it lets it go (or, on a server, once its
// connection ends), and nobody else can take it meanwhile.
#include "core/db/sessionlock.h"
#include "core/sesion/session.h"
#include "support/testdb.h"
#include "support/ventanas.h"

using namespace talvero;
using talvero::test::CompanyDbTest;

namespace {

class SesionTest : public CompanyDbTest {};

TEST_F(SesionTest, ASessionIsAliveWhileItHoldsItsLockAndGoneAfter)
{
    db::Connection otra;
    otra.open(gCnn.info());
    const QString ficha = db::newSessionToken();
    EXPECT_EQ(ficha.size(), 16);
    EXPECT_NE(ficha, db::newSessionToken());
    EXPECT_FALSE(db::sessionAlive(otra, ficha));
    EXPECT_FALSE(db::sessionAlive(otra, QString()));

    db::SessionLock candado;
    candado.hold(gCnn, ficha);
    candado.hold(gCnn, ficha); // held already: kept as it is
    EXPECT_TRUE(db::sessionAlive(otra, ficha));
    EXPECT_TRUE(db::sessionAlive(gCnn, ficha));
    {
        // No other session takes a live session's lock.
        db::SessionLock intruso;
        EXPECT_THROW(intruso.hold(otra, ficha, 0), db::DbError);
    }
    EXPECT_TRUE(db::sessionAlive(otra, ficha));
    candado.release();
    EXPECT_FALSE(db::sessionAlive(otra, ficha));

    // The session's own routine: a token made when there is none, held until the session ends.
    gFichaSesion.clear();
    AseguraCandadoSesion();
    EXPECT_FALSE(gFichaSesion.isEmpty());
    EXPECT_TRUE(db::sessionAlive(otra, gFichaSesion));
    const QString propia = gFichaSesion;
    if (test::usingPostgres()) {
        // On a server the lock ends with the connection, however it ends (the server takes a
        // moment to end a session whose client has closed).
        gCnn.close();
        EXPECT_TRUE(test::llegaA([&] { return !db::sessionAlive(otra, propia); }, "el fin de la sesión cerrada"));
        EXPECT_FALSE(db::sessionAlive(otra, propia));
        gCnn.open(otra.info());
    }
    SueltaCandadoSesion();
    EXPECT_FALSE(db::sessionAlive(otra, propia));
    otra.close();
}

// The lock stands as long as the link that took it; a link the server ended loses it, and the
// check after the loss is known takes it again on the new link, so another session sees the
// session alive again.
TEST_F(SesionTest, ALinkLostAndReopenedTakesTheLockAgain)
{
    if (!test::usingPostgres()) GTEST_SKIP() << "a server ends a session's link";
    db::Connection otra;
    otra.open(gCnn.info());
    gFichaSesion.clear();
    AseguraCandadoSesion();
    const QString ficha = gFichaSesion;
    const quint64 enlace = gCnn.linkId();
    EXPECT_NE(enlace, 0u);
    AseguraCandadoSesion(); // the same link: held
    EXPECT_EQ(gCnn.linkId(), enlace);
    EXPECT_TRUE(db::sessionAlive(otra, ficha));

    const qlonglong pid = gCnn.execute(QStringLiteral("SELECT pg_backend_pid()")).value(0).toLongLong();
    otra.execute(QStringLiteral("SELECT pg_terminate_backend(?, 5000)"), {pid});
    EXPECT_TRUE(test::llegaA([&] { return !db::sessionAlive(otra, ficha); }, "el fin de la sesión terminada"));
    EXPECT_FALSE(db::sessionAlive(otra, ficha));
    EXPECT_THROW(gCnn.execute(QStringLiteral("SELECT 1")), db::DbError);
    EXPECT_EQ(gCnn.linkId(), 0u);

    AseguraCandadoSesion();
    EXPECT_NE(gCnn.linkId(), 0u);
    EXPECT_NE(gCnn.linkId(), enlace);
    EXPECT_TRUE(db::sessionAlive(otra, ficha));
    SueltaCandadoSesion();
    EXPECT_FALSE(db::sessionAlive(otra, ficha));
    otra.close();
}

} // namespace
