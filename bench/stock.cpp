// The stock record at scale. A generator makes a company of 1,000 products, 5 warehouses and
// 1,000,000 processed document lines of every kind over three years (2% of the documents
// back-dated), its kardex and its stock rows, and one of 100,000 lines alike; the benchmarks then
// measure on copies of them:
//   - posting documents as a window posts them, on both sizes of company: 80 documents of a
//     clerk's size (20 to 200 lines), each a different one and each committed alone, through the
//     posting rule, against raw sqlite3 writing each line's kardex line, adding it to its four
//     stock rows and their mirror and moving the least date of the product's earlier lines, a
//     transaction per document too (goal: at most 1.2x raw on each size; on a server, at most
//     1.0x SQLite); raw sqlite3 inserting only the kardex lines is printed for information;
//     each posting run prints its lines a second and its slowest document; the same posting
//     with SQLite's write-ahead log checkpointed every 10,000 pages runs beside it, to judge
//     that setting (kept if 15 % faster with no document slower at its worst);
//   - the kardex rebuild of every line, against raw sqlite3 reading the document lines it
//     works from and the stored kardex lines, then inserting as many kardex rows (at most 1.5x);
//   - the stock of the 1,000 products at a recent, a middle and an early date (50 ms each),
//     checked equal to the long form of the query;
//   - recalculating a cancelled 20-line document on 100,000 and on 1,000,000 lines, the touched
//     products' history being the same in both (within 1.5x).
// TALVERO_BENCH_LINEAS sets the large size (TALVERO_BENCH_LINEAS=100000 leaves the 1,000,000-line
// company out: its generation takes about two minutes on SQLite and longer on a server),
// TALVERO_BENCH_DIR keeps the generated files between runs (they are made once per size),
// TALVERO_BENCH_PG=host:port runs the same work on a PostgreSQL server as well (database
// talvero_stock_<lines>, made once and analyzed before it serves as the copies' template), and
// TALVERO_BENCH_CACHE=KiB gives every SQLite connection (the layer's and the raw ones) that page
// cache. Without it the raw connections get the page cache the layer gives its own (64 MB): with
// SQLite's default 2 MB both would spend their time writing out and reading back pages of the
// transaction, and the baseline would measure the disk rather than the work.
// The posting, its two raw baselines and the server's posting run in three alternating rounds
// per size, and so do the rebuild, its baseline and the server's rebuild: a busy spell of the
// machine then weighs on every side of a ratio, and each closing ratio is of the measures' medians.
// Every time printed is the work measured alone: making the copy it works on and preparing a raw
// connection's statements stay outside. CI builds this program but does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/sesion/session.h"
#include "inventory/columnas.h"
#include "inventory/existenciafecha.h"
#include "inventory/existencias.h"
#include "inventory/generacionkardex.h"
#include "inventory/globales_recalculo.h"
#include "inventory/posicion.h"
#include "inventory/procedures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <unordered_map>
#include <sqlite3.h>
#include <unistd.h>

#include "catalogos_existencias.h"
#include "medicion.h"

using namespace talvero;
using namespace talvero::Inventario;
using talvero::bench::razon;
using talvero::bench::producto;
using talvero::bench::segundos;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::tiempos;

namespace {

using Clock = std::chrono::steady_clock;

// The products of the main stream; TALVERO_BENCH_PRODUCTOS gives another number of them (a
// company of many products with few lines each, the shape of most).
const int kProductos = [] {
    const int n = qEnvironmentVariableIntValue("TALVERO_BENCH_PRODUCTOS");
    return n > 0 ? n : 1000;
}();
constexpr int kAlmacenes = 5;
constexpr int kLineasPorDocumento = 20;
constexpr int kProductosR = 20;     // the products of the recalculated document
constexpr int kDocumentosR = 40;    // their history: the same in every company size
const QDate kInicio(2022, 1, 1);
constexpr int kDias = 3 * 365;

QString productoR(int p) { return QStringLiteral("R%1").arg(p, 3, 10, QChar(u'0')); }

// One generated document.
struct Documento {
    int tipoDocumento;   // 1 receipt, 2 other movement, 3 requisition, 4 return
    int tipo;            // kardex kind
    int folio;
    QDate fecha;
    int almacen;
    bool actualizaCosto;
    QList<std::tuple<QString, Decimal, Decimal>> lineas; // product, quantity, unit cost
};

// A value from 1 unit of its last decimal up to maximo.
Decimal decimal(QRandomGenerator& azar, int maximo, int decimales)
{
    Decimal::Raw escala = 1;
    for (int i = 0; i < decimales; ++i) escala *= 10;
    return Decimal::fromRaw(Decimal::Raw(1 + azar.bounded(quint32(maximo * escala))) * (Decimal::unit() / escala));
}

Documento documentoAlAzar(QRandomGenerator& azar, int folio, const QDate& fecha, const QStringList& productos)
{
    Documento d;
    const int k = int(azar.bounded(100));
    d.tipoDocumento = k < 30 ? kDocEntradaCompra : k < 60 ? kDocEntradaSalida : k < 95 ? kDocRequisicion : kDocDevRequisicion;
    d.tipo = d.tipoDocumento == kDocEntradaCompra ? kCompra
             : d.tipoDocumento == kDocDevRequisicion ? kEntrada
             : d.tipoDocumento == kDocRequisicion  ? kSalida
                                                    : (azar.bounded(2) ? kEntrada : kSalida);
    d.folio = folio;
    d.fecha = fecha;
    d.almacen = 1 + int(azar.bounded(kAlmacenes));
    d.actualizaCosto = azar.bounded(3) != 0;
    for (int i = 0; i < kLineasPorDocumento; ++i) {
        const QString p = productos.at(int(azar.bounded(productos.size())));
        const Decimal cantidad = azar.bounded(10) == 0 ? decimal(azar, 40, 1) : Decimal(int(1 + azar.bounded(40)));
        d.lineas << std::make_tuple(p, cantidad, decimal(azar, 200, 2));
    }
    return d;
}

// Writes rows in statements of many rows each.
class Escritor {
public:
    Escritor(db::Connection& cnn, QString tabla, QStringList columnas, int filasPorSentencia = 100)
        : cnn_(cnn), tabla_(std::move(tabla)), columnas_(std::move(columnas)), porSentencia_(filasPorSentencia)
    {
    }
    ~Escritor() { vacia(); }
    void fila(const QVariantList& v)
    {
        valores_ << v;
        if (++filas_ == porSentencia_) vacia();
    }
    void vacia()
    {
        if (filas_ == 0) return;
        QStringList marcas;
        for (int i = 0; i < columnas_.size(); ++i) marcas << QStringLiteral("?");
        QStringList filas;
        for (int i = 0; i < filas_; ++i) filas << u'(' + marcas.join(u',') + u')';
        cnn_.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabla_, columnas_.join(u','), filas.join(u',')),
                     valores_);
        valores_.clear();
        filas_ = 0;
    }

