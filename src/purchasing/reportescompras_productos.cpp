// What purchase orders bought, line by line: by department of a directorate (or one line per
// order), by cost centre, by product, and by account and cost centre.
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_codigos.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

namespace talvero::ReportesCompras::detalle {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

namespace {

// The order lines the four reports read, with the supplier's name.
const char kLineasOrden[] =
    "SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.DYD_ClaveDire, O.DYD_ClaveDepa, P.PRO_Nombre, D.PRD_Codigo, "
    "D.SMSD_Descripcion, D.SMSD_Cuenta, D.SMSD_CCostos, D.ORDC_Cantidad, D.ORDC_PrecioUNITARIO, D.ORDC_Importe, "
    "D.ORDC_Impuesto, D.ORDC_Total FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = "
    "D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave";

// The period and the live orders with a folio: what every report here asks first.
QString condicionComun(Contexto& c, QVariantList& valores, QDate& desde, QDate& hasta)
{
    // Placeholders are positional, so the order of valores must follow the order of the question
    // marks in the text. The dates are bound here first; a caller that adds a condition appends
    // its text after this one and its values after these.
    QString condicion;
    // Rango fills desde and hasta from the two typed dates and today, and has to run before
    // CondicionFechas reads them. They are also handed back to the caller, which prints the same
    // period in its heading.
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), desde, hasta);
    // The text goes on with " AND ", so it needs the date condition in front of it. In SQL a Null
    // status compared with 'C' is not true, so an order with a Null ORDC_EstatusC is left out
    // together with the cancelled ones.
    return condicion + QStringLiteral(" AND O.ORDC_EstatusC <> 'C' AND O.SMSC_FolioORC > 0");
}

// Running sums of a group.
struct Sumas {
    // suma counts lines but never orders: one order may bring several rows, and telling where the
    // next one starts needs the previous folio, which the walk keeps. A group is reset by
    // assigning {} to the whole struct, so a new member needs a default value that means zero.
    int ordenes = 0, lineas = 0;
    Decimal cantidad, importe, impuesto, total;
    // Reads the amounts by the column names of the order lines. The query grouped by order returns
    // a single Total column instead, so its rows cannot be passed here and imprimeGrupos adds them
    // by hand.
    void suma(const db::Recordset& rs)
    {
        ++lineas;
        cantidad += Num(rs.value(QStringLiteral("ORDC_Cantidad")));
        importe += Num(rs.value(QStringLiteral("ORDC_Importe")));
        impuesto += Num(rs.value(QStringLiteral("ORDC_Impuesto")));
        total += Num(rs.value(QStringLiteral("ORDC_Total")));
    }
};

// An order line as the line-by-line listings print it: folio, date, supplier, product, quantity,
// sub-total, tax and total.
void imprimeLineaOrden(Contexto& c, const QString& mascara, const db::Recordset& fila)
{
    // The mask is filled by position: it must have eight fields in this order, with the folio as a
    // whole number and the last four as decimals. The three line listings that call this differ in
    // widths, not in the order of fields.
    c.imp.ImprimeUsing(
        mascara, NzLargo(fila.value(QStringLiteral("SMSC_FolioORC"))),
        FechaRep(fila.value(QStringLiteral("ORDC_FechaELAB"))), NzTexto(fila.value(QStringLiteral("PRO_Nombre"))),
        NzTexto(fila.value(QStringLiteral("SMSD_Descripcion"))), Num(fila.value(QStringLiteral("ORDC_Cantidad"))),
        Num(fila.value(QStringLiteral("ORDC_Importe"))), Num(fila.value(QStringLiteral("ORDC_Impuesto"))),
        Num(fila.value(QStringLiteral("ORDC_Total"))));
}

