// The database update at login on an SQLite company.
//   Shape: the update of a company of 1,000 and of 20,000 log lines (ActualizacionBD::Ejecuta:
//   the backup, a new database from the schema script, the copy of every row with its count
//   check, the script of changes, and the swap), a fresh company each run.
//   Floor: raw sqlite3 doing the same to a company made alike: the backup written through the
//   engine's backup, a new file given the company's schema (its stored statements), every table
//   copied by one statement from the attached company and its rows counted on both sides, and the
//   new file put in place of the company's, the old one kept aside.
//   Goal: the update at most three times its floor, on the wall clock (it runs the shipped
//   script through the database layer and looks for losses before and after the copy; a real
//   company of tens of thousands of log and kardex lines must stay within the patience of a
//   person waiting at the login). Five rounds, alternating inside the program.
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
#include <sqlite3.h>
#include <string>
#include <vector>

#include "medicion.h"

using namespace talvero;

namespace {

// A file of the source tree, wherever the program is run from.
QString ruta(const QString& relativo)
{
    return QDir(QStringLiteral(TALVERO_SOURCE_DIR)).absoluteFilePath(relativo);
}

// A program folder with the scripts and a company of `filas` log lines, made for one run.
struct Empresa {
    QTemporaryDir dir;
    QString datos;
    db::ConnectionInfo info;

    explicit Empresa(int filas)
    {
        QDir(dir.path()).mkpath(QStringLiteral("datos"));
        for (const char* guion : {"Instalacion.SQL", "Actualizacion.SQL"})
            QFile::copy(ruta(QStringLiteral("sql/") + QLatin1String(guion)),
                        QDir(dir.path()).filePath(QLatin1String(guion)));
        datos = QDir(dir.path()).filePath(QStringLiteral("datos"));
        info = db::ConnectionInfo::fromDataSource(datos, QStringLiteral("BENCH"));
        db::Connection cnn;
        cnn.open(info);
        cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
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
        cnn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
};

double actualiza(int filas, benchmark::State& state)
{
    Empresa e(filas);
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    ActualizacionBD actualizacion(e.info, e.datos, QStringLiteral("BENCH"), e.dir.path(), 1);
    ActualizacionBD::Resultado resultado{};
    const double t = bench::cronometra(
        [&] { resultado = actualizacion.Ejecuta(nullptr, QDateTime(QDate(2022, 3, 1), QTime(0, 0))); });
    if (resultado != ActualizacionBD::Resultado::Actualizada) state.SkipWithError("la actualización falló");
    return t;
}

std::vector<std::string> columna(sqlite3* db, const char* sql)
{
    std::vector<std::string> valores;
    sqlite3_stmt* st = bench::preparaCrudo(db, sql);
    while (sqlite3_step(st) == SQLITE_ROW)
        valores.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    return valores;
}

sqlite3_int64 cuenta(sqlite3* db, const std::string& tabla)
{
    sqlite3_stmt* st = bench::preparaCrudo(db, ("SELECT COUNT(*) FROM " + tabla).c_str());
    const sqlite3_int64 n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
    sqlite3_finalize(st);
    return n;
}

double actualizaCrudo(int filas, benchmark::State& state)
{
    Empresa e(filas);
    const std::string archivo = e.info.path.toStdString(), nuevo = archivo + ".nueva",
                      respaldo = QDir(e.dir.path()).filePath(QStringLiteral("BENCH.Bak")).toStdString(),
                      apartado = archivo + ".anterior";
    bool iguales = true;
    const double t = bench::cronometra([&] {
        sqlite3* anterior = bench::abreCrudo(QString::fromStdString(archivo));
        sqlite3* copia = nullptr;
        sqlite3_open(respaldo.c_str(), &copia);
        sqlite3_backup* b = sqlite3_backup_init(copia, "main", anterior, "main");
        sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        sqlite3_close(copia);
        sqlite3* db = bench::abreCrudo(QString::fromStdString(nuevo));
        bench::ejecutaCrudo(db, "PRAGMA foreign_keys = OFF");
        bench::ejecutaCrudo(db, "BEGIN");
        for (const std::string& sql :
             columna(anterior, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                               "ORDER BY type = 'view', type = 'trigger', rowid"))
            bench::ejecutaCrudo(db, sql);
        bench::ejecutaCrudo(db, "COMMIT");
        bench::ejecutaCrudo(db, "ATTACH '" + archivo + "' AS anterior");
        const std::vector<std::string> tablas =
            columna(db, "SELECT name FROM anterior.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        bench::ejecutaCrudo(db, "BEGIN");
        for (const std::string& tabla : tablas)
            bench::ejecutaCrudo(
                db, std::string("INSERT INTO main.").append(tabla).append(" SELECT * FROM anterior.").append(tabla));
        bench::ejecutaCrudo(db, "COMMIT");
        for (const std::string& tabla : tablas)
            iguales = iguales && cuenta(db, "main." + tabla) == cuenta(db, "anterior." + tabla);
        sqlite3_close(db);
        sqlite3_close(anterior);
        std::rename(archivo.c_str(), apartado.c_str());
        std::rename(nuevo.c_str(), archivo.c_str());
    });
    if (!iguales) state.SkipWithError("la copia cruda perdió filas");
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(5, {{"crudo_1000", [](benchmark::State& s) { return actualizaCrudo(1000, s); }},
                        {"actualiza_1000", [](benchmark::State& s) { return actualiza(1000, s); }},
                        {"crudo_20000", [](benchmark::State& s) { return actualizaCrudo(20000, s); }},
                        {"actualiza_20000", [](benchmark::State& s) { return actualiza(20000, s); }}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("actualiza_1000", "crudo_1000", "database update of a company of 1,000 log lines / raw sqlite3",
                     3);
    bench::sobrePiso("actualiza_20000", "crudo_20000", "database update of a company of 20,000 log lines / raw sqlite3",
                     3);
    return 0;
}
