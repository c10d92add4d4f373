// The document engine and the folio reservations on an SQLite company database: loading and
// saving a document of 500 lines (every line naming an article whose description is looked up),
// and reserving 1,000 folios from ten workstations. The engine is the tests' own document
// (tests/core/doc_documento.h). The save is measured against the same rows written straight
// through the sqlite3 C interface in the same run; the program ends with the engine's time over
// that (goal: at most 1.5).
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/doc_documento.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/base/decimal.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <map>
#include <sqlite3.h>
#include <vector>

#include "medicion.h"

using namespace talvero;
using talvero::bench::archivoNuevo;
using talvero::bench::fuente;
using talvero::bench::mediana;
using talvero::bench::mide;
using talvero::bench::tiempos;

namespace {

constexpr int kLineas = 500;
constexpr int kArticulos = 200;
constexpr int kFolios = 1000;
constexpr int kPorSentencia = 16; // the lines a multi-row insert of the engine carries

// The insert of `filas` lines in one statement.
std::string insercion(int filas)
{
    std::string sql = "INSERT INTO PRU_DetalleMovimiento (EMP_Clave, FOR_Clave, MOV_Folio, DMV_Consecutivo, "
                      "PRD_Codigo, DMV_Cantidad, DMV_Costo, DMV_Caducidad) VALUES ";
    for (int i = 0; i < filas; ++i)
        sql += i ? ", (?, ?, ?, ?, ?, ?, ?, ?)" : "(?, ?, ?, ?, ?, ?, ?, ?)";
    return sql;
}

// A fresh company database with the test document tables and the articles.
void abreEmpresa()
{
    gCnn.close();
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = archivoNuevo();
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.executeScript(fuente(QStringLiteral("tests/support/docschema.sql")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO PRU_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'GENERAL')"));
    for (int i = 0; i < kArticulos; ++i)
        gCnn.execute(
            QStringLiteral("INSERT INTO PRU_Articulo (EMP_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, ?, ?)"),
            {QStringLiteral("A%1").arg(i), QStringLiteral("ARTÍCULO NÚMERO %1").arg(i)});
    gCnn.CommitTrans();
    gEmpClave = 1;
}

void captura(cCuerpoDetalle& d, int folio)
{
    d.Restaura();
    d.Campo(QStringLiteral("EMP_Clave")).ValorActual = 1;
    d.Campo(QStringLiteral("FOR_Clave")).ValorActual = 1;
    d.Campo(QStringLiteral("MOV_Folio")).ValorActual = folio;
    d.Campo(QStringLiteral("MOV_Fecha")).ValorActual = QStringLiteral("15/06/2024");
    d.Campo(QStringLiteral("ALM_Clave")).ValorActual = 1;
    for (int i = 0; i < kLineas; ++i) {
        const QString clave = QStringLiteral("Row%1").arg(i);
        d.AgregaDetalle(clave);
        d.SetCampoDetalle(clave, QStringLiteral("EMP_Clave"), 1);
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Consecutivo"), i);
        d.SetCampoDetalle(clave, QStringLiteral("PRD_Codigo"), QStringLiteral("A%1").arg(i % kArticulos));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Cantidad"), QStringLiteral("1,234.50"));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Costo"), QStringLiteral("17.3456"));
    }
}

// The amounts typed again into every line of a captured document, as a clerk's edit leaves them:
// the next save converts them afresh, where a save of a document already saved would find
// them converted by the one before.
void reescribe(cCuerpoDetalle& d)
{
    for (int i = 0; i < kLineas; ++i) {
        const QString clave = QStringLiteral("Row%1").arg(i);
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Cantidad"), QStringLiteral("1,234.50"));
        d.SetCampoDetalle(clave, QStringLiteral("DMV_Costo"), QStringLiteral("17.3456"));
    }
}

