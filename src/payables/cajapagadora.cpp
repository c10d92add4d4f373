// The lists sent to the paying cash office and to productive chains, and the cash office's days.
#include "payables/cajapagadora.h"

#include "accounting/polizas.h"
#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/db/transaccion.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "payables/pagos_generacion.h"

namespace talvero::CajaPagadora {

namespace {

using Polizas::InicioDelDia;
using Polizas::TextoNoNulo;

// A stop inside a save with its message: everything is rolled back.
struct DetieneCaja {
    // Saves, reads and cancels the lists of documents sent for payment, and records the days on
    // which the cash office paid them. The two kinds of list share one set of routines, which take
    // their tables, column prefixes and texts from DiferenciasDe. The writes of GuardaLista,
    // CancelaLista and GuardaDia run as a body inside enTransaccionCaja, which takes the payments'
    // lock first and turns a thrown DetieneCaja into a rollback and a message. Documents are
    // checked again inside that lock, because what the window shows may have aged. A dispatch row
    // goes from 'G' to 'P' when a day pays it and back to 'G' when that day is saved again, while
    // 'B' on a list's header marks it cancelled.
    QString mensaje;
    // The control the window should return to; empty when the stop has none to suggest, as in
    // CancelaLista.
    QString foco;
};

// Amounts travel in Documento as text. GuardaLista and ImprimeDia turn them back into numbers with
// ValorMoneda.
QString importeCaja(const Decimal& importe)
{
    return printmask::formatoNumero(importe, u"#,###,###,###.#0");
}

// Only kinds 3 and 4 are identified by a year; the others are given 0 whatever the text says, so
// "2019" on kind 1 yields 0. The year is part of the keys used to store and find documents, so
// both sides must obtain it here.
int anioCaja(int tipo, const QString& anio)
{
    return tipo == 3 || tipo == 4 ? int(rGenerales::Val(anio.trimmed())) : 0;
}

// The document as the messages name it: "Orden de Compra - 120", "OC Ant. - 2019 - 45".
QString nombreDocumento(int tipo, int anio, const QString& referencia)
{
    return PagosRevision::TextoTipo(tipo) + (anio > 0 ? QStringLiteral(" - ") + QString::number(anio) : QString()) +
           QStringLiteral(" - ") + referencia;
}

// One transaction under the payments' lock: the body's stop or failure rolls it all back and
// shows its message (a failure's after `queNoSeGuardo`, what was not saved). True when committed.
template <typename F>
bool enTransaccionCaja(const QString& titulo, const QString& queNoSeGuardo, QString& foco, F&& cuerpo)
{
    // Left by a stop or a failure, the transaction rolls back before the message is shown; its
    // beginning may fail too (a database busy with another workstation's write).
    try {
        // Opened inside the outer try, so that a failure to begin is reported like one in the
        // body.
        db::Transaccion transaccion(gCnn);
        try {
            // Taken before the body runs: the checks in the body hold until the commit only if
            // other payment saves wait for this lock.
            PagosGeneracion::BloqueaPagos();
            cuerpo();
            transaccion.commit();
            return true;
        } catch (const DetieneCaja& d) {
            // Undone by hand before the message box, which waits for the user; otherwise the
            // transaction would stay open as long as the box does.
            transaccion.rollback();
            // An empty message stops the save silently, but the focus is still handed over.
            if (!d.mensaje.isEmpty()) MsgBox(d.mensaje, vbInformation, titulo);
            foco = d.foco;
        }
    } catch (const std::exception& ex) {
        // DetieneCaja does not derive from std::exception and never arrives here. By this point
        // `transaccion` has been destroyed, and `foco` keeps the value the caller gave it.
        Polizas::MuestraFalla(ex, titulo, queNoSeGuardo);
    }
    return false;
}

// Inside the save, with the documents held: each still stored as it was typed (not cancelled,
// not carried over to the prior-year debts meanwhile), or the save stops naming it.
void exigeVigentes(const QList<Documento>& documentos, const QString& foco)
{
    // A document is identified by kind, year, reference and its own folio. The year goes through
    // anioCaja so that it agrees with the stored one.
    QList<PagosRevision::DocumentoPagado> pagados;
    for (const Documento& doc : documentos)
        pagados.append({doc.tipo, anioCaja(doc.tipo, doc.anio), doc.referencia.trimmed(),
                        qint32(rGenerales::Val(doc.folioDoc.trimmed()))});
    const QString cambiado = PagosRevision::DocumentoCambiado(pagados);
    if (!cambiado.isEmpty()) throw DetieneCaja{cambiado, foco};
}

// Reads a detail row of any of the three tables, whose columns differ only in the prefix `p`.
// "CPD_" serves two of them, the chains' detail and the day's payments, so the prefix alone does
// not tell the table. `folioCaja` is not filled here; Pendientes and LeeDia add it.
Documento documentoCaja(db::Recordset& rs, const QString& p)
{
    Documento d;
    d.tipo = MenuModulo::NzEntero(rs.value(p + QStringLiteral("TipoDoc")));
    const qint32 anio = MenuModulo::NzLargo(rs.value(p + QStringLiteral("Anio")));
    // The year is shown only for kinds 3 and 4; for the others it stays blank, and anioCaja turns
    // that back into 0 on saving.
    d.anio = (d.tipo == 3 || d.tipo == 4) ? QString::number(anio) : QString();
    d.referencia = MenuModulo::NzTexto(rs.value(p + QStringLiteral("Referencia")));
    d.nombre = MenuModulo::NzTexto(rs.value(p + QStringLiteral("Beneficiario")));
    d.importe = importeCaja(MenuModulo::NzDecimal(rs.value(p + QStringLiteral("Total"))));
    d.cta = MenuModulo::NzTexto(rs.value(p + QStringLiteral("CtaProveedor")));
    d.folioDoc = QString::number(MenuModulo::NzLargo(rs.value(p + QStringLiteral("FolioDoc"))));
    return d;
}

} // namespace

// The returned reference stays valid for the whole run, as both records are static. Table names
// and prefixes are inserted into the SQL as text, since identifiers cannot be bound, so they must
// remain constants written here and never come from input.
const DiferenciasLista& DiferenciasDe(ClaseLista clase)
{
    // `folioUsado` is the tail of a sentence GuardaLista builds, "El folio 45 ya ha sido utilizado
    // por otro envio...", so it has no capital or full stop.
    static const DiferenciasLista caja{
        .miembro = PagosRevision::MiembroRevision::CajaEnviar,
        .titulo = QStringLiteral("Caja pagadora"),
        .tabla = QStringLiteral("CXP_CajaPagadora"),
        .prefijo = QStringLiteral("CAJ_"),
        .detalle = QStringLiteral("CXP_CajaPagadoraDet"),
        .prefijoDetalle = QStringLiteral("CJD_"),
        .bitacora = GLOBALES::bitacora::CajaPagadoraEnvio,
        .textoBitacora = QStringLiteral("Caja Pagadora No.: "),
        .faltaFecha = QStringLiteral("Debe indicar la fecha del envio a la caja pagadora."),
        .cancelada = QStringLiteral("El envio a la caja pagadora está cancelado."),
        .pregunta1 = QStringLiteral("¿Está seguro que desea cancelar está este envio a la caja pagadora?"),
        .pregunta2 = QStringLiteral("Sí cancela el envio ya no podrá recuperarlo, ¿Aun así desea cancelarlo?"),
        .pagada = QStringLiteral("No puede cancelar este envio por que ya se pago algún documento."),
        .exitoCancela = QStringLiteral("El envio a la caja pagadora fue cancelado con éxito."),
        .folioUsado = QStringLiteral("por otro envio a la caja pagadora")};
    static const DiferenciasLista cadena{
        .miembro = PagosRevision::MiembroRevision::Cadenas,
        .titulo = QStringLiteral("Cadenas productivas"),
        .tabla = QStringLiteral("CXP_CadenaProductiva"),
        .prefijo = QStringLiteral("CAP_"),
        .detalle = QStringLiteral("CXP_CadenaProductivaDet"),
        .prefijoDetalle = QStringLiteral("CPD_"),
        .bitacora = GLOBALES::bitacora::CadenaProductiva,
        .textoBitacora = QStringLiteral("Cadena productiva No.: "),
        .faltaFecha = QStringLiteral("Debe indicar la fecha que se subio a la cadena productiva."),
        .cancelada = QStringLiteral("La cadena productiva está cancelada."),
        .pregunta1 = QStringLiteral("¿Está seguro que desea cancelar está cadena?"),
        .pregunta2 = QStringLiteral("Sí cancela cadena ya no podrá recuperarla, ¿Aun así desea cancelarla?"),
        .pagada = QStringLiteral("No puede cancelar la cadena productiva por que ya se pago algún documento."),
        .exitoCancela = QStringLiteral("Cadena productiva cancelada con éxito."),
        .folioUsado = QStringLiteral("por otra cadena productiva")};
    // Whatever is not Caja is treated as a chain; a third kind would need its own record and its
    // own test here.
    return clase == ClaseLista::Caja ? caja : cadena;
}

// Cancelled lists count too, so their folios are not handed out again. On an empty table MAX still
// returns one row, holding Null, so it is NzLargo and not the eof test that deals with that case.
qint32 UltimoFolio(ClaseLista clase)
{
    const DiferenciasLista& d = DiferenciasDe(clase);
    db::Recordset rs = gCnn.execute(QStringLiteral("SELECT MAX(%1Folio) AS Ultimo FROM %2").arg(d.prefijo, d.tabla));
    return rs.eof() ? 0 : MenuModulo::NzLargo(rs.value(0));
}

std::optional<ListaGuardada> LeeLista(ClaseLista clase, qint32 folio)
{
    const DiferenciasLista& d = DiferenciasDe(clase);
    const bool cadena = clase == ClaseLista::Cadena;
    // The due date exists only in the chains' table. For the cash office %3 becomes empty and the
    // query has two columns, which is why value(2) is read only for a chain.
    db::Recordset rs =
        gCnn.execute(QStringLiteral("SELECT %1Fecha, %1Estatus%3 FROM %2 WHERE %1Folio = ?")
                         .arg(d.prefijo, d.tabla, cadena ? QStringLiteral(", CAP_FechaVence") : QString()),
                     {folio});
    if (rs.eof()) return std::nullopt;
    ListaGuardada l;
    l.fecha = MenuModulo::NzFecha(rs.value(0)).date();
    l.estatus = MenuModulo::NzTexto(rs.value(1)).trimmed();
    if (cadena) l.vence = MenuModulo::NzFecha(rs.value(2)).date();
    // The rows in the order they were typed: the key does not keep it, the row order of the
    // insert does on both engines only by chance, so the kind, year and reference order them.
    for (db::Recordset det = gCnn.execute(QStringLiteral("SELECT * FROM %1 WHERE %2Folio = ? ORDER BY %2TipoDoc, "
                                                         "%2Anio, %2FolioDoc, %2Referencia")
                                              .arg(d.detalle, d.prefijoDetalle),
                                          {folio});
         !det.eof(); det.moveNext())
        l.documentos.append(documentoCaja(det, d.prefijoDetalle));
    // A header without documents comes back as a list with no rows; nullopt is kept for a folio
    // that does not exist.
    return l;
}

// Checks the typed fields first, without a transaction, and then writes header, documents and
// trace in one. `despuesDe` is optional and is called after each of those stages with its name. It
// runs before the commit, so a standard exception thrown from it undoes the save.
ResultadoLista GuardaLista(const EntradaLista& e, const std::function<void(const QString&)>& despuesDe)
{
    const DiferenciasLista& d = DiferenciasDe(e.clase);
    ResultadoLista r;
    // Shows the message and returns the result with only the focus set, so `limpia` and `guardada`
    // keep their defaults.
    auto rehusa = [&](const QString& mensaje, const char* foco) {
        MsgBox(mensaje, vbInformation, d.titulo);
        r.foco = QString::fromLatin1(foco);
        return r;
    };
    const qint32 tecleado = MenuModulo::ValLargo(e.folio.trimmed());
    if (tecleado <= 0) return rehusa(QStringLiteral("Debe indicar el folio."), "txtFolio");
    const QDate fecha = Polizas::LeeFechaPoliza(e.fecha);
    if (!fecha.isValid()) return rehusa(d.faltaFecha, "txtFecha");
    // Read for both kinds but required only for a chain; the cash office's insert does not use it.
    const QDate vence = Polizas::LeeFechaPoliza(e.vence);
    if (e.clase == ClaseLista::Cadena && !vence.isValid())
        return rehusa(QStringLiteral("Debe indicar la fecha de vencimiento de la cadena productiva."), "txtFechaVence");
    if (e.cancelada) return rehusa(d.cancelada, "txtFolio");
    // The focus from here on, unless a stop in the save names another control.
    r.foco = QStringLiteral("txtFolio");
    // A stored list shown: nothing to write, the window goes on to the next folio.
    if (!e.nueva) {
        // `limpia` without `guardada` tells the window to move on although nothing was written.
        r.limpia = true;
        return r;
    }
    // Rows without a positive amount or with a kind outside 1 to 4, such as the grid's blank
    // lines, are left out. The checks and the insert below use this filtered list.
    QList<Documento> documentos;
    for (const Documento& doc : e.documentos)
        if (GLOBALES::ValorMoneda(doc.importe) > Decimal() && doc.tipo >= 1 && doc.tipo <= 4) documentos.append(doc);

    // The body changes these through references. `tecleado` keeps the typed number for the notice,
    // while `folio` is the one stored.
    qint32 folio = tecleado;
    QString aviso, foco;
    const QString queNo = e.clase == ClaseLista::Caja ? QStringLiteral("No se guardó el envío a la caja pagadora.")
                                                      : QStringLiteral("No se guardó la cadena productiva.");
    const bool hecho = enTransaccionCaja(d.titulo, queNo, foco, [&] {
        // The folio under its key, read after the lock: one taken meanwhile moves to the next.
        if (!gCnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2Folio = ?").arg(d.tabla, d.prefijo), {folio})
                 .eof()) {
            // Goes past the highest folio, not to the next free one: with 45 typed and taken and
            // 52 the last, the list gets 53.
            folio = UltimoFolio(e.clase) + 1;
            // Only prepared here and shown after the commit; after a rollback the new number would
            // mean nothing.
            aviso = QStringLiteral("El folio ") + QString::number(tecleado) + QStringLiteral(" ya ha sido utilizado ") +
                    d.folioUsado + QStringLiteral(". El folio actual se cambiará a: ") + QString::number(folio);
        }
        // Every document again: another list or payment may have taken it since it was typed.
        QList<PagosRevision::DocumentoEnCanal> enCanal;
        for (const Documento& doc : documentos)
            enCanal.append({doc.tipo, anioCaja(doc.tipo, doc.anio), doc.referencia.trimmed()});
        // Returns the text for the user when another channel holds one of the documents, and an
        // empty text when none does. `miembro` tells it which kind of list is asking.
        const QString ocupado = PagosRevision::DocumentoOcupado(d.miembro, enCanal);
        if (!ocupado.isEmpty()) throw DetieneCaja{ocupado, QStringLiteral("fg")};
        exigeVigentes(documentos, QStringLiteral("fg"));
        if (e.clase == ClaseLista::Caja)
            gCnn.execute(
                QStringLiteral("INSERT INTO CXP_CajaPagadora (CAJ_Folio, CAJ_Fecha, CAJ_Estatus) VALUES (?, ?, 'G')"),
                {folio, InicioDelDia(fecha)});
        else
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CadenaProductiva (CAP_Folio, CAP_Fecha, CAP_FechaVence, "
                                        "CAP_Estatus) VALUES (?, ?, ?, 'G')"),
                         {folio, InicioDelDia(fecha), InicioDelDia(vence)});
        if (despuesDe) despuesDe(QStringLiteral("cabecera"));
        // The documents go in together: a statement for each would cost a round trip each on a server.
        QList<QVariantList> filas;
        for (const Documento& doc : documentos)
            filas.append({folio, doc.tipo, qint32(rGenerales::Val(doc.folioDoc.trimmed())), TextoNoNulo(doc.nombre),
                          TextoNoNulo(doc.cta.trimmed()), QVariant::fromValue(GLOBALES::ValorMoneda(doc.importe)),
                          QStringLiteral("G"), TextoNoNulo(doc.referencia.trimmed()), anioCaja(doc.tipo, doc.anio)});
        QStringList columnas;
        for (const char* c :
             {"Folio", "TipoDoc", "FolioDoc", "Beneficiario", "CtaProveedor", "Total", "Estatus", "Referencia", "Anio"})
            columnas << d.prefijoDetalle + QLatin1String(c);
        db::InsertaFilas(gCnn, d.detalle, columnas, filas);
        if (despuesDe) despuesDe(QStringLiteral("renglones"));
        // Written on the same connection before the commit, so the trace belongs to the same
        // transaction, and with the final folio, not the typed one. The total is the text the
        // window sent.
        GLOBALES::RecordTrace(gCnn, d.bitacora, GLOBALES::bitacora::Alta,
                              d.textoBitacora + QString::number(folio) + QStringLiteral(" Total: ") + e.total);
        if (despuesDe) despuesDe(QStringLiteral("bitacora"));
    });
    if (!hecho) {
        // A stop names its control; after any other failure `foco` is empty and the focus set
        // earlier remains.
        if (!foco.isEmpty()) r.foco = foco;
        return r;
    }
    if (!aviso.isEmpty()) MsgBox(aviso, vbInformation, d.titulo);
    r.limpia = r.guardada = true;
    // May differ from the typed folio, so the caller should use this one.
    r.folio = folio;
    return r;
}

