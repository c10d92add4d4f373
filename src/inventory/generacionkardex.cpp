// The kardex rebuild.
#include "inventory/generacionkardex.h"

#include "core/servicios/globales_errores.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
#include "core/db/trozos.h"
#include "core/db/transaccion.h"
#include "core/db/vigencia.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/printer.h"
#include "core/platform/ui.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_impresion.h"
#include "core/servicios/menumodulo.h"
#include "core/sesion/session.h"
#include "inventory/existencias.h"
#include "inventory/impresion.h"
#include "inventory/reproceso.h"

#include <QHash>
#include <QLocale>
#include <algorithm>
#include <iterator>

namespace talvero {

namespace {

using namespace Inventario;

// One pass: the documents it reads and their lines, which the rebuild turns into kardex lines.
// A line's document is found in the headers already read (they are read by their keys, as the
// lines ask for them): the lines of a block of products lie in every page of their table, and
// joining each line to its header took two more tree searches a line.
struct Pasada {
    int tipoDocumento;
    const char* cuerpo;  // the headers' table
    const char* detalle; // the lines' table
    const char* formato; // the format, folio, date and status columns, of the same names in both
    const char* folio;
    const char* fecha;
    const char* estatus;
    const char* anexos;     // what the header's columns join, after the header as C
    const char* encabezado; // date, warehouse, direction, movement type, origin or destination,
                            // cost flag, type description, receiver, processing moment
    const char* linea;      // line, product, its own warehouse (Null: the header's), quantity, unit
                            // cost, amount
};

const char kTipos[] = " LEFT JOIN INV_TipoEntradaSalida T ON T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave";
#define TALVERO_MOVIMIENTO(prefijo)                                                                                    \
    "C." prefijo "_Fecha, C.ALM_Clave, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, COALESCE(T.TES_ActualizaCosto, 0), "      \
    "COALESCE(T.TES_Descripcion, ''), '', C." prefijo "_FechaProcesada"

const Pasada kPasadas[] = {
    {kDocEntradaCompra, "INV_CuerpoEntradaCompra", "INV_DetalleEntradaCompra", "CEC_ForClave", "CEC_Folio", "CEC_Fecha",
     "CEC_Estatus", " LEFT JOIN GEN_Proveedor PR ON PR.PRO_Clave = C.PRO_Clave",
     "C.CEC_Fecha, 0, 'E', 0, C.PRO_Clave, 1, '', COALESCE(PR.PRO_Nombre, ''), C.CEC_FechaProcesada",
     "D.DEC_Consecutivo, D.PRD_Codigo, D.ALM_Clave, D.DEC_Cantidad, D.DEC_CostoUnitario, 0"},
    {kDocEntradaSalida, "INV_CuerpoEntradaSalida", "INV_DetalleEntradaSalida", "FOR_Clave", "CES_Folio", "CES_Fecha",
     "CES_Estatus", kTipos, TALVERO_MOVIMIENTO("CES"),
     "D.DES_Consecutivo, D.PRD_Codigo, NULL, D.DES_Cantidad, D.DES_Costo, D.DES_Importe"},
    {kDocRequisicion, "INV_CuerpoRequisicion", "INV_DetalleRequisicion", "FOR_Clave", "CRQ_Folio", "CRQ_Fecha",
     "CRQ_Estatus", kTipos, TALVERO_MOVIMIENTO("CRQ"),
     "D.DRQ_Consecutivo, D.PRD_Codigo, NULL, D.DRQ_Cantidad, D.DRQ_Costo, D.DRQ_Importe"},
    {kDocDevRequisicion, "INV_CuerpoDEVREQUISICION", "INV_DetalleDEVREQUISICION", "FOR_Clave", "CRQ_Folio", "CRQ_Fecha",
     "CRQ_Estatus", kTipos, TALVERO_MOVIMIENTO("CRQ"),
     "D.DRQ_Consecutivo, D.PRD_Codigo, D.ALM_Clave, D.DRQ_Cantidad, D.DRQ_Costo, D.DRQ_Importe"},
};
#undef TALVERO_MOVIMIENTO

// The products with lines of the pass dated in the range (a line without a date of its own
// counts on its document's).
QString productosDe(const Pasada& p)
{
    // Every line of the company is read either way. Read header by header, a document's lines
    // follow one another in their table, where seeking each line's header cost two more tree
    // searches a line. A cross join keeps that order on SQLite; a server plans it as any join.
    return QStringLiteral("SELECT DISTINCT D.PRD_Codigo FROM %2 C CROSS JOIN %1 D WHERE C.EMP_Clave = D.EMP_Clave AND "
                          "C.%3 = D.%3 AND C.%4 = D.%4 AND D.EMP_Clave = ? AND C.%5 = 'A' AND COALESCE(D.%6, C.%6) "
                          ">= ? AND COALESCE(D.%6, C.%6) < ?")
        .arg(QLatin1String(p.detalle), QLatin1String(p.cuerpo), QLatin1String(p.formato), QLatin1String(p.folio),
             QLatin1String(p.estatus), QLatin1String(p.fecha));
}

// The lines of a block of products that may fall in the range: those dated in it, and those
// without a date of their own, whose document's is known once their header is read.
QString lineasDe(const Pasada& p)
{
    // A block's lines are sought by their product's index: searched by the company, the first
    // column of the document's key, every line of the company would be walked for each block
    // (a company of 10,000 products has a hundred blocks). Found so, they are read in the
    // order the table keeps them.
    const db::Dialect& d = gCnn.dialect();
    return QStringLiteral("SELECT D.%1, D.%2, D.%3, %4 FROM %5 D WHERE %6 = ? AND (D.%3 IS NULL OR D.%3 >= ? AND "
                          "D.%3 < ?) AND %7")
        .arg(QLatin1String(p.formato), QLatin1String(p.folio), QLatin1String(p.fecha), QLatin1String(p.linea),
             QLatin1String(p.detalle), d.notForIndex(QStringLiteral("D.EMP_Clave")),
             d.inStorageOrder(QLatin1String(p.detalle), QStringLiteral("D"),
                              QStringLiteral("D.PRD_Codigo >= ? AND D.PRD_Codigo <= ?")));
}

// The pass a document line counts in (other movements split into entries and exits).
int pasoDe(int tipoDocumento, bool entrada)
{
    switch (tipoDocumento) {
    case kDocEntradaCompra:
        return GeneracionKardex::Compras;
    case kDocEntradaSalida:
        return entrada ? GeneracionKardex::OtrasEntradas : GeneracionKardex::OtrasSalidas;
    case kDocRequisicion:
        return GeneracionKardex::Requisiciones;
    default:
        return GeneracionKardex::Devoluciones;
    }
}

QString observacionReconstruida(int tipoDocumento, bool entrada, const QString& descripcion)
{
    if (tipoDocumento == kDocEntradaCompra) return QStringLiteral("Entrada por Compra");
    if (entrada) return QStringLiteral("Otra Entrada: ") + descripcion;
    if (tipoDocumento == kDocRequisicion) return QStringLiteral("Sal X Req/") + descripcion;
    return QStringLiteral("Otra Salida:") + descripcion;
}

// What a document gives each of its lines.
struct Encabezado {
    bool cuenta = false; // processed, of the company (asked for and not found: it does not count)
    QDateTime fecha;
    int almacen = 0;
    bool entrada = false;
    int tesClave = 0;
    int todClave = 0;
    bool actualizaCosto = false;
    QString observacion;
    QString vendidoA;
    QDateTime fechaProcesada;
};

using LlaveDocumento = QPair<int, int>; // format, folio

// The headers of a pass, each read once, the first time a line of it is read.
class Encabezados {
public:
    explicit Encabezados(const Pasada& p) : p_(p) {}

