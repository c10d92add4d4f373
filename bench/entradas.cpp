// Posting a purchase receipt of 200 lines (the supplier's two discounts, freight and handling
// shared over the lines, every product already in stock) through the receipt's posting, against
// raw sqlite3 writing the same rows in one transaction: per line its four stock rows and their
// mirror, the least date of the product's earlier kardex lines (which a back-dated posting moves),
// the kardex line and its counter, and the supplier's two purchase-total rows (goal: at most
// 1.2x raw). TALVERO_BENCH_PG=host:port posts the same receipt on a PostgreSQL server too (goal:
// no slower than SQLite). Each run posts on a fresh copy of a company made once, on a connection
// that has posted before, as a workstation's has after its first posting of the session: another
// receipt of 200 other products posted and committed, untimed, on each side (the raw replay too),
// so the run measured pays what every posting pays (its statements run, planned on a server, its
// rows written and checked, its commit) and not what a session pays once (its statements
// prepared), and posts a receipt its session never posted. The first posting of a session is
// measured too (".../primera"), without a goal. The measures compared run in three rounds
// alternating inside the program, each goal judged by the medians of its rounds.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/procedures.h"
#include "medicion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <benchmark/benchmark.h>
#include <array>
#include <cstdio>
#include <map>
#include <sqlite3.h>
#include <unistd.h>

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::razon;
using talvero::bench::archivoNuevo;
using talvero::bench::fuente;
using talvero::bench::tiempos;

namespace {

constexpr int kLineas = 200;
// The catalog holds more products than one receipt takes, as a body's does. A catalog of only the
// receipt's 200 fits in four pages: a server then checks each of the posting's 800 product keys by
// reading the whole table, some five times as long as the seek in the key's index it makes on a
// catalog of a thousand.
constexpr int kCatalogo = 1000;
constexpr qint32 kInicial = 1; // the opening receipt, posted while the company is made
constexpr qint32 kPrevia = 2;  // the receipt the session posts before, of other products
constexpr qint32 kMedida = 3;  // the receipt every run posts
const QDate kFecha(2025, 3, 10);

QString producto(int p) { return QStringLiteral("E%1").arg(p, 4, 10, QChar(u'0')); }

void abre(const db::ConnectionInfo& info)
{
    gCnn.close();
    gCnn.open(info);
    gEmpClave = 1;
    gUsuarioID = 1;
    gFechaProceso = noDate();
}

// An issued order of 200 products from the one after `desde`, taken in whole by a receipt saved as
// the window saves it.
qint32 recibe(qint32 orden, const QDate& fecha, bool conGastos, int desde)
{
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EntregarEN, "
                                "ORDC_EstatusC) VALUES (?, ?, 1, 1, '')"),
                 {orden, QDateTime(fecha, QTime(0, 0))});
    for (int p = 1; p <= kLineas; ++p) {
        const Decimal cantidad(3 + p % 17), precio = Decimal(10 + p % 90) + Decimal::fromRaw(Decimal::unit() / 4);
        const Decimal importe = (cantidad * precio).rounded(2), iva = (importe * Decimal(16) / Decimal(100)).rounded(2);
        gCnn.execute(QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Descripcion, "
                                    "SMSD_Cuenta, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) "
                                    "VALUES (?, ?, ?, 'MATERIAL', '5121000002 001', ?, ?, ?, ?, ?)"),
                     {orden, p, producto(desde + p), QVariant::fromValue(cantidad), QVariant::fromValue(precio),
                      QVariant::fromValue(importe), QVariant::fromValue(iva), QVariant::fromValue(importe + iva)});
    }
    gCnn.CommitTrans();
    const std::optional<OrdenEntrada> o = ValidaOrdenCompra(orden, QString::number(orden));
    if (!o) throw std::runtime_error("la orden no se pudo tomar");
    DatosEntrada e;
    e.folio = SiguienteFolioEntrada();
    e.fecha = fecha;
    e.orden = orden;
    e.proveedor = o->proveedor;
    e.nombreProveedor = o->nombreProveedor.value_or(QString());
    e.descuentos[0] = Decimal(10);
    e.descuentos[1] = Decimal(5);
    if (conGastos) {
        e.gastos.flete = ClaseFlete::Facturado;
        e.gastos.importe[0] = Decimal(1850);
        e.gastos.impuesto[0] = Decimal(296);
        e.gastos.importe[1] = Decimal(420);
        e.gastos.impuesto[1] = Decimal(67) + Decimal::fromRaw(Decimal::unit() / 5);
    }
    e.renglones = RenglonesDeOrden(orden, o->almacen);
    CalculaTotales(e, true);
    if (!GuardaEntrada(e, true).guardada) throw std::runtime_error("la entrada no se guardó");
    return e.folio;
}

