/*
 * Connects one action to a grid's double click and to its listed keys, with `contexto` bounding
 * the life of both connections.
 */
#include "core/ui/eleccion_en_rejilla.h"

#include "core/platform/ui/grid.h"

#include <QList>
#include <utility>

namespace talvero {

void EligeConDobleClicOEnter(FlexGrid* rejilla, QObject* contexto, std::function<void()> elige,
                             std::initializer_list<int> teclas)
{
    QObject::connect(rejilla, &FlexGrid::DblClick, contexto, elige);
    QObject::connect(rejilla, &FlexGrid::KeyDown, contexto,
                     [elige = std::move(elige), teclas = QList<int>(teclas)](int& tecla, int) {
                         if (!teclas.contains(tecla)) return;
                         // Cleared before the action runs, so the key counts as taken.
                         tecla = 0;
                         elige();
                     });
}

} // namespace talvero
