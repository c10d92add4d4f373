// The hand-overs of generated cheques (entregacheques.h): the lists, their saves and cancel,
// and their printout.
#include "payables/entregacheques.h"

#include "core/base/suma.h"
#include "core/db/trozos.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printer.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras_p.h"
#include "requests/textos_solicitud.h"

namespace talvero::EntregaCheques {

namespace {

using ReportesCompras::detalle::Blancos;
using ReportesCompras::detalle::Campo;

// A stop of a save or cancel with its message: the transaction is rolled back.
struct AltoEntrega {
    QString mensaje;
    QString foco;
    // The cheque folios that stopped the save. enTransaccionEntrega hands them to the Escritura
    // and Graba to its Resultado, so the caller learns which rows were refused.
    QList<qint32> quitados;
};

// The lock the cheque generation and cancel take too: the company's row, held until the
// transaction ends, so a cheque's state read after it stays as read until the commit.
void bloqueaEntregas(db::Connection& cnn)
{
    db::Bloquea(cnn, QStringLiteral("GEN_Empresa"), QStringLiteral("EMP_Clave = ?"), {gEmpClave});
}

// Dates are bound at midnight both when a row is written and when it is searched. The delivery day
// is looked up with CHP_Fecha = ?, so a time of day in either place would keep a saved day from
// being found.
QDateTime diaEntrega(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// Reads a whole number typed in a box or held in a grid cell; 0 stands for "no number". "00042"
// gives 42, while "", "-5", "12a" and "3.0" give 0. At most 9 digits are taken, so the largest
// value, 999999999, still fits in a qint32.
qint32 numeroEntrega(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t.size() > 9) return 0;
    for (QChar c : t)
        if (!c.isDigit()) return 0;
    return t.toInt();
}

// The filter's conditions (bound), for the cheque columns and the payee/type columns named.
void condicionesEntrega(const Filtro& f, const QString& tipo, const QString& numero, const QString& beneficiario,
                        QString& sql, QVariantList& valores)
{
    // Each condition appends its text and its value together, so the question marks and the values
    // stay in the same order. The column names joined into the SQL are the callers' constants;
    // what the user types is always bound.
    if (!f.tipo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + tipo + QStringLiteral(" = ?");
        valores << f.tipo.trimmed();
    }
    // A number that cannot be read gives 0 and adds no condition: the list comes back without that
    // filter, not empty.
    if (const qint32 n = numeroEntrega(f.numero)) {
        sql += QStringLiteral(" AND ") + numero + QStringLiteral(" = ?");
        valores << n;
    }
    if (const qint32 n = numeroEntrega(f.cheque)) {
        // The cheque number and the concept are taken straight from CXP_Cheques, so any query
        // using this filter must give that table the alias C.
        sql += QStringLiteral(" AND C.CHE_NoCheque = ?");
        valores << n;
    }
    if (!f.concepto.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND C.CHE_Concepto LIKE ?");
        valores << u'%' + f.concepto.trimmed() + u'%';
    }
    if (!f.beneficiario.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND ") + beneficiario + QStringLiteral(" LIKE ?");
        valores << u'%' + f.beneficiario.trimmed() + u'%';
    }
}

// Rows read as folio, type, number, date, payee, amount.
QList<Renglon> renglonesEntrega(db::Recordset rs)
{
    // The columns are read by position. CargaChequesGenerados, CargaCheques, LeeLista and LeeDia
    // must all select the six in this same order; one moved in a query would land in the wrong
    // field with no error.
    QList<Renglon> l;
    for (; !rs.eof(); rs.moveNext()) {
        Renglon r;
        r.folio = MenuModulo::NzLargo(rs.value(0));
        r.tipo = MenuModulo::NzTexto(rs.value(1)).trimmed();
        r.numero = MenuModulo::NzLargo(rs.value(2));
        r.fecha = MenuModulo::NzFecha(rs.value(3)).date();
        r.beneficiario = MenuModulo::NzTexto(rs.value(4)).trimmed();
        r.importe = MenuModulo::NzDecimal(rs.value(5));
        l.append(r);
    }
    return l;
}

void informaEntrega(const QString& texto, Entrega e)
{
    MsgBox(texto, vbInformation, DiferenciasDe(e).titulo);
}

QString foliosEntrega(const QList<qint32>& folios)
{
    QStringList t;
    for (qint32 f : folios)
        t << QString::number(f);
    return t.join(QStringLiteral(", "));
}

// The rows' cheques whose row `condicion` (on CXP_Cheques) finds, read behind the lock, which
// keeps them as read until the commit; the others, and a cheque named twice, are the list's
// rows taken away.
QList<qint32> quitadosDe(db::Connection& cnn, const QString& condicion, const QList<qint32>& folios)
{
    // The folios may be spread over several statements, so the rows of every result set are
    // gathered in one set before comparing.
    QSet<qint32> hallados;
    for (db::Recordset& rs : cnn.executeBatchAll(db::SentenciasEnLista(
             cnn, QStringLiteral("SELECT CHE_Folio FROM CXP_Cheques WHERE ") + condicion + QStringLiteral(" AND %1"),
             QStringLiteral("CHE_Folio"), folios)))
        for (; !rs.eof(); rs.moveNext())
            hallados.insert(MenuModulo::NzLargo(rs.value(0)));
    QList<qint32> quitados;
    QSet<qint32> vistos;
    for (qint32 f : folios) {
        // With folios 5, 7, 7, 9 and all but 9 found, the result is 7 and 9: the second 7 because
        // it was already seen, 9 because it was not found. One repeated folio is enough to stop a
        // save.
        if (!hallados.contains(f) || vistos.contains(f)) quitados << f;
        vistos.insert(f);
    }
    return quitados;
}

QList<qint32> foliosDe(const QList<Renglon>& renglones)
{
    // Repeated folios are kept on purpose of the check that follows: quitadosDe can only report a
    // duplicate if it still sees it twice.
    QList<qint32> folios;
    for (const Renglon& r : renglones)
        folios << r.folio;
    return folios;
}

// The rows of the cashier list: each cheque must still be generated ('G') when it is written;
// its row copies the cheque as stored now.
void escribeListaCaja(db::Connection& cnn, qint32 folio, const QDate& fecha, const QList<Renglon>& renglones)
{
    const QList<qint32> folios = foliosDe(renglones);
    // A cheque goes from 'G' to 'C' when a cashier list takes it and to 'E' when it is delivered.
    // Cancelling its list returns it from 'C' to 'G', and undoing its delivery day returns it from
    // 'E' to 'C'. Asking for 'G' here is what keeps a cheque from being on two live lists.
    const QList<qint32> quitados = quitadosDe(cnn, QStringLiteral("CHE_Estatus = 'G'"), folios);
    if (!quitados.isEmpty())
        throw AltoEntrega{QStringLiteral("Ya no están como generados los cheques: ") + foliosEntrega(quitados) +
                              QStringLiteral(" (otro listado los tomó o fueron cancelados). Se quitaron de la lista; "
                                             "revísela y grábela de nuevo."),
                          QStringLiteral("fg"), quitados};
    // The whole list in a few statements, sent together: one round trip on a server.
    const QString folioCheque = QStringLiteral("CHE_Folio");
    // The check above proved each folio to be unique and 'G', so the update and the insert touch
    // exactly the same cheques. The insert takes payee, amount and policy data from CXP_Cheques,
    // not from the grid's rows. The folio and the date fill the two question marks that stand
    // before the folio condition.
    cnn.executeBatch(
        db::SentenciasEnLista(cnn, QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'C' WHERE %1"), folioCheque,
                              folios) +
        db::SentenciasEnLista(
            cnn,
            QStringLiteral("INSERT INTO CXP_ChequesEntCaja (CHC_Folio, CHC_Fecha, CHC_FolioCheque, CHC_TipoPoliza, "
                           "CHC_NoPoliza, CHC_FechaPoliza, CHC_Beneficiario, CHC_Importe, CHC_Estatus) SELECT ?, ?, "
                           "CHE_Folio, CHE_TipoPoliza, CHE_NoPoliza, CHE_Fecha, CHE_Beneficiario, CHE_Total, '' "
                           "FROM CXP_Cheques WHERE %1"),
            folioCheque, folios, {folio, diaEntrega(fecha)}));
}

// The day's delivered cheques: the day's former rows undone first, then each cheque must be at
// the cashier (on a live list, not delivered) when it is written.
void escribeDia(db::Connection& cnn, const QDate& dia, const QList<Renglon>& renglones)
{
    // Used both to mark the day's new rows and to find its former ones, so a day saved again
    // replaces itself instead of adding to what was there.
    const QVariant d = diaEntrega(dia);
    const QString delDia = QStringLiteral("(SELECT CHP_FolioCheque FROM CXP_ChequesEntProv WHERE CHP_Fecha = ?)");
    // The delete goes last because both updates find the day's cheques through the rows it
    // removes. Afterwards those cheques are 'C' with a live list row again, so one that stays on
    // the day passes the same check as one just added. A day stored with 10 and 11 and saved again
    // with 11 and 12 first frees 10 and 11, then delivers 11 and 12; 10 remains at the cashier.
    cnn.executeBatch(
        {{QStringLiteral("UPDATE CXP_ChequesEntCaja SET CHC_Estatus = '' WHERE CHC_Estatus = 'E' AND "
                         "CHC_FolioCheque IN ") +
              delDia,
          {d}},
         {QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'C' WHERE CHE_Estatus = 'E' AND CHE_Folio IN ") + delDia,
          {d}},
         {QStringLiteral("DELETE FROM CXP_ChequesEntProv WHERE CHP_Fecha = ?"), {d}}});

    const QList<qint32> folios = foliosDe(renglones);
    // This has to follow the undo above: before it, the cheques kept on the day would still be 'E'
    // and would be refused. If the check stops the save, the rollback also restores the undone
    // rows and the day stays as it was stored.
    const QList<qint32> quitados =
        quitadosDe(cnn,
                   QStringLiteral("CHE_Estatus = 'C' AND EXISTS (SELECT 1 FROM CXP_ChequesEntCaja WHERE "
                                  "CHC_FolioCheque = CHE_Folio AND CHC_Estatus = '')"),
                   folios);
    if (!quitados.isEmpty())
        throw AltoEntrega{QStringLiteral("Ya no están en caja los cheques: ") + foliosEntrega(quitados) +
                              QStringLiteral(" (se entregaron en otro día o se canceló su listado). Se quitaron de la "
                                             "lista; revísela y grábela de nuevo."),
                          QStringLiteral("fg"), quitados};
    // A day emptied of its cheques is only undone: they are back at the cashier.
    if (folios.isEmpty()) return;
    // Three things move together: the cheque becomes 'E', the day receives its copy, and the
    // cheque's row on the cashier list becomes 'E', which is what later prevents that list from
    // being cancelled. The condition CHC_Estatus = '' spares the 'B' rows the same cheque may have
    // on lists cancelled earlier.
    cnn.executeBatch(
        db::SentenciasEnLista(cnn, QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'E' WHERE %1"),
                              QStringLiteral("CHE_Folio"), folios) +
        db::SentenciasEnLista(
            cnn,
            QStringLiteral("INSERT INTO CXP_ChequesEntProv (CHP_Fecha, CHP_FolioCheque, CHP_TipoPoliza, "
                           "CHP_NoPoliza, CHP_FechaPoliza, CHP_Beneficiario, CHP_Importe, CHP_Estatus) SELECT ?, "
                           "CHE_Folio, CHE_TipoPoliza, CHE_NoPoliza, CHE_Fecha, CHE_Beneficiario, CHE_Total, '' "
                           "FROM CXP_Cheques WHERE %1"),
            QStringLiteral("CHE_Folio"), folios, {d}) +
        db::SentenciasEnLista(
            cnn, QStringLiteral("UPDATE CXP_ChequesEntCaja SET CHC_Estatus = 'E' WHERE CHC_Estatus = '' AND %1"),
            QStringLiteral("CHC_FolioCheque"), folios));
}

// Runs a save or cancel in one transaction behind the lock; a stop or a failure rolls it back
// (the stop's message is kept in `e`, a failure is thrown on).
template <typename F> void enTransaccionEntrega(db::Connection& cnn, Escritura& e, F&& trabajo)
{
    db::Transaccion transaccion(cnn);
    try {
        // Taken before the work reads anything: a state read ahead of the lock could change before
        // it is written.
        bloqueaEntregas(cnn);
        // A plain return inside the work is not a stop: the commit still follows. Work that gives
        // up early must therefore do so before its first write, as GuardaLista and
        // CancelaListaGuardada do. To undo writes it has to throw.
        trabajo();
        transaccion.commit();
    } catch (const AltoEntrega& alto) {
        transaccion.rollback();
        e.estado = Escritura::Estado::Rechazada;
        e.rechazo = alto.mensaje;
        e.quitados = alto.quitados;
    }
}

} // namespace

const DiferenciasEntrega& DiferenciasDe(Entrega entrega)
{
    // The numerada flag separates the two procedures. In Graba it asks for a folio, refuses a
    // cancelled list, chooses GuardaLista over GuardaDia and prints after saving; in Imprime it
    // adds the folio line and the signature.
    static const DiferenciasEntrega caja{.ventana = QStringLiteral("frmChequesEntregaCaja"),
                                         .titulo = QStringLiteral("Cheques entregados a caja"),
                                         .atajoPendientes = QStringLiteral("Cheques genera&dos:"),
                                         .tituloImpresion = QStringLiteral("Listado de Cheques entregados a Caja el "),
                                         .exito =
                                             QStringLiteral("Listado de cheques entregados a caja guardado con éxito."),
                                         .bitacora = GLOBALES::bitacora::RelacionChequesCaja,
                                         .numerada = true};
    static const DiferenciasEntrega proveedor{
        .ventana = QStringLiteral("frmChequesEntregaProv"),
        .titulo = QStringLiteral("Cheques entregados al proveedor"),
        .atajoPendientes = QStringLiteral("Cheques &caja:"),
        .tituloImpresion = QStringLiteral("Listado de Cheques entregados a Proveedores el "),
        .exito = QStringLiteral("Listado de cheques entregados a Proveedores guardado con éxito."),
        .bitacora = GLOBALES::bitacora::ChequesEntregadosProveedor};
    // Both tables are static, so the reference stays valid for the whole run and callers may keep
    // it.
    return entrega == Entrega::Caja ? caja : proveedor;
}

// The order of the six cells is an agreement with DeCeldas, which reads them back by position; a
// column changed here has to change there. An invalid date becomes an empty cell.
QStringList Celdas(const Renglon& r)
{
    return {QString::number(r.folio),
            r.tipo,
            QString::number(r.numero),
            r.fecha.isValid() ? r.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(),
            r.beneficiario,
            printmask::formatoNumero(r.importe, u"#,###,###,###.#0")};
}

Renglon DeCeldas(const QStringList& celdas)
{
    Renglon r;
    r.folio = numeroEntrega(celdas.value(0));
    // A row without a usable folio, such as a blank grid row, becomes a default Renglon and its
    // other cells are not read.
    if (r.folio <= 0) return {};
    r.tipo = celdas.value(1).trimmed();
    r.numero = numeroEntrega(celdas.value(2));
    r.fecha = TextosSolicitud::LeeFecha(celdas.value(3));
    r.beneficiario = celdas.value(4).trimmed();
    // The thousands commas are removed before parsing, so "1,234.50" is read as 1234.50. Text that
    // is not a number gives the default Decimal and the row is still returned.
    r.importe = Decimal::parse(QString(celdas.value(5)).remove(u',').trimmed()).value_or(Decimal());
    return r;
}

Decimal Total(const QList<Renglon>& renglones)
{
    return Suma(renglones, &Renglon::importe);
}

QString TextoTotal(const Decimal& total)
{
    return printmask::formatoNumero(total, u"###,###,##0.00");
}

// Offers what a new cashier list can take. It asks for the same state 'G' that escribeListaCaja
// demands, so a cheque offered here is refused later only if its state changed in between.
QList<Renglon> CargaChequesGenerados(db::Connection& cnn, const Filtro& f)
{
    QString sql =
        QStringLiteral("SELECT C.CHE_Folio, C.CHE_TipoPoliza, C.CHE_NoPoliza, C.CHE_Fecha, C.CHE_Beneficiario, "
                       "C.CHE_Total FROM CXP_Cheques C WHERE C.CHE_Estatus = 'G'");
    QVariantList valores;
    condicionesEntrega(f, QStringLiteral("C.CHE_TipoPoliza"), QStringLiteral("C.CHE_NoPoliza"),
                       QStringLiteral("C.CHE_Beneficiario"), sql, valores);
    return renglonesEntrega(cnn.execute(sql + QStringLiteral(" ORDER BY C.CHE_Folio"), valores));
}

// Offers what can be delivered. Both states are needed: the list row must be neither delivered nor
// cancelled, and the cheque itself must be at the cashier. Type, policy number, payee and amount
// come from the copy kept on the list, and the date from the cheque.
QList<Renglon> CargaCheques(db::Connection& cnn, const Filtro& f)
{
    QString sql =
        QStringLiteral("SELECT CC.CHC_FolioCheque, CC.CHC_TipoPoliza, CC.CHC_NoPoliza, C.CHE_Fecha, "
                       "CC.CHC_Beneficiario, CC.CHC_Importe FROM CXP_ChequesEntCaja CC INNER JOIN CXP_Cheques C "
                       "ON CC.CHC_FolioCheque = C.CHE_Folio WHERE CC.CHC_Estatus = '' AND C.CHE_Estatus = 'C'");
    QVariantList valores;
    condicionesEntrega(f, QStringLiteral("CC.CHC_TipoPoliza"), QStringLiteral("CC.CHC_NoPoliza"),
                       QStringLiteral("CC.CHC_Beneficiario"), sql, valores);
    return renglonesEntrega(cnn.execute(sql + QStringLiteral(" ORDER BY CC.CHC_FolioCheque"), valores));
}

// With no lists the result is 0, so the next number is 1. Cancelled lists keep their rows and
// therefore count, which keeps their numbers from being used again. The highest folio plus one is
// sure to be free only when read behind the lock, as GuardaLista does.
qint32 BuscaUltimo(db::Connection& cnn)
{
    return MenuModulo::NzLargo(
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(CHC_Folio), 0) FROM CXP_ChequesEntCaja")).value(0));
}

std::optional<Lista> LeeLista(db::Connection& cnn, qint32 folio)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT CHC_Fecha, CHC_Estatus FROM CXP_ChequesEntCaja WHERE CHC_Folio = ? "
                                   "ORDER BY CHC_FolioCheque"),
                    {folio});
    if (rs.eof()) return std::nullopt;
    Lista l;
    // A list has no header of its own: date and state are repeated on its rows, so the first one
    // answers for the whole list. That holds for the cancelled state because a cancel turns all
    // the rows of the folio to 'B' at once.
    l.fecha = MenuModulo::NzFecha(rs.value(0)).date();
    l.cancelada = MenuModulo::NzTexto(rs.value(1)).trimmed() == u"B";
    l.renglones =
        renglonesEntrega(cnn.execute(QStringLiteral("SELECT CHC_FolioCheque, CHC_TipoPoliza, CHC_NoPoliza, "
                                                    "CHC_FechaPoliza, CHC_Beneficiario, CHC_Importe FROM "
                                                    "CXP_ChequesEntCaja WHERE CHC_Folio = ? ORDER BY CHC_FolioCheque"),
                                     {folio}));
    return l;
}