    // Reads those of the keys not asked for yet.
    void Lee(const QList<LlaveDocumento>& llaves)
    {
        QList<QVariantList> faltan;
        for (const LlaveDocumento& k : llaves) {
            if (leidos_.contains(k)) continue;
            leidos_.insert(k, {});
            faltan << QVariantList{k.first, k.second};
        }
        const QString consulta =
            QStringLiteral(") SELECT C.%1, C.%2, %3 FROM K INNER JOIN %4 C ON C.EMP_Clave = ? AND C.%1 = K.f AND "
                           "C.%2 = K.n%5 WHERE C.%6 = 'A'")
                .arg(QLatin1String(p_.formato), QLatin1String(p_.folio), QLatin1String(p_.encabezado),
                     QLatin1String(p_.cuerpo), QLatin1String(p_.anexos), QLatin1String(p_.estatus));
        for (const QList<QVariantList>& grupo : db::GruposDeClaves(gCnn, faltan)) {
            QVariantList valores;
            const QString marcas = db::MarcasDeGrupo(grupo, valores);
            valores << gEmpClave;
            db::Cursor rs(gCnn, QStringLiteral("WITH K (f, n) AS (VALUES ") + marcas + consulta, valores);
            while (rs.next()) {
                Encabezado& e = leidos_[{int(rs.value(0).toLongLong()), int(rs.value(1).toLongLong())}];
                e.cuenta = true;
                e.fecha = MenuModulo::NzFecha(rs.value(2));
                e.almacen = int(rs.value(3).toLongLong());
                e.entrada = rs.value(4).toString().trimmed() == u"E";
                e.tesClave = int(rs.value(5).toLongLong());
                e.todClave = int(rs.value(6).toLongLong());
                e.actualizaCosto = rs.value(7).toLongLong() != 0;
                // One text for all the documents of a type.
                const QString descripcion = rs.value(8).toString().trimmed();
                QString& texto = observaciones_[e.entrada][descripcion];
                if (texto.isNull()) texto = observacionReconstruida(p_.tipoDocumento, e.entrada, descripcion);
                e.observacion = texto;
                e.vendidoA = rs.value(9).toString();
                e.fechaProcesada = MenuModulo::NzFecha(rs.value(10));
            }
        }
    }

