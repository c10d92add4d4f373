// What became of purchase orders after they were issued: the products asked for (by request or
// by order) against what the warehouse issued, the order lines against their warehouse requests
// and the requisitions that served them, the receipts in instalments, and the cancelled lines.
#include "purchasing/reportescompras_p.h"

#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QMultiHash>
#include <optional>

namespace talvero::ReportesCompras::detalle {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// ---- Products asked for and delivered ------------------------------------------------------------------

namespace {

// A requisition line of the warehouse and period, read once per print.
struct Salida {
    QString cuenta, ccosto;
    // Folio and date stay as the database gave them, because they are just passed on to the
    // printed line. The quantities and amounts are converted, as they are added up.
    QVariant folio, fecha;
    Decimal cantidad, costo, importe;
};

// What the window asks for.
struct PeticionSolicitados {
    QDate desde, hasta;
    qint32 almacen = 0;
    bool comprados = false; // the orders' quantities, not the requests'
    int orden = 0;          // 0 by account, 1 by cost centre, else by product
    bool detalle = false;
    bool importes = false;   // the detail with the issues' costs and amounts
    bool soloCuenta = false; // the issues matched by account alone, not by cost centre too
};

// The window's boxes, checked; nothing after a refusal's message.
std::optional<PeticionSolicitados> peticionSolicitados(Contexto& c)
{
    const QString almacen = c.f.texto(QStringLiteral("stxtCES_2")).trimmed();
    PeticionSolicitados p;
    // The boxes become dates first, because the check below is made on the resolved range and the
    // queries later use the same two dates.
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), p.desde, p.hasta);
    if (!VerificaAlmacenYFechas(c, true, p.desde, p.hasta, vbInformation)) return std::nullopt;
    // While budgets are validated by account and cost centre, a user without cost centres sees nothing.
    if (Parametros.EMP_PttosValidarCuentayCCosto && gCCostosUsuario.isEmpty()) {
        MsgBox(QStringLiteral("El Usuario no tiene registrado ningun Centro de Costo Autorizado\nFavor de comunicarse "
                              "con su Adminsitrador del Sistema"),
               vbCritical, QStringLiteral("VALIDAR PRESUPUESTO"));
        // The user has already seen the message, here or in the check above, so the caller just
        // answers Rechazado.
        return std::nullopt;
    }
    p.almacen = MenuModulo::ValLargo(almacen);
    p.comprados = c.f.opcion(QStringLiteral("opSolicitados")) == 1;
    p.orden = c.f.opcion(QStringLiteral("OpOrdenadoPor"));
    p.detalle = c.f.casilla(QStringLiteral("ChkDetalle"));
    // Amounts imply detail. Later code tests importes alone for the margin and the grand total, so
    // without this condition a summary with the box ticked would get the margin and closing lines
    // of another layout.
    p.importes = p.detalle && c.f.casilla(QStringLiteral("chkImportesSalidas"));
    // This setting acts in two places: leeSolicitados drops the cost-centre filter, and salidasDe
    // matches the issues by account whatever their cost centre.
    p.soloCuenta = Parametros.EMP_PttosValidarSoloCuenta;
    return p;
}

// The quantities asked for (by the requests, or by the orders) for the warehouse in the period, by
// account, cost centre, budget item and product, in the order chosen.
db::Recordset leeSolicitados(Contexto& c, const PeticionSolicitados& p)
{
    // Both branches call the heading table SC and the lines table SD, and both sum into
    // SMSD_Cantidad. That lets the filters, the grouping and the printing below serve requests and
    // orders alike.
    QString condicion;
    QVariantList valores;
    if (p.comprados) {
        condicion = QStringLiteral("SC.ORDC_EstatusC <> 'C' AND SC.ORDC_EntregarEN = ?");
        valores << p.almacen;
        CondicionFechas(condicion, valores, QStringLiteral("SC.ORDC_FechaELAB"), p.desde, p.hasta);
    } else {
        condicion = QStringLiteral("SC.SMSC_Situacion <> 3 AND SC.SMSC_Situacion <> 4 AND SC.SMSC_ParaUsoEn = ?");
        valores << p.almacen;
        CondicionFechas(condicion, valores, QStringLiteral("SC.SMSC_FechaSolMA"), p.desde, p.hasta);
    }
    // These helpers extend the text and the list of values together. They must run in the order
    // their conditions appear in the WHERE, since the parameters are bound by position.
    CondicionLista(c, QStringLiteral("txtProductos"), QStringLiteral("SD.PRD_Codigo"), condicion, valores);
    CondicionCuentas(c, QStringLiteral("SD.SMSD_Cuenta"), QStringLiteral("SD.SMSD_CCostos"), !p.soloCuenta, condicion,
                     valores);
    // The three variants group by the same five columns, so the choice changes the order of the
    // rows and not their figures. The first ORDER BY column is the one llave returns: cambiaGrupo
    // finds a new group by comparing neighbouring rows, so a group's rows have to come together.
    static const char* const agrupaciones[] = {
        " GROUP BY SD.SMSD_Cuenta, SD.SMSD_CCostos, SD.SMSD_Partida, SD.PRD_Codigo, PR.PRD_Descripcion ORDER BY "
        "SD.SMSD_Cuenta, SD.PRD_Codigo, SD.SMSD_CCostos",
        " GROUP BY SD.SMSD_CCostos, SD.SMSD_Cuenta, SD.SMSD_Partida, SD.PRD_Codigo, PR.PRD_Descripcion ORDER BY "
        "SD.SMSD_CCostos, SD.PRD_Codigo, SD.SMSD_Cuenta",
        " GROUP BY SD.PRD_Codigo, SD.SMSD_CCostos, SD.SMSD_Cuenta, SD.SMSD_Partida, PR.PRD_Descripcion ORDER BY "
        "SD.PRD_Codigo, SD.SMSD_CCostos, SD.SMSD_Cuenta"};
    const QString sql =
        (p.comprados
             ? QStringLiteral("SELECT SD.SMSD_Cuenta, SD.SMSD_CCostos, SD.SMSD_Partida, SD.PRD_Codigo, "
                              "PR.PRD_Descripcion, SUM(SD.ORDC_Cantidad) AS SMSD_Cantidad FROM COM_OrdenCOMPRAD SD "
                              "INNER JOIN COM_OrdenCOMPRA SC ON SC.SMSC_FolioORC = SD.SMSC_FolioORC")
             : QStringLiteral("SELECT SD.SMSD_Cuenta, SD.SMSD_CCostos, SD.SMSD_Partida, SD.PRD_Codigo, "
                              "PR.PRD_Descripcion, SUM(SD.SMSD_Cantidad) AS SMSD_Cantidad FROM COM_SolicMaterialD "
                              "SD INNER JOIN COM_SolicMaterialC SC ON SC.SMSC_Consecutivo = SD.SMSC_Consecutivo")) +
        QStringLiteral(" INNER JOIN GEN_Producto PR ON PR.PRD_Codigo = SD.PRD_Codigo WHERE ") + condicion +
        T(agrupaciones[p.orden >= 0 && p.orden <= 2 ? p.orden : 0]);
    return c.cnn.execute(sql, valores);
}