// An empty result means that nothing is stored for the day. A day saved without cheques looks the
// same, since escribeDia deletes its rows and inserts none.
QList<Renglon> LeeDia(db::Connection& cnn, const QDate& dia)
{
    return renglonesEntrega(
        cnn.execute(QStringLiteral("SELECT CHP_FolioCheque, CHP_TipoPoliza, CHP_NoPoliza, CHP_FechaPoliza, "
                                   "CHP_Beneficiario, CHP_Importe FROM CXP_ChequesEntProv WHERE CHP_Fecha = ? "
                                   "ORDER BY CHP_FolioCheque"),
                    {diaEntrega(dia)}));
}

Escritura GuardaLista(db::Connection& cnn, qint32 folio, const QDate& fecha, const QList<Renglon>& renglones,
                      bool mostrada, const QString& total)
{
    Escritura e;
    e.folio = folio;
    enTransaccionEntrega(cnn, e, [&] {
        // Asked behind the lock, so no other save can take the number between this answer and the
        // insert.
        const bool existe =
            !cnn.execute(QStringLiteral("SELECT 1 FROM CXP_ChequesEntCaja WHERE CHC_Folio = ?"), {folio}).eof();
        // A stored list is not rewritten. The return commits with nothing changed, and Graba goes
        // on to print the list as it is stored.
        if (existe && mostrada) {
            e.estado = Escritura::Estado::YaGuardada;
            return;
        }
        if (existe) {
            // Another workstation stored this number after the window proposed it.
            e.folio = BuscaUltimo(cnn) + 1;
            e.aviso = QStringLiteral("El folio ") + QString::number(folio) +
                      QStringLiteral(" ya ha sido utilizado por otro listado. El listado se guardó con el folio: ") +
                      QString::number(e.folio);
        }
        escribeListaCaja(cnn, e.folio, fecha, renglones);
        // Logged inside the transaction and after the rows, so a refused list leaves no line. The
        // action codes used here are 1 for a new document, 2 for a cancel and 3 for a day saved
        // again.
        GLOBALES::RecordTrace(cnn, DiferenciasDe(Entrega::Caja).bitacora, 1,
                              QStringLiteral("Listado de Cheque No.: ") + QString::number(e.folio) +
                                  QStringLiteral(" Total: ") + total);
    });
    return e;
}

