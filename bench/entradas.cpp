// Posting purchase receipts as the receipt window posts them, on the stock benchmarks' generated
// companies of 100,000 and (TALVERO_BENCH_LINEAS=1000000) 1,000,000 processed lines: a run posts
// 20 receipts of a clerk's size (20 to 200 lines of the catalog's products, the supplier's two
// discounts, freight and handling shared over the lines), each a different one and each committed
// alone, after a first receipt posted untimed on the same connection (the session's statements
// prepared once, as a workstation's are after its first posting). Against it, raw sqlite3 doing
// for the same receipts the least that stores the same result, a transaction per receipt too
// (goal: at most 1.2x raw on each size); on a server (TALVERO_BENCH_PG=host:port) the same
// receipts (goal: no slower than SQLite); and the same posting with SQLite's write-ahead log
// checkpointed every 10,000 pages (TALVERO_BENCH_PUNTO sets another), and with no automatic
// checkpoint but one made after each receipt, outside its time (as a workstation could between a
// clerk's receipts), each worth keeping for the program only if at least 15 % faster with no
// receipt slower at its worst. Each run works on a fresh copy of a
// company made once per size and engine; every measure runs in three rounds alternating inside
// the program, each goal judged by the medians of its rounds, each posting's line with its lines
// a second and its slowest receipt. CI builds this program but does not run it.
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
#include "medicion.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::producto;
using talvero::bench::segundos;
using talvero::bench::tiempos;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRecibos = 20;    // the receipts a run times, after its first
constexpr int kMaxLineas = 200; // the most lines a receipt has
constexpr int kRondas = 3;
const QDate kFecha(2025, 3, 10);
const int kPaginasPuntoDeControl = bench::paginasPuntoDeControl();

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

// range(0): 1 on PostgreSQL; range(1): the company's lines; range(2): the pages of write-ahead
// log at which SQLite checkpoints it, where not the connection's own setting.
void BM_PosteoEntradas(benchmark::State& state)
{
    const bool pg = state.range(0) == 1;
    const int tamano = int(state.range(1)), paginas = int(state.range(2));
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    const Compania& c = compania(tamano, pg);
    const std::string nombre = medida(pg ? "entrada_pg" : bench::conPuntoDeControl("entrada", paginas).c_str(), tamano);
    for (auto _ : state) {
        gCnn.close();
        abre(bench::copia(c.info, QStringLiteral("copia")));
        bench::fijaPuntoDeControl(gCnn, paginas);
        // The session's first posting, untimed.
        if (PosteaEntrada(c.recibos.front().folio) != Posteo::Posteada)
            state.SkipWithError("la entrada previa no se procesó");
        double t = 0, peor = 0, puntos = bench::puntoAparte(gCnn, paginas);
        for (size_t r = 1; r < c.recibos.size(); ++r) {
            const auto t0 = Clock::now();
            if (PosteaEntrada(c.recibos[r].folio) != Posteo::Posteada) state.SkipWithError("la entrada no se procesó");
            const double e = segundos(t0);
            t += e;
            peor = std::max(peor, e);
            puntos += bench::puntoAparte(gCnn, paginas);
        }
        if (paginas == bench::kPuntoAparte) bench::anota("punto_" + nombre, puntos);
        bench::cuentaPosteo(state, nombre, c.lineas, t, peor);
    }
    gCnn.close();
}

