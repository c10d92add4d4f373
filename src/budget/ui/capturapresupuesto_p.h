// What the budget capture windows share beyond their base: the cost-centre box above the grid
// and the reading of a key typed in a cell.
#pragma once

#include "budget/metas.h"

#include <QString>
#include <functional>

class QGridLayout;
class QLineEdit;
class QWidget;

namespace talvero {
class FlexGrid;
}

namespace talvero::CapturaPresupuesto {

// "Centro de costos:" and its box (txtCentroCOSTO) on the first row of `arriba`; Enter in the
// box runs `consulta`.
QLineEdit* CajaCentro(QWidget* ventana, QGridLayout* arriba, std::function<void()> consulta);

// A whole number typed in a cell: an empty cell is 0; false when it is not a number.
bool Entero(const QString& texto, int& valor);

// The goals' rows (activity 0) of a grid filled from `renglones` from row 1, in bold.
void ResaltaMetas(FlexGrid* fg, const QList<Metas::Renglon>& renglones);

} // namespace talvero::CapturaPresupuesto
