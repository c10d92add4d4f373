// The entry check of the payment grids.
#include "payables/pagos_revision.h"

#include "accounting/facturaspago.h"
#include "accounting/importesentrada.h"

#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <algorithm>
#include <optional>

namespace talvero::PagosRevision {

namespace {

// The position in this array is the document kind less one: TipoDocumento answers index + 1 and
// TextoTipo reads index - 1, so "OC Ant." is kind 3. Kinds 3 and 4 carry a year, and each stands
// two places after its counterpart of the year, which VigenciaDocumentos::Mensaje uses. Reordering
// the texts would change the kinds compared with the stored rows.
const QString kTipos[] = {QStringLiteral("Orden de Compra"), QStringLiteral("Recibo Oficial"),
                          QStringLiteral("OC Ant."), QStringLiteral("RO Ant.")};

QString fechaCorta(const QVariant& v)
{
    return MenuModulo::NzFecha(v).date().toString(QStringLiteral("dd/MM/yyyy"));
}

// A whole number typed as digits only; nullopt for anything else.
std::optional<qint32> folioNumerico(const QString& texto)
{
    const QString t = texto.trimmed();
    // Nine digits is the longest text that surely fits a qint32 (999999999), so the conversion
    // below cannot overflow. Empty text is no number either, and a sign or a dash fails the digit
    // test, so "45-2" must be split before it comes here.
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit()) return std::nullopt;
    return t.toInt();
}

// What a lookup found, or why it refused.
struct Hallado {
    // Three outcomes share this struct. With existe false the folio names nothing; with existe
    // true and a rechazo the document is there but may not be paid; with existe true and no
    // rechazo the remaining fields are filled. RevisionCelda::folio tests them in that order.
    bool existe = false;
    QString rechazo; // refused keeping the text, with this message
    QString nombre, cta, referencia;
    // The amount the row will show. For a delivery it is the delivery's total, and for a chain
    // payment enCadenaViva replaces it with the chain's.
    Decimal importe;
};

Hallado rechazo(const QString& mensaje)
{
    // A refusal counts as found, otherwise folio() would answer that the folio does not exist and
    // this message would be lost.
    Hallado h;
    h.existe = true;
    h.rechazo = mensaje;
    return h;
}

const QString kOCNoProveedor = QStringLiteral("La Orden de Compra indicada no pertenece al proveedor, Verifique...");
const QString kRONoProveedor = QStringLiteral("El Recibo Oficial indicado no pertenece al proveedor, Verifique...");
const QString kOCTieneParcialidades = QStringLiteral("La Orden de Compra indicada tiene parcialidades, Verifique...");

bool otroProveedor(const Diferencias& d, const ContextoRevision& c, const QString& cuenta)
{
    // Only members with pruebaProveedor compare the accounts; for the others a row may belong to
    // any supplier. Both sides are trimmed, so padding in a stored account does not make it
    // another supplier.
    return d.pruebaProveedor && c.cuentaProveedor.trimmed() != cuenta.trimmed();
}

Hallado hallado(const QVariant& nombre, const QString& cuenta, const Decimal& importe, const QString& referencia)
{
    // The referencia given here is the folio under which the document is stored, which for a
    // receipt can differ from the reference typed in the Folio cell.
    Hallado h;
    h.existe = true;
    h.nombre = MenuModulo::NzTexto(nombre).trimmed();
    h.cta = cuenta;
    h.importe = importe;
    h.referencia = referencia;
    return h;
}

// A receipt found (this year's or an earlier one): the supplier test, then its amount, the lines
// less the withholdings, with its VAT where the member adds it.
Hallado halladoRecibo(const Diferencias& d, const ContextoRevision& c, const db::Recordset& rs, int folio, int nombre,
                      int cuenta, int iva, int lineas, int ret)
{
    // The column positions come as parameters because the two receipt queries order their columns
    // differently. With lines of 1,000.00, withholdings of 100.00 and VAT of 160.00, the amount is
    // 900.00, or 1,060.00 for a member with ivaRecibos.
    const QString cta = MenuModulo::NzTexto(rs.value(cuenta));
    if (otroProveedor(d, c, cta)) return rechazo(kRONoProveedor);
    Decimal importe = MenuModulo::NzDecimal(rs.value(lineas)) - MenuModulo::NzDecimal(rs.value(ret));
    if (d.ivaRecibos) importe += MenuModulo::NzDecimal(rs.value(iva));
    return hallado(rs.value(nombre), cta, importe, QString::number(MenuModulo::NzLargo(rs.value(folio))));
}

// Whether this database carried the document over to the prior-year debts (or is carrying it):
// from then on it is paid as "OC Ant." / "RO Ant.", never again as a document of the year.
bool traspasadoAADEFAS(int tipoDoc, qint32 folio)
{
    return !gCnn.execute(QStringLiteral("SELECT 1 FROM CXP_ADEFASTraspasos WHERE TRA_TipoDoc = ? AND TRA_Folio = ?"),
                         {tipoDoc, folio})
                .eof();
}

Hallado buscaOrden(const Diferencias& d, const ContextoRevision& c, const QString& folio, bool parciales)
{
    // With deliveries allowed, "45-2" splits into order 45 and delivery 2. Without them the whole
    // text goes to folioNumerico, which rejects the dash, so the folio is answered as not found.
    QString textoOrden = folio;
    std::optional<qint32> parcialidad;
    const qsizetype guion = folio.indexOf(u'-');
    if (parciales && guion >= 0) {
        textoOrden = folio.left(guion);
        parcialidad = folioNumerico(folio.mid(guion + 1));
        // folioNumerico gives no negatives, so -1 stands for a delivery part that cannot be read.
        // Leaving it empty would make "45-x" look like the whole of order 45 and offer its full
        // amount.
        if (!parcialidad) parcialidad = -1; // a number that names no delivery
    }
    const std::optional<qint32> orden = folioNumerico(textoOrden);
    if (!orden) return {};
    // The inner joins mean that an order without lines or without its supplier's row gives nothing
    // and is answered as not found. Grouping by the header's columns leaves one row with the sum
    // of the lines.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT OC.SMSC_FolioORC, P.PRO_Nombre, OC.ORDC_EstatusC, P.PRO_CuentaContab, "
                       "SUM(OD.ORDC_Total) AS Importe FROM COM_OrdenCOMPRA OC INNER JOIN COM_OrdenCOMPRAD OD ON "
                       "OC.SMSC_FolioORC = OD.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON OC.PRO_Clave = "
                       "P.PRO_Clave WHERE OC.SMSC_FolioORC = ? GROUP BY OC.SMSC_FolioORC, P.PRO_Nombre, "
                       "OC.ORDC_EstatusC, P.PRO_CuentaContab"),
        {*orden});
    if (rs.eof()) return {};
    // Cancellation and carry-over are tested before the supplier, so the user is told the more
    // basic reason first.
    if (MenuModulo::NzTexto(rs.value(2)).trimmed() == u"C")
        return rechazo(QStringLiteral("La Orden de Compra esta cancelada, Verifique..."));
    if (traspasadoAADEFAS(1, *orden))
        return rechazo(
            QStringLiteral("La Orden de Compra fue traspasada a ADEFAS, páguela como OC Ant., Verifique..."));
    const QString cuenta = MenuModulo::NzTexto(rs.value(3));
    if (otroProveedor(d, c, cuenta)) return rechazo(kOCNoProveedor);
    // A received order pays what its receipts' postings credited the supplier (their discounts
    // and expenses included), not its own lines' total: the supplier's account then nets to zero.
    const std::optional<Decimal> adeudo = Polizas::AdeudoDeOrden(gCnn, *orden);
    // Where AdeudoDeOrden gives no figure, the sum of the order's own lines is used.
    Hallado h = hallado(rs.value(1), cuenta, adeudo.value_or(MenuModulo::NzDecimal(rs.value(4))),
                        QString::number(MenuModulo::NzLargo(rs.value(0))));
    // Members without deliveries stop here and take the whole order, whether or not it was split.
    if (!parciales) return h;
    QList<QPair<qint32, Decimal>> entregas;
    for (db::Recordset p = gCnn.execute(QStringLiteral("SELECT OCP_Parcialidad, OCP_Total FROM "
                                                       "COM_OrdenCompraParcialidades WHERE OCP_Folio = ?"),
                                        {*orden});
         !p.eof(); p.moveNext())
        entregas.append({MenuModulo::NzLargo(p.value(0)), MenuModulo::NzDecimal(p.value(1))});
    if (parcialidad) {
        if (entregas.isEmpty())
            return rechazo(QStringLiteral("La Orden de Compra indicada no tiene parcialidades, Verifique..."));
        for (const auto& [numero, total] : entregas)
            if (numero == *parcialidad) {
                // Only the amount changes: the reference stays the order's own folio. For "45-2"
                // the row keeps "45-2" as typed, refers to 45 and shows the total of delivery 2.
                h.importe = total;
                return h;
            }
        return rechazo(QStringLiteral("La Parcialidad indicada no existe para está Orden de Compra, Verifique..."));
    }
    // A split order must be paid by its deliveries. The channel queries compare the folio as text,
    // so a payment of "45" would not be seen as clashing with one of "45-2".
    if (!entregas.isEmpty()) return rechazo(kOCTieneParcialidades);
    return h;
}