// The empty function makes each `if (despuesDe)` false.
ResultadoLista GuardaLista(const EntradaLista& entrada)
{
    return GuardaLista(entrada, {});
}

// Both questions are asked before the transaction begins, so no lock is held while the user
// decides. The second button, No, is the default in both. True means the list was marked as
// cancelled.
bool CancelaLista(ClaseLista clase, qint32 folio)
{
    const DiferenciasLista& d = DiferenciasDe(clase);
    const int estilo = vbYesNo + vbQuestion + vbDefaultButton2;
    if (MsgBox(d.pregunta1, estilo, d.titulo) != vbYes) return false;
    if (MsgBox(d.pregunta2, estilo, d.titulo) != vbYes) return false;
    bool cancelada = false;
    QString foco;
    const QString queNo = clase == ClaseLista::Caja ? QStringLiteral("No se canceló el envío a la caja pagadora.")
                                                    : QStringLiteral("No se canceló la cadena productiva.");
    // The status is read again under the lock. The early returns for a missing or already
    // cancelled list write nothing and leave `cancelada` false, so no success message follows.
    enTransaccionCaja(d.titulo, queNo, foco, [&] {
        db::Recordset rs =
            gCnn.execute(QStringLiteral("SELECT %1Estatus FROM %2 WHERE %1Folio = ?").arg(d.prefijo, d.tabla), {folio});
        if (rs.eof()) return;
        const QString estatus = MenuModulo::NzTexto(rs.value(0)).trimmed();
        if (estatus == u"B") return;
        // A paid document keeps its list: the dispatch's mark, or a chain's document paid.
        const bool pagada =
            estatus == u"P" || !gCnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2Folio = ? AND %2Estatus = 'P'")
                                                 .arg(d.detalle, d.prefijoDetalle),
                                             {folio})
                                    .eof();
        // Two marks block the cancellation: 'P' on the header, which GuardaDia sets on a dispatch,
        // or 'P' on one of the rows.
        if (pagada) throw DetieneCaja{d.pagada, {}};
        // Needed just for the text of the trace.
        Decimal total;
        for (db::Recordset t = gCnn.execute(
                 QStringLiteral("SELECT %2Total FROM %1 WHERE %2Folio = ?").arg(d.detalle, d.prefijoDetalle), {folio});
             !t.eof(); t.moveNext())
            total += MenuModulo::NzDecimal(t.value(0));
        // Only the header changes; the rows keep their own status. That is why Pendientes, LeeDia
        // and GuardaDia join the header and exclude 'B': a row still at 'G' may belong to a
        // cancelled dispatch.
        gCnn.execute(QStringLiteral("UPDATE %1 SET %2Estatus = 'B' WHERE %2Folio = ?").arg(d.tabla, d.prefijo),
                     {folio});
        GLOBALES::RecordTrace(gCnn, d.bitacora, GLOBALES::bitacora::Baja,
                              d.textoBitacora + QString::number(folio) + QStringLiteral(" Total: ") +
                                  PagosRevision::FormatoImporte(total));
        cancelada = true;
    });
    if (cancelada) MsgBox(d.exitoCancela, vbInformation, d.titulo);
    return cancelada;
}

