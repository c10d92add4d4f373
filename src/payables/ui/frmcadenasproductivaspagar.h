// frmCadenasProductivasPagar: "Pago de Cadenas Productivas" (menu option CADENAPRODPAGO). Pays in
// one payment, with a diary entry ("D", "DIARIO") and a due date, the documents that stand unpaid
// on live productive-chain lists, on the generation windows' pattern (VentanaGeneraPago): the
// grid takes each document by kind, year and the reference it has on its list.
#pragma once

#include "payables/ui/frmgeneracheques.h"

namespace talvero {

class frmCadenasProductivasPagar : public VentanaGeneraPago {
    Q_OBJECT

public:
    explicit frmCadenasProductivasPagar(QWidget* parent = nullptr)
        : VentanaGeneraPago(PagosGeneracion::ClasePago::Cadena, parent)
    {
    }
};

} // namespace talvero
