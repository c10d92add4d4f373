// The purchase-order listings: the supply state of every line of the orders of a period or of a
// list of orders, the order lines of a period by supplier (from the procedure
// COM_ReporteOrdenesProveedor), and the cancelled orders.
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "requests/textos_solicitud.h"

namespace talvero::ReportesCompras::detalle {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// Tells whether a quantity has no fractional part: 12.00 equals its truncated value and gives
// true, 12.5 truncates to 12 and gives false. The listings use the answer to pick between the
// whole-number masks and the three-decimal ones.
bool esEntera(const Decimal& d)
{
    return d.truncated() == d;
}

// The order heading of both listings, a line apart from the order before, in bold: its date,
// folio and supplier.
void encabezaOrden(Contexto& c, const db::Recordset& fila, qint32 folio, bool porProveedor)
{
    // Both masks take the same three values in the same order (date, folio, supplier), because the
    // single ImprimeUsing call below serves either one. A field added to or moved in one mask has
    // to be changed in the other and in that call.
    const QString mascara =
        porProveedor
            ? T("Fecha : ") + Campo(13) + T(" Folio: ") + Campo(7) + T("  Proveedor :") + Campo(72)
            : T("Fecha : ") + Campo(13) + T(" Folio: ") + Campo(7) + Blancos(4) + T("Proveedor : ") + Campo(79);
    c.imp.SaltaLineas(1);
    c.imp.Atributo(11);
    c.imp.ImprimeUsing(mascara, FechaRep(fila.value(QStringLiteral("ORDC_FechaELAB"))), folio,
                       NzTexto(fila.value(QStringLiteral("PRO_Clave"))) + u' ' +
                           NzTexto(fila.value(QStringLiteral("PRO_Nombre"))));
}

// Both listings' walk over order lines that break by order. At each new order, the one before
// closes with its total (`totales`, "Total Documento : ") when it had more than one line, then
// the new one's heading (encabezaOrden, and what `bajoEncabezado` adds under it) in bold; each
// line prints and counts itself into the order's and the general sums (`linea`); the end closes
// the last order and gives the general total when `hayTotalGeneral` says there is one.
template <class Sumas>
Resultado recorrePorOrden(Contexto& c, db::Recordset& rs, bool porProveedor,
                          const std::function<void(const db::Recordset&)>& bajoEncabezado,
                          const std::function<void(const db::Recordset&, Sumas& orden, Sumas& general)>& linea,
                          const std::function<void(const QString&, const Sumas&)>& totales,
                          const std::function<bool(const Sumas&)>& hayTotalGeneral)
{
    // The callbacks below capture these variables by reference, so they carry state from row to
    // row and are valid only while this function runs. Recorre therefore has to be done with the
    // callbacks by the time it returns.
    Sumas orden, general;
    // Zero stands for "no order yet": it makes the first row with a nonzero folio open a heading,
    // and keeps cierraOrden silent before that first order.
    qint32 folioActual = 0;
    int lineas = 0;
    // An order with a single line gets no total, since the total would only repeat that line. With
    // rows of folios 101, 101 and 102, order 101 closes with a total when 102 arrives, and 102
    // closes without one at the end.
    const auto cierraOrden = [&] {
        if (folioActual != 0 && lineas > 1) totales(T("Total Documento : "), orden);
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            // Only a change of folio from one row to the next marks a new order, so the recordset
            // must bring the lines of an order together. An order split in two places would get
            // two headings and two partial totals.
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            if (folio != folioActual) {
                // The previous order has to close before its sums and line count are reset below,
                // because cierraOrden reads both.
                cierraOrden();
                encabezaOrden(c, fila, folio, porProveedor);
                // The callback is optional: SurtidoOrdenes passes an empty one, and calling an
                // empty std::function throws, hence the test.
                if (bajoEncabezado) bajoEncabezado(fila);
                // encabezaOrden leaves attribute 11 switched on, so the change to 12 comes after
                // bajoEncabezado; placed earlier, the extra heading line would lose the bold.
                c.imp.Atributo(12);
                orden = {};
                lineas = 0;
                folioActual = folio;
            }
            linea(fila, orden, general);
            ++lineas;
        },
        [&] {
            // No later row arrives to close the last order, so it is closed here, ahead of the
            // general total.
            cierraOrden();
            if (hayTotalGeneral(general)) totales(T("Total General : "), general);
        });
}

} // namespace

