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

// Keys typed into whatever has the focus, one by one, as a clerk types them.
inline void teclea(const QString& texto)
{
    for (QChar c : texto) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
inline void tecla(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}

} // namespace talvero::test
