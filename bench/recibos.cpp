// The official receipt's save of 200 budget lines and 50 invoices (Recibos::GuardaRecibo: the
// header, the lines, the budget commitment, the commitment-report rows, the invoices and the log
// line in one transaction) beside raw sqlite3 inserting the same rows in one transaction through
// prepared statements, in the same run on the same kind of file. Goal: the save within three
// times the raw inserts.
#include "accounting/procedures.h"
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

QString cuentaRO(int i) { return QStringLiteral("5121 %1 001").arg(100 + i % 900, 3, 10, QLatin1Char('0')); }
QString ccostoRO(int i) { return QStringLiteral("01 01 %1").arg(1 + i / 900, 3, 10, QLatin1Char('0')); }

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
    auto prepara = [db](const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(db));
        return st;
    };
    for (auto _ : estado) {
        ++folio;
        const double t0 = bench::cpu();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* h = prepara("INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_UnidadResp, "
                                  "SPA_Concepto, SPA_Nombre, SPA_Beneficiario, SPA_FechaComprometido, SPA_Tipo, "
                                  "SPA_CuentaProv, SPA_Comprometido) VALUES (?, ?, 'DIRECCIÓN GENERAL', 'PAGO DE "
                                  "SERVICIOS', 'PROVEEDOR', 'PROVEEDOR', '2025-12-31 00:00:00', 4, '2112 001 001', 1)");
        sqlite3_bind_int(h, 1, folio);
        sqlite3_bind_text(h, 2, QByteArray::number(1000 + folio).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(h);
        sqlite3_finalize(h);
        sqlite3_stmt* d = prepara("INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, SPD_Partida, "
                                  "SPD_AsignadoAnual, SPD_ImporteActual, SPD_Saldo) VALUES (?, ?, ?, '1', 50000, ?, ?)");
        sqlite3_stmt* c = prepara("INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_NombreCuenta, RCO_Cuenta, "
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
            sqlite3_step(d);
            sqlite3_reset(d);
            sqlite3_bind_text(c, 1, cuenta.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(c, 2, cc.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(c, 3, folio);
            sqlite3_bind_double(c, 4, 100 + i);
            sqlite3_step(c);
            sqlite3_reset(c);
        }
        sqlite3_finalize(d);
        sqlite3_finalize(c);
        sqlite3_stmt* f = prepara("INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, "
                                  "CXP_FechaFac, CXP_FechaVen, CXP_PorcIVA, CXP_Importe, CXP_ClaveDirectorio, CXP_UUID) "
                                  "VALUES (0, 2, ?, ?, '2025-12-20 00:00:00', '2026-01-20 00:00:00', '16', ?, 1, ?)");
        for (int i = 0; i < kFacturasRO; ++i) {
            const QByteArray numero = QStringLiteral("F-%1-%2").arg(folio).arg(i).toUtf8();
            const QByteArray uuid = QStringLiteral("UUID-%1-%2").arg(folio).arg(i).toUtf8();
            sqlite3_bind_int(f, 1, folio);
            sqlite3_bind_text(f, 2, numero.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(f, 3, 10 + i);
            sqlite3_bind_text(f, 4, uuid.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(f);
            sqlite3_reset(f);
        }
        sqlite3_finalize(f);
        sqlite3_exec(db, "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, BIT_Accion, "
                         "BIT_Descripcion) VALUES (2, '2025-12-31 00:00:00', 1, 1, 'Recibo Oficial')",
                     nullptr, nullptr, nullptr);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        corridas.push_back(bench::cpu() - t0);
    }
    sqlite3_close(db);
    bench::tiempos()["crudo"] = bench::mediana(corridas);
}
BENCHMARK(BM_Sqlite3CrudoRecibo200)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razon("guarda", "crudo", "Guardar un recibo oficial de 200 renglones y 50 facturas / sqlite3 crudo", 3);
    return 0;
}
