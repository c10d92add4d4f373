// A grid's columns set from a table, one entry a column from the first: the caption in the fixed
// row, the width in twips, the editor's length (0 for no limit), hidden, and kept from the
// editor. The grid has its fixed row and its columns already.
#pragma once

#include <QList>
#include <QString>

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

} // namespace talvero
