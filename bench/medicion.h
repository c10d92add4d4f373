// What the benchmarks that compare a write with raw sqlite3 share: the scripts of the source tree,
// fresh database files and the folder of the generated companies, fresh copies of a generated
// company, the processor time of this thread, the seconds since a moment, one timed run (wall
// and processor seconds), the median of the runs, and the medians kept for the closing lines
// that compare them with their goals (a measure run in alternating rounds: its median over them).
#pragma once

#include "core/db/connection.h"
#include "core/db/maintenance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <string>
#include <vector>
#include <sqlite3.h>
#include <unistd.h>

namespace talvero::bench {

// A file of the source tree (a schema script), whole.
inline QString fuente(const QString& relativo)
{
    QFile archivo(QDir(QStringLiteral(TALVERO_SOURCE_DIR)).absoluteFilePath(relativo));
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error("no se pudo leer " + relativo.toStdString());
    return QString::fromUtf8(archivo.readAll());
}

// A new database file in a folder of this run, removed when the program ends.
inline QString archivoNuevo()
{
    static QTemporaryDir carpeta;
    static int numero = 0;
    return carpeta.filePath(QStringLiteral("bench%1.db").arg(++numero));
}

// The folder of the generated companies: TALVERO_BENCH_DIR when it names one (kept between runs,
// so a large company is generated once), else one of this run.
inline QString carpeta()
{
    static QTemporaryDir temporal;
    const QString c = qEnvironmentVariable("TALVERO_BENCH_DIR");
    if (c.isEmpty()) return temporal.path();
    QDir().mkpath(c);
    return c;
}

// Seconds on the wall since `desde`.
inline double segundos(std::chrono::steady_clock::time_point desde)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - desde).count();
}

// Median seconds of the runs, by name, for the program's closing line.
inline std::map<std::string, double>& tiempos()
{
    static std::map<std::string, double> segundos;
    return segundos;
}

// A closing line: a ratio against its goal (at most `meta`), and whether the goal is met.
inline void veredicto(const char* texto, double razon, double meta)
{
    std::printf("%s: %.2f, goal <= %g: %s\n", texto, razon, meta, razon <= meta ? "met" : "not met");
}

// A closing line: the time kept as `a` over the one kept as `b`, with both, against its goal
// (nothing when either did not run).
inline void razon(const char* a, const char* b, const char* texto, double meta)
{
    const auto& t = tiempos();
    if (!t.count(a) || !t.count(b) || t.at(b) <= 0) return;
    const double r = t.at(a) / t.at(b);
    std::printf("%s: %.2f (%.3f s / %.3f s), goal <= %g: %s\n", texto, r, t.at(a), t.at(b), meta,
                r <= meta ? "met" : "not met");
}

// A closing line of a posting: the time kept as `a` over the one kept as `b`, both, and the lines
// a second each side writes (`renglones` lines a run), against its goal (nothing when either did
// not run). A ratio alone hides whether both sides are slow; the lines a second say what a clerk
// waits.
inline void razonRenglones(const char* a, const char* b, const char* texto, double meta, double renglones)
{
    const auto& t = tiempos();
    if (!t.count(a) || !t.count(b) || t.at(a) <= 0 || t.at(b) <= 0) return;
    const double r = t.at(a) / t.at(b);
    std::printf("%s: %.2f (%.3f s / %.3f s; %.0f / %.0f lines/s), goal <= %g: %s\n", texto, r, t.at(a), t.at(b),
                renglones / t.at(a), renglones / t.at(b), meta, r <= meta ? "met" : "not met");
}

