// The debts of earlier years (adefas.h): the configuration, the account mapping, the documents
// still to be paid and their transfer across the two databases.
#include "budget/adefas.h"

#include "accounting/polizas.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/dberror.h"
#include "core/db/sessionlock.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"

#include <QDateTime>
#include <QSet>

namespace talvero::ADEFAS {

namespace {

// The trimmed text of column i; accounts and session names are compared after this, so blanks
// around a stored value make no difference.
QString texto(const db::Recordset& rs, int i)
{
    return MenuModulo::NzTexto(rs.value(i)).trimmed();
}

// Midnight of 1 January. documentos() uses it twice for a half-open range: for 2023 it asks for
// dates from 2023-01-01 00:00 up to, but not including, 2024-01-01 00:00, so a document of 31
// December at 18:30 still belongs to 2023.
QDateTime inicioDe(int anio)
{
    return QDateTime(QDate(anio, 1, 1), QTime(0, 0));
}

// The unpaid invoices of a document on its database: live (not 'B'), not paid.
const QString kFacturasPendientes =
    QStringLiteral("SELECT CXP_Factura, CXP_Importe FROM CXP_DetalleFacturas WHERE CXP_Tipo = ? AND CXP_Folio = ? AND "
                   "CXP_Pagado = 0 AND CXP_Estatus <> 'B' ORDER BY CXP_Id");
// The invoice kind of each document kind in CXP_DetalleFacturas, and in the carried-over invoices.
int tipoFactura(Tipo t)
{
    return t == Tipo::Orden ? 3 : 2;
}
// The two numberings overlap without agreeing: an order's invoices are kind 3 on the earlier
// year's database and kind 1 once carried over, while 3 here means a delivery's invoices. Reads of
// the earlier year take tipoFactura and writes to the company take this one; swapping them would
// attach invoices to the wrong documents.
int tipoFacturaAnterior(Tipo t)
{
    return t == Tipo::Orden ? 1 : 2;
}
// An order delivered in parts is paid by delivery: each delivery's invoices are those of its purchase
// receipt (kind 1 under the receipt's folio there), carried over as kind 3 under the same folio.
constexpr int kFacturaEntrada = 1;
constexpr int kFacturaEntregaAnterior = 3;
// The deliveries of an order still to be paid: with live unpaid invoices of their receipt.
const QString kEntregasPendientes = QStringLiteral(
    "SELECT P.OCP_Parcialidad, P.OCP_Entrada, P.OCP_Total FROM COM_OrdenCompraParcialidades P WHERE P.OCP_Folio = ? "
    "AND EXISTS (SELECT 1 FROM CXP_DetalleFacturas F WHERE F.CXP_Tipo = 1 AND F.CXP_Folio = P.OCP_Entrada AND "
    "F.CXP_Pagado = 0 AND F.CXP_Estatus <> 'B') ORDER BY P.OCP_Parcialidad");

QString nombreDocumento(Tipo t, qint32 folio, int anio)
{
    return (t == Tipo::Orden ? QStringLiteral("La orden de compra %1 de %2")
                             : QStringLiteral("El recibo oficial %1 de %2"))
        .arg(folio)
        .arg(anio);
}

// The statements listing a year's documents still to be paid and not marked: orders not cancelled
// nor paid in total, receipts not cancelled, each with live unpaid invoices of its kind. `uno`
// narrows them to one folio (the re-check inside the transfer).
db::Recordset documentos(db::Connection& origen, Tipo tipo, int anio, std::optional<qint32> uno)
{
    // The values are bound by position, so both statements below must keep their placeholders in
    // this order: start date, end date, invoice kind, document kind of the mark, year. The
    // delivery branch of the order statement writes its kind as a literal 1 and takes no value.
    QVariantList valores{inicioDe(anio), inicioDe(anio + 1), tipoFactura(tipo), int(tipo), anio};
    QString sql;
    if (tipo == Tipo::Orden)
        sql = QStringLiteral(
            "SELECT O.SMSC_FolioORC, '' AS Referencia, O.ORDC_FechaELAB, COALESCE(P.PRO_Nombre, ''), "
            "COALESCE(P.PRO_CuentaContab, '') FROM COM_OrdenCOMPRA O LEFT JOIN GEN_Proveedor P ON P.PRO_Clave = "
            "O.PRO_Clave WHERE O.ORDC_EstatusC <> 'C' AND O.ORDC_FechaELAB >= ? AND O.ORDC_FechaELAB < ? AND NOT "
            "EXISTS (SELECT 1 FROM COM_OrdenCompraPagada G WHERE G.PAG_FolioOC = O.SMSC_FolioORC AND "
            "G.PAG_Estatus = 'T') AND (EXISTS (SELECT 1 FROM CXP_DetalleFacturas F WHERE F.CXP_Tipo = ? AND "
            "F.CXP_Folio = O.SMSC_FolioORC AND F.CXP_Pagado = 0 AND F.CXP_Estatus <> 'B') OR EXISTS (SELECT 1 FROM "
            "COM_OrdenCompraParcialidades P INNER JOIN CXP_DetalleFacturas F ON F.CXP_Tipo = 1 AND F.CXP_Folio = "
            "P.OCP_Entrada WHERE P.OCP_Folio = O.SMSC_FolioORC AND F.CXP_Pagado = 0 AND F.CXP_Estatus <> 'B')) AND "
            "NOT EXISTS (SELECT 1 FROM CXP_ADEFASTraspasos T WHERE T.TRA_TipoDoc = ? AND T.TRA_Anio = ? AND "
            "T.TRA_Folio = O.SMSC_FolioORC)");
    else
        sql = QStringLiteral(
            "SELECT R.SPA_Folio, CASE WHEN TRIM(R.SPA_ReferenciaAlt) <> '' THEN TRIM(R.SPA_ReferenciaAlt) ELSE "
            "CAST(R.SPA_Referencia AS VARCHAR(20)) END, R.SPA_FechaComprometido, R.SPA_Nombre, R.SPA_CuentaProv FROM "
            "COM_CorviReciboSolicPago R WHERE R.SPA_Estatus <> 'B' AND R.SPA_FechaComprometido >= ? AND "
            "R.SPA_FechaComprometido < ? AND EXISTS (SELECT 1 FROM CXP_DetalleFacturas F WHERE F.CXP_Tipo = ? AND "
            "F.CXP_Folio = R.SPA_Folio AND F.CXP_Pagado = 0 AND F.CXP_Estatus <> 'B') AND NOT EXISTS (SELECT 1 FROM "
            "CXP_ADEFASTraspasos T WHERE T.TRA_TipoDoc = ? AND T.TRA_Anio = ? AND T.TRA_Folio = R.SPA_Folio)");
    // The condition joins the end of the WHERE clause, before ORDER BY is added, so the folio has
    // to be the last value bound.
    if (uno) {
        sql +=
            tipo == Tipo::Orden ? QStringLiteral(" AND O.SMSC_FolioORC = ?") : QStringLiteral(" AND R.SPA_Folio = ?");
        valores << *uno;
    }
    sql += tipo == Tipo::Orden ? QStringLiteral(" ORDER BY O.SMSC_FolioORC") : QStringLiteral(" ORDER BY R.SPA_Folio");
    return origen.execute(sql, valores);
}

struct Factura {
    QString numero;
    Decimal importe;
};
// The kind is passed as a number rather than a Tipo because deliveries also read through here,
// with kind 1 and their receipt's folio. The kind must be the one of the earlier year's database,
// not the carried-over one.
QList<Factura> facturasPendientes(db::Connection& origen, int tipo, qint32 folio)
{
    QList<Factura> l;
    for (db::Recordset rs = origen.execute(kFacturasPendientes, {tipo, folio}); !rs.eof(); rs.moveNext())
        l.append({texto(rs, 0), MenuModulo::NzDecimal(rs.value(1))});
    return l;
}

// A delivery of an order still to be paid, with its receipt's unpaid invoices.
struct Entrega {
    qint32 parcialidad = 0;
    // The folio of the purchase receipt, under which the delivery's invoices are found; the
    // order's folio does not lead to them.
    qint32 entrada = 0;
    Decimal total;
    QList<Factura> facturas;
};
// Works in two passes: the deliveries are read to the end first, and the invoices of each are then
// asked for by its receipt's folio. The delivery recordset is gone before the first invoice query
// runs, so the two are not alive together on this connection.
QList<Entrega> entregasPendientes(db::Connection& origen, qint32 orden)
{
    QList<Entrega> l;
    for (db::Recordset rs = origen.execute(kEntregasPendientes, {orden}); !rs.eof(); rs.moveNext())
        l.append({MenuModulo::NzLargo(rs.value(0)),
                  MenuModulo::NzLargo(rs.value(1)),
                  MenuModulo::NzDecimal(rs.value(2)),
                  {}});
    for (Entrega& e : l)
        e.facturas = facturasPendientes(origen, kFacturaEntrada, e.entrada);
    return l;
}

// What a document carries over, read on its database inside the transfer.
struct Copia {
    // The document as re-read inside the transfer, not as it was listed. Its importe is not filled
    // in, and the company's tables receive the separate line and invoice amounts instead.
    Documento d;
    QList<Decimal> lineas;
    // Withholdings and the VAT below are filled for receipts only, and the deliveries further down
    // for orders only; for the other kind they keep their initial values.
    QList<Decimal> retenciones;
    Decimal iva;
    QList<Factura> facturas;
    QList<Entrega> entregas;
};

// Expects to run inside the transaction that holds the document's row, so that the lines,
// withholdings and invoices gathered by these separate queries belong to the same state of the
// document.
Copia leeCopia(db::Connection& origen, const Documento& d)
{
    Copia c{d, {}, {}, {}, {}, {}};
    if (d.tipo == Tipo::Orden) {
        for (db::Recordset rs = origen.execute(QStringLiteral("SELECT ORDC_Total FROM COM_OrdenCOMPRAD WHERE "
                                                              "SMSC_FolioORC = ? ORDER BY ORDC_Renglon"),
                                               {d.folio});
             !rs.eof(); rs.moveNext())
            c.lineas << MenuModulo::NzDecimal(rs.value(0));
        c.entregas = entregasPendientes(origen, d.folio);
    } else {
        for (db::Recordset rs = origen.execute(QStringLiteral("SELECT SPD_ImporteActual FROM COM_CorviReciboSolicPagoD "
                                                              "WHERE SPA_Folio = ? ORDER BY SPD_Id"),
                                               {d.folio});
             !rs.eof(); rs.moveNext())
            c.lineas << MenuModulo::NzDecimal(rs.value(0));
        for (db::Recordset rs = origen.execute(QStringLiteral("SELECT SPA_Importe FROM COM_CorviReciboSolicPagoRet "
                                                              "WHERE SPA_Folio = ? ORDER BY SPR_Id"),
                                               {d.folio});
             !rs.eof(); rs.moveNext())
            c.retenciones << MenuModulo::NzDecimal(rs.value(0));
        // The value is taken without testing for a row: Traspasa has just found this receipt
        // through documentos() in the same transaction.
        c.iva = MenuModulo::NzDecimal(
            origen
                .execute(QStringLiteral("SELECT SPA_ImporteIVA FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"),
                         {d.folio})
                .value(0));
    }
    // For an order these are the invoices under its own folio, kind 3. Those of its deliveries are
    // kind 1 under the receipts' folios and already sit in c.entregas, so no invoice is gathered
    // twice.
    c.facturas = facturasPendientes(origen, tipoFactura(d.tipo), d.folio);
    return c;
}

// Reads by position, so both statements in documentos() must return folio, reference, date, name
// and account in that order. The amount stays at its initial value here; PorTraspasar adds it up
// afterwards.
Documento documentoDe(Tipo tipo, const db::Recordset& rs)
{
    Documento d;
    d.tipo = tipo;
    d.folio = MenuModulo::NzLargo(rs.value(0));
    d.referencia = texto(rs, 1);
    d.fecha = MenuModulo::NzFecha(rs.value(2)).date();
    d.nombre = texto(rs, 3);
    d.cuenta = texto(rs, 4);
    return d;
}

// Whether the company already holds the document of that year.
bool yaEsta(db::Connection& empresa, Tipo tipo, int anio, qint32 folio)
{
    // Looking at the heading row is enough, because escribeCopia writes the heading, lines and
    // invoices within one transaction of the company: if the heading was committed, so was the
    // rest.
    const QString sql = tipo == Tipo::Orden
                            ? QStringLiteral("SELECT 1 FROM CXP_ADEFASOrdenes WHERE OCE_Anio = ? AND OCE_Folio = ?")
                            : QStringLiteral("SELECT 1 FROM CXP_ADEFASRecibos WHERE ROE_Anio = ? AND ROE_Folio = ?");
    return !empresa.execute(sql, {anio, folio}).eof();
}

// Writes one document with everything hanging from it. It opens no transaction of its own and
// relies on the caller's, since a failure halfway would otherwise leave a heading without all its
// lines, which yaEsta would take for a complete copy.
void escribeCopia(db::Connection& empresa, int anio, const Copia& c)
{
    // The supplier's account is translated once and used for the order or receipt and for its
    // deliveries, so they all carry the same account.
    const QString cuenta = CuentaDeTraspaso(empresa, c.d.cuenta);
    if (c.d.tipo == Tipo::Orden) {
        empresa.execute(
            QStringLiteral("INSERT INTO CXP_ADEFASOrdenes (OCE_Anio, OCE_Folio, OCE_ProvNombre, OCE_CtaProv) "
                           "VALUES (?, ?, ?, ?)"),
            {anio, c.d.folio, c.d.nombre, cuenta});
        for (const Decimal& l : c.lineas)
            empresa.execute(
                QStringLiteral("INSERT INTO CXP_ADEFASOrdenesD (OCD_Anio, OCD_Folio, OCD_Total) VALUES (?, ?, ?)"),
                {anio, c.d.folio, QVariant::fromValue(l)});
        // Its deliveries keep their numbers, so "folio-n" pays the same delivery as there.
        for (const Entrega& e : c.entregas) {
            // The delivery row is tied to the order's folio, but its invoices are stored under the
            // receipt's folio. Delivery 2 of order 120 with receipt 845 gives a row with folio
            // 120, delivery 2 and receipt 845, while its invoices are kind 3 with folio 845.
            empresa.execute(
                QStringLiteral("INSERT INTO CXP_ADEFASOrdenesParcialidades (OCP_Anio, OCP_Folio, OCP_Parcialidad, "
                               "OCP_Entrada, OCP_ProvNombre, OCP_CtaProv, OCP_Total) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {anio, c.d.folio, e.parcialidad, e.entrada, c.d.nombre, cuenta, QVariant::fromValue(e.total)});
            for (const Factura& f : e.facturas)
                empresa.execute(
                    QStringLiteral("INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc, "
                                   "FAC_Factura, FAC_Importe) VALUES (?, ?, ?, ?, ?)"),
                    {kFacturaEntregaAnterior, anio, e.entrada, f.numero, QVariant::fromValue(f.importe)});
        }
    } else {
        empresa.execute(
            QStringLiteral("INSERT INTO CXP_ADEFASRecibos (ROE_Anio, ROE_Folio, ROE_Nombre, ROE_Referencia, "
                           "ROE_CtaProv, ROE_ImporteIVA) VALUES (?, ?, ?, ?, ?, ?)"),
            {anio, c.d.folio, c.d.nombre, c.d.referencia, cuenta, QVariant::fromValue(c.iva)});
        for (const Decimal& l : c.lineas)
            empresa.execute(
                QStringLiteral("INSERT INTO CXP_ADEFASRecibosD (ROD_Anio, ROD_Folio, ROD_Importe) VALUES (?, ?, ?)"),
                {anio, c.d.folio, QVariant::fromValue(l)});
        for (const Decimal& r : c.retenciones)
            empresa.execute(
                QStringLiteral("INSERT INTO CXP_ADEFASRecibosRet (ROR_Anio, ROR_Folio, ROR_Importe) VALUES (?, ?, ?)"),
                {anio, c.d.folio, QVariant::fromValue(r)});
    }
    for (const Factura& f : c.facturas)
        empresa.execute(QStringLiteral("INSERT INTO CXP_ADEFASDetalleFacturas (FAC_TipoDoc, FAC_Anio, FAC_FolioDoc, "
                                       "FAC_Factura, FAC_Importe) VALUES (?, ?, ?, ?, ?)"),
                        {tipoFacturaAnterior(c.d.tipo), anio, c.d.folio, f.numero, QVariant::fromValue(f.importe)});
}

// The document's row on its database, held until the transfer's transaction there ends: a
// payment or a cancel of it there waits for the transfer, and the transfer for them, so each
// reads what the other committed.
void retieneDocumento(db::Connection& origen, const Documento& d)
{
    if (d.tipo == Tipo::Orden)
        db::RetieneFila(origen, QStringLiteral("COM_OrdenCOMPRA"), {QStringLiteral("ORDC_EstatusC")},
                        QStringLiteral("SMSC_FolioORC = ?"), {d.folio});
    else
        db::RetieneFila(origen, QStringLiteral("COM_CorviReciboSolicPago"), {QStringLiteral("SPA_Estatus")},
                        QStringLiteral("SPA_Folio = ?"), {d.folio});
}

// Why a document chosen is no longer to be carried over: another session's transfer marked it
// (pending or done), or it was paid, cancelled or carried over by this session since it was listed.
QString yaNoSeTraspasa(db::Connection& origen, const Documento& d, int anio, const QString& ficha)
{
    // Called once documentos() no longer returns the document. A mark with a different session
    // name gives the first message; no mark, or one bearing this session's own name, gives the
    // general one.
    const db::Recordset marca =
        origen.execute(QStringLiteral("SELECT TRA_Sesion FROM CXP_ADEFASTraspasos WHERE TRA_TipoDoc = ? AND "
                                      "TRA_Anio = ? AND TRA_Folio = ?"),
                       {int(d.tipo), anio, d.folio});
    if (!marca.eof() && texto(marca, 0) != ficha)
        return nombreDocumento(d.tipo, d.folio, anio) +
               (d.tipo == Tipo::Orden ? QStringLiteral(" ya fue traspasada por otro usuario. Consulte de nuevo.")
                                      : QStringLiteral(" ya fue traspasado por otro usuario. Consulte de nuevo."));
    return nombreDocumento(d.tipo, d.folio, anio) +
           QStringLiteral(" cambió: ya está pagado, cancelado o traspasado. Consulte de nuevo.");
}

// Undoes the marks of a transfer that failed on the company's side. The three conditions keep it
// to this session's pending marks for this company: finished marks, and those of other sessions or
// other destinations, stay.
void borraMarcas(db::Connection& origen, const QString& destino, const QString& ficha)
{
    origen.execute(QStringLiteral("DELETE FROM CXP_ADEFASTraspasos WHERE TRA_Estatus = 'P' AND TRA_Destino = ? AND "
                                  "TRA_Sesion = ?"),
                   {destino, ficha});
}

} // namespace

// ---- Configuration -------------------------------------------------------------------------------

std::optional<Configuracion> LeeConfiguracion(db::Connection& cnn)
{
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT ADC_Anio, ADC_Servidor, ADC_Usuario, ADC_Password, "
                                                  "ADC_BaseDatos FROM CXP_ADEFASConfiguracion WHERE EMP_Clave = ?"),
                                   {gEmpClave});
    if (rs.eof()) return std::nullopt;
    Configuracion c;
    c.anio = MenuModulo::NzLargo(rs.value(0));
    c.servidor = texto(rs, 1);
    c.usuario = texto(rs, 2);
    const QString guardada = texto(rs, 3);
    // Set before deciphering so that the handler below can withdraw it. When deciphering throws,
    // the assignment to c.clave does not take place and the password remains empty, while the
    // other settings are still returned.
    c.claveGuardada = !guardada.isEmpty();
    // A value that cannot be deciphered is a password to type again.
    try {
        c.clave = MenuModulo::DesencriptaClave(guardada, ModContabilidad::LlaveEnlaceContable());
    } catch (const std::exception&) {
        c.claveGuardada = false;
    }
    c.baseDatos = texto(rs, 4);
    return c;
}

std::optional<Rechazo> RevisaConfiguracion(const Configuracion& c)
{
    // Both limits are accepted: 1900 and 9999 pass, 1899 and 10000 do not. The second value of a
    // refusal names the control the message is about.
    if (c.anio < 1900 || c.anio > 9999)
        return Rechazo{QStringLiteral("Debe indicar el año de los adeudos."), QStringLiteral("txtAnio")};
    if (c.baseDatos.trimmed().isEmpty())
        return Rechazo{QStringLiteral("Debe indicar la base de datos."), QStringLiteral("txtBaseDatos")};
    return std::nullopt;
}

void GuardaConfiguracion(db::Connection& cnn, const Configuracion& c)
{
    // The row is replaced by a delete and an insert; one transaction for both means the company is
    // never committed without its configuration.
    db::Transaccion transaccion(cnn);
    QString clave = MenuModulo::EncriptaClave(c.clave, ModContabilidad::LlaveEnlaceContable());
    // An empty password means that the stored one is kept: its enciphered text is copied back as
    // it stands, without deciphering it. This has to be read before the DELETE below removes the
    // row.
    if (c.clave.isEmpty()) {
        db::Recordset rs = cnn.execute(
            QStringLiteral("SELECT ADC_Password FROM CXP_ADEFASConfiguracion WHERE EMP_Clave = ?"), {gEmpClave});
        if (!rs.eof()) clave = texto(rs, 0);
    }
    cnn.execute(QStringLiteral("DELETE FROM CXP_ADEFASConfiguracion WHERE EMP_Clave = ?"), {gEmpClave});
    cnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASConfiguracion (EMP_Clave, ADC_Anio, ADC_Servidor, ADC_Usuario, "
                               "ADC_Password, ADC_BaseDatos) VALUES (?, ?, ?, ?, ?, ?)"),
                {gEmpClave, c.anio, c.servidor.trimmed(), c.usuario.trimmed(), clave, c.baseDatos.trimmed()});
    transaccion.commit();
}

