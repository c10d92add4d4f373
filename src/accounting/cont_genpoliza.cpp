// Cont_GenPoliza: the warehouse list, the exits' check and printout, and the steps after each
// day's entry of receipts or exits.
#include "accounting/cont_genpoliza.h"
#include "accounting/importesentrada.h"
#include "accounting/ordenesdeldia.h"

#include "core/db/trozos.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

namespace talvero::Polizas::Cont_GenPoliza {

namespace {

// The open order a posting releases: not cancelled and not paid in total (also by this day's
// receipts so far). nullopt when there is none (no order, cancelled, paid in total).
std::optional<OrdenAbierta> ordenAbierta(qint32 orden)
{
    // Once the day knows the order its answer is final, even when that answer is nullopt; the
    // database is asked only about orders outside the day's list.
    if (const OrdenesDelDia* dia = OrdenesDelDia::De(gCnn); dia && dia->Conoce(orden)) return dia->Abierta(orden);
    const QHash<qint32, OrdenAbierta> abiertas = LeeOrdenesAbiertas(gCnn, {orden});
    const auto a = abiertas.constFind(orden);
    if (a == abiertas.cend()) return std::nullopt;
    return *a;
}

// The values of a day's documents (company, the day's range) for a statement that ends with
// them, and the chosen warehouse's condition added to it.
QVariantList valoresDelDia(const PolizaDelDia& poliza, QString& sql, const QString& columnaAlmacen)
{
    // The values follow the statement's placeholders: company, start of the day, start of the next
    // day, then the warehouse if one is chosen. The range leaves its end out, so a document of any
    // hour of the day is in and one of the next midnight is not. As the condition is appended to
    // sql, an ORDER BY can only be added after this call.
    QVariantList valores{gEmpClave, InicioDelDia(poliza.dia), InicioDelDia(poliza.dia.addDays(1))};
    if (poliza.entrada && poliza.entrada->almacen != 0) {
        sql += QStringLiteral(" AND %1 = ?").arg(columnaAlmacen);
        valores << poliza.entrada->almacen;
    }
    return valores;
}

QString avisoOrden(qint32 orden)
{
    return QStringLiteral("Descomprometiendo O.C.:") + QString::number(orden);
}

} // namespace

// Each element starts with the warehouse number in four digits, which is what AlmacenDeElemento
// reads back: warehouse 7 is listed as "0007 - " and its name. The first element reads as 0, the
// value for which valoresDelDia adds no warehouse condition.
QStringList ListaAlmacenes()
{
    QStringList elementos{QStringLiteral("0000 - Todos")};
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT ALM_Clave, ALM_Nombre FROM INV_Almacen WHERE EMP_Clave = ? ORDER BY ALM_Clave"),
        {gEmpClave});
    for (; !rs.eof(); rs.moveNext())
        elementos << QStringLiteral("%1 - %2")
                         .arg(MenuModulo::NzLargo(rs.value(0)), 4, 10, QLatin1Char('0'))
                         .arg(MenuModulo::NzTexto(rs.value(1)));
    return elementos;
}

int AlmacenDeElemento(const QString& elemento)
{
    return MenuModulo::ValLargo(elemento.left(4));
}

