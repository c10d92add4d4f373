// The daily lists of exercised and paid documents: for each day, the purchase orders and
// official receipts marked exercised (COM_EjercidoDocumentos) or paid (COM_PagoDocumentos), and
// the marks withdrawn that day (COM_EjercidoDocumentosCancela, COM_PagoDocumentosCancela). Four
// windows, one design; what differs is one table (Definicion):
//
//   list             window                           table written                    mark set/withdrawn
//   Ejercido         frmMarcarEjercidoOCyRO           COM_EjercidoDocumentos           set (Cancelado 0)
//   Pago             frmMarcarPagoOCyRO               COM_PagoDocumentos               set (Cancelado 0)
//   EjercidoCancela  frmMarcarEjercidoOCyROCancela    COM_EjercidoDocumentosCancela    withdrawn on the exercised list
//   PagoCancela      frmMarcarPagoOCyROCancela        COM_PagoDocumentosCancela        withdrawn on the paid list
//
// Each row is checked as it is typed by the payment grids' entry check (PagosRevision), whose
// member the table names. A save replaces the day's list, and for a withdrawal list sets or
// clears the withdrawn flags it governs, all in one transaction: a row that carries no checked
// document, a day changed by another workstation since it was loaded, a document that another
// day already marks (or withdraws), all refuse the save whole with a message and write nothing.
// The lists change no order, receipt, invoice or budget.
#pragma once

#include "payables/pagos_revision.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace talvero::Marcas {

enum class Lista { Ejercido, Pago, EjercidoCancela, PagoCancela };

struct Definicion {
    QString ventana;                            // the window's name, which the dispatcher opens
    QString titulo;                             // its caption, title of its messages
    PagosRevision::MiembroRevision miembro;     // the entry check of its grid
    PagosRevision::Canal tabla;                 // the day's list it writes
    std::optional<PagosRevision::Canal> marcas; // a withdrawal list: the mark list whose flags it sets
    QString tituloImpresion;                    // the printout's title, before the date in words
};
const Definicion& DefinicionDe(Lista lista);
const QList<Lista>& Listas();

// The rows of the day's list, in kind and folio order: tipo text, folio (the number typed),
// nombre, importe ("###,###,##0.00"), referencia (the document's own folio) and cancelado ("0"
// or "1" in the mark lists, empty in the withdrawal lists).
QList<PagosRevision::FilaPago> CargaDia(Lista lista, const QDate& fecha);

struct ResultadoGuarda {
    bool guardado = false;
    int fila = -1; // the row at fault when refused for one row (index in `filas`)
};
// Saves the day's list from the grid's rows (blank rows skipped); `cargadas` are the rows the
// window loaded for the day, which the save replaces. Refusals show their message (the window's
// caption as title unless the message has its own) and change nothing.
ResultadoGuarda GuardaDia(Lista lista, const QDate& fecha, const QList<PagosRevision::FilaPago>& filas,
                          const QList<PagosRevision::FilaPago>& cargadas);

// Prints the day's list: the rows with an amount above 0 and their total.
void ImprimeDia(Lista lista, const QDate& fecha, const QList<PagosRevision::FilaPago>& filas);

} // namespace talvero::Marcas
