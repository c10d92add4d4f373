/*
 * Creates the process and exit buttons as children of the given window and returns them through
 * the pointer references, leaving their layout and click connections to the caller.
 */
#include "exchange/ui/botones_intercambio.h"

#include "controls/ui/chameleonbutton.h"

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

} // namespace talvero
