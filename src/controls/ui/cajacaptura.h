// The text box of a capture window as most windows make theirs: a name, a length, a width, the
// hint the status bar shows while it has the focus, and the kind of input it takes.
#pragma once

class QWidget;

namespace talvero {

class sText;

// A box of `padre` named `nombre` that takes `largo` characters at the most, `ancho` pixels wide
// (0: as the layout makes it), with the hint `pista` (UTF-8; nullptr: none) and the input
// `edicion` (sText::Edit: 0 any text, 1 digits only).
sText* CajaCaptura(QWidget* padre, const char* nombre, int largo, int ancho = 0, const char* pista = nullptr,
                   int edicion = 0);

} // namespace talvero
