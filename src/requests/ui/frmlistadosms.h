// The request listing (frmListadoSMS, " Solicitudes de MATERIALES y SERVICIOS", menu LISTASMS):
// the authorised requests of a range of authorisation dates, for one unit when chosen; a double
// click shows a request's products in a balloon. It changes nothing.
#pragma once

#include "requests/ui/filtrosolicitudes.h"

#include <QWidget>

class QLabel;

namespace talvero {

class FlexGrid;
class chameleonButton;

class frmListadoSMS : public QWidget {
    Q_OBJECT
public:
    explicit frmListadoSMS(QWidget* parent = nullptr);

    FiltroSolicitudes* filtro = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSolicitudes = nullptr;
    chameleonButton* btnListar = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    // "Ver Solicitudes": true when requests were listed.
    bool btnListar_Click();
    // The double click: the products of the current row's request.
    void MuestraProductos();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    int renglones_ = 0;
};

} // namespace talvero
