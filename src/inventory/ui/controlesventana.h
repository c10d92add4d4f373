// Small builders of the stock document windows' controls: a caption, a sunken label that shows a
// looked-up name, a marker label (hidden until the document's state shows it) and a button that
// never takes Enter for itself.
#pragma once

#include "controls/ui/etiquetanombre.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace talvero::ventanas {

using talvero::Etiqueta;

inline QLabel* Nombre(QWidget* padre, const QString& objeto, int ancho = 150)
{
    return EtiquetaNombre(padre, objeto, ancho);
}

inline QLabel* Marca(const QString& texto, const QString& objeto, const char* color, QWidget* padre)
{
    auto* l = Etiqueta(texto, padre, objeto);
    l->setStyleSheet(QStringLiteral("QLabel { color: %1; font-weight: bold; }").arg(QLatin1String(color)));
    l->hide();
    return l;
}

inline QPushButton* Boton(const QString& texto, const QString& objeto, QWidget* padre)
{
    auto* b = new QPushButton(texto, padre);
    b->setObjectName(objeto);
    b->setAutoDefault(false);
    return b;
}

} // namespace talvero::ventanas
