// Enter and Esc as field movement on the capture windows and the lookup dialogs: an event
// filter that turns Enter into Tab (next field) and Esc into Shift+Tab (previous field) on the
// fields of a window, through rGenerales::TeclaComoTab. Grids, multi-line texts and open combo
// lists keep their own Enter and Esc.
#pragma once

#include <QObject>

class QWidget;

namespace talvero::rGenerales {

// While the filter moves the focus for Enter or Esc, the control it came from carries this
// property with the key pressed (13 or 27): the Tab it sends is not the key the user typed.
inline constexpr const char* kTeclaOriginal = "talveroTeclaOriginal";

class TeclaComoTabFiltro : public QObject {
    Q_OBJECT

public:
    explicit TeclaComoTabFiltro(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Installs the filter on every field of the window (line edits, combo boxes, spin and date
// boxes, check boxes and option buttons), present now. Returns the filter (a child of ventana).
TeclaComoTabFiltro* InstalaTeclaComoTab(QWidget* ventana);
// Installs it on one control of any kind (a button whose keys go through TeclaComoTab).
void InstalaTeclaComoTabEn(QWidget* control, TeclaComoTabFiltro* filtro);

// Who says that Esc on a control leaves its window rather than going back a field (the window's
// first field); the filter then lets Esc through to the control and its window.
void FijaEscSale(bool (*saleDe)(QWidget* control));
// Whether Esc on the control leaves its window, as told by FijaEscSale (false while no one tells).
bool EscSaleDe(QWidget* control);
// Who says that a control stands in a window that follows the keyboard conventions (there Esc
// on a control that does not use it goes back a field); false while no one tells.
void FijaEnVentanaComun(bool (*enVentana)(QWidget* control));
bool EnVentanaComun(QWidget* control);

// Makes EnviaTab and EnviaShiftTab send real keystrokes to the focused control. The filter
// does it on construction; the program may call it at start.
void instalaEnvioTabQt();

} // namespace talvero::rGenerales