// The same save written straight with sqlite3, as little as it can cost: on a company database
// made the same way, one transaction (foreign keys on and checked at commit, as the database
// layer does) that updates the header by its key, deletes its lines and inserts the 500 lines
// again, sixteen a statement as the engine does, with the values the engine writes (a blank line
// date is 01/01/1900).
class GuardadoCrudo {
public:
    explicit GuardadoCrudo(const QString& archivo)
    {
        db_ = bench::abreCrudo(archivo);
        actualiza_ = bench::preparaCrudo(
            db_, "UPDATE PRU_CuerpoMovimiento SET MOV_Fecha = ?, ALM_Clave = ?, MOV_Referencia = ?, "
                 "MOV_Total = ?, MOV_Estatus = ? WHERE EMP_Clave = ? AND FOR_Clave = ? AND MOV_Folio = ?");
        borra_ = bench::preparaCrudo(
            db_, "DELETE FROM PRU_DetalleMovimiento WHERE EMP_Clave = ? AND FOR_Clave = ? AND MOV_Folio = ?");
        inserta_ = bench::preparaCrudo(db_, insercion(kPorSentencia).c_str());
        resto_ = bench::preparaCrudo(db_, insercion(kLineas % kPorSentencia).c_str());
        for (int i = 0; i < kArticulos; ++i)
            codigos_ << QStringLiteral("A%1").arg(i).toUtf8();
    }
    ~GuardadoCrudo()
    {
        sqlite3_finalize(actualiza_);
        sqlite3_finalize(borra_);
        sqlite3_finalize(inserta_);
        sqlite3_finalize(resto_);
        sqlite3_close(db_);
    }

    bool guarda()
    {
        bool bien = exec("BEGIN IMMEDIATE") && exec("PRAGMA defer_foreign_keys = ON");
        static const QByteArray fecha("2024-06-15 00:00:00");
        static const QByteArray sinFecha("1900-01-01 00:00:00");
        sqlite3_bind_text(actualiza_, 1, fecha.constData(), int(fecha.size()), SQLITE_STATIC);
        sqlite3_bind_int(actualiza_, 2, 1);
        sqlite3_bind_null(actualiza_, 3);
        sqlite3_bind_double(actualiza_, 4, 0);
        sqlite3_bind_text(actualiza_, 5, "", 0, SQLITE_STATIC);
        llave(actualiza_, 6);
        bien = paso(actualiza_) && bien;
        llave(borra_, 1);
        bien = paso(borra_) && bien;
        for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
            sqlite3_stmt* const st = kLineas - desde >= kPorSentencia ? inserta_ : resto_;
            for (int i = desde, m = 0; i < std::min(kLineas, desde + kPorSentencia); ++i, m += 8) {
                llave(st, m + 1);
                const QByteArray& codigo = codigos_.at(i % kArticulos);
                sqlite3_bind_int(st, m + 4, i);
                sqlite3_bind_text(st, m + 5, codigo.constData(), int(codigo.size()), SQLITE_STATIC);
                sqlite3_bind_double(st, m + 6, 1234.5);
                sqlite3_bind_double(st, m + 7, 17.3456);
                // A line's blank date is 01/01/1900, the engine's "no date".
                sqlite3_bind_text(st, m + 8, sinFecha.constData(), int(sinFecha.size()), SQLITE_STATIC);
            }
            bien = paso(st) && bien;
        }
        return exec("COMMIT") && bien;
    }

private:
    bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    static void llave(sqlite3_stmt* stmt, int desde)
    {
        sqlite3_bind_int(stmt, desde, 1);     // EMP_Clave
        sqlite3_bind_int(stmt, desde + 1, 1); // FOR_Clave
        sqlite3_bind_int(stmt, desde + 2, 1); // MOV_Folio
    }
    static bool paso(sqlite3_stmt* stmt)
    {
        const bool hecho = sqlite3_step(stmt) == SQLITE_DONE;
        sqlite3_reset(stmt);
        return hecho;
    }

    sqlite3* db_ = nullptr;
    sqlite3_stmt* actualiza_ = nullptr;
    sqlite3_stmt* borra_ = nullptr;
    sqlite3_stmt* inserta_ = nullptr;
    sqlite3_stmt* resto_ = nullptr;
    QList<QByteArray> codigos_;
};

