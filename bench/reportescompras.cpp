// Two purchasing reports over a company of 50,000 purchase orders of three lines, each order made
// from a request of three lines, with a warehouse request for its products and the issue of a
// requisition made from that warehouse request:
//   - the orders with what was delivered (frmRepOCEntregado) with every box empty;
//   - the supply listing of the orders (ReporteOrdenesCompra) with "TODAS" and no dates;
// each printed through the printing control (the shape).
// Floor: one plain query of the same rows through Connection, every row formatted with the
// report's masks by PrintUSING. Goal: each report at most twice its floor; with
// TALVERO_BENCH_PG=host:port the same on a PostgreSQL server (database talvero_reportescompras,
// made once and analyzed), each report at most twice its floor there and three times SQLite's.
// All on the wall clock; five rounds, the measures alternating inside the program.
// TALVERO_BENCH_DIR keeps the generated SQLite file between runs. CI builds this program but
// does not run it.
#include "core/platform/proceso.h"
#include "core/db/connection.h"
#include "core/db/maintenance.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/procedures.h"
#include "core/base/decimal.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "purchasing/procedures.h"
#include "purchasing/reportescompras.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <cstdio>

#include "catalogos_existencias.h"
#include "medicion.h"

using namespace talvero;
using talvero::bench::carpeta;
using talvero::bench::fuente;
using talvero::bench::producto;
using talvero::bench::razon;
using talvero::bench::segundos;

