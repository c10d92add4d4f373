// The small controls the asset inquiry, book and custody printout windows share: a sunken
// label that shows a looked-up name, and a button whose hint shows in the status bar while it
// has the focus.
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace talvero {

class chameleonButton;

QLabel* EtiquetaNombreActivos(QWidget* padre, const char* nombre, int ancho);
chameleonButton* BotonActivos(QWidget* padre, const char* nombre, const QString& texto, const QString& pista);
// Esc pressed anywhere in the window (a button or a grid keeps its keys to itself) reaches
// `alEsc` once; call after the window's controls are made.
void EscDeLaVentana(QWidget* ventana, std::function<void()> alEsc);

} // namespace talvero
