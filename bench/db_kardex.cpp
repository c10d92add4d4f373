// The database layer against the bare SQLite C interface on kardex-like work.
//   Shape: 100,000 kardex-like rows inserted in one transaction into a new file, then read back
//   whole (the layer materialises the recordset and converts each value).
//   Floor: raw sqlite3 doing the same, one prepared insert and one read, the layer's settings.
//   Goal: the layer at most 1.2 times its floor, on the wall clock (1.0 would mean it costs
//   nothing). Five rounds of two runs each, alternating inside the program.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/base/decimal.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <sqlite3.h>

#include "medicion.h"

using namespace talvero;

namespace {

// Shared by both measures, for the rows inserted and for the check on the rows read back.
constexpr int kRows = 100000;

// Products and warehouses repeat, so it is KAR_Consecutivo, given the row number, that keeps the
// primary key unique.
const char* const kCreate =
    "CREATE TABLE INV_KardexBench (EMP_Clave INTEGER NOT NULL, PRD_Codigo VARCHAR(20) NOT NULL, "
    "ALM_Clave INTEGER NOT NULL, KAR_Fecha TIMESTAMP NOT NULL, KAR_Cantidad NUMERIC(18,4) NOT NULL, "
    "KAR_Costo NUMERIC(18,4) NOT NULL, KAR_Consecutivo INTEGER NOT NULL, "
    "PRIMARY KEY (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo))";
// Both measures bind the seven values in this column order.
const char* const kInsert =
    "INSERT INTO INV_KardexBench (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Fecha, KAR_Cantidad, KAR_Costo, "
    "KAR_Consecutivo) VALUES (?, ?, ?, ?, ?, ?, ?)";
// The order is that of the primary key, so SQLite can follow its index instead of sorting. Both
// measures add up column 4, the quantity.
const char* const kSelect =
    "SELECT EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Fecha, KAR_Cantidad, KAR_Costo, KAR_Consecutivo "
    "FROM INV_KardexBench ORDER BY EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo";

struct Row {
    QString product;
    int warehouse;
    QDateTime date;
    Decimal quantity, cost;
};

// Computes a row from its number alone, so both measures store the same data and pay the same cost
// to produce it inside their clocks. Row 1234 is product "2110-0234", warehouse 2, 04:34 on 2
// January 2024, quantity 35.
Row rowAt(int i)
{
    static const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
    // The cost is multiplied as Decimal::Raw from the first factor on: its largest value, 1234567
    // x 97 x 10000, is about 1.2 x 10^12, beyond a 32-bit int.
    return {QStringLiteral("2110-%1").arg(i % 500, 4, 10, QChar(u'0')), 1 + i % 3, start.addSecs(qint64{i} * 60),
            Decimal(1 + i % 40), Decimal::fromRaw(Decimal::Raw(1234567) * (1 + i % 97) * 10000)};
}

// Deletes what an earlier run left under the same name, so each run inserts into a new file. The
// folder is static and serves all the runs.
QString databaseFile(const QString& name)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QFile::remove(path);
    return path;
}

using Clock = std::chrono::steady_clock;

// Times the layer from BeginTrans to the last row read. Opening the file and creating the table
// stay outside the clock.
double capa(benchmark::State& state)
{
    Decimal sum;
    double t = 0;
    {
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
            // The decimals travel inside a QVariant as Decimal, so the layer's own conversion of
            // them is part of what is measured.
            cnn.execute(insert, {1, r.product, r.warehouse, r.date, QVariant::fromValue(r.quantity),
                                 QVariant::fromValue(r.cost), i});
        }
        cnn.CommitTrans();
        db::Recordset rs = cnn.execute(QString::fromLatin1(kSelect));
        for (; !rs.eof(); rs.moveNext())
            sum += rs.value(4).value<Decimal>();
        t = bench::segundos(t0);
        // Checked after the time is taken; a short read would otherwise pass for a fast one.
        if (rs.recordCount() != kRows) state.SkipWithError("row count");
    }
    benchmark::DoNotOptimize(sum);
    return t;
}

// The floor: the same rows through one prepared insert and one prepared read, with the clock
// started after the table is created, as in the layer's measure.
double crudo(benchmark::State& state)
{
    double sum = 0, t = 0;
    {
        // The settings the layer gives its connections: page cache, write-ahead log, foreign keys.
        sqlite3* db = bench::abreCrudo(databaseFile(QStringLiteral("raw.db")));
        sqlite3_exec(db, kCreate, nullptr, nullptr, nullptr);
        const auto t0 = Clock::now();
        // Takes the write lock at the start instead of at the first insert.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = bench::preparaCrudo(db, kInsert);
        for (int i = 0; i < kRows; ++i) {
            const Row r = rowAt(i);
            const QByteArray product = r.product.toUtf8();
            const QByteArray date = r.date.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            sqlite3_bind_int(stmt, 1, 1);
            // SQLITE_TRANSIENT makes SQLite copy the text. The two byte arrays die at the end of
            // each pass, while the statement lives on with its bindings.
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
        // The loop ends on any result other than a row, an error included, so the count below is
        // what reveals an incomplete read.
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            sum += sqlite3_column_double(stmt, 4);
            // The texts are fetched though nothing uses them, so that the floor also pays for
            // reading them; DoNotOptimize keeps the calls from being dropped.
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 1));
            benchmark::DoNotOptimize(sqlite3_column_text(stmt, 3));
            ++rows;
        }
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        t = bench::segundos(t0);
        if (rows != kRows) state.SkipWithError("row count");
    }
    benchmark::DoNotOptimize(sum);
    return t;
}

} // namespace

// Runs both measures in alternation and then compares them by the names given to enRondas, which
// sobrePiso must repeat exactly.
int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(5, {{"raw", crudo}, {"layer", capa}}, 2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("layer", "raw", "database layer / raw sqlite3, 100,000 kardex rows inserted and read", 1.2);
    return 0;
}
