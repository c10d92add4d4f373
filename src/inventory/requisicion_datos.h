// What a warehouse requisition reads and writes in the company database, apart from its windows:
// its processing into stock, its cancellation, the quantities pending in other requisitions and
// the current stock of a product in a warehouse. The windows (inventory/requisicion.h), the
// warehouse requests (inventory/solicitudalmacen.h), the demo company and the benchmarks all go
// through these routines, so each rule is written once.
//
// A requisition is INV_CuerpoRequisicion (key company, format 1, folio) with its lines in
// INV_DetalleRequisicion (the header's key and DRQ_Consecutivo); CRQ_Estatus '' captured, 'A'
// processed (with CRQ_FechaProcesada), 'B' cancelled. TES_Tipo 'E' takes goods in, anything else
// issues them. Lines join their header on the whole key.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "inventory/existencias.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace talvero::db {
class Connection;
}

namespace talvero::Inventario {

// A requisition by its key, and the warehouse the processing expects it in.
struct ClaveRequisicion {
    int empresa = 0;
    int forClave = 1;
    qint32 folio = 0;
    int almacen = 0;
};

// ---- Processing ---------------------------------------------------------------------------------

// What a processing came to.
struct ResultadoProceso {
    enum Estado {
        Procesada,         // posted: status 'A', every line in stock and kardex
        NoPendiente,       // no captured requisition of that key and warehouse (processed or
                           // cancelled meanwhile, or never stored): nothing written, nothing said
        SinRenglones,      // the stored requisition has no lines
        SinExistencia,     // an exit line finds too little stock: `mensaje` says which
        SolicitudRetirada, // the warehouse request it was made from is no longer authorised (cancelled,
                           // rejected or sent back meanwhile): `mensaje` says so
    };
    Estado estado = NoPendiente;
    QString producto;  // SinExistencia: the line's product
    QString mensaje;   // SinExistencia: the stock message of the row check
    QDateTime momento; // Procesada: the moment written on the header and every kardex line
};

// The two stock messages of the row checks, which the processing gives again.
inline const QString kSinExistencia =
    QStringLiteral("No hay existencia de este producto.  No se puede registrar la salida");
inline const QString kSalidaMayor = QStringLiteral(
    "Se intenta dar salida a una cantidad mayor a la existencia Actual. No se puede registrar la salida");

// Processes the stored requisition in one transaction: first the header turns to 'A' with the
// moment (only where it is neither 'A' nor 'B', so a requisition is processed once whatever
// the workstations do); then its lines and header are read as stored; one made from a warehouse
// request holds the request and stops unless it is still authorised; the exit quantities are
// checked once more against the warehouse's stock with the products locked (a product on two
// lines counts their sum); then every line is posted through AfectaExistenciasRenglon with the
// stored TES_Tipo, the movement type's TES_ActualizaCosto and the observation of the kardex.
// Anything short of a posting rolls back and leaves nothing. A database failure throws
// db::DbError after the rollback (collisions with another workstation are retried first).
// `bitacora`, when given, is the processing's activity-log line, written with it.
ResultadoProceso ProcesaRequisicion(db::Connection& cnn, const ClaveRequisicion& clave, const QDateTime& momento,
                                    const db::Connection::Sentencia& bitacora = {});

// ---- Cancellation ------------------------------------------------------------------------------

struct ResultadoBaja {
    enum Estado {
        Cancelada,       // 'B' written; a processed one's products recalculated with it
        NoEncontrada,    // no requisition of that key that is not cancelled already
        ConDevoluciones, // a processed one whose returns are in force: nothing changed
        FalloRecalculo,  // the recalculation failed (its message shown): nothing changed
    };
    Estado estado = NoEncontrada;
    bool estabaProcesada = false;
};
inline const QString kBajaConDevoluciones =
    QStringLiteral("La requisición tiene devoluciones vigentes, no puede darse de baja. Cancele primero las "
                   "devoluciones, verifique...");

// 'B' and, for a processed requisition, the recalculation of its products' stock and kardex
// (GLOBALES::RecalculaDocumento) in one transaction: both or neither. A processed requisition
// with a return that is not cancelled is refused. A database failure throws after the rollback.
ResultadoBaja CancelaRequisicion(db::Connection& cnn, const ClaveRequisicion& clave);

// ---- Stock and pending quantities ------------------------------------------------------------

// The current stock row (period 999999) of a product in a warehouse.
struct ExistenciaActual {
    Decimal existencia, costo;
};
std::optional<ExistenciaActual> ExistenciaDeAlmacen(db::Connection& cnn, int empresa, int almacen,
                                                    const QString& producto);
// The same for a list of products, by code, read in a few statements for the whole list (on a
// server each statement is a round trip); a product without the row is not in the answer.
QHash<QString, ExistenciaActual> ExistenciasDeAlmacen(db::Connection& cnn, int empresa, int almacen,
                                                      const QStringList& productos);

// What the captured exits of the company (status neither 'A' nor 'B') still hold of a product
// in a warehouse, the requisition `excluida` left out (folio 0: none left out).
Decimal PendienteDeSalida(db::Connection& cnn, int empresa, int almacen, const QString& producto, qint32 excluida = 0,
                          int forClave = 1);
// The same for a list of products, by code, read as the stock rows above; a product that no
// exit holds is not in the answer.
QHash<QString, Decimal> PendientesDeSalida(db::Connection& cnn, int empresa, int almacen, const QStringList& productos,
                                           qint32 excluida = 0, int forClave = 1);

// ---- Shared readers -------------------------------------------------------------------------------

// A requisition's header (C) joined to its lines (D) on the whole key, for every statement that
// reads them together.
extern const QString kJuntaRenglones;

// A quantity the database summed: the columns keep four decimals, and so does their sum (an
// engine that sums NUMERIC as binary floating point is brought back to them).
Decimal SumaCantidad(const QVariant& v);

// ---- A stored stock document as its processing posts it -------------------------------------------

// Where a stock document lives (a requisition, another entry or exit, a requisition return).
struct TablasDocumentoAlmacen {
    QString cuerpo, detalle, folio;  // its tables and folio column
    QString prefijo, prefijoRenglon; // its header's and lines' column prefixes ("CRQ_", "DRQ_")
    QString requisicion;             // the header's column naming the requisition a return gives
                                     // goods back to; empty: none
    int tipoDocumento = 0;           // KAR_TipoDocumento
    QString solicitud = {};          // the header's column naming the warehouse request it was made
                                     // from; empty: none
};

// The stored header and lines of a document, as the kardex takes them: the header's kind (TES_Tipo
// 'E' in, anything else out), date, warehouse, movement type, origin and observations (as the
// receiver), the movement type's TES_ActualizaCosto (entries only), the kardex observation and
// the processing moment; the lines in their order.
// `marca`, when given, runs first in the same round trip (the processing's mark of the header,
// which the reads then see): `marcadas` tells how many rows it changed.
struct DocumentoAlmacenLeido {
    DocumentoExistencias documento;
    QList<RenglonExistencias> renglones;
    qint32 requisicion = 0;
    qint32 solicitud = 0; // the warehouse request it was made from, 0 when none
    int marcadas = 0;
    bool entrada() const { return documento.tipo != kSalida; }
};
DocumentoAlmacenLeido LeeDocumentoAlmacen(db::Connection& cnn, const TablasDocumentoAlmacen& tablas, int empresa,
                                          int forClave, qint32 folio, const QDateTime& momento,
                                          const std::optional<db::Connection::Sentencia>& marca = std::nullopt);

// ---- Refusals inside a transaction ---------------------------------------------------------------

// What a routine of this file throws to roll back its own transaction without a database error.
struct Rehusado : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The processing of a stored stock document, one transaction (TransaccionConReintento, so a
// retry repeats all of it): the header's mark first (`marca`, which keeps the row with this
// processing until it ends and leaves a document no longer captured as it is), the document read
// as LeeDocumentoAlmacen tells, then the family's checks (`revisa`, which refuses by throwing
// Rehusado with its result saying why), the stock and kardex affected by its lines and the log
// line (`bitacora`, when it holds one). True when processed; false when rolled back, refused or
// no longer pending.
bool ProcesaDocumentoAlmacen(db::Connection& cnn, const TablasDocumentoAlmacen& tablas, int empresa, int forClave,
                             qint32 folio, const QDateTime& momento, const db::Connection::Sentencia& marca,
                             const db::Connection::Sentencia& bitacora,
                             const std::function<void(const DocumentoAlmacenLeido&)>& revisa);

} // namespace talvero::Inventario