// The same statements as the raw save, through the database layer (gCnn's execute with the
// values bound): what the layer costs apart from the document engine's own work.
class GuardadoCapa {
public:
    explicit GuardadoCapa(db::Connection& cnn) : cnn_(cnn)
    {
        for (int i = 0; i < kLineas; ++i)
            renglones_.append(QVariantList{
                1, 1, 1, i, QStringLiteral("A%1").arg(i % kArticulos), QVariant::fromValue(*Decimal::parse(u"1234.5")),
                QVariant::fromValue(*Decimal::parse(u"17.3456")), QDateTime(QDate(1900, 1, 1), QTime(0, 0))});
    }

    bool guarda()
    {
        try {
            cnn_.BeginTrans();
            cnn_.execute(QStringLiteral("UPDATE PRU_CuerpoMovimiento SET MOV_Fecha = ?, ALM_Clave = ?, "
                                        "MOV_Referencia = ?, MOV_Total = ?, MOV_Estatus = ? WHERE EMP_Clave = ? "
                                        "AND FOR_Clave = ? AND MOV_Folio = ?"),
                         {QDateTime(QDate(2024, 6, 15), QTime(0, 0)), 1, QVariant(), QVariant::fromValue(Decimal()),
                          QStringLiteral(""), 1, 1, 1});
            cnn_.execute(QStringLiteral("DELETE FROM PRU_DetalleMovimiento WHERE EMP_Clave = ? AND FOR_Clave = ? "
                                        "AND MOV_Folio = ?"),
                         {1, 1, 1});
            for (int desde = 0; desde < kLineas; desde += kPorSentencia) {
                QVariantList valores;
                const int hasta = std::min(kLineas, desde + kPorSentencia);
                for (int i = desde; i < hasta; ++i)
                    valores << renglones_.at(i);
                cnn_.execute(QString::fromStdString(insercion(hasta - desde)), valores);
            }
            cnn_.CommitTrans();
            return true;
        } catch (const std::exception&) {
            if (cnn_.transactionLevel() > 0) cnn_.RollbackTrans();
            return false;
        }
    }

private:
    db::Connection& cnn_;
    QList<QVariantList> renglones_;
};

// Saving a stored document of 500 lines again, its amounts typed again before each save (untimed):
// header update, lines deleted and inserted. Each save is followed (untimed) by the raw sqlite3 save of the same rows
// into a database made the same way, so both see the same machine; the ratios are those of their median times, on the
// wall clock (what a person waits, the disk's writes included) and in processor time.
void BM_GuardaDocumento500(benchmark::State& state)
{
    abreEmpresa();
    auto crudoInicial = test::documentoDePrueba();
    captura(*crudoInicial, 1);
    if (!crudoInicial->ActualizaDocumento()) state.SkipWithError("the first save failed");
    const QString archivoCrudo = gCnn.info().path;
    crudoInicial.reset();
    GuardadoCrudo crudo(archivoCrudo);

    abreEmpresa();
    auto capaInicial = test::documentoDePrueba();
    captura(*capaInicial, 1);
    if (!capaInicial->ActualizaDocumento()) state.SkipWithError("the first save failed");
    capaInicial.reset();
    db::Connection cnnCapa;
    cnnCapa.open(gCnn.info());
    GuardadoCapa capa(cnnCapa);

    abreEmpresa();
    auto d = test::documentoDePrueba();
    captura(*d, 1);
    if (!d->ActualizaDocumento()) state.SkipWithError("the first save failed");
    auto guardaMotor = [&] {
        if (!d->ActualizaDocumento()) state.SkipWithError("a save failed");
    };
    auto guardaCrudo = [&] {
        if (!crudo.guarda()) state.SkipWithError("a raw save failed");
    };
    auto guardaCapa = [&] {
        if (!capa.guarda()) state.SkipWithError("a layer save failed");
    };
    std::vector<double> motor, motorCpu, directo, directoCpu, enCapa, enCapaCpu;
    for (auto _ : state) {
        state.PauseTiming();
        reescribe(*d);
        state.ResumeTiming();
        mide(guardaMotor, motor, motorCpu);
        state.PauseTiming();
        mide(guardaCrudo, directo, directoCpu);
        mide(guardaCapa, enCapa, enCapaCpu);
        state.ResumeTiming();
    }
    cnnCapa.close();
    auto& t = tiempos();
    t["motor"] = mediana(motor);
    t["sqlite3"] = mediana(directo);
    t["capa"] = mediana(enCapa);
    t["motor_cpu"] = mediana(motorCpu);
    t["sqlite3_cpu"] = mediana(directoCpu);
    t["capa_cpu"] = mediana(enCapaCpu);
    state.counters["sqlite3_ms"] = t["sqlite3"] * 1000;
    state.counters["ratio"] = t["sqlite3"] > 0 ? t["motor"] / t["sqlite3"] : 0;
    state.counters["ratio_cpu"] = t["sqlite3_cpu"] > 0 ? t["motor_cpu"] / t["sqlite3_cpu"] : 0;
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_GuardaDocumento500)->Unit(benchmark::kMillisecond);

