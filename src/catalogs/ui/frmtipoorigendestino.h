// frmTipoOrigenDestino: origins and destinations of stock movements, "Mantenimineto de Tipos de
// ORIGENES/DESTINOS" (menu Inventario3); its print button opens frmCatTipoOrigenDestino.
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmTipoOrigenDestino : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmTipoOrigenDestino(QWidget* parent = nullptr)
        : VentanaCatalogoRejilla(Catalogos::TipoOrigenDestino(), parent)
    {
    }
};

} // namespace talvero
