// A scripted Ui whose message boxes take the keyboard focus while they show, as real ones do:
// the program's window loses it to another (modal) window and gets it back when the box
// closes, so the controls see the same focus moves as under a real message box. Answers and
// texts are those of ScriptedUi. After `limite` boxes it stops taking the focus: a loop of
// messages that call each other through those focus moves then ends, and a test can count it.
#pragma once

#include "core/platform/ui.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace talvero::test {

class UiQueTomaElFoco : public ScriptedUi {
public:
    explicit UiQueTomaElFoco(int limite = 12) : limite_(limite) {}

    int msgBox(const QString& text, int style, const QString& title) override
    {
        const int respuesta = ScriptedUi::msgBox(text, style, title);
        if (messages().size() > limite_) return respuesta;
        QPointer<QWidget> activa = QApplication::activeWindow();
        QWidget caja;
        caja.setWindowTitle(title);
        caja.setWindowModality(Qt::ApplicationModal);
        caja.resize(200, 80);
        caja.show();
        caja.activateWindow();
        QApplication::setActiveWindow(&caja);
        caja.setFocus(Qt::ActiveWindowFocusReason);
        QApplication::processEvents();
        caja.hide();
        QApplication::processEvents();
        if (activa && tarde_) {
            // As a window system does: the window that had the keyboard is active again a moment
            // after the box is gone, and meanwhile nothing has the focus.
            QApplication::setActiveWindow(nullptr);
            QMetaObject::invokeMethod(
                qApp,
                [activa] {
                    if (!activa) return;
                    activa->activateWindow();
                    QApplication::setActiveWindow(activa);
                },
                Qt::QueuedConnection);
        } else if (activa) {
            activa->activateWindow();
            QApplication::setActiveWindow(activa);
            QApplication::processEvents();
        }
        return respuesta;
    }
    // The window comes back active only after the call returns (see above).
    void vuelveTarde(bool tarde) { tarde_ = tarde; }

private:
    int limite_;
    bool tarde_ = false;
};

} // namespace talvero::test
