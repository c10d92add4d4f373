// The requests' procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h); purchasing calls the same ones for the payment terms of its
// quotations. The program and the area's tests call registerRequestsProcedures() once.
//
//   COM_GuardaFormaPago (1 request folio or purchasing number, 2 group, 3 number, 4 part: 1 the
//     first payment, 2 the remaining balance, 5 payment form, 6 advance percentage, 7 advance
//     amount, 8 days of credit, 9 periods, 10 amount of each period, 11 detail, 12 currency,
//     13 total): writes one part of the payment terms. Group and number 0 mean a request's direct
//     assignment (COM_FormaPagoCuadroAsignacion under the folio); otherwise a quotation's terms
//     (COM_FormaPagoCotizacion under the three keys). An argument left empty is stored as NULL;
//     the estimated date is today plus the days of credit. The part is written anew.
//   COM_ObtenerFormaPago (1 false: a request, 2 its folio | 1 true: a quotation, 2 purchasing
//     number, 3 group, 4 number): the stored parts in order, with the payment form's name.
//   COM_ObtenerTextoFormaPago (a request folio | purchasing number, group, number): one row, R1
//     the first part in words and R2 the remaining balance's (empty when there is none); no
//     row when no terms are stored.
//   PSR_... : the twelve procedures of the reorder-point generation and its history
//     (requests/reorden.h).
#pragma once

#include "core/db/procedures.h"

namespace talvero {

void registerRequestsProcedures();

// The payment terms of one part in words, as COM_ObtenerTextoFormaPago writes them:
// "ANTICIPO 30.00% $ 1,500.00", "CREDITO A 30 DIAS EN 3 PAGOS DE $ 1,000.00", and the detail.
QString TextoParteFormaPago(const db::Recordset& parte);

} // namespace talvero
