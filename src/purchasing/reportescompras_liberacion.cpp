// The release reports (orders not released; orders by the date they were made, released or
// paid) and the cheque-stage reports of purchase orders (the stages an order went through to its
// cheque, and the cheque requests).
#include "purchasing/reportescompras_p.h"

#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/sql_rangos.h"

#include <initializer_list>

namespace talvero::ReportesCompras {

using MenuModulo::NzLargo;
using MenuModulo::NzTexto;

// ---- The stage and state lists of the stage report --------------------------------------------------

QStringList Etapas(db::Connection& cnn)
{
    // Each entry joins id and description with an underscore, so stage 3 reads "3_" followed by
    // its description. `EtapasCheque` takes that shape apart again: `ValLargo` reads the leading
    // number for the query and the text after the first underscore goes into the title. Changing
    // the separator here means changing it there.
    QStringList lista;
    db::Recordset rs =
        cnn.execute(QStringLiteral("SELECT CET_IdEtapa, CET_EtaDescripcion FROM COM_Etapas ORDER BY CET_IdEtapa"));
    for (; !rs.eof(); rs.moveNext())
        lista << NzTexto(rs.value(0)) + u'_' + NzTexto(rs.value(1));
    return lista;
}

// Lists the states of one stage, in the same "id_description" form as `Etapas`. The list is never
// empty: a stage without states still offers the "all" entry.
QStringList EstadosDeEtapa(db::Connection& cnn, int etapa)
{
    // The leading 0 carries the meaning: `EtapasCheque` reads "0_TODAS" as the number 0 and then
    // adds no condition on the state. A real state with id 0 could not be told apart from this
    // entry.
    QStringList lista{QStringLiteral("0_TODAS")};
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT CED_IdDetalle, CED_Descripcion FROM COM_EtapasDetalle WHERE "
                                                  "CET_IdEtapa = ? ORDER BY CED_IdDetalle"),
                                   {etapa});
    for (; !rs.eof(); rs.moveNext())
        lista << NzTexto(rs.value(0)) + u'_' + NzTexto(rs.value(1));
    return lista;
}

namespace detalle {

namespace {

// Orders released: a release date after 01/01/1900 (the program's "no date").
const char kLiberada[] = "OC.ORDC_FechaLib >= ?";
// The counterpart of `kLiberada`: a missing release date and one before the bound both count as
// not released. The OR needs its own parentheses because other conditions are joined with AND. It
// holds one placeholder, so each use must add exactly one value to the list, at the matching
// position.
const char kNoLiberada[] = "(OC.ORDC_FechaLib IS NULL OR OC.ORDC_FechaLib < ?)";
// The bound is midnight at the start of 2 January 1900, the day after the "no date" value. A
// stored 01/01/1900 at any hour is therefore below it and counts as not released, while 02/01/1900
// 00:00 already counts as released.
QVariant diaSiguienteANinguno()
{
    return QDateTime(QDate(1900, 1, 2), QTime(0, 0));
}

} // namespace

// ---- Orders not released ------------------------------------------------------------------------------

Resultado NoLiberadas(Contexto& c)
{
    QDate desde, hasta;
    Rango(RangoFechas::Desde1900, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    QString condicion = T(kNoLiberada) + QStringLiteral(" AND OC.ORDC_EstatusC <> 'C'");
    // Values are bound by position. The release bound goes in first because the placeholder of
    // `kNoLiberada` comes first in the condition; `CondicionFechas` is then handed the same text
    // and list for the dates. Cancelled orders are excluded with a literal, which needs no value.
    QVariantList valores{diaSiguienteANinguno()};
    CondicionFechas(condicion, valores, QStringLiteral("OC.ORDC_FechaELAB"), desde, hasta);
    // Each order becomes one row whose amount is the sum of importe plus tax over its detail
    // lines: lines of 100 + 16 and 50 + 8 give 174. The inner joins leave out an order that has no
    // detail line or no matching supplier. Every plain column selected must also stay in the GROUP
    // BY.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral(
            "SELECT OC.SMSC_FolioORC, OC.ORDC_FechaELAB, PR.PRO_Nombre, SUM(OCD.ORDC_Importe + "
            "OCD.ORDC_Impuesto) AS TotalOC FROM COM_OrdenCOMPRA OC INNER JOIN COM_OrdenCOMPRAD OCD ON "
            "OC.SMSC_FolioORC = OCD.SMSC_FolioORC INNER JOIN GEN_Proveedor PR ON OC.PRO_Clave = PR.PRO_Clave "
            "WHERE ") +
            condicion +
            QStringLiteral(" GROUP BY OC.SMSC_FolioORC, OC.ORDC_FechaELAB, PR.PRO_Nombre ORDER BY OC.SMSC_FolioORC"),
        valores);
    // The empty case returns before `IniciaTrabajo`, so no print job is started for a report
    // without rows. The other reports here keep the same order.
    if (rs.eof()) return SinDatos(T(kSinInformacion), vbCritical, QStringLiteral("Ordenes Compra NO Liberadas"));

