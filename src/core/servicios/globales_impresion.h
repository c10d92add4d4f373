// GLOBALES: the print helpers — the print-mask formatter of listings built as text or printed,
// the table of a purchase order's amounts by account and cost centre, and the Code 39 bar
// code of asset labels (its drawing on a picture lives with the windows, in
// core/ui/codigobarras.h). The layout file chosen for a document is the layouts' own
// (GLOBALES::ArchivoFormatoElegido, core/formato/formato.h).
#pragma once

#include "core/platform/printmask.h"

#include <QString>

namespace talvero::GLOBALES {

// Formats the values through the print mask (core/platform/printmask.h). The mode says what
// becomes of the line: 0 it is returned with its blank runs widened for proportional type
// (each run of n blanks before another character becomes Fix(n * 1.9) blanks, the line's last
// character and its closing blanks dropped); 1 it is printed on the printing control and the
// line ended; 2 printed and the line left open; 3 returned as built. A mode other than 0 to 3
// is reported and taken as 0 (the caller's mode comes back 0). An empty mask, one with neither
// "\" nor "#" nor "!", or one with a numeric field directly followed by "\" is reported and
// leaves the result as it was.
//
// The values come as the original's one text cut at every "," or as a list, one value per
// field (texts that hold commas, exact amounts, dates).
void PrintUSING(const QString& mascara, const QString& valores, int& modo, QString& resultado);
void PrintUSING(const QString& mascara, const PrintValues& valores, int& modo, QString& resultado);
// The same returning the result (empty when the mask was refused).
QString PrintUSING(const QString& mascara, const QString& valores, int modo = 0);
QString PrintUSING(const QString& mascara, const PrintValues& valores, int modo = 0);

// Prints, under a purchase order of a listing, its amounts by account and cost centre (the
// procedure COM_ImportePorCuenta): the column titles and the rule, one line per account and
// cost centre, and a blank line. Nothing when imprimir is false or the order has no lines.
void ImprimeImportesPorCuenta(int folio, bool imprimir);

// Code 39: the pattern of one character after upper-casing ("1", "2" bars after a narrow gap,
// " " the extra white module of a wide space), empty for a character outside the table. "*"
// itself has none: start and stop draw the pattern kInicioFinCodigo39.
inline constexpr char kInicioFinCodigo39[] = "1 1221";
QString PatronCodigo39(QChar caracter);
// The modules of the whole symbol of a text, left to right, '1' black and '0' white: the start
// pattern, each character of the upper-cased text that has a pattern, the stop pattern, and
// one closing white module.
QString ModulosCodigo39(const QString& texto);

} // namespace talvero::GLOBALES
