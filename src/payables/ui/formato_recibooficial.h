// Formato_ReciboOficial, "Formato de Recibos Oficiales": the designer of the official receipt's
// print layouts (".ROF" files of the program folder), the layout designer with the receipt's
// field table. Its column hints go to the main window's status bar.
#pragma once

#include "core/ui/frmdisenadorformato.h"

namespace talvero {

class Formato_ReciboOficial : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_ReciboOficial(QWidget* parent = nullptr);
};

} // namespace talvero
