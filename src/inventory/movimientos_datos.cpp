/*
 * Processes, cancels and queries two kinds of stock document, other entries/exits and requisition
 * returns, with one set of SQL templates whose table and column names come from Tablas. Processing
 * takes a document to 'A' and cancelling takes it to 'B', with a stock replay if it had been
 * processed. A return is also measured against its requisition: quantity requested less what other
 * returns hold. A refusal inside a transaction is thrown as Rehusado, after the reason is written
 * to a result captured by reference. Nothing but the fixed name tables is kept between calls.
 */
#include "inventory/movimientos_datos.h"

#include "core/db/connection.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "inventory/existencias.h"
#include "inventory/globales_recalculo.h"
#include "inventory/requisicion_datos.h"

#include <QHash>
#include <QStringList>

namespace talvero::Inventario {

namespace {

// Values are bound by position, so this order must match the company, FOR_Clave, folio order of
// the WHERE clauses that take it.
QVariantList llave(const ClaveMovimiento& k)
{
    return {k.empresa, k.forClave, k.folio};
}

// What the other returns of the requisition (not cancelled, the one given left out) hold of
// a product.
Decimal devueltoPorOtras(db::Connection& cnn, int empresa, int forClave, qint32 requisicion, const QString& producto,
                         qint32 devolucion)
{
    // The header is joined because the requisition's folio and the status are on it, not on the
    // lines. Leaving out the given return keeps its stored lines from being counted on top of the
    // quantities its caller brings.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT SUM(D.DRQ_Cantidad) FROM INV_CuerpoDEVREQUISICION C INNER JOIN INV_DetalleDEVREQUISICION D "
            "ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND D.CRQ_Folio = C.CRQ_Folio "
            "WHERE C.EMP_Clave = ? AND C.FOR_Clave = ? AND C.CRQ_FolioREQ = ? AND C.CRQ_Estatus <> 'B' AND "
            "C.CRQ_Folio <> ? AND D.PRD_Codigo = ?"),
        {empresa, forClave, requisicion, devolucion, producto});
    // A SUM without GROUP BY gives one row even when nothing matches, so a product no other return
    // holds arrives here as a null sum, not as eof.
    return rs.eof() ? Decimal() : SumaCantidad(rs.value(0));
}

Decimal requisitado(db::Connection& cnn, int empresa, int forClave, qint32 requisicion, const QString& producto)
{
    // Summed because a product may be on several lines of the requisition. The requisition's
    // status plays no part here; ProcesaMovimiento checks it separately.
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SUM(DRQ_Cantidad) FROM INV_DetalleRequisicion WHERE EMP_Clave = ? AND FOR_Clave = ? AND "
                       "CRQ_Folio = ? AND PRD_Codigo = ?"),
        {empresa, forClave, requisicion, producto});
    return rs.eof() ? Decimal() : SumaCantidad(rs.value(0));
}

} // namespace

// The reference is to a static built on first use, so callers can hold on to it. A class other
// than OtraEntradaSalida gets the names of the returns.
const TablasMovimiento& Tablas(ClaseMovimiento clase)
{
    // Filled by position: the first seven values are all strings, so two of them swapped would
    // still compile and give wrong SQL.
    static const TablasMovimiento otras{QStringLiteral("INV_CuerpoEntradaSalida"),
                                        QStringLiteral("INV_DetalleEntradaSalida"),
                                        QStringLiteral("CES_Folio"),
                                        QStringLiteral("CES_Fecha"),
                                        QStringLiteral("CES_Estatus"),
                                        QStringLiteral("CES_FechaProcesada"),
                                        QStringLiteral("DES_"),
                                        kDocEntradaSalida};
    static const TablasMovimiento devoluciones{QStringLiteral("INV_CuerpoDEVREQUISICION"),
                                               QStringLiteral("INV_DetalleDEVREQUISICION"),
                                               QStringLiteral("CRQ_Folio"),
                                               QStringLiteral("CRQ_Fecha"),
                                               QStringLiteral("CRQ_Estatus"),
                                               QStringLiteral("CRQ_FechaProcesada"),
                                               QStringLiteral("DRQ_"),
                                               kDocDevRequisicion};
    return clase == ClaseMovimiento::OtraEntradaSalida ? otras : devoluciones;
}

namespace {

// The document's tables as the shared reader of a stored stock document takes them.
TablasDocumentoAlmacen tablasDocumento(ClaseMovimiento clase)
{
    const TablasMovimiento& t = Tablas(clase);
    const bool devolucion = clase == ClaseMovimiento::DevRequisicion;
    return {t.cuerpo,         t.detalle,
            t.folio,          devolucion ? QStringLiteral("CRQ_") : QStringLiteral("CES_"),
            t.prefijoRenglon, devolucion ? QStringLiteral("CRQ_FolioREQ") : QString(),
            t.tipoDocumento};
}

} // namespace

