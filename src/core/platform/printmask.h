// The print-mask language of every fixed-width report line, written once for the printing
// control's masked lines and for GLOBALES::PrintUSING:
//   - "\" ... "\" is a text field as wide as its characters, both backslashes included; the
//     value is written from the left, padded with blanks and cut to that width. "!" alone is a
//     one-character text field (the print layouts store "X1" that way).
//   - "#" starts a numeric field that runs up to the next blank; all its characters are the
//     field's number format ("#" digit printed when significant, "0" digit always printed,
//     "," thousands, "." decimal point, always printed, "%" per cent). The value is rounded half
//     away from zero, right-aligned in the field; one that does not fit becomes "%" followed by
//     its first (width - 1) characters.
//   - every other character is copied as it stands; fields take the values in order, and a
//     field for which the values ran out takes the empty text (blanks, or the number 0).
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

namespace talvero {

// One value handed to a mask field: a text, a number or a date, or a database field's value.
// Text fields show its text; numeric fields read its number (a text through the language's
// leading-number reading, so "12abc" is 12 and "abc" is 0). Amounts stay exact Decimals.
class PrintValue {
public:
    PrintValue() = default; // Null: blanks in a text field, 0 in a numeric field
    PrintValue(const QString& text) : value_(text) {}
    PrintValue(const char* text) : value_(QString::fromUtf8(text)) {}
    PrintValue(QStringView text) : value_(text.toString()) {}
    PrintValue(int number) : value_(Decimal(number)) {}
    PrintValue(long number) : value_(Decimal(number)) {}
    PrintValue(long long number) : value_(Decimal(number)) {}
    PrintValue(Decimal number) : value_(number) {}
    PrintValue(const QDate& date) : value_(date) {}
    PrintValue(const QDateTime& moment) : value_(moment) {}
    PrintValue(const QVariant& field); // a recordset field: Null, number, text or date

    bool isNull() const { return std::holds_alternative<std::monostate>(value_); }
    // The text a text field shows: numbers in their shortest form ("1234.5"), dates as
    // "DD/MM/YYYY" (with " HH:MM:SS" when the time is not midnight), Null as "".
    QString text() const;
    // The number a numeric field prints.
    Decimal number() const;

private:
    std::variant<std::monostate, QString, Decimal, QDate, QDateTime> value_;
};

using PrintValues = QList<PrintValue>;

namespace printmask {

// Formats a number with a number format of the mask language, as the platform's number
// formatting does: "###.##" gives "5." for 5 and "." for 0; "#,##0.00" gives "1,234.50";
// "#000000" gives "000012"; "#0.00%" gives "16.00%" for 0.16.
QString formatoNumero(Decimal value, QStringView formato);

// The value a numeric field prints for a number (the rules of a field: zeros appended to the
// decimals of whole and of other numbers, a lone "." of a zero blanked, "%" overflow, padded
// on the left to the field's width). campo is the field's text, as in the mask.
QString campoNumerico(Decimal value, QStringView campo);

// Applies the mask to the values. The mask is walked with one blank appended at its end, so
// the line keeps that blank at its end (the formatter GLOBALES::PrintUSING returns it); with
// sinBlancoFinal that last blank is left off and the line is as wide as the mask.
QString aplica(QStringView mascara, const PrintValues& valores, bool sinBlancoFinal = false);

// The values of the original's one-text form: the text cut at every ",".
PrintValues separaValores(const QString& valores);

// The width of the line a mask gives (its length).
inline int ancho(QStringView mascara)
{
    return int(mascara.size());
}

} // namespace printmask
} // namespace talvero
