// The replay of a product's kardex: its lines in the order of their dates, then of their
// posting (processing moment, document, line), posted again through the rule from nothing in
// memory; the lines are renumbered 1, 2, 3 ... per warehouse (adjustments too), their running
// cost and existence rewritten, and the product's stock rows re-made. The purchase slots and
// accumulators, the count stamps and the columns no posting writes stay as the rows had them.
// Only what differs from the database is written, so replaying an intact product writes
// nothing. This is the body of INV_SP_ReprocesoKardex, of the recalculation of a cancelled
// document's products and of the kardex rebuild.
#pragma once

#include "inventory/posicion.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QString>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// What the database holds of one product of a company.
struct HistoriaProducto {
    QList<LineaKardex> kardex;
    QList<FilaExistencia> existencias; // the key and the columns a replay recomputes
    QList<FilaExistencia> espejo;      // INV_ExiGlobal (position and counter only)
};

HistoriaProducto LeeHistoria(db::Connection& cnn, int empresa, const QString& producto);
// The same for several products, by product (an empty history for one without rows): read
// together, three statements for each group of db::GruposDeClaves rather than for each product.
QHash<QString, HistoriaProducto> LeeHistorias(db::Connection& cnn, int empresa, const QStringList& productos);

// The order of a replay.
bool AntesEnReproceso(const LineaKardex& a, const LineaKardex& b);

// The product's lines replayed from nothing, in memory: the lines numbered and valued (in
// replay order) and the stock rows they leave, the kept columns taken from `anteriores` (a row
// that stood is written back with its recomputed columns only).
struct Reproceso {
    QList<LineaKardex> lineas;
    QList<FilaExistencia> filas;
};
Reproceso CalculaReproceso(QList<LineaKardex> lineas, const QList<FilaExistencia>& anteriores);

// Replays `lineas` (the product's whole kardex to be) and writes what differs from `antes`.
// The writes go in one batch (one round trip on a server); returns the number of its statements
// (0 when the product was intact). With `sinEsperar` the batch goes without waiting for the
// server's answer (Connection::executeBatchNoWait), for a caller that replays product after
// product in a transaction that stands or falls whole: the server writes one product while the
// caller replays the next.
int EscribeReproceso(db::Connection& cnn, int empresa, const QString& producto, QList<LineaKardex> lineas,
                     const HistoriaProducto& antes, bool sinEsperar = false);

// Replays the product as the database holds it, inside the caller's transaction, after locking
// it. Returns the number of statements written.
int ReprocesaProducto(db::Connection& cnn, int empresa, const QString& producto);

} // namespace talvero::Inventario
