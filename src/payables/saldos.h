// SaldosProveedores: what the payables owe their suppliers. The unpaid, live invoices of the
// three owner kinds (purchase receipts, official receipts, orders with a payment request), each
// with its supplier's account, come from one query that both reports share: the balances by
// supplier account (summary or detail, frmReporteSaldos) and their ageing at a date in five
// columns (frmReporteAntiguedad). Both print on the purchasing report frame
// (purchasing/reportescompras.h): its busy flag, refusals and print recipe.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "purchasing/reportescompras.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace talvero::SaldosProveedores {

inline constexpr char kTituloSaldos[] = "Reporte de saldos";
inline constexpr char kTituloAntiguedad[] = "Reporte de antigüedad de saldos";

// One unpaid invoice with its supplier's account.
struct FacturaSaldo {
    int tipo = 0;     // owner kind: 1 purchase receipt, 2 official receipt, 3 purchase order
    qint32 folio = 0; // the owner's folio
    QString factura;
    QDate fechaFac, fechaVen;
    Decimal importe;
    QString cuenta; // the supplier's account code
};

// The invoices not paid (CXP_Pagado 0) nor cancelled (CXP_Estatus 'B') whose owner and supplier
// exist, narrowed by the account segment boxes (level 0 first; each a list of codes and ranges
// of its level, none when empty), by account and then by owner kind, folio and capture order.
QList<FacturaSaldo> FacturasPorPagar(db::Connection& cnn, const QStringList& segmentos, const QList<int>& niveles);

// ---- Ageing -----------------------------------------------------------------------------------------

struct Limites {
    int v1 = 30, v2 = 60, v3 = 90;
};
// The refusal of a set of limits: its message and the box (0 to 2) that gets the focus.
struct RechazoLimites {
    QString mensaje;
    int caja = 0;
};
// The limits must rise (equal limits pass) from at least 1.
std::optional<RechazoLimites> RevisaLimites(const Limites& l);
// Days from the due date (the invoice date when it has none) to the report date; negative while
// not yet due; 0 for an invoice with neither date.
int DiasTranscurridos(const FacturaSaldo& f, const QDate& al);
// The ageing column of a number of days: 0 not yet due, 1 to 3 the ranges, 4 beyond the last.
int ColumnaAntiguedad(int dias, const Limites& l);
// The headings of the four range columns, as the report prints them ("1-30 días", ...,
// "Más de 90 días").
QStringList EncabezadosRangos(const Limites& l);
// The report's second heading line with those headings over their columns.
QString LineaEncabezadoAntiguedad(const Limites& l);

// The ageing's totals: per column and in all.
struct TotalesAntiguedad {
    std::array<Decimal, 5> columnas{};
    Decimal total;
};
TotalesAntiguedad Totaliza(const QList<FacturaSaldo>& facturas, const QDate& al, const Limites& l);

// ---- The report bodies on the purchasing frame ---------------------------------------------------------

// The window's boxes they read (ReportesCompras::Filtros): `cuentas` the supplier segment boxes;
// the balances the option group "optResumen" (0 summary, 1 detail); the ageing the boxes
// "txtFecha" and "txtVencimientos_0" to "_2" (a refusal names its box in `foco`).
ReportesCompras::Resultado ImprimeSaldos(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ImprimeAntiguedad(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);

} // namespace talvero::SaldosProveedores
