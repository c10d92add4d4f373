// Speed of the journal postings: the entries posting of Cont_GenPoliza over 30 days of 50
// processed receipts a day (200 journal lines a day: two warehouses, the VAT and the supplier of
// each receipt), with its receipts step (each receipt's order released, whole or in part, and
// the receipt marked), beside raw inserts of the same journal lines and the same marks, a
// transaction a day in each database. The posting's cost over the raw rows is the first time
// over the second (goal: at most three times).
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
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace talvero;

namespace {

constexpr int kDias = 30;
constexpr int kEntradasPorDia = 50;
const QDate kPrimerDia(2024, 3, 1);

QString fuente(const QString& relativo)
{
    const QDir raiz = QFileInfo(QString::fromUtf8(__FILE__)).dir().absoluteFilePath(QStringLiteral(".."));
    QFile archivo(raiz.absoluteFilePath(relativo));
    if (!archivo.open(QIODevice::ReadOnly))
        throw std::runtime_error("no se pudo leer " + relativo.toStdString());
    return QString::fromUtf8(archivo.readAll());
}

QDateTime dt(const QDate& d)
{
    return QDateTime(d, QTime(0, 0));
}

// The two databases as they stand before the postings, made once and copied before each run.
struct Bases {
    QTemporaryDir carpeta;
    QString empresaLimpia, contaLimpia, empresa, conta;

    Bases()
    {
        empresaLimpia = carpeta.filePath(QStringLiteral("empresa0.db"));
        contaLimpia = carpeta.filePath(QStringLiteral("conta0.db"));
        empresa = carpeta.filePath(QStringLiteral("empresa.db"));
        conta = carpeta.filePath(QStringLiteral("conta.db"));
        db::ConnectionInfo info;
        info.path = contaLimpia;
        {
            db::Connection c;
            c.open(info);
            c.executeScript(fuente(QStringLiteral("sql/Contabilidad.SQL")));
        }
        info.path = empresaLimpia;
        db::Connection e;
        e.open(info);
        e.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
        e.BeginTrans();
        e.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, "
                                 "'ORGANISMO', 'XAXX010101000')"));
        e.execute(QStringLiteral(
            "INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre, ALM_CuentaContab) VALUES "
            "(1, 1, 'GENERAL', '1115 001 001'), (1, 2, 'REFACCIONES', '1115 001 002')"));
        e.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_CuentaContab) VALUES "
                                 "(1, 'PAPELERÍA DEL CENTRO', '2112 001 001')"));
        e.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion) VALUES "
                                 "(1, 'P1', 'HOJAS'), (2, 'P2', 'TÓNER')"));
        e.execute(QStringLiteral("INSERT INTO GEN_Empresa_Parametros (PAR_ClaveEmpresa, PAR_CuentaIVA) "
                                 "VALUES (1, '1119 001 001')"));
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
                    QStringLiteral(
                        "INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Cuenta, "
                        "SMSD_CCostos, ORDC_Importe, ORDC_Total) VALUES (?, 1, 'P1', '5121 001 001', "
                        "'01 001', ?, ?)"),
                    {folio, totalOrden, totalOrden});
                e.execute(
                    QStringLiteral(
                        "INSERT INTO INV_CuerpoEntradaCompra (EMP_Clave, CEC_ForClave, CEC_Folio, CEC_Fecha, "
                        "COC_Folio, PRO_Clave, CEC_Estatus) VALUES (1, 1, ?, ?, ?, 1, 'A')"),
                    {folio, dt(dia), folio});
                e.execute(
                    QStringLiteral("INSERT INTO INV_DetalleEntradaCompra (EMP_Clave, CEC_ForClave, "
                                   "CEC_Folio, CEC_Fecha, "
                                   "DEC_Consecutivo, PRD_Codigo, ALM_Clave, DEC_Subtotal, DEC_Total) VALUES "
                                   "(1, 1, ?, ?, 0, 'P1', 1, 150, 174), (1, 1, ?, ?, 1, 'P1', 2, 100, 116)"),
                    {folio, dt(dia), folio, dt(dia)});
            }
        }
        e.execute(QStringLiteral(
            "INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) "
            "VALUES ('5121 001 001', '01 001', 202403, 1000000)"));
        e.execute(QStringLiteral(
            "INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) "
            "VALUES ('5121 001 001', '01 001', 1000000)"));
        e.CommitTrans();
    }

    // Fresh copies opened as the session's two databases.
    void restaura()
    {
        gCnn.close();
        gCnnContable.close();
        QFile::remove(empresa);
        QFile::remove(conta);
        QFile::copy(empresaLimpia, empresa);
        QFile::copy(contaLimpia, conta);
        db::ConnectionInfo info;
        info.path = empresa;
        gCnn.open(info);
        gEmpClave = 1;
        Parametros.EMP_DBaseContableCta = QStringLiteral("1 ") + conta;
    }
};

Bases& bases()
{
    static Bases b;
    return b;
}

