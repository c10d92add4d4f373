// The orders of a day's receipts step, read and written together (accounting/ordenesdeldia.h).
#include "accounting/ordenesdeldia.h"

#include "accounting/polizas.h"
#include "accounting/procedures.h"

#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero::Polizas {

namespace {

// Points to the day standing on this thread without owning it. Being per thread, it keeps one
// thread's day from answering for another's.
thread_local OrdenesDelDia* tDia = nullptr;

// The key of an order's paid row.
const QString kFolioPagada = QStringLiteral("PAG_FolioOC");

// The month of an overall committed row's key.
constexpr int kTotal = -1;

// The key comes first because Escribe takes the first name as the key and the rest as the columns
// to set. The order must match valoresPagada value by value.
const QStringList& columnasPagada()
{
    static const QStringList columnas =
        QStringLiteral("PAG_FolioOC PAG_Estatus PAG_ImporteOC PAG_ImportePagado PAG_ImportePago PAG_NoPoliza "
                       "PAG_TipoPoliza PAG_FechaPoliza PAG_FolioEntrada")
            .split(u' ');
    return columnas;
}

QVariantList valoresPagada(qint32 orden, const OrdenPagada& p)
{
    return {orden,
            p.estatus,
            QVariant::fromValue(p.importeOC),
            QVariant::fromValue(p.pagado),
            QVariant::fromValue(p.pago),
            p.poliza,
            p.tipo,
            p.fecha,
            p.entrada};
}

} // namespace

// Each read is cut into statements by groups of folios, and the statements of one group travel in
// one batch. Six reads over folios that make three groups cost three batches, not eighteen
// separate statements.
void PorGruposDeFolios(db::Connection& cnn, const QList<qint32>& folios, const QList<LecturaDeFolios>& lecturas)
{
    QList<QList<db::Connection::Sentencia>> porLectura;
    for (const LecturaDeFolios& l : lecturas)
        porLectura.append(db::SentenciasEnLista(cnn, l.sql, l.columna, folios, l.antes));
    // Every read has the same groups of folios: a group's statements go together.
    const qsizetype grupos = porLectura.isEmpty() ? 0 : porLectura.constFirst().size();
    for (qsizetype g = 0; g < grupos; ++g) {
        QList<db::Connection::Sentencia> sentencias;
        for (const QList<db::Connection::Sentencia>& s : std::as_const(porLectura))
            sentencias.append(s.at(g));
        QList<db::Recordset> leidas = cnn.executeBatchAll(sentencias);
        // Answer i belongs to read i. A read without fila, such as one that just holds rows, is
        // still sent and its answer is passed over.
        for (qsizetype i = 0; i < lecturas.size(); ++i)
            if (lecturas.at(i).fila)
                for (db::Recordset& rs = leidas[i]; !rs.eof(); rs.moveNext())
                    lecturas.at(i).fila(rs);
    }
}

// The map is captured by reference and must outlive the read. An order that is cancelled, has a
// null status (the comparison with 'C' is then not true) or has no supplier row does not appear.
// With pagadas false the orders paid in total are kept, for a caller that tells them apart itself.
LecturaDeFolios LecturaOrdenesAbiertas(QHash<qint32, OrdenAbierta>& abiertas, bool pagadas)
{
    const QString noPagada = pagadas ? QStringLiteral("NOT EXISTS (SELECT 1 FROM COM_OrdenCompraPagada OP WHERE "
                                                      "OP.PAG_FolioOC = C.SMSC_FolioORC AND OP.PAG_Estatus = 'T') AND ")
                                     : QString();
    return {
        // Each order's lines summed by the lines' key, not by a walk over every order line; an
        // order without lines has no sum and is not open.
        QStringLiteral(
            "SELECT * FROM (SELECT C.SMSC_FolioORC, P.PRO_Nombre, C.ORDC_EstatusC, (SELECT SUM(D.ORDC_Total) "
            "FROM COM_OrdenCOMPRAD D WHERE D.SMSC_FolioORC = C.SMSC_FolioORC) AS Total "
            "FROM COM_OrdenCOMPRA C INNER JOIN GEN_Proveedor P ON C.PRO_Clave = P.PRO_Clave "
            "WHERE C.ORDC_EstatusC <> 'C' AND ") +
            noPagada + QStringLiteral("%1) A WHERE A.Total IS NOT NULL"),
        QStringLiteral("C.SMSC_FolioORC"),
        {},
        [&abiertas](const db::Recordset& rs) {
            // The braces follow OrdenAbierta's order, not the query's: the total from column 3,
            // the supplier's name from column 1, then whether the status in column 2 is T.
            abiertas.insert(MenuModulo::NzLargo(rs.value(0)),
                            {rGenerales::AMoneda(MenuModulo::NzDecimal(rs.value(3))), MenuModulo::NzTexto(rs.value(1)),
                             MenuModulo::NzTexto(rs.value(2)) == QLatin1String("T")});
        }};
}