namespace {

using Clock = std::chrono::steady_clock;

// 50,000 orders of three lines make 150,000 order lines. The same counts apply to the purchase
// requests, the warehouse requests and the requisitions, as genera() creates one of each per
// order.
constexpr int kOrdenes = 50000;
constexpr int kLineas = 3;
constexpr int kProductos = 1000;
constexpr int kProveedores = 500;
constexpr int kAlmacenes = 5;
constexpr int kDirecciones = 10;

// Rows of one table inserted many to a statement (one round trip per batch on a server).
class Lote {
public:
    // cabeza is the INSERT up to its column list, without VALUES, and columnas must equal the
    // number of values in every row given to agrega(). The connection is held by reference, so it
    // has to outlive the batch.
    Lote(db::Connection& cnn, QString cabeza, int columnas) : cnn_(cnn), cabeza_(std::move(cabeza)), columnas_(columnas)
    {
    }
    // Writes whatever is still waiting, so where the object ends decides whether those last rows
    // fall inside the transaction.
    ~Lote() { vacia(); }
    void agrega(const QVariantList& fila)
    {
        // Appends the row's values one by one to a flat list, in the order in which vacia() lays
        // out the placeholders.
        valores_ << fila;
        // 200 rows to a statement. The widest tables here have ten columns, which makes 2,000
        // bound values at once. A wider table or a larger batch has to stay within the engine's
        // limit on parameters.
        if (++filas_ == 200) vacia();
    }
    void vacia()
    {
        // Lets vacia() be called at any moment, even twice in a row. Without rows the statement
        // would end in a bare VALUES, which is not valid SQL.
        if (filas_ == 0) return;
        // For three columns this is "(?,?,?)", and the next line repeats it once per waiting row,
        // separated by commas.
        const QString marcas = u'(' + QStringList(columnas_, QStringLiteral("?")).join(u',') + u')';
        cnn_.execute(cabeza_ + QStringLiteral(" VALUES ") + QStringList(filas_, marcas).join(u','), valores_);
        valores_.clear();
        filas_ = 0;
    }

private:
    db::Connection& cnn_;
    QString cabeza_;
    int columnas_;
    QVariantList valores_;
    int filas_ = 0;
};

// Fills an empty company, first the catalogs in one transaction and then the documents in blocks
// of 5,000 orders. Every value is derived from the order and line numbers, so two engines filled
// by it hold the same data and their times can be compared.
void genera(db::Connection& cnn)
{
    cnn.executeScript(fuente(QStringLiteral("sql/Instalacion.SQL")));
    cnn.BeginTrans();
    bench::CatalogosExistencias(cnn, kAlmacenes);
    {
        // Orders use suppliers 1 to 500 and this loop adds 2 to 500, so it counts on supplier 1
        // being there already. The braces around these batches make them write their last rows
        // before the commit that follows.
        Lote proveedores(cnn, QStringLiteral("INSERT INTO GEN_Proveedor (PRO_Clave, PRO_Nombre)"), 2);
        for (int p = 2; p <= kProveedores; ++p)
            proveedores.agrega({p, QStringLiteral("PROVEEDOR %1 S.A. DE C.V.").arg(p)});
        Lote productos(cnn, QStringLiteral("INSERT INTO GEN_Producto (PRD_Clave, PRD_Codigo, PRD_Descripcion)"), 3);
        for (int p = 1; p <= kProductos; ++p)
            productos.agrega({p, producto(p), QStringLiteral("PRODUCTO DE PRUEBA NÚMERO %1").arg(p)});
        Lote unidades(cnn, QStringLiteral("INSERT INTO GEN_DirecDepa (DYD_ClaveDire, DYD_ClaveDepa, DYD_NombreDD)"), 3);
        Lote subdirecciones(
            cnn, QStringLiteral("INSERT INTO GEN_SubDirecDepa (SDD_ClaveDire, SDD_ClaveSubDire, SDD_NombreSD)"), 3);
        // The row with department 0 carries the name of the direction itself, and the plain query
        // joins it that way. Real departments are numbered from the direction, so direction 8 has
        // 801 to 805.
        for (int d = 1; d <= kDirecciones; ++d) {
            unidades.agrega({d, 0, QStringLiteral("DIRECCIÓN %1").arg(d)});
            for (int k = 1; k <= 5; ++k)
                unidades.agrega({d, d * 100 + k, QStringLiteral("DEPARTAMENTO %1-%2").arg(d).arg(k)});
            // Only subdirections 1 and 2 exist. A third of the orders carry 0, which matches no
            // row here.
            for (int s = 1; s <= 2; ++s)
                subdirecciones.agrega({d, s, QStringLiteral("SUBDIRECCIÓN %1-%2").arg(d).arg(s)});
        }
    }
    cnn.CommitTrans();

    // Indexed by the order number modulo 6: 2 is "P", 3 is "T" and 5 is "C", the rest have no
    // status. The "C" orders, which the plain queries leave out, are 8,333 of the 50,000.
    static const char* const estados[] = {"", "", "P", "T", "", "C"};
    // A transaction per 5,000 orders bounds how much work is pending at once. The inner loop also
    // checks kOrdenes, so a total that is not a multiple of 5,000 ends where it should.
    for (int inicio = 1; inicio <= kOrdenes; inicio += 5000) {
        cnn.BeginTrans();
        Lote solicitudes(cnn,
                         QStringLiteral("INSERT INTO COM_SolicMaterialC (SMSC_Consecutivo, SMSC_FechaSolMA, PRO_Clave, "
                                        "DYD_ClaveDire, DYD_ClaveDepa, SMSC_FolioORC, SMSC_ConsecCOM)"),
                         7);
        Lote lineasSolicitud(
            cnn,
            QStringLiteral("INSERT INTO COM_SolicMaterialD (SMSC_Consecutivo, SMSD_Renglon, PRD_Codigo, "
                           "SMSD_Descripcion, SMSD_Cantidad)"),
            5);
        Lote ordenes(
            cnn,
            QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, DYD_ClaveDire, "
                           "DYD_ClaveDepa, SDD_ClaveSubDire, SMSC_Tipo1SolMA, ORDC_EntregarEN, SMSC_Consecutivo, "
                           "PRO_Clave, ORDC_EstatusC)"),
            10);
        Lote lineasOrden(
            cnn,
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, PRD_Codigo, "
                           "SMSD_Descripcion, ORDC_Cantidad, ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Total, "
                           "DOC_CantEntrada, DOC_CantSaldo)"),
            10);
        Lote almacen(cnn,
                     QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Almacen, SOL_Direccion, "
                                    "SOL_Departamento, SOL_OrdenCompra)"),
                     5);
        Lote lineasAlmacen(cnn,
                           QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, "
                                          "SAD_Cantidad)"),
                           4);
        Lote requisiciones(
            cnn,
            QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, "
                           "TES_Tipo, TES_Clave, TOD_Clave, ALM_Clave, CRQ_SolAlmacen, CRQ_Estatus)"),
            10);
        Lote lineasRequisicion(cnn,
                               QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, "
                                              "DRQ_Consecutivo, ALM_Clave, PRD_Codigo, DRQ_Cantidad)"),
                               7);
        for (int o = inicio; o < inicio + 5000 && o <= kOrdenes; ++o) {
            // 2024 has 366 days, so the remainder covers the whole year and never leaves it.
            const QDateTime fecha(QDate(2024, 1, 1).addDays(o % 366), QTime(10, 0));
            // These remainders only produce keys that the catalogs above contain. Order 7 gets
            // direction 8, department 8 * 100 + 1 + 2 = 803, warehouse 3 and supplier 8. Changing
            // a catalog size without its remainder would lose orders in the inner joins.
            const int direccion = 1 + o % kDirecciones;
            const qint64 departamento = direccion * 100 + 1 + o % 5;
            const int almacenOrden = 1 + o % kAlmacenes;
            const int proveedor = 1 + o % kProveedores;
            const QString estado = QString::fromLatin1(estados[o % 6]);
            // The same number o serves as purchase request, order, warehouse request and
            // requisition, which is how each document points to the one it came from.
            solicitudes.agrega({o, fecha, proveedor, direccion, departamento, o, o});
            ordenes.agrega({o, fecha, direccion, departamento, o % 3, 1 + o % 5, almacenOrden, o, proveedor, estado});
            almacen.agrega({o, almacenOrden, direccion, departamento, o});
            // Every fortieth requisition has status "B", and the plain query does not add those to
            // what was issued.
            requisiciones.agrega(
                {1, 1, o, fecha, QStringLiteral("S"), 1, 1, almacenOrden, o, o % 40 ? QString() : QStringLiteral("B")});
            for (int r = 1; r <= kLineas; ++r) {
                // The three lines of an order take consecutive products, so none repeats within
                // it: order 7 gets products 23, 24 and 25, and after product 1,000 the count wraps
                // to 1.
                const QString codigo = producto(1 + (o * kLineas + r) % kProductos);
                const int cantidad = 1 + (o + r) % 50;
                const QString descripcion = QStringLiteral("PRODUCTO DE PRUEBA %1").arg(codigo);
                const int recibida = estado == u'T' ? cantidad : estado == u'P' ? cantidad / 2 : 0;
                lineasSolicitud.agrega({o, r, codigo, descripcion, cantidad});
                // The price and the amounts travel as text with a decimal point. Multiples of 12.5
                // are exact in a double, so 4 * 12.5 is written as "50.00" with no rounding.
                lineasOrden.agrega({o, r, codigo, descripcion, cantidad, QStringLiteral("12.5"),
                                    QString::number(cantidad * 12.5, 'f', 2), QString::number(cantidad * 12.5, 'f', 2),
                                    recibida, cantidad - recibida});
                lineasAlmacen.agrega({o, r, codigo, cantidad});
                lineasRequisicion.agrega({1, 1, o, r, almacenOrden, codigo, cantidad - r % 2});
            }
        }
        // The batches are destroyed only after the commit below, so their last rows have to be
        // written here to belong to the transaction. Blocks of 5,000 happen to fill whole
        // statements of 200, but another block size would leave rows waiting.
        for (Lote* l : {&solicitudes, &lineasSolicitud, &ordenes, &lineasOrden, &almacen, &lineasAlmacen,
                        &requisiciones, &lineasRequisicion})
            l->vacia();
        cnn.CommitTrans();
    }
}

