/*
 * Stores warehouse requests made against a purchase order, moves them through their authorisation
 * steps and works out what a requisition may still issue from them. Balances are not stored: what
 * is left to ask or to issue is summed from the lines each time. A save therefore locks the
 * order's row before checking quantities, and a change of step or a requisition locks the
 * request's row before reading its state. Those locks last only as long as the transaction around
 * them, so the functions that lock but open none must be called inside one. Functions that return
 * a text use an empty one to say that nothing stands in the way.
 */
#include "inventory/solicitudalmacen.h"

#include "core/db/dberror.h"
#include "core/documento/documentocaptura.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "inventory/requisicion_datos.h"

#include <QHash>

#include <algorithm>

namespace talvero::SolicitudesAlmacen {

using MenuModulo::NzDecimal;
using MenuModulo::NzTexto;

namespace {

QString cantidad(const Decimal& d)
{
    return d.toString(2);
}

// What the request would ask beyond what is still to ask of its order, per product.
QString revisaCantidades(db::Connection& cnn, const Solicitud& s)
{
    // The request's own folio is left out of what was already asked, so saving it again does not
    // count its earlier lines against it.
    QHash<QString, Decimal> disponible;
    for (const LineaOrden& l : LineasOrden(cnn, s.ordenCompra, s.folio))
        disponible.insert(l.producto, l.porSolicitar);
    QHash<QString, Decimal> pide;
    bool alguna = false;
    for (const Renglon& r : s.renglones) {
        // Lines without a positive quantity are passed over before the product is looked up, so a
        // blank line for a product outside the order does not refuse the request.
        if (r.cantidad <= Decimal()) continue;
        alguna = true;
        if (!disponible.contains(r.producto))
            return QStringLiteral("El producto %1 no está en la Orden de Compra %2, verifique...")
                .arg(r.producto)
                .arg(s.ordenCompra);
        // Repeated products are summed before comparing: two lines of 6 against 10 left to ask are
        // refused as 12, though each alone would fit.
        pide[r.producto] += r.cantidad;
    }
    if (!alguna) return QStringLiteral("La solicitud no tiene productos con cantidad, verifique...");
    // A QHash has no fixed order, so when several products exceed their balance, which one the
    // message names is not determined.
    for (auto it = pide.cbegin(); it != pide.cend(); ++it)
        if (it.value() > disponible.value(it.key()))
            return QStringLiteral("Del producto %1 sólo quedan %2 por solicitar de la Orden de Compra %3, verifique...")
                .arg(it.key(), cantidad(disponible.value(it.key())))
                .arg(s.ordenCompra);
    return {};
}

} // namespace

// The stored code is trimmed first. A blank one is a request just captured, and a code not known
// here is shown as it is rather than hidden.
QString NombreSituacion(const QString& estatus)
{
    const QString e = estatus.trimmed();
    if (e.isEmpty()) return QStringLiteral("Capturada");
    if (e == QLatin1String(kAutSubDireccion)) return QStringLiteral("Aut. SubDirección");
    if (e == QLatin1String(kAutDireccion)) return QStringLiteral("Autorizada");
    if (e == QLatin1String(kRechazada)) return QStringLiteral("Rechazada");
    if (e == QLatin1String(kCancelada)) return QStringLiteral("Cancelada");
    return e;
}

// Reads the order's header without judging it: a cancelled or unreleased order is returned with
// its flags, and Revisa decides. nullopt means only that no such order is stored.
std::optional<Orden> LeeOrden(db::Connection& cnn, qint32 folio)
{
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SMSC_FolioORC, DYD_ClaveDire, DYD_ClaveDepa, SDD_ClaveSubDire, "
                                   "ORDC_EntregarEN, ORDC_Liberada, ORDC_EstatusC FROM COM_OrdenCOMPRA "
                                   "WHERE SMSC_FolioORC = ?"),
                    {folio});
    if (rs.eof()) return std::nullopt;
    Orden o;
    o.folio = MenuModulo::NzLargo(rs.value(0));
    o.direccion = MenuModulo::NzLargo(rs.value(1));
    o.departamento = rs.value(2).toLongLong();
    o.subDireccion = MenuModulo::NzLargo(rs.value(3));
    // The warehouse of a request comes from the order's place of delivery; Escribe stores this
    // value in the request.
    o.almacen = MenuModulo::NzLargo(rs.value(4));
    o.liberada = MenuModulo::NzLargo(rs.value(5)) != 0;
    o.cancelada = NzTexto(rs.value(6)).trimmed() == QLatin1String("C");
    return o;
}