// The closing line of another checkpoint of SQLite's write-ahead log (`como` says which),
// measured as `otro` beside the connection's own setting as `propio` (with "peor_" before each
// name, the slowest save of every round; with "punto_" before `otro`, the seconds its checkpoints
// made apart took, outside the saves): worth keeping at 15 % faster with no `que` (a document, a
// receipt) slower at its worst.
inline void puntoDeControl(const std::string& otro, const std::string& propio, const std::string& como,
                           const char* texto, const char* que)
{
    const auto& t = tiempos();
    if (!t.count(otro) || !t.count(propio) || t.at(propio) <= 0 || !t.count("peor_" + otro) ||
        !t.count("peor_" + propio))
        return;
    const double r = t.at(otro) / t.at(propio), peorOtro = t.at("peor_" + otro), peorPropio = t.at("peor_" + propio);
    const std::string aparte =
        t.count("punto_" + otro)
            ? " (its checkpoints " + std::to_string(int(t.at("punto_" + otro) * 1000)) + " ms apart)"
            : "";
    std::printf("%s, %s / the connection's own: %.2f (%.3f s%s / %.3f s); slowest %s %.1f ms / %.1f ms; goal <= 0.85 "
                "and no slower at its worst: %s\n",
                texto, como.c_str(), r, t.at(otro), aparte.c_str(), t.at(propio), que, peorOtro * 1000,
                peorPropio * 1000, r <= 0.85 && peorOtro <= peorPropio ? "met" : "not met");
}

// A closing line for information, with no goal: the ratio of two medians and both.
inline void informa(const char* a, const char* b, const char* texto)
{
    const auto& t = tiempos();
    if (!t.count(a) || !t.count(b) || t.at(b) <= 0) return;
    std::printf("%s: %.2f (%.3f s / %.3f s), for information\n", texto, t.at(a) / t.at(b), t.at(a), t.at(b));
}

// Registers `rondas` rounds of the measures, each round one registration of each in the order
// given: a spell of a busy machine then weighs on every side of a ratio, and each goal is judged
// by the medians of its rounds (each registration notes its runs with `anota`).
template <typename... Registros> void enRondas(int rondas, Registros&&... registros)
{
    for (int r = 0; r < rondas; ++r)
        (registros(), ...);
}

// Seconds of processor time this thread has used: unlike the clock on the wall, it does not
// count the waits for the disk or for the other programs of a busy machine.
inline double cpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Times one run: wall and processor seconds.
template <typename F> void mide(F&& corre, std::vector<double>& pared, std::vector<double>& proceso)
{
    const auto t0 = std::chrono::steady_clock::now();
    const double c0 = cpu();
    corre();
    proceso.push_back(cpu() - c0);
    pared.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
}

// The middle run; of an even number of runs, the mean of the two in the middle (the upper one
// alone would weigh a measure of six runs against one of nine with a bias of its own).
inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    const auto medio = v.begin() + std::ptrdiff_t(v.size() / 2);
    std::nth_element(v.begin(), medio, v.end());
    if (v.size() % 2 == 1) return *medio;
    return (*medio + *std::max_element(v.begin(), medio)) / 2;
}

// The wall seconds of every run of a measure, by its name: a measure runs in a few rounds
// alternating with the ones it is compared with, so a spell of a busy machine weighs on all of
// them rather than on one, and its median is taken over all its rounds.
inline std::vector<double>& muestras(const std::string& medida)
{
    static std::map<std::string, std::vector<double>> todas;
    return todas[medida];
}

// One run of a measure, kept with its other rounds; the closing lines take their median.
inline void anota(const std::string& medida, double segundos)
{
    std::vector<double>& m = muestras(medida);
    m.push_back(segundos);
    tiempos()[medida] = mediana(m);
}

// What a posting run of many saves reports: its time, noted under `nombre` with its other rounds;
// its lines a second; and its slowest save, the slowest of every round kept as "peor_" + nombre.
inline void cuentaPosteo(benchmark::State& state, const std::string& nombre, int lineas, double t, double peor)
{
    anota(nombre, t);
    double& todas = tiempos()["peor_" + nombre];
    todas = std::max(todas, peor);
    state.SetIterationTime(t);
    state.counters["renglones/s"] = double(lineas) / t;
    state.counters["peor_ms"] = peor * 1000;
}

