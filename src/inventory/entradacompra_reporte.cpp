// The purchase receipts report.
#include "inventory/entradacompra_reporte.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/filtrosinventario.h"
#include "inventory/impresion.h"
#include "inventory/reportes.h"

#include <functional>
#include <map>

namespace talvero::Inventario {

namespace {

// These masks follow the PRINT USING pattern: two backslashes around n blanks make a text field n
// + 2 wide, and a # group makes a number. Here nine fields take nine arguments, with the product's
// code and description sharing the third, so a change of fields must go together with the calls in
// renglon().
const QString kDetalleEntero4 = QStringLiteral(
    "\\     \\ \\    \\  \\                                                \\ #,###,##0 ###,##0.0000 #,###,##0.00 "
    "###,##0.00 ##,###,##0.00 \\\\");
// With a fractional quantity the code and the description get a field each, which makes ten fields
// instead of nine. The quantity prints with three decimals.
const QString kDetalleFraccion4 = QStringLiteral(
    "\\     \\ \\    \\ \\             \\   \\                               \\ #,##0.000 ###,##0.0000 #,###,##0.00 "
    "###,##0.00 ##,###,##0.00 \\\\");
// Two more blanks stand before the unit cost to make up for its two missing decimals, so the later
// columns stay where the four-decimal masks put them.
const QString kDetalleEntero2 = QStringLiteral(
    "\\     \\ \\    \\  \\                                                \\ #,###,##0   ###,##0.00 #,###,##0.00 "
    "###,##0.00 ##,###,##0.00 \\\\");
const QString kDetalleFraccion2 = QStringLiteral(
    "\\     \\ \\    \\ \\             \\   \\                               \\ #,##0.000   ###,##0.00 #,###,##0.00 "
    "###,##0.00 ##,###,##0.00 \\\\");
// Label, quantity, subtotal, tax and total. The gap after the quantity lies where the detail lines
// print the unit cost, which is not totalled.
const QString kTotalEntero = QStringLiteral(
    "                                  \\                            \\ ###,###,##0             ##,###,##0.00 ###,##0.00 "
    "##,###,##0.00");
const QString kTotalFraccion = QStringLiteral(
    "                                  \\                            \\ ###,##0.000             ##,###,##0.00 ###,##0.00 "
    "##,###,##0.00");
const QString kRegistros = QString(34, u' ') + u'\\' + QString(28, u' ') + u'\\' + QString(5, u' ') +
                           QStringLiteral("###,###") + QString(48, u' ');
// One text field 117 wide after ten blanks. It serves both the supplier line and the remarks line
// of a group heading, so longer text has no room.
const QString kEncabezadoGrupo = QString(10, u' ') + u'\\' + QString(115, u' ') + u'\\';
// The three-digit key field goes with the limit 1000 that resumenLineas() passes. The 30 closing
// blanks equal the padding given there for the heading and the rule.
const QString kResumenLinea =
    QStringLiteral(" ###   \\                           \\ ##,###,###.#0 ##,###,###.#0 ##,###,###.#0") +
    QString(30, u' ');
// Keys wider than the usual field take the blank before it, so that they print whole.
QString MascaraClaveAncha(const QString& mascara, qlonglong clave, qlonglong limite)
{
    if (clave < limite) return mascara;
    QString ancha = mascara;
    // The first # must have a blank before it, as it has in the two masks used here. For key 1234
    // with limit 1000, " ###   " becomes "####   ": the line keeps its length and the name stays
    // in its column. The field grows by one digit, no more.
    const qsizetype gato = ancha.indexOf(u'#');
    ancha.replace(gato - 1, 1, u'#');
    return ancha;
}
// Blanks take the place of key and name, so this mask needs three arguments where the line mask
// needs five.
const QString kResumenLineaTotal =
    QStringLiteral("                                     ##,###,###.#0 ##,###,###.#0 ##,###,###.#0") +
    QString(30, u' ');
// Four digits for the key, matched by the limit 10000 in resumenProveedores().
const QString kResumenProveedor =
    QStringLiteral(
        " ####   \\                                               \\ ##,###,###.#0 ##,###,###.#0 ##,###,###.#0") +
    QString(20, u' ');
const QString kResumenProveedorTotal =
    QStringLiteral(
        "                                                          ##,###,###.#0 ##,###,###.#0 ##,###,###.#0") +
    QString(20, u' ');

// Indexed by FiltrosEntradas::orden, like kOrdenes and kEtiquetasTotal. The three arrays must keep
// the same sequence, and orden must lie between 0 and 4, because nothing checks it before the
// lookup.
const char* const kTitulos[] = {"Entradas por Compra por Proveedor del ", "Entradas por Compra por Folio del ",
                                "Entradas por Compra por Fecha del ", "Entradas por Compra por Producto del ",
                                "Entradas por Compra por Nombre de Producto del "};
// renglon() finds a new group by comparing a row with the one before, so rows of a group must
// arrive together. For orders 0 to 3 the leading column is the one clave() returns. imprime()
// appends DEC_Consecutivo as the last tie-break.
const char* const kOrdenes[] = {" ORDER BY PRO_Clave,CEC_Fecha,CEC_Folio,PRD_Codigo",
                                " ORDER BY CEC_Folio,PRD_Codigo,CEC_Fecha,PRO_Clave",
                                " ORDER BY CEC_Fecha,CEC_Folio,PRD_Codigo", " ORDER BY PRD_Codigo,CEC_Folio,PRO_Clave",
                                " ORDER BY PRD_Descripcion,CEC_Folio,PRO_Clave"};
const char* const kEtiquetasTotal[] = {
    "Total Proveedor : ", "Total Documento : ", "Total Fecha : ", "Total Producto : ", "Total Producto : "};

// Running sums for one group or for the whole report. The total is not kept: callers print
// subtotal + impuesto. The line count decides whether a group gets a total and gives the record
// count at the end.
struct Sumas {
    int lineas = 0;
    Decimal cantidad, subtotal, impuesto;
    void agrega(const Decimal& q, const Decimal& s, const Decimal& i)
    {
        ++lineas;
        cantidad += q;
        subtotal += s;
        impuesto += i;
    }
};

// Sums for one key of a summary. nombre is filled for suppliers, whose name comes with the row;
// for lines and groupers it stays empty and is looked up when the summary prints.
struct Resumen {
    Decimal subtotal, impuesto;
    QString nombre;
};

// One run of the report. imprime() queries and feeds the rows to renglon(), which prints them,
// detects group breaks and gathers all sums; cierre() then prints what can be known after the last
// row. The sums are never reset as a whole, so an object serves for a single run.
class Reporte {
public:
    // The filters are held by reference and must outlive the object. agrupador_ is settled once
    // here, because the key gathered in renglon() and the table read in resumenLineas() have to
    // agree.
    Reporte(FiltrosEntradas& f)
        : f_(f), p_(sPrinter()), agrupador_(GLOBALES::NombreEmpresa().contains(QLatin1String("ZORUMAS")))
    {
    }

