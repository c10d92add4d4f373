// Formato_SolMat, "Formato de solicitud de materiales": the designer of the request's print
// layouts (".SOL" files of the program folder), the layout designer with the request's field
// table. Its column hints go to the main window's status bar.
#pragma once

#include "core/ui/frmdisenadorformato.h"

namespace talvero {

class Formato_SolMat : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_SolMat(QWidget* parent = nullptr);
};

} // namespace talvero