void AbreOrigen(db::Connection& origen, const Configuracion& c)
{
    ModContabilidad::AbreExistente(origen,
                                   db::ConnectionInfo::fromDataSource(c.servidor, c.baseDatos, c.usuario, c.clave));
}

// ---- Accounts ------------------------------------------------------------------------------------

QList<Cuenta> Cuentas(db::Connection& cnn)
{
    QList<Cuenta> l;
    for (db::Recordset rs = cnn.execute(QStringLiteral("SELECT ADC_CtaProveedor, ADC_CtaADEFAS FROM CXP_ADEFASCuentas "
                                                       "ORDER BY ADC_CtaProveedor"));
         !rs.eof(); rs.moveNext())
        l.append({texto(rs, 0), texto(rs, 1)});
    return l;
}

std::optional<Rechazo> GuardaCuentas(db::Connection& cnn, const QList<Cuenta>& cuentas)
{
    // The whole list is checked before anything is written, so a refusal leaves the stored mapping
    // as it was. Accounts are compared trimmed, as they are saved: "2112-01" and " 2112-01 " count
    // as the same one. Repeats are refused because CuentaDeTraspaso uses just the first row it
    // finds for an account.
    QSet<QString> vistas;
    for (const Cuenta& c : cuentas) {
        if (c.proveedor.trimmed().isEmpty() || c.adefas.trimmed().isEmpty())
            return Rechazo{QStringLiteral("Debe indicar las dos cuentas de cada renglón."), QString()};
        if (vistas.contains(c.proveedor.trimmed()))
            return Rechazo{QStringLiteral("La cuenta %1 está dos veces.").arg(c.proveedor.trimmed()), QString()};
        vistas.insert(c.proveedor.trimmed());
    }
    // The list given replaces the stored one entirely, so accounts left out of it lose their
    // mapping; an empty list is accepted and clears the table.
    db::Transaccion transaccion(cnn, db::Connection::Guard::WholeTransaction);
    cnn.execute(QStringLiteral("DELETE FROM CXP_ADEFASCuentas"));
    for (const Cuenta& c : cuentas)
        cnn.execute(QStringLiteral("INSERT INTO CXP_ADEFASCuentas (ADC_CtaProveedor, ADC_CtaADEFAS) VALUES (?, ?)"),
                    {c.proveedor.trimmed(), c.adefas.trimmed()});
    transaccion.commit();
    return std::nullopt;
}

