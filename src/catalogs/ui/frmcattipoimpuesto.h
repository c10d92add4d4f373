// frmCatTipoImpuesto: the tax types' printout, "Catálogo de TIPOS de IMPUESTOS" (menu TipoIMP2).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class frmCatTipoImpuesto : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatTipoImpuesto(QWidget* parent = nullptr)
        : VentanaImpresionCatalogo(Catalogos::CatTipoImpuesto(), parent)
    {
    }
};

} // namespace talvero