// The company: one warehouse, the supplier with its discounts, the catalog, the measured receipt's
// 200 products in stock (an opening receipt posted), and two receipts saved: the one the session
// posts first (200 other products) and the one measured. Made once per engine.
db::ConnectionInfo empresa(bool postgres)
{
    static std::map<bool, db::ConnectionInfo> hechas;
    if (hechas.count(postgres)) return hechas.at(postgres);
    db::ConnectionInfo info;
    if (postgres) {
        info = db::ConnectionInfo::fromDataSource(qEnvironmentVariable("TALVERO_BENCH_PG"), QStringLiteral("talvero_entradas"),
                                                  QStringLiteral("postgres"));
        if (db::databaseExists(info)) db::dropDatabase(info);
    } else {
        info.engine = db::Engine::SQLite;
        info.path = archivoNuevo();
    }
    db::createDatabase(info);
    abre(info);
    gCnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Empresa (EMP_Clave, EMP_Nombre, EMP_RFC) VALUES (1, 'EMPRESA DE MEDICION', 'X')"));
    gCnn.execute(QStringLiteral("INSERT INTO INV_Almacen (EMP_Clave, ALM_Clave, ALM_Nombre) VALUES (1, 1, 'GENERAL')"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA', 16)"));
    gCnn.execute(QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre, PRO_Descuento1, PRO_Descuento2) VALUES "
                                "(1, 'PROVEEDOR DE MEDICION', 10, 5)"));
    for (int p = 1; p <= kCatalogo; ++p)
        gCnn.execute(QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion, TII_Clave) VALUES (?, ?, ?, 1)"),
                     {p, producto(p), QStringLiteral("PRODUCTO %1").arg(p)});
    gCnn.CommitTrans();
    if (recibe(900, kFecha.addDays(-20), false, 0) != kInicial || PosteaEntrada(kInicial) != Posteo::Posteada)
        throw std::runtime_error("la entrada inicial no se procesó");
    if (recibe(901, kFecha, true, kLineas) != kPrevia || recibe(902, kFecha, true, 0) != kMedida)
        throw std::runtime_error("las entradas a procesar no se guardaron");
    gCnn.close();
    bench::analiza(info);
    hechas[postgres] = info;
    return info;
}

// A fresh copy of the company for one run.
db::ConnectionInfo copia(const db::ConnectionInfo& origen)
{
    gCnn.close();
    return bench::copia(origen, QStringLiteral("copia"));
}

// range(0): 1 on PostgreSQL; range(1): 1 when the session posted before.
void BM_PosteoEntrada(benchmark::State& state)
{
    const bool pg = state.range(0) == 1, previa = state.range(1) == 1;
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    const db::ConnectionInfo base = empresa(pg);
    const std::string medida = std::string(pg ? "entrada_pg" : "entrada") + (previa ? "" : "_primera");
    std::vector<double> pared, proceso;
    for (auto _ : state) {
        state.PauseTiming();
        abre(copia(base));
        // The session's earlier posting: another receipt, committed, as a clerk's last one was.
        if (previa && PosteaEntrada(kPrevia) != Posteo::Posteada) state.SkipWithError("la entrada previa no se procesó");
        state.ResumeTiming();
        bench::mide([&] {
            if (PosteaEntrada(kMedida) != Posteo::Posteada) state.SkipWithError("la entrada no se procesó");
        }, pared, proceso);
        bench::anota(medida, pared.back());
    }
    gCnn.close();
    state.counters["renglones/s"] = double(kLineas) / tiempos()[medida];
}

