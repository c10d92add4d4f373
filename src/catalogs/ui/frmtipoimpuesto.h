// FrmTipoImpuesto: the tax types, "Mantenimiento a TIPOS DE IMPUESTOS" (menu TipoIMP1); its print
// button opens frmCatTipoImpuesto (TipoIMP2).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class FrmTipoImpuesto : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit FrmTipoImpuesto(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::TipoImpuesto(), parent) {}
};

} // namespace talvero
