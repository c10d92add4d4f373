// Other entries and exits at scale. A generator makes a company of 1,000 products and 5
// warehouses with 100,000 processed lines of other movements (200 documents of 500 lines, 40 of
// them in January 2024), their kardex and stock rows; the benchmarks then measure on copies:
//   - Shape: processing a captured 200-line other movement, entries and exits (ProcesaMovimiento:
//     its mark, its lines posted through the stock rule) in a month the company has no stock rows
//     of yet, a new document each run. Floor: the least raw sqlite3 does for the same rows in one
//     transaction: the lines read, the header's mark, the stock rows read in one statement, four
//     stock rows and their four mirrors per line made or set, the least date of earlier lines
//     moved and the kardex lines, each table sixteen rows a statement (bench::PosteoCrudo); on a
//     server raw libpq doing the same rows in two round trips (bench::PosteoCrudoPG). Goal: at
//     most three times the floor on each engine, and PostgreSQL within twice SQLite.
//   - Shape: the detailed listing of January's 20,000 lines. Floor: the view's rows read and
//     each formatted through the same product mask (no query per row). Goal: at most twice.
// All on the wall clock, alternating inside the program: nine rounds of two runs each for the
// processing (it waits on its commit's flush to the disk, which swings most), five of the
// listing. TALVERO_BENCH_DIR keeps the generated file between runs;
// TALVERO_BENCH_PG=host:port runs the processing on a PostgreSQL server as well (database
// talvero_movimientos, made once and analyzed before it serves as the copies' template). CI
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
#include <optional>
#include <sqlite3.h>

#include "catalogos_existencias.h"
#include "medicion.h"
#include "posteo_crudo.h"
#include "posteo_crudo_pg.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::producto;
using talvero::bench::segundos;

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

// A new document of 200 lines saved on `cnn` (untimed), an entry or an exit by its folio, in the
// warehouse its folio gives.
int guardaSiguiente(db::Connection& cnn)
{
    const int folio = ++siguienteFolio;
    cnn.BeginTrans();
    guardaDocumento(cnn, folio, folio % 2 ? QStringLiteral("E") : QStringLiteral("S"), 1 + folio % kAlmacenes,
                    kFechaProceso, folio * 11, kLineasProceso, QStringLiteral(""));
    cnn.CommitTrans();
    return folio;
}

// The header of that document as a raw processing knows it.
bench::DocumentoCrudo documentoCrudo(int folio)
{
    const bool entrada = folio % 2;
    bench::DocumentoCrudo d;
    d.folio = folio;
    d.fecha = kFechaProceso;
    d.procesada = QDateTime(kFechaProceso, QTime(10, 0));
    d.almacen = 1 + folio % kAlmacenes;
    d.tipo = entrada ? kEntrada : kSalida;
    d.tipoDocumento = kDocEntradaSalida;
    d.observacion = entrada ? "Entrada:ENTRADA/TALLER" : "Salida:SALIDA/TALLER";
    return d;
}

double proceso(benchmark::State& state, bool pg)
{
    static std::optional<db::ConnectionInfo> copias[2];
    if (!copias[pg]) copias[pg] = copia(pg, QStringLiteral("proceso"));
    abre(*copias[pg]);
    const int folio = guardaSiguiente(gCnn);
    ResultadoMovimiento::Estado estado{};
    const double t = bench::cronometra([&] {
        estado = ProcesaMovimiento(gCnn, ClaseMovimiento::OtraEntradaSalida, {1, 1, folio},
                                   QDateTime(kFechaProceso, QTime(10, 0)))
                     .estado;
    });
    if (estado != ResultadoMovimiento::Procesado) state.SkipWithError("no se procesó");
    gCnn.close();
    return t;
}

// The least the engine does for the same stored result, by raw sqlite3 in one transaction: the
// document's lines read, the header's mark, then the posting's floor (bench::PosteoCrudo: the
// stock rows of its products read in one statement, their month's rows made where they are not
// yet and set where they are, their mirrors, the least date of earlier lines moved and the kardex
// lines, each table sixteen rows a statement). The document, an entry or an exit as the
// program's of the same folio, is saved beforehand, untimed, as the program's is, so the mark
// changes a row.
struct ProcesoCrudo {
    db::ConnectionInfo info = copia(false, QStringLiteral("proceso_crudo"));
    sqlite3* db = bench::abreCrudo(info.path);
    sqlite3_stmt* lineas = bench::preparaCrudo(
        db, "SELECT PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe FROM INV_DetalleEntradaSalida WHERE "
            "EMP_Clave = 1 AND FOR_Clave = 1 AND CES_Folio = ?1 ORDER BY DES_Consecutivo");
    sqlite3_stmt* cuerpo = bench::preparaCrudo(
        db, "UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'A', CES_FechaProcesada = ?2 WHERE EMP_Clave = 1 AND "
            "FOR_Clave = 1 AND CES_Folio = ?1 AND CES_Estatus = ''");
    bench::PosteoCrudo posteo{db};
};

double procesoCrudo(benchmark::State& state)
{
    static ProcesoCrudo c;
    abre(c.info);
    const int folio = guardaSiguiente(gCnn);
    gCnn.close();
    bench::DocumentoCrudo d = documentoCrudo(folio);
    const QByteArray momento = bench::PosteoCalculado::texto(d.procesada);
    return bench::cronometra([&] {
        bench::ejecutaCrudo(c.db, "BEGIN IMMEDIATE");
        sqlite3_bind_int(c.lineas, 1, folio);
        bench::leeRenglonesCrudos(c.lineas, d);
        sqlite3_bind_int(c.cuerpo, 1, folio);
        sqlite3_bind_text(c.cuerpo, 2, momento.constData(), int(momento.size()), SQLITE_TRANSIENT);
        bench::pasoCrudo(c.cuerpo);
        if (sqlite3_changes(c.db) != 1) state.SkipWithError("el encabezado no cambió");
        c.posteo.postea(d);
        bench::ejecutaCrudo(c.db, "COMMIT");
    });
}

