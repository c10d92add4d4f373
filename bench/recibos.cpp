// The official receipt's save of 200 budget lines and 50 invoices (Recibos::GuardaRecibo: the
// header, the lines, the budget commitment, the commitment-report rows, the invoices and the log
// line in one transaction) beside raw sqlite3 inserting the same rows in one transaction through
// prepared statements, in the same run on the same kind of file. Goal: the save within three
// times the raw inserts.
#include "core/platform/proceso.h"
#include "accounting/procedures.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/servicios/menumodulo.h"
#include "core/documento/ccuerpodetalle.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/procedures.h"
#include "medicion.h"
#include "payables/procedures.h"
#include "payables/recibooficial_datos.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace talvero;

namespace {

constexpr int kLineasRO = 200;
constexpr int kFacturasRO = 50;

QString cuentaRO(int i)
{
    return QStringLiteral("5121 %1 001").arg(100 + i % 900, 3, 10, QLatin1Char('0'));
}
QString ccostoRO(int i)
{
    return QStringLiteral("01 01 %1").arg(1 + i / 900, 3, 10, QLatin1Char('0'));
}

struct EscenaRO {
    ScriptedUi ui;
    cCuerpoDetalle documento;
    QString archivoCrudo;
    qint32 folio = 0;

    EscenaRO()
    {
        setUi(&ui);
        registerCoreProcedures();
        registerAccountingProcedures();
        registerInventoryProcedures();
        registerPayablesProcedures();
        db::ConnectionInfo empresa;
        empresa.path = bench::archivoNuevo();
        gCnn.open(empresa);
        gCnn.executeScript(bench::fuente(QStringLiteral("sql/Instalacion.SQL")));
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre) VALUES (1, 'BANCO DE PRUEBAS')"));
        gEmpClave = 1;
        gUsuarioID = 1;
        gNombreComputadora = QStringLiteral("BANCO");
        Parametros.EMP_EnlaceContable = false;
        Parametros.PAR_CapturaFacturas = true;
        Parametros.PAR_XMLFactura = false;
        Parametros.EMP_PttosNivelPartidaenCuenta = 1;
        Parametros.PAR_RutaXML = QDir(bench::carpeta()).filePath(QStringLiteral("facturas"));
        Recibos::PreparaDocumento(documento, gCnn);
        // The raw side's file: the same schema, copied once it is all in the main file.
        gCnn.execute(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        archivoCrudo = bench::archivoNuevo();
        QFile::copy(empresa.path, archivoCrudo);
    }

