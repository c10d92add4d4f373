// The printed quotation request: the page a supplier receives blank (generation) and the same
// page filled in with the supplier's answer (the answer window's print). One layout for both;
// the answer's page differs where it carries the answer.
#pragma once

#include "purchasing/cotizacion_comun.h"

#include <QList>
#include <optional>

namespace talvero::Cotizaciones {

struct RenglonPagina {
    QString codigo;
    QString descripcion;
    Decimal cantidad;
    QString unidad;
    QString marca;
    // The answer's figures; a blank request prints underscores for them.
    std::optional<int> dias;
    std::optional<Decimal> precio;
    std::optional<Decimal> importe;
};

struct PaginaCotizacion {
    bool respuesta = false; // the answer's page rather than the blank request
    QDateTime momento;      // heading: the moment the request was prepared
    LlaveCotizacion llave;
    bool urgente = false;
    DatosProveedor proveedor;
    QList<RenglonPagina> renglones;
    QString especificaciones;
    QString recibio; // "ELABORO:"
    // The answer only.
    Decimal subtotal, impuesto, total;
    QString cotizo;
    QString moneda;                   // the currency's name
    std::optional<QString> formaPago; // first line of the terms' text; nullopt: no terms
    QString formaPagoRestante;        // its second line (after an advance)
    QString fechaHora;                // "DD/MM/YYYY  HH:MM" of the answer; empty: none
    QString observaciones;
};

// Starts the print job of the blank requests (all suppliers of a group in one job) or of one
// answer.
void IniciaTrabajoCotizacion(bool respuesta);
// Prints one page and ends it.
void ImprimePaginaCotizacion(const PaginaCotizacion& pagina);

} // namespace talvero::Cotizaciones