// Gives one line per product of the order, with the balance still to ask. Order lines of the same
// product are summed, while description, unit, account and cost centre come from the first of
// them. `excluida` is the request whose own quantities must not count. Ordered 6 + 4 and 7 asked
// by other requests leave 3.
QList<LineaOrden> LineasOrden(db::Connection& cnn, qint32 orden, qint32 excluida)
{
    // Only requests with step 'C' are dropped by the step test, so a rejected request stored under
    // another code still holds its quantity. The join back on the line number relies on that
    // number being unique within the order; a repeated one would return the product twice. The
    // values follow the question marks as written, so the subquery's two come first.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT L.PRD_Codigo, L.Pedida, F.SMSD_Descripcion, F.ORDC_UnidadM, F.SMSD_Cuenta, F.SMSD_CCostos, "
            "(SELECT SUM(SD.SAD_Cantidad) FROM INV_SolicitudAlmacenDet SD INNER JOIN INV_SolicitudAlmacen S ON "
            "S.SOL_Folio = SD.SAD_Folio WHERE S.SOL_OrdenCompra = ? AND S.SOL_Estatus <> 'C' AND "
            "S.SOL_Folio <> ? AND SD.SAD_Producto = L.PRD_Codigo) AS Solicitada "
            "FROM (SELECT PRD_Codigo, SUM(ORDC_Cantidad) AS Pedida, MIN(ORDC_Renglon) AS Primero FROM "
            "COM_OrdenCOMPRAD WHERE SMSC_FolioORC = ? GROUP BY PRD_Codigo) L "
            "INNER JOIN COM_OrdenCOMPRAD F ON F.SMSC_FolioORC = ? AND F.ORDC_Renglon = L.Primero "
            "ORDER BY L.Primero"),
        {orden, excluida, orden, orden});
    QList<LineaOrden> lineas;
    for (const QVariantList& f : rs.rows()) {
        LineaOrden l;
        l.producto = NzTexto(f.at(0)).trimmed();
        l.pedida = Inventario::SumaCantidad(f.at(1));
        l.descripcion = NzTexto(f.at(2)).trimmed();
        l.unidad = NzTexto(f.at(3)).trimmed();
        l.cuenta = NzTexto(f.at(4)).trimmed();
        l.ccosto = NzTexto(f.at(5)).trimmed();
        // The SUM is null when no other request asks for the product, which is the usual case for
        // a new order.
        l.solicitada = Inventario::SumaCantidad(f.at(6));
        // Never below zero: 10 ordered and 12 already asked leave 0, not -2.
        l.porSolicitar = std::max(Decimal(), l.pedida - l.solicitada);
        lineas << l;
    }
    return lineas;
}

// Loads a request with its lines in stored order, without merging repeated products. nullopt means
// the folio is not stored. Nothing is locked, so the step read here may change afterwards;
// CambiaSituacion is given it as `visto` to detect that.
std::optional<Solicitud> Lee(db::Connection& cnn, qint32 folio)
{
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT S.SOL_Folio, S.SOL_Destino, S.SOL_Almacen, S.SOL_Direccion, S.SOL_Departamento, S.SOL_Recibe, "
            "S.SOL_OrdenCompra, S.SOL_Estatus, S.SOL_FechaSituacion, S.SOL_HoraSituacion, O.SDD_ClaveSubDire "
            "FROM INV_SolicitudAlmacen S LEFT JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = S.SOL_OrdenCompra "
            "WHERE S.SOL_Folio = ?"),
        {folio});
    if (rs.eof()) return std::nullopt;
    Solicitud s;
    s.folio = MenuModulo::NzLargo(rs.value(0));
    s.destino = MenuModulo::NzLargo(rs.value(1));
    s.almacen = MenuModulo::NzLargo(rs.value(2));
    s.direccion = MenuModulo::NzLargo(rs.value(3));
    s.departamento = rs.value(4).toLongLong();
    s.recibe = NzTexto(rs.value(5)).trimmed();
    s.ordenCompra = MenuModulo::NzLargo(rs.value(6));
    s.estatus = NzTexto(rs.value(7)).trimmed();
    s.fechaSituacion = MenuModulo::NzFecha(rs.value(8));
    s.horaSituacion = MenuModulo::NzFecha(rs.value(9));
    // The subdirectorate is not kept in the request but read from its order. The LEFT JOIN still
    // returns the request when the order is not found.
    s.subDireccion = MenuModulo::NzLargo(rs.value(10));
    // The description is the product's present one, while unit, account and cost centre are those
    // stored with the line. A line whose product is no longer in GEN_Producto is still returned.
    const db::Recordset d =
        cnn.execute(QStringLiteral("SELECT D.SAD_Producto, P.PRD_Descripcion, D.SAD_Unidad, D.SAD_Cuenta, "
                                   "D.SAD_CCostos, D.SAD_Cantidad FROM INV_SolicitudAlmacenDet D "
                                   "LEFT JOIN GEN_Producto P ON P.PRD_Codigo = D.SAD_Producto "
                                   "WHERE D.SAD_Folio = ? ORDER BY D.SAD_Renglon"),
                    {folio});
    for (const QVariantList& f : d.rows())
        s.renglones << Renglon{NzTexto(f.at(0)).trimmed(), NzTexto(f.at(1)).trimmed(), NzTexto(f.at(2)).trimmed(),
                               NzTexto(f.at(3)).trimmed(), NzTexto(f.at(4)).trimmed(), NzDecimal(f.at(5))};
    return s;
}