QHash<qint32, OrdenAbierta> LeeOrdenesAbiertas(db::Connection& cnn, const QList<qint32>& ordenes, bool pagadas)
{
    QList<qint32> conFolio;
    // 0 stands for a receipt without order, so it is not looked up.
    for (qint32 o : ordenes)
        if (o != 0) conFolio << o;
    QHash<qint32, OrdenAbierta> abiertas;
    PorGruposDeFolios(cnn, conFolio, {LecturaOrdenesAbiertas(abiertas, pagadas)});
    return abiertas;
}

LecturaDeFolios LecturaPartidasAlternas(QHash<qint32, QString>& partidas)
{
    // The first request of each order (by its number) names the destination.
    auto vistas = std::make_shared<QSet<qint32>>();
    // The LEFT JOIN keeps a request whose destination has no row, since it may still be the
    // order's first. The company's placeholder precedes the list of folios in the text, so its
    // value goes in the parameters placed before them.
    return {QStringLiteral("SELECT S.SMSC_FolioORC, D.INV_DestinoPartidaAlterna FROM COM_SolicMaterialC S LEFT JOIN "
                           "INV_DestinosPartidas D ON D.EMP_Clave = ? AND D.INV_DestinoClave = S.TOD_Clave WHERE "
                           "%1 ORDER BY S.SMSC_FolioORC, S.SMSC_Consecutivo"),
            QStringLiteral("S.SMSC_FolioORC"),
            {gEmpClave},
            [&partidas, vistas](const db::Recordset& rs) {
                const qint32 orden = MenuModulo::NzLargo(rs.value(0));
                if (vistas->contains(orden)) return;
                // Noted before its item is looked at: if the first request has none and the second
                // names one, the order still ends up without an alternate item. The set is shared,
                // so copies of the function see the same orders.
                vistas->insert(orden);
                const QString alterna = MenuModulo::NzTexto(rs.value(1));
                if (!rs.value(1).isNull() && !alterna.isEmpty()) partidas.insert(orden, alterna);
            }};
}

QHash<qint32, QString> LeePartidasAlternas(db::Connection& cnn, const QList<qint32>& ordenes)
{
    QHash<qint32, QString> partidas;
    PorGruposDeFolios(cnn, ordenes, {LecturaPartidasAlternas(partidas)});
    return partidas;
}

