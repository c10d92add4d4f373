// The release of a purchase order's commitment when a posting reaches it: whole (PagarOC) or by
// one receipt (PagarOCParcial), each account of it reported to the commitment report; and the
// withdrawal of a whole payment (RetiraPagoOC), which commits the order again.
#include "accounting/compromisooc.h"
#include "accounting/cont_genpoliza.h"
#include "accounting/importesentrada.h"
#include "accounting/ordenesdeldia.h"
#include "accounting/presupuesto.h"
#include "accounting/procedures.h"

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
    if (const OrdenesDelDia* dia = OrdenesDelDia::De(gCnn); dia && dia->Conoce(orden))
        return dia->PartidaAlterna(orden);
    const QHash<qint32, QString> partidas = LeePartidasAlternas(gCnn, {orden});
    const auto p = partidas.constFind(orden);
    if (p == partidas.cend()) return std::nullopt;
    return *p;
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

void definePagada(qint32 orden, const QString& estado, const Decimal& importe, const QString& tipo, qint32 numero,
                  const QDate& dia, qint32 entrada, int modo = 1)
{
    const QVariant monto = QVariant::fromValue(importe);
    gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"), {modo, orden, estado, monto, monto, monto, numero,
                                                              TextoNoNulo(tipo), QDateTime(dia, QTime(0, 0)), entrada});
}

} // namespace

void PagarOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
             const QString& proveedor, const NombresCuentas* nombres)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0);
    reportaLineas(CuentasDeOC(gCnn, orden), orden, numero, dia, proveedor, nombres);
    gCnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {orden});
}

void RegistraPagoOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0);
}

void RetiraPagoOC(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
                  const NombresCuentas* nombres)
{
    definePagada(orden, QStringLiteral("T"), importe, tipo, numero, dia, 0, 0);
    reportaLineas(CuentasDeOC(gCnn, orden), orden, numero, dia, QString::fromUtf8(kPagoRetirado), nombres, -1, 1);
    gCnn.callProcedure(QStringLiteral("COM_ComprometePresupuesto"), {orden});
}

void ConcluyeOC(qint32 orden, const Decimal& importeOrden, const QString& tipo, qint32 numero, const QDate& dia,
                qint32 entrada)
{
    Decimal pagadoAcumulado, pagadoUltimo;
    if (const OrdenesDelDia* dia = OrdenesDelDia::De(gCnn); dia && dia->Conoce(orden)) {
        if (const std::optional<OrdenPagada> p = dia->Pagada(orden)) {
            pagadoAcumulado = p->pagado;
            pagadoUltimo = p->pago;
        }
    } else {
        db::Recordset pagado = gCnn.execute(
            QStringLiteral(
                "SELECT PAG_ImportePagado, PAG_ImportePago FROM COM_OrdenCompraPagada WHERE PAG_FolioOC = ?"),
            {orden});
        if (!pagado.eof()) {
            pagadoAcumulado = MenuModulo::NzDecimal(pagado.value(0));
            pagadoUltimo = MenuModulo::NzDecimal(pagado.value(1));
        }
    }
    const QVariant acumulado = QVariant::fromValue(pagadoAcumulado);
    const QVariant ultimo = QVariant::fromValue(pagadoUltimo);
    gCnn.callProcedure(QStringLiteral("COM_DefineOCPagada"),
                       {1, orden, QStringLiteral("T"), QVariant::fromValue(importeOrden), acumulado, ultimo, numero,
                        TextoNoNulo(tipo), QDateTime(dia, QTime(0, 0)), entrada});
    gCnn.callProcedure(QStringLiteral("COM_DesComprometePresupuesto"), {orden});
}

void PagarOCParcial(qint32 orden, const Decimal& importe, const QString& tipo, qint32 numero, const QDate& dia,
                    const QString& proveedor, qint32 entrada)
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
        LiberaComprometido(gCnn, g.key().cuenta, g.key().ccosto, g.key().aaaamm, libera, false);
    }
}

} // namespace talvero::Polizas::Cont_GenPoliza