// ---- Supply of the orders ---------------------------------------------------------------------------------

Resultado SurtidoOrdenes(Contexto& c)
{
    // The listing runs in one of two modes. A list of folios, when given, is the whole filter;
    // otherwise the period, the supplier, the status option and the direct-delivery warehouse are
    // combined. Either way the rows then go through recorrePorOrden, which calls the lambdas at
    // the end for each line and each total.
    QDate desde, hasta;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    QString lista;
    QVariantList valoresLista;
    // The typed text is kept because the next statement overwrites sText1_0 with what
    // CondicionRangos returns. The test for porLista uses this copy, while the title uses the
    // rewritten field.
    const QString ordenes = c.f.texto(QStringLiteral("sText1_0"));
    c.f.textos[QStringLiteral("sText1_0")] =
        SQL::CondicionRangos(lista, valoresLista, QStringLiteral("O.SMSC_FolioORC"), ordenes, false);
    QString proveedor;
    QVariantList valoresProveedor;
    // A supplier text whose ValLargo is zero or less adds no condition and is left as it was;
    // otherwise the form field is rewritten, as with the order list.
    if (MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtProv"))) > 0)
        c.f.textos[QStringLiteral("txtProv")] = SQL::CondicionRangos(
            proveedor, valoresProveedor, QStringLiteral("O.PRO_Clave"), c.f.texto(QStringLiteral("txtProv")), false);
    // Both tests must hold: the text has to read as a positive number and CondicionRangos must
    // have produced a condition. If either fails, the listing falls back to the period.
    const bool porLista = MenuModulo::ValLargo(ordenes) > 0 && !lista.isEmpty();
    const int opcion = c.f.opcion(QStringLiteral("Option1"));

    QString condicion;
    QVariantList valores;
    if (porLista) {
        condicion = lista;
        valores = valoresLista;
    } else {
        // The condition starts empty and the pieces added after this one open with AND, so the
        // dates have to go in first. Values are appended in the same order as their placeholders,
        // since they are bound by position.
        CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), desde, hasta);
        if (!proveedor.isEmpty()) {
            condicion += QStringLiteral(" AND ") + proveedor;
            valores << valoresProveedor;
        }
        // Indexed by the option, in step with the titles further down: 0 is every order not
        // cancelled, 1 those with a blank status, 2 status P and 3 status T. An option outside 0
        // to 3 falls back to 1 in both places, so title and filter agree.
        static const char* const estados[] = {" AND O.ORDC_EstatusC <> 'C'", " AND O.ORDC_EstatusC = ''",
                                              " AND O.ORDC_EstatusC = 'P'", " AND O.ORDC_EstatusC = 'T'"};
        condicion += T(estados[opcion >= 0 && opcion <= 3 ? opcion : 1]);
        // A warehouse of zero means none is configured and nothing is excluded. Otherwise orders
        // to be delivered there are left out, though only in period mode: an order asked for by
        // folio is still listed.
        if (Parametros.PAR_AlmacenEntregaDirecta != 0) {
            condicion += QStringLiteral(" AND O.ORDC_EntregarEN <> ?");
            valores << Parametros.PAR_AlmacenEntregaDirecta;
        }
    }
    // The product is joined with LEFT JOIN so that a line whose code is missing from the catalogue
    // still prints. The other joins are inner, so an order without lines or without a known
    // supplier does not appear. Sorting by date, folio and line number keeps each order's lines
    // together for recorrePorOrden.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral(
            "SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, D.PRD_Codigo, D.ORDC_Cantidad, D.DOC_CantDevuelta, "
            "D.DOC_CantCancelada, D.DOC_CantEntrada, D.DOC_CantSaldo, D.ORDC_PrecioUNITARIO, D.ORDC_Importe, "
            "O.PRO_Clave, P.PRO_Nombre, G.PRD_Descripcion FROM COM_OrdenCOMPRA O INNER JOIN "
            "COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON "
            "O.PRO_Clave = P.PRO_Clave LEFT JOIN GEN_Producto G ON G.PRD_Codigo = D.PRD_Codigo WHERE ") +
            condicion + QStringLiteral(" ORDER BY O.ORDC_FechaELAB, O.SMSC_FolioORC, D.ORDC_Renglon"),
        valores);
    // This leaves before IniciaTrabajo, so an empty result starts no print job; the form's focus
    // is set to the IMPRIMIR control.
    if (rs.eof()) {
        c.f.foco = QStringLiteral("IMPRIMIR");
        return SinDatos(T(kSinRegistros), vbCritical, QStringLiteral("ERROR FACTURAS"));
    }

    Encabezado e;
    static const char* const titulos[] = {"Reporte de Surtido de Ordenes de Compra del ",
                                          "Ordenes Pendientes de Surtir del ", "Ordenes Surtidas Parcialmente del ",
                                          "Ordenes Surtidas Totalmente del "};
    if (porLista) {
        e.titulo = T("Saldo de la Orden de compra No.") + c.f.texto(QStringLiteral("sText1_0"));
    } else {
        e.titulo = T(titulos[opcion >= 0 && opcion <= 3 ? opcion : 1]);
        e.desde = desde;
        e.hasta = hasta;
    }
    e.diaHora = false;
    e.lineas << T(" -------------------- P R O D U C T O -------------------") + Blancos(6) +
                    T("-------------- Cantidad --------------") + Blancos(7) + T("Precio") + Blancos(17)
             << Blancos(20) + T("D e s c r i p c i ó n") + Blancos(24) + T("Pedida   Dev/Canc   Surtida Pendiente") +
                    Blancos(5) + T("Unitario") + Blancos(9) + T("Total  ")
             << QString(132, u'-');
    IniciaTrabajo(c.imp, e);

    // Each mask comes in a whole-number and a three-decimal form of equal column widths, so lines
    // of both kinds stay aligned under the same headings and rules.
    const QString entera =
        T(" ") + Campo(61) + T(" #,###,### #,###,### #,###,### #,###,##0  #,###,##0.00  ###,###,##0.00");
    const QString decimal =
        T(" ") + Campo(61) + T(" #,###.### #,###.### #,###.### #,###.##0  #,###,##0.00  ###,###,##0.00");
    const QString totalEntero =
        Blancos(31) + Campo(31) + T(" #,###,### #,###,### #,###,### #,###,##0") + Blancos(16) + T("###,###,##0.00");
    const QString totalDecimal =
        Blancos(31) + Campo(31) + T(" #,###.### #,###.### #,###.### #,###.##0") + Blancos(16) + T("###,###,##0.00");
    const QString regla =
        Blancos(63) + T("========= ========= ========= =========") + Blancos(16) + T("==============");
    struct Sumas {
        Decimal pedida, devuelta, surtida, pendiente, valor;
    };
    return recorrePorOrden<Sumas>(
        c, rs, false, {},
        [&](const db::Recordset& fila, Sumas& orden, Sumas& general) {
            const Decimal pedida = Num(fila.value(QStringLiteral("ORDC_Cantidad")));
            const Decimal devuelta = Num(fila.value(QStringLiteral("DOC_CantDevuelta")));
            const Decimal cancelada = Num(fila.value(QStringLiteral("DOC_CantCancelada")));
            const Decimal entrada = Num(fila.value(QStringLiteral("DOC_CantEntrada")));
            const Decimal saldo = Num(fila.value(QStringLiteral("DOC_CantSaldo")));
            const Decimal precio = Num(fila.value(QStringLiteral("ORDC_PrecioUNITARIO")));
            // A null description here comes from the LEFT JOIN finding no product, or from a
            // product with none; either prints the "NO EXISTE" mark after the code.
            const QVariant descripcion = fila.value(QStringLiteral("PRD_Descripcion"));
            const QString texto = NzTexto(fila.value(QStringLiteral("PRD_Codigo"))) + u' ' +
                                  (descripcion.isNull() ? T("** NO EXISTE **") : NzTexto(descripcion));
            // The ordered quantity alone picks the mask for the whole line. The last column values
            // what is still pending, not what was ordered: with 10 ordered, 6 pending and a price
            // of 20.00, it shows 120.00.
            c.imp.ImprimeUsing(esEntera(pedida) ? entera : decimal, texto, pedida, devuelta + cancelada, entrada, saldo,
                               precio, precio * saldo);
            // These four sums are the same for the order and for the grand total. The supplied
            // quantity is kept out of the loop because each of the two reckons it differently.
            for (Sumas* s : {&orden, &general}) {
                s->pedida += pedida;
                s->devuelta += devuelta + cancelada;
                s->pendiente += saldo;
                s->valor += precio * saldo;
            }
            orden.surtida += entrada;
            // What the grand total counts as supplied: the ordered quantity less what is still
            // pending, a line with nothing received and nothing pending read from its parts.
            const Decimal minimo = Decimal::parse(u"0.001").value_or(Decimal());
            // With 10 ordered, 4 received and 6 pending, the grand total gains 10 - 6 = 4. With 10
            // ordered and everything else at zero, the pending quantity is rebuilt as 10 and the
            // gain is 0.
            Decimal pendiente = saldo;
            if (entrada < minimo && saldo < minimo) pendiente = pedida - entrada + devuelta - cancelada;
            Decimal surtida = pendiente.isZero() ? pedida : pedida - pendiente;
            // A negative balance would push the result above the order: 10 ordered with a balance
            // of -2 gives 12, which is cut to 10. The order's own total has no such cap, as it
            // adds the received quantity directly.
            if (surtida > pedida) surtida = pedida;
            general.surtida += surtida;
        },
        [&](const QString& etiqueta, const Sumas& s) {
            c.imp.ImprimeLinea(regla);
            c.imp.ImprimeUsing(esEntera(s.pedida) ? totalEntero : totalDecimal, etiqueta, s.pedida, s.devuelta,
                               s.surtida, s.pendiente, s.valor);
        },
        [](const Sumas& general) { return !general.pedida.isZero(); });
}

