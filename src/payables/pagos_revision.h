// The entry check of the payment grids: one routine for the five windows that list payable
// documents in a grid (cheques, dispatches to the paying cash office, productive chains, chain
// payments and the daily paid list). When the user commits a cell of the Tipo, Año or Folio
// column, the check looks the document up, refuses it with a message when it does not exist, is
// cancelled, is already paid or in another live payment channel, or belongs to another
// supplier, and otherwise fills the row's name, amount and keys and the window's total.
//
// What differs between the windows is one table (MiembroRevision, DiferenciasDe):
//
//   member          kinds  exclusion, in order           live chain  year in dup.  supplier  partials  VAT   limit
//   GeneraCheques   1-4    cheques, chains, dispatches   no          no            yes       1 and 3   yes   no
//   CajaEnviar      1-4    dispatches, chains, cheques   no          yes           no        1         no    yes
//   Cadenas         1-4    chains, cheques, dispatches   no          yes           no        no        no    no
//   CadenasPagar    1-4    chain payments, cheques,      yes         no            no        no        chain no
//                          dispatches
//   MarcarPago      1, 2   daily paid list               no          no            no        no        no    no
//   MarcarEjercido  1, 2   daily exercised list          no          no            no        no        no    no
//   MarcarEjercidoCancela, MarcarPagoCancela: 1 and 2, refused when a withdrawal list of any day
//                   holds the document; found, not withdrawn, in the exercised or paid list (the
//                   order or receipt itself is not looked at)
//
// Receipts are found by their alternate reference, in the daily lists by their number. The
// check reads only; every value is bound. A refused entry, and a Tipo or Año changed on a
// loaded row, leave the row without the document loaded before (its name, amount and keys are
// emptied and the total recomputed), so a save never takes a row that no longer matches what
// the user sees.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QList>
#include <QString>
#include <optional>

