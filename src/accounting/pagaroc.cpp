// The release of a purchase order's commitment when a posting reaches it: whole (PagarOC) or by
// one receipt (PagarOCParcial), each account of it reported to the commitment report.
#include "accounting/cont_genpoliza.h"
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

void PagarOCParcial(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero,
                    const QDate& dia, const QString& proveedor, qint32 entrada)
{
    definePagada(orden, QStringLiteral("P"), importe, tipo, numero, dia, entrada);

    // The receipt's lines by the account, cost centre and budget item of the order line of the
    // same product. Commitments are held without VAT when the company separates it.
    db::Recordset separa = gCnn.execute(
        QStringLiteral("SELECT PAR_SepararIVA FROM GEN_Empresa_Parametros WHERE PAR_ClaveEmpresa = ?"),
        {gEmpClave});
    const bool sinIVA = !separa.eof() && MenuModulo::NzLargo(separa.value(0)) == 1;
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT OD.SMSD_Cuenta AS Cuenta, OD.SMSD_CCostos AS CCosto, OD.SMSD_Partida AS Partida, "
            "O.ORDC_FechaELAB AS Fecha, SUM(DE.DEC_Subtotal) AS Subtotal, SUM(DE.DEC_Total) AS Total "
            "FROM INV_DetalleEntradaCompra DE INNER JOIN INV_CuerpoEntradaCompra CE ON CE.EMP_Clave = "
            "DE.EMP_Clave "
            "AND CE.CEC_ForClave = DE.CEC_ForClave AND CE.CEC_Folio = DE.CEC_Folio AND CE.CEC_Fecha = "
            "DE.CEC_Fecha "
            "INNER JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = CE.COC_Folio "
            "INNER JOIN COM_OrdenCOMPRAD OD ON OD.SMSC_FolioORC = O.SMSC_FolioORC AND OD.PRD_Codigo = "
            "DE.PRD_Codigo "
            "LEFT JOIN COM_SolicMaterialC S ON S.SMSC_Consecutivo = O.SMSC_Consecutivo "
            "WHERE CE.EMP_Clave = ? AND CE.CEC_Folio = ? "
            "GROUP BY S.SMSC_CuentaMayor, OD.SMSD_Cuenta, OD.SMSD_Partida, OD.SMSD_CCostos, O.ORDC_FechaELAB "
            "ORDER BY OD.SMSD_Cuenta, OD.SMSD_CCostos, OD.SMSD_Partida"),
        {gEmpClave, entrada});
    QList<LineaCuenta> lineas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString ccosto = MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto")));
        lineas.append({MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))), ccosto,
                       MenuModulo::NzTexto(rs.value(QStringLiteral("Partida"))), ccosto,
                       rGenerales::AMoneda(MenuModulo::NzDecimal(
                           rs.value(sinIVA ? QStringLiteral("Subtotal") : QStringLiteral("Total")))),
                       MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date()});
    }
    reportaLineas(lineas, orden, numero, dia, proveedor);

    // The committed budget is lowered by the receipt: per account, cost centre and month of the
    // order, and per account and cost centre in the customer table. No row is added.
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
    for (auto g = grupos.cbegin(); g != grupos.cend(); ++g) {
        const QVariant monto = QVariant::fromValue(g.value());
        gCnn.execute(
            QStringLiteral("UPDATE COM_PresupuestoComprometido SET PRE_Importe = PRE_Importe - ? WHERE "
                           "PRE_Cuenta = ? AND PRE_CCosto = ? AND PRE_AAAAMM = ?"),
            {monto, TextoNoNulo(g.key().cuenta), TextoNoNulo(g.key().ccosto), g.key().aaaamm});
        gCnn.execute(
            QStringLiteral("UPDATE COM_CorviPresupuestoComprometido SET PRE_Importe = PRE_Importe - ? WHERE "
                           "PRE_Cuenta = ? AND PRE_CCosto = ?"),
            {monto, TextoNoNulo(g.key().cuenta), TextoNoNulo(g.key().ccosto)});
    }
}

} // namespace talvero::Polizas::Cont_GenPoliza
