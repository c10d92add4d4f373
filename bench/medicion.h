// What the benchmarks that compare a write with raw sqlite3 share: the scripts of the source tree,
// fresh database files and the folder of the generated companies, the processor time of this
// thread, the seconds since a moment, one timed run (wall and processor seconds), the median of the runs, and the medians
// kept for the closing lines that compare them.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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

// A closing line: the time kept as `a` over the one kept as `b`, with both (nothing when either
// did not run).
inline void razon(const char* a, const char* b, const char* texto)
{
    const auto& t = tiempos();
    if (t.count(a) && t.count(b) && t.at(b) > 0)
        std::printf("%s: %.2f (%.3f s / %.3f s)\n", texto, t.at(a) / t.at(b), t.at(a), t.at(b));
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

inline double mediana(std::vector<double> v)
{
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

} // namespace talvero::bench
