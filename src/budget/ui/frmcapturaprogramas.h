// frmCapturaProgramas ("Catálogo de programas", menu mnuCatalogoProgramas): the programs, their
// sub-programs with the cost-centre code of each, and the works of a sub-program, in one grid
// (budget/programas.h). A row with sub-program 0 (or none) is a program, one with work 0 a
// sub-program. Guardar writes the whole catalog; a purchase order's additional data lists them.
#pragma once

#include "budget/programas.h"
#include "budget/ui/ventanacapturapresupuesto.h"

namespace talvero {

class frmCapturaProgramas : public VentanaCapturaPresupuesto {
    Q_OBJECT
public:
    explicit frmCapturaProgramas(QWidget* parent = nullptr);
    void Consulta() override;

protected:
    bool Editable(int renglon, int columna) const override;
    bool GuardaRejilla() override;

private:
    QList<Programas::Renglon> leidos_;
};

} // namespace talvero