    // The document's header; none where it does not count.
    const Encabezado* Busca(const LlaveDocumento& k) const
    {
        const auto it = leidos_.constFind(k);
        return it != leidos_.cend() && it->cuenta ? &*it : nullptr;
    }

private:
    const Pasada& p_;
    QHash<LlaveDocumento, Encabezado> leidos_;
    QHash<QString, QString> observaciones_[2];
};

using LlaveOrigen = QPair<qint64, qint64>; // document kind and format; folio and line

LlaveOrigen origenDe(const LineaKardex& l)
{
    return {(qint64(l.tipoDocumento) << 32) | quint32(l.forClave), (qint64(l.folio) << 32) | quint32(l.renglon)};
}

QDateTime medianoche(const QDateTime& f)
{
    // Most dates are stored at midnight already: making the same date again costs a zone look-up.
    return f.timeSpec() == Qt::LocalTime && f.time() == QTime(0, 0) ? f : QDateTime(f.date(), QTime(0, 0));
}

// The rebuild's range, [desde, hasta), and its product (normalised; empty: every product).
struct Alcance {
    QDateTime desde, hasta;
    QString producto;

    bool uno() const { return !producto.isEmpty(); }
    bool fuera(const QString& codigo) const { return uno() && NormalizaCodigo(codigo) != producto; }
};

// Postings of the products wait for the rebuild to end.
void retieneProductos(const Alcance& a)
{
    if (a.uno())
        BloqueaProductos(gCnn, {a.producto});
    else
        db::Bloquea(gCnn, QStringLiteral("INV_Existencias"),
                    QStringLiteral("EMP_Clave = ? AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"), {gEmpClave});
}

// The products to replay, in code order: those with kardex lines in the range and those with
// document lines. Each part drops its repeats itself: a server then unites a thousand codes rather
// than every line's. The kardex's products are stepped through its key, one code to the next, each
// asked for a line in the range: a rebuild of the whole range stops at each product's first line,
// where a pass over the kardex read every line.
QStringList productosAReproducir(const Alcance& a)
{
    QStringList partes{QStringLiteral(
        "WITH RECURSIVE P (c) AS (SELECT MIN(PRD_Codigo) FROM INV_Kardex WHERE EMP_Clave = ? UNION ALL "
        "SELECT (SELECT MIN(K.PRD_Codigo) FROM INV_Kardex K WHERE K.EMP_Clave = ? AND K.PRD_Codigo > P.c) FROM P "
        "WHERE P.c IS NOT NULL) SELECT c FROM P WHERE c IS NOT NULL AND EXISTS (SELECT 1 FROM INV_Kardex K WHERE "
        "K.EMP_Clave = ? AND K.PRD_Codigo = P.c AND K.KAR_Tipo <> 99 AND K.KAR_Fecha >= ? AND K.KAR_Fecha < ?)")};
    QVariantList valores{gEmpClave, gEmpClave, gEmpClave, a.desde, a.hasta};
    for (const Pasada& p : kPasadas) {
        partes << productosDe(p);
        valores << gEmpClave << a.desde << a.hasta;
    }
    QStringList productos;
    db::Recordset rs = gCnn.execute(partes.join(QStringLiteral(" UNION ")), valores);
    for (; !rs.eof(); rs.moveNext()) {
        const QString c = rs.value(0).toString();
        if (!a.fuera(c)) productos << c;
    }
    std::sort(productos.begin(), productos.end());
    productos.erase(std::unique(productos.begin(), productos.end()), productos.end());
    return productos;
}

// The lines of a pass for a block of products, as their table holds them, and their documents'
// keys in the same order.
QList<LineaKardex> lineasDePasada(const Pasada& p, const Alcance& a, const QStringList& bloque,
                                  QList<LlaveDocumento>& llaves)
{
    QList<LineaKardex> leidas;
    db::Cursor rs(gCnn, lineasDe(p), {gEmpClave, a.desde, a.hasta, bloque.first(), bloque.last()});
    while (rs.next()) {
        LineaKardex l;
        l.empresa = gEmpClave;
        l.forClave = int(rs.value(0).toLongLong());
        l.folio = int(rs.value(1).toLongLong());
        l.fecha = MenuModulo::NzFecha(rs.value(2));
        l.renglon = int(rs.value(3).toLongLong());
        l.producto = rs.value(4).toString();
        if (a.fuera(l.producto)) continue;
        // -1 until the header gives it, for the documents of one warehouse.
        l.almacen = rs.value(5).isNull() ? -1 : int(rs.value(5).toLongLong());
        l.cantidad = Almacenable(MenuModulo::NzDecimal(rs.value(6)));
        l.costoUnitario = Almacenable(MenuModulo::NzDecimal(rs.value(7)));
        l.importe = p.tipoDocumento == kDocEntradaCompra ? Almacenable(l.cantidad * l.costoUnitario)
                                                         : Almacenable(MenuModulo::NzDecimal(rs.value(8)));
        l.tipoDocumento = p.tipoDocumento;
        llaves << LlaveDocumento{l.forClave, l.folio};
        leidas << std::move(l);
    }
    return leidas;
}

// A line completed from its document's header: false for a line whose document does not count,
// dated out of the range, or that moves nothing.
bool completaLinea(LineaKardex& l, const Encabezado& e, const Alcance& a)
{
    if (!l.fecha.isValid()) l.fecha = e.fecha;
    if (!l.fecha.isValid() || l.fecha < a.desde || l.fecha >= a.hasta) return false;
    l.fecha = medianoche(l.fecha);
    if (l.almacen < 0) l.almacen = e.almacen;
    l.tipo = l.tipoDocumento == kDocEntradaCompra ? kCompra : (e.entrada ? kEntrada : kSalida);
    l.tesClave = e.tesClave;
    l.todClave = e.todClave;
    l.actualizaCosto = e.actualizaCosto;
    l.observacion = e.observacion;
    l.vendidoA = e.vendidoA;
    l.fechaProcesada = e.fechaProcesada;
    return !LineaSinEfecto(l);
}

// The document lines of a block of products, by product, and how many each pass rebuilt of them.
struct LineasDelBloque {
    QHash<QString, QList<LineaKardex>> derivadas;
    QHash<QString, std::array<int, GeneracionKardex::kPasos>> porPaso;
};

LineasDelBloque lineasDelBloque(const Alcance& a, const QStringList& bloque,
                                std::array<Encabezados, std::size(kPasadas)>& encabezados)
{
    LineasDelBloque b;
    for (size_t i = 0; i < std::size(kPasadas); ++i) {
        const Pasada& p = kPasadas[i];
        // The lines first, with their documents' keys; then the headers not read yet.
        QList<LlaveDocumento> llaves;
        QList<LineaKardex> leidas = lineasDePasada(p, a, bloque, llaves);
        encabezados[i].Lee(llaves);
        for (LineaKardex& l : leidas) {
            const Encabezado* e = encabezados[i].Busca({l.forClave, l.folio});
            if (!e || !completaLinea(l, *e, a)) continue;
            ++b.porPaso[l.producto][size_t(pasoDe(p.tipoDocumento, e->entrada))];
            b.derivadas[l.producto] << std::move(l);
        }
    }
    return b;
}

// A product's kardex to be: its stored lines outside the range and its adjustments, then its
// rebuilt lines. A rebuilt line that replaces a stored one keeps that one's texts and, for a
// receipt, its net amount and cost. The rebuilt lines are moved along: they are copied only where
// the replay needs its own.
QList<LineaKardex> lineasDelProducto(const HistoriaProducto& h, QList<LineaKardex> propias, const Alcance& a)
{
    QList<LineaKardex> lineas;
    lineas.reserve(h.kardex.size() + propias.size());
    QHash<LlaveOrigen, const LineaKardex*> reemplazadas;
    reemplazadas.reserve(h.kardex.size());
    for (const LineaKardex& l : h.kardex) {
        const bool enRango = l.tipo != kAjuste && l.fecha >= a.desde && l.fecha < a.hasta;
        if (enRango)
            reemplazadas[origenDe(l)] = &l;
        else
            lineas << l;
    }
    for (LineaKardex& l : propias) {
        if (const auto it = reemplazadas.constFind(origenDe(l)); it != reemplazadas.cend()) {
            const LineaKardex* vieja = *it;
            l.observacion = vieja->observacion;
            l.vendidoA = vieja->vendidoA;
            if (l.tipo == kCompra) {
                l.importe = vieja->importe;
                l.costoUnitario = vieja->costoUnitario;
            }
        }
        lineas << std::move(l);
    }
    return lineas;
}

} // namespace

QString GeneracionKardex::NombrePaso(int paso)
{
    static const char* const nombres[kPasos] = {"Entradas por Compra", "Otras Entradas", "Otras Salidas",
                                                "Requisiciones", "Dev. Requisiciones"};
    return paso >= 0 && paso < kPasos ? QString::fromUtf8(nombres[paso]) : QString();
}

void GeneracionKardex::CargaFechas()
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral("SELECT MIN(FechaI) AS FechaI, MAX(FechaF) AS FechaF FROM ("
                       "SELECT MIN(CEC_Fecha) AS FechaI, MAX(CEC_Fecha) AS FechaF FROM INV_CuerpoEntradaCompra "
                       "WHERE EMP_Clave = ? AND CEC_Estatus <> 'B' UNION ALL "
                       "SELECT MIN(CES_Fecha), MAX(CES_Fecha) FROM INV_CuerpoEntradaSalida WHERE EMP_Clave = ? AND "
                       "CES_Estatus <> 'B' UNION ALL "
                       "SELECT MIN(CRQ_Fecha), MAX(CRQ_Fecha) FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND "
                       "CRQ_Estatus <> 'B' UNION ALL "
                       "SELECT MIN(CRQ_Fecha), MAX(CRQ_Fecha) FROM INV_CuerpoDEVREQUISICION WHERE EMP_Clave = ? AND "
                       "CRQ_Estatus <> 'B') A"),
        {gEmpClave, gEmpClave, gEmpClave, gEmpClave});
    const QDate hoy = QDate::currentDate();
    const QDateTime i = rs.eof() ? QDateTime() : MenuModulo::NzFecha(rs.value(0));
    const QDateTime f = rs.eof() ? QDateTime() : MenuModulo::NzFecha(rs.value(1));
    fechaInicial = i.isValid() ? i.date() : hoy;
    fechaFinal = f.isValid() ? f.date() : hoy;
}

