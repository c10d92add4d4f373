// The keyboard that every window of the program answers alike, set once here rather than in
// each window:
//   - Tab and Shift+Tab follow the order the fields stand in on the screen (rows from the top,
//     left to right; a group of fields is gone through before the next group), whatever order
//     the window built them in (the window's frame inside the main window asks for the move);
//   - a window opens with the focus on its first field or grid, not on its record toolbar;
//   - Enter on a focused button presses it, as it does a dialog's default button; Enter in a
//     field of a window that marks one of its buttons Default presses that button;
//   - Esc that the focused control and the window's handlers leave alone closes the window, as
//     the status bar promises, through the window's own close, which asks about typed changes
//     (a field whose Esc goes back to the previous field keeps that, except on the window's
//     first field, which has none before it; a grid's editor cancels its edit); Ctrl+F4 closes
//     it from anywhere.
// The main window installs the rules when it starts (mainwin/ui/despachador_ventanas.h) and its
// dispatcher marks each window it opens.
#pragma once

#include <QList>

class QWidget;

namespace talvero::rGenerales {

// Installs the application-wide rules once (Enter on a button; Tab in the marked windows).
void InstalaTecladoComun();
// Marks a window: Tab follows its order on screen, Esc and Ctrl+F4 close it.
void SigueOrdenEnPantalla(QWidget* forma);
// Asked by a marked window's frame when a control passes a Tab of the user on: moves the focus
// to the next (or previous) control on screen and answers true; false when no Tab of the user
// is under way (the focus moving because its control was disabled keeps the window's own
// order) or the window is not marked.
bool TabEnPantalla(QWidget* forma, bool siguiente);
// Whether the clerk typed in a field of a marked window since it opened.
bool HayCaptura(QWidget* forma);
// The focusable controls of a window in their order on screen (hidden ones left out), those
// kept out of Tab for now (taking only a click) among them.
QList<QWidget*> OrdenEnPantalla(QWidget* forma);
// Puts the window's focus on its first field or grid in screen order, unless a field of the
// window already has it (a window that chose where to start keeps its choice). A window whose
// focus sits on a button (the record toolbar after showing a document) starts on its grid
// when it has one that can take the focus. Buttons are no field. A window without fields starts
// on its first button, or with none the window itself takes the focus.
void FocoAlPrimerCampo(QWidget* forma);

} // namespace talvero::rGenerales
