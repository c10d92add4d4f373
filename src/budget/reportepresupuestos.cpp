// The budget workbook (frmReportePresupuestos): per account and cost centre with a commitment in
// the year, each month's assignment as the budget checks read it (ModContabilidad::Asignaciones)
// with the commitment up to that month and their difference, and the year's, written with the
// workbook writer. Differences and totals are formulas, so the workbook stays right when a clerk
// corrects a figure in it.
#include "budget/reportespresupuesto.h"

#include "accounting/presupuesto.h"
#include "budget/reportespresupuesto_p.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_archivos.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/session.h"

#include <QDir>
#include <QMap>

namespace talvero::ReportesPresupuesto {

using namespace detalle;

QList<PresupuestoDelAnio> PresupuestosDelAnio(db::Connection& cnn, int anio, const QStringList& cuentas,
                                              const QStringList& ccostos)
{
    QVariantList valores{anio * 100 + 1, anio * 100 + 12};
    const QString filtro =
        FiltroCuentas(valores, QStringLiteral("PRE_Cuenta"), QStringLiteral("PRE_CCosto"), cuentas, ccostos);
    db::Recordset rs = cnn.execute(
        QStringLiteral("SELECT PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe FROM COM_PresupuestoComprometido "
                       "WHERE PRE_AAAAMM >= ? AND PRE_AAAAMM <= ?") +
            filtro,
        valores);
    QMap<QString, PresupuestoDelAnio> filas;
    for (; !rs.eof(); rs.moveNext()) {
        const QString cuenta = MenuModulo::NzTexto(rs.value(0)).trimmed();
        const QString ccosto = MenuModulo::NzTexto(rs.value(1)).trimmed();
        PresupuestoDelAnio& p = filas[cuenta + u'\x1f' + ccosto];
        p.cuenta = cuenta;
        p.ccosto = ccosto;
        p.comprometido[size_t(MenuModulo::NzLargo(rs.value(2)) % 100 - 1)] += MenuModulo::NzDecimal(rs.value(3));
    }
    QList<PresupuestoDelAnio> lista = filas.values();
    const ContableAbierta abierta;
    for (PresupuestoDelAnio& p : lista) {
        // Each month's assignment is what a document of that month is checked against: the
        // budget up to that month (or the year's), so its commitment counts up to it as well.
        for (size_t mes = 1; mes < 12; ++mes)
            p.comprometido[mes] += p.comprometido[mes - 1];
        const ModContabilidad::Asignacion a = ModContabilidad::Asignaciones(p.cuenta, p.ccosto);
        for (size_t mes = 1; mes <= 12; ++mes)
            p.asignado[mes - 1] = a[mes];
        p.asignadoAnio = a[13];
        p.nombre = gCnnContable.isOpen() ? ModContabilidad::NombreCuentaEnConexion(p.cuenta) : QString();
    }
    return lista;
}

namespace {

// The letters of a column from 0 ("A", ..., "Z", "AA", ...).
QString columna(int indice)
{
    QString letras;
    for (int n = indice + 1; n > 0; n = (n - 1) / 26)
        letras.prepend(QChar(u'A' + (n - 1) % 26));
    return letras;
}

// The first column of a month (0 January): three per month after the account's three.
int columnaMes(int mes)
{
    return 3 + 3 * mes;
}

const int kFilaTitulos = 4;  // month names
const int kFilaColumnas = 5; // Asignado, Comprometido, Diferencia
const int kPrimeraFila = 6;

} // namespace

QString LibroPresupuestos(db::Connection& cnn, ReportesCompras::Filtros& f)
{
    using namespace ModAppExcel;
    const QString titulo = QString::fromUtf8(kTituloPresupuestos);
    const int anio = MenuModulo::ValLargo(f.texto(QStringLiteral("txtAnio")));
    if (anio < 1900 || anio > 9999) {
        MsgBox(QStringLiteral("Debe indicar el año."), vbInformation, titulo);
        f.foco = QStringLiteral("txtAnio");
        return {};
    }
    const QList<PresupuestoDelAnio> filas = PresupuestosDelAnio(cnn, anio, f.cuentas, f.ccostos);
    if (filas.isEmpty()) {
        SinRenglones(titulo);
        return {};
    }

    ExcelApp x;
    x.WorkbooksAdd();
    x.ActiveSheetName(QStringLiteral("Presupuestos %1").arg(anio));
    TextoCelda(x, QStringLiteral("A1"), DBINSGRAL.CIANOM, 12, true, false, 0);
    TextoCelda(x, QStringLiteral("A2"), QStringLiteral("REPORTE DE PRESUPUESTOS %1").arg(anio), 11, true, false, 0);
    const auto dir = [](int col, int fila) { return columna(col) + QString::number(fila); };
    TextoCelda(x, dir(0, kFilaColumnas), QStringLiteral("Cuenta"), 10, true, false, 0);
    TextoCelda(x, dir(1, kFilaColumnas), QStringLiteral("Nombre"), 10, true, false, 0);
    TextoCelda(x, dir(2, kFilaColumnas), QStringLiteral("C.Costo"), 10, true, false, 0);
    AnchoColumna(x, QStringLiteral("A:A"), 16);
    AnchoColumna(x, QStringLiteral("B:B"), 36);
    AnchoColumna(x, QStringLiteral("C:C"), 12);
    // Twelve months and the year, three columns each.
    for (int mes = 0; mes <= 12; ++mes) {
        const int c = columnaMes(mes);
        const QString nombre = mes < 12 ? rGenerales::Mes2Letra(mes + 1, 2).toUpper() : QStringLiteral("TOTAL DEL AÑO");
        TextoCelda(x, dir(c, kFilaTitulos), nombre, 10, true, false, 0);
        CombinaCeldas(x, dir(c, kFilaTitulos) + u':' + dir(c + 2, kFilaTitulos), xl::Center, xl::Center);
        TextoCelda(x, dir(c, kFilaColumnas), QStringLiteral("Asignado"), 10, true, false, 0);
        TextoCelda(x, dir(c + 1, kFilaColumnas), QStringLiteral("Comprometido"), 10, true, false, 0);
        TextoCelda(x, dir(c + 2, kFilaColumnas), QStringLiteral("Diferencia"), 10, true, false, 0);
        AnchoColumna(x, columna(c) + u':' + columna(c + 2), 14);
    }

    int fila = kPrimeraFila;
    for (const PresupuestoDelAnio& p : filas) {
        TextoCelda(x, dir(0, fila), u'\'' + p.cuenta, 10, false, false, 0);
        TextoCelda(x, dir(1, fila), p.nombre, 10, false, false, 0);
        TextoCelda(x, dir(2, fila), u'\'' + p.ccosto, 10, false, false, 0);
        // Twelve months, then the year: its assignment and everything committed in it.
        for (int mes = 0; mes <= 12; ++mes) {
            const int c = columnaMes(mes);
            const bool anio = mes == 12;
            const Decimal& asignado = anio ? p.asignadoAnio : p.asignado[size_t(mes)];
            const Decimal& comprometido = p.comprometido[size_t(anio ? 11 : mes)];
            TextoCelda(x, dir(c, fila), asignado.toString(2), 10, anio, false, 0);
            TextoCelda(x, dir(c + 1, fila), comprometido.toString(2), 10, anio, false, 0);
            TextoCelda(x, dir(c + 2, fila), u'=' + dir(c, fila) + u'-' + dir(c + 1, fila), 10, anio, false, 0);
        }
        ++fila;
    }
    const int ultima = fila - 1;
    TextoCelda(x, dir(1, fila), QStringLiteral("TOTAL"), 10, true, false, 0);
    for (int c = columnaMes(0); c < columnaMes(13); ++c)
        TextoCelda(x, dir(c, fila), QStringLiteral("=SUMA(%1:%2)").arg(dir(c, kPrimeraFila), dir(c, ultima)), 10, true,
                   false, 0);
    FormatoNumero(x, dir(columnaMes(0), kPrimeraFila) + u':' + dir(columnaMes(13) - 1, fila),
                  QStringLiteral("#,##0.00"));
    BordesRango(x, QStringLiteral("A%1:%2").arg(kFilaTitulos).arg(dir(columnaMes(13) - 1, fila)), xl::Continuous,
                xl::Thin, xl::Continuous, xl::Continuous);
    ConfiguraPagina(x, false, false, xl::Landscape, xl::PaperLetter, 1, 50, QStringLiteral("$1:$5"));
    x.RangeSelect(QStringLiteral("A1"));

    const QString carpeta = QDir(gDirectorioPrograma).filePath(QStringLiteral("Reportes")) + u'/';
    GLOBALES::CreaRuta(carpeta);
    const QString archivo =
        carpeta +
        QStringLiteral("Presupuestos %1 %2.xlsx").arg(anio).arg(f.ahora.toString(QStringLiteral("yyyyMMdd HHmmss")));
    if (!x.SaveAs(archivo)) return {};
    x.Visible(true);
    return x.savedPath();
}

ReportesCompras::Resultado EscribeLibroPresupuestos(db::Connection& cnn, ReportesCompras::Filtros& f, PrinterControl&)
{
    if (!LibroPresupuestos(cnn, f).isEmpty()) return ReportesCompras::Resultado::Impreso;
    return f.foco.isEmpty() ? ReportesCompras::Resultado::SinDatos : ReportesCompras::Resultado::Rechazado;
}

} // namespace talvero::ReportesPresupuesto
