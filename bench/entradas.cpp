// Posting purchase receipts as the receipt window posts them, on the stock benchmarks' generated
// companies of 100,000 and (TALVERO_BENCH_LINEAS=1000000) 1,000,000 processed lines.
//   Shape: 20 receipts of a clerk's size (20 to 200 lines of the catalogue's products, the
//   supplier's two discounts, freight and handling shared over the lines), each a different one
//   and each committed alone, after a first receipt posted untimed on the same connection (the
//   session's statements prepared once, as a workstation's are after its first posting). Alone,
//   as a job that posts without a pause; and as a workstation posts them, the event loop running
//   between receipts (the clerk reads the message), so the connection copies SQLite's log into
//   the database apart from the saves. Each line prints its lines a second and its slowest
//   receipt.
//   Floor: raw sqlite3 doing for the same receipts the least that stores the same result, a
//   transaction per receipt too (PosteoReciboCrudo: the receipt and its lines read, the stock
//   rows read in one statement, their figures worked out, multi-row writes); beside the
//   workstation's shape, the same with the log copied after each receipt and the same pause,
//   outside its time. On a
//   server (TALVERO_BENCH_PG=host:port), raw libpq doing the same rows and commits in two round
//   trips a receipt (PosteoReciboCrudoPG).
//   Goal: at most 1.2 times the floor, each shape, size and engine; on a server no slower than
//   SQLite.
// Each run works on a fresh copy of a company made once per size and engine; every measure runs in
// five rounds alternating inside the program, on the wall clock, each goal judged by its rounds.
// CI builds this program but does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/entradacompra_datos.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <sqlite3.h>

#include "empresa_existencias.h"
#include "crudo_pg.h"
#include "posteo_crudo_pg.h"
#include "medicion.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::producto;
using talvero::bench::segundos;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRecibos = 20;    // the receipts a run times, after its first
constexpr int kMaxLineas = 200; // the most lines a receipt has
constexpr int kRondas = 5;
const QDate kFecha(2025, 3, 10);

// The companies measured: the 100,000-line one, and the one TALVERO_BENCH_LINEAS names when it
// names another (its generation takes minutes: left out unless asked for).
std::vector<int> tamanos()
{
    std::vector<int> t{100000};
    const int grande = bench::existencias::lineasGrandes();
    if (qEnvironmentVariableIsSet("TALVERO_BENCH_LINEAS") && grande != 100000) t.push_back(grande);
    return t;
}

std::string medida(const char* lado, int lineas)
{
    return std::string(lado) + '_' + std::to_string(lineas);
}

void abre(const db::ConnectionInfo& info)
{
    gCnn.close();
    gCnn.open(info);
    gEmpClave = 1;
    gUsuarioID = 1;
    gFechaProceso = noDate();
}

// A receipt saved, to be posted: its folio and its products (numbers in the catalog), in line order.
struct Recibo {
    qint32 folio = 0;
    std::vector<int> productos;
};

// A line's quantity and unit price, as the order gives them.
Decimal cantidadDe(int p)
{
    return Decimal(3 + p % 17);
}
Decimal precioDe(int p)
{
    return Decimal(10 + p % 90) + Decimal::fromRaw(Decimal::unit() / 4);
}

// An issued order of these products, taken in whole by a receipt saved as the window saves it.
qint32 recibe(qint32 orden, const std::vector<int>& productos)
{
    gCnn.BeginTrans();
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EntregarEN, "
                       "ORDC_EstatusC) VALUES (?, ?, 1, 1, '')"),
        {orden, QDateTime(kFecha, QTime(0, 0))});
    for (size_t r = 0; r < productos.size(); ++r) {
        const int p = productos[r];
        const Decimal cantidad = cantidadDe(p), precio = precioDe(p);
        const Decimal importe = (cantidad * precio).rounded(2), iva = (importe * Decimal(16) / Decimal(100)).rounded(2);
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, SMSD_Descripcion, "
                           "SMSD_Cuenta, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) "
                           "VALUES (?, ?, ?, 'MATERIAL', '5121000002 001', ?, ?, ?, ?, ?)"),
            {orden, int(r) + 1, producto(p), QVariant::fromValue(cantidad), QVariant::fromValue(precio),
             QVariant::fromValue(importe), QVariant::fromValue(iva), QVariant::fromValue(importe + iva)});
    }
    gCnn.CommitTrans();
    const std::optional<OrdenEntrada> o = ValidaOrdenCompra(orden, QString::number(orden));
    if (!o) throw std::runtime_error("la orden no se pudo tomar");
    DatosEntrada e;
    e.folio = SiguienteFolioEntrada();
    e.fecha = kFecha;
    e.orden = orden;
    e.proveedor = o->proveedor;
    e.nombreProveedor = o->nombreProveedor.value_or(QString());
    e.descuentos[0] = Decimal(10);
    e.descuentos[1] = Decimal(5);
    e.gastos.flete = ClaseFlete::Facturado;
    e.gastos.importe[0] = Decimal(1850);
    e.gastos.impuesto[0] = Decimal(296);
    e.gastos.importe[1] = Decimal(420);
    e.gastos.impuesto[1] = Decimal(67) + Decimal::fromRaw(Decimal::unit() / 5);
    e.renglones = RenglonesDeOrden(orden, o->almacen);
    CalculaTotales(e, true);
    if (!GuardaEntrada(e, true).guardada) throw std::runtime_error("la entrada no se guardó");
    return e.folio;
}

