// The stock record at scale. A generator makes a company of 1,000 products, 5 warehouses and
// 1,000,000 processed document lines of every kind over three years (2% of the documents
// back-dated), its kardex and its stock rows, and one of 100,000 lines alike; the benchmarks then
// measure on fresh copies of them:
//   - Shape: posting documents as a window posts them, on both sizes of company: 80 documents of
//     a clerk's size (20 to 200 lines), entries and exits, each a different one and each
//     committed alone, through the posting rule; each run prints its lines a second and its
//     slowest document. Alone, as a job that posts without a pause; and as a workstation posts
//     them, the event loop running between documents (the clerk reads the message), so the
//     connection copies SQLite's log into the database apart from the saves.
//     Floor: raw sqlite3 (bench::PosteoCrudo) reading each document's stock rows in one
//     statement, working out their figures in memory and writing each line's kardex line, its
//     four stock rows and their mirror and the least date of the product's earlier lines, in
//     multi-row statements, a transaction per document; beside the workstation's shape, the same
//     with the log copied after each document and the same pause, outside its time. Goal: at
//     most 1.2 times the floor, each shape and size. Raw sqlite3 inserting only the kardex lines
//     is printed for information.
//     On a server (TALVERO_BENCH_PG): floor raw libpq (bench::PosteoCrudoPG) doing the same rows
//     and commits in two round trips a document; goal at most 1.2 times that floor, and no
//     slower than SQLite.
//   - Shape: the kardex rebuild of every line. Floor: raw sqlite3 reading the document lines it
//     works from and the stored kardex lines, then inserting as many kardex rows. Goal: at most
//     1.5 times the floor; on a server at most twice SQLite.
//   - Shape: the stock of the 1,000 products at a recent, a middle and an early date, checked
//     equal to the long form of the query. Goal: a median of 50 ms each, none over 100 ms.
//   - Shape: recalculating a cancelled 20-line document on 100,000 and on 1,000,000 lines, the
//     touched products' history being the same in both. Goal: the large company within 1.5 times
//     the small one (the recalculation does not grow with the company).
// Every measure runs in rounds alternating inside the program (five for the postings and the
// rebuild, seven for the stock at a date and the recalculation), on the wall clock; each goal is
// judged by the medians of its rounds. Making the copy a run works on and preparing a raw
// connection's statements stay outside its time.
// TALVERO_BENCH_LINEAS sets the large size (TALVERO_BENCH_LINEAS=100000 leaves the 1,000,000-line
// company out: its generation takes about two minutes on SQLite and longer on a server),
// TALVERO_BENCH_DIR keeps the generated files between runs (they are made once per size),
// TALVERO_BENCH_PG=host:port runs the same work on a PostgreSQL server as well (database
// talvero_stock_<lines>, made once and analyzed before it serves as the copies' template), and
// TALVERO_BENCH_CACHE=KiB gives every SQLite connection (the layer's and the raw ones) that page
// cache. Without it the raw connections get the page cache the layer gives its own (64 MB): with
// SQLite's default 2 MB both would spend their time writing out and reading back pages of the
// transaction, and the baseline would measure the disk rather than the work.
// CI builds this program but does not run it.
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
#include <set>
#include <unordered_map>
#include <sqlite3.h>
#include <unistd.h>

#include "catalogos_existencias.h"
#include "empresa_existencias.h"
#include "medicion.h"
#include "posteo_crudo.h"
#include "posteo_crudo_pg.h"

using namespace talvero;
using namespace talvero::Inventario;
using namespace talvero::bench::existencias;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::producto;
using talvero::bench::segundos;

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

// The companies the posting is measured on: the 100,000-line one and the large one.
std::vector<int> tamanosDePosteo()
{
    std::vector<int> tamanos{100000};
    if (lineasGrandes() != 100000) tamanos.push_back(lineasGrandes());
    return tamanos;
}

// ---- Posting ----------------------------------------------------------------------------------------

constexpr int kRondas = 5;            // rounds of the posting's and of the rebuild's measures
constexpr int kRondasCortas = 7;      // of the stock at a date and of the recalculation
constexpr int kDocumentosPosteo = 80; // documents a run posts, each committed alone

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

// The same documents as a raw posting takes them.
std::vector<bench::DocumentoCrudo> documentosCrudos()
{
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
    return docs;
}

// The name a measure's runs are noted under: its side and the company's size.
std::string medida(const char* lado, int lineas)
{
    return std::string(lado) + '_' + std::to_string(lineas);
}

