// frmOCSolicPago: "Marcar Orden de Compra con solicitud de pago" (menu option mnuSolicitarPagoOC).
// The clerk types the folio of a purchase order delivered straight to a department, sees it
// (lines, totals, its material and service request, supplier) and ticks the mark: in simple mode
// with an invoice number and the request's date, in invoice-grid mode (PAR_CapturaFacturas) with
// the supplier's invoices in the frame "Facturas:". Grabar marks it, Cancelar removes the mark of
// an order that has one, Otro starts again (asking first when a tick was not saved), Salir closes.
// The rules are SolicitudPagoOC's (payables/solicitudpagooc.h); the invoice rows use the
// receipts' own checks and reader (inventory/entradacompra_datos.h, inventory/cfdi.h).
#pragma once

#include "payables/solicitudpagooc.h"

#include <QList>
#include <QWidget>
#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class FlexGrid;
class RejillaDocumento;
class sText;

class frmOCSolicPago : public QWidget {
    Q_OBJECT

public:
    explicit frmOCSolicPago(QWidget* parent = nullptr);
    ~frmOCSolicPago() override;

    sText* txtOrdenCompra = nullptr;
    QLabel* TxtCONSECUTIVO = nullptr;
    QLabel* txtGRUPO = nullptr;
    QLabel* txtNUMERO = nullptr;
    QLabel* lblCotizacion = nullptr;
    QLabel* lblFechaOrdenCompra = nullptr;
    QRadioButton* Option2[3] = {}; // 1 "Compra", 2 "Trabajo"
    QRadioButton* Option1[6] = {}; // 1 .. 5, the request types
    QLabel* txtAlmacen = nullptr;
    QLabel* lblAlmacen = nullptr;
    QCheckBox* chkCargoDirecto = nullptr;
    QLabel* lblFolioSol = nullptr;
    QLabel* lblFechaSol = nullptr;
    QLabel* lblDireccion = nullptr;
    QLabel* lblPersonaSol = nullptr;
    QLabel* lblUsoEn = nullptr;
    QLabel* lblProveedor = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* lblSubTOTAL = nullptr;
    QLabel* lblImpuesto = nullptr;
    QLabel* lblTOTAL = nullptr;
    QCheckBox* chkOrdenPagada = nullptr;
    sText* txtFactura = nullptr;
    sText* txtFecha = nullptr;
    QLabel* lblFactura = nullptr;
    QLabel* lblFecha = nullptr;
    QLabel* lblFechaSolPago = nullptr;
    chameleonButton* cmdFacturas = nullptr;
    chameleonButton* btnOTRO = nullptr;
    chameleonButton* btnGRABAR = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* btnSALIR = nullptr;
    QGroupBox* fraFacturas = nullptr;
    FlexGrid* fgFacturas = nullptr;
    chameleonButton* cmdXML = nullptr;
    chameleonButton* cmdPDF = nullptr;
    chameleonButton* cmdVisualizar = nullptr;
    chameleonButton* cmdAceptarFac = nullptr;
    QLabel* lblNombreDirectorio = nullptr;
    QLabel* lblTotalFac = nullptr;

    QSize sizeHint() const override { return {1100, 720}; }

    // ---- Handlers (public for the tests that drive the window) ----
    void txtOrdenCompra_Validar(bool& cancelar);
    void chkOrdenPagada_Click();
    void btnGrabar_Click();
    void btnCancelar_Click();
    void btnOTRO_Click();
    void cmdFacturas_Click();
    void cmdAceptarFac_Click();
    void cmdXML_Click();
    void cmdPDF_Click();
    void cmdVisualizar_Click();
    // The invoice grid's after-edit checks and keys.
    void fgFacturas_AfterEdit(int fila, int col);
    void fgFacturas_KeyDown(int& tecla);

    // Part of the invoice grid's public face.
    void LeerArchivo(const QString& ruta, int fila);
    void BuscarDirectorio(int fila);
    bool BuscaNomDirectorio(int fila);

    const SolicitudPagoOC::OrdenDirecta& Orden() const { return orden_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeOrden(QGridLayout* cabeza, int& fila);
    void construyeTipos(QGridLayout* cabeza, int& fila);
    void construyeSolicitud(QGridLayout* cabeza, int& fila);
    void construyeRenglones(QVBoxLayout* raiz);
    void construyeMarca(QVBoxLayout* raiz);
    void construyeFacturas(QVBoxLayout* raiz);
    void construyeBotones(QVBoxLayout* raiz);
    void conecta();
    void MuestraOrden();
    void LimpiaPantalla();
    void LimpiaRenglones();
    void muestraFacturas(const QList<Inventario::FacturaEntrada>& facturas);
    Inventario::FacturaEntrada Factura(int fila) const;
    QList<Inventario::FacturaEntrada> Facturas() const;
    void MuestraFactura(int fila, const Inventario::FacturaEntrada& f);
    bool RenglonFacturaValido(int fila) const;
    bool FacturaRepetida(int fila) const;
    void TotalFacturas();
    void focoFacturas(int fila, int col);
    void cambiaFechaProceso();
    SolicitudPagoOC::Peticion peticion() const;
    void habilitaBotones(bool otro, bool grabar, bool cancelar);
    // After a tick or its undo is written: a failure keeps the order with Otro and the given
    // buttons enabled, a success leaves the screen blank for the next order.
    void trasEscribir(SolicitudPagoOC::Resultado r, bool grabar, bool cancelar);
    void otraOrden();

    std::unique_ptr<RejillaDocumento> facturas_;
    SolicitudPagoOC::OrdenDirecta orden_;
    bool cargada_ = false;  // an order is shown
    bool cargando_ = false; // the mark's click does nothing while an order is shown
    bool marcadaPorUsuario_ = false;
    bool filaCompleta_ = false; // the invoice grid's row flag: Down may add a row
};

} // namespace talvero
