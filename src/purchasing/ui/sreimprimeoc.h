// SReimprimeOC, "REIMPRIMIR ORDEN DE COMPRA" (menu option mnuReimprimirOC): an issued purchase
// order printed again. The user types its folio; the window checks that the order exists and
// has lines, shows its header, lines and totals (and refuses a cancelled one), and "Imprimir"
// prints it through a chosen layout, writing the request's delivery place back into the order.
// The released-orders report drives it without showing it: folio, validation, print.
#pragma once

#include "purchasing/ui/ventanaordencompra.h"

namespace talvero {

class SReimprimeOC : public VentanaOrdenCompra {
    Q_OBJECT

public:
    explicit SReimprimeOC(QWidget* parent = nullptr);

    sText* txtOrdenCompra = nullptr;
    sText* TxtCONSECUTIVO = nullptr;
    sText* txtGRUPO = nullptr;
    sText* txtNUMERO = nullptr;
    QLabel* lblCotizacion = nullptr;
    QLabel* lblFechaOrdenCompra = nullptr;

    // What a print leaves for the report that drives the window.
    qint32 ConSMS = 0;
    qint32 FolioOrden = 0;
    QString Proveedor;

    // The folio's check: true with the order's header shown; the order's lines follow.
    bool txtOrdenCompra_Validar();
    // Loads the order of the folio (after its check).
    void txtOrdenCompra_Modificado();
    void LimpiaPantalla();
    OrdenCompra::Emision btnIMPRIMIR_Click() override;

protected:
    int columnaCuenta() const override { return 15; }
    int indiceTipoSolicitud() const override { return orden_.tipo1 >= 1 && orden_.tipo1 <= 5 ? orden_.tipo1 : 0; }
    void alCargar() override;
};

} // namespace talvero