    const QString margen = Blancos(3);
    Encabezado e = EncabezadoPeriodo(c, T("ORDENES DE COMPRA NO LIBERADAS "), desde, hasta);
    e.lineas << T(" ")
             << margen + T("Folio") + Blancos(6) + T("Fecha Elab.") + Blancos(13) + T("Proveedor") + Blancos(75) +
                    T("Importe") + Blancos(8)
             << margen + QString(134, u'=');
    IniciaTrabajo(c.imp, e);

    // The fields follow the column titles above. Counting `Campo(n)` as n columns, the part after
    // the margin is 11 + 11 + 2 + 70 + 18 + 14 + 8 = 134, the length of the row of "=". A change
    // of one width has to be carried to the titles and the rule.
    const QString mascara =
        margen + T("########   ") + Campo(11) + T("  ") + Campo(70) + Blancos(18) + T("###,###,##0.00") + Blancos(8);
    return ListaOrdenes(c, rs, mascara, margen, false);
}

// ---- Orders by date ------------------------------------------------------------------------------------

Resultado FechaLiberacion(Contexto& c)
{
    // Prints one line per order and payment row, chosen by one of three dates and, for the
    // elaboration date only, by a release or payment state. The condition text and the value list
    // grow side by side, in the order dates, state, accounts, because the placeholders are matched
    // by position.
    QDate desde, hasta;
    Rango(RangoFechas::Abierto, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    const int fechaDe = c.f.opcion(QStringLiteral("OpFechaDe"));
    // The state box is read only when the report goes by elaboration date (0). For the release and
    // payment dates the state is forced to 4, which adds no condition, so whatever was left
    // selected in `OpEstado` has no effect.
    const int estado = fechaDe == 0 ? c.f.opcion(QStringLiteral("OpEstado")) : 4;
    static const char* const columnas[] = {"OC.ORDC_FechaELAB", "OC.ORDC_FechaLib", "OCP.PAG_FechaPoliza"};
    QString condicion;
    QVariantList valores;
    // An option outside 0 to 2 falls back to the elaboration date, and the heading below uses the
    // same test, so text and query agree. With option 2 the column belongs to the left-joined
    // payment table: a comparison on it drops orders without a payment row, since NULL never
    // satisfies one.
    CondicionFechas(condicion, valores, T(columnas[fechaDe >= 0 && fechaDe <= 2 ? fechaDe : 0]), desde, hasta);
    condicion += QStringLiteral(" AND OC.ORDC_EstatusC <> 'C'");
    // Paid: the order has its payment row (a withdrawn payment has none).
    switch (estado) {
    case 0:
        condicion += QStringLiteral(" AND ") + T(kNoLiberada);
        valores << diaSiguienteANinguno();
        break;
    case 1:
        condicion += QStringLiteral(" AND ") + T(kLiberada);
        valores << diaSiguienteANinguno();
        break;
    // The two payment states test the column the left join matches on, so NULL means that no
    // payment row was found. They have no placeholder and, unlike the release states above, must
    // not add a value.
    case 2:
        condicion += QStringLiteral(" AND OCP.PAG_FolioOC IS NULL");
        break;
    case 3:
        condicion += QStringLiteral(" AND OCP.PAG_FolioOC IS NOT NULL");
        break;
    default:
        break;
    }
    const QString cuentas = c.f.texto(QStringLiteral("txtCuenta_0"));
    if (!cuentas.trimmed().isEmpty()) {
        QString lista;
        // The call does two things: it fills `lista` and `valores` with the account ranges, and
        // its returned text replaces what the box held. Anything that reads `txtCuenta_0` from the
        // context later sees that text and not what was typed.
        c.f.textos[QStringLiteral("txtCuenta_0")] =
            SQL::CondicionRangos(lista, valores, QStringLiteral("SC.SMSC_CuentaMayor"), cuentas, true);
        // `lista` can come back empty for a box that is not blank; joining it regardless would
        // leave a dangling AND and break the statement.
        if (!lista.isEmpty()) condicion += QStringLiteral(" AND ") + lista;
    }
    // The left join keeps orders without a payment, with NULL in the PAG columns, and repeats an
    // order that has several payment rows. The other joins are inner: the order needs its request,
    // its supplier and the department 0 row of its direction, which supplies the direction's name.
    // Without the `DYD_ClaveDepa = 0` test an order would repeat for each department.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral(
            "SELECT SC.SMSC_CuentaMayor, OC.SMSC_FolioORC, OC.ORDC_FechaELAB, OC.ORDC_FechaLib, "
            "DYD.DYD_NombreDD, PRO.PRO_Nombre, OCP.PAG_FolioOC, OCP.PAG_TipoPoliza, OCP.PAG_NoPoliza, "
            "OCP.PAG_ImportePagado, OCP.PAG_FechaPoliza FROM COM_SolicMaterialC SC INNER JOIN "
            "COM_OrdenCOMPRA OC ON SC.SMSC_Consecutivo = OC.SMSC_Consecutivo LEFT JOIN COM_OrdenCompraPagada "
            "OCP ON OC.SMSC_FolioORC = OCP.PAG_FolioOC INNER JOIN GEN_DirecDepa DYD ON OC.DYD_ClaveDire = "
            "DYD.DYD_ClaveDire AND DYD.DYD_ClaveDepa = 0 INNER JOIN GEN_Proveedor PRO ON PRO.PRO_Clave = "
            "OC.PRO_Clave WHERE ") +
            condicion + QStringLiteral(" ORDER BY OC.SMSC_FolioORC"),
        valores);
    if (rs.eof())
        return SinDatos(T("No se encontraron coincidencias para mostrar"), vbInformation, QStringLiteral("REPORTE"));

    Encabezado e = EncabezadoPeriodo(c, T("RELACION DE O.C. POR FECHA  del "), desde, hasta);
    static const char* const porFecha[] = {" POR FECHA DE ELABORACION ", " POR FECHA DE LIBERACION ",
                                           " POR FECHA DE PAGO "};
    // The index is the state number used in the switch, so the order of these texts must follow
    // the cases. Entry 4 also serves for a number outside the range, which in the switch takes the
    // default branch and filters nothing.
    static const char* const estados[] = {" Selecciono NO LIBERADAS", " Selecciono LIBERADAS", " Selecciono NO PAGADAS",
                                          " Selecciono PAGADAS", " Selecciono TODAS"};
    e.lineas << T(porFecha[fechaDe >= 0 && fechaDe <= 2 ? fechaDe : 0]);
    if (fechaDe == 0) e.lineas << T(estados[estado >= 0 && estado <= 4 ? estado : 4]);
    e.lineas << T(" ")
             << T("Orden") + Blancos(5) + T("Direccion") + Blancos(19) + T("Fecha Elab. Fecha Liber.  Fecha Pago") +
                    Blancos(4) + T("P r o v e e d o r") + Blancos(9) + T("T - Poliza") + Blancos(7) + T("Importe   ")
             << QString(131, u'=');
    IniciaTrabajo(c.imp, e);

    // Counting `Campo(n)` as n columns, the fields add up to 131, the length of the "=" rule. The
    // amount takes the last 14, from column 118 on, and the total lines start after 117 blanks for
    // that reason.
    const QString mascara = T("###### ") + Campo(28) + T("  ") + Campo(12) + T(" ") + Campo(12) + T(" ") + Campo(13) +
                            T(" ") + Campo(25) + T(" ") + Campo(3) + T("- #000000  ###,###,##0.00");
    Decimal total;
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            // The payment fields mean something only when the joined payment row exists. Without
            // it the date and policy type print blank, the policy number and amount print from 0,
            // and nothing is added to the total: a paid order of 500 and an unpaid one give a
            // total of 500.
            const bool pagada = !fila.value(QStringLiteral("PAG_FolioOC")).isNull();
            const QString liberada = FechaRep(fila.value(QStringLiteral("ORDC_FechaLib")));
            const QString pago = pagada ? FechaRep(fila.value(QStringLiteral("PAG_FechaPoliza"))) : QString();
            const Decimal importe = pagada ? Num(fila.value(QStringLiteral("PAG_ImportePagado"))) : Decimal();
            const QString tipo = pagada ? NzTexto(fila.value(QStringLiteral("PAG_TipoPoliza"))) : QString();
            c.imp.ImprimeUsing(
                mascara, fila.value(QStringLiteral("SMSC_FolioORC")),
                NzTexto(fila.value(QStringLiteral("SMSC_CuentaMayor"))) + u'-' +
                    NzTexto(fila.value(QStringLiteral("DYD_NombreDD"))),
                FechaRep(fila.value(QStringLiteral("ORDC_FechaELAB"))),
                liberada.isEmpty() ? QStringLiteral("  ") : liberada, pago.isEmpty() ? QStringLiteral("  ") : pago,
                NzTexto(fila.value(QStringLiteral("PRO_Nombre"))), tipo.isEmpty() ? QStringLiteral(" ") : tipo,
                pagada ? NzLargo(fila.value(QStringLiteral("PAG_NoPoliza"))) : 0, importe);
            total += importe;
        },
        [&] {
            // 117 blanks put the dashes under the amount column. The total line reaches the same
            // place with 89 + 20 + 8 = 117 before its 14-character mask.
            c.imp.ImprimeLinea(Blancos(117) + QString(14, u'-'));
            c.imp.ImprimeUsing(Blancos(89) + Campo(20) + Blancos(8) + T("###,###,##0.00"), T("Total GENERAL"), total);
        });
}

