// Other entries and exits at scale. A generator makes a company of 1,000 products and 5
// warehouses with 100,000 processed lines of other movements (200 documents of 500 lines, 40 of
// them in January 2024), their kardex and stock rows; the benchmarks then measure on copies:
//   - processing a captured 200-line other movement (ProcesaMovimiento: its mark, its lines
//     posted through the stock rule) in a month the company has no stock rows of yet, against
//     the least raw sqlite3 does for the same rows in one transaction: the lines read, the
//     header's mark, the stock rows read in one statement, four stock rows and their four
//     mirrors per line made or set, the least date of earlier lines moved and the kardex lines,
//     each table sixteen rows a statement (goal: at most 3x raw; PostgreSQL within 2x of
//     SQLite), each on a copy of the company;
//   - the detailed listing of January's 20,000 lines, against reading the view's rows and
//     formatting each through the same product mask (goal: at most 2x, no query per row).
// TALVERO_BENCH_DIR keeps the generated file between runs; TALVERO_BENCH_PG=host:port runs the
// processing on a PostgreSQL server as well (database talvero_movimientos, made once and
// analyzed before it serves as the copies' template). Every pair compared runs in three rounds
// alternating inside the program, each goal judged by the medians of its rounds. CI
// builds this program but does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/movimientos_datos.h"
#include "inventory/movimientos_listado.h"
#include "inventory/posicion.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>

#include "catalogos_existencias.h"
#include "medicion.h"
#include "posteo_crudo.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::producto;
using talvero::bench::razon;
using talvero::bench::segundos;
using talvero::bench::tiempos;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProductos = 1000;
constexpr int kAlmacenes = 5;
constexpr int kDocumentos = 200;
constexpr int kLineasPorDocumento = 500;
constexpr int kDocumentosEnero = 40; // 20,000 lines
constexpr int kLineasProceso = 200;
// The day the measured documents are processed: a month of which the company has no stock rows
// yet, so each processing makes its month's rows as the first of a month does.
const QDate kFechaProceso(2024, 6, 3);

// A stored other movement of `lineas` distinct products from `desde` (status as given).
void guardaDocumento(db::Connection& cnn, int folio, const QString& tipo, int almacen, const QDate& fecha, int desde,
                     int lineas, const QString& estatus)
{
    cnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave, CES_Estatus, CES_Observaciones) VALUES (1, 1, ?, ?, ?, 1, 1, "
                       "?, ?, 'MOVIMIENTO DE PRUEBA')"),
        {folio, QDateTime(fecha, QTime(0, 0)), tipo, almacen, estatus});
    for (int i = 0; i < lineas; ++i) {
        const int p = 1 + (desde + i) % kProductos;
        cnn.execute(QStringLiteral(
                        "INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, "
                        "CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe) VALUES (1, 1, ?, ?, ?, ?, ?, ?, "
                        "?)"),
                    {folio, i, QDateTime(fecha, QTime(0, 0)), producto(p), QVariant::fromValue(Decimal(1 + p % 7)),
                     QVariant::fromValue(Decimal(10 + p % 13)),
                     QVariant::fromValue(Decimal((1 + p % 7) * (10 + p % 13)))});
    }
}

void genera(db::Connection& cnn)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    bench::CatalogosExistencias(cnn, kAlmacenes);
    for (int p = 1; p <= kProductos; ++p)
        cnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (?, ?, ?)"),
            {p, producto(p), QStringLiteral("PRODUCTO DE PRUEBA NÚMERO %1").arg(p)});
    cnn.CommitTrans();
    // Entries first (every product gets stock in every warehouse), then a mix.
    for (int n = 0; n < kDocumentos; ++n) {
        const QDate fecha =
            n < kDocumentosEnero ? QDate(2024, 1, 2).addDays(n / 2) : QDate(2024, 2, 1).addDays((n - 40) / 6);
        cnn.BeginTrans();
        guardaDocumento(cnn, n + 1, n < 20 || n % 3 ? QStringLiteral("E") : QStringLiteral("S"), 1 + n % kAlmacenes,
                        fecha, n * 37, kLineasPorDocumento, QStringLiteral(""));
        cnn.CommitTrans();
        if (ProcesaMovimiento(cnn, ClaseMovimiento::OtraEntradaSalida, {1, 1, n + 1}, QDateTime(fecha, QTime(10, 0)))
                .estado != ResultadoMovimiento::Procesado)
            throw std::runtime_error("no se procesó un documento del generador");
    }
}

