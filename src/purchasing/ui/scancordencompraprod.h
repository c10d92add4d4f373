// SCancOrdenCOMPRAProd, "Cancelación de Productos de una Orden de COMPRA" (menu option
// CANPRODUCTOS): what is still pending of chosen lines of an issued order is cancelled. The
// clerk ticks the lines in the grid's "C" column (the totals then show what remains of the
// order), says which department cancels and types its permission key; the pending quantity
// becomes the line's cancelled quantity and its commitment goes back to the budget. A line
// cancelled before shows ticked, with its cancelled quantity as a negative pending one.
#pragma once

#include "purchasing/ui/ventanaseguimiento.h"

namespace talvero {

class SCancOrdenCOMPRAProd : public VentanaSeguimiento {
    Q_OBJECT

public:
    explicit SCancOrdenCOMPRAProd(QWidget* parent = nullptr);

    sText* txtFolioORDEN = nullptr; // the order-number box
    QLabel* lblFechaELAB = nullptr; // the order's date
    QRadioButton* optCancelEn[3] = {};
    sText* txtPassword = nullptr;
    sText* txtMotivo = nullptr;
    chameleonButton* btnGrabar = nullptr;

    void btnGrabar_Click();
    // Empties the window, the order-number box included.
    void Restaura();

protected:
    void alMostrar() override;
    void alRechazar() override;
    void alLimpiar() override;
    void habilitaAcciones(bool habilitadas) override;

private:
    void marcaCambiada(int fila, bool marcada);
    int departamento() const;
};

} // namespace talvero
