// SCancOrdenCOMPRA, "Cancelación de Órdenes de COMPRA" (menu option OrdenCOMPRA2): an issued
// order not paid, asked for payment or received is cancelled whole, with a reason; its
// commitment goes back to the budget and its request (and the quotation of an ordinary or urgent
// request) back to purchasing. A cancelled order cannot be reactivated.
#pragma once

#include "purchasing/ui/ventanaseguimiento.h"

namespace talvero {

class SCancOrdenCOMPRA : public VentanaSeguimiento {
    Q_OBJECT

public:
    explicit SCancOrdenCOMPRA(QWidget* parent = nullptr);

    sText* txtMotivo = nullptr;
    chameleonButton* btnCANCELAR = nullptr;
    chameleonButton* btnOTRO = nullptr;

    void btnCANCELAR_Click();

protected:
    void alMostrar() override;
    void alLimpiar() override;
    void habilitaAcciones(bool habilitadas) override;
};

} // namespace talvero