    bool imprime();

private:
    QVariant clave(const db::Recordset& rs) const;
    void encabezadoGrupo(const db::Recordset& rs);
    void totalGrupo();
    void renglon(const db::Recordset& rs);
    void cierre();
    void resumenLineas();
    void resumenProveedores();
    // A summary: its title, its columns' heading over a rule `regla` wide (both padded with
    // `relleno` blanks), a line for each key whose subtotal passes 0.001 (named by `nombre`; a key
    // from `claveAncha` up takes the blank before its field) and the totals.
    struct FormaResumen {
        // The callers fill this by position. titulo, columnas, mascara and total share a type, as
        // do regla and relleno, so swapping two of them would still compile.
        QString titulo, columnas;
        int regla, relleno;
        QString mascara, total;
        qlonglong claveAncha;
    };
    void resumen(const FormaResumen& forma, const std::map<qlonglong, Resumen>& filas,
                 const std::function<QString(qlonglong, const Resumen&)>& nombre);
    QString referencia(const db::Recordset& rs) const;

    FiltrosEntradas& f_;
    PrinterControl& p_;
    bool agrupador_;
    Sumas grupo_, general_;
    // Ordered maps, so the summaries come out by ascending key whatever order the detail lines
    // had.
    std::map<qlonglong, Resumen> lineas_, proveedores_;
    // Group key of the last row printed. An invalid QVariant means that no row has been printed
    // yet.
    QVariant claveActual_;
};

QVariant Reporte::clave(const db::Recordset& rs) const
{
    switch (f_.orden) {
    case 0:
        return rs.value(QStringLiteral("PRO_Clave"));
    case 1:
        return rs.value(QStringLiteral("CEC_Folio"));
    case 2:
        return rs.value(QStringLiteral("CEC_Fecha"));
    // Orders 3 and 4 both group by product code, so a listing sorted by name is still totalled by
    // product.
    default:
        return rs.value(QStringLiteral("PRD_Codigo"));
    }
}

QString Reporte::referencia(const db::Recordset& rs) const
{
    // When invoices are captured separately, the receipt shows the first one by CXP_Id. A receipt
    // without invoices falls through to its own reference below.
    if (Parametros.PAR_CapturaFacturas) {
        db::Recordset fac =
            gCnn.execute(QStringLiteral("SELECT CXP_Factura FROM CXP_DetalleFacturas WHERE EMP_Clave = ? AND "
                                        "CXP_Tipo = 1 AND CXP_Folio = ? ORDER BY CXP_Id"),
                         {gEmpClave, rs.value(QStringLiteral("CEC_Folio"))});
        if (!fac.eof()) return MenuModulo::NzTexto(fac.value(0));
    }
    return MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_Referencia")));
}

void Reporte::encabezadoGrupo(const db::Recordset& rs)
{
    p_.SaltaLineas(1);
    QString texto = MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Clave"))) + u' ' +
                    MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre")));
    // Only in folio order does a group stand for one receipt, so only there can the heading name a
    // purchase order and a reference. referencia() may run a query, once per heading.
    if (f_.orden == 1)
        texto += QStringLiteral("      Ord.Compra/Refer.: ") +
                 MenuModulo::NzTexto(rs.value(QStringLiteral("COC_Folio"))) + u'/' + referencia(rs);
    p_.ImprimeUsing(kEncabezadoGrupo, texto);
    const QString observaciones = MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_ObservacionesAdic")));
    if (!observaciones.isEmpty()) p_.ImprimeUsing(kEncabezadoGrupo, QStringLiteral("Observaciones:  ") + observaciones);
    p_.SaltaLineas(1);
}

void Reporte::totalGrupo()
{
    // A total under a single line would merely repeat it, so it is left out. The reset below is
    // outside the condition, because a one-line group must not leak into the next one.
    if (grupo_.lineas > 1) {
        p_.SaltaLineas(1);
        // The mask follows the sum, not the lines: 1.5 + 1.5 gives 3 and prints as a whole number,
        // while 2 + 1.5 gives 3.5 and prints with three decimals.
        p_.ImprimeUsing(EsEntero(grupo_.cantidad) ? kTotalEntero : kTotalFraccion,
                        QString::fromUtf8(kEtiquetasTotal[f_.orden]), grupo_.cantidad, grupo_.subtotal, grupo_.impuesto,
                        grupo_.subtotal + grupo_.impuesto);
        p_.SaltaLineas(1);
    }
    grupo_ = Sumas();
}

void Reporte::renglon(const db::Recordset& rs)
{
    const QVariant k = clave(rs);
    // The first row opens a group without closing one. Orders 2 to 4 print no heading, but still
    // record the key so that their totals work.
    if (!claveActual_.isValid()) {
        if (f_.orden <= 1) encabezadoGrupo(rs);
        claveActual_ = k;
    } else if (k != claveActual_) {
        // The old group is closed before the new heading prints and before this row is added to
        // grupo_ below. Otherwise the row would count in the wrong total.
        totalGrupo();
        if (f_.orden <= 1) encabezadoGrupo(rs);
        claveActual_ = k;
    }
    const auto d = [&rs](const char* c) { return MenuModulo::NzDecimal(rs.value(QString::fromLatin1(c))); };
    const Decimal cantidad = d("DEC_Cantidad"), subtotal = d("DEC_Subtotal"), impuesto = d("DEC_Impuesto1");

    // Every key counts in the summaries, whatever its size.
    const qlonglong linea = MenuModulo::NzLargo(rs.value(QString::fromLatin1(agrupador_ ? "AGP_Clave" : "LIN_Clave")));
    // The first use of a key creates an entry with zero sums, so no separate insertion is needed.
    Resumen& l = lineas_[linea];
    l.subtotal += subtotal;
    l.impuesto += impuesto;
    const qlonglong proveedor = MenuModulo::NzLargo(rs.value(QStringLiteral("PRO_Clave")));
    Resumen& pr = proveedores_[proveedor];
    pr.subtotal += subtotal;
    pr.impuesto += impuesto;
    // Written again with each row, so the summary shows the name from the supplier's last row.
    pr.nombre = MenuModulo::NzTexto(rs.value(QStringLiteral("PRO_Nombre")));

    const QString estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("CEC_ESTATUS")));
    // Any status other than B or A is marked SP. The three marks are explained in the legend that
    // cierre() prints.
    const QString marca = estatus == u"B"   ? QStringLiteral("BJ")
                          : estatus == u"A" ? QStringLiteral("PR")
                                            : QStringLiteral("SP");
    const bool cuatro = Parametros.PAR_DecimalesRedondeo == 4;
    // The date field of the detail masks is six characters wide.
    const QString fecha = FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("CEC_Fecha"))).date()).left(6);
    const QString codigo = MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Codigo")));
    const QString descripcion = MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Descripcion")));
    const qlonglong folio = MenuModulo::NzLargo(rs.value(QStringLiteral("CEC_Folio")));
    // Both the mask and the argument list depend on the quantity: 12 joins code and description in
    // one argument, 12.5 passes them apart. Pairing a mask with the other list would shift the
    // later values by one field.
    if (EsEntero(cantidad))
        p_.ImprimeUsing(cuatro ? kDetalleEntero4 : kDetalleEntero2, folio, fecha, codigo + u' ' + descripcion, cantidad,
                        d("DEC_CostoUnitario"), subtotal, impuesto, d("DEC_Total"), marca);
    else
        p_.ImprimeUsing(cuatro ? kDetalleFraccion4 : kDetalleFraccion2, folio, fecha, codigo, descripcion, cantidad,
                        d("DEC_CostoUnitario"), subtotal, impuesto, d("DEC_Total"), marca);
    grupo_.agrega(cantidad, subtotal, impuesto);
    general_.agrega(cantidad, subtotal, impuesto);
}

