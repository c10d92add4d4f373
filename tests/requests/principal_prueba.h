// The main window the requests' window tests open their windows in, offscreen: an MDI area the
// dispatcher opens windows inside, with the requests' windows registered. A test fixture
// derives from it besides its database fixture.
#pragma once

#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "requests/ui/registro_solicitudes.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

namespace talvero::test {

class PrincipalPrueba {
protected:
    void abrePrincipal()
    {
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1300, 800);
        principal->show();
        QApplication::setActiveWindow(principal.get());
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        Despachador::RegistraVentanasSolicitudes();
    }
    // After the test's windows are closed.
    void cierraPrincipal()
    {
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Despachador::QuitaAbridores();
        principal.reset();
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
