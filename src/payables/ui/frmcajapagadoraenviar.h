// frmCajaPagadoraEnviar: the window "Caja pagadora" (menu CAJAENTREGAR).
// frmCadenasProductivas: the window "Cadenas productivas" (menu CADENAPROD).
// frmCajaPagadoraEnviar: "Caja pagadora" (menu option CAJAENTREGAR), the numbered dispatch
// lists of payable documents sent to the paying cash office; and its twin frmCadenasProductivas:
// "Cadenas productivas" (CADENAPROD), the lists uploaded to a productive chain, with a due date.
// One class: what differs is CajaPagadora::DiferenciasDe. The folio box shows a stored list
// (locked, "* * CANCELADO * *" when cancelled) or, on a number without a list, starts a new one;
// the grid's documents are checked as they are typed (RejillaPagos); Grabar saves a new list
// (CajaPagadora::GuardaLista) and goes on to the next folio; Cancelar cancels the list shown.
//
// The Tipo column takes "Orden de Compra", "Recibo Oficial", "OC Ant." or "RO Ant.", or their
// numbers 1 to 4, in place of a drop-down list.
#pragma once

#include "payables/cajapagadora.h"

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class FlexGrid;
class RejillaPagos;
class sText;

class frmCajaPagadoraEnviar : public QWidget {
    Q_OBJECT

public:
    explicit frmCajaPagadoraEnviar(QWidget* parent = nullptr);
    ~frmCajaPagadoraEnviar() override;

    sText* txtFolio = nullptr;
    sText* txtFecha = nullptr;
    sText* txtFechaVence = nullptr; // chains only
    FlexGrid* fg = nullptr;
    QLabel* lblTotal = nullptr;
    QLabel* lblCancelado = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGrabar = nullptr;
    chameleonButton* btnCancelar = nullptr;
    chameleonButton* btnSalir = nullptr;

    QSize sizeHint() const override { return {900, 640}; }

    // ---- Handlers (public for the tests that drive the window) ----
    qint32 BuscaUltimo();
    void LimpiarCampos();
    void HabilitarControles(bool habilitar);
    void txtFolio_Salir();
    void btnNuevo_Click();
    void btnGrabar_Click();
    void btnCancelar_Click();

protected:
    frmCajaPagadoraEnviar(CajaPagadora::ClaseLista clase, QWidget* parent);

private:
    void construye();
    void siguienteLista();

    CajaPagadora::ClaseLista clase_;
    RejillaPagos* rejilla_ = nullptr;
    bool llenando_ = true;
    bool nueva_ = true; // a new list is being captured
};

class frmCadenasProductivas : public frmCajaPagadoraEnviar {
    Q_OBJECT

public:
    explicit frmCadenasProductivas(QWidget* parent = nullptr);
};

} // namespace talvero
