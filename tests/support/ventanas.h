// What the window tests share: a window shown and made the active one, as a person would find it
// on a desktop, before keys are typed into it.
#pragma once

#include <QApplication>
#include <QLineEdit>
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

// A key pressed where the focus is, modifiers included; a button's access key (Alt) presses it
// as a click shown on screen, which lands a moment later, so the call waits for it.
inline void pulsaTecla(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mod);
    if (mod & Qt::AltModifier) QTest::qWait(150);
    QApplication::processEvents();
}
// A box filled from the keyboard over what it held, and left with Tab.
inline void llenaConTab(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    teclea(texto);
    pulsaTecla(Qt::Key_Tab);
}

} // namespace talvero::test
