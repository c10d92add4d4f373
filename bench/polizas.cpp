// Speed of the journal postings: the entries posting of Cont_GenPoliza over 30 days of 50
// processed receipts a day (200 journal lines a day: two warehouses, the VAT and the supplier of
// each receipt), with its receipts step (each receipt's order released, whole or in part, and
// the receipt marked), beside the least raw sqlite3 does for the same rows in both databases:
// from the engine's trace of one run, the reads the posting must make (each once until a write)
// and the writes that change rows, one-row inserts joined sixteen rows a statement, each
// statement prepared once, a transaction a day in each database as the posting has them. The
// posting's cost over that floor is the first time over the second (goal: at most three
// times). With TALVERO_BENCH_PG=host:port the same 30 days run with both databases on that
// PostgreSQL server (goal: at most twice the SQLite run). Each measure is the median of three
// rounds in which the measures alternate.
#include "core/platform/proceso.h"
#include "accounting/polizas.h"
#include "accounting/numerospoliza.h"
#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "dos_bases.h"
#include "grabacion.h"
#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kDias = 30;
constexpr int kEntradasPorDia = 50;
const QDate kPrimerDia(2024, 3, 1);

using talvero::bench::fuente;

QDateTime dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The accounting database before the postings: its schema.
void generaConta(db::Connection& c)
{
    c.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
}

// The company before the postings: 50 processed receipts a day for 30 days, each of an order.
void generaEmpresa(db::Connection& e)
{
    e.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    e.BeginTrans();
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, "
                             "'ORGANISMO', 'XAXX010101000')"));
    e.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES "
                             "(1, 1, 'GENERAL', '1115 001 001'), (1, 2, 'REFACCIONES', '1115 001 002')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                             "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                             "(1, 'P1', 'HOJAS'), (2, 'P2', 'TÓNER')"));
    // VAT apart: each receipt charges its two warehouses and the VAT account against its supplier,
    // and its order's commitment is released without VAT.
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA, PAR_SepararIVA) "
                             "VALUES (1, '1119 001 001', 1)"));
    int folio = 0;
    for (int d = 0; d < kDias; ++d) {
        const QDate dia = kPrimerDia.addDays(d);
        for (int i = 0; i < kEntradasPorDia; ++i) {
            ++folio;
            // Every other order is received whole; the rest in part.
            const QString totalOrden = i % 2 ? QStringLiteral("290") : QStringLiteral("580");
            e.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, "
                                     "PRO_Clave) VALUES (?, ?, 1)"),
                      {folio, dt(kPrimerDia)});
            e.execute(
                QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Cuenta, "
                               "SMSD_CCostos, ORDC_Importe, ORDC_Total) VALUES (?, 1, 'P1', '5121 001 001', "
                               "'01 001', ?, ?)"),
                {folio, totalOrden, totalOrden});
            // The header's figures as the receipt window stores them (its TOTAL ENTRADA: 290).
            e.execute(
                QStringLiteral(
                    "INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                    "COC_Folio, PRO_Clave, CEC_Estatus, CEC_ImporteProductos, CEC_Impuesto1Productos) VALUES (1, 1, "
                    "?, ?, ?, 1, 'A', 250, 40)"),
                {folio, dt(dia), folio});
            e.execute(QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, "
                                     "CEC_Folio, CEC_Fecha, "
                                     "DEC_Consecutivo, PRD_Codigo, ALM_Clave, DEC_Subtotal, DEC_Total) VALUES "
                                     "(1, 1, ?, ?, 0, 'P1', 1, 150, 174), (1, 1, ?, ?, 1, 'P1', 2, 100, 116)"),
                      {folio, dt(dia), folio, dt(dia)});
        }
    }
    e.execute(
        QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) "
                       "VALUES ('5121 001 001', '01 001', 202403, 1000000)"));
    e.execute(QStringLiteral("INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
                             "VALUES ('5121 001 001', '01 001', 1000000)"));
    e.CommitTrans();
}

// The two databases as they stand before the postings, on SQLite or on the server.
bench::DosBases& bases(bool postgres = false)
{
    return bench::basesDe<generaEmpresa, generaConta>(QStringLiteral("talvero_polizas"), postgres);
}

ScriptedUi& respuestas()
{
    static ScriptedUi ui;
    return ui;
}

// The posting over the 30 days, as "Generar" runs it, on the databases as they stand.
void posteo30Dias(benchmark::State& state)
{
    const Polizas::DefinicionPoliza& entradas =
        Polizas::DefinicionPolizaDe(QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaEntradaNueva"));
    Polizas::EntradaPoliza e;
    e.tipo = QStringLiteral("D");
    e.numero = QStringLiteral("1");
    e.usuario = QStringLiteral("1");
    e.concepto = QStringLiteral("ENTRADAS DEL DIA");
    e.fechaInicio = kPrimerDia.toString(QStringLiteral("dd/MM/yyyy"));
    e.fechaFin = kPrimerDia.addDays(kDias - 1).toString(QStringLiteral("dd/MM/yyyy"));
    const Polizas::ResultadoPoliza r = Polizas::GeneraPolizasDiarias(entradas, e);
    if (r.polizas != kDias) state.SkipWithError("the posting did not write an entry a day");
}

void BM_PolizaEntradas30Dias(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    std::vector<double> pared, proceso;
    for (auto _ : state) {
        state.PauseTiming();
        bases(pg).restaura();
        state.ResumeTiming();
        bench::mide([&] { posteo30Dias(state); }, pared, proceso);
        bench::anota(pg ? "poliza_pg" : "poliza", pared.back());
    }
    state.SetItemsProcessed(state.iterations() * kDias * kEntradasPorDia * 4);
}

// What the posting writes in both databases, from the engine's trace of one posting run.
const std::vector<bench::SentenciaGrabada>& escrituras(benchmark::State& state)
{
    static const std::vector<bench::SentenciaGrabada> lista = bases().sentencias([&] { posteo30Dias(state); });
    return lista;
}

// The same writes by raw sqlite3, a transaction a day in each database as the posting has them.
void BM_EscriturasCrudas30Dias(benchmark::State& state)
{
    bases().reproduceCrudo(state, escrituras(state));
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    bench::registraConexiones();
    registerCoreProcedures();
    registerAccountingProcedures();
    ScopedUi ui(&respuestas());
    benchmark::Initialize(&argc, argv);
    // Three rounds, the measures alternating within each, so that a machine whose speed drifts
    // weighs on each measure alike; each ratio takes the medians of the rounds.
    const bool conPostgres = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    for (int ronda = 0; ronda < 3; ++ronda) {
        benchmark::RegisterBenchmark("BM_PolizaEntradas30Dias", BM_PolizaEntradas30Dias)
            ->Arg(0)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_EscriturasCrudas30Dias", BM_EscriturasCrudas30Dias)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
        if (conPostgres)
            benchmark::RegisterBenchmark("BM_PolizaEntradas30Dias/PostgreSQL", BM_PolizaEntradas30Dias)
                ->Arg(1)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razon("poliza", "crudo", "30 days of journal postings / the least raw sqlite3 does for them, reads included",
                 3);
    bench::razon("poliza_pg", "poliza", "the same 30 days, both databases on PostgreSQL / both on SQLite", 2);
    bench::DosBases::borraTodas();
    return 0;
}