Escritura GuardaDia(db::Connection& cnn, const QDate& dia, const QList<Renglon>& renglones, const QString& total)
{
    Escritura e;
    enTransaccionEntrega(cnn, e, [&] {
        // Must be read before escribeDia, which deletes and inserts the day's rows; afterwards the
        // answer would no longer tell a first save from a repeated one.
        const bool nuevo =
            cnn.execute(QStringLiteral("SELECT 1 FROM CXP_ChequesEntProv WHERE CHP_Fecha = ?"), {diaEntrega(dia)})
                .eof();
        escribeDia(cnn, dia, renglones);
        GLOBALES::RecordTrace(cnn, DiferenciasDe(Entrega::Proveedor).bitacora, nuevo ? 1 : 3,
                              QStringLiteral("Cheques entregados al proveedor: ") +
                                  dia.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" Total: ") + total);
    });
    return e;
}

Cancelacion CancelaListaGuardada(db::Connection& cnn, qint32 folio, const QString& total)
{
    // Stays Cancelada only if the work runs to its end; each early return sets its own result
    // first, before anything is written.
    Cancelacion resultado = Cancelacion::Cancelada;
    Escritura e;
    enTransaccionEntrega(cnn, e, [&] {
        db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT CHC_Estatus FROM CXP_ChequesEntCaja WHERE CHC_Folio = ?"), {folio});
        if (rs.eof()) {
            resultado = Cancelacion::SinLista;
            return;
        }
        bool viva = false;
        for (; !rs.eof(); rs.moveNext()) {
            const QString estatus = MenuModulo::NzTexto(rs.value(0)).trimmed();
            // One delivered cheque blocks the whole list: none of the others goes back to
            // generated.
            if (estatus == u"E") {
                resultado = Cancelacion::ConEntregados;
                return;
            }
            // One row that is not 'B' is enough to call the list live.
            viva = viva || estatus != u"B";
        }
        if (!viva) {
            resultado = Cancelacion::YaCancelada;
            return;
        }
        // The cheques stored on the list return to generated, whatever the window shows.
        cnn.execute(QStringLiteral("UPDATE CXP_Cheques SET CHE_Estatus = 'G' WHERE CHE_Estatus = 'C' AND CHE_Folio IN "
                                   "(SELECT CHC_FolioCheque FROM CXP_ChequesEntCaja WHERE CHC_Folio = ? AND "
                                   "CHC_Estatus = '')"),
                    {folio});
        // Comes after the cheques' update, which finds them through rows still at ''. In the
        // opposite order it would find none, and the cheques would remain 'C' with no live list to
        // deliver them from.
        cnn.execute(QStringLiteral("UPDATE CXP_ChequesEntCaja SET CHC_Estatus = 'B' WHERE CHC_Folio = ?"), {folio});
        GLOBALES::RecordTrace(cnn, DiferenciasDe(Entrega::Caja).bitacora, 2,
                              QStringLiteral("Listado Cheques No.: ") + QString::number(folio) +
                                  QStringLiteral(" Total: ") + total);
    });
    return resultado;
}