private:
    db::Connection& cnn_;
    QString tabla_;
    QStringList columnas_;
    int porSentencia_;
    QVariantList valores_;
    int filas_ = 0;
};

QVariant dec(const Decimal& d) { return QVariant::fromValue(d); }

// The company of `lineas` document lines: documents stored processed, their kardex and their
// stock rows computed as the posting rule computes them, in posting order.
void genera(db::Connection& cnn, int lineas)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    talvero::bench::CatalogosExistencias(cnn, kAlmacenes);
    {
        Escritor e(cnn, QStringLiteral("GEN_Producto"), {QStringLiteral("PRD_Clave"), QStringLiteral("PRD_Codigo"),
                                                          QStringLiteral("PRD_Descripcion")});
        for (int p = 1; p <= kProductos; ++p) e.fila({p, producto(p), QStringLiteral("PRODUCTO %1").arg(p)});
        for (int p = 1; p <= kProductosR; ++p) e.fila({kProductos + p, productoR(p), QStringLiteral("REPROCESO %1").arg(p)});
    }

    // The documents: the main stream in processing order (2% back-dated), and the R products'
    // own documents, the same whatever the size, merged in by date.
    QStringList principales, r;
    for (int p = 1; p <= kProductos; ++p) principales << producto(p);
    for (int p = 1; p <= kProductosR; ++p) r << productoR(p);
    QRandomGenerator azar(20240315), azarR(777);
    QList<Documento> documentosR;
    for (int i = 0; i < kDocumentosR; ++i)
        documentosR << documentoAlAzar(azarR, 900000 + i, kInicio.addDays(i * kDias / kDocumentosR), r);
    const int documentos = lineas / kLineasPorDocumento;
    std::map<std::pair<int, int>, int> contador; // per (document kind, folio): distinct folios
    std::unordered_map<QString, FilaExistencia> filas; // nodes stay put while others are added
    QList<LineaKardex> kardex;
    kardex.reserve(lineas + kDocumentosR * kLineasPorDocumento);
    Escritor cuerpos[4] = {
        {cnn, QStringLiteral("INV_CuerpoEntradaCompra"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("CEC_ForClave"), QStringLiteral("CEC_Folio"), QStringLiteral("CEC_Fecha"),
          QStringLiteral("PRO_Clave"), QStringLiteral("CEC_Estatus"), QStringLiteral("CEC_FechaProcesada")}},
        {cnn, QStringLiteral("INV_CuerpoEntradaSalida"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CES_Folio"), QStringLiteral("CES_Fecha"),
          QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"), QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"),
          QStringLiteral("CES_Estatus"), QStringLiteral("CES_FechaProcesada")}},
        {cnn, QStringLiteral("INV_CuerpoRequisicion"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"), QStringLiteral("CRQ_Fecha"),
          QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"), QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"),
          QStringLiteral("CRQ_Estatus"), QStringLiteral("CRQ_FechaProcesada")}},
        {cnn, QStringLiteral("INV_CuerpoDEVREQUISICION"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"), QStringLiteral("CRQ_Fecha"),
          QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"), QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"),
          QStringLiteral("CRQ_Estatus"), QStringLiteral("CRQ_FechaProcesada"), QStringLiteral("CRQ_FolioREQ")}},
    };
    Escritor detalles[4] = {
        {cnn, QStringLiteral("INV_DetalleEntradaCompra"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("CEC_ForClave"), QStringLiteral("CEC_Folio"), QStringLiteral("CEC_Fecha"),
          QStringLiteral("DEC_Consecutivo"), QStringLiteral("PRD_Codigo"), QStringLiteral("DEC_Cantidad"),
          QStringLiteral("DEC_CostoUnitario"), QStringLiteral("ALM_Clave")}},
        {cnn, QStringLiteral("INV_DetalleEntradaSalida"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CES_Folio"), QStringLiteral("DES_Consecutivo"),
          QStringLiteral("CES_Fecha"), QStringLiteral("PRD_Codigo"), QStringLiteral("DES_Cantidad"), QStringLiteral("DES_Costo"),
          QStringLiteral("DES_Importe")}},
        {cnn, QStringLiteral("INV_DetalleRequisicion"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"), QStringLiteral("DRQ_Consecutivo"),
          QStringLiteral("CRQ_Fecha"), QStringLiteral("ALM_Clave"), QStringLiteral("PRD_Codigo"), QStringLiteral("DRQ_Cantidad"),
          QStringLiteral("DRQ_Costo"), QStringLiteral("DRQ_Importe")}},
        {cnn, QStringLiteral("INV_DetalleDEVREQUISICION"),
         {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"), QStringLiteral("DRQ_Consecutivo"),
          QStringLiteral("CRQ_Fecha"), QStringLiteral("ALM_Clave"), QStringLiteral("PRD_Codigo"), QStringLiteral("DRQ_Cantidad"),
          QStringLiteral("DRQ_Costo"), QStringLiteral("DRQ_Importe")}},
    };
    // A requisition every return names.
    cnn.execute(QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                               "TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus) VALUES (1, 1, 1, '2021-12-31 00:00:00', "
                               "'S', 1, 1, 1, 'B')"));
    const auto posteaEnMemoria = [&](const Documento& d, int orden) {
        const QDateTime procesada = QDateTime(kInicio, QTime(0, 0)).addSecs(qint64(orden) * 60);
        const QDateTime fecha(d.fecha, QTime(0, 0));
        const int i = d.tipoDocumento - 1;
        const bool entrada = d.tipo != kSalida;
        const QString tesTipo = entrada ? QStringLiteral("E") : QStringLiteral("S");
        const int tesClave = entrada ? (d.actualizaCosto ? 1 : 2) : 1;
        switch (d.tipoDocumento) {
        case kDocEntradaCompra: cuerpos[i].fila({1, 1, d.folio, fecha, 1, QStringLiteral("A"), procesada}); break;
        case kDocDevRequisicion:
            cuerpos[i].fila({1, 1, d.folio, fecha, tesTipo, tesClave, 1, d.almacen, QStringLiteral("A"), procesada, 1});
            break;
        default: cuerpos[i].fila({1, 1, d.folio, fecha, tesTipo, tesClave, 1, d.almacen, QStringLiteral("A"), procesada}); break;
        }
        for (int n = 0; n < d.lineas.size(); ++n) {
            const auto& [p, q, c] = d.lineas.at(n);
            const Decimal importe = (q * c).rounded(2);
            if (d.tipoDocumento == kDocEntradaCompra)
                detalles[i].fila({1, 1, d.folio, fecha, n, p, dec(q), dec(c), d.almacen});
            else if (d.tipoDocumento == kDocEntradaSalida)
                detalles[i].fila({1, 1, d.folio, n, fecha, p, dec(q), dec(c), dec(importe)});
            else
                detalles[i].fila({1, 1, d.folio, n, fecha, d.almacen, p, dec(q), dec(c), dec(importe)});
            LineaKardex l;
            l.empresa = 1;
            l.producto = p;
            l.almacen = d.almacen;
            l.fecha = fecha;
            l.forClave = 1;
            l.folio = d.folio;
            l.tipo = d.tipo;
            l.tipoDocumento = d.tipoDocumento;
            l.renglon = n;
            l.tesClave = d.tipoDocumento == kDocEntradaCompra ? 0 : tesClave;
            l.todClave = 1;
            l.observacion = QStringLiteral("GENERADO");
            l.fechaProcesada = procesada;
            l.cantidad = q;
            l.costoUnitario = c;
            l.importe = d.tipoDocumento == kDocEntradaCompra ? Almacenable(q * c) : importe;
            l.actualizaCosto = d.tipo == kCompra || (entrada && d.actualizaCosto);
            const auto fila = [&](int periodo, int almacen) {
                FilaExistencia& f = filas[p + u'|' + QString::number(periodo) + u'|' + QString::number(almacen)];
                f.periodo = periodo;
                f.almacen = almacen;
                return &f;
            };
            if (AplicaLinea({fila(kPeriodoActual, 0), fila(PeriodoAnio(d.fecha), 0), fila(kPeriodoActual, d.almacen),
                             fila(PeriodoMes(d.fecha), d.almacen)},
                            l))
                kardex << l;
        }
    };
    int siguienteR = 0, orden = 0;
    for (int n = 0; n < documentos; ++n) {
        QDate fecha = kInicio.addDays(int(qint64(n) * kDias / documentos));
        while (siguienteR < documentosR.size() && documentosR.at(siguienteR).fecha <= fecha)
            posteaEnMemoria(documentosR.at(siguienteR++), ++orden);
        if (azar.bounded(50) == 0) fecha = fecha.addDays(-int(1 + azar.bounded(90)));
        if (fecha < kInicio) fecha = kInicio;
        posteaEnMemoria(documentoAlAzar(azar, 1000 + n, fecha, principales), ++orden);
    }
    while (siguienteR < documentosR.size()) posteaEnMemoria(documentosR.at(siguienteR++), ++orden);
    for (Escritor& e : cuerpos) e.vacia();
    for (Escritor& e : detalles) e.vacia();

    FijaFechasMinimas(kardex);
    {
        Escritor e(cnn, QStringLiteral("INV_Kardex"), columnas::ColumnasKardex(), 200);
        for (const LineaKardex& l : kardex) e.fila(columnas::ValoresKardex(l));
    }
    kardex.clear();
    {
        QStringList llave{QStringLiteral("EMP_Clave"), QStringLiteral("PRD_Codigo"), QStringLiteral("EXI_AAAAMMProceso"),
                          QStringLiteral("ALM_Clave")};
        QStringList todas = llave, espejo = llave;
        for (int c : columnas::Todas()) todas << columnas::Nombre(c);
        for (int c : columnas::Espejo()) espejo << columnas::Nombre(c);
        Escritor e(cnn, QStringLiteral("INV_Existencias"), todas, 20);
        Escritor g(cnn, QStringLiteral("INV_ExiGlobal"), espejo, 100);
        for (const auto& [llave, fila] : filas) {
            const QString producto = llave.section(u'|', 0, 0);
            e.fila(columnas::ValoresFila(1, producto, fila, columnas::Todas()));
            g.fila(columnas::ValoresFila(1, producto, fila, columnas::Espejo()));
        }
    }
    cnn.CommitTrans();
}