namespace talvero::PagosRevision {

enum class MiembroRevision {
    GeneraCheques,
    CajaEnviar,
    Cadenas,
    CadenasPagar,
    MarcarPago,
    MarcarEjercido,
    MarcarEjercidoCancela,
    MarcarPagoCancela
};

// The payment channels whose live rows keep a document out; the last four are the daily lists.
enum class Canal {
    Cheques,
    Cadenas,
    CajaPagadora,
    PagosCadena,
    PagoDocumentos,
    EjercidoDocumentos,
    EjercidoCancela,
    PagoCancela
};

// A daily list as the checks read it: its table, its columns' prefix, whether its rows carry the
// withdrawn flag (the mark lists; a withdrawn mark does not count), and the words of the refusal
// that names the day the list holds the document.
struct ListaDiaria {
    QString tabla, prefijo;
    bool conCancelado = false;
    QString palabras;
};
// The list of a daily-list channel (Canal::PagoDocumentos and after).
const ListaDiaria& ListaDe(Canal canal);

struct Diferencias {
    QList<Canal> exclusion;
    bool conAnio = true;             // Año column, year check, filling flag
    bool anioEnDuplicado = false;    // the year part in the duplicate message
    bool pruebaProveedor = false;    // the document must be the window's supplier's
    bool parcialOrden = false;       // kind 1 accepts "folio-n"
    bool parcialOrdenAnt = false;    // kind 3 accepts "folio-n"
    bool ivaRecibos = false;         // receipts' amount carries their VAT
    bool limiteCaja = false;         // amounts above PAR_LimiteCajaPagadora refused
    bool enCadenaViva = false;       // must stand in a live chain, not yet paid
    bool referenciaNumerica = false; // receipts found by SPA_Referencia
    bool llenaCta = false;           // fills the Cta column
    bool totaliza = true;            // recomputes the window's total
    QString palabrasCaja;            // the dispatch words of message A
    bool listaDiaria = false;        // kinds 1 and 2 only, no year, the row's Cancelado "0"
    std::optional<Canal> origen;     // found, not withdrawn, in this mark list, not in the documents
};
const Diferencias& DiferenciasDe(MiembroRevision miembro);

// The Tipo texts and their kind codes (0 for any other text).
int TipoDocumento(const QString& texto);
QString TextoTipo(int tipo);
// The Tipo as typed in a grid without drop-down: the kind's text in any case, or its number 1
// to 4, gives the kind's text; anything else is left as typed (the check refuses it).
QString TipoEscrito(const QString& texto);
// The Tipo list of the member's drop-down.
QString ListaTipos(MiembroRevision miembro);

// A grid row as the check reads and fills it (the window maps its own columns).
struct FilaPago {
    QString tipo, anio, folio, nombre, importe, cta, referencia, cancelado;
    bool vacia() const { return tipo.trimmed().isEmpty(); }
};

enum class ColumnaRevision { Tipo, Anio, Folio, Otra };

struct ContextoRevision {
    MiembroRevision miembro = MiembroRevision::GeneraCheques;
    QString titulo;          // the window's caption
    QString cuentaProveedor; // GeneraCheques: the supplier account typed
    bool llenando = false;   // the window's filling flag
};

struct ResultadoRevision {
    bool acepta = true;
    // Refused: the cell shows the typed text (true) or keeps its former content (false).
    bool conservaTexto = false;
    bool focoRejilla = false; // the focus goes back to the grid
    QString total;            // the window's total after the check ("###,###,##0.00"), when changed
    bool totalCambiado = false;
};

// Checks the text typed into one cell of row `fila` of `filas` (rows 0..n-1, the document rows
// in order). Shows its own message when it refuses. On acceptance of a Folio the row is filled;
// the cell itself takes the typed text in every case but a refusal that keeps the former content.
ResultadoRevision RevisaCelda(const ContextoRevision& contexto, QList<FilaPago>& filas, int fila,
                              ColumnaRevision columna, const QString& texto);

// A document of a payment's rows as the channels key it: its kind, its year (kinds 3 and 4, else
// 0) and the folio typed.
struct DocumentoEnCanal {
    int tipo = 0;
    int anio = 0;
    QString folio;
};
// Whether a live payment channel of the member's exclusion list holds one of the documents (and,
// for the chain payment, whether each still stands unpaid in a live chain): the message A of the
// first refused in row order, or empty. The generations and the lists ask it again inside their
// transaction, for all of a payment's documents in one statement.
QString DocumentoOcupado(MiembroRevision miembro, const QList<DocumentoEnCanal>& documentos);
// The same check as statements to go with others in one batch, and its message from their
// results (in the statements' order).
class RevisionDocumentos {
public:
    RevisionDocumentos(MiembroRevision miembro, QList<DocumentoEnCanal> documentos);
    const QList<db::Connection::Sentencia>& Sentencias() const { return sentencias_; }
    QString Mensaje(const QList<db::Recordset>& respuestas) const;

private:
    MiembroRevision miembro_;
    QList<DocumentoEnCanal> documentos_;
    QList<db::Connection::Sentencia> sentencias_;
};

// A document a payment pays, as the check of what is stored keys it: its kind, its year (kinds 3
// and 4, else 0), the folio typed (the words name it by it) and its own folio (the order's for
// kinds 1 and 3, the receipt's for kinds 2 and 4).
struct DocumentoPagado {
    int tipo = 0;
    int anio = 0;
    QString folio;
    qint32 folioDoc = 0;
};
// The documents of a payment as stored now, each one's row held until the payment's transaction
// ends (another workstation's cancel or carry-over of one of them waits for the payment, and the
// payment for it): the statements, to go with the payment's other reads in one batch, and from
// their answers (in the statements' order) the refusal that names the first document, in the
// payment's order, gone, cancelled or carried over to the prior-year debts since it was typed;
// empty when none changed. The generations and the lists of the payment channels ask it inside
// their transaction.
class VigenciaDocumentos {
public:
    explicit VigenciaDocumentos(QList<DocumentoPagado> documentos);
    const QList<db::Connection::Sentencia>& Sentencias() const { return sentencias_; }
    QString Mensaje(const QList<db::Recordset>& respuestas) const;

private:
    QList<DocumentoPagado> documentos_;
    QList<db::Connection::Sentencia> sentencias_;
};
// The same check run at once on the session's connection.
QString DocumentoCambiado(const QList<DocumentoPagado>& documentos);

// The amount of a grid cell, and the total of the rows formatted as the windows show it.
Decimal ImporteDe(const QString& texto);
QString FormatoImporte(const Decimal& importe);
QString TotalDe(const QList<FilaPago>& filas);

} // namespace talvero::PagosRevision