// A listing of order lines in groups (a directorate's departments, the cost centres): each group
// under its bold heading and closed by its total, with a page break after it when asked, and the
// general total at the end. One line per order (porOrden) shows the order's total only.
struct Grupos {
    // The three texts are laid out together, so a width changed in one must be changed in the
    // others. The order mask by department, for instance, takes 7 + 12 + 1 + 66 + 32 = 118 places
    // before its 12-place total, and subrayado is 118 blanks and 12 hyphens.
    QString mascara, subrayado, mascaraTotal;
    bool porOrden = false;
    QString totalGrupo;                                  // the label of a group's total
    // Must return the value the query sorts by first. Groups are found by comparing neighbouring
    // rows, so a key that is not contiguous in the recordset would be headed and totalled once for
    // each run of rows.
    std::function<QString(const db::Recordset&)> clave;  // the row's group
    std::function<QString(const db::Recordset&)> titulo; // the heading of the row's group
};

// A control break over sorted rows: a group is closed when the first row of the next one arrives,
// and the last group is closed by the final step. Callers check eof beforehand, because with no
// rows that final step would still print empty totals.
Resultado imprimeGrupos(Contexto& c, db::Recordset& rs, const Grupos& g)
{
    const bool salto = c.f.casilla(QStringLiteral("Check2"));
    QString actual;
    // A cost centre can be an empty text, so an empty actual cannot tell "no row yet" from "a
    // group with an empty key". This flag makes the distinction and keeps a total from being
    // printed before the first heading.
    bool hayActual = false;
    // Zero is free to mean "no order yet" because condicionComun asks for folios above 0, so the
    // first row differs from it and is counted.
    qint32 folioAnterior = 0;
    Sumas grupo, general;
    // The values must match the fields of g.mascaraTotal: label, orders and total when there is
    // one line per order; label, orders, sub-total, tax and total otherwise. Changing the mask
    // means changing the matching call.
    const auto total = [&](const QString& etiqueta, const Sumas& s) {
        c.imp.ImprimeLinea(g.subrayado);
        if (g.porOrden)
            c.imp.ImprimeUsing(g.mascaraTotal, etiqueta, s.ordenes, s.total);
        else
            c.imp.ImprimeUsing(g.mascaraTotal, etiqueta, s.ordenes, s.importe, s.impuesto, s.total);
    };
    // The total is printed before the sums are cleared, and the page break comes after both. With
    // Check2 ticked the break also follows the last group, so the general total stands on a page
    // of its own.
    const auto cierra = [&] {
        total(g.totalGrupo, grupo);
        grupo = {};
        if (salto) c.imp.SaltoPagina();
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const QString clave = g.clave(fila);
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // Closing comes before anything of the new row is printed or added, so grupo still
            // holds just the previous group. Moving this below the sums would put the first row of
            // a group into the total of the one before.
            if (hayActual && clave != actual) cierra();
            if (!hayActual || clave != actual) {
                c.imp.Atributo(11);
                c.imp.SaltaLineas();
                c.imp.ImprimeLinea(g.titulo(fila));
                // The heading sits between the two Atributo calls; without this second one the
                // detail lines would be printed with the heading's attribute.
                c.imp.Atributo(12);
            }
            if (g.porOrden) {
                c.imp.ImprimeUsing(g.mascara, folio, FechaRep(fila.value(QStringLiteral("ORDC_FechaELAB"))),
                                   NzTexto(fila.value(QStringLiteral("PRO_Nombre"))),
                                   Num(fila.value(QStringLiteral("Total"))));
                // Each row is already the sum of an order, so only the total is accumulated;
                // quantity, sub-total, tax and line count stay at zero and the total line of this
                // form does not print them.
                for (Sumas* s : {&grupo, &general})
                    s->total += Num(fila.value(QStringLiteral("Total")));
            } else {
                imprimeLineaOrden(c, g.mascara, fila);
                grupo.suma(fila);
                general.suma(fila);
            }
            if (folio != folioAnterior) {
                ++grupo.ordenes;
                ++general.ordenes;
            }
            folioAnterior = folio;
            // The previous key is replaced last, since the closing and heading tests above compare
            // the row with it.
            actual = clave;
            hayActual = true;
        },
        [&] {
            cierra();
            total(T("Total GENERAL"), general);
        });
}

} // namespace

