// The requisitions listing on the stock documents' listing engine (inventory/listado_almacen_p.h):
// its statement over the requisitions' headers and lines, its masks, its summary layout with the
// program and budget item, and its closing totals by status.
#include "inventory/requisicion_listado.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/listado_almacen_p.h"
#include "inventory/requisicion_datos.h"
#include "inventory/requisicion_p.h"

#include <functional>

namespace talvero::Inventario {

namespace {

// ---- Masks and fixed texts ----------------------------------------------------------------------

const QString kMascaraResumen = QStringLiteral(
    "\\         \\\\          \\##,###,##0.00     \\            \\\\        \\\\             \\\\           \\\\           \\");
// Takes three values: a text, the quantity and the amount. pieResumen() passes an empty text.
const QString kTotalesResumen =
    QStringLiteral("\\                     \\ ##,###,##0.00                    ##,###,##0.00");
// Printed just above the totals; its two runs of dashes stand over the two figures of
// kTotalesResumen, so both strings must change together.
const QString kReglaResumen = QStringLiteral("                        -------------                    -------------");
// Seven fields, filled in requisicion(): folio, date, destination, receiver, reference, order and
// status mark.
const QString kMascaraRequisicion = QStringLiteral(
    "###### \\         \\ \\                                        \\ \\                                          \\ "
    "#########  ######### \\   \\");
// The four-decimal and two-decimal masks differ only in the unit cost. The two-decimal one makes
// up the missing digits with two extra blanks, so the amount keeps its column and one heading
// serves both. The product masks below follow the same rule.
const QString kMascaraRenglon4 = QStringLiteral(
    "\\    \\ \\                                        \\ \\                     \\ \\               \\ ###,##0.000 "
    "#,###,##0.0000 ##,###,##0.00");
const QString kMascaraRenglon2 = QStringLiteral(
    "\\    \\ \\                                        \\ \\                     \\ \\               \\ ###,##0.000   "
    "#,###,##0.00 ##,###,##0.00");
const QString kMascaraProducto4 = QStringLiteral(
    "###### \\         \\     \\                                                   \\  ##,###,##0.000  ###,###,##0.0000  "
    "###,###,##0.00 \\   \\");
const QString kMascaraProducto2 = QStringLiteral(
    "###### \\         \\     \\                                                   \\  ##,###,##0.000    ###,###,##0.00  "
    "###,###,##0.00 \\   \\");
const QString kReglaDocumento = QStringLiteral("============               ============");
// Four tables run in parallel, indexed by the grouping: the title label, the column whose change
// ends a group, the key for ORDER BY and the key's column in the result. Entry 4 is empty in all
// of them because it means no grouping, so a new grouping needs an entry at the same place in
// each.
const QString kLineasGrupo[] = {QStringLiteral("Fecha:"),
                                QStringLiteral("Almacén: "),
                                QStringLiteral("Destino: "),
                                QStringLiteral("Tipo de Movimiento: "),
                                QString(),
                                QStringLiteral("Producto: ")};
const QString kCampoGrupo[] = {QStringLiteral("CRQ_Fecha"),
                               QStringLiteral("ALM_Nombre"),
                               QStringLiteral("TOD_Descripcion"),
                               QStringLiteral("TES_Descripcion"),
                               QString(),
                               QStringLiteral("PRD_Descripcion")};
// Qualified with the table aliases because it goes into the statement; kColumnaClave holds the
// bare names under which the result is read.
const QString kClaveGrupoRequisicion[] = {QStringLiteral("C.CRQ_Fecha"),
                                          QStringLiteral("C.ALM_Clave"),
                                          QStringLiteral("C.TOD_Clave"),
                                          QStringLiteral("C.TES_Clave"),
                                          QString(),
                                          QStringLiteral("D.PRD_Codigo")};
const QString kColumnaClave[] = {QStringLiteral("CRQ_Fecha"),
                                 QStringLiteral("ALM_Clave"),
                                 QStringLiteral("TOD_Clave"),
                                 QStringLiteral("TES_Clave"),
                                 QString(),
                                 QStringLiteral("PRD_Codigo")};
// Indexed by the order option, whose numbering is not the grouping's: 1 is the folio here but the
// warehouse in the tables above.
const QString kOrdenOpcion[] = {QStringLiteral("C.CRQ_Fecha"), QStringLiteral("C.CRQ_Folio"),
                                QStringLiteral("C.ALM_Clave"), QStringLiteral("C.TOD_Clave"),
                                QStringLiteral("C.TES_Clave"), QStringLiteral("C.CRQ_Folio, D.PRD_Codigo")};

// The ORDER BY of the grouping and the order.
QString ordenDe(int agrupacion, int orden)
{
    // Values outside 0 to 5 are treated like 4, as no grouping, which also keeps the table lookups
    // below in range.
    const bool agrupa = agrupacion >= 0 && agrupacion <= 5 && agrupacion != 4;
    if (!agrupa) {
        // Neither a grouping nor a known order: the rows come in whatever order the database
        // gives.
        if (orden < 0 || orden > 5) return {};
        // The warehouse leads every ungrouped order, so choosing it must not name it twice. Order
        // 1 gives " ORDER BY C.ALM_Clave, C.CRQ_Folio".
        if (orden == 2) return QStringLiteral(" ORDER BY C.ALM_Clave");
        return QStringLiteral(" ORDER BY C.ALM_Clave, ") + kOrdenOpcion[orden];
    }
    const QString clave = kClaveGrupoRequisicion[agrupacion];
    if (orden < 0 || orden > 5) return QStringLiteral(" ORDER BY ") + clave;
    if (agrupacion == orden) {
        // Date groups are per warehouse; a product's rows stay together, by folio.
        if (agrupacion == 0) return QStringLiteral(" ORDER BY C.ALM_Clave, C.CRQ_Fecha");
        if (agrupacion == 5) return QStringLiteral(" ORDER BY D.PRD_Codigo, C.CRQ_Folio");
        return QStringLiteral(" ORDER BY ") + clave;
    }
    // Grouping 2 with order 0 gives " ORDER BY C.TOD_Clave, C.CRQ_Fecha": destinations stay
    // together and run by date inside.
    return QStringLiteral(" ORDER BY ") + clave + QStringLiteral(", ") + kOrdenOpcion[orden];
}

// ---- The listing ---------------------------------------------------------------------------------

class ListadoRequisiciones : public ListadoAlmacen {
public:
    // The same filters object goes to the base class and stays here as a reference with its full
    // type, so it must outlive the listing.
    explicit ListadoRequisiciones(FiltrosListadoRequisiciones& f) : ListadoAlmacen(f, true), f_(f) {}

private:
    // These steps depend on each other: consulta() uses the conditions built by condiciones(),
    // lee() reads the columns that consulta() selects, and cierre() prints what lee() has added
    // up.
    ResultadoListado condiciones() override;
    db::Recordset consulta() override;
    void encabezados() override;
    void lee(db::Recordset& rs) override;
    void cierre() override;
    void encabezadoGrupo(const db::Recordset& rs);
    void logotipo();
    bool requisicion(db::Recordset& rs);
    void pieGrupo();
    void pieResumen();
    QString valorGrupo(const db::Recordset& rs) const;

