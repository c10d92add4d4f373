// Processing a warehouse requisition at scale: a company of 1,000 products in 5 warehouses with
// 100,000 kardex lines (posted through the stock rule), and a stored requisition of 200 lines
// issued from warehouse 1. Measured, one fresh requisition a run:
//   - Shape: the processing as the process button runs it: every line's stock and pending exits
//     read again for all lines at once (the rows' re-check), then the one transaction (mark,
//     header and lines read, products locked, stock checked again, every line posted).
//   - Floor: the least raw sqlite3 does for the same result: the re-check's two reads, one
//     statement each for all the lines, then in one transaction the mark, the header and lines
//     read, the stock rows read again in one statement, and the four stock rows a line, their
//     mirrors and the kardex lines written sixteen rows a statement (bench::PosteoCrudo); with
//     TALVERO_BENCH_PG=host:port the processing on PostgreSQL too (database
//     talvero_requisiciones, made anew and analyzed), and its floor by raw libpq doing the same
//     in two round trips (bench::PosteoCrudoPG).
//   - Goal: at most three times the floor on each engine, and PostgreSQL within twice SQLite.
// The measures run in five rounds of two runs alternating inside the program, on the wall
// clock, each goal judged by the medians of its rounds. CI builds this program but does not run
// it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/posicion.h"
#include "inventory/procedures.h"
#include "inventory/requisicion_datos.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>
#include <sqlite3.h>

#include "catalogos_existencias.h"
#include "medicion.h"
#include "posteo_crudo.h"
#include "posteo_crudo_pg.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::archivoNuevo;
using talvero::bench::fuente;
using talvero::bench::producto;

namespace {

constexpr int kProductos = 1000;
constexpr int kAlmacenes = 5;
constexpr int kLineasKardex = 100000;
constexpr int kLineasPorDocumento = 50;
constexpr int kRenglones = 200;
constexpr int kCorridas = 2; // runs of a measure in each round
constexpr int kRondas = 5;
const QDate kFecha(2025, 2, 3);

// The company: catalogues, then documents of 50 lines posted through the rule over 2024, most
// of them entries so that stock stays ample; warehouse 1 receives every product first.
void genera(db::Connection& cnn)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    bench::CatalogosExistencias(cnn, kAlmacenes);
    for (int p = 1; p <= kProductos; ++p)
        cnn.execute(
            QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (?, ?, ?)"),
            {p, producto(p), QStringLiteral("PRODUCTO %1").arg(p)});
    QRandomGenerator azar(20250203);
    const int documentos = kLineasKardex / kLineasPorDocumento;
    for (int n = 0; n < documentos; ++n) {
        DocumentoExistencias d;
        d.empresa = 1;
        d.tipoDocumento = kDocEntradaSalida;
        const bool inicial = n < kProductos / kLineasPorDocumento;
        d.tipo = inicial || azar.bounded(5) != 0 ? kEntrada : kSalida;
        d.forClave = 1;
        d.folio = n + 1;
        d.fecha = QDate(2024, 1, 1).addDays(n * 365 / documentos);
        d.almacen = inicial ? 1 : 1 + int(azar.bounded(kAlmacenes));
        d.actualizaCosto = d.tipo == kEntrada;
        d.tesClave = 1;
        d.todClave = 1;
        d.observacion = QStringLiteral("GENERADO");
        d.fechaProcesada = QDateTime(d.fecha, QTime(9, 0));
        QList<RenglonExistencias> lineas;
        for (int i = 0; i < kLineasPorDocumento; ++i) {
            RenglonExistencias r;
            r.producto = producto(inicial ? n * kLineasPorDocumento + i + 1 : 1 + int(azar.bounded(kProductos)));
            r.cantidad = Decimal(int(d.tipo == kEntrada ? 50 + azar.bounded(50) : 1 + azar.bounded(5)));
            r.costo = Decimal(int(10 + azar.bounded(90)));
            r.importe = r.cantidad * r.costo;
            r.renglon = i;
            lineas << r;
        }
        AfectaExistenciasRenglon(cnn, d, lineas);
        if (n % 200 == 199) {
            cnn.CommitTrans();
            cnn.BeginTrans();
        }
    }
    cnn.CommitTrans();
}

