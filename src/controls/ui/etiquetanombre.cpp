/*
 * Builds the captions and value labels of the capture windows, each created as a child of the
 * padre it is given. EtiquetaNombre starts from EtiquetaHundida and changes only how the width
 * behaves.
 */
#include "controls/ui/etiquetanombre.h"

#include <QLabel>

namespace talvero {

QLabel* Etiqueta(const QString& texto, QWidget* padre, const QString& nombre)
{
    auto* l = new QLabel(texto, padre);
    if (!nombre.isEmpty()) l->setObjectName(nombre);
    return l;
}

QLabel* EtiquetaDe(const QString& texto, QWidget* caja, QWidget* padre)
{
    auto* l = new QLabel(texto, padre);
    l->setBuddy(caja);
    return l;
}

QLabel* EtiquetaHundida(QWidget* padre, const QString& objeto, int ancho)
{
    auto* l = new QLabel(padre);
    l->setObjectName(objeto);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(ancho);
    return l;
}

QLabel* EtiquetaNombre(QWidget* padre, const QString& objeto, int ancho)
{
    QLabel* l = EtiquetaHundida(padre, objeto, ancho);
    // Expanding lets the label take the row's spare width, while ancho remains its minimum.
    l->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return l;
}

} // namespace talvero
