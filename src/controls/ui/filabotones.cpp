/*
 * A leading stretch takes up the spare width; the returned layout has no parent until the caller
 * installs it.
 */
#include "controls/ui/filabotones.h"

#include <QHBoxLayout>
#include <QWidget>

namespace talvero {

QHBoxLayout* FilaBotones(std::initializer_list<QWidget*> botones)
{
    auto* fila = new QHBoxLayout;
    fila->addStretch();
    for (QWidget* b : botones)
        fila->addWidget(b);
    return fila;
}

} // namespace talvero
