// The rebuild of committed balances.
//   Shape: 100,000 commitment report rows (1,000 accounts of 100 rows over twelve months)
//   rebuilt on a fresh copy of the company.
//   Floor: the bare SQLite C interface doing the same updates and inserts in one transaction: the
//   rows read in group order, each row's amounts written back, a month row at each change of
//   month and a total row per group.
//   Goal: the rebuild at most three times its floor, on the wall clock. Five rounds,
//   alternating inside the program.
#include "core/platform/proceso.h"
#include "admin/procedures.h"
#include "admin/regenera.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"

#include <QCoreApplication>
#include <QDate>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <sqlite3.h>

#include "medicion.h"

using namespace talvero;

namespace {

// 1,000 accounts of 100 rows give the 100,000 rows that the texts in empresa() and main() quote,
// so those texts must change together with these two values.
constexpr int kCuentas = 1000;
constexpr int kPorCuenta = 100;

db::ConnectionInfo empresa()
{
    // Being static, the seed company is looked up or built once per process. Each later call hands
    // back the same connection data, and both measures work on copies of it, never on the seed
    // itself.
    static const db::ConnectionInfo info = bench::empresaGenerada(
        QStringLiteral("bench_regenera"), false, "de 100,000 renglones del reporte de compromisos",
        [](db::Connection& cnn) {
            cnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
            // One transaction around all the inserts, since without it SQLite would commit each of
            // the 100,000 rows on its own.
            cnn.BeginTrans();
            const QString inserta = QStringLiteral(
                "INSERT INTO COM_CorviReporteSolicPago (CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_Consecutivo, "
                "CPC_FechaComprometido, CPC_Comprometido, CPC_Liquidado, cpc_asignado) VALUES (?, '01 01 001', '', ?, ?, ?, ?, 100000)");
            for (int c = 0; c < kCuentas; ++c) {
                // The middle segment is padded to three digits, so account 7 becomes "5121 007
                // 001" and text order agrees with numeric order.
                const QString cuenta = QStringLiteral("5121 %1 001").arg(c, 3, 10, QChar(u'0'));
                for (int i = 0; i < kPorCuenta; ++i) {
                    // Integer division spreads the 100 rows over the year: i = 0 to 8 fall in
                    // month 1, i = 9 gives 108 / 100 = 1 and so month 2, and i = 99 gives month
                    // 12. The day stays within 1 to 28, so it is valid in February too.
                    const QDateTime fecha(QDate(2024, 1 + i * 12 / kPorCuenta, 1 + i % 28), QTime(9, 0));
                    // Every third row is a payment of 50, the others commit 100 + i. An account
                    // therefore commits 10,000, pays 33 times 50 = 1,650 and ends with a balance
                    // of 8,350.
                    const bool pago = i % 3 == 2;
                    cnn.execute(inserta, {cuenta, i, fecha, pago ? 0 : 100 + i, pago ? 50 : 0});
                }
            }
            cnn.CommitTrans();
        });
    return info;
}

double regenera(benchmark::State& state)
{
    // Both settings are global to the process, so they are fixed on each run before the rebuild
    // can read them.
    Parametros.EMP_PttosNivelPartidaenCuenta = 0;
    Parametros.EMP_PttosValidarSoloCuenta = false;
    double t = 0;
    {
        // The rebuild changes the balances in place, so each round needs its own copy. Copying and
        // opening stay outside the timed lambda.
        const db::ConnectionInfo info = bench::copia(empresa(), QStringLiteral("capa"));
        db::Connection cnn;
        cnn.open(info);
        t = bench::cronometra([&] { RegenerarSaldos::Ejecuta(cnn, {}, {}); });
    }
    return t;
}

double crudo(benchmark::State& state)
{
    double t = 0;
    {
        const db::ConnectionInfo info = bench::copia(empresa(), QStringLiteral("crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        t = bench::cronometra([&] {
            // One transaction for the whole run, with the write lock taken at the start and not at
            // the first delete.
            sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "DELETE FROM COM_PresupuestoComprometido", nullptr, nullptr, nullptr);
            sqlite3_exec(db, "DELETE FROM COM_CorviPresupuestoComprometido", nullptr, nullptr, nullptr);
            // The loop finds a new account or month only by comparing a row with the one before
            // it, so it depends on this order. It also reads the columns by position: 0 is the id,
            // 1 and 2 the group, 4 the date, 5 and 6 the amounts.
            sqlite3_stmt* lee = bench::preparaCrudo(
                db, "SELECT CPC_Id, CPC_Cuenta, CPC_CCosto, CPC_Partida, CPC_FechaComprometido, "
                    "CPC_Comprometido, CPC_Liquidado FROM COM_CorviReporteSolicPago ORDER BY "
                    "CPC_Partida, CPC_Cuenta, CPC_CCosto, CPC_FechaComprometido, CPC_Consecutivo, CPC_Id");
            // The available amount is worked out inside the statement from the row's own
            // cpc_asignado, which is why the accumulated figure is bound twice, as parameters 5
            // and 6.
            sqlite3_stmt* actualiza =
                bench::preparaCrudo(db, "UPDATE COM_CorviReporteSolicPago SET CPC_Comprometido = ?, CPC_Liquidado = ?, "
                                        "CPC_Saldo = ?, CPC_Beneficiario = ?, cpc_acumulado = ?, "
                                        "cpc_disponible = cpc_asignado - ? WHERE CPC_Id = ?");
            sqlite3_stmt* mes =
                bench::preparaCrudo(db, "INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe, "
                                        "PRE_AAAAMM) VALUES (?, ?, ?, ?)");
            sqlite3_stmt* total =
                bench::preparaCrudo(db, "INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, "
                                        "PRE_Importe) VALUES (?, ?, ?)");
            std::string cuenta, ccosto;
            int anioMes = 0;
            double saldo = 0, acumulado = 0;
            // Writes the month that is ending from the variables captured by reference, so it must
            // run before anioMes, the account or the balance move on to the next row.
            auto escribeMes = [&] {
                sqlite3_bind_text(mes, 1, cuenta.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(mes, 2, ccosto.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(mes, 3, saldo);
                sqlite3_bind_int(mes, 4, anioMes);
                bench::pasoCrudo(mes);
            };
            // The last month of a group has no later row to trigger it, so it is written here,
            // ahead of the total. Both carry the same final balance.
            auto terminaGrupo = [&] {
                escribeMes();
                sqlite3_bind_text(total, 1, cuenta.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(total, 2, ccosto.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_double(total, 3, saldo);
                bench::pasoCrudo(total);
            };
            bool hay = false;
            while (sqlite3_step(lee) == SQLITE_ROW) {
                // Copied into strings because SQLite's column pointers do not outlive the next
                // step, while the group is compared across rows.
                const std::string c = reinterpret_cast<const char*>(sqlite3_column_text(lee, 1));
                const std::string cc = reinterpret_cast<const char*>(sqlite3_column_text(lee, 2));
                const char* fecha = reinterpret_cast<const char*>(sqlite3_column_text(lee, 4));
                // atoi stops at the first character that is not a digit, so a date starting
                // "2024-03" gives 2024 * 100 + 3 = 202403. This relies on a four-digit year and
                // the month at offset 5.
                const int am = std::atoi(fecha) * 100 + std::atoi(fecha + 5);
                if (hay && (c != cuenta || cc != ccosto)) {
                    terminaGrupo();
                    hay = false;
                }
                if (!hay) {
                    cuenta = c;
                    ccosto = cc;
                    anioMes = am;
                    // The balance restarts only with a new group, not with a new month, so month
                    // rows are cumulative: January closes at 621 - 150 = 471 and February at 471 +
                    // 575 = 1,046.
                    saldo = acumulado = 0;
                    hay = true;
                } else if (am != anioMes) {
                    // Done before this row's amounts are added, so the closing month does not
                    // include them.
                    escribeMes();
                    anioMes = am;
                }
                const double comprometido = sqlite3_column_double(lee, 5);
                const double pagado = sqlite3_column_double(lee, 6);
                saldo += comprometido - pagado;
                if (pagado != 0) acumulado += pagado;
                // Only payment rows show the running total of payments: the first shows 50, the
                // second 100. Other rows get 0, which leaves their available amount equal to the
                // assigned one.
                const double mostrado = pagado != 0 ? acumulado : 0;
                sqlite3_bind_double(actualiza, 1, comprometido);
                sqlite3_bind_double(actualiza, 2, pagado);
                sqlite3_bind_double(actualiza, 3, saldo);
                sqlite3_bind_text(actualiza, 4, "PROVEEDOR", -1, SQLITE_STATIC);
                sqlite3_bind_double(actualiza, 5, mostrado);
                sqlite3_bind_double(actualiza, 6, mostrado);
                sqlite3_bind_int64(actualiza, 7, sqlite3_column_int64(lee, 0));
                bench::pasoCrudo(actualiza);
            }
            // Closes the last group, which no following row can close. With no rows read, hay is
            // still false and nothing is written.
            if (hay) terminaGrupo();
            for (sqlite3_stmt* s : {lee, actualiza, mes, total})
                sqlite3_finalize(s);
            // The generated balances stay above zero, so here the two deletes search their tables
            // without removing a row. Their cost still counts, as does the commit's.
            sqlite3_exec(db, "DELETE FROM COM_PresupuestoComprometido WHERE PRE_Importe < 0", nullptr, nullptr,
                         nullptr);
            sqlite3_exec(db, "DELETE FROM COM_CorviPresupuestoComprometido WHERE PRE_Importe < 0", nullptr, nullptr,
                         nullptr);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        });
        // The statements are already finalized by now, as sqlite3_close refuses a connection that
        // still has some open.
        sqlite3_close(db);
    }
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    registerCoreProcedures();
    registerAdminProcedures();
    // These names are the keys by which sobrePiso finds the times below, so they must be spelled
    // the same in both calls.
    bench::enRondas(5, {{"crudo", crudo}, {"capa", regenera}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("capa", "crudo", "rebuild of 100,000 commitment report rows / raw sqlite3", 3.0);
    return 0;
}
