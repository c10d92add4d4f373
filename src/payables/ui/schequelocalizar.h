// SChequeLocalizar, "Localizar Solicitud de Cheque" (menu mnusolcheque): a purchase-order folio
// typed and accepted (Enter presses Aceptar, the default button) opens the order in its window
// (the direct-order window, which opens its cheque request; the quotation order's window, which
// has none) without asking to print it again.
#pragma once

#include <QWidget>

namespace talvero {

class chameleonButton;
class sText;

class SChequeLocalizar : public QWidget {
    Q_OBJECT
public:
    explicit SChequeLocalizar(QWidget* parent = nullptr);

    sText* stxtFOLIO = nullptr;
    chameleonButton* btnACEPTAR = nullptr;
    chameleonButton* btnCancelar = nullptr;

    void btnACEPTAR_Click();

private:
    // Form_Load, as the window first shows: centred, the folio blank and in focus.
    void carga();
};

} // namespace talvero