void Reporte::resumenLineas()
{
    resumen({agrupador_ ? QStringLiteral("R E S U M E N   P O R   A G R U P A D O R")
                        : QStringLiteral("R E S U M E N   P O R   L I N E A"),
             QStringLiteral("        N o m b r e                       SubTOTAL      Impuesto     T O T A L"), 78, 30,
             kResumenLinea, kResumenLineaTotal, 1000},
            lineas_, [this](qlonglong clave, const Resumen&) {
                // resumen() calls this for the rows it prints, so a skipped key costs no query. A
                // key without a record in its table prints kNoExiste instead of a name.
                db::Recordset rs = agrupador_
                                       ? gCnn.execute(QStringLiteral("SELECT AGP_Descripcion FROM "
                                                                     "GEN_AgrupadorProducto WHERE AGP_CLAVE = ?"),
                                                      {clave})
                                       : gCnn.execute(QStringLiteral("SELECT LIN_Descripcion FROM GEN_LINEA "
                                                                     "WHERE LIN_CLAVE = ?"),
                                                      {clave});
                return rs.eof() ? QString::fromLatin1(kNoExiste) : MenuModulo::NzTexto(rs.value(0));
            });
}

void Reporte::resumenProveedores()
{
    // The names were gathered with the rows, so this summary needs no query. From key 10000, the
    // first with five digits, the mask is widened.
    resumen({QStringLiteral("R E S U M E N   P O R   P R O V E E D O R"),
             QStringLiteral("Prov.          N o m b r e                                     SubTOTAL      Impuesto     "
                            "T O T A L"),
             99, 20, kResumenProveedor, kResumenProveedorTotal, 10000},
            proveedores_, [](qlonglong, const Resumen& r) { return r.nombre; });
}