// ---- By department ------------------------------------------------------------------------------------

namespace {

// The orders of a directorate's departments: line by line, or one line per order (porOrden).
Resultado porDepartamento(Contexto& c, bool porOrden)
{
    const qint32 direccion = c.f.direccion;
    // Refused before any query runs: department codes are looked up within a directorate, so a
    // range of departments needs one. foco leaves the name of the box to return to.
    if (direccion < 1) {
        MsgBox(T("La clave de la Direccón es Requerida, para seleccionar Departamentos"));
        c.f.foco = QStringLiteral("txtClaveDire");
        return Resultado::Rechazado;
    }
    // An empty limit opens that end of the range, and limits typed backwards are exchanged. From
    // 12 with no end reads 12 to 999999; no start up to 7 reads 1 to 7; from 20 to 5 reads 5 to
    // 20.
    qint64 del = c.f.departamento > 0 ? c.f.departamento : 1;
    qint64 al = c.f.departamentoHasta > 0 ? c.f.departamentoHasta : 999999;
    if (al < del) std::swap(del, al);

    QVariantList valores;
    QDate desde, hasta;
    const QString condicion = condicionComun(c, valores, desde, hasta) +
                              QStringLiteral(" AND O.DYD_ClaveDire = ? AND O.DYD_ClaveDepa BETWEEN ? AND ?");
    // Three values for the three placeholders just added, behind the dates bound by
    // condicionComun. Both forms of the query below share this condition and this list.
    valores << direccion << del << al;
    const QString sql =
        porOrden ? QStringLiteral("SELECT O.DYD_ClaveDire, O.DYD_ClaveDepa, O.SMSC_FolioORC, O.ORDC_FechaELAB, "
                                  "P.PRO_Nombre, SUM(D.ORDC_Total) AS Total FROM COM_OrdenCOMPRA O INNER JOIN "
                                  "COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = D.SMSC_FolioORC INNER JOIN GEN_Proveedor "
                                  "P ON O.PRO_Clave = P.PRO_Clave WHERE ") +
                       condicion +
                       QStringLiteral(" GROUP BY O.DYD_ClaveDire, O.DYD_ClaveDepa, O.SMSC_FolioORC, O.ORDC_FechaELAB, "
                                      "P.PRO_Nombre ORDER BY O.DYD_ClaveDire, O.DYD_ClaveDepa, O.SMSC_FolioORC")
                 : T(kLineasOrden) + QStringLiteral(" WHERE ") + condicion +
                       QStringLiteral(" ORDER BY O.DYD_ClaveDepa, D.SMSC_FolioORC, D.ORDC_Renglon");
    // The two queries sort by department and then by folio, which keeps the rows of a department
    // together and, inside it, the lines of an order.
    db::Recordset rs = c.cnn.execute(sql, valores);
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));
    // Built after the eof check, so the names are not read for an empty report. The heading
    // function below keeps a reference to it, so it must live until imprimeGrupos returns.
    const NombresUnidades nombres(c.cnn);

    // The name already held by the filters is preferred; the table of names is consulted only when
    // that one is empty.
    const QString nombreDireccion = c.f.nombreDireccion.isEmpty() ? nombres.Direccion(direccion) : c.f.nombreDireccion;
    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORDENES DE COMPRA POR DEPARTAMENTO del "), desde, hasta);
    e.lineas << T(" DIRECCION : ") + QString::number(direccion) + QStringLiteral(" - ") + nombreDireccion << T(" ");
    Grupos g;
    g.porOrden = porOrden;
    if (porOrden) {
        e.lineas << T("Orden") + Blancos(5) + T("Fecha") + Blancos(11) + T("P r o v e e d o r") + Blancos(80) +
                        T("TOTAL  ")
                 << QString(130, u'=');
        g.mascara = T("###### ") + Campo(12) + T(" ") + Campo(66) + Blancos(32) + T("#,###,###.#0");
        g.subrayado = Blancos(118) + QString(12, u'-');
        g.mascaraTotal = Blancos(67) + Campo(22) + Blancos(17) + T("#####") + Blancos(7) + T("#,###,###.#0");
    } else {
        e.lineas << T("Orden") + Blancos(5) + T("Fecha") + Blancos(11) + T("P r o v e e d o r") + Blancos(19) +
                        T("P r o d u c t o") + Blancos(11) + T("Unids.   Sub-Total   Impuesto") + Blancos(7) +
                        T("TOTAL  ")
                 << QString(131, u'=');
        // The widths add up to the 131 signs of the heading's rule: 83 for folio, date, supplier
        // and product, then 10, 13, 11 and 14 for the amounts. The total mask reaches column 93
        // with its label and order count, so its three amounts fall under the same columns.
        g.mascara = T("###### ") + Campo(12) + T(" ") + Campo(38) + T(" ") + Campo(24) +
                    T(" #,###.##0 #,###,###.#0 ###,###.#0 ##,###,###.#0");
        g.subrayado = Blancos(94) + T("------------ ---------- -------------");
        g.mascaraTotal = Blancos(65) + Campo(21) + T(" ##,##0 #,###,###.#0 ###,###.#0 ##,###,###.#0");
    }
    IniciaTrabajo(c.imp, e);

    g.totalGrupo = T("Total DEPARTAMENTO");
    // The department alone identifies the group, because the query is limited to one directorate.
    g.clave = [](const db::Recordset& fila) {
        return QString::number(fila.value(QStringLiteral("DYD_ClaveDepa")).toLongLong());
    };
    g.titulo = [&nombres](const db::Recordset& fila) {
        const qint32 dire = NzLargo(fila.value(QStringLiteral("DYD_ClaveDire")));
        const qint64 depa = fila.value(QStringLiteral("DYD_ClaveDepa")).toLongLong();
        // Department 0 is the directorate's own row in the table of names, so it is not looked up
        // as a department. A code without a name is still listed: department 7 would be headed
        // "DEPARTAMENTO :7 * NO EXISTE C.C :7".
        QString nombre = dire > 0 && depa > 0 ? nombres.Departamento(dire, depa) : QString();
        if (nombre.isEmpty()) nombre = T("* NO EXISTE C.C :") + QString::number(depa);
        return T("DEPARTAMENTO :") + QString::number(depa) + u' ' + nombre.toUpper();
    };
    return imprimeGrupos(c, rs, g);
}

} // namespace