// A number to propose, not a reservation: until one of them saves, two workstations can be given
// the same one. MAX returns a row even on an empty table, so there is always a value to read.
qint32 SiguienteFolio(db::Connection& cnn)
{
    return MenuModulo::NzLargo(
               cnn.execute(QStringLiteral("SELECT MAX(SOL_Folio) FROM INV_SolicitudAlmacen")).value(0)) +
           1;
}

// Returns the first reason the request can't be saved, or an empty text. The cancelled state is
// tested before the release, so an order that is both cancelled and unreleased is reported as
// cancelled. It takes no lock, so an answer obtained outside Escribe can be out of date by the
// time of the save; Escribe asks again.
QString Revisa(db::Connection& cnn, const Solicitud& s)
{
    const std::optional<Orden> orden = LeeOrden(cnn, s.ordenCompra);
    if (!orden) return QStringLiteral("La Orden de Compra %1 no existe, verifique...").arg(s.ordenCompra);
    if (orden->cancelada)
        return QStringLiteral("La Orden de Compra %1 está CANCELADA, verifique...").arg(s.ordenCompra);
    if (!orden->liberada)
        return QStringLiteral("La Orden de Compra %1 no ha sido LIBERADA, verifique...").arg(s.ordenCompra);
    if (cnn.execute(QStringLiteral("SELECT 1 FROM INV_TipoOrigenDestino WHERE TOD_Clave = ?"), {s.destino}).eof())
        return QStringLiteral("La clave de DESTINO %1 no existe, verifique...").arg(s.destino);
    return revisaCantidades(cnn, s);
}

// The tables and the link between their key columns are set before INICIALIZA runs, the folio and
// line-number fields after it. Keep that order, and prepare a document this way before giving it
// to GuardaEn.
void PreparaDocumento(cCuerpoDetalle& documento, db::Connection& cnn)
{
    documento.TablaCuerpo = QStringLiteral("INV_SolicitudAlmacen");
    documento.TablaDetalle = QStringLiteral("INV_SolicitudAlmacenDet");
    documento.ColumnasLlaveEnDetalle.insert(QStringLiteral("SOL_Folio"), QStringLiteral("SAD_Folio"));
    documento.INICIALIZA(cnn);
    documento.CampoFOLIOCuerpo = QStringLiteral("SOL_Folio");
    documento.CampoORDENDetalle = QStringLiteral("SAD_Renglon");
    documento.TextoFolioCambiado = nullptr; // the caller says it
}

// Checks and writes the request inside a transaction the caller has already opened. A refusal
// leaves as an exception, which GuardaEn turns into its error text, so nothing of the request is
// written after a failed check.
void Escribe(db::Connection& cnn, cCuerpoDetalle& documento, const Solicitud& s, const QDateTime& ahora)
{
    // Held until the commit: another workstation's request on the same order waits, so what is
    // still to ask is read once by each.
    db::Bloquea(cnn, QStringLiteral("COM_OrdenCOMPRA"), QStringLiteral("SMSC_FolioORC = ?"), {s.ordenCompra});
    // Checked again although the window may have done so before: only with the order's row held
    // does the balance include what others have committed.
    const QString rehusa = Revisa(cnn, s);
    db::ExigeSinCambio(rehusa.isEmpty(), rehusa);
    // Can be dereferenced because Revisa has just found the order, whose row is held.
    const Orden orden = *LeeOrden(cnn, s.ordenCompra);
    // Warehouse, directorate and department are taken from the order, so what `s` carries in those
    // fields is not stored. The step is set to captured whatever `s` says, and saving an existing
    // request therefore puts it back at the start of its authorisation. The date is stored at
    // midnight and the time as the full moment.
    const std::pair<const char*, QVariant> cuerpo[] = {{"SOL_Destino", s.destino},
                                                       {"SOL_Almacen", orden.almacen},
                                                       {"SOL_Direccion", orden.direccion},
                                                       {"SOL_Departamento", orden.departamento},
                                                       {"SOL_Recibe", s.recibe.left(100)},
                                                       {"SOL_OrdenCompra", s.ordenCompra},
                                                       {"SOL_Estatus", QString::fromLatin1(kCapturada)},
                                                       {"SOL_FechaSituacion", QDateTime(ahora.date(), QTime(0, 0))},
                                                       {"SOL_HoraSituacion", ahora}};
    for (const auto& [campo, valor] : cuerpo)
        documento.Campo(QString::fromLatin1(campo)).ValorActual = valor;
    // Only the lines with a quantity are stored, numbered from 1.
    documento.VaciaDetalle();
    qlonglong renglon = 0;
    for (const Renglon& r : s.renglones) {
        // The same test as in revisaCantidades, so the lines stored are exactly those whose
        // quantities were checked.
        if (r.cantidad <= Decimal()) continue;
        // The key and the stored line number advance together: the first line kept is Row1 with
        // number 1, and skipped lines leave no gap.
        const QString clave = QStringLiteral("Row") + QString::number(++renglon);
        documento.AgregaDetalle(clave);
        auto linea = [&](const QString& campo, QVariant valor) {
            documento.SetCampoDetalle(clave, campo, std::move(valor));
        };
        linea(QStringLiteral("SAD_Renglon"), renglon);
        linea(QStringLiteral("SAD_Producto"), r.producto);
        linea(QStringLiteral("SAD_Cantidad"), QVariant::fromValue(r.cantidad));
        // Unit, account and cost centre are cut to a fixed length before being stored, so a longer
        // text loses its end without a message.
        linea(QStringLiteral("SAD_Unidad"), r.unidad.left(20));
        linea(QStringLiteral("SAD_Cuenta"), r.cuenta.left(50));
        linea(QStringLiteral("SAD_CCostos"), r.ccosto.left(50));
    }
    documento.GuardaEnTransaccion();
}

