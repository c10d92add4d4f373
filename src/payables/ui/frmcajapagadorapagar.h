// frmCajaPagadoraPagar: "Caja pagadora - Pagar" (menu option CAJAPAGAR), the documents the paying
// cash office paid on one day. Leaving the date shows the day saved (its documents in
// "Documentos pagados:") or lists the documents waiting at the cash office ("Documentos caja:",
// narrowed by kind, reference and name through Buscar). A document moves to the day's list by a
// double click or Enter on its row, and leaves it the same way (or Supr) after a question.
// Grabar saves the day (CajaPagadora::GuardaDia), Imprimir prints the day's list.
#pragma once

#include "payables/cajapagadora.h"

#include <QWidget>

class QComboBox;
class QLabel;

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

class frmCajaPagadoraPagar : public QWidget {
    Q_OBJECT

public:
    explicit frmCajaPagadoraPagar(QWidget* parent = nullptr);
    ~frmCajaPagadoraPagar() override;

    sText* txtFecha = nullptr;
    QComboBox* txtTipo = nullptr;
    sText* txtNUMERO = nullptr;
    sText* txtBeneficiario = nullptr;
    chameleonButton* btnBuscar = nullptr;
    FlexGrid* fg = nullptr;
    FlexGrid* fgPagados = nullptr;
    QLabel* lblTotal = nullptr;
    chameleonButton* btnNuevo = nullptr;
    chameleonButton* btnGrabar = nullptr;
    chameleonButton* btnImprimir = nullptr;
    chameleonButton* btnSalir = nullptr;

    QSize sizeHint() const override { return {980, 720}; }

    static constexpr int kFilasMinimas = 22;

    // ---- Handlers (public for the tests that drive the window) ----
    void LimpiarCampos();
    void HabilitarControles(bool habilitar);
    void CargaDocumentos();
    void AgregaDocumento(int renglon);
    void txtFecha_Salir();
    void btnNuevo_Click();
    void btnGrabar_Click();
    void btnImprimir_Click();
    void fg_DblClick();
    void fgPagados_DblClick();

private:
    void construye();
    // One of the two document lists: not typed in, chosen by rows.
    static FlexGrid* rejillaDocumentos(QWidget* padre, const QString& nombre);
    static QList<CajaPagadora::Documento> documentosDe(const FlexGrid* g);
    static CajaPagadora::Documento documentoDe(const FlexGrid* g, int renglon);
    static void escribe(FlexGrid* g, int renglon, const CajaPagadora::Documento& d);
    static void llena(FlexGrid* g, const QList<CajaPagadora::Documento>& l);
    void sumaTotal();

    bool llenando_ = true;
    bool guardado_ = false; // the day shown was loaded as a saved day
};

} // namespace talvero
