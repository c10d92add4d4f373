// The steps report.
//   Shape: the printed steps narrative of every selected request, over 2,000 requests received by
//   purchasing, each with two lines and three quotations of two lines (one of them ordered), on
//   an SQLite company database.
//   Floor: raw sqlite3 reading the rows the narratives tell (the requests with their lines, the
//   quotations with their lines, the orders), every column the report uses taken, and the
//   report's lines printed through the printing control.
//   Goal: the report at most three times its floor, on the wall clock. Five rounds of two runs
//   each, alternating inside the program.
#include "core/platform/proceso.h"
#include "requests/gestiones.h"
#include "comun_requests.h"
#include "core/db/connection.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "requests/reportes_solicitud.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>
#include <sqlite3.h>

#include "medicion.h"

using namespace talvero;

namespace {

// Sets the size of everything else: 4,000 request lines, 6,000 quotations, 12,000 quotation lines
// and 2,000 orders. The description handed to bench::sobrePiso in main() spells out 2,000 as text,
// so change both together.
constexpr int kSolicitudes = 2000;

// Fills the global connection gCnn with rows that follow from the loop counters alone, so every
// run measures the same data. It must finish before either measure runs, since both read this
// database.
void abreEmpresa()
{
    bench::abreEmpresaNueva(QStringLiteral("gestiones.db"));
    DBINSGRAL.CIANOM = QStringLiteral("MUNICIPIO DE PRUEBA");
    // One transaction holds all the inserts; without it SQLite would commit each of the 26,000 or
    // so rows by itself and the setup would dominate the program's running time.
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoMoneda (TIM_Clave, TIM_Descripcion) VALUES (1, 'PESOS')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Unidad (UNI_Clave, UNI_Descripcion) VALUES (1, 'PIEZA')"));
    for (int p = 1; p <= 3; ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre) VALUES (?, ?)"),
                     {p, QStringLiteral("PROVEEDOR NÚMERO %1").arg(p)});
    // The codes come out as "01 01 001 0001" and "02 01 001 0001". The request and quotation lines
    // below build theirs with the same pattern from r, so line r refers to product r.
    for (int p = 1; p <= 2; ++p)
        gCnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, PRD_UnidadCompra) "
                           "VALUES (?, ?, ?, 1)"),
            {p, QStringLiteral("0%1 01 001 0001").arg(p), QStringLiteral("PRODUCTO DE PRUEBA %1").arg(p)});
    const QDateTime dia(QDate(2024, 3, 1), QTime(9, 0));
    // The same s serves as SMSC_Consecutivo and as SMSC_ConsecCOM, so a request and its quotations
    // can be joined by either number.
    for (int s = 1; s <= kSolicitudes; ++s) {
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, SMSC_FechaElab, "
                           "SMSC_HoraElab, SMSC_FechaSituac, SMSC_HoraSituac, SMSC_Situacion, SMSC_ConsecCOM, "
                           "SMSC_Recibio, DYD_ClaveDire) VALUES (?, ?, ?, ?, ?, ?, 2, ?, 'JUAN PÉREZ', 10)"),
            {s, dia, dia, dia.addSecs(s), dia, dia, s});
        for (int r = 1; r <= 2; ++r)
            gCnn.execute(QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                                        "SMSD_Descripcion, SMSD_Cantidad, SMSD_Estatus) VALUES (?, ?, ?, ?, 10, ?)"),
                         {s, r, QStringLiteral("0%1 01 001 0001").arg(r),
                          QStringLiteral("PRODUCTO DE PRUEBA %1").arg(r),
                          r == 2 ? QStringLiteral("X") : QStringLiteral("*")});
        // Quotation n comes from supplier n. The first two have SCOC_SenCuadro at 1 and the third
        // at 0; only the first holds an order number, the others 0. For request 7 that is 100007,
        // 0 and 0.
        for (int n = 1; n <= 3; ++n) {
            gCnn.execute(
                QStringLiteral("INSERT INTO COM_SolicCOTC (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, PRO_Clave, "
                               "SMSC_Consecutivo, SCOC_HoraELAB, SCOC_SenCuadro, SCOC_FechaCuadro, SCOC_HoraCuadro, "
                               "SMSC_FolioORC) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {s, n, n, s, dia, n < 3 ? 1 : 0, dia, dia, n == 1 ? 100000 + s : 0});
            // The fixed amounts agree with each other: 10 units at 5 make 50, and 8 of tax make
            // 58.
            for (int r = 1; r <= 2; ++r)
                gCnn.execute(
                    QStringLiteral("INSERT INTO COM_SolicCOTD (SMSC_ConsecCOM, SCOC_Grupo, SCOC_Numero, "
                                   "SCOC_Renglon, PRD_Codigo, SMSD_Descripcion, SCOC_Cantidad, SCOC_PrecioUNITARIO, "
                                   "SCOC_Importe, SCOC_Impuesto, SCOC_Total) VALUES (?, 1, ?, ?, ?, ?, 10, 5, 50, 8, "
                                   "58)"),
                    {s, n, r, QStringLiteral("0%1 01 001 0001").arg(r),
                     QStringLiteral("PRODUCTO DE PRUEBA %1").arg(r)});
        }
        // The number repeats the one stored in the request's first quotation, 100000 + s, so the
        // two rows match.
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_HoraELAB, ORDC_TipoORDEN, "
                                    "ORDC_EntregarEN, SMSC_Consecutivo) VALUES (?, ?, 1, 1, ?)"),
                     {100000 + s, dia, s});
    }
    gCnn.CommitTrans();
}