// The company a size's receipts are posted on: a copy of the stock benchmarks' generated company,
// its products taxed, its supplier with its two discounts, and the run's receipts saved (the first
// one, posted untimed, then the 20 timed), each of its own products. Made once per size and engine.
struct Compania {
    db::ConnectionInfo info;
    std::vector<Recibo> recibos;
    int lineas = 0; // of the timed receipts
};

const Compania& compania(int tamano, bool postgres)
{
    static std::map<std::pair<int, bool>, Compania> hechas;
    const auto llave = std::pair{tamano, postgres};
    if (hechas.count(llave)) return hechas.at(llave);
    const db::ConnectionInfo generada = bench::existencias::empresa(tamano, postgres);
    gCnn.close();
    Compania c;
    c.info = bench::copia(generada, QStringLiteral("entradas"));
    abre(c.info);
    gCnn.BeginTrans();
    gCnn.execute(QStringLiteral(
        "INSERT INTO GEN_TipoImpuesto (TII_Clave, TII_Descripcion, TII_Porcentaje) VALUES (1, 'IVA', 16)"));
    gCnn.execute(QStringLiteral("UPDATE GEN_Producto SET TII_Clave = 1"));
    gCnn.execute(QStringLiteral("UPDATE GEN_Proveedor SET PRO_Nombre = 'PROVEEDOR DE MEDICION', PRO_Descuento1 = 10, "
                                "PRO_Descuento2 = 5 WHERE PRO_Clave = 1"));
    gCnn.CommitTrans();
    QRandomGenerator azar(2025);
    std::vector<int> catalogo(static_cast<size_t>(bench::existencias::kProductos));
    std::iota(catalogo.begin(), catalogo.end(), 1);
    for (int r = 0; r <= kRecibos; ++r) {
        const int lineas = 20 + int(azar.bounded(kMaxLineas - 20 + 1));
        std::shuffle(catalogo.begin(), catalogo.end(), std::mt19937(azar.generate()));
        Recibo recibo;
        recibo.productos.assign(catalogo.begin(), catalogo.begin() + lineas);
        recibo.folio = recibe(700000 + r, recibo.productos);
        if (r > 0) c.lineas += lineas;
        c.recibos.push_back(std::move(recibo));
    }
    gCnn.close();
    bench::analiza(c.info);
    return hechas[llave] = c;
}

// How a posting is measured: alone (one receipt after another, as a job posts), or as a
// workstation posts (the event loop runs between receipts, outside their time).
enum class Forma { Sola, Estacion };

// One run of the receipts' posting: the first receipt posted untimed (the session's statements
// prepared once, as a workstation's are after its first posting), then the timed ones; their
// time, the slowest noted under `nombre`.
template <typename Postea, typename Entre>
double posteaRecibos(const Compania& c, const std::string& nombre, Postea&& postea, Entre&& entre)
{
    postea(c.recibos.front().folio);
    entre();
    double t = 0, peor = 0;
    for (size_t r = 1; r < c.recibos.size(); ++r) {
        const double e = bench::cronometra([&] { postea(c.recibos[r].folio); });
        t += e;
        peor = std::max(peor, e);
        entre();
    }
    bench::anotaPeor(nombre, peor);
    return t;
}

