// The asset windows' keyboard tests: a main window with its MDI area shown and active, the area's
// windows registered with the dispatcher, a window opened from its menu option, Alt keys.
#pragma once

#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>

namespace talvero {
void RegistraArea_assets();
}

namespace talvero::test {

template <class Base> class ConVentanasActivos : public Base {
protected:
    QMainWindow principal;
    QMdiArea* mdi = nullptr;

    void SetUp() override
    {
        Base::SetUp();
        mdi = new QMdiArea(&principal);
        principal.setCentralWidget(mdi);
        principal.resize(1200, 800);
        muestraActiva(principal);
        Despachador::FijaVentanaPrincipal(&principal, mdi);
        RegistraArea_assets();
    }
    void TearDown() override
    {
        mdi->closeAllSubWindows();
        QApplication::processEvents();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        Base::TearDown();
    }
    template <class V> V* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        asienta();
        return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }
    // A button's or a check box's access key: its click, shown on screen, lands a moment later and
    // is waited for.
    static void alt(char letra)
    {
        const auto antes = botonesAbajo();
        QTest::keyClick(QApplication::focusWidget(), letra, Qt::AltModifier);
        esperaClicesAnimados(antes);
    }
};

} // namespace talvero::test
