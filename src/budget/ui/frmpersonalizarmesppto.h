// frmPersonalizarMesPpto ("Personalizar meses del presupuesto", menu frmPersonalizarMesPpto): the
// budget bound to income (budget/personalizacion.h): whether the company uses it, a row per month
// with the check cells Estatal and Federal (Space ticks them), and the users it does not apply
// to. Guardar writes them and reads the company's parameters again.
#pragma once

#include "budget/personalizacion.h"
#include "budget/ui/ventanacapturapresupuesto.h"

class QCheckBox;
class QLineEdit;

namespace talvero {

class frmPersonalizarMesPpto : public VentanaCapturaPresupuesto {
    Q_OBJECT
public:
    explicit frmPersonalizarMesPpto(QWidget* parent = nullptr);

    enum Columna { kMes, kEstatal, kFederal };

    QCheckBox* chkUsaPpto = nullptr;
    QLineEdit* txtUsuariosNO = nullptr;

    // The window's values as they stand.
    Personalizacion::MesesPresupuesto Capturados() const;

protected:
    bool GuardaRejilla() override;

private:
    void Consulta() override;
    Personalizacion::MesesPresupuesto leidos_;
};

} // namespace talvero
