// frmCatTipoOrigenDestino: the origins and destinations' printout, "Catálogo de Tipos de
// ORIGENES/DESTINOS" (the print button of their window).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class frmCatTipoOrigenDestino : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatTipoOrigenDestino(QWidget* parent = nullptr)
        : VentanaImpresionCatalogo(Catalogos::CatTipoOrigenDestino(), parent)
    {
    }
};

} // namespace talvero
