// The invoice log (frmBitacoraFacturas, frmBitacoraFacturasReporte): the suppliers' invoices as
// they arrive, one row of COM_BitacoraFacturas per supplier and series-and-folio, with a state
// that follows the paper. Its windows call these routines; every value is bound.
#pragma once

#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::BitacoraFacturas {

struct Estado {
    char clave;
    const char* nombre;
};
// 'R' "Recibida", 'F' "En Firma", 'O' "Oficial", 'E' "Enviada", 'C' "Cancelada".
const QList<Estado>& Estados();
QString NombreEstado(const QString& clave);
// A total as the capture shows it ("#,##0.00").
QString TextoTotal(const Decimal& total);

struct Entrada {
    QDate fecha; // arrival
    qint32 proveedor = 0;
    QString factura; // series and folio, trimmed, at most 20
    QDate fechaFactura;
    Decimal total;
    QString observaciones;
    QString estado = QStringLiteral("R");
    qint32 orden = 0; // 0: none (stored Null)
};

// The entry of a supplier's invoice, nullopt when the log has none.
std::optional<Entrada> Busca(db::Connection& cnn, qint32 proveedor, const QString& factura);
// "La Factura ya está registrada el dd/MM/yyyy" of an entry (the caller adds ". ¿Desea cargarla?"
// or ".").
QString YaRegistrada(const Entrada& e);
// The supplier's name ('' when there is none).
QString NombreProveedor(db::Connection& cnn, qint32 proveedor);
// The order check of the capture: 0 passes; an order of another supplier is refused with "La
// oreden de compra no es del proveedor indicado." in `mensaje`; a missing order is refused without one.
bool OrdenValida(db::Connection& cnn, qint32 orden, qint32 proveedor, QString* mensaje);
// The date of the order's payment request (invalid when it has none).
QDate FechaSolicitudPago(db::Connection& cnn, qint32 orden);

// Saves a new entry (insert) or a loaded one (update of its invoice date, total, remarks, state
// and order; its arrival date, supplier and invoice never change). A new entry whose supplier
// and invoice the log already holds (or another workstation stores meanwhile) is refused with
// "La Factura ya está registrada el " and the first entry's date. True when stored, after "Factura
// guarda con éxito.".
bool Guarda(db::Connection& cnn, const Entrada& e, bool nueva);

// ---- The report -----------------------------------------------------------------------------

struct FiltroReporte {
    QDate desde, hasta;                   // arrival-date range (invalid: none)
    QDate facturaDesde, facturaHasta;     // invoice-date range
    QString proveedores;                  // "3,7-9"
    QString facturas;                     // "A-1,B-3"
    QString estado = QStringLiteral("T"); // 'T' every state
    bool porFecha = false;                // order by invoice date (else by invoice)
};
enum class CampoReporte { Ninguno, Desde, Hasta, FacturaDesde, FacturaHasta, Proveedores, Facturas };
struct RechazoReporte {
    QString mensaje;
    CampoReporte campo = CampoReporte::Ninguno;
};
// The checks of the report's fields: a range with a start and no end "Debe indicar el rango del
// reporte." (the end), a start after its end "Rango incorrecto." (the start), a list that names
// no value (only commas and hyphens) "La lista de PROVEEDORES no indica ningún valor, Verifique..."
// or "La lista de FACTURAS ..." (the list). The lists come back
// normalised. nullopt when it may print.
std::optional<RechazoReporte> RevisaFiltro(FiltroReporte& filtro);
// Prints "BITACORA DE FACTURAS" through the printing control (sPrinter()); false (after "Aviso:
// no se encontraron registros por mostrar.") when nothing matches.
bool ImprimeReporte(db::Connection& cnn, const FiltroReporte& filtro);

} // namespace talvero::BitacoraFacturas
