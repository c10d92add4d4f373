// The works windows' tests: a main window with its MDI area where the dispatcher opens the
// contracts area's windows by their menu options, over any works fixture, and the keys typed
// into whatever has the focus.
#pragma once

#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <memory>

namespace talvero {
void RegistraArea_contracts();
}

namespace talvero::test {

inline void pulsa(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mod);
    // A button's access key presses it as a click shown on screen, which lands a moment later.
    if (mod & Qt::AltModifier) QTest::qWait(150);
    QApplication::processEvents();
    QApplication::processEvents();
}
// A box typed from the keyboard and left with Tab.
inline void llenaCaja(const QString& texto)
{
    if (auto* l = qobject_cast<QLineEdit*>(QApplication::focusWidget())) l->selectAll();
    teclea(texto);
    pulsa(Qt::Key_Tab);
}
inline QString nombreFoco()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

template <class Base>
class ConVentanas : public Base {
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
    template <class V>
    V* abre(const char* opcion, const char* ventana)
    {
        Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
        QTest::qWait(50);
        QApplication::processEvents();
        return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
    }

    std::unique_ptr<QMainWindow> principal;
    QMdiArea* mdi = nullptr;
};

} // namespace talvero::test
