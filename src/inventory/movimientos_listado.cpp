// The two movement listings. Both read one statement whose rows carry the same column names
// (a derived table over the view of other movements, or over the return's header joined to its
// lines on the whole key, with the movement type joined by kind and key), so one printing loop
// serves both; a table of texts and masks says what differs. Typed values reach the statement
// only through the range builder and bound parameters.
#include "inventory/movimientos_listado.h"

#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/listado_almacen_p.h"

#include <functional>

namespace talvero::Inventario {

namespace {

// One row per document line, renamed so that both sources offer the same column set. Other
// movements have no account or cost centre here, so Cuenta and CCosto are empty literals that keep
// the lists alike. The text is wrapped as a derived table named X and filtered through X.Column,
// so a column that the filters, the ordering or documento start to use has to be added to both
// sources.
const QString kFuenteOtros = QStringLiteral(
    "SELECT EMP_Clave, CES_Fecha AS Fecha, FOR_Clave, CES_Folio AS Folio, CES_Estatus AS Estatus, "
    "CES_Observaciones AS Observaciones, TES_Tipo, TES_Clave, TES_Descripcion, TOD_Clave, TOD_Descripcion, ALM_Clave, "
    "ALM_Nombre, DES_Consecutivo AS Consecutivo, PRD_Codigo, PRD_Descripcion, LIN_Clave, AGP_Clave, DES_Cantidad AS "
    "Cantidad, DES_Costo AS Costo, DES_Importe AS Importe, '' AS Cuenta, '' AS CCosto FROM INV_VW_ImprimeEntradasSalidas");
// The inner join takes company, format and folio together, because a folio alone can repeat under
// another company or format; a header without lines gives no row. The catalogues come in by LEFT
// JOIN with COALESCE, so a line whose product, warehouse, origin or type has no catalogue row is
// still listed, with an empty name or a line key of 0, and still counts in the totals.
const QString kFuenteDevoluciones = QStringLiteral(
    "SELECT C.EMP_Clave, C.CRQ_Fecha AS Fecha, C.FOR_Clave, C.CRQ_Folio AS Folio, C.CRQ_Estatus AS Estatus, "
    "C.CRQ_Observaciones AS Observaciones, C.TES_Tipo, C.TES_Clave, COALESCE(T.TES_Descripcion, '') AS TES_Descripcion, "
    "C.TOD_Clave, COALESCE(O.TOD_Descripcion, '') AS TOD_Descripcion, C.ALM_Clave, COALESCE(A.ALM_Nombre, '') AS "
    "ALM_Nombre, D.DRQ_Consecutivo AS Consecutivo, D.PRD_Codigo, COALESCE(P.PRD_Descripcion, '') AS PRD_Descripcion, "
    "COALESCE(P.LIN_Clave, 0) AS LIN_Clave, COALESCE(P.AGP_Clave, 0) AS AGP_Clave, D.DRQ_Cantidad AS Cantidad, "
    "D.DRQ_Costo AS Costo, D.DRQ_Importe AS Importe, D.DRQ_Cuenta AS Cuenta, D.DRQ_CCosto AS CCosto "
    "FROM INV_CuerpoDEVREQUISICION C INNER JOIN INV_DetalleDEVREQUISICION D ON D.EMP_Clave = C.EMP_Clave AND "
    "D.FOR_Clave = C.FOR_Clave AND D.CRQ_Folio = C.CRQ_Folio "
    "LEFT JOIN GEN_Producto P ON P.PRD_Codigo = D.PRD_Codigo "
    "LEFT JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = C.TOD_Clave "
    "LEFT JOIN INV_Almacen A ON A.EMP_Clave = C.EMP_Clave AND A.ALM_Clave = C.ALM_Clave "
    "LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave");

// Indexed by f_.agrupacion: 0 date, 1 warehouse, 2 origin or destination, 3 movement type, 4 no
// grouping, 5 product. Slot 4 is a null pointer, so the lookups here and in kNombreGrupo stay
// behind agrupa_; a new lookup needs the same guard.
const char* const kClaveGrupo[] = {"Fecha", "ALM_Clave", "TOD_Clave", "TES_Clave", nullptr, "PRD_Codigo"};
// Column with the readable name for each slot of kClaveGrupo; the two arrays must keep the same
// order.
const char* const kNombreGrupo[] = {"Fecha",           "ALM_Nombre", "TOD_Descripcion",
                                    "TES_Descripcion", nullptr,      "PRD_Descripcion"};
// Indexed by f_.orden. The spelling has to match kClaveGrupo, since consulta compares the two
// texts to avoid sorting twice in a row by one column.
const char* const kOrden[] = {"Fecha", "Folio", "ALM_Clave", "TOD_Clave", "TES_Clave", "PRD_Codigo"};

// What differs between the two listings.
struct Forma {
    // When false, lee treats the whole result as a single section, without section titles or
    // footers.
    bool secciones; // other movements: entries, then exits, each with its footer
    // The closing bar is added to it, so 135 gives a heading rule of 136 characters.
    int anchoRegla; // dashes of the heading rule
    QStringList etiquetasGrupo;
    // The suffix 4 or 2 is the choice documento makes from PAR_DecimalesRedondeo. A mask's fields
    // are filled by position, so its number and order of fields must follow the values documento
    // passes.
    QString mascaraResumen, mascaraResumenGrupo, mascaraDocumento, mascaraRenglon4, mascaraRenglon2, mascaraProducto4,
        mascaraProducto2;
    // Print positions given to totales for the amount and its rule, and for the quantity and its
    // rule under product grouping. They are tied to the masks: widening a mask field moves the
    // figures away from their totals.
    int columnaRegla, columnaTotal, columnaReglaProducto, columnaCantidadProducto;
};

Forma formaOtros()
{
    Forma f;
    f.secciones = true;
    f.anchoRegla = 135;
    f.etiquetasGrupo = {QStringLiteral("Fecha:"),
                        QStringLiteral("Almacen: "),
                        QStringLiteral("Origen/Destino: "),
                        QStringLiteral("Tipo de Movimiento: "),
                        QString(),
                        QStringLiteral("Producto: ")};
    // Seven fields: folio, date, type, origin, warehouse, amount and status mark. The grouped mask
    // below has six, because the column that names the group is left to the group heading.
    f.mascaraResumen = CampoMascara(11) + CampoMascara(17) + CampoMascara(28) + CampoMascara(22) + CampoMascara(23) +
                       QStringLiteral("###,###,##0.00 ") + CampoMascara(5);
    f.mascaraResumenGrupo = CampoMascara(11) + CampoMascara(32) + CampoMascara(33) + CampoMascara(25) +
                            QStringLiteral("###,###,##0.00 ") + CampoMascara(5);
    f.mascaraDocumento =
        CampoMascara(9) + QStringLiteral("  ") + CampoMascara(39) + QStringLiteral("    ") + CampoMascara(108);
    // The product field grows with the length of the company's product code mask: a mask of 10
    // characters gives a field of 72.
    const QString producto = CampoMascara(int(Parametros.EMP_SegmentoProducto.size()) + 62);
    f.mascaraRenglon4 = producto + QStringLiteral(" ##,###,##0.000 ##,###,##0.0000  ###,###,##0.00 ") + CampoMascara(6);
    f.mascaraRenglon2 = producto + QStringLiteral(" ##,###,##0.000  ###,###,##0.00  ###,###,##0.00 ") + CampoMascara(6);
    f.mascaraProducto4 = CampoMascara(9) + QStringLiteral("  ") + CampoMascara(57) +
                         QStringLiteral(" ##,###,##0.000 ##,###,##0.0000  ###,###,##0.00  ") + CampoMascara(5);
    f.mascaraProducto2 = CampoMascara(9) + QStringLiteral("  ") + CampoMascara(57) +
                         QStringLiteral(" ##,###,##0.000  ###,###,##0.00  ###,###,##0.00  ") + CampoMascara(5);
    f.columnaRegla = 104;
    f.columnaTotal = 102;
    f.columnaReglaProducto = 72;
    f.columnaCantidadProducto = 70;
    return f;
}

Forma formaDevoluciones()
{
    Forma f;
    f.secciones = false;
    f.anchoRegla = 140;
    f.etiquetasGrupo = {QStringLiteral("Fecha:"),
                        QStringLiteral("Almacén: "),
                        QStringLiteral("Destino: "),
                        QStringLiteral("Tipo de Movimiento: "),
                        QString(),
                        QStringLiteral("Producto: ")};
    // Ends at the amount, without the status field of the other listing; documento leaves the mark
    // out of the summary values for returns to match.
    f.mascaraResumen = CampoMascara(11) + CampoMascara(17) + CampoMascara(28) + CampoMascara(22) + CampoMascara(23) +
                       QStringLiteral("###,###,##0.00");
    f.mascaraResumenGrupo =
        CampoMascara(11) + CampoMascara(32) + CampoMascara(33) + CampoMascara(25) + QStringLiteral("###,###,##0.00");
    // The folio field here is numeric, so documento passes the folio as a number, not as
    // zero-filled text. The last field takes the status mark, which in this listing goes on the
    // document's header line and not on its product lines.
    f.mascaraDocumento = QStringLiteral("###### ") + CampoMascara(11) + u' ' + CampoMascara(42) + u' ' +
                         CampoMascara(70) + u' ' + CampoMascara(5);
    // Code, description, account and cost centre, shared by both line masks. They are four
    // separate values, where the other listing prints code and description as one.
    const QString inicio =
        CampoMascara(6) + u' ' + CampoMascara(42) + u' ' + CampoMascara(23) + u' ' + CampoMascara(17);
    f.mascaraRenglon4 = inicio + QStringLiteral(" ###,##0.000 #,###,##0.0000 ##,###,##0.00");
    f.mascaraRenglon2 = inicio + QStringLiteral(" ###,##0.000   #,###,##0.00 ##,###,##0.00");
    f.mascaraProducto2 = QStringLiteral("###### ") + CampoMascara(11) + QStringLiteral("     ") + CampoMascara(63) +
                         QStringLiteral("  ##,###,##0.000  ###,###,##0.00  ###,###,##0.00 ") + CampoMascara(5);
    f.mascaraProducto4 = f.mascaraProducto2;
    f.columnaRegla = 123;
    f.columnaTotal = 121;
    f.columnaReglaProducto = 91;
    f.columnaCantidadProducto = 89;
    return f;
}

// Fills in the steps of ListadoAlmacen for both movement listings. condiciones leaves the filter
// text, its bound values and porProducto_ for the other steps, so it has to run before consulta,
// encabezados, lee and cierre. The section and group counters are shared between documento, which
// adds to them, and the heading and footer methods, which print and clear them.
class Listado : public ListadoAlmacen {
public:
    // The base gets the comparison on f.clase directly because dev_ does not exist yet at that
    // point. forma_ is chosen from dev_, so dev_ must stay declared before it: members are
    // initialised in declaration order, not in the order of this list.
    explicit Listado(FiltrosListadoMovimientos& f)
        : ListadoAlmacen(f, f.clase == ClaseMovimiento::DevRequisicion), f_(f),
          dev_(f.clase == ClaseMovimiento::DevRequisicion), forma_(dev_ ? formaDevoluciones() : formaOtros())
    {
    }

private:
    ResultadoListado condiciones() override;
    db::Recordset consulta() override;
    void encabezados() override;
    void lee(db::Recordset& rs) override;
    void cierre() override;
    void seccion(const QString& tipo);
    void pieSeccion();
    void encabezadoGrupo(const db::Recordset& rs);
    void pieGrupo();
    void documento(db::Recordset& rs);
    void resumenLineas();
    static QString marcaDe(const db::Recordset& rs);
    QString grupoDe(const db::Recordset& rs) const;
    QString textoGrupo(const db::Recordset& rs) const;
    QString fecha(const db::Recordset& rs) const;
    static QString par(const db::Recordset& rs, const char* clave, const char* nombre);