db::ConnectionInfo empresa(bool postgres)
{
    return bench::empresaGenerada(QStringLiteral("talvero_reportescompras"), postgres, "de órdenes", genera);
}

// Switches the shared connection to the wanted engine and does nothing if it is already there. The
// measures call it before their clock starts, so neither opening nor generating the company
// counts.
void abre(bool postgres)
{
    // Starts at -1, which is neither engine, so the first call always opens the company.
    static int abierta = -1;
    if (abierta == int(postgres) && gCnn.isOpen()) return;
    gCnn.close();
    gCnn.open(empresa(postgres));
    abierta = int(postgres);
    gEmpClave = 1;
    // Set again at every switch, after the company is open, so that both engines report under the
    // same settings. The generated orders go to warehouses 1 to 5, none of them to 0.
    Parametros.PAR_AlmacenEntregaDirecta = 0;
    Parametros.EMP_SegmentoProducto = QStringLiteral("XXXXX");
    Parametros.EMP_Logotipo.clear();
}

// Keeps the times of the two engines apart. main() spells out the suffixed names when it asks for
// the ratios, so the suffix must match there.
const char* sufijo(bool postgres)
{
    return postgres ? "_pg" : "";
}

// ---- The reports ----------------------------------------------------------------------------------

void mideReporte(benchmark::State& state, ReportesCompras::Reporte reporte, const char* nombre,
                 const std::function<void(ReportesCompras::Filtros&)>& filtros)
{
    // The argument given at registration selects the engine: 0 is SQLite, anything else
    // PostgreSQL.
    const bool postgres = state.range(0) != 0;
    abre(postgres);
    for (auto _ : state) {
        ReportesCompras::Filtros f;
        // Orders are generated with types 1 to 5, so this list leaves none of them out.
        f.tipos = {1, 2, 3, 4, 5};
        // A fixed moment in place of the current one, so that every run works with the same date.
        f.ahora = QDateTime(QDate(2025, 1, 15), QTime(9, 0));
        // The caller's changes come after the common values, so a report can replace any of them.
        filtros(f);
        // Printer and frame are new for each run, so no pages are carried over from an earlier
        // one. Both are created before the clock starts.
        PrinterControl impresora;
        ReportesCompras::Marco marco;
        const auto t0 = Clock::now();
        const auto resultado = marco.Imprime(reporte, gCnn, f, impresora);
        // The ratios printed at the end come from these times and not from the library's own,
        // which would also include preparing the filters and the printer.
        bench::anota(std::string(nombre) + sufijo(postgres), segundos(t0));
        if (resultado != ReportesCompras::Resultado::Impreso) state.SkipWithError("el reporte no se imprimió");
        // The page count shows next to the time, so that a report which suddenly prints less is
        // not taken for a faster one.
        state.counters["paginas"] = double(impresora.trabajo().pages.size());
    }
}

