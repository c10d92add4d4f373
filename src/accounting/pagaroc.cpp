// The release of a purchase order's commitment when a posting reaches it: whole (PagarOC) or by
// one receipt (PagarOCParcial), each account of it reported to the commitment report; and the
// withdrawal of a whole payment (RetiraPagoOC), which commits the order again.
#include "accounting/compromisooc.h"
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

// One account line of an order or of a receipt of it.
using LineaCuenta = CuentaOC;

// The budget item an order's accounts are reported under: the alternate item of its request's
// destination, when the destination has one.
std::optional<QString> partidaAlterna(qint32 orden)
{
    db::Recordset solicitud = gCnn.execute(
        QStringLiteral("SELECT SMSC_Consecutivo FROM COM_SolicMaterialC WHERE SMSC_FolioORC = ?"), {orden});
    if (solicitud.eof()) return std::nullopt;
    return PartidaAlternaDeSolicitud(gCnn, MenuModulo::NzLargo(solicitud.value(0)));
}

// The commitment-report rows of a payment: one per account line, with the entry that paid it.
// The names and budgets come from the open accounting connection unless the caller read them
// before its transaction.
void reportaLineas(const QList<LineaCuenta>& lineas, qint32 orden, qint32 numero, const QDate& dia,
                   const QString& proveedor, const NombresCuentas* leidos = nullptr, int signo = 1, int marca = 0)
{
    MovimientoCompromisoOC m;
    m.signo = signo;
    m.fechaPoliza = dia;
    m.poliza = QString::number(numero);
    m.beneficiario = proveedor;
    m.conPoliza = 1;
    m.marca = marca;
    m.partida = partidaAlterna(orden);
    ReportaCuentasOC(gCnn, orden, lineas, m,
                     leidos ? *leidos : NombresCuentas::LeeEnConexion(NombresCuentas::De(lineas)));
}

void definePagada(qint32 orden, const QString& estado, const Decimal& importe, const QString& tipo,
                  qint32 numero, const QDate& dia, qint32 entrada, int modo = 1)
{
    const QVariant monto = QVariant::fromValue(importe);
    gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"),
                       {modo, orden, estado, monto, monto, monto, numero, TextoNoNulo(tipo),
                        QDateTime(dia, QTime(0, 0)), entrada});
}

} // namespace

void PagarOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
             const QString& proveedor, const NombresCuentas* nombres)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0);
    reportaLineas(CuentasDeOC(gCnn, orden), orden, numero, dia, proveedor, nombres);
    gCnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {orden});
}

void RetiraPagoOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
                  const NombresCuentas* nombres)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0, 0);
    reportaLineas(CuentasDeOC(gCnn, orden), orden, numero, dia, QString::fromUtf8(kPagoRetirado), nombres, -1, 1);
    gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {orden});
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