    // Held by reference for the whole run, so the caller's filters must outlive the listing. It is
    // not const because condiciones hands pointers to its text fields to rangos.
    FiltrosListadoMovimientos& f_;
    const bool dev_;
    const Forma forma_;
    // The WHERE text over X. Its placeholders and valores_ go together: company, status, from
    // date, to date, in that order. consulta uses the pair, and cierre uses it again for the
    // returns summary.
    QString seleccion_;
    QVariantList valores_;
    bool porProducto_ = false;
    // grupo_ holds the text built by grupoDe, key and name split by a bar; tipo_ holds the kind of
    // the section being printed.
    QString grupo_, tipo_;
    // They count calls to documento: one per document in a summary or a plain detail, one per line
    // under product grouping.
    int documentosSeccion_ = 0, documentosGrupo_ = 0;
    Decimal importeSeccion_, importeGrupo_, cantidadGrupo_;
};

void Listado::cierre()
{
    p_.ImprimeLinea(QString());
    p_.ImprimeLinea(QStringLiteral("TOTAL DE DOCUMENTOS: %1").arg(documentos_));
    if (dev_) {
        // Returns have no section footer to carry the summary by line, so it is printed here. In
        // detail documento has already added up the lines, and a query would count them twice; in
        // a summary the rows carry no line key, so the amounts are asked for again with the same
        // filter.
        p_.SaltaLineas(1);
        // The summary by line once for the whole listing: in a summary it is read in one go.
        if (!f_.detalle)
            reintento_.Paso<bool>([this] {
                // The three pieces go in through a single arg call, so a percent sign and digit
                // inside the filter text is not taken for a marker. The sums start only after
                // execute has returned, so a query that fails has added nothing if the step is run
                // again.
                const db::Recordset r =
                    gCnn.execute(QStringLiteral("SELECT %1, SUM(Importe) FROM (%2) X WHERE %3 GROUP BY %1")
                                     .arg(agrupador_ ? QStringLiteral("AGP_Clave") : QStringLiteral("LIN_Clave"),
                                          kFuenteDevoluciones, seleccion_),
                                 valores_);
                for (const QVariantList& fila : r.rows())
                    sumaLinea(MenuModulo::NzDecimal(fila.at(0)).toLongLong(),
                              MenuModulo::NzDecimal(fila.at(1)).rounded(4));
                return true;
            });
        resumenLineas();
    }
    p_.SaltoPagina();
    p_.FinReporte();
}

// Builds the filter. Impreso as the result here means that the listing may go on; another value is
// the reason for stopping.
ResultadoListado Listado::condiciones()
{
    // Also protects the SQL: with neither kind marked, clases would be empty and the filter would
    // end in a bare AND.
    if (!f_.entradas && !f_.salidas) {
        MsgBox(QStringLiteral("No ha seleccionado Tipo de movimiento (Entrada y/o Salida).  Favor de verificar su "
                              "captura..."),
               vbCritical, QStringLiteral("ERROR"));
        return ResultadoListado::SinTipo;
    }
    // The kinds and their types.
    QString entradas, salidas;
    QString textoEntradas = QStringLiteral("NINGUNA"), textoSalidas = QStringLiteral("NINGUNA");
    // An unmarked kind leaves its condition empty and its heading at NINGUNA. Marked without types
    // it gives X.TES_Tipo = 'E' and TODAS; with types the range is joined to it inside
    // parentheses, and the heading shows at most the first 25 characters typed.
    auto clase = [this](bool marcada, const char* tipo, QString& tipos, QString& condicion, QString& texto) {
        if (!marcada) return;
        condicion = QStringLiteral("X.TES_Tipo = '%1'").arg(QLatin1String(tipo));
        texto = QStringLiteral("TODAS");
        if (tipos.trimmed().isEmpty()) return;
        QString rango;
        rangos({{&tipos, "X.TES_Clave", false, QString()}}, rango);
        condicion = u'(' + condicion + rango + u')';
        texto = tipos.left(25);
    };
    clase(f_.entradas, "E", f_.tiposEntrada, entradas, textoEntradas);
    clase(f_.salidas, "S", f_.tiposSalida, salidas, textoSalidas);
    // With both kinds the OR needs its own parentheses. AND binds tighter, so without them the
    // company and status would limit only the entries, and the later ranges and dates only the
    // exits.
    const QString clases = entradas.isEmpty()  ? salidas
                           : salidas.isEmpty() ? entradas
                                               : u'(' + entradas + QStringLiteral(" OR ") + salidas + u')';
    // TRIM makes a status stored with padding compare equal to the bare letter or to the empty
    // status of a captured document.
    seleccion_ = QStringLiteral("X.EMP_Clave = ? AND TRIM(X.Estatus) = ? AND ") + clases;
    // Assigned, not appended, so the values start afresh. The order must follow the question marks
    // in seleccion_.
    valores_ = {gEmpClave, estatus()};
    titulos_.clear();
    if (!dev_) {
        titulos_ << QStringLiteral("Entrada(s)           : ") + textoEntradas
                 << QStringLiteral("Salida(s)            : ") + textoSalidas;
    }
    rangos({{&f_.origenes, "X.TOD_Clave", false,
             dev_ ? QStringLiteral("Origen(es)  : ") : QStringLiteral("Origen(es)/Destino(s): ")},
            {&f_.almacenes, "X.ALM_Clave", false,
             dev_ ? QStringLiteral("Almacen(es) : ") : QStringLiteral("Almacen(es)          : ")},
            {&f_.productos, "X.PRD_Codigo", true,
             dev_ ? QStringLiteral("Producto(s) : ") : QStringLiteral("Producto(s)          : ")},
            {&f_.folios, "X.Folio", false, QString()}},
           seleccion_);
    // The filter works on lines, before any grouping. A document whose lines are all of product 0
    // disappears, and a summary total covers only the lines that passed: with lines of 100 and 50
    // and a product range that takes the first, the document shows 100.
    seleccion_ += QStringLiteral(" AND X.PRD_Codigo <> '0'");
    // The dates: a box that is not a date is refused like a blank one.
    if (const ResultadoListado rechazo = fechas(); rechazo != ResultadoListado::Impreso) return rechazo;
    seleccion_ += QStringLiteral(" AND X.Fecha >= ? AND X.Fecha <= ?");
    // del_ and al_ are used only after fechas() has accepted the boxes. These two values go last
    // because their placeholders are the last in the text.
    valores_ << QDateTime(del_, QTime(0, 0)) << QDateTime(al_, QTime(0, 0));
    // Product grouping exists only in detail, since the summary rows carry no product column.
    porProducto_ = f_.detalle && f_.agrupacion == 5;
    return ResultadoListado::Impreso;
}

db::Recordset Listado::consulta()
{
    const QString fuente = dev_ ? kFuenteDevoluciones : kFuenteOtros;
    // Entries before exits in the other movements; a document's lines always together.
    QString orden = dev_ ? QString() : QStringLiteral("X.TES_Tipo, ");
    // A value outside the table falls back to 0, ordering by date.
    const int o = f_.orden >= 0 && f_.orden <= 5 ? f_.orden : 0;
    // The grouping column goes ahead of the chosen order because lee starts a new group whenever
    // the key changes; unsorted rows would print the same group several times. Grouping by
    // warehouse and ordering by folio gives X.ALM_Clave, X.Folio. When both are the same column it
    // is written once.
    if (agrupa_ && QLatin1String(kClaveGrupo[f_.agrupacion]) != QLatin1String(kOrden[o]))
        orden += QStringLiteral("X.") + QLatin1String(kClaveGrupo[f_.agrupacion]) + QStringLiteral(", ");
    orden += QStringLiteral("X.") + QLatin1String(kOrden[o]);
    QString sql;
    if (f_.detalle) {
        sql =
            QStringLiteral("SELECT X.* FROM (%1) X WHERE %2 ORDER BY %3, X.Fecha, X.FOR_Clave, X.Folio, X.Consecutivo")
                .arg(fuente, seleccion_, orden);
    } else {
        // The same text serves SELECT and GROUP BY, so the two cannot drift apart. It holds header
        // data only, giving one row per document; a column that varies by line would split a
        // document into several rows, each counted as a document.
        const QString columnas = QStringLiteral(
            "X.EMP_Clave, X.Fecha, X.FOR_Clave, X.Folio, X.Estatus, X.Observaciones, X.TES_Tipo, X.TES_Clave, "
            "X.TES_Descripcion, X.TOD_Clave, X.TOD_Descripcion, X.ALM_Clave, X.ALM_Nombre");
        sql = QStringLiteral("SELECT %1, SUM(X.Importe) AS TotalImporte FROM (%2) X WHERE %3 GROUP BY %1 ORDER BY %4, "
                             "X.Fecha, X.FOR_Clave, X.Folio")
                  .arg(columnas, fuente, seleccion_, orden);
    }
    return gCnn.execute(sql, valores_);
}

void Listado::encabezados()
{
    const QString cuando = ListadoAlmacen::cuando();
    p_.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p_.Atributo(2);
    QString titulo;
    // The moment is joined only to the title of other movements, as the addition binds tighter
    // than the conditional. For returns it goes into a heading of its own below.
    if (f_.entradas && f_.salidas)
        titulo = dev_ ? QStringLiteral("RELACION DE DEVOLUCION DE REQUISICIONES AL ALMACEN")
                      : QStringLiteral("VERIFICADOR DE OTRAS ENTRADAS Y SALIDAS Al ") + cuando;
    else
        titulo = (f_.entradas ? QStringLiteral("VERIFICADOR DE OTRAS ENTRADAS Al ")
                              : QStringLiteral("VERIFICADOR DE OTRAS SALIDAS Al ")) +
                 cuando;
    p_.Titulo(titulo);
    const QString periodo = ListadoAlmacen::periodo();
    if (dev_) {
        p_.AgregaEncabezado(cuando, 1);
        p_.AgregaEncabezado((f_.detalle ? QStringLiteral("DETALLADO: ") : QStringLiteral("RESUMEN: ")) + periodo, 2);
    } else {
        p_.AgregaEncabezado(f_.detalle ? QStringLiteral("DETALLADO") : QStringLiteral("RESUMEN"), 2);
        p_.AgregaEncabezado(periodo, 2);
    }
    const QString regla = QString(forma_.anchoRegla, u'-') + u'|';
    encabezadosDeFiltro(regla);
    const int mascara = int(Parametros.EMP_SegmentoProducto.size());
    // Tested before f_.detalle, because product grouping is also a detail and would otherwise get
    // the headings of the document layout.
    if (porProducto_) {
        if (dev_) {
            p_.AgregaEncabezado(QString(110, u' ') + QStringLiteral("Costo "));
            p_.AgregaEncabezado(
                QStringLiteral("FOLIO    Fecha             O r i g e n                                        "
                               "              |Cantidad       |Unitario        |Importe"));
        } else {
            p_.AgregaEncabezado(QString(mascara + 47, u' ') +
                                QStringLiteral("                                       Costo     "));
            p_.AgregaEncabezado(
                QStringLiteral("FOLIO      |Origen/Destino                                                 "
                               "|Cantidad     |Unitario       |Importe"));
        }
    } else if (f_.detalle) {
        if (dev_) {
            p_.AgregaEncabezado(
                QStringLiteral("FOLIO      |              D e s t i n o                          Observaciones "));
            p_.AgregaEncabezado(
                QStringLiteral("------------------------------ P R O D U C T O ------------------------      "
                               "                                   Costo               "));
            p_.AgregaEncabezado(
                QStringLiteral("Código Descripción                                  Cuenta               "
                               "C.Costo               Cantidad       Unitario       Importe"));
        } else {
            // Half the mask's length plus 54, halves to the even number.
            const int x = mascara + 54;
            // With a mask of 11, x is 65 and its half 32.5 goes to 32; with 13, x is 67 and 33.5
            // goes to 34. An even x is simply halved: a mask of 10 gives 32.
            const int guiones = x % 2 == 0 ? x / 2 : ((x / 2) % 2 == 0 ? x / 2 : x / 2 + 1);
            p_.AgregaEncabezado(QStringLiteral("FOLIO      |Origen/Destino    "));
            p_.AgregaEncabezado(QString(guiones, u'-') + QStringLiteral("P R O D U C T O") + QString(guiones, u'-') +
                                QStringLiteral("                  Costo     "));
        }
    } else {
        // Row 0 to 3 is the grouping and row 4 the ungrouped layout. Each row names its columns in
        // the order in which documento's switch adds the values, so a change in one needs the same
        // change in the other.
        static const char* const otros[] = {
            "FOLIO     |Tipo de Movimiento              |Origen/Destino                 |Almacen                 |    Importe   ",
            "FOLIO     |Fecha                           |Tipo de Movimiento             |Origen/Destino          |    Importe   ",
            "FOLIO     |Fecha                           |Tipo de Movimiento             |Almacen                 |    Importe   ",
            "FOLIO     |Fecha                           |Origen/Destino                 |Almacen                 |    Importe   ",
            "FOLIO     |Fecha            |Tipo de Movimiento         |Origen/Destino       |Almacen              |    Importe   ",
        };
        static const char* const devoluciones[] = {
            "FOLIO     |Tipo de Movimiento              |O r i g e n             |Almacén                        |    Importe   ",
            "FOLIO     |Fecha                           |Tipo de Movimiento             |O r i g e n             |    Importe   ",
            "FOLIO     |Fecha                           |Tipo de Movimiento             |Almacén                 |    Importe   ",
            "FOLIO     |Fecha                           |O r i g e n                    |Almacén                 |    Importe   ",
            "FOLIO     |Fecha            |Tipo de Movimiento         |O r i g e n          |Almacèn              |    Importe   ",
        };
        // A grouping without a row of its own takes the ungrouped heading.
        const int g = f_.agrupacion >= 0 && f_.agrupacion <= 4 ? f_.agrupacion : 4;
        p_.AgregaEncabezado(QString::fromUtf8(dev_ ? devoluciones[g] : otros[g]));
    }
    p_.AgregaEncabezado(regla);
}

QString Listado::fecha(const db::Recordset& rs) const
{
    return MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date().toString(QStringLiteral("dd/MM/yyyy"));
}

QString Listado::par(const db::Recordset& rs, const char* clave, const char* nombre)
{
    // Each part is trimmed and one space put between them: code 3 and name Central give "3
    // Central". With an empty name the code and the space remain.
    return MenuModulo::NzTexto(rs.value(QString::fromLatin1(clave))).trimmed() + u' ' +
           MenuModulo::NzTexto(rs.value(QString::fromLatin1(nombre))).trimmed();
}

QString Listado::marcaDe(const db::Recordset& rs)
{
    return marca(MenuModulo::NzTexto(rs.value(QStringLiteral("Estatus"))));
}

// What tells one group from the next: the key (with the kind, for movement types) and its name.
QString Listado::grupoDe(const db::Recordset& rs) const
{
    if (!agrupa_) return {};
    QString g = MenuModulo::NzTexto(rs.value(QString::fromLatin1(kClaveGrupo[f_.agrupacion])));
    // Replaces the raw value by the day alone, so two times of one day fall in the same group.
    if (f_.agrupacion == 0) g = fecha(rs);
    // Type keys are only unique within a kind, so entry type 5 and exit type 5 must not merge. An
    // entry type 5 named Ajuste gives "E5|Ajuste".
    if (f_.agrupacion == 3) g = MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Tipo"))) + g;
    return g + u'|' + textoGrupo(rs);
}

QString Listado::textoGrupo(const db::Recordset& rs) const
{
    if (f_.agrupacion == 0) return fecha(rs);
    return MenuModulo::NzTexto(rs.value(QString::fromLatin1(kNombreGrupo[f_.agrupacion]))).trimmed();
}

void Listado::seccion(const QString& tipo)
{
    // Set before the early return; lee compares the following rows with it to find the end of the
    // section, and pieSeccion picks its wording from it. It must hold the trimmed kind, as the
    // comparison trims too.
    tipo_ = tipo;
    if (!forma_.secciones) return;
    p_.ImprimeLinea(QStringLiteral(" "));
    p_.Atributo(11);
    p_.Atributo(8);
    p_.Atributo(1);
    p_.ImprimeTexto(tipo == QLatin1String("E") ? QStringLiteral("OTRAS ENTRADAS") : QStringLiteral("OTRAS SALIDAS"));
    p_.Atributo(12);
    p_.Atributo(2);
    p_.Atributo(9);
    p_.ImprimeLinea(QStringLiteral(" "));
    p_.ImprimeLinea(QStringLiteral(" "));
}

void Listado::pieSeccion()
{
    if (!forma_.secciones) return;
    totales(QStringLiteral("============"), forma_.columnaRegla,
            (tipo_ == QLatin1String("E") ? QStringLiteral("DOCUMENTOS POR OTRAS ENTRADAS: ")
                                         : QStringLiteral("DOCUMENTOS POR OTRAS SALIDAS : ")) +
                QString::number(documentosSeccion_),
            -1, {{forma_.columnaTotal, "###,###,##0.00", importeSeccion_}});
    // Cleared after printing so that the exits do not start from the entries' figures. documentos_
    // is left alone, since cierre prints it for the whole listing.
    documentosSeccion_ = 0;
    importeSeccion_ = Decimal();
    // Only detail has sums by line at this point; the summary rows of other movements bring no
    // line key.
    if (f_.detalle) resumenLineas();
}

void Listado::encabezadoGrupo(const db::Recordset& rs)
{
    const QString etiqueta = forma_.etiquetasGrupo.at(f_.agrupacion);
    // A date group shows the day once; the other groupings show key and name. This has to run
    // before documento, which moves the recordset past the row read here.
    tituloGrupo(f_.agrupacion == 0
                    ? etiqueta + u' ' + fecha(rs)
                    : etiqueta + u' ' +
                          MenuModulo::NzTexto(rs.value(QString::fromLatin1(kClaveGrupo[f_.agrupacion]))).trimmed() +
                          u' ' + textoGrupo(rs));
    // Kept as the reference against which lee compares each following row.
    grupo_ = grupoDe(rs);
    documentosGrupo_ = 0;
    importeGrupo_ = cantidadGrupo_ = Decimal();
}

void Listado::pieGrupo()
{
    QList<Cifra> cifras;
    // The quantity is printed only under product grouping, the one branch of documento that adds
    // to it.
    if (porProducto_) cifras << Cifra{forma_.columnaCantidadProducto, "##,###,##0.000", cantidadGrupo_};
    cifras << Cifra{forma_.columnaTotal, "###,###,##0.00", importeGrupo_};
    // The name comes from grupo_ and not from the recordset, which by now stands on the first row
    // of the next group or at the end. section from field 1 takes everything after the first bar,
    // so a name containing a bar stays whole.
    totales(QStringLiteral("============"), forma_.columnaRegla,
            (f_.agrupacion == 0 ? QStringLiteral("DOCUMENTOS AL ") : QStringLiteral("DOCUMENTOS POR ")) +
                grupo_.section(u'|', 1) + QStringLiteral(": ") + QString::number(documentosGrupo_),
            -1, cifras, porProducto_ ? forma_.columnaReglaProducto : 0);
    importeGrupo_ = cantidadGrupo_ = Decimal();
}

// One document (summary, detailed) or one line (product grouping), the rows it takes read.
void Listado::documento(db::Recordset& rs)
{
    const bool cuatro = Parametros.PAR_DecimalesRedondeo == 4;
    // Other movements show the folio with at least seven digits: 42 prints as 0000042. Returns
    // show it as stored.
    const QString folio =
        dev_ ? MenuModulo::NzTexto(rs.value(QStringLiteral("Folio")))
             : QStringLiteral("%1").arg(MenuModulo::NzLargo(rs.value(QStringLiteral("Folio"))), 7, 10, QChar(u'0'));
    ++documentos_;
    ++documentosSeccion_;
    ++documentosGrupo_;
    if (!f_.detalle) {
        // Rounded before it is added, so the group and section totals are the sum of the same
        // amounts handed to the printer.
        const Decimal total = MenuModulo::NzDecimal(rs.value(QStringLiteral("TotalImporte"))).rounded(4);
        importeGrupo_ += total;
        importeSeccion_ += total;
        const QString tipo =
            dev_ ? MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Clave"))).trimmed() + QStringLiteral(" REQUISICION")
                 : par(rs, "TES_Clave", "TES_Descripcion");
        const QString origen = par(rs, "TOD_Clave", "TOD_Descripcion");
        const QString almacen = par(rs, "ALM_Clave", "ALM_Nombre");
        PrintValues v{folio};
        // The grouped cases leave out the column already in the group heading, so they give one
        // value fewer than the default, as the grouped mask expects.
        switch (agrupa_ ? f_.agrupacion : 4) {
        case 0:
            v << tipo << origen << almacen;
            break;
        case 1:
            v << fecha(rs) << tipo << origen;
            break;
        case 2:
            v << fecha(rs) << tipo << almacen;
            break;
        case 3:
            v << fecha(rs) << origen << almacen;
            break;
        default:
            v << fecha(rs) << tipo << origen << almacen;
            break;
        }
        v << total;
        if (!dev_) v << marcaDe(rs);
        p_.ImprimeUsingValores(agrupa_ ? forma_.mascaraResumenGrupo : forma_.mascaraResumen, v);
        // A summary row is a whole document. Each branch of documento moves past what it printed;
        // lee does not advance by itself and would loop forever otherwise.
        rs.moveNext();
        return;
    }
    auto cifra = [&rs](const char* nombre) { return MenuModulo::NzDecimal(rs.value(QString::fromLatin1(nombre))); };
    auto suma = [&](const Decimal& importe) {
        // Adds the amount under the product's AGP_Clave or LIN_Clave, the same choice that cierre
        // makes for its query.
        sumaLinea(cifra(agrupador_ ? "AGP_Clave" : "LIN_Clave").toLongLong(), importe);
    };
    if (porProducto_) {
        const Decimal cantidad = cifra("Cantidad"), importe = cifra("Importe");
        // The values differ by listing to fit the masks: returns give a numeric folio, then a date
        // and a real status mark; other movements give the zero-filled text, no date and an empty
        // mark.
        PrintValues v{dev_ ? PrintValue(cifra("Folio")) : PrintValue(folio)};
        if (dev_) v << FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date());
        v << par(rs, "TOD_Clave", "TOD_Descripcion") << cantidad << cifra("Costo") << importe
          << (dev_ ? marcaDe(rs) : QString());
        p_.ImprimeUsingValores(cuatro ? forma_.mascaraProducto4 : forma_.mascaraProducto2, v);
        importeGrupo_ += importe;
        importeSeccion_ += importe;
        cantidadGrupo_ += cantidad;
        suma(importe);
        rs.moveNext();
        return;
    }
    // A detailed document: its header line, then its lines.
    const QString marcaDoc = marcaDe(rs);
    p_.Atributo(11);
    // Grouped by date, the returns header passes a blank in place of the date. The field must
    // still be filled, or the origin and the observations would move one place to the left.
    if (dev_)
        p_.ImprimeUsing(forma_.mascaraDocumento, cifra("Folio"),
                        f_.agrupacion == 0
                            ? QStringLiteral(" ")
                            : FechaReporte(MenuModulo::NzFecha(rs.value(QStringLiteral("Fecha"))).date()),
                        par(rs, "TOD_Clave", "TOD_Descripcion"),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("Observaciones"))).trimmed(), marcaDoc);
    else
        p_.ImprimeUsing(forma_.mascaraDocumento, folio, par(rs, "TOD_Clave", "TOD_Descripcion"),
                        MenuModulo::NzTexto(rs.value(QStringLiteral("Observaciones"))).trimmed());
    p_.Atributo(12);
    // Copies of the first row's key, since the recordset moves on while the lines are printed. The
    // whole key is needed because neighbouring documents can share a folio under another format.
    const QVariantList llave{rs.value(QStringLiteral("EMP_Clave")), rs.value(QStringLiteral("Fecha")),
                             rs.value(QStringLiteral("FOR_Clave")), rs.value(QStringLiteral("Folio"))};
    auto mismo = [&] {
        return rs.value(QStringLiteral("EMP_Clave")) == llave.at(0) &&
               rs.value(QStringLiteral("Fecha")) == llave.at(1) &&
               rs.value(QStringLiteral("FOR_Clave")) == llave.at(2) && rs.value(QStringLiteral("Folio")) == llave.at(3);
    };
    int renglones = 0;
    Decimal total;
    // The first row matches itself, so at least one row is consumed per call and lee moves
    // forward.
    while (!rs.eof() && mismo()) {
        ++renglones;
        const Decimal importe = cifra("Importe");
        if (dev_)
            p_.ImprimeUsing(cuatro ? forma_.mascaraRenglon4 : forma_.mascaraRenglon2,
                            MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Codigo"))).trimmed(),
                            MenuModulo::NzTexto(rs.value(QStringLiteral("PRD_Descripcion"))),
                            MenuModulo::NzTexto(rs.value(QStringLiteral("Cuenta"))),
                            MenuModulo::NzTexto(rs.value(QStringLiteral("CCosto"))), cifra("Cantidad"), cifra("Costo"),
                            importe);
        else
            p_.ImprimeUsing(cuatro ? forma_.mascaraRenglon4 : forma_.mascaraRenglon2,
                            par(rs, "PRD_Codigo", "PRD_Descripcion"), cifra("Cantidad"), cifra("Costo"), importe,
                            marcaDoc);
        total += importe;
        suma(importe);
        rs.moveNext();
    }
    importeGrupo_ += total;
    importeSeccion_ += total;
    // With a single line its amount is already the document's total, so no total is printed; a
    // return then gets a blank line in its place.
    if (renglones > 1) {
        totales(QStringLiteral("============"), forma_.columnaRegla,
                QStringLiteral("Total Documento:") + QString(dev_ ? 104 : 85, u' '), -1,
                {{forma_.columnaTotal, "###,###,##0.00", total}});
        cancelado();
    } else if (dev_) {
        p_.SaltaLineas(1);
    }
}

