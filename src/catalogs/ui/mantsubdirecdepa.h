// MantSubDirecDepa: the sub-directorates, "Mantenimiento a SUBDIRECCIONES" (menu SUBDIR): the
// directorate's key (its name shown), the sub-directorate's key, name and head, and five
// buttons in place of a record toolbar. The rules are the logic's (catalogs/subdirecciones.h).
#pragma once

#include "catalogs/subdirecciones.h"
#include "catalogs/ui/ventanaunidad.h"

namespace talvero {

class chameleonButton;

class MantSubDirecDepa : public VentanaUnidadDe<Subdirecciones> {
    Q_OBJECT
public:
    explicit MantSubDirecDepa(QWidget* parent = nullptr);

    void HabilBoton(int modo);
    void BorrarCajas(bool conDireccion);

    sText* NombreDire = nullptr;
    sText* ClaveSubDire = nullptr;
    sText* NombreSubDire = nullptr;
    sText* TitularDire = nullptr;
    chameleonButton* btnGuardar = nullptr;
    chameleonButton* btnCambio = nullptr;
    chameleonButton* btnBaja = nullptr;
    chameleonButton* sButton5 = nullptr;
    chameleonButton* btnCerrar = nullptr;

private:
    CajasDe<PantallaSubdireccion> cajasDeTexto() const;
    void lee() override;
    void muestra() override;
};

} // namespace talvero