double posteoEntradas(benchmark::State& state, int tamano, bool pg, Forma forma)
{
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    const Compania& c = compania(tamano, pg);
    const std::string nombre = medida(pg                         ? "entrada_pg"
                                      : forma == Forma::Estacion ? "entrada_estacion"
                                                                 : "entrada",
                                      tamano);
    gCnn.close();
    abre(bench::copia(c.info, QStringLiteral("copia")));
    const double t = posteaRecibos(
        c, nombre,
        [&](qint32 folio) {
            if (PosteaEntrada(folio) != Posteo::Posteada) state.SkipWithError("la entrada no se procesó");
        },
        [&] {
            if (forma == Forma::Estacion) bench::pausaDeEstacion();
        });
    gCnn.close();
    return t;
}

// What the floor of a receipt's posting works out, whatever the engine: its lines as read
// (product, quantity, unit cost), each line's subtotal, discounts (10 and 5 %), share of the
// 2,270 of freight and handling and net amount; then over the stock rows read (company and
// warehouse rows, current and of the receipt's period) their new figures, the last three
// purchases shifted by the write, and each line's warehouse current row with its kardex counter.
struct ReciboCrudo {
    struct Linea {
        QByteArray codigo;
        double q, s, dl, f, n;
    };
    std::vector<Linea> lineas;
    std::map<bench::LlaveCruda, bench::FigurasCrudas> filas;
    std::vector<std::pair<const bench::LlaveCruda*, int>> escritas; // row, line
    std::vector<bench::FigurasCrudas> actuales;                     // per line: the warehouse's current row
    const int anio = kFecha.year() * 100, mes = kFecha.year() * 100 + kFecha.month();

    void agrega(QByteArray codigo, double q, double costo)
    {
        const double s = q * costo;
        lineas.push_back({std::move(codigo), q, s, s * 0.145, 0, 0});
    }

    void calcula()
    {
        double subtotal = 0;
        for (const Linea& l : lineas)
            subtotal += l.s;
        for (Linea& l : lineas) {
            l.f = 2270 * l.s / subtotal;
            l.n = l.s - l.dl + l.f;
        }
        actuales.resize(lineas.size());
        for (size_t i = 0; i < lineas.size(); ++i) {
            const Linea& l = lineas[i];
            for (const auto& [periodo, almacen] :
                 {std::pair{999999, 0}, std::pair{anio, 0}, std::pair{999999, 1}, std::pair{mes, 1}}) {
                auto it = filas.try_emplace({l.codigo, periodo, almacen}).first;
                it->second.existencia += l.q;
                it->second.importe += l.n;
                it->second.costo = it->second.existencia != 0 ? it->second.importe / it->second.existencia : l.n / l.q;
                if (periodo == 999999 && almacen == 1) {
                    ++it->second.ultimo;
                    actuales[i] = it->second;
                }
                escritas.push_back({&it->first, int(i)});
            }
        }
    }
};

// The statements' texts both engines share: the stock rows' columns a receipt sets, with the last
// three purchases shifted, and the supplier's purchase totals.
const char* const kExistenciasRecibo =
    "INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
    "EXI_CostoActual, EXI_ImporteActual, EXI_CantidadRecibida, EXI_ImporteOriginal, EXI_Descuentos, "
    "EXI_FletesyGastos, PRO_Clave1, EXI_Folio1, EXI_FechaCompra1, EXI_CantidadCompra1, EXI_ImporteNeto1, "
    "EXI_UltimoMovKardex) ";
const char* const kExistenciasReciboTras =
    " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET EXI_ExistenciaActual = "
    "excluded.EXI_ExistenciaActual, EXI_CostoActual = excluded.EXI_CostoActual, EXI_ImporteActual = "
    "excluded.EXI_ImporteActual, EXI_CantidadRecibida = INV_Existencias.EXI_CantidadRecibida + "
    "excluded.EXI_CantidadRecibida, EXI_ImporteOriginal = INV_Existencias.EXI_ImporteOriginal + "
    "excluded.EXI_ImporteOriginal, EXI_Descuentos = INV_Existencias.EXI_Descuentos + excluded.EXI_Descuentos, "
    "EXI_FletesyGastos = INV_Existencias.EXI_FletesyGastos + excluded.EXI_FletesyGastos, PRO_Clave3 = "
    "INV_Existencias.PRO_Clave2, EXI_Folio3 = INV_Existencias.EXI_Folio2, PRO_Clave2 = INV_Existencias.PRO_Clave1, "
    "EXI_Folio2 = INV_Existencias.EXI_Folio1, PRO_Clave1 = 1, EXI_Folio1 = excluded.EXI_Folio1, EXI_FechaCompra1 = "
    "excluded.EXI_FechaCompra1, EXI_CantidadCompra1 = excluded.EXI_CantidadCompra1, EXI_ImporteNeto1 = "
    "excluded.EXI_ImporteNeto1, EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex";
