// Draws the printing control's pages (core/platform/printer.h) as a person expects to see
// them on paper: a monospaced type whose pitch follows each character's attributes (condensed
// type narrower, double width twice as wide, emphasis bold, underline drawn), lines spaced at
// six or eight per inch, pictures in place and the additional text at the foot. A page whose
// widest line would not fit across the paper is drawn narrower as a whole, never cut.
// The same drawing serves the print preview, the printer and the PDF file.
#pragma once

#include "core/platform/printer.h"

#include <QImage>
#include <QString>

class QPainter;
class QPrinter;

namespace talvero::printrender {

// Draws one page with the paper's top-left corner at the painter's origin, at dpi device
// pixels per inch.
void dibujaPagina(QPainter& painter, const PrintPage& page, double dpi);
// The page as a picture (white paper) at that resolution.
QImage imagenPagina(const PrintPage& page, double dpi = 96);
// Prints every page of the job on the printer (paper, PDF or the preview's), turning the
// paper for landscape pages. False when the printer could not be started.
bool imprime(const PrintJob& job, QPrinter& printer);
// Writes the job as a PDF file, through a temporary file in the same folder so a failure leaves
// no partial file; error receives the reason in the user's words.
bool guardaPdf(const PrintJob& job, const QString& archivo, QString* error = nullptr);

} // namespace talvero::printrender
