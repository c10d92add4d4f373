// SolCotizacion, "Solicitud de COTIZACION" (menu option Compras2): a supplier's answer to one
// quotation request, found by purchasing consecutive, group and number: who quoted, when, the
// currency, the payment terms (the frame "Forma de Pago") and per line unit, brand, delivery
// days and unit price. It shows the totals, checks the answer, saves it with its terms, prints
// it, fills prices from the supplier's contract and moves between quotations.
#pragma once

#include "purchasing/cotizacion_formapago.h"
#include "purchasing/cotizacion_respuesta.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;

namespace talvero {

class BtnBarra;
class FlexGrid;
class cCuerpoDetalle;
class chameleonButton;
class sText;

class SolCotizacion : public QWidget {
    Q_OBJECT

public:
    explicit SolCotizacion(QWidget* parent = nullptr);
    ~SolCotizacion() override;

    enum Columna {
        ColCodigo = 0,
        ColDescripcion = 1,
        ColCantidad = 2,
        ColUnidad = 3,
        ColMarca = 4,
        ColTiempo = 5,
        ColPrecio = 6,
        ColImporte = 7,
        ColSubCta = 8,
        ColImpuesto = 9,
        ColTotal = 10,
        ColEstatus = 11,
        ColTasa = 12,
        ColSSubCta = 13,
        ColSSSubCta = 14,
        ColCuenta = 15,
        ColCentroCostos = 16,
        ColPartida = 17,
        kColumnas = 18
    };

    // The window's routines, as its events call them.
    void LimpiaPantalla();
    void LimpiaRenglones();
    void LimpiaFormaPago();
    void HabilitaBarra(bool habilitar);
    // Loads the quotation of the three keys (as leaving the number box does).
    void CargaLlave(const Cotizaciones::LlaveCotizacion& llave);
    // The toolbar's Guardar: the checks, then the save. True when saved.
    bool Guardar();
    // Asks whether to save; false when the user said Yes and a check failed.
    bool PreguntaGuardar();
    void Imprimir();
    void Contrato();
    void Navega(RespuestaCotizacion::Movimiento movimiento);
    // The frame's Aceptar.
    void AceptaFormaPago();
    bool Modificado() const { return modificado_; }
    const RespuestaCotizacion::Respuesta& respuesta() const { return respuesta_; }
    const RespuestaCotizacion::MarcoFormaPago& marco() const { return marco_; }

    sText* txtConsecutivo;
    sText* txtGRUPO;
    sText* txtNUMERO;
    QLabel* lblSolicitud;
    QLabel* lblClaveProveedor;
    QLabel* lblNombreProveedor;
    QLabel* lblFechaELAB;
    QRadioButton* Option1[2];
    std::array<sText*, 6> txtDatos;
    QLabel* lblNombreTipoMoneda;
    QCheckBox* chkGenCuadro;
    QLabel* lblSubTOTAL;
    QLabel* lblImpuesto;
    QLabel* lblTOTAL;
    chameleonButton* btnFormaPago;
    chameleonButton* btnIMPRIMIR;
    chameleonButton* btnContrato;
    FlexGrid* FG;
    BtnBarra* BtnBarra1;
    // The payment terms frame.
    QGroupBox* fraFormaPago;
    std::array<sText*, 2> txtFormaPago;
    QLabel* lblFormaPago0;
    QLabel* lblFormaPago1;
    sText* txtPorc;
    sText* txtImporte;
    std::array<sText*, 2> txtDias;
    std::array<sText*, 2> txtPeriodos;
    QGroupBox* fraSaldoRestante;
    sText* txtDetalleFormaPago;
    sText* txtMonedaFormaPago;
    QLabel* lblMonedaFormaPago;
    chameleonButton* btnFormaPagoOK;

    QSize sizeHint() const override { return {1010, 640}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The terms frame lies over the grid while it is shown, as a panel of its own.
    void colocaFormaPago();
    void muestraFormaPago();
    QWidget* construyeEncabezado();
    QGroupBox* construyeFormaPago();
    void construyeRejilla();
    void conectaLlaves();
    void conectaEncabezado();
    void conectaFormaPago();
    void conectaRejilla();
    void conectaBarra();
    void Documento_DatosNuevos(int msg);
    void muestraRespuesta();
    void muestraRenglon(int indice);
    void muestraTotales();
    void leeEncabezado();
    void muestraMarco();
    void leeMarco();
    void aplicaFoco(RespuestaCotizacion::FocoFormaPago foco);
    // A refused save's focus: the grid's cell, or the box it names (the payment terms shown).
    void enfocaFallo(const RespuestaCotizacion::Fallo& fallo);
    void enfoca(QWidget* control);
    void cambio();
    bool validaEncabezado(int caja);
    void rejillaAntesDeEditar(int renglon, int columna, bool& cancelar);
    void rejillaValidaEdicion(int renglon, int columna, bool& cancelar);
    void rejillaDespuesDeEditar(int renglon, int columna);
    void rejillaEntraCelda();
    void rejillaTecla(int& tecla, int shift);
    void vaA(int renglon, int columna);
    int mensaje(const QString& texto, int estilo, const QString& titulo);
    Cotizaciones::LlaveCotizacion llaveDeCajas() const;

    std::unique_ptr<cCuerpoDetalle> Documento;
    RespuestaCotizacion::Respuesta respuesta_;
    RespuestaCotizacion::MarcoFormaPago marco_;
    int renglonesCargados_ = 0;
    bool cargando_ = false;
    bool modificado_ = false;
    bool barraEnUso_ = false; // a press on the toolbar: the keys neither check nor clear
    bool mensajePropio_ = false;
    bool pintandoMarco_ = false;
};

} // namespace talvero