// No value means there is no such document; a document with a blank status gives an empty text, so
// callers must test for the value and not for emptiness.
std::optional<QString> EstatusMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave)
{
    const TablasMovimiento& t = Tablas(clase);
    // Names of tables and columns cannot be bound parameters, so they are put in the text from
    // Tablas; the key's values stay bound.
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT %1 FROM %2 WHERE EMP_Clave = ? AND FOR_Clave = ? AND %3 = ?")
                        .arg(t.estatus, t.cuerpo, t.folio),
                    llave(clave));
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(0)).trimmed();
}

// Numbers run per company and FOR_Clave. Cancelled documents count too, as the query does not
// filter by status.
qint32 UltimoFolioOtroMovimiento(db::Connection& cnn, int empresa, int forClave)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT MAX(CES_Folio) FROM INV_CuerpoEntradaSalida WHERE EMP_Clave = ? AND FOR_Clave = ?"),
        {empresa, forClave});
    return rs.eof() ? 0 : qint32(MenuModulo::NzLargo(rs.value(0)));
}

// Finds the first gap at or above the folio asked for. With 5 asked and 5, 6 and 8 taken, libre
// goes 5, 6, 7 and stops at 8, so 7 is returned.
qint32 SiguienteFolioLibre(db::Connection& cnn, int empresa, int forClave, qint32 folio)
{
    // A folio of zero or less starts the search at 1.
    qint32 libre = std::max<qint32>(folio, 1);
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT CES_Folio FROM INV_CuerpoEntradaSalida WHERE EMP_Clave = ? "
                                   "AND FOR_Clave = ? AND CES_Folio >= ? ORDER BY CES_Folio"),
                    {empresa, forClave, libre});
    // Depends on the ascending order of the query: the first number above libre proves that libre
    // is not taken.
    for (const QVariantList& f : rs.rows()) {
        const qint32 ocupado = qint32(MenuModulo::NzLargo(f.at(0)));
        if (ocupado > libre) break;
        if (ocupado == libre) ++libre;
    }
    return libre;
}

ResultadoMovimiento ProcesaMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave,
                                      const QDateTime& momento, const db::Connection::Sentencia& bitacora)
{
    const TablasMovimiento& t = Tablas(clase);
    const bool devolucion = clase == ClaseMovimiento::DevRequisicion;
    ResultadoMovimiento resultado;
    // The status conditions make the update match no row when the document is already processed or
    // cancelled. The moment is bound first because its placeholder, in SET, comes before those of
    // the key.
    const db::Connection::Sentencia marca{QStringLiteral("UPDATE %1 SET %2 = 'A', %3 = ? WHERE EMP_Clave = ? AND "
                                                         "FOR_Clave = ? AND %4 = ? AND %2 <> 'A' AND %2 <> 'B'")
                                              .arg(t.cuerpo, t.estatus, t.procesada, t.folio),
                                          {momento, clave.empresa, clave.forClave, clave.folio}};
    // Refused, the state says why (NoPendiente unless set).
    const bool procesado = ProcesaDocumentoAlmacen(
        cnn, tablasDocumento(clase), clave.empresa, clave.forClave, clave.folio, momento, marca, bitacora,
        [&](const DocumentoAlmacenLeido& l) {
            // Starts afresh whenever the check runs, so a reason left by an earlier run cannot
            // survive into this one.
            resultado = ResultadoMovimiento();
            const QList<RenglonExistencias>& renglones = l.renglones;
            if (renglones.isEmpty()) {
                resultado.estado = ResultadoMovimiento::SinRenglones;
                throw Rehusado("sin renglones");
            }
            if (devolucion) {
                // The requisition is held until the commit: a return of it processed or saved
                // at the same moment elsewhere is checked after this one.
                QList<CantidadDevuelta> cantidades;
                for (const RenglonExistencias& r : renglones)
                    cantidades << CantidadDevuelta{r.producto, r.cantidad};
                // Called before the status is read because it is what locks the requisition. Its
                // answer is kept aside until the status has been checked, so a requisition that is
                // not in force is reported ahead of an excess.
                const auto excede =
                    ExcedeRequisicion(cnn, clave.empresa, clave.forClave, l.requisicion, clave.folio, cantidades);
                const db::Recordset req = cnn.execute(
                    QStringLiteral(
                        "SELECT CRQ_Estatus FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND FOR_Clave = ? AND "
                        "CRQ_Folio = ?"),
                    {clave.empresa, clave.forClave, l.requisicion});
                // A requisition that does not exist is refused like one whose status is not 'A'.
                if (req.eof() || MenuModulo::NzTexto(req.value(0)).trimmed() != QLatin1String("A")) {
                    resultado.estado = ResultadoMovimiento::RequisicionNoVigente;
                    throw Rehusado("requisicion");
                }
                if (excede) {
                    // The only refusal that also fills producto and disponible, the latter being
                    // what could still be returned.
                    resultado.estado = ResultadoMovimiento::ExcedeRequisicion;
                    resultado.producto = excede->first;
                    resultado.disponible = excede->second;
                    throw Rehusado("excede");
                }
            }
        });
    // When false, the state stays as the check left it, or at its initial value if the check set
    // none.
    if (procesado) {
        resultado.estado = ResultadoMovimiento::Procesado;
        resultado.momento = momento;
    }
    return resultado;
}

