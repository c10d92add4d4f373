// The pieces both official receipt windows lay out alike: labels, sunken name panels, the red
// state marks, the exercise frame and the modes' access-code frame.
#pragma once

#include "controls/ui/etiquetanombre.h"

#include <QList>
#include <QString>

class QCheckBox;
class QHBoxLayout;
class QGroupBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace talvero {
class sText;
}

namespace talvero::ControlesRecibo {

using talvero::Etiqueta;
// A label that shows a looked-up name or a figure: sunken.
QLabel* Panel(QWidget* padre, const QString& nombre, int ancho = 160, bool cifra = false);
// A state or mode mark: bold red capitals, hidden until the logic shows it.
QLabel* Marca(const QString& texto, QWidget* padre, const QString& nombre);
// The row of the folio box and the marks of state and mode ("**NO VALIDAR**" too when asked).
QHBoxLayout* FilaFolio(QWidget* padre, sText*& txtFolio, bool conNoValidar);
// The twelve header boxes with the lengths both windows give them; the reference takes
// `largoReferencia` digits.
QList<sText*> CajasEncabezado(QWidget* padre, int largoReferencia);
// The header's grid with the rows both windows share: reference and unit, concept, name and date,
// and the beneficiary over `anchoBeneficiario` columns; each box with its label as buddy.
QGridLayout* RejillaEncabezado(QWidget* padre, const QList<sText*>& txtDato, int anchoBeneficiario);
// "Saldo Ejercido" with the journal entry's number, type (and its name) and date.
QGroupBox* MarcoEjercicio(QWidget* padre, QCheckBox*& chkEjercer, QLineEdit* poliza, QLineEdit* tipo, QLineEdit* fecha);
// The access code of the modes F9 and F8 open, hidden until then.
QGroupBox* MarcoContrasena(QWidget* padre, QLineEdit*& txtContrasena, QPushButton*& btnAceptar);

} // namespace talvero::ControlesRecibo
