// The official receipts report: its checks, its statement with bound values, and its print.
#include "payables/reporterecibos.h"

#include "core/db/connection.h"
#include "core/documento/localizar_busqueda.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_fechas.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/servicios/sql_rangos.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QDateTime>

namespace talvero::ReporteRecibos {

using MenuModulo::NzDecimal;
using MenuModulo::NzTexto;

namespace {

// Where segment i starts in a formatted code (segments joined by one blank), from 1.
int InicioSegmento(const QList<int>& niveles, int i)
{
    // Each earlier segment adds its width plus the blank after it. With widths 4, 3, 2 the
    // segments start at 1, 6 (1 + 4 + 1) and 10 (6 + 3 + 1). A level past the end of the list
    // counts as width 0.
    int inicio = 1;
    for (int k = 0; k < i; ++k)
        inicio += niveles.value(k) + 1;
    return inicio;
}

// Cuts one segment out of a code column in SQL, so each segment box filters on its own. With
// widths 4, 3, 2 segment 1 gives SUBSTR(column, 6, 3). The column name goes in as text, so pass
// only names fixed in the code, as Condicion does.
QString ColumnaSegmento(const QString& columna, const QList<int>& niveles, int i)
{
    return QStringLiteral("SUBSTR(%1, %2, %3)").arg(columna).arg(InicioSegmento(niveles, i)).arg(niveles.value(i));
}

// Reads 01/01/1900 and anything earlier as no date, because the comparison is strict. Callers get
// an invalid QDate then and must test it before formatting.
QDate FechaRO(const QVariant& v)
{
    const QDateTime d = MenuModulo::NzFecha(v);
    return d.isValid() && d.date() > QDate(1900, 1, 1) ? d.date() : QDate();
}

// A receipt without a date prints one blank, so the mask still receives a value for that field.
QString TextoFechaRO(const QVariant& v)
{
    const QDate d = FechaRO(v);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral(" ");
}

// The receipts' conditions, each value bound: the states, the dates, the segments' and folios'
// lists, the type and the payee.
QString Condicion(const Filtro& f, QVariantList& valores)
{
    // The placeholders are positional, so each term's text and its values must be appended in the
    // same step. A term moved without its values would bind every later value to the wrong column.
    QString condicion;
    const auto agrega = [&](const QString& termino, const QVariantList& v = {}) {
        condicion += QStringLiteral(" AND ") + termino;
        valores += v;
    };
    // At least one state must be chosen, or the statement would hold an empty IN list.
    // RevisaFiltro refuses that case and has to run first. The states are literals of this code,
    // so they need no binding.
    QStringList estados;
    if (f.comprometidos) estados << QStringLiteral("''");
    if (f.ejercidos) estados << QStringLiteral("'A'");
    if (f.cancelados) estados << QStringLiteral("'B'");
    agrega(QStringLiteral("TRIM(C.SPA_Estatus) IN (%1)").arg(estados.join(QStringLiteral(", "))));
    // BETWEEN takes both ends. The upper end is set to 23:59:59 so that receipts committed during
    // the last day are counted, not just those stamped at midnight.
    agrega(QStringLiteral("C.SPA_FechaComprometido BETWEEN ? AND ?"),
           {QDateTime(f.desde, QTime(0, 0)), QDateTime(f.hasta, QTime(23, 59, 59))});
    // A blank list means no restriction. The condition built from a list is put in parentheses so
    // that it joins the other terms as a unit, and an empty one is dropped so that no " AND ()"
    // reaches the statement.
    const auto rangos = [&](const QString& columna, const QString& lista, bool comillas) {
        if (lista.trimmed().isEmpty()) return;
        QString c;
        SQL::CondicionRangos(c, valores, columna, lista, comillas);
        if (!c.isEmpty()) condicion += QStringLiteral(" AND (") + c + u')';
    };
    // Stops at the shorter of the two lists, so a box beyond the configured account levels adds
    // nothing.
    for (int i = 0; i < f.cuentas.size() && i < gNivelesCuenta.size(); ++i)
        rangos(ColumnaSegmento(QStringLiteral("D.SPD_Cuenta"), gNivelesCuenta, i), f.cuentas.at(i), true);
    // When the parameter says only the account is validated, the cost-centre lists are left out of
    // the query, although RevisaFiltro still checks them.
    if (!Parametros.EMP_PttosValidarSoloCuenta)
        for (int i = 0; i < f.ccostos.size() && i < gNivelesCCosto.size(); ++i)
            rangos(ColumnaSegmento(QStringLiteral("D.SPD_CCosto"), gNivelesCCosto, i), f.ccostos.at(i), true);
    rangos(QStringLiteral("C.SPA_Folio"), f.folios, false);
    // kTodos is a marker of the type list and not a stored type, so it must add no condition.
    if (f.tipo != kTodos) agrega(QStringLiteral("C.SPA_Tipo = ?"), {f.tipo});
    // The column is upper-cased for the comparison, so the pattern has to be in upper case to
    // match. The ESCAPE clause makes the backslash the character that turns a percent sign or
    // underscore into plain text.
    if (!f.beneficiario.trimmed().isEmpty())
        agrega(QStringLiteral("UPPER(C.SPA_Beneficiario) LIKE ? ESCAPE '\\'"),
               {PatronContiene(f.beneficiario.trimmed())});
    return condicion;
}

// The report's rows in print order, a receipt a row or, with its lines, a line a row. An
// exercised receipt is listed only with its journal entry's number.
QList<QVariantList> LeeRecibos(db::Connection& cnn, const Filtro& f)
{
    QVariantList valores;
    const QString condicion = Condicion(f, valores);
    // Imprime works out the same condition to decide whether to walk the budget lines. Both must
    // agree, since columns 11 to 17 exist only when it is true.
    const bool conLineas = f.detalle || f.soporte;
    // The printing functions read these columns by position, 0 to 10 here and 11 to 17 for the
    // budget lines. Inserting or reordering one means changing every r.at and l.at below, and the
    // state and entry number read in this function.
    const QString columnas = QStringLiteral(
        "C.SPA_Estatus, C.SPA_Folio, C.SPA_Referencia, C.SPA_FechaComprometido, C.SPA_UnidadResp, C.SPA_Concepto, "
        "C.SPA_FechaEjercido, C.SPA_TipoPol, C.SPA_Poliza, C.SPA_Nombre, C.SPA_Beneficiario");
    // The summary joins the budget lines too, because the segment conditions refer to them, and so
    // a receipt without lines is in none of the layouts. The fixed folio condition gives the " AND
    // ..." terms a WHERE to follow.
    const QString desde = QStringLiteral(" FROM COM_CorviReciboSolicPagoD D INNER JOIN COM_CorviReciboSolicPago C ON "
                                         "C.SPA_Folio = D.SPA_Folio WHERE C.SPA_Folio > 0") +
                          condicion;
    // Without lines, GROUP BY over the selected columns folds a receipt's joined rows into one, so
    // three budget lines still give one entry. Both orders put state and folio first: Imprime
    // opens a heading when the state changes, and ImprimeLineas takes consecutive rows of one
    // folio as one receipt.
    const QString sql =
        conLineas
            ? QStringLiteral("SELECT ") + columnas +
                  QStringLiteral(
                      ", D.SPD_Cuenta, D.SPD_CCosto, D.SPD_AsignadoAnual, D.SPD_Ejercido, D.SPD_Comprometido, "
                      "D.SPD_ImporteActual, D.SPD_Saldo") +
                  desde + QStringLiteral(" ORDER BY C.SPA_Estatus, C.SPA_Folio, C.SPA_FechaComprometido, D.SPD_Id")
            : QStringLiteral("SELECT ") + columnas + desde + QStringLiteral(" GROUP BY ") + columnas +
                  QStringLiteral(" ORDER BY C.SPA_Estatus, C.SPA_Folio, C.SPA_FechaComprometido");
    db::Recordset rs = cnn.execute(sql, valores);
    QList<QVariantList> filas;
    const int cols = rs.fieldCount();
    for (; !rs.eof(); rs.moveNext()) {
        const QString estado = NzTexto(rs.value(0)).trimmed();
        // The entry number is stored as text, so it is converted and tested here, not in the
        // statement. All rows of a receipt carry the same number, so its lines are dropped
        // together. If every row goes, Imprime reports that nothing was found.
        if (estado == u"A" && MenuModulo::ValLargo(NzTexto(rs.value(8)).trimmed()) <= 0) continue;
        QVariantList v;
        for (int c = 0; c < cols; ++c)
            v << rs.value(c);
        filas << v;
    }
    return filas;
}

// Headings, masks and rulers all start with these three blanks, so changing the margin here moves
// the whole page together.
const QString kMargen(3, u' ');

// The job's start and the page heading of the layout chosen.
void IniciaImpresion(PrinterControl& p, const Filtro& f)
{
    const QString& m = kMargen;
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(Titulo(f), 2);
    const QDate hoy = f.ahora.date();
    // Day and month are formatted apart because the day is padded to two digits (5 gives 05) and
    // the month comes as text from Mes2Letra. Date and hour both come from f.ahora, so the two
    // lines show the same moment.
    p.AgregaEncabezado(rGenerales::DiaSemana(hoy).toUpper() + QStringLiteral("-%1/%2/%3")
                                                                  .arg(hoy.day(), 2, 10, QChar(u'0'))
                                                                  .arg(rGenerales::Mes2Letra(hoy.month(), 1))
                                                                  .arg(hoy.year()),
                       1);
    p.AgregaEncabezado(f.ahora.time().toString(QStringLiteral("hh:mm:ss")), 1);
    p.AgregaEncabezado(QStringLiteral(" "));
    // The support list has its own heading, with a single amount column and a ruler of 133 instead
    // of 134, and returns before the shared headings below.
    if (f.soporte) {
        p.AgregaEncabezado(
            m +
            QStringLiteral("Folio /Referencia Fecha/Comp.    Unidad/Dep                             Concepto          "
                           "                                           "));
        p.AgregaEncabezado(
            m +
            QStringLiteral("                                 Nombre                                 Beneficiario      "
                           "                                           "));
        p.AgregaEncabezado(
            m +
            QStringLiteral("                 Cuenta                    C. Costo                                      "
                           "                  Importe                   "));
        p.AgregaEncabezado(m + QString(133, u'='));
        return;
    }
    p.AgregaEncabezado(
        m + QStringLiteral("Folio /Referencia Fecha/Comp.    Unidad/Dep                             Concepto          "
                           "             Fecha/Ejer.       T - Poliza  "));
    p.AgregaEncabezado(
        m + QStringLiteral("                                 Nombre                                 Beneficiario      "
                           "                                            "));
    // Summary and detail share the two receipt lines; the budget column titles appear only when
    // budget lines are printed.
    if (f.detalle)
        p.AgregaEncabezado(
            m + QStringLiteral("                Cuenta                   C. Costo            Asignado       Ejercido "
                               "  Comprometido        Importe          Saldo     "));
    p.AgregaEncabezado(m + QString(134, u'='));
}

// The masks of the layout chosen.
struct Mascaras {
    // All but regla are ImprimeUsing masks, where runs of # take numbers and backslash pairs take
    // text. regla is finished text for ImprimeLinea.
    QString recibo, nombre, linea, regla, total;
};

Mascaras MascarasDe(const Filtro& f)
{
    const QString& m = kMargen;
    Mascaras k;
    // The support mask has six fields. The other has eight, the last two being the entry's type
    // and number. ImprimeRecibo passes its arguments in this order and count, so change both
    // together.
    k.recibo =
        m + (f.soporte ? QStringLiteral("###### \\         \\\\           \\  \\                       \\ \\           "
                                        "                              \\ \\            \\                ")
                       : QStringLiteral("###### \\         \\\\           \\  \\                       \\ \\           "
                                        "                              \\ \\            \\   \\ \\-######## "));
    k.nombre =
        m + QStringLiteral("                                 \\                                     \\\\          "
                           "                                                \\  ");
    // Three fields for the support list (account, cost centre, amount) and seven for the detail
    // (account, cost centre, five amounts), matching the two calls in ImprimeLineas.
    k.linea =
        m + (f.soporte
                 ? QStringLiteral(
                       "                \\                         \\\\              \\                             "
                       "               ###,###,##0.00                ")
                 : QStringLiteral(
                       "               \\                       \\ \\              \\ ###,###,##0.00 ###,###,##0.00 "
                       "###,###,##0.00 ###,###,##0.00 ###,###,##0.00  "));
    // The 14 hyphens are as wide as the amount mask ###,###,##0.00; the indent depends on the
    // layout because the two line masks differ.
    k.regla = m + QString(f.soporte ? 103 : 105, u' ') + QString(14, u'-');
    k.total =
        m + QStringLiteral("                                                         \\                           "
                           "                \\ ###,###,##0.00");
    return k;
}

// The heading of a state's receipts.
void ImprimeEstado(PrinterControl& p, const QString& estado)
{
    p.SaltaLineas(1);
    p.Atributo(11);
    // Whatever is neither A nor B is headed as committed. The state condition of the query lets
    // only a blank state reach that branch.
    p.ImprimeLinea(kMargen + (estado == u"A"   ? QStringLiteral("EJERCIDOS")
                              : estado == u"B" ? QStringLiteral("CANCELADOS")
                                               : QStringLiteral("COMPROMETIDOS")));
    p.Atributo(12);
    p.SaltaLineas(1);
}

// A receipt's two lines: its folio, reference, dates, unit and concept (with its entry out of the
// support list), then its name and payee.
void ImprimeRecibo(PrinterControl& p, const Mascaras& k, const Filtro& f, const QVariantList& r)
{
    const qint64 folio = MenuModulo::NzLargo(r.at(1));
    const QString fecha = TextoFechaRO(r.at(3));
    // The two calls differ only in the entry's type and number, which the support mask has no
    // fields for.
    if (f.soporte)
        p.ImprimeUsing(k.recibo, folio, NzTexto(r.at(2)).trimmed(), fecha, NzTexto(r.at(4)).trimmed(),
                       NzTexto(r.at(5)).trimmed(), TextoFechaRO(r.at(6)));
    else
        p.ImprimeUsing(k.recibo, folio, NzTexto(r.at(2)).trimmed(), fecha, NzTexto(r.at(4)).trimmed(),
                       NzTexto(r.at(5)).trimmed(), TextoFechaRO(r.at(6)), NzTexto(r.at(7)).trimmed(),
                       MenuModulo::ValLargo(NzTexto(r.at(8)).trimmed()));
    p.ImprimeUsing(k.nombre, NzTexto(r.at(9)).trimmed(), NzTexto(r.at(10)).trimmed());
}

// The budget lines of the receipt whose first row is `i`, with their total under two or more;
// `i` moves past them. Answers the receipt's total.
Decimal ImprimeLineas(PrinterControl& p, const Mascaras& k, const Filtro& f, const QList<QVariantList>& filas, int& i)
{
    // Takes the run of consecutive rows with this folio. With folios 7, 7, 9 and i at 0 it prints
    // two lines and leaves i at 2. The first row always matches itself, so i moves at least one
    // row, which the loop in Imprime relies on to end.
    const qint64 folio = MenuModulo::NzLargo(filas.at(i).at(1));
    Decimal total;
    int lineas = 0;
    for (; i < filas.size() && MenuModulo::NzLargo(filas.at(i).at(1)) == folio; ++i, ++lineas) {
        const QVariantList& l = filas.at(i);
        // Column 16, SPD_ImporteActual, is the only amount added up; the other amounts of the
        // detail are printed but not totalled.
        const Decimal importe = NzDecimal(l.at(16));
        total += importe;
        if (f.soporte)
            p.ImprimeUsing(k.linea, NzTexto(l.at(11)).trimmed(), NzTexto(l.at(12)).trimmed(), importe);
        else
            p.ImprimeUsing(k.linea, NzTexto(l.at(11)).trimmed(), NzTexto(l.at(12)).trimmed(), NzDecimal(l.at(13)),
                           NzDecimal(l.at(14)), NzDecimal(l.at(15)), importe, NzDecimal(l.at(17)));
    }
    // A receipt with one line would only repeat its amount, so no total is printed, but the amount
    // is still returned for the general total.
    if (lineas > 1) {
        p.ImprimeLinea(k.regla);
        p.ImprimeUsing(k.total, QStringLiteral(" Total Recibo "), total);
    }
    return total;
}

} // namespace

// Changes the filter in place and stops at the first refusal. The dates are corrected before the
// lists are looked at, so they stay corrected even when a list is refused, while lists after the
// refused one are left as typed.
std::optional<Rechazo> RevisaFiltro(Filtro& f)
{
    if (!f.comprometidos && !f.ejercidos && !f.cancelados)
        return Rechazo{QStringLiteral("Debe de seleccionar al menos un ESTADO de Recibos Oficiales , Verifique..."),
                       QStringLiteral("ERROR"), Campo::Estado};
    const QDate base(1900, 1, 1);
    if (!f.desde.isValid() || f.desde < base) f.desde = base;
    if (!f.hasta.isValid() || f.hasta < base) f.hasta = QDate::currentDate();
    // A list of only commas and hyphens names no value: refused, naming the list, rather than
    // read as a list of zeros or of empty codes.
    const auto lista = [](QString& texto, bool comillas) {
        // A blank list is accepted as no restriction and cleared, so that blanks alone never count
        // as a value.
        if (texto.trimmed().isEmpty()) {
            texto.clear();
            return true;
        }
        if (SQL::ListaSinValores(texto)) return false;
        QString condicion;
        QVariantList valores;
        // Only the normalised text and whether a condition came out are used. The condition and
        // its values are discarded, and the column name X never reaches the database; Condicion
        // builds the real one later.
        texto = SQL::CondicionRangos(condicion, valores, QStringLiteral("X"), texto, comillas);
        return !condicion.isEmpty();
    };
    const auto sinValor = [](const QString& campo) {
        return QStringLiteral("La lista ") + campo + QStringLiteral(" no indica ningún valor, Verifique...");
    };
    // The message counts segments from 1 and indice from 0. A bad list in the second box is
    // reported as "nivel 2" with indice 1, so the caller can find the box.
    for (int i = 0; i < f.cuentas.size(); ++i)
        if (!lista(f.cuentas[i], true))
            return Rechazo{sinValor(QStringLiteral("del nivel %1 de la CUENTA").arg(i + 1)), QString(), Campo::Cuenta,
                           i};
    for (int i = 0; i < f.ccostos.size(); ++i)
        if (!lista(f.ccostos[i], true))
            return Rechazo{sinValor(QStringLiteral("del nivel %1 del CENTRO DE COSTO").arg(i + 1)), QString(),
                           Campo::CCosto, i};
    if (!lista(f.folios, false)) return Rechazo{sinValor(QStringLiteral("de FOLIOS")), QString(), Campo::Folios};
    return std::nullopt;
}

QString Titulo(const Filtro& f)
{
    return QStringLiteral(" REPORTE DE RECIBOS OFICIALES del ") + GLOBALES::PeriodoEnLetra(f.desde, f.hasta);
}

bool Imprime(db::Connection& cnn, const Filtro& f)
{
    // The rows are read before the print job is started, so a search without results ends in a
    // message and opens no job.
    const QList<QVariantList> filas = LeeRecibos(cnn, f);
    if (filas.isEmpty()) {
        MsgBox(QStringLiteral("No se encontraron RECIBOS OFICIALES con esos criterios, Verifique..."), vbCritical,
               QStringLiteral(" No hay Registros "));
        return false;
    }
    PrinterControl& p = sPrinter();
    IniciaImpresion(p, f);
    const Mascaras k = MascarasDe(f);
    const bool conLineas = f.detalle || f.soporte;
    Decimal general;
    QString estadoAnterior;
    // The loop has no increment of its own: the summary advances one row, and ImprimeLineas
    // advances past all rows of the receipt.
    for (int i = 0; i < filas.size();) {
        const QVariantList& r = filas.at(i);
        const QString estado = NzTexto(r.at(0)).trimmed();
        // The test for the first row is needed because a committed receipt's state is blank and
        // equals the initial estadoAnterior; without it the COMPROMETIDOS heading would be
        // missing.
        if (i == 0 || estado != estadoAnterior) {
            ImprimeEstado(p, estado);
            estadoAnterior = estado;
        }
        ImprimeRecibo(p, k, f, r);
        if (!conLineas) {
            ++i;
            continue;
        }
        // Adds the receipts of every state listed, cancelled ones included when they were chosen.
        general += ImprimeLineas(p, k, f, filas, i);
        p.SaltaLineas(1);
    }
    // The summary's query selects no amounts, so it closes without a general total.
    if (conLineas) {
        p.ImprimeLinea(k.regla);
        p.ImprimeUsing(k.total, QStringLiteral(" Total General "), general);
        p.SaltaLineas(1);
    }
    p.FinReporte();
    return true;
}

} // namespace talvero::ReporteRecibos
