// Many workstations at once on one company: the load of the sixteen-workstation test
// (tests/support/carga.h: each workstation a process of its own under one workstation name, a
// round of a receipt posted, a requisition typed and processed, a transfer's exit and entry and a
// cheque with its entry, and an order's commitment), timed from the moment all start until the
// last ends, as documents stored a second. On a server (TALVERO_BENCH_PG=host:port) with 1, 4 and
// 16 workstations, each over products of its own and all over the same 20; on SQLite with 1 and
// 4. Goals: on a server of 8 cores or more, 16 workstations on products of their own store at
// least 6 times the documents a second one stores; on the same products at least 2 times; on
// SQLite, 4 no fewer in all than one. Every run's figures are checked as the test checks them (a
// run whose figures do not hold is an error, not a figure). Each measure runs in three rounds
// alternating with the others; each goal is judged by the medians. The program prints the cores
// it had. CI builds this program but does not run it.
#include "core/platform/proceso.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

#include "dos_bases.h"
#include "medicion.h"

// The load, its workstations and its checks are the test's: this program links no test support,
// so their sources are compiled here, once.
#include "support/carga.cpp"    // NOLINT(bugprone-suspicious-include)
#include "support/cuadre.cpp"   // NOLINT(bugprone-suspicious-include)
#include "support/procesos.cpp" // NOLINT(bugprone-suspicious-include)

using namespace talvero;

namespace {

constexpr int kRondas = 8; // each workstation's rounds: five documents each

void empresa(db::Connection& cnn)
{
    cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
}
void contabilidad(db::Connection& cnn)
{
    cnn.executeScript(bench::fuente(QStringLiteral("sql/Contabilidad.SQL")));
}

std::string medida(bool pg, int estaciones, bool mismos)
{
    return std::string(pg ? "pg_" : "sqlite_") + std::to_string(estaciones) + (mismos ? "_mismos" : "_propios");
}

// One run: the load of `estaciones` workstations, in seconds a document, so that the medians of
// the rounds compare as times do.
double corre(benchmark::State& state, bool pg, int estaciones, bool mismos)
{
    test::carga::Plan plan;
    plan.estaciones = estaciones;
    plan.rondas = kRondas;
    plan.mismosProductos = mismos;
    bench::DosBases& bases = bench::basesDe<empresa, contabilidad>(QStringLiteral("estaciones"), pg);
    bases.restaura();
    {
        db::Connection contable;
        contable.open(bases.conta());
        test::carga::PreparaEmpresa(contable, plan);
    }
    const test::carga::Corrida c = test::carga::Corre(bases.empresa(), plan);
    const QStringList fallas = test::carga::Revisa(plan, c);
    if (!fallas.isEmpty()) {
        state.SkipWithError(fallas.join(QStringLiteral("; ")).left(2000).toStdString().c_str());
        return 0;
    }
    const double segundos = double(c.milisegundos) / 1000.0;
    state.counters["documentos/s"] = c.guardados / segundos;
    state.counters["documentos"] = c.guardados;
    return segundos / c.guardados;
}

// A closing line: how many times the documents a second of `muchas` those of `una`, against a
// goal of at least `meta` (none: for information; `juzga` false: not judged on this machine).
void veces(const std::string& muchas, const std::string& una, const char* texto, double meta = 0, bool juzga = true)
{
    const auto& t = bench::tiempos();
    if (!t.count(muchas) || !t.count(una) || t.at(muchas) <= 0) return;
    const double r = t.at(una) / t.at(muchas);
    std::printf("%s: %.2f (%.0f / %.0f documents/s)", texto, r, 1 / t.at(muchas), 1 / t.at(una));
    if (meta <= 0)
        std::printf(", for information\n");
    else
        std::printf(", goal >= %g: %s\n", meta,
                    juzga ? (r >= meta ? "met" : "not met") : "not judged, fewer than 8 cores");
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    ScriptedUi silencio;
    ScopedUi instalada(&silencio);
    benchmark::Initialize(&argc, argv);
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    const long nucleos = sysconf(_SC_NPROCESSORS_ONLN);
    std::vector<bench::Medida> medidas;
    const auto agrega = [&medidas](bool enServidor, int estaciones, bool mismos) {
        medidas.push_back({medida(enServidor, estaciones, mismos),
                           [=](benchmark::State& state) { return corre(state, enServidor, estaciones, mismos); }});
    };
    for (int n : {1, 4})
        agrega(false, n, true);
    if (pg)
        for (bool mismos : {false, true})
            for (int n : {1, 4, 16})
                agrega(true, n, mismos);
    bench::enRondas(3, medidas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    double carga[3] = {0, 0, 0};
    if (getloadavg(carga, 3) < 0) carga[0] = -1;
    std::printf("cores: %ld; load average at the end: %.1f %.1f %.1f\n", nucleos, carga[0], carga[1], carga[2]);
    veces("sqlite_4_mismos", "sqlite_1_mismos", "SQLite, 4 processes / 1, documents a second", 1);
    veces("pg_4_propios", "pg_1_propios", "PostgreSQL, 4 workstations / 1, products of their own");
    veces("pg_16_propios", "pg_1_propios", "PostgreSQL, 16 workstations / 1, products of their own", 6, nucleos >= 8);
    veces("pg_4_mismos", "pg_1_mismos", "PostgreSQL, 4 workstations / 1, the same 20 products");
    veces("pg_16_mismos", "pg_1_mismos", "PostgreSQL, 16 workstations / 1, the same 20 products", 2, nucleos >= 8);
    bench::DosBases::borraTodas();
    return 0;
}