// The warehouse's requisition lines of the period, by product: read once, not once per row.
QHash<QString, QList<Salida>> leeSalidas(Contexto& c, const PeticionSolicitados& p)
{
    QVariantList valores{gEmpClave, p.almacen};
    QString periodo;
    CondicionFechas(periodo, valores, QStringLiteral("RC.CRQ_Fecha"), p.desde, p.hasta);
    // The order by folio and date within a product is the order in which the detail lists its
    // issues, since the lines are appended as they come.
    db::Recordset salidas = c.cnn.execute(
        QStringLiteral("SELECT RD.DRQ_Cuenta, RD.DRQ_CCosto, RC.CRQ_Folio, RC.CRQ_Fecha, RD.PRD_Codigo, "
                       "RD.DRQ_Cantidad, RD.DRQ_Costo, RD.DRQ_Importe FROM INV_DetalleRequisicion RD INNER JOIN "
                       "INV_CuerpoRequisicion RC ON RC.EMP_Clave = RD.EMP_Clave AND RC.FOR_Clave = RD.FOR_Clave AND "
                       "RC.CRQ_Folio = RD.CRQ_Folio WHERE RC.EMP_Clave = ? AND RC.ALM_Clave = ? AND ") +
            periodo + QStringLiteral(" ORDER BY RD.PRD_Codigo, RC.CRQ_Folio, RC.CRQ_Fecha, RD.DRQ_Consecutivo"),
        valores);
    QHash<QString, QList<Salida>> porProducto;
    for (; !salidas.eof(); salidas.moveNext()) {
        Salida s;
        s.cuenta = NzTexto(salidas.value(QStringLiteral("DRQ_Cuenta")));
        s.ccosto = NzTexto(salidas.value(QStringLiteral("DRQ_CCosto")));
        s.folio = salidas.value(QStringLiteral("CRQ_Folio"));
        s.fecha = salidas.value(QStringLiteral("CRQ_Fecha"));
        s.cantidad = Num(salidas.value(QStringLiteral("DRQ_Cantidad")));
        s.costo = Num(salidas.value(QStringLiteral("DRQ_Costo")));
        s.importe = Num(salidas.value(QStringLiteral("DRQ_Importe")));
        // The hash's operator[] creates an empty list the first time a product appears, so no
        // separate insertion is needed.
        porProducto[NzTexto(salidas.value(QStringLiteral("PRD_Codigo")))].append(s);
    }
    return porProducto;
}

// Starts the job with the report's heading and the column titles of its layout; answers the
// mask of its rows.
QString iniciaSolicitados(Contexto& c, const PeticionSolicitados& p)
{
    // The layout with amounts is 112 characters wide against 102 and 101 for the others, and gives
    // up the left margin to make room.
    const QString margen = p.importes ? QString() : Blancos(5);
    Encabezado e;
    e.titulo = p.detalle
                   ? (p.comprados ? T("PRODUCTOS COMPRADOS / ENTREGAD0S  ") : T("PRODUCTOS SOLICITADOS / ENTREGAD0S  "))
                   : T("PRODUCTOS SOLICITADOS / ENTREGAD0S DEL  ");
    e.desde = p.desde;
    e.hasta = p.hasta;
    e.pagina = {12, 8, 2, 0};
    // The standard day and hour lines are turned off because this report adds its own, "Impreso
    // el" and "A las", a few lines below.
    e.diaHora = false;
    IniciaTrabajo(c.imp, e);
    c.imp.AgregaEncabezado(p.detalle ? T("Reporte Tipo: DETALLE") : T("Reporte Tipo: RESUMEN"), 0);
    c.imp.AgregaEncabezado(
        T("Impreso el:") + rGenerales::DiaSemana(c.f.hoy()).toUpper() + QStringLiteral(" - ") + FechaRep(c.f.hoy()), 0);
    c.imp.AgregaEncabezado(
        T("A las") + Blancos(5) + T(":") + Blancos(11) + c.f.ahora.time().toString(QStringLiteral("HH:mm:ss")), 0);
    c.imp.AgregaEncabezado(T("Filtro Cuenta : ") + ModContabilidad::CodigoDeSegmentos(c.f.cuentas, 1));
    c.imp.AgregaEncabezado(T("Filtro Centro de Costo:") + ModContabilidad::CodigoDeSegmentos(c.f.ccostos, 2));
    c.imp.AgregaEncabezado(QString());
    // Each branch adds its titles and returns the mask that goes with them, so the two are changed
    // together. The summary's mask takes five values: the two first columns, asked for, issued and
    // difference. Its widths, 17 + 2 + 32 + 5 + 11 + 5 + 11 + 8 + 11, make the 102 dashes.
    if (!p.detalle) {
        c.imp.AgregaEncabezado(margen + Blancos(10) + T("P R O D U C T O") + Blancos(37) + T("C A N T I D A D") +
                               Blancos(13) + T("S A L D O   "));
        c.imp.AgregaEncabezado(margen + T(" CODIGO") + Blancos(18) + T("DESCRIPCION") + Blancos(20) + T("SOLICITADA") +
                               Blancos(7) + T("ENTREGADA") + Blancos(6) + T("SOLIC.-ENTREG."));
        c.imp.AgregaEncabezado(margen + QString(102, u'-'));
        return margen + Campo(17) + T("  ") + Campo(32) + Blancos(5) + T("###,###,###") + Blancos(5) +
               T("###,###,###") + Blancos(8) + T("###,###,###");
    }
    // The detail without amounts takes six values: the two first columns, asked for, issued, folio
    // and date. imprimeDetalle builds its list in this order.
    if (!p.importes) {
        c.imp.AgregaEncabezado(margen + Blancos(10) + T("P R O D U C T O") + Blancos(27) + T("CANTIDAD") + Blancos(7) +
                               T("CANTIDAD   "));
        c.imp.AgregaEncabezado(margen + T(" CODIGO") + Blancos(17) + T("DESCRIPCION") + Blancos(17) +
                               (p.comprados ? T("COMPRADA") + Blancos(7) : T("SOLICITADA") + Blancos(5)) +
                               T("ENTREGADA   FOLIO") + Blancos(7) + T("FECHA") + Blancos(5));
        c.imp.AgregaEncabezado(margen + QString(101, u'-'));
        return margen + Campo(17) + T("  ") + Campo(32) + T(" ###,###,###  ###,###,###  #######") + Blancos(4) +
               Campo(12);
    }
    // With amounts the mask takes eight values, as cost and amount come in between the issued
    // quantity and the folio. The description shrinks from 32 to 26 characters to give them space.
    c.imp.AgregaEncabezado(Blancos(10) + T("P R O D U C T O") + Blancos(19) + T("CANTIDAD") + Blancos(4) +
                           T("CANTIDAD   "));
    c.imp.AgregaEncabezado(T(" CODIGO") + Blancos(17) + T("DESCRIPCION") + Blancos(9) +
                           (p.comprados ? T("COMPRADA   ENTREGADA") : T("SOLICITADA ENTREGADA")) + Blancos(6) +
                           T("COSTO") + Blancos(8) + T("IMPORTE  FOLIO") + Blancos(7) + T("FECHA   "));
    c.imp.AgregaEncabezado(QString(112, u'-'));
    return Campo(17) + T("  ") + Campo(26) + T(" #,###,### #,###,### ###,###.#0 ###,###,###.#0 ####### ") + Campo(12);
}

