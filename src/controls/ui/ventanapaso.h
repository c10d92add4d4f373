// A window over its logic's `pantalla`: it runs each step between reading its boxes into it and
// showing it again, and at its first show it is centred in the main window and opens (its first
// step).
#pragma once

#include <QWidget>
#include <functional>

namespace talvero {

class VentanaPaso : public QWidget {
    Q_OBJECT
protected:
    explicit VentanaPaso(QWidget* parent = nullptr);

    // A step of the logic between reading the boxes and showing the result.
    void paso(const std::function<void()>& accion);
    virtual void lee() {}
    virtual void muestra() {}
    // The window's first step, at its first show.
    virtual void abre() = 0;
};

} // namespace talvero
