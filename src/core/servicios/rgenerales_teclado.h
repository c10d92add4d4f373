// Enter and Esc as field movement on the capture windows: Enter goes to the next field and Esc
// to the previous one, as Tab and Shift+Tab would. The decision is here; the keystroke itself is
// sent by the window layer, which installs its sender (core/platform/ui/teclacomotab.h).
#pragma once

namespace talvero::rGenerales {

// Where the focus goes after a key.
enum MovimientoFoco : int { FocoQuieto = 0, FocoSiguiente = 1, FocoAnterior = -1 };

// Key 13 (Enter) becomes 0 and a Tab is sent; key 27 (Esc) becomes 0 and a Shift+Tab is sent;
// any other key is left as it is. Returns where the focus was sent.
MovimientoFoco TeclaComoTab(int& KeyAscii);

// Tab pressed and released; Shift+Tab pressed and released (to the focused control).
void EnviaTab();
void EnviaShiftTab();

// The sender of those keystrokes; without one they go nowhere (no window is shown).
using EnviaTeclaTab = void (*)(bool haciaAtras);
void instalaEnvioTab(EnviaTeclaTab envio);

} // namespace talvero::rGenerales
