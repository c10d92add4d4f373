// rGenerales: the number and date helpers the documents, reports and cheques share — the
// leading-number reading of typed texts, the roundings of amounts, and the Spanish month and
// weekday texts. Pure functions: nothing here touches the database.
#pragma once

#include "core/base/decimal.h"
#include "core/base/rgenerales_val.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>

namespace talvero::rGenerales {

// ---- Rounding (rgenerales_redondeo.cpp) -----------------------------------------------------
// To 2, 3 and 4 decimals, halves away from zero. The original adds 0.005003 (2), 0.0005003 (3)
// and 0.0000503 (4) in the direction of the sign before it truncates; the results stand on
// printed documents, so the same arithmetic is kept — exactly, on Decimal.
Decimal Redondea2(Decimal x);
Decimal Redondea3(Decimal x);
Decimal Redondea4(Decimal x);
// To the nearest multiple of two cents, halves away from zero.
Decimal RedondeaCentavos(Decimal x);

// Amounts typed with thousands commas: the text without "," read as a number, as currency
// (four decimals, halves to even). "$1,234" reads as 0: the "$" stops the reading. A value
// beyond the currency range (±922,337,203,685,477.5807) reads as 0.
Decimal QuitaComas(QStringView text);
// The currency type's reading of a number: four decimals, halves to even; 0 out of range.
Decimal AMoneda(Decimal value);

// ---- Month and weekday texts (rgenerales_fechas.cpp) ----------------------------------------
// The month's name: form 1 the first three letters ("Ene"), form 2 the name ("Septiembre"),
// any other form the name padded with blanks to ten characters. A month outside 1-12 shows
// "Error En fecha {Funcion Mes2Letra} Mes=<month>" and gives the empty text.
QString Mes2Letra(int mes, int forma);
// The weekday's short name, "Dom" to "Sab".
QString DiaSemana(const QDate& fecha);

// ---- Ordering a pair ---------------------------------------------------------------------------
// Puts a pair of range bounds in order: swaps them when a is greater than b. Texts compare by
// character codes, numbers and dates by value.
template <class T> void OrdenaPar(T& a, T& b)
{
    if (b < a) std::swap(a, b);
}

} // namespace talvero::rGenerales
