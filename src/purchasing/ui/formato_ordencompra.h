// Formato_OrdenCompra, "Formato de orden de compra": the designer of the purchase order's print
// layouts (".ORD" files of the program folder), the layout designer with the order's field
// table (codes 00 to 99). Its column hints go to the main window's status bar.
#pragma once

#include "core/ui/frmdisenadorformato.h"

namespace talvero {

class Formato_OrdenCompra : public FrmDisenadorFormato {
    Q_OBJECT
public:
    explicit Formato_OrdenCompra(QWidget* parent = nullptr);

    // The order designer's name for reading a layout into the grid.
    void CargaArchivo(const QString& nombre) { CargarArchivo(nombre); }
};

} // namespace talvero
