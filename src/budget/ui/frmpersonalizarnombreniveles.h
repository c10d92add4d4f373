// frmPersonalizarNombreNiveles ("Personalizar nombres de niveles", menu
// frmPersonalizarNombreNiveles): the names of the levels of the account code (nine) and of the
// cost-centre code (five), a row each with the characters of the level when the session knows
// the code's structure, and the level whose name stands for deeper accounts
// (budget/personalizacion.h). Guardar writes them; the session shows them from the next login.
#pragma once

#include "budget/personalizacion.h"
#include "budget/ui/ventanacapturapresupuesto.h"

class QLineEdit;

namespace talvero {

class frmPersonalizarNombreNiveles : public VentanaCapturaPresupuesto {
    Q_OBJECT
public:
    explicit frmPersonalizarNombreNiveles(QWidget* parent = nullptr);

    enum Columna { kNivel, kCaracteres, kNombre };
    // Rows 1 to 9 the account's levels, 10 to 14 the cost centre's.
    static constexpr int kPrimerCCosto = Personalizacion::kNivelesCuenta + 1;

    QLineEdit* txtNivelImprimir = nullptr;

    Personalizacion::NombresNiveles Capturados() const;

protected:
    bool GuardaRejilla() override;

private:
    void Consulta() override;
    Personalizacion::NombresNiveles leidos_;
};

} // namespace talvero
