// The reorder process.
//   Shape: PSR_ProcesoGSR over a warehouse of 20,000 products in 50 lines, two of every three at
//   or below their reorder point, on an SQLite company database.
//   Floor: raw sqlite3 reading and writing the same rows: the qualifying products read through
//   one prepared statement, and the pre-requests and their products inserted through prepared
//   statements in one transaction (the two checked to prepare the same products).
//   Goal: the procedure at most three times its floor, on the wall clock. Seven rounds,
//   alternating inside the program.
#include "core/platform/proceso.h"
#include "comun_requests.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/sesion/session.h"
#include "requests/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <vector>

#include "medicion.h"

using namespace talvero;

namespace {

// 20,000 products over 50 lines leave 400 in each line, as the line is chosen by remainder.
constexpr int kProductos = 20000;
constexpr int kLineas = 50;

void abreEmpresa()
{
    bench::abreEmpresaNueva(QStringLiteral("reorden.db"));
    // The raw statements below carry this same name as the literal 'CAJA-01', so both must change
    // together.
    gNombreComputadora = QStringLiteral("CAJA-01");
    gCnn.BeginTrans();
    gCnn.execute(
        QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'ALMACÉN GENERAL')"));
    for (int l = 1; l <= kLineas; ++l)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Linea (LIN_Clave, LIN_Descripcion) VALUES (?, ?)"),
                     {l, QStringLiteral("LÍNEA %1").arg(l)});
    for (int p = 1; p <= kProductos; ++p) {
        // Padded to eight digits, so product 7 has the code "00000007". The stock row below uses
        // the same text, which is what joins the two tables.
        const QString codigo = QStringLiteral("%1").arg(p, 8, 10, QLatin1Char('0'));
        // Every product reorders at 10, and every fourth has a maximum of 0, which exercises the
        // branch of the quantity that falls back to the reorder point.
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, LIN_Clave, "
                                    "PRD_Reorden, PRD_Maximo, PRD_Minimo) VALUES (?, ?, ?, ?, 10, ?, 5)"),
                     {p, codigo, QStringLiteral("PRODUCTO %1").arg(p), 1 + p % kLineas, p % 4 == 0 ? 0 : 40});
        // Multiples of three hold 25, above the reorder point, and the rest hold 0 to 9, below it.
        // That leaves 20,000 - 6,666 = 13,334 products to prepare.
        gCnn.execute(QStringLiteral("INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, "
                                    "EXI_ExistenciaActual) VALUES (1, ?, 999999, 1, ?)"),
                     {codigo, p % 3 == 0 ? 25 : p % 10});
    }
    gCnn.CommitTrans();
}

// The same work through sqlite3 directly: the qualifying rows read, the pre-requests (one per
// line, numbered in line order) and their products written.
class ProcesoCrudo {
public:
    // Opens its own connection to the company's file and prepares the three statements once, so
    // procesa() can run them again each round without paying for preparation.
    explicit ProcesoCrudo(const QString& archivo)
    {
        db_ = bench::abreCrudo(archivo);
        // Sorting by line is what lets procesa() open one pre-request per line, as it only
        // compares each row's line with the previous one.
        lee_ = bench::preparaCrudo(
            db_, "SELECT P.PRD_Codigo, P.LIN_Clave, L.LIN_Descripcion, E.EXI_ExistenciaActual, P.PRD_Reorden, "
                 "P.PRD_Minimo, P.PRD_Maximo FROM INV_Existencias E INNER JOIN GEN_Producto P "
                 "ON P.PRD_Codigo = E.PRD_Codigo INNER JOIN GEN_Linea L ON L.LIN_Clave = P.LIN_Clave "
                 "WHERE E.EMP_Clave = 1 AND E.EXI_AAAAMMProceso = 999999 AND E.ALM_Clave = 1 "
                 "AND P.PRD_Activo = 1 AND P.PRD_Reorden > 0 AND E.EXI_ExistenciaActual <= P.PRD_Reorden "
                 "ORDER BY P.LIN_Clave");
        cabeza_ = bench::preparaCrudo(
            db_, "INSERT INTO COM_ReordenPreSolicitud (RPS_Computadora, RPS_Numero, ALM_Clave, LIN_Clave, "
                 "RPS_ParaUsoEn, RPS_Linea, RPS_Generar) VALUES ('CAJA-01', ?, 1, ?, 'ALMACÉN GENERAL', ?, 1)");
        producto_ = bench::preparaCrudo(
            db_, "INSERT INTO COM_ReordenPreSolicitudD (RPS_Computadora, PRD_Codigo, RPS_Numero, RPD_Cantidad, "
                 "RPD_Existencia, RPD_Reorden, RPD_Minimo, RPD_Maximo, RPD_Generar) "
                 "VALUES ('CAJA-01', ?, ?, ?, ?, ?, ?, ?, 1)");
    }
    ~ProcesoCrudo()
    {
        // Statements go first, because SQLite will not close a connection with unfinalized ones.
        for (sqlite3_stmt* s : {lee_, cabeza_, producto_})
            sqlite3_finalize(s);
        sqlite3_close(db_);
    }

