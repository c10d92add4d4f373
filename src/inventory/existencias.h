// The posting rule: how a processed stock document moves the stock record. Every document that
// changes stock calls it and nothing else writes stock rows or kardex lines: purchase receipts,
// requisitions (both windows), requisition returns, other entries and exits, and the
// physical-inventory adjustment.
//
//     Inventario::DocumentoExistencias doc;          // the header's part of every line
//     doc.empresa = gEmpClave; doc.tipoDocumento = Inventario::kDocRequisicion;
//     doc.tipo = Inventario::kSalida; doc.forClave = 1; doc.folio = 4001; doc.fecha = ...;
//     doc.almacen = 1; doc.tesClave = ...; doc.todClave = ...;
//     doc.observacion = Inventario::ObservacionKardex(...); doc.vendidoA = recibe;
//     doc.fechaProcesada = momento;                    // taken once, shared with the header
//     QList<Inventario::RenglonExistencias> lineas = ...;   // in line order
//     Inventario::AfectaExistenciasRenglon(gCnn, doc, lineas);
//
// What one line does (the rows of posicion.h, where the arithmetic lives):
//   - four rows of INV_Existencias: company current (999999, 0), company year (YYYY00, 0),
//     warehouse current (999999, W) and warehouse month (YYYYMM, W), each updated or inserted;
//     the same four rows of INV_ExiGlobal with the same position and counter;
//   - one INV_Kardex line numbered after the warehouse current row's counter, with the
//     warehouse's cost and existence after the line, the source document line (KAR_TipoDocumento,
//     KAR_ForClave, KAR_Folio, KAR_Renglon), and KAR_FechaMinPosterior kept for the stock at a
//     date.
// Valuation by kind: a receipt (1) averages with three decimals on the row's amount (its net
// amount and net unit cost come from the receipt); entries (2) of a type that updates cost
// average with two decimals on stock times cost; exits (12) leave at the row's cost; an
// adjustment (99) moves the stock by physical - theoretical at the row's cost. Existences are
// never rounded; an exit may leave a negative stock.
//
// A document is posted as a whole: the rows of all its lines are read in one go, its lines are
// valued in memory in line order (a product named twice sees its first line), and the rows,
// their mirror and the kardex lines are written in a few statements of many rows each.
//
// Concurrency: the document's products are locked first, in key order (their catalog rows,
// which every stock row and kardex line refers to, so they are there before a product's first
// posting), so two workstations posting the same product take turns, its first posting too. When the caller opened
// no transaction the document overload opens one and, on a duplicate or a deadlock, rolls it
// back and posts the document again (a few times at most). A caller that holds a transaction
// around more than the posting (it also marks its header) wraps its whole processing in
// TransaccionConReintento, so the retry repeats all of it.
#pragma once

#include "core/db/connection.h"
#include "core/db/recordset.h"
#include "inventory/posicion.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

namespace talvero::db {
class Connection;
class DbError;
} // namespace talvero::db

namespace talvero::Inventario {

// The header's part of every line of the document being processed.
struct DocumentoExistencias {
    int empresa = 0;
    int tipoDocumento = 0; // TipoDocumento
    int tipo = kEntrada;   // TipoKardex: kCompra, kEntrada, kSalida, kAjuste
    int forClave = 0;
    int folio = 0;
    QDate fecha;
    int almacen = 0;             // the header's warehouse (a line may name its own)
    bool actualizaCosto = false; // TES_ActualizaCosto of the movement type (receipts: always)
    int tesClave = 0;            // movement type (receipts: 0)
    int todClave = 0;            // origin or destination (receipts: the supplier)
    QString observacion;         // KAR_Observacion, see ObservacionKardex
    QString vendidoA;            // supplier's name, or the document's observations
    QDateTime fechaProcesada;    // the processing moment, one value for all lines
};

// One line of the document.
struct RenglonExistencias {
    QString producto;
    int renglon = 0;  // the line's consecutive in its document
    int almacen = 0;  // 0: the document's
    Decimal cantidad; // an adjustment's is signed: physical - theoretical
    Decimal costo;    // unit cost (a receipt's net unit cost after discounts and expenses)
    Decimal importe;  // amount (a receipt's net amount)
    // Receipts: the purchase as the last-purchases slots keep it.
    int proveedor = 0;
    Decimal importeOriginal, descuentos, gastos;
};

// What a posted line left: its kardex number and the warehouse's position after it. A line
// that posts nothing (product code empty or "0", a receipt of 0, an adjustment of 0) comes back
// with consecutivo 0.
struct ResultadoRenglon {
    int consecutivo = 0;
    Decimal existencia, costo;
};

// Posts one line inside the caller's transaction (it opens none). The product is locked first.
// A failing statement throws db::DbError and dooms the transaction (its commit is refused); the
// caller rolls back the document. A line without a warehouse (neither its own nor the
// document's) is refused the same way.
ResultadoRenglon AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                          const RenglonExistencias& renglon);

// Posts every line of a document, in line order, after locking its products in key order.
// Without an open transaction it runs in one of its own, retried on a duplicate or a deadlock.
// `lecturas`: the caller's own reads of rows the lock guards, run under it in the round trip of
// the posting's reads; their results go to `leidas`, in order.
QList<ResultadoRenglon> AfectaExistenciasRenglon(db::Connection& cnn, const DocumentoExistencias& documento,
                                                 const QList<RenglonExistencias>& renglones,
                                                 const QList<db::Connection::Sentencia>& lecturas = {},
                                                 QList<db::Recordset>* leidas = nullptr);

// Locks the stock of these products for the rest of the transaction, in key order: their
// catalog rows, held even while a product has no stock row yet.
void BloqueaProductos(db::Connection& cnn, QStringList productos);

// db::ConReintento for the stock: when another workstation's work collides with trabajo
// (db::EsColision: a duplicate key or a deadlock) everything is rolled back and trabajo runs
// again after a short pause, at most `intentos` times. The transaction stands or falls whole
// (Guard::WholeTransaction): trabajo may not go on past a failed statement. Inside a transaction
// the caller already holds, trabajo runs once: the owner of that transaction retries, and a
// failure refuses its commit.
void TransaccionConReintento(db::Connection& cnn, const std::function<void()>& trabajo, int intentos = 5);

// The product code as the stock tables keep it (the company's code mask, no messages).
QString NormalizaCodigo(const QString& codigo);

// The kardex observation of a processed document, cut to 120 characters:
//   receipt                         "Entrada por Compra"
//   entry (other movement, requisition)  "Entrada:" + type + "/" + origin
//   entry of a requisition return   "Entrada:Dev.Requisición/" + origin
//   other exit                      "Salida:" + type + "/" + destination
//   exit of a requisition or return "Salida:Requisición/" + destination
//   adjustment                      "Ajuste Inventario Físico"
// The descriptions are trimmed.
QString ObservacionKardex(int tipoDocumento, int tipoKardex, const QString& descripcionTipo,
                          const QString& descripcionOrigen);

} // namespace talvero::Inventario
