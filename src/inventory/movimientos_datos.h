// What the warehouse's two movement documents read and write in the company database, apart
// from their windows: other entries and exits (INV_CuerpoEntradaSalida / INV_DetalleEntradaSalida,
// folio column CES_Folio) and requisition returns (INV_CuerpoDEVREQUISICION /
// INV_DetalleDEVREQUISICION, folio column CRQ_Folio, naming the processed requisition they give
// goods back to in CRQ_FolioREQ). The windows (inventory/movimientoalmacen.h), the tests and the
// benchmarks go through these routines, so each rule is written once.
//
// Both documents are keyed by company, format (1) and folio; their lines repeat the whole key.
// Status '' captured, 'A' processed (with the processing moment), 'B' cancelled. TES_Tipo 'E'
// takes goods in (kardex kind 2), anything else issues them (kind 12). Other entries and exits
// share one folio sequence per company; a return keeps the folio typed for it.
#pragma once

#include "core/base/decimal.h"
#include "core/db/connection.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace talvero::Inventario {

// Which of the two documents.
enum class ClaseMovimiento { OtraEntradaSalida, DevRequisicion };

struct ClaveMovimiento {
    int empresa = 0;
    int forClave = 1;
    qint32 folio = 0;
};

// The tables and columns of a document kind.
struct TablasMovimiento {
    QString cuerpo, detalle, folio, fecha, estatus, procesada, prefijoRenglon; // prefijoRenglon "DES_" or "DRQ_"
    int tipoDocumento = 0; // KAR_TipoDocumento and RecalculaDocumento's kind (2 or 4)
};
const TablasMovimiento& Tablas(ClaseMovimiento clase);

// The stored status ('' captured), or nullopt when no such document is stored.
std::optional<QString> EstatusMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave);

// ---- Folios of other entries and exits -------------------------------------------------------

// The company's highest folio of other entries and exits, both kinds (0 with none).
qint32 UltimoFolioOtroMovimiento(db::Connection& cnn, int empresa, int forClave = 1);
// The lowest folio at or above `folio` (and above 0) that no other entry or exit of the company
// and format holds, whatever its kind.
qint32 SiguienteFolioLibre(db::Connection& cnn, int empresa, int forClave, qint32 folio);

// ---- Processing ---------------------------------------------------------------------------------

struct ResultadoMovimiento {
    enum Estado {
        Procesado,            // status 'A' with the moment; every stored line posted
        NoPendiente,          // no captured document of that key (processed or cancelled, or
                              // never stored): nothing written, nothing said
        SinRenglones,         // the stored document has no lines
        RequisicionNoVigente, // return: its requisition is no longer processed ('A')
        ExcedeRequisicion,    // return: a product returns more than its requisition leaves
    };
    Estado estado = NoPendiente;
    QString producto;   // ExcedeRequisicion: the product
    Decimal disponible; // ExcedeRequisicion: what the requisition still leaves of it
    QDateTime momento;  // Procesado: the moment on the header and every kardex line
};

// Processes the stored document in one transaction: first the header turns to 'A' with the
// moment, only where it is neither 'A' nor 'B' (a document is posted once, whatever the
// workstations do); then its stored lines are posted through AfectaExistenciasRenglon with the
// stored header (kind, warehouse, type, origin, observations as the receiver), the movement
// type's TES_ActualizaCosto (read by kind and key) and the kardex observation of the document.
// A return first locks its requisition, which must still be processed, and checks every
// product against what the requisition leaves. Anything short of a posting rolls back and
// leaves nothing; a database failure throws db::DbError after the rollback (collisions with
// another workstation are retried first).
// `bitacora`, when given, is the processing's activity-log line, written with it.
ResultadoMovimiento ProcesaMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave,
                                      const QDateTime& momento, const db::Connection::Sentencia& bitacora = {});

// ---- Cancellation -------------------------------------------------------------------------------

enum class ResultadoBajaMovimiento {
    Cancelado,      // 'B' written; a processed document's products recalculated with it
    NoEncontrado,   // no document of that key, or cancelled already
    FalloRecalculo, // the recalculation failed (its message shown): nothing changed
};
// 'B' and, for a processed document, the recalculation of its products' stock and kardex
// (GLOBALES::RecalculaDocumento over the whole key) in one transaction: both or neither. A
// database failure throws after the rollback.
ResultadoBajaMovimiento CancelaMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave);

// ---- Requisition returns ----------------------------------------------------------------------

// The requisition a return names, found by its whole key.
struct RequisicionADevolver {
    enum Estado { Procesada, NoExiste, NoProcesada, Cancelada };
    Estado estado = NoExiste;
    int origen = 0, almacen = 0, direccion = 0;
    qlonglong departamento = 0;
    QString origenNombre, almacenNombre, observaciones, ccosto; // ccosto: of its first line
    qlonglong cuentaMayor = 0;
};
RequisicionADevolver LeeRequisicionADevolver(db::Connection& cnn, int empresa, int forClave, qint32 folio);

// What a return may take of one product of a requisition.
struct LineaADevolver {
    QString producto, descripcion, cuenta, ccosto; // of the product's first line
    Decimal costo;                                 // of its first line
    Decimal requisitado;                           // every line of the product
    Decimal devuelto;                              // by the other returns not cancelled
    Decimal disponible() const { return requisitado - devuelto; }
};
// nullopt when the requisition has no line of the product. `devolucion` is the return being
// captured (left out of the other returns; 0 for none).
std::optional<LineaADevolver> LineaDeRequisicion(db::Connection& cnn, int empresa, int forClave, qint32 requisicion,
                                                 const QString& producto, qint32 devolucion);

// One product of a return and its quantity, for the bound check.
struct CantidadDevuelta {
    QString producto;
    Decimal cantidad;
};
// Inside the caller's transaction: locks the requisition (so two returns of it are checked one
// after the other) and checks every product of the return (its lines summed) against what the
// requisition leaves. The first product that exceeds comes back with what was left; nullopt
// when every product fits. The requisition's status is the caller's to test.
std::optional<std::pair<QString, Decimal>> ExcedeRequisicion(db::Connection& cnn, int empresa, int forClave,
                                                             qint32 requisicion, qint32 devolucion,
                                                             const QList<CantidadDevuelta>& lineas);
// The message of a quantity above what the requisition leaves.
QString MensajeExcedeRequisicion(const Decimal& disponible);

} // namespace talvero::Inventario