// Reads what the step needs in dependent stages: the receipts give the orders, the orders give
// their lines and posted receipts, and the lines give the committed rows. It needs an open
// transaction, for the holds to last until Escribe, and a standing RecuerdaImportesEntrada, for
// the receipts' figures to be kept between calls.
OrdenesDelDia::OrdenesDelDia(db::Connection& cnn, const QList<qint32>& entradas) : cnn_(cnn), anterior_(tDia)
{
    CatalogosDelProceso* const proceso = CatalogosDelProceso::Vigente();
    // Shares the catalogues of the running process when there is one, which must then outlive this
    // day; otherwise the day uses its own.
    catalogos_ = proceso ? &proceso->leidos_ : &propios_;
    LeeImportesEntradas(cnn, entradas);
    QList<qint32> ordenes;
    // Receipts not found or without order add nothing, and two receipts of one order add it once.
    for (qint32 folio : entradas)
        if (const std::optional<ImportesEntrada> e = LeeImportesEntrada(cnn, folio))
            if (e->orden != 0 && !conocidas_.contains(e->orden)) {
                ordenes << e->orden;
                conocidas_.insert(e->orden);
            }
    // The receipts' figures came with the company's VAT setting.
    const std::optional<ImportesEntrada> primera =
        entradas.isEmpty() ? std::nullopt : LeeImportesEntrada(cnn, entradas.constFirst());
    // One receipt is enough, the setting being the company's. It is asked for directly when there
    // are no receipts or the first one is not found.
    separaIVA_ = primera ? primera->ivaSeparado : talvero::SeparaIVA(cnn);
    // What the step needs of the orders, read together, the paid rows held before they are read
    // (all in one round trip a group of orders on a server). Those paid in total are told by the
    // paid rows (Abierta).
    for (qint32 orden : ordenes)
        pagadasLeidas_.emplace(orden);
    // Gives two statements, the hold at 0 and the read at 1. The condition is left as %1 for
    // PorGruposDeFolios to fill with each group's folios. The columns come in another order than
    // in columnasPagada: status first, folio second.
    const QList<db::Connection::Sentencia> pagadas = db::SentenciasDeRetencion(
        QStringLiteral("COM_OrdenCompraPagada"),
        {QStringLiteral("PAG_Estatus"), kFolioPagada, QStringLiteral("PAG_ImporteOC"),
         QStringLiteral("PAG_ImportePagado"), QStringLiteral("PAG_ImportePago"), QStringLiteral("PAG_NoPoliza"),
         QStringLiteral("PAG_TipoPoliza"), QStringLiteral("PAG_FechaPoliza"), QStringLiteral("PAG_FolioEntrada")},
        QStringLiteral("%1"), {});
    // The order of this list is the order in the batch, so the hold must stay ahead of the read of
    // the same rows. Read first, a row could change before it was held, and Escribe would write
    // over that change.
    PorGruposDeFolios(cnn, ordenes,
                      {LecturaOrdenesAbiertas(abiertas_, false),
                       LecturaPartidasAlternas(partidas_),
                       LecturaCompromisoDeOrdenes(compromete_, separaIVA_),
                       LecturaEntradasDeOrdenes(entradas_),
                       {pagadas.at(0).sql, kFolioPagada, {}, {}},
                       {pagadas.at(1).sql, kFolioPagada, {}, [this](const db::Recordset& rs) {
                            // Replaces the empty entry made above for the order; an order without
                            // a paid row keeps it, which tells Escribe to insert and not to
                            // update.
                            pagadasLeidas_[MenuModulo::NzLargo(rs.value(1))] =
                                OrdenPagada{MenuModulo::NzTexto(rs.value(0)),
                                            MenuModulo::NzDecimal(rs.value(2)),
                                            MenuModulo::NzDecimal(rs.value(3)),
                                            MenuModulo::NzDecimal(rs.value(4)),
                                            MenuModulo::NzLargo(rs.value(5)),
                                            MenuModulo::NzTexto(rs.value(6)),
                                            rs.value(7),
                                            MenuModulo::NzLargo(rs.value(8))};
                        }}});
    // These include receipts posted on earlier days: what they released counts against the same
    // orders, so their figures are fetched together instead of one by one later.
    QList<qint32> posteadas;
    for (const QList<EntradaDeOrden>& l : std::as_const(entradas_))
        for (const EntradaDeOrden& e : l)
            if (e.posteada) posteadas << e.folio;
    LeeImportesEntradas(cnn, posteadas);
    // Two copies from here on: pagadasLeidas_ stays as the database had it, pagadas_ takes the
    // day's changes, and Escribe compares them.
    pagadas_ = pagadasLeidas_;
    leeComprometido();
    // Done last, so De cannot hand out a half-read day. If a read above throws, the destructor
    // does not run and the pointer still holds its former value.
    tDia = this;
}

