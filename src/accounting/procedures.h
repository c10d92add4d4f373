// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

#include <QString>

namespace talvero {

namespace db {
class Connection;
}

void registerAccountingProcedures();
// True when the company holds its commitments without VAT (PAR_SepararIVA 1): an order then
// commits, releases and reports its amounts before tax, otherwise its totals.
bool SeparaIVA(db::Connection& cnn);
// What an order line (alias D of COM_OrdenCOMPRAD) commits, as an SQL expression: its amount
// (before tax when sinIVA) less what the cancellation of its pending part released; the
// statement joins the cancellation row with kUneCancelacionRenglon after D.
QString ImporteComprometidoRenglon(bool sinIVA);
inline constexpr char kUneCancelacionRenglon[] =
    "LEFT JOIN COM_OrdenCompraD_DatosCancel X ON X.SMSC_FolioORC = D.SMSC_FolioORC AND X.ORDC_Renglon = D.ORDC_Renglon";
// The journal postings' own (procedures_polizas.cpp): the line sources of the posting windows and
// the paid mark, commitment report and commitment release of purchase orders.
void registraProcedimientosPolizas();

} // namespace talvero
