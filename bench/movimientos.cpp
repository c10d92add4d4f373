// Other entries and exits at scale. A generator makes a company of 1,000 products and 5
// warehouses with 100,000 processed lines of other movements (200 documents of 500 lines, 40 of
// them in January 2024), their kardex and stock rows; the benchmarks then measure on copies:
//   - processing a captured 200-line other movement (ProcesaMovimiento: its mark, its lines
//     posted through the stock rule), against raw sqlite3 writing the same rows in one
//     transaction: the header's status, four stock rows and their four mirrors per line, one
//     kardex line per line, prepared statements (goal: at most 3x raw; PostgreSQL within 2x
//     of SQLite), each on a copy of the company;
//   - the detailed listing of January's 20,000 lines, against reading the view's rows and
//     formatting each through the same product mask (goal: at most 2x, no query per row).
// TALVERO_BENCH_DIR keeps the generated file between runs; TALVERO_BENCH_PG=host:port runs the
// processing on a PostgreSQL server as well (database talvero_movimientos, made once and
// analyzed before it serves as the copies' template). CI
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

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::razon;
using talvero::bench::producto;
using talvero::bench::segundos;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::tiempos;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kProductos = 1000;
constexpr int kAlmacenes = 5;
constexpr int kDocumentos = 200;
constexpr int kLineasPorDocumento = 500;
constexpr int kDocumentosEnero = 40; // 20,000 lines
constexpr int kLineasProceso = 200;


// A stored other movement of `lineas` distinct products from `desde` (status as given).
void guardaDocumento(db::Connection& cnn, int folio, const QString& tipo, int almacen, const QDate& fecha, int desde,
                     int lineas, const QString& estatus)
{
    cnn.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, CES_Fecha, TES_Tipo, "
                               "TES_Clave, TOD_Clave, ALM_Clave, CES_Estatus, CES_Observaciones) VALUES (1, 1, ?, ?, ?, 1, 1, "
                               "?, ?, 'MOVIMIENTO DE PRUEBA')"),
                {folio, QDateTime(fecha, QTime(0, 0)), tipo, almacen, estatus});
    for (int i = 0; i < lineas; ++i) {
        const int p = 1 + (desde + i) % kProductos;
        cnn.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaSalida (EMP_Clave, FOR_Clave, CES_Folio, DES_Consecutivo, "
                                   "CES_Fecha, PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe) VALUES (1, 1, ?, ?, ?, ?, ?, ?, "
                                   "?)"),
                    {folio, i, QDateTime(fecha, QTime(0, 0)), producto(p), QVariant::fromValue(Decimal(1 + p % 7)),
                     QVariant::fromValue(Decimal(10 + p % 13)), QVariant::fromValue(Decimal((1 + p % 7) * (10 + p % 13)))});
    }
}

