// Solmaterial: the material and service request window ("Solicitud de MATERIALES y SERVICIOS").
// A document window (controls/ui/ventanadocumento.h) whose rules all live in SolicitudMaterial
// (requests/solicitudmaterial.h): this class lays the controls out under the names the logic
// uses and forwards every event to the logic routine named after it.
//
// Other windows open it by name through the dispatcher (menu options "SolMat1" and
// "COMPRASSOL"); a list that opens a request sets the session's mode values first, shows it and
// calls AbreSolicitud(folio). The reorder generation calls Logica().GeneraSolicitud, its reports
// Logica().MuestraSolicitudInhabilitada.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "requests/solicitudmaterial.h"
#include "requests/ui/ventanarenglones.h"

#include <QPointer>
#include <functional>
#include <memory>

class QCheckBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace talvero {

class sText;
class SolMaterial1;

class Solmaterial : public VentanaRenglonesDe<VentanaDocumento, SolicitudMaterial>, public VentanaSolicitud {
    Q_OBJECT

public:
    explicit Solmaterial(QWidget* parent = nullptr);
    ~Solmaterial() override;

    SolicitudMaterial& Logica() { return *logica_; }
    // What a list does: the folio into the box and the request loaded.
    void AbreSolicitud(qint32 folio) { logica_->AbreSolicitud(folio); }

    // The print of the request through its layout: the print-layout work sets it; without it
    // the print button answers that the option is not available.
    static inline std::function<void(Solmaterial&)> Impresion;

    // The assignment dialog while it is open.
    SolMaterial1* DialogoAsignacion() const { return asignacion_; }

    // The controls, named as the logic names them.
    sText* txtConsecutivo = nullptr;
    QLabel* MensajeALTA = nullptr;
    sText* txtClaveDire = nullptr;
    sText* txtClaveSubDire = nullptr;
    sText* txtClaveDepa = nullptr;
    sText* txtCuentaMAYOR = nullptr;
    QList<QLineEdit*> txtCentroCOSTO;
    sText* stxtCES1 = nullptr;
    sText* txtClavePROVEEDOR = nullptr;
    sText* txtAgrupador = nullptr;
    QList<sText*> TxtSolicitud;
    QList<QRadioButton*> Option1, Option2, Option3; // index 0 unused
    QCheckBox* chkValidaPresupuesto = nullptr;
    QLineEdit* txtObservaciones = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QPushButton* btnOrdenCOMPRA = nullptr;
    QPushButton* btnCONCLUIDA = nullptr;
    QPushButton* btnCUADRO = nullptr;
    QPushButton* BtnEnviarACompras = nullptr;
    QPushButton* BtnObservacionesDirector = nullptr;
    QLabel* lblSUBTOTAL = nullptr;
    QLabel* lblIMPUESTO = nullptr;
    QLabel* lblTOTAL = nullptr;
    QLabel* lblPASSWORD = nullptr;

    QSize sizeHint() const override { return {1120, 640}; }

    // ---- VentanaSolicitud ----
    int CreaCajasCentroCosto(const QString& mascara) override;
    void MuestraAsignacion() override;
    void CierraAsignacion() override;
    bool AutorizaCompraStock(qint32 folio) override;
    QString Localiza(const LocalizarCampos& campos) override;
    void MuestraVentana(const QString& nombre, bool visible) override;
    void AbreOrdenDirecta(qint32 folio) override;
    void ImprimeSolicitud() override;
    void FiltraCatalogo(const QString& control, const QString& filtro, const QVariantList& valores) override;
    // The document-window requests, from the base.
    void AplicaBarra(const EstadoBarra& barra) override { VentanaDocumento::AplicaBarra(barra); }
    void FocoABarra() override { VentanaDocumento::FocoABarra(); }
    void FocoARejilla() override { VentanaDocumento::FocoARejilla(); }
    void Pista(const QString& texto) override { VentanaDocumento::Pista(texto); }
    void Cierra() override { VentanaDocumento::Cierra(); }
    void Ocupado(bool ocupado) override { VentanaDocumento::Ocupado(ocupado); }

protected:
    bool AlCargar() override;
    void AlActivar() override { logica_->Activa(); }
    bool AlCerrar() override { return logica_->PuedeCerrar(); }
    void AlDescargar() override { logica_->Descarga(); }

    void Alta() override { logica_->btnALTAClick(); }
    void Cambio() override { logica_->btnCambioClick(); }
    void Inicio() override { logica_->btnINICIOClick(); }
    void Anterior() override { logica_->btnANTERIORClick(); }
    void Siguiente() override { logica_->btnSIGUIENTEClick(); }
    void Fin() override { logica_->btnFINClick(); }
    void Otro() override { logica_->btnOTROClick(); }
    void Guardar() override { logica_->btnGUARDARClick(); }
    void Cerrar() override { logica_->btnCERRARClick(); }
    void MouseDownNavegacion() override { logica_->BarraMouseDownNavegacion(); }
    void MouseDownCerrar() override { logica_->BarraMouseDownCerrar(); }
    void TeclaEnBarra(int& tecla) override { logica_->BarraKeyDown(tecla); }

    // The grid's other events are forwarded by VentanaRenglonesDe.
    void RejillaPierdeFoco() override { logica_->RejillaPierdeFoco(); }
    void AntesDeCambiarCelda(int r, int c) override { logica_->AntesDeCambiarCelda(r, c); }
    void CambioEnEdicion() override { logica_->CambioEnEdicion(); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeSituacion(QVBoxLayout* raiz);
    void construyeUnidades(QGridLayout* encabezado);
    void construyeContable(QGridLayout* encabezado);
    void construyeDestino(QGridLayout* encabezado);
    void construyeCompras(QVBoxLayout* raiz);
    void construyeRejilla(QVBoxLayout* raiz);
    void construyePie(QVBoxLayout* raiz);
    void conecta();
    void conectaCentroCosto(QLineEdit* caja, int indice);

    SolMaterial1* asignacion_ = nullptr;
    bool asignacionCargada_ = false;
};

} // namespace talvero