    Recibos::DatosRecibo recibo()
    {
        Recibos::DatosRecibo r;
        r.folio = ++folio;
        r.referencia = QString::number(1000 + folio);
        r.unidadResp = QStringLiteral("DIRECCIÓN GENERAL");
        r.concepto = QStringLiteral("PAGO DE SERVICIOS");
        r.nombre = r.beneficiario = QStringLiteral("PROVEEDOR DE PRUEBA");
        r.fecha = QDate(2025, 12, 31);
        r.tipo = 4;
        r.cuentaProv = QStringLiteral("2112 001 001");
        for (int i = 0; i < kLineasRO; ++i) {
            Recibos::RenglonRecibo l;
            l.cuenta = cuentaRO(i);
            l.ccosto = ccostoRO(i);
            l.partida = Recibos::PartidaDeCuenta(l.cuenta);
            l.asignado = Decimal(50000);
            l.importe = Decimal(100 + i);
            l.saldo = l.asignado - l.importe;
            l.nombreCuenta = QStringLiteral("CUENTA %1").arg(i);
            r.renglones << l;
        }
        for (int i = 0; i < kFacturasRO; ++i) {
            Inventario::FacturaEntrada f;
            f.factura = QStringLiteral("F-%1-%2").arg(folio).arg(i);
            f.fecha = QDate(2025, 12, 20);
            f.vencimiento = QDate(2026, 1, 20);
            f.porIva = QStringLiteral("16");
            f.importe = Decimal(10 + i);
            f.directorio = 1;
            f.uuid = QStringLiteral("UUID-%1-%2").arg(folio).arg(i);
            r.facturas << f;
        }
        return r;
    }
};

EscenaRO& escenaRO()
{
    static EscenaRO e;
    return e;
}

void BM_GuardaRecibo200(benchmark::State& estado)
{
    EscenaRO& e = escenaRO();
    std::vector<double> corridas;
    for (auto _ : estado) {
        estado.PauseTiming();
        Recibos::DatosRecibo r = e.recibo();
        Recibos::OpcionesGuardado o;
        o.estado = QStringLiteral(" Comprometido");
        estado.ResumeTiming();
        const double t0 = bench::cpu();
        const bool hecho = Recibos::GuardaRecibo(gCnn, e.documento, r, o);
        corridas.push_back(bench::cpu() - t0);
        if (!hecho) {
            std::fprintf(stderr, "%s\n", qPrintable(e.ui.messages().join(u'|')));
            estado.SkipWithError("no se guardó");
            break;
        }
    }
    bench::tiempos()["guarda"] = bench::mediana(corridas);
}
BENCHMARK(BM_GuardaRecibo200)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Sqlite3CrudoRecibo200(benchmark::State& estado)
{
    EscenaRO& e = escenaRO();
    sqlite3* db = bench::abreCrudo(e.archivoCrudo);
    std::vector<double> corridas;
    int folio = 0;
    for (auto _ : estado) {
        ++folio;
        const double t0 = bench::cpu();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* h = bench::preparaCrudo(
            db, "INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_UnidadResp, "
                "SPA_Concepto, SPA_Nombre, SPA_Beneficiario, SPA_FechaComprometido, SPA_Tipo, "
                "SPA_CuentaProv, SPA_Comprometido) VALUES (?, ?, 'DIRECCIÓN GENERAL', 'PAGO DE "
                "SERVICIOS', 'PROVEEDOR', 'PROVEEDOR', '2025-12-31 00:00:00', 4, '2112 001 001', 1)");
        sqlite3_bind_int(h, 1, folio);
        sqlite3_bind_text(h, 2, QByteArray::number(1000 + folio).constData(), -1, SQLITE_TRANSIENT);
        bench::pasoCrudo(h);
        sqlite3_finalize(h);
        sqlite3_stmt* d = bench::preparaCrudo(
            db, "INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, SPD_Partida, "
                "SPD_AsignadoAnual, SPD_ImporteActual, SPD_Saldo) VALUES (?, ?, ?, '1', 50000, ?, ?)");
        sqlite3_stmt* c = bench::preparaCrudo(
            db, "INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_NombreCuenta, RCO_Cuenta, "
                "RCO_CCosto, RCO_FechaDocumento, RCO_Folio, RCO_Partida, RCO_Beneficiario, RCO_Importe, "
                "RCO_Mes, RCO_PresupuestoAnual) VALUES ('RO', 'CUENTA', ?, ?, '2025-12-31 00:00:00', ?, "
                "'1', 'PROVEEDOR', ?, '12', 50000)");
        for (int i = 0; i < kLineasRO; ++i) {
            const QByteArray cuenta = cuentaRO(i).toUtf8(), cc = ccostoRO(i).toUtf8();
            sqlite3_bind_int(d, 1, folio);
            sqlite3_bind_text(d, 2, cuenta.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(d, 3, cc.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(d, 4, 100 + i);
            sqlite3_bind_double(d, 5, 50000 - 100 - i);
            bench::pasoCrudo(d);
            sqlite3_bind_text(c, 1, cuenta.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(c, 2, cc.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(c, 3, folio);
            sqlite3_bind_double(c, 4, 100 + i);
            bench::pasoCrudo(c);
        }
        sqlite3_finalize(d);
        sqlite3_finalize(c);
        sqlite3_stmt* f = bench::preparaCrudo(
            db, "INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                "CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA, CXP_Importe, CXP_ClaveDirectorio, CXP_UUID) "
                "VALUES (0, 2, ?, ?, '2025-12-20 00:00:00', '2026-01-20 00:00:00', '16', ?, 1, ?)");
        for (int i = 0; i < kFacturasRO; ++i) {
            const QByteArray numero = QStringLiteral("F-%1-%2").arg(folio).arg(i).toUtf8();
            const QByteArray uuid = QStringLiteral("UUID-%1-%2").arg(folio).arg(i).toUtf8();
            sqlite3_bind_int(f, 1, folio);
            sqlite3_bind_text(f, 2, numero.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(f, 3, 10 + i);
            sqlite3_bind_text(f, 4, uuid.constData(), -1, SQLITE_TRANSIENT);
            bench::pasoCrudo(f);
        }
        sqlite3_finalize(f);
        sqlite3_exec(db,
                     "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, "
                     "BIT_Descripcion) VALUES (2, '2025-12-31 00:00:00', 1, 1, 'Recibo Oficial')",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        corridas.push_back(bench::cpu() - t0);
    }
    sqlite3_close(db);
    bench::tiempos()["crudo"] = bench::mediana(corridas);
}
BENCHMARK(BM_Sqlite3CrudoRecibo200)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- Budget figures of 100 lines ------------------------------------------------------------------------
//
// The figures the budget grid shows for each of 100 lines (Recibos::Figuras: the modified budget
// of the month, the exercised amount, the committed amount) with the accounting connection kept
// open as the receipt window keeps it while shown, beside the bare statements of the same
// figures on one open accounting connection and the company's, in the same run (goal: 2x). For
// comparison, the same figures with the connection opened and closed around each lookup.

constexpr int kLineasFiguras = 100;

// Accounts of their own: the saves above commit budget to theirs.
QString cuentaFig(int i)
{
    return QStringLiteral("5131 %1 001").arg(100 + i, 3, 10, QLatin1Char('0'));
}
QString ccostoFig(int i)
{
    return QStringLiteral("02 01 %1").arg(1 + i % 5, 3, 10, QLatin1Char('0'));
}

struct EscenaFiguras {
    QString archivoConta;
    QString enlaceAntes;
    bool enlaceActivoAntes = false;

    EscenaFiguras()
    {
        escenaRO();
        db::ConnectionInfo conta;
        conta.path = bench::archivoNuevo();
        db::Connection cnn;
        cnn.open(conta);
        cnn.executeScript(bench::fuente(QStringLiteral("sql/Contabilidad.SQL")));
        cnn.BeginTrans();
        const QString meses = QStringLiteral("PPVAL01, PPVAL02, PPVAL03, PPVAL04, PPVAL05, PPVAL06, PPVAL07, PPVAL08, "
                                             "PPVAL09, PPVAL10, PPVAL11, PPVAL12");
        for (int i = 0; i < kLineasFiguras; ++i) {
            cnn.execute(
                QStringLiteral(
                    "INSERT INTO CUENTAS (CCTAS, NIVEL, NIVELA, CCCTO, CNOM, CNAT) VALUES (?, 3, 1, 'S', ?, 'D')"),
                {cuentaFig(i), QStringLiteral("CUENTA %1").arg(i)});
            for (const char* tipo : {"P", "R"})
                cnn.execute(
                    QStringLiteral("INSERT INTO \"Presupuestos Adicionales\" (PCTAS, PCONTAD, PPTIPO, ") + meses +
                        QStringLiteral(") VALUES (?, ?, ?, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, "
                                       "1000, 1000, 1000)"),
                    {cuentaFig(i), ccostoFig(i), QString::fromLatin1(tipo)});
            // 250 exercised in every month: the figure of the current month is 250 whatever the month.
            cnn.execute(
                QStringLiteral("INSERT INTO \"Saldos Mensuales CA\" (EECTAS, EECONTAD, EEMOVD01, EEMOVD02, "
                               "EEMOVD03, EEMOVD04, EEMOVD05, EEMOVD06, EEMOVD07, EEMOVD08, EEMOVD09, EEMOVD10, "
                               "EEMOVD11, EEMOVD12) VALUES (?, ?, 250, 250, 250, 250, 250, 250, 250, 250, 250, "
                               "250, 250, 250)"),
                {cuentaFig(i), ccostoFig(i)});
            gCnn.execute(QStringLiteral("INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, "
                                        "PRE_Importe) VALUES (?, ?, 202512, 75)"),
                         {cuentaFig(i), ccostoFig(i)});
        }
        cnn.CommitTrans();
        archivoConta = conta.path;
    }
    // The company links to the accounting file, budgets held per account and cost centre.
    void enlaza()
    {
        enlaceAntes = Parametros.EMP_DBaseContableCta;
        enlaceActivoAntes = Parametros.EMP_EnlaceContable;
        Parametros.EMP_EnlaceContable = true;
        Parametros.EMP_DBaseContableCta = QStringLiteral("1 ") + archivoConta;
        Parametros.EMP_PttosValidarCuentayCCosto = true;
        Parametros.EMP_ComparaPresupuestoAcumulado = 0;
    }
    void desenlaza()
    {
        gConexionContablePermanente = false;
        gCnnContable.close();
        Parametros.EMP_DBaseContableCta = enlaceAntes;
        Parametros.EMP_EnlaceContable = enlaceActivoAntes;
    }
};

EscenaFiguras& escenaFiguras()
{
    static EscenaFiguras e;
    return e;
}

Decimal sumaFiguras()
{
    Decimal suma;
    for (int i = 0; i < kLineasFiguras; ++i) {
        const Recibos::FigurasPresupuesto f = Recibos::Figuras(cuentaFig(i), ccostoFig(i), QDate(2025, 12, 31));
        suma += f.asignado - f.ejercido - f.comprometido;
    }
    return suma;
}

// Arg 1: the connection kept open, as the window keeps it; 0: opened around each lookup.
void BM_Figuras100(benchmark::State& estado)
{
    EscenaFiguras& e = escenaFiguras();
    e.enlaza();
    const bool retenida = estado.range(0) != 0;
    if (retenida) {
        ModContabilidad::AbreConexionContable();
        gConexionContablePermanente = true;
    }
    std::vector<double> corridas;
    Decimal suma;
    for (auto _ : estado) {
        const double t0 = bench::cpu();
        suma = sumaFiguras();
        corridas.push_back(bench::cpu() - t0);
    }
    // 100 lines of 2,000 budgeted, 250 exercised and 75 committed.
    if (suma != Decimal(kLineasFiguras * (2000 - 250 - 75))) estado.SkipWithError(qPrintable(suma.toString()));
    e.desenlaza();
    bench::tiempos()[retenida ? "figuras" : "figuras_abriendo"] = bench::mediana(corridas);
}
BENCHMARK(BM_Figuras100)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same figures from their statements on one open accounting connection and the company's.
void BM_FigurasConsultasDirectas100(benchmark::State& estado)
{
    EscenaFiguras& e = escenaFiguras();
    db::ConnectionInfo info;
    info.path = e.archivoConta;
    db::Connection conta;
    conta.open(info);
    std::vector<double> corridas;
    Decimal suma;
    for (auto _ : estado) {
        const double t0 = bench::cpu();
        suma = Decimal();
        for (int i = 0; i < kLineasFiguras; ++i) {
            const QString cuenta = cuentaFig(i), cc = ccostoFig(i);
            Decimal asignado;
            for (const char* tipo : {"P", "R"}) {
                db::Recordset p =
                    conta.execute(QStringLiteral("SELECT PPVAL12 FROM \"Presupuestos Adicionales\" WHERE "
                                                 "PCTAS = ? AND PCONTAD = ? AND PPTIPO = ? ORDER BY PPCLAVE LIMIT 1"),
                                  {cuenta, cc, QString::fromLatin1(tipo)});
                if (!p.eof()) asignado += MenuModulo::NzDecimal(p.value(0));
            }
            db::Recordset c =
                conta.execute(QStringLiteral("SELECT CTIPO, CNAT FROM CUENTAS WHERE CCTAS = ?"), {cuenta});
            db::Recordset s =
                conta.execute(QStringLiteral("SELECT EEMOVD12, EEMOVH12 FROM \"Saldos Mensuales CA\" WHERE "
                                             "EECTAS = ? AND EECONTAD = ?"),
                              {cuenta, cc});
            const Decimal ejercido =
                s.eof() || c.eof() ? Decimal() : MenuModulo::NzDecimal(s.value(0)) - MenuModulo::NzDecimal(s.value(1));
            db::Recordset k = gCnn.execute(
                QStringLiteral(
                    "SELECT SUM(PRE_Importe) FROM COM_PresupuestoComprometido WHERE PRE_Cuenta = ? AND PRE_CCosto = ?"),
                {cuenta, cc});
            suma += asignado - ejercido - (k.eof() ? Decimal() : MenuModulo::NzDecimal(k.value(0)));
        }
        corridas.push_back(bench::cpu() - t0);
    }
    if (suma != Decimal(kLineasFiguras * (2000 - 250 - 75))) estado.SkipWithError(qPrintable(suma.toString()));
    bench::tiempos()["figuras_directas"] = bench::mediana(corridas);
}
BENCHMARK(BM_FigurasConsultasDirectas100)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razon("guarda", "crudo", "Guardar un recibo oficial de 200 renglones y 50 facturas / sqlite3 crudo", 3);
    bench::razon("figuras", "figuras_directas",
                 "Cifras de presupuesto de 100 renglones (conexión contable abierta) / consultas directas", 2);
    bench::razon("figuras_abriendo", "figuras_directas",
                 "Cifras de presupuesto de 100 renglones abriendo la conexión en cada consulta / consultas directas",
                 2);
    return 0;
}
