// frmCatUnidadINV: the window "Catálogo de UNIDADES de MEDIDA" (menu UNIDINV2).
// The printouts of the groupers, FrmCatAgrupProducto "Catálogo de AGRUPADORES DE PRODUCTOS"
// (menu AGRUPP2), and of the units, frmCatUnidadINV "Catálogo de UNIDADES de MEDIDA" (menu
// UNIDINV2); each is also opened by its maintenance window's print button.
#pragma once

#include "catalogs/catalogos_definiciones.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class FrmCatAgrupProducto : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit FrmCatAgrupProducto(QWidget* parent = nullptr)
        : VentanaImpresionCatalogo(Catalogos::CatAgrupProducto(), parent)
    {
    }
};

class frmCatUnidadINV : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatUnidadINV(QWidget* parent = nullptr) : VentanaImpresionCatalogo(Catalogos::CatUnidadINV(), parent) {}
};

} // namespace talvero
