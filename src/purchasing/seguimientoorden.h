// SeguimientoOrden: what happens to a purchase order after it is issued. Four windows ask for an
// issued order by its folio and show it read-only, the same way but for the differences their
// Perfil lists (lines shown, totals' rule, texts of the folio check): SCancOrdenCOMPRA cancels the
// whole order, SCancOrdenCOMPRAProd cancels the pending part of chosen lines, SFechaLiberacionOC
// records its release date and SDefineOCPagada marks it paid by hand or withdraws that mark. The
// list RelOCompras finds released orders, prints them and reprints one.
//
// Every change to an order is one transaction on the connection given: what refuses it is read
// again inside it (another workstation may have received, paid or cancelled meanwhile), the
// order's commitment is released or committed again with it, and a failure leaves everything as
// it was. What the accounting database knows of the accounts is read before the transaction.
#pragma once

#include "accounting/compromisooc.h"
#include "core/db/connection.h"
#include "purchasing/ordencompra.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero::SeguimientoOrden {

// ---- The display the four windows share (seguimiento_muestra.cpp) ----------------------------------

enum class Ventana { Cancelacion, CancelacionProductos, Liberacion, Pagada };

// What each window does differently with the order it shows.
struct Perfil {
    Ventana ventana;
    const char* nombre; // the window, as the dispatcher names it
    const char* clave;  // its menu key
    const char* titulo;
    int ayuda; // help topic
    OrdenCompra::TextosFolio textos;
    bool todasLasLineas;          // every line with its pending quantity, or those with a quantity
    OrdenCompra::Calculo calculo; // the totals' rule
    bool avisaProveedorBorrado;
    bool precioConFormato; // the unit price as "#,##0.00" (or four decimals) rather than as stored
};
const Perfil& PerfilDe(Ventana ventana);

// An order as a follow-up window holds it.
struct Vista {
    Ventana ventana = Ventana::Cancelacion;
    OrdenCompra::Orden orden; // folio 0: nothing shown
    QString nombreAlmacen;    // of the delivery warehouse
    QString motivo;           // ORDC_MotivoCan
    bool mostrada() const { return orden.folio > 0; }
};

// The order-number box: a folio below 1, one without order (and, but in the line cancellation,
// one without lines) is refused with its message; otherwise the order's header is read.
bool ValidaFolio(Vista& vista, qint32 folio);
// The order's lines, request, supplier and totals by the window's rule.
void MuestraOrden(Vista& vista);
// The totals again (the line cancellation, after a mark changed).
void CalculaTotales(Vista& vista);
// The checks once an order is shown; false (told) when the window cannot work on it: a
// cancelled order in every window, an order with cancelled lines in the whole cancellation, an
// order of the direct-delivery warehouse in the line cancellation.
bool AceptaOrden(const Vista& vista);

// The activity-log text of a whole cancellation: "OC No. ", the folio and the lines' summary.
QString TextoBitacoraCancelacion(const Vista& vista);

// For the tests: called with the name of each write of a save before it runs; what it throws
// fails that write. Empty in the program.
void FijaPuntoDeEscritura(std::function<void(const QString& paso)> punto);

// What a save refused, to be told (after its transaction was undone).
struct Rechazo {
    QString texto;
    int estilo = 0;
    QString titulo;
    void Muestra() const;
};

// ---- Whole cancellation (seguimiento_cancelacion.cpp) ----------------------------------------------

// The window's part: the process-date dialog (it may move gFechaProceso).
struct Interaccion {
    std::function<void()> cambiaFechaProceso;
};

enum class Resultado {
    Hecho,      // saved (the window clears for another order)
    Rechazado,  // refused, told; the focus goes back to the order-number box
    Abandonado, // the user said no, or the process date stopped it; the window stays
    SinMotivo,  // no reason and the user did not go on: the focus goes to the reason
    Fallido,    // the save failed (told), nothing written
};

// btnCANCELAR: refusals, process date, the two questions, then the save; a failure is told as the
// order not cancelled.
Resultado CancelaOrden(const Vista& vista, const QString& motivo, const Interaccion& interaccion);
// The save itself, on the connection: the refusals read again with the order held, then the
// order marked 'C' with the day and the reason, its commitment released and reported with
// negative amounts, its request freed or passed to its other live order, for an ordinary or
// urgent request its quotation freed, and the activity log's line. A refusal rolls back and comes back; a failure rolls
// back and reaches the caller (db::DbError).
std::optional<Rechazo> GrabaCancelacion(db::Connection& cnn, const Vista& vista, const QString& motivo,
                                        const Polizas::NombresCuentas& nombres);

// ---- Cancellation of pending lines (seguimiento_renglones.cpp) ---------------------------------------

// The departments that may cancel lines, in the order of their options, with the text recorded.
inline constexpr const char* kDepartamentos[] = {"ALM GRAL", "SERV GRAL", "COMPRAS"};
// The permission key of a department (settings "Claves"; the fixed keys by default).
QString ClaveDepartamento(int departamento);
// A line whose mark the user may change: a shown line with something pending.
bool PuedeMarcarse(const Vista& vista, int indice);

