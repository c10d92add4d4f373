// Segment entry of account and cost-centre codes on the windows: a set of text boxes, one per
// segment of the accounting mask, built when a window loads; or one grid column per segment.
// About thirty windows type codes this way (requests, requisitions, receipts, payments,
// catalogs, settings, reports).
//
// A window places box 0 (and, for the stacked layout, label 0) itself, in a layout or at a
// fixed place, and calls CreaControlesSegmentos with them; the other boxes are created next to
// box 0 with its look (font, alignment, style, tips) and returned in the same list. The window
// then reads the typed code with LeeCodigoDeControles and shows a stored one with
// MuestraCodigoEnControles. Codes are in their text form (segments joined by one blank);
// tipo 1 is an account, 2 a cost centre (core/contabilidad/contabilidad_enlace.h).
#pragma once

#include "core/contabilidad/contabilidad_segmentos.h" // the layouts and the reading rules

#include <QList>
#include <QString>

class QLabel;
class QLineEdit;
class QWidget;

namespace talvero::ModContabilidad {

// Builds the boxes of a mask (segments separated by single blanks; two blanks in a row make an
// empty segment). disposicion 1 (segmentosEnLinea): boxes side by side, touching, each as wide
// as AnchoSegmento gives for its segment and taking that many characters; a number typed
// shorter than its segment is completed with zeros on its left when the box is left ("5" in a
// box of 3 becomes "005"). disposicion 2 (segmentosApilados): boxes 2800 twips wide stacked one
// under the other, each taking 20 characters per character of its segment, each with a label
// "Nivel 1", "Nivel 2", ... (the level-name windows type names there). Where box 0 sits in a
// box or grid layout the new boxes join that layout after it; otherwise they are placed from
// box 0's geometry. The boxes take the tab order after box 0 one by one; tab indexes run from
// tabInicial (kept as the boxes' "TabIndex" property) and siguienteTab comes back as
// tabInicial + the number of segments. Calling it again on the same list first removes the
// boxes and labels it created before.
void CreaControlesSegmentos(int disposicion, const QString& mascara, QList<QLineEdit*>& cajas,
                            QList<QLabel*>& etiquetas, int tabInicial, int& siguienteTab);
// The same for a window without level labels.
void CreaControlesSegmentos(int disposicion, const QString& mascara, QList<QLineEdit*>& cajas, int tabInicial,
                            int& siguienteTab);

// The code typed in the boxes, formatted as an account (tipo 1) or cost centre (tipo 2): the
// boxes of every level of that kind, read up to the first empty one, each number completed
// with zeros on its left to its level; empty when nothing is typed or the code's first segment
// has no account or cost centre.
QString LeeCodigoDeControles(const QList<QLineEdit*>& cajas, int tipo);
// Empties the boxes of every level and writes one segment of the code per box (a shorter code
// leaves the later boxes empty).
void MuestraCodigoEnControles(const QString& codigo, const QList<QLineEdit*>& cajas, int tipo);

// The code in consecutive columns of a grid row, from columnaInicial over the levels of the
// kind: reading stops at the first cell that is empty or whose number is 0 (a segment of zeros
// ends the code there); formatted as above; empty when nothing was read. The grid is the
// program's FlexGrid (rows counted with its heading row, TextMatrix) or another QTableWidget
// (a data table: rows from 0); any other widget reads as the empty text.
QString LeeCodigoDeGrid(QWidget* grid, int tipo, int fila, int columnaInicial);
// Writes one segment of the code per column from columnaInicial; the columns the code does not
// reach are emptied, or keep their text with sinLimpiar. Any widget other than a grid is left
// untouched.
void MuestraCodigoEnGrid(QWidget* grid, const QString& codigo, int fila, int columnaInicial, int tipo,
                         bool sinLimpiar = false);

} // namespace talvero::ModContabilidad
