// frmCatTipoMoneda: the currencies' printout, "Catálogo de TIPOS DE MONEDAS" (menu TipoMon2).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanaimpresioncatalogo.h"

namespace talvero {

class frmCatTipoMoneda : public VentanaImpresionCatalogo {
    Q_OBJECT
public:
    explicit frmCatTipoMoneda(QWidget* parent = nullptr) : VentanaImpresionCatalogo(Catalogos::CatTipoMoneda(), parent)
    {
    }
};

} // namespace talvero
