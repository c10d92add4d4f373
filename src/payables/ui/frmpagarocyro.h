// frmPagarOCyRO, "Pagar ordenes de compra y recibos oficiales" (menu PAGAROCYRO): the date range
// and entry type of the posted journal entries whose concepts name the orders to mark paid and
// the receipts to mark exercised (payables/pagarocyro.h); the Proceso frame shows the entry and
// the document being marked while the run goes.
#pragma once

#include "payables/pagarocyro.h"

#include <QWidget>

class QLabel;

namespace talvero {

class chameleonButton;
class sText;

class frmPagarOCyRO : public QWidget {
    Q_OBJECT
public:
    explicit frmPagarOCyRO(QWidget* parent = nullptr);

    sText* txtFechaIni = nullptr;
    sText* txtFechaFin = nullptr;
    sText* txtTipoPoliza = nullptr;
    QLabel* lblTipo = nullptr;
    QLabel* lblFechaPoliza = nullptr;
    QLabel* lblTipoPoliza = nullptr;
    QLabel* lblNoPoliza = nullptr;
    QLabel* lblTipoDoc = nullptr;
    QLabel* lblNoDoc = nullptr;
    chameleonButton* btnPROCESAR = nullptr;
    chameleonButton* btnCERRAR = nullptr;

    // The type box on leaving: false keeps the focus in it.
    bool txtTipoPoliza_LostFocus();
    // The run; a second click while it runs does nothing.
    PagarOCyRO::Resultado btnPROCESAR_Click();

private:
    // Form_Load, as the window first shows: today's range, the usual type, the focus on the start.
    void carga();

    bool corriendo_ = false;
};

} // namespace talvero