const char* const kKardexRecibo =
    "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, KAR_Folio, "
    "KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, KAR_Observacion, KAR_Cantidad, KAR_Importe, "
    "KAR_Costo, KAR_Existencia, KAR_VendidoOCompradoA, KAR_FechaProcesada, KAR_FechaMinPosterior) ";
const char* const kAcumuladosRecibo =
    "INSERT INTO INV_AcumComprasProveedor (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso, ACP_CantidadComprada, "
    "ACP_ImporteOriginal, ACP_Descuentos, ACP_FletesyGastos, ACP_FechaUltimaCompra, ACP_FORClave, ACP_FolioCOmpra, "
    "ACP_CantidadUltimaCompra, ACP_ImporteUltimaCompra, ACP_DescuentosUltimaCompra, ACP_FletesyGastosUltimaCompra) ";
const char* const kAcumuladosReciboTras =
    " ON CONFLICT (EMP_Clave, PRD_Codigo, PRO_Clave, ACP_AnoMesProceso) DO UPDATE SET ACP_CantidadComprada = "
    "INV_AcumComprasProveedor.ACP_CantidadComprada + excluded.ACP_CantidadComprada, ACP_ImporteOriginal = "
    "INV_AcumComprasProveedor.ACP_ImporteOriginal + excluded.ACP_ImporteOriginal, ACP_Descuentos = "
    "INV_AcumComprasProveedor.ACP_Descuentos + excluded.ACP_Descuentos, ACP_FletesyGastos = "
    "INV_AcumComprasProveedor.ACP_FletesyGastos + excluded.ACP_FletesyGastos, ACP_FechaUltimaCompra = "
    "excluded.ACP_FechaUltimaCompra, ACP_FolioCOmpra = excluded.ACP_FolioCOmpra, ACP_CantidadUltimaCompra = "
    "excluded.ACP_CantidadUltimaCompra, ACP_ImporteUltimaCompra = excluded.ACP_ImporteUltimaCompra, "
    "ACP_DescuentosUltimaCompra = excluded.ACP_DescuentosUltimaCompra, ACP_FletesyGastosUltimaCompra = "
    "excluded.ACP_FletesyGastosUltimaCompra";
const char* const kMarcaRecibo = "UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'A', CEC_FechaProcesada = ";
const char* const kColumnasLeidasRecibo = "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                          "EXI_ImporteActual, EXI_UltimoMovKardex FROM INV_Existencias";

