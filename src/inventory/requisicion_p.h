// Small helpers the requisition logic's files share: reading typed numbers and dates, the
// formats the windows show, the company-name tests and the error report of a handler.
#pragma once

#include "core/servicios/decimal.h"

#include <QDate>
#include <QString>
#include <exception>

namespace talvero::rqa {

// A failure met by a handler of the window, reported by the program's error handler.
void ReportaError(const std::exception& e);

// A typed whole number: its leading number (blanks, "$" and thousands commas dropped); 0 for a
// text without one.
qlonglong Numero(const QString& texto);
// A date as the windows show it ("dd/MM/yyyy") and read back (also "d/M/yyyy", "yyyy-MM-dd").
QString textoFecha(const QDate& fecha);
QDate fechaDeTexto(const QString& texto);
// A number through a format of the mask language ("###,##0.00").
QString formato(const Decimal& valor, const char* mascara);
// The company name of report headings contains the text (capitals count).
bool EmpresaContiene(const char* texto);

// The colours the windows paint (0xRRGGBB).
inline constexpr quint32 kAmarillo = 0xFFFF00;   // the chosen direction option
inline constexpr quint32 kGrisClaro = 0xF5F5F5;  // the other
inline constexpr quint32 kCeldaCambiada = 0x00FFFF; // an accepted cell (16776960, blue-green-red)

} // namespace talvero::rqa
