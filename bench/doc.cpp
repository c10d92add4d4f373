// The document engine and the folio reservations on an SQLite company database: loading and
// saving a document of 500 lines (every line naming an article whose description is looked up),
// and reserving 1,000 folios from ten workstations. The engine is the tests' own document
// (tests/core/doc_documento.h).
#include "core/documento/ccuerpodetalle.h"
#include "core/db/connection.h"
#include "core/doc_documento.h"
#include "core/documento/globales_folios.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace talvero;

namespace {

constexpr int kLineas = 500;
constexpr int kArticulos = 200;
constexpr int kFolios = 1000;

QString fuente(const QString& relativo)
{
    // bench/doc.cpp -> the source tree
    const QDir raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().absoluteFilePath(QStringLiteral(".."));
    QFile archivo(raiz.absoluteFilePath(relativo));
    if (!archivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("no se pudo leer " + relativo.toStdString());
    return QString::fromUtf8(archivo.readAll());
}

// A fresh company database with the test document tables and the articles.
void abreEmpresa()
{
    static QTemporaryDir carpeta;
    static int numero = 0;
    gCnn.close();
    db::ConnectionInfo info;
    info.engine = db::Engine::SQLite;
    info.path = carpeta.filePath(QStringLiteral("doc%1.db").arg(++numero));
    gCnn.open(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.executeScript(fuente(QStringLiteral("tests/support/docschema.sql")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral(
        "INSERT INTO PRU_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'GENERAL')"));
    for (int i = 0; i < kArticulos; ++i)
        gCnn.execute(
            QStringLiteral(
                "INSERT INTO PRU_Articulo (EMP_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, ?, ?)"),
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

// Saving a stored document of 500 lines again: header update, lines deleted and inserted.
void BM_GuardaDocumento500(benchmark::State& state)
{
    abreEmpresa();
    auto d = test::documentoDePrueba();
    captura(*d, 1);
    if (!d->ActualizaDocumento()) state.SkipWithError("the first save failed");
    for (auto _ : state)
        if (!d->ActualizaDocumento()) state.SkipWithError("a save failed");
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
            const qlonglong tomado = GLOBALES::ReservaFolio(gCnn, 1, QStringLiteral("EST-%1").arg(i % 10),
                                                            true, propuesto - i % 10, 4);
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
    QCoreApplication app(argc, argv);
    ScriptedUi silencioso; // a failure shows no window here; the benchmark reports it
    ScopedUi instalado(&silencioso);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCnn.close();
    return 0;
}