// The report's rows, one after another: a heading for each group of the order chosen, each row
// with what the warehouse issued for it, the totals.
class ImpresionSolicitados {
public:
    // The hash and the mask are taken by value and moved in. The context is kept by reference, so
    // it has to outlive this object; the request is copied.
    ImpresionSolicitados(Contexto& c, const PeticionSolicitados& p, QHash<QString, QList<Salida>> salidas,
                         QString mascara)
        : c_(c), p_(p), porProducto_(std::move(salidas)), mascara_(std::move(mascara))
    {
    }
    void imprimeFila(const db::Recordset& fila);
    void cierra();

private:
    // A row's first columns and what its total names.
    struct Renglon {
        // The first two columns change with the order chosen, so the product and the cost centre
        // are also kept apart for the label of the total line.
        QString primero, segundo;
        qint64 pedido = 0;
        QString producto, ccosto;
    };
    QString llave(const db::Recordset& fila) const;
    void cambiaGrupo(const db::Recordset& fila);
    void encabezado(const db::Recordset& fila);
    void cierraProducto();
    QList<Salida> salidasDe(const QString& producto, const QString& cuenta, const QString& ccosto) const;
    void imprimeResumen(const Renglon& r, const QList<Salida>& lineas);
    void imprimeDetalle(const Renglon& r, const QList<Salida>& lineas);
    void imprimeTotalRenglon(const Renglon& r, qint64 entregado, const Decimal& costo, const Decimal& monto);

    Contexto& c_;
    const PeticionSolicitados p_;
    const QHash<QString, QList<Salida>> porProducto_;
    const QString mascara_;
    NombresContables contables_;
    // The product's figure of the summary by product, and how many rows it added up.
    qint64 pedidoProducto_ = 0;
    int lineasProducto_ = 0;
    // The product of the last row that passed the cost-centre check. A total is printed when the
    // next product's row is already at hand, so its name can't be taken from that row.
    QString productoActual_;
    // The group key of the row before. The flag next to it marks the first row, which gets its
    // heading without a comparison.
    QString anterior_;
    bool primera_ = true;
    Decimal totalImportes_;
};

// The column that defines a group in the order chosen. It has to agree with the first ORDER BY
// column of leeSolicitados; otherwise one group would be broken up under repeated headings.
QString ImpresionSolicitados::llave(const db::Recordset& fila) const
{
    return NzTexto(fila.value(p_.orden == 0   ? QStringLiteral("SMSD_Cuenta")
                              : p_.orden == 1 ? QStringLiteral("SMSD_CCostos")
                                              : QStringLiteral("PRD_Codigo")));
}

void ImpresionSolicitados::encabezado(const db::Recordset& fila)
{
    // The key is printed with its name. Account and cost-centre names are looked up through
    // contables_, while the product's description comes with the row itself.
    const QString clave = llave(fila);
    const QString texto = p_.orden == 0   ? clave + u' ' + contables_.Cuenta(clave)
                          : p_.orden == 1 ? clave + u' ' + contables_.CCosto(clave)
                                          : clave + u' ' + NzTexto(fila.value(QStringLiteral("PRD_Descripcion")));
    c_.imp.ImprimeLinea(QStringLiteral(" "));
    c_.imp.Atributo(11);
    c_.imp.ImprimeLinea(texto);
    c_.imp.Atributo(12);
}

// The summary by product closes each product with its total once it added up two rows or more.
void ImpresionSolicitados::cierraProducto()
{
    // Two rows of one product asking for 5 and 7 print a total of 12; a single row prints none, as
    // it would repeat the line above. In the detail nothing is printed here, because its totals
    // come from imprimeTotalRenglon.
    if (!p_.detalle && p_.orden == 2 && lineasProducto_ >= 2) {
        c_.imp.ImprimeUsing(Blancos(5) + Campo(57) + T(" ") + Campo(12), QString(), T("---------"));
        c_.imp.ImprimeUsing(mascara_, QString(), Blancos(12) + T("Total Código ") + productoActual_ + T(" : "),
                            pedidoProducto_);
        c_.imp.ImprimeLinea(QStringLiteral(" "));
    }
    // The counters are cleared even when no total was printed, so that a product with one row
    // doesn't leave its quantity in the next product's total.
    pedidoProducto_ = 0;
    lineasProducto_ = 0;
}

