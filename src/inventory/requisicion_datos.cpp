/*
 * Posts stored warehouse documents to stock, cancels requisitions, and answers how much of a
 * product is on hand or held by exits still to be processed. ProcesaRequisicion supplies the
 * status mark and the checks, and ProcesaDocumentoAlmacen runs mark, read, checks, posting and log
 * line in one transaction. A refusal travels as a thrown Rehusado, which undoes the transaction,
 * while its reason stays in a result the lambda captured by reference. The order carries the
 * rules: the header is marked before it is read, and products are locked before their stock is
 * compared. Product codes are trimmed when read, so the hashes of stock and pending quantities
 * match the document's lines.
 */
#include "inventory/requisicion_datos.h"

#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "inventory/existencias.h"
#include "inventory/globales_recalculo.h"
#include "inventory/solicitudalmacen.h"

#include <QHash>

namespace talvero::Inventario {

// Rounds to four decimals after the conversion, so a sum that arrives as 0.30000000000000004
// compares equal to 0.3.
Decimal SumaCantidad(const QVariant& v)
{
    return MenuModulo::NzDecimal(v).rounded(4);
}

// Statements built on this text must use its aliases C and D. Folios are unique only within a
// company and format, so a join on the folio alone would mix the lines of two companies that both
// have a folio 15.
const QString kJuntaRenglones =
    QStringLiteral("INV_CuerpoRequisicion C INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND "
                   "D.FOR_Clave = C.FOR_Clave AND D.CRQ_Folio = C.CRQ_Folio");

namespace {

// The first exit line whose product the warehouse cannot give (its lines of the product summed),
// read after the products are locked: what another workstation posted meanwhile counts.
std::optional<ResultadoProceso> faltante(db::Connection& cnn, int empresa, int almacen,
                                         const QList<RenglonExistencias>& renglones)
{
    // The hash adds up the quantities while the list keeps the order in which products first
    // appear, because QHash iterates in no fixed order and the shortage reported must be that of
    // the earliest line.
    QHash<QString, Decimal> pedido;
    QStringList orden;
    for (const RenglonExistencias& r : renglones) {
        // Lines with an empty code or the code "0" name no product to look up, so they take no
        // part in the check.
        if (r.producto.isEmpty() || r.producto == QLatin1String("0")) continue;
        if (!pedido.contains(r.producto)) orden << r.producto;
        pedido[r.producto] += r.cantidad;
    }
    // One read covers all the distinct products, and it has to come after the caller's lock for
    // the figures to hold until the posting.
    const QHash<QString, ExistenciaActual> existencias = ExistenciasDeAlmacen(cnn, empresa, almacen, orden);
    for (const QString& p : std::as_const(orden)) {
        const auto hay = existencias.constFind(p);
        ResultadoProceso r;
        r.estado = ResultadoProceso::SinExistencia;
        r.producto = p;
        // No stock row at all gets its own message, different from a row that holds too little.
        if (hay == existencias.constEnd()) {
            r.mensaje = kSinExistencia;
            return r;
        }
        // Strictly greater, so an exit may empty the warehouse. With 5 in stock, two lines of 3
        // ask for 6 and are refused although each would fit alone; lines of 3 and 2 ask for 5 and
        // pass.
        if (pedido.value(p) > hay->existencia) {
            r.mensaje = kSalidaMayor;
            return r;
        }
    }
    return std::nullopt;
}

} // namespace

// The empty sixth value says a requisition has no column pointing to another requisition, so the
// reader selects a literal 0 in its place; the last one names the column of the warehouse request.
const TablasDocumentoAlmacen kTablasRequisicion{QStringLiteral("INV_CuerpoRequisicion"),
                                                QStringLiteral("INV_DetalleRequisicion"),
                                                QStringLiteral("CRQ_Folio"),
                                                QStringLiteral("CRQ_"),
                                                QStringLiteral("DRQ_"),
                                                QString(),
                                                kDocRequisicion,
                                                QStringLiteral("CRQ_SolAlmacen")};

// Works for any document family described by `t`: table and column names are pasted into the SQL
// from it, while the key values are bound as parameters. The names must therefore come from
// constants of the program, never from user input.
DocumentoAlmacenLeido LeeDocumentoAlmacen(db::Connection& cnn, const TablasDocumentoAlmacen& t, int empresa,
                                          int forClave, qint32 folio, const QDateTime& momento,
                                          const std::optional<db::Connection::Sentencia>& marca)
{
    const QVariantList llave{empresa, forClave, folio};
    DocumentoAlmacenLeido l;
    const QString p = t.prefijoRenglon;
    QList<db::Connection::Sentencia> sentencias;
    // The mark must be the first statement: the reads then see the row as marked, and the row
    // count is taken from the first result.
    if (marca) sentencias << *marca;
    // The header fields are later read by position, 0 to 10 in the order of this SELECT, so a
    // column added or moved here changes the indexes below. The left joins keep the header even
    // when its movement type or origin is not in the catalogues.
    sentencias
        << db::Connection::
               Sentencia{QStringLiteral(
                             "SELECT C.TES_Tipo, C.TES_Clave, C.TOD_Clave, C.ALM_Clave, C.%1Fecha, C.%1Observaciones, "
                             "T.TES_Descripcion, T.TES_ActualizaCosto, O.TOD_Descripcion, %2, %5 FROM %3 C "
                             "LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave "
                             "LEFT JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave "
                             "WHERE C.EMP_Clave = ? AND C.FOR_Clave = ? AND C.%4 = ?")
                             .arg(t.prefijo,
                                  t.requisicion.isEmpty() ? QStringLiteral("0") : QStringLiteral("C.") + t.requisicion,
                                  t.cuerpo, t.folio,
                                  t.solicitud.isEmpty() ? QStringLiteral("0") : QStringLiteral("C.") + t.solicitud),
                         llave}
        << db::Connection::Sentencia{
               QStringLiteral("SELECT PRD_Codigo, %1Consecutivo, %1Cantidad, %1Costo, %1Importe FROM %2 WHERE "
                              "EMP_Clave = ? AND FOR_Clave = ? AND %3 = ? ORDER BY %1Consecutivo")
                   .arg(p, t.detalle, t.folio),
               llave};
    // The header and its lines in one round trip, after the mark when there is one.
    const QList<db::Recordset> leidos = cnn.executeBatchAll(sentencias);
    if (marca) l.marcadas = leidos.constFirst().recordsAffected();
    // Counted from the end because the mark is optional: with it there are three results and the
    // header is at index 1, without it two and the header is at index 0.
    const db::Recordset& rs = leidos.at(leidos.size() - 2);
    const db::Recordset& lineas = leidos.constLast();
    DocumentoExistencias& d = l.documento;
    d.empresa = empresa;
    d.tipoDocumento = t.tipoDocumento;
    d.forClave = forClave;
    d.folio = folio;
    d.fechaProcesada = momento;
    // A header that was not found counts as an exit, the same as any type other than 'E'; its
    // other fields keep their defaults.
    const bool entrada = !rs.eof() && MenuModulo::NzTexto(rs.value(0)).trimmed() == QLatin1String("E");
    d.tipo = entrada ? kEntrada : kSalida;
    if (!rs.eof()) {
        d.tesClave = MenuModulo::NzLargo(rs.value(1));
        d.todClave = MenuModulo::NzLargo(rs.value(2));
        d.almacen = MenuModulo::NzLargo(rs.value(3));
        d.fecha = MenuModulo::NzFecha(rs.value(4)).date();
        d.vendidoA = MenuModulo::NzTexto(rs.value(5));
        // An exit never updates the cost, whatever its movement type says.
        d.actualizaCosto = entrada && MenuModulo::NzBooleano(rs.value(7));
        l.requisicion = qint32(MenuModulo::NzLargo(rs.value(9)));
        l.solicitud = qint32(MenuModulo::NzLargo(rs.value(10)));
    }
    d.observacion = ObservacionKardex(t.tipoDocumento, d.tipo, rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(6)),
                                      rs.eof() ? QString() : MenuModulo::NzTexto(rs.value(8)));
    for (const QVariantList& f : lineas.rows()) {
        RenglonExistencias r;
        // Trimmed so that padding in the column cannot keep the code from matching the stock rows,
        // whose codes are trimmed too.
        r.producto = MenuModulo::NzTexto(f.at(0)).trimmed();
        r.renglon = MenuModulo::NzLargo(f.at(1));
        r.cantidad = MenuModulo::NzDecimal(f.at(2));
        r.costo = MenuModulo::NzDecimal(f.at(3));
        r.importe = MenuModulo::NzDecimal(f.at(4));
        l.renglones << r;
    }
    return l;
}

