// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

#include "core/db/recordset.h"
#include "core/servicios/decimal.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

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

// One row of the commitment report (COM_CorviReporteCompromiso) of the documents of `origen`
// ("OC" orders, "RO" official receipts, "OB" works): from the values program, sub-program,
// account name, account, cost centre, document date, entry day, folio, entry number or document
// text, budget item, beneficiary or concept, amount committed, amount exercised, month, yearly
// budget, has-entry flag (works: 0 a commitment, 1 an exercise), coupled-account flag; further
// values are not read. What COM_Corvi_ActualizaReporteCompromiso and its twins run.
db::Recordset ActualizaReporteCompromiso(db::Connection& cnn, const QVariantList& valores, const QString& origen);

// Adds an amount (negative: takes it away) to one committed-budget row of `tabla`, the row
// `condicion` finds with the key values `llave` (of the columns `columnas`, in order), creating
// it when missing; a row another workstation creates meanwhile is added to instead. The
// statement adds to what the row holds when it runs, so nothing another workstation commits
// meanwhile is lost.
void SumaComprometido(db::Connection& cnn, const QString& tabla, const QString& condicion, const QStringList& columnas,
                      const QVariantList& llave, const Decimal& importe);

} // namespace talvero
