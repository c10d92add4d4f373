// The focus a window gives one of its fields the first time it shows: the field waits for the
// show to end (the window placed, its access keys given) and takes the focus when it is enabled.
// A window that only needs this declares no show handler of its own.
#pragma once

class QWidget;

namespace talvero {

void EnfocaAlAbrir(QWidget* ventana, QWidget* campo);

} // namespace talvero