    FiltrosListadoRequisiciones& f_;
    // Condition texts pasted into the WHERE of consulta(): the general ranges, and the one on the
    // product.
    QString seleccion_, filtroProducto_;
    // Page on which the logo was last drawn; 0 means none yet.
    int paginaLogo_ = 0;
    // Value of the open group exactly as valorGrupo() returned it, untrimmed, since lee() compares
    // it with that of the next row.
    QString grupo_;
    QString marca_;
    // Totals.
    int documentosGrupo_ = 0;
    // Totals of the open group, set to zero by encabezadoGrupo().
    Decimal cantidadGrupo_, importeGrupo_, cantidadProducto_;
    // Summary layout only. pieResumen() clears them after printing, so they cover one group, or
    // the whole listing when there is no grouping.
    Decimal cantidadResumen_, importeResumen_;
    // Totals of the whole listing, added to only in requisicion() and never reset; a new listing
    // object starts them at zero.
    Decimal cantidadListado_, importeGeneral_, importeProcesadas_, importeBajas_, importeSinProcesar_;
};

// The range boxes into conditions (written back normalised), then the two dates.
ResultadoListado ListadoRequisiciones::condiciones()
{
    // The texts are rebuilt from nothing, so calling this twice does not pile up conditions or
    // titles.
    seleccion_.clear();
    // Starts with a condition that is always present, so the AND that consulta() writes before
    // this text is never left without an operand.
    filtroProducto_ = QStringLiteral("D.PRD_Codigo <> '0'");
    titulos_.clear();
    // Passes the address of each box so that its text can be rewritten. Folios and purchase orders
    // carry an empty label.
    rangos({{&f_.direcciones, "C.DYD_ClaveDire", false, QStringLiteral("Direccion(es)   : ")},
            {&f_.departamentos, "C.DYD_ClaveDepa", false, QStringLiteral("Departamento(s) : ")},
            {&f_.destinos, "C.TOD_Clave", false, QStringLiteral("Destino(s)      : ")},
            {&f_.almacenes, "C.ALM_Clave", false, QStringLiteral("Almacen(es)     : ")},
            {&f_.productos, "D.PRD_Codigo", true, QStringLiteral("Producto(s)     : ")},
            {&f_.folios, "D.CRQ_Folio", false, QString()},
            {&f_.referencias, "C.CRQ_Referencia", false, QStringLiteral("Requisicion(es) : "), "TODAS"},
            {&f_.ordenes, "C.CRQ_OrdenCompra", false, QString()}},
           seleccion_, &filtroProducto_);
    return fechas();
}

db::Recordset ListadoRequisiciones::consulta()
{
    const db::Dialect& d = gCnn.dialect();
    const QString depa = d.castToText(QStringLiteral("C.DYD_ClaveDepa"));
    // Takes two digits out of the department key. "12345" gives 23 and "123456" gives 34: a key of
    // five is read as if a leading zero had been lost, since "012345" also gives 23 by the second
    // rule. The single arg() fills all three %1.
    const QString centro =
        QStringLiteral("CASE WHEN LENGTH(%1) = 5 THEN SUBSTR(%1, 2, 2) ELSE SUBSTR(%1, 3, 2) END").arg(depa);
    // The inner joins drop lines whose product, destination or warehouse is not on file, while the
    // outer join keeps requisitions without a known movement type. Warehouses are matched by
    // company as well as key, because the key alone is not used as unique.
    const QString juntas =
        QStringLiteral(" FROM ") + kJuntaRenglones +
        QStringLiteral(" INNER JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo "
                       "INNER JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave "
                       "INNER JOIN INV_Almacen A ON A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave "
                       "LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave ");
    // Four placeholders, in the order of the values below: company, status, first date, last date.
    // The range texts sit between them and must bring no placeholder of their own. One status is
    // bound, so a run lists requisitions of that status only.
    const QString donde = QStringLiteral(" WHERE D.EMP_Clave = ? AND TRIM(C.CRQ_Estatus) = ?") + seleccion_ +
                          QStringLiteral(" AND D.CRQ_Fecha >= ? AND D.CRQ_Fecha <= ? AND ") + filtroProducto_;
    const QVariantList valores{gEmpClave, estatus(), QDateTime(del_, QTime(0, 0)), QDateTime(al_, QTime(0, 0))};
    QString sql;
    if (!f_.detalle) {
        // One row per requisition and budget item, since P.SLI_Clave is in the GROUP BY: a
        // requisition with products of two items appears twice, each row with its own share of
        // amount and quantity.
        sql =
            QStringLiteral("SELECT C.CRQ_Fecha, C.CRQ_Folio, C.CRQ_Estatus, C.TES_Clave, C.DYD_ClaveDire, C.TES_Tipo, "
                           "C.TOD_Clave, O.TOD_Descripcion, C.ALM_Clave, A.ALM_Nombre, C.CRQ_Referencia, "
                           "C.CRQ_OrdenCompra, P.SLI_Clave AS Partida, ") +
            centro + QStringLiteral(" AS CCosto, ") + d.castToText(QStringLiteral("S.PRG_Clave")) +
            QStringLiteral(" || '-' || ") + d.castToText(QStringLiteral("S.SPRG_Clave")) +
            QStringLiteral(" AS Programa, SUM(D.DRQ_Importe) AS TotalImporte, SUM(D.DRQ_Cantidad) AS TotalCantidad, "
                           "T.TES_Descripcion") +
            juntas + QStringLiteral("LEFT JOIN GEN_SubPrograma S ON S.SPRG_CCosto = ") + centro + donde +
            QStringLiteral(" GROUP BY C.EMP_Clave, C.ALM_Clave, A.ALM_Nombre, C.CRQ_Fecha, C.FOR_Clave, C.CRQ_Folio, "
                           "C.CRQ_Estatus, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, O.TOD_Descripcion, C.CRQ_Referencia, "
                           "C.CRQ_OrdenCompra, P.SLI_Clave, C.DYD_ClaveDepa, S.PRG_Clave, S.SPRG_Clave, "
                           "C.DYD_ClaveDire, T.TES_Descripcion");
    } else {
        // One row per line, with no grouping in SQL. requisicion() puts the documents together
        // again from consecutive rows, so it relies on the order added below.
        sql =
            QStringLiteral("SELECT D.CRQ_Fecha, D.CRQ_Folio, D.ALM_Clave, D.PRD_Codigo, D.DRQ_Cantidad, D.DRQ_Costo, "
                           "D.DRQ_Importe, D.DRQ_Cuenta, D.DRQ_CCosto, C.CRQ_Estatus, C.TES_Clave, C.TOD_Clave, "
                           "C.CRQ_Observaciones, C.CRQ_Referencia, C.CRQ_OrdenCompra, P.PRD_Descripcion, P.LIN_Clave, "
                           "P.AGP_Clave, O.TOD_Descripcion, A.ALM_Nombre, T.TES_Descripcion") +
            juntas + donde;
    }
    sql += ordenDe(f_.agrupacion, f_.orden);
    return gCnn.execute(sql, valores);
}

// Sets up one of three column headings: detail by requisition, detail by product, or summary. Each
// has to match the masks lee() uses for the same filters.
void ListadoRequisiciones::encabezados()
{
    p_.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p_.Titulo(QStringLiteral("RELACION DE REQUISICIONES AL ALMACEN"));
    p_.Atributo(2);
    p_.AgregaEncabezado(cuando(), 1);
    p_.AgregaEncabezado((f_.detalle ? QStringLiteral("DETALLADO: ") : QStringLiteral("RESUMEN: ")) + periodo(), 2, 0,
                        10);
    // 137 dashes and a bar; the same rule is given to the filter headings and closes the column
    // headings.
    const QString guiones = QString(137, u'-') + u'|';
    encabezadosDeFiltro(guiones);
    const bool porProducto = f_.agrupacion == 5;
    if (f_.detalle && !porProducto) {
        p_.AgregaEncabezado(QStringLiteral(
            "FOLIO      |              D e s t i n o                          Recibe                                  No. "
            "Requis. No.Orden/Compra   "));
        p_.AgregaEncabezado(QStringLiteral(
            "------------------------------ P R O D U C T O ------------------------                                      "
            "   Costo               "));
        p_.AgregaEncabezado(QStringLiteral("Código Descripción                                  Cuenta               "
                                           "C.Costo               Cantidad       Unitario       Importe"));
    } else if (f_.detalle) {
        p_.AgregaEncabezado(QString(102, u' ') + QStringLiteral("Costo "));
        p_.AgregaEncabezado(
            QStringLiteral("FOLIO    Fecha             D e s t i n o                                        "
                           "    |Cantidad       |Unitario        |Importe"));
    } else {
        p_.AgregaEncabezado(f_.agrupacion == 1
                                ? QStringLiteral("FOLIO     |Fecha      |Impore            |Programa    |Partida  "
                                                 "|Residencia    |Requisicion  Orden/Compra ")
                                : QStringLiteral("FOLIO     |Fecha      |Importe           |Programa    |Partida  "
                                                 "|Residencia    |Requisicion  Orden/Compra "));
    }
    p_.AgregaEncabezado(guiones);
    // Forgets the last page, so the first document read draws the logo again.
    paginaLogo_ = 0;
}

// Only meaningful while grouping: entry 4 of the table is an empty column name. Dates are compared
// as formatted text, so the time of day does not split a group.
QString ListadoRequisiciones::valorGrupo(const db::Recordset& rs) const
{
    if (f_.agrupacion == 0) return FechaReporte(MenuModulo::NzFecha(rs.value(kCampoGrupo[0])).date());
    return MenuModulo::NzTexto(rs.value(kCampoGrupo[f_.agrupacion]));
}

// Called before each document or row; the page comparison limits it to one logo per page. The page
// is noted even when the company has no logo, so the test is not repeated there.
void ListadoRequisiciones::logotipo()
{
    const int pagina = p_.Pagina();
    if (pagina == paginaLogo_) return;
    paginaLogo_ = pagina;
    if (!Parametros.EMP_Logotipo.isEmpty() && !rqa::EmpresaContiene("ZORUMAS DE VELASMO"))
        p_.Imagen(Parametros.EMP_Logotipo, 1.5f, 0.15f, 1.5f, 1.5f, true);
}

void ListadoRequisiciones::encabezadoGrupo(const db::Recordset& rs)
{
    const QString etiqueta = kLineasGrupo[f_.agrupacion];
    // A date group shows its value once; the others show key and name, as in label, "3",
    // "CENTRAL".
    tituloGrupo(f_.agrupacion == 0
                    ? etiqueta + u' ' + valorGrupo(rs)
                    : etiqueta + u' ' + MenuModulo::NzTexto(rs.value(kColumnaClave[f_.agrupacion])).trimmed() + u' ' +
                          valorGrupo(rs).trimmed());
    // Must be set before the first row is handled, because the end of the inner loop in lee()
    // compares the next row with it.
    grupo_ = valorGrupo(rs);
    documentosGrupo_ = 0;
    cantidadGrupo_ = importeGrupo_ = cantidadProducto_ = Decimal();
}

// The outer loop runs once per group and the inner one once per document or row. Without grouping
// the inner loop leaves after a single pass, so the outer one does the advancing. Each layout
// moves the recordset itself, and a branch that did not would loop for ever.
void ListadoRequisiciones::lee(db::Recordset& rs)
{
    const bool porProducto = f_.agrupacion == 5;
    while (!rs.eof() && !cancelado_) {
        if (agrupa_) encabezadoGrupo(rs);
        for (;;) {
            logotipo();
            // Counts passes, so what counts as a document depends on the layout: a whole
            // requisition in the detail, a single row in the summary and by product.
            ++documentos_;
            if (agrupa_) ++documentosGrupo_;
            // Added for every row, before the status is looked at, unlike cantidadGrupo_, which
            // leaves out status B.
            if (porProducto) cantidadProducto_ += MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Cantidad")));
            if (!f_.detalle) {
                p_.ImprimeUsing(kMascaraResumen, MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Folio"))),
                                FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("CRQ_Fecha"))).date()),
                                MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalImporte"))),
                                MenuModulo::NzTexto(rs.value(QStringLiteral("Programa"))),
                                MenuModulo::NzTexto(rs.value(QStringLiteral("Partida"))),
                                MenuModulo::NzTexto(rs.value(QStringLiteral("DYD_ClaveDire"))),
                                MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Referencia"))),
                                MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_OrdenCompra")), QStringLiteral("0")));
                // Rounded to four decimals row by row before adding, so the total is a sum of
                // rounded figures and not a rounded sum.
                cantidadResumen_ += MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalCantidad"))).rounded(4);
                importeResumen_ += MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalImporte"))).rounded(4);
                rs.moveNext();
            } else if (porProducto) {
                const QString estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Estatus"))).trimmed();
                marca_ = marca(estatus);
                // A row with status B is neither printed nor added to the group's quantity and
                // amount, yet it has already been counted above. Five units in such a row raise
                // cantidadProducto_ by 5 and cantidadGrupo_ by 0.
                if (estatus != QLatin1String("B")) {
                    const Decimal cantidad = MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Cantidad")));
                    const Decimal importe = MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Importe")));
                    p_.ImprimeUsing(Parametros.PAR_DecimalesRedondeo == 4 ? kMascaraProducto4 : kMascaraProducto2,
                                    MenuModulo::NzDecimal(rs.value(QStringLiteral("CRQ_Folio"))),
                                    FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("CRQ_Fecha"))).date()),
                                    MenuModulo::NzTexto(rs.value(QStringLiteral("TOD_Clave"))) + u' ' +
                                        MenuModulo::NzTexto(rs.value(QStringLiteral("TOD_Descripcion"))),
                                    cantidad, MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Costo"))), importe,
                                    marca_);
                    cantidadGrupo_ += cantidad;
                    importeGrupo_ += importe;
                }
                // Outside the status test on purpose: a skipped row has to be passed over too, or
                // the loop would stay on it.
                rs.moveNext();
            } else if (!requisicion(rs)) {
                // Leaves without a footer because requisicion() printed the group's one before
                // returning false.
                return;
            }
            // The order of the tests matters: valorGrupo() is reached only while grouping and with
            // a current row.
            if (!agrupa_ || rs.eof() || valorGrupo(rs) != grupo_) break;
        }
        if (agrupa_) {
            if (f_.detalle)
                pieGrupo();
            else
                pieResumen();
        }
        // The result is not used here; the loop condition reads cancelado_ on the next turn.
        cancelado();
    }
}

