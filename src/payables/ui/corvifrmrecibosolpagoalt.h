// CorvifrmReciboSolPagoAlt: the official receipt window ("RECIBO OFICIAL", menu option
// mnuCapturaSolicPago). A document window (controls/ui/ventanadocumento.h) whose rules all live in
// CapturaRecibo (payables/recibocaptura.h): this class lays the controls out under the names the
// logic uses and forwards every event to the logic routine named after it; what it shares with the
// road board's window is VentanaReciboOficialCon (payables/ui/ventanarecibooficial.h).
#pragma once

#include "payables/recibocaptura.h"
#include "payables/ui/ventanarecibooficial.h"

#include <QList>
#include <memory>

class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace talvero {

class FlexGrid;

class CorvifrmReciboSolPagoAlt : public VentanaReciboOficialCon<VentanaRecibo> {
    Q_OBJECT

public:
    explicit CorvifrmReciboSolPagoAlt(QWidget* parent = nullptr);
    ~CorvifrmReciboSolPagoAlt() override;

    CapturaRecibo& Logica() { return *logica_; }

    // txtDato 6 to 8 are not used here.
    QComboBox* cboTipo = nullptr;
    QList<QLineEdit*> txtCtaProveedor, txtCtaGastosXComprobar, txtCtaIVA;
    QLineEdit* txtImporteIVA = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdRetenciones = nullptr;
    QPushButton* cmdFacturas = nullptr;
    QPushButton* btnIMPRIMIR = nullptr;
    QWidget* fraPrincipal = nullptr; // the folio and the header
    QGroupBox* fraControl = nullptr; // "Control Presupuestal": the budget lines and their buttons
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
    QString Localiza(const LocalizarCampos& campos) override;
    void EligeFormato() override;

protected:
    bool AlCargar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void construyeEncabezado(QVBoxLayout* raiz);
    void construyeRenglones(QVBoxLayout* raiz);
    void construyeRetenciones(QVBoxLayout* raiz);
    void construyeFacturas(QVBoxLayout* raiz);
    void colocaPanel(QVBoxLayout* raiz, QGroupBox* panel, QVBoxLayout* cuerpo, QHBoxLayout* pie,
                     const QString& rotuloTotal, const QString& total);
    void conecta();
    // The header boxes and the budget lines that cannot be entered yet stand out of Tab (a click
    // still reaches them).
    void cajasEnTab();
    QList<QLineEdit*>& cajas(CampoCuenta campo);
    const QList<QLineEdit*>& cajas(CampoCuenta campo) const;
    QLabel* nombreCuenta(CampoCuenta campo) const;

    std::unique_ptr<RejillaDocumento> retenciones_, facturas_;
    std::unique_ptr<CapturaRecibo> logica_;
};

} // namespace talvero
