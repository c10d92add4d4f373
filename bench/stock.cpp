// The stock record at scale. A generator makes a company of 1,000 products, 5 warehouses and
// 1,000,000 processed document lines of every kind over three years (2% of the documents
// back-dated), its kardex and its stock rows, and one of 100,000 lines alike; the benchmarks then
// measure on copies of them:
//   - posting documents as a window posts them, on both sizes of company: 80 documents of a
//     clerk's size (20 to 200 lines), each a different one and each committed alone, through the
//     posting rule, against raw sqlite3 writing each line's kardex line, adding it to its four
//     stock rows and their mirror and moving the least date of the product's earlier lines, a
//     transaction per document too (goal: at most 1.2x raw on each size; on a server, at most
//     1.0x SQLite); raw sqlite3 inserting only the kardex lines is printed for information;
//     each posting run prints its lines a second and its slowest document; the same posting
//     with SQLite's write-ahead log checkpointed every 10,000 pages, and with no automatic
//     checkpoint but one made after each document outside its time, run beside it, to judge
//     those settings (kept if 15 % faster with no document slower at its worst);
//   - the kardex rebuild of every line, against raw sqlite3 reading the document lines it
//     works from and the stored kardex lines, then inserting as many kardex rows (at most 1.5x);
//   - the stock of the 1,000 products at a recent, a middle and an early date (50 ms each),
//     checked equal to the long form of the query;
//   - recalculating a cancelled 20-line document on 100,000 and on 1,000,000 lines, the touched
//     products' history being the same in both (within 1.5x).
// TALVERO_BENCH_LINEAS sets the large size (TALVERO_BENCH_LINEAS=100000 leaves the 1,000,000-line
// company out: its generation takes about two minutes on SQLite and longer on a server),
// TALVERO_BENCH_DIR keeps the generated files between runs (they are made once per size),
// TALVERO_BENCH_PG=host:port runs the same work on a PostgreSQL server as well (database
// talvero_stock_<lines>, made once and analyzed before it serves as the copies' template), and
// TALVERO_BENCH_CACHE=KiB gives every SQLite connection (the layer's and the raw ones) that page
// cache. Without it the raw connections get the page cache the layer gives its own (64 MB): with
// SQLite's default 2 MB both would spend their time writing out and reading back pages of the
// transaction, and the baseline would measure the disk rather than the work.
// The posting, its two raw baselines and the server's posting run in three alternating rounds
// per size, and so do the rebuild, its baseline and the server's rebuild: a busy spell of the
// machine then weighs on every side of a ratio, and each closing ratio is of the measures' medians.
// Every time printed is the work measured alone: making the copy it works on and preparing a raw
// connection's statements stay outside. CI builds this program but does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "inventory/columnas.h"
#include "inventory/existenciafecha.h"
#include "inventory/existencias.h"
#include "inventory/generacionkardex.h"
#include "inventory/globales_recalculo.h"
#include "inventory/posicion.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <sqlite3.h>
#include <unistd.h>

#include "catalogos_existencias.h"
#include "empresa_existencias.h"
#include "medicion.h"
#include "posteo_crudo.h"

using namespace talvero;
using namespace talvero::Inventario;
using namespace talvero::bench::existencias;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::producto;
using talvero::bench::razon;
using talvero::bench::segundos;
using talvero::bench::tiempos;

