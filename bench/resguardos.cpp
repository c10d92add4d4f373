// The custody transfer of a 2,000-asset record to a new holder of the same unit
// (Resguardos::TransferenciaResguardo::Guarda: the new number taken under its key, the old lines
// closed, the chain moved and linked, a line per asset, the holdings replaced, all in one
// transaction) beside raw sqlite3 writing the same rows in one transaction through prepared
// statements, in the same run on the same kind of file. Each run passes the record on to the
// other holder under the next number. Goal: the transfer within three times the raw writes.
#include "core/platform/proceso.h"
#include "assets/resguardo.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "medicion.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace talvero;

namespace {

constexpr int kActivosResguardo = 2000;

// The register: two holders of one unit and 2,000 assets on record 1 held by the first.
void llenaResguardo(db::Connection& cnn)
{
    cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'BANCO DE PRUEBAS')"));
    cnn.execute(QStringLiteral("INSERT INTO GEN_Personal (CAT_Clave, CAT_Nombre) VALUES (1, 'ANA'), (2, 'LUIS')"));
    cnn.execute(QStringLiteral(
        "INSERT INTO GEN_PersonalDpto (CAT_Clave, DYD_ClaveDire, DYD_ClaveDepa) VALUES (1, 3, '000007'), "
        "(2, 3, '000007')"));
    for (int a = 1; a <= kActivosResguardo; ++a) {
        cnn.execute(
            QStringLiteral("INSERT INTO INV_Activo (ACT_Clave, ACT_Inventario, ACT_Descripcion, ACT_NResguardo) "
                           "VALUES (?, ?, ?, 1)"),
            {a, QStringLiteral("INV-%1").arg(a), QStringLiteral("ACTIVO %1").arg(a)});
        cnn.execute(QStringLiteral("INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, 1)"), {a});
        cnn.execute(
            QStringLiteral("INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (1, ?, 1)"), {a});
    }
    cnn.CommitTrans();
}

struct EscenaResguardo {
    ScriptedUi ui;
    QString archivoCrudo;
    int numero = 1; // the record the next run transfers

    EscenaResguardo()
    {
        setUi(&ui);
        registerCoreProcedures();
        db::ConnectionInfo empresa;
        empresa.path = bench::archivoNuevo();
        gCnn.open(empresa);
        llenaResguardo(gCnn);
        gEmpClave = 1;
        gNombreComputadora = QStringLiteral("BANCO");
        archivoCrudo = bench::archivoNuevo();
        db::Connection crudo;
        db::ConnectionInfo info;
        info.path = archivoCrudo;
        crudo.open(info);
        llenaResguardo(crudo);
        crudo.close();
    }
};

EscenaResguardo& escenaResguardo()
{
    static EscenaResguardo e;
    return e;
}

void BM_TransfiereResguardo2000(benchmark::State& estado)
{
    EscenaResguardo& e = escenaResguardo();
    std::vector<double> corridas;
    for (auto _ : estado) {
        estado.PauseTiming();
        Resguardos::TransferenciaResguardo t;
        if (!t.CargaActivos(e.numero) || t.activos.size() != kActivosResguardo)
            estado.SkipWithError("el resguardo no cargó");
        const qint32 nuevo = t.responsables.value(0).clave == 1 ? 2 : 1;
        t.Asigna(nuevo, QStringLiteral("NUEVO"));
        estado.ResumeTiming();
        const double t0 = bench::cpu();
        if (!t.Guarda()) estado.SkipWithError("no se guardó");
        corridas.push_back(bench::cpu() - t0);
        estado.PauseTiming();
        ++e.numero;
        const qlonglong lineas =
            gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = ?"), {e.numero})
                .value(0)
                .toLongLong();
        if (lineas != kActivosResguardo) estado.SkipWithError("el resguardo nuevo no quedó con sus líneas");
        estado.ResumeTiming();
    }
    bench::tiempos()["transfiere"] = bench::mediana(corridas);
}
BENCHMARK(BM_TransfiereResguardo2000)->Unit(benchmark::kMillisecond)->Iterations(8);

void pasoResguardo(sqlite3_stmt* st, std::initializer_list<int> valores)
{
    int i = 0;
    for (int v : valores)
        sqlite3_bind_int(st, ++i, v);
    bench::pasoCrudo(st);
}

void BM_Sqlite3CrudoResguardo2000(benchmark::State& estado)
{
    EscenaResguardo& e = escenaResguardo();
    sqlite3* db = bench::abreCrudo(e.archivoCrudo);
    int numero = 1, titular = 1;
    std::vector<double> corridas;
    for (auto _ : estado) {
        const int nuevo = numero + 1, otro = titular == 1 ? 2 : 1;
        const double t0 = bench::cpu();
        bench::ejecutaCrudo(db, "BEGIN");
        bench::ejecutaCrudo(db,
                            "UPDATE INV_Resguardo SET INV_FechaCambio = '2026-03-01 10:00:00' WHERE INV_Resguardo = " +
                                std::to_string(numero));
        bench::ejecutaCrudo(db, "UPDATE INV_ResguardoHistorial SET INV_Resguardo = " + std::to_string(nuevo) +
                                    " WHERE INV_Resguardo = " + std::to_string(numero));
        sqlite3_stmt* linea = bench::preparaCrudo(
            db, "INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) VALUES (?, ?, ?)");
        sqlite3_stmt* quita = bench::preparaCrudo(db, "DELETE FROM INV_Asigna WHERE INV_Clave = ?");
        sqlite3_stmt* asigna = bench::preparaCrudo(db, "INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) VALUES (?, ?)");
        sqlite3_stmt* activo = bench::preparaCrudo(db, "UPDATE INV_Activo SET ACT_NResguardo = ? WHERE ACT_Clave = ?");
        for (int a = 1; a <= kActivosResguardo; ++a) {
            pasoResguardo(linea, {nuevo, a, otro});
            pasoResguardo(quita, {a});
            pasoResguardo(asigna, {a, otro});
            pasoResguardo(activo, {nuevo, a});
        }
        for (sqlite3_stmt* st : {linea, quita, asigna, activo})
            sqlite3_finalize(st);
        bench::ejecutaCrudo(
            db, "INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Anterior, INV_Indice) VALUES (" +
                    std::to_string(nuevo) + ", " + std::to_string(numero) + ", " + std::to_string(numero) + ")");
        bench::ejecutaCrudo(db, "COMMIT");
        corridas.push_back(bench::cpu() - t0);
        numero = nuevo;
        titular = otro;
    }
    sqlite3_close(db);
    bench::tiempos()["crudo"] = bench::mediana(corridas);
}
BENCHMARK(BM_Sqlite3CrudoResguardo2000)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Processor time of the two medians: the disk's and the busy machine's waits count for neither.
    bench::razon("transfiere", "crudo",
                 "transfer of a 2,000-asset custody record (one transaction) / raw sqlite3, processor time", 3);
    return 0;
}
