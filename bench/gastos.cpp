// The works expense report.
//   Shape: the report over 1,000 budget lines (ReporteGastos::Genera: the heading data row, the
//   budget-line query, per line the cost-centre check, the committed amount, the budget
//   position, the account name and the group title, the workbook written and saved).
//   Floor: the same queries written by hand on the two connections held open, the same cells
//   written and the workbook saved, on the same files.
//   Goal: the report at most twice its floor, on the wall clock. Five rounds of two runs each,
//   alternating inside the program.
#include "core/platform/proceso.h"
#include "accounting/procedures.h"
#include "contracts/obras_gastos.h"
#include "contracts/obras_libro.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/platform/excel.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "medicion.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace talvero;
using Obras::Libro::celda;

namespace {

constexpr int kCuentas = 250; // each with its account row and three cost-centre rows: 1,000 lines
// Written with 2, 2 and 3 characters, the shape stored under RCCTO below. The first one has a
// second role: it is the only cost centre that receives commitments.
const QStringList kCCostos = {QStringLiteral("01 01 001"), QStringLiteral("01 02 001"), QStringLiteral("02 01 001")};

// Pads the number to three digits, so 7 gives "6100 6151 007". The fixed positions matter: aMano
// picks the accounts by characters 1 to 4 and 6 to 9, and the stored account shape leaves three
// places for the last part, so kCuentas cannot go beyond 999.
QString cuentaGastos(int i)
{
    return QStringLiteral("6100 6151 %1").arg(i, 3, 10, QLatin1Char('0'));
}

// Gives the twelve monthly columns as one list: "PPVAL" becomes "PPVAL01, PPVAL02, ... PPVAL12".
// Inserts and selects share it, so in a result the column at index m belongs to month m + 1, which
// the sums in aMano rely on.
QString meses(const char* prefijo)
{
    QStringList c;
    for (int m = 1; m <= 12; ++m)
        c << QStringLiteral("%1%2").arg(QLatin1String(prefijo)).arg(m, 2, 10, QLatin1Char('0'));
    return c.join(QStringLiteral(", "));
}

// The data and global state both measures run on. The constructor fills the accounting and company
// databases in a temporary folder, then points the program's globals at them. The folder and its
// files go when the object is destroyed, so it has to outlive every measure.
struct EscenaGastos {
    ScriptedUi ui;
    QTemporaryDir carpeta;
    db::ConnectionInfo empresa, conta;
    Obras::DatosGastos datos;

