// A grid's columns set from a table, one entry a column from the first: the caption in the fixed
// row, the width in twips, the editor's length (0 for no limit), hidden, and kept from the
// editor. PonColumnas sets them on a grid that has its fixed row and its columns already;
// RejillaConColumnas makes the grid: its name, the fixed row, as many columns as the table has,
// `filas` rows in all, editable or not.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace talvero {

class FlexGrid;

struct ColumnaRejilla {
    QString titulo;
    int ancho = 0;
    int largo = 0;
    bool oculta = false;
    bool bloqueada = false;
};

void PonColumnas(FlexGrid& fg, const QList<ColumnaRejilla>& columnas);
// The grid's heading row of these captions and widths (twips), and no row under it.
void EncabezaRejilla(FlexGrid* g, const QStringList& titulos, const QList<int>& anchos);
FlexGrid* RejillaConColumnas(QWidget* padre, const QString& nombre, int filas, bool editable,
                             const QList<ColumnaRejilla>& columnas);

} // namespace talvero