void BM_Entregado(benchmark::State& state)
{
    // The empty function leaves the filters as mideReporte fills them.
    mideReporte(state, ReportesCompras::Reporte::Entregado, "entregado", [](ReportesCompras::Filtros&) {});
}

void BM_Surtido(benchmark::State& state)
{
    // Only this option is set; the dates are left untouched, so the listing covers all of them.
    mideReporte(state, ReportesCompras::Reporte::SurtidoOrdenes, "surtido",
                [](ReportesCompras::Filtros& f) { f.opciones[QStringLiteral("Option1")] = 0; });
}

// ---- The plain queries ----------------------------------------------------------------------------

QString campo(int ancho)
{
    // The width counts the two backslashes that delimit a text field, so campo(5) is a backslash,
    // three spaces and a backslash. The width must be at least 2.
    return u'\\' + QString(ancho - 2, u' ') + u'\\';
}
Decimal numero(const QVariant& v)
{
    return MenuModulo::NzDecimal(v);
}

// The walk of a plain reading: the statement run through Connection, each order's heading
// formatted once (at a change of the folio in column 0) and every row formatted, timed whole.
void mideLectura(benchmark::State& state, const char* nombre, const QString& sql, const QVariantList& valores,
                 const std::function<qsizetype(const db::Recordset&)>& encabezado,
                 const std::function<qsizetype(const db::Recordset&)>& renglon)
{
    const bool postgres = state.range(0) != 0;
    abre(postgres);
    for (auto _ : state) {
        // The clock starts before the statement is sent, so the floor includes the query, the
        // reading and the formatting, just as a report does.
        const auto t0 = Clock::now();
        db::Recordset rs = gCnn.execute(sql, valores);
        qsizetype largo = 0;
        int renglones = 0;
        // Folios begin at 1, so 0 makes the first row print its heading.
        qint32 anterior = 0;
        for (; !rs.eof(); rs.moveNext()) {
            const qint32 folio = MenuModulo::NzLargo(rs.value(0));
            // Compares only with the previous row, so the query must return the lines of an order
            // together. Folios 1, 1, 1, 2, 2, 2 give two headings and six lines.
            if (folio != anterior) largo += encabezado(rs);
            anterior = folio;
            largo += renglon(rs);
            ++renglones;
        }
        // The lengths are added up and handed over here so that the compiler cannot drop the
        // formatting as work without a result.
        benchmark::DoNotOptimize(largo);
        bench::anota(std::string(nombre) + sufijo(postgres), segundos(t0));
        state.counters["renglones"] = renglones;
    }
}

