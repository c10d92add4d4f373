// The official receipt: its save and the budget figures its grid shows.
//   - Shape: a new receipt of 200 budget lines and 50 invoices saved (Recibos::GuardaRecibo: the
//     header, the lines, the budget commitment, the commitment-report rows, the invoices and the
//     log line in one transaction). Floor: raw sqlite3 storing the same rows in one transaction
//     on a file made alike: the header, its lines, the commitment-report rows and the invoices
//     inserted, the budget committed of each line's account and centre added to (for the month
//     and in all), sixteen rows a statement, the coupled accounts read once for all the lines,
//     every statement prepared once.
//     Goal: the save at most three times its floor.
//   - Shape: the budget figures of 100 lines (Recibos::Figuras: the modified budget of the month,
//     the exercised amount, the committed amount) with the accounting connection kept open, as
//     the receipt window keeps it while shown. Floor: the bare statements of the same figures on
//     one open accounting connection and the company's. Goal: at most twice its floor.
// Every figure is wall-clock time; fifteen rounds of three runs each, alternating inside the
// program (a save waits on its commit's flush to the disk, which swings most: the more rounds,
// the steadier the median).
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

double guarda(benchmark::State& estado)
{
    EscenaRO& e = escenaRO();
    Recibos::DatosRecibo r = e.recibo();
    Recibos::OpcionesGuardado o;
    o.estado = QStringLiteral(" Comprometido");
    bool hecho = false;
    const double t = bench::cronometra([&] { hecho = Recibos::GuardaRecibo(gCnn, e.documento, r, o); });
    if (!hecho) {
        std::fprintf(stderr, "%s\n", qPrintable(e.ui.messages().join(u'|')));
        estado.SkipWithError("no se guardó");
    }
    return t;
}

// The floor's connection and statements, made once.
struct CrudoRO {
    sqlite3* db;
    sqlite3_stmt* encabezado;
    sqlite3_stmt* bitacora;
    sqlite3_stmt* acopladas;
    bench::VariasFilas lineas, compromisos, facturas, comprometido, comprometidoMes;
    int folio = 0;

    explicit CrudoRO(const QString& archivo)
        : db(bench::abreCrudo(archivo)),
          encabezado(bench::preparaCrudo(
              db, "INSERT INTO COM_CorviReciboSolicPago (SPA_Folio, SPA_ReferenciaAlt, SPA_UnidadResp, "
                  "SPA_Concepto, SPA_Nombre, SPA_Beneficiario, SPA_FechaComprometido, SPA_Tipo, SPA_CuentaProv, "
                  "SPA_Comprometido) VALUES (?, ?, 'DIRECCIÓN GENERAL', 'PAGO DE SERVICIOS', 'PROVEEDOR', "
                  "'PROVEEDOR', '2025-12-31 00:00:00', 4, '2112 001 001', 1)")),
          bitacora(bench::preparaCrudo(db, "INSERT INTO GEN_Bitacora (BIT_Documento, BIT_FechaHora, BIT_UsuarioID, "
                                           "BIT_Accion, BIT_Descripcion) VALUES (2, '2025-12-31 00:00:00', 1, 1, "
                                           "'Recibo Oficial')")),
          acopladas(bench::preparaCrudo(db, "SELECT TRIM(EMP_Cuenta) FROM GEN_Empresa_CuentasAcopladasConCCosto")),
          lineas(db,
                 "INSERT INTO COM_CorviReciboSolicPagoD (SPA_Folio, SPD_Cuenta, SPD_CCosto, SPD_Partida, "
                 "SPD_AsignadoAnual, SPD_ImporteActual, SPD_Saldo) VALUES ",
                 "(?, ?, ?, '1', 50000, ?, ?)", ""),
          compromisos(db,
                      "INSERT INTO COM_CorviReporteCompromiso (RCO_Origen, RCO_NombreCuenta, RCO_Cuenta, RCO_CCosto, "
                      "RCO_FechaDocumento, RCO_Folio, RCO_Partida, RCO_Beneficiario, RCO_Importe, RCO_Mes, "
                      "RCO_PresupuestoAnual) VALUES ",
                      "('RO', 'CUENTA', ?, ?, '2025-12-31 00:00:00', ?, '1', 'PROVEEDOR', ?, '12', 50000)", ""),
          facturas(db,
                   "INSERT INTO CXP_DetalleFacturas (EMP_Clave, CXP_Tipo, CXP_Folio, CXP_Factura, CXP_FechaFac, "
                   "CXP_FechaVen, CXP_PorcIVA, CXP_Importe, CXP_ClaveDirectorio, CXP_UUID) VALUES ",
                   "(0, 2, ?, ?, '2025-12-20 00:00:00', '2026-01-20 00:00:00', '16', ?, 1, ?)", ""),
          comprometido(db, "INSERT INTO COM_CorviPresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_Importe) VALUES ",
                       "(?, ?, ?)",
                       " ON CONFLICT (PRE_Cuenta, PRE_CCosto) DO UPDATE SET PRE_Importe = PRE_Importe + "
                       "excluded.PRE_Importe"),
          comprometidoMes(db,
                          "INSERT INTO COM_PresupuestoComprometido (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM, PRE_Importe) "
                          "VALUES ",
                          "(?, ?, 202512, ?)",
                          " ON CONFLICT (PRE_Cuenta, PRE_CCosto, PRE_AAAAMM) DO UPDATE SET PRE_Importe = PRE_Importe "
                          "+ excluded.PRE_Importe")
    {
        for (bench::VariasFilas* v : {&lineas, &compromisos, &facturas, &comprometido, &comprometidoMes})
            v->preparaTodas();
    }
};