Hallado buscaRecibo(const Diferencias& d, const ContextoRevision& c, const QString& folio, bool cancelada)
{
    // The member decides which column the typed text is matched with: the numeric reference, which
    // needs digits only, or the alternative one, compared as trimmed text. Only one of two fixed
    // conditions enters the SQL; what was typed is bound as a value.
    QString donde;
    QVariant valor;
    if (d.referenciaNumerica) {
        const std::optional<qint32> numero = folioNumerico(folio);
        if (!numero) return {};
        donde = QStringLiteral("C.SPA_Referencia = ?");
        valor = *numero;
    } else {
        donde = QStringLiteral("TRIM(C.SPA_ReferenciaAlt) = ?");
        valor = folio;
    }
    // A reference a cancelled receipt shares with a live one finds the live one.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT C.SPA_Folio, C.SPA_Nombre, C.SPA_Estatus, C.SPA_CuentaProv, C.SPA_ImporteIVA, "
                       "(SELECT SUM(D.SPD_ImporteActual) FROM COM_CorviReciboSolicPagoD D WHERE D.SPA_Folio = "
                       "C.SPA_Folio) AS Lineas, (SELECT COALESCE(SUM(R.SPA_Importe), 0) FROM "
                       "COM_CorviReciboSolicPagoRet R WHERE R.SPA_Folio = C.SPA_Folio) AS Ret FROM "
                       "COM_CorviReciboSolicPago C WHERE %1 AND EXISTS (SELECT 1 FROM COM_CorviReciboSolicPagoD D "
                       "WHERE D.SPA_Folio = C.SPA_Folio) ORDER BY C.SPA_Estatus, C.SPA_Folio LIMIT 1")
            .arg(donde),
        {valor});
    // The EXISTS in the query leaves out receipts without detail lines, so those too are answered
    // as not found.
    if (rs.eof()) return {};
    // The flag cancelada changes nothing but the wording of the message; busca sets it for the
    // daily lists.
    if (MenuModulo::NzTexto(rs.value(2)).trimmed() == u"B")
        return rechazo(cancelada ? QStringLiteral("El Recibo Oficial esta cancelada, Verifique...")
                                 : QStringLiteral("El Recibo Oficial esta cancelado, Verifique..."));
    // The carry-over marks are kept by the receipt's own folio, so the folio just read is used and
    // not the reference typed.
    if (traspasadoAADEFAS(2, MenuModulo::NzLargo(rs.value(0))))
        return rechazo(QStringLiteral("El Recibo Oficial fue traspasado a ADEFAS, páguelo como RO Ant., Verifique..."));
    // Positions in the query above: folio, name, account, VAT, lines and withholdings. Position 2
    // is the status, already tested, so it is skipped. A column added to the SELECT must be
    // matched here.
    return halladoRecibo(d, c, rs, 0, 1, 3, 4, 5, 6);
}

Hallado buscaOrdenAnterior(const Diferencias& d, const ContextoRevision& c, const QString& folio, int anio)
{
    const qsizetype guion = folio.indexOf(u'-');
    // Deliveries of an earlier year have rows of their own, with name, account and total, so the
    // order's header is not read for them. When the member does not take them, a dash makes the
    // folio unreadable further down and nothing is found.
    if (d.parcialOrdenAnt && guion >= 0) {
        const std::optional<qint32> orden = folioNumerico(folio.left(guion));
        const std::optional<qint32> parcialidad = folioNumerico(folio.mid(guion + 1));
        // Both halves must be numbers: "45-" or "45-x" is answered as not found, unlike in
        // buscaOrden, where such a text gets a message about its delivery.
        if (!orden || !parcialidad) return {};
        db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT OCP_ProvNombre, OCP_CtaProv, OCP_Total FROM CXP_ADEFASOrdenesParcialidades WHERE "
                           "OCP_Anio = ? AND OCP_Folio = ? AND OCP_Parcialidad = ?"),
            {anio, *orden, *parcialidad});
        if (rs.eof()) return {};
        const QString cuenta = MenuModulo::NzTexto(rs.value(1));
        if (otroProveedor(d, c, cuenta)) return rechazo(kOCNoProveedor);
        // The reference is rebuilt from the numbers, so "045-02" becomes "45-2". It keeps the
        // delivery, whereas for an order of the year it holds the order's folio alone.
        return hallado(rs.value(0), cuenta, MenuModulo::NzDecimal(rs.value(2)),
                       QStringLiteral("%1-%2").arg(*orden).arg(*parcialidad));
    }
    const std::optional<qint32> orden = folioNumerico(folio);
    if (!orden) return {};
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT O.OCE_Folio, O.OCE_ProvNombre, O.OCE_CtaProv, SUM(D.OCD_Total) AS Total FROM "
                       "CXP_ADEFASOrdenes O INNER JOIN CXP_ADEFASOrdenesD D ON O.OCE_Anio = D.OCD_Anio AND "
                       "O.OCE_Folio = D.OCD_Folio WHERE O.OCE_Folio = ? AND O.OCE_Anio = ? GROUP BY O.OCE_Folio, "
                       "O.OCE_ProvNombre, O.OCE_CtaProv"),
        {*orden, anio});
    if (rs.eof()) return {};
    const QString cuenta = MenuModulo::NzTexto(rs.value(2));
    // Only members that accept deliveries refuse a split order typed whole; the others take the
    // sum of its lines. This test runs before the supplier's, so for a split order of another
    // supplier its message is the one shown.
    if (d.parcialOrdenAnt &&
        !gCnn.execute(QStringLiteral("SELECT 1 FROM CXP_ADEFASOrdenesParcialidades WHERE OCP_Anio = ? AND "
                                     "OCP_Folio = ?"),
                      {anio, *orden})
             .eof())
        return rechazo(kOCTieneParcialidades);
    if (otroProveedor(d, c, cuenta)) return rechazo(kOCNoProveedor);
    return hallado(rs.value(1), cuenta, MenuModulo::NzDecimal(rs.value(3)),
                   QString::number(MenuModulo::NzLargo(rs.value(0))));
}

