// Speed of the cheque generation: a day of 100 cheques, each paying 5 purchase orders whose
// processed receipt carries two invoices, generated one by one as "Generar" runs them (the cheque,
// its documents, the bank counter, the invoices marked, the log and the journal entry, each
// cheque all or nothing across the company and the accounting databases), beside the least raw
// sqlite3 does for the same rows in both databases: from the engine's trace of one run, the reads
// the generation must make (each once until a write) and the writes that change rows, one-row
// inserts joined sixteen rows a statement, each statement prepared once, a transaction pair per
// cheque as the generation has them. The generation's cost over the raw writes is the first time over
// the second (goal: at most three times). With TALVERO_BENCH_PG=host:port the same day runs with
// both databases on that PostgreSQL server (goal: at most twice the SQLite day). The measures
// run in three rounds alternating inside the program, each goal judged by its rounds' medians.
#include "core/platform/proceso.h"
#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/db/connection.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "payables/pagos_generacion.h"
#include "payables/procedures.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "dos_bases.h"
#include "grabacion.h"
#include "medicion.h"

using namespace talvero;

namespace {

constexpr int kCheques = 100;
constexpr int kDocumentos = 5;
const QDate kDiaPagos(2024, 3, 15);

using talvero::bench::fuente;

QDateTime dtPagos(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The accounting database before the day: its schema and the bank's counters.
void generaContaPagos(db::Connection& c)
{
    c.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
    c.execute(QStringLiteral("INSERT INTO BANCOS (CUENTA, FOLIO, FOLIOT) VALUES ('1112 001 001', 1001, 1)"));
}

// The company before the day: 500 orders, each with a processed receipt of two invoices.
void generaEmpresaPagos(db::Connection& e)
{
    e.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    e.BeginTrans();
    e.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, "
                             "'ORGANISMO', 'XAXX010101000')"));
    e.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                             "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001')"));
    e.execute(
        QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES (1, 'P1', 'HOJAS')"));
    for (int folio = 1; folio <= kCheques * kDocumentos; ++folio) {
        e.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave) VALUES (?, ?, 1)"),
            {folio, dtPagos(QDate(2024, 3, 1))});
        e.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, ORDC_Importe, "
                                 "ORDC_Total) VALUES (?, 1, 'P1', 100, 116)"),
                  {folio});
        e.execute(QStringLiteral("INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                                 "COC_Folio, PRO_Clave, CEC_Estatus) VALUES (1, 1, ?, ?, ?, 1, 'A')"),
                  {folio, dtPagos(QDate(2024, 3, 5)), folio});
        for (int f = 1; f <= 2; ++f)
            e.execute(QStringLiteral("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                     "CXP_Importe) VALUES (1, 1, ?, ?, 58)"),
                      {folio, QStringLiteral("F-%1-%2").arg(folio).arg(f)});
    }
    e.CommitTrans();
}

// The two databases before the day's cheques, on SQLite or on the server.
bench::DosBases& basesPagos(bool postgres = false)
{
    return bench::basesDe<generaEmpresaPagos, generaContaPagos>(QStringLiteral("talvero_pagos"), postgres);
}

ScriptedUi& respuestasPagos()
{
    static ScriptedUi ui;
    return ui;
}

// The day's 100 cheques, one "Generar" each, from a window that keeps the accounting link open
// for the day.
void diaDeCheques(benchmark::State& state)
{
    ModContabilidad::AbreConexionContable();
    gConexionContablePermanente = true;
    int generados = 0;
    for (int c = 0; c < kCheques; ++c) {
        PagosGeneracion::EntradaPago e;
        e.titulo = QStringLiteral("Generación de cheques");
        e.folio = QString::number(c + 1);
        e.fecha = kDiaPagos.toString(QStringLiteral("dd/MM/yyyy"));
        e.tipo = QStringLiteral("E");
        e.nombreTipo = QStringLiteral("EGRESOS");
        e.numero = QString::number(c + 1);
        e.usuario = QStringLiteral("1");
        e.cuentaBanco = QStringLiteral("1112 001 001");
        e.nombreBanco = QStringLiteral("BANCO");
        e.cheque = QString::number(1001 + c);
        e.chequePropuesto = 1001 + c;
        e.cuentaSegunda = QStringLiteral("2112 001 001");
        e.nombreSegunda = QStringLiteral("PROVEEDORES");
        e.concepto = QStringLiteral("PAGO DE FACTURAS DE PAPELERÍA DEL MES DE MARZO");
        e.beneficiario = QStringLiteral("PAPELERÍA DEL CENTRO");
        e.paraAbono = true;
        e.total = QStringLiteral("580.00");
        for (int d = 1; d <= kDocumentos; ++d) {
            const QString orden = QString::number(c * kDocumentos + d);
            e.renglones.append(
                {1, {}, orden, orden, QStringLiteral("PAPELERÍA DEL CENTRO"), QStringLiteral("116.00"), {}});
        }
        if (PagosGeneracion::GeneraPago(e).generado) ++generados;
    }
    if (generados != kCheques) state.SkipWithError("not every cheque was generated");
}

void BM_DiaDeCheques(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    std::vector<double> pared, proceso;
    for (auto _ : state) {
        state.PauseTiming();
        basesPagos(pg).restaura();
        state.ResumeTiming();
        bench::mide([&] { diaDeCheques(state); }, pared, proceso);
        bench::anota(pg ? "cheques_pg" : "cheques", pared.back());
        state.PauseTiming();
        gConexionContablePermanente = false;
        ModContabilidad::CierraConexionContable();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCheques);
}

// What the generation writes in both databases, from the engine's trace of one run.
const std::vector<bench::SentenciaGrabada>& escriturasPagos(benchmark::State& state)
{
    static const std::vector<bench::SentenciaGrabada> lista = basesPagos().sentencias([&] { diaDeCheques(state); });
    return lista;
}

void BM_EscriturasCrudasCheques(benchmark::State& state)
{
    basesPagos().reproduceCrudo(state, escriturasPagos(state));
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    bench::registraConexiones();
    registerCoreProcedures();
    registerAccountingProcedures();
    registerPayablesProcedures();
    ScopedUi ui(&respuestasPagos());
    benchmark::Initialize(&argc, argv);
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    // Three rounds of the measures compared, alternating inside the program.
    bench::enRondas(
        3,
        [] {
            benchmark::RegisterBenchmark("BM_DiaDeCheques", BM_DiaDeCheques)
                ->Arg(0)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        },
        [] {
            benchmark::RegisterBenchmark("BM_EscriturasCrudasCheques", BM_EscriturasCrudasCheques)
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        },
        [pg] {
            if (pg)
                benchmark::RegisterBenchmark("BM_DiaDeCheques/PostgreSQL", BM_DiaDeCheques)
                    ->Arg(1)
                    ->Unit(benchmark::kMillisecond)
                    ->Iterations(1);
        });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razon("cheques", "crudo",
                 "a day of 100 cheques of 5 documents / the least raw sqlite3 does for them, reads included", 3);
    bench::razon("cheques_pg", "cheques", "the same day of cheques, PostgreSQL / SQLite", 2);
    gCnn.close();
    gCnnContable.close();
    bench::DosBases::borraTodas();
    return 0;
}