// A requisition of the detail layout: its header line and its consecutive lines. False when the
// user cancelled (the cancel line and the group's footer already printed).
bool ListadoRequisiciones::requisicion(db::Recordset& rs)
{
    const QString estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Estatus"))).trimmed();
    marca_ = marca(estatus);
    p_.Atributo(11);
    p_.ImprimeUsing(kMascaraRequisicion, MenuModulo::NzDecimal(rs.value(QStringLiteral("CRQ_Folio"))),
                    f_.agrupacion == 0
                        ? QStringLiteral(" ")
                        : FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("CRQ_Fecha"))).date()),
                    MenuModulo::NzTexto(rs.value(QStringLiteral("TOD_Clave"))) + u' ' +
                        MenuModulo::NzTexto(rs.value(QStringLiteral("TOD_Descripcion"))),
                    MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Observaciones"))).trimmed(),
                    MenuModulo::NzDecimal(rs.value(QStringLiteral("CRQ_Referencia"))),
                    MenuModulo::NzDecimal(rs.value(QStringLiteral("CRQ_OrdenCompra"))), marca_);
    p_.Atributo(12);
    // Date, folio and warehouse together identify the document. They are copied before the loop
    // because the recordset moves on, and the warehouse keeps apart equal folios of two warehouses
    // on the same day.
    const QVariant fecha = rs.value(QStringLiteral("CRQ_Fecha"));
    const QVariant folio = rs.value(QStringLiteral("CRQ_Folio"));
    const QVariant almacen = rs.value(QStringLiteral("ALM_Clave"));
    int renglones = 0;
    Decimal cantidad, importe;
    // The end is tested first, so no column is read past the last row. On leaving, the recordset
    // stands on the first line of the next requisition, where lee() carries on.
    while (!rs.eof() && rs.value(QStringLiteral("CRQ_Fecha")) == fecha &&
           rs.value(QStringLiteral("CRQ_Folio")) == folio && rs.value(QStringLiteral("ALM_Clave")) == almacen) {
        ++renglones;
        const Decimal q = MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Cantidad")));
        const Decimal m = MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Importe")));
        p_.ImprimeUsing(Parametros.PAR_DecimalesRedondeo == 4 ? kMascaraRenglon4 : kMascaraRenglon2,
                        MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Codigo"))).trimmed(),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Descripcion"))),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("DRQ_Cuenta"))),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("DRQ_CCosto"))), q,
                        MenuModulo::NzDecimal(rs.value(QStringLiteral("DRQ_Costo"))), m);
        // Each line feeds the document's own totals and the group's; the listing's totals take the
        // document's sum after the loop.
        importe += m;
        cantidad += q;
        importeGrupo_ += m;
        cantidadGrupo_ += q;
        // Every line key counts in the summary by line, whatever its value.
        sumaLinea(
            MenuModulo::NzDecimal(rs.value(agrupador_ ? QStringLiteral("AGP_Clave") : QStringLiteral("LIN_Clave")))
                .toLongLong(),
            m);
        rs.moveNext();
    }
    // The amount enters the general total and exactly one of three others: A counts as processed,
    // B as cancelled and anything else as not processed.
    importeGeneral_ += importe;
    (estatus == QLatin1String("A")   ? importeProcesadas_
     : estatus == QLatin1String("B") ? importeBajas_
                                     : importeSinProcesar_) += importe;
    cantidadListado_ += cantidad;
    // With one line the document's total would repeat that line, so a blank line takes its place.
    if (renglones > 1) {
        totales(kReglaDocumento, 94, QStringLiteral("Total Documento:"), 66,
                {{89, "###,###,##0.000", cantidad}, {119, "###,###,##0.00", importe}});
        if (cancelado()) {
            // The group's footer goes out here because lee() returns at once on false and never
            // reaches its own call.
            if (agrupa_) pieGrupo();
            return false;
        }
    } else {
        p_.SaltaLineas(1);
    }
    return true;
}

