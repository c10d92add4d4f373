// SDefineOCPagada, "ESTABLECER ESTATUS DE UNA ORDEN DE COMPRA COMO PAGADA" (menu option
// mnuPagarOC): an issued order marked paid by hand with the journal entry of its payment (number,
// type and date of an entry posted in the accounting database), which releases what it still
// commits; or that mark withdrawn, which commits the order again. An order already paid shows its
// payment, read-only.
#pragma once

#include "purchasing/ui/ventanaseguimiento.h"

class QCheckBox;

namespace talvero {

class SDefineOCPagada : public VentanaSeguimiento {
    Q_OBJECT

public:
    explicit SDefineOCPagada(QWidget* parent = nullptr);

    QCheckBox* chkCargoDirecto = nullptr;
    QCheckBox* chkOrdenPagada = nullptr;
    sText* txtPoliza = nullptr;
    sText* txtTipo = nullptr;
    QLabel* lblTipo = nullptr;
    sText* txtFecha = nullptr;
    chameleonButton* btnGRABAR = nullptr;
    chameleonButton* btnCancelar = nullptr; // withdraws the paid mark
    chameleonButton* btnOTRO = nullptr;

    void btnGRABAR_Click();
    void btnCancelar_Click();
    void btnOTRO_Click();

protected:
    void alMostrar() override;
    void alLimpiar() override;
    void habilitaAcciones(bool habilitadas) override;

private:
    void campos(bool habilitados);
    void muestraTipo();
    void dejaFecha();
    // After a save: another order.
    void termina();
    bool marcadaPorUsuario_ = false;
};

} // namespace talvero
