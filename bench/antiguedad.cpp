// The ageing of the suppliers' balances.
//   Shape: a company of 100,000 unpaid invoices of 2,000 supplier accounts (80,000 of 16,000
//   purchase orders, 20,000 of 4,000 official receipts, and 10,000 paid invoices the report
//   leaves out): the invoices read through the shared query of the payables and spread over the
//   five ageing columns.
//   Floor: raw sqlite3 reading the same joined rows, every column taken.
//   Goal: at most five times its floor, on the wall clock. Five rounds, alternating inside the
//   program. TALVERO_BENCH_DIR keeps the generated SQLite file between runs. CI builds this
//   program but does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "payables/saldos.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>

#include "medicion.h"

using namespace talvero;
using talvero::bench::fuente;
using talvero::bench::segundos;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCuentas = 2000;
constexpr int kOrdenes = 16000;
constexpr int kRecibos = 4000;
// Applies to orders and receipts alike: 16,000 * 5 + 4,000 * 5 = 100,000 unpaid invoices, the
// count that both benchmarks check.
constexpr int kFacturasPorDocumento = 5;

// Rows inserted many to a statement.
void inserta(db::Connection& cnn, const QString& cabeza, int columnas, const QList<QVariantList>& filas)
{
    // One group of marks for a row, such as (?,?,?) for three columns; it is repeated for each row
    // of a batch.
    const QString marcas = u'(' + QStringList(columnas, QStringLiteral("?")).join(u',') + u')';
    // Batches of 200 rows keep the number of bound values within SQLite's limit for a statement:
    // invoices, with 7 columns, bind 1,400. The last batch may be shorter, and an empty list runs
    // nothing.
    for (qsizetype i = 0; i < filas.size(); i += 200) {
        const qsizetype n = std::min<qsizetype>(200, filas.size() - i);
        QVariantList valores;
        // The rows are laid end to end in one flat list, so each must hold exactly `columnas`
        // values or the later ones would shift.
        for (qsizetype k = i; k < i + n; ++k)
            valores << filas.at(k);
        cnn.execute(cabeza + QStringLiteral(" VALUES ") + QStringList(n, marcas).join(u','), valores);
    }
}

// Takes a number from 0 and spreads it over groups of 4, 3 and 3 digits: 0 gives 2112 001 000 and
// 1999 gives 2112 002 999. Different numbers below the number of accounts give different accounts.
QString cuenta(int c)
{
    return QStringLiteral("2112 %1 %2").arg(1 + c / 1000, 3, 10, QChar(u'0')).arg(c % 1000, 3, 10, QChar(u'0'));
}

// Fills an empty company with data that depends only on the counters, so each generation yields
// the same invoices. The schema goes in first, then all the rows in one transaction.
void genera(db::Connection& cnn)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    QList<QVariantList> proveedores, ordenes, recibos, facturas;
    for (int p = 1; p <= kCuentas; ++p)
        proveedores << QVariantList{p, QStringLiteral("PROVEEDOR %1 S.A. DE C.V.").arg(p), cuenta(p - 1)};
    inserta(cnn, QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab)"), 3, proveedores);
    // The remainder deals the orders out evenly, 8 to each supplier.
    for (int o = 1; o <= kOrdenes; ++o)
        ordenes << QVariantList{o, QDateTime(QDate(2024, 1, 2), QTime()), 1 + o % kCuentas};
    inserta(cnn, QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave)"), 3, ordenes);
    // 7 shares no factor with 2,000, so the 4,000 receipts step through all the accounts and reach
    // each one twice.
    for (int r = 1; r <= kRecibos; ++r)
        recibos << QVariantList{r, cuenta((r * 7) % kCuentas)};
    inserta(cnn, QStringLiteral("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_CuentaProv)"), 2, recibos);
    int numero = 0;
    // The running number varies each invoice: dates cover 360 days from 1 January 2024, every
    // eleventh invoice has no due date, and the amount is a text with two decimals, 107.07 for
    // number 7.
    const auto factura = [&](int tipo, int folio, int pagada) {
        ++numero;
        const QDate fecha = QDate(2024, 1, 1).addDays(numero % 360);
        facturas << QVariantList{tipo,
                                 folio,
                                 QStringLiteral("F-%1").arg(numero),
                                 QDateTime(fecha, QTime()),
                                 numero % 11 ? QVariant(QDateTime(fecha.addDays(30), QTime())) : QVariant(),
                                 QStringLiteral("%1.%2").arg(100 + numero % 9000).arg(numero % 100, 2, 10, QChar(u'0')),
                                 pagada};
    };
    for (int o = 1; o <= kOrdenes; ++o)
        for (int k = 0; k < kFacturasPorDocumento; ++k)
            factura(3, o, 0);
    for (int r = 1; r <= kRecibos; ++r)
        for (int k = 0; k < kFacturasPorDocumento; ++k)
            factura(2, r, 0);
    // Paid invoices on the first 10,000 orders; they differ from the others in the paid mark, so
    // they test that the report leaves them out.
    for (int o = 1; o <= 10000; ++o)
        factura(3, o, 1);
    inserta(cnn,
            QStringLiteral("INSERT INTO CXP_DetalleFacturas (CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, "
                           "CXP_FechaVen, CXP_Importe, CXP_Pagado)"),
            7, facturas);
    cnn.CommitTrans();
}