// The group's heading where a group starts: the product's total before it in the order by product,
// a blank line after it in the others.
void ImpresionSolicitados::cambiaGrupo(const db::Recordset& fila)
{
    const QString clave = llave(fila);
    if (primera_) {
        encabezado(fila);
        primera_ = false;
    } else if (clave != anterior_ && !anterior_.isEmpty()) {
        // The closing total belongs to the product before, so it has to go out ahead of the new
        // heading. cierraProducto also clears the counters before the new product's first row is
        // added.
        if (p_.orden == 2) cierraProducto();
        encabezado(fila);
        if (p_.orden != 2) c_.imp.ImprimeLinea(QStringLiteral(" "));
    }
    anterior_ = clave;
}

QList<Salida> ImpresionSolicitados::salidasDe(const QString& producto, const QString& cuenta,
                                              const QString& ccosto) const
{
    QList<Salida> lista;
    // A product without issues gives an empty list from QHash::value, so the loop doesn't run and
    // the row shows nothing issued. The account has to be equal in both modes; the cost centre
    // counts unless soloCuenta is set.
    for (const Salida& s : porProducto_.value(producto.trimmed()))
        if (s.cuenta == cuenta && (p_.soloCuenta || s.ccosto == ccosto)) lista << s;
    return lista;
}

// Takes one row through the whole path: group change, cost-centre check, first columns, matching
// issues, and then the summary or the detail. It relies on the rows arriving in the order of
// leeSolicitados.
void ImpresionSolicitados::imprimeFila(const db::Recordset& fila)
{
    cambiaGrupo(fila);
    Renglon r;
    r.producto = NzTexto(fila.value(QStringLiteral("PRD_Codigo")));
    const QString cuenta = NzTexto(fila.value(QStringLiteral("SMSD_Cuenta")));
    r.ccosto = NzTexto(fila.value(QStringLiteral("SMSD_CCostos")));
    // A row of a cost centre the user may not see stops here, before it touches the product's sum,
    // the row count or the printed lines. It has already taken part in the change of group above.
    if (!CCostoVisible(r.ccosto)) return;
    productoActual_ = r.producto;
    // Quantities asked for are handled as whole numbers from here on, which suits masks without
    // decimals.
    r.pedido = Entero(Num(fila.value(QStringLiteral("SMSD_Cantidad"))));
    pedidoProducto_ = Entero(Decimal(pedidoProducto_) + Decimal(r.pedido));
    // In the order by product the heading already names the product, so the columns show the cost
    // centre and its name. In the other two orders they show the product and its description.
    r.primero = p_.orden == 2 ? r.ccosto : r.producto;
    r.segundo = p_.orden == 2 ? contables_.CCosto(r.ccosto) : NzTexto(fila.value(QStringLiteral("PRD_Descripcion")));
    const QList<Salida> lineas = salidasDe(r.producto, cuenta, r.ccosto);
    if (p_.detalle)
        imprimeDetalle(r, lineas);
    else
        imprimeResumen(r, lineas);
}

// The summary's row: asked for, issued and the difference.
void ImpresionSolicitados::imprimeResumen(const Renglon& r, const QList<Salida>& lineas)
{
    qint64 entregado = 0;
    for (const Salida& s : lineas)
        entregado = Entero(Decimal(entregado) + s.cantidad);
    // The difference isn't held at zero: 10 asked for and 12 issued give -2.
    c_.imp.ImprimeUsing(mascara_, r.primero, r.segundo, r.pedido, entregado, r.pedido - entregado);
    // Counted here and not in imprimeFila, because the count serves just the summary's product
    // total.
    ++lineasProducto_;
}

// The detail's row: each issue a line, the row's columns on the first, their total under two or more.
void ImpresionSolicitados::imprimeDetalle(const Renglon& r, const QList<Salida>& lineas)
{
    // A row without issues still shows what was asked for. The values stop at the third, so the
    // fields for the issue get nothing.
    if (lineas.isEmpty()) {
        c_.imp.ImprimeUsing(mascara_, r.primero, r.segundo, r.pedido);
        return;
    }
    qint64 entregado = 0;
    Decimal costos, montos;
    for (int i = 0; i < lineas.size(); ++i) {
        const Salida& s = lineas.at(i);
        // From the second issue on, the row's own columns are empty but still hold their places.
        // Without the three blanks the issued quantity would fall into the first column.
        PrintValues valores = i == 0 ? PrintValues{r.primero, r.segundo, PrintValue(r.pedido)}
                                     : PrintValues{QString(), QString(), PrintValue()};
        valores << PrintValue(s.cantidad);
        // Cost and amount go in just when the mask has fields for them; otherwise they would take
        // the places of the folio and the date.
        if (p_.importes) valores << PrintValue(s.costo) << PrintValue(s.importe);
        valores << PrintValue(s.folio) << PrintValue(FechaRep(s.fecha));
        c_.imp.ImprimeUsingValores(mascara_, valores);
        entregado = Entero(Decimal(entregado) + s.cantidad);
        costos += s.costo;
        montos += s.importe;
        // Added for each issue and not from the row totals, since a row with a single issue prints
        // no total but still belongs in the grand total.
        totalImportes_ += s.importe;
    }
    if (lineas.size() < 2) return;
    // The cost shown is the plain average of the issue lines, not weighted by quantity: lines with
    // costs of 10 and 20 show 15. The return above leaves at least two lines, so the divisor is
    // never zero.
    imprimeTotalRenglon(r, entregado, costos / Decimal(int(lineas.size())), montos);
}

// The label names what the row stands for under its group: the cost centre in the order by
// product, the product in the others. The empty value after it keeps the asked-for column blank,
// since that figure is already on the row's first line.
void ImpresionSolicitados::imprimeTotalRenglon(const Renglon& r, qint64 entregado, const Decimal& costo,
                                               const Decimal& monto)
{
    const QString etiqueta =
        (p_.orden == 2 ? T("Total CCosto ") + r.ccosto : T("Total Código ") + r.producto) + T(" : ");
    if (p_.importes) {
        c_.imp.ImprimeUsing(Campo(54) + T("   ") + Campo(8) + T("  ") + Campo(10) + T(" ") + Campo(13), QString(),
                            T("-------------"), T("----------"), T("--------------"));
        c_.imp.ImprimeUsingValores(mascara_, {QString(), etiqueta, PrintValue(), entregado, costo, monto});
    } else {
        c_.imp.ImprimeUsing(Blancos(5) + Campo(66) + T(" ") + Campo(12), QString(), T("---------"));
        c_.imp.ImprimeUsingValores(mascara_, {QString(), Blancos(12) + etiqueta, PrintValue(), entregado});
    }
    c_.imp.ImprimeLinea(QStringLiteral(" "));
}

