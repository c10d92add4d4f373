// frmTipoMoneda: the currencies, "Mantenimiento a TIPOS DE MONEDAS" (menu TipoMon1), with one
// base currency; its print button opens frmCatTipoMoneda (TipoMon2).
#pragma once

#include "catalogs/catalogos_generales.h"
#include "catalogs/ui/ventanacatalogorejilla.h"

namespace talvero {

class frmTipoMoneda : public VentanaCatalogoRejilla {
    Q_OBJECT
public:
    explicit frmTipoMoneda(QWidget* parent = nullptr) : VentanaCatalogoRejilla(Catalogos::TipoMoneda(), parent) {}
};

} // namespace talvero
