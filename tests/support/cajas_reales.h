// Message boxes as the program shows them: the Qt side of the Ui port (a real QMessageBox run
// modally, which takes the activation and the keyboard from the window and gives them back when
// it closes), each answered with its default button once it is up and active. The texts are kept
// in order. For the tests of where the keyboard stands after a refusal, which a scripted Ui that
// takes no focus cannot show.
#pragma once

#include "core/platform/ui/qtui.h"
#include "support/ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

namespace talvero::test {

class UiConCajasReales : public QtUi {
public:
    int msgBox(const QString& text, int style, const QString& title) override
    {
        textos_ << text;
        // Answered from the box's own event loop, once the box holds the activation.
        auto* reloj = new QTimer(qApp);
        reloj->setInterval(5);
        QObject::connect(reloj, &QTimer::timeout, reloj, [reloj] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja || QApplication::activeWindow() != caja) return;
            reloj->stop();
            reloj->deleteLater();
            if (QAbstractButton* boton = caja->defaultButton())
                boton->click();
            else
                caja->reject();
        });
        reloj->start();
        return QtUi::msgBox(text, style, title);
    }
    QStringList messages() const { return textos_; }
    void clear() { textos_.clear(); }

private:
    QStringList textos_;
};

} // namespace talvero::test