// ---- Cheque stages ------------------------------------------------------------------------------------

namespace {

// A number box of these windows, the column it narrows and what the options line says of it.
struct FiltroNumero {
    const char* caja;
    // This text is joined into the SQL as it stands, so it must be a fixed column name with the
    // alias used by the caller's query. Only the number from the box is bound as a value.
    const char* columna;
    const char* pieza;
};

// The filters of both cheque reports, joined to `condicion`: each number box given, by the number
// it starts with ("12abc" is 12; 0 narrows nothing), then the cheque requests' dates when the
// window has a start. Answers the options line: the dates' piece, then each number's.
QString filtrosCheque(Contexto& c, std::initializer_list<FiltroNumero> numeros, QString& condicion,
                      QVariantList& valores)
{
    QDate desde, hasta;
    const bool conFechas = Rango(RangoFechas::SoloConInicio, c.f.fechaIni, c.f.fechaFin, c.f.hoy(), desde, hasta);
    QString opciones =
        conFechas ? T("Del ") + FechaRep(desde) + T(" al ") + FechaRep(hasta) : T("Mostrar todas las fechas");
    // Every piece begins with AND, so the caller's statement must already have a condition after
    // WHERE; both queries supply "1 = 1". A supplier box holding 12 adds " AND OC.PRO_Clave = ?",
    // binds 12 and appends ", Proveedor: 12" to the options line.
    for (const FiltroNumero& n : numeros) {
        const qint32 numero = MenuModulo::ValLargo(c.f.texto(QString::fromLatin1(n.caja)));
        if (numero == 0) continue;
        condicion += QStringLiteral(" AND ") + QString::fromLatin1(n.columna) + QStringLiteral(" = ?");
        valores << numero;
        opciones += T(n.pieza) + QString::number(numero);
    }
    if (conFechas) {
        // The date condition is built apart so that AND can be put before it. It has to come after
        // the number conditions, because its values are added to `valores` after theirs, even
        // though the options line shows the dates first.
        QString fechas;
        CondicionFechas(fechas, valores, QStringLiteral("SC.CSC_FechaSol"), desde, hasta);
        condicion += QStringLiteral(" AND ") + fechas;
    }
    return opciones;
}

// The supplier as both reports print it: its key in five digits, a blank and the name, a name
// longer than 35 characters cut there with "...".
QString proveedorCheque(const db::Recordset& rs)
{
    QString nombre = NzTexto(rs.value(QStringLiteral("PRO_Nombre")));
    // The cut keeps 35 characters and adds three dots, 38 in all. With a five-digit key and the
    // blank that makes 44, the width both masks give this field. A name of exactly 35 characters
    // is left whole.
    if (nombre.size() > 35) nombre = nombre.left(35) + QStringLiteral("...");
    return GLOBALES::RellenaCeros(rs.value(QStringLiteral("PRO_Clave")), 5).trimmed() + u' ' + nombre;
}

// A number that stands for none when Null or -1.
bool sinNumero(const QVariant& valor)
{
    // The -1 is what the queries of the cheque requests put in place of NULL for invoice and
    // cheque numbers. Zero is not treated as missing. The null tests come first so that `Num` is
    // only reached with a value.
    return !valor.isValid() || valor.isNull() || Num(valor) == Decimal(-1);
}

// Both cheque reports share this heading: the options line, a rule, the column titles and a second
// rule. `ancho` sets only the length of the rules, so each caller has to pass the width of its own
// mask, 212 for the stages and 207 for the requests.
Encabezado encabezadoCheques(Contexto& c, const QString& titulo, const QString& opciones, int ancho,
                             const QStringList& titulos)
{
    Encabezado e;
    e.titulo = titulo;
    e.rfc = QStringLiteral(" ");
    e.pagina = {-1, -1, 2, 1};
    e.diaHora = false;
    e.ahora = c.f.ahora;
    e.lineas << T("OPCIONES DE IMPRESION: ") + opciones << QString(ancho, u'-') << titulos << QString(ancho, u'-');
    return e;
}

} // namespace

