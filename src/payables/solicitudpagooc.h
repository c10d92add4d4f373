// SolicitudPagoOC: the payment request of a purchase order delivered straight to a department
// (window frmOCSolicPago, "Marcar Orden de Compra con solicitud de pago"). Such an order never
// passes through a warehouse receipt: payables pay it once it carries one COM_OrdenCompraSolPago
// row (the mark), with its invoices as CXP_DetalleFacturas rows of kind 3 when the company
// captures invoices (PAR_CapturaFacturas), archived as "OCD_" + folio + row number.
//
// The order is read with the purchase order's own loaders (OrdenCompra::ValidaFolioOrden and
// MuestraOrden), its totals by the simple rule (amount = quantity x price, tax to cents at the
// line's rate); the invoices are the receipts' (inventory/entradacompra_datos.h): one completeness
// rule, one repeated-invoice rule, one writer with its archive. Nothing here touches a widget.
//
// The mark and its removal are each one transaction: the request row first (the table's key
// makes a second workstation marking the same order wait and then fail, writing nothing), the
// invoices, the activity-log line; the invoice files are copied under temporary names and take
// their archived names only after the commit, and the unmark deletes them only after its commit.
#pragma once

#include "core/base/decimal.h"
#include "inventory/entradacompra_datos.h"
#include "purchasing/ordencompra.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero::db {
class Connection;
}

namespace talvero::SolicitudPagoOC {

inline constexpr char kTitulo[] = "Marcar Orden de Compra con solicitud de pago";
inline constexpr char kPrefijoArchivo[] = "OCD_";
inline constexpr int kTipoFactura = 3;
// The posting window whose journal entries pay these orders.
inline constexpr char kVentanaPoliza[] = "Cont_PolizaOCDirecta";

// The stored mark of an order.
struct SolicitudGuardada {
    QDate fecha;
    QString factura;
};

// What the window shows of an order.
struct OrdenDirecta {
    OrdenCompra::Orden orden;                   // header, lines with a quantity and totals (the simple rule)
    QString nombreAlmacen;                      // lblAlmacen
    bool conSolicitud = false;                  // its material and service request was found
    std::optional<SolicitudGuardada> marca;     // the order's request, when it has one
    QList<Inventario::FacturaEntrada> facturas; // its live kind-3 invoices, archived paths on disk

    QString proveedor() const;  // "Proveedor : 12 - NAME"
    QString cotizacion() const; // "15 - 2 - 1"
};

// ---- Loading ---------------------------------------------------------------------------------------

enum class Apertura {
    Cargada,   // shown: the window may mark or unmark it
    Rechazada, // refused with its message; the window keeps what it showed, the focus stays
    Limpiar,   // refused with its message; the window is cleared (and, for a cancelled order,
               // the folio box emptied)
};
// The folio box's check and the load: a folio below 1, no order, an order not delivered to the
// company's direct-delivery warehouse, an order without lines, a cancelled order and (for
// "ZORUMAS DE VELASMO") an unreleased order are refused with their messages. `cancelada` tells
// the caller that the folio box is to be emptied.
Apertura AbreOrden(qint32 folio, OrdenDirecta& o, bool* cancelada = nullptr);
// The order's mark, when it has one.
std::optional<SolicitudGuardada> MarcaDeOrden(db::Connection& cnn, qint32 folio);

// ---- The mark --------------------------------------------------------------------------------------

// What the clerk asks for.
struct Peticion {
    qint32 folio = 0;
    QDate fecha;                                // the request's date (invoice-grid mode: today)
    QString factura;                            // txtFactura
    bool conFacturas = false;                   // invoice-grid mode
    QList<Inventario::FacturaEntrada> facturas; // the grid's rows, in order
    Decimal totalOrden;                         // the order's total as the window shows it
};

// The request date against the process date and today, as the save and the unmark check it:
// a process date later than the request's asks to move it ("¿Desea modificar la fecha mínima
// de proceso?"; Yes opens `cambiaFechaProceso`); a request date after today is refused with no
// message. False when the work stops; `hoy` then tells that the window's date box takes today
// (only the save does so).
bool RevisaFecha(const QDate& fecha, const std::function<void()>& cambiaFechaProceso, bool* hoy = nullptr);

// An invoice row complete for the request: the receipts' completeness rule, and an amount that
// rounds to a whole unit other than 0 (0.50 or less counts as missing).
bool RenglonFacturaValido(const Inventario::FacturaEntrada& factura);

// The invoice grid's checks before a save: every row with a number complete (message with the
// row's number, counted from 1 as the grid shows it), and the invoices adding up to the order's
// total to the cent. `fila` receives the grid row to make current (1 for the totals). False
// after the message.
bool RevisaFacturas(const Peticion& p, int& fila);

enum class Resultado {
    Hecho,
    YaMarcada, // another workstation marked the order first: nothing written (told)
    Pagada,    // unmark refused: an invoice of the order is paid (told)
    Posteada,  // unmark refused: the order's journal entry was posted (told)
    NoMarcada, // unmark: another workstation removed the mark meanwhile (told)
    Fallida,   // a write failed: everything rolled back, no file left (told)
};

// Writes the mark in one transaction on `cnn`: the request row, the invoices (grid mode) with
// their files, the log line. Grid mode stores an empty invoice number and today's date.
Resultado Marca(db::Connection& cnn, const Peticion& p);
// Removes it in one transaction: refused while an invoice of the order is paid or the direct
// orders' posting has posted it; otherwise its kind-3 invoices (grid mode), the request row and
// the log line go, and after the commit the archived files of the request's folder.
Resultado Desmarca(db::Connection& cnn, const Peticion& p);

// The log lines' texts; " Fac." and the invoices only when there are some (the typed number, or
// the grid's numbers joined by commas).
QString TextoBitacora(qint32 folio, bool marcada, const QDate& fecha, const QString& factura);

} // namespace talvero::SolicitudPagoOC