bool GeneracionKardex::ValidaFechaMinima()
{
    if (GLOBALES::NombreEmpresa().contains(QLatin1String("CORVINA"), Qt::CaseInsensitive)) return true;
    const QDate minima = gFechaProceso.date();
    if (!minima.isValid() || !fechaInicial.isValid() || minima <= fechaInicial) return true;
    MsgBox(QStringLiteral("La fecha mínima para regenerar kardex es ") + minima.toString(QStringLiteral("dd/MM/yyyy")),
           vbInformation, Titulo());
    fechaInicial = minima;
    return false;
}

bool GeneracionKardex::HayDocumentosSinProcesar()
{
    return !gCnn.execute(QStringLiteral(
                             "SELECT 1 FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND CRQ_Estatus = '' UNION ALL "
                             "SELECT 1 FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_Estatus = '' UNION ALL "
                             "SELECT 1 FROM INV_CuerpoEntradaSalida WHERE EMP_Clave = ? AND CES_Estatus = '' UNION ALL "
                             "SELECT 1 FROM INV_CuerpoDEVREQUISICION WHERE EMP_Clave = ? AND CRQ_Estatus = ''"),
                         {gEmpClave, gEmpClave, gEmpClave, gEmpClave})
                .eof();
}

void GeneracionKardex::ImprimeDocumentosSinProcesar()
{
    db::Recordset rs = gCnn.execute(
        QStringLiteral(
            "SELECT 0 AS Almacen, CEC_Folio AS Folio, CEC_Fecha AS Fecha, 'Entrada ó salida x compra' AS TipoMov "
            "FROM INV_CuerpoEntradaCompra WHERE EMP_Clave = ? AND CEC_Estatus = '' UNION ALL "
            "SELECT ALM_Clave, CES_Folio, CES_Fecha, 'Otras entradas, otras salidas' FROM INV_CuerpoEntradaSalida "
            "WHERE EMP_Clave = ? AND CES_Estatus = '' UNION ALL "
            "SELECT ALM_Clave, CRQ_Folio, CRQ_Fecha, 'Requisición' FROM INV_CuerpoRequisicion WHERE EMP_Clave = ? AND "
            "CRQ_Estatus = '' UNION ALL "
            "SELECT ALM_Clave, CRQ_Folio, CRQ_Fecha, 'Devolución de requisición' FROM INV_CuerpoDEVREQUISICION "
            "WHERE EMP_Clave = ? AND CRQ_Estatus = '' ORDER BY 1, 3 DESC"),
        {gEmpClave, gEmpClave, gEmpClave, gEmpClave});
    PrinterControl& p = sPrinter();
    p.IniciaReporte(DBINSGRAL.CIANOM, DBINSGRAL.ERFC1);
    p.EncabezadoEstandar();
    p.Titulo(QStringLiteral("Documentos sin procesar al ") + FechaReporte(QDate::currentDate()));
    const QString sangria(5, u' ');
    p.AgregaEncabezado(sangria + QStringLiteral("ALM       Folio  Fecha        Tipo Mov."));
    p.AgregaEncabezado(sangria + QString(57, u'-'));
    const QString mascara =
        sangria + QStringLiteral("#### ##########  \\          \\ \\                             \\ ");
    int n = 0;
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext(), ++n)
        p.ImprimeUsing(mascara, rs.value(0), rs.value(1), FechaReporte(MenuModulo::NzFecha(rs.value(2)).date()),
                       rs.value(3));
    p.ImprimeLinea(QStringLiteral(" "));
    p.ImprimeLinea(sangria + QStringLiteral("TOTAL DE DOCUMENTOS SIN PROCESAR: ") + QString::number(n));
    p.SaltoPagina();
    p.FinReporte();
}