// The floor by raw sqlite3, a transaction per receipt, doing what the stored result needs and no
// more: the receipt's mark, its lines read (as the posting must), its products' stock rows read
// in one statement, their figures worked out in memory (ReciboCrudo), then each table written in
// statements of sixteen rows: the stock rows and their mirrors made or set, the least date of the
// products' earlier lines moved, the kardex lines numbered from the counters read, and the
// supplier's purchase totals of the month and of all time. Its statements are prepared once.
class PosteoReciboCrudo {
public:
    explicit PosteoReciboCrudo(sqlite3* db)
        : db_(db), existencias_(db, std::string(kExistenciasRecibo) + "VALUES ",
                                "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)", kExistenciasReciboTras),
          espejos_(db), kardex_(db, std::string(kKardexRecibo) + "VALUES ",
                                "(1, ?, 1, ?, ?, 1, ?, 1, 1, ?, 0, 1, 'Entrada por Compra', ?, ?, ?, ?, "
                                "'PROVEEDOR DE MEDICION', ?, ?)",
                                ""),
          acumulados_(db, std::string(kAcumuladosRecibo) + "VALUES ", "(1, ?, 1, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
                      kAcumuladosReciboTras)
    {
        std::string marcas;
        for (int i = 0; i < kMaxLineas; ++i)
            marcas += (i ? ", ?" : "?") + std::to_string(i + 5);
        const std::string columnas =
            std::string(kColumnasLeidasRecibo) + " WHERE EMP_Clave = 1 AND PRD_Codigo IN (" + marcas + ") AND ";
        // ?1 year, ?2 month, ?5... the products (unused marks left NULL); ?3 and ?4 name nothing.
        lee_ = bench::preparaCrudo(db, (columnas +
                                        "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?3 IS NULL "
                                        "AND ?4 IS NULL UNION ALL " +
                                        columnas + "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = 1")
                                           .c_str());
        posterior_ = bench::preparaCrudo(
            db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND ALM_Clave = 1 AND "
                 "KAR_FechaMinPosterior > ?1 AND ?2 IS NULL AND ?3 IS NULL AND ?4 IS NULL AND PRD_Codigo IN (" +
                 marcas + ")")
                    .c_str());
        const std::string marca = std::string(kMarcaRecibo) +
                                  "?1 WHERE EMP_Clave = 1 AND CEC_ForClave = 1 AND CEC_Folio = ?2 AND CEC_Estatus = ''";
        marca_ = bench::preparaCrudo(db, marca.c_str());
        renglones_ = bench::preparaCrudo(
            db, "SELECT PRD_Codigo, DEC_Cantidad, DEC_CostoUnitario FROM INV_DetalleEntradaCompra WHERE EMP_Clave = 1 "
                "AND CEC_ForClave = 1 AND CEC_Folio = ?1 ORDER BY DEC_Consecutivo");
        for (bench::VariasFilas* v :
             std::initializer_list<bench::VariasFilas*>{&existencias_, &espejos_, &kardex_, &acumulados_})
            v->preparaTodas();
    }
    PosteoReciboCrudo(const PosteoReciboCrudo&) = delete;
    PosteoReciboCrudo& operator=(const PosteoReciboCrudo&) = delete;
    ~PosteoReciboCrudo()
    {
        for (sqlite3_stmt* st : {lee_, posterior_, marca_, renglones_})
            sqlite3_finalize(st);
    }

    // One receipt's rows, committed.
    void postea(qint32 folio)
    {
        bench::ejecutaCrudo(db_, "BEGIN IMMEDIATE");
        texto(marca_, 1, fecha_);
        sqlite3_bind_int(marca_, 2, folio);
        bench::pasoCrudo(marca_);
        if (sqlite3_changes(db_) != 1) throw std::runtime_error("la entrada no estaba por procesar");
        ReciboCrudo r;
        sqlite3_bind_int(renglones_, 1, folio);
        while (sqlite3_step(renglones_) == SQLITE_ROW)
            r.agrega(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(renglones_, 0))),
                     sqlite3_column_double(renglones_, 1), sqlite3_column_double(renglones_, 2));
        sqlite3_reset(renglones_);
        const int cuantas = int(r.lineas.size());
        for (sqlite3_stmt* st : {lee_, posterior_})
            sqlite3_clear_bindings(st);
        sqlite3_bind_int(lee_, 1, r.anio);
        sqlite3_bind_int(lee_, 2, r.mes);
        for (int i = 0; i < cuantas; ++i) {
            texto(lee_, i + 5, r.lineas[size_t(i)].codigo);
            texto(posterior_, i + 5, r.lineas[size_t(i)].codigo);
        }
        bench::leeFilasCrudas(lee_, r.filas);
        r.calcula();
        existencias_.escribe(15, int(r.escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const auto& [llave, n] = r.escritas[size_t(i)];
            const bench::FigurasCrudas& g = r.filas.at(*llave);
            const ReciboCrudo::Linea& l = r.lineas[size_t(n)];
            bench::ligaFilaCruda(st, m, *llave, g);
            bench::ligaReales(st, m + 6, {l.q, l.s, l.dl, l.f});
            sqlite3_bind_int(st, m + 10, folio);
            texto(st, m + 11, fecha_);
            sqlite3_bind_double(st, m + 12, l.q);
            sqlite3_bind_double(st, m + 13, l.n);
            sqlite3_bind_int(st, m + 14, g.ultimo);
        });
        espejos_.escribe(6, int(r.escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const bench::LlaveCruda* llave = r.escritas[size_t(i)].first;
            bench::ligaFilaCruda(st, m, *llave, r.filas.at(*llave));
        });
        texto(posterior_, 1, fecha_);
        bench::pasoCrudo(posterior_);
        kardex_.escribe(11, cuantas, [&](sqlite3_stmt* st, int m, int i) {
            const bench::FigurasCrudas& g = r.actuales[size_t(i)];
            const ReciboCrudo::Linea& l = r.lineas[size_t(i)];
            texto(st, m, l.codigo);
            sqlite3_bind_int(st, m + 1, g.ultimo);
            texto(st, m + 2, fecha_);
            sqlite3_bind_int(st, m + 3, folio);
            sqlite3_bind_int(st, m + 4, i);
            bench::ligaReales(st, m + 5, {l.q, l.n, l.n / l.q, g.existencia});
            texto(st, m + 9, fecha_);
            texto(st, m + 10, fecha_);
        });
        acumulados_.escribe(12, 2 * cuantas, [&](sqlite3_stmt* st, int m, int i) {
            const ReciboCrudo::Linea& l = r.lineas[size_t(i / 2)];
            texto(st, m, l.codigo);
            sqlite3_bind_int(st, m + 1, i % 2 ? 999999 : r.mes);
            bench::ligaReales(st, m + 2, {l.q, l.s, l.dl, l.f});
            texto(st, m + 6, fecha_);
            sqlite3_bind_int(st, m + 7, folio);
            bench::ligaReales(st, m + 8, {l.q, l.s, l.dl, l.f});
        });
        bench::ejecutaCrudo(db_, "COMMIT");
    }

