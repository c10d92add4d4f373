// The works windows' tests: a main window with its MDI area where the dispatcher opens the
// contracts area's windows by their menu options, over any works fixture, and the keys typed
// into whatever has the focus.
#pragma once

#include "support/ventanas.h"
#include "teclado.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <memory>

namespace talvero::test {

using teclado::nombreFoco;
using teclado::pulsa;

// A box typed from the keyboard and left with Tab.
inline void llenaCaja(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    teclea(texto);
    pulsa(Qt::Key_Tab);
}
template <class Base> class ConVentanas : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        gBaseContableDisponible = true;
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1300, 900);
        muestraActiva(*principal);
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        RegistraArea_contracts();
    }
    void TearDown() override
    {
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        principal.reset();
        Base::TearDown();
    }
    template <class V> V* abre(const char* opcion, const char* ventana) { return teclado::abre<V>(opcion, ventana); }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