QString GeneracionKardex::textoBitacora(const QString& fin) const
{
    return QStringLiteral("Generación Kardex : %1 - %2 - %3 - %4")
        .arg(fechaInicial.toString(QStringLiteral("yyyyMMdd")), fechaFinal.toString(QStringLiteral("yyyyMMdd")),
             producto, fin);
}

GeneracionKardex::Resultado GeneracionKardex::Procesar()
{
    if (!ValidaFechaMinima()) return Resultado::Rechazado;
    if (MsgBox(QStringLiteral("Desea GENERAR el KARDEX?. Recuerde que primero se borrarán todos los movimientos del "
                              "KARDEX dentro del Rango de Fechas..."),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("REPROCESO")) != vbYes)
        return Resultado::NoConfirmado;
    bool pendientes = false;
    try {
        pendientes = HayDocumentosSinProcesar();
    } catch (const std::exception& e) {
        // Nothing is rebuilt on a check that could not be made.
        GLOBALES::MuestraFallaConMotivo(e, QStringLiteral("No se pudo actualizar el kardex"), QStringLiteral("ERROR"));
        return Resultado::Fallo;
    }
    if (pendientes) {
        MsgBox(QStringLiteral("Existen documentos sin procesar. el proceso de regeneracion de kardex no puede "
                              "continuar. Verifique..."),
               vbInformation, QStringLiteral("REGENERACION DE KARDEX"));
        ImprimeDocumentosSinProcesar();
        return Resultado::Pendientes;
    }
    contadores.fill(0);
    producto = producto.trimmed().isEmpty() ? QString() : NormalizaCodigo(producto);
    GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso,
                          textoBitacora(QStringLiteral("INICIO")));

    Resultado r = Resultado::Hecho;
    try {
        db::Transaccion transaccion(gCnn);
        r = proceso();
        if (r == Resultado::Hecho)
            transaccion.commit();
        else
            transaccion.rollback();
    } catch (const std::exception& e) {
        ui().progressEnd();
        contadores.fill(0);
        if (alAvanzar) alAvanzar();
        GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso,
                              textoBitacora(QStringLiteral("ERROR")));
        const auto* dbe = dynamic_cast<const db::DbError*>(&e);
        MsgBox(dbe ? dbe->description() : QString::fromUtf8(e.what()), vbCritical, QStringLiteral("Error"));
        MsgBox(QStringLiteral("No se pudo actualizar el kardex"), vbInformation, QStringLiteral("ERROR"));
        return Resultado::Fallo;
    }
    ui().progressEnd();
    if (r != Resultado::Hecho) {
        contadores.fill(0);
        if (alAvanzar) alAvanzar();
    }
    if (r == Resultado::Cancelado) {
        GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso,
                              textoBitacora(QStringLiteral("CANCELADO")));
        return r;
    }
    if (r == Resultado::SinRegistros) {
        MsgBox(QStringLiteral("NO se encontraron Registros para procesar, verifique..."));
        return r;
    }
    GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso,
                          textoBitacora(QStringLiteral("FIN")));
    MsgBox(QStringLiteral("Proceso Concluido satisfactoriamente........."), vbExclamation,
           QStringLiteral("Generación KARDEX"));
    return Resultado::Hecho;
}