// Loading it: one header, 500 lines, and the article descriptions.
void BM_CargaDocumento500(benchmark::State& state)
{
    abreEmpresa();
    auto d = test::documentoDePrueba();
    captura(*d, 1);
    if (!d->ActualizaDocumento()) state.SkipWithError("the save failed");
    auto lector = test::documentoDePrueba();
    for (auto _ : state) {
        lector->Buscar(QStringLiteral("EMP_Clave = 1 AND FOR_Clave = 1 AND MOV_Folio = 1"));
        if (lector->CountDetalle() != kLineas) state.SkipWithError("lines missing");
    }
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_CargaDocumento500)->Unit(benchmark::kMillisecond);

// Capturing a new document of 500 lines in memory (rows, values, description look-ups).
void BM_CapturaDocumento500(benchmark::State& state)
{
    abreEmpresa();
    auto d = test::documentoDePrueba();
    for (auto _ : state)
        captura(*d, 1);
    state.SetItemsProcessed(state.iterations() * kLineas);
}
BENCHMARK(BM_CapturaDocumento500)->Unit(benchmark::kMillisecond);

// 1,000 reservations by ten workstations, each proposing the folio after the last one taken,
// so every workstation skips the folios the others hold; then each releases its own.
void BM_ReservaFolios1000(benchmark::State& state)
{
    abreEmpresa();
    for (auto _ : state) {
        qlonglong propuesto = 1;
        for (int i = 0; i < kFolios; ++i) {
            const qlonglong tomado =
                GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("EST-%1").arg(i % 10), true, propuesto - i % 10, 4);
            propuesto = tomado + 1;
        }
        for (int e = 0; e < 10; ++e)
            GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("EST-%1").arg(e), false, 0, 4);
    }
    state.SetItemsProcessed(state.iterations() * kFolios);
}
BENCHMARK(BM_ReservaFolios1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    ScriptedUi silencioso; // a failure shows no window here; the benchmark reports it
    ScopedUi instalado(&silencioso);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCnn.close();
    const auto& t = tiempos();
    if (t.count("sqlite3") && t.count("motor"))
        std::printf("500-line save, medians: raw sqlite3 %.2f ms (%.2f ms processor), document engine %.2f ms "
                    "(%.2f ms processor); ratio %.2f in processor time\n",
                    t.at("sqlite3") * 1000, t.at("sqlite3_cpu") * 1000, t.at("motor") * 1000, t.at("motor_cpu") * 1000,
                    t.at("motor_cpu") / t.at("sqlite3_cpu"));
    if (t.count("sqlite3") && t.count("motor"))
        bench::veredicto("500-line save / raw sqlite3, wall clock", t.at("motor") / t.at("sqlite3"), 1.5);
    if (t.count("capa"))
        std::printf("  of which the database layer alone, the same statements: %.2f ms (%.2f ms processor), "
                    "ratio %.2f on the wall clock, %.2f in processor time\n",
                    t.at("capa") * 1000, t.at("capa_cpu") * 1000, t.at("capa") / t.at("sqlite3"),
                    t.at("capa_cpu") / t.at("sqlite3_cpu"));
    return 0;
}
