// The budget reports per account and cost centre (reportespresupuesto.h): the committed and
// exercised report, the available budget and the requisitions per account, all three one table
// of amount columns per account and cost centre printed by one routine.
#include "budget/reportespresupuesto.h"

#include "accounting/presupuesto.h"
#include "budget/reportespresupuesto_p.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "purchasing/reportescompras_p.h"

#include <QMap>

namespace talvero::ReportesPresupuesto {

using namespace ReportesCompras::detalle;
using ReportesCompras::Resultado;

namespace detalle {

// Shared by the headings, the row mask and the total lines, which must all start at the same place
// to stay aligned.
const QString kMargen = QStringLiteral("   ");

// The mask is 14 places wide, the width ImprimeTabla gives to each amount's heading and dashes; a
// wider mask means changing those as well.
QString Numero()
{
    return QStringLiteral("###,###,##0.00");
}

// The values are added to `valores` in the order of the conditions, account before centre, so the
// text must go after every placeholder already bound. A result that is not empty starts with AND,
// so the query needs a WHERE before it.
QString FiltroCuentas(QVariantList& valores, const QString& columnaCuenta, const QString& columnaCCosto,
                      const QStringList& cuentas, const QStringList& ccostos)
{
    QStringList partes;
    const QString porCuenta = ReportesCompras::CondicionSegmentos(valores, columnaCuenta, cuentas, gNivelesCuenta);
    if (!porCuenta.isEmpty()) partes << porCuenta;
    const QString porCCosto = ReportesCompras::CondicionSegmentos(valores, columnaCCosto, ccostos, gNivelesCCosto);
    if (!porCCosto.isEmpty()) partes << porCCosto;
    return partes.isEmpty() ? QString() : QStringLiteral(" AND ") + partes.join(QStringLiteral(" AND "));
}

// Raises the permanent flag for as long as the object lives and remembers the value it found, so
// that an object made inside another one's life leaves the flag as it was.
ContableAbierta::ContableAbierta()
{
    ModContabilidad::AbreConexionContable();
    permanente_ = gConexionContablePermanente;
    gConexionContablePermanente = true;
}

ContableAbierta::~ContableAbierta()
{
    // The flag gets its earlier value back before the close is asked for, so the close runs under
    // the setting that held before this object existed.
    gConexionContablePermanente = permanente_;
    ModContabilidad::CierraConexionContable();
}

// Prints headings, one line per row and a grand total. Amounts are matched to headings by position
// only, so `columnas` and each row's `importes` must follow the same order. The callers turn away
// an empty list before coming here.
Resultado ImprimeTabla(PrinterControl& imp, const ReportesCompras::Filtros& f, const QString& titulo,
                       const QDate& desde, const QDate& hasta, const QStringList& columnas,
                       const QList<FilaCuenta>& filas)
{
    Encabezado e;
    e.titulo = titulo;
    e.desde = desde;
    e.hasta = hasta;
    e.ahora = f.ahora;
    // The account, centre and name take 70 places after the margin; each amount 2 + 14 more.
    QString cabeza = kMargen + QStringLiteral("Cuenta           C.Costo      Nombre").leftJustified(70, u' ');
    // The rule covers the 70 places and 16 more per amount: with three columns, 70 + 48 = 118
    // after the margin.
    QString regla = kMargen + QString(70, u'=');
    for (const QString& c : columnas) {
        cabeza += Blancos(2) + c.rightJustified(14, u' ');
        regla += QString(16, u'=');
    }
    e.lineas << QStringLiteral(" ") << cabeza << regla;
    IniciaTrabajo(imp, e);

    // The fields and the blanks between them add up to the 70 places of the heading: 16 + 1 + 12 +
    // 1 + 40. The centre thus starts at place 17 and the name at place 30, counted from 0, where
    // their titles stand.
    QString mascara = kMargen + Campo(16) + u' ' + Campo(12) + u' ' + Campo(40);
    for (int i = 0; i < columnas.size(); ++i)
        mascara += Blancos(2) + Numero();
    QList<Decimal> totales(columnas.size());
    // Without an open accounting connection the names are left blank and the amounts are still
    // printed.
    const bool conNombres = gCnnContable.isOpen();
    return RecorreLista(
        imp, int(filas.size()),
        [&](int i) {
            const FilaCuenta& fila = filas.at(i);
            PrintValues valores{
                PrintValue(fila.cuenta), PrintValue(fila.ccosto),
                PrintValue(conNombres ? ModContabilidad::NombreCuentaEnConexion(fila.cuenta) : QString())};
            for (int k = 0; k < columnas.size(); ++k) {
                // QList::value gives a default amount when a row has fewer amounts than there are
                // columns, where at() would go out of range.
                valores.append(PrintValue(fila.importes.value(k)));
                // The totals grow as the rows are printed, so the closing function below depends
                // on the rows having been gone through first.
                totales[k] += fila.importes.value(k);
            }
            imp.ImprimeUsingValores(mascara, valores);
        },
        [&] {
            QString rayas = kMargen + Blancos(70);
            // 57 blanks and a field of 13, the length of "TOTAL GENERAL", fill the same 70 places,
            // so the totals fall under their columns.
            QString pie = kMargen + Blancos(57) + Campo(13);
            PrintValues valores{PrintValue(T("TOTAL GENERAL"))};
            for (int k = 0; k < columnas.size(); ++k) {
                rayas += Blancos(2) + QString(14, u'-');
                pie += Blancos(2) + Numero();
                valores.append(PrintValue(totales.at(k)));
            }
            imp.ImprimeLinea(rayas);
            imp.Atributo(11);
            imp.ImprimeUsingValores(pie, valores);
            imp.Atributo(12);
        });
}

// Fills `desde` and `hasta` from the filters. When the end comes before the start it tells the
// user, names the box to return to in `f.foco` and returns false; equal dates pass as a range of
// one day.
bool LeeRango(ReportesCompras::Filtros& f, QDate& desde, QDate& hasta, const QString& titulo)
{
    ReportesCompras::Rango(ReportesCompras::RangoFechas::Desde1900, f.fechaIni, f.fechaFin, f.hoy(), desde, hasta);
    if (desde > hasta) {
        MsgBox(QStringLiteral("La Fecha Final no puede ser menor que la fecha inicial"), vbInformation, titulo);
        f.foco = QStringLiteral("txtFechaFIN");
        return false;
    }
    return true;
}

Resultado SinRenglones(const QString& titulo)
{
    return SinDatos(QString::fromUtf8(kSinInformacion), vbInformation, titulo);
}

} // namespace detalle

using namespace detalle;

namespace {

// The rows of queries over documents of one range, added into the rows of their account and cost
// centre (kept in code order). A query selects the account, the cost centre, the column the
// amount goes to and the amount; its text ends in the date condition (two values, from the first
// day to the day after the last) and the segment boxes narrow it on its two code columns.
struct Acumulado {
    db::Connection& cnn;
    // The number of amounts given to each new row; the column number a query selects must lie from
    // 0 to one less than this.
    int columnas;
    // The dates and code lists are held by reference, so an Acumulado must not outlive the
    // arguments of the function that builds it.
    const QDate& desde;
    const QDate& hasta;
    const QStringList& cuentas;
    const QStringList& ccostos;
    QMap<QString, FilaCuenta> filas;

