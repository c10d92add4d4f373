// The two windows over the goals of one cost centre (the goals and activities, their progress):
// the centre's box above the grid, and the goals read for the centre typed, which the save
// compares with what is stored.
#pragma once

#include "budget/metas.h"
#include "budget/ui/ventanacapturapresupuesto.h"

class QLineEdit;

namespace talvero {

class VentanaMetasCentro : public VentanaCapturaPresupuesto {
    Q_OBJECT
public:
    VentanaMetasCentro(const QString& titulo, QList<ColumnaCaptura> columnas, QWidget* parent = nullptr);

    QLineEdit* txtCentroCOSTO = nullptr;
    // Lists the goals of the centre typed (the box's Enter); typed changes of another centre
    // are dropped only on the clerk's word.
    void Consulta() override;
    QString Centro() const { return centro_; }

protected:
    // Shows leidos() in the grid; false when there is nothing to show.
    virtual bool MuestraLeidos() = 0;
    const QList<Metas::Renglon>& leidos() const { return leidos_; }
    // False (and says so) while no centre has been listed.
    bool HayCentro() const;
    void showEvent(QShowEvent* e) override;

private:
    QString centro_;
    QList<Metas::Renglon> leidos_;
};

} // namespace talvero
