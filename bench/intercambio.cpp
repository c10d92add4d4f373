// The site file's import.
//   Shape: 100,000 product records read from the file into an empty product table, on a fresh
//   copy of an empty company; with TALVERO_BENCH_PG=host:port the same import on PostgreSQL too.
//   Floor: raw sqlite3 inserting the same rows, already in memory, in one transaction with one
//   prepared statement (every row checked in).
//   Goal: the import at most three times its floor; on PostgreSQL at most three times SQLite's.
//   All on the wall clock; three rounds, alternating inside the program.
#include "core/platform/proceso.h"
#include "exchange/intercambio.h"

#include "core/db/connection.h"
#include "core/platform/cp1252.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kProductos = 100000;

// One type 10 record per product, on the key-0 rows every new company has.
QStringList Registro(int i)
{
    QStringList c(39, QStringLiteral("0"));
    c[0] = QString::number(i);
    c[6] = QStringLiteral("%1 %2 %3")
               .arg(i / 10000, 2, 10, QChar(u'0'))
               .arg(i / 100 % 100, 2, 10, QChar(u'0'))
               .arg(i % 100, 2, 10, QChar(u'0'));
    c[7] = QStringLiteral("PRODUCTO NÚMERO %1^ PIEZA").arg(i);
    c[8] = QStringLiteral("OBSERVACIONES DEL PRODUCTO %1").arg(i);
    for (int k : {14, 15, 16, 19, 28, 35})
        c[k] = QString();
    c[18] = QStringLiteral("1");
    c[22] = QStringLiteral("1.5");
    c[25] = QStringLiteral("20240115");
    c[36] = QStringLiteral("12.25");
    return c;
}

const QString& Archivo()
{
    static QTemporaryDir carpeta;
    static QString ruta;
    if (ruta.isEmpty()) {
        ruta = carpeta.filePath(QStringLiteral("EnviarASitioRemoto.exp"));
        QFile f(ruta);
        f.open(QIODevice::WriteOnly);
        for (int i = 1; i <= kProductos; ++i)
            f.write(cp1252::encode(QStringLiteral("10,") + Registro(i).join(u',') + QStringLiteral("\r\n")));
    }
    return ruta;
}

db::ConnectionInfo Plantilla(bool postgres)
{
    return bench::empresaGenerada(QStringLiteral("intercambio_vacia"), postgres, "vacía", [](db::Connection& cnn) {
        cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
    });
}

double Importa(benchmark::State& state, bool postgres)
{
    const db::ConnectionInfo plantilla = Plantilla(postgres);
    Archivo();
    const db::ConnectionInfo info = bench::copia(plantilla, QStringLiteral("importa"));
    db::Connection cnn;
    cnn.open(info);
    intercambio::Resultado r;
    const double t = bench::cronometra([&] { r = intercambio::Importa(cnn, intercambio::Archivo::Sitio, Archivo()); });
    if (!r.ok || r.registros != kProductos) state.SkipWithError(r.error.toUtf8().constData());
    return t;
}

// The same rows, already in memory, through one prepared INSERT in one transaction: the values
// the import stores (an empty field is Null, or '' in a text column), and every row checked in.
double crudo(benchmark::State& state)
{
    const db::ConnectionInfo plantilla = Plantilla(false);
    QStringList columnas, marcas;
    for (const auto& c : intercambio::BuscaTipo(intercambio::Archivo::Sitio, 10)->campos) {
        columnas << c.columna;
        marcas << QStringLiteral("?");
    }
    std::vector<bool> deTexto;
    {
        db::Connection cnn;
        cnn.open(plantilla);
        QStringList texto;
        for (const db::ColumnInfo& c : cnn.columns(QStringLiteral("GEN_Producto")))
            if (c.type == db::ColumnInfo::Type::Text) texto << c.name.toLower();
        for (const QString& c : columnas)
            deTexto.push_back(texto.contains(c.toLower()));
    }
    std::vector<QList<QByteArray>> filas;
    for (int i = 1; i <= kProductos; ++i) {
        QList<QByteArray> f;
        const QStringList r = Registro(i);
        for (int k = 0; k < r.size(); ++k)
            f << (r[k].isEmpty() && deTexto[size_t(k)] ? QByteArray("") : QString(r[k]).replace(u'^', u',').toUtf8());
        filas.push_back(f);
    }
    const QByteArray sql = QStringLiteral("INSERT INTO GEN_Producto (%1) VALUES (%2)")
                               .arg(columnas.join(u','), marcas.join(u','))
                               .toUtf8();
    double t = 0;
    {
        const db::ConnectionInfo info = bench::copia(plantilla, QStringLiteral("crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        int rechazadas = 0;
        t = bench::cronometra([&] {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr);
            for (const auto& f : filas) {
                for (int k = 0; k < f.size(); ++k) {
                    if (f[k].isNull())
                        sqlite3_bind_null(st, k + 1);
                    else
                        sqlite3_bind_text(st, k + 1, f[k].constData(), int(f[k].size()), SQLITE_STATIC);
                }
                if (sqlite3_step(st) != SQLITE_DONE) ++rechazadas;
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
        sqlite3_stmt* cuenta = nullptr;
        sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM GEN_Producto", -1, &cuenta, nullptr);
        const int hechas = sqlite3_step(cuenta) == SQLITE_ROW ? sqlite3_column_int(cuenta, 0) : -1;
        sqlite3_finalize(cuenta);
        sqlite3_close(db);
        // A baseline that wrote nothing would make any import look slow.
        if (rechazadas || hechas != kProductos)
            state.SkipWithError(QStringLiteral("la inserción cruda dejó %1 filas (%2 rechazadas)")
                                    .arg(hechas)
                                    .arg(rechazadas)
                                    .toUtf8()
                                    .constData());
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    std::vector<bench::Medida> medidas = {{"crudo", crudo},
                                          {"sqlite", [](benchmark::State& s) { return Importa(s, false); }}};
    if (!qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG"))
        medidas.push_back({"postgres", [](benchmark::State& s) { return Importa(s, true); }});
    bench::enRondas(3, medidas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("sqlite", "crudo", "site file of 100,000 products imported / raw sqlite3 inserts", 3);
    bench::razon("postgres", "sqlite", "site file import on PostgreSQL / on SQLite", 3);
    return 0;
}