// Returns true when the posting may go on. Only requisitions with a blank status stop it; purchase
// receipts in that state do not, although the printed list includes them.
bool VerificaSalidas(const EntradaPoliza& entrada, ResultadoPoliza& /*resultado*/)
{
    const QDate inicio = LeeFechaPoliza(entrada.fechaInicio);
    const QDate fin = LeeFechaPoliza(entrada.fechaFin);
    // One row is enough to decide, hence LIMIT 1. The last day counts whole: from 1 to 31 March
    // the search ends before 1 April.
    const bool capturadas =
        !gCnn.execute(QStringLiteral("SELECT 1 FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND CRQ_Estatus = '' "
                                     "AND CRQ_Fecha >= ? AND CRQ_Fecha < ? LIMIT 1"),
                      {gEmpClave, InicioDelDia(inicio), InicioDelDia(fin.addDays(1))})
             .eof();
    if (!capturadas) return true;
    MsgBox(QStringLiteral("Existen documentos sin procesar. la generación de pólizas no puede continuar. Verifique..."),
           vbInformation, DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza")).titulo);
    ImprimeDocumentosSinProcesar(inicio, fin);
    return false;
}

// For each receipt the order is paid in part, the receipt is marked, and the order is concluded if
// this receipt completes it.
void PasoEntradas(const PolizaDelDia& poliza)
{
    // The warehouse is kept in the detail lines, so the join is needed to filter by it; DISTINCT
    // brings a receipt of several lines back to a single folio.
    QString sql = QStringLiteral(
        "SELECT DISTINCT C.CEC_Folio AS FolioEnt FROM INV_CuerpoEntradaCompra C INNER JOIN "
        "INV_DetalleEntradaCompra D ON C.EMP_Clave = D.EMP_Clave AND C.CEC_ForClave = D.CEC_ForClave AND "
        "C.CEC_Folio = D.CEC_Folio AND C.CEC_Fecha = D.CEC_Fecha "
        "WHERE C.EMP_Clave = ? AND C.CEC_PolizaGenerada = 0 AND C.CEC_Estatus = 'A' AND C.CEC_Fecha >= ? AND "
        "C.CEC_Fecha < ?");
    QVariantList valores = valoresDelDia(poliza, sql, QStringLiteral("D.ALM_Clave"));
    sql += QStringLiteral(" ORDER BY C.CEC_Folio");
    QList<qint32> folios;
    for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("FolioEnt")));
        if (poliza.Publico(documento::Entrada, folio)) folios << folio;
    }
    // The receipts' orders are read at once, and what their releases write goes at the end.
    OrdenesDelDia dia(gCnn, folios);
    for (qint32 folio : folios) {
        // A receipt whose amounts are not found is left out entirely: nothing is paid and it is
        // not marked.
        const std::optional<ImportesEntrada> e = LeeImportesEntrada(gCnn, folio);
        if (!e) continue;
        poliza.Aviso(avisoOrden(e->orden));
        // Asked again for every receipt, because an earlier one of the same day may have closed
        // the same order. The copy is taken before the partial payment, and the conclusion below
        // still works with its total.
        const std::optional<OrdenAbierta> orden = ordenAbierta(e->orden);
        if (orden) PagarOCParcial(e->orden, e->total, poliza.tipo, poliza.numero, poliza.dia, orden->proveedor, folio);
        // Outside the test on the order: a receipt without an open order is marked as well.
        dia.Marca(folio);
        // A difference of up to 1 counts as complete. With an order of 1000.00, a receipt of
        // 999.40 concludes it, while one of 998.50 does so only if the order is flagged as
        // received.
        if (orden && (orden->recibida || (e->total - orden->total).abs() <= Decimal(1)))
            ConcluyeOC(e->orden, orden->total, poliza.tipo, poliza.numero, poliza.dia, folio);
    }
    // Reached only when the loop has run to its end; an exception on any receipt leaves before
    // this call.
    dia.Escribe();
    poliza.Aviso({});
}