void genera(db::Connection& cnn)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    bench::CatalogosExistencias(cnn, kAlmacenes);
    for (int p = 1; p <= kProductos; ++p)
        cnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (?, ?, ?)"),
                    {p, producto(p), QStringLiteral("PRODUCTO DE PRUEBA NÚMERO %1").arg(p)});
    cnn.CommitTrans();
    // Entries first (every product gets stock in every warehouse), then a mix.
    for (int n = 0; n < kDocumentos; ++n) {
        const QDate fecha = n < kDocumentosEnero ? QDate(2024, 1, 2).addDays(n / 2) : QDate(2024, 2, 1).addDays((n - 40) / 6);
        cnn.BeginTrans();
        guardaDocumento(cnn, n + 1, n < 20 || n % 3 ? QStringLiteral("E") : QStringLiteral("S"), 1 + n % kAlmacenes, fecha,
                        n * 37, kLineasPorDocumento, QStringLiteral(""));
        cnn.CommitTrans();
        if (ProcesaMovimiento(cnn, ClaseMovimiento::OtraEntradaSalida, {1, 1, n + 1},
                              QDateTime(fecha, QTime(10, 0)))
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
    std::vector<double> veces;
    for (auto _ : state) {
        state.PauseTiming();
        const int folio = ++siguienteFolio;
        gCnn.BeginTrans();
        guardaDocumento(gCnn, folio, folio % 2 ? QStringLiteral("E") : QStringLiteral("S"), 1 + folio % kAlmacenes,
                        QDate(2024, 6, 3), folio * 11, kLineasProceso, QStringLiteral(""));
        gCnn.CommitTrans();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (ProcesaMovimiento(gCnn, ClaseMovimiento::OtraEntradaSalida, {1, 1, folio}, QDateTime::currentDateTime())
                .estado != ResultadoMovimiento::Procesado)
            state.SkipWithError("no se procesó");
        veces.push_back(segundos(t0));
    }
    tiempos()[pg ? "proceso_pg" : "proceso"] = bench::mediana(veces);
}

// The same rows written by raw sqlite3 in one transaction: the header's mark, per line four
// stock rows and their four mirrors updated by key, and one kardex line.
void BM_ProcesoCrudo(benchmark::State& state)
{
    sqlite3* db = bench::abreCrudo(copia(false, QStringLiteral("proceso_crudo")).path);
    sqlite3_stmt* existencias = bench::preparaCrudo(
        db,
        "UPDATE INV_Existencias SET EXI_ExistenciaActual = EXI_ExistenciaActual + ?1, EXI_ImporteActual = "
        "EXI_ImporteActual + ?2, EXI_CantidadEntrada = EXI_CantidadEntrada + ?1, EXI_UltimoMovKardex = "
        "EXI_UltimoMovKardex + 1 WHERE EMP_Clave = 1 AND PRD_Codigo = ?3 AND EXI_AAAAMMProceso = ?4 AND "
        "ALM_Clave = ?5");
    sqlite3_stmt* global = bench::preparaCrudo(
        db, "UPDATE INV_ExiGlobal SET EXI_ExistenciaActual = EXI_ExistenciaActual + ?1, EXI_ImporteActual = "
            "EXI_ImporteActual + ?2 WHERE EMP_Clave = 1 AND PRD_Codigo = ?3 AND EXI_AAAAMMProceso = ?4 AND "
            "ALM_Clave = ?5");
    sqlite3_stmt* kardex = bench::preparaCrudo(
        db, "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, "
            "KAR_ForClave, KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, KAR_Cantidad, KAR_Importe, "
            "KAR_Costo, KAR_Existencia, KAR_FechaProcesada) VALUES (1, ?1, ?2, (SELECT "
            "COALESCE(MAX(KAR_Consecutivo), 0) + 1 FROM INV_Kardex WHERE EMP_Clave = 1 AND PRD_Codigo = ?1 AND "
            "ALM_Clave = ?2), '2024-06-03 00:00:00', 1, ?3, 2, 2, ?4, ?5, ?6, 10, 0, '2024-06-03 10:00:00')");
    sqlite3_stmt* cuerpo = bench::preparaCrudo(
        db, "UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'A' WHERE EMP_Clave = 1 AND "
            "FOR_Clave = 1 AND CES_Folio = ?1");
    std::vector<double> veces;
    int folio = 900000;
    for (auto _ : state) {
        ++folio;
        const int almacen = 1 + folio % kAlmacenes;
        const auto t0 = Clock::now();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < kLineasProceso; ++i) {
            const QByteArray codigo = producto(1 + (folio * 11 + i) % kProductos).toUtf8();
            const int periodos[][2] = {{999999, 0}, {202400, 0}, {999999, almacen}, {202406, almacen}};
            for (sqlite3_stmt* s : {existencias, global})
                for (const auto& k : periodos) {
                    sqlite3_bind_double(s, 1, 3);
                    sqlite3_bind_double(s, 2, 30);
                    sqlite3_bind_text(s, 3, codigo.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_int(s, 4, k[0]);
                    sqlite3_bind_int(s, 5, k[1]);
                    bench::pasoCrudo(s);
                }
            sqlite3_bind_text(kardex, 1, codigo.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(kardex, 2, almacen);
            sqlite3_bind_int(kardex, 3, folio);
            sqlite3_bind_int(kardex, 4, i);
            sqlite3_bind_double(kardex, 5, 3);
            sqlite3_bind_double(kardex, 6, 30);
            bench::pasoCrudo(kardex);
        }
        sqlite3_bind_int(cuerpo, 1, folio);
        bench::pasoCrudo(cuerpo);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        veces.push_back(segundos(t0));
    }
    for (sqlite3_stmt* s : {existencias, global, kardex, cuerpo}) sqlite3_finalize(s);
    sqlite3_close(db);
    tiempos()["proceso_crudo"] = bench::mediana(veces);
}

// ---- Listing -------------------------------------------------------------------------------------

void BM_Listado(benchmark::State& state)
{
    abre(empresa(false));
    Parametros.EMP_SegmentoProducto = QStringLiteral("XXXXX");
    std::vector<double> veces;
    for (auto _ : state) {
        FiltrosListadoMovimientos f;
        f.fechaDel = QStringLiteral("01/01/2024");
        f.fechaAl = QStringLiteral("31/01/2024");
        f.agrupacion = 4;
        f.orden = 1;
        const auto t0 = Clock::now();
        ImprimeListadoMovimientos(f);
        veces.push_back(segundos(t0));
        state.counters["paginas"] = double(sPrinter().trabajo().pages.size());
    }
    tiempos()["listado"] = bench::mediana(veces);
}

// The view's rows of the same month read and formatted through the same product mask.
void BM_ListadoCrudo(benchmark::State& state)
{
    abre(empresa(false));
    const QString mascara = u'\\' + QString(5 + 60, u' ') +
                            QStringLiteral("\\ ##,###,##0.000  ###,###,##0.00  ###,###,##0.00 \\    \\");
    std::vector<double> veces;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const db::Recordset rs = gCnn.execute(
            QStringLiteral("SELECT * FROM INV_VW_ImprimeEntradasSalidas WHERE EMP_Clave = ? AND CES_Estatus = 'A' AND "
                           "CES_Fecha >= ? AND CES_Fecha <= ? ORDER BY TES_Tipo, CES_Folio, DES_Consecutivo"),
            {1, QDateTime(QDate(2024, 1, 1), QTime(0, 0)), QDateTime(QDate(2024, 1, 31), QTime(0, 0))});
        qsizetype largo = 0;
        for (const QVariantList& fila : rs.rows()) {
            const QString linea = GLOBALES::PrintUSING(
                mascara, PrintValues{fila.at(14).toString().trimmed() + u' ' + fila.at(15).toString(), MenuModulo::NzDecimal(fila.at(20)),
                                     MenuModulo::NzDecimal(fila.at(21)), MenuModulo::NzDecimal(fila.at(22)), QStringLiteral("Proc.")});
            largo += linea.size();
        }
        benchmark::DoNotOptimize(largo);
        veces.push_back(segundos(t0));
        state.counters["renglones"] = double(rs.rows().size());
    }
    tiempos()["listado_crudo"] = bench::mediana(veces);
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
    benchmark::RegisterBenchmark("Proceso200", BM_Proceso)->Arg(0)->Iterations(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Proceso200Crudo", BM_ProcesoCrudo)->Iterations(9)->Unit(benchmark::kMillisecond);
    if (pg)
        benchmark::RegisterBenchmark("Proceso200/PostgreSQL", BM_Proceso)->Arg(1)->Iterations(9)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Listado20000", BM_Listado)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Listado20000Crudo", BM_ListadoCrudo)->Iterations(3)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    razon("proceso", "proceso_crudo", "proceso de 200 renglones / sqlite3 crudo", 3);
    razon("proceso_pg", "proceso", "proceso PostgreSQL / SQLite", 2);
    razon("listado", "listado_crudo", "listado detallado de 20,000 renglones / lectura y formato", 2);
    gCnn.close();
    return 0;
}
