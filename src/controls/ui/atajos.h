// A tool's keys that work from any field of its window, not only while its tool bar has the
// focus (an action's own shortcut lives where the action is placed). The tool's caption already
// names its keys ("Guardar (Ctrl+G)"), so the action itself keeps none: the menu of a tool bar
// too narrow for its tools does not repeat them.
#pragma once

class QAction;
class QKeySequence;
class QShortcut;
class QWidget;

namespace talvero {

// `teclas` press `accion` (when it is enabled) while the focus is anywhere in `ventana`.
QShortcut* AtajoDeVentana(QAction* accion, const QKeySequence& teclas, QWidget* ventana);

} // namespace talvero
