// frmALMACEN: the warehouses, "Mantenimiento a ALMACENES" (menu Inventario1); its print
// button opens frmCatAlmacen.
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmALMACEN : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmALMACEN(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::Almacen(), parent) {}
};

} // namespace talvero
