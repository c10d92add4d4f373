// The buttons both exchange windows share: their "&Procesar" (the default, so Enter in a box
// presses it) and "&Salir".
#pragma once

class QWidget;

namespace talvero {

class chameleonButton;

// Makes the window's two buttons, named btnPROCESAR and btnSALIR.
void BotonesProcesarSalir(QWidget* ventana, chameleonButton*& procesar, chameleonButton*& salir);

} // namespace talvero
