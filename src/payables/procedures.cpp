// The official receipt's procedures, on both engines.
#include "payables/procedures.h"

#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/db/dberror.h"
#include "core/db/procedures.h"
#include "core/db/trozos.h"
#include "core/db/vigencia.h"
#include "core/documento/folio_libre.h"
#include "core/documento/globales_folios.h"
#include "core/base/decimal.h"
#include "core/servicios/menumodulo.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/recibooficial_datos.h"

#include <QMap>
#include <utility>

namespace talvero {

namespace {

using MenuModulo::NzDecimal;
using MenuModulo::NzFecha;
using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

QString texto(const QVariantList& a, int i)
{
    const QString t = NzTexto(a.value(i));
    return t.isNull() ? QStringLiteral("") : t;
}
QVariant fecha(const QVariantList& a, int i)
{
    const QDateTime f = NzFecha(a.value(i));
    return f.isValid() && f.date() > QDate(1900, 1, 1) ? QVariant(QDateTime(f.date(), QTime(0, 0))) : QVariant();
}
QVariant monto(const QVariantList& a, int i)
{
    return QVariant::fromValue(NzDecimal(a.value(i)));
}

// The number a reference of digits holds (SPA_Referencia), 0 when it holds none or too large a one.
qint32 numeroReferencia(const QString& referencia)
{
    bool ok = false;
    const qlonglong n = referencia.trimmed().toLongLong(&ok);
    return ok && n > 0 && n <= 2147483647LL ? qint32(n) : 0;
}

// COM_CorviObtenerReciboSolicPagoAlt (folio, reference): the header row of the folio or, with a
// reference, of the live receipt that carries it (by SPA_ReferenciaAlt or by its number).
// The road-board window's COM_CorviObtenerReciboSolicPago (folio, numeric reference) is the same
// body: a reference of 0 means none.
db::Recordset obtenerRecibo(db::Connection& cnn, const QVariantList& a)
{
    QString referencia = texto(a, 1).trimmed();
    if (referencia == u"0") referencia.clear();
    if (referencia.isEmpty())
        return cnn.execute(QStringLiteral("SELECT * FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"),
                           {NzLargo(a.value(0))});
    const qint32 numero = numeroReferencia(referencia);
    return cnn.execute(QStringLiteral("SELECT * FROM COM_CorviReciboSolicPago WHERE SPA_Estatus <> 'B' AND "
                                      "(TRIM(SPA_ReferenciaAlt) = ? OR (SPA_Referencia = ? AND SPA_Referencia > 0)) "
                                      "ORDER BY SPA_Folio LIMIT 1"),
                       {referencia, numero});
}

// COM_CorviObtenerReciboSolicPagoDet (folio): the budget lines in capture order. The first
// columns are U.R., Prog and Dpto (the first three segments of SPD_CCosto), the budget item and
// the five figures, which the road-board window reads by position; the account, cost centre,
// goal, activity and line key follow.
db::Recordset obtenerRenglones(db::Connection& cnn, const QVariantList& a)
{
    static const QStringList campos{QStringLiteral("UR"),
                                    QStringLiteral("Prog"),
                                    QStringLiteral("Dpto"),
                                    QStringLiteral("SPD_Partida"),
                                    QStringLiteral("SPD_AsignadoAnual"),
                                    QStringLiteral("SPD_Ejercido"),
                                    QStringLiteral("SPD_Comprometido"),
                                    QStringLiteral("SPD_ImporteActual"),
                                    QStringLiteral("SPD_Saldo"),
                                    QStringLiteral("SPD_Cuenta"),
                                    QStringLiteral("SPD_CCosto"),
                                    QStringLiteral("SPD_Meta"),
                                    QStringLiteral("SPD_Actividad"),
                                    QStringLiteral("SPD_Id")};
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SPD_CCosto, SPD_Partida, SPD_AsignadoAnual, SPD_Ejercido, "
                                   "SPD_Comprometido, SPD_ImporteActual, SPD_Saldo, SPD_Cuenta, SPD_Meta, "
                                   "SPD_Actividad, SPD_Id FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = ? "
                                   "ORDER BY SPD_Id"),
                    {NzLargo(a.value(0))});
    QList<QVariantList> filas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString ccosto = NzTexto(rs.value(0));
        const QStringList segmentos = ccosto.trimmed().split(u' ', Qt::SkipEmptyParts);
        filas.append({segmentos.value(0), segmentos.value(1), segmentos.value(2), rs.value(1), rs.value(2), rs.value(3),
                      rs.value(4), rs.value(5), rs.value(6), rs.value(7), ccosto, rs.value(8), rs.value(9),
                      rs.value(10)});
    }
    return db::Recordset(campos, filas);
}

