// The request listing (frmListadoSMS, " Solicitudes de MATERIALES y SERVICIOS", menu LISTASMS):
// the authorised requests of a range of authorisation dates, for one unit when chosen; a double
// click shows a request's products in a balloon. It changes nothing.
#pragma once

#include "requests/ui/listaconcentrado.h"

namespace talvero {

class frmListadoSMS : public ListaConcentrado {
    Q_OBJECT
public:
    explicit frmListadoSMS(QWidget* parent = nullptr);

    bool btnListar_Click() override;
    void MuestraProductos() override;
};

} // namespace talvero
