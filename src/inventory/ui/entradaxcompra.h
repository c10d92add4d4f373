// EntradaXCompra: the purchase receipt window ("Entrada Por Compra"), opened by the menu option
// Inventario4. A document window (controls/ui/ventanadocumento.h) whose rules all live in
// EntradaCompra (inventory/entradacompra.h): this file lays the controls out under the names the
// logic uses and forwards every event to the logic routine named after it.
//
// VentanaEntradaBase is the layout the receipt window shares with the instalment window
// frmEntSolicPago: header boxes rtxtbox1(0..22), the expenses and discounts frames, the lines
// grid (FG, the original's dtb), the totals and the invoice frame with its grid fgFacturas.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "inventory/entradacompra.h"

#include <QList>
#include <memory>

class QFrame;
class QGridLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class FlexGrid;
class chameleonButton;
class sText;

class VentanaEntradaBase : public VentanaDocumentoCon<VentanaEntrada> {
    Q_OBJECT

public:
    QList<sText*> rtxtbox1;         // 0 .. 22
    QRadioButton* Option1[2] = {};  // "Flete Facturado", "Flete Por Pagar"
    QLabel* lblProveedor = nullptr; // Label1(2)
    QList<QLabel*> Label3;          // 0 .. 6
    QLabel* SubTotal = nullptr;
    QLabel* Impuestos = nullptr;
    QLabel* TOTAL = nullptr;
    QLabel* lblTCant[2] = {};
    QGroupBox* Frame2 = nullptr; // "Gastos"
    QGroupBox* fraFacturas = nullptr;
    FlexGrid* fgFacturas = nullptr;
    QLabel* lblTotalFac = nullptr;
    QLabel* lblNombreDirectorio = nullptr;
    chameleonButton* cmdFacturas = nullptr;
    chameleonButton* cmdXML = nullptr;
    chameleonButton* cmdPDF = nullptr;
    chameleonButton* cmdVisualizar = nullptr;
    chameleonButton* cmdAceptarFac = nullptr;

    QSize sizeHint() const override { return {1180, 660}; }

    // ---- VentanaEntrada ----
    QString Localiza(const LocalizarCampos& campos, const QString& busqueda) override;
    void CambiaFechaProceso() override;
    void AbreProducto(const QString& codigo) override;
    RejillaDocumento& Facturas() override;
    void FocoAFacturas() override;
    // The focus moved from inside a box's own leave waits until that leave is over.
    void Foco(const QString& control) override;

protected:
    explicit VentanaEntradaBase(QWidget* parent = nullptr);
    ~VentanaEntradaBase() override;

    // Builds the shared controls; the window adds its own rows above (arriba) and below (abajo).
    void construye(const QString& tituloBanda);
    void creaCajas();
    void construyeGenerales(QVBoxLayout* enc);
    void construyeDescuentosYGastos(QVBoxLayout* enc);
    void construyeRenglones();
    void construyeFacturas(QWidget* encabezado);
    void construyeTotales();
    void ordenaTab();
    // Forwards the shared controls' events to `logica`; without `conCajas` the header boxes only
    // show (their keys still reach the logic).
    void conecta(EntradaCompra& logica, bool conCajas = true);
    // A box's leave, with the focus moves inside it deferred.
    void alSalir(const std::function<void()>& manejador);

    QVBoxLayout* raiz_ = nullptr;
    QHBoxLayout* marcas_ = nullptr;  // beside folio and date: the state marks
    QHBoxLayout* botones_ = nullptr; // under the totals
    EntradaCompra* logica_ = nullptr;

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::unique_ptr<RejillaDocumento> facturas_;
    bool saliendo_ = false;
};

class EntradaXCompra : public VentanaEntradaBase {
    Q_OBJECT

public:
    explicit EntradaXCompra(QWidget* parent = nullptr);
    ~EntradaXCompra() override;

    EntradaCompra& Logica() { return *logica_entrada_; }

    QFrame* MensajeALTA = nullptr;
    QFrame* Frame5 = nullptr;
    QLabel* MensajeBAJA = nullptr;
    chameleonButton* Command5 = nullptr;    // "Procesar"
    chameleonButton* btnIMPRIMIR = nullptr; // "Impimir"

protected:
    bool AlCargar() override;
    void AlActivar() override;
    bool AlCerrar() override { return logica_entrada_->PuedeCerrar(); }
    void AlDescargar() override { logica_entrada_->Descarga(); }

    void Alta() override { logica_entrada_->btnALTAClick(); }
    void Baja() override { logica_entrada_->btnBAJAClick(); }
    void Cambio() override { logica_entrada_->btnCambioClick(); }
    void Inicio() override { logica_entrada_->btnINICIOClick(); }
    void Anterior() override { logica_entrada_->btnANTERIORClick(); }
    void Siguiente() override { logica_entrada_->btnSIGUIENTEClick(); }
    void Fin() override { logica_entrada_->btnFINClick(); }
    void Otro() override { logica_entrada_->btnOTROClick(); }
    void Guardar() override { logica_entrada_->btnGUARDARClick(); }
    void Cerrar() override { logica_entrada_->btnCERRARClick(); }
    void Cancelar() override { logica_entrada_->btnCANCELARClick(); }
    void MouseDownNavegacion() override { logica_entrada_->BarraPresionada = true; }
    void MouseDownCerrar() override
    {
        logica_entrada_->BarraPresionada = true;
        logica_entrada_->Cerrando = true;
    }

    void RejillaRecibeFoco() override { logica_entrada_->RejillaRecibeFoco(); }
    void RejillaPierdeFoco() override { logica_entrada_->RejillaPierdeFoco(); }
    void AntesDeEditar(int r, int c, bool& cancelar) override { logica_entrada_->AntesDeEditar(r, c, cancelar); }
    void ValidaEdicion(int r, int c, bool& cancelar) override { logica_entrada_->ValidaCelda(r, c, cancelar); }
    void DespuesDeEditar(int r, int c) override { logica_entrada_->DespuesDeEditar(r, c); }
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override { logica_entrada_->CambioDeCelda(ra, ca, r, c); }
    void TeclaEnEdicion(int& tecla) override { logica_entrada_->TeclaEnEdicion(tecla); }
    void TeclaEnRejilla(int& tecla) override { logica_entrada_->TeclaEnRejilla(tecla); }
    void AntesDeBorrarRenglon(int r, bool& cancelar) override { logica_entrada_->AntesDeBorrarRenglon(r, cancelar); }

private:
    std::unique_ptr<EntradaCompra> logica_entrada_;
};

} // namespace talvero
