// The requests area's procedures of the company database (C++ bodies registered by name, see
// core/db/procedures.h): the payment terms that a direct assignment and a supplier's quotation
// carry, written and read by one body for both, and their text for printed documents. The
// program and the tests of the areas that call them run registerRequestsProcedures() once.
//
//   COM_GuardaFormaPago (1 purchasing number or request, 2 group, 3 number, 4 part 1 or 2,
//       5 payment form, 6 advance percentage, 7 advance amount, 8 days of credit, 9 periods,
//       10 amount of each period, 11 detail, 12 currency, 13 total): writes one part. Group and
//       number 0 name a request's direct assignment (COM_FormaPagoCuadroAsignacion); any other
//       a quotation (COM_FormaPagoCotizacion). A value not given is stored as NULL; the
//       estimated payment date is the save date plus the part's days of credit.
//   COM_ObtenerFormaPago (1 true for a quotation, false for an assignment, 2 purchasing number
//       or request, 3 group, 4 number): the parts, first one first.
//   COM_ObtenerTextoFormaPago (purchasing number, group, number; or one request number): one
//       row whose R1 and R2 are the two lines of the terms' text, none without terms.
//   PSR_... : the twelve procedures of the reorder-point generation and its history
//       (requests/reorden.h).
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <optional>

namespace talvero {

// One part of the payment terms, as stored or as the payment frame shows it.
struct ParteFormaPago {
    int forma = 0;
    QString descripcion;                    // of the payment form
    std::optional<Decimal> porcentaje;      // the form takes an advance
    std::optional<Decimal> importeAnticipo; // its amount
    std::optional<int> dias;                // the form takes a term: its days of credit
    std::optional<int> periodos;            // periods given
};

struct TextoFormaPago {
    QString R1; // the first payment
    QString R2; // the remaining balance after an advance; empty without one
};

// The terms' text of the printed quotation answer, the comparison table and the printed
// request: the first form's description; after an advance its percentage and amount, and on a
// second line "Saldo Restante:" with the second form, whose days and periods follow; otherwise
// the first form's days and periods.
TextoFormaPago ArmaTextoFormaPago(const ParteFormaPago& primera, const std::optional<ParteFormaPago>& restante);

void registerRequestsProcedures();

} // namespace talvero
