// The payables area at program start: its procedures and the windows its menu options open.
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/procedures.h"
#include "payables/ui/corvifrmrecibosolpago.h"
#include "payables/ui/corvifrmrecibosolpagoalt.h"
#include "payables/ui/formato_recibooficial.h"
#include "payables/ui/frmbitacorafacturas.h"
#include "payables/ui/frmbitacorafacturasreporte.h"
#include "payables/ui/frmchequesentrega.h"
#include "payables/ui/frmcajapagadoraenviar.h"
#include "payables/ui/frmcajapagadorapagar.h"
#include "payables/ui/frmcadenasproductivaspagar.h"
#include "payables/ui/frmcajapagadorareposicion.h"
#include "payables/ui/frmgeneracheques.h"
#include "payables/ui/frmmarcarocyro.h"
#include "payables/ui/frmocsolicpago.h"
#include "payables/ui/frmpagarocyro.h"
#include "payables/ui/frmreportecheques.h"
#include "payables/ui/reportessaldos.h"
#include "payables/ui/schequed.h"
#include "payables/ui/schequelocalizar.h"
#include "payables/ui/sreporterecibosoficiales.h"

namespace talvero {
void RegistraArea_payables()
{
    registerPayablesProcedures();
    Despachador::RegistraVentana<CorvifrmReciboSolPago>(QStringLiteral("CorvifrmReciboSolPago"));
    Despachador::RegistraVentana<CorvifrmReciboSolPagoAlt>(QStringLiteral("CorvifrmReciboSolPagoAlt"));
    Despachador::RegistraVentana<Formato_ReciboOficial>(QStringLiteral("Formato_ReciboOficial"));
    Despachador::RegistraVentana<SReporteRecibosOficiales>(QStringLiteral("SReporteRecibosOficiales"));
    Despachador::RegistraVentana<frmBitacoraFacturas>(QStringLiteral("frmBitacoraFacturas"));
    Despachador::RegistraVentana<frmBitacoraFacturasReporte>(QStringLiteral("frmBitacoraFacturasReporte"));
    Despachador::RegistraVentana<frmOCSolicPago>(QStringLiteral("frmOCSolicPago"));
    Despachador::RegistraVentana<frmGeneraCheques>(QStringLiteral("frmGeneraCheques"));
    Despachador::RegistraVentana<frmCajaPagadoraReposicion>(QStringLiteral("frmCajaPagadoraReposicion"));
    Despachador::RegistraVentana<frmCadenasProductivasPagar>(QStringLiteral("frmCadenasProductivasPagar"));
    Despachador::RegistraVentana<frmPagarOCyRO>(QStringLiteral("frmPagarOCyRO"));
    Despachador::RegistraVentana<frmCajaPagadoraEnviar>(QStringLiteral("frmCajaPagadoraEnviar"));
    Despachador::RegistraVentana<frmCadenasProductivas>(QStringLiteral("frmCadenasProductivas"));
    Despachador::RegistraVentana<frmCajaPagadoraPagar>(QStringLiteral("frmCajaPagadoraPagar"));
    Despachador::RegistraVentana<SChequeLocalizar>(QStringLiteral("SChequeLocalizar"));
    // The direct order's cheque request: the direct-order window opens it by this name.
    Despachador::RegistraVentana<SChequeD>(QStringLiteral("SChequeD"));
    // The two cheque deliveries: one window made for each.
    for (EntregaCheques::Entrega entrega : {EntregaCheques::Entrega::Caja, EntregaCheques::Entrega::Proveedor})
        Despachador::RegistraVentana(EntregaCheques::DiferenciasDe(entrega).ventana,
                                     [entrega] { return static_cast<QWidget*>(new frmChequesEntrega(entrega)); });
    // The cheque report takes its definition when it opens (both dates today).
    Despachador::RegistraVentana(QStringLiteral("frmReporteCheques"), [] {
        return static_cast<QWidget*>(new VentanaReporteCompras(DefinicionReporteCheques()));
    });
    // The four daily lists of exercised and paid documents: one window made for each list.
    for (Marcas::Lista lista : Marcas::Listas())
        Despachador::RegistraVentana(Marcas::DefinicionDe(lista).ventana,
                                     [lista] { return static_cast<QWidget*>(new frmMarcarOCyRO(lista)); });
    // The balance windows take their definition when they open (the ageing's date is today's).
    for (const DefinicionReporte& d : DefinicionesReportesSaldos()) {
        const QString ventana = d.ventana;
        Despachador::RegistraVentana(ventana, [ventana] {
            for (const DefinicionReporte& actual : DefinicionesReportesSaldos())
                if (actual.ventana == ventana) return static_cast<QWidget*>(new VentanaReporteCompras(actual));
            return static_cast<QWidget*>(nullptr);
        });
    }
}
} // namespace talvero