Resultado Graba(db::Connection& cnn, const Captura& c, PrinterControl& imp)
{
    Resultado r;
    const Entrega e = c.entrega;
    const DiferenciasEntrega& d = DiferenciasDe(e);
    const qint32 folio = numeroEntrega(c.folio);
    // Shows the message, notes the box for the focus and returns a copy of r as it stands, so
    // anything else the caller needs must be put in r beforehand.
    const auto rechaza = [&](const QString& texto, const QString& foco) {
        informaEntrega(texto, e);
        r.foco = foco;
        return r;
    };
    if (d.numerada && folio <= 0) return rechaza(QStringLiteral("Debe indicar el folio."), QStringLiteral("txtFolio"));
    const QDate fecha = TextosSolicitud::LeeFecha(c.fecha);
    if (!fecha.isValid())
        return rechaza(d.numerada ? QStringLiteral("Debe indicar la fecha de la entrega de los cheques a caja.")
                                  : QStringLiteral("Debe indicar la fecha de la entrega de los cheques al proveedor."),
                       QStringLiteral("txtFecha"));
    // Blank grid rows have no folio and are dropped here, so the save and its checks see only real
    // cheques.
    QList<Renglon> renglones;
    for (const Renglon& x : c.renglones)
        if (x.folio > 0) renglones << x;
    // Read from the window's total, not added up from the rows. It serves just for the zero check
    // below; the log receives the text as shown.
    const Decimal total = Decimal::parse(QString(c.total).remove(u',').trimmed()).value_or(Decimal());
    // A stored delivery day whose every cheque was taken off is saved empty: its cheques go back
    // to the cashier. Only a new list needs a cheque.
    const bool diaVaciado =
        !d.numerada && renglones.isEmpty() &&
        !cnn.execute(QStringLiteral("SELECT 1 FROM CXP_ChequesEntProv WHERE CHP_Fecha = ?"), {diaEntrega(fecha)}).eof();
    // Rows whose total is zero are refused as well. An emptied stored day passes whatever total
    // the window shows.
    if ((total.isZero() || renglones.isEmpty()) && !diaVaciado)
        return rechaza(QStringLiteral("Debe seleccionar por lo menos un cheque."), QStringLiteral("fg"));
    if (d.numerada && c.cancelada)
        return rechaza(QStringLiteral("El listado de cheques entregados a caja está cancelado."),
                       QStringLiteral("txtFolio"));

    Escritura w;
    try {
        w = d.numerada ? GuardaLista(cnn, folio, fecha, renglones, c.mostrada, c.total)
                       : GuardaDia(cnn, fecha, renglones, c.total);
    } catch (const std::exception& ex) {
        // Ends here without hecho being set and without printing.
        GLOBALES::ManejaErrorADO(ex);
        return r;
    }
    if (w.estado == Escritura::Estado::Rechazada) {
        // Set before rechaza, because the copy it returns is taken at that point.
        r.quitados = w.quitados;
        return rechaza(w.rechazo, QStringLiteral("fg"));
    }
    r.folio = w.folio;
    // Also true for a stored list that was just shown: nothing was written, but its printing
    // counts as done.
    r.hecho = true;
    // The list is read again after the commit, so the paper carries the folio really used and the
    // payees and amounts as stored, not the grid's. If another workstation has cancelled it by
    // then, it prints with the cancelled mark. Delivery days are not printed from here.
    if (d.numerada)
        if (const std::optional<Lista> l = LeeLista(cnn, w.folio))
            Imprime(imp, e, w.folio, l->fecha, l->cancelada, l->renglones);
    // A shown list is only printed again.
    if (w.estado == Escritura::Estado::Escrita)
        informaEntrega(w.aviso.isEmpty() ? d.exito : d.exito + QStringLiteral("\r") + w.aviso, e);
    return r;
}

