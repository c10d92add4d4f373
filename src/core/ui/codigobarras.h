// GLOBALES::DibujaCodigoBarras: the Code 39 bar code of a text drawn on a picture surface (the
// asset labels), with the text under the bars; the picture is also put on the clipboard. The
// bars come from GLOBALES::ModulosCodigo39 (core/servicios/globales_impresion.h).
#pragma once

#include <QImage>
#include <QString>

class QFont;
class QLabel;

namespace talvero::GLOBALES {

// The picture of the code at the given height in pixels: module width height / 40 (at least
// 1), bars from the top down to 1.5 text heights above the bottom, the text centred a quarter
// of its height under the bars, width the bars plus one module.
QImage DibujaCodigoBarras(const QString& texto, int alto, const QFont& tipo);
// Draws on the surface (its height and font are kept, its width is set to the drawing's) and
// puts the picture on the clipboard, as a bitmap.
QImage DibujaCodigoBarras(const QString& texto, QLabel* superficie);

} // namespace talvero::GLOBALES