// COM_Corvi_Busqueda (1 first, 2 previous, 3 next, 4 last; folio on screen): SPA_Folio, no row
// when there is none.
db::Recordset busqueda(db::Connection& cnn, const QVariantList& a)
{
    const int modo = NzLargo(a.value(0));
    const qint32 folio = NzLargo(a.value(1));
    switch (modo) {
    case 1:
        return cnn.execute(QStringLiteral("SELECT SPA_Folio FROM COM_CorviReciboSolicPago ORDER BY SPA_Folio LIMIT 1"));
    case 2:
        return cnn.execute(QStringLiteral("SELECT SPA_Folio FROM COM_CorviReciboSolicPago WHERE SPA_Folio < ? ORDER BY "
                                          "SPA_Folio DESC LIMIT 1"),
                           {folio});
    case 3:
        return cnn.execute(QStringLiteral("SELECT SPA_Folio FROM COM_CorviReciboSolicPago WHERE SPA_Folio > ? ORDER BY "
                                          "SPA_Folio LIMIT 1"),
                           {folio});
    default:
        return cnn.execute(
            QStringLiteral("SELECT SPA_Folio FROM COM_CorviReciboSolicPago ORDER BY SPA_Folio DESC LIMIT 1"));
    }
}

// The lowest folio from `desde` that no receipt has and no other session holds for a new
// receipt.
qint32 folioLibre(db::Connection& cnn, qint32 desde)
{
    return GLOBALES::FolioLibre(cnn, {QStringLiteral("COM_CorviReciboSolicPago"), QStringLiteral("SPA_Folio")},
                                GLOBALES::folio::ReciboOficial, std::max(desde, 1));
}