Resultado SinDetalleProducto(Contexto& c)
{
    // Does not look at chkSinDetalle: calling this routine directly gives one line per order
    // whatever the box says.
    return porDepartamento(c, true);
}

Resultado OrdenesPorDepartamento(Contexto& c)
{
    return c.f.casilla(QStringLiteral("chkSinDetalle")) ? SinDetalleProducto(c) : porDepartamento(c, false);
}

// ---- By cost centre -----------------------------------------------------------------------------------

Resultado CentroCosto(Contexto& c)
{
    QVariantList valores;
    QDate desde, hasta;
    QString condicion = condicionComun(c, valores, desde, hasta);
    // Adds its own values to valores, behind the dates, so its text must also be appended behind
    // the common condition. The parentheses below keep the whole of it as one term next to the
    // period and status conditions.
    const QString niveles = CondicionSegmentos(valores, QStringLiteral("D.SMSD_CCostos"), c.f.ccostos, gNivelesCCosto);
    if (!niveles.isEmpty()) condicion += QStringLiteral(" AND (") + niveles + u')';
    db::Recordset rs = c.cnn.execute(T(kLineasOrden) + QStringLiteral(" WHERE ") + condicion +
                                         QStringLiteral(" ORDER BY D.SMSD_CCostos, D.SMSC_FolioORC, D.ORDC_Renglon"),
                                     valores);
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));

    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORDENES DE COMPRA POR CENTRO DE COSTO del "), desde, hasta);
    e.lineas << T(" ")
             << T("Orden") + Blancos(5) + T("Fecha") + Blancos(11) + T("P r o v e e d o r") + Blancos(19) +
                    T("P r o d u c t o") + Blancos(13) + T("Unids.  Sub-Total  Impuesto") + Blancos(6) + T("TOTAL  ")
             << QString(130, u'=');
    IniciaTrabajo(c.imp, e);

    Grupos g;
    g.mascara = T("###### ") + Campo(12) + T(" ") + Campo(40) + T(" ") + Campo(25) +
                T(" #,###.### ###,###.#0 ##,###.#0 #,###,###.#0");
    g.subrayado = Blancos(97) + T("---------- --------- ------------");
    g.mascaraTotal = Blancos(67) + Campo(22) + T(" ##,### ###,###.#0 ##,###.#0 #,###,###.#0");
    g.totalGrupo = T("Total CENTRO DE COSTO");
    g.clave = [](const db::Recordset& fila) { return NzTexto(fila.value(QStringLiteral("SMSD_CCostos"))); };
    NombresContables contables;
    // The name is looked up with the trimmed code, while the group key keeps the text as read.
    // contables is held by reference and remembers the names it has asked for, so it must outlive
    // the print.
    g.titulo = [&contables](const db::Recordset& fila) {
        const QString ccosto = NzTexto(fila.value(QStringLiteral("SMSD_CCostos")));
        QString nombre = contables.CCosto(ccosto.trimmed());
        if (nombre.trimmed().isEmpty()) nombre = T("* NO EXISTE C.C :") + ccosto;
        return T("CENTRO DE COSTO :") + ccosto.trimmed() + u' ' + nombre.toUpper();
    };
    return imprimeGrupos(c, rs, g);
}