    EscenaGastos()
    {
        // The program keeps a pointer to this member, one more reason for the scene to stay in
        // place until the end.
        setUi(&ui);
        registerCoreProcedures();
        registerAccountingProcedures();
        conta.path = carpeta.filePath(QStringLiteral("conta.db"));
        {
            db::Connection c;
            c.open(conta);
            c.executeScript(bench::fuente(QStringLiteral("sql/Contabilidad.SQL")));
            // One transaction covers about 2,000 inserts, eight for each of the 250 accounts;
            // otherwise each would be committed by itself and the preparation would be much
            // slower.
            c.BeginTrans();
            c.execute(
                QStringLiteral("INSERT INTO \"Configuracion de Empresa\" (ID, VALOR) VALUES ('RCTA', 'XXXX XXXX XXX'), "
                               "('RCCTO', 'XX XX XXX')"));
            c.execute(QStringLiteral("INSERT INTO CUENTAS (CCTAS, NIVEL, CNOM) VALUES ('6100', 1, 'INVERSIÓN'), "
                                     "('6100 6151', 2, 'CONSTRUCCIÓN')"));
            // Twelve values, one for each column that meses lists; the two must keep the same
            // count.
            const QString valores =
                QStringLiteral("1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000");
            for (int i = 1; i <= kCuentas; ++i) {
                const QString cuenta = cuentaGastos(i);
                c.execute(
                    QStringLiteral("INSERT INTO CUENTAS (CCTAS, NIVEL, NIVELA, CCCTO, CNOM) VALUES (?, 3, 1, 'S', ?)"),
                    {cuenta, QStringLiteral("OBRA %1").arg(i)});
                // This row makes the account's own report line, the one without a cost centre; the
                // three rows of the inner loop make the other lines.
                c.execute(QStringLiteral("INSERT INTO \"Presupuestos\" (PCTAS, PPTIPO, ") + meses("PPVAL") +
                              QStringLiteral(") VALUES (?, 'P', ") + valores + u')',
                          {cuenta});
                for (const QString& cc : kCCostos) {
                    c.execute(QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, ") +
                                  meses("PPVAL") + QStringLiteral(") VALUES (?, ?, 'P', ") + valores + u')',
                              {cuenta, cc});
                    // Debits are given for the first two months only, 250 and 125. Both fall in
                    // the seven months that aMano adds, so they bring 375 to the spent amount of
                    // each cost-centre line.
                    c.execute(
                        QStringLiteral("INSERT INTO \"Saldos Mensuales CA\" (EECTAS, EECONTAD, EEMOVD01, EEMOVD02) "
                                       "VALUES (?, ?, 250, 125)"),
                        {cuenta, cc});
                }
            }
            c.CommitTrans();
        }
        empresa.path = carpeta.filePath(QStringLiteral("empresa.db"));
        // The global connection stays open from here on: the report is built on it and aMano uses
        // it too, so neither pays for opening it.
        gCnn.open(empresa);
        gCnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
        gCnn.BeginTrans();
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'JUNTA DE CAMINOS')"));
        // The key equals the first segment of every account, which is how the group title is
        // found.
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (6100, 'INVERSIÓN')"));
        // The step of two gives commitments to accounts 1, 3, ... 249 only, so 125 of the 1,000
        // lines have a committed amount and the others find no row.
        for (int i = 1; i <= kCuentas; i += 2)
            gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                        "PRE_Importe) VALUES (?, ?, 202407, 300)"),
                         {cuentaGastos(i), kCCostos.at(0)});
        gCnn.CommitTrans();
        gEmpClave = 1;
        DBINSGRAL.CIANOM = QStringLiteral("JUNTA DE CAMINOS");
        gDirectorioPrograma = carpeta.path() + u'/';
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = QStringLiteral("1 ") + conta.path;
        Parametros.EMP_PttosNivelPartidaenCuenta = 2;
        Parametros.EMP_PttosNivelSubLineaenCuenta = 2;
        // Keep these two calls after the commit and the parameters above: the account and
        // cost-centre shapes are stored in the accounting database that those parameters name.
        ModContabilidad::CargaEstructuraCuenta();
        ModContabilidad::CargaEstructuraCCosto();
        // The segments, joined by a space, are the account two lines below, and they select the
        // same accounts as the four values aMano binds in its line query.
        datos.segmentosCuenta = {QStringLiteral("6100"), QStringLiteral("6151")};
        datos.cuenta = QStringLiteral("6100 6151");
        datos.nombreCuenta = QStringLiteral("CONSTRUCCIÓN");
        datos.acuerdo = QStringLiteral("ACUERDO 12");
        datos.fechaIni = QDate(2024, 1, 1);
        datos.fechaFin = QDate(2024, 12, 31);
        // July is the month of the commitments (202407) and the seventh month, where the sums in
        // aMano stop. Moving this date alone would leave the two measures working on different
        // months.
        datos.fechaImpresion = QDate(2024, 7, 1);
    }
};

// Built on the first call and shared afterwards, since its constructor sets globals and must run
// once. Both measures call it before starting their clock, so the preparation is not timed.
EscenaGastos& escena()
{
    static EscenaGastos e;
    return e;
}