private:
    static void texto(sqlite3_stmt* st, int i, const QByteArray& t)
    {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }

    sqlite3* db_;
    const QByteArray fecha_ = QDateTime(kFecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    bench::VariasFilas existencias_;
    bench::EspejosCrudos espejos_;
    bench::VariasFilas kardex_, acumulados_;
    sqlite3_stmt *lee_ = nullptr, *posterior_ = nullptr, *marca_ = nullptr, *renglones_ = nullptr;
};

double posteoEntradasCrudo(benchmark::State&, int tamano, Forma forma)
{
    const Compania& c = compania(tamano, false);
    gCnn.close();
    sqlite3* db = bench::abreCrudo(bench::copia(c.info, QStringLiteral("copia_cruda")).path);
    double t = 0;
    {
        PosteoReciboCrudo posteo(db);
        t = posteaRecibos(
            c, medida(forma == Forma::Estacion ? "entrada_cruda_estacion" : "entrada_cruda", tamano),
            [&](qint32 folio) { posteo.postea(folio); },
            [&] {
                if (forma == Forma::Estacion) bench::pausaDeEstacion(db);
            });
    }
    sqlite3_close_v2(db);
    return t;
}

// The floor on a server by raw libpq: each receipt in two round trips, the first beginning the
// transaction, marking the receipt, reading its lines and reading and locking its products'
// stock rows (named by the receipt's lines, in the same statement), the second writing every
// table, each in one statement of arrays unnested side by side, and committing.
class PosteoReciboCrudoPG {
public:
    explicit PosteoReciboCrudoPG(bench::CrudoPG& pg) : pg_(pg)
    {
        pg.prepara("begin", "BEGIN");
        pg.prepara("commit", "COMMIT");
        pg.prepara("marca", std::string(kMarcaRecibo) +
                                "$1 WHERE EMP_Clave = 1 AND CEC_ForClave = 1 AND CEC_Folio = $2 AND CEC_Estatus = '' "
                                "RETURNING CEC_Folio");
        pg.prepara("renglones", "SELECT PRD_Codigo, DEC_Cantidad, DEC_CostoUnitario FROM INV_DetalleEntradaCompra "
                                "WHERE EMP_Clave = 1 AND CEC_ForClave = 1 AND CEC_Folio = $1 ORDER BY DEC_Consecutivo");
        pg.prepara("lee", "SELECT E.PRD_Codigo, E.EXI_AAAAMMProceso, E.ALM_Clave, E.EXI_ExistenciaActual, "
                          "E.EXI_ImporteActual, E.EXI_UltimoMovKardex FROM INV_Existencias E INNER JOIN (SELECT "
                          "D.PRD_Codigo AS c, k.p, k.a FROM INV_DetalleEntradaCompra D CROSS JOIN " +
                              bench::PosteoCrudoPG::llavesDeFila("$2::int", "$3::int", "1") +
                              " WHERE D.EMP_Clave = 1 AND D.CEC_ForClave = 1 AND D.CEC_Folio = $1) AS L" +
                              bench::PosteoCrudoPG::porLlave());
        pg.prepara("existencias", std::string(kExistenciasRecibo) +
                                      "SELECT 1, c, p, a, e, co, i, q, s, d, f, 1, $12::int, $13::timestamp, q, n, u "
                                      "FROM unnest($1::text[], $2::int[], $3::int[], $4::numeric[], $5::numeric[], "
                                      "$6::numeric[], $7::numeric[], $8::numeric[], $9::numeric[], $10::numeric[], "
                                      "$11::numeric[], $14::int[]) AS t(c, p, a, e, co, i, q, s, d, f, n, u)" +
                                      kExistenciasReciboTras);
        pg.prepara("espejos", bench::PosteoCrudoPG::kEspejos);
        pg.prepara("posterior", "UPDATE INV_Kardex SET KAR_FechaMinPosterior = $1 WHERE EMP_Clave = 1 AND ALM_Clave = "
                                "1 AND KAR_FechaMinPosterior > $1 AND PRD_Codigo = ANY($2::text[])");
        pg.prepara("kardex",
                   std::string(kKardexRecibo) +
                       "SELECT 1, c, 1, k, $2::timestamp, 1, $3::int, 1, 1, r, 0, 1, 'Entrada por Compra', q, "
                       "n, co, e, 'PROVEEDOR DE MEDICION', $2::timestamp, $2::timestamp FROM "
                       "unnest($1::text[], $4::int[], $5::int[], $6::numeric[], $7::numeric[], "
                       "$8::numeric[], $9::numeric[]) AS t(c, k, r, q, n, co, e)");
        pg.prepara("acumulados", std::string(kAcumuladosRecibo) +
                                     "SELECT 1, c, 1, m, q, s, d, f, $6::timestamp, 1, $7::int, q, s, d, f FROM "
                                     "unnest($1::text[], $8::int[], $2::numeric[], $3::numeric[], $4::numeric[], "
                                     "$5::numeric[]) AS t(c, m, q, s, d, f)" +
                                     kAcumuladosReciboTras);
    }