GeneracionKardex::Resultado GeneracionKardex::proceso()
{
    const Alcance a{QDateTime(fechaInicial, QTime(0, 0)), QDateTime(fechaFinal.addDays(1), QTime(0, 0)), producto};
    retieneProductos(a);
    const QStringList productos = productosAReproducir(a);

    ui().progressBegin(QStringLiteral("Generando el kárdex..."), int(productos.size()), true);
    std::array<Encabezados, std::size(kPasadas)> encabezados{Encabezados(kPasadas[0]), Encabezados(kPasadas[1]),
                                                             Encabezados(kPasadas[2]), Encabezados(kPasadas[3])};
    // Each block reads every pass once over its product range; fewer, larger blocks read the
    // document tables fewer times.
    constexpr int kPorBloque = 100;
    int hechos = 0;
    for (qsizetype b = 0; b < productos.size(); b += kPorBloque) {
        const QStringList bloque = productos.mid(b, kPorBloque);
        LineasDelBloque delBloque = lineasDelBloque(a, bloque, encabezados);
        // Their stored lines and rows, read together too.
        QHash<QString, HistoriaProducto> historias = LeeHistorias(gCnn, gEmpClave, bloque);
        for (const QString& p : bloque) {
            const HistoriaProducto h = historias.take(p);
            EscribeReproceso(gCnn, gEmpClave, p, lineasDelProducto(h, delBloque.derivadas.take(p), a), h, true);
            const std::array<int, kPasos> cuenta = delBloque.porPaso.value(p);
            for (int i = 0; i < kPasos; ++i)
                contadores[size_t(i)] += cuenta[size_t(i)];
            ++hechos;
            if (alAvanzar) alAvanzar();
            if (!ui().progressStep(hechos, p)) return Resultado::Cancelado;
        }
    }
    // A range without any line changes nothing.
    if (std::all_of(contadores.begin(), contadores.end(), [](int c) { return c == 0; })) return Resultado::SinRegistros;
    return Resultado::Hecho;
}

} // namespace talvero
