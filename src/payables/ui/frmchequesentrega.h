// frmChequesEntregaProv: the window "Cheques entregados al proveedor" (menu CHENTREGADOSPROV).
// frmChequesEntregaCaja: the window "Cheques entregados a caja" (menu CHENTREGADOSCAJA).
// The two hand-over windows of generated cheques (payables/entregacheques.h), one class made with
// the delivery it serves (the dispatcher opens each by its name):
//   frmChequesEntregaCaja  "Cheques entregados a caja": numbered lists of generated cheques
//                          handed to the cashier (folio, date, cancel, printout to sign);
//   frmChequesEntregaProv  "Cheques entregados al proveedor": the cheques at the cashier
//                          delivered to the suppliers on a day (reopened and saved again).
// The upper grid lists the cheques that can be added (Buscar loads it with the filters); a double
// click or Enter on one of its rows adds the cheque to the lower grid, the list being made; a
// double click or Enter on a row of the lower grid asks and takes it off.
#pragma once

#include "payables/entregacheques.h"

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

class frmChequesEntrega : public QWidget {
    Q_OBJECT

public:
    frmChequesEntrega(EntregaCheques::Entrega entrega, QWidget* parent = nullptr);

    sText* txtFolio = nullptr; // cashier window only
    QLabel* lblCancelado = nullptr;
    sText* txtFecha = nullptr;
    sText* txtTipo = nullptr;
    QLabel* lblTipo = nullptr;
    sText* txtNUMERO = nullptr;
    sText* txtCheque = nullptr;
    sText* txtConcepto = nullptr;
    sText* txtBeneficiario = nullptr;
    chameleonButton* btnBuscar = nullptr;
    FlexGrid* fg = nullptr;
    FlexGrid* fgEntregados = nullptr;
    QLabel* lblTotal = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGrabar = nullptr;
    chameleonButton* btnCancelar = nullptr; // cashier window only
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnSALIR = nullptr;

    QSize sizeHint() const override { return {980, 680}; }

    // ---- Handlers (public for the tests that drive the window) ----
    void LimpiarCampos();
    void HabilitarControles(bool habilitar);
    // Loads fg: the generated cheques (cashier) or those at the cashier (suppliers).
    void btnBUSCAR_Click();
    void AgregaCheque(int renglon);
    void QuitaCheque(int renglon);
    void txtFolio_LostFocus();
    void txtFecha_LostFocus();
    void btnNuevo_Click();
    void btnGrabar_Click();
    void btnCancelar_Click();
    void btnIMPRIMIR_Click();

    static constexpr int kFilasMinimas = 22;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void construye();
    void conecta();
    void llenaRejilla(FlexGrid* rejilla, const QList<EntregaCheques::Renglon>& renglones);
    void escribeRenglon(FlexGrid* rejilla, int renglon, const QStringList& celdas);
    void vaciaRejilla(FlexGrid* rejilla);
    QList<EntregaCheques::Renglon> entregados() const;
    void sumaTotal();
    void quitaDeEntregados(const QList<qint32>& folios);
    void nuevaLista();
    void cierra();

    const EntregaCheques::Entrega entrega_;
    const EntregaCheques::DiferenciasEntrega& d_;
    bool cargando_ = false;
    bool mostrada_ = false; // a stored list is shown (cashier window)
    bool activado_ = false;
};

} // namespace talvero
