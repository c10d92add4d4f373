// frmGeneraCheques: the window "Generación de cheques" (menu GENCHEQUES).
// The three windows that generate a payment with its journal entry, on one pattern:
//   frmGeneraCheques            "Generación de cheques" (GENCHEQUES): documents of one supplier paid by
//                               cheque or transfer;
//   frmCajaPagadoraReposicion   "Reposición de Caja Pagadora" (CAJAREPOSICION): paid cash-office days
//                               replenished by cheque or transfer to the cash office's account;
//   frmCadenasProductivasPagar  "Pago de Cadenas Productivas" (CADENAPRODPAGO): documents of live
//                               productive chains paid in one payment with a diary entry.
// VentanaGeneraPago holds what they share: the header (folio, date, entry type and number,
// accounting user, the bank's account in segment boxes), the folio box that shows a stored payment
// or prepares a new one, Nuevo, Generar (PagosGeneracion), Cancelar, Salir, and the document grid
// with its entry check (PagosRevision). What differs is one table (DiferenciasVentanaPago):
//
//   window         second account   cheque no., transfer,  lblNuevo  Rango  due date  grid    type
//                                   payee-account, payee
//   cheques        "Proveedor"      yes                    yes       yes    no        docs    "E" EGRESOS
//   replenishment  "Caja pagadora"  yes                    no        no     no        days    "E" EGRESOS
//   chain payment  none             no                     no        no     yes       docs    "D" DIARIO
//
// F3 in the first five boxes of the second account opens the account lookup (LocalizaCuenta) when
// the company uses the accounting link. The Tipo column takes "Orden de Compra", "Recibo Oficial",
// "OC Ant." or "RO Ant.", or their numbers 1 to 4 (the status bar says so), in place of a
// drop-down list.
#pragma once

#include "payables/pagos_generacion.h"
#include "payables/pagos_revision.h"

#include <QHash>
#include <QList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace talvero {

class chameleonButton;
class FlexGrid;
class RejillaPagos;
class sText;

struct DiferenciasVentanaPago {
    PagosGeneracion::ClasePago clase = PagosGeneracion::ClasePago::Cheque;
    const char* objeto = ""; // the window's object name, as the dispatcher knows it
    QString titulo;
    QString tipo, nombreTipo; // the entry type of a new payment
    QString segunda;          // caption of the second account; empty: none
    bool numeroBanco = true;  // cheque number, transfer and payee-account marks, payee
    bool marcaNuevo = true;   // lblNuevo
    bool rango = false;       // btnRango
    bool vence = false;       // txtFechaVen
    bool dias = false;        // the grids hold cash-office days (fg pending, fgPagados chosen)
    PagosRevision::MiembroRevision miembro = PagosRevision::MiembroRevision::GeneraCheques;
    QString pistaFolio;
};
const DiferenciasVentanaPago& DiferenciasVentanaDe(PagosGeneracion::ClasePago clase);

class VentanaGeneraPago : public QWidget {
    Q_OBJECT

public:
    ~VentanaGeneraPago() override;

    const DiferenciasVentanaPago& diferencias() const { return d_; }

    sText* txtFolio = nullptr;
    sText* txtFecha = nullptr;
    sText* txtFechaVen = nullptr; // chain payments
    sText* txtTipo = nullptr;
    QLabel* lblTipo = nullptr;
    sText* txtNumero = nullptr;
    sText* txtUsuario = nullptr;
    QList<QLineEdit*> txtCtaBanco;
    QLabel* lblCuentaBanco = nullptr;
    sText* txtCheque = nullptr;
    QCheckBox* chkTransferencia = nullptr;
    QCheckBox* chkParaAbono = nullptr;
    QList<QLineEdit*> txtCtaProveedor; // the supplier's or the cash office's account
    QLabel* lblCuentaProveedor = nullptr;
    sText* txtBeneficiario = nullptr;
    sText* txtConcepto = nullptr;
    FlexGrid* fg = nullptr;
    FlexGrid* fgPagados = nullptr; // replenishments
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
    // The account lookup of box `nivel` - 1 of the second account, under the segments typed in
    // the boxes before it (bound values, never text of the statement); the key chosen is typed
    // into the box followed by Enter.
    void LocalizaCuenta(int nivel, const QStringList& arriba);

    static constexpr int kFilasMinimas = 22;

protected:
    VentanaGeneraPago(PagosGeneracion::ClasePago clase, QWidget* parent);

    // What the grids of a class do differently (the documents' grid by default).
    virtual void vaciaRejillas();
    virtual void muestraRenglones(const QList<PagosGeneracion::RenglonPago>& renglones);
    virtual QList<PagosGeneracion::RenglonPago> renglonesPago() const;
    virtual void preparaNuevo() {}
    virtual void habilitaRejillas(bool habilitar);

    void sumaTotal();
    // Days grids: the day and its amount in two columns.
    FlexGrid* rejillaDias(const char* nombre);

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

    bool llenando_ = true;

private:
    void construye();
    void construyeRejillaDocumentos(QVBoxLayout* raiz);
    void ordenDeTabulacion();
    void conecta();
    void conectaRejillaDocumentos();
    void conectaCuenta(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco);
    void revisaSegmento(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco, int i);
    QString cuentaDe(const QList<QLineEdit*>& cajas) const;
    void muestraPago(const PagosGeneracion::PagoGuardado& c);
    void proponeCheque(bool transferencia);
    void cierraVentana();
    void nuevoPago();

    const DiferenciasVentanaPago& d_;
    QHash<QObject*, std::function<void()>> aceptaCaja_;
    bool activado_ = false;
    qint32 chequePropuesto_ = 0;
    RejillaPagos* rejilla_ = nullptr; // the documents' grid (not the replenishment's days)
};

class frmGeneraCheques : public VentanaGeneraPago {
    Q_OBJECT

public:
    explicit frmGeneraCheques(QWidget* parent = nullptr);
    void btnRango_Click();
};

} // namespace talvero
