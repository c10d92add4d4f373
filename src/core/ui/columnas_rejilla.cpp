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

} // namespace talvero
