// The road board's committed balances of its official receipts (CorvifrmReporteSolicPago): the
// rows of the commitment report COM_CorviReporteSolicPago that the rebuild of committed balances
// keeps, read through the company procedure COM_CorviSaldosSolicPago and printed by account,
// cost centre and budget item, each group closed by its totals.
#include "budget/reportespresupuesto.h"

#include "budget/reportespresupuesto_p.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras_p.h"

namespace talvero::ReportesPresupuesto {

using namespace ReportesCompras::detalle;
using namespace detalle;
using ReportesCompras::Resultado;

// The arguments are read by position: first day, last day, account boxes, cost-centre boxes. The
// caller in ImprimeSolicPago has to keep that order.
db::Recordset SaldosSolicPago(db::Connection& cnn, const QVariantList& args)
{
    const QDate desde = args.value(0).toDate();
    const QDate hasta = args.value(1).toDate();
    // An empty text gives an empty list, because split would return one empty element for it.
    // Blanks between separators are kept, so "1||3" yields three entries and each box keeps its
    // level.
    const auto lista = [&](int i) {
        const QString t = args.value(i).toString();
        return t.isEmpty() ? QStringList() : t.split(u'|');
    };
    // The two dates go in first because their placeholders come first in the statement;
    // FiltroCuentas receives the list by reference for the values of its own conditions, whose
    // text follows. The upper bound is midnight after the last day, so that whole day is included.
    QVariantList valores{QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))};
    const QString filtro =
        FiltroCuentas(valores, QStringLiteral("CPC_Cuenta"), QStringLiteral("CPC_CCosto"), lista(2), lista(3));
    // The order by account, cost centre and item is what lets ImprimeSolicPago detect a new group
    // by comparing neighbouring rows.
    return cnn.execute(
        QStringLiteral("SELECT SPA_Folio, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_FechaComprometido, CPC_Poliza, "
                       "CPC_Beneficiario, CPC_Comprometido, CPC_Liquidado FROM COM_CorviReporteSolicPago WHERE "
                       "CPC_Cancelacion = 0 AND CPC_FechaComprometido >= ? AND CPC_FechaComprometido < ?") +
            filtro +
            QStringLiteral(" ORDER BY CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_FechaComprometido, CPC_Consecutivo, "
                           "CPC_Id"),
        valores);
}

namespace {

struct Movimiento {
    qint32 folio = 0;
    QString cuenta, ccosto, partida, poliza, beneficiario;
    QDate fecha;
    Decimal comprometido, liquidado;
    // The control character between the parts keeps different groups from joining into the same
    // text: without it, account 12 with centre 3 would equal account 1 with centre 23.
    QString grupo() const { return cuenta + u'\x1f' + ccosto + u'\x1f' + partida; }
};

// Three amounts of 14 characters with gaps of 2, 46 in all. Detail and total lines both place it
// at column 73 after the margin, which gives the 119 of the heading's rule.
const QString kMascaraTotales = QStringLiteral("###,###,##0.00  ###,###,##0.00  ###,###,##0.00");

// Prints a rule over each amount, then the label and the figures. The balance is worked out here
// as committed minus settled, so callers keep only two sums; 36 blanks, 36 for the label and 1
// more reach column 73.
void imprimeTotales(PrinterControl& imp, const QString& texto, const Decimal& comprometido, const Decimal& liquidado)
{
    imp.ImprimeLinea(kMargen + Blancos(73) + QString(14, u'-') + Blancos(2) + QString(14, u'-') + Blancos(2) +
                     QString(14, u'-'));
    imp.ImprimeUsing(kMargen + Blancos(36) + Campo(36) + u' ' + kMascaraTotales, texto, comprometido, liquidado,
                     comprometido - liquidado);
}

} // namespace

