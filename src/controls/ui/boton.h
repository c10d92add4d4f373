// A window's button as every window makes it: its caption (the access letter marked by &) and the
// object name its window, the access-key rules and the tests find it by. For a push button or the
// program's chameleon button alike (`CreaBoton<chameleonButton>`).
#pragma once

#include <QString>

class QWidget;

namespace talvero {

template <typename Boton> Boton* CreaBoton(const QString& texto, const QString& nombre, QWidget* padre)
{
    auto* b = new Boton(texto, padre);
    b->setObjectName(nombre);
    return b;
}

} // namespace talvero
