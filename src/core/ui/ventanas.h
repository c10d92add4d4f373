// Placing windows inside the main window: the centring every window does on load, showing a
// report window centred, and asking whether a window is loaded. The main window registers
// itself when it loads; until then centring does nothing and the session end only closes the
// connection.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace talvero {

// Registers the loaded main window (nullptr when it unloads). unload is what the server's
// session-end error does to it (its close() when none is given); the registration ends by
// itself when the window is destroyed.
void registerMainWindow(QWidget* mainWindow, std::function<void()> unload = {});
QWidget* registeredMainWindow();

} // namespace talvero

namespace talvero::GLOBALES {

// Centres the form in the main window's client area (an MDI child within the MDI area). It
// may stand partly outside when it is the larger; nothing happens without a main window.
void CentraForma(QWidget* form);
// True when a loaded window (a top-level window or an MDI child) has this object name,
// compared without regard to case.
bool FormaCargada(const QString& name);
// Unloads the form as its own close button does: inside the main window its MDI frame closes
// (the form's close handling still runs and may keep it open); otherwise the form closes.
void Descarga(QWidget* form);

} // namespace talvero::GLOBALES

namespace talvero::rGenerales {

// Centres the form like GLOBALES::CentraForma, shows it modeless and brings it to the front.
void MuestraCentrada(QWidget* form);

} // namespace talvero::rGenerales
