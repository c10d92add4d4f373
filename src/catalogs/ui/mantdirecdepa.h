// MantDirecDepa: the directorates and their departments, "Mantenimiento a DIRECCIONES y
// DEPARTAMENTOS" (menu DIRECCDEPA): the directorate's key, name, director and ledger account,
// "NO validar en Contabilidad", the departments in the grid FG (key = the cost centre's
// digits, name, responsible person, function) and the record toolbar. The rules are the
// logic's (catalogs/direcciones.h).
#pragma once

#include "catalogs/direcciones.h"
#include "catalogs/ui/ventanaunidad.h"

class QCheckBox;
class QLabel;

namespace talvero {

class BtnBarra;
class FlexGrid;

class MantDirecDepa : public VentanaUnidadDe<DireccionesDepartamentos> {
    Q_OBJECT
public:
    explicit MantDirecDepa(QWidget* parent = nullptr);

    sText* NombreDire = nullptr;
    sText* TitularDire = nullptr;
    sText* txtCuentaMayor = nullptr;
    QLabel* lblNOMCTAS = nullptr;
    QCheckBox* sCheck1 = nullptr;
    FlexGrid* FG = nullptr;
    QLabel* Tregistros = nullptr;
    BtnBarra* BtnBarra1 = nullptr;

    // The next cell of the grid (Enter): the next column, or column 0 of the next row.
    void SiguienteCelda();

private:
    void conecta();
    void lee() override;
    void muestra() override;
    bool puedeCerrar() override;
    void cargaClave();
    CajasDe<PantallaDireccion> cajasDeTexto() const;

    QWidget* zonaCuenta_ = nullptr;
    QLabel* etiquetaCuenta_ = nullptr;
    QString claveCargada_;
};

} // namespace talvero
