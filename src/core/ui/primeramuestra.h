// The first showing of a capture window: it is centred in the main window and Enter moves
// through its fields as Tab, once, when the program first shows it (a window shown again by the
// system, restored or uncovered, is left as the clerk left it).
#pragma once

class QShowEvent;
class QWidget;

namespace talvero {

// True the first time `ventana` is shown by the program, with `mostrada` raised, the window
// centred and Enter as Tab installed; false every other time, doing nothing.
bool PrimeraMuestra(QWidget* ventana, const QShowEvent* evento, bool& mostrada);

} // namespace talvero