// The posting over the 30 days, as "Generar" runs it.
void BM_PolizaEntradas30Dias(benchmark::State& state)
{
    registerCoreProcedures();
    registerAccountingProcedures();
    ScriptedUi respuestas;
    ScopedUi ui(&respuestas);
    const Polizas::DefinicionPoliza& entradas = Polizas::DefinicionPolizaDe(
        QStringLiteral("Cont_GenPoliza"), QStringLiteral("GenerarPolizaEntradaNueva"));
    Polizas::EntradaPoliza e;
    e.tipo = QStringLiteral("D");
    e.numero = QStringLiteral("1");
    e.usuario = QStringLiteral("1");
    e.concepto = QStringLiteral("ENTRADAS DEL DIA");
    e.fechaInicio = kPrimerDia.toString(QStringLiteral("dd/MM/yyyy"));
    e.fechaFin = kPrimerDia.addDays(kDias - 1).toString(QStringLiteral("dd/MM/yyyy"));
    for (auto _ : state) {
        state.PauseTiming();
        bases().restaura();
        state.ResumeTiming();
        const Polizas::ResultadoPoliza r = Polizas::GeneraPolizasDiarias(entradas, e);
        if (r.polizas != kDias) state.SkipWithError("the posting did not write an entry a day");
    }
    state.SetItemsProcessed(state.iterations() * kDias * kEntradasPorDia * 4);
}
BENCHMARK(BM_PolizaEntradas30Dias)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same journal lines and receipt marks written directly, a transaction a day in each
// database.
void BM_InsercionesDirectas30Dias(benchmark::State& state)
{
    const QString inserta = QStringLiteral(
        "INSERT INTO \"Polizas Diario\" (PCUENTA, PMES, PTPOL, PNPOL, PFEC, PCONC, PDH, PIMP, PBCU, PCONTAD, "
        "PCONCILIA, PCNC1, PCNC2, PMUSUARIO, PMFECHA, PDOLAR, PFLUJOE, PAGADO, FECPAGO, NOIETU, REFERENCIA1, "
        "REFERENCIA2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const QStringList cuentas{QStringLiteral("1115 001 001"), QStringLiteral("1115 001 002"),
                              QStringLiteral("1119 001 001"), QStringLiteral("2112 001 001")};
    const QStringList lados{QStringLiteral("D"), QStringLiteral("D"), QStringLiteral("D"),
                            QStringLiteral("H")};
    const QStringList importes{QStringLiteral("150"), QStringLiteral("100"), QStringLiteral("40"),
                               QStringLiteral("290")};
    for (auto _ : state) {
        state.PauseTiming();
        bases().restaura();
        state.ResumeTiming();
        ModContabilidad::AbreConexionContable();
        int folio = 0;
        for (int d = 0; d < kDias; ++d) {
            const QDateTime dia = dt(kPrimerDia.addDays(d));
            const QDateTime hoy = dt(QDate::currentDate());
            gCnnContable.BeginTrans();
            gCnnContable.execute(inserta, {QStringLiteral(""),
                                           dia.date().month(),
                                           QStringLiteral("D"),
                                           d + 1,
                                           dia,
                                           QStringLiteral("ENTRADAS DEL DIA"),
                                           QStringLiteral(""),
                                           0,
                                           QStringLiteral(""),
                                           QStringLiteral(""),
                                           QStringLiteral(""),
                                           0,
                                           1,
                                           1,
                                           hoy,
                                           0,
                                           QStringLiteral(""),
                                           0,
                                           noDate(),
                                           0,
                                           0,
                                           QStringLiteral("")});
            for (int i = 0; i < kEntradasPorDia * 4; ++i)
                gCnnContable.execute(inserta, {cuentas.at(i % 4),
                                               dia.date().month(),
                                               QStringLiteral("D"),
                                               d + 1,
                                               dia,
                                               QStringLiteral("ENTRADA"),
                                               lados.at(i % 4),
                                               importes.at(i % 4),
                                               QStringLiteral(""),
                                               QStringLiteral(""),
                                               QStringLiteral(""),
                                               i + 1,
                                               0,
                                               1,
                                               hoy,
                                               0,
                                               QStringLiteral(""),
                                               0,
                                               noDate(),
                                               0,
                                               0,
                                               QStringLiteral("")});
            gCnnContable.CommitTrans();
            gCnn.BeginTrans();
            for (int i = 0; i < kEntradasPorDia; ++i)
                gCnn.execute(
                    QStringLiteral(
                        "UPDATE INV_CuerpoEntradaCompra SET CEC_PolizaGenerada = 1 WHERE EMP_Clave = 1 "
                        "AND CEC_Folio = ?"),
                    {++folio});
            gCnn.CommitTrans();
        }
        ModContabilidad::CierraConexionContable();
    }
    state.SetItemsProcessed(state.iterations() * kDias * kEntradasPorDia * 4);
}
BENCHMARK(BM_InsercionesDirectas30Dias)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gCnn.close();
    gCnnContable.close();
    return 0;
}