// ---- Orders by supplier ----------------------------------------------------------------------------------

Resultado OrdenesPorProveedor(Contexto& c)
{
    QDate desde, hasta;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    // The arguments go by position: start, end and, only when a positive supplier number was
    // entered, the supplier. Without one the procedure receives just the two dates.
    QVariantList argumentos{QDateTime(desde, QTime(0, 0)), QDateTime(hasta, QTime(0, 0))};
    const qint32 proveedor = MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtProv")));
    if (proveedor > 0) argumentos << proveedor;
    // The row order is whatever the procedure returns, and recorrePorOrden breaks on each change
    // of folio, so the procedure must deliver the lines of an order consecutively.
    db::Recordset rs = c.cnn.callProcedure(QStringLiteral("COM_ReporteOrdenesProveedor"), argumentos);
    if (rs.eof()) {
        c.f.foco = QStringLiteral("IMPRIMIR");
        return SinDatos(T(kSinRegistros), vbCritical, QStringLiteral("ERROR FACTURAS"));
    }

    Encabezado e;
    e.titulo = T("Reporte de Ordenes por Proveedor al ");
    e.desde = desde;
    e.hasta = hasta;
    e.diaHora = false;
    e.lineas << T(" -------------------- P R O D U C T O -------------------") + Blancos(7) + T("Cantidad") +
                    Blancos(8) + T("Precio") + Blancos(18)
             << Blancos(20) + T("D e s c r i p c i ó n") + Blancos(24) + T("Pedida") + Blancos(8) + T("Unitario") +
                    Blancos(10) + T("Total") + Blancos(5) + T("Observaciones") + Blancos(9)
             << QString(129, u'-');
    IniciaTrabajo(c.imp, e);

    // Worked out once before the walk, since it holds for the whole listing. It decides whether
    // each order heading gets the extra line with the department and responsible unit, and whether
    // those columns are read at all.
    const bool dependencia = GLOBALES::NombreEmpresa().contains(QStringLiteral("ORQUILO"));
    const QString entera = T(" ") + Campo(61) + T(" #,###,##0   #,###,###.#0  ###,###,###.#0") + Blancos(4) + Campo(22);
    const QString decimal =
        T(" ") + Campo(61) + T(" #,###.##0   #,###,###.#0  ###,###,###.#0") + Blancos(4) + Campo(22);
    const QString totalEntero = Blancos(31) + Campo(31) + T(" #,###,##0") + Blancos(17) + T("###,###,###.#0");
    const QString totalDecimal = Blancos(31) + Campo(31) + T(" #,###.##0") + Blancos(17) + T("###,###,###.#0");
    struct Sumas {
        Decimal cantidad, importe;
    };
    return recorrePorOrden<Sumas>(
        c, rs, true,
        [&](const db::Recordset& fila) {
            if (dependencia)
                c.imp.ImprimeUsing(T("Dependencia: ") + Campo(37) + T(" Unidad responsable: ") + Campo(50),
                                   NzTexto(fila.value(QStringLiteral("DYD_ClaveDire"))) + u' ' +
                                       NzTexto(fila.value(QStringLiteral("NombreDireccion"))),
                                   NzTexto(fila.value(QStringLiteral("DYD_ClaveDepa"))) + u' ' +
                                       NzTexto(fila.value(QStringLiteral("NombreDepartamento"))));
        },
        [&](const db::Recordset& fila, Sumas& orden, Sumas& general) {
            const Decimal cantidad = Num(fila.value(QStringLiteral("ORDC_Cantidad")));
            const Decimal precio = Num(fila.value(QStringLiteral("ORDC_PrecioUNITARIO")));
            // The amount is computed as price times quantity, the same product the sums add below,
            // so the totals match the lines: 3 at 12.50 gives 37.50. Remarks are cut to 20
            // characters to fit their 22-wide field.
            c.imp.ImprimeUsing(esEntera(cantidad) ? entera : decimal,
                               NzTexto(fila.value(QStringLiteral("PRD_Codigo"))) + u' ' +
                                   NzTexto(fila.value(QStringLiteral("SMSD_Descripcion"))),
                               cantidad, precio, precio * cantidad,
                               NzTexto(fila.value(QStringLiteral("SMSC_Observaciones"))).left(20));
            for (Sumas* s : {&orden, &general}) {
                s->cantidad += cantidad;
                s->importe += precio * cantidad;
            }
        },
        [&](const QString& etiqueta, const Sumas& s) {
            c.imp.ImprimeLinea(Blancos(63) + T("=========   ============  ==============") + Blancos(4) +
                               T("===================== "));
            // Only quantity and amount are totalled; the wide gap in the total masks skips the
            // unit price column, where a sum would mean nothing.
            c.imp.ImprimeUsing(esEntera(s.cantidad) ? totalEntero : totalDecimal, etiqueta, s.cantidad, s.importe);
        },
        [](const Sumas& general) { return !general.cantidad.isZero(); });
}