// How a posting is measured: alone (one document after another, as a job posts), or as a
// workstation posts (the event loop runs between documents, outside their time).
enum class Forma { Sola, Estacion };

// One run of a posting of every document, each committed alone, on a fresh copy: its time, its
// slowest document noted under `nombre`.
template <typename Postea, typename Entre>
double posteaTodos(const std::string& nombre, int documentos, Postea&& postea, Entre&& entre)
{
    double t = 0, peor = 0;
    for (int n = 0; n < documentos; ++n) {
        const double e = bench::cronometra([&] { postea(n); });
        t += e;
        peor = std::max(peor, e);
        entre();
    }
    bench::anotaPeor(nombre, peor);
    return t;
}

double posteo(benchmark::State&, int tamano, bool pg, Forma forma)
{
    const std::string nombre = medida(pg                         ? "posteo_pg"
                                      : forma == Forma::Estacion ? "posteo_estacion"
                                                                 : "posteo",
                                      tamano);
    const QList<Documento> docs = documentosDePosteo();
    abre(copia(empresa(tamano, pg), QStringLiteral("posteo")));
    return posteaTodos(
        nombre, int(docs.size()),
        [&](int n) {
            const Documento& d = docs.at(n);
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
            for (int i = 0; i < d.lineas.size(); ++i) {
                RenglonExistencias r;
                std::tie(r.producto, r.cantidad, r.costo) = d.lineas.at(i);
                r.importe = (r.cantidad * r.costo).rounded(2);
                r.renglon = i;
                renglones << r;
            }
            AfectaExistenciasRenglon(gCnn, doc, renglones);
            gCnn.CommitTrans();
        },
        [&] {
            if (forma == Forma::Estacion) bench::pausaDeEstacion();
        });
}

// The floor of a posting's writes by raw sqlite3 (bench::PosteoCrudo), a transaction per
// document as the posting has; as a workstation posts, the log copied after each document, as the
// connection copies it, and the same pause, outside its time.
double posteoCrudo(benchmark::State&, int tamano, Forma forma)
{
    const std::string nombre = medida(forma == Forma::Estacion ? "posteo_crudo_estacion" : "posteo_crudo", tamano);
    const std::vector<bench::DocumentoCrudo> docs = documentosCrudos();
    const db::ConnectionInfo info = copia(empresa(tamano, false), QStringLiteral("posteo_crudo"));
    sqlite3* db = bench::abreCrudo(info.path);
    double t = 0;
    {
        bench::PosteoCrudo posteo(db);
        t = posteaTodos(
            nombre, int(docs.size()),
            [&](int n) {
                bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
                posteo.postea(docs[size_t(n)]);
                bench::ejecutaCrudo(db, "COMMIT");
            },
            [&] {
                if (forma == Forma::Estacion) bench::pausaDeEstacion(db);
            });
    }
    sqlite3_close(db);
    return t;
}

// The floor on a server by raw libpq (bench::PosteoCrudoPG): each document in two round trips,
// the first beginning the transaction and reading its stock rows, the second writing and
// committing.
double posteoCrudoPG(benchmark::State&, int tamano)
{
    const std::vector<bench::DocumentoCrudo> docs = documentosCrudos();
    bench::CrudoPG pg(copia(empresa(tamano, true), QStringLiteral("posteo_crudo")));
    bench::PosteoCrudoPG posteo(pg);
    return posteaTodos(
        medida("posteo_crudo_pg", tamano), int(docs.size()),
        [&](int n) {
            bench::PosteoCalculado p(docs[size_t(n)]);
            const auto leidas = pg.ida({{"begin", {}}, bench::PosteoCrudoPG::lectura(p)});
            bench::PosteoCrudoPG::leeFilas(leidas.front().get(), p);
            posteo.escribe(p);
        },
        [] {});
}

