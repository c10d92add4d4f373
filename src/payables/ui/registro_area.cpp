// The payables area at program start: its procedures and the windows its menu options open.
#include "mainwin/ui/despachador_ventanas.h"
#include "payables/procedures.h"
#include "payables/ui/corvifrmrecibosolpago.h"
#include "payables/ui/corvifrmrecibosolpagoalt.h"
#include "payables/ui/formato_recibooficial.h"
#include "payables/ui/frmbitacorafacturas.h"
#include "payables/ui/frmbitacorafacturasreporte.h"
#include "payables/ui/frmgeneracheques.h"
#include "payables/ui/frmocsolicpago.h"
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
}
} // namespace talvero