// A captured requisition of 200 lines (products 1 to 200, one unit each) of warehouse 1.
void guardaRequisicion(db::Connection& cnn, qint32 folio)
{
    const QDateTime fecha(kFecha, QTime(0, 0));
    cnn.BeginTrans();
    cnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, CRQ_Observaciones, CRQ_Estatus, ALM_Clave) VALUES (1, 1, ?, ?, 'S', 1, "
                       "1, 'JUAN LÓPEZ', '', 1)"),
        {folio, fecha});
    for (int i = 0; i < kRenglones; ++i)
        cnn.execute(
            QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, "
                           "CRQ_Fecha, ALM_Clave, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, "
                           "DRQ_CCosto) VALUES (1, 1, ?, ?, ?, 1, ?, 1, 20, 20, 'SC', 'SC')"),
            {folio, i, fecha, producto(i + 1)});
    cnn.CommitTrans();
}

db::ConnectionInfo sqlite()
{
    static db::ConnectionInfo info;
    if (info.path.isEmpty()) {
        info.engine = db::Engine::SQLite;
        info.path = archivoNuevo();
    }
    return info;
}

db::ConnectionInfo postgresql()
{
    return db::ConnectionInfo::fromDataSource(qEnvironmentVariable("TALVERO_BENCH_PG"),
                                              QStringLiteral("talvero_requisiciones"), QStringLiteral("postgres"));
}

