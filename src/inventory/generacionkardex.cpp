// The kardex rebuild.
#include "inventory/generacionkardex.h"

#include "core/db/connection.h"
#include "core/db/cursor.h"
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
#include <map>
#include <tuple>

namespace talvero {

namespace {

using namespace Inventario;

// One pass: the document lines it reads, in the common shape the rebuild turns into kardex lines.
struct Pasada {
    int tipoDocumento;
    const char* seleccion;
    const char* origen;
    const char* condicion;  // after "WHERE <company> AND"; the date and product bounds follow
    const char* fecha;      // the line's date expression
    const char* producto;   // the product column
};

// Columns of every selection: folio, format, line, date, product, warehouse, quantity, unit cost,
// amount, direction, movement type, origin or destination, cost flag, type description,
// receiver, processing moment.
const Pasada kPasadas[] = {
    {kDocEntradaCompra,
     "D.CEC_Folio, D.CEC_ForClave, D.DEC_Consecutivo, COALESCE(D.CEC_Fecha, C.CEC_Fecha), D.PRD_Codigo, D.ALM_Clave, "
     "D.DEC_Cantidad, D.DEC_CostoUnitario, 0, 'E', 0, C.PRO_Clave, 1, '', COALESCE(PR.PRO_Nombre, ''), "
     "C.CEC_FechaProcesada",
     "INV_DetalleEntradaCompra D INNER JOIN INV_CuerpoEntradaCompra C ON C.EMP_Clave = D.EMP_Clave AND "
     "C.CEC_ForClave = D.CEC_ForClave AND C.CEC_Folio = D.CEC_Folio LEFT JOIN GEN_Proveedor PR ON PR.PRO_Clave = "
     "C.PRO_Clave",
     "C.CEC_Estatus = 'A'", "COALESCE(D.CEC_Fecha, C.CEC_Fecha)", "D.PRD_Codigo"},
    {kDocEntradaSalida,
     "D.CES_Folio, D.FOR_Clave, D.DES_Consecutivo, COALESCE(D.CES_Fecha, C.CES_Fecha), D.PRD_Codigo, C.ALM_Clave, "
     "D.DES_Cantidad, D.DES_Costo, D.DES_Importe, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, "
     "COALESCE(T.TES_ActualizaCosto, 0), COALESCE(T.TES_Descripcion, ''), '', C.CES_FechaProcesada",
     "INV_DetalleEntradaSalida D INNER JOIN INV_CuerpoEntradaSalida C ON C.EMP_Clave = D.EMP_Clave AND "
     "C.FOR_Clave = D.FOR_Clave AND C.CES_Folio = D.CES_Folio LEFT JOIN INV_TipoEntradaSalida T ON "
     "T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave",
     "C.CES_Estatus = 'A'", "COALESCE(D.CES_Fecha, C.CES_Fecha)", "D.PRD_Codigo"},
    {kDocRequisicion,
     "D.CRQ_Folio, D.FOR_Clave, D.DRQ_Consecutivo, COALESCE(D.CRQ_Fecha, C.CRQ_Fecha), D.PRD_Codigo, C.ALM_Clave, "
     "D.DRQ_Cantidad, D.DRQ_Costo, D.DRQ_Importe, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, "
     "COALESCE(T.TES_ActualizaCosto, 0), COALESCE(T.TES_Descripcion, ''), '', C.CRQ_FechaProcesada",
     "INV_DetalleRequisicion D INNER JOIN INV_CuerpoRequisicion C ON C.EMP_Clave = D.EMP_Clave AND "
     "C.FOR_Clave = D.FOR_Clave AND C.CRQ_Folio = D.CRQ_Folio LEFT JOIN INV_TipoEntradaSalida T ON "
     "T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave",
     "C.CRQ_Estatus = 'A'", "COALESCE(D.CRQ_Fecha, C.CRQ_Fecha)", "D.PRD_Codigo"},
    {kDocDevRequisicion,
     "D.CRQ_Folio, D.FOR_Clave, D.DRQ_Consecutivo, COALESCE(D.CRQ_Fecha, C.CRQ_Fecha), D.PRD_Codigo, D.ALM_Clave, "
     "D.DRQ_Cantidad, D.DRQ_Costo, D.DRQ_Importe, C.TES_Tipo, C.TES_Clave, C.TOD_Clave, "
     "COALESCE(T.TES_ActualizaCosto, 0), COALESCE(T.TES_Descripcion, ''), '', C.CRQ_FechaProcesada",
     "INV_DetalleDEVREQUISICION D INNER JOIN INV_CuerpoDEVREQUISICION C ON C.EMP_Clave = D.EMP_Clave AND "
     "C.FOR_Clave = D.FOR_Clave AND C.CRQ_Folio = D.CRQ_Folio LEFT JOIN INV_TipoEntradaSalida T ON "
     "T.TES_Tipo = C.TES_Tipo AND T.TES_Clave = C.TES_Clave",
     "C.CRQ_Estatus = 'A'", "COALESCE(D.CRQ_Fecha, C.CRQ_Fecha)", "D.PRD_Codigo"},
};

QString dondePasada(const Pasada& p, bool porProducto)
{
    // A block's lines are sought by their product's index: searched by the company, the first
    // column of the document's key, every line of the company would be walked for each block
    // (a company of 10,000 products has a hundred blocks).
    const QString empresa = QStringLiteral("D.EMP_Clave");
    QString w = QStringLiteral(" WHERE %1 = ? AND %2 AND %3 >= ? AND %3 < ?")
                    .arg(porProducto ? gCnn.dialect().notForIndex(empresa) : empresa, QLatin1String(p.condicion),
                         QLatin1String(p.fecha));
    if (porProducto) w += QStringLiteral(" AND %1 >= ? AND %1 <= ?").arg(QLatin1String(p.producto));
    return w;
}

// The pass a document line counts in (other movements split into entries and exits).
int pasoDe(int tipoDocumento, bool entrada)
{
    switch (tipoDocumento) {
    case kDocEntradaCompra: return GeneracionKardex::Compras;
    case kDocEntradaSalida: return entrada ? GeneracionKardex::OtrasEntradas : GeneracionKardex::OtrasSalidas;
    case kDocRequisicion: return GeneracionKardex::Requisiciones;
    default: return GeneracionKardex::Devoluciones;
    }
}

QString observacionReconstruida(int tipoDocumento, bool entrada, const QString& descripcion)
{
    if (tipoDocumento == kDocEntradaCompra) return QStringLiteral("Entrada por Compra");
    if (entrada) return QStringLiteral("Otra Entrada: ") + descripcion;
    if (tipoDocumento == kDocRequisicion) return QStringLiteral("Sal X Req/") + descripcion;
    return QStringLiteral("Otra Salida:") + descripcion;
}

using LlaveOrigen = std::tuple<int, int, int, int>; // document kind, format, folio, line

LlaveOrigen origenDe(const LineaKardex& l) { return {l.tipoDocumento, l.forClave, l.folio, l.renglon}; }

QDateTime medianoche(const QVariant& v)
{
    const QDateTime f = MenuModulo::NzFecha(v);
    if (!f.isValid()) return QDateTime();
    // Most dates are stored at midnight already: making the same date again costs a zone look-up.
    return f.timeSpec() == Qt::LocalTime && f.time() == QTime(0, 0) ? f : QDateTime(f.date(), QTime(0, 0));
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
    return !gCnn
                .execute(QStringLiteral(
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
    const QString mascara = sangria + QStringLiteral("#### ##########  \\          \\ \\                             \\ ");
    int n = 0;
    for (; !rs.eof() && !ImpresionCancelada(); rs.moveNext(), ++n)
        p.ImprimeUsing(mascara, rs.value(0), rs.value(1),
                       FechaReporte(MenuModulo::NzFecha(rs.value(2)).date()), rs.value(3));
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
    if (HayDocumentosSinProcesar()) {
        MsgBox(QStringLiteral("Existen documentos sin procesar. el proceso de regeneracion de kardex no puede "
                              "continuar. Verifique..."),
               vbInformation, QStringLiteral("REGENERACION DE KARDEX"));
        ImprimeDocumentosSinProcesar();
        return Resultado::Pendientes;
    }
    contadores.fill(0);
    producto = producto.trimmed().isEmpty() ? QString() : NormalizaCodigo(producto);
    GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso, textoBitacora(QStringLiteral("INICIO")));

    Resultado r = Resultado::Hecho;
    try {
        gCnn.BeginTrans();
        r = proceso();
        if (r == Resultado::Hecho)
            gCnn.CommitTrans();
        else
            gCnn.RollbackTrans();
    } catch (const std::exception& e) {
        gCnn.RollbackTrans();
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
    GLOBALES::RecordTrace(GLOBALES::bitacora::GeneracionKardex, GLOBALES::bitacora::Proceso, textoBitacora(QStringLiteral("FIN")));
    MsgBox(QStringLiteral("Proceso Concluido satisfactoriamente........."), vbExclamation,
           QStringLiteral("Generación KARDEX"));
    return Resultado::Hecho;
}

GeneracionKardex::Resultado GeneracionKardex::proceso()
{
    const QDateTime desde(fechaInicial, QTime(0, 0));
    const QDateTime hasta(fechaFinal.addDays(1), QTime(0, 0));
    const bool uno = !producto.isEmpty();

    // Postings of these products wait for the rebuild to end.
    if (uno) {
        BloqueaProductos(gCnn, {producto});
    } else if (const QString bloqueo = gCnn.dialect().lockRows(
                   QStringLiteral("INV_Existencias"),
                   QStringLiteral("EMP_Clave = ? AND EXI_AAAAMMProceso = 999999 AND ALM_Clave = 0"));
               !bloqueo.isEmpty()) {
        gCnn.execute(bloqueo, {gEmpClave});
    }

    // The products to replay: those with kardex lines in the range and those with document lines.
    // Each part drops its repeats itself: a server then unites a thousand codes rather than every
    // line's.
    QStringList productos;
    {
        QStringList partes{QStringLiteral("SELECT DISTINCT PRD_Codigo FROM INV_Kardex WHERE EMP_Clave = ? AND "
                                          "KAR_Tipo <> 99 AND KAR_Fecha >= ? AND KAR_Fecha < ?")};
        QVariantList valores{gEmpClave, desde, hasta};
        for (const Pasada& p : kPasadas) {
            partes << QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(QLatin1String(p.producto), QLatin1String(p.origen)) +
                          dondePasada(p, false);
            valores << gEmpClave << desde << hasta;
        }
        db::Recordset rs = gCnn.execute(partes.join(QStringLiteral(" UNION ")), valores);
        for (; !rs.eof(); rs.moveNext()) {
            const QString c = rs.value(0).toString();
            if (!uno || NormalizaCodigo(c) == producto) productos << c;
        }
        std::sort(productos.begin(), productos.end());
        productos.erase(std::unique(productos.begin(), productos.end()), productos.end());
    }

    ui().progressBegin(QStringLiteral("Generando el kárdex..."), int(productos.size()), true);
    // Each block reads every pass once over its product range; fewer, larger blocks read the
    // document tables fewer times.
    constexpr int kPorBloque = 100;
    int hechos = 0;
    for (qsizetype b = 0; b < productos.size(); b += kPorBloque) {
        const QStringList bloque = productos.mid(b, kPorBloque);
        // The document lines of the block's products, by product.
        QHash<QString, QList<LineaKardex>> derivadas;
        QHash<QString, std::array<int, kPasos>> porPaso;
        for (const Pasada& p : kPasadas) {
            db::Cursor rs(gCnn, QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(p.seleccion), QLatin1String(p.origen)) +
                                    dondePasada(p, true),
                          {gEmpClave, desde, hasta, bloque.first(), bloque.last()});
            while (rs.next()) {
                LineaKardex l;
                l.empresa = gEmpClave;
                l.folio = int(rs.value(0).toLongLong());
                l.forClave = int(rs.value(1).toLongLong());
                l.renglon = int(rs.value(2).toLongLong());
                l.fecha = medianoche(rs.value(3));
                l.producto = rs.value(4).toString();
                l.almacen = int(rs.value(5).toLongLong());
                l.cantidad = Almacenable(MenuModulo::NzDecimal(rs.value(6)));
                l.costoUnitario = Almacenable(MenuModulo::NzDecimal(rs.value(7)));
                l.importe = p.tipoDocumento == kDocEntradaCompra ? Almacenable(l.cantidad * l.costoUnitario)
                                                                 : Almacenable(MenuModulo::NzDecimal(rs.value(8)));
                const bool entrada = rs.value(9).toString().trimmed() == u"E";
                l.tipoDocumento = p.tipoDocumento;
                l.tipo = p.tipoDocumento == kDocEntradaCompra ? kCompra : (entrada ? kEntrada : kSalida);
                l.tesClave = int(rs.value(10).toLongLong());
                l.todClave = int(rs.value(11).toLongLong());
                l.actualizaCosto = rs.value(12).toLongLong() != 0;
                l.observacion = observacionReconstruida(p.tipoDocumento, entrada, rs.value(13).toString().trimmed());
                l.vendidoA = rs.value(14).toString();
                l.fechaProcesada = MenuModulo::NzFecha(rs.value(15));
                if (LineaSinEfecto(l)) continue;
                if (uno && NormalizaCodigo(l.producto) != producto) continue;
                derivadas[l.producto] << l;
                ++porPaso[l.producto][size_t(pasoDe(p.tipoDocumento, entrada))];
            }
        }
        // Their stored lines and rows, read together too.
        QHash<QString, HistoriaProducto> historias = LeeHistorias(gCnn, gEmpClave, bloque);
        for (const QString& p : bloque) {
            const HistoriaProducto h = historias.take(p);
            // Taken out of the block's lines, and moved along: a product's lines are copied
            // only where the replay needs its own.
            QList<LineaKardex> propias = derivadas.take(p);
            QList<LineaKardex> lineas;
            lineas.reserve(h.kardex.size() + propias.size());
            std::map<LlaveOrigen, const LineaKardex*> reemplazadas;
            for (const LineaKardex& l : h.kardex) {
                const bool enRango = l.tipo != kAjuste && l.fecha >= desde && l.fecha < hasta;
                if (enRango)
                    reemplazadas[origenDe(l)] = &l;
                else
                    lineas << l;
            }
            for (LineaKardex& l : propias) {
                if (const auto it = reemplazadas.find(origenDe(l)); it != reemplazadas.end()) {
                    const LineaKardex* vieja = it->second;
                    l.observacion = vieja->observacion;
                    l.vendidoA = vieja->vendidoA;
                    if (l.tipo == kCompra) {
                        l.importe = vieja->importe;
                        l.costoUnitario = vieja->costoUnitario;
                    }
                }
                lineas << std::move(l);
            }
            EscribeReproceso(gCnn, gEmpClave, p, std::move(lineas), h, true);
            const std::array<int, kPasos> cuenta = porPaso.value(p);
            for (int i = 0; i < kPasos; ++i) contadores[size_t(i)] += cuenta[size_t(i)];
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