bool CancelaLista(db::Connection& cnn, qint32 folio, const QString& total)
{
    const Entrega e = Entrega::Caja;
    const QString titulo = DiferenciasDe(e).titulo;
    // Both questions have No as their default button and are asked before the transaction begins,
    // so the lock is not held while a dialog waits for an answer.
    if (MsgBox(QStringLiteral("¿Está seguro que desea cancelar el listado de Cheques para Caja?"),
               vbYesNo | vbQuestion | vbDefaultButton2, titulo) != vbYes)
        return false;
    if (MsgBox(QStringLiteral("Sí cancela el listado de Cheques ya no podrá recuperarlo, ¿Aun así desea cancelarlo?"),
               vbYesNo | vbQuestion | vbDefaultButton2, titulo) != vbYes)
        return false;
    Cancelacion c = Cancelacion::SinLista;
    try {
        c = CancelaListaGuardada(cnn, folio, total);
    } catch (const std::exception& ex) {
        GLOBALES::ManejaErrorADO(ex);
        return false;
    }
    if (c == Cancelacion::ConEntregados)
        informaEntrega(QStringLiteral("No puede cancelar el listado de Cheques porque alguno ya fue entregado."), e);
    // A folio without a list and a list already cancelled end here with no message; a list with
    // delivered cheques has just shown its own.
    if (c != Cancelacion::Cancelada) return false;
    informaEntrega(
        QStringLiteral("Listado de Cheques cancelado con éxito.\r\rDebe hacer la lista de nuevo para entregar a caja."),
        e);
    return true;
}