// One run of a posting measure on the company of `tamano` lines, registered as `nombre`/tamano:
// range(0) 1 on PostgreSQL, range(1) the company's lines, range(2) the pages of write-ahead log
// at which SQLite checkpoints it (0: the connection's own setting); its time is the one it sets.
inline void registraPosteo(const char* nombre, void (*funcion)(benchmark::State&), int pg, int tamano, int paginas = 0)
{
    benchmark::RegisterBenchmark((std::string(nombre) + '/' + std::to_string(tamano)).c_str(), funcion)
        ->Args({pg, tamano, paginas})
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The larger automatic checkpoint of SQLite's write-ahead log the postings measure beside the
// connection's own: 10,000 pages, or TALVERO_BENCH_PUNTO=pages.
inline int paginasPuntoDeControl()
{
    const int n = qEnvironmentVariableIntValue("TALVERO_BENCH_PUNTO");
    return n > 0 ? n : 10000;
}

// A posting's checkpoint of SQLite's write-ahead log, as range(2) of its measure asks: the
// connection's own (0), an automatic one every that many pages (more than 0), or none automatic
// and one made after each save, outside its time, as a workstation could make between a clerk's
// saves (kPuntoAparte).
inline constexpr int kPuntoAparte = -1;

inline void fijaPuntoDeControl(db::Connection& cnn, int paginas)
{
    if (paginas != 0)
        cnn.execute(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(paginas == kPuntoAparte ? 0 : paginas));
}

// After a save: where the measure makes its checkpoints apart, one, and the seconds it took.
inline double puntoAparte(db::Connection& cnn, int paginas)
{
    if (paginas != kPuntoAparte) return 0;
    const auto t0 = std::chrono::steady_clock::now();
    cnn.execute(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"));
    return segundos(t0);
}

// The name of a posting measure's side (`lado`) with its checkpoint.
inline std::string conPuntoDeControl(const char* lado, int paginas)
{
    return std::string(lado) + (paginas == kPuntoAparte ? "_aparte" : paginas > 0 ? "_wal" : "");
}

// Its closing lines: each checkpoint measured beside the connection's own.
inline void puntosDeControl(const std::string& lado, const std::string& deTamano, int paginas, const char* texto,
                            const char* que)
{
    puntoDeControl(lado + "_wal" + deTamano, lado + deTamano,
                   "a checkpoint every " + std::to_string(paginas) + " pages", texto, que);
    puntoDeControl(lado + "_aparte" + deTamano, lado + deTamano, "a checkpoint apart from the saves", texto, que);
}

// A raw connection to an SQLite file with the settings the database layer gives its own: a
// page cache of 64 MB (TALVERO_BENCH_CACHE=KiB gives another to both), the write-ahead log
// (which a file keeps once set) and its foreign keys checked, so the baseline measures the same
// engine doing the same work on the same rows.
inline sqlite3* abreCrudo(const QString& ruta)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    const int kib = qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE");
    sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(kib > 0 ? kib : 65536)).c_str(), nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA foreign_keys = ON", nullptr, nullptr, nullptr);
    return db;
}

// One statement on a raw connection; its failure stops the benchmark (a baseline that wrote
// nothing would make any save look slow).
inline void ejecutaCrudo(sqlite3* db, const std::string& sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string texto = error ? error : "sqlite3";
        sqlite3_free(error);
        throw std::runtime_error(texto);
    }
}
inline sqlite3_stmt* preparaCrudo(sqlite3* db, const char* sql)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    return st;
}

// A raw statement whose rows are not read, run to its end and made ready for the next run; a
// refused row stops the benchmark, as a failed statement does (a baseline that skipped its rows
// would make any posting look slow).
inline void pasoCrudo(sqlite3_stmt* st)
{
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st)));
}

// A raw statement of many rows, prepared once for each number of rows asked: `cabeza`, then
// that many copies of `fila` (its values' marks), then `cola`; and rows written through it
// kFilas a statement, as the database layer writes them. The connection is closed only after it
// goes (sqlite3_close_v2 waits for its statements).
class VariasFilas {
public:
    static constexpr int kFilas = 16;

