// What the contracts area's keyboard tests share: a key pressed in whatever has the focus, and
// the name of what has it.
#pragma once

#include "mainwin/despachador.h"
#include "mainwin/ui/despachador_ventanas.h"
#include "support/ventanas.h"

#include <QApplication>
#include <QTest>

namespace talvero {
void RegistraArea_contracts();
}

namespace talvero::test::teclado {

inline void pulsa(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    // A button's access key presses it as a click shown on screen, which lands a moment later:
    // the call waits for it.
    pulsaYAsienta(k, mod);
}

inline QString nombreFoco()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

// The window a menu option opened, by its name (null when it did not open).
template <class V> V* abre(const char* opcion, const char* ventana)
{
    Despachador::EjecutaOpcion(QString::fromLatin1(opcion));
    asienta();
    return qobject_cast<V*>(Despachador::VentanaAbierta(QString::fromLatin1(ventana)));
}

} // namespace talvero::test::teclado