// ---- By product ------------------------------------------------------------------------------------------

} // namespace talvero::ReportesCompras::detalle

namespace talvero::ReportesCompras {

std::optional<QString> DescripcionProducto(db::Connection& cnn, QString& codigo)
{
    // codigo is the caller's own string: it comes back trimmed even when there is no answer. An
    // empty code returns nullopt without a query and so does an unknown one, while a product whose
    // description is blank returns an empty text.
    codigo = codigo.trimmed();
    if (codigo.isEmpty()) return std::nullopt;
    int modo = 0;
    GLOBALES::ValidaCodigoNiveles(codigo, modo);
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT PRD_Descripcion FROM GEN_Producto WHERE PRD_Codigo = ?"), {codigo});
    if (rs.eof()) return std::nullopt;
    return MenuModulo::NzTexto(rs.value(0)).trimmed();
}

} // namespace talvero::ReportesCompras

namespace talvero::ReportesCompras::detalle {

Resultado AuxiliarProductos(Contexto& c)
{
    // An empty box stays empty and is not passed to ValidaCodigoNiveles; below, an empty text
    // means no limit on that side.
    const auto codigo = [&](const QString& nombre) {
        QString texto = c.f.texto(nombre).trimmed();
        if (texto.isEmpty()) return texto;
        int modo = 0;
        GLOBALES::ValidaCodigoNiveles(texto, modo);
        return texto;
    };
    const QString del = codigo(QStringLiteral("txtproducto_1"));
    const QString al = codigo(QStringLiteral("txtproducto_2"));
    QVariantList valores;
    QDate desde, hasta;
    QString condicion = condicionComun(c, valores, desde, hasta);
    // Each limit is optional and inclusive. With just the first box filled the report runs from
    // that code to the last product; text and value are added together so that placeholders and
    // values stay paired.
    if (!del.isEmpty()) {
        condicion += QStringLiteral(" AND D.PRD_Codigo >= ?");
        valores << del;
    }
    if (!al.isEmpty()) {
        condicion += QStringLiteral(" AND D.PRD_Codigo <= ?");
        valores << al;
    }
    // A line without quantity has nothing to list.
    db::Recordset rs = c.cnn.execute(T(kLineasOrden) + QStringLiteral(" WHERE ") + condicion +
                                         QStringLiteral(" AND D.ORDC_Cantidad >= 0.001 ORDER BY D.PRD_Codigo, "
                                                        "D.SMSC_FolioORC, D.ORDC_Renglon"),
                                     valores);
    if (rs.eof()) {
        c.f.foco = QStringLiteral("txtproducto_1");
        return SinDatos(T("No se encontraron PRODUCTOS con esos criterios, Verifique..."), vbCritical,
                        QStringLiteral("ERROR"));
    }

    Encabezado e = EncabezadoPeriodo(c, T("AUXILIAR DE PRODUCTOS del "), desde, hasta);
    e.lineas << T(" ")
             << T("Orden") + Blancos(5) + T("Fecha") + Blancos(9) + T("P r o v e e d o r") + Blancos(31) + T("Unids.") +
                    Blancos(5) + T("Cos.Uni.   Sub-Total   Impuesto") + Blancos(8) + T("TOTAL ")
             << QString(129, u'=');
    IniciaTrabajo(c.imp, e);

    const QString mascara = T("###### ") + Campo(12) + T(" ") + Campo(49) +
                            T(" #,###.##0  ###,###.#0  ###,###.#0  ###,###.#0  #,###,###.#0");
    const QString mascaraTotal =
        Blancos(46) + Campo(14) + T(" ##,###   #,###.##0  ###,###.#0  ###,###.#0  ###,###.#0  #,###,###.#0");
    const bool salto = c.f.casilla(QStringLiteral("Check2"));
    QString actual;
    int productos = 0;
    Sumas grupo, general;
    const auto total = [&](const QString& etiqueta, const Sumas& s) {
        c.imp.ImprimeLinea(Blancos(70) + T("---------  ----------  ----------  ----------  ------------"));
        // The average cost is weighted by quantity, not a mean of the unit prices: 10 units for
        // 50.00 and 30 for 210.00 give 260 ÷ 40 = 6.50. A zero quantity prints 0 instead of
        // dividing.
        const Decimal promedio = s.cantidad.isZero() ? Decimal() : s.importe / s.cantidad;
        c.imp.ImprimeUsing(mascaraTotal, etiqueta, s.lineas, s.cantidad, promedio, s.importe, s.impuesto, s.total);
    };
    const auto cierra = [&](bool quedan) {
        // A product with a single line gets no total, since it would repeat that line. It is still
        // counted in productos and its sums are still cleared, or they would pass to the next
        // product.
        if (grupo.lineas > 1) total(T("Total PRODUCTO"), grupo);
        ++productos;
        grupo = {};
        // quedan is false for the last product, so no page is broken between it and the general
        // total.
        if (salto && quedan) c.imp.SaltoPagina();
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const QString producto = NzTexto(fila.value(QStringLiteral("PRD_Codigo")));
            if (!actual.isEmpty() && producto != actual) cierra(true);
            if (producto != actual) {
                c.imp.SaltaLineas();
                c.imp.Atributo(11);
                // The description comes from the first line listed for the product, as written in
                // the order, and not from the product table.
                c.imp.ImprimeLinea(T("PRODUCTO: ") + producto.trimmed() + u' ' +
                                   NzTexto(fila.value(QStringLiteral("SMSD_Descripcion"))));
                c.imp.Atributo(12);
            }
            c.imp.ImprimeUsing(
                mascara, NzLargo(fila.value(QStringLiteral("SMSC_FolioORC"))),
                FechaRep(fila.value(QStringLiteral("ORDC_FechaELAB"))),
                NzTexto(fila.value(QStringLiteral("PRO_Nombre"))), Num(fila.value(QStringLiteral("ORDC_Cantidad"))),
                Num(fila.value(QStringLiteral("ORDC_PrecioUNITARIO"))), Num(fila.value(QStringLiteral("ORDC_Importe"))),
                Num(fila.value(QStringLiteral("ORDC_Impuesto"))), Num(fila.value(QStringLiteral("ORDC_Total"))));
            grupo.suma(fila);
            general.suma(fila);
            actual = producto;
        },
        [&] {
            cierra(false);
            // Must follow cierra(false), which counts the last product: with two products the
            // first is counted during the walk and the second here. With one product the general
            // total would repeat the product's own, so it is omitted.
            if (productos > 1) total(T("Total GENERAL"), general);
        });
}

