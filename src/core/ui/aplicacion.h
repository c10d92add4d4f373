// The program's application object. Qt cannot unwind an exception through its event loop (it
// ends the process), so an exception that escapes a window's handler (an amount typed or
// computed out of range, a failing statement the window did not trap) is reported here
// through the error handler, and only that event is lost: the window and the session stay.
#pragma once

#include <QApplication>
#include <functional>

namespace talvero {

class Aplicacion : public QApplication {
public:
    Aplicacion(int& argc, char** argv);
    bool notify(QObject* receptor, QEvent* evento) override;
};

// Loads Qt's own Spanish texts (the file dialogs' "Buscar en", "Abrir", "Cancelar", the
// standard buttons and context menus), from Qt's translations folder; false when they are not
// installed (Debian qt6-translations-l10n), and the standard dialogs then speak English.
bool CargaTraduccionesQt();

// Runs one delivery of an event; an exception it throws is shown by GLOBALES::ManejaErrorADO
// ("Error número: 6, importe fuera de rango" for an amount out of range) and the answer is false.
bool entregaProtegida(const std::function<bool()>& entrega);

} // namespace talvero
