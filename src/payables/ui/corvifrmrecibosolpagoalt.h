// CorvifrmReciboSolPagoAlt: the official receipt window ("RECIBO OFICIAL", menu option
// mnuCapturaSolicPago). A document window (controls/ui/ventanadocumento.h) whose rules all live in
// CapturaRecibo (payables/recibocaptura.h): this class lays the controls out under the names the
// logic uses and forwards every event to the logic routine named after it.
#pragma once

#include "controls/ui/ventanadocumento.h"
#include "payables/recibocaptura.h"

#include <QList>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace talvero {

class FlexGrid;
class sText;

class CorvifrmReciboSolPagoAlt : public VentanaDocumentoCon<VentanaRecibo> {
    Q_OBJECT

public:
    explicit CorvifrmReciboSolPagoAlt(QWidget* parent = nullptr);
    ~CorvifrmReciboSolPagoAlt() override;

    CapturaRecibo& Logica() { return *logica_; }

    sText* txtFolio = nullptr;
    QList<sText*> txtDato; // 0..11 (6 to 8 unused)
    QComboBox* cboTipo = nullptr;
    QList<QLineEdit*> txtCtaProveedor, txtCtaGastosXComprobar, txtCtaIVA;
    QLineEdit* txtImporteIVA = nullptr;
    QCheckBox* chkEjercer = nullptr;
    QLabel* lblTotal = nullptr;
    QGroupBox* fraContrasena = nullptr;
    QLineEdit* txtContrasena = nullptr;
    QPushButton* btnAceptarContra = nullptr;
    QPushButton* cmdRetenciones = nullptr;
    QPushButton* cmdFacturas = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QGroupBox* fraRetenciones = nullptr;
    FlexGrid* fgRetenciones = nullptr;
    QPushButton* cmdAceptarRet = nullptr;
    QGroupBox* fraFacturas = nullptr;
    FlexGrid* fgFacturas = nullptr;
    QPushButton* cmdXML = nullptr;
    QPushButton* cmdPDF = nullptr;
    QPushButton* cmdAceptarFac = nullptr;

    QSize sizeHint() const override { return {1150, 720}; }

    // ---- VentanaRecibo ----
    RejillaDocumento& Retenciones() override { return *retenciones_; }
    RejillaDocumento& Facturas() override { return *facturas_; }
    void FocoARetenciones() override;
    void FocoAFacturas() override;
    QString Cuenta(CampoCuenta campo) const override;
    void MuestraCuenta(CampoCuenta campo, const QString& cuenta) override;
    void HabilitaCuenta(CampoCuenta campo, bool habilitada) override;
    void MuestraCajasCuenta(CampoCuenta campo, bool visibles) override;
    void FocoACuenta(CampoCuenta campo) override;
    void CreaCajasCuenta(const QString& mascara) override;
    bool PideClaveAutorizacion(const QString& folio) override;
    QString Localiza(const LocalizarCampos& campos) override;
    void EligeFormato() override;
    // The focus moved from inside a box's own leave waits until that leave is over.
    void Foco(const QString& control) override;

protected:
    bool AlCargar() override;
    void AlDescargar() override { logica_->Descarga(); }

    void Alta() override { logica_->Alta(); }
    void Otro() override { logica_->Alta(); }
    void Baja() override { logica_->EliminaRecibo(); }
    void Cambio() override { logica_->Cambio(); }
    void Inicio() override { logica_->Navega(Recibos::Navegacion::Primero); }
    void Anterior() override { logica_->Navega(Recibos::Navegacion::Anterior); }
    void Siguiente() override { logica_->Navega(Recibos::Navegacion::Siguiente); }
    void Fin() override { logica_->Navega(Recibos::Navegacion::Ultimo); }
    void Guardar() override { logica_->Guardar(); }

    void RejillaRecibeFoco() override { logica_->FG_GotFocus(); }
    void DespuesDeCambiarCelda(int ra, int ca, int r, int c) override { logica_->DespuesDeCambiarCelda(ra, ca, r, c); }
    void DespuesDeEditar(int r, int c) override { logica_->DespuesDeEditar(r, c); }
    void TeclaEnRejilla(int& tecla) override { logica_->TeclaEnRejilla(tecla); }
    void TeclaEnEdicion(int& tecla) override { logica_->TeclaEnEdicion(tecla); }
    void AntesDeBorrarRenglon(int r, bool& cancelar) override { logica_->AntesDeBorrarRenglon(r, cancelar); }

    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void conecta();
    QList<QLineEdit*>& cajas(CampoCuenta campo);
    const QList<QLineEdit*>& cajas(CampoCuenta campo) const;
    QLabel* nombreCuenta(CampoCuenta campo) const;
    void alSalir(const std::function<void()>& manejador);

    std::unique_ptr<RejillaDocumento> retenciones_, facturas_;
    std::unique_ptr<CapturaRecibo> logica_;
    bool saliendo_ = false;
};

} // namespace talvero