db::ConnectionInfo empresa(bool postgres)
{
    return bench::empresaGenerada(QStringLiteral("talvero_movimientos"), postgres, "de movimientos", genera);
}

// A fresh copy of the company for a benchmark that writes (its documents and kardex lines would
// otherwise stay in the kept company and collide with the next run's).
db::ConnectionInfo copia(bool postgres, const QString& nombre)
{
    gCnn.close();
    return bench::copia(empresa(postgres), nombre);
}

void abre(const db::ConnectionInfo& info)
{
    gCnn.close();
    gCnn.open(info);
    gEmpClave = 1;
    gFechaProceso = noDate();
}

// ---- Processing --------------------------------------------------------------------------------

int siguienteFolio = 100000;

void BM_Proceso(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    abre(copia(pg, QStringLiteral("proceso")));
    for (auto _ : state) {
        state.PauseTiming();
        const int folio = ++siguienteFolio;
        gCnn.BeginTrans();
        guardaDocumento(gCnn, folio, folio % 2 ? QStringLiteral("E") : QStringLiteral("S"), 1 + folio % kAlmacenes,
                        kFechaProceso, folio * 11, kLineasProceso, QStringLiteral(""));
        gCnn.CommitTrans();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (ProcesaMovimiento(gCnn, ClaseMovimiento::OtraEntradaSalida, {1, 1, folio},
                              QDateTime(kFechaProceso, QTime(10, 0)))
                .estado != ResultadoMovimiento::Procesado)
            state.SkipWithError("no se procesó");
        bench::anota(pg ? "proceso_pg" : "proceso", segundos(t0));
    }
    gCnn.close();
}

// The least the engine does for the same stored result, by raw sqlite3 in one transaction: the
// document's lines read, the header's mark, then the posting's floor (bench::PosteoCrudo: the
// stock rows of its products read in one statement, their month's rows made where they are not
// yet and set where they are, their mirrors, the least date of earlier lines moved and the kardex
// lines, each table sixteen rows a statement). The document, an entry or an exit as the
// program's of the same folio, is saved beforehand, untimed, as the program's is, so the mark
// changes a row.
void BM_ProcesoCrudo(benchmark::State& state)
{
    const db::ConnectionInfo info = copia(false, QStringLiteral("proceso_crudo"));
    abre(info);
    sqlite3* db = bench::abreCrudo(info.path);
    sqlite3_stmt* lineas = bench::preparaCrudo(
        db, "SELECT PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe FROM INV_DetalleEntradaSalida WHERE "
            "EMP_Clave = 1 AND FOR_Clave = 1 AND CES_Folio = ?1 ORDER BY DES_Consecutivo");
    sqlite3_stmt* cuerpo = bench::preparaCrudo(
        db, "UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'A', CES_FechaProcesada = ?2 WHERE EMP_Clave = 1 AND "
            "FOR_Clave = 1 AND CES_Folio = ?1 AND CES_Estatus = ''");
    const QDateTime momento(kFechaProceso, QTime(10, 0));
    const QByteArray textoMomento = momento.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    {
        bench::PosteoCrudo entradas(db, false), salidas(db, true);
        for (auto _ : state) {
            state.PauseTiming();
            const int folio = ++siguienteFolio;
            const bool entrada = folio % 2;
            bench::DocumentoCrudo d;
            d.folio = folio;
            d.fecha = kFechaProceso;
            d.procesada = momento;
            d.almacen = 1 + folio % kAlmacenes;
            d.tipo = entrada ? kEntrada : kSalida;
            d.tipoDocumento = kDocEntradaSalida;
            d.observacion = entrada ? "Entrada:ENTRADA/TALLER" : "Salida:SALIDA/TALLER";
            gCnn.BeginTrans();
            guardaDocumento(gCnn, folio, entrada ? QStringLiteral("E") : QStringLiteral("S"), d.almacen, kFechaProceso,
                            folio * 11, kLineasProceso, QStringLiteral(""));
            gCnn.CommitTrans();
            state.ResumeTiming();
            const auto t0 = Clock::now();
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            sqlite3_bind_int(lineas, 1, folio);
            while (sqlite3_step(lineas) == SQLITE_ROW)
                d.renglones.push_back({QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lineas, 0))),
                                       sqlite3_column_double(lineas, 1), sqlite3_column_double(lineas, 2),
                                       sqlite3_column_double(lineas, 3)});
            sqlite3_reset(lineas);
            sqlite3_bind_int(cuerpo, 1, folio);
            sqlite3_bind_text(cuerpo, 2, textoMomento.constData(), int(textoMomento.size()), SQLITE_TRANSIENT);
            bench::pasoCrudo(cuerpo);
            if (sqlite3_changes(db) != 1) state.SkipWithError("el encabezado no cambió");
            (entrada ? entradas : salidas).postea(d);
            bench::ejecutaCrudo(db, "COMMIT");
            bench::anota("proceso_crudo", segundos(t0));
        }
    }
    for (sqlite3_stmt* s : {lineas, cuerpo})
        sqlite3_finalize(s);
    sqlite3_close(db);
    gCnn.close();
}

