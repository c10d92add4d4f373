// frmPartidasAlternas: destinations with an alternate budget item, "Mantenimiento a Partidas
// Alternas en Destinos" (menu Inventario9); its print button opens the warehouses' printout.
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmPartidasAlternas : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmPartidasAlternas(QWidget* parent = nullptr)
        : VentanaCatalogoRejilla(Catalogos::PartidasAlternas(), parent)
    {
    }
};

} // namespace talvero
