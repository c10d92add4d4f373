#include "controls/ui/etiquetanombre.h"

#include <QLabel>

namespace talvero {

QLabel* Etiqueta(const QString& texto, QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

QLabel* EtiquetaNombre(QWidget* padre, const QString& objeto)
{
    auto* l = new QLabel(padre);
    l->setObjectName(objeto);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(160);
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

} // namespace talvero
