// The database update at login on an SQLite company of growing size: backup, new database from
// the schema script, the copy of every row with its count check, and the swap. Rows per second
// are reported; the update of a real company (tens of thousands of log and kardex lines) must
// stay within the patience of a person waiting at the login.
#include "core/platform/proceso.h"
#include "core/sesion/actualizacion.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace talvero;

namespace {

// A file of the source tree, wherever the program is run from.
QString fuente(const QString& relativo)
{
    return QDir(QStringLiteral(TALVERO_SOURCE_DIR)).absoluteFilePath(relativo);
}

QString lee(const QString& ruta)
{
    QFile file(ruta);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

void BM_ActualizacionSQLite(benchmark::State& state)
{
    const int filas = int(state.range(0));
    QTemporaryDir dir;
    QDir(dir.path()).mkpath(QStringLiteral("datos"));
    QFile::copy(fuente(QStringLiteral("sql/Instalacion.SQL")),
                QDir(dir.path()).filePath(QStringLiteral("Instalacion.SQL")));
    QFile::copy(fuente(QStringLiteral("sql/Actualizacion.SQL")),
                QDir(dir.path()).filePath(QStringLiteral("Actualizacion.SQL")));
    const QString datos = QDir(dir.path()).filePath(QStringLiteral("datos"));
    const db::ConnectionInfo info = db::ConnectionInfo::fromDataSource(datos, QStringLiteral("BENCH"));
    {
        db::Connection cnn;
        cnn.open(info);
        cnn.executeScript(lee(fuente(QStringLiteral("sql/Instalacion.SQL"))));
        cnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RutaFisicaRespaldo) "
                                   "VALUES (1, 'BENCH', ?)"),
                    {dir.path()});
        cnn.BeginTrans();
        const QDateTime momento(QDate(2022, 2, 28), QTime(9, 0));
        for (int i = 0; i < filas; ++i)
            cnn.execute(
                QStringLiteral("INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, "
                               "BIT_Descripcion) VALUES (?, ?, 1, 1, ?)"),
                {i % 20, momento.addSecs(i), QStringLiteral("Entrada - Alta - Folio: %1").arg(i)});
        cnn.CommitTrans();
    }
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    int vuelta = 0;
    for (auto _ : state) {
        ActualizacionBD actualizacion(info, datos, QStringLiteral("BENCH"), dir.path(), 1);
        // Each run names its databases and backup after a different moment.
        const auto resultado =
            actualizacion.Ejecuta(nullptr, QDateTime(QDate(2022, 3, 1), QTime(0, 0)).addSecs(++vuelta));
        if (resultado != ActualizacionBD::Resultado::Actualizada) state.SkipWithError("la actualización falló");
    }
    state.counters["filas/s"] =
        benchmark::Counter(double(filas) * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ActualizacionSQLite)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