// A missing document and one already cancelled both give NoEncontrado, so cancelling the same
// document twice reports that the second time.
ResultadoBajaMovimiento CancelaMovimiento(db::Connection& cnn, ClaseMovimiento clase, const ClaveMovimiento& clave)
{
    const TablasMovimiento& t = Tablas(clase);
    ResultadoBajaMovimiento resultado = ResultadoBajaMovimiento::NoEncontrado;
    // Only Rehusado is absorbed here; any other exception goes on to the caller.
    try {
        TransaccionConReintento(cnn, [&] {
            // A retry runs this block again, so the outcome of the previous attempt is cleared
            // first.
            resultado = ResultadoBajaMovimiento::NoEncontrado;
            // Held first, so a processing of another workstation waits for this one.
            const auto fila = db::RetieneFila(cnn, t.cuerpo, {t.estatus},
                                              QStringLiteral("EMP_Clave = ? AND FOR_Clave = ? AND %1 = ?").arg(t.folio),
                                              llave(clave));
            const auto estatus =
                fila ? std::optional<QString>(MenuModulo::NzTexto(fila->at(0)).trimmed()) : std::nullopt;
            if (!estatus || *estatus == QLatin1String("B")) throw Rehusado("no encontrado");
            // Written before the replay, which uses the same connection and so finds the document
            // already at 'B'. For a document never processed this update is the whole
            // cancellation.
            cnn.execute(QStringLiteral("UPDATE %1 SET %2 = 'B' WHERE EMP_Clave = ? AND FOR_Clave = ? AND %3 = ?")
                            .arg(t.cuerpo, t.estatus, t.folio),
                        llave(clave));
            // Only a processed document moved stock: its products are replayed without it.
            if (*estatus == QLatin1String("A") &&
                !GLOBALES::RecalculaDocumento(cnn, clave.empresa, clave.forClave, clave.folio, t.tipoDocumento)) {
                // Set before the throw, since the catch does not look at the exception. The
                // rollback also undoes the 'B', and the document stays processed.
                resultado = ResultadoBajaMovimiento::FalloRecalculo;
                throw Rehusado("recalculo");
            }
            resultado = ResultadoBajaMovimiento::Cancelado;
        });
    } catch (const Rehusado&) {
        // Rolled back; the result says why.
    }
    return resultado;
}

// The header's columns repeat on each line's row and only the first row is read, so ccosto is that
// of the line with the lowest DRQ_Consecutivo.
RequisicionADevolver LeeRequisicionADevolver(db::Connection& cnn, int empresa, int forClave, qint32 folio)
{
    RequisicionADevolver r;
    // The inner join means a requisition without lines is not found; the left joins keep one whose
    // origin or warehouse is missing from its catalogue.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT C.CRQ_Estatus, C.TOD_Clave, O.TOD_Descripcion, C.ALM_Clave, A.ALM_Nombre, C.DYD_ClaveDire, "
            "C.DYD_ClaveDepa, C.CRQ_Observaciones, C.CRQ_CuentaMayor, D.DRQ_CCosto FROM INV_CuerpoRequisicion C "
            "INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
            "D.CRQ_Folio = C.CRQ_Folio "
            "LEFT JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave "
            "LEFT JOIN INV_Almacen A ON A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave "
            "WHERE C.EMP_Clave = ? AND C.FOR_Clave = ? AND C.CRQ_Folio = ? ORDER BY D.DRQ_Consecutivo"),
        {empresa, forClave, folio});
    if (rs.eof()) return r;
    const QString estatus = MenuModulo::NzTexto(rs.value(0)).trimmed();
    // Anything but 'A' or 'B', a blank included, counts as not processed.
    r.estado = estatus == QLatin1String("A")   ? RequisicionADevolver::Procesada
               : estatus == QLatin1String("B") ? RequisicionADevolver::Cancelada
                                               : RequisicionADevolver::NoProcesada;
    // Read by position: a column added to or moved in the SELECT shifts the indexes below.
    r.origen = MenuModulo::NzLargo(rs.value(1));
    r.origenNombre = MenuModulo::NzTexto(rs.value(2)).trimmed();
    r.almacen = MenuModulo::NzLargo(rs.value(3));
    r.almacenNombre = MenuModulo::NzTexto(rs.value(4)).trimmed();
    r.direccion = MenuModulo::NzLargo(rs.value(5));
    r.departamento = MenuModulo::NzDecimal(rs.value(6)).toLongLong();
    r.observaciones = MenuModulo::NzTexto(rs.value(7)).trimmed();
    r.cuentaMayor = MenuModulo::NzDecimal(rs.value(8)).toLongLong();
    r.ccosto = MenuModulo::NzTexto(rs.value(9)).trimmed();
    return r;
}

