// frmMetasYActividades ("Metas y actividades", menu METASYACT): the goals of a cost centre and
// the activities of each, typed in one grid under the centre's first segment (budget/metas.h).
// A row with activity 0 (or none) is the goal itself; Guardar writes the whole list.
#pragma once

#include "budget/ui/ventanametascentro.h"

namespace talvero {

class frmMetasYActividades : public VentanaMetasCentro {
    Q_OBJECT
public:
    explicit frmMetasYActividades(QWidget* parent = nullptr);

protected:
    bool Editable(int renglon, int columna) const override;
    bool GuardaRejilla() override;
    bool MuestraLeidos() override;
};

} // namespace talvero
