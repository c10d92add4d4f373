// frmUNIDADINV: the window "Mantenimiento a UNIDADES de MEDIDA de INVENTARIOS" (menu UNIDINV1).
// frmAgrupProducto: the product groupers, "Mantenimiento a AGRUPADORES de PRODUCTOS" (menu
// AGRUPP1), and frmUNIDADINV: the units of measure, "Mantenimiento a UNIDADES de MEDIDA de
// INVENTARIOS" (menu UNIDINV1), read again each time it becomes the active window.
#pragma once

#include "catalogs/catalogos_definiciones.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmAgrupProducto : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmAgrupProducto(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::AgrupProducto(), parent) {}
};

class frmUNIDADINV : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmUNIDADINV(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::UnidadINV(), parent) {}
};

} // namespace talvero