// btnGrabar: the department (-1 none chosen) and its key checked, then every marked line with
// something pending cancelled in one transaction. Nothing marked: nothing written, Hecho.
Resultado CancelaRenglones(const Vista& vista, int departamento, const QString& clave, const QString& motivo);
// The save: each marked line's pending quantity read again (a line received or cancelled since it
// was shown refuses the whole save), its pending part cancelled and recorded, its commitment
// released for the account and cost centre and month of the order and reported.
std::optional<Rechazo> GrabaCancelacionRenglones(db::Connection& cnn, const Vista& vista, const QString& departamento,
                                                 const QString& motivo, const Polizas::NombresCuentas& nombres);
// Inside that save, the release of one cancelled line: `libera` (its pending amount, with its tax
// unless the company keeps the tax apart) goes back from the commitment of the line's account and
// cost centre in the month of the order (`fechaOrden`), and the commitment report takes it
// negative under the budget item of the order's request destination (`alterna`), else the
// account's.
void CancelarOCParcial(db::Connection& cnn, const OrdenCompra::Orden& o, const OrdenCompra::Renglon& r,
                       const Decimal& libera, const QDate& fechaOrden, const std::optional<QString>& alterna,
                       const Polizas::NombresCuentas& nombres);

// ---- Release date (seguimiento_liberacion.cpp) -----------------------------------------------------

struct Liberacion {
    bool liberada = false;
    QDate fecha; // the stored release date, or today for an order not released
};
Liberacion LeeLiberacion(qint32 folio);
// Leaving the date box: a date before the order's is asked about; false when the user said no.
bool ConfirmaFechaLiberacion(const Vista& vista, const QString& fecha);
// btnCANCELAR: an empty or unreadable date saves nothing (told); otherwise the release saved.
bool GuardaLiberacion(const Vista& vista, const QString& fecha);
// The save: the order released with the day and the moment of saving, its release row written or
// replaced (no row for a date on or before 01/01/1999); an order cancelled meanwhile is refused.
// Failures reach the caller.
std::optional<Rechazo> GrabaLiberacion(db::Connection& cnn, qint32 folio, const QDate& fecha);

// ---- Paid mark (seguimiento_pagada.cpp) --------------------------------------------------------------

// The order's payment record (one row at most), as the journal-entry boxes show it.
struct Pago {
    bool pagada = false;
    QString poliza, tipo, fecha; // "DD/MM/YYYY"
};
Pago LeePago(qint32 folio);
// The name of a journal-entry type in the accounting database's list ('TPOL1'); empty when none.
QString NombreTipoPoliza(const QString& tipo);
// Leaving the date box with the box ticked and the three values given: whether that entry is
// posted; nullopt when the values are not complete (nothing to ask).
std::optional<bool> ExistePolizaPago(const QString& poliza, const QString& tipo, const QString& fecha);

// btnGRABAR: the same entry as the stored payment, an unticked box, incomplete entry values or an
// order already paid are refused; otherwise the order is marked paid with that entry, its accounts
// reported and its commitment released, in one transaction.
Resultado MarcaPagada(const Vista& vista, bool marcada, const QString& poliza, const QString& tipo,
                      const QString& fecha);
// btnCancelar: the payment record removed, its accounts reported negated, the commitment back.
Resultado RetiraPago(const Vista& vista);

// ---- Released-orders list (seguimiento_liberadas.cpp) ----------------------------------------------

struct FiltroLiberadas {
    QDate desde, hasta;           // invalid or before 2000: open
    QString horaDesde, horaHasta; // as typed ("7", "23:59"); empty: open
    qint32 proveedor = 0;         // 0: all
    qint32 almacen = 0;           // 0: all
    bool cargoDirecto = false;    // include the direct-delivery warehouse's orders
};
struct OrdenLiberada {
    qint32 folio = 0;
    Decimal importe; // the sum of its lines' totals
    QDate fechaLib;
    QTime horaLib;
    qint32 proveedor = 0;
    QString nombreProveedor;
};
QList<OrdenLiberada> OrdenesLiberadas(const FiltroLiberadas& filtro);
// The first order of the list (from its start) whose supplier (tipo 1) or folio (tipo 2) is the
// number; -1 when none.
int BuscaEnLista(const QList<OrdenLiberada>& lista, int tipo, qint32 numero);
// The filter line of the printout.
QString TextoOpciones(qint32 proveedor, const QString& nombreProveedor, qint32 almacen, const QString& nombreAlmacen);
// The list on the printing control.
void ImprimeLiberadas(const QList<OrdenLiberada>& lista, const QString& opciones, const QDate& desde,
                      const QDate& hasta);
// The reprint of an order of the list: its folio checked and the order loaded as the reprint
// window does, and printed only when that check accepted it.
OrdenCompra::Emision ReimprimeOrden(qint32 folio, const OrdenCompra::Interaccion& interaccion);

} // namespace talvero::SeguimientoOrden
