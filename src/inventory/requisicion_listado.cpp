#include "inventory/requisicion_listado.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_errores.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/impresion.h"
#include "inventory/requisicion_p.h"

#include <QMap>
#include <functional>

namespace talvero::Inventario {

namespace {

// ---- Masks and fixed texts ----------------------------------------------------------------------

const QString kMascaraResumen = QStringLiteral(
    "\\         \\\\          \\##,###,##0.00     \\            \\\\        \\\\             \\\\           \\\\           \\");
const QString kTotalesResumen =
    QStringLiteral("\\                     \\ ##,###,##0.00                    ##,###,##0.00");
const QString kReglaResumen = QStringLiteral("                        -------------                    -------------");
const QString kMascaraRequisicion = QStringLiteral(
    "###### \\         \\ \\                                        \\ \\                                          \\ "
    "#########  ######### \\   \\");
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
// Every line key is summed, and catalogues key their lines in thousands (2000, 3000): the key's
// field takes four digits from the blanks after it, so the name and amount keep their columns.
const QString kMascaraLinea =
    QString(30, u' ') + QStringLiteral(" ####  \\                           \\ ##,###,###.#0");
const QString kMascaraTotalLinea = QString(67, u' ') + QStringLiteral("##,###,###.#0");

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
const QString kOrdenOpcion[] = {QStringLiteral("C.CRQ_Fecha"), QStringLiteral("C.CRQ_Folio"),
                                QStringLiteral("C.ALM_Clave"), QStringLiteral("C.TOD_Clave"),
                                QStringLiteral("C.TES_Clave"), QStringLiteral("C.CRQ_Folio, D.PRD_Codigo")};

// The ORDER BY of the grouping and the order.
QString ordenDe(int agrupacion, int orden)
{
    const bool agrupa = agrupacion >= 0 && agrupacion <= 5 && agrupacion != 4;
    if (!agrupa) {
        if (orden < 0 || orden > 5) return {};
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
    return QStringLiteral(" ORDER BY ") + clave + QStringLiteral(", ") + kOrdenOpcion[orden];
}

// ---- The listing ---------------------------------------------------------------------------------

class ListadoRequisiciones {
public:
    explicit ListadoRequisiciones(FiltrosListadoRequisiciones& f) : f_(f), p_(sPrinter()) {}
    ResultadoListado Imprime();

private:
    bool condiciones();
    db::Recordset consulta();
    void encabezados();
    void lee(db::Recordset& rs);
    void encabezadoGrupo(const db::Recordset& rs);
    void logotipo();
    bool requisicion(db::Recordset& rs);
    void pieGrupo();
    void pieResumen();
    void cierre();
    QString marca(const QString& estatus) const;
    QString valorGrupo(const db::Recordset& rs) const;

    FiltrosListadoRequisiciones& f_;
    PrinterControl& p_;
    QString seleccion_, filtroProducto_;
    QStringList titulos_;
    QDate del_, al_;
    bool agrupa_ = false;
    ReintentoListado reintento_;
    int paginaLogo_ = 0;
    QString grupo_;
    bool hayGrupo_ = false;
    QString marca_;
    // Totals.
    int documentos_ = 0, documentosGrupo_ = 0;
    Decimal cantidadGrupo_, importeGrupo_, cantidadProducto_;
    Decimal cantidadResumen_, importeResumen_;
    Decimal cantidadListado_, importeGeneral_, importeProcesadas_, importeBajas_, importeSinProcesar_;
    QMap<qlonglong, Decimal> lineas_;
    bool cancelado_ = false;
};

ResultadoListado ListadoRequisiciones::Imprime()
{
    if (!condiciones())
        return f_.fechaDel.trimmed().isEmpty() || !del_.isValid() ? ResultadoListado::SinFechaInicio
                                                                  : ResultadoListado::SinFechaFin;
    agrupa_ = f_.agrupacion >= 0 && f_.agrupacion <= 5 && f_.agrupacion != 4;
    db::Recordset rs = reintento_.Paso<db::Recordset>([this] { return consulta(); });
    encabezados();
    lee(rs);
    cierre();
    return ResultadoListado::Impreso;
}

// The range boxes into conditions (written back normalised), then the two dates.
bool ListadoRequisiciones::condiciones()
{
    struct Caja {
        QString* texto;
        const char* columna;
        bool producto;
        const char* titulo; // its heading label; null: none
        const char* vacio;
    };
    const Caja cajas[] = {
        {&f_.direcciones, "C.DYD_ClaveDire", false, "Direccion(es)   : ", "TODOS"},
        {&f_.departamentos, "C.DYD_ClaveDepa", false, "Departamento(s) : ", "TODOS"},
        {&f_.destinos, "C.TOD_Clave", false, "Destino(s)      : ", "TODOS"},
        {&f_.almacenes, "C.ALM_Clave", false, "Almacen(es)     : ", "TODOS"},
        {&f_.productos, "D.PRD_Codigo", true, "Producto(s)     : ", "TODOS"},
        {&f_.folios, "D.CRQ_Folio", false, nullptr, nullptr},
        {&f_.referencias, "C.CRQ_Referencia", false, "Requisicion(es) : ", "TODAS"},
        {&f_.ordenes, "C.CRQ_OrdenCompra", false, nullptr, nullptr},
    };
    seleccion_.clear();
    filtroProducto_ = QStringLiteral("D.PRD_Codigo <> '0'");
    titulos_.clear();
    for (const Caja& k : cajas) {
        if (!k.texto->trimmed().isEmpty()) {
            QString condicion;
            const QString normal = SQL::CondicionRangos(condicion, QString::fromLatin1(k.columna), *k.texto,
                                                        k.producto && !Parametros.EMP_TipoCodigoProducto);
            *k.texto = normal;
            if (k.producto)
                filtroProducto_ += QStringLiteral(" AND ") + condicion;
            else
                seleccion_ += QStringLiteral(" AND ") + condicion;
        }
        if (k.titulo)
            titulos_ << QString::fromLatin1(k.titulo) +
                            (k.texto->trimmed().isEmpty() ? QString::fromLatin1(k.vacio) : k.texto->left(25));
    }
    del_ = rqa::fechaDeTexto(f_.fechaDel);
    al_ = rqa::fechaDeTexto(f_.fechaAl);
    if (f_.fechaDel.trimmed().isEmpty() || !del_.isValid()) {
        MsgBox(QStringLiteral("La fecha de inicio de período es dato requerido.  Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    if (f_.fechaAl.trimmed().isEmpty() || !al_.isValid()) {
        MsgBox(QStringLiteral("La fecha de fin de período es dato requerido.  Favor de verificar su captura..."),
               vbCritical, QStringLiteral("ERROR"));
        return false;
    }
    return true;
}

db::Recordset ListadoRequisiciones::consulta()
{
    const db::Dialect& d = gCnn.dialect();
    const QString depa = d.castToText(QStringLiteral("C.DYD_ClaveDepa"));
    const QString centro =
        QStringLiteral("CASE WHEN LENGTH(%1) = 5 THEN SUBSTR(%1, 2, 2) ELSE SUBSTR(%1, 3, 2) END").arg(depa);
    const QString juntas = QStringLiteral(
        " FROM INV_CuerpoRequisicion C INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND "
        "D.FOR_Clave = C.FOR_Clave AND D.CRQ_Folio = C.CRQ_Folio "
        "INNER JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo "
        "INNER JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave "
        "INNER JOIN INV_Almacen A ON A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave "
        "LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave ");
    const QString estatus = f_.estatus == 0   ? QStringLiteral("A")
                            : f_.estatus == 1 ? QStringLiteral("B")
                                              : QStringLiteral("");
    const QString donde = QStringLiteral(" WHERE D.EMP_Clave = ? AND TRIM(C.CRQ_Estatus) = ?") + seleccion_ +
                          QStringLiteral(" AND D.CRQ_Fecha >= ? AND D.CRQ_Fecha <= ? AND ") + filtroProducto_;
    const QVariantList valores{gEmpClave, estatus, QDateTime(del_, QTime(0, 0)), QDateTime(al_, QTime(0, 0))};
    QString sql;
    if (!f_.detalle) {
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

void ListadoRequisiciones::encabezados()
{
    p_.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p_.Titulo(QStringLiteral("RELACION DE REQUISICIONES AL ALMACEN"));
    p_.Atributo(2);
    const QDateTime momento = f_.impresion.isValid() ? f_.impresion : QDateTime::currentDateTime();
    p_.AgregaEncabezado(FechaReporte(momento.date()) + momento.toString(QStringLiteral(" HH:mm:ss")), 1);
    p_.AgregaEncabezado((f_.detalle ? QStringLiteral("DETALLADO: ") : QStringLiteral("RESUMEN: ")) +
                            QStringLiteral("DEL ") + FechaReporte(del_) + QStringLiteral(" AL ") + FechaReporte(al_),
                        2, 0, 10);
    p_.AgregaEncabezado(QStringLiteral(" "));
    for (const QString& t : std::as_const(titulos_))
        p_.AgregaEncabezado(t);
    const QString guiones = QString(137, u'-') + u'|';
    p_.AgregaEncabezado(guiones);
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
    paginaLogo_ = 0;
    lineas_.clear();
}

QString ListadoRequisiciones::marca(const QString& estatus) const
{
    const QString e = estatus.trimmed();
    return e == QLatin1String("A")   ? QStringLiteral("Proc.")
           : e == QLatin1String("B") ? QStringLiteral("Baja")
                                     : QStringLiteral("S/Pr.");
}

QString ListadoRequisiciones::valorGrupo(const db::Recordset& rs) const
{
    if (f_.agrupacion == 0) return FechaReporte(MenuModulo::NzFecha(rs.value(kCampoGrupo[0])).date());
    return MenuModulo::NzTexto(rs.value(kCampoGrupo[f_.agrupacion]));
}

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
    p_.ImprimeLinea(QStringLiteral(" "));
    p_.Atributo(11);
    p_.Atributo(1);
    const QString etiqueta = kLineasGrupo[f_.agrupacion];
    if (f_.agrupacion == 0)
        p_.ImprimeTexto(etiqueta + u' ' + valorGrupo(rs));
    else
        p_.ImprimeTexto(etiqueta + u' ' + MenuModulo::NzTexto(rs.value(kColumnaClave[f_.agrupacion])).trimmed() + u' ' +
                        valorGrupo(rs).trimmed());
    p_.Atributo(12);
    p_.Atributo(2);
    p_.ImprimeLinea(QStringLiteral(" "));
    grupo_ = valorGrupo(rs);
    documentosGrupo_ = 0;
    cantidadGrupo_ = importeGrupo_ = cantidadProducto_ = Decimal();
}

void ListadoRequisiciones::lee(db::Recordset& rs)
{
    const bool porProducto = f_.agrupacion == 5;
    while (!rs.eof() && !cancelado_) {
        if (agrupa_) encabezadoGrupo(rs);
        for (;;) {
            logotipo();
            ++documentos_;
            if (agrupa_) ++documentosGrupo_;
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
                cantidadResumen_ += MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalCantidad"))).rounded(4);
                importeResumen_ += MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalImporte"))).rounded(4);
                rs.moveNext();
            } else if (porProducto) {
                const QString estatus = MenuModulo::NzTexto(rs.value(QStringLiteral("CRQ_Estatus"))).trimmed();
                marca_ = marca(estatus);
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
                rs.moveNext();
            } else if (!requisicion(rs)) {
                return;
            }
            if (!agrupa_ || rs.eof() || valorGrupo(rs) != grupo_) break;
        }
        if (agrupa_) {
            if (f_.detalle)
                pieGrupo();
            else
                pieResumen();
        }
        if (p_.Cancelado()) {
            p_.ImprimeCancelacion();
            cancelado_ = true;
        }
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
    const QVariant fecha = rs.value(QStringLiteral("CRQ_Fecha"));
    const QVariant folio = rs.value(QStringLiteral("CRQ_Folio"));
    const QVariant almacen = rs.value(QStringLiteral("ALM_Clave"));
    int renglones = 0;
    Decimal cantidad, importe;
    const bool agrupador = rqa::EmpresaContiene("ZORUMAS");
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
        importe += m;
        cantidad += q;
        importeGrupo_ += m;
        cantidadGrupo_ += q;
        // Every line key counts in the summary by line, whatever its value.
        const qlonglong clave =
            MenuModulo::NzDecimal(rs.value(agrupador ? QStringLiteral("AGP_Clave") : QStringLiteral("LIN_Clave")))
                .toLongLong();
        lineas_[clave] += m;
        rs.moveNext();
    }
    importeGeneral_ += importe;
    (estatus == QLatin1String("A")   ? importeProcesadas_
     : estatus == QLatin1String("B") ? importeBajas_
                                     : importeSinProcesar_) += importe;
    cantidadListado_ += cantidad;
    if (renglones > 1) {
        p_.ImprimeLinea(kReglaDocumento, 0, 94);
        p_.ImprimeTexto(QStringLiteral("Total Documento:"), 0, 66);
        p_.Columna(89);
        p_.ValorMascara(QStringLiteral("###,###,##0.000"), cantidad);
        p_.Columna(119);
        p_.ValorMascara(QStringLiteral("###,###,##0.00"), importe);
        p_.ImprimeLinea(QString());
        if (p_.Cancelado()) {
            p_.ImprimeCancelacion();
            if (agrupa_) pieGrupo();
            cancelado_ = true;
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
    if (porProducto) p_.ImprimeTexto(QStringLiteral("============"), 0, 85);
    p_.ImprimeLinea(kReglaDocumento, 0, 94);
    if (f_.agrupacion == 0)
        p_.ImprimeTexto(QStringLiteral("DOCUMENTOS AL %1: %2").arg(grupo_).arg(documentosGrupo_));
    else
        p_.ImprimeTexto(QStringLiteral("DOCUMENTOS POR %1: %2").arg(grupo_.trimmed()).arg(documentosGrupo_));
    if (porProducto) {
        p_.Columna(83);
        p_.ValorMascara(QStringLiteral("##,###,##0.000"), cantidadProducto_);
    }
    p_.Columna(89);
    p_.ValorMascara(QStringLiteral("###,###,##0.000"), cantidadGrupo_);
    p_.Columna(119);
    p_.ValorMascara(QStringLiteral("###,###,##0.00"), importeGrupo_);
    p_.ImprimeLinea(QString());
}

void ListadoRequisiciones::pieResumen()
{
    p_.ImprimeLinea(kReglaResumen);
    p_.ImprimeUsing(kTotalesResumen, QString(), cantidadResumen_, importeResumen_);
    cantidadResumen_ = importeResumen_ = Decimal();
}

void ListadoRequisiciones::cierre()
{
    if (!f_.detalle && f_.agrupacion == 4) pieResumen();
    p_.SaltaLineas(1);
    if (f_.detalle) {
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
        const bool agrupador = rqa::EmpresaContiene("ZORUMAS");
        p_.Atributo(11);
        p_.ImprimeLinea(QString(38, u' ') + (agrupador ? QStringLiteral("R E S U M E N   P O R   A G R U P A D O R")
                                                       : QStringLiteral("R E S U M E N   P O R   L I N E A")));
        p_.Atributo(12);
        p_.SaltaLineas(1);
        p_.ImprimeLinea(QString(30, u' ') + QStringLiteral("        N o m b r e                       Importe "));
        p_.ImprimeLinea(QString(30, u' ') + QString(50, u'-'));
        Decimal totalLineas;
        for (auto it = lineas_.cbegin(); it != lineas_.cend(); ++it) {
            if (it.value().abs() <= *Decimal::parse(u"0.001")) continue;
            const qlonglong clave = it.key();
            const QString nombre = reintento_.Paso<QString>([&] { return NombreLineaResumen(agrupador, clave); });
            p_.ImprimeUsing(kMascaraLinea, Decimal(clave), nombre, it.value());
            totalLineas += it.value();
        }
        p_.SaltaLineas(1);
        p_.ImprimeUsing(kMascaraTotalLinea, totalLineas);
    }
    p_.SaltoPagina();
    p_.FinReporte();
}

} // namespace

ResultadoListado ImprimeListadoRequisiciones(FiltrosListadoRequisiciones& filtros)
{
    ListadoRequisiciones listado(filtros);
    return ImprimeListado<ResultadoListado>([&] { return listado.Imprime(); }, ResultadoListado::Impreso);
}

} // namespace talvero::Inventario
