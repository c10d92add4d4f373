// The release of a purchase order's commitment when a posting reaches it: whole (PagarOC) or by
// one receipt (PagarOCParcial), each account of it reported to the commitment report.
#include "accounting/cont_genpoliza.h"
#include "accounting/importesentrada.h"
#include "accounting/presupuesto.h"

#include "core/contabilidad/contabilidad_nombres.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QMap>

namespace talvero::Polizas::Cont_GenPoliza {

namespace {

QString aaaammdd(const QDate& d)
{
    return d.toString(QStringLiteral("yyyyMMdd"));
}

// One account line of an order or of a receipt of it.
struct LineaCuenta {
    QString cuenta;
    QString ccosto;
    QString partida;
    QString soloCCosto;
    Decimal importe;
    QDate fecha; // of the order
};

// The budget item an order's accounts are reported under: the alternate item of its request's
// destination, when the destination has one.
std::optional<QString> partidaAlterna(qint32 orden)
{
    db::Recordset solicitud = gCnn.execute(
        QStringLiteral("SELECT TOD_Clave FROM COM_SolicMaterialC WHERE SMSC_FolioORC = ?"), {orden});
    if (solicitud.eof()) return std::nullopt;
    db::Recordset destino = gCnn.execute(
        QStringLiteral("SELECT INV_DestinoPartidaAlterna FROM INV_DestinosPartidas WHERE EMP_Clave = ? AND "
                       "INV_DestinoClave = ?"),
        {gEmpClave, MenuModulo::NzLargo(solicitud.value(0))});
    if (destino.eof() || destino.value(0).isNull()) return std::nullopt;
    const QString alterna = MenuModulo::NzTexto(destino.value(0));
    if (alterna.isEmpty()) return std::nullopt;
    return alterna;
}

// Adds one commitment-report row of an order's account. The program and subprogram come from the
// cost centre's characters 4 and 5; when they name none, the previous account's stay.
void reporta(const LineaCuenta& l, qint32 orden, qint32 numero, const QDate& dia, const QString& proveedor,
             const std::optional<QString>& alterna, QString& programa, QString& subprograma)
{
    db::Recordset nombres =
        gCnn.callProcedure(QStringLiteral("COM_Corvi_NombreProgSProg"), {TextoNoNulo(l.ccosto.mid(3, 2))});
    if (!nombres.eof()) {
        programa = MenuModulo::NzTexto(nombres.value(QStringLiteral("Programa")));
        subprograma = MenuModulo::NzTexto(nombres.value(QStringLiteral("SubPrograma")));
    }
    const QString cuenta = l.cuenta.trimmed();
    const QVariant importe = QVariant::fromValue(l.importe);
    gCnn.callProcedure(
        QStringLiteral("COM_Corvi_ActualizaReporteCompromisoOC"),
        {TextoNoNulo(programa), TextoNoNulo(subprograma),
         TextoNoNulo(ModContabilidad::NombreCuentaEnConexion(cuenta)), TextoNoNulo(cuenta),
         Parametros.EMP_PttosValidarSoloCuenta ? QStringLiteral("") : TextoNoNulo(l.soloCCosto),
         aaaammdd(l.fecha), aaaammdd(dia), orden, QString::number(numero),
         TextoNoNulo(alterna.value_or(l.partida)), TextoNoNulo(proveedor), importe, importe,
         QStringLiteral("%1").arg(l.fecha.month(), 2, 10, QLatin1Char('0')),
         QVariant::fromValue(ModContabilidad::PresupuestoModificadoEnConexion(cuenta, l.ccosto, 0)), 1, 0});
}

void reportaLineas(const QList<LineaCuenta>& lineas, qint32 orden, qint32 numero, const QDate& dia,
                   const QString& proveedor)
{
    const std::optional<QString> alterna = partidaAlterna(orden);
    QString programa, subprograma;
    for (const LineaCuenta& l : lineas)
        reporta(l, orden, numero, dia, proveedor, alterna, programa, subprograma);
}

void definePagada(qint32 orden, const QString& estado, const Decimal& importe, const QString& tipo,
                  qint32 numero, const QDate& dia, qint32 entrada)
{
    const QVariant monto = QVariant::fromValue(importe);
    gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"),
                       {1, orden, estado, monto, monto, monto, numero, TextoNoNulo(tipo),
                        QDateTime(dia, QTime(0, 0)), entrada});
}

} // namespace

void PagarOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
             const QString& proveedor)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0);
    QList<LineaCuenta> lineas;
    for (db::Recordset rs = gCnn.callProcedure(QStringLiteral("COM_Corvi_ListaCuentasOC"), {orden});
         !rs.eof(); rs.moveNext())
        lineas.append({MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("Partida"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("SoloCCosto"))),
                       rGenerales::AMoneda(MenuModulo::NzDecimal(rs.value(QStringLiteral("Importe")))),
                       MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date()});
    reportaLineas(lineas, orden, numero, dia, proveedor);
    gCnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {orden});
}

void ConcluyeOC(qint32 orden, const Decimal& importeOrden, const QString& tipo, qint32 numero, const QDate& dia,
                qint32 entrada)
{
    db::Recordset pagado =
        gCnn.execute(QStringLiteral("SELECT PAG_ImportePagado, PAG_ImportePago FROM COM_OrdenCompraPagada WHERE "
                                    "PAG_FolioOC = ?"),
                     {orden});
    const QVariant acumulado = QVariant::fromValue(pagado.eof() ? Decimal() : MenuModulo::NzDecimal(pagado.value(0)));
    const QVariant ultimo = QVariant::fromValue(pagado.eof() ? Decimal() : MenuModulo::NzDecimal(pagado.value(1)));
    gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"),
                       {1, orden, QStringLiteral("T"), QVariant::fromValue(importeOrden), acumulado, ultimo, numero,
                        TextoNoNulo(tipo), QDateTime(dia, QTime(0, 0)), entrada});
    gCnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {orden});
}

void PagarOCParcial(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero,
                    const QDate& dia, const QString& proveedor, qint32 entrada)
{
    definePagada(orden, QStringLiteral("P"), importe, tipo, numero, dia, entrada);

    // The receipt's amount spread over the account, cost centre and budget item of the order
    // lines of its products (accounting/importesentrada.h): without VAT when the company holds
    // commitments without it.
    const std::optional<ImportesEntrada> e = LeeImportesEntrada(gCnn, entrada);
    if (!e) return;
    QList<LineaCuenta> lineas;
    for (const ImportesEntrada::Compromiso& c : e->compromisos)
        lineas.append({c.cuenta, c.ccosto, c.partida, c.ccosto, c.importe, c.fecha});
    reportaLineas(lineas, orden, numero, dia, proveedor);

    // The committed budget is lowered by the receipt: per account, cost centre and month of the
    // order, and per account and cost centre in the customer table, never by more than the order
    // still holds there (a receipt above its order takes nothing other orders committed). No row
    // is added. The sums are kept exact even where the engine holds the column in binary
    // floating point.
    struct Grupo {
        QString cuenta, ccosto;
        int aaaamm;
        bool operator<(const Grupo& o) const
        {
            return std::tie(cuenta, ccosto, aaaamm) < std::tie(o.cuenta, o.ccosto, o.aaaamm);
        }
    };
    QMap<Grupo, Decimal> grupos;
    for (const LineaCuenta& l : lineas)
        grupos[{l.cuenta, l.ccosto, l.fecha.year() * 100 + l.fecha.month()}] += l.importe;
    QList<PendienteOrden> pendiente = PendienteDeOrden(gCnn, orden);
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
        Decimal libera;
        for (PendienteOrden& p : pendiente)
            if (p.cuenta == g.key().cuenta && p.ccosto == g.key().ccosto) {
                libera = std::min(g.value(), std::max(p.importe, Decimal()));
                p.importe -= libera;
            }
        if (libera <= Decimal()) continue;
        const QVariant monto = QVariant::fromValue(libera);
        gCnn.execute(
            QStringLiteral("UPDATE COM_PresupuestoComprometido SET PRE_Importe = ROUND(PRE_Importe - ?, 4) WHERE "
                           "PRE_Cuenta = ? AND PRE_CCosto = ? AND PRE_AAAAMM = ?"),
            {monto, TextoNoNulo(g.key().cuenta), TextoNoNulo(g.key().ccosto), g.key().aaaamm});
        gCnn.execute(
            QStringLiteral("UPDATE COM_CorviPresupuestoComprometido SET PRE_Importe = ROUND(PRE_Importe - ?, 4) "
                           "WHERE PRE_Cuenta = ? AND PRE_CCosto = ?"),
            {monto, TextoNoNulo(g.key().cuenta), TextoNoNulo(g.key().ccosto)});
    }
}

} // namespace talvero::Polizas::Cont_GenPoliza