Hallado buscaReciboAnterior(const Diferencias& d, const ContextoRevision& c, const QString& folio, int anio)
{
    // The reference is compared as text within the one year, and where several receipts share it
    // the lowest folio is taken. No status or carry-over is tested, since these rows are
    // themselves the carried-over copies. Receipts without lines are left out, as in buscaRecibo.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT R.ROE_Folio, R.ROE_Nombre, R.ROE_CtaProv, R.ROE_ImporteIVA, (SELECT SUM(D.ROD_Importe) "
                       "FROM CXP_ADEFASRecibosD D WHERE D.ROD_Anio = R.ROE_Anio AND D.ROD_Folio = R.ROE_Folio) AS "
                       "Lineas, (SELECT COALESCE(SUM(T.ROR_Importe), 0) FROM CXP_ADEFASRecibosRet T WHERE "
                       "T.ROR_Anio = R.ROE_Anio AND T.ROR_Folio = R.ROE_Folio) AS Ret FROM CXP_ADEFASRecibos R "
                       "WHERE TRIM(R.ROE_Referencia) = ? AND R.ROE_Anio = ? AND EXISTS (SELECT 1 FROM "
                       "CXP_ADEFASRecibosD D WHERE D.ROD_Anio = R.ROE_Anio AND D.ROD_Folio = R.ROE_Folio) ORDER "
                       "BY R.ROE_Folio LIMIT 1"),
        {folio, anio});
    if (rs.eof()) return {};
    return halladoRecibo(d, c, rs, 0, 1, 2, 3, 4, 5);
}

// One channel's branch of the check's statement: the rows of the channel's live payments that
// hold a document of D, as (document, the channel's place, text, number and date of the words,
// folio). The place is bound; D holds the documents' keys.
QString ramaCanal(Canal canal)
{
    // UNION ALL joins the branches, so each must give the same six columns with compatible types.
    // leeOcupacion reads the first two, palabrasCanal the next three, and the query sorts by
    // columns 1, 2 and 6; a new channel must keep to those places.
    switch (canal) {
    case Canal::Cheques:
        return QStringLiteral("SELECT D.n, ?, CHE_TipoPoliza, CHE_NoPoliza, CHE_Fecha, CHE_Folio FROM D INNER JOIN "
                              "CXP_ChequesDet ON CHD_Tipo = D.tipo AND CHD_Anio = D.anio AND CHD_Referencia = D.folio "
                              "INNER JOIN CXP_Cheques ON CHE_Folio = CHD_Folio WHERE CHE_Estatus <> 'B'");
    case Canal::Cadenas:
        // Chains and cash-office lists give no entry type here, so the text is empty and the
        // number shown in the message is the list's own folio.
        return QStringLiteral("SELECT D.n, ?, '', CAP_Folio, CAP_Fecha, CAP_Folio FROM D INNER JOIN "
                              "CXP_CadenaProductivaDet ON CPD_TipoDoc = D.tipo AND CPD_Anio = D.anio AND "
                              "CPD_Referencia = D.folio INNER JOIN CXP_CadenaProductiva ON CAP_Folio = CPD_Folio "
                              "WHERE CAP_Estatus <> 'B'");
    case Canal::CajaPagadora:
        return QStringLiteral("SELECT D.n, ?, '', CAJ_Folio, CAJ_Fecha, CAJ_Folio FROM D INNER JOIN "
                              "CXP_CajaPagadoraDet ON CJD_TipoDoc = D.tipo AND CJD_Anio = D.anio AND CJD_Referencia = "
                              "D.folio INNER JOIN CXP_CajaPagadora ON CAJ_Folio = CJD_Folio WHERE CAJ_Estatus <> 'B'");
    case Canal::PagosCadena:
        return QStringLiteral("SELECT D.n, ?, CPP_TipoPoliza, CPP_NoPoliza, CPP_Fecha, CPP_Folio FROM D INNER JOIN "
                              "CXP_CadenaProductivaPagoDet ON CPPD_Tipo = D.tipo AND CPPD_Anio = D.anio AND "
                              "CPPD_Referencia = D.folio INNER JOIN CXP_CadenaProductivaPago ON CPP_Folio = CPPD_Folio "
                              "WHERE CPP_Estatus <> 'B'");
    default:
        // An empty branch would break the joined SQL, so canalesDeRevision and enOtroCanal keep
        // the daily lists away from here.
        return {}; // the daily lists: their own message, in the check
    }
}

// The branch of the chain payment after the channels: each document of D that no live chain
// lists unpaid.
const QString kFueraDeCadena =
    QStringLiteral("SELECT D.n, ?, '', 0, CAST(NULL AS TIMESTAMP), 0 FROM D WHERE NOT EXISTS (SELECT 1 FROM "
                   "CXP_CadenaProductiva INNER JOIN CXP_CadenaProductivaDet ON CAP_Folio = CPD_Folio "
                   "WHERE CAP_Estatus <> 'B' AND CPD_Estatus <> 'P' AND CPD_TipoDoc = D.tipo "
                   "AND CPD_Anio = D.anio AND CPD_Referencia = D.folio)");

// The channel words of message A from a row of the check's statement.
QString palabrasCanal(Canal canal, const Diferencias& d, const db::Recordset& rs)
{
    const QString numero = QString::number(MenuModulo::NzLargo(rs.value(3)));
    const QString fecha = fechaCorta(rs.value(4));
    // A payment is named by its entry, type and number, then its date; a chain or cash-office list
    // by its folio and date. The wording for the cash office comes from the member's own table.
    switch (canal) {
    case Canal::Cheques:
    case Canal::PagosCadena:
        return QStringLiteral(" Ya fue pagado. ") + MenuModulo::NzTexto(rs.value(2)) + u' ' + numero + u' ' + fecha;
    case Canal::Cadenas:
        return QStringLiteral(" Ya fue subido a cadena productiva: ") + numero + QStringLiteral(" - ") + fecha;
    case Canal::CajaPagadora:
        return d.palabrasCaja + numero + QStringLiteral(" - ") + fecha;
    default:
        return {};
    }
}

// The first document of a list that a channel refuses, and the words of its message A.
struct Ocupacion {
    // Index into the document list given to the query, counted from 0.
    qsizetype indice = -1; // none
    QString palabras;
};

