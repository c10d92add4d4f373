/*
 * Ties window names to the code that creates each purchasing window, so that a window can be
 * opened by its name. Most entries name a class; the reports share one class and differ only in
 * the definition they are built with.
 */
#include "purchasing/ui/registro_compras.h"

#include "mainwin/ui/despachador_ventanas.h"
#include "purchasing/ui/formato_ordencompra.h"
#include "purchasing/ui/relocompras.h"
#include "purchasing/ui/scancordencompra.h"
#include "purchasing/ui/scancordencompraprod.h"
#include "purchasing/ui/scuadrocot.h"
#include "purchasing/ui/sdefineocpagada.h"
#include "purchasing/ui/sfechaliberacionoc.h"
#include "purchasing/ui/sgensolcot.h"
#include "purchasing/ui/solcotizacion.h"
#include "purchasing/ui/sordencompra.h"
#include "purchasing/ui/sordencomprad.h"
#include "purchasing/ui/sreimprimeoc.h"
#include "purchasing/ui/ventanareportecompras.h"

namespace talvero::Despachador {

// Must run before any of these names is asked for. In the report loop each factory captures its
// definition by value, because it is called after the loop, and its reference, are gone. A new
// report of the same shape therefore needs only a new definition, whose ventana serves as the
// name.
void RegistraVentanasCompras()
{
    RegistraVentana<Formato_OrdenCompra>(QStringLiteral("Formato_OrdenCompra"));
    RegistraVentana<SGenSolCOT>(QStringLiteral("SGenSolCOT"));
    RegistraVentana<SolCotizacion>(QStringLiteral("SolCotizacion"));
    RegistraVentana<SCuadroCot>(QStringLiteral("SCuadroCot"));
    // OrdenCOMPRA1 and mnuReimprimirOC; the direct order opens by its name from the request window.
    RegistraVentana<SOrdenCOMPRA>(QStringLiteral("SOrdenCOMPRA"));
    RegistraVentana<SReimprimeOC>(QStringLiteral("SReimprimeOC"));
    RegistraVentana<SOrdenCOMPRAD>(QStringLiteral("SOrdenCOMPRAD"));
    // The issued order's follow-up: OrdenCOMPRA2, CANPRODUCTOS, OrdenCOMPRA3, mnuPagarOC, RepInvfisico8.
    RegistraVentana<SCancOrdenCOMPRA>(QStringLiteral("SCancOrdenCOMPRA"));
    RegistraVentana<SCancOrdenCOMPRAProd>(QStringLiteral("SCancOrdenCOMPRAProd"));
    RegistraVentana<SFechaLiberacionOC>(QStringLiteral("SFechaLiberacionOC"));
    RegistraVentana<SDefineOCPagada>(QStringLiteral("SDefineOCPagada"));
    RegistraVentana<RelOCompras>(QStringLiteral("RelOCompras"));
    // The purchasing reports built on one window shape, a definition each.
    for (const DefinicionReporte& d : DefinicionesReportesCompras())
        RegistraVentana(d.ventana, [d] { return static_cast<QWidget*>(new VentanaReporteCompras(d)); });
}

} // namespace talvero::Despachador