Resultado ImprimeSolicPago(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    const QString titulo = QString::fromUtf8(kTituloSolicPago);
    QDate desde, hasta;
    if (!LeeRango(f, desde, hasta, titulo)) return Resultado::Rechazado;
    db::Recordset rs = cnn.callProcedure(QStringLiteral("COM_CorviSaldosSolicPago"),
                                         {desde, hasta, f.cuentas.join(u'|'), f.ccostos.join(u'|')});
    // The rows are copied into a list before printing because the frame needs their count, each
    // row is compared with the one before it, and an empty result must leave before the job
    // starts.
    QList<Movimiento> movimientos;
    for (; !rs.eof(); rs.moveNext()) {
        Movimiento m;
        m.folio = MenuModulo::NzLargo(rs.value(QStringLiteral("SPA_Folio")));
        // The keys are trimmed so that trailing blanks neither split a group nor show in its
        // heading.
        m.cuenta = MenuModulo::NzTexto(rs.value(QStringLiteral("CPC_Cuenta"))).trimmed();
        m.ccosto = MenuModulo::NzTexto(rs.value(QStringLiteral("CPC_CCosto"))).trimmed();
        m.partida = MenuModulo::NzTexto(rs.value(QStringLiteral("CPC_Partida"))).trimmed();
        m.fecha = MenuModulo::NzFecha(rs.value(QStringLiteral("CPC_FechaComprometido"))).date();
        m.poliza = MenuModulo::NzTexto(rs.value(QStringLiteral("CPC_Poliza"))).trimmed();
        m.beneficiario = MenuModulo::NzTexto(rs.value(QStringLiteral("CPC_Beneficiario"))).trimmed();
        m.comprometido = MenuModulo::NzDecimal(rs.value(QStringLiteral("CPC_Comprometido")));
        m.liquidado = MenuModulo::NzDecimal(rs.value(QStringLiteral("CPC_Liquidado")));
        movimientos.append(std::move(m));
    }
    if (movimientos.isEmpty()) return SinRenglones(titulo);

    Encabezado e;
    e.titulo = QStringLiteral("SALDOS COMPROMETIDOS DE SOLICITUDES DE PAGO DEL ");
    e.desde = desde;
    e.hasta = hasta;
    e.ahora = f.ahora;
    e.lineas << QStringLiteral(" ")
             << kMargen + QStringLiteral("  Folio  Fecha       Póliza     Beneficiario").leftJustified(73, u' ') +
                    QStringLiteral("Comprometido").rightJustified(14, u' ') + Blancos(2) +
                    QStringLiteral("Liquidado").rightJustified(14, u' ') + Blancos(2) +
                    QStringLiteral("Saldo").rightJustified(14, u' ')
             << kMargen + QString(119, u'=');
    IniciaTrabajo(imp, e);
    // Has to live until RecorreLista returns, since the group headings look up account names
    // through the accounting connection during the run.
    const ContableAbierta abierta;
    // 9 for the number, 11 for the date, 10 for the entry, 40 for the beneficiary and three single
    // blanks make the 73 characters before the amounts.
    const QString mascara = kMargen + QStringLiteral("#######  ") + Campo(11) + u' ' + Campo(10) + u' ' + Campo(40) +
                            u' ' + kMascaraTotales;
    Decimal grupoC, grupoL, totalC, totalL;
    return RecorreLista(
        imp, int(movimientos.size()),
        [&](int i) {
            const Movimiento& m = movimientos.at(i);
            // On a change of group the previous one is closed first, with the item of the row
            // before and the sums as they stand, and only then are the sums cleared for the new
            // group.
            if (i == 0 || movimientos.at(i - 1).grupo() != m.grupo()) {
                if (i > 0) {
                    imprimeTotales(imp, QStringLiteral("Total ") + movimientos.at(i - 1).partida, grupoC, grupoL);
                    imp.ImprimeLinea(QStringLiteral(" "));
                }
                grupoC = grupoL = Decimal();
                // With the accounting connection closed the heading is printed without the
                // account's name, and the report goes on.
                imp.ImprimeLinea(
                    kMargen + QStringLiteral("Cuenta ") + m.cuenta + u' ' +
                    (gCnnContable.isOpen() ? ModContabilidad::NombreCuentaEnConexion(m.cuenta) : QString()) +
                    QStringLiteral("   C.Costo ") + m.ccosto + QStringLiteral("   Partida ") + m.partida);
            }
            imp.ImprimeUsing(mascara, m.folio, FechaRep(m.fecha), m.poliza, m.beneficiario, m.comprometido, m.liquidado,
                             m.comprometido - m.liquidado);
            // Added after the group check, so a row that opens a group counts in its own group and
            // not in the one just closed.
            grupoC += m.comprometido;
            grupoL += m.liquidado;
            totalC += m.comprometido;
            totalL += m.liquidado;
        },
        [&] {
            // The last group has no following row to close it, so it is closed here. The list was
            // found not empty earlier, which makes last() valid.
            imprimeTotales(imp, QStringLiteral("Total ") + movimientos.last().partida, grupoC, grupoL);
            imp.ImprimeLinea(QStringLiteral(" "));
            imp.Atributo(11);
            imprimeTotales(imp, QStringLiteral("TOTAL GENERAL"), totalC, totalL);
            imp.Atributo(12);
        });
}

} // namespace talvero::ReportesPresupuesto