// The first of `documentos` that a live payment of one of `canales` (none a daily list) holds,
// in the documents' order, then the channels', then the folios': for a payment's documents one
// statement instead of one for each document and channel. With `fueraDeCadena` a document no
// live chain lists unpaid is refused too, after the channels. The statements (one for each group
// of documents) and, from their results in the same order, the first refused.
QList<db::Connection::Sentencia> consultaOcupacion(const QList<Canal>& canales, bool fueraDeCadena,
                                                   const QList<DocumentoEnCanal>& documentos)
{
    QStringList ramas;
    QVariantList lugares;
    // The channel's place in the list is bound as a value in its branch, and that same number
    // later selects the words. Branches and places must therefore be added in step.
    for (qsizetype k = 0; k < canales.size(); ++k) {
        ramas << ramaCanal(canales.at(k));
        lugares << int(k);
    }
    if (fueraDeCadena) {
        ramas << kFueraDeCadena;
        // This place lies one past the last channel. It sorts the refusal after those of the
        // channels for the same document, and leeOcupacion knows it by k not being below
        // canales.size().
        lugares << int(canales.size());
    }
    // A member whose exclusions are daily lists has no branch at all. No statement is built, and
    // reading no answers gives no refusal.
    if (ramas.isEmpty()) return {};
    QList<QVariantList> claves;
    for (qsizetype i = 0; i < documentos.size(); ++i) {
        const DocumentoEnCanal& doc = documentos.at(i);
        // The first value is the document's position in the complete list, not in its group, so an
        // answer from any group still points to the right document.
        claves.append({int(i), doc.tipo, doc.anio, doc.folio});
    }
    // The first refused document wins, then the first channel, then the lowest folio. If document
    // 0 is in the third channel and document 1 in the first, document 0 is reported.
    const QString consulta =
        QStringLiteral(") ") + ramas.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(" ORDER BY 1, 2, 6 LIMIT 1");
    QList<db::Connection::Sentencia> sentencias;
    for (const QList<QVariantList>& grupo : db::GruposDeClaves(gCnn, claves)) {
        QVariantList valores;
        const QString marcas = db::MarcasDeGrupo(grupo, valores);
        // Bound values follow the order of the question marks in the text: first the keys of the
        // VALUES list, then one place for each branch. Appending them the other way round would
        // mix keys with places.
        valores += lugares;
        sentencias.append({QStringLiteral("WITH D (n, tipo, anio, folio) AS (VALUES ") + marcas + consulta, valores});
    }
    return sentencias;
}

Ocupacion leeOcupacion(const Diferencias& d, const QList<Canal>& canales, const QList<db::Recordset>& respuestas)
{
    for (const db::Recordset& rs : respuestas) {
        // The groups follow the documents' order, so the first answer with a row holds the
        // earliest refused document and the later answers need not be read.
        if (rs.eof()) continue;
        const qsizetype k = MenuModulo::NzEntero(rs.value(1));
        return {MenuModulo::NzLargo(rs.value(0)), k < canales.size() ? palabrasCanal(canales.at(k), d, rs)
                                                                     : QStringLiteral(" No está en Cadena productiva")};
    }
    return {};
}

Ocupacion ocupacion(const Diferencias& d, const QList<Canal>& canales, bool fueraDeCadena,
                    const QList<DocumentoEnCanal>& documentos)
{
    // The same lists must go to the query and to the reading, because the place numbers in the
    // answers have meaning only against this order of channels.
    return leeOcupacion(d, canales, gCnn.executeBatchAll(consultaOcupacion(canales, fueraDeCadena, documentos)));
}

bool esListaDiaria(Canal canal)
{
    // These four channels have no branch in ramaCanal and no words in palabrasCanal. A new daily
    // list must be named here as well as in ListaDe, or it would be sent to the joined query.
    return canal == Canal::PagoDocumentos || canal == Canal::EjercidoDocumentos || canal == Canal::EjercidoCancela ||
           canal == Canal::PagoCancela;
}

// The first row of a daily list that holds the document (an order by its folio, a receipt by the
// number typed), withdrawn marks left out: its date, name, amount and folio. The table and column
// names come from the lists' own table, never from what was typed.
db::Recordset enListaDiaria(const ListaDiaria& l, int tipo, const QString& folio)
{
    QString donde;
    QVariant valor;
    if (tipo == 1) {
        const std::optional<qint32> numero = folioNumerico(folio);
        // An order folio that is not a number gives a recordset that was not opened, without a
        // query. That is why the callers test isOpen before eof.
        if (!numero) return {};
        donde = QStringLiteral("%1_Folio = ?");
        valor = *numero;
    } else {
        donde = QStringLiteral("TRIM(%1_Referencia) = ?");
        valor = folio;
    }
    // Lists without a withdrawn flag are read in full, so each row in them counts.
    const QString vigente = l.conCancelado ? QStringLiteral("%1_Cancelado = 0 AND ") : QString();
    // The prefix is filled in twice because the condition is put together apart from the SELECT.
    // For an order in the payment list it ends as "PAG_Cancelado = 0 AND PAG_Tipo = ? AND
    // PAG_Folio = ?", oldest date first. The kind and folio stay bound values.
    return gCnn.execute(
        QStringLiteral("SELECT %1_Fecha, %1_Nombre, %1_Importe, %1_Folio FROM %2 WHERE ").arg(l.prefijo, l.tabla) +
            (vigente + QStringLiteral("%1_Tipo = ? AND ") + donde + QStringLiteral(" ORDER BY %1_Fecha"))
                .arg(l.prefijo),
        {tipo, valor});
}

void vaciaCargados(FilaPago& f)
{
    // Clears what the lookup put in the row and leaves kind, year and folio, which belong to the
    // user.
    f.nombre.clear();
    f.importe.clear();
    f.cta.clear();
    f.referencia.clear();
    f.cancelado.clear();
}

bool cargada(const FilaPago& f)
{
    // Any one of these three is enough to show that the row holds a document, and so that dropping
    // it may change the total.
    return !f.nombre.isEmpty() || !f.importe.isEmpty() || !f.referencia.isEmpty();
}

int anioDe(int tipo, const QString& anio)
{
    // Kinds 1 and 2 have year 0 whatever the cell says, so text left in the year cell cannot hide
    // a duplicate or a payment in another channel.
    return tipo == 3 || tipo == 4 ? int(rGenerales::Val(anio.trimmed())) : 0;
}

bool anioValido(const QString& anio)
{
    const QString t = anio.trimmed();
    if (t.isEmpty()) return false;
    const double v = rGenerales::Val(t);
    // Both ends are accepted: 2000 and 2050 pass, 1999 and 2051 do not.
    return v >= 2000 && v <= 2050;
}

} // namespace

const ListaDiaria& ListaDe(Canal canal)
{
    // The lists are static, so the references handed out stay valid while the program runs. The
    // third value says whether the table has a withdrawn flag for enListaDiaria to filter by.
    static const ListaDiaria pago{QStringLiteral("COM_PagoDocumentos"), QStringLiteral("PAG"), true,
                                  QStringLiteral(" Ya fue registrado como pagado el dia ")};
    static const ListaDiaria ejercido{QStringLiteral("COM_EjercidoDocumentos"), QStringLiteral("EJE"), true,
                                      QStringLiteral(" Ya fue registrado como Ejercido el dia ")};
    static const ListaDiaria ejercidoCancela{QStringLiteral("COM_EjercidoDocumentosCancela"), QStringLiteral("CAN"),
                                             false, QStringLiteral(" Ya fue cancelado el dia ")};
    static const ListaDiaria pagoCancela{QStringLiteral("COM_PagoDocumentosCancela"), QStringLiteral("CAN"), false,
                                         QStringLiteral(" Ya fue cancelado el dia ")};
    switch (canal) {
    case Canal::EjercidoDocumentos:
        return ejercido;
    case Canal::EjercidoCancela:
        return ejercidoCancela;
    case Canal::PagoCancela:
        return pagoCancela;
    // Any other channel also ends here and gets the payment list, so callers ask only for a
    // channel that is a daily list.
    default:
        return pago;
    }
}