// The floor on a server by raw libpq: two round trips, the first beginning the transaction,
// marking the header, reading the document's lines and reading and locking its products' stock
// rows (named by the document's lines, in the same statement), the second the posting's writes
// and the commit (bench::PosteoCrudoPG).
struct ProcesoCrudoPG {
    db::ConnectionInfo info = copia(true, QStringLiteral("proceso_crudo"));
    bench::CrudoPG pg{info};
    bench::PosteoCrudoPG posteo{pg};

    ProcesoCrudoPG()
    {
        pg.prepara("lineas", "SELECT PRD_Codigo, DES_Cantidad, DES_Costo, DES_Importe FROM INV_DetalleEntradaSalida "
                             "WHERE EMP_Clave = 1 AND FOR_Clave = 1 AND CES_Folio = $1 ORDER BY DES_Consecutivo");
        pg.prepara("cuerpo", "UPDATE INV_CuerpoEntradaSalida SET CES_Estatus = 'A', CES_FechaProcesada = $2 WHERE "
                             "EMP_Clave = 1 AND FOR_Clave = 1 AND CES_Folio = $1 AND CES_Estatus = '' RETURNING "
                             "CES_Folio");
        const std::string productos = "SELECT DISTINCT PRD_Codigo FROM INV_DetalleEntradaSalida WHERE EMP_Clave = 1 "
                                      "AND FOR_Clave = 1 AND CES_Folio = $1::int";
        bench::PosteoCrudoPG::preparaLectura(pg, "lee_documento_entrada", false, productos);
        bench::PosteoCrudoPG::preparaLectura(pg, "lee_documento_salida", true, productos);
    }
};

double procesoCrudoPG(benchmark::State& state)
{
    static ProcesoCrudoPG c;
    {
        db::Connection cnn;
        cnn.open(c.info);
        guardaSiguiente(cnn);
    }
    const int folio = siguienteFolio;
    bench::DocumentoCrudo d = documentoCrudo(folio);
    const std::string f = std::to_string(folio);
    return bench::cronometra([&] {
        const auto leidas = c.pg.ida(
            {{"begin", {}},
             {"lineas", {f}},
             {"cuerpo", {f, bench::PosteoCalculado::texto(d.procesada).toStdString()}},
             {d.salida() ? "lee_documento_salida" : "lee_documento_entrada", bench::PosteoCrudoPG::llaves(d, f)}});
        const PGresult* lineas = leidas.at(0).get();
        for (int i = 0; i < PQntuples(lineas); ++i)
            d.renglones.push_back({QByteArray(PQgetvalue(lineas, i, 0)), std::atof(PQgetvalue(lineas, i, 1)),
                                   std::atof(PQgetvalue(lineas, i, 2)), std::atof(PQgetvalue(lineas, i, 3))});
        if (PQntuples(leidas.at(1).get()) != 1) state.SkipWithError("el encabezado no cambió");
        bench::PosteoCalculado p(d);
        bench::PosteoCrudoPG::leeFilas(leidas.at(2).get(), p);
        c.posteo.escribe(p);
    });
}

// ---- Listing -------------------------------------------------------------------------------------

double listado(benchmark::State&)
{
    abre(empresa(false));
    Parametros.EMP_SegmentoProducto = QStringLiteral("XXXXX");
    FiltrosListadoMovimientos f;
    f.fechaDel = QStringLiteral("01/01/2024");
    f.fechaAl = QStringLiteral("31/01/2024");
    f.agrupacion = 4;
    f.orden = 1;
    return bench::cronometra([&] { ImprimeListadoMovimientos(f); });
}

// The view's rows of the same month read and formatted through the same product mask.
double listadoCrudo(benchmark::State&)
{
    abre(empresa(false));
    const QString mascara =
        u'\\' + QString(5 + 60, u' ') + QStringLiteral("\\ ##,###,##0.000  ###,###,##0.00  ###,###,##0.00 \\    \\");
    {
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
        return segundos(t0);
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
    std::vector<bench::Medida> medidas = {{"proceso", [](benchmark::State& s) { return proceso(s, false); }},
                                          {"proceso_crudo", procesoCrudo}};
    if (pg) {
        medidas.push_back({"proceso_pg", [](benchmark::State& s) { return proceso(s, true); }});
        medidas.push_back({"proceso_crudo_pg", procesoCrudoPG});
    }
    bench::enRondas(9, medidas, 2);
    bench::enRondas(5, {{"listado", listado}, {"listado_crudo", listadoCrudo}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("proceso", "proceso_crudo", "processing a 200-line other movement / raw sqlite3", 3,
                     kLineasProceso);
    bench::sobrePiso("proceso_pg", "proceso_crudo_pg", "processing a 200-line other movement, PostgreSQL / raw libpq",
                     3, kLineasProceso);
    bench::razon("proceso_pg", "proceso", "processing a 200-line other movement, PostgreSQL / SQLite", 2,
                 kLineasProceso);
    bench::sobrePiso("listado", "listado_crudo",
                     "detailed listing of 20,000 lines / the view's rows read and formatted", 2);
    gCnn.close();
    return 0;
}
