// The foot both exchange windows share: their "&Procesar" (the default, so Enter in a box
// presses it) and "&Salir" buttons, and the row that puts them at the right of the window.
#pragma once

class QHBoxLayout;
class QWidget;

namespace talvero {

class chameleonButton;

// Makes the window's two buttons, named btnPROCESAR and btnSALIR.
void BotonesProcesarSalir(QWidget* ventana, chameleonButton*& procesar, chameleonButton*& salir);
// The row of the two buttons, pushed to the right.
QHBoxLayout* PieProcesarSalir(QWidget* procesar, QWidget* salir);

} // namespace talvero
