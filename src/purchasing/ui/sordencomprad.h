// SOrdenCOMPRAD, "Orden de COMPRA DIRECTA": a purchase order straight from a request assigned to
// a supplier or covered by a contract, without quotations. The request window opens it with the
// request's number (gSolicitudAsignada, gSolicitudOrdenDirecta and the number box); it shows the
// request's lines with their prices, lets the user correct brand and delivery time, and
// "Imprimir" issues and prints the order (or prints again the one the request has).
#pragma once

#include "purchasing/ui/ventanaordencompra.h"

namespace talvero {

class SOrdenCOMPRAD : public VentanaOrdenCompra {
    Q_OBJECT
    // The request window opens it through the dispatcher with the request's number.
    Q_PROPERTY(int txtConsecutivo READ solicitudPedida WRITE pideSolicitud)

public:
    explicit SOrdenCOMPRAD(QWidget* parent = nullptr);

    sText* txtConsecutivo = nullptr;
    sText* txtObservaciones = nullptr;
    QLabel* label10 = nullptr;
    QLabel* lblCentroCosto = nullptr;

    // The supplier of the request, for the direct order's cheque request.
    qint32 CLAVEPROV() const { return orden_.proveedor.clave; }

    int solicitudPedida() const;
    // The number written into the box; a window already showing and still empty loads it.
    void pideSolicitud(int solicitud);

    // Leaving the number box: Esc closes; a number loads its request (once per opening).
    void txtConsecutivo_LostFocus();
    void Restaura();
    // The direct order's cheque request (SChequeD, of the payables office, opened by its name):
    // filled again when it is open, shown, with this order's payment terms.
    void BtnImpSolChe_Click();
    OrdenCompra::Emision btnIMPRIMIR_Click() override;

protected:
    // A cheque request open for this order is blanked and can no longer print.
    void closeEvent(QCloseEvent* event) override;
    int columnaCuenta() const override { return 13; }
    int indiceTipoSolicitud() const override;
    void alCargar() override;

private:
    void habilitaImpresion();

    bool solicitudMostrada_ = false;
    bool cargandoSolicitud_ = false;
};

} // namespace talvero