void Reporte::resumen(const FormaResumen& forma, const std::map<qlonglong, Resumen>& filas,
                      const std::function<QString(qlonglong, const Resumen&)>& nombre)
{
    p_.SaltaLineas(2);
    p_.Atributo(11);
    p_.ImprimeLinea(forma.titulo + QString(48, u' '));
    p_.Atributo(12);
    p_.SaltaLineas(1);
    p_.ImprimeLinea(forma.columnas + QString(forma.relleno, u' '));
    p_.ImprimeLinea(QString(forma.regla, u'-') + QString(forma.relleno, u' '));
    Decimal subtotal, impuesto;
    for (const auto& [clave, r] : filas) {
        // A key at or under the threshold is left out of the totals too, along with its tax, so
        // the totals match the lines above them. They can therefore differ from the general total:
        // a key with subtotal 0 and tax 5 counts there but not here.
        if (r.subtotal <= *Decimal::parse(u"0.001")) continue;
        p_.ImprimeUsing(MascaraClaveAncha(forma.mascara, clave, forma.claveAncha), clave, nombre(clave, r), r.subtotal,
                        r.impuesto, r.subtotal + r.impuesto);
        subtotal += r.subtotal;
        impuesto += r.impuesto;
    }
    p_.SaltaLineas(1);
    p_.ImprimeUsing(forma.total, subtotal, impuesto, subtotal + impuesto);
}

