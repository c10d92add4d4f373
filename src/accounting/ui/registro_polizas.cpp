#include "accounting/ui/registro_polizas.h"

#include "accounting/ui/cont_genpoliza.h"
#include "accounting/ui/cont_polizaro.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Despachador {

void RegistraVentanasPolizas()
{
    // mnuPolizaConta and POLRECIBOSOFICIALES: the two windows with controls of their own.
    RegistraVentana<Cont_GenPoliza>(QStringLiteral("Cont_GenPoliza"));
    RegistraVentana<Cont_PolizaRO>(QStringLiteral("Cont_PolizaRO"));
    // POLPAGOCAJA, POLOCDIRECTAS, POLCOMPROMETIDOS, POLCTASORDEN, POLCTASORDENEJERCIDO, POLPAGADO:
    // the common frame with their row of the posting table.
    for (const char* ventana : {"Cont_PolizaPagosCaja", "Cont_PolizaOCDirecta", "Cont_PolizaCompromiso",
                                "Cont_PolizaCtasOrden", "Cont_PolizaCtasOrdenEjercido", "Cont_PolizaPagado"}) {
        const QString nombre = QString::fromLatin1(ventana);
        RegistraVentana(nombre, [nombre] { return static_cast<QWidget*>(new VentanaPoliza(nombre)); });
    }
}

} // namespace talvero::Despachador