// The floor's statements on one copy of the company, prepared once: ?1 year, ?2 month, ?5... the
// products (unused marks left NULL) of the stock rows' read; ?3 and ?4 name nothing.
class PosteoCrudo {
public:
    PosteoCrudo(sqlite3* db, const std::string& marcas)
        : db_(db), lee_(bench::preparaCrudo(db, consultaExistencias(marcas).c_str())),
          posterior_(bench::preparaCrudo(
              db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND ALM_Clave = 1 AND "
                   "KAR_FechaMinPosterior > ?1 AND ?2 IS NULL AND ?3 IS NULL AND ?4 IS NULL AND PRD_Codigo IN (" +
                   marcas + ")")
                      .c_str())),
          marca_(bench::preparaCrudo(
              db, "UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'A', CEC_FechaProcesada = ?1 WHERE "
                  "EMP_Clave = 1 AND CEC_ForClave = 1 AND CEC_Folio = ?2 AND CEC_Estatus = ''")),
          renglones_(bench::preparaCrudo(
              db, "SELECT PRD_Codigo, DEC_Cantidad, DEC_CostoUnitario FROM INV_DetalleEntradaCompra WHERE EMP_Clave = "
                  "1 AND CEC_ForClave = 1 AND CEC_Folio = ?1 ORDER BY DEC_Consecutivo")),
          existencias_(
              db_,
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
              "excluded.EXI_ImporteNeto1, EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex"),
          espejos_(db),
          kardex_(
              db_,
              "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, KAR_ForClave, "
              "KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, KAR_Observacion, "
              "KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_VendidoOCompradoA, KAR_FechaProcesada, "
              "KAR_FechaMinPosterior) VALUES ",
              "(1, ?, 1, ?, ?, 1, ?, 1, 1, ?, 0, 1, 'Entrada por Compra', ?, ?, ?, ?, 'PROVEEDOR DE MEDICION', ?, ?)",
              ""),
          acumulados_(
              db_,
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
              "excluded.ACP_FletesyGastosUltimaCompra"),
          fecha_(QDateTime(kFecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8()),
          anio_(kFecha.year() * 100), mes_(kFecha.year() * 100 + kFecha.month())
    {
        for (bench::VariasFilas* v :
             std::initializer_list<bench::VariasFilas*>{&existencias_, &espejos_, &kardex_, &acumulados_})
            v->preparaTodas();
    }
    PosteoCrudo(const PosteoCrudo&) = delete;
    PosteoCrudo& operator=(const PosteoCrudo&) = delete;
    ~PosteoCrudo()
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
        Figuras f;
        f.lineas = leeLineas(folio);
        sumaFiguras(f);
        escribe(folio, f);
        bench::ejecutaCrudo(db_, "COMMIT");
    }