// Used both for the timed report and for capturing its lines, so the floor prints the text of the
// same selection.
ReportesSolicitud::Filtro todas()
{
    ReportesSolicitud::Filtro f;
    f.sinTramitar = f.conTramites = true;
    return f;
}

// The floor's reads: each statement stepped through, every column taken as the report takes it.
int leeCrudo(sqlite3* db, const char* sql)
{
    // Prepared and finalized on each call, so the floor's time includes compiling its statements.
    sqlite3_stmt* st = bench::preparaCrudo(db, sql);
    int valores = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            // Asking for text makes SQLite convert numeric columns too, and DoNotOptimize keeps
            // the compiler from discarding the result.
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            ++valores;
        }
    sqlite3_finalize(st);
    // Counts values, not rows: two rows of 19 columns give 38.
    return valores;
}

// The report's lines, printed once by the program (the floor prints them as they are).
const QStringList& lineasDelReporte()
{
    // The lambda runs on the first call only, which therefore needs the database filled and gCnn
    // open. If it throws, the list stays uninitialized and the next call tries again.
    static const QStringList lineas = [] {
        PrinterControl impresora;
        // The date is fixed, and is the same one the timed report receives, so the text doesn't
        // depend on the day of the run.
        if (ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, QDate(2024, 3, 10)) !=
            ReportesSolicitud::Resultado::Impreso)
            throw std::runtime_error("the report printed nothing");
        QStringList l;
        // Flattens the pages into one list in print order; page boundaries are not kept.
        for (const PrintPage& p : impresora.trabajo().pages)
            for (const PrintLine& pl : p.lines)
                l << pl.text;
        return l;
    }();
    return lineas;
}

double reporte(benchmark::State&)
{
    // A new control for each run, built before the clock starts, so no run inherits the pages of
    // the one before.
    PrinterControl impresora;
    return bench::cronometra([&] {
        ReportesSolicitud::ImprimeGestiones(gCnn, todas(), Gestiones::Opciones{}, impresora, QDate(2024, 3, 10));
    });
}