    VariasFilas(sqlite3* db, std::string cabeza, std::string fila, std::string cola)
        : db_(db), cabeza_(std::move(cabeza)), fila_(std::move(fila)), cola_(std::move(cola))
    {
    }
    VariasFilas(const VariasFilas&) = delete;
    VariasFilas& operator=(const VariasFilas&) = delete;
    ~VariasFilas()
    {
        for (sqlite3_stmt* st : hechas_)
            sqlite3_finalize(st);
    }
    sqlite3_stmt* de(int filas)
    {
        if (int(hechas_.size()) <= filas) hechas_.resize(size_t(filas) + 1, nullptr);
        sqlite3_stmt*& st = hechas_[size_t(filas)];
        if (!st) {
            std::string sql = cabeza_;
            for (int i = 0; i < filas; ++i)
                sql += (i ? ", " : "") + fila_;
            st = preparaCrudo(db_, (sql + cola_).c_str());
        }
        return st;
    }
    // Every size made beforehand: preparing is a session's cost, not a document's.
    void preparaTodas()
    {
        for (int n = 1; n <= kFilas; ++n)
            de(n);
    }
    // `filas` rows of `columnas` values each; liga(statement, first mark of the row, row) binds one.
    template <typename Liga> void escribe(int columnas, int filas, const Liga& liga)
    {
        for (int desde = 0; desde < filas; desde += kFilas) {
            const int n = std::min(kFilas, filas - desde);
            sqlite3_stmt* st = de(n);
            for (int f = 0; f < n; ++f)
                liga(st, f * columnas + 1, desde + f);
            pasoCrudo(st);
        }
    }

private:
    sqlite3* db_;
    std::string cabeza_, fila_, cola_;
    std::vector<sqlite3_stmt*> hechas_;
};

// A stock row of a raw posting: its key (product, period, warehouse) and the figures the posting
// works out for it in memory.
using LlaveCruda = std::tuple<QByteArray, int, int>;
struct FigurasCrudas {
    double existencia = 0, importe = 0, costo = 0, cantidadEntrada = 0, importeEntrada = 0;
    int ultimo = 0; // the kardex counter
};

// The rows a raw posting's read returns, by key: product, period, warehouse, quantity, amount and
// kardex counter, then (where read) the quantity and amount entered.
inline void leeFilasCrudas(sqlite3_stmt* lee, std::map<LlaveCruda, FigurasCrudas>& filas)
{
    const bool entradas = sqlite3_column_count(lee) > 7;
    while (sqlite3_step(lee) == SQLITE_ROW) {
        FigurasCrudas& f = filas[{QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(lee, 0))),
                                  sqlite3_column_int(lee, 1), sqlite3_column_int(lee, 2)}];
        f.existencia = sqlite3_column_double(lee, 3);
        f.importe = sqlite3_column_double(lee, 4);
        f.ultimo = sqlite3_column_int(lee, 5);
        if (entradas) {
            f.cantidadEntrada = sqlite3_column_double(lee, 6);
            f.importeEntrada = sqlite3_column_double(lee, 7);
        }
    }
    sqlite3_reset(lee);
}

// A row's key and the figures its mirror holds too, bound from mark `m`: product, period,
// warehouse, quantity, cost, amount.
inline void ligaFilaCruda(sqlite3_stmt* st, int m, const LlaveCruda& llave, const FigurasCrudas& f)
{
    const QByteArray& producto = std::get<0>(llave);
    sqlite3_bind_text(st, m, producto.constData(), int(producto.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, m + 1, std::get<1>(llave));
    sqlite3_bind_int(st, m + 2, std::get<2>(llave));
    sqlite3_bind_double(st, m + 3, f.existencia);
    sqlite3_bind_double(st, m + 4, f.costo);
    sqlite3_bind_double(st, m + 5, f.importe);
}

// Reals bound to consecutive marks from `desde`.
inline void ligaReales(sqlite3_stmt* st, int desde, std::initializer_list<double> valores)
{
    for (double v : valores)
        sqlite3_bind_double(st, desde++, v);
}

// The mirrors of a raw posting's stock rows, set to the figures worked out (key, quantity, cost,
// amount a row, bound by ligaFilaCruda), made where they are not.
class EspejosCrudos : public VariasFilas {
public:
    explicit EspejosCrudos(sqlite3* db)
        : VariasFilas(db,
                      "INSERT INTO INV_ExiGlobal (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                      "EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual) VALUES ",
                      "(1, ?, ?, ?, ?, ?, ?)",
                      " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET "
                      "EXI_ExistenciaActual = excluded.EXI_ExistenciaActual, EXI_CostoActual = "
                      "excluded.EXI_CostoActual, EXI_ImporteActual = excluded.EXI_ImporteActual")
    {
    }
};

