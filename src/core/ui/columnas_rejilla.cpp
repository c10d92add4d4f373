/*
 * Writes captions, widths and the other column settings into a FlexGrid, either one the caller has
 * or one made here. Captions go to row 0, the fixed heading row.
 */
#include "core/ui/columnas_rejilla.h"

#include "core/platform/ui/grid.h"

namespace talvero {

void PonColumnas(FlexGrid& fg, const QList<ColumnaRejilla>& columnas)
{
    for (int c = 0; c < columnas.size(); ++c) {
        const ColumnaRejilla& columna = columnas[c];
        fg.setTextMatrix(0, c, columna.titulo);
        fg.setColWidth(c, columna.ancho);
        fg.setColMaxLength(c, columna.largo);
        fg.setColLocked(c, columna.bloqueada);
        fg.setColumnHidden(c, columna.oculta);
    }
}

FlexGrid* RejillaConColumnas(QWidget* padre, const QString& nombre, int filas, bool editable,
                             const QList<ColumnaRejilla>& columnas)
{
    auto* g = new FlexGrid(padre);
    g->setObjectName(nombre);
    g->setFixedRows(1);
    g->setCols(int(columnas.size()));
    g->setRows(filas);
    g->setEditable(editable);
    // Last, since it writes to row 0 and to a column for each entry, which the calls above have
    // just made.
    PonColumnas(*g, columnas);
    return g;
}

void EncabezaRejilla(FlexGrid* g, const QStringList& titulos, const QList<int>& anchos)
{
    g->setFixedRows(1);
    g->setCols(int(titulos.size()));
    g->setRows(1);
    for (int c = 0; c < titulos.size(); ++c) {
        g->setTextMatrix(0, c, titulos.at(c));
        // value() gives 0 for a column past the end of `anchos`; the captions alone decide how
        // many columns there are.
        g->setColWidth(c, anchos.value(c));
    }
}

} // namespace talvero