QString CuentaDeTraspaso(db::Connection& cnn, const QString& proveedor)
{
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT ADC_CtaADEFAS FROM CXP_ADEFASCuentas WHERE ADC_CtaProveedor = ?"),
                    {proveedor.trimmed()});
    // An account without a mapping goes through unchanged. With 2112-01 mapped to 2191-01, a
    // document of 2112-01 is carried over with 2191-01, and one of 2112-02 keeps 2112-02.
    return rs.eof() ? proveedor.trimmed() : texto(rs, 0);
}

// ---- Documents -------------------------------------------------------------------------------------

QList<Documento> PorTraspasar(db::Connection& origen, int anio)
{
    // Orders come first and receipts after them, each kind by folio. The amounts are added in a
    // second loop, once the listing queries are finished.
    QList<Documento> l;
    for (Tipo tipo : {Tipo::Orden, Tipo::Recibo})
        for (db::Recordset rs = documentos(origen, tipo, anio, std::nullopt); !rs.eof(); rs.moveNext())
            l.append(documentoDe(tipo, rs));
    for (Documento& d : l) {
        // The amount is what is still unpaid, not the document's total. An order with 500 unpaid
        // under its own folio and deliveries with 300 and 200 unpaid shows 1000.
        for (const Factura& f : facturasPendientes(origen, tipoFactura(d.tipo), d.folio))
            d.importe += f.importe;
        if (d.tipo == Tipo::Orden)
            for (const Entrega& e : entregasPendientes(origen, d.folio))
                for (const Factura& f : e.facturas)
                    d.importe += f.importe;
    }
    return l;
}

