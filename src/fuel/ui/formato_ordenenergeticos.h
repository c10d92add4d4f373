// Formato_OrdenEnergeticos, "Formato de orden de energéticos": the designer of the fuel order's
// print layouts (".OEN" files of the program folder), the layout designer with the fuel order's
// field table. Its column hints go to the main window's status bar.
#pragma once

#include "core/ui/frmdisenadorformato.h"

namespace talvero {

class Formato_OrdenEnergeticos : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_OrdenEnergeticos(QWidget* parent = nullptr);
};

} // namespace talvero