    // Replaces the pre-requests of CAJA-01 and returns how many products it wrote. Deleting the
    // earlier ones first makes every round start from the same state, with details removed before
    // their headings.
    int procesa()
    {
        exec("BEGIN IMMEDIATE");
        exec("DELETE FROM COM_ReordenPreSolicitudD WHERE RPS_Computadora = 'CAJA-01'");
        exec("DELETE FROM COM_ReordenPreSolicitud WHERE RPS_Computadora = 'CAJA-01'");
        // Lines are numbered from 1, so -1 matches none and the first product kept opens a
        // pre-request.
        int numero = 0, linea = -1, productos = 0;
        while (sqlite3_step(lee_) == SQLITE_ROW) {
            const double existencia = sqlite3_column_double(lee_, 3);
            const double maximo = sqlite3_column_double(lee_, 6);
            // Orders up to the maximum, or up to the reorder point when there is no maximum.
            // Product 7 has 7 in stock and a maximum of 40, so 33 are asked for. Product 8 has 8
            // and no maximum, so 10 - 8 = 2.
            const double cantidad = (maximo > 0 ? maximo : sqlite3_column_double(lee_, 4)) - existencia;
            // Comes before the heading is written, so a line in which nothing needs ordering takes
            // no number and leaves no empty pre-request.
            if (cantidad <= 0) continue;
            if (sqlite3_column_int(lee_, 1) != linea) {
                linea = sqlite3_column_int(lee_, 1);
                sqlite3_bind_int(cabeza_, 1, ++numero);
                sqlite3_bind_int(cabeza_, 2, linea);
                // The description belongs to the row being read and is lost at the next step of
                // lee_, so SQLite is told to take its own copy.
                sqlite3_bind_text(cabeza_, 3, reinterpret_cast<const char*>(sqlite3_column_text(lee_, 2)), -1,
                                  SQLITE_TRANSIENT);
                bench::pasoCrudo(cabeza_);
            }
            sqlite3_bind_text(producto_, 1, reinterpret_cast<const char*>(sqlite3_column_text(lee_, 0)), -1,
                              SQLITE_TRANSIENT);
            sqlite3_bind_int(producto_, 2, numero);
            sqlite3_bind_double(producto_, 3, cantidad);
            sqlite3_bind_double(producto_, 4, existencia);
            sqlite3_bind_double(producto_, 5, sqlite3_column_double(lee_, 4));
            sqlite3_bind_double(producto_, 6, sqlite3_column_double(lee_, 5));
            sqlite3_bind_double(producto_, 7, maximo);
            bench::pasoCrudo(producto_);
            ++productos;
        }
        // Ends the read before the commit and leaves the statement ready for the next round.
        sqlite3_reset(lee_);
        exec("COMMIT");
        return productos;
    }

private:
    void exec(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    sqlite3* db_ = nullptr;
    sqlite3_stmt* lee_ = nullptr;
    sqlite3_stmt* cabeza_ = nullptr;
    sqlite3_stmt* producto_ = nullptr;
};

// Counts the whole table without filtering by computer, which is enough here because CAJA-01 is
// the only computer name this program sets.
qlonglong productosPreparados()
{
    return gCnn.execute(QStringLiteral("SELECT COUNT(*) FROM COM_ReordenPreSolicitudD")).value(0).toLongLong();
}

qlonglong preparados = 0; // by the procedure's last run

double procedimiento(benchmark::State&)
{
    const double t = bench::cronometra([] { gCnn.callProcedure(QStringLiteral("PSR_ProcesoGSR"), {1}); });
    // Counted after the clock has stopped, for crudo() to check its own count against.
    preparados = productosPreparados();
    return t;
}

double crudo(benchmark::State& state)
{
    // Built on the first call, when abreEmpresa() has already opened gCnn and the path is known.
    // Opening and preparing therefore fall outside the measured time, and later rounds reuse the
    // object.
    static ProcesoCrudo c(gCnn.info().path);
    int crudos = 0;
    const double t = bench::cronometra([&] { crudos = c.procesa(); });
    // preparados is 0 until the procedure has run, so a raw run without an earlier count has
    // nothing to be compared with. A mismatch would mean that the two measures did different work
    // and their ratio says nothing.
    if (preparados > 0 && preparados != crudos)
        state.SkipWithError("the procedure and the raw statements prepared different products");
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    // Declared before the ScopedUi that keeps its address, so it is destroyed after it.
    ScriptedUi silencioso;
    ScopedUi instalado(&silencioso);
    registerRequestsProcedures();
    benchmark::Initialize(&argc, argv);
    // The company is filled before any benchmark is registered or run, so its cost enters no
    // measure.
    abreEmpresa();
    bench::enRondas(7, {{"procedimiento", procedimiento}, {"sqlite3", crudo}});
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCnn.close();
    // Reads the times recorded under the two names given to enRondas, so it has to come after the
    // run.
    bench::sobrePiso("procedimiento", "sqlite3", "reorder procedure over 20,000 products / raw sqlite3", 3);
    return 0;
}