// The raw replay of a posting's move of the kardex's least date: the product's earlier lines in
// the warehouse whose least date from them on lies after the document's date take that date.
inline sqlite3_stmt* preparaPosteriorCrudo(sqlite3* db)
{
    return preparaCrudo(db, "UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND PRD_Codigo = ?2 "
                            "AND ALM_Clave = ?3 AND KAR_FechaMinPosterior > ?1");
}
// The raw replay of a posting's mirror row of a stock level (?1 product, ?2 period, ?3 warehouse):
// added to its quantity (?4) and amount (?6), its cost (?5) set, made where it is not.
inline sqlite3_stmt* preparaEspejoCrudo(sqlite3* db)
{
    return preparaCrudo(db, "INSERT INTO INV_ExiGlobal (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                            "EXI_ExistenciaActual, EXI_CostoActual, EXI_ImporteActual) VALUES (1, ?1, ?2, ?3, ?4, ?5, "
                            "?6) ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET "
                            "EXI_ExistenciaActual = EXI_ExistenciaActual + ?4, EXI_CostoActual = ?5, "
                            "EXI_ImporteActual = EXI_ImporteActual + ?6");
}
inline void posteriorCrudo(sqlite3_stmt* st, const QByteArray& fecha, const QByteArray& codigo, int almacen)
{
    sqlite3_bind_text(st, 1, fecha.constData(), int(fecha.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(st, 3, almacen);
    pasoCrudo(st);
}

// A fresh copy of a company made once, for a benchmark that writes: a file copy (made when no
// connection has the company open, so the file holds all of it), or a database made from it as
// its template on the same server. `nombre` names the copy; an older copy of that name goes.
inline db::ConnectionInfo copia(const db::ConnectionInfo& origen, const QString& nombre)
{
    if (origen.engine != db::Engine::SQLite) {
        const db::ConnectionInfo info = db::withDatabase(origen, origen.database + u'_' + nombre);
        if (db::databaseExists(info)) db::dropDatabase(info);
        db::Connection servidor;
        servidor.open(db::withDatabase(origen, QStringLiteral("postgres")));
        servidor.execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE %2").arg(info.database, origen.database));
        return info;
    }
    db::ConnectionInfo info = origen;
    info.path =
        QDir(carpeta()).filePath(QFileInfo(origen.path).completeBaseName() + u'_' + nombre + QStringLiteral(".db"));
    db::dropDatabase(info);
    QFile::copy(origen.path, info.path);
    // The copy reaches the disk now, not at the first commit of the work measured.
    QFile hecha(info.path);
    if (hecha.open(QIODevice::ReadWrite)) ::fsync(hecha.handle());
    return info;
}

// A company just generated on a server gets its statistics before it serves as a template: its
// copies then plan their queries on them from their first statement.
inline void analiza(const db::ConnectionInfo& info)
{
    if (info.engine == db::Engine::SQLite) return;
    db::Connection cnn;
    cnn.open(info);
    cnn.execute(QStringLiteral("ANALYZE"));
}

// The company a benchmark generates once and keeps: on SQLite the file `nombre`.db in the
// companies' folder, made under another name and renamed once whole (an interrupted run leaves no
// half company); on PostgreSQL the database `nombre` on the server TALVERO_BENCH_PG names,
// analyzed once made. `genera` fills it on a connection of its own; `que` names it in the line
// that tells how long that took.
template <typename F>
db::ConnectionInfo empresaGenerada(const QString& nombre, bool postgres, const char* que, F&& genera)
{
    db::ConnectionInfo info;
    if (postgres) {
        info = db::ConnectionInfo::fromDataSource(qEnvironmentVariable("TALVERO_BENCH_PG"), nombre,
                                                  QStringLiteral("postgres"));
    } else {
        info.engine = db::Engine::SQLite;
        info.path = QDir(carpeta()).filePath(nombre + QStringLiteral(".db"));
    }
    if (db::databaseExists(info)) return info;
    db::ConnectionInfo enCurso = info;
    if (!postgres) {
        enCurso.path = info.path + QStringLiteral(".parcial");
        QFile::remove(enCurso.path);
    }
    db::createDatabase(enCurso);
    const auto t0 = std::chrono::steady_clock::now();
    {
        db::Connection cnn;
        cnn.open(enCurso);
        genera(cnn);
    }
    if (!postgres) QFile::rename(enCurso.path, info.path);
    analiza(info);
    std::fprintf(stderr, "generada la empresa %s en %.1f s\n", que, segundos(t0));
    return info;
}

} // namespace talvero::bench