private:
    // A line: product, quantity, unit cost; then its subtotal, discounts (10 and 5 %), share of the
    // 2,270 of freight and handling, and net amount.
    struct Linea {
        QByteArray codigo;
        double q, s, dl, f, n;
    };
    // A receipt's lines, the stock rows they reach with their new figures, the rows written (row,
    // line) and, per line, the warehouse's current row.
    struct Figuras {
        std::vector<Linea> lineas;
        std::map<bench::LlaveCruda, bench::FigurasCrudas> filas;
        std::vector<std::pair<const bench::LlaveCruda*, int>> escritas;
        std::vector<bench::FigurasCrudas> actuales;
    };

    static std::string consultaExistencias(const std::string& marcas)
    {
        const std::string columnas = "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                     "EXI_ImporteActual, EXI_UltimoMovKardex FROM INV_Existencias WHERE EMP_Clave = 1 "
                                     "AND PRD_Codigo IN (" +
                                     marcas + ") AND ";
        std::string consulta = columnas;
        consulta += "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?3 IS NULL AND ?4 IS NULL UNION ALL ";
        consulta += columnas;
        consulta += "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = 1";
        return consulta;
    }

    static void texto(sqlite3_stmt* st, int i, const QByteArray& t)
    {
        sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
    }

    std::vector<Linea> leeLineas(qint32 folio)
    {
        std::vector<Linea> lineas;
        sqlite3_bind_int(renglones_, 1, folio);
        double subtotal = 0;
        while (sqlite3_step(renglones_) == SQLITE_ROW) {
            const double q = sqlite3_column_double(renglones_, 1), s = q * sqlite3_column_double(renglones_, 2);
            lineas.push_back(
                {QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(renglones_, 0))), q, s, s * 0.145, 0, 0});
            subtotal += s;
        }
        sqlite3_reset(renglones_);
        for (Linea& l : lineas) {
            l.f = 2270 * l.s / subtotal;
            l.n = l.s - l.dl + l.f;
        }
        return lineas;
    }

    // The lines' stock rows read in one statement and their new figures worked out in memory.
    void sumaFiguras(Figuras& f)
    {
        const int cuantas = int(f.lineas.size());
        for (sqlite3_stmt* st : {lee_, posterior_})
            sqlite3_clear_bindings(st);
        sqlite3_bind_int(lee_, 1, anio_);
        sqlite3_bind_int(lee_, 2, mes_);
        for (int i = 0; i < cuantas; ++i) {
            texto(lee_, i + 5, f.lineas[size_t(i)].codigo);
            texto(posterior_, i + 5, f.lineas[size_t(i)].codigo);
        }
        bench::leeFilasCrudas(lee_, f.filas);
        f.actuales.resize(static_cast<size_t>(cuantas));
        for (int i = 0; i < cuantas; ++i) {
            const Linea& l = f.lineas[size_t(i)];
            for (const auto& [periodo, almacen] :
                 {std::pair{999999, 0}, std::pair{anio_, 0}, std::pair{999999, 1}, std::pair{mes_, 1}}) {
                auto it = f.filas.try_emplace({l.codigo, periodo, almacen}).first;
                it->second.existencia += l.q;
                it->second.importe += l.n;
                it->second.costo = it->second.importe / it->second.existencia;
                if (periodo == 999999 && almacen == 1) {
                    ++it->second.ultimo;
                    f.actuales[size_t(i)] = it->second;
                }
                f.escritas.push_back({&it->first, i});
            }
        }
    }

    // Each table written in statements of sixteen rows.
    void escribe(qint32 folio, const Figuras& f)
    {
        existencias_.escribe(15, int(f.escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const auto& [llave, n] = f.escritas[size_t(i)];
            const bench::FigurasCrudas& g = f.filas.at(*llave);
            const Linea& l = f.lineas[size_t(n)];
            bench::ligaFilaCruda(st, m, *llave, g);
            bench::ligaReales(st, m + 6, {l.q, l.s, l.dl, l.f});
            sqlite3_bind_int(st, m + 10, folio);
            texto(st, m + 11, fecha_);
            sqlite3_bind_double(st, m + 12, l.q);
            sqlite3_bind_double(st, m + 13, l.n);
            sqlite3_bind_int(st, m + 14, g.ultimo);
        });
        espejos_.escribe(6, int(f.escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const bench::LlaveCruda* llave = f.escritas[size_t(i)].first;
            bench::ligaFilaCruda(st, m, *llave, f.filas.at(*llave));
        });
        texto(posterior_, 1, fecha_);
        bench::pasoCrudo(posterior_);
        kardex_.escribe(11, int(f.lineas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const bench::FigurasCrudas& g = f.actuales[size_t(i)];
            const Linea& l = f.lineas[size_t(i)];
            texto(st, m, l.codigo);
            sqlite3_bind_int(st, m + 1, g.ultimo);
            texto(st, m + 2, fecha_);
            sqlite3_bind_int(st, m + 3, folio);
            sqlite3_bind_int(st, m + 4, i);
            bench::ligaReales(st, m + 5, {l.q, l.n, l.n / l.q, g.existencia});
            texto(st, m + 9, fecha_);
            texto(st, m + 10, fecha_);
        });
        acumulados_.escribe(12, 2 * int(f.lineas.size()), [&](sqlite3_stmt* st, int m, int i) {
            const Linea& l = f.lineas[size_t(i / 2)];
            texto(st, m, l.codigo);
            sqlite3_bind_int(st, m + 1, i % 2 ? 999999 : mes_);
            bench::ligaReales(st, m + 2, {l.q, l.s, l.dl, l.f});
            texto(st, m + 6, fecha_);
            sqlite3_bind_int(st, m + 7, folio);
            bench::ligaReales(st, m + 8, {l.q, l.s, l.dl, l.f});
        });
    }

    sqlite3* db_;
    sqlite3_stmt* lee_;
    sqlite3_stmt* posterior_;
    sqlite3_stmt* marca_;
    sqlite3_stmt* renglones_;
    bench::VariasFilas existencias_;
    bench::EspejosCrudos espejos_;
    bench::VariasFilas kardex_;
    bench::VariasFilas acumulados_;
    QByteArray fecha_;
    int anio_, mes_;
};