// The last product's total and, with the amounts, the issues' grand total.
void ImpresionSolicitados::cierra()
{
    // No later row announces the end of the last product, so its total is closed here. In the
    // other orders there is no product total to close.
    if (p_.orden == 2) cierraProducto();
    if (p_.importes) {
        c_.imp.ImprimeUsing(Blancos(76) + Campo(20), T("---------------"));
        c_.imp.ImprimeUsing(Blancos(39) + Campo(33) + T(" ###,###,###,###.#0"), T("Total General Importe : "),
                            totalImportes_);
        c_.imp.ImprimeLinea(QStringLiteral(" "));
    }
}

} // namespace

// Runs in fixed steps: check the window, read what was asked for, read the issues, start the job,
// print. Ending at an empty recordset saves the reading of the issues as well as an empty job.
Resultado SolicitadosEntregados(Contexto& c)
{
    const std::optional<PeticionSolicitados> p = peticionSolicitados(c);
    if (!p) return Resultado::Rechazado;
    db::Recordset rs = leeSolicitados(c, *p);
    if (rs.eof()) return SinDatos(QStringLiteral("No hay Registros que procesar."), vbInformation, QString());
    // The issues are read before the job starts, its heading once rows are found.
    QHash<QString, QList<Salida>> salidas = leeSalidas(c, *p);
    ImpresionSolicitados impresion(c, *p, std::move(salidas), iniciaSolicitados(c, *p));
    return Recorre(
        c.imp, rs, [&](const db::Recordset& fila) { impresion.imprimeFila(fila); }, [&] { impresion.cierra(); });
}

// ---- Order lines against what was delivered ---------------------------------------------------------