QString texto(const db::Recordset& rs, int i)
{
    return MenuModulo::NzTexto(rs.value(i));
}

// Each order's lines with the names they print, joined to the sums of what its warehouse requests
// asked and what their requisitions issued per order and product, in the report's order; every line through the
// report's detail mask, each order's heading through plain text as the report prints it.
void BM_EntregadoCrudo(benchmark::State& state)
{
    // Two text fields and four numbers, to be filled in this order by the six values of the row
    // function below.
    const QString mascara = campo(5) + QStringLiteral(" ") + campo(42) +
                            QStringLiteral(" ##,###,##0.000  ##,###,##0.000  ##,###,##0.000   ##,###,##0.000");
    // Takes a key and the name in the column right after it, so the query must keep each name next
    // to its key.
    const auto par = [](const db::Recordset& rs, int clave) {
        return (texto(rs, clave) + QStringLiteral(" - ") + texto(rs, clave + 1)).size();
    };
    // The requested and issued quantities are summed per order and product before they are joined;
    // joining the detail rows directly would repeat an order line for each of them. The left joins
    // keep lines with nothing requested or issued. GEN_DirecDepa is joined twice, with department
    // 0 for the direction's name and with the order's department for its own. The two bound values
    // are the company and the warehouse to leave out.
    mideLectura(
        state, "entregado_crudo",
        QStringLiteral(
            "SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, O.DYD_ClaveDire, D.DYD_NombreDD, O.DYD_ClaveDepa, "
            "DD.DYD_NombreDD AS Depto, O.SDD_ClaveSubDire, SD.SDD_NombreSD, O.ORDC_EntregarEN, A.ALM_Nombre, "
            "O.PRO_Clave, P.PRO_Nombre, OD.PRD_Codigo, OD.SMSD_Descripcion, OD.ORDC_Cantidad, "
            "SS.Solicitado, SR.Salidas "
            "FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD OD ON O.SMSC_FolioORC = OD.SMSC_FolioORC "
            "INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave INNER JOIN INV_Almacen A ON A.EMP_Clave = ? AND "
            "A.ALM_Clave = O.ORDC_EntregarEN INNER JOIN GEN_DirecDepa D ON D.DYD_ClaveDire = O.DYD_ClaveDire AND "
            "D.DYD_ClaveDepa = 0 INNER JOIN GEN_DirecDepa DD ON DD.DYD_ClaveDire = O.DYD_ClaveDire AND "
            "DD.DYD_ClaveDepa = O.DYD_ClaveDepa LEFT JOIN GEN_SubDirecDepa SD ON SD.SDD_ClaveDire = O.DYD_ClaveDire "
            "AND SD.SDD_ClaveSubDire = O.SDD_ClaveSubDire "
            "LEFT JOIN (SELECT S.SOL_OrdenCompra, SAD.SAD_Producto, SUM(SAD.SAD_Cantidad) AS Solicitado FROM "
            "INV_SolicitudAlmacen S INNER JOIN INV_SolicitudAlmacenDet SAD ON S.SOL_Folio = SAD.SAD_Folio WHERE "
            "S.SOL_Estatus <> 'C' GROUP BY S.SOL_OrdenCompra, SAD.SAD_Producto) SS ON SS.SOL_OrdenCompra = "
            "O.SMSC_FolioORC AND SS.SAD_Producto = OD.PRD_Codigo "
            "LEFT JOIN (SELECT S.SOL_OrdenCompra, RD.PRD_Codigo, SUM(RD.DRQ_Cantidad) AS Salidas FROM "
            "INV_SolicitudAlmacen S INNER JOIN INV_CuerpoRequisicion R ON R.CRQ_SolAlmacen = S.SOL_Folio INNER JOIN "
            "INV_DetalleRequisicion RD ON R.EMP_Clave = RD.EMP_Clave AND R.FOR_Clave = RD.FOR_Clave AND R.CRQ_Folio = "
            "RD.CRQ_Folio WHERE S.SOL_Estatus <> 'C' AND R.CRQ_Estatus <> 'B' GROUP BY S.SOL_OrdenCompra, "
            "RD.PRD_Codigo) SR ON SR.SOL_OrdenCompra = O.SMSC_FolioORC AND SR.PRD_Codigo = OD.PRD_Codigo "
            "WHERE O.ORDC_EstatusC <> 'C' AND O.ORDC_EntregarEN <> ? "
            "ORDER BY O.SMSC_FolioORC, OD.PRD_Codigo, OD.ORDC_Renglon"),
        {1, 0},
        [&](const db::Recordset& rs) {
            qsizetype largo = (QStringLiteral("Orden Compra:  ") + texto(rs, 0) + QStringLiteral(" - ") +
                               MenuModulo::NzFecha(rs.value(1)).date().toString(QStringLiteral("dd/MM/yyyy")))
                                  .size();
            largo += par(rs, 10) + par(rs, 2) + par(rs, 4) + par(rs, 8);
            // Orders with subdirection 0 have no name to show, so that part of the heading is
            // skipped for them.
            if (MenuModulo::NzLargo(rs.value(6)) != 0) largo += par(rs, 6);
            return largo;
        },
        [&](const db::Recordset& rs) {
            const Decimal cantidad = numero(rs.value(14));
            const Decimal salidas = numero(rs.value(16));
            return GLOBALES::PrintUSING(mascara,
                                        PrintValues{texto(rs, 12), texto(rs, 13), cantidad, numero(rs.value(15)),
                                                    salidas, cantidad - salidas},
                                        3)
                .size();
        });
}