// Only Rehusado becomes false; any other exception, such as a database error, goes on to the
// caller. Since a retry calls `revisa` again, it must start its result afresh and do nothing that
// a rollback cannot undo.
bool ProcesaDocumentoAlmacen(db::Connection& cnn, const TablasDocumentoAlmacen& tablas, int empresa, int forClave,
                             qint32 folio, const QDateTime& momento, const db::Connection::Sentencia& marca,
                             const db::Connection::Sentencia& bitacora,
                             const std::function<void(const DocumentoAlmacenLeido&)>& revisa)
{
    try {
        TransaccionConReintento(cnn, [&] {
            const DocumentoAlmacenLeido l = LeeDocumentoAlmacen(cnn, tablas, empresa, forClave, folio, momento, marca);
            // Zero rows marked means the document was not pending under the mark's conditions. It
            // stops before `revisa`, so the caller's result is left without a specific reason.
            if (l.marcadas <= 0) throw Rehusado("no pendiente");
            // The checks run before the posting, with the mark already written; a refusal takes
            // the mark back as well.
            revisa(l);
            AfectaExistenciasRenglon(cnn, l.documento, l.renglones);
            // An empty statement means there is nothing to log. Otherwise the log line commits or
            // rolls back together with the stock.
            if (!bitacora.sql.isEmpty()) cnn.execute(bitacora.sql, bitacora.params);
        });
    } catch (const Rehusado&) {
        return false;
    }
    return true;
}