// Saves through the transaction the caller supplies: `enTransaccion` receives the write and must
// run it inside one. Only a refusal by the checks is turned into an error text; other exceptions
// go on to the caller.
Guardado GuardaEn(db::Connection& cnn, cCuerpoDetalle& documento, const Solicitud& s, const QDateTime& ahora,
                  const EnTransaccion& enTransaccion)
{
    Guardado g;
    cCampo& folio = documento.Campo(QStringLiteral("SOL_Folio"));
    // A folio below 1, as in a request not yet numbered, becomes 1 before the save.
    folio.ValorActual = std::max(s.folio, 1);
    try {
        // A false answer means the caller's wrapper did not save; the result goes back without ok
        // and without an error text of its own.
        if (!enTransaccion([&] { Escribe(cnn, documento, s, ahora); })) return g;
    } catch (const db::CambioDeOtraEstacion& rehusada) {
        g.error = rehusada.mensaje;
        return g;
    }
    g.ok = true;
    // Read back from the document, since the folio stored may not be the one asked for. With 15
    // asked and 16 stored, folioMovido is true and the caller has to tell the user, because
    // PreparaDocumento turned the document's own message off.
    g.folio = qint32(MenuModulo::NzLargo(folio.ValorActual));
    g.folioMovido = g.folio != s.folio;
    return g;
}

// The save for callers with no document or transaction of their own. The wrapper can only answer
// true, so a failure reaches GuardaEn as an exception.
Guardado Guarda(db::Connection& cnn, const Solicitud& s, const QDateTime& ahora)
{
    cCuerpoDetalle documento;
    PreparaDocumento(documento, cnn);
    return GuardaEn(cnn, documento, s, ahora, [&](const std::function<void()>& escribe) {
        DocumentoCaptura::GuardaOLanza(cnn, documento, true, escribe, {});
        return true;
    });
}

// The steps each authorisation mode works with; both include the captured one, so a new request
// appears in either. Capture mode gives an empty list, which as a filter in Lista means no
// condition on the step, not an empty result.
QStringList SituacionesDeModo(Modo modo)
{
    switch (modo) {
    case Modo::SubDireccion:
        return {QLatin1String(kCapturada), QLatin1String(kAutSubDireccion), QLatin1String(kRechazada)};
    case Modo::Direccion:
        return {QLatin1String(kCapturada), QLatin1String(kAutDireccion), QLatin1String(kRechazada)};
    case Modo::Captura:
        break;
    }
    return {};
}

namespace {

// The request's row held until the transaction ends, and its step as stored then; nullopt when
// the request is not stored. Every change of step and every requisition made from the request
// hold it first, so each reads what the other committed.
std::optional<QString> retieneSituacion(db::Connection& cnn, qint32 folio)
{
    const std::optional<QVariantList> fila =
        db::RetieneFila(cnn, QStringLiteral("INV_SolicitudAlmacen"), {QStringLiteral("SOL_Estatus")},
                        QStringLiteral("SOL_Folio = ?"), {folio});
    if (!fila) return std::nullopt;
    return NzTexto(fila->value(0)).trimmed();
}

// What a request a requisition was made from can no longer do, in the clerk's words.
QString verboDe(const QString& nuevo)
{
    if (nuevo == QLatin1String(kCancelada)) return QStringLiteral("cancelarse");
    if (nuevo == QLatin1String(kRechazada)) return QStringLiteral("rechazarse");
    // Any step other than cancelled or rejected is worded as sending the request back.
    return QStringLiteral("regresarse");
}

} // namespace

