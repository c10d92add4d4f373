// Two workstations at the same moment on the shared server: each runs the work on a connection
// of its own to the test company, both starting together once both are connected. A failure of
// either fails the test with its text.
#pragma once

#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "support/testdb.h"

#include <QString>
#include <QTest>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace talvero::test {

inline void DosEstacionesALaVez(const std::function<void(int, db::Connection&)>& trabajo)
{
    std::atomic<int> listos{0};
    QString fallas[2];
    const db::ConnectionInfo& info = gCnn.info();
    auto estacion = [&](int n) {
        db::Connection cnn;
        cnn.open(info);
        ++listos;
        while (listos.load() < 2)
            std::this_thread::yield();
        try {
            trabajo(n, cnn);
        } catch (const std::exception& e) {
            fallas[n] = QString::fromUtf8(e.what());
        }
        cnn.close();
    };
    std::thread a(estacion, 0), b(estacion, 1);
    a.join();
    b.join();
    EXPECT_TRUE(fallas[0].isEmpty()) << fallas[0].toStdString();
    EXPECT_TRUE(fallas[1].isEmpty()) << fallas[1].toStdString();
}

// Another workstation's work run at the dangerous point: while `primera` holds what it wrote, its
// transaction open, which this commits. On a server the work runs on a connection of its own in a
// thread of its own until the server shows it waiting for `primera`, whose transaction then
// commits; SQLite lets one writer at a time, so there `primera` commits first and the work runs
// after it. The work's connection is on `primera`'s database; a failure of the work (or a work that
// never waits) fails the test with its text.
inline void OtraEstacionMientras(db::Connection& primera, const std::function<void(db::Connection&)>& trabajo)
{
    const db::ConnectionInfo info = primera.info();
    QString falla;
    const auto estacion = [&] {
        db::Connection cnn;
        try {
            cnn.open(info);
            trabajo(cnn);
        } catch (const std::exception& e) {
            falla = QString::fromUtf8(e.what());
        }
        cnn.close();
    };
    if (usingPostgres()) {
        std::thread hilo(estacion);
        EXPECT_TRUE(QTest::qWaitFor([&] { return otraSesionEsperaA(primera); }, 20000))
            << "la otra estación no llegó a esperar a la primera";
        primera.CommitTrans();
        hilo.join();
    } else {
        primera.CommitTrans();
        estacion();
    }
    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
}

} // namespace talvero::test
