// Warehouse requests: a department asks the warehouse for goods of a released purchase order
// bought for it; the sub-directorate and the directorate authorise the request, and the
// warehouse desk hands it to a requisition (Requisicion::CargaSolAlmacen), whose save records the
// request's folio in CRQ_SolAlmacen.
//
// The request's step is its status SOL_Estatus, with the moment of its last change in
// SOL_FechaSituacion (the day) and SOL_HoraSituacion (day and time):
//     ''  captured          'S' authorised by the sub-directorate
//     'D' authorised by the directorate (the desk's)   'R' rejected   'C' cancelled
// A request's sub-directorate is that of its order. A directorate without sub-directorates
// authorises captured requests directly, as with the material requests.
//
// Every write is one transaction that re-reads what it was decided on: a save re-checks the
// order and what is still to ask of it; a change of step holds the request's row, then reads its
// step and its requisitions as stored; a requisition made from a request holds the same row and
// re-checks that the request is still authorised and owes what it carries (Excedente below,
// called by the requisition's save), and its processing that it is still authorised
// (RetieneAutorizada). So a cancel, a rejection or a step back and a requisition never both pass.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <algorithm>
#include <functional>
#include <optional>

namespace talvero {
class cCuerpoDetalle;
}

namespace talvero::SolicitudesAlmacen {

inline constexpr char kTitulo[] = "Solicitud de Almacén";

// ---- Steps -------------------------------------------------------------------------------------

inline constexpr char kCapturada[] = "";
inline constexpr char kAutSubDireccion[] = "S";
inline constexpr char kAutDireccion[] = "D";
inline constexpr char kRechazada[] = "R";
inline constexpr char kCancelada[] = "C";

// "Capturada", "Aut. SubDirección", "Autorizada", "Rechazada", "Cancelada" (the stored letter
// otherwise).
QString NombreSituacion(const QString& estatus);

// ---- The order ---------------------------------------------------------------------------------

struct Orden {
    qint32 folio = 0;
    int direccion = 0;
    qlonglong departamento = 0;
    int subDireccion = 0;
    int almacen = 0; // where its goods are delivered
    bool liberada = false;
    bool cancelada = false;
};
std::optional<Orden> LeeOrden(db::Connection& cnn, qint32 folio);

// One product of an order with what the department may still ask of it: what was ordered less
// what the other requests on the order (not cancelled; `excluida` left out) already ask.
struct LineaOrden {
    QString producto, descripcion, unidad, cuenta, ccosto;
    Decimal pedida, solicitada, porSolicitar;
};
QList<LineaOrden> LineasOrden(db::Connection& cnn, qint32 orden, qint32 excluida = 0);

// ---- The request -------------------------------------------------------------------------------

struct Renglon {
    QString producto, descripcion, unidad, cuenta, ccosto;
    Decimal cantidad;
};

struct Solicitud {
    qint32 folio = 0;
    int destino = 0, almacen = 0, direccion = 0, subDireccion = 0;
    qlonglong departamento = 0;
    QString recibe;
    qint32 ordenCompra = 0;
    QString estatus;
    QDateTime fechaSituacion, horaSituacion;
    QList<Renglon> renglones;
};
std::optional<Solicitud> Lee(db::Connection& cnn, qint32 folio);

// The next folio to propose: the highest stored + 1.
qint32 SiguienteFolio(db::Connection& cnn);

// What refuses a new request before anything is written, in the clerk's words, or empty: no
// order or one not released or cancelled, an unknown destination, no line with a quantity, a
// quantity above what is still to ask of its product.
QString Revisa(db::Connection& cnn, const Solicitud& s);

// The request in the document engine, on `cnn`: its header INV_SolicitudAlmacen by SOL_Folio, its
// lines INV_SolicitudAlmacenDet repeating the folio as SAD_Folio, numbered by SAD_Renglon.
void PreparaDocumento(cCuerpoDetalle& documento, db::Connection& cnn);

// The write of a new request inside the save's transaction (DocumentoCaptura's): the order held
// until the commit, the checks above again (a refusal thrown as db::CambioDeOtraEstacion with its
// words), then the request into the document under the folio it holds, with the order's
// directorate, department and warehouse, captured now (`ahora`), its lines with a quantity
// numbered from 1, and the document written.
void Escribe(db::Connection& cnn, cCuerpoDetalle& documento, const Solicitud& s, const QDateTime& ahora);

// The save of a new request, one transaction through Escribe: under the proposed folio, or the
// next free one when another workstation took it (folio then says which). A refusal or a failure
// writes nothing.
struct Guardado {
    bool ok = false;
    qint32 folio = 0;
    bool folioMovido = false;
    QString error; // the refusal's words; empty for a database failure (thrown, or told by the window)
};
// Without a window: a failure is thrown.
Guardado Guarda(db::Connection& cnn, const Solicitud& s, const QDateTime& ahora);
// Into `documento` (prepared by PreparaDocumento), the write run by `enTransaccion`, the capture's
// transaction with or without a window (true when committed), as each caller takes its failures.
using EnTransaccion = std::function<bool(const std::function<void()>& escribe)>;
Guardado GuardaEn(db::Connection& cnn, cCuerpoDetalle& documento, const Solicitud& s, const QDateTime& ahora,
                  const EnTransaccion& enTransaccion);

// A change of step, one transaction, only from the step the clerk saw (`visto`), read with the
// request's row held: a request changed meanwhile is not touched and the words say so. A request
// a requisition (not cancelled) was made from keeps its step: it cannot be cancelled, rejected or
// sent back, and the words name the requisition.
QString CambiaSituacion(db::Connection& cnn, qint32 folio, const QString& visto, const QString& nuevo,
                        const QDateTime& ahora);

// The first requisition made from request `folio` that is not cancelled, 0 when none.
qint32 RequisicionDe(db::Connection& cnn, qint32 folio);

// The steps an authorising list may give: the sub-directorate "", 'S', 'R'; the directorate "",
// 'D', 'R'.
enum class Modo { Captura, SubDireccion, Direccion };
QStringList SituacionesDeModo(Modo modo);

// ---- Lists ---------------------------------------------------------------------------------------

struct Filtro {
    int direccion = 0;    // 0: every one
    int subDireccion = 0; // of the order; 0: every one
    qlonglong departamento = 0;
    int almacen = 0;
    QStringList situaciones; // the steps listed; empty: every one
    QDate desde, hasta;      // of the last change; invalid: open
};

struct Fila {
    qint32 folio = 0;
    QDateTime fecha, hora;
    qint32 orden = 0;
    int direccion = 0, subDireccion = 0, almacen = 0, destino = 0;
    qlonglong departamento = 0;
    QString recibe, estatus;
    QString nombreDireccion, nombreDepartamento, nombreAlmacen;
};
// In the order of the last change, then folio.
QList<Fila> Lista(db::Connection& cnn, const Filtro& filtro);

// The products of a request, one per line, as the balloon of the lists shows them.
QString TextoProductos(db::Connection& cnn, qint32 folio);
// The purchase follow-up of the request's order: its receipts and what the request's
// requisitions carried.
QString TextoSeguimiento(db::Connection& cnn, qint32 folio);

// What a request still owes and what of it the warehouse can issue now, per product, in the
// order of the product's first line: the one figure the warehouse desk shows and the requisition
// proposes. A product on two lines is owed their sum less what its requisitions carry, once.
struct LineaSurtido {
    QString producto, descripcion, sublinea;
    QString unidad, cuenta, ccosto; // of the product's first line in the request
    Decimal pedida;                 // what its lines ask
    Decimal surtida;                // what the requisitions made from it (not cancelled) carry
    Decimal porSurtir;              // what it still owes (never below 0)
    Decimal existencia;             // the stock of its warehouse free to issue: the current stock less
                                    // the company's pending exits (never below 0)
    Decimal costo;                  // the warehouse's current cost
    // What can be issued now: the smaller of what is owed and what is free.
    Decimal cantidad() const { return std::min(porSurtir, existencia); }
};
QList<LineaSurtido> LineasSurtido(db::Connection& cnn, int empresa, qint32 folio);
// The lines that can be issued now (cantidad() above 0), in their order.
QList<LineaSurtido> Propuesta(const QList<LineaSurtido>& lineas);

// True when the directorate has sub-directorates.
bool TieneSubdirecciones(db::Connection& cnn, int direccion);

// ---- The requisition's side -------------------------------------------------------------------

// Inside a requisition's transaction: the request is held until the commit and must be
// authorised by the directorate. The refusal's words (the request gone, or cancelled, rejected or
// sent back meanwhile), or empty.
QString RetieneAutorizada(db::Connection& cnn, qint32 solicitud);

// What the warehouse desk hands to a requisition: the request as stored and the lines that can
// be issued of it now. Read once by the desk, which opens the requisition only when there is
// something to issue, and passed as it is: the requisition reads nothing of the request again.
struct Entrega {
    Solicitud solicitud;
    QList<LineaSurtido> propuesta;
};
// nullopt when the request is not stored.
std::optional<Entrega> LeeEntrega(db::Connection& cnn, int empresa, qint32 folio);

// Inside the requisition's save: the request is held until the commit and must be authorised
// by the directorate, and what the requisition carries of each product, with what the other
// requisitions made from it (not cancelled; `requisicion` left out) carry, must not pass what
// it asks. The refusal's words, or empty.
struct Cantidad {
    QString producto;
    Decimal cantidad;
};
QString Excedente(db::Connection& cnn, int empresa, qint32 solicitud, qint32 requisicion,
                  const QList<Cantidad>& cantidades);

} // namespace talvero::SolicitudesAlmacen