// Every line of the orders not cancelled, with supplier and product names, each order's heading
// and every line through the report's masks.
void BM_SurtidoCrudo(benchmark::State& state)
{
    const QString orden = QStringLiteral("Fecha : ") + campo(13) + QStringLiteral(" Folio: ") + campo(7) +
                          QStringLiteral("    Proveedor : ") + campo(79);
    // One text field and six numbers, so the row function must pass seven values in this order.
    const QString mascara = QStringLiteral(" ") + campo(61) +
                            QStringLiteral(" #,###,### #,###,### #,###,### #,###,##0  #,###,##0.00  ###,###,##0.00");
    // Sorted by date and then folio. An order has a single date, so its lines still arrive
    // together, as the heading check needs. The left join keeps a line even if its product is
    // missing from the catalog. Leaving out the cancelled orders keeps 41,667 of them, or 125,001
    // lines.
    mideLectura(
        state, "surtido_crudo",
        QStringLiteral("SELECT O.SMSC_FolioORC, O.ORDC_FechaELAB, D.PRD_Codigo, D.ORDC_Cantidad, D.DOC_CantDevuelta, "
                       "D.DOC_CantCancelada, D.DOC_CantEntrada, D.DOC_CantSaldo, D.ORDC_PrecioUNITARIO, O.PRO_Clave, "
                       "P.PRO_Nombre, G.PRD_Descripcion FROM COM_OrdenCOMPRA O INNER JOIN COM_OrdenCOMPRAD D ON "
                       "O.SMSC_FolioORC = D.SMSC_FolioORC INNER JOIN GEN_Proveedor P ON O.PRO_Clave = P.PRO_Clave "
                       "LEFT JOIN GEN_Producto G ON G.PRD_Codigo = D.PRD_Codigo WHERE O.ORDC_EstatusC <> 'C' "
                       "ORDER BY O.ORDC_FechaELAB, O.SMSC_FolioORC, D.ORDC_Renglon"),
        {},
        [&](const db::Recordset& rs) {
            // The three values fill the three fields of the heading mask: date, folio, and the
            // supplier's key and name joined into one text.
            return GLOBALES::PrintUSING(
                       orden,
                       PrintValues{MenuModulo::NzFecha(rs.value(1)).date().toString(QStringLiteral("dd/MMM/yyyy")),
                                   MenuModulo::NzLargo(rs.value(0)), texto(rs, 9) + u' ' + texto(rs, 10)},
                       3)
                .size();
        },
        [&](const db::Recordset& rs) {
            const Decimal saldo = numero(rs.value(7));
            const Decimal precio = numero(rs.value(8));
            return GLOBALES::PrintUSING(mascara,
                                        PrintValues{texto(rs, 2) + u' ' + texto(rs, 11), numero(rs.value(3)),
                                                    numero(rs.value(4)) + numero(rs.value(5)), numero(rs.value(6)),
                                                    saldo, precio, precio * saldo},
                                        3)
                .size();
        });
}

} // namespace

