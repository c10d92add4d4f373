#include "exchange/ui/botones_intercambio.h"

#include "controls/ui/chameleonbutton.h"

#include <QHBoxLayout>

namespace talvero {

void BotonesProcesarSalir(QWidget* ventana, chameleonButton*& procesar, chameleonButton*& salir)
{
    procesar = new chameleonButton(QStringLiteral("&Procesar"), ventana);
    procesar->setObjectName(QStringLiteral("btnPROCESAR"));
    procesar->setDefault(true);
    salir = new chameleonButton(QStringLiteral("&Salir"), ventana);
    salir->setObjectName(QStringLiteral("btnSALIR"));
    for (chameleonButton* b : {procesar, salir})
        b->setMinimumWidth(96);
}

QHBoxLayout* PieProcesarSalir(QWidget* procesar, QWidget* salir)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(procesar);
    l->addWidget(salir);
    return l;
}

} // namespace talvero
