// frmSaldosComprometidos, "Saldos comprometidos": the available budget of every committed account
// and cost centre (assigned, exercised, committed, available) shown in a grid with Consultar and
// printed with Imprimir. Its filters and its print are the purchasing report frame's window
// (budget/ui/reportespresupuesto.h), held inside it, so both read the same boxes.
#pragma once

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class FlexGrid;
class VentanaReporteCompras;

class frmSaldosComprometidos : public QWidget {
    Q_OBJECT
public:
    explicit frmSaldosComprometidos(QWidget* parent = nullptr);

    VentanaReporteCompras* filtros = nullptr;
    FlexGrid* fg = nullptr;
    QLabel* lblTotal = nullptr;
    chameleonButton* btnConsultar = nullptr;

    // Fills the grid with the rows of the boxes; the number of rows (0 said).
    int btnConsultar_Click();
};

} // namespace talvero
