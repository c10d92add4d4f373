// frmGeneraCheques: "Generación de cheques" (menu option GENCHEQUES). Pays payable documents of
// one supplier from one bank account by cheque or transfer: the header (folio, date, entry type
// and number, accounting user, the bank's and the supplier's accounts in segment boxes, cheque
// number, payee, concept) over the grid of documents, each checked as it is typed
// (PagosRevision). Generar stores the cheque and posts its entry (PagosGeneracion), Cancelar
// cancels the cheque shown and releases what it marked, Rango posts again the entries of the
// cheques of a date range, Nuevo starts the next cheque.
//
// The Tipo column takes "Orden de Compra", "Recibo Oficial", "OC Ant." or "RO Ant.", or their
// numbers 1 to 4 (the status bar says so), in place of a drop-down list.
#pragma once

#include "payables/pagos_generacion.h"
#include "payables/pagos_revision.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace talvero {

class chameleonButton;
class FlexGrid;
class RejillaPagos;
class sText;

class frmGeneraCheques : public QWidget {
    Q_OBJECT

public:
    explicit frmGeneraCheques(QWidget* parent = nullptr);
    ~frmGeneraCheques() override;

    sText* txtFolio = nullptr;
    sText* txtFecha = nullptr;
    sText* txtTipo = nullptr;
    QLabel* lblTipo = nullptr;
    sText* txtNumero = nullptr;
    sText* txtUsuario = nullptr;
    QList<QLineEdit*> txtCtaBanco;
    QLabel* lblCuentaBanco = nullptr;
    sText* txtCheque = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QCheckBox* chkParaAbono = nullptr;
    QList<QLineEdit*> txtCtaProveedor;
    QLabel* lblCuentaProveedor = nullptr;
    sText* txtBeneficiario = nullptr;
    sText* txtConcepto = nullptr;
    FlexGrid* fg = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblNuevo = nullptr;
    QLabel* lblCancelado = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGenerar = nullptr;
    chameleonButton* btnRango = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* btnSalir = nullptr;

    QSize sizeHint() const override { return {1040, 700}; }

    // ---- Handlers (public for the tests that drive the window) ----
    qint32 BuscaUltimo();
    void LimpiarCampos();
    void HabilitarControles(bool habilitar);
    void txtTipo_Modificado();
    void txtFolio_Salir();
    void btnNuevo_Click();
    void btnGenerar_Click();
    void btnCancelar_Click();
    void btnRango_Click();

    static constexpr int kFilasMinimas = 22;

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construye();
    void conecta();
    void conectaCuenta(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco);
    void revisaSegmento(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco, int i);
    QString cuentaDe(const QList<QLineEdit*>& cajas) const;
    void muestraCheque(const PagosGeneracion::ChequeGuardado& c);
    void proponeCheque(bool transferencia);
    void enfoca(QWidget* w);

    QHash<QObject*, std::function<void()>> aceptaCaja_;
    RejillaPagos* rejilla_ = nullptr;
    bool llenando_ = true;
    bool activado_ = false;
    qint32 chequePropuesto_ = 0;
};

} // namespace talvero