// ---- Cancelled orders ---------------------------------------------------------------------------------------

Resultado Canceladas(Contexto& c)
{
    QDate emision1, emision2, cancelada1, cancelada2;
    // Issue and cancellation periods are resolved separately, and an order must satisfy both as
    // well as having status C. Both use Desde1900, which rango relies on below to recognise an
    // open start.
    Rango(RangoFechas::Desde1900, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), emision1, emision2);
    Rango(RangoFechas::Desde1900, c.f.fechaIniCan, c.f.fechaFinCan, c.f.hoy(), cancelada1, cancelada2);
    QString condicion = QStringLiteral("O.ORDC_EstatusC = 'C'");
    QVariantList valores;
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), emision1, emision2);
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaCan"), cancelada1, cancelada2);
    // SUM with GROUP BY folds the lines of an order into one row. The LEFT JOIN and COALESCE keep
    // an order without lines in the listing, with a total of 0. A plain column added to the SELECT
    // must also go into the GROUP BY.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.PRO_Clave, P.PRO_Nombre, "
                       "SUM(COALESCE(OD.ORDC_Total, 0)) AS TotalOC, O.SMSC_Tipo1SolMA, O.ORDC_FechaCan, "
                       "O.ORDC_MotivoCan FROM COM_OrdenCOMPRA O LEFT JOIN COM_OrdenCOMPRAD OD ON O.SMSC_FolioORC = "
                       "OD.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave WHERE ") +
            condicion +
            QStringLiteral(" GROUP BY O.SMSC_FolioORC, O.ORDC_FechaELAB, O.PRO_Clave, P.PRO_Nombre, O.SMSC_Tipo1SolMA, "
                           "O.ORDC_FechaCan, O.ORDC_MotivoCan ORDER BY O.SMSC_FolioORC"),
        valores);
    if (rs.eof())
        return SinDatos(T(kSinInformacion), vbInformation, QStringLiteral("Reporte de ORDENES DE COMPRA Canceladas"));

    // A start of 1 January 1900 is read as "no lower limit", so only "Al" and the end date are
    // shown; with a later start the text becomes "Del" start "Al" end.
    const auto rango = [](const QDate& a, const QDate& b) {
        const QString fin = b.toString(QStringLiteral("dd/MM/yyyy"));
        return a == QDate(1900, 1, 1) ? T("Al ") + fin
                                      : T("Del ") + a.toString(QStringLiteral("dd/MM/yyyy")) + T(" Al ") + fin;
    };
    const QString margen = Blancos(3);
    Encabezado e;
    e.titulo = T("ORDENES DE COMPRA CANCELADAS ");
    e.diaHora = false;
    // The heading has no column lines in Encabezado here; they are added one by one afterwards,
    // because they include the two periods and the time. Their order is the order of the calls.
    IniciaTrabajo(c.imp, e);
    c.imp.AgregaEncabezado(margen + T("EMISIÓN") + Blancos(4) + T(": ") + rango(emision1, emision2));
    c.imp.AgregaEncabezado(margen + T("CANCELADAS : ") + rango(cancelada1, cancelada2));
    c.imp.AgregaEncabezado(
        LineaDia(c.f.hoy()) + QStringLiteral("  ") + c.f.ahora.time().toString(QStringLiteral("HH:mm:ss")), 1);
    c.imp.AgregaEncabezado(margen + T("Orden") + Blancos(7) + T("Fecha") + Blancos(22) + T("P r o v e e d o r") +
                           Blancos(38) + T("Importe") + Blancos(5) + T("Tipo") + Blancos(6) + T("Fecha Can."));
    c.imp.AgregaEncabezado(margen + QString(127, u'='));

    const QString mascara = margen + T("######   ") + Campo(12) + T(" ") + Campo(63) + T("   #,###,###.#0") +
                            Blancos(5) + Campo(7) + T("   ") + Campo(12);
    return Recorre(c.imp, rs,
                   [&](const db::Recordset& fila) {
                       c.imp.ImprimeUsing(
                           mascara, fila.value(QStringLiteral("SMSC_FolioORC")),
                           FechaCorta(fila.value(QStringLiteral("ORDC_FechaELAB"))),
                           NzTexto(fila.value(QStringLiteral("PRO_Nombre"))),
                           Num(fila.value(QStringLiteral("TotalOC"))),
                           TextosSolicitud::TipoCorto(NzLargo(fila.value(QStringLiteral("SMSC_Tipo1SolMA")))),
                           FechaCorta(fila.value(QStringLiteral("ORDC_FechaCan"))));
                       // Trimming first means a reason made only of spaces counts as empty and
                       // prints no second line under the order.
                       const QString motivo = NzTexto(fila.value(QStringLiteral("ORDC_MotivoCan"))).trimmed();
                       if (!motivo.isEmpty())
                           c.imp.ImprimeUsing(margen + Campo(14) + T("   ") + Campo(110), T("Observaciones:"), motivo);
                   },
                   {});
}

} // namespace talvero::ReportesCompras::detalle