// COM_Corvi_CapturaReciboSolicPagoAlt (18 values: folio, reference, responsible unit, concept,
// date, name, payee, '', entry number, entry type, exercise date, state, new, supplier account,
// for-accounting account, type, VAT account, VAT amount): writes the header and answers FoliO,
// the folio it was stored under. A new receipt whose folio another one took (stored first or
// committed meanwhile) takes the next free folio. A stored receipt is written again only while
// it is committed, its row held to the end of the transaction; its lines and withholdings are
// removed for the caller to write again. SPA_Referencia keeps the number SPA_ReferenciaAlt holds.
//
// The road-board window's COM_Corvi_CapturaReciboSolicPago is the same body with 13 values (the
// 8th its account, SPA_Cuenta, which the general window sends empty): a numeric reference (0 for
// none), type 1 and blanks for the columns it does not send.
db::Recordset capturaRecibo(db::Connection& cnn, const QVariantList& valores)
{
    QVariantList a = valores;
    if (a.size() <= 13) {
        while (a.size() < 13)
            a << QVariant();
        const qlonglong numero = NzLargo(a.value(1));
        a[1] = numero > 0 ? QString::number(numero) : QStringLiteral("");
        a << QStringLiteral("") << QStringLiteral("") << 1 << QStringLiteral("") << QVariant::fromValue(Decimal());
    }
    qint32 folio = NzLargo(a.value(0));
    const bool nuevo = NzLargo(a.value(12)) != 0;
    QString nombre = texto(a, 5);
    if (nombre.trimmed().isEmpty()) nombre = QStringLiteral(" ");
    QString beneficiario = texto(a, 6);
    if (beneficiario.trimmed().isEmpty()) beneficiario = nombre;
    const QString referencia = texto(a, 1).trimmed();
    const QVariantList datos{referencia,
                             numeroReferencia(referencia),
                             texto(a, 2).left(100),
                             texto(a, 3).left(255),
                             fecha(a, 4),
                             nombre.left(100),
                             beneficiario.left(100),
                             texto(a, 8).left(10),
                             texto(a, 9).left(5),
                             fecha(a, 10),
                             texto(a, 11).left(1),
                             texto(a, 13),
                             texto(a, 14),
                             NzLargo(a.value(15), 1),
                             texto(a, 16),
                             monto(a, 17),
                             texto(a, 7).trimmed().left(50)};
    static const QString columnas = QStringLiteral(
        "SPA_ReferenciaAlt, SPA_Referencia, SPA_UnidadResp, SPA_Concepto, SPA_FechaComprometido, SPA_Nombre, "
        "SPA_Beneficiario, SPA_Poliza, SPA_TipoPol, SPA_FechaEjercido, SPA_Estatus, SPA_CuentaProv, "
        "SPA_CuentaXComprobar, SPA_Tipo, SPA_CuentaIVA, SPA_ImporteIVA, SPA_Cuenta");
    if (nuevo) {
        if (folio <= 0) folio = folioLibre(cnn, 1);
        for (int intento = 0;; ++intento) {
            try {
                cnn.execute(
                    QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, %1) VALUES (?, ?, ?, ?, ?, ?, "
                                   "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(columnas),
                    QVariantList{folio} + datos);
                break;
            } catch (const db::DbError& e) {
                if (e.nativeNumber() != db::native::DuplicateKey || intento >= 50) throw;
                folio = folioLibre(cnn, folio + 1);
            }
        }
    } else {
        const std::optional<QVariantList> fila =
            db::RetieneFila(cnn, QStringLiteral("COM_CorviReciboSolicPago"), {QStringLiteral("SPA_Estatus")},
                            QStringLiteral("SPA_Folio = ?"), {folio});
        if (!fila || !NzTexto(fila->at(0)).trimmed().isEmpty())
            throw db::DbError(db::native::Other, QString::fromUtf8(Recibos::kYaNoComprometido));
        QStringList asignaciones = columnas.split(QStringLiteral(", "));
        for (QString& c : asignaciones)
            c += QStringLiteral(" = ?");
        cnn.execute(
            QStringLiteral("UPDATE COM_CorviReciboSolicPago SET %1 WHERE SPA_Folio = ?").arg(asignaciones.join(u',')),
            datos + QVariantList{folio});
        cnn.execute(QStringLiteral("DELETE FROM COM_CorviReciboSolicPagoD WHERE SPA_Folio = ?"), {folio});
        cnn.execute(QStringLiteral("DELETE FROM COM_CorviReciboSolicPagoRet WHERE SPA_Folio = ?"), {folio});
    }
    return db::Recordset({QStringLiteral("FoliO")}, {{folio}});
}

// COM_Corvi_CapturaReciboSolicPagoDet (14 values: folio, three empty texts, account, cost
// centre, budget item, assigned, exercised, committed, amount, balance, goal, activity): one line.
// The road-board form has 12 values: folio, U.R., Prog, Dpto, budget item, the five figures, the
// coupled flag and the line account; U.R., Prog and Dpto are kept joined by one blank as the cost
// centre, which the line reader splits back.
// The columns of a receipt line and one line's values from the procedure's.
QVariantList valoresRenglonRecibo(const QVariantList& valores)
{
    QVariantList a = valores;
    if (a.size() <= 12) {
        QStringList unidad;
        for (int i : {1, 2, 3})
            if (!texto(valores, i).trimmed().isEmpty()) unidad << texto(valores, i).trimmed();
        a = {valores.value(0),   texto(valores, 1), texto(valores, 2), texto(valores, 3),
             texto(valores, 11), unidad.join(u' '), texto(valores, 4)};
        for (int i = 5; i <= 9; ++i)
            a << valores.value(i);
        a << 0 << 0;
    }
    return {NzLargo(a.value(0)), texto(a, 4).trimmed(), texto(a, 5).trimmed(), texto(a, 6).trimmed().left(20),
            monto(a, 7),         monto(a, 8),           monto(a, 9),           monto(a, 10),
            monto(a, 11),        NzLargo(a.value(12)),  NzLargo(a.value(13))};
}

