/*
 * Builds, as plain data, the definition from which the shared purchasing report window lays out
 * its boxes and prints the cheque listing; a new copy is returned on each call.
 */
#include "payables/ui/frmreportecheques.h"

#include "payables/reportecheques.h"

namespace talvero {

DefinicionReporte DefinicionReporteCheques()
{
    DefinicionReporte d;
    d.ventana = QStringLiteral("frmReporteCheques");
    d.titulo = QString::fromUtf8(ReporteCheques::kTitulo);
    d.conFechas = true;
    d.fechas = DefinicionReporte::Fechas::Hoy;
    d.segmentosCuenta = true;
    d.etiquetaCuenta = QStringLiteral("PROVEEDOR");
    d.segmentosBanco = true;
    d.etiquetaBanco = QStringLiteral("BANCO");
    const QString pista = QStringLiteral("Folios separados por coma o rangos con guión, Nada = todos.");
    d.cajas = {{QStringLiteral("txtOrdenCompra"), QStringLiteral("Orden de compra"), pista, 30},
               {QStringLiteral("txtReciboOficial"), QStringLiteral("Recibo oficial"), pista, 30}};
    d.grupos = {{QStringLiteral("optResumen"),
                 QStringLiteral("Reporte"),
                 {QStringLiteral("&Resumen"), QStringLiteral("&Detalle"), QStringLiteral("&Facturas")},
                 0}};
    // The function is stored here, not called, so building the definition prints nothing; printing
    // stays in ReporteCheques, apart from the window's layout.
    d.cuerpo = ReporteCheques::Imprime;
    return d;
}

} // namespace talvero
