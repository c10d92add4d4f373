// frmCatAlmacen: the warehouses' printout, "Catálogo de ALMACENES" (the print buttons of the
// warehouses and of the destinations with an alternate budget item).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class frmCatAlmacen : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatAlmacen(QWidget* parent = nullptr) : VentanaImpresionCatalogo(Catalogos::CatAlmacen(), parent) {}
};

} // namespace talvero