// Moves the request to `nuevo` only if it is still at the step the user was looking at, `visto`.
// Returns an empty text once committed, or the reason with everything rolled back. Which step may
// follow which is not checked here; that choice belongs to the caller.
QString CambiaSituacion(db::Connection& cnn, qint32 folio, const QString& visto, const QString& nuevo,
                        const QDateTime& ahora)
{
    // Opened before the row is read, so that the lock taken by retieneSituacion lasts until the
    // commit or rollback.
    db::Transaccion transaccion(cnn);
    const std::optional<QString> guardada = retieneSituacion(cnn, folio);
    // A request that no longer exists gets the same message as one changed elsewhere. `visto` is
    // trimmed because the stored step comes back trimmed.
    if (!guardada || *guardada != visto.trimmed()) {
        transaccion.rollback();
        return QStringLiteral("La Solicitud de Almacén %1 fue modificada en otra estación, vuelva a consultarla...")
            .arg(folio);
    }
    // A request being served keeps its step: its requisition carries what it asked.
    if (const qint32 requisicion = RequisicionDe(cnn, folio)) {
        // The requisition was looked for with the request's row already held. A requisition being
        // saved from it holds the same row, so it has either committed and is seen here, or must
        // wait and will read the new step.
        transaccion.rollback();
        return QStringLiteral("La Solicitud de Almacén %1 ya fue surtida en la requisición %2, no puede %3...")
            .arg(folio)
            .arg(requisicion)
            .arg(verboDe(nuevo));
    }
    // Date and time of the step are written together, in the same form as Escribe: Lista filters
    // by the first and sorts by the second.
    cnn.execute(QStringLiteral("UPDATE INV_SolicitudAlmacen SET SOL_Estatus = ?, SOL_FechaSituacion = ?, "
                               "SOL_HoraSituacion = ? WHERE SOL_Folio = ?"),
                {nuevo, QDateTime(ahora.date(), QTime(0, 0)), ahora, folio});
    transaccion.commit();
    return {};
}

// The lowest folio among the requisitions made from the request, or 0 when there is none, which
// lets CambiaSituacion use the result as a condition. Requisitions with status 'B' are left out,
// so a request whose only requisition was dropped can change step again.
qint32 RequisicionDe(db::Connection& cnn, qint32 folio)
{
    const db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT MIN(CRQ_Folio) FROM INV_CuerpoRequisicion WHERE CRQ_SolAlmacen = ? AND "
                                   "CRQ_Estatus <> 'B'"),
                    {folio});
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