// Collects each key once, then holds and reads its row. A key left with nullopt means that the row
// was looked for and does not exist; a key absent from the map means that the day knows nothing of
// it, and BajaComprometido declines it.
void OrdenesDelDia::leeComprometido()
{
    // The rows the orders' releases lower: by the accounts, cost centres and month of their lines.
    QList<LlaveComprometido> mensuales, totales;
    for (const QList<PendienteOrden>& l : std::as_const(compromete_))
        for (const PendienteOrden& p : l) {
            const LlaveComprometido mes{TextoNoNulo(p.cuenta), TextoNoNulo(p.ccosto), p.aaaamm};
            const LlaveComprometido total{TextoNoNulo(p.cuenta), TextoNoNulo(p.ccosto), kTotal};
            // Lines of one account and centre in 202401 and 202402 give two monthly keys but a
            // single overall one.
            if (!comprometido_.contains(mes)) {
                comprometido_.insert(mes, std::nullopt);
                mensuales << mes;
            }
            if (!comprometido_.contains(total)) {
                comprometido_.insert(total, std::nullopt);
                totales << total;
            }
        }
    // Held before they are read, as the paid rows: another workstation's commitment waits for this
    // day, so the values written back at its end are what the releases leave of them. Both tables
    // in one round trip on a server.
    const auto donde = [](const QList<LlaveComprometido>& llaves, bool conMes, QVariantList& valores) {
        // Appends the values in the same order as the placeholders it writes, so text and
        // parameters stay paired.
        QStringList condiciones;
        for (const LlaveComprometido& l : llaves) {
            condiciones << (conMes ? QStringLiteral("(PRE_Cuenta = ? AND PRE_CCosto = ? AND PRE_AAAAMM = ?)")
                                   : QStringLiteral("(PRE_Cuenta = ? AND PRE_CCosto = ?)"));
            valores << std::get<0>(l) << std::get<1>(l);
            if (conMes) valores << std::get<2>(l);
        }
        return condiciones.join(QStringLiteral(" OR "));
    };
    // Up to 64 keys of each table go in a batch. With 100 monthly and 40 overall keys, the first
    // takes 64 and 40 and the second the remaining 36; mid past the end gives an empty list, which
    // is skipped.
    constexpr qsizetype kLlaves = 64;
    for (qsizetype desde = 0; desde < mensuales.size() || desde < totales.size(); desde += kLlaves) {
        // The months' rows first, then the overall ones, in the order SumaComprometido writes them.
        QList<db::Connection::Sentencia> sentencias;
        for (const bool conMes : {true, false}) {
            const QList<LlaveComprometido> llaves = (conMes ? mensuales : totales).mid(desde, kLlaves);
            if (llaves.isEmpty()) continue;
            QVariantList valores;
            const QString condicion = donde(llaves, conMes, valores);
            // The overall table has no month, so its query selects the constant -1 in that place.
            // Both answers then have the same four columns, and the row lands under its kTotal
            // key.
            sentencias += db::SentenciasDeRetencion(conMes ? QStringLiteral("COM_PresupuestoComprometido")
                                                           : QStringLiteral("COM_CorviPresupuestoComprometido"),
                                                    {QStringLiteral("PRE_Importe"), QStringLiteral("PRE_Cuenta"),
                                                     QStringLiteral("PRE_CCosto"),
                                                     conMes ? QStringLiteral("PRE_AAAAMM") : QString::number(kTotal)},
                                                    condicion, valores);
        }
        // Each hold is followed by its read: the answers of the reads are every second one.
        const QList<db::Recordset> respuestas = cnn_.executeBatchAll(sentencias);
        // Starts at 1 and steps by 2 to pass over the holds. Found rows replace the nullopt of
        // their key.
        for (qsizetype i = 1; i < respuestas.size(); i += 2)
            for (db::Recordset rs = respuestas.at(i); !rs.eof(); rs.moveNext())
                comprometido_[{MenuModulo::NzTexto(rs.value(1)), MenuModulo::NzTexto(rs.value(2)),
                               int(MenuModulo::NzLargo(rs.value(3)))}] = MenuModulo::NzDecimal(rs.value(0));
    }
}

// Lowers the amounts in memory; the database sees them in Escribe. Later releases of the day start
// from what earlier ones left.
bool OrdenesDelDia::BajaComprometido(const QString& cuenta, const QString& ccosto, int aaaamm, const Decimal& monto,
                                     bool hastaCero)
{
    const LlaveComprometido mes{TextoNoNulo(cuenta), TextoNoNulo(ccosto), aaaamm};
    const LlaveComprometido total{TextoNoNulo(cuenta), TextoNoNulo(ccosto), kTotal};
    // Both keys are checked before either row moves, so false means that nothing was changed.
    if (!comprometido_.contains(mes) || !comprometido_.contains(total)) return false;
    // One amount for both rows, as LiberaComprometido moves them; a missing row is made.
    Decimal libera = monto;
    // The cap looks at the overall row alone. With 300 there and 500 asked, 300 leaves both rows,
    // and a monthly row of 100 ends at -200. A missing, zero or negative overall row releases
    // nothing, and the answer is still true.
    if (hastaCero) {
        const std::optional<Decimal>& fila = comprometido_[total];
        libera = fila ? std::min(monto, std::max(*fila, Decimal())) : Decimal();
        if (libera <= Decimal()) return true;
    }
    for (const LlaveComprometido& llave : {mes, total}) {
        std::optional<Decimal>& fila = comprometido_[llave];
        // A missing row starts from 0, so releasing 250 leaves -250. Its key stays in
        // comprometidoNuevo_ even after further releases, because Escribe must insert it and not
        // update it.
        if (!fila) {
            fila = Decimal();
            comprometidoNuevo_.insert(llave);
        }
        fila = (*fila - libera).rounded(4);
        comprometidoCambiado_.insert(llave);
    }
    return true;
}

