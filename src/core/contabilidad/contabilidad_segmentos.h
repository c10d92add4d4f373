// Account and cost-centre codes typed segment by segment: the widths of the segment boxes and
// the reading and spreading of a code over its segments, without widgets. The boxes and grid
// columns themselves are built and read by core/ui/segmentoscontables.h on top of these.
//
// A code's segments follow the level arrays gNivelesCuenta / gNivelesCCosto (tipo 1 account,
// 2 cost centre; core/contabilidad/contabilidad_enlace.h).
#pragma once

#include <QString>
#include <QStringList>

namespace talvero {
class RejillaDocumento;
}

namespace talvero::ModContabilidad {

// The layouts of a segment-box set: boxes side by side, or stacked under "Nivel n" labels.
enum DisposicionSegmentos : int { segmentosEnLinea = 1, segmentosApilados = 2 };

// The width of a segment box in twips, by the segment's characters: side by side (1) 200 for
// 0 or 1 character, 400, 600, 800 for 2 to 4, 1000 for 5 to 8, 1500 to 12, 1900 to 16, 2200 to
// 20, 3000 to 24, 0 beyond; stacked (2) always 2800.
double AnchoSegmento(int disposicion, int caracteres);

// A typed segment as the code stores it: a number typed shorter than its level is completed
// with zeros on its left ("5" in a level of 3 is "005"); anything else stays as typed, trimmed.
QString CompletaSegmento(const QString& texto, int caracteres);

// The code of the typed segments, level 1 first, in its text form (FormateaCuenta for tipo 1,
// FormateaCCosto for tipo 2: segments joined by one blank, cut at the deepest level that
// exists). Each segment is completed by CompletaSegmento. Reading stops at the first empty
// segment, and, with hastaCero, also at the first one whose number is 0 (the grid columns'
// rule: a segment of zeros ends the code there). Empty when nothing was read, or when the code
// has no account or cost centre under its first segment.
QString CodigoDeSegmentos(const QStringList& segmentos, int tipo, bool hastaCero = false);

// An account's segment box completed (left or filled), as the windows that type an account in
// segment boxes check it: the later segments are emptied, this one is zero-filled to its level's
// length when it holds a number, and the account is looked up. An account that does not exist is
// told ("La cuenta especificada no existe") and the focus goes to the first box, every box
// emptied when the code reaches a level but names nothing; a segment deeper than the account's
// levels is emptied and the focus goes back one box. `foco` is the box to focus (-1: none) and
// `nombre` the account's name when it is valid.
struct RevisionSegmento {
    int foco = -1;
    QString nombre;
    bool valida = false;
};
RevisionSegmento RevisaSegmentoCuenta(QStringList& segmentos, int i);

// The segments of a code in text form, one per level of its kind: segment i from its position
// of the code, as many characters as level i has; empty for the levels the code does not reach.
QStringList SegmentosDeCodigo(const QString& codigo, int tipo);

// The first segment of the expense account of a budget item: "5", then "2" for an item of
// chapter 4 and "1" otherwise, then the item's first two characters ("51" without an item).
QString PrimerSegmentoDePartida(const QString& partida);

// The account segments, one per level, that a destination's alternate budget item
// (INV_DestinoPartidaAlterna) gives a line of a request or a requisition. The catalogue keeps an
// account of the accounting database there ("5121 001 001", segments joined by blanks), which
// the line takes whole. A bare budget item ("2111"), as a site may still keep, gives the expense
// account of the item: PrimerSegmentoDePartida on level 1, its first three characters completed
// to level 2, the item itself on level 3.
QStringList SegmentosDePartidaAlterna(const QString& partida);

// The code in consecutive cells of a document window's lines grid (core/documento/
// documentocaptura.h), from columnaInicial over the levels of the kind, for the logic that
// reaches its grid without widgets; the same rules as the widget grids' forms in
// core/ui/segmentoscontables.h: reading stops at the first empty or zero cell (empty when
// nothing was read); writing empties the cells the code does not reach, unless sinLimpiar.
QString LeeCodigoDeGrid(const RejillaDocumento& grid, int tipo, int fila, int columnaInicial);
void MuestraCodigoEnGrid(RejillaDocumento& grid, const QString& codigo, int fila, int columnaInicial, int tipo,
                         bool sinLimpiar = false);

} // namespace talvero::ModContabilidad
