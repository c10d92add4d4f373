// The invoices of a payable document, as every payment marks and releases them: the cheques,
// the productive-chain payments and the postings of the paying cash office select them here, so
// a payment's cancel releases exactly what its generation marked.
//
// A document is named as the payment channels name it: its kind (1 purchase order, 2 official
// receipt, 3 and 4 the same of an earlier year), its year (kinds 3 and 4), the reference typed
// (the order folio, which may carry "-" and a partial delivery) and its own folio.
//   kind 1: the order's payment-request invoices (CXP_Tipo 3, keyed by the order folio) when it
//           has a request, and those of its processed receipts (CXP_Tipo 1): the receipt of the
//           partial delivery named, or every processed receipt of the order;
//   kind 2: the receipt's own invoices (CXP_Tipo 2);
//   kind 3: the earlier order's invoices (FAC_TipoDoc 1), or, for a partial delivery, those of
//           that delivery's receipt (FAC_TipoDoc 3) found in the same year;
//   kind 4: the earlier receipt's invoices (FAC_TipoDoc 2).
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDate>
#include <QList>
#include <QString>

namespace talvero::FacturasPago {

struct DocumentoPagable {
    int tipo = 0;        // 1 to 4
    int anio = 0;        // kinds 3 and 4
    QString referencia;  // the folio text typed
    qint32 folioDoc = 0; // the document's own folio
};

// One set of invoice rows: of CXP_DetalleFacturas (anterior false: tipo CXP_Tipo, folio
// CXP_Folio) or of CXP_ADEFASDetalleFacturas (anterior true: FAC_TipoDoc, FAC_Anio, FAC_FolioDoc).
struct GrupoFacturas {
    bool anterior = false;
    int tipo = 0;
    int anio = 0;
    qint32 folio = 0;
    bool operator==(const GrupoFacturas&) const = default;
};

// The paid marks a payment writes: its journal entry and the folio that pays.
struct MarcaPago {
    QString tipoPoliza;
    qint32 numeroPoliza = 0;
    QDate fecha;
    qint32 folioPago = 0;
};

// The order folio and partial-delivery number of a reference ("125-2" -> 125, 2; "125" -> 125, 0).
struct ReferenciaOrden {
    qint32 orden = 0;
    int parcialidad = 0;
    bool conParcialidad = false;
};
ReferenciaOrden LeeReferenciaOrden(const QString& referencia);

// The invoice sets of each document, in the documents' order, on `cnn` (the company of the session
// for receipts); the orders among them are looked up in one statement.
QList<QList<GrupoFacturas>> FacturasDeDocumentos(db::Connection& cnn, const QList<DocumentoPagable>& documentos);
QList<GrupoFacturas> FacturasDeDocumento(db::Connection& cnn, const DocumentoPagable& documento);
// The same lookup as statements to go with others in one batch, and the sets from their results
// (in the statements' order).
class ConsultaFacturas {
public:
    ConsultaFacturas(db::Connection& cnn, QList<DocumentoPagable> documentos);
    const QList<db::Connection::Sentencia>& Sentencias() const { return sentencias_; }
    QList<QList<GrupoFacturas>> Grupos(const QList<db::Recordset>& respuestas) const;

private:
    QList<DocumentoPagable> documentos_;
    QList<QList<GrupoFacturas>> sinConsulta_;
    QList<db::Connection::Sentencia> sentencias_;
};
// Marks paid the open invoices (unpaid, not cancelled) of a payment's documents; answers how
// many. The sets of all the documents are marked together, in one statement for each table.
int MarcaFacturasPagadas(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const MarcaPago& marca);
// The marks of MarcaFacturasPagadas on the sets of each document already read, as statements to go
// with others in one batch (each answers how many it marked).
QList<db::Connection::Sentencia> MarcasDePago(db::Connection& cnn, const QList<QList<GrupoFacturas>>& grupos,
                                              const MarcaPago& marca);
// Releases the invoices of a payment's documents whose marks name this payment (its folio, entry
// and day); answers how many. Invoices another payment marked stay paid.
int LiberaFacturas(db::Connection& cnn, const QList<DocumentoPagable>& documentos, const MarcaPago& marca);

// An invoice a payment marked, as the cheque reports list it (earlier-year invoices carry no
// date nor supplier).
struct FacturaMarcada {
    QString factura;
    QDate fecha;
    Decimal importe;
    qint32 directorio = 0;
};
// The invoices of a document whose marks name this payment (the ones LiberaFacturas would
// release), in capture order: never those another payment of the same folio number marked.
QList<FacturaMarcada> FacturasMarcadas(db::Connection& cnn, const DocumentoPagable& documento, const MarcaPago& marca);

} // namespace talvero::FacturasPago
