// SGenSolCOT, "Generación de SOLICITUDES de COTIZACION": turns a request received by purchasing
// into one quotation request per supplier, for up to six suppliers, with the rows and quantities
// chosen in its grid. The purchasing intake list opens it with the request's folio (property
// txtConsecutivo); a folio may also be typed. From here the request can instead go back to the
// request window as a contract request, to be assigned, or only to be looked at.
#pragma once

#include "purchasing/cotizacion_solicitudes.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;

namespace talvero {

class FlexGrid;
class sText;
class chameleonButton;

class SGenSolCOT : public QWidget {
    Q_OBJECT
    // The request folio handed over by the window that opens this one.
    Q_PROPERTY(int txtConsecutivo READ folio WRITE setFolio)
    Q_PROPERTY(bool SWDandoAltaProv MEMBER SWDandoAltaProv)

public:
    explicit SGenSolCOT(QWidget* parent = nullptr);

    // Grid columns.
    enum Columna {
        ColCodigo = 0,
        ColDescripcion = 1,
        ColMarca = 2,
        ColCantidad = 3,
        ColUnidad = 4,
        ColMarcaProducto = 5,
        ColSubcuentas = 6,
        ColTiempo = 7,
        ColSolicitada = 8,
        ColCuenta = 15,
        ColCentroCostos = 16,
        ColPartida = 17,
        kColumnas = 18
    };

    int folio() const;
    void setFolio(int folio);

    // True while the supplier window was opened from here to register a missing supplier.
    bool SWDandoAltaProv = false;

    // The window's routines, as its events call them.
    void LimpiaPantalla();
    void CargaSolicitud();
    void CargaRenglones();
    // The marked rows' check after an edit of the last row: generation enabled with at least one.
    void RevisaMarcados();
    // The generation run of the generate button, after its question; false when nothing was saved.
    bool GeneraSolicitudes();
    // The request as the grid and the boxes hold it now.
    SolicitudesCotizacion::Generacion Generacion() const;
    int RenglonesCargados() const { return renglonesCargados_; }

    sText* txtConsecutivo;
    QLabel* lblConsecCOMPRAS;
    sText* txtGRUPO;
    QRadioButton* Option1[2];
    std::array<sText*, 6> txtProveedor;
    std::array<QLabel*, 6> lblNombreProveedor;
    QCheckBox* chkExcel;
    FlexGrid* FG;
    chameleonButton* btnEsCONTRATO;
    chameleonButton* btnASIGNAR;
    chameleonButton* btnVerSMS;
    chameleonButton* btnGENERAR;
    chameleonButton* btnMODIFICAR;
    chameleonButton* btnSALIR;

    QSize sizeHint() const override { return {1000, 600}; }

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void construyeRejilla();
    void conectaRejilla();
    void conectaProveedores();
    void Form_Activate();
    void txtConsecutivo_GotFocus();
    void txtConsecutivo_LostFocus();
    void validaProveedor(int caja, bool& cancelar);
    void proveedorPerdioFoco(int caja);
    void rejillaAntesDeEditar(int renglon, int columna, bool& cancelar);
    void rejillaValidaEdicion(int renglon, int columna, bool& cancelar);
    void rejillaDespuesDeEditar(int renglon, int columna);
    void rejillaTecla(int& tecla, int shift);
    void rejillaEntraCelda();
    void btnGENERAR_Click();
    void btnMODIFICAR_Click();
    void abreSolicitud(bool contrato, bool alFrente);
    // The grid's cursor to a cell (rows added as needed); vaA gives the grid the focus too.
    void cursorA(int renglon, int columna);
    void vaA(int renglon, int columna);
    void vaciaProveedores(int desde);
    // The window's own message or window is about to take the focus: the next focus and
    // activation events are its consequence, not the user's.
    void mensajePropio() { mensajePropio_ = true; }
    int mensaje(const QString& texto, int estilo, const QString& titulo);

    SolicitudesCotizacion::Solicitud solicitud_;
    int renglonesCargados_ = 0;
    bool cargando_ = false;
    bool saliendo_ = false; // a press on a button that leaves the window
    bool cerrando_ = false; // Salir: the boxes do nothing while the window closes
    bool mensajePropio_ = false;
    bool omiteFocoFolio_ = false; // the load through activation gives the folio box no clearing
    int cajaMarcada_ = -1;        // F2 pressed in this supplier box
};

} // namespace talvero
