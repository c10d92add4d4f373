// A shown and active window for the controls' event tests (offscreen): focus moves, mouse
// presses and key presses behave as on a desktop only in an active window.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace talvero::uitest {

inline void showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

} // namespace talvero::uitest