const Diferencias& DiferenciasDe(MiembroRevision miembro)
{
    // Each member names what it changes of the defaults (Diferencias in pagos_revision.h).
    static const QString cajaMain = QStringLiteral(" Ya fue enviado a caja pagadora : ");
    // The order of exclusion is the order in which the channels are asked, and so decides which
    // message appears when a document is in several. The named fields must stay in the order in
    // which Diferencias declares them, as the language requires.
    static const Diferencias cheques{.exclusion = {Canal::Cheques, Canal::Cadenas, Canal::CajaPagadora},
                                     .pruebaProveedor = true,
                                     .parcialOrden = true,
                                     .parcialOrdenAnt = true,
                                     .ivaRecibos = true,
                                     .palabrasCaja = cajaMain};
    // The only member with limiteCaja, so the only one whose rows are refused by amount.
    static const Diferencias caja{.exclusion = {Canal::CajaPagadora, Canal::Cadenas, Canal::Cheques},
                                  .anioEnDuplicado = true,
                                  .parcialOrden = true,
                                  .limiteCaja = true,
                                  .llenaCta = true,
                                  .palabrasCaja = QStringLiteral(" Ya fue enviado a caja pagadora: ")};
    static const Diferencias cadenas{.exclusion = {Canal::Cadenas, Canal::Cheques, Canal::CajaPagadora},
                                     .anioEnDuplicado = true,
                                     .llenaCta = true,
                                     .palabrasCaja = cajaMain};
    // The chains are not an exclusion here: with enCadenaViva the document must stand unpaid in a
    // live chain. What excludes it is an earlier chain payment, a cheque or a cash-office list.
    static const Diferencias cadenasPagar{.exclusion = {Canal::PagosCadena, Canal::Cheques, Canal::CajaPagadora},
                                          .enCadenaViva = true,
                                          .palabrasCaja = cajaMain};
    // The daily lists have no year and no total, take only kinds 1 and 2, and find receipts by
    // their numeric reference.
    static const Diferencias marcar{.exclusion = {Canal::PagoDocumentos},
                                    .conAnio = false,
                                    .referenciaNumerica = true,
                                    .totaliza = false,
                                    .palabrasCaja = cajaMain,
                                    .listaDiaria = true};
    static const Diferencias ejercido{.exclusion = {Canal::EjercidoDocumentos},
                                      .conAnio = false,
                                      .referenciaNumerica = true,
                                      .totaliza = false,
                                      .palabrasCaja = cajaMain,
                                      .listaDiaria = true};
    // With origen set, the document is looked up among the marks it is being withdrawn from, not
    // among the orders and receipts. The exclusion still refuses one already in the cancellation
    // list.
    static const Diferencias ejercidoCancela{.exclusion = {Canal::EjercidoCancela},
                                             .conAnio = false,
                                             .referenciaNumerica = true,
                                             .totaliza = false,
                                             .palabrasCaja = cajaMain,
                                             .listaDiaria = true,
                                             .origen = Canal::EjercidoDocumentos};
    static const Diferencias pagoCancela{.exclusion = {Canal::PagoCancela},
                                         .conAnio = false,
                                         .referenciaNumerica = true,
                                         .totaliza = false,
                                         .palabrasCaja = cajaMain,
                                         .listaDiaria = true,
                                         .origen = Canal::PagoDocumentos};
    switch (miembro) {
    case MiembroRevision::GeneraCheques:
        return cheques;
    case MiembroRevision::CajaEnviar:
        return caja;
    case MiembroRevision::Cadenas:
        return cadenas;
    case MiembroRevision::CadenasPagar:
        return cadenasPagar;
    case MiembroRevision::MarcarPago:
        return marcar;
    case MiembroRevision::MarcarEjercido:
        return ejercido;
    case MiembroRevision::MarcarEjercidoCancela:
        return ejercidoCancela;
    case MiembroRevision::MarcarPagoCancela:
        return pagoCancela;
    }
    // Reached only by a value outside the enumeration, which is treated as the cheque window.
    return cheques;
}

int TipoDocumento(const QString& texto)
{
    for (int i = 0; i < 4; ++i)
        if (texto == kTipos[i]) return i + 1;
    return 0;
}

QString TextoTipo(int tipo)
{
    return tipo >= 1 && tipo <= 4 ? kTipos[tipo - 1] : QString();
}

QString TipoEscrito(const QString& texto)
{
    const QString t = texto.trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    // A number is read as the kind itself: "3" becomes "OC Ant.". One outside 1 to 4, such as "7",
    // is returned as typed, and the check of the Tipo cell then refuses it.
    if (ok) return TextoTipo(n).isEmpty() ? texto : TextoTipo(n);
    // Ignoring capitals, "ro ant." becomes "RO Ant.", the exact text TipoDocumento needs.
    for (int i = 1; i <= 4; ++i)
        if (TextoTipo(i).compare(t, Qt::CaseInsensitive) == 0) return TextoTipo(i);
    return texto;
}

QString ListaTipos(MiembroRevision miembro)
{
    // The daily lists mark only documents of the year, so they offer the first two kinds.
    if (DiferenciasDe(miembro).listaDiaria) return kTipos[0] + u'|' + kTipos[1];
    return kTipos[0] + u'|' + kTipos[1] + u'|' + kTipos[2] + u'|' + kTipos[3];
}

Decimal ImporteDe(const QString& texto)
{
    return GLOBALES::ValorMoneda(texto);
}

QString FormatoImporte(const Decimal& importe)
{
    return printmask::formatoNumero(importe, QStringLiteral("###,###,##0.00"));
}

QString TotalDe(const QList<FilaPago>& filas)
{
    // Adds the amounts as the rows show them, so the total agrees with the visible cells:
    // "1,500.00" and "250.50" give "1,750.50".
    Decimal total;
    for (const FilaPago& f : filas)
        total += ImporteDe(f.importe);
    return FormatoImporte(total);
}

// The channels a member's own check asks, none a daily list.
QList<Canal> canalesDeRevision(const Diferencias& d)
{
    // Keeps the order of the exclusion list. The constructor of RevisionDocumentos and its Mensaje
    // each call this, and the place numbers agree because both get the same list.
    QList<Canal> canales;
    for (Canal canal : d.exclusion)
        if (!esListaDiaria(canal)) canales << canal;
    return canales;
}

RevisionDocumentos::RevisionDocumentos(MiembroRevision miembro, QList<DocumentoEnCanal> documentos)
    : miembro_(miembro), documentos_(std::move(documentos))
{
    const Diferencias& d = DiferenciasDe(miembro_);
    // The statements are only built here. The caller may send them in a batch with others, but
    // must hand Mensaje their answers alone and in the same order. documentos_ is kept because the
    // answers name a document by its position.
    sentencias_ = consultaOcupacion(canalesDeRevision(d), d.enCadenaViva, documentos_);
}

