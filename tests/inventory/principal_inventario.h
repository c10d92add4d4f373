// The main window the stock windows' offscreen tests open their windows in, shown and made the
// active one: an MDI area the dispatcher opens windows inside, with the stock windows
// registered, around the database fixture `Base`; `abre` opens a window by its menu key and
// finds it by its name.
#pragma once

#include "inventory/ui/registro_inventario.h"
#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <memory>

namespace talvero::test {

template <class Base> class ConPrincipalInventario : public Base {
protected:
    void SetUp() override
    {
        Base::SetUp();
        principal = std::make_unique<QMainWindow>();
        mdi = new QMdiArea(principal.get());
        principal->setCentralWidget(mdi);
        principal->resize(1300, 760);
        muestraActiva(*principal);
        Despachador::FijaVentanaPrincipal(principal.get(), mdi);
        Inventario::RegistraVentanasInventario();
    }
    void TearDown() override
    {
        mdi->closeAllSubWindows();
        QCoreApplication::processEvents();
        Despachador::FijaVentanaPrincipal(nullptr, nullptr);
        principal.reset();
        Base::TearDown();
    }
    template <class T> T* abre(const QString& opcion, const QString& nombre)
    {
        Despachador::EjecutaOpcion(opcion);
        QCoreApplication::processEvents();
        return qobject_cast<T*>(Despachador::VentanaAbierta(nombre));
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