    void postea(qint32 folio)
    {
        using bench::CrudoPG;
        ReciboCrudo r;
        const std::string f = std::to_string(folio);
        const auto leidas = pg_.ida({{"begin", {}},
                                     {"marca", {fecha_, f}},
                                     {"renglones", {f}},
                                     {"lee", {f, std::to_string(r.anio), std::to_string(r.mes)}}});
        if (PQntuples(leidas.at(0).get()) != 1) throw std::runtime_error("la entrada no estaba por procesar");
        const PGresult* renglones = leidas.at(1).get();
        for (int i = 0; i < PQntuples(renglones); ++i)
            r.agrega(QByteArray(PQgetvalue(renglones, i, 0)), std::atof(PQgetvalue(renglones, i, 1)),
                     std::atof(PQgetvalue(renglones, i, 2)));
        const PGresult* filas = leidas.at(2).get();
        for (int i = 0; i < PQntuples(filas); ++i) {
            bench::FigurasCrudas& g = r.filas[{QByteArray(PQgetvalue(filas, i, 0)), std::atoi(PQgetvalue(filas, i, 1)),
                                               std::atoi(PQgetvalue(filas, i, 2))}];
            g.existencia = std::atof(PQgetvalue(filas, i, 3));
            g.importe = std::atof(PQgetvalue(filas, i, 4));
            g.ultimo = std::atoi(PQgetvalue(filas, i, 5));
        }
        r.calcula();
        const auto tal = [](const std::string& t) { return t; };
        const auto lista = [&](const std::vector<std::string>& v) { return CrudoPG::arreglo(v, tal); };
        std::vector<std::string> c, p, a, e, co, i, q, s, d, fl, n, u;
        for (const auto& [llave, linea] : r.escritas) {
            const bench::FigurasCrudas& g = r.filas.at(*llave);
            const ReciboCrudo::Linea& l = r.lineas[size_t(linea)];
            c.push_back(std::get<0>(*llave).toStdString());
            p.push_back(std::to_string(std::get<1>(*llave)));
            a.push_back(std::to_string(std::get<2>(*llave)));
            for (auto [v, x] :
                 {std::pair{&e, g.existencia}, std::pair{&co, g.costo}, std::pair{&i, g.importe}, std::pair{&q, l.q},
                  std::pair{&s, l.s}, std::pair{&d, l.dl}, std::pair{&fl, l.f}, std::pair{&n, l.n}})
                v->push_back(CrudoPG::numero(x));
            u.push_back(std::to_string(g.ultimo));
        }
        std::vector<std::string> kc, kk, kr, kq, kn, kco, ke, ac, am, aq, as, ad, af;
        for (size_t x = 0; x < r.lineas.size(); ++x) {
            const ReciboCrudo::Linea& l = r.lineas[x];
            const bench::FigurasCrudas& g = r.actuales[x];
            kc.push_back(l.codigo.toStdString());
            kk.push_back(std::to_string(g.ultimo));
            kr.push_back(std::to_string(x));
            kq.push_back(CrudoPG::numero(l.q));
            kn.push_back(CrudoPG::numero(l.n));
            kco.push_back(CrudoPG::numero(l.n / l.q));
            ke.push_back(CrudoPG::numero(g.existencia));
            for (int periodo : {r.mes, 999999}) {
                ac.push_back(l.codigo.toStdString());
                am.push_back(std::to_string(periodo));
                aq.push_back(CrudoPG::numero(l.q));
                as.push_back(CrudoPG::numero(l.s));
                ad.push_back(CrudoPG::numero(l.dl));
                af.push_back(CrudoPG::numero(l.f));
            }
        }
        std::vector<std::string> espejos[6] = {c, p, a, e, co, i};
        pg_.ida({{"existencias",
                  {lista(c), lista(p), lista(a), lista(e), lista(co), lista(i), lista(q), lista(s), lista(d), lista(fl),
                   lista(n), f, fecha_, lista(u)}},
                 {"espejos",
                  {lista(espejos[0]), lista(espejos[1]), lista(espejos[2]), lista(espejos[3]), lista(espejos[4]),
                   lista(espejos[5])}},
                 {"posterior", {fecha_, lista(kc)}},
                 {"kardex", {lista(kc), fecha_, f, lista(kk), lista(kr), lista(kq), lista(kn), lista(kco), lista(ke)}},
                 {"acumulados", {lista(ac), lista(aq), lista(as), lista(ad), lista(af), fecha_, f, lista(am)}},
                 {"commit", {}}});
    }

private:
    bench::CrudoPG& pg_;
    const std::string fecha_ =
        QDateTime(kFecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toStdString();
};

double posteoEntradasCrudoPG(benchmark::State&, int tamano)
{
    const Compania& c = compania(tamano, true);
    gCnn.close();
    bench::CrudoPG pg(bench::copia(c.info, QStringLiteral("copia_cruda")));
    PosteoReciboCrudoPG posteo(pg);
    return posteaRecibos(
        c, medida("entrada_cruda_pg", tamano), [&](qint32 folio) { posteo.postea(folio); }, [] {});
}

} // namespace

