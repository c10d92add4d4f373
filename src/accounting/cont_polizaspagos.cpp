// The steps of the cash-office, official-receipt and direct-order postings.
#include "accounting/cont_polizaspagos.h"

#include "accounting/cont_genpoliza.h"
#include "accounting/facturaspago.h"
#include "accounting/presupuesto.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero::Polizas {

namespace {

// Gives the month as two digits, so a day in March yields "03" and one in December "12"; PagarRO
// hands this text to the commitment report as the month.
QString mesDosDigitos(const QDate& d)
{
    return QStringLiteral("%1").arg(d.month(), 2, 10, QLatin1Char('0'));
}

} // namespace

namespace Cont_PolizaPagosCaja {

// Gathers the day's documents into one list and marks their invoices in a single call, which is
// made even when the list is empty.
void MarcarFacturasPagadas(const PolizaDelDia& poliza)
{
    QList<FacturasPago::DocumentoPagable> pagos;
    // The day is a half-open range: a payment at 23:59 falls inside it, and one at the next
    // midnight belongs to the following day's entry.
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral(
                 "SELECT CPD_TipoDoc, CPD_FolioDoc, CPD_Anio, CPD_Referencia FROM CXP_CajaPagadoraPagoDet WHERE "
                 "CPD_Estatus <> 'C' AND CPD_Fecha >= ? AND CPD_Fecha < ? ORDER BY CPD_TipoDoc, CPD_FolioDoc"),
             {InicioDelDia(poliza.dia), InicioDelDia(poliza.dia.addDays(1))});
         !rs.eof(); rs.moveNext()) {
        // The field order differs from the SELECT: type, year, reference, then folio, hence the
        // column indexes 0, 2, 3, 1. Changing the column list means changing these indexes too.
        const FacturasPago::DocumentoPagable p{MenuModulo::NzEntero(rs.value(0)), MenuModulo::NzEntero(rs.value(2)),
                                               MenuModulo::NzTexto(rs.value(3)), MenuModulo::NzLargo(rs.value(1))};
        // Publico is asked under a key that adds the document's type to documento::PagoCaja, so
        // equal folios of different types stay apart.
        if (poliza.Publico(documento::PagoCaja + p.tipo, p.folioDoc)) pagos.append(p);
    }
    // The cash office pays under folio 99999.
    FacturasPago::MarcaFacturasPagadas(gCnn, pagos, {poliza.tipo, poliza.numero, poliza.dia, 99999});
}

} // namespace Cont_PolizaPagosCaja

namespace Cont_PolizaRO {

bool VerificaPrevia(const EntradaPoliza& entrada, ResultadoPoliza& resultado)
{
    // The match is case-sensitive, and a folio other than 0 skips the question because the run is
    // then already limited to one receipt.
    if (!GLOBALES::NombreEmpresa().contains(QStringLiteral("ORQUILO")) || rGenerales::Val(entrada.folioRO) != 0)
        return true;
    // The second button, No, is the default, so pressing Enter without reading does not post every
    // receipt.
    const int respuesta =
        MsgBox(QStringLiteral("No selecciono ningún Recibo Oficial. ¿Desea generar la póliza de todos los recibos?"),
               vbYesNo + vbQuestion + vbDefaultButton2, DefinicionPolizaDe(QStringLiteral("Cont_PolizaRO")).titulo);
    if (respuesta == vbYes) return true;
    resultado.foco = QStringLiteral("txtFolioRO");
    return false;
}

void DespuesDePoliza(const PolizaDelDia& poliza)
{
    // The join yields a row per receipt line; without DISTINCT a receipt of three lines would come
    // back three times and PagarRO would report all its lines each time. The two empty-text
    // conditions leave out receipts that already carry an entry, which PagarRO fills in, so a
    // repeated run does not take them again.
    QString sql = QStringLiteral("SELECT DISTINCT C.SPA_Folio FROM COM_CorviReciboSolicPago C INNER JOIN "
                                 "COM_CorviReciboSolicPagoD D ON "
                                 "C.SPA_Folio = D.SPA_Folio WHERE C.SPA_Estatus <> 'B' AND C.SPA_Poliza = '' AND "
                                 "C.SPA_TipoPol = '' AND "
                                 "C.SPA_Tipo <> 2 AND C.SPA_FechaComprometido >= ? AND C.SPA_FechaComprometido < ?");
    QVariantList valores{InicioDelDia(poliza.dia), InicioDelDia(poliza.dia.addDays(1))};
    // Without an entrada, or with folio 0, no folio filter is added and the whole day is taken.
    const qint32 folioRO = poliza.entrada ? MenuModulo::ValLargo(poliza.entrada->folioRO.trimmed()) : 0;
    if (folioRO != 0) {
        sql += QStringLiteral(" AND C.SPA_Folio = ?");
        // Parameters are positional: the folio goes last, after the two days, as its placeholder
        // does.
        valores << folioRO;
    }
    sql += QStringLiteral(" ORDER BY C.SPA_Folio");
    // The folios are collected before any is processed, because PagarRO updates the same columns
    // this query filters on.
    QList<qint32> folios;
    for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(0));
        if (poliza.Publico(documento::ReciboOficial, folio)) folios.append(folio);
    }
    for (qint32 folio : folios)
        PagarRO(folio, poliza.tipo, poliza.numero, poliza.dia);
}