namespace {

using Clock = std::chrono::steady_clock;

// A fresh copy of a generated company; the session's connection to any company is closed first,
// so the file holds all of it, or the server lets it serve as a template.
db::ConnectionInfo copia(const db::ConnectionInfo& origen, const QString& nombre)
{
    gCnn.close();
    return bench::copia(origen, nombre);
}

void abre(const db::ConnectionInfo& info)
{
    gCnn.close();
    gCnn.open(info);
    if (info.engine == db::Engine::SQLite && qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE") > 0)
        gCnn.execute(
            QStringLiteral("PRAGMA cache_size = -%1").arg(qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE")));
    gEmpClave = 1;
    gFechaProceso = noDate();
}

bool postgres(const benchmark::State& state)
{
    return state.range(0) == 1;
}

// The companies the posting is measured on: the 100,000-line one and the large one.
std::vector<int> tamanosDePosteo()
{
    std::vector<int> tamanos{100000};
    if (lineasGrandes() != 100000) tamanos.push_back(lineasGrandes());
    return tamanos;
}

// ---- Posting ----------------------------------------------------------------------------------------

constexpr int kRondas = 3;            // rounds of the posting's and of the rebuild's measures
constexpr int kDocumentosPosteo = 80; // documents a run posts, each committed alone
// The larger automatic checkpoint of SQLite's write-ahead log measured beside the connection's
// own (TALVERO_BENCH_PUNTO=pages sets another).
const int kPaginasPuntoDeControl = bench::paginasPuntoDeControl();

// The documents a run posts: each of a clerk's size (20 to 200 lines), each a different one
// (its own folio, warehouse, kind and products), committed one by one as a window commits them.
QList<Documento> documentosDePosteo()
{
    QRandomGenerator azar(99);
    QStringList productos;
    for (int p = 1; p <= kProductos; ++p)
        productos << producto(p);
    QList<Documento> docs;
    for (int n = 0; n < kDocumentosPosteo; ++n) {
        Documento d;
        d.tipoDocumento = kDocEntradaSalida;
        d.tipo = azar.bounded(2) ? kEntrada : kSalida;
        d.folio = 800000 + n;
        d.fecha = QDate(2025, 1, 2).addDays(n / 8);
        d.almacen = 1 + int(azar.bounded(kAlmacenes));
        d.actualizaCosto = true;
        const int lineas = 20 + int(azar.bounded(181));
        for (int i = 0; i < lineas; ++i)
            d.lineas << std::make_tuple(productos.at(int(azar.bounded(productos.size()))),
                                        Decimal(int(1 + azar.bounded(20))), decimal(azar, 100, 2));
        docs << d;
    }
    return docs;
}

int lineasDe(const QList<Documento>& docs)
{
    int n = 0;
    for (const Documento& d : docs)
        n += int(d.lineas.size());
    return n;
}

// The name a measure's runs are noted under: its side and the company's size.
std::string medida(const char* lado, int lineas)
{
    return std::string(lado) + '_' + std::to_string(lineas);
}

void BM_Posteo(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    // range(2): SQLite's checkpoint of its write-ahead log (bench::fijaPuntoDeControl).
    const int paginas = int(state.range(2));
    const std::string nombre =
        medida(postgres(state) ? "posteo_pg" : bench::conPuntoDeControl("posteo", paginas).c_str(), tamano);
    const db::ConnectionInfo base = empresa(tamano, postgres(state));
    const QList<Documento> docs = documentosDePosteo();
    for (auto _ : state) {
        abre(copia(base, QStringLiteral("posteo")));
        bench::fijaPuntoDeControl(gCnn, paginas);
        double t = 0, peor = 0, puntos = 0;
        int lineas = 0;
        for (const Documento& d : docs) {
            const auto t0 = Clock::now();
            gCnn.BeginTrans();
            DocumentoExistencias doc;
            doc.empresa = 1;
            doc.tipoDocumento = d.tipoDocumento;
            doc.tipo = d.tipo;
            doc.forClave = 1;
            doc.folio = d.folio;
            doc.fecha = d.fecha;
            doc.almacen = d.almacen;
            doc.actualizaCosto = d.actualizaCosto;
            doc.tesClave = 1;
            doc.todClave = 1;
            doc.observacion = QStringLiteral("POSTEO");
            doc.fechaProcesada = QDateTime(d.fecha, QTime(10, 0));
            QList<RenglonExistencias> renglones;
            for (int n = 0; n < d.lineas.size(); ++n) {
                RenglonExistencias r;
                std::tie(r.producto, r.cantidad, r.costo) = d.lineas.at(n);
                r.importe = (r.cantidad * r.costo).rounded(2);
                r.renglon = n;
                renglones << r;
            }
            AfectaExistenciasRenglon(gCnn, doc, renglones);
            gCnn.CommitTrans();
            const double e = segundos(t0);
            t += e;
            peor = std::max(peor, e);
            lineas += int(renglones.size());
            puntos += bench::puntoAparte(gCnn, paginas);
        }
        if (paginas == bench::kPuntoAparte) bench::anota("punto_" + nombre, puntos);
        bench::cuentaPosteo(state, nombre, lineas, t, peor);
    }
}

// The floor of a posting's writes by raw sqlite3 (bench::PosteoCrudo: the document's stock rows
// read in one statement, their figures worked out in memory, each table written sixteen rows a
// statement), a transaction per document as the posting has.
void BM_PosteoCrudo(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    const std::string nombre = medida("posteo_crudo", tamano);
    const db::ConnectionInfo base = empresa(tamano, false);
    std::vector<bench::DocumentoCrudo> docs;
    for (const Documento& d : documentosDePosteo()) {
        bench::DocumentoCrudo c;
        c.folio = d.folio;
        c.fecha = d.fecha;
        c.procesada = QDateTime(d.fecha, QTime(10, 0));
        c.almacen = d.almacen;
        c.tipo = d.tipo;
        c.tipoDocumento = d.tipoDocumento;
        c.observacion = "POSTEO";
        for (const auto& [p, q, costo] : d.lineas)
            c.renglones.push_back({p.toUtf8(), q.toDouble(), costo.toDouble(), q.toDouble() * costo.toDouble()});
        docs.push_back(std::move(c));
    }
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("posteo_crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        double t = 0, peor = 0;
        int lineas = 0;
        {
            bench::PosteoCrudo posteo(db, false);
            for (const bench::DocumentoCrudo& d : docs) {
                const auto t1 = Clock::now();
                bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
                posteo.postea(d);
                bench::ejecutaCrudo(db, "COMMIT");
                const double e = segundos(t1);
                t += e;
                peor = std::max(peor, e);
                lineas += int(d.renglones.size());
            }
        }
        sqlite3_close(db);
        bench::cuentaPosteo(state, nombre, lineas, t, peor);
    }
}

// The floor of the posting's writes: only its kardex lines, inserted by raw sqlite3 with their
// numbers worked out beforehand (from the warehouses' counters), a commit per document; printed
// for information.
void BM_PosteoSoloKardex(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    const std::string nombre = medida("posteo_kardex", tamano);
    const db::ConnectionInfo base = empresa(tamano, false);
    const QList<Documento> docs = documentosDePosteo();
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("posteo_kardex"));
        sqlite3* db = bench::abreCrudo(info.path);
        std::map<std::pair<std::string, int>, int> ultimo;
        sqlite3_stmt* lee = bench::preparaCrudo(
            db, "SELECT PRD_Codigo, ALM_Clave, EXI_UltimoMovKardex FROM INV_Existencias WHERE EMP_Clave = 1 "
                "AND EXI_AAAAMMProceso = 999999 AND ALM_Clave > 0");
        while (sqlite3_step(lee) == SQLITE_ROW)
            ultimo[{reinterpret_cast<const char*>(sqlite3_column_text(lee, 0)), sqlite3_column_int(lee, 1)}] =
                sqlite3_column_int(lee, 2);
        sqlite3_finalize(lee);
        sqlite3_stmt* const kardex = bench::preparaCrudo(
            db, "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, "
                "KAR_ForClave, KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, "
                "KAR_Observacion, KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_VendidoOCompradoA, "
                "KAR_FechaProcesada, KAR_CostoUnitario, KAR_ActualizaCosto, KAR_FechaMinPosterior) VALUES "
                "(1, ?1, ?2, ?3, ?4, 1, ?5, ?6, 2, ?7, 1, 1, 'POSTEO', ?8, ?9, ?10, ?11, '', ?12, ?10, 1, ?4)");
        double t = 0, peor = 0;
        int lineas = 0;
        for (const Documento& d : docs) {
            const auto t1 = Clock::now();
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            const QByteArray fecha =
                QDateTime(d.fecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            const QByteArray procesada =
                QDateTime(d.fecha, QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            for (int n = 0; n < d.lineas.size(); ++n) {
                const auto& [p, q, c] = d.lineas.at(n);
                const QByteArray codigo = p.toUtf8();
                const double cantidad = q.toDouble(), costo = c.toDouble();
                sqlite3_bind_text(kardex, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 2, d.almacen);
                sqlite3_bind_int(kardex, 3, ++ultimo[{codigo.toStdString(), d.almacen}]);
                sqlite3_bind_text(kardex, 4, fecha.constData(), int(fecha.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 5, d.folio);
                sqlite3_bind_int(kardex, 6, d.tipo);
                sqlite3_bind_int(kardex, 7, n);
                sqlite3_bind_double(kardex, 8, cantidad);
                sqlite3_bind_double(kardex, 9, cantidad * costo);
                sqlite3_bind_double(kardex, 10, costo);
                sqlite3_bind_double(kardex, 11, cantidad);
                sqlite3_bind_text(kardex, 12, procesada.constData(), int(procesada.size()), SQLITE_TRANSIENT);
                bench::pasoCrudo(kardex);
            }
            bench::ejecutaCrudo(db, "COMMIT");
            const double e = segundos(t1);
            t += e;
            peor = std::max(peor, e);
            lineas += int(d.lineas.size());
        }
        sqlite3_finalize(kardex);
        sqlite3_close(db);
        bench::cuentaPosteo(state, nombre, lineas, t, peor);
    }
}

// ---- The kardex rebuild ----------------------------------------------------------------------------

void BM_GeneracionKardex(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(lineasGrandes(), postgres(state));
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    for (auto _ : state) {
        abre(copia(base, QStringLiteral("generacion")));
        GeneracionKardex g;
        g.fechaInicial = kInicio;
        g.fechaFinal = kInicio.addDays(kDias + 10);
        ui.answer(vbYes);
        const auto t0 = Clock::now();
        if (g.Procesar() != GeneracionKardex::Resultado::Hecho) state.SkipWithError("la regeneración no terminó");
        const double t = segundos(t0);
        bench::anota(postgres(state) ? "generacion_pg" : "generacion", t);
        state.SetIterationTime(t);
    }
}

// The floor of the rebuild, reads included: raw sqlite3 reads every processed document line with
// its header (the rows the rebuild works from) and the stored kardex lines (which it rewrites),
// then inserts as many kardex rows, whole, into an emptied kardex (its indexes in place), in one
// transaction.
void BM_KardexCrudo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(lineasGrandes(), false);
    static const char* const kLineasDocumentos[] = {
        "SELECT C.CEC_Fecha, D.ALM_Clave, D.PRD_Codigo, D.DEC_Cantidad, D.DEC_CostoUnitario FROM "
        "INV_CuerpoEntradaCompra C INNER JOIN INV_DetalleEntradaCompra D ON D.EMP_Clave = C.EMP_Clave AND "
        "D.CEC_ForClave = C.CEC_ForClave AND D.CEC_Folio = C.CEC_Folio WHERE C.EMP_Clave = 1 AND C.CEC_Estatus = 'A'",
        "SELECT C.CES_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DES_Cantidad, D.DES_Costo FROM INV_CuerpoEntradaSalida C "
        "INNER JOIN INV_DetalleEntradaSalida D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CES_Folio = C.CES_Folio WHERE C.EMP_Clave = 1 AND C.CES_Estatus = 'A'",
        "SELECT C.CRQ_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DRQ_Cantidad, D.DRQ_Costo FROM INV_CuerpoRequisicion C "
        "INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CRQ_Folio = C.CRQ_Folio WHERE C.EMP_Clave = 1 AND C.CRQ_Estatus = 'A'",
        "SELECT C.CRQ_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DRQ_Cantidad, D.DRQ_Costo FROM INV_CuerpoDEVREQUISICION C "
        "INNER JOIN INV_DetalleDEVREQUISICION D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CRQ_Folio = C.CRQ_Folio WHERE C.EMP_Clave = 1 AND C.CRQ_Estatus = 'A'",
    };
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("kardex_crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        // The stored lines kept aside, the kardex emptied: the rows' reading and writing are timed.
        bench::ejecutaCrudo(db, "CREATE TABLE K AS SELECT * FROM INV_Kardex; DELETE FROM INV_Kardex;");
        const auto t0 = Clock::now();
        bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
        qint64 leidas = 0;
        double suma = 0;
        for (const char* sql : kLineasDocumentos) {
            sqlite3_stmt* st = bench::preparaCrudo(db, sql);
            while (sqlite3_step(st) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
                suma += sqlite3_column_int(st, 1) + sqlite3_column_double(st, 3) + sqlite3_column_double(st, 4);
                ++leidas;
            }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(suma);
        sqlite3_stmt* lee = bench::preparaCrudo(db, "SELECT * FROM K");
        const int columnas = sqlite3_column_count(lee);
        std::vector<sqlite3_value*> valores;
        while (sqlite3_step(lee) == SQLITE_ROW)
            for (int c = 0; c < columnas; ++c)
                valores.push_back(sqlite3_value_dup(sqlite3_column_value(lee, c)));
        sqlite3_finalize(lee);
        std::string sql = "INSERT INTO INV_Kardex VALUES (?";
        for (int c = 1; c < columnas; ++c)
            sql += ",?";
        sql += ")";
        sqlite3_stmt* s = bench::preparaCrudo(db, sql.c_str());
        for (size_t i = 0; i < valores.size(); i += size_t(columnas)) {
            for (int c = 0; c < columnas; ++c)
                sqlite3_bind_value(s, c + 1, valores[i + size_t(c)]);
            bench::pasoCrudo(s);
        }
        sqlite3_finalize(s);
        bench::ejecutaCrudo(db, "COMMIT");
        const double t = segundos(t0);
        bench::anota("kardex_crudo", t);
        state.SetIterationTime(t);
        for (sqlite3_value* v : valores)
            sqlite3_value_free(v);
        sqlite3_close(db);
        const size_t renglones = valores.size() / size_t(columnas);
        state.counters["renglones"] = double(renglones);
        state.counters["leidas"] = double(leidas + qint64(renglones));
    }
}

// ---- Stock at a date ----------------------------------------------------------------------------------

QStringList existencias(const QDate& fecha, bool formaLarga)
{
    db::Recordset rs;
    if (formaLarga) {
        rs =
            gCnn.execute(QStringLiteral("SELECT K.PRD_Codigo, K.ALM_Clave, K.KAR_Existencia, K.KAR_Costo FROM (SELECT "
                                        "PRD_Codigo, ALM_Clave, MAX(KAR_Consecutivo) AS C FROM INV_Kardex WHERE "
                                        "EMP_Clave = 1 AND KAR_Fecha <= ? GROUP BY PRD_Codigo, ALM_Clave) T INNER JOIN "
                                        "INV_Kardex K ON K.EMP_Clave = 1 AND K.PRD_Codigo = T.PRD_Codigo AND "
                                        "K.ALM_Clave = T.ALM_Clave AND K.KAR_Consecutivo = T.C ORDER BY 1, 2"),
                         {QDateTime(fecha, QTime(0, 0))});
    } else {
        const Subconsulta s = ExistenciaAFechaSubconsulta(gCnn.dialect(), 1, fecha);
        rs = gCnn.execute(QStringLiteral("SELECT INV_Kardex.PRD_Codigo, INV_Kardex.ALM_Clave, EXI_ExistenciaActual, "
                                         "EXI_CostoActual FROM GEN_Producto INNER JOIN ") +
                              s.sql +
                              QStringLiteral(" ON GEN_Producto.PRD_Codigo = INV_Kardex.PRD_Codigo ORDER BY 1, 2"),
                          s.valores);
    }
    QStringList l;
    for (; !rs.eof(); rs.moveNext())
        l << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString() + u'|' +
                 rs.value(3).toString();
    return l;
}

void BM_ExistenciaAFecha(benchmark::State& state)
{
    abre(empresa(lineasGrandes(), state.range(0) == 1));
    const QDate fechas[3] = {kInicio.addDays(kDias - 5), kInicio.addDays(kDias / 2), kInicio.addDays(30)};
    const QDate fecha = fechas[state.range(1)];
    if (existencias(fecha, false) != existencias(fecha, true)) state.SkipWithError("distinta de la forma larga");
    for (auto _ : state)
        benchmark::DoNotOptimize(existencias(fecha, false));
}

// ---- Recalculation of a cancelled document --------------------------------------------------------

void BM_Recalculo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(int(state.range(1)), state.range(0) == 1);
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    double total = 0;
    int folio = 900000 + kDocumentosR / 2;
    for (auto _ : state) {
        state.PauseTiming();
        abre(copia(base, QStringLiteral("recalculo")));
        // The R documents are of every kind; find the table of this one.
        const char* const cuerpos[4][2] = {{"INV_CuerpoEntradaCompra", "CEC"},
                                           {"INV_CuerpoEntradaSalida", "CES"},
                                           {"INV_CuerpoRequisicion", "CRQ"},
                                           {"INV_CuerpoDEVREQUISICION", "CRQ"}};
        int tipo = 0;
        for (int t = 0; t < 4 && !tipo; ++t)
            if (!gCnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2_Folio = ?")
                                  .arg(QLatin1String(cuerpos[t][0]), QLatin1String(cuerpos[t][1])),
                              {folio})
                     .eof()) {
                tipo = t + 1;
                gCnn.execute(QStringLiteral("UPDATE %1 SET %2_Estatus = 'B' WHERE %2_Folio = ?")
                                 .arg(QLatin1String(cuerpos[t][0]), QLatin1String(cuerpos[t][1])),
                             {folio});
            }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (!GLOBALES::RecalculaDocumento(1, 1, folio, tipo)) state.SkipWithError("el recálculo falló");
        total += segundos(t0);
    }
    tiempos()[(state.range(0) == 1 ? "recalculo_pg_" : "recalculo_") + std::to_string(state.range(1))] =
        total / double(state.iterations());
}

void registra(bool conPostgres)
{
    for (int pg = 0; pg <= (conPostgres ? 1 : 0); ++pg) {
        benchmark::RegisterBenchmark(pg ? "ExistenciaAFecha/PostgreSQL" : "ExistenciaAFecha", BM_ExistenciaAFecha)
            ->Args({pg, 0})
            ->Args({pg, 1})
            ->Args({pg, 2})
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(pg ? "Recalculo/PostgreSQL" : "Recalculo", BM_Recalculo)
            ->Args({pg, 100000})
            ->Args({pg, lineasGrandes()})
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
    // The posting and the rebuild, each in three rounds alternating with what it is compared
    // with (each round one run of each), their medians in the closing lines.
    const auto una = [](const char* nombre, auto funcion, int pg) {
        benchmark::RegisterBenchmark(nombre, funcion)
            ->Arg(pg)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    // The posting on each size of company (TALVERO_BENCH_LINEAS=100000 leaves the large one out).
    for (int tamano : tamanosDePosteo()) {
        for (int ronda = 0; ronda < kRondas; ++ronda) {
            bench::registraPosteo("Posteo", BM_Posteo, 0, tamano);
            bench::registraPosteo("Posteo/PuntoDeControl", BM_Posteo, 0, tamano, kPaginasPuntoDeControl);
            bench::registraPosteo("Posteo/PuntoDeControlAparte", BM_Posteo, 0, tamano, bench::kPuntoAparte);
            bench::registraPosteo("PosteoCrudo", BM_PosteoCrudo, 0, tamano);
            bench::registraPosteo("PosteoSoloKardex", BM_PosteoSoloKardex, 0, tamano);
            if (conPostgres) bench::registraPosteo("Posteo/PostgreSQL", BM_Posteo, 1, tamano);
        }
    }
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        una("GeneracionKardex", BM_GeneracionKardex, 0);
        una("KardexCrudo", BM_KardexCrudo, 0);
        if (conPostgres) una("GeneracionKardex/PostgreSQL", BM_GeneracionKardex, 1);
    }
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    benchmark::Initialize(&argc, argv);
    registra(!qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int lineas = lineasDe(documentosDePosteo());
    for (int tamano : tamanosDePosteo()) {
        const std::string de = ", " + std::to_string(tamano) + "-line company";
        bench::razonRenglones(medida("posteo", tamano).c_str(), medida("posteo_crudo", tamano).c_str(),
                              ("posting a document at a time / raw sqlite3" + de).c_str(), 1.2, lineas);
        bench::informa(medida("posteo", tamano).c_str(), medida("posteo_kardex", tamano).c_str(),
                       ("posting / its kardex lines alone (raw sqlite3)" + de).c_str());
        bench::razonRenglones(medida("posteo_pg", tamano).c_str(), medida("posteo", tamano).c_str(),
                              ("posting a document at a time, PostgreSQL / SQLite" + de).c_str(), 1.0, lineas);
        bench::puntosDeControl("posteo", '_' + std::to_string(tamano), kPaginasPuntoDeControl,
                               ("posting a document at a time" + de).c_str(), "document");
    }
    razon("generacion", "kardex_crudo", "kardex rebuild / raw reads and insert", 1.5);
    razon(("recalculo_" + std::to_string(lineasGrandes())).c_str(), "recalculo_100000",
          "recálculo grande / recálculo de 100,000", 1.5);
    razon(("recalculo_pg_" + std::to_string(lineasGrandes())).c_str(), "recalculo_pg_100000",
          "recálculo grande / recálculo de 100,000, PostgreSQL", 1.5);
    razon("generacion_pg", "generacion", "generación PostgreSQL / SQLite", 2);
    gCnn.close();
    return 0;
}
