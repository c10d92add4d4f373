// What the benchmarks share: the scripts of the source tree, fresh database files and the folder
// of the generated companies, fresh copies of a generated company, the wall seconds of a run, the
// measures registered in rounds alternating inside one process, the medians of their runs, the
// closing lines that judge them against their goals, and the raw sqlite3 floor's own helpers.
#pragma once

#include "core/db/connection.h"
#include "core/db/maintenance.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <tuple>
#include <variant>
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

// The wall seconds `corre` takes: what a clerk waits, the disk's and the other programs' waits
// included (both sides of a ratio run in the same rounds, so a busy spell weighs on both).
template <typename F> double cronometra(F&& corre)
{
    const auto t0 = std::chrono::steady_clock::now();
    corre();
    return segundos(t0);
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

// The wall seconds of every round of a measure (the mean of its runs in that round), by its name:
// a measure runs in rounds alternating with the ones it is compared with, and its median is taken
// over all its rounds. A round's mean, not each run: work that SQLite does every few commits
// (the log's checkpoint at its threshold) falls in every round alike, where the median of single
// runs would pick the fast or the slow ones by where the threshold happened to fall.
inline std::vector<double>& muestras(const std::string& medida)
{
    static std::map<std::string, std::vector<double>> todas;
    return todas[medida];
}

// The median of every measure's runs so far, by its name, for the closing lines.
inline std::map<std::string, double>& tiempos()
{
    static std::map<std::string, double> segundos;
    return segundos;
}

// One round of a measure (the seconds of one run, the mean of the round's), kept with its other
// rounds; the closing lines take their median.
inline void anota(const std::string& medida, double segundos)
{
    std::vector<double>& m = muestras(medida);
    m.push_back(segundos);
    tiempos()[medida] = mediana(m);
}

// The slowest of something inside a measure's runs (a document of a posting), kept as
// "peor_" + the measure's name.
inline void anotaPeor(const std::string& medida, double segundos)
{
    double& peor = tiempos()["peor_" + medida];
    peor = std::max(peor, segundos);
}

// One measure a benchmark compares: the name its runs are noted under, and one run of it, which
// returns the wall seconds of the work it times (what it needs beforehand, a fresh copy of a
// company or a raw connection's prepared statements, stays outside).
struct Medida {
    std::string nombre;
    std::function<double(benchmark::State&)> corre;
};

// Registers `rondas` rounds of the measures, each round `corridas` runs of each in the order
// given: a busy spell of the machine then weighs on every side of a ratio, and each goal is judged
// by the medians of all its rounds (each round's mean of its runs).
inline void enRondas(int rondas, const std::vector<Medida>& medidas, int corridas = 1)
{
    for (int r = 0; r < rondas; ++r)
        for (const Medida& m : medidas)
            benchmark::RegisterBenchmark(m.nombre.c_str(),
                                         [m](benchmark::State& estado) {
                                             double suma = 0;
                                             for (auto _ : estado) {
                                                 const double t = m.corre(estado);
                                                 suma += t;
                                                 estado.SetIterationTime(t);
                                             }
                                             if (estado.iterations() > 0)
                                                 anota(m.nombre, suma / double(estado.iterations()));
                                         })
                ->Iterations(corridas)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
}

namespace detalle {

inline bool hay(const char* a, const char* b)
{
    const auto& t = tiempos();
    return t.count(a) && t.count(b) && t.at(a) > 0 && t.at(b) > 0;
}

// Seconds written as a person reads them: milliseconds below a second.
inline std::string duracion(double s)
{
    char texto[40];
    if (s < 1)
        std::snprintf(texto, sizeof texto, "%.1f ms", s * 1000);
    else
        std::snprintf(texto, sizeof texto, "%.3f s", s);
    return texto;
}

// "(a / b)", with the lines a second of each side when a run writes `renglones` lines, and each
// side's slowest document where the measures kept one.
inline std::string cifras(const char* a, const char* b, double renglones)
{
    const auto& t = tiempos();
    std::string s = '(' + duracion(t.at(a)) + " / " + duracion(t.at(b));
    char texto[120];
    if (renglones > 0) {
        std::snprintf(texto, sizeof texto, "; %.0f / %.0f lines/s", renglones / t.at(a), renglones / t.at(b));
        s += texto;
    }
    const std::string pa = std::string("peor_") + a, pb = std::string("peor_") + b;
    if (t.count(pa) && t.count(pb)) s += "; slowest " + duracion(t.at(pa)) + " / " + duracion(t.at(pb));
    return s + ')';
}

// The rounds' own ratios of `a` over `b` when both ran the same rounds (each pair ran side by
// side, so a spell that slowed the machine over some rounds weighs on both sides of each); none
// otherwise.
inline std::vector<double> razonesPorRonda(const char* a, const char* b)
{
    const std::vector<double>&ma = muestras(a), &mb = muestras(b);
    std::vector<double> r;
    if (ma.empty() || ma.size() != mb.size()) return r;
    for (size_t i = 0; i < ma.size(); ++i)
        if (mb[i] > 0) r.push_back(ma[i] / mb[i]);
    if (r.size() != ma.size()) r.clear();
    return r;
}

// `a` over `b`: the median of the rounds' own ratios, else the ratio of their medians.
inline double razonDe(const char* a, const char* b)
{
    const std::vector<double> r = razonesPorRonda(a, b);
    return r.empty() ? tiempos().at(a) / tiempos().at(b) : mediana(r);
}

// The floor slower than the program beyond the rounds' spread: below 0.95 and in three rounds of
// four or more (what waits on the disk swings by more than that from one commit to the next).
inline bool pisoMasLento(const char* programa, const char* piso)
{
    if (razonDe(programa, piso) >= 0.95) return false;
    const std::vector<double> r = razonesPorRonda(programa, piso);
    if (r.empty()) return true;
    const auto debajo = std::count_if(r.begin(), r.end(), [](double x) { return x < 1; });
    return 4 * debajo >= 3 * std::ptrdiff_t(r.size());
}

} // namespace detalle

// A closing line comparing two measures (two engines, two sizes of company): `a` over `b` (the
// median of their rounds' ratios, detalle::razonDe), each side's median, and whether the goal
// (at most `meta`) is met; nothing when either did not run. `renglones`: the lines a run writes,
// to print each side's lines a second.
inline void razon(const char* a, const char* b, const char* texto, double meta, double renglones = 0)
{
    if (!detalle::hay(a, b)) return;
    const double r = detalle::razonDe(a, b);
    std::printf("%s: %.2f %s, goal <= %g: %s\n", texto, r, detalle::cifras(a, b, renglones).c_str(), meta,
                r <= meta ? "met" : "not met");
}

// A closing line of the program's work over its floor, the least the engine does for the same
// rows: as razon. A program below its floor but within the rounds' spread is at its floor; a
// floor slower beyond it (detalle::pisoMasLento) bounds nothing, so its goal is not met until the
// floor is mended.
inline void sobrePiso(const char* programa, const char* piso, const char* texto, double meta, double renglones = 0)
{
    if (!detalle::hay(programa, piso)) return;
    const double r = detalle::razonDe(programa, piso);
    std::printf("%s: %.2f %s, goal <= %g: %s\n", texto, r, detalle::cifras(programa, piso, renglones).c_str(), meta,
                detalle::pisoMasLento(programa, piso)
                    ? "not met (the floor is slower than the program: it bounds nothing)"
                : r < 1     ? "met (the program at its floor)"
                : r <= meta ? "met"
                            : "not met");
}

// A closing line of a wait judged by itself: the median of a measure's rounds at most `meta`
// seconds and none of them over `tope`.
inline void hasta(const char* medida, const char* texto, double meta, double tope)
{
    const std::vector<double>& m = muestras(medida);
    if (m.empty()) return;
    const double med = mediana(m), peor = *std::max_element(m.begin(), m.end());
    std::printf("%s: median %s, slowest %s of %zu, goal median <= %s and none over %s: %s\n", texto,
                detalle::duracion(med).c_str(), detalle::duracion(peor).c_str(), m.size(),
                detalle::duracion(meta).c_str(), detalle::duracion(tope).c_str(),
                med <= meta && peor <= tope ? "met" : "not met");
}

// A closing line for information, with no goal: the ratio of two medians and both.
inline void informa(const char* a, const char* b, const char* texto)
{
    if (!detalle::hay(a, b)) return;
    std::printf("%s: %.2f %s, for information\n", texto, detalle::razonDe(a, b), detalle::cifras(a, b, 0).c_str());
}

// The pause of a workstation between two documents (the clerk reads the message, types the next
// one): the program's event loop runs until the connection has copied SQLite's log into the
// database, which it does a moment (100 ms) after each commit. The pause's own timer, due later
// and started after the commit's, fires after the connection's.
inline void pausaDeEstacion()
{
    QEventLoop bucle;
    QTimer::singleShot(150, &bucle, &QEventLoop::quit);
    bucle.exec();
}

// The same pause on a raw connection: the log copied into the database (a passive checkpoint,
// as the connection's), then the rest of the pause, so that both sides come back to their next
// document after the same wait (what other programs did on the core meanwhile, its caches
// included, weighs on both).
inline void pausaDeEstacion(sqlite3* db)
{
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    pausaDeEstacion();
}

// A raw connection to an SQLite file with the settings the database layer gives its own: a
// page cache of 64 MB (TALVERO_BENCH_CACHE=KiB gives another to both), a statement's journal in
// memory (in a file, a multi-row write's journal spills to the disk past 64 KiB), the
// write-ahead log (which a file keeps once set) and its foreign keys checked, so the baseline
// measures the same engine doing the same work on the same rows.
inline sqlite3* abreCrudo(const QString& ruta)
{
    sqlite3* db = nullptr;
    if (sqlite3_open(ruta.toUtf8().constData(), &db) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
    const int kib = qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE");
    sqlite3_exec(db, ("PRAGMA cache_size = -" + std::to_string(kib > 0 ? kib : 65536)).c_str(), nullptr, nullptr,
                 nullptr);
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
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

// A floor's statements on one raw connection, prepared once and finalized with it.
class SentenciasCrudas {
public:
    explicit SentenciasCrudas(sqlite3* db) : db_(db) {}
    SentenciasCrudas(const SentenciasCrudas&) = delete;
    SentenciasCrudas& operator=(const SentenciasCrudas&) = delete;
    ~SentenciasCrudas()
    {
        for (sqlite3_stmt* st : todas_)
            sqlite3_finalize(st);
    }
    sqlite3_stmt* prepara(const std::string& sql)
    {
        todas_.push_back(preparaCrudo(db_, sql.c_str()));
        return todas_.back();
    }

private:
    sqlite3* db_;
    std::vector<sqlite3_stmt*> todas_;
};

// A value a floor binds: a text, an integer or a real.
using ValorCrudo = std::variant<std::string, sqlite3_int64, double>;

// A raw statement's values bound from its first mark on.
inline void ligaCrudo(sqlite3_stmt* st, const std::vector<ValorCrudo>& valores)
{
    for (size_t i = 0; i < valores.size(); ++i) {
        const int m = int(i) + 1;
        if (const auto* t = std::get_if<std::string>(&valores[i]))
            sqlite3_bind_text(st, m, t->data(), int(t->size()), SQLITE_TRANSIENT);
        else if (const auto* n = std::get_if<sqlite3_int64>(&valores[i]))
            sqlite3_bind_int64(st, m, *n);
        else
            sqlite3_bind_double(st, m, std::get<double>(valores[i]));
    }
}

// A raw statement's values bound, then run to its end (a failure stops the benchmark); true when
// it returned a row.
inline bool corre(sqlite3_stmt* st, const std::vector<ValorCrudo>& valores)
{
    ligaCrudo(st, valores);
    int rc = sqlite3_step(st);
    const bool fila = rc == SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(st)));
    return fila;
}

// "(?, ?...)" `n` times, of `columnas` marks each: the values of a multi-row insert.
inline std::string filasCrudas(int n, int columnas)
{
    std::string fila = "(";
    for (int c = 0; c < columnas; ++c)
        fila += c ? ", ?" : "?";
    fila += ')';
    std::string todas;
    for (int f = 0; f < n; ++f)
        todas += (f ? ", " : "") + fila;
    return todas;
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
// works out for it in memory (the quantity and amount of the side posted: entered or issued).
using LlaveCruda = std::tuple<QByteArray, int, int>;
struct FigurasCrudas {
    double existencia = 0, importe = 0, costo = 0, cantidadLado = 0, importeLado = 0;
    int ultimo = 0; // the kardex counter
};

// The rows a raw posting's read returns, by key: product, period, warehouse, quantity, amount and
// kardex counter, then (where read) the quantity and amount of the side posted.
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
            f.cantidadLado = sqlite3_column_double(lee, 6);
            f.importeLado = sqlite3_column_double(lee, 7);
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