Resultado EtapasCheque(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    QString titulo = T("REPORTE ESTADÍSTICO DE CHEQUES POR ORDEN DE COMPRA, ");
    const QString etapa = c.f.texto(QStringLiteral("txtEtapa")).trimmed();
    // Both the option and a stage in the box are needed to narrow the report; an empty box gives
    // all stages even with the option set. The state is looked at only inside this branch, since
    // the query identifies a state by stage and detail id together.
    if (c.f.opcion(QStringLiteral("optTipoEt")) == 1 && !etapa.isEmpty()) {
        condicion += QStringLiteral(" AND OE.CET_IdEtapa = ?");
        valores << MenuModulo::ValLargo(etapa);
        const qint32 estado = MenuModulo::ValLargo(c.f.texto(QStringLiteral("txtEstado")));
        if (estado != 0) {
            condicion += QStringLiteral(" AND OE.CED_IdDetalle = ?");
            valores << estado;
        }
        // For "3_REVISION" the title gets "REVISION". When there is no underscore `indexOf`
        // answers -1, so `mid(0)` takes the whole text.
        titulo += T("ETAPA: ") + etapa.mid(etapa.indexOf(u'_') + 1);
    } else {
        titulo += T("TODAS LAS ETAPAS");
    }
    const QString opciones = filtrosCheque(c,
                                           {{"txtProv", "OC.PRO_Clave", ", Proveedor: "},
                                            {"txtOC", "OC.SMSC_FolioORC", ", Orden de Compra: "},
                                            {"txtNFact", "FA.CFA_NumFactura", ", Número de Factura: "}},
                                           condicion, valores);
    // An order without a cheque keeps its rows (with no cheque data).
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT OC.SMSC_FolioORC, FA.CFA_Importe, CH.CCH_FolioCheque, CH.CCH_FechaCheque, OC.PRO_Clave, "
                       "P.PRO_Nombre, OE.COE_FechaReal, ED.CED_Descripcion, OE.COE_FechaEnt, OE.CET_IdEtapa, "
                       "FA.CFA_NumFactura, SC.CSC_FechaSol, SC.CSC_SolCheque, CH.CCH_Banco, CH.CCH_Recibio FROM "
                       "COM_OrdenCOMPRA OC INNER JOIN GEN_Proveedor P ON OC.PRO_Clave = P.PRO_Clave INNER JOIN "
                       "COM_OrdenesEtapa OE ON OC.SMSC_FolioORC = OE.SMSC_FolioORC INNER JOIN COM_Etapas ET ON "
                       "OE.CET_IdEtapa = ET.CET_IdEtapa INNER JOIN COM_EtapasDetalle ED ON ET.CET_IdEtapa = "
                       "ED.CET_IdEtapa AND OE.CED_IdDetalle = ED.CED_IdDetalle INNER JOIN COM_Factura FA ON "
                       "OC.SMSC_FolioORC = FA.SMSC_FolioORC INNER JOIN COM_SolCheque SC ON OC.SMSC_FolioORC = "
                       "SC.SMSC_FolioORC LEFT JOIN COM_Cheque CH ON OC.SMSC_FolioORC = CH.SMSC_FolioORC WHERE 1 = 1") +
            condicion +
            QStringLiteral(" ORDER BY OE.CET_IdEtapa, COALESCE(CH.CCH_FolioCheque, -1), OC.SMSC_FolioORC, "
                           "FA.CFA_NumFactura, SC.CSC_SolCheque"),
        valores);
    // Orders that lack an invoice, a cheque request or a stage row never reach the result, because
    // those joins are inner; only the cheque is optional. Rows come sorted by stage, and the
    // COALESCE to -1 places those without a cheque before those with one.
    if (rs.eof())
        return SinDatos(T("Aviso: No existen registros con los criterios seleccionados"), vbInformation,
                        T("Reporte Estadístico"));

    IniciaTrabajo(c.imp, encabezadoCheques(
                             c, titulo, opciones, 212,
                             {T(" ORDEN  NUMERO   --------------P R O V E E D O R------------- --------SOLICITUD "
                                "CHEQUE-------") +
                                  Blancos(4) + T("ETAPA") + Blancos(4) +
                                  T("---------F E C H A S--------- ----------------------D A T O S   D E L   C H E Q "
                                    "U E-----------------------"),
                              T(" COMPRA FACTURA  CLAVE NOMBRE") + Blancos(37) + T("IMPORTE  NUMERO") + Blancos(4) +
                                  T("FECHA") + Blancos(7) + T("ESTADO") + Blancos(6) + T("ESTIMADA") + Blancos(5) +
                                  T("REAL") + Blancos(4) + T("DESF. NUMERO") + Blancos(7) + T("ENTREGA") + Blancos(5) +
                                  T("NO CUENTA_BANCO") + Blancos(16) + T("RECIBIO") + Blancos(13)}));

    // The shift prints no digits on the cheque stage: its column is a text field here, filled
    // with the number as "##0" writes it.
    const QString mascara = T(" ###### ######   ") + Campo(44) + T("#,###,##0.00 ######  ") + Campo(11) + T(" ") +
                            Campo(13) + T(" ") + Campo(11) + T(" ") + Campo(11) + T(" ") + Campo(3) +
                            T(" ############ ") + Campo(11) + T(" ") + Campo(30) + T(" ") + Campo(20);
    // Counts printed lines and not orders: an order with two stage rows, two invoices and one
    // request gives four lines.
    int registros = 0;
    Decimal total;
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const int etapa = NzLargo(fila.value(QStringLiteral("CET_IdEtapa")));
            // Stage 5 decides which half of the line is filled. Its rows print the amount and the
            // cheque data and leave the dates blank; rows of other stages print the dates and a
            // zero amount.
            const bool cheque = etapa == 5;
            const QVariant importe = fila.value(QStringLiteral("CFA_Importe"));
            // An invoice appears again for each stage of its order, so its amount is taken only at
            // stage 5. An invoice of 1,000 with rows for stages 1 to 5 therefore adds 1,000 to the
            // total, not 5,000.
            const Decimal monto = cheque && !sinNumero(importe) ? Num(importe) : Decimal();
            const QVariant factura = fila.value(QStringLiteral("CFA_NumFactura"));
            const QVariant folioCheque = fila.value(QStringLiteral("CCH_FolioCheque"));
            QString estimada, real, desfase;
            if (!cheque) {
                const QVariant ent = fila.value(QStringLiteral("COE_FechaEnt"));
                const QVariant rea = fila.value(QStringLiteral("COE_FechaReal"));
                estimada = FechaRep(ent);
                real = FechaRep(rea);
                // The difference runs from the estimated to the real date: estimated on the 10th
                // and done on the 13th gives 3, done on the 8th gives -2. While the real date
                // prints blank or the estimate is NULL it stays 0, so the column shows 0 and not a
                // blank.
                qint64 dias = 0;
                if (!real.isEmpty() && !ent.isNull())
                    dias = MenuModulo::NzFecha(ent).date().daysTo(MenuModulo::NzFecha(rea).date());
                desfase = printmask::campoNumerico(Decimal(dias), u"##0");
            }
            // The arguments fill the 14 fields of the mask in order, so a field added to one must
            // be added to the other at the same place. A missing invoice number prints from 0, not
            // from -1.
            c.imp.ImprimeUsing(
                mascara, fila.value(QStringLiteral("SMSC_FolioORC")), sinNumero(factura) ? 0 : Num(factura),
                proveedorCheque(fila), monto, fila.value(QStringLiteral("CSC_SolCheque")),
                FechaRep(fila.value(QStringLiteral("CSC_FechaSol"))),
                QString::number(etapa) + u'-' + NzTexto(fila.value(QStringLiteral("CED_Descripcion"))), estimada, real,
                desfase, cheque && !sinNumero(folioCheque) ? Num(folioCheque) : Decimal(),
                cheque ? FechaRep(fila.value(QStringLiteral("CCH_FechaCheque"))) : QString(),
                cheque ? NzTexto(fila.value(QStringLiteral("CCH_Banco"))) : QString(),
                cheque ? NzTexto(fila.value(QStringLiteral("CCH_Recibio"))) : QString());
            ++registros;
            total += monto;
        },
        [&] {
            c.imp.ImprimeLinea(QStringLiteral("  "));
            // The 43 blanks and the caption make this amount end in column 73, as the amounts
            // above it do, with room for two more characters on the left.
            c.imp.ImprimeUsing(Blancos(43) + T("TOTAL IMPORTES: ###,###,##0.00"), total);
            c.imp.ImprimeLinea(QStringLiteral("  "));
            c.imp.ImprimeLinea(Blancos(3) + T("TOTAL DE REGISTROS: ") + QString::number(registros));
            c.imp.ImprimeLinea(QStringLiteral("  "));
            c.imp.ImprimeLinea(Blancos(3) +
                               T("NOTA: DESF. = SIGNIFICA DESFASE EN DÍAS DE LA FECHA ESTIMADA CONTRA LA REAL (+-)"));
            c.imp.SaltoPagina();
        });
}

