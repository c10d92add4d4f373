// CajaPagadora: the lists of payable documents that leave the ordinary cheque channel, and the
// days the paying cash office pays them.
//
// Lists (frmCajaPagadoraEnviar, frmCadenasProductivas): a dispatch to the paying cash office or
// a productive chain is a numbered list of documents, each checked as it is typed
// (PagosRevision). The two are one family; what differs is one table (ClaseLista, DiferenciasDe):
//
//   class   header / detail                             dates              log  caption
//   Caja    CXP_CajaPagadora / CXP_CajaPagadoraDet      Fecha              19   "Caja pagadora"
//   Cadena  CXP_CadenaProductiva / ...Det               Fecha, FechaVence  17   "Cadenas productivas"
//
// A save is one transaction under the payments' lock: the folio is taken under its key (one
// another workstation took meanwhile moves to the next, named), every document is checked again
// with its row held (one another list or payment took, or that was cancelled or carried over to
// the prior-year debts meanwhile, stops the save with its message, nothing written),
// then the header, the rows with an amount and the log line. A cancel, under the same lock,
// refuses a list with a paid document and turns it to 'B'; its rows stay.
//
// Days (frmCajaPagadoraPagar): the cash office picks, among the documents of live dispatches
// not yet paid, those it paid on a day. The day's save (GuardaDia), one transaction under the
// same lock: a day is found by its header; a replenished day is not saved again; saving a day
// again first gives its former documents back to their dispatches; each document is taken only
// while its dispatch row is still 'G' in a live dispatch, so two workstations never pay one
// document twice, and while it is stored as it was sent (held, not cancelled nor carried over to
// the prior-year debts meanwhile); the rows, the marks ('P' on the dispatch row and its dispatch) and the log.
#pragma once

#include "core/base/decimal.h"
#include "payables/pagos_revision.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace talvero {
class PrinterControl;
}

namespace talvero::CajaPagadora {

enum class ClaseLista { Caja, Cadena };

struct DiferenciasLista {
    PagosRevision::MiembroRevision miembro;
    QString titulo;                  // the window's caption, the messages' title
    QString tabla, prefijo;          // header table and its column prefix
    QString detalle, prefijoDetalle; // detail table and its prefix
    int bitacora = 0;                // activity-log document code
    QString textoBitacora;           // "Caja Pagadora No.: "
    QString faltaFecha;              // the date is missing
    QString cancelada;               // the list shown is cancelled
    QString pregunta1, pregunta2;    // the cancel's questions
    QString pagada;                  // a document of the list is paid
    QString exitoCancela;            // cancelled
    QString folioUsado;              // "por otro envio ..." in the moved-folio message
};
const DiferenciasLista& DiferenciasDe(ClaseLista clase);

// One document of a list or of a day, as the grids show it.
struct Documento {
    int tipo = 0;       // kind 1 to 4
    QString anio;       // the year of kinds 3 and 4, empty otherwise
    QString referencia; // the Folio typed
    QString nombre;
    QString importe;   // as shown ("#,###,###,###.#0")
    QString cta;       // supplier account
    QString folioDoc;  // the document's own folio
    QString folioCaja; // days: the dispatch that holds it
};

// ---- Lists -------------------------------------------------------------------------------------------

// The highest folio of the lists (BuscaUltimo), 0 when none.
qint32 UltimoFolio(ClaseLista clase);

struct ListaGuardada {
    QDate fecha, vence;
    QString estatus;
    QList<Documento> documentos;
};
// A stored list (the folio box left on its number), or nothing.
std::optional<ListaGuardada> LeeLista(ClaseLista clase, qint32 folio);

// The window's boxes when "Grabar" is pressed.
struct EntradaLista {
    ClaseLista clase = ClaseLista::Caja;
    QString folio;
    QString fecha, vence;        // DD/MM/YYYY
    bool nueva = true;           // a new list is being captured (not a stored one shown)
    bool cancelada = false;      // lblCancelado shown
    QString total;               // lblTotal
    QList<Documento> documentos; // the grid's rows, from row 1
};

struct ResultadoLista {
    bool limpia = false;   // the window goes back to capture with the next folio
    bool guardada = false; // a list was written
    qint32 folio = 0;      // the folio written (moved when taken meanwhile)
    QString foco;          // the box a refusal sends the focus to
};

// "Grabar": checks, saves (a new list only), shows its own messages.
ResultadoLista GuardaLista(const EntradaLista& entrada);
// The same with a call after each write ("cabecera", "renglones", "bitacora"): a test throws there.
ResultadoLista GuardaLista(const EntradaLista& entrada, const std::function<void(const QString& paso)>& despuesDe);

// "Cancelar": the two questions, then under the lock; shows its own messages. True when cancelled.
bool CancelaLista(ClaseLista clase, qint32 folio);

// ---- Days of the paying cash office ------------------------------------------------------------------

inline constexpr char kTituloPagar[] = "Caja pagadora - Pagar";

// The documents of live dispatches not yet paid: kind 0 any, 1 orders, 2 receipts; a reference
// whose number is not 0 must match; a name narrows by part.
QList<Documento> Pendientes(int tipo, const QString& referencia, const QString& nombre);

struct DiaGuardado {
    Decimal total;
    QString estatus; // '' waiting for its replenishment, 'P' replenished
    QList<Documento> documentos;
};
// A saved day (found by its header), or nothing.
std::optional<DiaGuardado> LeeDia(const QDate& dia);

// Whether a row of the day's list counts (its Folio's leading number is not 0).
bool Lleno(const Documento& d);

struct EntradaDia {
    QString fecha;               // txtFecha as shown
    QString total;               // lblTotal
    bool guardado = false;       // the day shown was loaded as a saved day
    QList<Documento> documentos; // fgPagados from row 1
};
struct ResultadoDia {
    bool guardado = false;
    QString foco;
};
// "Grabar" of the day; shows its own messages.
ResultadoDia GuardaDia(const EntradaDia& entrada);
// The same with a call after each write ("cabecera", "renglones", "marcas", "bitacora").
ResultadoDia GuardaDia(const EntradaDia& entrada, const std::function<void(const QString& paso)>& despuesDe);

// The day's list on the printer: company heading, title with the date in words, one line per
// filled row, total and count.
void ImprimeDia(PrinterControl& imp, const QDate& dia, const QList<Documento>& documentos);

} // namespace talvero::CajaPagadora