// ---- Days ------------------------------------------------------------------------------------------------

QList<Documento> Pendientes(int tipo, const QString& referencia, const QString& nombre)
{
    // Starts from the rows not yet paid in dispatches not cancelled. Each optional filter adds its
    // condition and its value together, which keeps the positional values in step with the
    // placeholders.
    QString sql =
        QStringLiteral("SELECT CD.* FROM CXP_CajaPagadora C INNER JOIN CXP_CajaPagadoraDet CD ON C.CAJ_Folio = "
                       "CD.CJD_Folio WHERE C.CAJ_Estatus <> 'B' AND CD.CJD_Estatus <> 'P'");
    QVariantList params;
    // Any other kind adds no condition and lists every kind.
    if (tipo == 1 || tipo == 2) {
        sql += QStringLiteral(" AND CD.CJD_TipoDoc = ?");
        params << tipo;
    }
    // The reference filters only when it begins with a number other than 0: a blank or "ABC" is
    // ignored. Once it applies, the whole text must match, so "12" does not find "120".
    if (rGenerales::Val(referencia.trimmed()) != 0) {
        sql += QStringLiteral(" AND CD.CJD_Referencia = ?");
        params << referencia.trimmed();
    }
    if (!nombre.trimmed().isEmpty()) {
        // A part of the name in any case, on both engines.
        sql += QStringLiteral(" AND UPPER(CD.CJD_Beneficiario) LIKE ?");
        // "perez" becomes "%PEREZ%", compared with the name in capitals.
        params << QStringLiteral("%") + nombre.trimmed().toUpper() + QStringLiteral("%");
    }
    sql += QStringLiteral(" ORDER BY CD.CJD_Folio, CD.CJD_TipoDoc, CD.CJD_Anio, CD.CJD_FolioDoc");
    QList<Documento> l;
    for (db::Recordset rs = gCnn.execute(sql, params); !rs.eof(); rs.moveNext()) {
        Documento d = documentoCaja(rs, QStringLiteral("CJD_"));
        // GuardaDia needs this folio to find the dispatch row again, so a document chosen from
        // this list must carry it.
        d.folioCaja = QString::number(MenuModulo::NzLargo(rs.value(QStringLiteral("CJD_Folio"))));
        l.append(d);
    }
    return l;
}

