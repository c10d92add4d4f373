// A tool's keys for the whole window (see atajos.h).
#include "controls/ui/atajos.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace talvero {

QShortcut* AtajoDeVentana(QAction* accion, const QKeySequence& teclas, QWidget* ventana)
{
    auto* atajo = new QShortcut(teclas, ventana);
    atajo->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(atajo, &QShortcut::activated, accion, [accion] {
        if (accion->isEnabled() && accion->isVisible()) accion->trigger();
    });
    return atajo;
}

} // namespace talvero
