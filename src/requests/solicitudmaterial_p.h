// Small helpers the request window's files share: reading typed numbers and dates, the
// formats the window shows, and the colours it paints.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <exception>

namespace talvero::sms {

// A failure met by a handler of the window, reported by the program's error handler.
void ReportaError(const std::exception& e);

// Colours of the option buttons and the grid (0xRRGGBB).
inline constexpr quint32 kVerde = 0x90EE90;      // the option with the focus or just chosen
inline constexpr quint32 kGrisClaro = 0xF5F5F5;  // an option not chosen
inline constexpr quint32 kAmarillo = 0xFFFF00;   // the chosen option
inline constexpr quint32 kAzulCambio = 0x0000C0; // a cell the user changed
inline constexpr quint32 kAzulMarino = 0x000080; // the grid's headings
inline constexpr quint32 kAzul = 0x0000FF;       // the row a reorder report points at

// A typed whole number: its leading number (blanks, "$" and thousands commas dropped); 0 for
// a text without one.
qlonglong Numero(const QString& texto);
// A typed amount, as the window reads grid cells (GLOBALES::ValorMoneda).
Decimal Importe(const QString& texto);
// A date as the window shows it ("dd/MM/yyyy") and its reading back (also "yyyy-MM-dd" and
// "yyyyMMdd"); an invalid date for any other text.
QString textoFecha(const QDate& fecha);
QDate fechaDeTexto(const QString& texto);
// The date of a box as "yyyyMMdd" for a document field: today when the box holds no date.
QString fechaDocumento(const QString& texto);
// A moment as "yyyyMMdd HH:mm:00" (now when it is no date).
QString momentoDocumento(const QDateTime& momento);
// "05/Mar/2024  10:30:00", the form of the window's messages about quotations.
QString fechaLarga(const QDateTime& momento);
// Amount formats of the grid and the totals.
QString formato(const Decimal& valor, const char* mascara);
// The LIKE pattern of a code's beginning ("LIKE ? ESCAPE '\'"), its "%", "_" and "\" taken
// literally: a typed "5%" finds only codes that begin with "5%".
QString PatronInicio(const QString& codigo);
// The hundredths of an amount (0 to 99), after rounding it to two decimals.
int centavos(const Decimal& valor);

} // namespace talvero::sms
