// Cont_GenPoliza ("Póliza para Brelith"): the postings of the warehouse's movements, one entry a
// day for all warehouses or one. Entries post the purchase receipts processed on each day,
// release the commitment of the orders they received and mark the receipts posted; exits post
// the requisitions processed on each day, mark them posted and, on request, release the orders
// they name. Also the release of a purchase order's commitment (PagarOC, PagarOCParcial), which
// the direct-order posting shares, and the printout of the documents still captured.
#pragma once

#include "accounting/compromisooc.h"
#include "accounting/polizas.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::Polizas::Cont_GenPoliza {

// The items of cboAlmacen: "0000 - Todos", then each warehouse of the company as its key with
// four digits, " - " and its name ("0003 - ALMACÉN DE QUÍMICOS"), in key order.
QStringList ListaAlmacenes();
// The warehouse an item names (its first four characters); 0 for all.
int AlmacenDeElemento(const QString& elemento);

// The exits' check before anything is written: requisitions still captured in the range (of
// any warehouse) stop the run with "Existen documentos sin procesar..." and their printout.
bool VerificaSalidas(const EntradaPoliza& entrada, ResultadoPoliza& resultado);
// After each day's entry of receipts: each processed receipt of the day that the entry posted
// releases its own amount from its order (the TOTAL ENTRADA its journal entry credited, the same
// figure) and is marked posted (CEC_PolizaGenerada). A receipt that completes its order (the
// order fully received, or its total within 1 of the order's) then concludes it: what the order
// still holds, such as what a supplier's discount saved, goes back to the budget.
void PasoEntradas(const PolizaDelDia& poliza);
// After each day's entry of exits: the requisitions the entry posted are marked posted
// (CRQ_PolizaGenerada); with "Descomprometer ordenes de compra" ticked the orders they name are
// released whole.
void PasoSalidas(const PolizaDelDia& poliza);

// Releases a whole order: recorded paid in total ('T', COM_DefineOCPagada), its accounts in the
// commitment report, what it still holds of the committed budget released
// (COM_DesComprometePresupuesto). On gCnn; the accounts' names and budgets are those given (read
// before the caller's transaction), else read on the open accounting connection. Failures reach
// the caller.
void PagarOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
             const QString& proveedor, const NombresCuentas* nombres = nullptr);
// Records the payment of an order its receipts' posting concluded (paid in total with the
// receipt, its commitment released and reported by the receipts): the payment's entry and amount
// replace the receipt's on its paid mark, and nothing more is released or reported.
void RegistraPagoOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia);
// The report's beneficiary of a withdrawn payment.
inline constexpr char kPagoRetirado[] = "* * CHEQUE CANCELADO * *";
// Withdraws a whole order's payment: its record removed (COM_DefineOCPagada 0), its accounts in
// the commitment report with the amounts negated and kPagoRetirado, and its budget committed
// again (COM_ComprometePresupuesto). As PagarOC otherwise.
void RetiraPagoOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
                  const NombresCuentas* nombres = nullptr);
// Releases the part of an order that one receipt covers: recorded paid in part ('P'), the
// receipt's accounts in the commitment report, and the committed budget lowered by the receipt's
// amounts (without VAT when the company holds commitments without it, PAR_SepararIVA).
void PagarOCParcial(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
                    const QString& proveedor, qint32 entrada);

// Concludes an order: recorded paid in total ('T') with what its
// receipts released, and what it still holds of the committed budget released
// (COM_DesComprometePresupuesto), without a commitment-report row: nothing more is exercised.
void ConcluyeOC(qint32 orden, const Decimal& importeOrden, const QString& tipo, qint32 numero, const QDate& dia,
                qint32 entrada);

// Prints the receipts and requisitions still captured between the two days, newest first, on
// the program's printing control (its job opens in the print preview: print or PDF there).
// Answers how many documents it listed.
int ImprimeDocumentosSinProcesar(const QDate& primerDia, const QDate& ultimoDia);

} // namespace talvero::Polizas::Cont_GenPoliza

namespace talvero::Polizas::Cont_PolizaOCDirecta {
// The direct orders pay through the same routine.
using Cont_GenPoliza::PagarOC;
} // namespace talvero::Polizas::Cont_PolizaOCDirecta