Resultado Entregado(Contexto& c)
{
    // The five boxes: directorate, department, sub-directorate, warehouse, order folio.
    static const char* const cajas[] = {"sText1_0", "sText1_1", "sText1_2", "sText1_3", "sText1_4"};
    // Matched by position with cajas and with encabezados below, so a box added or moved has to
    // change in all three.
    static const char* const columnas[] = {"O.DYD_ClaveDire", "O.DYD_ClaveDepa", "O.SDD_ClaveSubDire",
                                           "O.ORDC_EntregarEN", "O.SMSC_FolioORC"};
    // Orders delivered straight to a department carry the warehouse set in
    // PAR_AlmacenEntregaDirecta and are left out. Its value is the first parameter, ahead of those
    // the boxes add.
    QString condicion = QStringLiteral("O.ORDC_EstatusC <> 'C' AND O.ORDC_EntregarEN <> ?");
    QVariantList valores{Parametros.PAR_AlmacenEntregaDirecta};
    QString encabezados[5];
    for (int i = 0; i < 5; ++i) {
        const QString caja = T(cajas[i]);
        const QString texto = c.f.texto(caja).trimmed();
        if (texto.isEmpty()) {
            encabezados[i] = QStringLiteral("TODOS");
            continue;
        }
        QString termino;
        // Adds the box's condition to termino and its parameters to valores, and answers the text
        // as it was understood. termino starts empty for each box, so it can be joined with a
        // single AND.
        const QString entendida = SQL::CondicionRangos(termino, valores, T(columnas[i]), texto, false);
        // The understood text replaces what was typed in the filters, so c.f is changed by running
        // this report. The heading takes its first 25 characters.
        c.f.textos[caja] = entendida;
        encabezados[i] = entendida.left(25);
        if (!termino.isEmpty()) condicion += QStringLiteral(" AND ") + termino;
    }
    // One statement: the order lines, their warehouse requests (not cancelled) and what the
    // requisitions made from those requests issued (not cancelled). The requests and the issues
    // are summed per request and product over the listed orders' requests only, each set read
    // once (an uncorrelated IN list), then per order and product, so that each order line meets
    // one row of sums: the lines are read straight from the orders in folio order, the filter
    // given twice (for the list and for the lines), without a grouping of their own. A subquery
    // run for every request line, or the issues reached product by product from every request,
    // cost minutes on 50,000 orders; grouping the joined lines by every column sorted them twice.
    const QVariantList valoresCondicion = valores;
    // The statement holds the filter twice with the company's key between, so the values must
    // follow suit. With the direct-delivery warehouse D, one folio F and company E the list is D,
    // F, E, D, F. The copy above is taken before the list grows.
    valores << gEmpClave << valoresCondicion;
    // An order line without a warehouse request stays in the listing with zeros, thanks to the
    // LEFT JOIN and COALESCE. The directorate's name comes from the row of GEN_DirecDepa with
    // department 0. The sub-directorate is joined with LEFT because an order may have none.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("WITH Ordenes AS (SELECT O.SMSC_FolioORC AS Folio FROM COM_OrdenCOMPRA O WHERE ") + condicion +
            QStringLiteral(
                "), Solicitudes AS (SELECT S.SOL_OrdenCompra, S.SOL_Folio, SD.SAD_Producto, SUM(SD.SAD_Cantidad) AS "
                "CantSolic FROM INV_SolicitudAlmacen S INNER JOIN INV_SolicitudAlmacenDet SD ON S.SOL_Folio = "
                "SD.SAD_Folio WHERE S.SOL_Estatus <> 'C' AND S.SOL_OrdenCompra IN (SELECT Folio FROM Ordenes) GROUP BY "
                "S.SOL_OrdenCompra, S.SOL_Folio, SD.SAD_Producto), Salidas AS (SELECT R.CRQ_SolAlmacen AS SOL_Folio, "
                "RD.PRD_Codigo, SUM(RD.DRQ_Cantidad) AS CantSalidas FROM INV_CuerpoRequisicion R INNER JOIN "
                "INV_DetalleRequisicion RD ON R.EMP_Clave = RD.EMP_Clave AND R.FOR_Clave = RD.FOR_Clave AND "
                "R.CRQ_Folio = RD.CRQ_Folio WHERE R.CRQ_Estatus <> 'B' AND R.CRQ_SolAlmacen IN (SELECT SOL_Folio FROM "
                "Solicitudes) GROUP BY R.CRQ_SolAlmacen, RD.PRD_Codigo), Pedidos AS (SELECT Sol.SOL_OrdenCompra, "
                "Sol.SAD_Producto, SUM(Sol.CantSolic) AS CantSolic, SUM(COALESCE(S.CantSalidas, 0)) AS CantSalidas FROM "
                "Solicitudes Sol LEFT JOIN Salidas S ON Sol.SOL_Folio = S.SOL_Folio AND Sol.SAD_Producto = S.PRD_Codigo "
                "GROUP BY Sol.SOL_OrdenCompra, Sol.SAD_Producto) SELECT O.SMSC_FolioORC AS OrdenCompra, O.ORDC_FechaELAB "
                "AS Fecha, O.DYD_ClaveDire AS Direccion, D.DYD_NombreDD AS DireccionNombre, O.DYD_ClaveDepa AS "
                "Departamento, DD.DYD_NombreDD AS DepartamentoNombre, O.SDD_ClaveSubDire AS SubDireccion, "
                "SD.SDD_NombreSD AS SubDireccionNombre, O.ORDC_EntregarEN AS Almacen, A.ALM_Nombre AS AlmacenNombre, "
                "O.PRO_Clave AS Proveedor, P.PRO_Nombre AS ProveedorNombre, OD.PRD_Codigo AS Producto, "
                "OD.SMSD_Descripcion AS ProductoNombre, OD.ORDC_Cantidad AS Cantidad, COALESCE(Pe.CantSolic, 0) AS "
                "CantSolicitado, COALESCE(Pe.CantSalidas, 0) AS CantSalidas FROM COM_OrdenCOMPRA O INNER JOIN "
                "COM_OrdenCOMPRAD OD ON O.SMSC_FolioORC = OD.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = "
                "P.PRO_Clave INNER JOIN INV_Almacen A ON O.ORDC_EntregarEN = A.ALM_Clave AND A.EMP_Clave = ? INNER JOIN "
                "GEN_DirecDepa D ON O.DYD_ClaveDire = D.DYD_ClaveDire AND D.DYD_ClaveDepa = 0 INNER JOIN GEN_DirecDepa "
                "DD ON O.DYD_ClaveDire = DD.DYD_ClaveDire AND O.DYD_ClaveDepa = DD.DYD_ClaveDepa LEFT JOIN "
                "GEN_SubDirecDepa SD ON O.DYD_ClaveDire = SD.SDD_ClaveDire AND O.SDD_ClaveSubDire = SD.SDD_ClaveSubDire "
                "LEFT JOIN Pedidos Pe ON O.SMSC_FolioORC = Pe.SOL_OrdenCompra AND OD.PRD_Codigo = Pe.SAD_Producto WHERE ") +
            condicion + QStringLiteral(" ORDER BY O.SMSC_FolioORC, OD.PRD_Codigo, OD.ORDC_Renglon"),
        valores);
    if (rs.eof()) return SinDatos(T(kSinOrdenes), vbCritical, QStringLiteral("ERROR"));
    // The statement's columns by position (each key is followed by its name), read once per line.
    enum Columna {
        // These numbers follow the SELECT list above, and a column inserted there shifts those
        // after it. The gaps of two leave room for the names, which are read as the key's position
        // plus one.
        kOrden = 0,
        kFecha = 1,
        kDireccion = 2,
        kDepartamento = 4,
        kSubDireccion = 6,
        kAlmacen = 8,
        kProveedor = 10,
        kProducto = 12,
        kCantidad = 14,
        kSolicitado = 15,
        kSalidas = 16
    };

    Encabezado e;
    e.titulo = T("RELACION DE ORDENES DE COMPRA CON LO ENTREGADO");
    e.alineacion = 0;
    // The date and time are added as a line of their own just below, so the standard ones are
    // turned off.
    e.diaHora = false;
    IniciaTrabajo(c.imp, e);
    c.imp.AgregaEncabezado(FechaRep(c.f.hoy()) + u' ' + c.f.ahora.time().toString(QStringLiteral("HH:mm:ss")), 1);
    c.imp.AgregaEncabezado(T(" "));
    c.imp.AgregaEncabezado(T("Ordenes") + Blancos(9) + T(": ") + encabezados[4]);
    c.imp.AgregaEncabezado(T("Dirección") + Blancos(7) + T(": ") + encabezados[0]);
    c.imp.AgregaEncabezado(T("Departamento") + Blancos(4) + T(": ") + encabezados[1]);
    c.imp.AgregaEncabezado(T("SubDirección") + Blancos(4) + T(": ") + encabezados[2]);
    c.imp.AgregaEncabezado(T("Almacen") + Blancos(9) + T(": ") + encabezados[3]);
    c.imp.AgregaEncabezado(T(" "));
    c.imp.AgregaEncabezado(T("Código Descripción") + Blancos(38) + T("Cantidad") + Blancos(6) + T("Solicitado") +
                           Blancos(7) + T("Entregado") + Blancos(12) + T("Saldo"));
    c.imp.AgregaEncabezado(QString(137, u'-') + u'|');

    // The code column is as wide as the company's product segment is long, with a minimum of two
    // characters when that setting is empty or shorter.
    const int anchoCodigo = std::max(int(Parametros.EMP_SegmentoProducto.size()), 2);
    const QString mascara =
        Campo(anchoCodigo) + T(" ") + Campo(42) + T(" ##,###,##0.000  ##,###,##0.000  ##,###,##0.000   ##,###,##0.000");
    const QString logo = Parametros.EMP_Logotipo.trimmed();
    // The logo needs a setting that isn't blank, and is left out for a company whose name contains
    // the text tested here.
    const bool conLogo = !logo.isEmpty() && !GLOBALES::NombreEmpresa().contains(QStringLiteral("ZORUMAS DE VELASMO"));
    int paginaVista = 0;
    qint32 folioAnterior = 0;
    return Recorre(c.imp, rs,
                   [&](const db::Recordset& fila) {
                       // The page is compared at each row because page breaks come from the
                       // printing itself. The logo is therefore placed once per page, when the
                       // first row handled on that page arrives.
                       if (c.imp.Pagina() != paginaVista) {
                           paginaVista = c.imp.Pagina();
                           if (conLogo) c.imp.Imagen(logo, 1.5f, 0.15f, 1.5f, 1.5f, true);
                       }
                       const qint32 folio = NzLargo(fila.value(kOrden));
                       if (folio != folioAnterior) {
                           // A folio of 0 stands for "no order yet", so the blank line separates
                           // orders and doesn't come before the first one.
                           if (folioAnterior != 0) c.imp.ImprimeLinea(QStringLiteral(" "));
                           const auto par = [&](int clave) {
                               return NzTexto(fila.value(clave)) + QStringLiteral(" - ") +
                                      NzTexto(fila.value(clave + 1));
                           };
                           c.imp.ImprimeLinea(T("Orden Compra:  ") + QString::number(folio) + QStringLiteral(" - ") +
                                              FechaCorta(fila.value(kFecha)));
                           c.imp.ImprimeLinea(T("Proveedor   :  ") + par(kProveedor));
                           c.imp.ImprimeLinea(T("Dirección   :  ") + par(kDireccion));
                           // Key 0 means the order has no sub-directorate, and the line is left
                           // out instead of showing a key without a name.
                           if (NzLargo(fila.value(kSubDireccion)) != 0)
                               c.imp.ImprimeLinea(T("SubDirección:  ") + par(kSubDireccion));
                           c.imp.ImprimeLinea(T("Departamento:  ") + par(kDepartamento));
                           c.imp.ImprimeLinea(T("Almamén     :  ") + par(kAlmacen));
                       }
                       const Decimal cantidad = Num(fila.value(kCantidad));
                       const Decimal salidas = Num(fila.value(kSalidas));
                       // The balance is ordered less issued; the requested quantity is shown but
                       // doesn't enter into it. With 10 ordered, 8 requested and 6 issued the last
                       // column shows 4.
                       c.imp.ImprimeUsing(mascara, NzTexto(fila.value(kProducto)), NzTexto(fila.value(kProducto + 1)),
                                          cantidad, Num(fila.value(kSolicitado)), salidas, cantidad - salidas);
                       folioAnterior = folio;
                   },
                   {});
}