// The company made once per engine and run, its connection left in gCnn.
void abre(bool postgres)
{
    static bool hechas[2] = {false, false};
    const db::ConnectionInfo info = postgres ? postgresql() : sqlite();
    gCnn.close();
    if (!hechas[postgres]) {
        if (db::databaseExists(info)) db::dropDatabase(info);
        db::createDatabase(info);
        gCnn.open(info);
        const auto t0 = std::chrono::steady_clock::now();
        genera(gCnn);
        if (postgres) {
            // Its statistics, as a company in use has them.
            gCnn.execute(QStringLiteral("ANALYZE"));
        }
        std::fprintf(stderr, "generada la empresa (%s) en %.1f s\n", postgres ? "PostgreSQL" : "SQLite",
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        hechas[postgres] = true;
    } else {
        gCnn.open(info);
    }
    gEmpClave = 1;
    gFechaProceso = noDate();
}

// The texts the floors of both engines share: the pending exits of other requisitions of the
// warehouse, the processing's mark, the header's read and the lines' read.
const char* const kPendientes =
    "SELECT D.PRD_Codigo, SUM(D.DRQ_Cantidad) FROM INV_DetalleRequisicion D INNER JOIN INV_CuerpoRequisicion C ON "
    "C.EMP_Clave = D.EMP_Clave AND C.FOR_Clave = D.FOR_Clave AND C.CRQ_Folio = D.CRQ_Folio WHERE C.EMP_Clave = 1 "
    "AND C.ALM_Clave = 1 AND C.TES_Tipo = 'S' AND C.CRQ_Estatus <> 'A' AND C.CRQ_Estatus <> 'B' ";
const char* const kMarca = "UPDATE INV_CuerpoRequisicion SET CRQ_Estatus = 'A', CRQ_FechaProcesada = ";
const char* const kMarcaTras = " AND ALM_Clave = 1 AND CRQ_Estatus <> 'A' AND CRQ_Estatus <> 'B'";
const char* const kEncabezado =
    "SELECT C.CRQ_Fecha, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, C.ALM_Clave, C.CRQ_Observaciones, T.TES_Descripcion, "
    "T.TES_ActualizaCosto, O.TOD_Descripcion FROM INV_CuerpoRequisicion C LEFT JOIN INV_TipoEntradaSalida T ON "
    "T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave LEFT JOIN INV_TipoOrigenDestino O ON O.TOD_Clave = "
    "C.TOD_Clave WHERE C.EMP_Clave = 1 AND C.FOR_Clave = 1 AND C.CRQ_Folio = ";
const char* const kLineas = "SELECT PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe FROM INV_DetalleRequisicion "
                            "WHERE EMP_Clave = 1 AND FOR_Clave = 1 AND CRQ_Folio = ";

qint32 siguienteFolio()
{
    return gCnn.execute(QStringLiteral("SELECT COALESCE(MAX(CRQ_Folio), 0) + 1 FROM INV_CuerpoRequisicion"))
        .value(0)
        .toInt();
}

double procesa(benchmark::State& state, bool pg)
{
    abre(pg);
    {
        const qint32 folio = siguienteFolio();
        guardaRequisicion(gCnn, folio);
        ResultadoProceso r;
        const double t = bench::cronometra([&] {
            // The rows' re-check of the window (their stock rows and pending exits read for
            // all of them at once, as the window reads them), then the processing.
            QStringList productos;
            for (int i = 0; i < kRenglones; ++i)
                productos << producto(i + 1);
            const auto hay = ExistenciasDeAlmacen(gCnn, 1, 1, productos);
            const auto pendientes = PendientesDeSalida(gCnn, 1, 1, productos, folio);
            for (const QString& p : std::as_const(productos)) {
                const auto h = hay.constFind(p);
                if (h == hay.constEnd() || h->existencia < pendientes.value(p) + Decimal(1))
                    state.SkipWithError("sin existencia");
            }
            r = ProcesaRequisicion(gCnn, {1, 1, folio, 1}, QDateTime(kFecha, QTime(12, 0)));
        });
        if (r.estado != ResultadoProceso::Procesada) state.SkipWithError("no se procesó");
        return t;
    }
}

// The least sqlite3 does for the same stored result: the window's re-check in two reads for all
// the lines, then in one transaction the mark, the header and lines read, and the posting's floor
// (bench::PosteoCrudo: the stock rows read in one statement, which is the processing's check of
// the stock inside the transaction, and each table written sixteen rows a statement).
// The requisition as a raw processing knows it: issued from warehouse 1 on the benchmark's day.
bench::DocumentoCrudo requisicionCruda(qint32 folio)
{
    bench::DocumentoCrudo d;
    d.folio = folio;
    d.fecha = kFecha;
    d.procesada = QDateTime(kFecha, QTime(12, 0));
    d.almacen = 1;
    d.tipo = kSalida;
    d.tipoDocumento = kDocRequisicion;
    d.observacion = "Salida:Requisición/TALLER";
    return d;
}

// The products of the requisition's lines, as the re-check names them.
const QList<QByteArray>& codigos()
{
    static const QList<QByteArray> lista = [] {
        QList<QByteArray> l;
        for (int i = 0; i < kRenglones; ++i)
            l << producto(i + 1).toUtf8();
        return l;
    }();
    return lista;
}

// The least sqlite3 does for the same stored result: the window's re-check in two reads for all
// the lines, then in one transaction the mark, the header and lines read, and the posting's floor
// (bench::PosteoCrudo: the stock rows read in one statement, which is the processing's check of
// the stock, and each table written sixteen rows a statement). Its statements are prepared once.
struct ProcesoCrudo {
    sqlite3* db;
    sqlite3_stmt *existencia = nullptr, *pendiente = nullptr, *marca = nullptr, *encabezado = nullptr,
                 *lineas = nullptr;
    std::unique_ptr<bench::PosteoCrudo> posteo;

    ProcesoCrudo()
    {
        abre(false);
        gCnn.close();
        db = bench::abreCrudo(sqlite().path);
        // The re-check's reads, one statement each for all the lines, as the window reads them.
        std::string marcas = "?2";
        for (int i = 1; i < kRenglones; ++i)
            marcas += ", ?" + std::to_string(i + 2);
        existencia = bench::preparaCrudo(
            db, ("SELECT PRD_Codigo, EXI_ExistenciaActual, EXI_CostoActual FROM INV_Existencias WHERE EMP_Clave = 1 "
                 "AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1 AND ?1 = ?1 AND PRD_Codigo IN (" +
                 marcas + ")")
                    .c_str());
        pendiente = bench::preparaCrudo(db, (std::string(kPendientes) + "AND C.CRQ_Folio <> ?1 AND D.PRD_Codigo IN (" +
                                             marcas + ") GROUP BY D.PRD_Codigo")
                                                .c_str());
        marca = bench::preparaCrudo(db, (std::string(kMarca) +
                                         "?2 WHERE EMP_Clave = 1 AND FOR_Clave = 1 AND "
                                         "CRQ_Folio = ?1" +
                                         kMarcaTras)
                                            .c_str());
        encabezado = bench::preparaCrudo(db, (std::string(kEncabezado) + "?1").c_str());
        lineas = bench::preparaCrudo(db, (std::string(kLineas) + "?1 ORDER BY DRQ_Consecutivo").c_str());
        posteo = std::make_unique<bench::PosteoCrudo>(db);
    }
};

double procesaCrudo(benchmark::State&)
{
    static ProcesoCrudo c;
    gCnn.open(sqlite());
    const qint32 folio = siguienteFolio();
    guardaRequisicion(gCnn, folio);
    gCnn.close();
    const auto texto = [](sqlite3_stmt* s, int i, const QByteArray& t) {
        sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    };
    // Every row of a read is stepped over and its values taken, as the program takes them.
    const auto lee = [](sqlite3_stmt* st) {
        double suma = 0;
        while (sqlite3_step(st) == SQLITE_ROW)
            suma += sqlite3_column_double(st, 1);
        sqlite3_reset(st);
        benchmark::DoNotOptimize(suma);
    };
    bench::DocumentoCrudo d = requisicionCruda(folio);
    const QByteArray momento = bench::PosteoCalculado::texto(d.procesada);
    return bench::cronometra([&] {
        for (sqlite3_stmt* st : {c.existencia, c.pendiente}) {
            sqlite3_bind_int(st, 1, folio);
            for (int i = 0; i < kRenglones; ++i)
                texto(st, i + 2, codigos().at(i));
            lee(st);
        }
        bench::ejecutaCrudo(c.db, "BEGIN IMMEDIATE");
        sqlite3_bind_int(c.marca, 1, folio);
        texto(c.marca, 2, momento);
        bench::pasoCrudo(c.marca);
        sqlite3_bind_int(c.encabezado, 1, folio);
        bench::pasoCrudo(c.encabezado);
        sqlite3_bind_int(c.lineas, 1, folio);
        bench::leeRenglonesCrudos(c.lineas, d);
        // Its stock rows read once, inside the transaction (the processing's re-check of the
        // stock), then written sixteen rows a statement.
        c.posteo->postea(d);
        bench::ejecutaCrudo(c.db, "COMMIT");
    });
}

// The floor on a server by raw libpq, in two round trips: the first the window's re-check (its
// two reads for all the lines), then, the transaction begun, the mark, the header and the lines
// read and the stock rows of the requisition's products read and locked (named by its lines);
// the second the posting's writes and the commit (bench::PosteoCrudoPG).
struct ProcesoCrudoPG {
    bench::CrudoPG pg{postgresql()};
    bench::PosteoCrudoPG posteo{pg};

    ProcesoCrudoPG()
    {
        pg.prepara("existencia", "SELECT PRD_Codigo, EXI_ExistenciaActual, EXI_CostoActual FROM INV_Existencias "
                                 "WHERE EMP_Clave = 1 AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 1 AND "
                                 "PRD_Codigo = ANY($1::text[])");
        pg.prepara("pendiente", std::string(kPendientes) +
                                    "AND C.CRQ_Folio <> $1 AND D.PRD_Codigo = ANY($2::text[]) GROUP BY D.PRD_Codigo");
        pg.prepara("marca", std::string(kMarca) + "$2 WHERE EMP_Clave = 1 AND FOR_Clave = 1 AND CRQ_Folio = $1" +
                                kMarcaTras + " RETURNING CRQ_Folio");
        pg.prepara("encabezado", std::string(kEncabezado) + "$1");
        pg.prepara("lineas", std::string(kLineas) + "$1 ORDER BY DRQ_Consecutivo");
        bench::PosteoCrudoPG::preparaLectura(pg, "lee_requisicion", true,
                                             "SELECT DISTINCT PRD_Codigo FROM INV_DetalleRequisicion WHERE EMP_Clave "
                                             "= 1 AND FOR_Clave = 1 AND CRQ_Folio = $1::int");
    }
};

// The floor's connection, closed before the database goes.
std::unique_ptr<ProcesoCrudoPG>& crudoPG()
{
    static std::unique_ptr<ProcesoCrudoPG> c;
    return c;
}

double procesaCrudoPG(benchmark::State& state)
{
    abre(true);
    const qint32 folio = siguienteFolio();
    guardaRequisicion(gCnn, folio);
    gCnn.close();
    if (!crudoPG()) crudoPG() = std::make_unique<ProcesoCrudoPG>();
    ProcesoCrudoPG& c = *crudoPG();
    bench::DocumentoCrudo d = requisicionCruda(folio);
    const std::string f = std::to_string(folio);
    const std::string productos =
        bench::CrudoPG::arreglo(codigos(), [](const QByteArray& b) { return b.toStdString(); });
    return bench::cronometra([&] {
        const auto leidas = c.pg.ida({{"existencia", {productos}},
                                      {"pendiente", {f, productos}},
                                      {"begin", {}},
                                      {"marca", {f, bench::PosteoCalculado::texto(d.procesada).toStdString()}},
                                      {"encabezado", {f}},
                                      {"lineas", {f}},
                                      {"lee_requisicion", bench::PosteoCrudoPG::llaves(d, f)}});
        if (PQntuples(leidas.at(2).get()) != 1) state.SkipWithError("la requisición no estaba por procesar");
        const PGresult* lineas = leidas.at(4).get();
        for (int i = 0; i < PQntuples(lineas); ++i)
            d.renglones.push_back({QByteArray(PQgetvalue(lineas, i, 0)), std::atof(PQgetvalue(lineas, i, 1)),
                                   std::atof(PQgetvalue(lineas, i, 2)), std::atof(PQgetvalue(lineas, i, 3))});
        bench::PosteoCalculado p(d);
        bench::PosteoCrudoPG::leeFilas(leidas.at(5).get(), p);
        c.posteo.escribe(p);
    });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    benchmark::Initialize(&argc, argv);
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    std::vector<bench::Medida> medidas = {{"proceso", [](benchmark::State& s) { return procesa(s, false); }},
                                          {"proceso_crudo", procesaCrudo}};
    if (pg) {
        medidas.push_back({"proceso_pg", [](benchmark::State& s) { return procesa(s, true); }});
        medidas.push_back({"proceso_crudo_pg", procesaCrudoPG});
    }
    bench::enRondas(kRondas, medidas, kCorridas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("proceso", "proceso_crudo", "processing a 200-line requisition / raw sqlite3", 3, kRenglones);
    bench::sobrePiso("proceso_pg", "proceso_crudo_pg", "processing a 200-line requisition, PostgreSQL / raw libpq", 3,
                     kRenglones);
    bench::razon("proceso_pg", "proceso", "processing a 200-line requisition, PostgreSQL / SQLite", 2, kRenglones);
    gCnn.close();
    crudoPG().reset();
    if (!qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG")) db::dropDatabase(postgresql());
    return 0;
}
