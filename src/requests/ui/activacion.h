// "Every time the window becomes the active window again" (the lists refresh themselves when
// the request window that one of them opened is closed): as a window of its own, or as a child
// of the main window's MDI area.
#pragma once

#include <functional>

class QWidget;

namespace talvero {

// Calls `alActivarse` each time the window becomes active (once per activation).
void AlActivarse(QWidget* ventana, std::function<void()> alActivarse);

} // namespace talvero
