// What the stock area's windows share on screen: the common window frame (centred in the main
// window, sized, asked before closing; the administration windows' frame), the title band the
// original skin drew at the top, the report windows' frame with their two buttons, the date box of "DD/MM/YYYY" texts,
// and running an action under the error handler with the hourglass pointer.
#pragma once

#include "mainwin/ui/administracion_ui.h"

#include <QDate>
#include <QLineEdit>
#include <functional>

class QLabel;
class QVBoxLayout;

namespace talvero {
class chameleonButton;
}

namespace talvero::Inventario {

using VentanaInventario = Administracion::VentanaAdministracion;

// The band with the window's title in white on blue.
QLabel* BandaTitulo(const QString& titulo, QWidget* padre);

// A report window's Imprimir and Salir buttons, at their width.
void BotonesReporte(QWidget* ventana, chameleonButton*& imprimir, chameleonButton*& salir);
// A report window's frame: the title band over `cuerpo` (its content, with a margin of 8) and,
// under the content, the two buttons at the right.
void MarcoReporte(QWidget* ventana, const QString& titulo, QVBoxLayout* cuerpo, chameleonButton* imprimir,
                  chameleonButton* salir);

// A box for a date typed "DD/MM/YYYY".
class CajaFecha : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaFecha(QWidget* parent = nullptr);
    QDate Fecha() const;
    void setFecha(const QDate& fecha);
};

// Runs the action with the hourglass pointer; a database failure goes to the error handler.
bool ConReloj(const std::function<void()>& accion);

} // namespace talvero::Inventario
