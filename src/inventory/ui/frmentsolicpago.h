// frmEntSolicPago: "Entrada por compra en parcialidades", opened by the menu option SOLPAGOENT.
// The receipt window's layout (VentanaEntradaBase) without its toolbar, with the payment request's
// check box and date and the buttons Otro, Grabar, Cancelar and Salir; its rules are EntSolicPago's
// (inventory/entradacompra_solpago.h).
#pragma once

#include "inventory/entradacompra_solpago.h"
#include "inventory/ui/entradaxcompra.h"

class QCheckBox;
class QLineEdit;

namespace talvero {

class frmEntSolicPago : public VentanaEntradaBase {
    Q_OBJECT

public:
    explicit frmEntSolicPago(QWidget* parent = nullptr);
    ~frmEntSolicPago() override;

    EntSolicPago& Logica() { return *logica_solpago_; }

    QCheckBox* chkOrdenPagada = nullptr;
    QLineEdit* txtFecha = nullptr;
    chameleonButton* btnOTRO = nullptr;
    chameleonButton* btnGRABAR = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* btnSALIR = nullptr;

protected:
    bool AlCargar() override;
    void AlActivar() override { raise(); }
    void AlDescargar() override { logica_solpago_->Descarga(); }

private:
    std::unique_ptr<EntSolicPago> logica_solpago_;
};

} // namespace talvero