// The floor of the same rows by raw sqlite3, a transaction per receipt, doing what the stored
// result needs and no more: the receipt's mark, its products' stock rows read in one statement
// (company and warehouse rows, current and of its period), their new figures worked out in
// memory, then each table written in statements of sixteen rows: the stock rows and their mirrors
// made or set (the last three purchases shifted, the warehouse's current row with its kardex
// counter), the least date of the products' earlier lines moved, the kardex lines numbered from
// the counters read, and the supplier's purchase totals of the month and of all time. The
// session's earlier receipt is posted so untimed, then the measured one.
void BM_PosteoEntradaCrudo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(false);
    std::string marcas;
    for (int i = 0; i < kLineas; ++i) marcas += (i ? ", ?" : "?") + std::to_string(i + 5);
    std::vector<double> pared, proceso;
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3* db = bench::abreCrudo(copia(base).path);
        const std::string columnas = "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                     "EXI_ImporteActual, EXI_UltimoMovKardex FROM INV_Existencias WHERE EMP_Clave = 1 "
                                     "AND PRD_Codigo IN (" + marcas + ") AND ";
        // ?1 year, ?2 month, ?5... the products; ?3 and ?4 name nothing.
        sqlite3_stmt* const lee = bench::preparaCrudo(
            db, (columnas + "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?3 IS NULL AND ?4 IS NULL UNION ALL " +
                 columnas + "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = 1")
                    .c_str());
        sqlite3_stmt* const posterior = bench::preparaCrudo(
            db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND ALM_Clave = 1 AND "
                 "KAR_FechaMinPosterior > ?1 AND ?2 IS NULL AND ?3 IS NULL AND ?4 IS NULL AND PRD_Codigo IN (" +
                 marcas + ")")
                    .c_str());
        sqlite3_stmt* const marca = bench::preparaCrudo(
            db, "UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'A', CEC_FechaProcesada = ?1 WHERE "
                "EMP_Clave = 1 AND CEC_ForClave = 1 AND CEC_Folio = ?2 AND CEC_Estatus = ''");
        bench::VariasFilas existencias(
            db,
            "INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
            "EXI_CostoActual, EXI_ImporteActual, EXI_CantidadRecibida, EXI_ImporteOriginal, EXI_Descuentos, "
            "EXI_FletesyGastos, PRO_Clave1, EXI_Folio1, EXI_FechaCompra1, EXI_CantidadCompra1, EXI_ImporteNeto1, "
            "EXI_UltimoMovKardex) VALUES ",
            "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
            " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET EXI_ExistenciaActual = "
            "excluded.EXI_ExistenciaActual, EXI_CostoActual = excluded.EXI_CostoActual, EXI_ImporteActual = "
            "excluded.EXI_ImporteActual, EXI_CantidadRecibida = EXI_CantidadRecibida + excluded.EXI_CantidadRecibida, "
            "EXI_ImporteOriginal = EXI_ImporteOriginal + excluded.EXI_ImporteOriginal, EXI_Descuentos = "
            "EXI_Descuentos + excluded.EXI_Descuentos, EXI_FletesyGastos = EXI_FletesyGastos + "
            "excluded.EXI_FletesyGastos, PRO_Clave3 = PRO_Clave2, EXI_Folio3 = EXI_Folio2, PRO_Clave2 = PRO_Clave1, "
            "EXI_Folio2 = EXI_Folio1, PRO_Clave1 = 1, EXI_Folio1 = excluded.EXI_Folio1, EXI_FechaCompra1 = "
            "excluded.EXI_FechaCompra1, EXI_CantidadCompra1 = excluded.EXI_CantidadCompra1, EXI_ImporteNeto1 = "
            "excluded.EXI_ImporteNeto1, EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex");
        bench::EspejosCrudos espejos(db);
        bench::VariasFilas kardex(
            db,
            "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, "
            "KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, KAR_Observacion, "
            "KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_VendidoOCompradoA, KAR_FechaProcesada, "
            "KAR_FechaMinPosterior) VALUES ",
            "(1, ?, 1, ?, ?, 1, ?, 1, 1, ?, 0, 1, 'Entrada por Compra', ?, ?, ?, ?, 'PROVEEDOR DE MEDICION', ?, ?)", "");
        bench::VariasFilas acumulados(
            db,
            "INSERT INTO INV_AcumComprasProveedor (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso, "
            "ACP_CantidadComprada, ACP_ImporteOriginal, ACP_Descuentos, ACP_FletesyGastos, ACP_FechaUltimaCompra, "
            "ACP_FORClave, ACP_FolioCOmpra, ACP_CantidadUltimaCompra, ACP_ImporteUltimaCompra, "
            "ACP_DescuentosUltimaCompra, ACP_FletesyGastosUltimaCompra) VALUES ",
            "(1, ?, 1, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
            " ON CONFLICT (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso) DO UPDATE SET ACP_CantidadComprada = "
            "ACP_CantidadComprada + excluded.ACP_CantidadComprada, ACP_ImporteOriginal = ACP_ImporteOriginal + "
            "excluded.ACP_ImporteOriginal, ACP_Descuentos = ACP_Descuentos + excluded.ACP_Descuentos, "
            "ACP_FletesyGastos = ACP_FletesyGastos + excluded.ACP_FletesyGastos, ACP_FechaUltimaCompra = "
            "excluded.ACP_FechaUltimaCompra, ACP_FolioCOmpra = excluded.ACP_FolioCOmpra, ACP_CantidadUltimaCompra = "
            "excluded.ACP_CantidadUltimaCompra, ACP_ImporteUltimaCompra = excluded.ACP_ImporteUltimaCompra, "
            "ACP_DescuentosUltimaCompra = excluded.ACP_DescuentosUltimaCompra, ACP_FletesyGastosUltimaCompra = "
            "excluded.ACP_FletesyGastosUltimaCompra");
        for (bench::VariasFilas* v : std::initializer_list<bench::VariasFilas*>{&existencias, &espejos, &kardex, &acumulados})
            v->preparaTodas();
        const auto texto = [](sqlite3_stmt* st, int i, const QByteArray& t) {
            sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        };
        const QByteArray fecha = QDateTime(kFecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
        const int anio = kFecha.year() * 100, mes = kFecha.year() * 100 + kFecha.month();
        // One receipt's rows (its folio, its products from the one after `desde`), committed.
        const auto replay = [&](int folio, int desde) {
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            texto(marca, 1, fecha);
            sqlite3_bind_int(marca, 2, folio);
            bench::pasoCrudo(marca);
            if (sqlite3_changes(db) != 1) throw std::runtime_error("la entrada no estaba por procesar");
            QList<QByteArray> codigos;
            for (int p = 1; p <= kLineas; ++p) codigos << producto(desde + p).toUtf8();
            sqlite3_bind_int(lee, 1, anio);
            sqlite3_bind_int(lee, 2, mes);
            for (int i = 0; i < kLineas; ++i) {
                texto(lee, i + 5, codigos.at(i));
                texto(posterior, i + 5, codigos.at(i));
            }
            std::map<bench::LlaveCruda, bench::FigurasCrudas> filas;
            bench::leeFilasCrudas(lee, filas);
            // A line's figures: quantity, subtotal, discounts, expenses and net amount.
            const auto linea = [](int p) {
                const double q = 3 + p % 17, s = q * (10.25 + p % 90), dl = s * 0.145, f = 11.35;
                return std::array<double, 5>{q, s, dl, f, s - dl + f};
            };
            std::vector<std::pair<const bench::LlaveCruda*, int>> escritas; // row, line
            std::vector<std::pair<int, bench::FigurasCrudas>> actuales(static_cast<size_t>(kLineas)); // per line: the warehouse's current row
            for (int p = 1; p <= kLineas; ++p) {
                const auto [q, s, dl, f, n] = linea(p);
                for (const auto& [periodo, almacen] :
                     {std::pair{999999, 0}, std::pair{anio, 0}, std::pair{999999, 1}, std::pair{mes, 1}}) {
                    auto it = filas.try_emplace({codigos.at(p - 1), periodo, almacen}).first;
                    it->second.existencia += q;
                    it->second.importe += n;
                    it->second.costo = it->second.importe / it->second.existencia;
                    if (periodo == 999999 && almacen == 1) {
                        ++it->second.ultimo;
                        actuales[size_t(p - 1)] = {p, it->second};
                    }
                    escritas.push_back({&it->first, p});
                }
            }
            existencias.escribe(15, int(escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
                const auto& [llave, p] = escritas[size_t(i)];
                const bench::FigurasCrudas& g = filas.at(*llave);
                const auto [q, s, dl, f, n] = linea(p);
                bench::ligaFilaCruda(st, m, *llave, g);
                bench::ligaReales(st, m + 6, {q, s, dl, f});
                sqlite3_bind_int(st, m + 10, folio);
                texto(st, m + 11, fecha);
                sqlite3_bind_double(st, m + 12, q);
                sqlite3_bind_double(st, m + 13, n);
                sqlite3_bind_int(st, m + 14, g.ultimo);
            });
            espejos.escribe(6, int(escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
                const bench::LlaveCruda* llave = escritas[size_t(i)].first;
                bench::ligaFilaCruda(st, m, *llave, filas.at(*llave));
            });
            texto(posterior, 1, fecha);
            bench::pasoCrudo(posterior);
            kardex.escribe(11, kLineas, [&](sqlite3_stmt* st, int m, int i) {
                const auto& [p, g] = actuales[size_t(i)];
                const auto [q, s, dl, f, n] = linea(p);
                texto(st, m, codigos.at(i));
                sqlite3_bind_int(st, m + 1, g.ultimo);
                texto(st, m + 2, fecha);
                sqlite3_bind_int(st, m + 3, folio);
                sqlite3_bind_int(st, m + 4, p - 1);
                bench::ligaReales(st, m + 5, {q, n, n / q, g.existencia});
                texto(st, m + 9, fecha);
                texto(st, m + 10, fecha);
            });
            acumulados.escribe(12, 2 * kLineas, [&](sqlite3_stmt* st, int m, int i) {
                const int p = i / 2 + 1;
                const auto [q, s, dl, f, n] = linea(p);
                texto(st, m, codigos.at(p - 1));
                sqlite3_bind_int(st, m + 1, i % 2 ? 999999 : mes);
                bench::ligaReales(st, m + 2, {q, s, dl, f});
                texto(st, m + 6, fecha);
                sqlite3_bind_int(st, m + 7, folio);
                bench::ligaReales(st, m + 8, {q, s, dl, f});
            });
            bench::ejecutaCrudo(db, "COMMIT");
        };
        replay(kPrevia, kLineas);
        state.ResumeTiming();
        bench::mide([&] { replay(kMedida, 0); }, pared, proceso);
        bench::anota("entrada_cruda", pared.back());
        state.PauseTiming();
        for (sqlite3_stmt* st : {lee, posterior, marca}) sqlite3_finalize(st);
        sqlite3_close_v2(db);
        state.ResumeTiming();
    }
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerInventoryProcedures();
    benchmark::Initialize(&argc, argv);
    const bool conPostgres = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    // Three rounds of the measures compared, alternating (each line one round), then the first
    // posting of a session.
    for (int ronda = 0; ronda < 3; ++ronda) {
        benchmark::RegisterBenchmark("PosteoEntrada", BM_PosteoEntrada)->Args({0, 1})->Iterations(3)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("PosteoEntradaCrudo", BM_PosteoEntradaCrudo)->Iterations(3)->Unit(benchmark::kMillisecond);
        if (conPostgres)
            benchmark::RegisterBenchmark("PosteoEntrada/PostgreSQL", BM_PosteoEntrada)->Args({1, 1})->Iterations(2)->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("PosteoEntrada/primera", BM_PosteoEntrada)->Args({0, 0})->Iterations(7)->Unit(benchmark::kMillisecond);
    if (conPostgres)
        benchmark::RegisterBenchmark("PosteoEntrada/PostgreSQL/primera", BM_PosteoEntrada)->Args({1, 0})->Iterations(5)->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::razonRenglones("entrada", "entrada_cruda", "posting a 200-line receipt / raw sqlite3", 1.2, kLineas);
    bench::razonRenglones("entrada_pg", "entrada", "posting a 200-line receipt, PostgreSQL / SQLite", 1.0, kLineas);
    gCnn.close();
    return 0;
}
