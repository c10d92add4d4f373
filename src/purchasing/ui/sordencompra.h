// SOrdenCOMPRA, "Generación / Impresión de Orden de Compra" (menu option OrdenCOMPRA1): the
// purchasing office turns an awarded quotation into a purchase order. The user names the
// quotation by its three keys (purchasing number, group, number), may lower the quantities
// (never above the quoted ones), nudge the shown subtotal and tax by a cent, choose the order's
// type, date and delivery warehouse, and "Imprimir" issues and prints the order (or prints
// again the one the quotation already has).
#pragma once

#include "purchasing/ui/ventanaordencompra.h"

namespace talvero {

class SOrdenCOMPRA : public VentanaOrdenCompra {
    Q_OBJECT

public:
    explicit SOrdenCOMPRA(QWidget* parent = nullptr);

    sText* txtConsecutivo = nullptr;
    sText* txtGRUPO = nullptr;
    sText* txtNUMERO = nullptr;
    sText* txtFechaElab = nullptr;
    QLabel* lblObsCuadro = nullptr;
    chameleonButton* btnOTRO = nullptr;
    chameleonButton* BtnImpSolChe = nullptr;

    // The window emptied for another quotation.
    void Restaura();
    // Searches and loads the quotation of the three keys.
    void txtNumero_LostFocus();
    // The awarded quotation of the three keys loaded into the window (its order when issued).
    void MuestraCotizacion(qint32 consecutivo, qint32 grupo, qint32 numero);
    // The payment request's button: the payables office drives it; it does nothing here.
    void BtnImpSolChe_Click() {}
    OrdenCompra::Emision btnIMPRIMIR_Click() override;

protected:
    int columnaCuenta() const override { return 14; }
    int indiceTipoSolicitud() const override;
    void alCargar() override;

private:
    void consecutivoValidado(bool& cancelar);
    void cantidadEditada(int fila, int columna);
    void sinPrecios();

    bool primerFoco_ = true;
    bool sinBusqueda_ = false;
    bool devuelto_ = false;
};

} // namespace talvero
