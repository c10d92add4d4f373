// Consolidations of requests: purchasing merges two or more authorised requests into one new
// request, already authorised by the directorate and received by purchasing, and marks its
// sources (SMSC_Concentrado 1, SMSC_FolioConcentra the new folio). Here: the printout of a
// consolidation (what its sources asked for beside what it orders) and its cancellation, which
// deletes it and frees its sources.
#pragma once

#include <QDate>
#include <QString>

namespace talvero {
class PrinterControl;
namespace db {
class Connection;
}
} // namespace talvero

namespace talvero::Concentrado {

// What the windows show of a consolidation named by its folio.
struct Datos {
    QDate fechaCaptura;
    QString observaciones;
};

// The folio check of both windows: the request must exist and be a consolidation (some request
// points to it). The message (under the window's caption) is shown otherwise and false comes back.
bool RevisaFolio(db::Connection& cnn, qint32 folio, const QString& titulo, Datos* datos = nullptr);

// Prints, product by product, what the sources asked for and what the consolidation orders.
// With nothing to print, "No existe información para imprimir, Verifique...." and false.
bool Imprime(db::Connection& cnn, qint32 folio, PrinterControl& impresora, const QString& titulo);

enum class Cancelacion { Cancelada, NoConfirmada, FolioInvalido, ConOrdenes, ConCotizaciones, Fallo };

// The cancellation: asks, checks the folio, refuses a consolidation with active purchase orders
// or with quotation requests, then in one transaction deletes its lines and header and frees
// its sources, writes the activity log and tells the user. `folioTecleado` is the folio as the
// user typed it (the log's text). A failure undoes everything and is reported.
Cancelacion Cancela(db::Connection& cnn, qint32 folio, const QString& folioTecleado, const QString& titulo);

} // namespace talvero::Concentrado
