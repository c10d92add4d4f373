// Cont_PolizaRO ("Generación de póliza de Recibos Oficiales", menu option POLRECIBOSOFICIALES):
// the posting window's frame and the official receipt to post, txtFolioRO (0 all).
#pragma once

#include "accounting/ui/ventanapoliza.h"

namespace talvero {

class Cont_PolizaRO : public VentanaPoliza {
    Q_OBJECT

public:
    explicit Cont_PolizaRO(QWidget* parent = nullptr);

    sText* txtFolioRO = nullptr;

    void Nuevo() override;

protected:
    void CompletaEntrada(Polizas::EntradaPoliza& entrada) const override;
};

} // namespace talvero