// Two separate steps: the published requisitions are marked as posted in every case, and their
// orders are released only if the user's input asks for it.
void PasoSalidas(const PolizaDelDia& poliza)
{
    QString sql = QStringLiteral(
        "SELECT FOR_Clave, CRQ_Folio, COALESCE(CRQ_OrdenCompra, 0) AS CRQ_OrdenCompra FROM INV_CuerpoRequisicion "
        "WHERE EMP_Clave = ? AND CRQ_Estatus = 'A' AND CRQ_Fecha >= ? AND CRQ_Fecha < ?");
    QVariantList valores = valoresDelDia(poliza, sql, QStringLiteral("ALM_Clave"));
    sql += QStringLiteral(" ORDER BY CRQ_Folio");
    QList<QVariantList> requisiciones;
    QList<qint32> ordenes;
    for (db::Recordset rs = gCnn.execute(sql, valores); !rs.eof(); rs.moveNext()) {
        const qint32 folio = MenuModulo::NzLargo(rs.value(QStringLiteral("CRQ_Folio")));
        if (!poliza.Publico(documento::Requisicion, folio)) continue;
        // Three key values and then the new CRQ_PolizaGenerada, in the order of the column lists
        // given to ActualizaFilas.
        requisiciones.append({gEmpClave, rs.value(QStringLiteral("FOR_Clave")), folio, 1});
        const qint32 orden = MenuModulo::NzLargo(rs.value(QStringLiteral("CRQ_OrdenCompra")));
        // Two requisitions of order 500 must release it once, since PagarOC below takes the
        // order's whole total. A requisition without an order adds 0, which is left to
        // ordenAbierta to discard.
        if (!ordenes.contains(orden)) ordenes.append(orden);
    }
    // The requisitions are posted now: a second run over the day does not post them again. Each
    // is found by its whole key (by the company and folio alone every requisition of the company
    // was walked for each), the day's together.
    if (!requisiciones.isEmpty())
        db::ActualizaFilas(gCnn, QStringLiteral("INV_CuerpoRequisicion"),
                           {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio")},
                           {QStringLiteral("CRQ_PolizaGenerada")}, requisiciones);
    // This test has to stay after the update, or a run that releases nothing would leave its
    // requisitions unmarked.
    if (!poliza.entrada || !poliza.entrada->descomprometer) return;
    // The orders were gathered by requisition folio; from here they are released by ascending
    // order number.
    std::sort(ordenes.begin(), ordenes.end());
    for (qint32 orden : ordenes) {
        poliza.Aviso(avisoOrden(orden));
        if (const auto abierta = ordenAbierta(orden))
            PagarOC(orden, abierta->total, poliza.tipo, poliza.numero, poliza.dia, abierta->proveedor);
    }
    poliza.Aviso({});
}

// Returns the number of documents printed. With none, the report still comes out with its headings
// and a total of 0.
int ImprimeDocumentosSinProcesar(const QDate& primerDia, const QDate& ultimoDia)
{
    const QDateTime desde = InicioDelDia(primerDia);
    const QDateTime hasta = InicioDelDia(ultimoDia.addDays(1));
    // UNION ALL keeps a receipt and a requisition apart even if folio and date coincide. The final
    // ORDER BY sorts both halves together, newest first, and each half needs its own company and
    // range, hence the repeated values.
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT CEC_Folio AS Folio, CEC_Fecha AS Fecha, 'Entrada x compra' AS TipoMov "
            "FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_Estatus = '' AND CEC_Fecha >= ? AND "
            "CEC_Fecha < ? UNION ALL SELECT CRQ_Folio AS Folio, CRQ_Fecha AS Fecha, 'Requisición' AS TipoMov "
            "FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND CRQ_Estatus = '' AND CRQ_Fecha >= ? AND "
            "CRQ_Fecha < ? ORDER BY Fecha DESC, Folio DESC"),
        {gEmpClave, desde, hasta, gEmpClave, desde, hasta});
    const QDate hoy = QDate::currentDate();
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.Titulo(QStringLiteral("Documentos sin procesar al ") + hoy.toString(QStringLiteral("dd")) + u'/' +
             rGenerales::Mes2Letra(hoy.month(), 1) + u'/' + hoy.toString(QStringLiteral("yyyy")));
    const QString margen(5, u' ');
    // The heading is spaced to match the mask used for the rows: folio in ten characters, date
    // from the thirteenth. A change to one has to be made in the other.
    p.AgregaEncabezado(margen + QStringLiteral("     Folio  Fecha        Tipo Mov."));
    p.AgregaEncabezado(margen + QString(57, u'-'));
    int documentos = 0;
    for (; !rs.eof(); rs.moveNext()) {
        p.ImprimeTexto(margen);
        p.ImprimeUsing(QStringLiteral("##########  \\          \\ \\                             \\ "),
                       PrintValue(rs.value(QStringLiteral("Folio"))),
                       PrintValue(MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date()),
                       PrintValue(rs.value(QStringLiteral("TipoMov"))));
        ++documentos;
    }
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(margen + QStringLiteral("TOTAL DE DOCUMENTOS SIN PROCESAR: ") + QString::number(documentos));
    p.FinReporte();
    return documentos;
}

} // namespace talvero::Polizas::Cont_GenPoliza