namespace {

// A refusal of a payment's save naming its document: "Este Documento OC Ant. - 2023 - 45" and
// the words.
QString rechazoDeDocumento(int tipo, int anio, const QString& folio, const QString& palabras)
{
    return QStringLiteral("Este Documento ") + TextoTipo(tipo) +
           (anio > 0 ? QStringLiteral(" - ") + QString::number(anio) : QString()) + QStringLiteral(" - ") + folio +
           palabras + QStringLiteral(", Verifique...");
}

// Where each kind of payable document is stored: its table, a plain column to hold the row by,
// the status that cancels it (none for the carried-over copies, which are never cancelled here),
// how its row is found and whether it can be carried over from here to the prior-year debts.
struct TablaPagable {
    const char* tabla;
    // Read as the first value of the row once it is held. For orders and receipts of the year it
    // is the status that cancelado is compared with.
    const char* columna;
    const char* cancelado;
    const char* condicion;
    // Whether the condition takes the year ahead of the folio; the bound values must follow the
    // same order.
    bool conAnio;
    // The second value read. A count above 0 means that the document was carried over.
    const char* traspaso; // the count of its carry-over marks, empty for the copies
};
const TablaPagable& tablaPagable(int tipo)
{
    // One entry for each kind, in the order of kTipos. The copies of earlier years have an empty
    // cancelling status and no carry-over count, so for them only a missing row stops the payment.
    static const TablaPagable tablas[] = {
        {"COM_OrdenCOMPRA", "ORDC_EstatusC", "C", "SMSC_FolioORC = ?", false,
         "(SELECT COUNT(*) FROM CXP_ADEFASTraspasos T WHERE T.TRA_TipoDoc = 1 AND T.TRA_Folio = "
         "COM_OrdenCOMPRA.SMSC_FolioORC)"},
        {"COM_CorviReciboSolicPago", "SPA_Estatus", "B", "SPA_Folio = ?", false,
         "(SELECT COUNT(*) FROM CXP_ADEFASTraspasos T WHERE T.TRA_TipoDoc = 2 AND T.TRA_Folio = "
         "COM_CorviReciboSolicPago.SPA_Folio)"},
        {"CXP_ADEFASOrdenes", "OCE_ProvNombre", "", "OCE_Anio = ? AND OCE_Folio = ?", true, ""},
        {"CXP_ADEFASRecibos", "ROE_Nombre", "", "ROE_Anio = ? AND ROE_Folio = ?", true, ""},
    };
    // The clamp keeps the index within the table for any number: 0 reads the first entry and 9 the
    // last.
    return tablas[std::clamp(tipo, 1, 4) - 1];
}
// A delivery of an earlier year's order ("45-2") is carried over as a row of its own.
const TablaPagable kEntregaAnterior{"CXP_ADEFASOrdenesParcialidades",
                                    "OCP_ProvNombre",
                                    "",
                                    "OCP_Anio = ? AND OCP_Folio = ? AND OCP_Parcialidad = ?",
                                    true,
                                    ""};

} // namespace

QString RevisionDocumentos::Mensaje(const QList<db::Recordset>& respuestas) const
{
    const Diferencias& d = DiferenciasDe(miembro_);
    const Ocupacion o = leeOcupacion(d, canalesDeRevision(d), respuestas);
    // An index of -1 means that no channel refused. The upper bound keeps a position read from the
    // answer from reaching outside the list. The empty text tells the caller there is nothing to
    // refuse.
    if (o.indice < 0 || o.indice >= documentos_.size()) return {};
    const DocumentoEnCanal& doc = documentos_.at(o.indice);
    return rechazoDeDocumento(doc.tipo, doc.anio, doc.folio, o.palabras);
}

VigenciaDocumentos::VigenciaDocumentos(QList<DocumentoPagado> documentos) : documentos_(std::move(documentos))
{
    for (const DocumentoPagado& doc : documentos_) {
        const FacturasPago::ReferenciaOrden entrega = FacturasPago::LeeReferenciaOrden(doc.folio);
        // Only an earlier year's delivery has a row of its own to hold. A delivery of an order of
        // the year, kind 1 with "45-2", is held through the row of order 45, found by folioDoc.
        const bool deEntrega = doc.tipo == 3 && entrega.conParcialidad;
        const TablaPagable& t = deEntrega ? kEntregaAnterior : tablaPagable(doc.tipo);
        const QString traspaso = QString::fromLatin1(t.traspaso);
        // Each document must add exactly two statements, since Mensaje looks for the answers of
        // document i at 2i and 2i + 1. The literal 0 stands in for the count where there is none,
        // so that the row read has two values for each kind.
        sentencias_ += db::SentenciasDeRetencion(
            QString::fromLatin1(t.tabla),
            {QString::fromLatin1(t.columna), traspaso.isEmpty() ? QStringLiteral("0") : traspaso},
            QString::fromLatin1(t.condicion),
            deEntrega   ? QVariantList{doc.anio, entrega.orden, entrega.parcialidad}
            : t.conAnio ? QVariantList{doc.anio, doc.folioDoc}
                        : QVariantList{doc.folioDoc});
    }
}

QString VigenciaDocumentos::Mensaje(const QList<db::Recordset>& respuestas) const
{
    for (qsizetype i = 0; i < documentos_.size(); ++i) {
        const DocumentoPagado& doc = documentos_.at(i);
        // For an earlier delivery this is the order's entry and not the delivery's. Only the
        // cancelling status is taken from it, and that is empty in both.
        const TablaPagable& t = tablaPagable(doc.tipo);
        // Each document's answers: its hold's, then its row as stored once held.
        const db::Recordset leido = respuestas.value(2 * i + 1);
        // One reason is kept, tested in this order: row gone, cancelled, carried over. A
        // carried-over order of kind 1 is sent to kind 3, "OC Ant.", and a receipt of kind 2 to
        // kind 4, "RO Ant.". The copies have a count of 0 and do not reach that sum.
        QString palabras;
        if (leido.eof())
            palabras = QStringLiteral(" ya no existe");
        else if (*t.cancelado && MenuModulo::NzTexto(leido.value(0)).trimmed() == QLatin1String(t.cancelado))
            palabras = QStringLiteral(" fue cancelado");
        else if (MenuModulo::NzLargo(leido.value(1)) > 0)
            palabras = QStringLiteral(" fue traspasado a ADEFAS, páguelo como ") + TextoTipo(doc.tipo + 2);
        // The first document that changed stops the reading, so the user sees one message even
        // when several changed.
        if (!palabras.isEmpty()) return rechazoDeDocumento(doc.tipo, doc.anio, doc.folio, palabras);
    }
    return {};
}

QString DocumentoCambiado(const QList<DocumentoPagado>& documentos)
{
    if (documentos.isEmpty()) return {};
    // Row locks end with their transaction, so the answer stays true only if this runs in the same
    // transaction that then writes the payment.
    const VigenciaDocumentos vigencia(documentos);
    return vigencia.Mensaje(gCnn.executeBatchAll(vigencia.Sentencias()));
}

QString DocumentoOcupado(MiembroRevision miembro, const QList<DocumentoEnCanal>& documentos)
{
    // For the members of the daily lists this gives an empty text without looking at their tables.
    // Their exclusion is checked cell by cell, in RevisionCelda::enOtroCanal.
    const RevisionDocumentos revision(miembro, documentos);
    return revision.Mensaje(gCnn.executeBatchAll(revision.Sentencias()));
}