double crudo(benchmark::State&)
{
    static CrudoRO c(escenaRO().archivoCrudo);
    const int folio = ++c.folio;
    std::vector<QByteArray> cuentas, centros, numeros, uuids;
    for (int i = 0; i < kLineasRO; ++i) {
        cuentas.push_back(cuentaRO(i).toUtf8());
        centros.push_back(ccostoRO(i).toUtf8());
    }
    for (int i = 0; i < kFacturasRO; ++i) {
        numeros.push_back(QStringLiteral("F-%1-%2").arg(folio).arg(i).toUtf8());
        uuids.push_back(QStringLiteral("UUID-%1-%2").arg(folio).arg(i).toUtf8());
    }
    const QByteArray referencia = QByteArray::number(1000 + folio);
    const auto texto = [](sqlite3_stmt* st, int m, const QByteArray& t) {
        sqlite3_bind_text(st, m, t.constData(), int(t.size()), SQLITE_STATIC);
    };
    return bench::cronometra([&] {
        bench::ejecutaCrudo(c.db, "BEGIN IMMEDIATE");
        sqlite3_bind_int(c.encabezado, 1, folio);
        texto(c.encabezado, 2, referencia);
        bench::pasoCrudo(c.encabezado);
        int acopladas = 0;
        while (sqlite3_step(c.acopladas) == SQLITE_ROW)
            ++acopladas;
        sqlite3_reset(c.acopladas);
        benchmark::DoNotOptimize(acopladas);
        c.lineas.escribe(5, kLineasRO, [&](sqlite3_stmt* st, int m, int i) {
            sqlite3_bind_int(st, m, folio);
            texto(st, m + 1, cuentas[size_t(i)]);
            texto(st, m + 2, centros[size_t(i)]);
            bench::ligaReales(st, m + 3, {100.0 + i, 50000.0 - 100 - i});
        });
        c.compromisos.escribe(4, kLineasRO, [&](sqlite3_stmt* st, int m, int i) {
            texto(st, m, cuentas[size_t(i)]);
            texto(st, m + 1, centros[size_t(i)]);
            sqlite3_bind_int(st, m + 2, folio);
            sqlite3_bind_double(st, m + 3, 100.0 + i);
        });
        for (bench::VariasFilas* v : {&c.comprometido, &c.comprometidoMes})
            v->escribe(3, kLineasRO, [&](sqlite3_stmt* st, int m, int i) {
                texto(st, m, cuentas[size_t(i)]);
                texto(st, m + 1, centros[size_t(i)]);
                sqlite3_bind_double(st, m + 2, 100.0 + i);
            });
        c.facturas.escribe(4, kFacturasRO, [&](sqlite3_stmt* st, int m, int i) {
            sqlite3_bind_int(st, m, folio);
            texto(st, m + 1, numeros[size_t(i)]);
            sqlite3_bind_double(st, m + 2, 10.0 + i);
            texto(st, m + 3, uuids[size_t(i)]);
        });
        bench::pasoCrudo(c.bitacora);
        bench::ejecutaCrudo(c.db, "COMMIT");
    });
}

// ---- Budget figures of 100 lines ------------------------------------------------------------------------
//
// The figures the budget grid shows for each of 100 lines with the accounting connection kept
// open as the receipt window keeps it while shown, beside the bare statements of the same
// figures on one open accounting connection and the company's.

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

// The figures with the accounting connection kept open, as the window keeps it.
double figuras(benchmark::State& estado)
{
    EscenaFiguras& e = escenaFiguras();
    e.enlaza();
    ModContabilidad::AbreConexionContable();
    gConexionContablePermanente = true;
    Decimal suma;
    const double t = bench::cronometra([&] { suma = sumaFiguras(); });
    // 100 lines of 2,000 budgeted, 250 exercised and 75 committed.
    if (suma != Decimal(kLineasFiguras * (2000 - 250 - 75))) estado.SkipWithError(qPrintable(suma.toString()));
    e.desenlaza();
    return t;
}

// The same figures from their statements on one open accounting connection and the company's.
double figurasDirectas(benchmark::State& estado)
{
    EscenaFiguras& e = escenaFiguras();
    db::ConnectionInfo info;
    info.path = e.archivoConta;
    db::Connection conta;
    conta.open(info);
    Decimal suma;
    const double t = bench::cronometra([&] {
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
    });
    if (suma != Decimal(kLineasFiguras * (2000 - 250 - 75))) estado.SkipWithError(qPrintable(suma.toString()));
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::enRondas(
        15, {{"crudo", crudo}, {"guarda", guarda}, {"figuras_directas", figurasDirectas}, {"figuras", figuras}}, 3);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::sobrePiso("guarda", "crudo", "official receipt save, 200 lines and 50 invoices / raw sqlite3", 3);
    bench::sobrePiso("figuras", "figuras_directas",
                     "budget figures of 100 receipt lines, accounting connection held open / bare statements", 2);
    return 0;
}
