// The generated companies of the stock benchmarks, which the other postings are measured on too:
// 1,000 products (TALVERO_BENCH_PRODUCTOS gives another number), 5 warehouses and as many
// processed document lines of every kind as asked, over three years (2% of the documents
// back-dated), their kardex and their stock rows computed as the posting rule computes them; made
// once per size and engine (TALVERO_BENCH_DIR keeps the files between runs). TALVERO_BENCH_LINEAS
// names the large size.
#pragma once

#include "core/db/connection.h"
#include "core/base/decimal.h"
#include "inventory/columnas.h"
#include "inventory/existencias.h"
#include "inventory/posicion.h"

#include <QDate>
#include <QRandomGenerator>
#include <QStringList>
#include <map>
#include <tuple>
#include <unordered_map>

#include "catalogos_existencias.h"
#include "medicion.h"

namespace talvero::bench::existencias {

using namespace talvero::Inventario;

// The products of the main stream; TALVERO_BENCH_PRODUCTOS gives another number of them (a
// company of many products with few lines each, the shape of most).
inline const int kProductos = [] {
    const int n = qEnvironmentVariableIntValue("TALVERO_BENCH_PRODUCTOS");
    return n > 0 ? n : 1000;
}();
inline constexpr int kAlmacenes = 5;
inline constexpr int kLineasPorDocumento = 20;
inline constexpr int kProductosR = 20;  // the products of the recalculated document
inline constexpr int kDocumentosR = 40; // their history: the same in every company size
inline const QDate kInicio(2022, 1, 1);
inline constexpr int kDias = 3 * 365;

inline QString productoR(int p)
{
    return QStringLiteral("R%1").arg(p, 3, 10, QChar(u'0'));
}

// One generated document.
struct Documento {
    int tipoDocumento; // 1 receipt, 2 other movement, 3 requisition, 4 return
    int tipo;          // kardex kind
    int folio;
    QDate fecha;
    int almacen;
    bool actualizaCosto;
    QList<std::tuple<QString, Decimal, Decimal>> lineas; // product, quantity, unit cost
};

// A value from 1 unit of its last decimal up to maximo.
inline Decimal decimal(QRandomGenerator& azar, int maximo, int decimales)
{
    Decimal::Raw escala = 1;
    for (int i = 0; i < decimales; ++i)
        escala *= 10;
    return Decimal::fromRaw(Decimal::Raw(1 + azar.bounded(quint32(maximo * escala))) * (Decimal::unit() / escala));
}

inline Documento documentoAlAzar(QRandomGenerator& azar, int folio, const QDate& fecha, const QStringList& productos,
                                 int almacenes)
{
    Documento d;
    const int k = int(azar.bounded(100));
    d.tipoDocumento = k < 30   ? kDocEntradaCompra
                      : k < 60 ? kDocEntradaSalida
                      : k < 95 ? kDocRequisicion
                               : kDocDevRequisicion;
    d.tipo = d.tipoDocumento == kDocEntradaCompra    ? kCompra
             : d.tipoDocumento == kDocDevRequisicion ? kEntrada
             : d.tipoDocumento == kDocRequisicion    ? kSalida
                                                     : (azar.bounded(2) ? kEntrada : kSalida);
    d.folio = folio;
    d.fecha = fecha;
    d.almacen = 1 + int(azar.bounded(almacenes));
    d.actualizaCosto = azar.bounded(3) != 0;
    for (int i = 0; i < kLineasPorDocumento; ++i) {
        const QString& p = productos.at(int(azar.bounded(productos.size())));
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
        for (int i = 0; i < columnas_.size(); ++i)
            marcas << QStringLiteral("?");
        QStringList filas;
        for (int i = 0; i < filas_; ++i)
            filas << u'(' + marcas.join(u',') + u')';
        cnn_.execute(
            QStringLiteral("INSERT INTO %1 (%2) VALUES %3").arg(tabla_, columnas_.join(u','), filas.join(u',')),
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

inline QVariant dec(const Decimal& d)
{
    return QVariant::fromValue(d);
}

// How a generated company's movements are laid out on the company they go into: its stocked
// products (their number and codes, their keys from the first one), its warehouses and the
// folios its documents take (the main stream's from the first one; the requisition its returns
// name).
struct Escala {
    int productos = kProductos;
    QString (*codigo)(int) = producto;
    int primeraClave = 1;
    int almacenes = kAlmacenes;
    int primerFolio = 1000;
    int folioDevuelto = 1;
};

// A generated company's documents as the posting rule posts them: their rows, written as they
// come, and their kardex lines and stock rows, kept for the end.
class Generacion {
public:
    Generacion(db::Connection& cnn, int lineas, const Escala& escala)
        : escala_(escala),
          cuerpos_{
              {cnn,
               QStringLiteral("INV_CuerpoEntradaCompra"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("CEC_ForClave"), QStringLiteral("CEC_Folio"),
                QStringLiteral("CEC_Fecha"), QStringLiteral("PRO_Clave"), QStringLiteral("CEC_Estatus"),
                QStringLiteral("CEC_FechaProcesada")}},
              {cnn,
               QStringLiteral("INV_CuerpoEntradaSalida"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CES_Folio"),
                QStringLiteral("CES_Fecha"), QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"),
                QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"), QStringLiteral("CES_Estatus"),
                QStringLiteral("CES_FechaProcesada")}},
              {cnn,
               QStringLiteral("INV_CuerpoRequisicion"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"),
                QStringLiteral("CRQ_Fecha"), QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"),
                QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"), QStringLiteral("CRQ_Estatus"),
                QStringLiteral("CRQ_FechaProcesada")}},
              {cnn,
               QStringLiteral("INV_CuerpoDEVREQUISICION"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"),
                QStringLiteral("CRQ_Fecha"), QStringLiteral("TES_Tipo"), QStringLiteral("TES_Clave"),
                QStringLiteral("TOD_Clave"), QStringLiteral("ALM_Clave"), QStringLiteral("CRQ_Estatus"),
                QStringLiteral("CRQ_FechaProcesada"), QStringLiteral("CRQ_FolioREQ")}},
          },
          detalles_{
              {cnn,
               QStringLiteral("INV_DetalleEntradaCompra"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("CEC_ForClave"), QStringLiteral("CEC_Folio"),
                QStringLiteral("CEC_Fecha"), QStringLiteral("DEC_Consecutivo"), QStringLiteral("PRD_Codigo"),
                QStringLiteral("DEC_Cantidad"), QStringLiteral("DEC_CostoUnitario"), QStringLiteral("ALM_Clave")}},
              {cnn,
               QStringLiteral("INV_DetalleEntradaSalida"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CES_Folio"),
                QStringLiteral("DES_Consecutivo"), QStringLiteral("CES_Fecha"), QStringLiteral("PRD_Codigo"),
                QStringLiteral("DES_Cantidad"), QStringLiteral("DES_Costo"), QStringLiteral("DES_Importe")}},
              {cnn,
               QStringLiteral("INV_DetalleRequisicion"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"),
                QStringLiteral("DRQ_Consecutivo"), QStringLiteral("CRQ_Fecha"), QStringLiteral("ALM_Clave"),
                QStringLiteral("PRD_Codigo"), QStringLiteral("DRQ_Cantidad"), QStringLiteral("DRQ_Costo"),
                QStringLiteral("DRQ_Importe")}},
              {cnn,
               QStringLiteral("INV_DetalleDEVREQUISICION"),
               {QStringLiteral("EMP_Clave"), QStringLiteral("FOR_Clave"), QStringLiteral("CRQ_Folio"),
                QStringLiteral("DRQ_Consecutivo"), QStringLiteral("CRQ_Fecha"), QStringLiteral("ALM_Clave"),
                QStringLiteral("PRD_Codigo"), QStringLiteral("DRQ_Cantidad"), QStringLiteral("DRQ_Costo"),
                QStringLiteral("DRQ_Importe")}},
          }
    {
        kardex.reserve(lineas + kDocumentosR * kLineasPorDocumento);
    }

    // Document `d` stored processed in posting place `orden`, its lines in the kardex and the stock.
    void postea(const Documento& d, int orden)
    {
        const QDateTime procesada = QDateTime(kInicio, QTime(0, 0)).addSecs(qint64(orden) * 60);
        const QDateTime fecha(d.fecha, QTime(0, 0));
        const int i = d.tipoDocumento - 1;
        const bool entrada = d.tipo != kSalida;
        const QString tesTipo = entrada ? QStringLiteral("E") : QStringLiteral("S");
        const int tesClave = entrada ? (d.actualizaCosto ? 1 : 2) : 1;
        switch (d.tipoDocumento) {
        case kDocEntradaCompra:
            cuerpos_[i].fila({1, 1, d.folio, fecha, 1, QStringLiteral("A"), procesada});
            break;
        case kDocDevRequisicion:
            cuerpos_[i].fila({1, 1, d.folio, fecha, tesTipo, tesClave, 1, d.almacen, QStringLiteral("A"), procesada,
                              escala_.folioDevuelto});
            break;
        default:
            cuerpos_[i].fila({1, 1, d.folio, fecha, tesTipo, tesClave, 1, d.almacen, QStringLiteral("A"), procesada});
            break;
        }
        for (int n = 0; n < d.lineas.size(); ++n) {
            const auto& [p, q, c] = d.lineas.at(n);
            const Decimal importe = (q * c).rounded(2);
            if (d.tipoDocumento == kDocEntradaCompra)
                detalles_[i].fila({1, 1, d.folio, fecha, n, p, dec(q), dec(c), d.almacen});
            else if (d.tipoDocumento == kDocEntradaSalida)
                detalles_[i].fila({1, 1, d.folio, n, fecha, p, dec(q), dec(c), dec(importe)});
            else
                detalles_[i].fila({1, 1, d.folio, n, fecha, d.almacen, p, dec(q), dec(c), dec(importe)});
            LineaKardex l = linea(d, n, procesada, tesClave);
            if (AplicaLinea({fila(p, kPeriodoActual, 0), fila(p, PeriodoAnio(d.fecha), 0),
                             fila(p, kPeriodoActual, d.almacen), fila(p, PeriodoMes(d.fecha), d.almacen)},
                            l))
                kardex << l;
        }
    }

    // The document rows still buffered, written.
    void vacia()
    {
        for (Escritor& e : cuerpos_)
            e.vacia();
        for (Escritor& e : detalles_)
            e.vacia();
    }

    QList<LineaKardex> kardex;
    std::unordered_map<QString, FilaExistencia> filas; // nodes stay put while others are added

private:
    // Line `n` of `d` as the kardex holds it.
    static LineaKardex linea(const Documento& d, int n, const QDateTime& procesada, int tesClave)
    {
        const auto& [p, q, c] = d.lineas.at(n);
        const bool entrada = d.tipo != kSalida;
        LineaKardex l;
        l.empresa = 1;
        l.producto = p;
        l.almacen = d.almacen;
        l.fecha = QDateTime(d.fecha, QTime(0, 0));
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
        l.importe = d.tipoDocumento == kDocEntradaCompra ? Almacenable(q * c) : (q * c).rounded(2);
        l.actualizaCosto = d.tipo == kCompra || (entrada && d.actualizaCosto);
        return l;
    }

    FilaExistencia* fila(const QString& producto, int periodo, int almacen)
    {
        FilaExistencia& f = filas[producto + u'|' + QString::number(periodo) + u'|' + QString::number(almacen)];
        f.periodo = periodo;
        f.almacen = almacen;
        return &f;
    }

    Escala escala_;
    Escritor cuerpos_[4];
    Escritor detalles_[4];
};

// The stocked products and the recalculated document's.
inline void escribeProductos(db::Connection& cnn, const Escala& escala)
{
    Escritor e(cnn, QStringLiteral("GEN_Producto"),
               {QStringLiteral("PRD_Clave"), QStringLiteral("PRD_Codigo"), QStringLiteral("PRD_Descripcion")});
    for (int p = 1; p <= escala.productos; ++p)
        e.fila({escala.primeraClave + p - 1, escala.codigo(p), QStringLiteral("PRODUCTO %1").arg(p)});
    for (int p = 1; p <= kProductosR; ++p)
        e.fila({escala.primeraClave + escala.productos + p - 1, productoR(p), QStringLiteral("REPROCESO %1").arg(p)});
}

// The documents: the main stream in processing order (2% back-dated), and the R products' own
// documents, the same whatever the size, merged in by date.
inline void generaDocumentos(Generacion& g, int lineas, const Escala& escala)
{
    QStringList principales, r;
    for (int p = 1; p <= escala.productos; ++p)
        principales << escala.codigo(p);
    for (int p = 1; p <= kProductosR; ++p)
        r << productoR(p);
    QRandomGenerator azar(20240315), azarR(777);
    QList<Documento> documentosR;
    for (int i = 0; i < kDocumentosR; ++i)
        documentosR << documentoAlAzar(azarR, 900000 + i, kInicio.addDays(i * kDias / kDocumentosR), r,
                                       escala.almacenes);
    const int documentos = lineas / kLineasPorDocumento;
    int siguienteR = 0, orden = 0;
    for (int n = 0; n < documentos; ++n) {
        QDate fecha = kInicio.addDays(int(qint64(n) * kDias / documentos));
        while (siguienteR < documentosR.size() && documentosR.at(siguienteR).fecha <= fecha)
            g.postea(documentosR.at(siguienteR++), ++orden);
        if (azar.bounded(50) == 0) fecha = fecha.addDays(-int(1 + azar.bounded(90)));
        if (fecha < kInicio) fecha = kInicio;
        g.postea(documentoAlAzar(azar, escala.primerFolio + n, fecha, principales, escala.almacenes), ++orden);
    }
    while (siguienteR < documentosR.size())
        g.postea(documentosR.at(siguienteR++), ++orden);
}

// The movements of `lineas` document lines on a company whose catalogues stand (its warehouses,
// entry, exit and origin types 1, supplier 1): the stocked products and the recalculated
// document's, the documents stored processed, their kardex and their stock rows computed as the
// posting rule computes them, in posting order.
inline void generaMovimientos(db::Connection& cnn, int lineas, const Escala& escala = {})
{
    cnn.BeginTrans();
    escribeProductos(cnn, escala);
    Generacion movimientos(cnn, lineas, escala);
    // A requisition every return names.
    cnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, ALM_Clave, CRQ_Estatus) VALUES (1, 1, ?, '2021-12-31 00:00:00', "
                       "'S', 1, 1, 1, 'B')"),
        {escala.folioDevuelto});
    generaDocumentos(movimientos, lineas, escala);
    movimientos.vacia();
    FijaFechasMinimas(movimientos.kardex);
    {
        Escritor e(cnn, QStringLiteral("INV_Kardex"), columnas::ColumnasKardex(), 200);
        for (const LineaKardex& l : movimientos.kardex)
            e.fila(columnas::ValoresKardex(l));
    }
    movimientos.kardex.clear();
    {
        QStringList llave{QStringLiteral("EMP_Clave"), QStringLiteral("PRD_Codigo"),
                          QStringLiteral("EXI_AAAAMMProceso"), QStringLiteral("ALM_Clave")};
        QStringList todas = llave, espejo = llave;
        for (int c : columnas::Todas())
            todas << columnas::Nombre(c);
        for (int c : columnas::Espejo())
            espejo << columnas::Nombre(c);
        Escritor e(cnn, QStringLiteral("INV_Existencias"), todas, 20);
        Escritor g(cnn, QStringLiteral("INV_ExiGlobal"), espejo, 100);
        for (const auto& [llave, fila] : movimientos.filas) {
            const QString producto = llave.section(u'|', 0, 0);
            e.fila(columnas::ValoresFila(1, producto, fila, columnas::Todas()));
            g.fila(columnas::ValoresFila(1, producto, fila, columnas::Espejo()));
        }
    }
    cnn.CommitTrans();
}

// The company of `lineas` document lines: the schema, the stock catalogues and the movements.
inline void genera(db::Connection& cnn, int lineas)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    talvero::bench::CatalogosExistencias(cnn, kAlmacenes);
    cnn.CommitTrans();
    generaMovimientos(cnn, lineas);
}

// The generated company of a size: an SQLite file made once, or a PostgreSQL database.
inline db::ConnectionInfo empresa(int lineas, bool postgres)
{
    const QByteArray que = QStringLiteral("de %1 renglones, %2 productos").arg(lineas).arg(kProductos).toUtf8();
    const QString nombre = kProductos == 1000 ? QStringLiteral("talvero_stock_%1").arg(lineas)
                                              : QStringLiteral("talvero_stock_%1_%2p").arg(lineas).arg(kProductos);
    return bench::empresaGenerada(nombre, postgres, que.constData(),
                                  [lineas](db::Connection& cnn) { genera(cnn, lineas); });
}

// The large company's lines: TALVERO_BENCH_LINEAS, else 1,000,000.
inline int lineasGrandes()
{
    return qEnvironmentVariableIsSet("TALVERO_BENCH_LINEAS") ? qEnvironmentVariableIntValue("TALVERO_BENCH_LINEAS")
                                                             : 1000000;
}

} // namespace talvero::bench::existencias
