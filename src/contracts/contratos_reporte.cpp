/*
 * Turns the report filters into one SQL condition with its bound values, reads the matching
 * contracts into a list, and lays that list out at fixed columns of the printing control.
 * ImprimeReporte drives it: it takes the summary or the detail path, and each path pairs one read
 * function with one print function that share only the row list. Both paths use the same selection
 * and the same definition of a purchase. Every printed job runs from iniciaTrabajo to
 * terminaTrabajo, and headings and values count their columns from the same margin, so a column
 * that moves has to move in both.
 */
#include "contracts/contratos_reporte.h"

#include "contracts/contratos.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras.h"

#include <QVariantList>

namespace talvero::Contratos {

namespace {

constexpr int kMargen = 5; // blanks before every line of the body
// Both masks are 14 characters wide. An amount placed at 99 therefore ends at 112 and leaves two
// blanks before the next one at 115; a wider mask would need new columns in both layouts.
const QString kImporte = QStringLiteral("###,###,###.#0");
const QString kCantidad = QStringLiteral("#,###,###.#000");

// The selection of contracts, the same for both reports: one contract by its number, or the
// dates, the supplier and the kinds ticked.
QString seleccion(const FiltrosReporte& f, QVariantList& valores)
{
    // This return comes before the other filters, so a contract number finds its contract whatever
    // dates, supplier or kinds are set.
    if (f.contrato > 0) {
        valores << f.contrato;
        return QStringLiteral("C.CON_Folio = ?");
    }
    // The date condition has to be written first: the pieces after it begin with " AND ", and the
    // callers paste the whole text right behind their own WHERE or AND.
    QDate desde, hasta;
    ReportesCompras::Rango(ReportesCompras::RangoFechas::Abierto, f.desde, f.hasta, f.ahora.date(), desde, hasta);
    QString condicion;
    ReportesCompras::CondicionFechas(condicion, valores, QStringLiteral("C.CON_Fecha"), desde, hasta);
    // Each value joins the list at the moment its "?" joins the text; binding is by position, so
    // the two orders must stay equal.
    if (f.proveedor > 0) {
        condicion += QStringLiteral(" AND C.CON_Proveedor = ?");
        valores << f.proveedor;
    }
    // Equal ticks add no condition, which leaves both kinds in. Neither kind ticked is refused
    // earlier, by ImprimeReporte, and not here.
    if (f.producto != f.monto)
        condicion += f.producto ? QStringLiteral(" AND C.CON_Tipo <> 0") : QStringLiteral(" AND C.CON_Tipo = 0");
    return condicion;
}

// The order lines that count for contract C: orders of its supplier, not cancelled, for one of
// its requests.
const QString kComprasDelContrato =
    QStringLiteral("FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD OD ON O.SMSC_FolioORC = OD.SMSC_FolioORC "
                   "WHERE COALESCE(O.ORDC_EstatusC, '') <> 'C' AND O.PRO_Clave = C.CON_Proveedor AND "
                   "O.SMSC_Consecutivo IN (SELECT COD_FolioSMS FROM COM_ContratosDet WHERE COD_Folio = C.CON_Folio)");

// The aliases C and P are the ones the selection, the purchases fragment and the column lists
// refer to. As an inner join, it drops a contract whose supplier has no row in GEN_Proveedor.
const QString kContratoConProveedor =
    QStringLiteral("FROM COM_Contratos C INNER JOIN GEN_Proveedor P ON C.CON_Proveedor = P.PRO_Clave ");

QDate fecha(const QVariant& v)
{
    return MenuModulo::NzFecha(v).date();
}

// Rounding each amount to the cent on reading keeps the totals and the remainders, computed later
// in memory, in step with the two decimals printed.
Decimal importe(const QVariant& v)
{
    return MenuModulo::NzDecimal(v).rounded(2);
}

// The mask's width counts both backslashes: campoTexto(10) is a backslash, eight blanks and a
// backslash, just enough for a dd/MM/yyyy date. A width under 2 still gives the two backslashes.
QString campoTexto(int ancho)
{
    return u'\\' + QString(std::max(0, ancho - 2), u' ') + u'\\';
}

// A value through a mask at a column of the body (counted after the margin).
void en(PrinterControl& p, int columna, const QString& mascara, const PrintValue& valor)
{
    p.Columna(kMargen + columna);
    p.ValorMascara(mascara, valor);
}
void texto(PrinterControl& p, int columna, const QString& t)
{
    p.Columna(kMargen + columna);
    p.ImprimeTexto(t);
}

// A heading line laid out from (column, text) pairs after the margin.
QString lineaEncabezado(std::initializer_list<std::pair<int, QString>> partes)
{
    // With (1, "Contrato") and (11, "Fecha"), the line is padded to 5 characters, grows to 13 with
    // the first text, is padded to 15 and takes "Fecha" from the 16th character.
    QString linea;
    for (const auto& [columna, t] : partes) {
        const int desde = kMargen + columna - 1;
        if (linea.size() < desde) linea = linea.leftJustified(desde, u' ');
        // Cutting at the start column keeps each heading in place even if the text before it ran
        // too long. It also means the pairs must come in ascending column order, since a lower
        // column would erase what was already laid down.
        linea = linea.left(desde) + t;
    }
    return linea;
}

void iniciaTrabajo(PrinterControl& p, const FiltrosReporte& f, const QString& columnas, int raya)
{
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.ConfiguraPagina(-1, -1, 2, 0);
    p.Titulo(QStringLiteral("REPORTE DE AVANCE DE CONTRATOS"), 2);
    // Date and time come from the filters and not from the clock, so the heading shows the moment
    // held in `ahora`, which by default is when the filters were created.
    const QDate hoy = f.ahora.date();
    p.AgregaEncabezado(rGenerales::DiaSemana(hoy).toUpper() + u'-' + hoy.toString(QStringLiteral("dd")) + u'/' +
                       rGenerales::Mes2Letra(hoy.month(), 1) + u'/' + hoy.toString(QStringLiteral("yyyy")));
    p.AgregaEncabezado(f.ahora.time().toString(QStringLiteral("hh:mm:ss")));
    p.AgregaEncabezado(QStringLiteral(" "));
    p.AgregaEncabezado(columnas);
    // `raya` is the width of the body without the margin; each report passes its own, 146 for the
    // summary and 150 for the detail.
    p.AgregaEncabezado(QString(kMargen, u' ') + QString(raya, u'='));
}

// Ends the job; true when the user had cancelled (the cancellation line printed first).
bool terminaTrabajo(PrinterControl& p)
{
    // The flag is read once, so the returned result agrees with what was printed even if the state
    // changes while the job closes. FinReporte runs in both cases, because a job that was begun
    // has to be ended.
    const bool cancelado = p.Cancelado();
    if (cancelado) p.ImprimeCancelacion();
    p.SaltaLineas(1);
    p.FinReporte();
    return cancelado;
}

bool imprimeResumen(PrinterControl& p, const FiltrosReporte& f, const QList<RenglonResumen>& renglones)
{
    // The amount headings are aligned to the right edge of their columns: "Contrato" at 105 ends
    // at 112, exactly where a 14-character amount placed at 99 ends. The same holds for "Compra"
    // (128) and "Resta" (144).
    iniciaTrabajo(p, f,
                  lineaEncabezado({{1, QStringLiteral("Contrato")},
                                   {11, QStringLiteral("Fecha")},
                                   {23, QStringLiteral("P r o v e e d o r")},
                                   {105, QStringLiteral("Contrato")},
                                   {123, QStringLiteral("Compra")},
                                   {140, QStringLiteral("Resta")}}),
                  146);
    // The totals add up the rows as they are printed, already rounded, so the last line always
    // matches the column above it.
    Decimal contrato, comprado;
    for (const RenglonResumen& r : renglones) {
        if (p.Cancelado()) break;
        en(p, 3, QStringLiteral("######"), r.folio);
        en(p, 11, campoTexto(10), r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
        // The field covers columns 23 to 97 and so stops short of the amount at 99.
        en(p, 23, campoTexto(75), QString::number(r.proveedor) + QStringLiteral(" - ") + r.nombre);
        en(p, 99, kImporte, r.contrato);
        en(p, 115, kImporte, r.comprado);
        // The remainder is not held at zero: a contract of 1,000.00 with purchases of 1,200.00
        // leaves -200.00, and that also lowers the total remainder.
        en(p, 131, kImporte, r.contrato - r.comprado);
        p.ImprimeLinea();
        contrato = contrato + r.contrato;
        comprado = comprado + r.comprado;
    }
    // A cancelled listing gets no totals, as they would cover only the contracts printed so far.
    if (!p.Cancelado()) {
        for (int c : {99, 115, 131})
            texto(p, c, QString(14, u'-'));
        p.ImprimeLinea();
        en(p, 82, campoTexto(16), QStringLiteral("TOTAL :"));
        en(p, 99, kImporte, contrato);
        en(p, 115, kImporte, comprado);
        en(p, 131, kImporte, contrato - comprado);
        p.ImprimeLinea();
    }
    return terminaTrabajo(p);
}

bool imprimeDetalle(PrinterControl& p, const FiltrosReporte& f, const QList<RenglonDetalle>& renglones)
{
    iniciaTrabajo(p, f,
                  lineaEncabezado({{1, QStringLiteral("Contrato")},
                                   {11, QStringLiteral("Fecha")},
                                   {23, QStringLiteral("P r o v e e d o r")},
                                   {55, QStringLiteral("-  - - C o n t r a t o  - - -")},
                                   {87, QStringLiteral("-  - -  C o m p r a s  - - - -")},
                                   {119, QStringLiteral("- - - - -  R e s t a  - - - - ")}}),
                  150);
    // 0 stands for "no contract yet", so the first row opens a heading. The grouping relies on a
    // contract's rows being consecutive, which LeeDetalle provides by ordering on the contract
    // number and reading each kind separately.
    qint32 anterior = 0;
    for (const RenglonDetalle& r : renglones) {
        if (p.Cancelado()) break;
        if (r.folio != anterior) {
            anterior = r.folio;
            p.ImprimeLinea(QString(kMargen, u' '));
            en(p, 3, QStringLiteral("######"), r.folio);
            en(p, 11, campoTexto(10), r.fecha.toString(QStringLiteral("dd/MM/yyyy")));
            // The supplier has the rest of the line to itself: 126 characters from column 23 reach
            // 148, the right edge of the last amount.
            en(p, 23, campoTexto(126), QString::number(r.proveedor) + QStringLiteral(" - ") + r.nombre);
            p.ImprimeLinea();
            // The column headings are repeated under each contract because the two kinds print
            // different columns and one listing can hold both.
            if (r.porProducto) {
                p.ImprimeLinea(lineaEncabezado({{1, QStringLiteral("Producto")},
                                                {11, QStringLiteral("Descripción")},
                                                {61, QStringLiteral("Cantidad")},
                                                {78, QStringLiteral("Importe")},
                                                {93, QStringLiteral("Cantidad")},
                                                {110, QStringLiteral("Importe")},
                                                {125, QStringLiteral("Cantidad")},
                                                {142, QStringLiteral("Importe")}}));
            } else {
                p.ImprimeLinea(
                    lineaEncabezado({{1, QStringLiteral("Centro de costos")}, {23, QStringLiteral("Descripción")}}));
            }
        }
        if (r.porProducto) {
            en(p, 1, campoTexto(9), r.producto);
            en(p, 11, campoTexto(43), r.descripcion);
            en(p, 55, kCantidad, r.cantidadContrato);
            en(p, 71, kImporte, r.importeContrato);
            en(p, 87, kCantidad, r.cantidadCompra);
            en(p, 103, kImporte, r.importeCompra);
            en(p, 119, kCantidad, r.cantidadContrato - r.cantidadCompra);
            en(p, 135, kImporte, r.importeContrato - r.importeCompra);
        } else {
            // Amounts by cost centre have no quantity beside them and sit within the three groups
            // headed at 55, 87 and 119. The cost centre's name is not part of the row; it is
            // looked up here while printing.
            en(p, 1, campoTexto(21), r.ccosto);
            en(p, 23, campoTexto(31), ModContabilidad::NombreCCosto(r.ccosto));
            en(p, 62, kImporte, r.importeContratoCC);
            en(p, 95, kImporte, r.importeCompraCC);
            en(p, 131, kImporte, r.importeContratoCC - r.importeCompraCC);
        }
        p.ImprimeLinea();
    }
    return terminaTrabajo(p);
}

} // namespace

// The contracted and bought sums are subqueries of the contract row and not joins, so several
// lines on one side cannot multiply the sum of the other. A contract without lines or purchases
// still appears, with 0.
QList<RenglonResumen> LeeResumen(db::Connection& cnn, const FiltrosReporte& f)
{
    QVariantList valores;
    const QString donde = seleccion(f, valores);
    db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT C.CON_Folio, C.CON_Fecha, C.CON_Proveedor, P.PRO_Nombre, CASE WHEN C.CON_Tipo <> 0 THEN "
            "COALESCE((SELECT SUM(COP_Importe) FROM COM_ContratosProd WHERE COP_Folio = C.CON_Folio), 0) ELSE "
            "COALESCE((SELECT SUM(CCC_Importe) FROM COM_ContratosCC WHERE CCC_Folio = C.CON_Folio), 0) END, "
            "COALESCE((SELECT SUM(OD.ORDC_Importe) ") +
            kComprasDelContrato + QStringLiteral("), 0) ") + kContratoConProveedor + QStringLiteral("WHERE ") + donde +
            QStringLiteral(" ORDER BY C.CON_Folio"),
        valores);
    QList<RenglonResumen> renglones;
    for (; !rs.eof(); rs.moveNext())
        renglones.append({MenuModulo::NzLargo(rs.value(0)), fecha(rs.value(1)), MenuModulo::NzLargo(rs.value(2)),
                          MenuModulo::NzTexto(rs.value(3)), importe(rs.value(4)), importe(rs.value(5))});
    return renglones;
}

