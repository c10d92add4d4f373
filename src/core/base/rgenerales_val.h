// rGenerales' reading of numbers typed as text (the language's Val) and its Trim: the readers
// of the exact decimal, kept with it below every layer that reads a number (the print masks
// among them); core/servicios/rgenerales.h gathers them with the rest of rGenerales.
#pragma once

#include "core/base/decimal.h"

#include <QString>
#include <QStringView>
#include <QVariant>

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
inline Decimal ValDecimal(const QString& text)
{
    return ValDecimal(QStringView(text));
}
// A field or variant value read as a number: numbers as they are, anything else through its text.
Decimal ValDecimal(const QVariant& value);

// Whether a variant of this type id holds a whole number, of any width and sign (a bool does not).
bool EsTipoEntero(int tipo);
// Whether a variant holds a number already: a whole one, a floating one or a Decimal.
bool EsNumero(const QVariant& valor);

// The language's Trim: the text without the blanks (U+0020) around it. Only the blank goes: a
// tab or a line feed at either end stays part of the text, as in the files of an existing site.
QString Trim(QStringView text);

} // namespace talvero::rGenerales
