/*
 * Ties the names under which windows are opened to the classes that implement them. A single
 * function does it all: it registers the area's procedures first and then hands the dispatcher one
 * entry per window. Nearly all entries give a class as template argument and a name spelled like
 * it. Two differ, one in its name and one in being built by a function.
 */
#include "inventory/ui/registro_inventario.h"

#include "inventory/procedures.h"
#include "inventory/ui/capinvfisico.h"
#include "inventory/ui/consultainv_ui.h"
#include "inventory/ui/entradaxcompra.h"
#include "inventory/ui/frmentsolicpago.h"
#include "inventory/ui/frmmovimientoalmacen.h"
#include "inventory/ui/frmrequisiciones.h"
#include "inventory/ui/listadomovimientos.h"
#include "inventory/ui/listadosmovimientos.h"
#include "inventory/ui/procesosinventario.h"
#include "inventory/ui/reporteentradacompra.h"
#include "inventory/ui/solalmacen.h"
#include "inventory/ui/listasolalmacen.h"
#include "inventory/ui/ventanillaalmacen.h"
#include "inventory/ui/ventanasreporte.h"
#include "mainwin/ui/despachador_ventanas.h"

namespace talvero::Inventario {

void RegistraVentanasInventario()
{
    registerInventoryProcedures();
    // The compiler checks the class but not the string. A misspelt name still compiles, and the
    // window is then missing under the name the dispatcher's table uses.
    Despachador::RegistraVentana<AjustesInvFisico>(QStringLiteral("AjustesInvFisico"));
    Despachador::RegistraVentana<GeneracionKARDEX>(QStringLiteral("GeneracionKARDEX"));
    Despachador::RegistraVentana<ConsultaINV>(QStringLiteral("ConsultaINV"));
    Despachador::RegistraVentana<ListadoTomaInvFisico>(QStringLiteral("ListadoTomaInvFisico"));
    Despachador::RegistraVentana<CapInvFisico>(QStringLiteral("CapInvFisico"));
    Despachador::RegistraVentana<DiferenciasInvFisico>(QStringLiteral("DiferenciasInvFisico"));
    Despachador::RegistraVentana<ReporteInventarios>(QStringLiteral("ReporteInventarios"));
    Despachador::RegistraVentana<Kardex>(QStringLiteral("Kardex"));
    Despachador::RegistraVentana<ReportePuntoReorden>(QStringLiteral("ReportePuntoReorden"));
    Despachador::RegistraVentana<ResumenInventario>(QStringLiteral("ResumenInventario"));
    Despachador::RegistraVentana<frmREQUISICIONES>(QStringLiteral("frmREQUISICIONES"));
    Despachador::RegistraVentana<frmRequisicionesNueva>(QStringLiteral("frmRequisicionesNueva"));
    Despachador::RegistraVentana<frmImprimeREQUISICIONES>(QStringLiteral("frmImprimeREQUISICIONES"));
    Despachador::RegistraVentana<SolAlmacen>(QStringLiteral("SolAlmacen"));
    Despachador::RegistraVentana<Formato_SolAlm>(QStringLiteral("Formato_SolAlm"));
    Despachador::RegistraVentana<SolicAutSubDIRECCIONAlm>(QStringLiteral("SolicAutSubDIRECCIONAlm"));
    Despachador::RegistraVentana<SolicAutDIRECCIONAlm>(QStringLiteral("SolicAutDIRECCIONAlm"));
    // Class and key differ here: VentanillaAlmacen is opened as SolicAutALMACEN. Changing the
    // string to match the class would leave the old name without a window.
    Despachador::RegistraVentana<VentanillaAlmacen>(QStringLiteral("SolicAutALMACEN"));
    // This entry passes a callable instead of a class, so NuevoReporteSolicitudAlmacen runs when
    // the lambda is called and not during registration.
    Despachador::RegistraVentana(QStringLiteral("frmRepSolicitudAlmacen"),
                                 [] { return NuevoReporteSolicitudAlmacen(); });
    Despachador::RegistraVentana<frmOtrasEntradasSalidas>(QStringLiteral("frmOtrasEntradasSalidas"));
    Despachador::RegistraVentana<frmDEVREQUISICIONES>(QStringLiteral("frmDEVREQUISICIONES"));
    Despachador::RegistraVentana<frmImprimeEntradasSalidas>(QStringLiteral("frmImprimeEntradasSalidas"));
    Despachador::RegistraVentana<frmImprimeDevREQUISICIONES>(QStringLiteral("frmImprimeDevREQUISICIONES"));
    Despachador::RegistraVentana<EntradaXCompra>(QStringLiteral("EntradaXCompra"));
    Despachador::RegistraVentana<frmEntSolicPago>(QStringLiteral("frmEntSolicPago"));
    Despachador::RegistraVentana<ReporteEntradaCompra>(QStringLiteral("ReporteEntradaCompra"));
}

} // namespace talvero::Inventario