// Runs one query per kind with the same condition and values. When a single kind is ticked, the
// other query asks for CON_Tipo = 0 and CON_Tipo <> 0 at once and returns nothing. The lines are
// inner joined, so a contract without any is missing here although the summary lists it.
QList<RenglonDetalle> LeeDetalle(db::Connection& cnn, const FiltrosReporte& f)
{
    QList<RenglonDetalle> renglones;
    QVariantList valores;
    const QString donde = seleccion(f, valores);
    // Purchases are matched to the cost centres of the contract, ignoring blanks around the codes.
    // A purchase on a centre outside the contract has no line here but does count in the summary.
    db::Recordset monto = cnn.execute(
        QStringLiteral("SELECT C.CON_Folio, C.CON_Fecha, C.CON_Proveedor, P.PRO_Nombre, CC.CCC_CentroCostos, "
                       "CC.CCC_Importe, COALESCE((SELECT SUM(OD.ORDC_Importe) ") +
            kComprasDelContrato + QStringLiteral(" AND TRIM(OD.SMSD_CCostos) = TRIM(CC.CCC_CentroCostos)), 0) ") +
            kContratoConProveedor +
            QStringLiteral("INNER JOIN COM_ContratosCC CC ON CC.CCC_Folio = C.CON_Folio WHERE C.CON_Tipo = 0 AND ") +
            donde + QStringLiteral(" ORDER BY C.CON_Folio, CC.CCC_Renglon, CC.CCC_CentroCostos"),
        valores);
    for (; !monto.eof(); monto.moveNext()) {
        RenglonDetalle r;
        r.folio = MenuModulo::NzLargo(monto.value(0));
        r.fecha = fecha(monto.value(1));
        r.proveedor = MenuModulo::NzLargo(monto.value(2));
        r.nombre = MenuModulo::NzTexto(monto.value(3));
        r.ccosto = MenuModulo::NzTexto(monto.value(4));
        r.importeContratoCC = importe(monto.value(5));
        r.importeCompraCC = importe(monto.value(6));
        renglones.append(r);
    }
    // Quantity and amount bought come from two subqueries with the same conditions; a change to
    // one belongs in the other too, or the two columns would describe different purchases.
    db::Recordset producto = cnn.execute(
        QStringLiteral(
            "SELECT C.CON_Folio, C.CON_Fecha, C.CON_Proveedor, P.PRO_Nombre, CP.COP_Producto, "
            "CP.COP_DescripcionP, CP.COP_Cantidad, CP.COP_Importe, COALESCE((SELECT SUM(OD.ORDC_Cantidad) ") +
            kComprasDelContrato +
            QStringLiteral(" AND OD.PRD_Codigo = CP.COP_Producto), 0), COALESCE((SELECT SUM(OD.ORDC_Importe) ") +
            kComprasDelContrato + QStringLiteral(" AND OD.PRD_Codigo = CP.COP_Producto), 0) ") + kContratoConProveedor +
            QStringLiteral("INNER JOIN COM_ContratosProd CP ON CP.COP_Folio = C.CON_Folio WHERE C.CON_Tipo <> 0 AND ") +
            donde + QStringLiteral(" ORDER BY C.CON_Folio, CP.COP_Renglon, CP.COP_Producto"),
        valores);
    for (; !producto.eof(); producto.moveNext()) {
        RenglonDetalle r;
        r.folio = MenuModulo::NzLargo(producto.value(0));
        r.fecha = fecha(producto.value(1));
        // Tells imprimeDetalle which half of the row is filled; rows by amount keep the default
        // false.
        r.porProducto = true;
        r.proveedor = MenuModulo::NzLargo(producto.value(2));
        r.nombre = MenuModulo::NzTexto(producto.value(3));
        r.producto = MenuModulo::NzTexto(producto.value(4));
        r.descripcion = DeGuardado(MenuModulo::NzTexto(producto.value(5)));
        // Quantities keep four decimals, the number their print mask shows.
        r.cantidadContrato = MenuModulo::NzDecimal(producto.value(6)).rounded(4);
        r.importeContrato = importe(producto.value(7));
        r.cantidadCompra = MenuModulo::NzDecimal(producto.value(8)).rounded(4);
        r.importeCompra = importe(producto.value(9));
        renglones.append(r);
    }
    return renglones;
}

