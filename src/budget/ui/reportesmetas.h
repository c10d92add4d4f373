// The goals' report windows on the purchasing report window shape (budget/reportesmetas.h):
// frmMetasYActividadesReporte (the cost-centre box) and frmMetasYActividadesAvanceRep (the
// dates of the period, from the first of the year, and the cost-centre box).
#pragma once

#include "purchasing/ui/ventanareportecompras.h"

namespace talvero {

QList<DefinicionReporte> DefinicionesReportesMetas();

} // namespace talvero