QList<Fila> Lista(db::Connection& cnn, const Filtro& f)
{
    // The LEFT JOINs keep a request in the list even when its order or a name is missing. A
    // directorate's name is on the row with department 0. The warehouse name is taken from the
    // lowest company, since the same warehouse code under several companies would otherwise repeat
    // the request.
    QString sql = QStringLiteral(
        "SELECT S.SOL_Folio, S.SOL_FechaSituacion, S.SOL_HoraSituacion, S.SOL_OrdenCompra, S.SOL_Direccion, "
        "COALESCE(O.SDD_ClaveSubDire, 0), S.SOL_Almacen, S.SOL_Destino, S.SOL_Departamento, S.SOL_Recibe, S.SOL_Estatus, "
        "DI.DYD_NombreDD AS NombreDireccion, DE.DYD_NombreDD AS NombreDepartamento, A.ALM_Nombre "
        "FROM INV_SolicitudAlmacen S LEFT JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = S.SOL_OrdenCompra "
        "LEFT JOIN GEN_DirecDepa DI ON DI.DYD_ClaveDire = S.SOL_Direccion AND DI.DYD_ClaveDepa = 0 "
        "LEFT JOIN GEN_DirecDepa DE ON DE.DYD_ClaveDire = S.SOL_Direccion AND DE.DYD_ClaveDepa = S.SOL_Departamento "
        "LEFT JOIN INV_Almacen A ON A.ALM_Clave = S.SOL_Almacen AND A.EMP_Clave = (SELECT MIN(EMP_Clave) FROM INV_Almacen) "
        "WHERE 1 = 1");
    QVariantList v;
    // Adds a condition and its value in one step, so the question marks and the values stay in the
    // same order.
    auto agrega = [&](const QString& termino, const QVariant& valor) {
        sql += termino;
        v << valor;
    };
    // A code of zero or less means no filter on that field.
    if (f.direccion > 0) agrega(QStringLiteral(" AND S.SOL_Direccion = ?"), f.direccion);
    // The subdirectorate belongs to the order, so with this filter a request whose order is not
    // found drops out.
    if (f.subDireccion > 0) agrega(QStringLiteral(" AND O.SDD_ClaveSubDire = ?"), f.subDireccion);
    if (f.departamento > 0) agrega(QStringLiteral(" AND S.SOL_Departamento = ?"), f.departamento);
    if (f.almacen > 0) agrega(QStringLiteral(" AND S.SOL_Almacen = ?"), f.almacen);
    if (!f.situaciones.isEmpty()) {
        // One question mark per step: three steps give "IN (?, ?, ?)" with three values added in
        // the same order.
        QStringList marcas;
        for (const QString& s : f.situaciones) {
            marcas << QStringLiteral("?");
            v << s;
        }
        sql += QStringLiteral(" AND S.SOL_Estatus IN (") + marcas.join(QStringLiteral(", ")) + u')';
    }
    if (f.desde.isValid()) agrega(QStringLiteral(" AND S.SOL_FechaSituacion >= ?"), QDateTime(f.desde, QTime(0, 0)));
    // The end day is included whole by comparing with the next midnight: up to 31 March becomes
    // before 1 April at 00:00.
    if (f.hasta.isValid())
        agrega(QStringLiteral(" AND S.SOL_FechaSituacion < ?"), QDateTime(f.hasta.addDays(1), QTime(0, 0)));
    // Oldest step first, by the moment of the last change; the folio settles ties so the order
    // does not vary between reads.
    sql += QStringLiteral(" ORDER BY S.SOL_HoraSituacion, S.SOL_Folio");
    QList<Fila> filas;
    const db::Recordset rs = cnn.execute(sql, v);
    for (const QVariantList& r : rs.rows()) {
        // Fields are read by position, so a column added to the SELECT must go at the end or these
        // indexes have to move with it.
        Fila fila;
        fila.folio = MenuModulo::NzLargo(r.at(0));
        fila.fecha = MenuModulo::NzFecha(r.at(1));
        fila.hora = MenuModulo::NzFecha(r.at(2));
        fila.orden = MenuModulo::NzLargo(r.at(3));
        fila.direccion = MenuModulo::NzLargo(r.at(4));
        fila.subDireccion = MenuModulo::NzLargo(r.at(5));
        fila.almacen = MenuModulo::NzLargo(r.at(6));
        fila.destino = MenuModulo::NzLargo(r.at(7));
        fila.departamento = r.at(8).toLongLong();
        fila.recibe = NzTexto(r.at(9)).trimmed();
        fila.estatus = NzTexto(r.at(10)).trimmed();
        fila.nombreDireccion = NzTexto(r.at(11)).trimmed();
        fila.nombreDepartamento = NzTexto(r.at(12)).trimmed();
        fila.nombreAlmacen = NzTexto(r.at(13)).trimmed();
        filas << fila;
    }
    return filas;
}

// One text line per stored line, for display. The values go in a single arg call, so a percent
// sign inside a description is not taken for a place to fill. An unknown folio gives an empty
// text.
QString TextoProductos(db::Connection& cnn, qint32 folio)
{
    const std::optional<Solicitud> s = Lee(cnn, folio);
    if (!s) return {};
    QStringList lineas;
    for (const Renglon& r : s->renglones)
        lineas
            << QStringLiteral("%1  %2  %3 %4").arg(r.producto, r.descripcion.left(40), cantidad(r.cantidad), r.unidad);
    return lineas.join(u'\n');
}

// Tells how the request is progressing: what its order asked for and has received, then the
// requisitions made from it. An unknown folio gives an empty text.
QString TextoSeguimiento(db::Connection& cnn, qint32 folio)
{
    const std::optional<Solicitud> s = Lee(cnn, folio);
    if (!s) return {};
    QStringList lineas;
    lineas << QStringLiteral("Orden de Compra: %1").arg(s->ordenCompra);
    // These quantities are the whole order's per product, including products this request does not
    // ask for.
    const db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PRD_Codigo, SUM(ORDC_Cantidad), SUM(DOC_CantEntrada) FROM COM_OrdenCOMPRAD WHERE "
                       "SMSC_FolioORC = ? GROUP BY PRD_Codigo ORDER BY PRD_Codigo"),
        {s->ordenCompra});
    for (const QVariantList& f : rs.rows())
        lineas << QStringLiteral("%1  pedido %2  recibido %3")
                      .arg(NzTexto(f.at(0)).trimmed(), cantidad(Inventario::SumaCantidad(f.at(1))),
                           cantidad(Inventario::SumaCantidad(f.at(2))));
    // Unlike RequisicionDe, this keeps the requisitions with status 'B', so the user sees the
    // dropped ones as well.
    const db::Recordset rq =
        cnn.execute(QStringLiteral("SELECT CRQ_Folio, CRQ_Estatus FROM INV_CuerpoRequisicion WHERE "
                                   "CRQ_SolAlmacen = ? ORDER BY CRQ_Folio"),
                    {folio});
    for (const QVariantList& f : rq.rows()) {
        // Any status other than A or B, a blank one included, is shown as captured.
        const QString e = NzTexto(f.at(1)).trimmed();
        lineas << QStringLiteral("Requisición %1  %2")
                      .arg(MenuModulo::NzLargo(f.at(0)))
                      .arg(e == QLatin1String("A")   ? QStringLiteral("PROCESADA")
                           : e == QLatin1String("B") ? QStringLiteral("BAJA")
                                                     : QStringLiteral("CAPTURADA"));
    }
    return lineas.join(u'\n');
}