const db::ConnectionInfo& empresa()
{
    // Initialized once, so both benchmarks read the same generated file, whichever asks for it
    // first.
    static const db::ConnectionInfo info =
        bench::empresaGenerada(QStringLiteral("talvero_antiguedad"), false, "de facturas por pagar", genera);
    return info;
}

double antiguedad(benchmark::State& state)
{
    if (!gCnn.isOpen()) gCnn.open(empresa());
    // The same 4, 3 and 3 digits by which cuenta() groups the account numbers.
    gNivelesCuenta = {4, 3, 3};
    const auto t0 = Clock::now();
    const QList<SaldosProveedores::FacturaSaldo> facturas =
        SaldosProveedores::FacturasPorPagar(gCnn, {}, gNivelesCuenta);
    // A fixed date keeps the spread over the columns the same on any day the program is run. The
    // latest due date generated is 24 January 2025, so some invoices are not yet due.
    const SaldosProveedores::TotalesAntiguedad t =
        SaldosProveedores::Totaliza(facturas, QDate(2025, 1, 15), SaldosProveedores::Limites{});
    const double s = segundos(t0);
    // Checked after the clock is read. A paid invoice let in, or an unpaid one lost, changes the
    // count and fails the run.
    if (facturas.size() != qsizetype{kOrdenes + kRecibos} * kFacturasPorDocumento)
        state.SkipWithError("faltan facturas");
    benchmark::DoNotOptimize(t.total);
    return s;
}

double lecturaCruda(benchmark::State& state)
{
    // Opened on the first call, outside the clock, and kept for the later rounds.
    static sqlite3* db = bench::abreCrudo(empresa().path);
    // Orders reach the account through their supplier, receipts carry it themselves. UNION ALL
    // joins the halves without looking for duplicates, and the sort is by account, type and folio.
    // A NULL status would also fail the <> 'B' test; the generator leaves that column to the
    // schema's default.
    const char* sql =
        "SELECT F.CXP_Tipo, F.CXP_Folio, F.CXP_Factura, F.CXP_FechaFac, F.CXP_FechaVen, F.CXP_Importe, "
        "P.PRO_CuentaContab FROM CXP_DetalleFacturas F INNER JOIN COM_OrdenCOMPRA O ON O.SMSC_FolioORC = "
        "F.CXP_Folio INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave WHERE F.CXP_Pagado = 0 AND "
        "F.CXP_Tipo = 3 AND F.CXP_Estatus <> 'B' UNION ALL SELECT F.CXP_Tipo, F.CXP_Folio, F.CXP_Factura, "
        "F.CXP_FechaFac, F.CXP_FechaVen, F.CXP_Importe, R.SPA_CuentaProv FROM CXP_DetalleFacturas F INNER JOIN "
        "COM_CorviReciboSolicPago R ON R.SPA_Folio = F.CXP_Folio WHERE F.CXP_Pagado = 0 AND F.CXP_Tipo = 2 AND "
        "F.CXP_Estatus <> 'B' ORDER BY 7, 1, 2";
    {
        const auto t0 = Clock::now();
        sqlite3_stmt* st = bench::preparaCrudo(db, sql);
        long filas = 0;
        double suma = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++filas;
            // Asking for each column as text makes SQLite produce every value, not just step over
            // the row.
            for (int c = 0; c < 7; ++c)
                benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            suma += sqlite3_column_double(st, 5);
        }
        sqlite3_finalize(st);
        const double s = segundos(t0);
        benchmark::DoNotOptimize(suma);
        if (filas != long{kOrdenes + kRecibos} * kFacturasPorDocumento) state.SkipWithError("faltan filas");
        return s;
    }
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The names are used again by sobrePiso below, whose last argument is the goal of five times
    // the floor.
    bench::enRondas(5, {{"cruda", lecturaCruda}, {"antiguedad", antiguedad}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("antiguedad", "cruda", "ageing of 100,000 invoices / raw sqlite3 read of the same rows", 5);
    return 0;
}