void ListadoRequisiciones::pieGrupo()
{
    const bool porProducto = f_.agrupacion == 5;
    QList<Cifra> cifras;
    // The product layout adds a figure of its own that includes rows of status B, next to the
    // group's totals that do not.
    if (porProducto) cifras << Cifra{83, "##,###,##0.000", cantidadProducto_};
    cifras << Cifra{89, "###,###,##0.000", cantidadGrupo_} << Cifra{119, "###,###,##0.00", importeGrupo_};
    // The count follows the group's name: a group "CENTRAL" with four documents reads "DOCUMENTOS
    // POR CENTRAL: 4".
    totales(kReglaDocumento, 94,
            f_.agrupacion == 0 ? QStringLiteral("DOCUMENTOS AL %1: %2").arg(grupo_).arg(documentosGrupo_)
                               : QStringLiteral("DOCUMENTOS POR %1: %2").arg(grupo_.trimmed()).arg(documentosGrupo_),
            -1, cifras, porProducto ? 85 : 0);
}

void ListadoRequisiciones::pieResumen()
{
    p_.ImprimeLinea(kReglaResumen);
    p_.ImprimeUsing(kTotalesResumen, QString(), cantidadResumen_, importeResumen_);
    // Cleared here and not in encabezadoGrupo(), so the next group starts from zero.
    cantidadResumen_ = importeResumen_ = Decimal();
}