// The generated company of a size: an SQLite file made once, or a PostgreSQL database.
db::ConnectionInfo empresa(int lineas, bool postgres)
{
    const QByteArray que = QStringLiteral("de %1 renglones, %2 productos").arg(lineas).arg(kProductos).toUtf8();
    const QString nombre = kProductos == 1000 ? QStringLiteral("talvero_stock_%1").arg(lineas)
                                              : QStringLiteral("talvero_stock_%1_%2p").arg(lineas).arg(kProductos);
    return bench::empresaGenerada(nombre, postgres, que.constData(),
                                  [lineas](db::Connection& cnn) { genera(cnn, lineas); });
}

// A fresh copy of a generated company; the session's connection to any company is closed first,
// so the file holds all of it, or the server lets it serve as a template.
db::ConnectionInfo copia(const db::ConnectionInfo& origen, const QString& nombre)
{
    gCnn.close();
    return bench::copia(origen, nombre);
}

void abre(const db::ConnectionInfo& info)
{
    gCnn.close();
    gCnn.open(info);
    if (info.engine == db::Engine::SQLite && qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE") > 0)
        gCnn.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(qEnvironmentVariableIntValue("TALVERO_BENCH_CACHE")));
    gEmpClave = 1;
    gFechaProceso = noDate();
}

int lineasGrandes() { return qEnvironmentVariableIsSet("TALVERO_BENCH_LINEAS") ? qEnvironmentVariableIntValue("TALVERO_BENCH_LINEAS") : 1000000; }
bool postgres(const benchmark::State& state) { return state.range(0) == 1; }

// The companies the posting is measured on: the 100,000-line one and the large one.
std::vector<int> tamanosDePosteo()
{
    std::vector<int> tamanos{100000};
    if (lineasGrandes() != 100000) tamanos.push_back(lineasGrandes());
    return tamanos;
}