// Writes nothing: changes not sent by Escribe are dropped with the object. Putting the former day
// back lets days nest, provided they end in reverse order.
OrdenesDelDia::~OrdenesDelDia()
{
    tDia = anterior_;
}

// Compares the connection by address: a day standing on another connection is not offered, since
// its holds and pending changes belong there.
OrdenesDelDia* OrdenesDelDia::De(const db::Connection& cnn)
{
    return tDia && &tDia->cnn_ == &cnn ? tDia : nullptr;
}

// Asks the paid rows as the day has them now, so an order paid in total by an earlier receipt of
// the day is no longer open, although abiertas_ still lists it.
std::optional<OrdenAbierta> OrdenesDelDia::Abierta(qint32 orden) const
{
    const auto a = abiertas_.constFind(orden);
    if (a == abiertas_.cend()) return std::nullopt;
    const std::optional<OrdenPagada> p = pagadas_.value(orden);
    if (p && p->estatus == QLatin1String("T")) return std::nullopt;
    return *a;
}

// nullopt covers both an order without an alternate item and one this day did not read.
std::optional<QString> OrdenesDelDia::PartidaAlterna(qint32 orden) const
{
    const auto p = partidas_.constFind(orden);
    if (p == partidas_.cend()) return std::nullopt;
    return *p;
}

// Joins what the database had with what the day has marked since. Of receipts 10 posted, 11 marked
// today and 12 neither, it answers 10 and 11. An order the day did not read gives an empty list.
QList<qint32> OrdenesDelDia::Posteadas(qint32 orden) const
{
    QList<qint32> posteadas;
    for (const EntradaDeOrden& e : entradas_.value(orden))
        if (e.posteada || marcadas_.contains(e.folio)) posteadas << e.folio;
    return posteadas;
}

// Kept in memory until Escribe, yet Posteadas counts it at once. A repeated receipt is listed
// once.
void OrdenesDelDia::Marca(qint32 entrada)
{
    if (!marcadas_.contains(entrada)) marcadas_ << entrada;
}

// Queued with its origin in order of arrival, on which the grouping in Escribe depends.
void OrdenesDelDia::AgregaReporte(const QVariantList& valores, const QString& origen)
{
    reportes_.append({origen, valores});
}