// ---- By account and cost centre ------------------------------------------------------------------------

db::Recordset ConsultaOrdenes(Contexto& c, QDate& desde, QDate& hasta)
{
    // desde and hasta are results: they return the period actually read, for the caller's heading.
    // The joins are inner ones, so a line whose product is missing from GEN_Producto or whose
    // order has no matching request is not returned.
    QVariantList valores;
    QString condicion;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    CondicionFechas(condicion, valores, QStringLiteral("O.ORDC_FechaELAB"), desde, hasta);
    condicion += QStringLiteral(" AND O.ORDC_EstatusC <> 'C'");
    // The cost-centre boxes take part only while EMP_PttosValidarSoloCuenta is off; otherwise just
    // the account boxes filter.
    CondicionCuentas(c, QStringLiteral("D.SMSD_Cuenta"), QStringLiteral("D.SMSD_CCostos"),
                     !Parametros.EMP_PttosValidarSoloCuenta, condicion, valores);
    // Decides which of the two codes leads the sort, and with it how the rows of the print fall
    // into blocks. Within the same account and centre the lines go by date, then folio, then line
    // number.
    const bool porCuenta = c.f.opcion(QStringLiteral("OrdenxCuenta")) == 0;
    // Only orders that come from a request, as the report always listed them.
    return c.cnn.execute(
        QStringLiteral("SELECT D.SMSD_Cuenta AS Cuenta, D.SMSD_CCostos AS CCosto, O.SMSC_FolioORC, O.ORDC_FechaELAB, "
                       "D.ORDC_Renglon, D.SMSD_Descripcion, D.ORDC_Cantidad, D.ORDC_Importe, D.ORDC_Impuesto, "
                       "D.ORDC_Total, PRO.PRO_Nombre FROM COM_SolicMaterialC SC INNER JOIN COM_OrdenCOMPRA O ON "
                       "SC.SMSC_Consecutivo = O.SMSC_Consecutivo INNER JOIN COM_OrdenCOMPRAD D ON O.SMSC_FolioORC = "
                       "D.SMSC_FolioORC INNER JOIN GEN_Producto PR ON D.PRD_Codigo = PR.PRD_Codigo INNER JOIN "
                       "GEN_Proveedor PRO ON PRO.PRO_Clave = O.PRO_Clave WHERE ") +
            condicion +
            (porCuenta ? QStringLiteral(" ORDER BY D.SMSD_Cuenta, D.SMSD_CCostos, O.ORDC_FechaELAB")
                       : QStringLiteral(" ORDER BY D.SMSD_CCostos, D.SMSD_Cuenta, O.ORDC_FechaELAB")) +
            QStringLiteral(", O.SMSC_FolioORC, D.ORDC_Renglon"),
        valores);
}