ResultadoReporte ImprimeReporte(db::Connection& cnn, const FiltrosReporte& f, PrinterControl& impresora)
{
    // This check comes first, so it also applies when a single contract number was given.
    if (!f.producto && !f.monto) {
        MsgBox(QStringLiteral("Debe indicar el Tipo de Contrato"), vbInformation, kTituloReporte);
        return ResultadoReporte::Rechazado;
    }
    const auto sinDatos = [] {
        MsgBox(QStringLiteral("No se encontraron Contratos con esos criterios, Verifique..."), vbInformation,
               kTituloReporte);
        return ResultadoReporte::SinDatos;
    };
    bool cancelado = false;
    if (f.resumen) {
        const QList<RenglonResumen> renglones = LeeResumen(cnn, f);
        // Returning here, before the print function is called, is what keeps an empty result from
        // opening a job.
        if (renglones.isEmpty()) return sinDatos();
        cancelado = imprimeResumen(impresora, f, renglones);
    } else {
        const QList<RenglonDetalle> renglones = LeeDetalle(cnn, f);
        if (renglones.isEmpty()) return sinDatos();
        cancelado = imprimeDetalle(impresora, f, renglones);
    }
    return cancelado ? ResultadoReporte::Cancelado : ResultadoReporte::Impreso;
}

} // namespace talvero::Contratos
