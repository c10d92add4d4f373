// ReportesPresupuesto: the budget reports per account and cost centre, printed on the purchasing
// report frame (purchasing/reportescompras.h: its filters, refusals, print recipe and busy flag):
//   - the committed and exercised amounts of official receipts and purchase orders
//     (frmReporteComprometido);
//   - the available budget: assigned, exercised, committed and available (frmSaldosComprometidos,
//     which shows the same rows on screen);
//   - the warehouse requisitions' amounts (frmReporteRequisicionesporCuenta);
//   - the road board's committed balances of its official receipts, through the company procedure
//     COM_CorviSaldosSolicPago (CorvifrmReporteSolicPago);
// and the budget workbook (frmReportePresupuestos): assigned, committed and their difference per
// account, cost centre and month, written with the workbook writer.
// The windows hand over their account and cost-centre segment boxes (Filtros::cuentas and
// ccostos, level 0 first) and their dates; nothing here touches a widget.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "purchasing/reportescompras.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

namespace talvero::ReportesPresupuesto {

inline constexpr char kTituloComprometido[] = "Reporte de comprometido";
inline constexpr char kTituloSaldos[] = "Saldos comprometidos";
inline constexpr char kTituloRequisiciones[] = "Requisiciones por cuenta";
inline constexpr char kTituloSolicPago[] = "Reporte de saldos comprometidos de solicitudes de pago";
inline constexpr char kTituloPresupuestos[] = "Reporte de presupuestos";

// One account and cost centre with the report's amounts, in the report's column order.
struct FilaCuenta {
    QString cuenta;
    QString ccosto;
    QList<Decimal> importes;
};

// Committed and exercised per account and cost centre (importes: committed, exercised, their
// sum). Official receipts count by their commitment date, orders by their date of issue, both in
// the range; cancelled ones ('B' receipts, 'C' orders) count nothing. A receipt is exercised once
// its entry is written (SPA_Estatus 'A'); an order once paid in total (COM_OrdenCompraPagada 'T').
QList<FilaCuenta> Comprometido(db::Connection& cnn, const QDate& desde, const QDate& hasta, const QStringList& cuentas,
                               const QStringList& ccostos);
// The requisitions' amounts per account and cost centre (importes: the amount, the number of
// requisitions as a whole number), cancelled ones ('B') left out, by requisition date.
QList<FilaCuenta> RequisicionesPorCuenta(db::Connection& cnn, const QDate& desde, const QDate& hasta,
                                         const QStringList& cuentas, const QStringList& ccostos);
// The available budget of every account and cost centre holding a commitment
// (COM_PresupuestoComprometido), read from the accounting database: importes assigned (the
// year's assignment), exercised, committed and available = assigned - exercised - committed.
QList<FilaCuenta> SaldosComprometidos(db::Connection& cnn, const QStringList& cuentas, const QStringList& ccostos);

// COM_CorviSaldosSolicPago (from, to, account boxes and cost-centre boxes each joined by "|"): the
// live rows of the commitment report (CPC_Cancelacion 0) committed in the range, by account, cost
// centre, item, date and number.
db::Recordset SaldosSolicPago(db::Connection& cnn, const QVariantList& args);

// The report bodies on the frame.
ReportesCompras::Resultado ImprimeComprometido(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ImprimeSaldos(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ImprimeRequisiciones(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);
ReportesCompras::Resultado ImprimeSolicPago(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp);

// ---- The budget workbook -------------------------------------------------------------------------

// One account (and cost centre) of the year, index 0 January: each month's assignment as a
// document of that month is checked against it (ModContabilidad::Asignaciones, by the company's
// EMP_ComparaPresupuestoAcumulado) and the amount committed from January up to that month; the
// year's assignment, which "Saldos comprometidos" shows (December's committed is the year's).
struct PresupuestoDelAnio {
    QString cuenta, nombre, ccosto;
    std::array<Decimal, 12> asignado{};
    std::array<Decimal, 12> comprometido{};
    Decimal asignadoAnio;
};
// The accounts and cost centres with a commitment in the year (PRE_AAAAMM of that year), with
// their assignments from the accounting database; by account and cost centre.
QList<PresupuestoDelAnio> PresupuestosDelAnio(db::Connection& cnn, int anio, const QStringList& cuentas,
                                              const QStringList& ccostos);
// Writes the workbook of the year into the program folder's "Reportes" and opens it: one row per
// account, per month and for the year the columns assigned, committed and difference (a
// formula), and a totals row of formulas. The path written, empty when there was nothing to
// write (said) or it failed.
QString LibroPresupuestos(db::Connection& cnn, ReportesCompras::Filtros& f);
// The workbook as a report body of the frame (the printing control is not used): Impreso when it
// was written, Rechazado when the year was refused, SinDatos otherwise.
ReportesCompras::Resultado EscribeLibroPresupuestos(db::Connection& cnn, ReportesCompras::Filtros& f,
                                                    PrinterControl& imp);

} // namespace talvero::ReportesPresupuesto