    // `valores` arrives with whatever the query binds before its dates. Repeated calls add into
    // the same rows, which is how several kinds of document end up in one line.
    void suma(const QString& sql, QVariantList valores, const QString& columnaCuenta, const QString& columnaCCosto)
    {
        // The end is exclusive and one day later, so hours on the last day count: for 1 to 31
        // March the limit is 1 April at 0:00, and a document of 31 March at 18:00 is included.
        valores << QDateTime(desde, QTime(0, 0)) << QDateTime(hasta.addDays(1), QTime(0, 0));
        // Called after the dates are added, because its conditions are placed after theirs in the
        // text.
        const QString filtro = FiltroCuentas(valores, columnaCuenta, columnaCCosto, cuentas, ccostos);
        for (db::Recordset rs = cnn.execute(sql + filtro, valores); !rs.eof(); rs.moveNext()) {
            const QString cuenta = MenuModulo::NzTexto(rs.value(0)).trimmed();
            const QString ccosto = MenuModulo::NzTexto(rs.value(1)).trimmed();
            // The separator keeps different pairs apart: account 12 with centre 3 and account 1
            // with centre 23 would otherwise share the key 123. A pair not seen before gets a new
            // empty row here.
            FilaCuenta& fila = filas[cuenta + u'\x1f' + ccosto];
            // Empty amounts mark a row just created; it gets its codes and its zeroed columns
            // before anything is added.
            if (fila.importes.isEmpty()) {
                fila.cuenta = cuenta;
                fila.ccosto = ccosto;
                fila.importes = QList<Decimal>(columnas);
            }
            fila.importes[MenuModulo::NzLargo(rs.value(2))] += MenuModulo::NzDecimal(rs.value(3));
        }
    }
};

} // namespace

// Adds up payment requests and purchase orders in columns 0 (committed) and 1 (exercised); column
// 2 is left for their sum.
QList<FilaCuenta> Comprometido(db::Connection& cnn, const QDate& desde, const QDate& hasta, const QStringList& cuentas,
                               const QStringList& ccostos)
{
    Acumulado a{cnn, 3, desde, hasta, cuentas, ccostos};
    // Requests with status A go to the exercised column and the others to the committed one,
    // except those with status B, which are left out. The range is applied to
    // SPA_FechaComprometido.
    a.suma(QStringLiteral("SELECT D.SPD_Cuenta, D.SPD_CCosto, CASE WHEN R.SPA_Estatus = 'A' THEN 1 ELSE 0 END, "
                          "D.SPD_ImporteActual FROM COM_CorviReciboSolicPagoD D INNER JOIN COM_CorviReciboSolicPago "
                          "R ON R.SPA_Folio = D.SPA_Folio WHERE R.SPA_Estatus <> 'B' AND "
                          "R.SPA_FechaComprometido >= ? AND R.SPA_FechaComprometido < ?"),
           {}, QStringLiteral("D.SPD_Cuenta"), QStringLiteral("D.SPD_CCosto"));
    // The LEFT JOIN keeps orders without a payment row; their PAG_Estatus is NULL, the CASE falls
    // to ELSE and the amount counts as committed.
    a.suma(QStringLiteral("SELECT D.SMSD_Cuenta, D.SMSD_CCostos, CASE WHEN P.PAG_Estatus = 'T' THEN 1 ELSE 0 END, "
                          "D.ORDC_Total FROM COM_OrdenCOMPRAD D INNER JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = "
                          "D.SMSC_FolioORC LEFT JOIN COM_OrdenCompraPagada P ON P.PAG_FolioOC = O.SMSC_FolioORC "
                          "WHERE O.ORDC_EstatusC <> 'C' AND O.ORDC_FechaELAB >= ? AND O.ORDC_FechaELAB < ?"),
           {}, QStringLiteral("D.SMSD_Cuenta"), QStringLiteral("D.SMSD_CCostos"));
    QList<FilaCuenta> lista = a.filas.values();
    // Done once both sources are in, since either can add to a row: 100 committed and 40 exercised
    // give 140.
    for (FilaCuenta& f : lista)
        f.importes[2] = f.importes.at(0) + f.importes.at(1);
    return lista;
}

QList<FilaCuenta> RequisicionesPorCuenta(db::Connection& cnn, const QDate& desde, const QDate& hasta,
                                         const QStringList& cuentas, const QStringList& ccostos)
{
    Acumulado a{cnn, 1, desde, hasta, cuentas, ccostos};
    // The query selects a constant 0 as column because there is only one. gEmpClave is passed in
    // beforehand since its placeholder stands ahead of the two dates.
    a.suma(QStringLiteral("SELECT D.DRQ_Cuenta, D.DRQ_CCosto, 0, D.DRQ_Importe FROM INV_DetalleRequisicion D INNER "
                          "JOIN INV_CuerpoRequisicion C ON C.EMP_Clave = D.EMP_Clave AND C.FOR_Clave = D.FOR_Clave "
                          "AND C.CRQ_Folio = D.CRQ_Folio WHERE C.EMP_Clave = ? AND C.CRQ_Estatus <> 'B' AND "
                          "C.CRQ_Fecha >= ? AND C.CRQ_Fecha < ?"),
           {gEmpClave}, QStringLiteral("D.DRQ_Cuenta"), QStringLiteral("D.DRQ_CCosto"));
    return a.filas.values();
}

// Takes no dates: the table only supplies which pairs of account and centre have a commitment in
// any month, and the amounts come from the accounting functions.
QList<FilaCuenta> SaldosComprometidos(db::Connection& cnn, const QStringList& cuentas, const QStringList& ccostos)
{
    QVariantList valores;
    const QString filtro =
        FiltroCuentas(valores, QStringLiteral("PRE_Cuenta"), QStringLiteral("PRE_CCosto"), cuentas, ccostos);
    // WHERE 1 = 1 lets the filter, which starts with AND, be appended or be empty without a change
    // to the query.
    db::Recordset rs = cnn.execute(QStringLiteral("SELECT DISTINCT PRE_Cuenta, PRE_CCosto FROM "
                                                  "COM_PresupuestoComprometido WHERE 1 = 1") +
                                       filtro + QStringLiteral(" ORDER BY PRE_Cuenta, PRE_CCosto"),
                                   valores);
    QList<FilaCuenta> filas;
    for (; !rs.eof(); rs.moveNext())
        filas.append({MenuModulo::NzTexto(rs.value(0)).trimmed(), MenuModulo::NzTexto(rs.value(1)).trimmed(), {}});
    // The accounting figures of every row on one connection.
    const ContableAbierta abierta;
    for (FilaCuenta& f : filas) {
        const Decimal asignado = ModContabilidad::AsignacionAnual(f.cuenta, f.ccosto);
        const Decimal ejercido = ModContabilidad::PresupuestoEjercido(f.cuenta, f.ccosto);
        const Decimal comprometido = ModContabilidad::ImporteCuenta(f.cuenta, f.ccosto);
        // The available amount is what remains of the assignment: 1000 assigned, 300 exercised and
        // 250 committed leave 450, and it can be negative. The order must match the headings in
        // ImprimeSaldos.
        f.importes = {asignado, ejercido, comprometido, asignado - ejercido - comprometido};
    }
    return filas;
}

namespace {

using LectorPorCuenta = QList<FilaCuenta> (*)(db::Connection&, const QDate&, const QDate&, const QStringList&,
                                              const QStringList&);

// A report of the filters' range by account: the range read, its rows, their table printed.
Resultado imprimeRango(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp, const char* titulo,
                       LectorPorCuenta lee, const QString& encabezado, const QStringList& columnas)
{
    QDate desde, hasta;
    // A refused range ends the report before any query is run.
    if (!LeeRango(f, desde, hasta, QString::fromUtf8(titulo))) return Resultado::Rechazado;
    const QList<FilaCuenta> filas = lee(cnn, desde, hasta, f.cuentas, f.ccostos);
    if (filas.isEmpty()) return SinRenglones(QString::fromUtf8(titulo));
    // Opened only once there are rows to print, for the account names, and held until ImprimeTabla
    // returns.
    const ContableAbierta abierta;
    return ImprimeTabla(imp, f, encabezado, desde, hasta, columnas, filas);
}

} // namespace

Resultado ImprimeComprometido(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    // The three headings follow the column numbers filled by Comprometido: 0, 1 and the sum in 2.
    return imprimeRango(cnn, f, imp, kTituloComprometido, Comprometido,
                        QStringLiteral("REPORTE DE COMPROMETIDO Y EJERCIDO DEL "),
                        {QStringLiteral("Comprometido"), QStringLiteral("Ejercido"), QStringLiteral("Total")});
}

Resultado ImprimeRequisiciones(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    return imprimeRango(cnn, f, imp, kTituloRequisiciones, RequisicionesPorCuenta,
                        QStringLiteral("REQUISICIONES POR CUENTA DEL "), {QStringLiteral("Importe")});
}

Resultado ImprimeSaldos(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl& imp)
{
    const QList<FilaCuenta> filas = SaldosComprometidos(cnn, f.cuentas, f.ccostos);
    if (filas.isEmpty()) return SinRenglones(QString::fromUtf8(kTituloSaldos));
    // SaldosComprometidos has already let go of its own accounting connection by now, so the names
    // need another one.
    const ContableAbierta abierta;
    // The balances have no range, so null dates are passed for the heading.
    return ImprimeTabla(imp, f, QStringLiteral("PRESUPUESTO DISPONIBLE"), {}, {},
                        {QStringLiteral("Asignado"), QStringLiteral("Ejercido"), QStringLiteral("Comprometido"),
                         QStringLiteral("Disponible")},
                        filas);
}

} // namespace talvero::ReportesPresupuesto