// The day's header decides whether it exists, and the total is the one stored there, not a sum of
// the rows. A payment row does not hold its dispatch's folio, so the subquery looks it up by kind,
// year and document folio, leaving cancelled dispatches out.
std::optional<DiaGuardado> LeeDia(const QDate& dia)
{
    db::Recordset h =
        gCnn.execute(QStringLiteral("SELECT CJP_Total, CJP_Estatus FROM CXP_CajaPagadoraPago WHERE CJP_Fecha = ?"),
                     {InicioDelDia(dia)});
    if (h.eof()) return std::nullopt;
    DiaGuardado g;
    g.total = MenuModulo::NzDecimal(h.value(0));
    g.estatus = MenuModulo::NzTexto(h.value(1)).trimmed();
    // The dispatch of each document: its live one (a document sits in one live dispatch).
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral(
                 "SELECT P.*, (SELECT MAX(C.CJD_Folio) FROM CXP_CajaPagadoraDet C INNER JOIN CXP_CajaPagadora "
                 "H ON H.CAJ_Folio = C.CJD_Folio WHERE H.CAJ_Estatus <> 'B' AND C.CJD_TipoDoc = P.CPD_TipoDoc "
                 "AND C.CJD_Anio = P.CPD_Anio AND C.CJD_FolioDoc = P.CPD_FolioDoc) AS FolioCaja FROM "
                 "CXP_CajaPagadoraPagoDet P WHERE P.CPD_Fecha = ? ORDER BY P.CPD_TipoDoc, P.CPD_Anio, "
                 "P.CPD_FolioDoc"),
             {InicioDelDia(dia)});
         !rs.eof(); rs.moveNext()) {
        Documento d = documentoCaja(rs, QStringLiteral("CPD_"));
        const qint32 caja = MenuModulo::NzLargo(rs.value(QStringLiteral("FolioCaja")));
        // Without a live dispatch the folio is left blank instead of showing 0.
        d.folioCaja = caja > 0 ? QString::number(caja) : QString();
        g.documentos.append(d);
    }
    return g;
}