void ListadoRequisiciones::cierre()
{
    // With grouping, lee() has already printed a footer for every group; without it the totals
    // have run through the whole listing and are printed once, here.
    if (!f_.detalle && f_.agrupacion == 4) pieResumen();
    p_.SaltaLineas(1);
    if (f_.detalle) {
        // Values are right-justified to 16 characters so the figures line up: "1,234.00" gets
        // eight blanks before it.
        auto total = [this](const QString& etiqueta, const QString& valor) {
            p_.ImprimeLinea(QString(10, u' ') + etiqueta + valor.rightJustified(16));
        };
        total(QStringLiteral("TOTAL DE DOCUMENTOS     : "), rqa::formato(Decimal(documentos_), "#,##0"));
        total(QStringLiteral("TOTAL DE CANTIDAD PRODS : "), rqa::formato(cantidadListado_, "#,##0.00"));
        total(QStringLiteral("IMPORTE GENERAL         : "), rqa::formato(importeGeneral_, "#,##0.00"));
        total(QStringLiteral("IMPORTE PROCESADAS      : "), rqa::formato(importeProcesadas_, "#,##0.00"));
        total(QStringLiteral("IMPORTE BAJAS           : "), rqa::formato(importeBajas_, "#,##0.00"));
        total(QStringLiteral("IMPORTE NO PROCESADAS   : "), rqa::formato(importeSinProcesar_, "#,##0.00"));
        p_.SaltaLineas(2);
        FormaResumen forma;
        forma.titulo = QString(38, u' ') + tituloResumen();
        forma.columnas = QStringLiteral("        N o m b r e                       Importe ");
        forma.sangria = 30;
        forma.clave = " ####  ";
        forma.blancoImpreso = false;
        // Prints the summary by line from the sums that requisicion() fed to sumaLinea(), so it
        // has to come after all rows are read.
        resumenPorLinea(forma);
    }
    p_.SaltoPagina();
    p_.FinReporte();
}

} // namespace

// Each call builds a new listing, so no totals carry over from an earlier one. The filters are
// taken by reference and come back with their range boxes normalised.
ResultadoListado ImprimeListadoRequisiciones(FiltrosListadoRequisiciones& filtros)
{
    return ListadoRequisiciones(filtros).Imprime();
}

} // namespace talvero::Inventario