void Listado::lee(db::Recordset& rs)
{
    // Three nested levels: section, group, document. After a cancellation the loops end, but the
    // open group and section still print their footers, with the figures gathered so far.
    while (!rs.eof() && !cancelado_) {
        seccion(MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Tipo"))).trimmed());
        auto mismaSeccion = [&] {
            // The recordset may be at its end, so the callers test eof before this. Without
            // sections it is true for any row, and the outer loop takes the whole listing in one
            // pass.
            return !forma_.secciones || MenuModulo::NzTexto(rs.value(QStringLiteral("TES_Tipo"))).trimmed() == tipo_;
        };
        while (!rs.eof() && mismaSeccion() && !cancelado_) {
            if (agrupa_) encabezadoGrupo(rs);
            // The loop above has already made sure there is a row, so the first document is
            // printed without a test. Without grouping this runs to the end of the section.
            do {
                documento(rs);
            } while (!rs.eof() && !cancelado_ && mismaSeccion() && (!agrupa_ || grupoDe(rs) == grupo_));
            if (agrupa_) pieGrupo();
            cancelado();
        }
        pieSeccion();
        cancelado();
    }
}

// Reached from pieSeccion for other movements in detail, once per section, and from cierre for
// returns, once per listing. It only sets the wording and widths; the amounts are those already
// handed to sumaLinea.
void Listado::resumenLineas()
{
    FormaResumen forma;
    forma.titulo = dev_ ? (agrupador_ ? tituloResumen() : tituloResumen() + u' ') : tituloResumen() + QString(38, u' ');
    forma.columnas = dev_ ? QStringLiteral("       N o m b r e                       Importe ")
                          : QStringLiteral("        N o m b r e                       Importe ");
    forma.relleno = 30;
    forma.clave = "####0  ";
    forma.blancoImpreso = true;
    resumenPorLinea(forma);
}

} // namespace

ResultadoListado ImprimeListadoMovimientos(FiltrosListadoMovimientos& filtros)
{
    // The temporary lives until Imprime has returned, so its reference to filtros stays valid
    // throughout.
    return Listado(filtros).Imprime();
}

} // namespace talvero::Inventario