// ---- Posting ----------------------------------------------------------------------------------------

constexpr int kRondas = 3;          // rounds of the posting's and of the rebuild's measures
constexpr int kDocumentosPosteo = 80; // documents a run posts, each committed alone
// The larger automatic checkpoint of SQLite's write-ahead log measured beside the connection's
// own (TALVERO_BENCH_PUNTO=pages sets another).
const int kPaginasPuntoDeControl = [] {
    const int n = qEnvironmentVariableIntValue("TALVERO_BENCH_PUNTO");
    return n > 0 ? n : 10000;
}();

// The documents a run posts: each of a clerk's size (20 to 200 lines), each a different one
// (its own folio, warehouse, kind and products), committed one by one as a window commits them.
QList<Documento> documentosDePosteo()
{
    QRandomGenerator azar(99);
    QStringList productos;
    for (int p = 1; p <= kProductos; ++p) productos << producto(p);
    QList<Documento> docs;
    for (int n = 0; n < kDocumentosPosteo; ++n) {
        Documento d;
        d.tipoDocumento = kDocEntradaSalida;
        d.tipo = azar.bounded(2) ? kEntrada : kSalida;
        d.folio = 800000 + n;
        d.fecha = QDate(2025, 1, 2).addDays(n / 8);
        d.almacen = 1 + int(azar.bounded(kAlmacenes));
        d.actualizaCosto = true;
        const int lineas = 20 + int(azar.bounded(181));
        for (int i = 0; i < lineas; ++i)
            d.lineas << std::make_tuple(productos.at(int(azar.bounded(productos.size()))), Decimal(int(1 + azar.bounded(20))),
                                        decimal(azar, 100, 2));
        docs << d;
    }
    return docs;
}

int lineasDe(const QList<Documento>& docs)
{
    int n = 0;
    for (const Documento& d : docs) n += int(d.lineas.size());
    return n;
}

// The name a measure's runs are noted under: its side and the company's size.
std::string medida(const char* lado, int lineas) { return std::string(lado) + '_' + std::to_string(lineas); }

// What a posting run reports beside its time: its lines a second and its slowest document (the
// slowest of every round kept too, by the measure's name).
void cuenta(benchmark::State& state, const std::string& nombre, int lineas, double t, double peor)
{
    double& todas = tiempos()["peor_" + nombre];
    todas = std::max(todas, peor);
    state.SetIterationTime(t);
    state.counters["renglones/s"] = double(lineas) / t;
    state.counters["peor_doc_ms"] = peor * 1000;
}

void BM_Posteo(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    // range(2): the pages of write-ahead log at which SQLite checkpoints it, where not the
    // connection's own setting.
    const int paginas = int(state.range(2));
    const std::string nombre = medida(postgres(state) ? "posteo_pg" : paginas ? "posteo_wal" : "posteo", tamano);
    const db::ConnectionInfo base = empresa(tamano, postgres(state));
    const QList<Documento> docs = documentosDePosteo();
    for (auto _ : state) {
        abre(copia(base, QStringLiteral("posteo")));
        if (paginas) gCnn.execute(QStringLiteral("PRAGMA wal_autocheckpoint = %1").arg(paginas));
        double t = 0, peor = 0;
        int lineas = 0;
        for (const Documento& d : docs) {
            const auto t0 = Clock::now();
            gCnn.BeginTrans();
            DocumentoExistencias doc;
            doc.empresa = 1;
            doc.tipoDocumento = d.tipoDocumento;
            doc.tipo = d.tipo;
            doc.forClave = 1;
            doc.folio = d.folio;
            doc.fecha = d.fecha;
            doc.almacen = d.almacen;
            doc.actualizaCosto = d.actualizaCosto;
            doc.tesClave = 1;
            doc.todClave = 1;
            doc.observacion = QStringLiteral("POSTEO");
            doc.fechaProcesada = QDateTime(d.fecha, QTime(10, 0));
            QList<RenglonExistencias> renglones;
            for (int n = 0; n < d.lineas.size(); ++n) {
                RenglonExistencias r;
                std::tie(r.producto, r.cantidad, r.costo) = d.lineas.at(n);
                r.importe = (r.cantidad * r.costo).rounded(2);
                r.renglon = n;
                renglones << r;
            }
            AfectaExistenciasRenglon(gCnn, doc, renglones);
            gCnn.CommitTrans();
            const double e = segundos(t0);
            t += e;
            peor = std::max(peor, e);
            lineas += int(renglones.size());
        }
        bench::anota(nombre, t);
        cuenta(state, nombre, lineas, t, peor);
    }
}

// The floor of a posting's writes by raw sqlite3, a transaction per document as the posting has,
// doing what the stored result needs and no more: the document's stock rows read in one statement
// (its products' company and warehouse rows, current and of the document's period), their new
// figures worked out in memory, then each table written in multi-row statements of up to
// sixteen rows: the stock rows and their mirrors made or set (the warehouse's current row
// with its kardex counter), the least date of the products' earlier lines in the warehouse moved
// where it lies after the document's, and the kardex lines, numbered from the counters read.
constexpr int kMaxProductos = 200; // the most lines a posted document has

