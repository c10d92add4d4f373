// A clerk at the lookup dialog (Localizar), which runs its own loop: started before the key that
// opens the dialog, it waits for the dialog's search box to have the focus, types the words,
// goes down to the list (its first row) and `abajo` rows more, and presses Enter. What the list
// showed and the key of the row highlighted at Enter are kept for the test.
#pragma once

#include "core/platform/ui/grid.h"
#include "core/ui/localizar.h"

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTimer>

namespace talvero::test {

class EligeEnLocalizar {
public:
    EligeEnLocalizar()
    {
        reloj_.setInterval(10);
        QObject::connect(&reloj_, &QTimer::timeout, [this] { atiende(); });
    }
    void elige(const QString& palabras, int abajo = 0)
    {
        palabras_ = palabras;
        abajo_ = abajo;
        listados.clear();
        resaltado.clear();
        reloj_.start();
    }

    QStringList listados; // the keys the list showed
    QString resaltado;    // the key of the row Enter was pressed on

private:
    void atiende()
    {
        auto* d = qobject_cast<Localizar*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || QApplication::focusWidget() != d->rtxtbox1) return;
        reloj_.stop();
        QTest::keyClicks(d->rtxtbox1, palabras_);
        QTest::keyClick(d->rtxtbox1, Qt::Key_Down);
        for (int r = 1; r < d->Fg->Rows() && !d->Fg->TextMatrix(r, 0).isEmpty(); ++r)
            listados << d->Fg->TextMatrix(r, 0);
        for (int i = 0; i < abajo_; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        resaltado = d->Fg->TextMatrix(d->Fg->Row(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    QTimer reloj_;
    QString palabras_;
    int abajo_ = 0;
};

} // namespace talvero::test