// Settles what an interrupted transfer left behind. The two databases share no transaction, so a
// pending mark only says that a copy was being made; whether the company holds the document
// decides what becomes of it.
void SaldaPendientes(db::Connection& empresa, db::Connection& origen, const QString& ficha)
{
    const QString destino = Polizas::IdentidadBaseEmpresa(empresa);
    struct Marca {
        Tipo tipo;
        int anio;
        qint32 folio;
        QString sesion;
    };
    // The marks are gathered first and changed afterwards, so the table is not updated or deleted
    // from while it is being read.
    QList<Marca> marcas;
    for (db::Recordset rs =
             origen.execute(QStringLiteral("SELECT TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Sesion FROM "
                                           "CXP_ADEFASTraspasos WHERE TRA_Estatus = 'P' AND TRA_Destino = ?"),
                            {destino});
         !rs.eof(); rs.moveNext())
        marcas.append({Tipo(MenuModulo::NzLargo(rs.value(0))), MenuModulo::NzLargo(rs.value(1)),
                       MenuModulo::NzLargo(rs.value(2)), texto(rs, 3)});
    for (const Marca& m : marcas) {
        // Another session still at work on its transfer keeps its marks.
        if (m.sesion != ficha && !m.sesion.isEmpty() && db::sessionAlive(empresa, m.sesion)) continue;
        // A document found in the company was copied completely, so its mark becomes final; if it
        // is absent, the mark is deleted and the document can be listed and chosen again.
        const QVariantList clave{int(m.tipo), m.anio, m.folio};
        if (yaEsta(empresa, m.tipo, m.anio, m.folio))
            origen.execute(QStringLiteral("UPDATE CXP_ADEFASTraspasos SET TRA_Estatus = 'T' WHERE TRA_TipoDoc = ? AND "
                                          "TRA_Anio = ? AND TRA_Folio = ?"),
                           clave);
        else
            origen.execute(QStringLiteral("DELETE FROM CXP_ADEFASTraspasos WHERE TRA_TipoDoc = ? AND TRA_Anio = ? AND "
                                          "TRA_Folio = ?"),
                           clave);
    }
}