// A grid row counts as a document when its reference begins with a number other than 0. GuardaDia
// and ImprimeDia share this test, so the same rows are saved and printed.
bool Lleno(const Documento& d)
{
    return rGenerales::Val(d.referencia.trimmed()) != 0;
}

// Replaces the whole day: the documents given become its full content, and those it held before
// are released first. `e.guardado` states that the window loaded an already saved day. `despuesDe`
// works as in GuardaLista, here also after each document's row and its marks.
ResultadoDia GuardaDia(const EntradaDia& e, const std::function<void(const QString&)>& despuesDe)
{
    const QString titulo = QString::fromUtf8(kTituloPagar);
    ResultadoDia r;
    const QDate dia = Polizas::LeeFechaPoliza(e.fecha);
    if (!dia.isValid()) {
        MsgBox(QStringLiteral("Debe indicar la fecha de la entrega de los cheques a caja."), vbInformation, titulo);
        r.foco = QStringLiteral("txtFecha");
        return r;
    }
    const Decimal total = GLOBALES::ValorMoneda(e.total);
    // The total is the one the window sent; it is stored as it is and not added up again from the
    // documents.
    if (total == Decimal()) {
        MsgBox(QStringLiteral("Debe seleccionar por lo menos un cheque."), vbInformation, titulo);
        r.foco = QStringLiteral("fg");
        return r;
    }
    const QString diaTexto = dia.toString(QStringLiteral("dd/MM/yyyy"));
    QList<Documento> pagados;
    for (const Documento& doc : e.documentos)
        if (Lleno(doc)) pagados.append(doc);
    int cuenta = 0;
    const QString queNo = QStringLiteral("No se guardó el pago del día ") + diaTexto + u'.';
    // `r.foco` is passed directly, so a stop in the body leaves its control in the result.
    const bool hecho = enTransaccionCaja(titulo, queNo, r.foco, [&] {
        const QVariant d = InicioDelDia(dia);
        // A saved day is found by its header.
        db::Recordset h =
            gCnn.execute(QStringLiteral("SELECT CJP_Estatus FROM CXP_CajaPagadoraPago WHERE CJP_Fecha = ?"), {d});
        const bool existe = !h.eof();
        // A day that exists although the window did not load it was saved meanwhile; going on
        // would replace documents this user never saw.
        if (existe && !e.guardado)
            throw DetieneCaja{QStringLiteral("Los documentos pagados el ") + diaTexto +
                                  QStringLiteral(" ya fueron guardados en otra estación. Vuelva a mostrar el día para "
                                                 "modificarlo, Verifique..."),
                              QStringLiteral("txtFecha")};
        // Status 'P' closes the day. It is tested before anything is released, so a closed day
        // keeps its documents and marks.
        if (existe && MenuModulo::NzTexto(h.value(0)).trimmed() == u"P")
            throw DetieneCaja{QStringLiteral("Los documentos pagados el ") + diaTexto +
                                  QStringLiteral(" ya fueron repuestos a la caja pagadora, no se pueden modificar."),
                              QStringLiteral("txtFecha")};
        exigeVigentes(pagados, QStringLiteral("fgPagados"));
        // The rows are released before they are deleted, because the EXISTS looks for them in the
        // day. Releasing also lets a document that stays pass the 'G' test below: a day with A and
        // B saved again with A and C returns A and B to 'G', then marks A and C as 'P', and B is
        // pending again.
        if (existe) {
            // The day's former documents go back to their dispatches, all in one statement, then
            // leave the day.
            gCnn.execute(
                QStringLiteral("UPDATE CXP_CajaPagadoraDet SET CJD_Estatus = 'G' WHERE CJD_Estatus = 'P' AND "
                               "EXISTS (SELECT 1 FROM CXP_CajaPagadoraPagoDet P WHERE P.CPD_Fecha = ? AND "
                               "P.CPD_TipoDoc = CXP_CajaPagadoraDet.CJD_TipoDoc AND P.CPD_Anio = "
                               "CXP_CajaPagadoraDet.CJD_Anio AND P.CPD_FolioDoc = CXP_CajaPagadoraDet.CJD_FolioDoc)"),
                {d});
            gCnn.execute(QStringLiteral("DELETE FROM CXP_CajaPagadoraPagoDet WHERE CPD_Fecha = ?"), {d});
            gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadoraPago SET CJP_Total = ? WHERE CJP_Fecha = ?"),
                         {QVariant::fromValue(total), d});
        } else {
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CajaPagadoraPago (CJP_Fecha, CJP_TipoPoliza, CJP_NoPoliza, "
                                        "CJP_CtaCaja, CJP_Total, CJP_Estatus) VALUES (?, '', 0, '', ?, '')"),
                         {d, QVariant::fromValue(total)});
        }
        if (despuesDe) despuesDe(QStringLiteral("cabecera"));
        for (const Documento& doc : pagados) {
            const int anio = anioCaja(doc.tipo, doc.anio);
            const QString referencia = doc.referencia.trimmed();
            // The dispatch the document was taken from. If it is blank or wrong, the query below
            // finds no row and the save stops.
            const qint32 caja = MenuModulo::ValLargo(doc.folioCaja.trimmed());
            // Taken only while its dispatch row still waits in a live dispatch.
            db::Recordset c = gCnn.execute(
                QStringLiteral("SELECT D.CJD_FolioDoc, D.CJD_Beneficiario, D.CJD_CtaProveedor, D.CJD_Total FROM "
                               "CXP_CajaPagadoraDet D INNER JOIN CXP_CajaPagadora C ON C.CAJ_Folio = D.CJD_Folio WHERE "
                               "D.CJD_Folio = ? AND D.CJD_TipoDoc = ? AND D.CJD_Anio = ? AND D.CJD_Referencia = ? AND "
                               "D.CJD_Estatus = 'G' AND C.CAJ_Estatus <> 'B'"),
                {caja, doc.tipo, anio, referencia});
            // This also catches a document entered twice: the first pass marks its row 'P', so the
            // second finds nothing at 'G' and the whole day is rolled back.
            if (c.eof())
                throw DetieneCaja{QStringLiteral("El documento ") + nombreDocumento(doc.tipo, anio, referencia) +
                                      QStringLiteral(" ya fue pagado o su envio a la caja pagadora fue cancelado, "
                                                     "Verifique..."),
                                  QStringLiteral("fgPagados")};
            // Document folio, name, account and amount are copied from the dispatch row just read,
            // not from the window, so edited text in the grid does not reach the payment.
            gCnn.execute(QStringLiteral("INSERT INTO CXP_CajaPagadoraPagoDet (CPD_Fecha, CPD_TipoDoc, CPD_FolioDoc, "
                                        "CPD_Beneficiario, CPD_CtaProveedor, CPD_Total, CPD_Estatus, CPD_Referencia, "
                                        "CPD_Anio) VALUES (?, ?, ?, ?, ?, ?, '', ?, ?)"),
                         {d, doc.tipo, MenuModulo::NzLargo(c.value(0)), TextoNoNulo(MenuModulo::NzTexto(c.value(1))),
                          TextoNoNulo(MenuModulo::NzTexto(c.value(2))),
                          QVariant::fromValue(MenuModulo::NzDecimal(c.value(3))), referencia, anio});
            if (despuesDe) despuesDe(QStringLiteral("renglones"));
            gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadoraDet SET CJD_Estatus = 'P' WHERE CJD_Folio = ? AND "
                                        "CJD_TipoDoc = ? AND CJD_Anio = ? AND CJD_Referencia = ?"),
                         {caja, doc.tipo, anio, referencia});
            // From now on CancelaLista refuses this dispatch, even if its other documents are
            // unpaid.
            gCnn.execute(QStringLiteral("UPDATE CXP_CajaPagadora SET CAJ_Estatus = 'P' WHERE CAJ_Folio = ?"), {caja});
            if (despuesDe) despuesDe(QStringLiteral("marcas"));
            ++cuenta;
        }
        // Recorded as a change when the day already existed and as an addition when it is new,
        // with the number of documents actually stored.
        GLOBALES::RecordTrace(gCnn, GLOBALES::bitacora::CajaPagadoraPago,
                              existe ? GLOBALES::bitacora::Cambio : GLOBALES::bitacora::Alta,
                              QStringLiteral("Documento(s) ") + QString::number(cuenta) +
                                  QStringLiteral(" pagado(s): ") + e.fecha + QStringLiteral(" Total: ") + e.total);
        if (despuesDe) despuesDe(QStringLiteral("bitacora"));
    });
    // The stop or failure has already shown its message, and `guardado` is left unset.
    if (!hecho) return r;
    MsgBox(QStringLiteral("Listado de documentos pagados guardado con éxito."), vbInformation, titulo);
    r.guardado = true;
    r.foco = QStringLiteral("txtFecha");
    return r;
}

