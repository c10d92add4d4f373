// rGenerales: the number and date helpers the documents, reports and cheques share — the
// leading-number reading of typed texts, the roundings of amounts, and the Spanish month and
// weekday texts. Pure functions: nothing here touches the database.
#pragma once

#include "core/servicios/decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>

namespace talvero::rGenerales {

// ---- Leading-number reading (rgenerales_val.cpp) -------------------------------------------
// The one reading of numbers typed as text, used by every converter of the program: blanks,
// tabs and line feeds anywhere are skipped; an optional sign, digits, "." as the decimal point
// whatever the regional settings, and an exponent ("E" or "D"); "&H" and "&O" read hexadecimal
// and octal (a value that fits 16 or 32 bits reads as that signed width, so "&HFFFF" is -1).
// Reading stops at the first character that cannot continue the number; a text that does not
// begin with a number reads as 0.

// The number read, in plain form ("-12.5E3", "255"; "0" when there is none). Only digits, a
// sign, "." and "E" can appear in it.
QString ValTexto(QStringView text);
// The number as a double (infinite when beyond the double's range).
double Val(QStringView text);
// The number exactly, as a Decimal (no binary fractions): 0 beyond the Decimal's range.
Decimal ValDecimal(QStringView text);
inline Decimal ValDecimal(const QString& text) { return ValDecimal(QStringView(text)); }
// A field or variant value read as a number: numbers as they are, anything else through its text.
Decimal ValDecimal(const QVariant& value);

// The language's Trim: the text without the blanks (U+0020) around it. Only the blank goes: a
// tab or a line feed at either end stays part of the text, as in the files of an existing site.
QString Trim(QStringView text);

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
template <class T>
void OrdenaPar(T& a, T& b)
{
    if (b < a) std::swap(a, b);
}

}  // namespace talvero::rGenerales