// Only Genera is timed. Making the report object, checking the result and deleting the workbook
// stay outside, and a report that did not end as saved throws instead of giving a time.
double reporte(benchmark::State&)
{
    EscenaGastos& e = escena();
    Obras::ReporteGastos reporte(gCnn);
    Obras::ResultadoReporte r;
    const double t = bench::cronometra([&] { r = reporte.Genera(e.datos, QStringLiteral("Reporte de Gastos")); });
    if (r.fin != Obras::FinReporte::Guardado) throw std::runtime_error("el reporte no se guardó");
    // Each run leaves no workbook behind, so the next one starts from the same folder.
    QFile::remove(r.archivo);
    return t;
}

// The same statements on connections opened once, and the same cells.
double aMano(benchmark::State&)
{
    EscenaGastos& e = escena();
    // Opened in the first run and kept for the later ones, outside the clock. Being constructed
    // after the scene, it is destroyed before it, while the database file still exists.
    static db::Connection conta;
    if (!conta.isOpen()) conta.open(e.conta);
    const QString presupuesto = QStringLiteral("SELECT ") + meses("PPVAL") +
                                QStringLiteral(" FROM \"Presupuestos Adicionales\" WHERE PCTAS = ? AND PCONTAD = ? AND "
                                               "PPTIPO = ? AND PPREG = 'S' ORDER BY PPCLAVE LIMIT 1");
    // The result has 24 columns: 0 to 11 are the EEMOVD months and 12 to 23 the EEMOVH months.
    // July is therefore at 6 and 18, which is why the sum below pairs m with 12 + m.
    const QString saldos = QStringLiteral("SELECT ") + meses("EEMOVD") + QStringLiteral(", ") + meses("EEMOVH") +
                           QStringLiteral(" FROM \"Saldos Mensuales CA\" WHERE EECTAS = ? AND EECONTAD = ?");
    return bench::cronometra([&] {
        gCnn.execute(
            gCnn.dialect().upsert(QStringLiteral("COM_CorviDatosRepGastos"),
                                  {QStringLiteral("Cuenta"), QStringLiteral("CCostos"), QStringLiteral("Acuerdo")},
                                  {QStringLiteral("Cuenta"), QStringLiteral("CCostos")}),
            {e.datos.cuenta, QString(), e.datos.acuerdo});
        ExcelApp x;
        // The 21 heading cells all get the same text, because the floor needs the cost of writing
        // them and not their wording.
        for (const char* c : {"B1", "B2", "B3", "B4",  "B5",  "B6",  "B7",  "B8",  "B9",  "F6", "F7",
                              "G7", "G8", "F9", "B10", "C10", "D10", "D11", "E11", "F11", "G11"})
            Obras::Libro::texto(x, QString::fromLatin1(c), QStringLiteral("ENCABEZADO"), 10, true);
        // Two budget tables give 750 + 250 lines. The empty cost centre sorts first, so each
        // account's own line comes before its three cost centres.
        db::Recordset lineas = conta.execute(
            QStringLiteral("SELECT PCTAS, PCONTAD FROM \"Presupuestos Adicionales\" WHERE SUBSTR(PCTAS, 1, 4) = ? "
                           "AND SUBSTR(PCTAS, 6, 4) = ? UNION ALL SELECT PCTAS, '' AS PCONTAD FROM "
                           "\"Presupuestos\" WHERE SUBSTR(PCTAS, 1, 4) = ? AND SUBSTR(PCTAS, 6, 4) = ? "
                           "ORDER BY PCTAS ASC, PCONTAD ASC"),
            {QStringLiteral("6100"), QStringLiteral("6151"), QStringLiteral("6100"), QStringLiteral("6151")});
        // The row is advanced before it is written, so the first line goes to row 13 and the
        // thousandth to row 1012.
        int r = 12;
        for (; !lineas.eof(); lineas.moveNext()) {
            const QString cuenta = MenuModulo::NzTexto(lineas.value(0));
            const QString cc = MenuModulo::NzTexto(lineas.value(1));
            // The result is dropped, as are those of the second CCCTO query, the CTIPO and CNAT
            // query and the group title: they are run so that the floor carries the same
            // statements as the report.
            conta.execute(QStringLiteral("SELECT CCCTO FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
            Decimal comprometido;
            // The query runs once, in the loop's first clause. With no commitment the body is
            // never entered and the amount stays zero.
            for (db::Recordset c = gCnn.execute(QStringLiteral("SELECT PRE_Importe FROM COM_PresupuestoComprometido "
                                                               "WHERE PRE_Cuenta = ? AND PRE_CCosto = ?"),
                                                {cuenta, cc});
                 !c.eof(); c.moveNext())
                comprometido += MenuModulo::NzDecimal(c.value(0));
            conta.execute(QStringLiteral("SELECT CCCTO FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
            Decimal asignado;
            for (const char* tipo : {"P", "R"}) {
                // Takes at most one row for each type. A 'P' row adds seven months of 1,000, or
                // 7,000; the scene inserts no 'R' row, so that query costs time and adds nothing.
                db::Recordset p = conta.execute(presupuesto, {cuenta, cc, QString::fromLatin1(tipo)});
                if (!p.eof())
                    for (int m = 0; m < 7; ++m)
                        asignado += MenuModulo::NzDecimal(p.value(m));
            }
            conta.execute(QStringLiteral("SELECT CTIPO, CNAT FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
            Decimal ejercido;
            db::Recordset s = conta.execute(saldos, {cuenta, cc});
            if (!s.eof())
                for (int m = 0; m < 7; ++m)
                    ejercido += MenuModulo::NzDecimal(s.value(m)) - MenuModulo::NzDecimal(s.value(12 + m));
            // The first value is read without testing for an empty result, which holds because the
            // scene inserts every budgeted account in CUENTAS too.
            const QString nombre = MenuModulo::NzTexto(
                conta.execute(QStringLiteral("SELECT CNOM FROM CUENTAS WHERE CCTAS = ?"), {cuenta}).value(0));
            gCnn.execute(QStringLiteral("SELECT LIN_Descripcion FROM GEN_Linea WHERE LIN_Clave = ?"), {6100});
            ++r;
            Obras::Libro::dato(x, celda(u'B', r), cuenta, 10);
            Obras::Libro::dato(x, celda(u'C', r), nombre, 10);
            Obras::Libro::texto(x, celda(u'D', r), Obras::Libro::importe(asignado), 10);
            Obras::Libro::texto(x, celda(u'E', r), Obras::Libro::importe(ejercido), 10);
            Obras::Libro::texto(x, celda(u'F', r), Obras::Libro::importe(comprometido), 10);
            // What remains of the budget: with 7,000 assigned, 375 spent and 300 committed, the
            // cell gets 6,325.
            Obras::Libro::texto(x, celda(u'G', r), Obras::Libro::importe(asignado - ejercido - comprometido), 10);
            ModAppExcel::FormatoNumero(x, Obras::Libro::fila(u'D', u'G', r), Obras::Libro::kFormato);
            Obras::Libro::bordes(x, Obras::Libro::fila(u'B', u'G', r));
        }
        // Saving is inside the clock because Genera saves as well. Each run writes the same name
        // in the temporary folder, and a failed save throws so that it cannot count as a time.
        if (!x.SaveAs(e.carpeta.filePath(QStringLiteral("a mano.xlsx")))) throw std::runtime_error("no se guardó");
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The scene is not built here but when the first measure runs, by which time the application
    // object exists. sobrePiso looks up the times by these same names.
    bench::enRondas(5, {{"a mano", aMano}, {"reporte", reporte}}, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("reporte", "a mano",
                     "expense report of 1,000 budget lines / the same queries on held-open connections writing the "
                     "same cells",
                     2);
    // Closes the global accounting connection while the temporary folder is still there: the scene
    // that owns the folder is a function static, destroyed only after main returns.
    gCnnContable.close();
    return 0;
}