void BM_PosteoCrudo(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    const std::string nombre = medida("posteo_crudo", tamano);
    const db::ConnectionInfo base = empresa(tamano, false);
    const QList<Documento> docs = documentosDePosteo();
    std::string marcas;
    for (int i = 0; i < kMaxProductos; ++i) marcas += (i ? ", ?" : "?") + std::to_string(i + 5);
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("posteo_crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        // ?1 year, ?2 month, ?3 warehouse, ?5... the products (unused marks left NULL).
        const std::string columnas = "SELECT PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
                                     "EXI_ImporteActual, EXI_UltimoMovKardex, EXI_CantidadEntrada, "
                                     "EXI_ImporteEntrada FROM INV_Existencias WHERE EMP_Clave = 1 AND PRD_Codigo IN (" +
                                     marcas + ") AND ";
        sqlite3_stmt* const lee = bench::preparaCrudo(
            db, (columnas + "EXI_AAAAMMProceso IN (999999, ?1) AND ALM_Clave = 0 AND ?4 IS NULL UNION ALL " + columnas +
                 "EXI_AAAAMMProceso IN (999999, ?2) AND ALM_Clave = ?3")
                    .c_str());
        sqlite3_stmt* const posterior = bench::preparaCrudo(
            db, ("UPDATE INV_Kardex SET KAR_FechaMinPosterior = ?1 WHERE EMP_Clave = 1 AND ALM_Clave = ?2 AND "
                 "KAR_FechaMinPosterior > ?1 AND ?3 IS NULL AND ?4 IS NULL AND PRD_Codigo IN (" + marcas + ")")
                    .c_str());
        bench::VariasFilas existencias(
            db,
            "INSERT INTO INV_Existencias (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave, EXI_ExistenciaActual, "
            "EXI_CostoActual, EXI_ImporteActual, EXI_CantidadEntrada, EXI_ImporteEntrada, ENS_FechaEntrada, "
            "ENS_FolioEntrada, EXI_UltimoMovKardex) VALUES ",
            "(1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            " ON CONFLICT (EMP_Clave, PRD_Codigo, EXI_AAAAMMProceso, ALM_Clave) DO UPDATE SET EXI_ExistenciaActual = "
            "excluded.EXI_ExistenciaActual, EXI_CostoActual = excluded.EXI_CostoActual, EXI_ImporteActual = "
            "excluded.EXI_ImporteActual, EXI_CantidadEntrada = excluded.EXI_CantidadEntrada, EXI_ImporteEntrada = "
            "excluded.EXI_ImporteEntrada, ENS_FechaEntrada = excluded.ENS_FechaEntrada, ENS_FolioEntrada = "
            "excluded.ENS_FolioEntrada, EXI_UltimoMovKardex = excluded.EXI_UltimoMovKardex");
        bench::EspejosCrudos espejos(db);
        bench::VariasFilas kardex(db,
                           "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, "
                           "KAR_ForClave, KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, "
                           "KAR_Observacion, KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_FechaProcesada, "
                           "KAR_CostoUnitario, KAR_ActualizaCosto, KAR_FechaMinPosterior) VALUES ",
                           "(1, ?, ?, ?, ?, 1, ?, ?, 2, ?, 1, 1, 'POSTEO', ?, ?, ?, ?, ?, ?, 1, ?)", "");
        // Preparing the statements is the session's cost, not a document's: outside the time.
        for (bench::VariasFilas* v : std::initializer_list<bench::VariasFilas*>{&existencias, &espejos, &kardex})
            v->preparaTodas();
        const auto texto = [](sqlite3_stmt* st, int i, const QByteArray& t) {
            sqlite3_bind_text(st, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        };
        double t = 0, peor = 0;
        int lineas = 0;
        for (const Documento& d : docs) {
            const auto t1 = Clock::now();
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            const QByteArray fecha = QDateTime(d.fecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            const QByteArray procesada = QDateTime(d.fecha, QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            const int anio = PeriodoAnio(d.fecha), mes = PeriodoMes(d.fecha);
            // The document's products, once each.
            std::map<QByteArray, int> productos;
            for (const auto& [p, q, c] : d.lineas) productos.try_emplace(p.toUtf8(), int(productos.size()));
            QList<QByteArray> codigos(qsizetype(productos.size()));
            for (const auto& [codigo, i] : productos) codigos[i] = codigo;
            for (sqlite3_stmt* st : {lee, posterior}) sqlite3_clear_bindings(st);
            sqlite3_bind_int(lee, 1, anio);
            sqlite3_bind_int(lee, 2, mes);
            sqlite3_bind_int(lee, 3, d.almacen);
            for (int i = 0; i < codigos.size(); ++i) {
                texto(lee, i + 5, codigos.at(i));
                texto(posterior, i + 5, codigos.at(i));
            }
            // Its four rows a product: read where they are, made where not.
            std::map<bench::LlaveCruda, bench::FigurasCrudas> filas;
            bench::leeFilasCrudas(lee, filas);
            struct Linea {
                const QByteArray* codigo;
                int consecutivo, renglon;
                double cantidad, importe, costo, existencia;
            };
            std::vector<Linea> nuevas;
            nuevas.reserve(size_t(d.lineas.size()));
            for (int n = 0; n < d.lineas.size(); ++n) {
                const auto& [p, q, c] = d.lineas.at(n);
                const QByteArray& codigo = codigos.at(productos.at(p.toUtf8()));
                const double cantidad = q.toDouble(), costo = c.toDouble(), importe = cantidad * costo;
                for (const auto& [periodo, almacen] : {std::pair{kPeriodoActual, 0}, std::pair{anio, 0},
                                                       std::pair{kPeriodoActual, d.almacen}, std::pair{mes, d.almacen}}) {
                    bench::FigurasCrudas& f = filas[{codigo, periodo, almacen}];
                    f.existencia += cantidad;
                    f.importe += importe;
                    f.cantidadEntrada += cantidad;
                    f.importeEntrada += importe;
                    f.costo = costo;
                }
                bench::FigurasCrudas& actual = filas[{codigo, kPeriodoActual, d.almacen}];
                nuevas.push_back({&codigo, ++actual.ultimo, n, cantidad, importe, costo, actual.existencia});
            }
            std::vector<std::pair<const bench::LlaveCruda*, const bench::FigurasCrudas*>> escritas;
            for (const auto& [llave, f] : filas) escritas.push_back({&llave, &f});
            const auto ligaFila = [&](sqlite3_stmt* st, int m, int i) {
                const auto& [llave, f] = escritas[size_t(i)];
                bench::ligaFilaCruda(st, m, *llave, *f);
                return f;
            };
            existencias.escribe(11, int(escritas.size()), [&](sqlite3_stmt* st, int m, int i) {
                const bench::FigurasCrudas* f = ligaFila(st, m, i);
                sqlite3_bind_double(st, m + 6, f->cantidadEntrada);
                sqlite3_bind_double(st, m + 7, f->importeEntrada);
                texto(st, m + 8, fecha);
                sqlite3_bind_int(st, m + 9, d.folio);
                sqlite3_bind_int(st, m + 10, f->ultimo);
            });
            espejos.escribe(6, int(escritas.size()), ligaFila);
            texto(posterior, 1, fecha);
            sqlite3_bind_int(posterior, 2, d.almacen);
            bench::pasoCrudo(posterior);
            kardex.escribe(14, int(nuevas.size()), [&](sqlite3_stmt* st, int m, int i) {
                const Linea& l = nuevas[size_t(i)];
                texto(st, m, *l.codigo);
                sqlite3_bind_int(st, m + 1, d.almacen);
                sqlite3_bind_int(st, m + 2, l.consecutivo);
                texto(st, m + 3, fecha);
                sqlite3_bind_int(st, m + 4, d.folio);
                sqlite3_bind_int(st, m + 5, d.tipo);
                sqlite3_bind_int(st, m + 6, l.renglon);
                sqlite3_bind_double(st, m + 7, l.cantidad);
                sqlite3_bind_double(st, m + 8, l.importe);
                sqlite3_bind_double(st, m + 9, l.costo);
                sqlite3_bind_double(st, m + 10, l.existencia);
                texto(st, m + 11, procesada);
                sqlite3_bind_double(st, m + 12, l.costo);
                texto(st, m + 13, fecha);
            });
            bench::ejecutaCrudo(db, "COMMIT");
            const double e = segundos(t1);
            t += e;
            peor = std::max(peor, e);
            lineas += int(d.lineas.size());
        }
        for (sqlite3_stmt* st : {lee, posterior}) sqlite3_finalize(st);
        // Closed once the many-row statements are finalized, as they go out of scope.
        sqlite3_close_v2(db);
        bench::anota(nombre, t);
        cuenta(state, nombre, lineas, t, peor);
    }
}

// The floor of the posting's writes: only its kardex lines, inserted by raw sqlite3 with their
// numbers worked out beforehand (from the warehouses' counters), a commit per document; printed
// for information.
void BM_PosteoSoloKardex(benchmark::State& state)
{
    const int tamano = int(state.range(1));
    const std::string nombre = medida("posteo_kardex", tamano);
    const db::ConnectionInfo base = empresa(tamano, false);
    const QList<Documento> docs = documentosDePosteo();
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("posteo_kardex"));
        sqlite3* db = bench::abreCrudo(info.path);
        std::map<std::pair<std::string, int>, int> ultimo;
        sqlite3_stmt* lee = bench::preparaCrudo(
            db, "SELECT PRD_Codigo, ALM_Clave, EXI_UltimoMovKardex FROM INV_Existencias WHERE EMP_Clave = 1 "
                "AND EXI_AAAAMMProceso = 999999 AND ALM_Clave > 0");
        while (sqlite3_step(lee) == SQLITE_ROW)
            ultimo[{reinterpret_cast<const char*>(sqlite3_column_text(lee, 0)), sqlite3_column_int(lee, 1)}] =
                sqlite3_column_int(lee, 2);
        sqlite3_finalize(lee);
        sqlite3_stmt* const kardex = bench::preparaCrudo(
            db,
            "INSERT INTO INV_Kardex (EMP_Clave, PRD_Codigo, ALM_Clave, KAR_Consecutivo, KAR_Fecha, "
            "KAR_ForClave, KAR_Folio, KAR_Tipo, KAR_TipoDocumento, KAR_Renglon, TES_Clave, TOD_Clave, "
            "KAR_Observacion, KAR_Cantidad, KAR_Importe, KAR_Costo, KAR_Existencia, KAR_VendidoOCompradoA, "
            "KAR_FechaProcesada, KAR_CostoUnitario, KAR_ActualizaCosto, KAR_FechaMinPosterior) VALUES "
            "(1, ?1, ?2, ?3, ?4, 1, ?5, ?6, 2, ?7, 1, 1, 'POSTEO', ?8, ?9, ?10, ?11, '', ?12, ?10, 1, ?4)");
        double t = 0, peor = 0;
        int lineas = 0;
        for (const Documento& d : docs) {
            const auto t1 = Clock::now();
            bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
            const QByteArray fecha = QDateTime(d.fecha, QTime(0, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            const QByteArray procesada = QDateTime(d.fecha, QTime(10, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            for (int n = 0; n < d.lineas.size(); ++n) {
                const auto& [p, q, c] = d.lineas.at(n);
                const QByteArray codigo = p.toUtf8();
                const double cantidad = q.toDouble(), costo = c.toDouble();
                sqlite3_bind_text(kardex, 1, codigo.constData(), int(codigo.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 2, d.almacen);
                sqlite3_bind_int(kardex, 3, ++ultimo[{codigo.toStdString(), d.almacen}]);
                sqlite3_bind_text(kardex, 4, fecha.constData(), int(fecha.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(kardex, 5, d.folio);
                sqlite3_bind_int(kardex, 6, d.tipo);
                sqlite3_bind_int(kardex, 7, n);
                sqlite3_bind_double(kardex, 8, cantidad);
                sqlite3_bind_double(kardex, 9, cantidad * costo);
                sqlite3_bind_double(kardex, 10, costo);
                sqlite3_bind_double(kardex, 11, cantidad);
                sqlite3_bind_text(kardex, 12, procesada.constData(), int(procesada.size()), SQLITE_TRANSIENT);
                bench::pasoCrudo(kardex);
            }
            bench::ejecutaCrudo(db, "COMMIT");
            const double e = segundos(t1);
            t += e;
            peor = std::max(peor, e);
            lineas += int(d.lineas.size());
        }
        sqlite3_finalize(kardex);
        sqlite3_close(db);
        bench::anota(nombre, t);
        cuenta(state, nombre, lineas, t, peor);
    }
}

// ---- The kardex rebuild ----------------------------------------------------------------------------

void BM_GeneracionKardex(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(lineasGrandes(), postgres(state));
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    for (auto _ : state) {
        abre(copia(base, QStringLiteral("generacion")));
        GeneracionKardex g;
        g.fechaInicial = kInicio;
        g.fechaFinal = kInicio.addDays(kDias + 10);
        ui.answer(vbYes);
        const auto t0 = Clock::now();
        if (g.Procesar() != GeneracionKardex::Resultado::Hecho) state.SkipWithError("la regeneración no terminó");
        const double t = segundos(t0);
        bench::anota(postgres(state) ? "generacion_pg" : "generacion", t);
        state.SetIterationTime(t);
    }
}

// The floor of the rebuild, reads included: raw sqlite3 reads every processed document line with
// its header (the rows the rebuild works from) and the stored kardex lines (which it rewrites),
// then inserts as many kardex rows, whole, into an emptied kardex (its indexes in place), in one
// transaction.
void BM_KardexCrudo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(lineasGrandes(), false);
    static const char* const kLineasDocumentos[] = {
        "SELECT C.CEC_Fecha, D.ALM_Clave, D.PRD_Codigo, D.DEC_Cantidad, D.DEC_CostoUnitario FROM "
        "INV_CuerpoEntradaCompra C INNER JOIN INV_DetalleEntradaCompra D ON D.EMP_Clave = C.EMP_Clave AND "
        "D.CEC_ForClave = C.CEC_ForClave AND D.CEC_Folio = C.CEC_Folio WHERE C.EMP_Clave = 1 AND C.CEC_Estatus = 'A'",
        "SELECT C.CES_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DES_Cantidad, D.DES_Costo FROM INV_CuerpoEntradaSalida C "
        "INNER JOIN INV_DetalleEntradaSalida D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CES_Folio = C.CES_Folio WHERE C.EMP_Clave = 1 AND C.CES_Estatus = 'A'",
        "SELECT C.CRQ_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DRQ_Cantidad, D.DRQ_Costo FROM INV_CuerpoRequisicion C "
        "INNER JOIN INV_DetalleRequisicion D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CRQ_Folio = C.CRQ_Folio WHERE C.EMP_Clave = 1 AND C.CRQ_Estatus = 'A'",
        "SELECT C.CRQ_Fecha, C.ALM_Clave, D.PRD_Codigo, D.DRQ_Cantidad, D.DRQ_Costo FROM INV_CuerpoDEVREQUISICION C "
        "INNER JOIN INV_DetalleDEVREQUISICION D ON D.EMP_Clave = C.EMP_Clave AND D.FOR_Clave = C.FOR_Clave AND "
        "D.CRQ_Folio = C.CRQ_Folio WHERE C.EMP_Clave = 1 AND C.CRQ_Estatus = 'A'",
    };
    for (auto _ : state) {
        const db::ConnectionInfo info = copia(base, QStringLiteral("kardex_crudo"));
        sqlite3* db = bench::abreCrudo(info.path);
        // The stored lines kept aside, the kardex emptied: the rows' reading and writing are timed.
        bench::ejecutaCrudo(db, "CREATE TABLE K AS SELECT * FROM INV_Kardex; DELETE FROM INV_Kardex;");
        const auto t0 = Clock::now();
        bench::ejecutaCrudo(db, "BEGIN IMMEDIATE");
        qint64 leidas = 0;
        double suma = 0;
        for (const char* sql : kLineasDocumentos) {
            sqlite3_stmt* st = bench::preparaCrudo(db, sql);
            while (sqlite3_step(st) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(st, 0));
                benchmark::DoNotOptimize(sqlite3_column_text(st, 2));
                suma += sqlite3_column_int(st, 1) + sqlite3_column_double(st, 3) + sqlite3_column_double(st, 4);
                ++leidas;
            }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(suma);
        sqlite3_stmt* lee = bench::preparaCrudo(db, "SELECT * FROM K");
        const int columnas = sqlite3_column_count(lee);
        std::vector<sqlite3_value*> valores;
        while (sqlite3_step(lee) == SQLITE_ROW)
            for (int c = 0; c < columnas; ++c) valores.push_back(sqlite3_value_dup(sqlite3_column_value(lee, c)));
        sqlite3_finalize(lee);
        std::string sql = "INSERT INTO INV_Kardex VALUES (?";
        for (int c = 1; c < columnas; ++c) sql += ",?";
        sql += ")";
        sqlite3_stmt* s = bench::preparaCrudo(db, sql.c_str());
        for (size_t i = 0; i < valores.size(); i += size_t(columnas)) {
            for (int c = 0; c < columnas; ++c) sqlite3_bind_value(s, c + 1, valores[i + size_t(c)]);
            bench::pasoCrudo(s);
        }
        sqlite3_finalize(s);
        bench::ejecutaCrudo(db, "COMMIT");
        const double t = segundos(t0);
        bench::anota("kardex_crudo", t);
        state.SetIterationTime(t);
        for (sqlite3_value* v : valores) sqlite3_value_free(v);
        sqlite3_close(db);
        state.counters["renglones"] = double(valores.size() / size_t(columnas));
        state.counters["leidas"] = double(leidas + qint64(valores.size() / size_t(columnas)));
    }
}

// ---- Stock at a date ----------------------------------------------------------------------------------

QStringList existencias(const QDate& fecha, bool formaLarga)
{
    db::Recordset rs;
    if (formaLarga) {
        rs = gCnn.execute(QStringLiteral("SELECT K.PRD_Codigo, K.ALM_Clave, K.KAR_Existencia, K.KAR_Costo FROM (SELECT "
                                         "PRD_Codigo, ALM_Clave, MAX(KAR_Consecutivo) AS C FROM INV_Kardex WHERE "
                                         "EMP_Clave = 1 AND KAR_Fecha <= ? GROUP BY PRD_Codigo, ALM_Clave) T INNER JOIN "
                                         "INV_Kardex K ON K.EMP_Clave = 1 AND K.PRD_Codigo = T.PRD_Codigo AND "
                                         "K.ALM_Clave = T.ALM_Clave AND K.KAR_Consecutivo = T.C ORDER BY 1, 2"),
                          {QDateTime(fecha, QTime(0, 0))});
    } else {
        const Subconsulta s = ExistenciaAFechaSubconsulta(gCnn.dialect(), 1, fecha);
        rs = gCnn.execute(QStringLiteral("SELECT INV_Kardex.PRD_Codigo, INV_Kardex.ALM_Clave, EXI_ExistenciaActual, "
                                         "EXI_CostoActual FROM GEN_Producto INNER JOIN ") +
                              s.sql + QStringLiteral(" ON GEN_Producto.PRD_Codigo = INV_Kardex.PRD_Codigo ORDER BY 1, 2"),
                          s.valores);
    }
    QStringList l;
    for (; !rs.eof(); rs.moveNext())
        l << rs.value(0).toString() + u'|' + rs.value(1).toString() + u'|' + rs.value(2).toString() + u'|' +
                 rs.value(3).toString();
    return l;
}

void BM_ExistenciaAFecha(benchmark::State& state)
{
    abre(empresa(lineasGrandes(), state.range(0) == 1));
    const QDate fechas[3] = {kInicio.addDays(kDias - 5), kInicio.addDays(kDias / 2), kInicio.addDays(30)};
    const QDate fecha = fechas[state.range(1)];
    if (existencias(fecha, false) != existencias(fecha, true)) state.SkipWithError("distinta de la forma larga");
    for (auto _ : state) benchmark::DoNotOptimize(existencias(fecha, false));
}

// ---- Recalculation of a cancelled document --------------------------------------------------------

void BM_Recalculo(benchmark::State& state)
{
    const db::ConnectionInfo base = empresa(int(state.range(1)), state.range(0) == 1);
    ScriptedUi ui;
    ScopedUi instalada(&ui);
    double total = 0;
    int folio = 900000 + kDocumentosR / 2;
    for (auto _ : state) {
        state.PauseTiming();
        abre(copia(base, QStringLiteral("recalculo")));
        // The R documents are of every kind; find the table of this one.
        const char* const cuerpos[4][2] = {{"INV_CuerpoEntradaCompra", "CEC"}, {"INV_CuerpoEntradaSalida", "CES"},
                                           {"INV_CuerpoRequisicion", "CRQ"}, {"INV_CuerpoDEVREQUISICION", "CRQ"}};
        int tipo = 0;
        for (int t = 0; t < 4 && !tipo; ++t)
            if (!gCnn.execute(QStringLiteral("SELECT 1 FROM %1 WHERE %2_Folio = ?").arg(QLatin1String(cuerpos[t][0]), QLatin1String(cuerpos[t][1])),
                              {folio})
                     .eof()) {
                tipo = t + 1;
                gCnn.execute(QStringLiteral("UPDATE %1 SET %2_Estatus = 'B' WHERE %2_Folio = ?")
                                 .arg(QLatin1String(cuerpos[t][0]), QLatin1String(cuerpos[t][1])),
                             {folio});
            }
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (!GLOBALES::RecalculaDocumento(1, 1, folio, tipo)) state.SkipWithError("el recálculo falló");
        total += segundos(t0);
    }
    tiempos()[(state.range(0) == 1 ? "recalculo_pg_" : "recalculo_") + std::to_string(state.range(1))] =
        total / double(state.iterations());
}

void registra(bool conPostgres)
{
    for (int pg = 0; pg <= (conPostgres ? 1 : 0); ++pg) {
        benchmark::RegisterBenchmark(pg ? "ExistenciaAFecha/PostgreSQL" : "ExistenciaAFecha", BM_ExistenciaAFecha)
            ->Args({pg, 0})->Args({pg, 1})->Args({pg, 2})->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(pg ? "Recalculo/PostgreSQL" : "Recalculo", BM_Recalculo)
            ->Args({pg, 100000})->Args({pg, lineasGrandes()})->Iterations(3)->Unit(benchmark::kMillisecond);
    }
    // The posting and the rebuild, each in three rounds alternating with what it is compared
    // with (each round one run of each), their medians in the closing lines.
    const auto una = [](const char* nombre, auto funcion, int pg) {
        benchmark::RegisterBenchmark(nombre, funcion)->Arg(pg)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
    };
    // The posting on each size of company (TALVERO_BENCH_LINEAS=100000 leaves the large one out).
    for (int tamano : tamanosDePosteo()) {
        const auto posteo = [tamano](const char* nombre, auto funcion, int pg, int paginas = 0) {
            benchmark::RegisterBenchmark((std::string(nombre) + '/' + std::to_string(tamano)).c_str(), funcion)
                ->Args({pg, tamano, paginas})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
        };
        for (int ronda = 0; ronda < kRondas; ++ronda) {
            posteo("Posteo", BM_Posteo, 0);
            posteo("Posteo/PuntoDeControl", BM_Posteo, 0, kPaginasPuntoDeControl);
            posteo("PosteoCrudo", BM_PosteoCrudo, 0);
            posteo("PosteoSoloKardex", BM_PosteoSoloKardex, 0);
            if (conPostgres) posteo("Posteo/PostgreSQL", BM_Posteo, 1);
        }
    }
    for (int ronda = 0; ronda < kRondas; ++ronda) {
        una("GeneracionKardex", BM_GeneracionKardex, 0);
        una("KardexCrudo", BM_KardexCrudo, 0);
        if (conPostgres) una("GeneracionKardex/PostgreSQL", BM_GeneracionKardex, 1);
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
    registra(!qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG"));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const int lineas = lineasDe(documentosDePosteo());
    for (int tamano : tamanosDePosteo()) {
        const std::string de = ", " + std::to_string(tamano) + "-line company";
        bench::razonRenglones(medida("posteo", tamano).c_str(), medida("posteo_crudo", tamano).c_str(),
                              ("posting a document at a time / raw sqlite3" + de).c_str(), 1.2, lineas);
        bench::informa(medida("posteo", tamano).c_str(), medida("posteo_kardex", tamano).c_str(),
                       ("posting / its kardex lines alone (raw sqlite3)" + de).c_str());
        bench::razonRenglones(medida("posteo_pg", tamano).c_str(), medida("posteo", tamano).c_str(),
                              ("posting a document at a time, PostgreSQL / SQLite" + de).c_str(), 1.0, lineas);
        // The larger checkpoint is worth keeping at 15 % faster with no document slower at its worst.
        const auto& t = tiempos();
        const std::string wal = medida("posteo_wal", tamano), propio = medida("posteo", tamano);
        if (t.count(wal) && t.count(propio))
            std::printf("posting with a checkpoint every %d pages / the connection's own%s: %.2f (%.3f s / %.3f s); "
                        "slowest document %.1f ms / %.1f ms; goal <= 0.85 and no slower at its worst: %s\n",
                        kPaginasPuntoDeControl, de.c_str(), t.at(wal) / t.at(propio), t.at(wal), t.at(propio),
                        t.at("peor_" + wal) * 1000, t.at("peor_" + propio) * 1000,
                        t.at(wal) / t.at(propio) <= 0.85 && t.at("peor_" + wal) <= t.at("peor_" + propio) ? "met" : "not met");
    }
    razon("generacion", "kardex_crudo", "kardex rebuild / raw reads and insert", 1.5);
    razon(("recalculo_" + std::to_string(lineasGrandes())).c_str(), "recalculo_100000",
          "recálculo grande / recálculo de 100,000", 1.5);
    razon(("recalculo_pg_" + std::to_string(lineasGrandes())).c_str(), "recalculo_pg_100000",
          "recálculo grande / recálculo de 100,000, PostgreSQL", 1.5);
    razon("generacion_pg", "generacion", "generación PostgreSQL / SQLite", 2);
    gCnn.close();
    return 0;
}
