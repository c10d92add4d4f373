// The postings of payable documents: the paying cash office's payments (Cont_PolizaPagosCaja),
// the official receipts (Cont_PolizaRO) and the direct purchase orders with a payment request
// (Cont_PolizaOCDirecta). Each is the common writer (accounting/polizas.h) with the steps below.
#pragma once

#include "accounting/polizas.h"

#include <QDate>
#include <QString>

namespace talvero::Polizas::Cont_PolizaPagosCaja {

// After each day's entry: the invoices of the documents the cash office paid that day (and the
// entry posted) are marked paid with the entry and cheque folio 99999. An order marks the
// invoices of its payment request and of each of its processed receipts; an official receipt its
// own, a document of an earlier year its carried-over invoices (FacturasPago, the selection every
// payment shares). Invoices already paid or cancelled stay as they are.
void MarcarFacturasPagadas(const PolizaDelDia& poliza);

} // namespace talvero::Polizas::Cont_PolizaPagosCaja

namespace talvero::Polizas::Cont_PolizaRO {

// Before anything is written: a company whose name holds "ORQUILO" is asked before it posts
// every receipt (txtFolioRO 0); No stops the run and sends the focus to txtFolioRO.
bool VerificaPrevia(const EntradaPoliza& entrada, ResultadoPoliza& resultado);
// After each day's entry: each official receipt committed that day that the entry posted is
// marked exercised (PagarRO).
void DespuesDePoliza(const PolizaDelDia& poliza);
// Marks one receipt exercised with the entry (SPA_Estatus 'A', number, type and day) and reports
// each of its lines to the commitment report. A failure fails the day: no receipt is left half
// reported.
void PagarRO(qint32 folio, const QString& tipo, qint32 numero, const QDate& dia);

} // namespace talvero::Polizas::Cont_PolizaRO

namespace talvero::Polizas::Cont_PolizaOCDirecta {

// After each day's entry: every order with a payment request of that day that the entry posted,
// not cancelled nor paid in total, is paid whole with the entry (PagarOC), by ascending folio.
void DespuesDePoliza(const PolizaDelDia& poliza);

} // namespace talvero::Polizas::Cont_PolizaOCDirecta