double piso(benchmark::State&)
{
    // A second handle on the same file, apart from gCnn. Being static, it is opened on the first
    // run and reused, outside the timed part.
    static sqlite3* db = bench::abreCrudo(gCnn.info().path);
    // Fetched before timing: the first call prints the whole report, which would otherwise be
    // charged to the floor.
    const QStringList& lineas = lineasDelReporte();
    return bench::cronometra([&] {
        // The join repeats the request's columns on each of its lines: 4,000 rows of 19 columns,
        // 76,000 values.
        int valores = leeCrudo(db, "SELECT C.SMSC_Consecutivo, C.SMSC_HoraElab, C.SMSC_Recibio, C.SMSC_Situacion, "
                                   "C.SMSC_FechaSituac, C.SMSC_Tipo1SolMA, C.SMSC_ConsecCOM, C.SMSC_FolioORC, "
                                   "C.SMSC_Concentrado, C.SMSC_FolioConcentra, C.PRO_Clave, D.PRD_Codigo, "
                                   "D.SMSD_Descripcion, D.SMSD_Cantidad, D.SMSD_PrecioUNITARIO, D.SMSD_Importe, "
                                   "D.SMSD_Impuesto, D.SMSD_Total, D.SMSD_Estatus FROM COM_SolicMaterialC C INNER "
                                   "JOIN COM_SolicMaterialD D ON D.SMSC_Consecutivo = C.SMSC_Consecutivo ORDER BY "
                                   "C.SMSC_HoraElab, D.SMSD_Renglon");
        // The largest read, 12,000 rows of 20 columns or 240,000 values, ordered so that each
        // quotation's lines come out together.
        valores += leeCrudo(db, "SELECT D.SMSC_ConsecCOM, C.SCOC_Grupo, C.SCOC_Numero, C.PRO_Clave, C.SCOC_HoraELAB, "
                                "C.SCOC_SenCuadro, C.SCOC_FechaCuadro, C.SCOC_HoraCuadro, C.SCOC_ElabCuadro, "
                                "C.SCOC_FechaCOT, C.SCOC_HoraCOT, C.SCOC_Cotizo, C.SMSC_FolioORC, D.PRD_Codigo, "
                                "D.SMSD_Descripcion, D.SCOC_Cantidad, D.SCOC_PrecioUNITARIO, D.SCOC_Importe, "
                                "D.SCOC_Impuesto, D.SCOC_Total FROM COM_SolicCOTD D INNER JOIN COM_SolicCOTC C ON "
                                "C.SMSC_ConsecCOM = D.SMSC_ConsecCOM AND C.SCOC_Grupo = D.SCOC_Grupo AND "
                                "C.SCOC_Numero = D.SCOC_Numero ORDER BY D.SMSC_ConsecCOM, D.SCOC_Grupo, "
                                "D.SCOC_Numero, D.SCOC_Renglon");
        valores += leeCrudo(db, "SELECT SMSC_FolioORC, ORDC_HoraELAB, ORDC_TipoORDEN, ORDC_EntregarEN FROM "
                                "COM_OrdenCOMPRA");
        valores += leeCrudo(db, "SELECT PRO_Clave, PRO_Nombre FROM GEN_Proveedor");
        // Using the total keeps the reads' results observable to the compiler.
        benchmark::DoNotOptimize(valores);
        PrinterControl impresora;
        impresora.IniciaReporte(DBINSGRAL.CIANOM, QStringLiteral(" "));
        impresora.EncabezadoEstandar();
        impresora.Titulo(QStringLiteral("RELACION DE GESTIONES DE SOLICITUDES DE MATERIALES Y SERVICIOS."));
        for (const QString& l : lineas)
            impresora.ImprimeLinea(l);
        impresora.FinReporte();
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    // Declared before the ScopedUi that points to it, so it is destroyed after it.
    ScriptedUi silencioso;
    ScopedUi instalado(&silencioso);
    benchmark::Initialize(&argc, argv);
    abreEmpresa();
    // The names "base" and "reporte" are the ones bench::sobrePiso is given below; rename them in
    // both places.
    bench::enRondas(5, {{"base", piso}, {"reporte", reporte}}, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Closed only after the last run, because the report reads through gCnn and the floor takes
    // its path from it.
    gCnn.close();
    bench::sobrePiso("reporte", "base", "steps report of 2,000 requests / raw reads of its rows and its lines printed",
                     3);
    return 0;
}
