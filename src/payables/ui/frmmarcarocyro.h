// The four daily lists of exercised and paid documents (payables/marcas.h): one window class,
// made for one list, under the list's own window name and caption (frmMarcarEjercidoOCyRO,
// frmMarcarPagoOCyRO, frmMarcarEjercidoOCyROCancela, frmMarcarPagoOCyROCancela). The date box
// loads the day's list into the grid on leaving; each row is a kind (typed as its text or its
// number, 1 order, 2 receipt) and the folio, checked on Enter; Procesar saves the day, Imprimir
// prints it, Cerrar closes.
#pragma once

#include "payables/marcas.h"

#include <QDate>
#include <QWidget>

namespace talvero {

class chameleonButton;
class FlexGrid;
class sText;

class frmMarcarOCyRO : public QWidget {
    Q_OBJECT

public:
    explicit frmMarcarOCyRO(Marcas::Lista lista, QWidget* parent = nullptr);

    sText* txtFecha = nullptr;
    FlexGrid* fg = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnIMPRIMIR = nullptr;
    chameleonButton* btnCERRAR = nullptr;

    QSize sizeHint() const override { return {900, 600}; }

    // ---- Handlers (public for the tests that drive the window) ----
    // Leaving the date box: loads the day (false: no date, the focus stays).
    bool txtFecha_LostFocus();
    void btnPROCESAR_Click();
    void btnIMPRIMIR_Click();
    void LimpiaGrid();
    bool cambiado() const { return cambiado_; }

    static constexpr int kFilasMinimas = 22;

private:
    void construye();
    void conecta();
    QList<PagosRevision::FilaPago> filas() const;
    void escribeFila(int renglon, const PagosRevision::FilaPago& f);
    void validaCelda(int renglon, int columna, bool& cancelar);
    void teclaEnRejilla(int& tecla);
    void borraRenglon();
    bool fechaValida(QDate& fecha);
    void cierra();

    Marcas::Lista lista_;
    const Marcas::Definicion& def_;
    QList<PagosRevision::FilaPago> cargadas_;
    QDate fechaCargada_;
    bool cambiado_ = false;
    bool llenando_ = false;
};

} // namespace talvero