// Cost, accounts and description come from the product's first line, but the quantities cover all
// its lines. With 4 units at 10 and then 6 at 12, costo is 10 and requisitado is 10 units. A
// product missing from GEN_Producto gives no value.
std::optional<LineaADevolver> LineaDeRequisicion(db::Connection& cnn, int empresa, int forClave, qint32 requisicion,
                                                 const QString& producto, qint32 devolucion)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT D.PRD_Codigo, P.PRD_Descripcion, D.DRQ_Costo, D.DRQ_Cuenta, D.DRQ_CCosto FROM "
                       "INV_DetalleRequisicion D INNER JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo WHERE "
                       "D.EMP_Clave = ? AND D.FOR_Clave = ? AND D.CRQ_Folio = ? AND D.PRD_Codigo = ? ORDER BY "
                       "D.DRQ_Consecutivo"),
        {empresa, forClave, requisicion, producto});
    if (rs.eof()) return std::nullopt;
    LineaADevolver l;
    l.producto = MenuModulo::NzTexto(rs.value(0)).trimmed();
    l.descripcion = MenuModulo::NzTexto(rs.value(1)).trimmed();
    l.costo = MenuModulo::NzDecimal(rs.value(2));
    l.cuenta = MenuModulo::NzTexto(rs.value(3)).trimmed();
    l.ccosto = MenuModulo::NzTexto(rs.value(4)).trimmed();
    // The sums use the code as stored, not as passed in. Both are handed over separately, so the
    // caller does the subtraction.
    l.requisitado = requisitado(cnn, empresa, forClave, requisicion, l.producto);
    l.devuelto = devueltoPorOtras(cnn, empresa, forClave, requisicion, l.producto, devolucion);
    return l;
}

// Gives the first product that asks for too much, with what is left of it. If 10 were requested
// and other returns hold 4, 6 are left; two lines of 3 and 4 would each fit, but together they
// make 7 and are refused.
std::optional<std::pair<QString, Decimal>> ExcedeRequisicion(db::Connection& cnn, int empresa, int forClave,
                                                             qint32 requisicion, qint32 devolucion,
                                                             const QList<CantidadDevuelta>& lineas)
{
    // Locked before the sums are read, so they cannot be based on figures that a competing return,
    // waiting for the same row, is about to change.
    db::Bloquea(cnn, QStringLiteral("INV_CuerpoRequisicion"),
                QStringLiteral("EMP_Clave = ? AND FOR_Clave = ? AND CRQ_Folio = ?"), {empresa, forClave, requisicion});
    QHash<QString, Decimal> pedido;
    // A QHash has no dependable order; this list keeps that of the lines, so the product reported
    // is the first one the user sees.
    QStringList orden;
    for (const CantidadDevuelta& l : lineas) {
        const QString p = l.producto.trimmed();
        // Rows with a blank code or "0" carry no product and are not measured.
        if (p.isEmpty() || p == QLatin1String("0")) continue;
        if (!pedido.contains(p)) orden << p;
        pedido[p] += l.cantidad;
    }
    for (const QString& p : std::as_const(orden)) {
        const Decimal queda = requisitado(cnn, empresa, forClave, requisicion, p) -
                              devueltoPorOtras(cnn, empresa, forClave, requisicion, p, devolucion);
        // Returning exactly what is left is allowed; only more than that is refused.
        if (pedido.value(p) > queda) return std::make_pair(p, queda);
    }
    return std::nullopt;
}

// Takes what is left, the second value of ExcedeRequisicion's pair, not the quantity typed.
QString MensajeExcedeRequisicion(const Decimal& disponible)
{
    return QStringLiteral("La cantidad no debe de ser mayor a la registrada en la requisición: ") +
           disponible.toString();
}

} // namespace talvero::Inventario