// Turns the day's changes into one ordered batch. It empties none of the lists it reads, so it
// belongs once, at the end of the day and within the transaction that holds the rows; a second
// call would send everything again.
void OrdenesDelDia::Escribe()
{
    // The paid rows as the day left them: new ones inserted, the others written whole (held since
    // they were read), those withdrawn deleted.
    QList<QVariantList> nuevas, cambiadas;
    QList<qint32> retiradas;
    for (auto it = pagadas_.cbegin(); it != pagadas_.cend(); ++it) {
        // The member cambiadas_ names the orders the day touched; the local list cambiadas,
        // without the underscore, gathers the rows to update.
        if (!cambiadas_.contains(it.key())) continue;
        const std::optional<OrdenPagada>& leida = pagadasLeidas_.value(it.key());
        // Without a row now, one that was read is deleted, and one both made and withdrawn within
        // the day needs no statement. With a row now, one that was read is updated and a new one
        // inserted.
        if (!it.value()) {
            if (leida) retiradas << it.key();
            continue;
        }
        (leida ? cambiadas : nuevas).append(valoresPagada(it.key(), *it.value()));
    }
    // All of it in one round trip on a server, in this order.
    QList<db::Connection::Sentencia> cambios;
    cambios += db::SentenciasEnLista(cnn_, QStringLiteral("DELETE FROM COM_OrdenCompraPagada WHERE %1"), kFolioPagada,
                                     retiradas);
    if (!nuevas.isEmpty())
        cambios.append(db::FilasInsertadas(QStringLiteral("COM_OrdenCompraPagada"), columnasPagada(), nuevas));
    if (!cambiadas.isEmpty())
        cambios.append(db::FilasActualizadas(QStringLiteral("COM_OrdenCompraPagada"), {columnasPagada().constFirst()},
                                             columnasPagada().mid(1), cambiadas));

    // The report's rows in the order they came.
    for (qsizetype i = 0; i < reportes_.size();) {
        // Joins only neighbours of the same origin: A, A, B, A make three statements, not two,
        // which keeps the order of arrival. The inner loop takes at least one row, so the outer
        // one ends.
        const QString origen = reportes_.at(i).first;
        QList<QVariantList> filas;
        for (; i < reportes_.size() && reportes_.at(i).first == origen; ++i)
            filas << reportes_.at(i).second;
        cambios.append(ReporteCompromiso(filas, origen));
    }

    // The committed rows the releases lowered and the receipts' marks.
    for (const LlaveComprometido& l : comprometidoCambiado_) {
        // The value can be taken without a check: BajaComprometido fills the row before it notes
        // the key as changed.
        const QVariant importe = QVariant::fromValue(*comprometido_.value(l));
        // A row the day made is added to: another workstation may have made it meanwhile.
        if (comprometidoNuevo_.count(l)) {
            const bool esTotal = std::get<2>(l) == kTotal;
            const QString tabla = esTotal ? QStringLiteral("COM_CorviPresupuestoComprometido")
                                          : QStringLiteral("COM_PresupuestoComprometido");
            QStringList columnas{QStringLiteral("PRE_Cuenta"), QStringLiteral("PRE_CCosto")};
            QVariantList fila{std::get<0>(l), std::get<1>(l)};
            if (!esTotal) {
                columnas << QStringLiteral("PRE_AAAAMM");
                fila << std::get<2>(l);
            }
            columnas << QStringLiteral("PRE_Importe");
            fila << importe;
            // The stored value of a new row is the change from 0. With -250 here and a row of 1000
            // made elsewhere meanwhile, the conflict branch leaves 750. The table's name tells the
            // stored amount from the one in excluded.
            cambios.append(db::FilasInsertadas(
                tabla, columnas, {fila},
                QStringLiteral("ON CONFLICT (%1) DO UPDATE SET PRE_Importe = %2.PRE_Importe + excluded.PRE_Importe")
                    .arg(esTotal ? QStringLiteral("PRE_Cuenta, PRE_CCosto")
                                 : QStringLiteral("PRE_Cuenta, PRE_CCosto, PRE_AAAAMM"),
                         tabla)));
            continue;
        }
        // These rows have been held since they were read, so the final amount is written outright
        // instead of a difference.
        if (std::get<2>(l) == kTotal)
            cambios.append({QStringLiteral("UPDATE COM_CorviPresupuestoComprometido SET PRE_Importe = ? WHERE "
                                           "PRE_Cuenta = ? AND PRE_CCosto = ?"),
                            {importe, std::get<0>(l), std::get<1>(l)}});
        else
            cambios.append({QStringLiteral("UPDATE COM_PresupuestoComprometido SET PRE_Importe = ? WHERE "
                                           "PRE_Cuenta = ? AND PRE_CCosto = ? AND PRE_AAAAMM = ?"),
                            {importe, std::get<0>(l), std::get<1>(l), std::get<2>(l)}});
    }
    // Found by their key (company, kind, folio): without the kind, the company's every receipt is walked.
    cambios += db::SentenciasEnLista(
        cnn_,
        QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_PolizaGenerada = 1 WHERE EMP_Clave = ? AND "
                       "CEC_ForClave = ? AND %1"),
        QStringLiteral("CEC_Folio"), marcadas_, {gEmpClave, kFormaEntradaCompra});
    // A day that changed nothing makes no trip to the database.
    if (!cambios.isEmpty()) cnn_.executeBatch(cambios);
}

} // namespace talvero::Polizas
