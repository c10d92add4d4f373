// What the window tests share: a window shown and made the active one, as a person would find it
// on a desktop, before keys are typed into it.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvero::test {

inline void muestraActiva(QWidget& w)
{
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QApplication::processEvents();
}

} // namespace talvero::test
