// The rules of the layout designers (one window for every kind, each with its field table):
// which rows are complete, which cells take typing, the hints of the columns and the field
// list. The window (core/ui/frmdisenadorformato.h) keeps the rows in its grid and asks here.
//
// Grid columns: 1 the field's name (or the comment line), 2 the column ("Inicio"; for 77 the
// lines per page), 3 the date format ("Oper."), 4 the mask ("Mascarilla"), 5 the code (hidden).
#pragma once

#include "core/formato/formato.h"

#include <QString>
#include <QStringList>

namespace talvero::Formato {

enum ColumnaDisenador : int { ColNombre = 1, ColPosicion = 2, ColFecha = 3, ColMascara = 4, ColCodigo = 5 };

inline constexpr int kRenglonesIniciales = 14;

// The designers' texts.
inline constexpr char kPreguntaGuardar[] = "Se realizaron cambios, ¿Desea guardarlos?";
inline constexpr char kPreguntaEliminarRenglon[] = "¿Desea eliminar el renglón?";
QString PreguntaBorrarFormato(const QString& nombre); // "¿Desea borrar el formato: " name "?"

// True for an empty text or one made only of "0" characters: a slot of the field table that
// the list does not offer.
bool EsVacio(const QString& texto);

// A row needs nothing more: the line end, the attributes, the page break and the block's end.
bool CompletoPorSi(int codigo);
// The row can be printed as it stands: a date field with name, column, date format and mask;
// 77 with name and column; any other field (1 to 49, 61 to 99) with name, column and mask.
bool RenglonCompleto(const TablaCampos& tabla, const RenglonFormato& renglon);
// Typing is allowed in columns 2 to 4 except on line ends, comments, attributes and page
// breaks; the date format only on the kind's date fields.
bool CeldaEditable(const TablaCampos& tabla, int codigo, int columna);
// The longest text a cell of the column takes.
int LargoColumna(int columna);
// The hint of a column on a row of that code (for panel 1 of the main window's status bar).
QString AyudaColumna(const TablaCampos& tabla, int codigo, int columna);

// The field list: one entry per listed code, the name padded to 30 characters followed by the
// code's two digits; the code of an entry is the number in its last two characters.
QStringList EntradasLista(const TablaCampos& tabla);
int CodigoDeEntrada(const QString& entrada);

} // namespace talvero::Formato