namespace {

// The request's lines per product, as LineasSurtido tells them; what the requisition `excluida`
// carries is left out of what is issued (0: none).
QList<LineaSurtido> lineasSurtido(db::Connection& cnn, int empresa, qint32 folio, qint32 excluida)
{
    // Per product: what the request asks (its lines summed), its first line, the warehouse's
    // stock row, what the request's requisitions already carry and what the warehouse's pending
    // exits hold. Each product's requisition lines are sought by the product's index, not among
    // every line of the company.
    const QString empresaFuera = cnn.dialect().notForIndex(QStringLiteral("C.EMP_Clave"));
    // The single arg call fills both %1 places with the company column. The seven values follow
    // the question marks as written: three for what is already issued, one for the pending exits,
    // then the request twice and the company for the stock. The LEFT JOINs keep a product that has
    // no stock row or no product record, so it still shows as asked.
    const db::Recordset rs = cnn.execute(
        (QStringLiteral(
             "SELECT L.SAD_Producto, P.PRD_Descripcion, P.SLI_Clave, E.EXI_CostoActual, E.EXI_ExistenciaActual, "
             "L.Pedido, F.SAD_Unidad, F.SAD_Cuenta, F.SAD_CCostos, "
             "(SELECT SUM(D.DRQ_Cantidad) FROM ") +
         Inventario::kJuntaRenglones +
         QStringLiteral(" WHERE %1 = ? AND C.CRQ_SolAlmacen = ? AND C.CRQ_Estatus <> 'B' AND C.CRQ_Folio <> ? AND "
                        "D.PRD_Codigo = L.SAD_Producto) AS Surtido, "
                        "(SELECT SUM(D.DRQ_Cantidad) FROM ") +
         Inventario::kJuntaRenglones +
         QStringLiteral(" WHERE %1 = ? AND C.ALM_Clave = S.SOL_Almacen AND C.TES_Tipo <> 'E' AND "
                        "C.CRQ_Estatus <> 'A' AND C.CRQ_Estatus <> 'B' AND D.PRD_Codigo = L.SAD_Producto) AS Pendiente "
                        "FROM (SELECT SAD_Producto, SUM(SAD_Cantidad) AS Pedido, MIN(SAD_Renglon) AS Primero FROM "
                        "INV_SolicitudAlmacenDet WHERE SAD_Folio = ? GROUP BY SAD_Producto) L "
                        "INNER JOIN INV_SolicitudAlmacenDet F ON F.SAD_Folio = ? AND F.SAD_Renglon = L.Primero "
                        "INNER JOIN INV_SolicitudAlmacen S ON S.SOL_Folio = F.SAD_Folio "
                        "LEFT JOIN INV_Existencias E ON E.EMP_Clave = ? AND E.PRD_Codigo = L.SAD_Producto AND "
                        "E.EXI_AAAAMMProceso = 999999 AND E.ALM_Clave = S.SOL_Almacen "
                        "LEFT JOIN GEN_Producto P ON P.PRD_Codigo = L.SAD_Producto "
                        "ORDER BY L.Primero"))
            .arg(empresaFuera),
        {empresa, folio, excluida, empresa, folio, folio, empresa});
    QList<LineaSurtido> lineas;
    for (const QVariantList& f : rs.rows()) {
        LineaSurtido l;
        l.producto = NzTexto(f.at(0)).trimmed();
        l.descripcion = NzTexto(f.at(1)).trimmed();
        l.sublinea = NzTexto(f.at(2)).trimmed();
        l.costo = NzDecimal(f.at(3));
        l.pedida = Inventario::SumaCantidad(f.at(5));
        l.unidad = NzTexto(f.at(6)).trimmed();
        l.cuenta = NzTexto(f.at(7)).trimmed();
        l.ccosto = NzTexto(f.at(8)).trimmed();
        l.surtida = Inventario::SumaCantidad(f.at(9));
        // Asked 10 and carried by requisitions 4 leaves 6; if they carry more than was asked it
        // stays at 0.
        l.porSurtir = std::max(Decimal(), l.pedida - l.surtida);
        // Free stock is what the warehouse has less what its pending exits hold: 5 in stock with 3
        // pending gives 2, and with 8 pending gives 0.
        l.existencia = std::max(Decimal(), NzDecimal(f.at(4)) - Inventario::SumaCantidad(f.at(10)));
        lineas << l;
    }
    return lineas;
}

} // namespace

