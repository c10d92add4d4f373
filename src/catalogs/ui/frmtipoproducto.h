// frmTipoProducto: the product genres, "Mantenimiento a GENEROS de PRODUCTOS" (menu GENEROS1).
#pragma once

#include "catalogs/catalogos_definiciones.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmTipoProducto : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmTipoProducto(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::TipoProducto(), parent) {}
};

} // namespace talvero
