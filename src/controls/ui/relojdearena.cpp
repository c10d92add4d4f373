// The hourglass (see relojdearena.h).
#include "controls/ui/relojdearena.h"

#include <QApplication>
#include <QCursor>

namespace talvero {

// Qt stacks override cursors, so each push needs its one restore; mostrado_ remembers whether
// there was one.
RelojDeArena::RelojDeArena(bool mostrar) : mostrado_(mostrar)
{
    if (mostrado_) QApplication::setOverrideCursor(Qt::WaitCursor);
}

RelojDeArena::~RelojDeArena()
{
    if (mostrado_) QApplication::restoreOverrideCursor();
}

} // namespace talvero
