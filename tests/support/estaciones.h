// Two workstations at the same moment on the shared server: each runs the work on a connection
// of its own to the test company, both starting together once both are connected. A failure of
// either fails the test with its text.
#pragma once

#include "core/db/connection.h"
#include "core/sesion/session.h"

#include <QString>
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

} // namespace talvero::test
