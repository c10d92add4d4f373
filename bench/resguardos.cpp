// The custody transfer of a 2,000-asset record.
//   Shape: the record passed on to the other holder of the same unit under the next number
//   (Resguardos::TransferenciaResguardo::Guarda: the record re-read as loaded, the new number
//   taken under its key, the old lines closed, the chain moved and linked, a line per asset, the
//   holdings replaced, all in one transaction), each run from the record the last one made.
//   Floor: raw sqlite3 storing the same rows in one transaction on a file made alike, each step
//   one statement over the record's assets (the old lines closed, the chain moved, the new lines
//   and holdings inserted from the assets of the record, the holdings replaced, the assets moved
//   to the new number, the link to the old number added), every statement prepared once.
//   Goal: the transfer at most three times its floor, on the wall clock. Fifteen rounds of two
//   runs each, alternating inside the program (a save waits on its commit's flush to the disk,
//   which swings most: the more rounds, the steadier the median).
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

double transfiere(benchmark::State& estado)
{
    EscenaResguardo& e = escenaResguardo();
    Resguardos::TransferenciaResguardo t;
    if (!t.CargaActivos(e.numero) || t.activos.size() != kActivosResguardo)
        estado.SkipWithError("el resguardo no cargó");
    const qint32 nuevo = t.responsables.value(0).clave == 1 ? 2 : 1;
    t.Asigna(nuevo, QStringLiteral("NUEVO"));
    const double segundos = bench::cronometra([&] {
        if (!t.Guarda()) estado.SkipWithError("no se guardó");
    });
    ++e.numero;
    const qlonglong lineas =
        gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM INV_Resguardo WHERE INV_Resguardo = ?"), {e.numero})
            .value(0)
            .toLongLong();
    if (lineas != kActivosResguardo) estado.SkipWithError("el resguardo nuevo no quedó con sus líneas");
    return segundos;
}

// The floor's connection and statements, made once; ?1 the record's number, ?2 the new one, ?3 the
// new holder.
struct CrudoResguardo {
    sqlite3* db;
    std::vector<sqlite3_stmt*> pasos;
    int numero = 1, titular = 1;

    explicit CrudoResguardo(const QString& archivo) : db(bench::abreCrudo(archivo))
    {
        for (const char* sql :
             {"UPDATE INV_Resguardo SET INV_FechaCambio = '2026-03-01 10:00:00' WHERE INV_Resguardo = ?1 AND "
              "?2 = ?2 AND ?3 = ?3",
              "UPDATE INV_ResguardoHistorial SET INV_Resguardo = ?2 WHERE INV_Resguardo = ?1 AND ?3 = ?3",
              "INSERT INTO INV_Resguardo (INV_Resguardo, INV_Clave, INV_Usuario) SELECT ?2, ACT_Clave, ?3 FROM "
              "INV_Activo WHERE ACT_NResguardo = ?1",
              "DELETE FROM INV_Asigna WHERE INV_Clave IN (SELECT ACT_Clave FROM INV_Activo WHERE ACT_NResguardo = ?1) "
              "AND ?2 = ?2 AND ?3 = ?3",
              "INSERT INTO INV_Asigna (INV_Clave, INV_Usuario) SELECT ACT_Clave, ?3 FROM INV_Activo WHERE "
              "ACT_NResguardo = ?1 AND ?2 = ?2",
              "UPDATE INV_Activo SET ACT_NResguardo = ?2 WHERE ACT_NResguardo = ?1 AND ?3 = ?3",
              "INSERT INTO INV_ResguardoHistorial (INV_Resguardo, INV_Anterior, INV_Indice) SELECT ?2, ?1, ?1 WHERE "
              "?3 = ?3"})
            pasos.push_back(bench::preparaCrudo(db, sql));
    }
};

double crudo(benchmark::State&)
{
    static CrudoResguardo c(escenaResguardo().archivoCrudo);
    const int nuevo = c.numero + 1, otro = c.titular == 1 ? 2 : 1;
    const double t = bench::cronometra([&] {
        bench::ejecutaCrudo(c.db, "BEGIN IMMEDIATE");
        for (sqlite3_stmt* st : c.pasos) {
            sqlite3_bind_int(st, 1, c.numero);
            sqlite3_bind_int(st, 2, nuevo);
            sqlite3_bind_int(st, 3, otro);
            bench::pasoCrudo(st);
        }
        bench::ejecutaCrudo(c.db, "COMMIT");
    });
    c.numero = nuevo;
    c.titular = otro;
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(15, {{"crudo", crudo}, {"transfiere", transfiere}}, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("transfiere", "crudo", "transfer of a 2,000-asset custody record (one transaction) / raw sqlite3",
                     3);
    return 0;
}