// Goes in three steps, each committed separately: pending marks on the earlier year's database,
// copies in the company, and then the marks made final. A stop after the first step leaves marks
// without copies, and one after the second leaves copies with pending marks; SaldaPendientes tells
// the two apart on the next run.
Resultado Traspasa(db::Connection& empresa, db::Connection& origen, int anio, const QList<Documento>& elegidos,
                   const QString& ficha)
{
    Resultado resultado;
    if (elegidos.isEmpty()) return resultado;
    // Must come before the documents are re-read: documentos() leaves out anything marked, so a
    // leftover mark of a broken run would get a document refused although it was never carried
    // over.
    SaldaPendientes(empresa, origen, ficha);
    const QString destino = Polizas::IdentidadBaseEmpresa(empresa);

    // The earlier year's side: each document held, re-read as it stands now, and marked pending.
    QList<Copia> copias;
    // One transaction covers the whole selection: if a single document can no longer be carried
    // over, the exception leaves before the commit and none of them is marked.
    db::Transaccion enOrigen(origen, db::Connection::Guard::WholeTransaction);
    for (const Documento& d : elegidos) {
        retieneDocumento(origen, d);
        db::Recordset rs = documentos(origen, d.tipo, anio, d.folio);
        if (rs.eof()) throw db::DbError(db::native::Other, yaNoSeTraspasa(origen, d, anio, ficha));
        Documento actual = documentoDe(d.tipo, rs);
        copias.append(leeCopia(origen, actual));
        // The mark goes in after the re-read, which would otherwise exclude the document because
        // of it. For the same reason a document given twice in elegidos is refused on its second
        // turn.
        origen.execute(QStringLiteral("INSERT INTO CXP_ADEFASTraspasos (TRA_TipoDoc, TRA_Anio, TRA_Folio, TRA_Destino, "
                                      "TRA_Estatus, TRA_Sesion, TRA_Fecha) VALUES (?, ?, ?, ?, 'P', ?, ?)"),
                       {int(d.tipo), anio, d.folio, destino, ficha, QDateTime::currentDateTime()});
    }
    // Committed before the company is touched. The held rows are released here, and from then on
    // the marks keep other sessions from choosing these documents. Copying first could leave a
    // copy in the company with its document still listed as pending.
    enOrigen.commit();

    // This company's side; when it fails the marks go again.
    try {
        db::Transaccion enEmpresa(empresa, db::Connection::Guard::WholeTransaction);
        for (const Copia& c : copias) {
            // A document the company already holds is counted apart and not written again, though
            // its mark is made final with the others. Three chosen with one already there give
            // traspasados 2 and yaEstaban 1.
            if (yaEsta(empresa, c.d.tipo, anio, c.d.folio)) {
                ++resultado.yaEstaban;
                continue;
            }
            escribeCopia(empresa, anio, c);
            ++resultado.traspasados;
        }
        enEmpresa.commit();
    } catch (const db::DbError& e) {
        // Whether a commit lost on its way took is unknown here: the marks stay for the next run.
        if (e.nativeNumber() == db::native::ConnectionLost) throw EnlacePerdidoEnEmpresa(e.errors(), e.sql());
        // A failure to remove the marks is swallowed so that the company's error is the one
        // reported; marks that remain are settled by SaldaPendientes on the next run.
        try {
            borraMarcas(origen, destino, ficha);
        } catch (const std::exception&) {
        }
        // The inner handler has ended by now, so this rethrows the error of the company's side and
        // not one from borraMarcas.
        throw;
    } catch (...) {
        // Exceptions other than DbError undo the marks the same way, without the test for a lost
        // connection, which needs the native error number.
        try {
            borraMarcas(origen, destino, ficha);
        } catch (const std::exception&) {
        }
        throw;
    }
    try {
        // No folios are needed here: SaldaPendientes settled this session's earlier marks at the
        // start, so those still pending for this destination and session are the ones of this run.
        origen.execute(QStringLiteral("UPDATE CXP_ADEFASTraspasos SET TRA_Estatus = 'T' WHERE TRA_Estatus = 'P' AND "
                                      "TRA_Destino = ? AND TRA_Sesion = ?"),
                       {destino, ficha});
    } catch (const std::exception&) {
        // Both sides are complete; the next run settles the marks.
    }
    return resultado;
}

} // namespace talvero::ADEFAS
