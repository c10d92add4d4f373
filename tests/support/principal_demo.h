// The stand-in main window of the programs that show one window on a screen (tests/*/..._main.cpp):
// an MDI area with the program's grey, a status bar that shows the status-bar hints, print jobs
// ending in the print preview, and the dispatcher opening windows inside it. Header-only: each
// such program links the main window's library.
#pragma once

#include "controls/statushint.h"
#include "core/ui/frmvistaprevia.h"
#include "core/ui/ventanas.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QStatusBar>
#include <QTest>

namespace talvero::test {

class PrincipalDemo {
public:
    explicit PrincipalDemo(QSize tamano = QSize(1300, 740))
    {
        principal.setWindowTitle(QStringLiteral("Talvero 2022 - Demostración"));
        mdi = new QMdiArea(&principal);
        mdi->setBackground(QColor(171, 171, 171));
        principal.setCentralWidget(mdi);
        auto* panel = new QLabel(&principal);
        principal.statusBar()->addWidget(panel, 1);
        QObject::connect(&StatusHint::instance(), &StatusHint::textChanged, panel, &QLabel::setText);
        principal.resize(tamano);
        principal.show();
        instalaSalidasDeImpresion(&principal);
        registerMainWindow(&principal);
        Despachador::FijaVentanaPrincipal(&principal, mdi);
    }
    ~PrincipalDemo()
    {
        mdi->closeAllSubWindows();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        registerMainWindow(nullptr);
    }
    // How long the windows stay on screen, in milliseconds: TALVERO_SEGUNDOS seconds (8 by
    // default), long enough for a screenshot.
    static int Milisegundos()
    {
        const int segundos = qEnvironmentVariableIntValue("TALVERO_SEGUNDOS");
        return segundos > 0 ? segundos * 1000 : 8000;
    }
    // A person's look at the window, not a wait for the program: nothing follows but closing.
    static void Espera() { QTest::qWait(Milisegundos()); }

    QMainWindow principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