// ---- Listing -------------------------------------------------------------------------------------

void BM_Listado(benchmark::State& state)
{
    abre(empresa(false));
    Parametros.EMP_SegmentoProducto = QStringLiteral("XXXXX");
    for (auto _ : state) {
        FiltrosListadoMovimientos f;
        f.fechaDel = QStringLiteral("01/01/2024");
        f.fechaAl = QStringLiteral("31/01/2024");
        f.agrupacion = 4;
        f.orden = 1;
        const auto t0 = Clock::now();
        ImprimeListadoMovimientos(f);
        bench::anota("listado", segundos(t0));
        state.counters["paginas"] = double(sPrinter().trabajo().pages.size());
    }
}

// The view's rows of the same month read and formatted through the same product mask.
void BM_ListadoCrudo(benchmark::State& state)
{
    abre(empresa(false));
    const QString mascara =
        u'\\' + QString(5 + 60, u' ') + QStringLiteral("\\ ##,###,##0.000  ###,###,##0.00  ###,###,##0.00 \\    \\");
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT * FROM INV_VW_ImprimeEntradasSalidas WHERE EMP_Clave = ? AND CES_Estatus = 'A' AND "
                           "CES_Fecha >= ? AND CES_Fecha <= ? ORDER BY TES_Tipo, CES_Folio, DES_Consecutivo"),
            {1, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 31), QTime(0, 0))});
        qsizetype largo = 0;
        for (const QVariantList& fila : rs.rows()) {
            const QString linea = GLOBALES::PrintUSING(
                mascara, PrintValues{fila.at(14).toString().trimmed() + u' ' + fila.at(15).toString(),
                                     MenuModulo::NzDecimal(fila.at(20)), MenuModulo::NzDecimal(fila.at(21)),
                                     MenuModulo::NzDecimal(fila.at(22)), QStringLiteral("Proc.")});
            largo += linea.size();
        }
        benchmark::DoNotOptimize(largo);
        bench::anota("listado_crudo", segundos(t0));
        state.counters["renglones"] = double(rs.rows().size());
    }
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    ScriptedUi silencio;
    ScopedUi instalada(&silencio);
    benchmark::Initialize(&argc, argv);
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    // Three rounds of each pair of measures compared, alternating.
    bench::enRondas(
        3,
        [] {
            benchmark::RegisterBenchmark("Proceso200", BM_Proceso)
                ->Arg(0)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        },
        [] {
            benchmark::RegisterBenchmark("Proceso200Crudo", BM_ProcesoCrudo)
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
        },
        [pg] {
            if (pg)
                benchmark::RegisterBenchmark("Proceso200/PostgreSQL", BM_Proceso)
                    ->Arg(1)
                    ->Iterations(3)
                    ->Unit(benchmark::kMillisecond);
        });
    bench::enRondas(
        3,
        [] { benchmark::RegisterBenchmark("Listado20000", BM_Listado)->Iterations(1)->Unit(benchmark::kMillisecond); },
        [] {
            benchmark::RegisterBenchmark("Listado20000Crudo", BM_ListadoCrudo)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razonRenglones("proceso", "proceso_crudo", "proceso de 200 renglones / sqlite3 crudo", 3, kLineasProceso);
    bench::razonRenglones("proceso_pg", "proceso", "proceso PostgreSQL / SQLite", 2, kLineasProceso);
    razon("listado", "listado_crudo", "listado detallado de 20,000 renglones / lectura y formato", 2);
    gCnn.close();
    return 0;
}