// ---- Receipts in instalments ---------------------------------------------------------------------------

Resultado EntradasParciales(Contexto& c)
{
    QString condicion = QStringLiteral("EC.EMP_Clave = ?");
    QVariantList valores{gEmpClave};
    // A folio above zero narrows the report to that order. With zero or less the condition isn't
    // added, and the orders with instalments are listed together.
    const qint32 folio = MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtFolioOC")));
    if (folio > 0) {
        condicion += QStringLiteral(" AND OP.OCP_Folio = ?");
        valores << folio;
    }
    // The order by folio keeps an order's receipts together, which the subtotals below depend on,
    // and the instalment number puts them in sequence.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT OP.OCP_Folio, OP.OCP_Parcialidad, OP.OCP_Entrada, OP.OCP_Total, EC.CEC_Fecha AS "
                       "FechaEntrada, OC.ORDC_FechaELAB AS FechaOrden, P.PRO_Nombre FROM COM_OrdenCompraParcialidades "
                       "OP INNER JOIN INV_CuerpoEntradaCompra EC ON OP.OCP_Entrada = EC.CEC_Folio INNER JOIN "
                       "COM_OrdenCOMPRA OC ON OP.OCP_Folio = OC.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON "
                       "OC.PRO_Clave = P.PRO_Clave WHERE ") +
            condicion + QStringLiteral(" ORDER BY OP.OCP_Folio, OP.OCP_Parcialidad"),
        valores);
    if (rs.eof())
        return SinDatos(T(kSinInformacion), vbCritical, QStringLiteral("Orden de Compra con Entradas Parciales"));

    const QString margen = Blancos(3);
    Encabezado e;
    e.titulo = T("ORDENES DE COMPRA CON ENTRADAS PARCIALES");
    e.ahora = c.f.ahora;
    e.lineas << T(" ")
             << margen + T("Folio OC  Parcilidad   Fecha Elab.  Proveedor") + Blancos(39) + T("Folio Ent. Fecha") +
                    Blancos(18) + T("Importe") + Blancos(8)
             << margen + QString(134, u'=');
    IniciaTrabajo(c.imp, e);

    const QString mascara = margen + T("########   ###") + Blancos(9) + Campo(11) + T("  ") + Campo(46) +
                            T("  ########   ") + Campo(11) + Blancos(6) + T("###,###,##0.00") + Blancos(8);
    // The rule and the subtotal are set under the amount column: 112 blanks and 14 dashes end at
    // character 126, and so do 87 + 24 + 15 in mascaraTotal and the amount in the row's mask.
    const QString regla = margen + Blancos(112) + T("--------------") + Blancos(8);
    const QString mascaraTotal = margen + Blancos(87) + Campo(24) + T(" ###,###,##0.00") + Blancos(8);
    qint32 actual = 0;
    int renglones = 0;
    Decimal orden, total;
    // Closes an order: receipts of 400 and 600 print a subtotal of 1,000.00, while a single
    // receipt gets just the blank line. The order's sum and count start again, but total goes on
    // for the whole report.
    const auto cierra = [&] {
        if (renglones > 1) {
            c.imp.ImprimeLinea(regla);
            c.imp.ImprimeUsing(mascaraTotal, T("Total de Entradas"), orden);
        }
        c.imp.ImprimeLinea(QString());
        orden = Decimal();
        renglones = 0;
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 folioOrden = NzLargo(fila.value(QStringLiteral("OCP_Folio")));
            // The order before is closed while orden and renglones still hold its figures; the new
            // receipt is added to them further down.
            if (folioOrden != actual && actual != 0) cierra();
            actual = folioOrden;
            const Decimal importe = Num(fila.value(QStringLiteral("OCP_Total")));
            c.imp.ImprimeUsing(mascara, folioOrden, fila.value(QStringLiteral("OCP_Parcialidad")),
                               FechaCorta(fila.value(QStringLiteral("FechaOrden"))),
                               NzTexto(fila.value(QStringLiteral("PRO_Nombre"))),
                               fila.value(QStringLiteral("OCP_Entrada")),
                               FechaCorta(fila.value(QStringLiteral("FechaEntrada"))), importe);
            orden += importe;
            total += importe;
            ++renglones;
        },
        [&] {
            // The last order has no following row to close it, so this is done here, ahead of the
            // grand total.
            cierra();
            PieTotalGeneral(c.imp, margen, total);
        });
}

