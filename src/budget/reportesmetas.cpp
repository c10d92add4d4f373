/*
 * Builds and prints two reports over goals and activities: a plain listing, and a progress table
 * with the money spent on each row. Ejercidos reads the receipts and the order lines of the period
 * into two maps keyed by centre, goal and activity, then matches them in memory against the rows
 * that renglonesMetas gathers. Both printing functions follow one path: collect the rows, leave
 * with a message when there are none, start the job, and hand RecorreLista a row callback and a
 * closing callback. A row with activity 0 is a goal and already contains its activities' spending,
 * so the grand totals add goal rows alone.
 */
#include "budget/reportesmetas.h"

#include "core/platform/printer.h"
#include "core/servicios/menumodulo.h"
#include "purchasing/reportescompras_p.h"

#include <QHash>
#include <map>

namespace talvero::ReportesMetas {

using namespace ReportesCompras::detalle;
using ReportesCompras::Resultado;

namespace {

const QString kMargenMetas = QStringLiteral("   ");

// Every centre's goals and activities, or one centre's.
QList<std::pair<QString, Metas::Renglon>> renglonesMetas(db::Connection& cnn, const QString& centro)
{
    QList<std::pair<QString, Metas::Renglon>> l;
    QStringList centros;
    if (!centro.isEmpty()) {
        centros << centro;
    } else {
        // Without a centre the list of centres comes from the goals table itself, so a centre that
        // has no goals is not asked for.
        const db::Recordset rs =
            cnn.execute(QStringLiteral("SELECT DISTINCT MET_CCostos FROM PPT_Metas ORDER BY MET_CCostos"));
        for (const QVariantList& f : rs.rows())
            centros << MenuModulo::NzTexto(f.value(0));
    }
    // Metas::Lista returns rows for one centre, so each row is stored beside the centre it was
    // asked for; the reports and the spending match both need it.
    for (const QString& c : centros)
        for (const Metas::Renglon& r : Metas::Lista(cnn, c))
            l.append({c, r});
    return l;
}

using LlaveGasto = std::tuple<QString, int, int>; // centre, goal, activity

// The receipts' budget lines of the period, by centre, goal and activity.
std::map<LlaveGasto, Decimal> gastoRecibos(db::Connection& cnn, const QDate& desde, const QDate& hasta)
{
    std::map<LlaveGasto, Decimal> m;
    // The range is half open: it runs from midnight of the first day up to, not including,
    // midnight after the last. For 1 to 31 March the bounds are 1 March 00:00 and 1 April 00:00,
    // so a receipt committed at 18:30 on the 31st still counts.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT D.SPD_CCosto, D.SPD_Meta, D.SPD_Actividad, SUM(D.SPD_ImporteActual) FROM COM_CorviReciboSolicPagoD D "
            "INNER JOIN COM_CorviReciboSolicPago C ON C.SPA_Folio = D.SPA_Folio WHERE C.SPA_Estatus <> 'B' AND "
            "D.SPD_Meta <> 0 AND C.SPA_FechaComprometido >= ? AND C.SPA_FechaComprometido < ? "
            "GROUP BY D.SPD_CCosto, D.SPD_Meta, D.SPD_Actividad"),
        {QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
    // The centre goes through Metas::Centro before it becomes part of the key, so two groups that
    // SQL kept apart may meet on one key; += adds them where an assignment would keep only the
    // last.
    for (const QVariantList& f : rs.rows())
        m[{Metas::Centro(MenuModulo::NzTexto(f.value(0))), MenuModulo::NzLargo(f.value(1)),
           MenuModulo::NzLargo(f.value(2))}] += Num(f.value(3));
    return m;
}

// The orders' lines of the period shared among their requests' goal lines.
std::map<LlaveGasto, Decimal> gastoOrdenes(db::Connection& cnn, const QDate& desde, const QDate& hasta)
{
    // The joins repeat an order line, with its full ORDC_Total, once for each goal line it
    // matches, so that total must be shared out and not summed. The loop below needs the rows of
    // an order line to be adjacent, which the first two sort columns ensure; the other two fix
    // which goal line comes last and takes the remainder.
    const db::Recordset rs = cnn.execute(
        QStringLiteral(
            "SELECT D.SMSC_FolioORC, D.ORDC_Renglon, D.ORDC_Total, X.SMSD_CCostos, X.SMSD_Meta, X.SMSD_Actividad, "
            "X.SMSD_Cantidad FROM COM_OrdenCOMPRA C INNER JOIN COM_OrdenCOMPRAD D ON D.SMSC_FolioORC = C.SMSC_FolioORC "
            "INNER JOIN COM_SolicMaterialC S ON S.SMSC_FolioORC = C.SMSC_FolioORC "
            "INNER JOIN COM_SolicMaterialDxMetas X ON X.SMSC_Consecutivo = S.SMSC_Consecutivo AND "
            "X.PRD_Codigo = D.PRD_Codigo WHERE C.ORDC_EstatusC <> 'C' AND D.ORDC_EstatusD <> 'C' AND "
            "X.SMSD_Meta <> 0 AND C.ORDC_FechaELAB >= ? AND C.ORDC_FechaELAB < ? "
            "ORDER BY D.SMSC_FolioORC, D.ORDC_Renglon, S.SMSC_Consecutivo, X.SMSD_Renglon"),
        {QDateTime(desde, QTime(0, 0)), QDateTime(hasta.addDays(1), QTime(0, 0))});
    // A goal line's claim on an order line: the key to charge and the quantity that weighs its
    // share.
    struct Parte {
        LlaveGasto llave;
        Decimal cantidad;
    };
    std::map<LlaveGasto, Decimal> m;
    const QList<QVariantList>& filas = rs.rows();
    for (int i = 0; i < filas.size();) {
        // The goal lines of one order line.
        const auto linea = [&](int k) {
            return std::make_pair(MenuModulo::NzLargo(filas.at(k).value(0)), MenuModulo::NzLargo(filas.at(k).value(1)));
        };
        // The joined rows of an order line carry the same total, so the first one is enough.
        const Decimal total = Num(filas.at(i).value(2));
        QList<Parte> partes;
        Decimal cantidades;
        int j = i;
        // Runs to the first row of another order line. Row i matches itself, so there is at least
        // one part and j ends beyond i, which keeps the outer loop moving.
        for (; j < filas.size() && linea(j) == linea(i); ++j) {
            const QVariantList& f = filas.at(j);
            partes.append({{Metas::Centro(MenuModulo::NzTexto(f.value(3))), MenuModulo::NzLargo(f.value(4)),
                            MenuModulo::NzLargo(f.value(5))},
                           Num(f.value(6))});
            cantidades += Num(f.value(6));
        }
        // Keeps what has been handed out so far, so the last part can take the rest. A total of
        // 100.00 over quantities 1, 1 and 1 gives 33.33, 33.33 and 100.00 - 66.66 = 33.34.
        Decimal repartido;
        for (int k = 0; k < partes.size(); ++k) {
            const bool ultima = k == partes.size() - 1;
            // When the quantities add up to zero there is nothing to divide by: the parts before
            // the last get zero and the last one receives the whole total.
            const Decimal parte =
                ultima ? total - repartido
                       : (cantidades.isZero() ? Decimal() : (total * partes.at(k).cantidad / cantidades).rounded(2));
            repartido += parte;
            // Adds instead of assigning, because several order lines, or several goal lines of one
            // order line, can charge the same key.
            m[partes.at(k).llave] += parte;
        }
        i = j;
    }
    return m;
}

QString centroDeFiltros(const ReportesCompras::Filtros& f)
{
    // Uses the same conversion as the keys of the spending maps, so a typed centre can be matched
    // to them by plain equality.
    return Metas::Centro(f.texto(QStringLiteral("txtCCostos")));
}

Resultado sinMetas(const char* titulo)
{
    return SinDatos(QString::fromUtf8(kSinRegistros), vbInformation, QString::fromUtf8(titulo));
}

} // namespace

QList<Ejercido> Ejercidos(db::Connection& cnn, const QString& centro, const QDate& desde, const QDate& hasta)
{
    // Both maps are filled before the rows are walked, so the two spending queries run once
    // however many goals there are.
    const std::map<LlaveGasto, Decimal> recibos = gastoRecibos(cnn, desde, hasta);
    const std::map<LlaveGasto, Decimal> ordenes = gastoOrdenes(cnn, desde, hasta);
    // A goal row accepts any activity of its goal, 0 included; an activity row accepts only its
    // own. With 100 on activity 1, 50 on activity 2 and 25 on activity 0, the goal shows 175 and
    // activity 1 shows 100.
    const auto suma = [](const std::map<LlaveGasto, Decimal>& m, const QString& c, const Metas::Renglon& r) {
        Decimal s;
        for (const auto& [llave, importe] : m)
            if (std::get<0>(llave) == c && std::get<1>(llave) == r.meta &&
                (r.actividad == 0 || std::get<2>(llave) == r.actividad))
                s += importe;
        return s;
    };
    QList<Ejercido> l;
    // The goal rows drive the result: a row without spending still appears with zeros, while
    // spending whose centre and goal match no row is left out.
    for (const auto& [c, r] : renglonesMetas(cnn, centro))
        l.append({c, r, suma(recibos, c, r), suma(ordenes, c, r)});
    return l;
}

Resultado ImprimeMetas(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    const QList<std::pair<QString, Metas::Renglon>> renglones = renglonesMetas(cnn, centroDeFiltros(f));
    if (renglones.isEmpty()) return sinMetas(kTituloMetas);
    const QString m = kMargenMetas;
    Encabezado e;
    e.titulo = QStringLiteral("REPORTE DE METAS Y ACTIVIDADES");
    e.alineacion = 0;
    e.ahora = f.ahora;
    // The headings follow the widths of the masks below: 20 characters up to the description, 84
    // for it and 30 for the unit, 134 in all, which is also the length of the rule. A change to
    // one width has to be made in all three places.
    e.lineas << QStringLiteral(" ")
             << m + QStringLiteral("C.C.    Meta  Act.  Descripción") + Blancos(73) +
                    QStringLiteral("Unidad de medida") + Blancos(14)
             << m + QString(134, u'=');
    IniciaTrabajo(imp, e);
    const QString mascara = m + Campo(6) + QStringLiteral("  ####  ####  ") + Campo(84) + Campo(30);
    // Eight blanks take the place of the activity column and its gaps, so a goal prints no
    // activity number and its description stays in line with the others.
    const QString mascaraMeta = m + Campo(6) + QStringLiteral("  ####") + Blancos(8) + Campo(84) + Campo(30);
    // Both callbacks capture these counters by reference: the rows raise them and the closing
    // lines print them.
    int metas = 0, actividades = 0;
    return RecorreLista(
        imp, int(renglones.size()),
        [&](int i) {
            const auto& [centro, r] = renglones.at(i);
            if (r.actividad == 0) {
                // A blank line separates each goal from the block before it; the first row has
                // none to separate.
                if (i > 0) imp.ImprimeLinea(QStringLiteral(" "));
                imp.Atributo(11);
                imp.ImprimeUsing(mascaraMeta, centro, r.meta, r.descripcion, QString());
                imp.Atributo(12);
                ++metas;
            } else {
                imp.ImprimeUsing(mascara, QString(), r.meta, r.actividad, r.descripcion, r.unidad);
                ++actividades;
            }
        },
        [&] {
            imp.ImprimeLinea(QStringLiteral(" "));
            imp.ImprimeLinea(
                m + QStringLiteral("TOTAL DE METAS: %1    TOTAL DE ACTIVIDADES: %2").arg(metas).arg(actividades));
        });
}

Resultado ImprimeAvance(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    QDate desde, hasta;
    ReportesCompras::Rango(ReportesCompras::RangoFechas::Desde1900, f.fechaIni, f.fechaFin, f.hoy(), desde, hasta);
    // Checked before anything is read or printed. The refusal names the end-date box in f.foco for
    // the window to use.
    if (hasta < desde) {
        MsgBox(QStringLiteral("La fecha final no puede ser anterior a la inicial. Verifique..."), vbInformation,
               QString::fromUtf8(kTituloAvance));
        f.foco = QStringLiteral("txtFechaFIN");
        return Resultado::Rechazado;
    }
    const QList<Ejercido> renglones = Ejercidos(cnn, centroDeFiltros(f), desde, hasta);
    if (renglones.isEmpty()) return sinMetas(kTituloAvance);
    const QString m = kMargenMetas;
    Encabezado e =
        EncabezadoPeriodo({cnn, f, imp}, QStringLiteral("REPORTE DE AVANCE DE METAS Y ACTIVIDADES del "), desde, hasta);
    e.alineacion = 0;
    e.lineas << QStringLiteral(" ")
             << m + QStringLiteral("C.C.  Meta  Act.  ") + QStringLiteral("Descripción").leftJustified(32) +
                    QStringLiteral("1er.Trim").rightJustified(9) + QStringLiteral("2o.Trim").rightJustified(9) +
                    QStringLiteral("3er.Trim").rightJustified(9) + QStringLiteral("4o.Trim").rightJustified(9) +
                    Blancos(2) + QStringLiteral("Rec.oficiales").rightJustified(12) + Blancos(2) +
                    QStringLiteral("Ord.compra").rightJustified(12) + Blancos(2) +
                    QStringLiteral("Total").rightJustified(12)
             << m + QString(128, u'=');
    IniciaTrabajo(imp, e);
    const QString n = QStringLiteral("#,###,##0.00");
    const QString avance = QStringLiteral(" ####0.00");
    // The amounts start at column 88 after the margin: 18 for the keys, 32 for the description,
    // four quarters of 9 and a gap of 2. The closing lines are laid out from the same 88.
    const QString mascara = m + Campo(4) + QStringLiteral("  ####  ####  ") + Campo(32) + avance + avance + avance +
                            avance + Blancos(2) + n + Blancos(2) + n + Blancos(2) + n;
    Decimal recibos, ordenes;
    return RecorreLista(
        imp, int(renglones.size()),
        [&](int i) {
            const Ejercido& x = renglones.at(i);
            const Metas::Renglon& r = x.renglon;
            const bool meta = r.actividad == 0;
            // Only goal rows feed the grand totals. Adding the activity rows too would count their
            // spending twice, since the goal's figure already holds it.
            if (meta) {
                if (i > 0) imp.ImprimeLinea(QStringLiteral(" "));
                imp.Atributo(11);
                recibos += x.recibos;
                ordenes += x.ordenes;
            }
            // The activity is passed as text so that a goal can leave it blank under the same
            // mask; the centre is printed on goal rows alone.
            imp.ImprimeUsing(mascara, meta ? x.centro : QString(), r.meta,
                             meta ? QString() : QString::number(r.actividad), r.descripcion, r.avance[0], r.avance[1],
                             r.avance[2], r.avance[3], x.recibos, x.ordenes, x.recibos + x.ordenes);
            if (meta) imp.Atributo(12);
        },
        [&] {
            imp.ImprimeLinea(m + Blancos(88) + QString(40, u'-'));
            imp.Atributo(11);
            // 71 blanks, the 13 letters of the label and 4 blanks make the 88 that puts the totals
            // under their columns.
            imp.ImprimeUsing(m + Blancos(71) + QStringLiteral("TOTAL GENERAL") + Blancos(4) + n + Blancos(2) + n +
                                 Blancos(2) + n,
                             recibos, ordenes, recibos + ordenes);
            imp.Atributo(12);
        });
}

} // namespace talvero::ReportesMetas
