// The window a control belongs to (see formof.h).
#include "controls/ui/formof.h"

#include <QWidget>

namespace talvero {

QWidget* FormOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (w->isWindow() || w->inherits("QMdiSubWindow")) return w;
    return nullptr;
}

} // namespace talvero