// The floor of the same receipts by raw sqlite3, a transaction per receipt, doing what the stored
// result needs and no more: the receipt's mark, its lines read (as the posting must), its
// products' stock rows read in one statement (company and warehouse rows, current and of its
// period), their new figures worked out in memory, then each table written in statements of
// sixteen rows: the stock rows and their mirrors made or set (the last three purchases shifted,
// the warehouse's current row with its kardex counter), the least date of the products' earlier
// lines moved, the kardex lines numbered from the counters read, and the supplier's purchase
// totals of the month and of all time. The first receipt is posted so untimed, then the others.
void BM_PosteoEntradasCrudo(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    const Compania& c = compania(tamano, false);
    const std::string nombre = medida("entrada_cruda", tamano);
    std::string marcas;
    for (int i = 0; i < kMaxLineas; ++i)
        marcas += (i ? ", ?" : "?") + std::to_string(i + 5);
    for (auto _ : state) {
        gCnn.close();
        sqlite3* db = bench::abreCrudo(bench::copia(c.info, QStringLiteral("copia_cruda")).path);
        {
            PosteoCrudo crudo(db, marcas);
            crudo.postea(c.recibos.front().folio);
            double t = 0, peor = 0;
            for (size_t r = 1; r < c.recibos.size(); ++r) {
                const auto t0 = Clock::now();
                crudo.postea(c.recibos[r].folio);
                const double e = segundos(t0);
                t += e;
                peor = std::max(peor, e);
            }
            bench::cuentaPosteo(state, nombre, c.lineas, t, peor);
        }
        sqlite3_close_v2(db);
    }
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
        const bool conPostgres = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
        for (int tamano : tamanos()) {
            for (int ronda = 0; ronda < kRondas; ++ronda) {
                bench::registraPosteo("PosteoEntradas", BM_PosteoEntradas, 0, tamano);
                bench::registraPosteo("PosteoEntradas/PuntoDeControl", BM_PosteoEntradas, 0, tamano,
                                      kPaginasPuntoDeControl);
                bench::registraPosteo("PosteoEntradas/PuntoDeControlAparte", BM_PosteoEntradas, 0, tamano,
                                      bench::kPuntoAparte);
                bench::registraPosteo("PosteoEntradasCrudo", BM_PosteoEntradasCrudo, 0, tamano);
                if (conPostgres) bench::registraPosteo("PosteoEntradas/PostgreSQL", BM_PosteoEntradas, 1, tamano);
            }
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        for (int tamano : tamanos()) {
            const std::string de = ", " + std::to_string(tamano) + "-line company";
            const double lineas = compania(tamano, false).lineas;
            bench::razonRenglones(medida("entrada", tamano).c_str(), medida("entrada_cruda", tamano).c_str(),
                                  ("posting 20 receipts one at a time / raw sqlite3" + de).c_str(), 1.2, lineas);
            bench::razonRenglones(medida("entrada_pg", tamano).c_str(), medida("entrada", tamano).c_str(),
                                  ("posting 20 receipts one at a time, PostgreSQL / SQLite" + de).c_str(), 1.0, lineas);
            bench::puntosDeControl("entrada", '_' + std::to_string(tamano), kPaginasPuntoDeControl,
                                   ("posting receipts" + de).c_str(), "receipt");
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
