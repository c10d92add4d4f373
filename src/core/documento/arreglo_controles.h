// A window's control array, named as its form names it: element i of "Option3" is the control
// "Option3(i)" (ControlDeArreglo). A header of control names gives each array one line.
#pragma once

#include "core/documento/documentocaptura.h"

#include <QString>

namespace talvero {

struct ArregloControles {
    const char* nombre;
    QString operator()(int indice) const { return ControlDeArreglo(QString::fromLatin1(nombre), indice); }
};

} // namespace talvero
