// What a window does the first time it shows, written once: `AlAbrir` runs its loading (the
// boxes' first values, the centring, the focus) as the window first shows, never again when the
// clerk brings it back; `EnfocaAlAbrir` only gives one of its fields the focus, once the show has
// ended (the window placed, its access keys given) and when the field is enabled. A window that
// needs no more declares no show handler of its own.
#pragma once

#include <functional>

class QWidget;

namespace talvero {

void AlAbrir(QWidget* ventana, std::function<void()> carga);
void EnfocaAlAbrir(QWidget* ventana, QWidget* campo);
// `AlAbrir` for a window centred in the main window before its loading runs.
void AbreCentrada(QWidget* ventana, std::function<void()> carga);

} // namespace talvero
