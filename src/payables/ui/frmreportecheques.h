// frmReporteCheques ("Reporte de cheques"): the cheques of a date range by bank account, in
// summary, with their documents or with their invoices (payables/reportecheques.h), on the
// purchasing report window shape: the supplier and bank account segment boxes, the order and
// receipt lists and the form of the listing.
#pragma once

#include "purchasing/ui/ventanareportecompras.h"

namespace talvero {

// Its definition as it opens now (both dates today).
DefinicionReporte DefinicionReporteCheques();

} // namespace talvero