ResultadoProceso ProcesaRequisicion(db::Connection& cnn, const ClaveRequisicion& clave, const QDateTime& momento,
                                    const db::Connection::Sentencia& bitacora)
{
    ResultadoProceso resultado;
    // The status conditions make the mark a test and a write in one step: if two workstations
    // process the same folio, the second finds 'A', changes no row and gets NoPendiente. The
    // warehouse is part of the condition, so a requisition stored under warehouse 3 is not
    // processed by a caller that expects 2.
    const db::Connection::Sentencia marca{
        QStringLiteral("UPDATE INV_CuerpoRequisicion SET CRQ_Estatus = 'A', CRQ_FechaProcesada = ? "
                       "WHERE EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ? AND ALM_Clave = ? "
                       "AND CRQ_Estatus <> 'A' AND CRQ_Estatus <> 'B'"),
        {momento, clave.empresa, clave.forClave, clave.folio, clave.almacen}};
    // Refused, a SinRenglones, SinExistencia or SolicitudRetirada says why; anything else was no
    // longer there to process (NoPendiente).
    const bool procesada =
        ProcesaDocumentoAlmacen(cnn, kTablasRequisicion, clave.empresa, clave.forClave, clave.folio, momento, marca,
                                bitacora, [&](const DocumentoAlmacenLeido& l) {
                                    // Clears what an earlier attempt of the transaction may have
                                    // left.
                                    resultado = ResultadoProceso();
                                    // A requisition made from a warehouse request issues its goods only while the
                                    // request stays authorised: one cancelled or rejected since the requisition was
                                    // saved is held and refused, and nothing leaves the warehouse.
                                    if (l.solicitud > 0) {
                                        resultado.mensaje = SolicitudesAlmacen::RetieneAutorizada(cnn, l.solicitud);
                                        // An empty text means the request is still authorised; any
                                        // other text is the reason, passed on to the caller as it
                                        // is.
                                        if (!resultado.mensaje.isEmpty()) {
                                            resultado.estado = ResultadoProceso::SolicitudRetirada;
                                            throw Rehusado("solicitud retirada");
                                        }
                                    }
                                    const QList<RenglonExistencias>& renglones = l.renglones;
                                    if (renglones.isEmpty()) {
                                        resultado.estado = ResultadoProceso::SinRenglones;
                                        throw Rehusado("sin renglones");
                                    }
                                    QStringList productos;
                                    for (const RenglonExistencias& r : renglones)
                                        productos << r.producto;
                                    // Locking first closes the gap between check and posting:
                                    // without it two exits of 4 could both see a stock of 5 and
                                    // both pass.
                                    BloqueaProductos(cnn, productos);
                                    // Entries add goods, so they need no stock check, but their
                                    // products are locked all the same.
                                    if (!l.entrada()) {
                                        if (auto falta = faltante(cnn, clave.empresa, l.documento.almacen, renglones)) {
                                            resultado = *falta;
                                            throw Rehusado("sin existencia");
                                        }
                                    }
                                });
    // Set only once the transaction has returned, so a failure while it ends is never reported as
    // processed. In any other outcome `momento` stays null.
    if (procesada) {
        resultado.estado = ResultadoProceso::Procesada;
        resultado.momento = momento;
    }
    return resultado;
}

