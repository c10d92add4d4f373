// The database layer against the bare SQLite C interface on kardex-like work: 100,000 rows
// inserted in one transaction, then read back whole (the layer materialises the recordset and
// converts each value). The program ends with the layer's time over the raw time (1.0 would
// mean the layer costs nothing; goal: at most 1.2).
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/servicios/decimal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <sqlite3.h>

#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kRows = 100000;

const char* const kCreate =
    "CREATE TABLE INV_KardexBench (EMP_Clave INTEGER NOT NULL, PRD_Codigo VARCHAR(20) NOT NULL, "
    "ALM_Clave INTEGER NOT NULL, KAR_Fecha TIMESTAMP NOT NULL, KAR_Cantidad NUMERIC(18,4) NOT NULL, "
    "KAR_Costo NUMERIC(18,4) NOT NULL, KAR_Consecutivo INTEGER NOT NULL, "
    "PRIMARY KEY (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo))";
const char* const kInsert =
    "INSERT INTO INV_KardexBench (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Fecha, KAR_Cantidad, KAR_Costo, "
    "KAR_Consecutivo) VALUES (?, ?, ?, ?, ?, ?, ?)";
const char* const kSelect =
    "SELECT EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Fecha, KAR_Cantidad, KAR_Costo, KAR_Consecutivo "
    "FROM INV_KardexBench ORDER BY EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo";

struct Row {
    QString product;
    int warehouse;
    QDateTime date;
    Decimal quantity, cost;
};

Row rowAt(int i)
{
    static const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    return {QStringLiteral("2110-%1").arg(i % 500, 4, 10, QChar(u'0')), 1 + i % 3, start.addSecs(i * 60),
            Decimal(1 + i % 40), Decimal::fromRaw(Decimal::Raw(1234567) * (1 + i % 97) * 10000)};
}

QString databaseFile(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile::remove(path);
    return path;
}

std::map<std::string, double>& timings()
{
    static std::map<std::string, double> seconds;   // mean seconds per iteration, by run
    return seconds;
}

using Clock = std::chrono::steady_clock;

void BM_Layer(benchmark::State& state)
{
    double total = 0;
    Decimal sum;
    for (auto _ : state) {
        db::Connection cnn;
        db::ConnectionInfo info;
        info.path = databaseFile(QStringLiteral("layer.db"));
        cnn.open(info);
        cnn.execute(QString::fromLatin1(kCreate));
        const auto t0 = Clock::now();
        cnn.BeginTrans();
        const QString insert = QString::fromLatin1(kInsert);
        for (int i = 0; i < kRows; ++i) {
            const Row r = rowAt(i);
            cnn.execute(insert, {1, r.product, r.warehouse, r.date, QVariant::fromValue(r.quantity),
                                 QVariant::fromValue(r.cost), i});
        }
        cnn.CommitTrans();
        db::Recordset rs = cnn.execute(QString::fromLatin1(kSelect));
        for (; !rs.eof(); rs.moveNext()) sum += rs.value(4).value<Decimal>();
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        if (rs.recordCount() != kRows) state.SkipWithError("row count");
    }
    benchmark::DoNotOptimize(sum);
    timings()["layer"] = total / double(state.iterations());
    state.counters["rows"] = kRows;
}

void BM_RawSqlite(benchmark::State& state)
{
    double total = 0;
    double sum = 0;
    for (auto _ : state) {
        // The settings the layer gives its connections: page cache, write-ahead log, foreign keys.
        sqlite3* db = bench::abreCrudo(databaseFile(QStringLiteral("raw.db")));
        sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
        const auto t0 = Clock::now();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = bench::preparaCrudo(db, kInsert);
        for (int i = 0; i < kRows; ++i) {
            const Row r = rowAt(i);
            const QByteArray product = r.product.toUtf8();
            const QByteArray date = r.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_int(stmt, 1, 1);
            sqlite3_bind_text(stmt, 2, product.constData(), int(product.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(stmt, 3, r.warehouse);
            sqlite3_bind_text(stmt, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(stmt, 5, r.quantity.toDouble());
            sqlite3_bind_double(stmt, 6, r.cost.toDouble());
            sqlite3_bind_int(stmt, 7, i);
            bench::pasoCrudo(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        stmt = bench::preparaCrudo(db, kSelect);
        int rows = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_double(stmt, 4);
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
            ++rows;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        total += std::chrono::duration<double>(Clock::now() - t0).count();
        if (rows != kRows) state.SkipWithError("row count");
    }
    benchmark::DoNotOptimize(sum);
    timings()["raw"] = total / double(state.iterations());
    state.counters["rows"] = kRows;
}

}  // namespace

BENCHMARK(BM_RawSqlite)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Layer)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const auto& t = timings();
    if (t.count("raw") && t.count("layer")) {
        std::printf("kardex 100000 rows, insert + read: raw sqlite3 %.1f ms, database layer %.1f ms\n", t.at("raw") * 1000,
                    t.at("layer") * 1000);
        bench::veredicto("database layer / raw sqlite3", t.at("layer") / t.at("raw"), 1.2);
    }
    return 0;
}
