// frmImpresionSMS: the reprint window of a material and service request (menu option
// "IMPRIMESMS"). It is the request window Solmaterial without its record toolbar and without
// the controls that only a request being captured needs (new-request notice, purchase order,
// concluded mark, send to purchasing, grouping, long description), with a "Salir" button; its
// logic is Solmaterial's in reprint mode (SolicitudMaterial::Reimpresion), so it shows any
// stored request by its folio, lets the grid be changed for the printed copy and never saves.
//
// ImprimeSolicitudConFormato is the print button of both windows: the printer and layout
// chooser over the window, then the request's print (SolicitudMaterial::ImprimeSolicitud).
// The requests area installs it as Solmaterial::Impresion at start-up.
#pragma once

#include "requests/ui/solmaterial.h"

namespace talvero {

class frmImpresionSMS : public Solmaterial {
    Q_OBJECT

public:
    explicit frmImpresionSMS(QWidget* parent = nullptr);

    QPushButton* btnSalir = nullptr;

private:
    void quitaControles();
};

void ImprimeSolicitudConFormato(Solmaterial& ventana);

} // namespace talvero