ResultadoBaja CancelaRequisicion(db::Connection& cnn, const ClaveRequisicion& clave)
{
    ResultadoBaja resultado;
    try {
        TransaccionConReintento(cnn, [&] {
            // Each attempt starts again from NoEncontrada, so a retry cannot return the state of
            // the one before.
            resultado = ResultadoBaja();
            const QVariantList llave{clave.empresa, clave.forClave, clave.folio};
            // Held first, so a processing of another workstation waits for this one.
            const std::optional<QVariantList> fila =
                db::RetieneFila(cnn, QStringLiteral("INV_CuerpoRequisicion"), {QStringLiteral("CRQ_Estatus")},
                                QStringLiteral("EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ?"), llave);
            if (!fila) throw Rehusado("no encontrada");
            const QString estatus = MenuModulo::NzTexto(fila->at(0)).trimmed();
            // The state is not touched here, so a requisition already cancelled is reported just
            // like one that does not exist.
            if (estatus == QLatin1String("B")) throw Rehusado("cancelada");
            // Recorded before the refusals below, so the caller also finds it true with
            // ConDevoluciones or FalloRecalculo.
            resultado.estabaProcesada = estatus == QLatin1String("A");
            // The count runs only for a processed requisition. Cancelled returns are not counted:
            // one return in 'B' lets the cancellation go on, one in any other status stops it.
            if (resultado.estabaProcesada &&
                cnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_CuerpoDEVREQUISICION WHERE EMP_Clave = ? AND "
                                           "FOR_Clave = ? AND CRQ_FolioREQ = ? AND CRQ_Estatus <> 'B'"),
                            llave)
                        .value(0)
                        .toLongLong() > 0) {
                resultado.estado = ResultadoBaja::ConDevoluciones;
                throw Rehusado("devoluciones");
            }
            // Written before the recalculation, which has to find the requisition already
            // cancelled to leave its movements out.
            cnn.execute(QStringLiteral("UPDATE INV_CuerpoRequisicion SET CRQ_Estatus = 'B' WHERE EMP_Clave = ? AND "
                                       "FOR_Clave = ? AND CRQ_Folio = ?"),
                        llave);
            // Only a processed requisition moved stock: its products are replayed without it.
            if (resultado.estabaProcesada &&
                !GLOBALES::RecalculaDocumento(cnn, clave.empresa, clave.forClave, clave.folio,
                                              GLOBALES::documento_stock::Requisicion)) {
                // Throwing also undoes the 'B' just written, so the requisition stays processed
                // with its stock as it was.
                resultado.estado = ResultadoBaja::FalloRecalculo;
                throw Rehusado("recalculo");
            }
            resultado.estado = ResultadoBaja::Cancelada;
        });
    } catch (const Rehusado&) {
        // Rolled back: the state says why (NoEncontrada unless set).
    }
    return resultado;
}