db::Recordset capturaRenglon(db::Connection& cnn, const QVariantList& valores)
{
    EscribeRenglonesRecibo(cnn, {valores});
    return {};
}

// What a receipt commits: its lines' amounts by account and cost centre, in the month of its
// date; the amounts that come to nothing or less commit nothing.
// The cost centre under which a coupled road-board line's budget is kept: its unit, program and
// department with its budget item, formatted as a cost centre.
QString CCostoAcoplado(const QString& unidad, const QString& partida)
{
    QString codigo = unidad + partida;
    codigo.remove(u' ');
    return ModContabilidad::FormateaCCostoSubLinea(QString(), codigo, 0);
}

// Whether a stored receipt's budget is kept coupled: a road-board receipt (it has SPA_Cuenta)
// whose account is coupled, under the ordinary layout.
bool ReciboAcoplado(db::Connection& cnn, qint32 folio)
{
    if (Parametros.EMP_PttosValidarSoloCuenta) return false;
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT SPA_Cuenta FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"), {folio});
    const QString cuenta = rs.eof() ? QString() : NzTexto(rs.value(0)).trimmed();
    if (cuenta.isEmpty()) return false;
    db::Recordset a = cnn.callProcedure(QStringLiteral("GEN_CuentaAcoplada"), {cuenta.section(u' ', 0, 0)});
    return !a.eof() && NzLargo(a.value(0)) != 0;
}

struct Compromiso {
    QString cuenta, ccosto;
    int aaaamm = 0;
    Decimal importe;
};
QList<Compromiso> compromisos(db::Connection& cnn, qint32 folio, bool acoplada)
{
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT D.SPD_Cuenta, D.SPD_CCosto, D.SPD_ImporteActual, C.SPA_FechaComprometido, D.SPD_Partida FROM "
            "COM_CorviReciboSolicPagoD D INNER JOIN COM_CorviReciboSolicPago C ON C.SPA_Folio = D.SPA_Folio "
            "WHERE D.SPA_Folio = ? ORDER BY D.SPD_Id"),
        {folio});
    QMap<std::pair<QString, QString>, Decimal> sumas;
    int aaaamm = 0;
    for (; !rs.eof(); rs.moveNext()) {
        QString ccosto = NzTexto(rs.value(1)).trimmed();
        // A coupled road-board account keeps its budget under the unit, program, department and
        // budget item of the line, as the window read its figures.
        if (acoplada) ccosto = CCostoAcoplado(ccosto, NzTexto(rs.value(4)));
        sumas[{NzTexto(rs.value(0)).trimmed(), ccosto}] += NzDecimal(rs.value(2));
        const QDate d = NzFecha(rs.value(3)).date();
        aaaamm = d.year() * 100 + d.month();
    }
    QList<Compromiso> lista;
    for (auto s = sumas.cbegin(); s != sumas.cend(); ++s)
        if (s.value() > Decimal()) lista.append({s.key().first, s.key().second, aaaamm, s.value()});
    return lista;
}

// COM_Corvi_ComprometePresupuestoAlt (folio): adds the receipt's lines to the committed budget of
// their accounts and cost centres (both commitment tables, as purchase orders commit), once.
// The road-board COM_Corvi_ComprometePresupuesto (folio, coupled) is the same body.
db::Recordset comprometePresupuesto(db::Connection& cnn, const QVariantList& a)
{
    const qint32 folio = NzLargo(a.value(0));
    const bool acoplada = a.size() > 1 ? NzLargo(a.value(1)) != 0 : ReciboAcoplado(cnn, folio);
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SPA_Comprometido FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"), {folio});
    if (rs.eof() || NzLargo(rs.value(0)) != 0) return {};
    QList<ImporteComprometido> importes;
    for (const Compromiso& c : compromisos(cnn, folio, acoplada))
        importes.append({c.cuenta, c.ccosto, c.aaaamm, c.importe});
    SumaComprometido(cnn, importes);
    cnn.execute(QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Comprometido = 1 WHERE SPA_Folio = ?"),
                {folio});
    return {};
}