Resultado SolicitudesCheque(Contexto& c)
{
    QString condicion;
    QVariantList valores;
    // The conditions on department, supplier and order test the request itself. The invoice number
    // belongs to a left-joined table, so filling that box also drops the requests that have no
    // invoice.
    const QString opciones = filtrosCheque(c,
                                           {{"txtClaveDire", "SC.DYD_ClaveDire", ", Dir. "},
                                            {"txtClaveSubDire", "SC.SDD_ClaveSubDire", ", Subdir. "},
                                            {"txtClaveDepa", "SC.DYD_ClaveDepa", ", C.Costo "},
                                            {"txtProv", "SC.PRO_Clave", ", Prov. "},
                                            {"txtOC", "SC.SMSC_FolioORC", ", O. Compra "},
                                            {"txtNFact", "FA.CFA_NumFactura", ", No. Fact. "}},
                                           condicion, valores);
    // Every cheque request with its supplier, and its order's invoices and cheques when there are.
    db::Recordset rs = c.cnn.execute(
        QStringLiteral("SELECT SC.SMSC_FolioORC, COALESCE(FA.CFA_NumFactura, -1) AS NumFactura, SC.CSC_SolCheque, "
                       "SC.CSC_FechaSol, SC.PRO_Clave, P.PRO_Nombre, SC.SMSC_Consecutivo, SC.DYD_ClaveDire, "
                       "SC.DYD_ClaveDepa, COALESCE(FA.CFA_Importe, 0) AS IMPORTE, COALESCE(CH.CCH_FolioCheque, -1) AS "
                       "FolioCheque, COALESCE(SC.SDD_ClaveSubDire, 0) AS SubDire, CH.CCH_FechaCheque AS FCheque, "
                       "COALESCE(CH.CCH_Banco, '') AS Banco, COALESCE(CH.CCH_Recibio, '') AS Recibio FROM "
                       "COM_SolCheque SC INNER JOIN GEN_Proveedor P ON SC.PRO_Clave = P.PRO_Clave LEFT JOIN "
                       "COM_Factura FA ON SC.SMSC_FolioORC = FA.SMSC_FolioORC LEFT JOIN COM_Cheque CH ON "
                       "SC.SMSC_FolioORC = CH.SMSC_FolioORC WHERE 1 = 1") +
            condicion +
            QStringLiteral(" ORDER BY SC.CSC_SolCheque, SC.SMSC_FolioORC, COALESCE(FA.CFA_NumFactura, -1), "
                           "COALESCE(CH.CCH_FolioCheque, -1)"),
        valores);
    if (rs.eof())
        return SinDatos(T("Aviso: No existen registros con los criterios seleccionados"), vbInformation,
                        T("Reporte Estadístico"));

    IniciaTrabajo(
        c.imp, encabezadoCheques(c, T("REPORTE DE SOLICITUDES DE CHEQUE POR ORDEN DE COMPRA"), opciones, 207,
                                 {T(" ORDEN  NUMERO NUMERO  --------------P R O V E E D O R------------- "
                                    "----------IMPORTES--------- ----------------------D A T O S   D E L   C H E Q U "
                                    "E---------------------") +
                                      Blancos(37),
                                  T(" COMPRA SOLIC. FACTURA CLAVE NOMBRE") + Blancos(36) + T("SOLICITADO") +
                                      Blancos(7) + T("PAGADO  NUMERO") + Blancos(7) + T("ENTREGA") + Blancos(5) +
                                      T("NO CUENTA_BANCO") + Blancos(15) + T("RECIBIO") + Blancos(19) + T("DIR.") +
                                      Blancos(6) + T("SUBDIR.") + Blancos(4) + T("C. COSTO ")}));

    // The widths add up to 207, the length passed for the rules, again counting `Campo(n)` as n
    // columns. The two amount fields start after column 69, which the total line relies on.
    const QString mascara = T(" ###### ###### ######  ") + Campo(44) + T("  #,###,##0.00 #,###,##0.00  ############ ") +
                            Campo(11) + T(" ") + Campo(29) + T(" ") + Campo(20) + Blancos(4) + T("#####") + Blancos(8) +
                            T("#####") + Blancos(7) + T("###### ");
    int registros = 0;
    // Each line's amount goes to one of these two sums, so together they give the total of all
    // printed lines.
    Decimal solicitado, pagado;
    return Recorre(
        c.imp, rs,
        [&](const db::Recordset& fila) {
            const QVariant folioCheque = fila.value(QStringLiteral("FolioCheque"));
            // Here the cheque's own number decides, not a stage: the query turns a missing one
            // into -1, which `sinNumero` recognises. The same flag then governs the amount column,
            // the cheque fields and the sum that grows.
            const bool cheque = !sinNumero(folioCheque);
            const QVariant importe = fila.value(QStringLiteral("IMPORTE"));
            const Decimal monto = sinNumero(importe) ? Decimal() : Num(importe);
            const QVariant factura = fila.value(QStringLiteral("NumFactura"));
            // The amount prints as requested or as paid, never as both: 500 without a cheque
            // prints 500.00 and 0.00, and with a cheque 0.00 and 500.00.
            c.imp.ImprimeUsing(mascara, fila.value(QStringLiteral("SMSC_FolioORC")),
                               fila.value(QStringLiteral("CSC_SolCheque")), sinNumero(factura) ? 0 : Num(factura),
                               proveedorCheque(fila), cheque ? Decimal() : monto, cheque ? monto : Decimal(),
                               cheque ? Num(folioCheque) : Decimal(),
                               cheque ? FechaRep(fila.value(QStringLiteral("FCheque"))) : QString(),
                               cheque ? NzTexto(fila.value(QStringLiteral("Banco"))) : QString(),
                               cheque ? NzTexto(fila.value(QStringLiteral("Recibio"))) : QString(),
                               fila.value(QStringLiteral("DYD_ClaveDire")), fila.value(QStringLiteral("SubDire")),
                               fila.value(QStringLiteral("DYD_ClaveDepa")));
            ++registros;
            (cheque ? pagado : solicitado) += monto;
        },
        [&] {
            c.imp.ImprimeLinea(QStringLiteral("  "));
            // 43 blanks, the 15 characters of the caption and 11 more blanks make 69, which puts
            // both totals under their columns.
            c.imp.ImprimeUsing(Blancos(43) + T("TOTAL IMPORTES:") + Blancos(11) + T("#,###,##0.00 #,###,##0.00"),
                               solicitado, pagado);
            c.imp.ImprimeLinea(QStringLiteral("  "));
            c.imp.ImprimeLinea(Blancos(3) + T("TOTAL DE REGISTROS: ") + QString::number(registros));
            c.imp.SaltoPagina();
        });
}

} // namespace detalle
} // namespace talvero::ReportesCompras
