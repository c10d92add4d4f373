// What the window tests share: a window shown and made the active one, as a person would find it
// on a desktop, before keys are typed into it; and the waits, each on a state the test needs next
// (focus reached, a window shown, a row written), never on the clock.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace talvero::test {

// Lets the program's events run until `estado` holds. The time allowed is generous, since a
// loaded machine is slow, not wrong; a state never reached fails and names what was awaited:
//     ASSERT_TRUE(llegaA([&] { return foco() == "txtClave"; }, "la clave con el foco"));
template <class Estado> [[nodiscard]] testing::AssertionResult llegaA(Estado&& estado, const char* que, int ms = 20000)
{
    if (QTest::qWaitFor(std::forward<Estado>(estado), ms)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no se llegó a: " << que << " (" << ms << " ms)";
}

// What the last key or call queued has run, and what that queued in turn (a window's
// singleShot(0) steps, its deferred deletes): each round waits for a marker posted behind
// everything queued before it.
inline void asienta(int rondas = 4)
{
    for (int i = 0; i < rondas; ++i) {
        bool corrio = false;
        QTimer::singleShot(0, qApp, [&corrio] { corrio = true; });
        EXPECT_TRUE(llegaA([&corrio] { return corrio; }, "los eventos en cola"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A button's access key (Alt) presses it as a click shown on screen, which lands when the button
// comes up again, a moment later: this waits for every button the key put down to be up (or gone).
inline void esperaClicesAnimados(const std::vector<QPointer<QAbstractButton>>& antesAbajo)
{
    std::vector<QPointer<QAbstractButton>> abajo;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) {
            bool yaEstaba = false;
            for (const auto& a : antesAbajo)
                yaEstaba = yaEstaba || a == b;
            if (!yaEstaba) abajo.emplace_back(b);
        }
    EXPECT_TRUE(llegaA(
        [&abajo] {
            for (const auto& b : abajo)
                if (b && b->isDown()) return false;
            return true;
        },
        "el clic de la tecla de acceso"));
}
inline std::vector<QPointer<QAbstractButton>> botonesAbajo()
{
    std::vector<QPointer<QAbstractButton>> abajo;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) abajo.emplace_back(b);
    return abajo;
}
// A key sent to `destino` (the focus when none is given) and what it sets off run to its end:
// an access key's animated click included.
inline void pulsaYAsienta(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier, QWidget* destino = nullptr)
{
    const auto antes = botonesAbajo();
    QTest::keyClick(destino ? destino : QApplication::focusWidget(), k, mod);
    esperaClicesAnimados(antes);
    asienta();
}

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
    for (QChar c : texto)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}
inline void tecla(Qt::Key k)
{
    QTest::keyClick(QApplication::focusWidget(), k);
}

// A key pressed where the focus is, modifiers included, and what it sets off run (a button's
// access key clicks it a moment later: the call waits for that click).
inline void pulsaTecla(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    pulsaYAsienta(k, mod);
}
// A box given the focus, filled from the keyboard over what it held, and left for `siguiente`.
inline void tecleaEn(QWidget* caja, const QString& texto, QWidget* siguiente)
{
    caja->setFocus(Qt::TabFocusReason);
    asienta();
    QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(caja, texto);
    siguiente->setFocus(Qt::TabFocusReason);
    asienta();
}
// A box filled from the keyboard over what it held, and left with Tab.
inline void llenaConTab(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    teclea(texto);
    pulsaTecla(Qt::Key_Tab);
}

} // namespace talvero::test
