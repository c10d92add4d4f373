// The accounting area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h). The program and the area's tests call registerAccountingProcedures()
// once at start, after registerCoreProcedures().
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QString>
#include <QVariantList>

namespace talvero {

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

// The one body of the commitment-report procedures (COM_Corvi_ActualizaReporteCompromiso and its
// forms): one row of COM_CorviReporteCompromiso for a document of `origen` ("OC", "RO") from the
// values program, sub-program, account name, account, cost centre, document date, entry day,
// folio, entry number, budget item, beneficiary, amount committed, amount exercised, month,
// yearly budget, has-entry flag, coupled-account flag and undo flag. A value not given counts as
// empty (0). An undo row takes back an exercise row whole: its committed amount is the one given
// negated, so an exercise and its undo add up to nothing in both amounts.
db::Recordset EscribeReporteCompromiso(db::Connection& cnn, const QVariantList& valores, const QString& origen);
// The same for many rows at once (a document's lines), in few statements.
void EscribeReporteCompromiso(db::Connection& cnn, const QList<QVariantList>& filas, const QString& origen);
// Those rows as a statement of a batch, to go with the writes around them.
db::Connection::Sentencia ReporteCompromiso(const QList<QVariantList>& filas, const QString& origen);

// The budget an account and cost centre ('' when the account takes none) holds committed:
// its month's row (COM_PresupuestoComprometido, year * 100 + month) and its overall row
// (COM_CorviPresupuestoComprometido). Adding creates a missing row (or adds to one another
// workstation creates meanwhile); releasing lowers each row by the amount as far as it goes,
// never below 0 and never writing back a value read unless the row was held since (a commitment
// added meanwhile stays).
void SumaComprometido(db::Connection& cnn, const QString& cuenta, const QString& ccosto, int aaaamm,
                      const Decimal& importe);
// The additions of a whole document at once, in few statements (amounts of the same row added
// up first): the same rows as one SumaComprometido for each.
struct ImporteComprometido {
    QString cuenta, ccosto;
    int aaaamm = 0;
    Decimal importe;
};
void SumaComprometido(db::Connection& cnn, const QList<ImporteComprometido>& importes);
// Without hastaCero a row is lowered by the whole amount even below 0 (a receipt's release, which
// its caller bounds by what its order still holds). While a day's receipts step stands, the rows
// of its orders are held from its start and written at its end.
void LiberaComprometido(db::Connection& cnn, const QString& cuenta, const QString& ccosto, int aaaamm,
                        const Decimal& importe, bool hastaCero = true);

} // namespace talvero