void Reporte::cierre()
{
    // No later row comes to close the last group, so it is closed here, ahead of the general
    // total.
    totalGrupo();
    p_.SaltaLineas(1);
    // Unlike a group's total, this one prints even when the report has a single line.
    p_.ImprimeUsing(EsEntero(general_.cantidad) ? kTotalEntero : kTotalFraccion, QStringLiteral("TOTAL GENERAL :"),
                    general_.cantidad, general_.subtotal, general_.impuesto, general_.subtotal + general_.impuesto);
    p_.SaltaLineas(1);
    p_.ImprimeUsing(kRegistros, QStringLiteral("TOTAL REGISTROS :"), general_.lineas);
    p_.SaltaLineas(1);
    p_.ImprimeLinea(QStringLiteral("          ULTIMA COLUMNA... PR = PROCESADA."));
    p_.ImprimeLinea(QStringLiteral("                            SP = SIN PROCESAR."));
    p_.ImprimeLinea(QStringLiteral("                            BJ = BAJA."));
    resumenLineas();
    resumenProveedores();
}

bool Reporte::imprime()
{
    // Values other than 1 and 2 select the processed receipts.
    const QString estatus = f_.estatus == 1   ? QStringLiteral("B")
                            : f_.estatus == 2 ? QStringLiteral("")
                                              : QStringLiteral("A");
    QString donde;
    // The lists become SQL text placed among the placeholders, while the query binds exactly five
    // values. The added conditions must therefore hold no placeholder of their own.
    AgregaCondicion(donde, QStringLiteral("CEC_Folio"), f_.folios);
    QString sql =
        QStringLiteral(" SELECT * FROM INV_VW_DetalleEntradaCompra WHERE EMP_Clave = ? AND CEC_ForClave = ? AND ");
    if (!donde.isEmpty()) sql += donde + QStringLiteral(" AND ");
    sql += QStringLiteral("(CEC_Fecha BETWEEN ? AND ?) AND CEC_ESTATUS = ?");
    QString condiciones;
    AgregaCondicion(condiciones, QStringLiteral("PRO_Clave"), f_.proveedores);
    AgregaCondicion(condiciones, QStringLiteral("PRD_Codigo"), f_.productos, !Parametros.EMP_TipoCodigoProducto);
    AgregaCondicion(condiciones, QStringLiteral("ALM_Clave"), f_.almacenes);
    if (!condiciones.isEmpty()) sql += QStringLiteral(" AND ") + condiciones;
    sql += QString::fromLatin1(kOrdenes[f_.orden]) + QStringLiteral(",DEC_Consecutivo");
    // The values follow the order of the question marks. Both dates go in at midnight and BETWEEN
    // includes both ends, so a range from 1 to 31 March takes a receipt stored as 31 March 00:00.
    db::Recordset rs = gCnn.execute(
        sql, {gEmpClave, kFormaEntradaCompra, QDateTime(f_.del, QTime(0, 0)), QDateTime(f_.al, QTime(0, 0)), estatus});
    // Tested before the printing starts, so an empty selection gives a message and no printout.
    if (rs.eof()) {
        MsgBox(QString::fromUtf8(kSinRegistros), vbCritical, QStringLiteral("ERROR DE TABLA FACTURAS"));
        return false;
    }
    QStringList encabezados{
        QStringLiteral(
            "                ---------------- P R O D U C T O -----------------                Precio              "),
        QStringLiteral("Folio   Fecha      Código   D e s c r i p c i ó n                   Cantidad     Unitario     "
                       "Subtotal      I.V.A        TOTAL"),
        QString(132, u'-')};
    if (MenuModulo::ValLargo(f_.almacenes) > 0)
        encabezados << QStringLiteral(" ") << QStringLiteral("ALMACEN : ") + f_.almacenes;
    IniciaImpresion(QString::fromUtf8(kTitulos[f_.orden]) + GLOBALES::PeriodoEnLetra(f_.del, f_.al), encabezados);
    // Cancellation is tested before each row, so rows not yet reached are not added to the sums.
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext())
        renglon(rs);
    // After a cancellation the sums are incomplete, so the totals and summaries are left out. The
    // report is still ended, and the result is true, since false is kept for an empty selection.
    if (!p_.Cancelado()) cierre();
    p_.FinReporte();
    return true;
}

} // namespace

bool ImprimeReporteEntradas(FiltrosEntradas& filtros)
{
    // A fresh object for each call starts with zero sums and no current key.
    return Reporte(filtros).imprime();
}

} // namespace talvero::Inventario