// Begins no transaction and checks no status: the caller must have chosen the receipt and must
// hold the transaction that undoes the update if a later line fails.
void PagarRO(qint32 folio, const QString& tipo, qint32 numero, const QDate& dia)
{
    gCnn.execute(QStringLiteral("UPDATE COM_CorviReciboSolicPago SET SPA_Estatus = 'A', SPA_Poliza = ?, "
                                "SPA_FechaEjercido = ?, SPA_TipoPol = ? WHERE SPA_Folio = ?"),
                 {QString::number(numero), InicioDelDia(dia), TextoNoNulo(tipo), folio});
    const QString mes = mesDosDigitos(dia);
    struct LineaRO {
        // Kept as the raw variant, so the commitment date reaches the procedure just as the
        // database returned it.
        QVariant comprometido;
        QString beneficiario, ccosto, cuenta, partida;
        Decimal importe;
    };
    // All lines are read before the loop below, which runs lookups and a procedure call for each
    // one.
    QList<LineaRO> lineas;
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT C.SPA_Folio, C.SPA_FechaComprometido, C.SPA_Beneficiario, D.SPD_CCosto, "
                            "D.SPD_Cuenta, D.SPD_Partida, D.SPD_ImporteActual FROM COM_CorviReciboSolicPago C "
                            "INNER JOIN COM_CorviReciboSolicPagoD D ON C.SPA_Folio = D.SPA_Folio WHERE C.SPA_Folio = ? "
                            "ORDER BY D.SPD_Id"),
             {folio});
         !rs.eof(); rs.moveNext())
        lineas.append({rs.value(QStringLiteral("SPA_FechaComprometido")),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("SPA_Beneficiario"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("SPD_CCosto"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("SPD_Cuenta"))),
                       MenuModulo::NzTexto(rs.value(QStringLiteral("SPD_Partida"))),
                       MenuModulo::NzDecimal(rs.value(QStringLiteral("SPD_ImporteActual")))});
    for (const LineaRO& l : lineas) {
        const QVariant importe = QVariant::fromValue(l.importe);
        // Arguments are matched by position. For entry 125 of 4 March the day's start, the folio,
        // "125" and, further on, "03" are passed; the line's amount goes in twice. Nothing is
        // caught here, so a failing line ends the loop and reaches the caller.
        gCnn.callProcedure(
            QStringLiteral("COM_Corvi_ActualizaReporteCompromiso"),
            {QStringLiteral(""), QStringLiteral(""), TextoNoNulo(ModContabilidad::NombreCuentaEnConexion(l.cuenta)),
             TextoNoNulo(l.cuenta), TextoNoNulo(l.ccosto), l.comprometido, InicioDelDia(dia), folio,
             QString::number(numero), TextoNoNulo(l.partida), TextoNoNulo(l.beneficiario), importe, importe, mes,
             QVariant::fromValue(ModContabilidad::PresupuestoModificadoEnConexion(l.cuenta, l.ccosto, 0)), 1, 0});
    }
}

} // namespace Cont_PolizaRO

namespace Cont_PolizaOCDirecta {

void DespuesDePoliza(const PolizaDelDia& poliza)
{
    struct Orden {
        qint32 folio;
        QString proveedor;
        Decimal total;
    };
    // Filled completely before the first payment, since PagarOC records orders as paid in total
    // and the query's NOT EXISTS reads those records.
    QList<Orden> ordenes;
    // Only a 'T' record excludes an order; one paid in part ('P') still qualifies. The inner joins
    // drop orders without detail lines or without a supplier row.
    for (db::Recordset rs = gCnn.execute(
             QStringLiteral("SELECT C.SMSC_FolioORC, P.PRO_Nombre, SUM(D.ORDC_Total) AS Total FROM COM_OrdenCOMPRA C "
                            "INNER JOIN COM_OrdenCOMPRAD D ON C.SMSC_FolioORC = D.SMSC_FolioORC "
                            "INNER JOIN COM_OrdenCompraSolPago S ON C.SMSC_FolioORC = S.SPA_FolioOC "
                            "INNER JOIN GEN_Proveedor P ON C.PRO_Clave = P.PRO_Clave "
                            "WHERE C.ORDC_EstatusC <> 'C' AND NOT EXISTS (SELECT 1 FROM COM_OrdenCompraPagada OP WHERE "
                            "OP.PAG_FolioOC = C.SMSC_FolioORC AND OP.PAG_Estatus = 'T') AND S.SPA_Fecha >= ? AND "
                            "S.SPA_Fecha < ? GROUP BY C.SMSC_FolioORC, P.PRO_Nombre ORDER BY C.SMSC_FolioORC"),
             {InicioDelDia(poliza.dia), InicioDelDia(poliza.dia.addDays(1))});
         !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(0));
        // An order selected by date but absent from this entry must not have its commitment
        // released.
        if (!poliza.Publico(documento::OrdenCompra, folio)) continue;
        ordenes.append({folio, MenuModulo::NzTexto(rs.value(1)),
                        rGenerales::AMoneda(MenuModulo::NzDecimal(rs.value(QStringLiteral("Total"))))});
    }
    // No account names are passed, so PagarOC reads names and budgets itself and needs the
    // accounting connection open at this point.
    for (const Orden& o : ordenes)
        PagarOC(o.folio, o.total, poliza.tipo, poliza.numero, poliza.dia, o.proveedor);
}

} // namespace Cont_PolizaOCDirecta

} // namespace talvero::Polizas
