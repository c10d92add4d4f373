// The quotation request printed again with the supplier's answer: prices, terms and who quoted.
#include "purchasing/cotizacion_pagina.h"
#include "purchasing/cotizacion_respuesta.h"

#include "core/platform/printer.h"

namespace talvero::RespuestaCotizacion {

using namespace Cotizaciones;

// Fills a single page from the answer and prints it as its own job, so IniciaTrabajoCotizacion,
// the page and FinReporte must stay in that order.
void ImprimeCotizacion(const Respuesta& r, const MarcoFormaPago& marco)
{
    PaginaCotizacion pg;
    pg.respuesta = true;
    pg.momento = r.elaboracion;
    pg.llave = r.llave;
    pg.urgente = r.urgente;
    pg.proveedor = LeeProveedor(r.proveedor);
    // An answered quotation prints only the lines the supplier priced.
    const bool contestada = r.totales.total > Decimal();
    // The smallest price that counts as quoted. With a total of 150 and rows priced 10 and 0, the
    // second row is dropped. With a total of 0 no price is tested, and both rows print if their
    // quantity is above 0.
    const Decimal minimo = *Decimal::parse(u"0.0001");
    for (const Renglon& rg : r.renglones) {
        if (rg.cantidad <= Decimal() || (contestada && rg.precio < minimo)) continue;
        pg.renglones << RenglonPagina{rg.codigo, rg.descripcion,   rg.cantidad, rg.unidad,
                                      rg.marca,  rg.tiempoEntrega, rg.precio,   rg.importe};
    }
    pg.especificaciones = r.observacionesSolicitud;
    pg.recibio = r.recibio;
    pg.subtotal = r.totales.subtotal;
    pg.impuesto = r.totales.impuesto;
    pg.total = r.totales.total;
    pg.cotizo = r.cotizo;
    pg.moneda = r.nombreMoneda;
    if (marco.definida) {
        const TextoFormaPago texto = marco.Texto();
        pg.formaPago = texto.R1;
        pg.formaPagoRestante = texto.R2;
    }
    // Parsed just to judge the date; the page gets the stored text. An unreadable date, or one up
    // to 01/01/2000, leaves fechaHora unset.
    const QDate fecha = QDate::fromString(r.fechaCotizacion, QStringLiteral("dd/MM/yyyy"));
    if (fecha.isValid() && fecha > QDate(2000, 1, 1))
        pg.fechaHora = r.fechaCotizacion + QStringLiteral("  ") + r.horaCotizacion;
    pg.observaciones = r.observaciones;

    IniciaTrabajoCotizacion(true);
    ImprimePaginaCotizacion(pg);
    sPrinter().FinReporte();
}

} // namespace talvero::RespuestaCotizacion