ResultadoDia GuardaDia(const EntradaDia& entrada)
{
    return GuardaDia(entrada, {});
}

// Prints the documents it is given without reading the database, so it shows the caller's list
// even if that has not been saved.
void ImprimeDia(PrinterControl& imp, const QDate& dia, const QList<Documento>& documentos)
{
    imp.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    imp.EncabezadoEstandar();
    imp.Titulo(QStringLiteral("Listado de Documentos pagados el ") + GLOBALES::PeriodoEnLetra(dia, dia));
    const QString raya = QStringLiteral("  ") + QString(120, u'-');
    imp.AgregaEncabezado(raya);
    imp.AgregaEncabezado(QStringLiteral("  Tipo              No.                Beneficiario") + QString(64, u' ') +
                         QStringLiteral("Importe"));
    imp.AgregaEncabezado(raya);
    imp.AgregaEncabezado(QString());
    // The fields take 2+17+1+16+3+67+2+14 = 122 columns, the same as `raya` with its two leading
    // blanks. The total's mask below, 94+12+2+14, also ends at 122, so the amounts line up; change
    // the two masks together.
    const QString mascara = QStringLiteral("  \\") + QString(15, u' ') + QStringLiteral("\\ \\") + QString(14, u' ') +
                            QStringLiteral("\\   \\") + QString(65, u' ') + QStringLiteral("\\  ###,###,###.00");
    Decimal total;
    int cuenta = 0;
    for (const Documento& d : documentos) {
        // Empty grid rows are neither printed nor counted.
        if (!Lleno(d)) continue;
        const Decimal importe = GLOBALES::ValorMoneda(d.importe);
        imp.ImprimeUsing(mascara, PagosRevision::TextoTipo(d.tipo), d.referencia, d.nombre, importe);
        // The printed total is the sum of the lines shown, independent of the total stored for the
        // day.
        total += importe;
        ++cuenta;
    }
    imp.ImprimeLinea(QString(109, u' ') + QString(14, u'-'));
    imp.ImprimeUsing(QString(94, u' ') + QStringLiteral("\\") + QString(10, u' ') +
                         QStringLiteral("\\  ###,###,###.00"),
                     QStringLiteral("Total"), total);
    imp.ImprimeLinea(QString());
    imp.ImprimeLinea(QStringLiteral("  Documentos Pagados: ") + QString::number(cuenta));
    imp.FinReporte();
}

} // namespace talvero::CajaPagadora