// COM_Corvi_EliminaDocumento (folio): cancels a live receipt ('B') and takes back from the
// commitment tables what it committed there. A cancelled receipt is left as it is.
db::Recordset eliminaDocumento(db::Connection& cnn, const QVariantList& a)
{
    const qint32 folio = NzLargo(a.value(0));
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT SPA_Estatus, SPA_Comprometido FROM COM_CorviReciboSolicPago WHERE SPA_Folio = ?"),
        {folio});
    if (rs.eof() || NzTexto(rs.value(0)).trimmed() == u"B") return {};
    if (NzLargo(rs.value(1)) != 0)
        for (const Compromiso& c : compromisos(cnn, folio, ReciboAcoplado(cnn, folio)))
            LiberaComprometido(cnn, c.cuenta, c.ccosto, c.aaaamm, c.importe);
    cnn.execute(QStringLiteral(
                    "UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'B', SPA_Comprometido = 0 WHERE SPA_Folio = ?"),
                {folio});
    return {};
}

// The commitment-report forms of the previous-year (16 values) and initial-balance (15 values)
// captures share the report's one body. The road-board window sends the coupled flag after them
// (17 and 16 values): it goes to the coupled column, never to the has-entry one.
db::Recordset reporteAnterior(db::Connection& cnn, const QVariantList& a)
{
    return EscribeReporteCompromiso(cnn, a, QStringLiteral("RO"));
}
db::Recordset reporteSaldoInicial(db::Connection& cnn, const QVariantList& a)
{
    QVariantList v = a;
    if (v.size() == 16) v.insert(15, 0);
    return EscribeReporteCompromiso(cnn, v, QStringLiteral("RO"));
}

} // namespace

void EscribeRenglonesRecibo(db::Connection& cnn, const QList<QVariantList>& renglones)
{
    static const QStringList columnas{
        QStringLiteral("SPA_Folio"),        QStringLiteral("SPD_Cuenta"),        QStringLiteral("SPD_CCosto"),
        QStringLiteral("SPD_Partida"),      QStringLiteral("SPD_AsignadoAnual"), QStringLiteral("SPD_Ejercido"),
        QStringLiteral("SPD_Comprometido"), QStringLiteral("SPD_ImporteActual"), QStringLiteral("SPD_Saldo"),
        QStringLiteral("SPD_Meta"),         QStringLiteral("SPD_Actividad")};
    QList<QVariantList> filas;
    filas.reserve(renglones.size());
    for (const QVariantList& r : renglones)
        filas.append(valoresRenglonRecibo(r));
    db::InsertaFilas(cnn, QStringLiteral("COM_CorviReciboSolicPagoD"), columnas, filas);
}

void registerPayablesProcedures()
{
    registerPagosProcedures();
    db::registerProcedure(QStringLiteral("COM_CorviObtenerReciboSolicPagoAlt"), obtenerRecibo);
    db::registerProcedure(QStringLiteral("COM_CorviObtenerReciboSolicPagoDet"), obtenerRenglones);
    db::registerProcedure(QStringLiteral("COM_Corvi_Busqueda"), busqueda);
    db::registerProcedure(QStringLiteral("COM_Corvi_CapturaReciboSolicPagoAlt"), capturaRecibo);
    db::registerProcedure(QStringLiteral("COM_Corvi_CapturaReciboSolicPagoDet"), capturaRenglon);
    db::registerProcedure(QStringLiteral("COM_Corvi_ComprometePresupuestoAlt"), comprometePresupuesto);
    db::registerProcedure(QStringLiteral("COM_Corvi_EliminaDocumento"), eliminaDocumento);
    db::registerProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromisoAnt"), reporteAnterior);
    db::registerProcedure(QStringLiteral("COM_Corvi_ActualizaReporteCompromisoSaldoIni"), reporteSaldoInicial);
    // The road-board window's forms.
    db::registerProcedure(QStringLiteral("COM_CorviObtenerReciboSolicPago"), obtenerRecibo);
    db::registerProcedure(QStringLiteral("COM_Corvi_CapturaReciboSolicPago"), capturaRecibo);
    db::registerProcedure(QStringLiteral("COM_Corvi_ComprometePresupuesto"), comprometePresupuesto);
}

} // namespace talvero