Resultado CuentaCCosto(Contexto& c)
{
    QDate desde, hasta;
    // Must come before the heading is built, because this call is what gives desde and hasta their
    // values.
    db::Recordset rs = ConsultaOrdenes(c, desde, hasta);
    if (rs.eof())
        return SinDatos(T("No se encontraron coincidencias para mostrar"), vbInformation, QStringLiteral("REPORTE"));

    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE ORD. COMPRA X CUENTA/C. DE COSTO del "), desde, hasta);
    e.lineas << T(" ")
             << T("Orden") + Blancos(5) + T("Fecha") + Blancos(11) + T("P r o v e e d o r") + Blancos(19) +
                    T("P r o d u c t o") + Blancos(13) + T("Unids.") + Blancos(4) + T("Sub-Total") + Blancos(4) +
                    T("Impuesto") + Blancos(9) + T("TOTAL")
             << QString(135, u'=');
    IniciaTrabajo(c.imp, e);

    const QString mascara = T("###### ") + Campo(12) + T(" ") + Campo(40) + T(" ") + Campo(25) +
                            T(" #,##0.000 #,###,###.#0 #,##,###.#0 ##,###,###.#0");
    const QString regla = Blancos(85) + T("----------- ------------ ----------- -------------");
    const QString mascaraTotal = Blancos(61) + Campo(23) + T(" ###,##0.000 #,###,###.#0 #,##,###.#0 ##,###,###.#0");
    Sumas cuenta, ccosto, general;
    QString cuentaAnterior, ccostoAnterior;
    // Prints and then clears the sums it receives, which is why it takes them by plain reference.
    // The next block starts from zero without a separate reset.
    const auto total = [&](const QString& etiqueta, Sumas& s) {
        c.imp.ImprimeLinea(regla);
        c.imp.ImprimeUsing(mascaraTotal, etiqueta, s.cantidad, s.importe, s.impuesto, s.total);
        s = {};
    };
    // An account's total stands under it when it has more than one line, as every group total of
    // these reports does.
    const auto cierraCuenta = [&] {
        // A single-line account is cleared without printing; leaving its sums would add them to
        // the next account's total.
        if (cuenta.lineas > 1)
            total(T("Total Cuenta"), cuenta);
        else
            cuenta = {};
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const QString cc = NzTexto(fila.value(QStringLiteral("CCosto")));
            const QString cta = NzTexto(fila.value(QStringLiteral("Cuenta")));
            // A hidden row leaves before touching sums or previous codes, so it enters no total
            // and does not break a block. If centre B is hidden between A and C, the total of A is
            // printed when the first row of C arrives.
            if (!CCostoVisible(cc)) return;
            const bool cambioCC = cc != ccostoAnterior;
            if (cambioCC && !ccostoAnterior.isEmpty()) {
                // The account closes before its centre so that its total stands inside the
                // centre's block. The call made further down for the new account then finds no
                // lines and prints nothing.
                cierraCuenta();
                total(T("Total CENTRO DE COSTO"), ccosto);
            }
            if (cambioCC) {
                c.imp.Atributo(11);
                c.imp.SaltaLineas();
                c.imp.ImprimeLinea(T("CENTRO DE COSTO :") + cc);
                c.imp.Atributo(12);
            }
            // A change of centre also opens a new account block, even when the account is the
            // same: account 5 at the end of one centre and at the start of the next needs its
            // heading under both.
            if (cta != cuentaAnterior || cambioCC) {
                c.imp.Atributo(11);
                cierraCuenta();
                c.imp.SaltaLineas();
                c.imp.ImprimeLinea(Blancos(4) + T("CUENTA :") + cta);
                c.imp.Atributo(12);
            }
            imprimeLineaOrden(c, mascara, fila);
            cuenta.suma(fila);
            ccosto.suma(fila);
            general.suma(fila);
            ccostoAnterior = cc;
            cuentaAnterior = cta;
        },
        [&] {
            // No later row arrives to close the last blocks, so they are closed here from the
            // inside out: account, centre, general.
            cierraCuenta();
            total(T("Total CENTRO DE COSTO"), ccosto);
            total(T("Total GENERAL"), general);
        });
}

} // namespace talvero::ReportesCompras::detalle