// ---- Cancelled order lines -------------------------------------------------------------------------------

Resultado ProductosCancelados(Contexto& c)
{
    QDate desde, hasta;
    Rango(RangoFechas::Desde1900, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    QString condicion;
    QVariantList valores;
    // The period applies to the date of the cancellation, not to the date of the order.
    CondicionFechas(condicion, valores, QStringLiteral("X.DAT_Fecha"), desde, hasta);
    // The cancelled line is matched by folio and line number together. With the folio alone, each
    // cancellation would be repeated for every line of its order.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT X.SMSC_FolioORC, X.ORDC_Renglon, X.DAT_Fecha, X.DAT_CAncelPor, X.DAT_Motivo, "
                       "X.DAT_Pendiente, X.DAT_PUnitario, X.DAT_Importe, X.DAT_Impuesto, X.DAT_Total, OD.PRD_Codigo, "
                       "OD.SMSD_Descripcion, O.ORDC_FechaELAB, O.PRO_Clave, P.PRO_Nombre FROM "
                       "COM_OrdenCompraD_DatosCancel X INNER JOIN COM_OrdenCOMPRAD OD ON X.SMSC_FolioORC = "
                       "OD.SMSC_FolioORC AND X.ORDC_Renglon = OD.ORDC_Renglon INNER JOIN COM_OrdenCOMPRA O ON "
                       "X.SMSC_FolioORC = O.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave "
                       "WHERE ") +
            condicion + QStringLiteral(" ORDER BY X.SMSC_FolioORC, X.ORDC_Renglon"),
        valores);
    if (rs.eof()) return SinDatos(T(kSinInformacion), vbCritical, QStringLiteral("Reporte de Productos Cancelados"));

    const QString margen = Blancos(3);
    Encabezado e = EncabezadoPeriodo(c, T("PRODUCTOS CANCELADOS "), desde, hasta);
    // The three title lines correspond to the three masks below: the order, the reason and the
    // product line. A width changed in a mask has to be changed in its own title.
    e.lineas << T(" ")
             << margen + T("Folio OC   Fecha Elab.") + Blancos(13) + T("Proveedor") + Blancos(68) + T("Cancelo") +
                    Blancos(15)
             << margen + T("Motivo") + Blancos(75) + T("Fecha Can .") + Blancos(42)
             << margen + T("Producto") + Blancos(7) + T("Descripción") + Blancos(41) + T("Cantidad   P. Unitario") +
                    Blancos(6) + T("Importe") + Blancos(5) + T("Impuesto") + Blancos(10) + T("Total") + Blancos(8)
             << margen + QString(134, u'=');
    IniciaTrabajo(c.imp, e);

    const QString mascaraOrden =
        margen + T("########   ") + Campo(11) + T("  ") + Campo(85) + T("   ") + Campo(15) + Blancos(7);
    const QString mascaraMotivo = margen + Campo(80) + T(" ") + Campo(11) + Blancos(42);
    // The five amounts bring this row to 138 characters, four more than the two masks above. The
    // rule (116 + 14) and the total (91 + 24 + 15) follow it, so they all end at character 130.
    const QString mascaraLinea = margen + Campo(14) + T(" ") + Campo(47) +
                                 T(" #,###,##0.00  #,###,##0.00 #,###,##0.00 #,###,##0.00 ###,###,##0.00") + Blancos(8);
    const QString regla = margen + Blancos(116) + T("--------------") + Blancos(8);
    const QString mascaraTotal = margen + Blancos(91) + Campo(24) + T(" ###,###,##0.00") + Blancos(8);
    qint32 actual = 0;
    Decimal orden, total;
    // Each order gets its total here, even with a single cancelled line, so no count of lines is
    // kept. The reset leaves the report's total alone.
    const auto cierra = [&] {
        c.imp.ImprimeLinea(regla);
        c.imp.ImprimeUsing(mascaraTotal, T("TOTAL OC"), orden);
        c.imp.ImprimeLinea(QString());
        orden = Decimal();
    };
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const qint32 folio = NzLargo(fila.value(QStringLiteral("SMSC_FolioORC")));
            // On a new folio the order before is closed first, then the two heading lines are
            // printed. Who cancelled, the reason and the date come from the order's first line by
            // ORDC_Renglon.
            if (folio != actual) {
                if (actual != 0) cierra();
                c.imp.ImprimeUsing(mascaraOrden, folio, FechaCorta(fila.value(QStringLiteral("ORDC_FechaELAB"))),
                                   NzTexto(fila.value(QStringLiteral("PRO_Nombre"))),
                                   NzTexto(fila.value(QStringLiteral("DAT_CAncelPor"))));
                c.imp.ImprimeUsing(mascaraMotivo, NzTexto(fila.value(QStringLiteral("DAT_Motivo"))),
                                   FechaCorta(fila.value(QStringLiteral("DAT_Fecha"))));
                actual = folio;
            }
            // The line's total is taken as stored, not worked out again from quantity, price and
            // tax. The same figure is printed and added to both sums.
            const Decimal linea = Num(fila.value(QStringLiteral("DAT_Total")));
            c.imp.ImprimeUsing(
                mascaraLinea, NzTexto(fila.value(QStringLiteral("PRD_Codigo"))),
                NzTexto(fila.value(QStringLiteral("SMSD_Descripcion"))),
                Num(fila.value(QStringLiteral("DAT_Pendiente"))), Num(fila.value(QStringLiteral("DAT_PUnitario"))),
                Num(fila.value(QStringLiteral("DAT_Importe"))), Num(fila.value(QStringLiteral("DAT_Impuesto"))), linea);
            orden += linea;
            total += linea;
        },
        [&] {
            // Closes the last order before the grand total; an empty result has already returned
            // above, so there is an order to close.
            cierra();
            // The amounts stand four columns further right than the order listings'.
            PieTotalGeneral(c.imp, margen + Blancos(4), total);
        });
}

} // namespace talvero::ReportesCompras::detalle