namespace {

// A refusal of the check: its message box and whether the cell keeps the typed text.
struct Rechazo {
    QString mensaje;
    int estilo = vbInformation;
    QString titulo;
    // When true the refused text stays in the Folio cell and the row loses the document it had;
    // when false the row is left as it was.
    bool conserva = false;
};

// The document a Folio names: its kind (the daily lists' 1 or 2), its year (kinds 3 and 4) and
// the folio typed.
struct DocumentoTecleado {
    int tipo = 0;
    int anio = 0;
    QString folio;
    QString parteAnio; // " - year" where the document has a year
};

// The check of one cell of a row: what was typed, the row, and the answer it builds.
class RevisionCelda {
public:
    RevisionCelda(const ContextoRevision& c, const Diferencias& d, QList<FilaPago>& filas, int fila,
                  const QString& texto)
        : c_(c), d_(d), filas_(filas), fila_(fila), f_(filas[fila]), texto_(texto)
    {
    }
    ResultadoRevision tipo();
    ResultadoRevision anio();
    ResultadoRevision folio();

private:
    void recalcula();
    void suelta();
    ResultadoRevision rehusa(const Rechazo& rechazo);
    std::optional<Rechazo> duplicado(const DocumentoTecleado& doc) const;
    std::optional<Rechazo> enOtroCanal(const DocumentoTecleado& doc) const;
    Hallado busca(const DocumentoTecleado& doc) const;
    std::optional<Rechazo> enCadenaViva(const DocumentoTecleado& doc, Hallado& h) const;
    void llena(const Hallado& h, int tipo);
    QString inicio() const { return QStringLiteral("Este Documento ") + f_.tipo.trimmed(); }

    const ContextoRevision& c_;
    const Diferencias& d_;
    QList<FilaPago>& filas_;
    const int fila_;
    FilaPago& f_;
    const QString& texto_;
    // Begins as the default answer, the one RevisaCelda gives for a cell without a check. Only a
    // refusal or a new total changes it.
    ResultadoRevision r_;
};

const QString kError = QStringLiteral("ERROR");

void RevisionCelda::recalcula()
{
    // Members without a total leave totalCambiado as it was, so their window has nothing to
    // refresh.
    if (!d_.totaliza) return;
    r_.total = TotalDe(filas_);
    r_.totalCambiado = true;
}

// A row that loses its document.
void RevisionCelda::suelta()
{
    // A row that held no document has added nothing to the total, so there is nothing to clear or
    // add up again.
    if (!cargada(f_)) return;
    vaciaCargados(f_);
    recalcula();
}

ResultadoRevision RevisionCelda::rehusa(const Rechazo& rechazo)
{
    MsgBox(rechazo.mensaje, rechazo.estilo, rechazo.titulo);
    r_.acepta = false;
    r_.conservaTexto = rechazo.conserva;
    // The new folio must not stand beside the old document's name and amount. If the row held
    // folio 45 for 1,000.00 and 46 is refused this way, it shows 46 with no amount and the total
    // falls by 1,000.00.
    if (rechazo.conserva) {
        f_.folio = texto_;
        suelta();
    }
    return r_;
}

ResultadoRevision RevisionCelda::tipo()
{
    const int tipo = TipoDocumento(texto_);
    const bool valido = d_.listaDiaria ? (tipo == 1 || tipo == 2) : tipo != 0;
    if (!valido)
        return rehusa(
            {QStringLiteral("Debe de especificar el tipo del Documento, Verifique..."), vbInformation, kError, false});
    // Choosing the same kind again keeps the loaded document. Another kind makes the folio name a
    // different document, so its name and amount are dropped and the folio must be checked again.
    if (texto_ != f_.tipo) suelta();
    f_.tipo = texto_;
    return r_;
}

ResultadoRevision RevisionCelda::anio()
{
    const int tipo = TipoDocumento(f_.tipo);
    // The year matters only for kinds 3 and 4; with the others any text is accepted, and llena
    // clears it once a document of kind 1 or 2 is found.
    if ((tipo == 3 || tipo == 4) && !anioValido(texto_))
        return rehusa(
            {QStringLiteral("Debe de especificar el año del Documento, Verifique..."), vbInformation, kError, false});
    if (texto_.trimmed() != f_.anio.trimmed()) suelta();
    f_.anio = texto_;
    return r_;
}

ResultadoRevision RevisionCelda::folio()
{
    DocumentoTecleado doc;
    doc.folio = texto_.trimmed();
    if (rGenerales::Val(doc.folio) < 1) {
        // Of all the refusals, only this one asks the window to put the focus back on the grid.
        r_.focoRejilla = true;
        return rehusa(
            {QStringLiteral("Debe de especificar el Folio del Documento, Verifique..."), vbCritical, kError, false});
    }
    doc.tipo = TipoDocumento(f_.tipo);
    // In a daily list whatever is not an order counts as a receipt. duplicado applies the same
    // rule to the other rows, so both sides compare alike.
    if (d_.listaDiaria) doc.tipo = doc.tipo == 1 ? 1 : 2;
    // The year is tested again here because the folio can be entered before the year has been
    // filled in. Without it the lookup would run with a year that names nothing.
    if ((doc.tipo == 3 || doc.tipo == 4) && !anioValido(f_.anio))
        return rehusa(
            {QStringLiteral("Debe de especificar el año del Documento, Verifique..."), vbInformation, kError, false});
    doc.anio = anioDe(doc.tipo, f_.anio);
    doc.parteAnio = doc.anio > 0 ? QStringLiteral(" - ") + QString::number(doc.anio) : QString();

    // The checks go from the grid in memory to the other channels and then to the document itself.
    // The first refusal ends the check, so one message is shown and the later queries are not run.
    if (const std::optional<Rechazo> x = duplicado(doc)) return rehusa(*x);
    if (const std::optional<Rechazo> x = enOtroCanal(doc)) return rehusa(*x);
    Hallado h = busca(doc);
    // Must come before the test of h.rechazo, which is empty for a document not found. The typed
    // text is not kept, and the row stays with what it had.
    if (!h.existe) return rehusa({QStringLiteral("El Folio capturado de no existe."), vbInformation, c_.titulo, false});
    if (!h.rechazo.isEmpty()) return rehusa({h.rechazo, vbInformation, c_.titulo, true});
    // An amount equal to the limit is accepted: with a limit of 2,000.00, 2,000.00 passes and
    // 2,000.01 is refused. The amount compared is that of the document or delivery just found.
    if (d_.limiteCaja && h.importe > Parametros.PAR_LimiteCajaPagadora)
        return rehusa(
            {doc.tipo == 1 || doc.tipo == 3
                 ? QStringLiteral("La Orden de Compra excede el limite de lo que se puede pagar en caja, Verifique...")
                 : QStringLiteral("El Recibo Oficial excede el limite de lo que se puede pagar en caja, Verifique..."),
             vbInformation, c_.titulo, true});
    // Goes after busca and before llena because, when it accepts, it overwrites the figures in h
    // with those of the chain.
    if (const std::optional<Rechazo> x = enCadenaViva(doc, h)) return rehusa(*x);
    llena(h, doc.tipo);
    return r_;
}

// The same document on another row of the grid.
std::optional<Rechazo> RevisionCelda::duplicado(const DocumentoTecleado& doc) const
{
    for (int i = 0; i < filas_.size(); ++i) {
        const FilaPago& o = filas_[i];
        // The row being checked still holds its earlier folio and must not be compared with
        // itself; rows without content are passed over.
        if (i == fila_ || o.vacia()) continue;
        int otroTipo = TipoDocumento(o.tipo);
        if (d_.listaDiaria) otroTipo = otroTipo == 1 ? 1 : 2;
        // Kind, year and trimmed folio must all agree. "OC Ant." 45 of 2023 and 45 of 2024 are two
        // documents, and so are "45" and "45-2".
        if (otroTipo != doc.tipo || anioDe(otroTipo, o.anio) != doc.anio || o.folio.trimmed() != doc.folio) continue;
        return Rechazo{QStringLiteral("Este Documento ") + o.tipo.trimmed() +
                           (d_.anioEnDuplicado ? doc.parteAnio : QString()) + QStringLiteral(" - ") + o.folio +
                           QStringLiteral(" ya esta Registrado, Verifique..."),
                       vbCritical, QStringLiteral("DUPLICADO"), true};
    }
    return std::nullopt;
}

// The document in a live payment channel of the member's exclusion list, in its order.
std::optional<Rechazo> RevisionCelda::enOtroCanal(const DocumentoTecleado& doc) const
{
    for (Canal canal : d_.exclusion) {
        if (esListaDiaria(canal)) {
            const ListaDiaria& l = ListaDe(canal);
            db::Recordset rs = enListaDiaria(l, doc.tipo, doc.folio);
            // The recordset is not open when an order folio is not a number; such a folio is in no
            // list, and busca then answers it.
            if (rs.isOpen() && !rs.eof())
                return Rechazo{inicio() + QStringLiteral(" - ") + doc.folio + l.palabras + fechaCorta(rs.value(0)) +
                                   QStringLiteral(", Verifique..."),
                               vbCritical, QStringLiteral("DUPLICADO"), true};
            continue;
        }
        // One channel is asked at a time, so the search ends at the first that holds the document.
        // The chain condition is passed as false because enCadenaViva tests it later, and can tell
        // a paid document from one that is in no chain.
        const QString palabras = ocupacion(d_, {canal}, false, {{doc.tipo, doc.anio, doc.folio}}).palabras;
        if (!palabras.isEmpty())
            return Rechazo{inicio() + doc.parteAnio + QStringLiteral(" - ") + doc.folio + palabras +
                               QStringLiteral(", Verifique..."),
                           vbInformation, c_.titulo, true};
    }
    return std::nullopt;
}

// The document itself: in the mark list it is withdrawn from, or by its kind.
Hallado RevisionCelda::busca(const DocumentoTecleado& doc) const
{
    // When a mark is being withdrawn, name, amount and folio come from the mark as recorded. A
    // mark already withdrawn is filtered out by enListaDiaria, so the folio is answered as not
    // existing.
    if (d_.origen) {
        db::Recordset rs = enListaDiaria(ListaDe(*d_.origen), doc.tipo, doc.folio);
        if (rs.isOpen() && !rs.eof())
            return hallado(rs.value(1), {}, MenuModulo::NzDecimal(rs.value(2)),
                           QString::number(MenuModulo::NzLargo(rs.value(3))));
        return {};
    }
    switch (doc.tipo) {
    case 1:
        return buscaOrden(d_, c_, doc.folio, d_.parcialOrden);
    case 2:
        return buscaRecibo(d_, c_, doc.folio, d_.listaDiaria);
    case 3:
        return buscaOrdenAnterior(d_, c_, doc.folio, doc.anio);
    default:
        return buscaReciboAnterior(d_, c_, doc.folio, doc.anio);
    }
}

// A chain payment pays a document that stands unpaid in a live chain, by the chain's figures.
std::optional<Rechazo> RevisionCelda::enCadenaViva(const DocumentoTecleado& doc, Hallado& h) const
{
    if (!d_.enCadenaViva) return std::nullopt;
    // Unpaid lines sort first, so the first row settles the case: if it is paid, all the
    // document's lines in live chains are paid. A document paid in one chain and unpaid in another
    // can still be paid, by the unpaid line of the lowest chain folio.
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT CPD_Estatus, CPD_Beneficiario, CPD_Total, CPD_FolioDoc FROM CXP_CadenaProductiva "
                       "INNER JOIN CXP_CadenaProductivaDet ON CAP_Folio = CPD_Folio WHERE CAP_Estatus <> 'B' AND "
                       "CPD_TipoDoc = ? AND CPD_Anio = ? AND CPD_Referencia = ? ORDER BY CASE WHEN CPD_Estatus = "
                       "'P' THEN 1 ELSE 0 END, CAP_Folio"),
        {doc.tipo, doc.anio, doc.folio});
    const QString principio = inicio() + doc.parteAnio + QStringLiteral(" - ") + doc.folio;
    if (rs.eof())
        return Rechazo{principio + QStringLiteral(" No está en Cadena productiva, Verifique..."), vbInformation,
                       c_.titulo, true};
    if (MenuModulo::NzTexto(rs.value(0)).trimmed() == u"P")
        return Rechazo{principio + QStringLiteral(" Ya fue pagado, Verifique..."), vbInformation, c_.titulo, true};
    // What is paid is what the chain recorded, even if the order or receipt now gives another
    // amount. The account found by busca is left as it was.
    h.nombre = MenuModulo::NzTexto(rs.value(1)).trimmed();
    h.importe = MenuModulo::NzDecimal(rs.value(2));
    h.referencia = QString::number(MenuModulo::NzLargo(rs.value(3)));
    return std::nullopt;
}