QHash<QString, ExistenciaActual> ExistenciasDeAlmacen(db::Connection& cnn, int empresa, int almacen,
                                                      const QStringList& productos)
{
    QHash<QString, ExistenciaActual> existencias;
    // On a server the whole list is one statement; inside a transaction the statements go together.
    const QList<db::Recordset> leidas = cnn.executeBatchAll(db::SentenciasEnLista(
        cnn,
        QStringLiteral("SELECT PRD_Codigo, EXI_ExistenciaActual, EXI_CostoActual FROM INV_Existencias WHERE "
                       "EMP_Clave = ? AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = ? AND %1"),
        QStringLiteral("PRD_Codigo"), productos, {empresa, almacen}));
    // The list may have been split over several statements, so their rows are gathered into one
    // hash.
    for (const db::Recordset& rs : leidas)
        for (const QVariantList& f : rs.rows())
            existencias.insert(MenuModulo::NzTexto(f.at(0)).trimmed(),
                               {MenuModulo::NzDecimal(f.at(1)), MenuModulo::NzDecimal(f.at(2))});
    return existencias;
}

// An empty answer means there is no stock row, which is different from a row whose stock is 0.
std::optional<ExistenciaActual> ExistenciaDeAlmacen(db::Connection& cnn, int empresa, int almacen,
                                                    const QString& producto)
{
    const QHash<QString, ExistenciaActual> una = ExistenciasDeAlmacen(cnn, empresa, almacen, {producto});
    // The hash is keyed by trimmed codes, so the code asked for is trimmed as well.
    const auto it = una.constFind(producto.trimmed());
    if (it == una.constEnd()) return std::nullopt;
    return *it;
}

// Entries hold nothing, and processed exits have already left the stock, so neither is summed.
// With captured exits of 4 and 2.5 the answer is 6.5; leaving out the one of 4, as when that
// requisition is being edited, it is 2.5.
QHash<QString, Decimal> PendientesDeSalida(db::Connection& cnn, int empresa, int almacen, const QStringList& productos,
                                           qint32 excluida, int forClave)
{
    // The products' requisition lines by the product's index, not every line of the company.
    const QString sql = QStringLiteral("SELECT D.PRD_Codigo, SUM(D.DRQ_Cantidad) FROM ") + kJuntaRenglones +
                        QStringLiteral(" WHERE ") + cnn.dialect().notForIndex(QStringLiteral("C.EMP_Clave")) +
                        QStringLiteral(" = ? AND C.ALM_Clave = ? AND %1 AND C.TES_Tipo <> 'E' AND "
                                       "C.CRQ_Estatus <> 'A' AND C.CRQ_Estatus <> 'B' AND NOT (C.FOR_Clave = ? AND "
                                       "C.CRQ_Folio = ?) GROUP BY D.PRD_Codigo");
    // The values must follow the placeholders: company and warehouse, then the product list, then
    // format and folio. The last two go in the opposite order to this function's own parameters.
    QHash<QString, Decimal> pendientes;
    for (const db::Recordset& rs : cnn.executeBatchAll(db::SentenciasEnLista(
             cnn, sql, QStringLiteral("D.PRD_Codigo"), productos, {empresa, almacen}, {forClave, excluida})))
        for (const QVariantList& f : rs.rows())
            pendientes.insert(MenuModulo::NzTexto(f.at(0)).trimmed(), SumaCantidad(f.at(1)));
    return pendientes;
}

Decimal PendienteDeSalida(db::Connection& cnn, int empresa, int almacen, const QString& producto, qint32 excluida,
                          int forClave)
{
    // A product that no exit holds is missing from the hash, and value() then gives a default
    // Decimal.
    return PendientesDeSalida(cnn, empresa, almacen, {producto}, excluida, forClave).value(producto.trimmed());
}

} // namespace talvero::Inventario