int main(int argc, char** argv)
{
    FijaZonaHoraria();
    QCoreApplication app(argc, argv);
    registerCoreProcedures();
    registerPurchasingProcedures();
    // Has to outlive the ScopedUi below, which holds its address, so it is declared first.
    ScriptedUi silencio;
    ScopedUi instalada(&silencio);
    benchmark::Initialize(&argc, argv);
    // Unset and empty count the same: without a server only the SQLite measures are registered.
    const bool pg = !qEnvironmentVariableIsEmpty("TALVERO_BENCH_PG");
    // Five rounds, the measures of both engines alternating inside the program.
    for (int ronda = 0; ronda < 5; ++ronda)
        for (int motor = 0; motor <= (pg ? 1 : 0); ++motor) {
            // Only labels the benchmark in the library's output. The recorded times get their
            // engine from sufijo().
            const std::string m = motor ? "/PostgreSQL" : "";
            using Medida = std::pair<std::string, void (*)(benchmark::State&)>;
            // Each floor is registered right before its report, so the two run close together and
            // a slow spell of the machine tends to affect both. With one iteration per
            // registration, the five rounds leave five times for each measure.
            for (const auto& [nombre, funcion] :
                 {Medida{"EntregadoCrudo", BM_EntregadoCrudo}, Medida{"Entregado", BM_Entregado},
                  Medida{"SurtidoCrudo", BM_SurtidoCrudo}, Medida{"SurtidoTodas", BM_Surtido}})
                benchmark::RegisterBenchmark((nombre + m).c_str(), funcion)
                    ->Arg(motor)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
        }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratios can only be taken once every benchmark has run. The names are those passed to
    // mideReporte and mideLectura.
    bench::sobrePiso("entregado", "entregado_crudo", "orders with what was delivered / plain query and print", 2);
    bench::sobrePiso("surtido", "surtido_crudo", "supply listing TODAS / plain query and print", 2);
    // Times are recorded under the "_pg" names only when TALVERO_BENCH_PG is set.
    bench::sobrePiso("entregado_pg", "entregado_crudo_pg",
                     "orders with what was delivered, PostgreSQL / plain query and print", 2);
    bench::sobrePiso("surtido_pg", "surtido_crudo_pg", "supply listing TODAS, PostgreSQL / plain query and print", 2);
    // These two set the same report on one engine against the other, and not against its floor.
    razon("entregado_pg", "entregado", "orders with what was delivered, PostgreSQL / SQLite", 3);
    razon("surtido_pg", "surtido", "supply listing TODAS, PostgreSQL / SQLite", 3);
    gCnn.close();
    return 0;
}
