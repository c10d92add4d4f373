// Small helpers on the windows' own controls: opening and closing a dependent field or box,
// the three-picture animation of the login window, the passcode box every passcode dialog
// uses, and the letter of a dialog's heading.
#pragma once

#include <QList>
#include <QString>

class QLineEdit;
class QWidget;

namespace talvero::GLOBALES {

// bandera true (-1 or 1) enables the text box; false (0) disables it and empties its text; any
// other value does nothing.
void LimpiaControl(QWidget* caja, int bandera);
// bandera true enables the check box, false disables it; any other value does nothing.
void MarcaSeleccion(QWidget* casilla, int bandera);
// Shows picture 0 and hides 1 and 2, repainting; when correr is true it also shows the label
// and steps through pictures 1 and 2, 200 ms each, repainting after each.
void AnimaInicio(bool correr, const QList<QWidget*>& imagenes, QWidget* etiqueta);

} // namespace talvero::GLOBALES

namespace talvero {

// A passcode box: the characters hidden, at most `longitud` of them, and `ayuda` (when given)
// as its tool tip and status-bar tip.
QLineEdit* CajaClave(int longitud, const QString& ayuda = {});
// The letter of a dialog's heading: the control's own, bold and `escala` times its size.
void LetraDeEncabezado(QWidget* control, double escala);

} // namespace talvero