// Excludes no requisition, so every one made from the request and not dropped counts as issued.
// Excedente uses the inner function instead, to leave out the requisition being saved.
QList<LineaSurtido> LineasSurtido(db::Connection& cnn, int empresa, qint32 folio)
{
    return lineasSurtido(cnn, empresa, folio, 0);
}

// Works on lines already read, without going back to the database, and keeps their order. The
// request's other products are left out, so the result can be empty.
QList<LineaSurtido> Propuesta(const QList<LineaSurtido>& lineas)
{
    QList<LineaSurtido> propuesta;
    for (const LineaSurtido& l : lineas)
        if (l.cantidad() > Decimal()) propuesta << l;
    return propuesta;
}

// The request with what can be issued from it now. nullopt means there is no such request, while
// an existing one with nothing to issue comes back with an empty proposal. No lock is taken and
// the step is not looked at: the figures are a starting point, which Excedente checks again at the
// save.
std::optional<Entrega> LeeEntrega(db::Connection& cnn, int empresa, qint32 folio)
{
    std::optional<Solicitud> solicitud = Lee(cnn, folio);
    if (!solicitud) return std::nullopt;
    return Entrega{std::move(*solicitud), Propuesta(LineasSurtido(cnn, empresa, folio))};
}

bool TieneSubdirecciones(db::Connection& cnn, int direccion)
{
    return !cnn.execute(QStringLiteral("SELECT 1 FROM GEN_SubDirecDepa WHERE SDD_ClaveDire = ?"), {direccion}).eof();
}

// Locks the request's row and confirms that it is still authorised; it must run inside the
// transaction that saves the requisition. While the row is held CambiaSituacion has to wait, so
// the request can't be cancelled or sent back between this check and the commit.
QString RetieneAutorizada(db::Connection& cnn, qint32 solicitud)
{
    const std::optional<QString> situacion = retieneSituacion(cnn, solicitud);
    if (!situacion) return QStringLiteral("La Solicitud de Almacén %1 no existe, verifique...").arg(solicitud);
    if (*situacion != QLatin1String(kAutDireccion))
        return QStringLiteral("La Solicitud de Almacén %1 ya no está AUTORIZADA, verifique...").arg(solicitud);
    return {};
}

// Tells whether a requisition would issue more than the request still owes, returning the message
// or an empty text. `requisicion` is the folio being saved, left out of what is already issued so
// that its earlier lines don't count twice. Like RetieneAutorizada, it needs the caller's
// transaction open. It compares with the quantity asked for, not with the stock.
QString Excedente(db::Connection& cnn, int empresa, qint32 solicitud, qint32 requisicion,
                  const QList<Cantidad>& cantidades)
{
    if (QString rehusa = RetieneAutorizada(cnn, solicitud); !rehusa.isEmpty()) return rehusa;
    QHash<QString, Decimal> carga;
    // Keeps the products in the order they first appear, since the hash does not; the message then
    // names the first one that exceeds.
    QStringList orden;
    for (const Cantidad& c : cantidades) {
        if (!carga.contains(c.producto)) orden << c.producto;
        carga[c.producto] += c.cantidad;
    }
    // What the other requisitions carry, read with the request held: what another workstation's
    // requisition of it committed meanwhile counts.
    QHash<QString, LineaSurtido> lineas;
    for (const LineaSurtido& l : lineasSurtido(cnn, empresa, solicitud, requisicion))
        lineas.insert(l.producto, l);
    for (const QString& producto : std::as_const(orden)) {
        // A product that is not in the request gets an empty line with nothing asked for, so any
        // positive quantity of it is refused.
        const LineaSurtido l = lineas.value(producto);
        // Asked 10, issued by others 7 and 4 in this requisition make 11, which is refused with 3
        // given as the quantity left. With 3 the sum is exactly 10 and passes.
        if (l.surtida + carga.value(producto) > l.pedida)
            return QStringLiteral(
                       "De la Solicitud de Almacén %1 sólo quedan %2 del producto %3 por surtir (otra requisición "
                       "ya lo surtió), verifique...")
                .arg(solicitud)
                .arg(cantidad(l.porSurtir), producto);
    }
    return {};
}

} // namespace talvero::SolicitudesAlmacen
