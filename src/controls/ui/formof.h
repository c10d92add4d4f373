// The window a control belongs to as the user sees it: its top-level window, or the document
// window (MDI sub-window) that holds it inside the main window. Focus moves and access keys are
// judged within one such window.
#pragma once

class QWidget;

namespace talvero {

QWidget* FormOf(QWidget* widget);

} // namespace talvero