int main(int argc, char** argv)
{
    // A failure (a database that cannot be made or read) is reported and ends the run with an error.
    try {
        FijaZonaHoraria();
        QCoreApplication app(argc, argv);
        registerCoreProcedures();
        registerInventoryProcedures();
        benchmark::Initialize(&argc, argv);
        const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
        std::vector<bench::Medida> medidas;
        for (int tamano : tamanos()) {
            const auto m = [tamano](const char* lado) { return medida(lado, tamano); };
            medidas.push_back({m("entrada"), [tamano](benchmark::State& s) {
                                   return posteoEntradas(s, tamano, false, Forma::Sola);
                               }});
            medidas.push_back({m("entrada_cruda"),
                               [tamano](benchmark::State& s) { return posteoEntradasCrudo(s, tamano, Forma::Sola); }});
            medidas.push_back({m("entrada_estacion"), [tamano](benchmark::State& s) {
                                   return posteoEntradas(s, tamano, false, Forma::Estacion);
                               }});
            medidas.push_back({m("entrada_cruda_estacion"), [tamano](benchmark::State& s) {
                                   return posteoEntradasCrudo(s, tamano, Forma::Estacion);
                               }});
            if (pg) {
                medidas.push_back({m("entrada_pg"), [tamano](benchmark::State& s) {
                                       return posteoEntradas(s, tamano, true, Forma::Sola);
                                   }});
                medidas.push_back({m("entrada_cruda_pg"),
                                   [tamano](benchmark::State& s) { return posteoEntradasCrudoPG(s, tamano); }});
            }
        }
        bench::enRondas(kRondas, medidas);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        for (int tamano : tamanos()) {
            const std::string de = ", " + std::to_string(tamano) + "-line company";
            const auto m = [tamano](const char* lado) { return medida(lado, tamano); };
            const double lineas = compania(tamano, false).lineas;
            bench::sobrePiso(m("entrada").c_str(), m("entrada_cruda").c_str(),
                             ("posting 20 receipts one at a time, alone / raw sqlite3" + de).c_str(), 1.2, lineas);
            bench::sobrePiso(m("entrada_estacion").c_str(), m("entrada_cruda_estacion").c_str(),
                             ("posting 20 receipts one at a time as a workstation does, its log copied between "
                              "receipts / raw sqlite3 alike" +
                              de)
                                 .c_str(),
                             1.2, lineas);
            bench::sobrePiso(m("entrada_pg").c_str(), m("entrada_cruda_pg").c_str(),
                             ("posting 20 receipts one at a time, PostgreSQL / raw libpq" + de).c_str(), 1.2, lineas);
            bench::razon(m("entrada_pg").c_str(), m("entrada").c_str(),
                         ("posting 20 receipts one at a time, PostgreSQL / SQLite" + de).c_str(), 1.0, lineas);
        }
        gCnn.close();
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "entradas: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "entradas: unexpected failure\n");
        return 1;
    }
}
