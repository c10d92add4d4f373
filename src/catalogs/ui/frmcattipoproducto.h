// frmCatTipoProducto: the genres' printout, "Catálogo de GENEROS DE PRODUCTOS" (menu GENEROS2,
// and the print button of the genres window).
#pragma once

#include "catalogs/catalogos_definiciones.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class frmCatTipoProducto : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatTipoProducto(QWidget* parent = nullptr)
        : VentanaImpresionCatalogo(Catalogos::CatTipoProducto(), parent)
    {
    }
};

} // namespace talvero