// The row takes the document found and the window its total.
void RevisionCelda::llena(const Hallado& h, int tipo)
{
    f_.folio = texto_;
    // Documents of the year carry none, so text left in that cell is removed once the document is
    // accepted.
    if (tipo == 1 || tipo == 2) f_.anio.clear();
    f_.nombre = h.nombre;
    f_.importe = FormatoImporte(h.importe);
    f_.cta = d_.llenaCta ? h.cta : QString();
    f_.referencia = h.referencia;
    if (d_.listaDiaria) f_.cancelado = QStringLiteral("0");
    // Must come last: the total is added up from the cells, so the new amount has to be in the row
    // already.
    recalcula();
}

} // namespace

ResultadoRevision RevisaCelda(const ContextoRevision& c, QList<FilaPago>& filas, int fila, ColumnaRevision columna,
                              const QString& texto)
{
    const Diferencias& d = DiferenciasDe(c.miembro);
    // Has to precede the RevisionCelda below, whose constructor takes a reference to the row at
    // this index.
    if (fila < 0 || fila >= filas.size()) return {};
    // While llenando is set, grids with a year column accept every cell unchecked, so no query
    // runs and no message appears. Grids without a year ignore the flag.
    if (d.conAnio && c.llenando) return {};
    // In a grid without years that column holds something else, so it goes the way of the
    // unchecked columns and is not refused as a wrong year.
    if (!d.conAnio && columna == ColumnaRevision::Anio) columna = ColumnaRevision::Otra;
    RevisionCelda revision(c, d, filas, fila, texto);
    switch (columna) {
    case ColumnaRevision::Tipo:
        return revision.tipo();
    case ColumnaRevision::Anio:
        return revision.anio();
    case ColumnaRevision::Folio:
        return revision.folio();
    case ColumnaRevision::Otra:
        break;
    }
    return {};
}

} // namespace talvero::PagosRevision
