// frmMetasYActividadesAvance ("Avance de metas y actividades", menu AVANCEMETASYACT): the
// progress of each quarter of the goals and activities of a cost centre. Only the quarter the
// company opens to capture (its "Trimestre a capturar avance") takes text; the others show what
// was captured. The blocked quarter of requests and requisitions reads the goals' progress.
#pragma once

#include "budget/ui/ventanametascentro.h"

class QLabel;

namespace talvero {

class frmMetasYActividadesAvance : public VentanaMetasCentro {
    Q_OBJECT
public:
    explicit frmMetasYActividadesAvance(QWidget* parent = nullptr);

    QLabel* lblTrimestre = nullptr;
    int Trimestre() const { return trimestre_; }

protected:
    bool Editable(int renglon, int columna) const override;
    bool GuardaRejilla() override;
    bool MuestraLeidos() override;

private:
    int trimestre_ = 0;
};

} // namespace talvero