// The floor of the posting's writes: only its kardex lines, inserted by raw sqlite3 with their
// numbers worked out beforehand (from the warehouses' counters), a commit per document; printed
// for information.
double posteoSoloKardex(benchmark::State&, int tamano)
{
    const QList<Documento> docs = documentosDePosteo();
    const db::ConnectionInfo info = copia(empresa(tamano, false), QStringLiteral("posteo_kardex"));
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
    const double t = posteaTodos(
        medida("posteo_kardex", tamano), int(docs.size()),
        [&](int n) {
            const Documento& d = docs.at(n);
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            const QByteArray fecha = bench::PosteoCalculado::texto(QDateTime(d.fecha, QTime(0, 0)));
            const QByteArray procesada = bench::PosteoCalculado::texto(QDateTime(d.fecha, QTime(10, 0)));
            for (int i = 0; i < d.lineas.size(); ++i) {
                const auto& [p, q, c] = d.lineas.at(i);
                const QByteArray codigo = p.toUtf8();
                const double cantidad = q.toDouble(), costo = c.toDouble();
                sqlite3_bind_text(kardex, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 2, d.almacen);
                sqlite3_bind_int(kardex, 3, ++ultimo[{codigo.toStdString(), d.almacen}]);
                sqlite3_bind_text(kardex, 4, fecha.constData(), int(fecha.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 5, d.folio);
                sqlite3_bind_int(kardex, 6, d.tipo);
                sqlite3_bind_int(kardex, 7, i);
                bench::ligaReales(kardex, 8, {cantidad, cantidad * costo, costo, cantidad});
                sqlite3_bind_text(kardex, 12, procesada.constData(), int(procesada.size()), SQLITE_TRANSIENT);
                bench::pasoCrudo(kardex);
            }
            bench::ejecutaCrudo(db, "COMMIT");
        },
        [] {});
    sqlite3_finalize(kardex);
    sqlite3_close(db);
    return t;
}

// ---- The kardex rebuild ----------------------------------------------------------------------------

double generacionKardex(benchmark::State& state, bool pg)
{
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    abre(copia(empresa(lineasGrandes(), pg), QStringLiteral("generacion")));
    GeneracionKardex g;
    g.fechaInicial = kInicio;
    g.fechaFinal = kInicio.addDays(kDias + 10);
    ui.answer(vbYes);
    GeneracionKardex::Resultado r{};
    const double t = bench::cronometra([&] { r = g.Procesar(); });
    if (r != GeneracionKardex::Resultado::Hecho) state.SkipWithError("la regeneración no terminó");
    return t;
}

// The floor of the rebuild, reads included: raw sqlite3 reads every processed document line with
// its header (the rows the rebuild works from) and the stored kardex lines (which it rewrites),
// then inserts as many kardex rows, whole, into an emptied kardex (its indexes in place), in one
// transaction.
double kardexCrudo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(lineasGrandes(), false);
    double t = 0;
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
    {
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
        t = segundos(t0);
        for (sqlite3_value* v : valores)
            sqlite3_value_free(v);
        sqlite3_close(db);
        const size_t renglones = valores.size() / size_t(columnas);
        state.counters["renglones"] = double(renglones);
        state.counters["leidas"] = double(leidas + qint64(renglones));
    }
    return t;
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

// The three dates: recent, middle and early.
const QDate kFechasExistencia[3] = {kInicio.addDays(kDias - 5), kInicio.addDays(kDias / 2), kInicio.addDays(30)};

double existenciaAFecha(benchmark::State& state, bool pg, int cual)
{
    abre(empresa(lineasGrandes(), pg));
    const QDate fecha = kFechasExistencia[cual];
    static std::set<std::pair<bool, int>> comprobadas;
    if (comprobadas.insert({pg, cual}).second && existencias(fecha, false) != existencias(fecha, true))
        state.SkipWithError("distinta de la forma larga");
    return bench::cronometra([&] { benchmark::DoNotOptimize(existencias(fecha, false)); });
}

// ---- Recalculation of a cancelled document --------------------------------------------------------

double recalculo(benchmark::State& state, int tamano, bool pg)
{
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    const int folio = 900000 + kDocumentosR / 2;
    abre(copia(empresa(tamano, pg), QStringLiteral("recalculo")));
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
    bool hecho = false;
    const double t = bench::cronometra([&] { hecho = GLOBALES::RecalculaDocumento(1, 1, folio, tipo); });
    if (!hecho) state.SkipWithError("el recálculo falló");
    return t;
}

void registra(bool pg)
{
    using bench::Medida;
    std::vector<Medida> medidas;
    // The posting on each size of company (TALVERO_BENCH_LINEAS=100000 leaves the large one out).
    for (int tamano : tamanosDePosteo()) {
        const std::vector<Medida> deTamano = {
            {medida("posteo", tamano), [tamano](benchmark::State& s) { return posteo(s, tamano, false, Forma::Sola); }},
            {medida("posteo_crudo", tamano),
             [tamano](benchmark::State& s) { return posteoCrudo(s, tamano, Forma::Sola); }},
            {medida("posteo_estacion", tamano),
             [tamano](benchmark::State& s) { return posteo(s, tamano, false, Forma::Estacion); }},
            {medida("posteo_crudo_estacion", tamano),
             [tamano](benchmark::State& s) { return posteoCrudo(s, tamano, Forma::Estacion); }},
            {medida("posteo_kardex", tamano), [tamano](benchmark::State& s) { return posteoSoloKardex(s, tamano); }}};
        medidas.insert(medidas.end(), deTamano.begin(), deTamano.end());
        if (pg) {
            medidas.push_back({medida("posteo_pg", tamano),
                               [tamano](benchmark::State& s) { return posteo(s, tamano, true, Forma::Sola); }});
            medidas.push_back({medida("posteo_crudo_pg", tamano),
                               [tamano](benchmark::State& s) { return posteoCrudoPG(s, tamano); }});
        }
    }
    medidas.push_back({"generacion", [](benchmark::State& s) { return generacionKardex(s, false); }});
    medidas.push_back({"kardex_crudo", kardexCrudo});
    if (pg) medidas.push_back({"generacion_pg", [](benchmark::State& s) { return generacionKardex(s, true); }});
    bench::enRondas(kRondas, medidas);

    std::vector<Medida> cortas;
    for (int motor = 0; motor <= (pg ? 1 : 0); ++motor) {
        const std::string de = motor ? "_pg_" : "_";
        for (int cual = 0; cual < 3; ++cual)
            cortas.push_back({"existencia" + de + std::to_string(cual),
                              [motor, cual](benchmark::State& s) { return existenciaAFecha(s, motor == 1, cual); }});
        for (int tamano : {100000, lineasGrandes()})
            cortas.push_back({"recalculo" + de + std::to_string(tamano),
                              [motor, tamano](benchmark::State& s) { return recalculo(s, tamano, motor == 1); }});
    }
    bench::enRondas(kRondasCortas, cortas);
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
    registra(pg);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int lineas = lineasDe(documentosDePosteo());
    for (int tamano : tamanosDePosteo()) {
        const std::string de = ", " + std::to_string(tamano) + "-line company";
        const auto m = [tamano](const char* lado) { return medida(lado, tamano); };
        bench::sobrePiso(m("posteo").c_str(), m("posteo_crudo").c_str(),
                         ("posting a document at a time, alone / raw sqlite3" + de).c_str(), 1.2, lineas);
        bench::sobrePiso(m("posteo_estacion").c_str(), m("posteo_crudo_estacion").c_str(),
                         ("posting a document at a time as a workstation does, its log copied between documents / "
                          "raw sqlite3 alike" +
                          de)
                             .c_str(),
                         1.2, lineas);
        bench::informa(m("posteo").c_str(), m("posteo_kardex").c_str(),
                       ("posting / its kardex lines alone (raw sqlite3)" + de).c_str());
        bench::sobrePiso(m("posteo_pg").c_str(), m("posteo_crudo_pg").c_str(),
                         ("posting a document at a time, PostgreSQL / raw libpq" + de).c_str(), 1.2, lineas);
        bench::razon(m("posteo_pg").c_str(), m("posteo").c_str(),
                     ("posting a document at a time, PostgreSQL / SQLite" + de).c_str(), 1.0, lineas);
    }
    bench::sobrePiso("generacion", "kardex_crudo", "kardex rebuild / raw reads and insert", 1.5);
    bench::razon("generacion_pg", "generacion", "kardex rebuild, PostgreSQL / SQLite", 2);
    for (const char* motor : {"", "pg_"}) {
        const std::string de = *motor ? ", PostgreSQL" : "";
        const char* const fechas[3] = {"recent", "middle", "early"};
        for (int cual = 0; cual < 3; ++cual)
            bench::hasta(("existencia_" + std::string(motor) + std::to_string(cual)).c_str(),
                         ("stock of 1,000 products at a " + std::string(fechas[cual]) + " date" + de).c_str(), 0.05,
                         0.1);
        bench::razon(("recalculo_" + std::string(motor) + std::to_string(lineasGrandes())).c_str(),
                     ("recalculo_" + std::string(motor) + "100000").c_str(),
                     ("recalculating a cancelled document, large company / 100,000 lines" + de).c_str(), 1.5);
    }
    gCnn.close();
    return 0;
}
