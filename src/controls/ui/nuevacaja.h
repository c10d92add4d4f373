// A window's text box made in one call: each caller says only what its box has of its own.
#pragma once

#include <QString>

class QWidget;

namespace talvero {

class sText;

struct FormaCaja {
    int largo = 0;   // the most characters it takes (0: no limit of its own)
    int ancho = 0;   // a fixed width in pixels (0: the layout's)
    QString pista;   // written to the status bar while it has the focus
    int edicion = 0; // sText's Edit: 0 any text, 1 digits only, 2 a number with a decimal point
};

// A box named `nombre` (the name the window's rules and its tests find it by) in `padre`.
sText* NuevaCaja(QWidget* padre, const QString& nombre, const FormaCaja& forma = {});

} // namespace talvero