void Imprime(PrinterControl& imp, Entrega entrega, qint32 folio, const QDate& fecha, bool cancelada,
             const QList<Renglon>& renglones)
{
    const DiferenciasEntrega& d = DiferenciasDe(entrega);
    ReportesCompras::detalle::Encabezado e;
    e.titulo = d.tituloImpresion;
    e.alineacion = 0;
    // Start and end are the same day: the heading speaks of a single date.
    e.desde = e.hasta = fecha;
    e.diaHora = false;
    // 2 blanks and 121 dashes make 123 positions, the full width of a detail line.
    const QString raya = QStringLiteral("  ") + QString(121, u'-');
    if (d.numerada)
        e.lineas << QStringLiteral("  Folio: ") + QString::number(folio) +
                        (cancelada ? QStringLiteral("  * * CANCELADO * *") : QString());
    e.lineas << raya
             << QStringLiteral("  Folio   Tipo No. Poliza  Fecha        Beneficiario") + Blancos(57) +
                    QStringLiteral("Importe  ")
             << raya << QStringLiteral(" ");
    ReportesCompras::detalle::IniciaTrabajo(imp, e);

    // The widths add up to 109 positions before the amount: 7 for the folio, 4 + 2 for the type, 4
    // + 5 for the policy, 5 + 10 for the date, 3 + 67 for the payee and 2 blanks. The amount takes
    // 14 more, 123 in all. The rule above the total and the total's own mask start from the same
    // 109, so a changed width must be carried to them and to the column titles.
    const QString mascara = QStringLiteral("  #####") + Blancos(4) + Campo(2) + Blancos(4) + QStringLiteral("#####") +
                            Blancos(5) + Campo(10) + Blancos(3) + Campo(67) + Blancos(2) +
                            QStringLiteral("###,###,###.00");
    Decimal suma;
    int cuantos = 0;
    for (const Renglon& r : renglones) {
        // Checked here as well because a caller may pass the grid's rows with blank ones among
        // them; they are neither printed nor counted.
        if (r.folio <= 0) continue;
        imp.ImprimeUsing(mascara, r.folio, r.tipo, r.numero,
                         r.fecha.isValid() ? r.fecha.toString(QStringLiteral("dd/MM/yyyy")) : QString(), r.beneficiario,
                         r.importe);
        // The printed total is the sum of the printed rows, independent of the total shown in the
        // window.
        suma += r.importe;
        ++cuantos;
    }
    imp.ImprimeLinea(Blancos(109) + QString(14, u'-'));
    // 95 + 12 + 2 gives the 109 positions that put the total under the amounts.
    imp.ImprimeUsing(Blancos(95) + Campo(12) + Blancos(2) + QStringLiteral("###,###,###.00"), QStringLiteral("Total"),
                     suma);
    imp.ImprimeLinea(QString());
    imp.ImprimeLinea(QStringLiteral("  Cheques entregados: ") + QString::number(cuantos));
    if (d.numerada) {
        imp.ImprimeLinea(QString());
        imp.ImprimeLinea(QString());
        // The signature line covers positions 27 to 46 and the 7 letters below start at 34, which
        // centres them under it.
        imp.ImprimeLinea(Blancos(27) + QString(20, u'-'));
        imp.ImprimeLinea(Blancos(34) + QStringLiteral("Recibió"));
    }
    imp.FinReporte();
}

} // namespace talvero::EntregaCheques
