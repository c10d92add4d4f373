// The receipt's posting into stock: each line through the stock rule's receipt form, the
// supplier's purchase totals of the month and the running ones, the sale prices of its lines,
// and the receipt marked posted, in one transaction.
#include "inventory/entradacompra_datos.h"
#include "inventory/entradacompra_escritura.h"

#include "core/db/connection.h"
#include "core/db/trozos.h"
#include "core/documento/globales_bitacora.h"
#include "core/platform/ui.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "inventory/columnas.h"
#include "inventory/entradacompra_p.h"
#include "inventory/existencias.h"

#include <map>
#include <tuple>

namespace talvero::Inventario {

using entrada::Dec;
using entrada::Texto;
using entrada::Valor;
using entrada::ValorFecha;
using rGenerales::Redondea2;
using rGenerales::Redondea3;

namespace {

const QString kEncabezadoBitacora = QStringLiteral("Entrada - Procesar - Folio: ");

// The receipt is no longer captured: another workstation posted or cancelled it meanwhile.
struct NoCapturada : std::exception {};
// The stored receipt has no line to post.
struct SinLineas : std::exception {};

// What one line of the receipt posts.
struct LineaPosteo {
    RenglonEntrada renglon;
    int consecutivo = 0;
    Decimal cantidad;  // Q
    Decimal original;  // S
    Decimal descuento; // DL
    Decimal costo;     // C, net unit cost
    Decimal neto;      // N
    Decimal gastos;    // F
};

// The cost rule on the discounted amounts. A company that does not separate VAT keeps it in the
// stock's cost: its stored unit cost carries the tax (DEC_CostoUnitario), so the discount taken
// off it carries the tax too, and the expenses come with their taxes. The stock then holds what
// the receipt costs, TOTAL ENTRADA; a company that separates VAT holds the products after
// discounts and the expenses, without tax.
QList<LineaPosteo> lineasDe(const DatosEntrada& e)
{
    const bool ivaEnCosto = !Parametros.PAR_SepararIVA;
    const Decimal g = ivaEnCosto ? e.gastos.suma() + e.gastos.sumaImpuestos() : e.gastos.suma();
    QList<LineaPosteo> lineas;
    for (int i = 0; i < e.renglones.size(); ++i) {
        const RenglonEntrada& r = e.renglones.at(i);
        const Decimal q = rGenerales::AMoneda(r.recibido);
        if (q.isZero() || r.producto.trimmed().isEmpty()) continue;
        LineaPosteo l;
        l.renglon = r;
        l.consecutivo = i;
        l.cantidad = q;
        l.original = r.importe;
        l.descuento = r.importeDescuento;
        const Decimal unitarioGastos = g.isZero() ? Decimal() : Redondea3(g * r.prorrateo / Decimal(100) / q);
        const Decimal conIva = ivaEnCosto ? Decimal(1) + r.porIva / Decimal(100) : Decimal(1);
        const Decimal unitarioDescuento = l.descuento.isZero() ? Decimal() : l.descuento * conIva / q;
        l.costo = Redondea3(r.costo - unitarioDescuento + unitarioGastos);
        l.neto = l.costo * q;
        l.gastos = Redondea2(unitarioGastos * q);
        lineas << l;
    }
    return lineas;
}

// The supplier's purchase totals of each product, the receipt's month and the running total.
struct LlaveAcumulado {
    QString producto;
    int periodo = 0;
    bool operator<(const LlaveAcumulado& o) const
    {
        return std::tie(producto, periodo) < std::tie(o.producto, o.periodo);
    }
};
struct Acumulado {
    Decimal cantidad, original, descuentos, gastos;
    Decimal ultimaCantidad, ultimoOriginal, ultimosDescuentos, ultimosGastos;
    bool leido = false; // the row is stored: it is updated, not inserted
};

const QStringList& columnasAcumulado()
{
    static const QStringList c{QStringLiteral("EMP_Clave"),
                               QStringLiteral("PRD_Codigo"),
                               QStringLiteral("PRO_Clave"),
                               QStringLiteral("ACP_AnoMesProceso"),
                               QStringLiteral("ACP_CantidadComprada"),
                               QStringLiteral("ACP_ImporteOriginal"),
                               QStringLiteral("ACP_Descuentos"),
                               QStringLiteral("ACP_FletesyGastos"),
                               QStringLiteral("ACP_FechaUltimaCompra"),
                               QStringLiteral("ACP_FORClave"),
                               QStringLiteral("ACP_FolioCOmpra"),
                               QStringLiteral("ACP_CantidadUltimaCompra"),
                               QStringLiteral("ACP_ImporteUltimaCompra"),
                               QStringLiteral("ACP_DescuentosUltimaCompra"),
                               QStringLiteral("ACP_FletesyGastosUltimaCompra")};
    return c;
}

// The read of the supplier's rows of the receipt's products, in one statement on a server (the
// codes bound as one array). It runs under the lock of the products' catalog rows, in the stock
// posting's round trip, so no other posting adds or changes a row of them meanwhile.
QList<db::Connection::Sentencia> LecturaAcumulado(db::Connection& cnn, int empresa, const DatosEntrada& e,
                                                  const QList<LineaPosteo>& lineas)
{
    QStringList productos;
    for (const LineaPosteo& l : lineas)
        productos << l.renglon.producto;
    productos.removeDuplicates();
    return db::SentenciasEnLista(
        cnn,
        QStringLiteral("SELECT PRD_Codigo, ACP_AnoMesProceso, ACP_CantidadComprada, ACP_ImporteOriginal, "
                       "ACP_Descuentos, ACP_FletesyGastos FROM INV_AcumComprasProveedor WHERE EMP_Clave = ? AND "
                       "PRO_Clave = ? AND ACP_AnoMesProceso IN (?, ?) AND %1"),
        QStringLiteral("PRD_Codigo"), productos, {empresa, e.proveedor, PeriodoMes(e.fecha), kPeriodoActual});
}

// The writes of the supplier's new totals from its rows as read: the stored rows updated, the
// others inserted.
QList<db::Connection::Sentencia> AcumulaProveedor(QList<db::Recordset>& guardadas, int empresa, const DatosEntrada& e,
                                                  const QList<LineaPosteo>& lineas)
{
    const int mes = PeriodoMes(e.fecha);
    std::map<LlaveAcumulado, Acumulado> filas;
    for (db::Recordset& rs : guardadas)
        for (; !rs.eof(); rs.moveNext()) {
            Acumulado& a = filas[{MenuModulo::NzTexto(rs.value(0)), MenuModulo::NzLargo(rs.value(1))}];
            a.cantidad = Dec(rs.value(2));
            a.original = Dec(rs.value(3));
            a.descuentos = Dec(rs.value(4));
            a.gastos = Dec(rs.value(5));
            a.leido = true;
        }
    for (const LineaPosteo& l : lineas)
        for (int periodo : {mes, kPeriodoActual}) {
            Acumulado& a = filas[{l.renglon.producto, periodo}];
            a.cantidad = Almacenable(a.cantidad + l.cantidad);
            a.original = Almacenable(a.original + l.original);
            a.descuentos = Almacenable(a.descuentos + l.descuento);
            a.gastos = Almacenable(a.gastos + l.gastos);
            a.ultimaCantidad = Almacenable(l.cantidad);
            a.ultimoOriginal = Almacenable(l.original);
            a.ultimosDescuentos = Almacenable(l.descuento);
            a.ultimosGastos = Almacenable(l.gastos);
        }

    QList<std::pair<const LlaveAcumulado*, const Acumulado*>> todas;
    for (const auto& [llave, a] : filas)
        if (!a.ultimaCantidad.isZero() || !a.ultimoOriginal.isZero()) todas.append({&llave, &a});
    const QVariant fecha = ValorFecha(e.fecha);
    QList<QVariantList> nuevas, leidas;
    for (const auto& [llave, a] : std::as_const(todas))
        (a->leido ? leidas : nuevas)
            .append({empresa, llave->producto, e.proveedor, llave->periodo, Valor(a->cantidad), Valor(a->original),
                     Valor(a->descuentos), Valor(a->gastos), fecha, kFormaEntradaCompra, e.folio,
                     Valor(a->ultimaCantidad), Valor(a->ultimoOriginal), Valor(a->ultimosDescuentos),
                     Valor(a->ultimosGastos)});
    const QString tabla = QStringLiteral("INV_AcumComprasProveedor");
    const QStringList& columnas = columnasAcumulado();
    return {db::FilasActualizadas(tabla, columnas.mid(0, 4), columnas.mid(4), leidas),
            db::FilasInsertadas(tabla, columnas, nuevas)};
}

// The sale price of a posted line: the product in the price list, the single criterion, and the
// product's first price under it.
void PrecioVenta(db::Connection& cnn, const DatosEntrada& e, const LineaPosteo& l)
{
    const QString& producto = l.renglon.producto;
    if (cnn.execute(QStringLiteral("SELECT PRD_Codigo FROM FAC_DetalleListaPrecio WHERE PRD_Codigo = ?"), {producto})
            .eof())
        cnn.execute(QStringLiteral("INSERT INTO FAC_DetalleListaPrecio (PRD_Codigo) VALUES (?)"), {producto});
    if (cnn.execute(QStringLiteral("SELECT TPC_Clave FROM FAC_TablaPrecioCriterio WHERE TPC_Clave = 1")).eof())
        cnn.execute(QStringLiteral("INSERT INTO FAC_TablaPrecioCriterio (TPC_Clave, TPC_Descripcion, TPC_Limite, "
                                   "TPC_EsUnico) VALUES (1, 'Precio Unico', 999999, 1)"));
    else
        cnn.execute(QStringLiteral("UPDATE FAC_TablaPrecioCriterio SET TPC_Descripcion = 'Precio Unico', TPC_Limite = "
                                   "999999, TPC_EsUnico = 1 WHERE TPC_Clave = 1"));
    if (cnn.execute(QStringLiteral("SELECT TAP_Precio FROM FAC_TablaPrecio WHERE PRD_Codigo = ? AND TPC_Clave = 1"),
                    {producto})
            .eof())
        cnn.execute(QStringLiteral("INSERT INTO FAC_TablaPrecio (PRD_Clave, TPC_Clave, TAP_Precio, PRD_Codigo, "
                                   "TAP_FechaUltimoCambio, TAP_StatusCambio) VALUES (0, 1, ?, ?, ?, '0')"),
                    {Valor(l.renglon.precioVenta), producto, ValorFecha(e.fecha)});
}

// The stock document of a receipt's lines.
DocumentoExistencias DocumentoDeEntrada(int empresa, const DatosEntrada& e, const QList<LineaPosteo>& lineas,
                                        QList<RenglonExistencias>& renglones)
{
    DocumentoExistencias d;
    d.empresa = empresa;
    d.tipoDocumento = kDocEntradaCompra;
    d.tipo = kCompra;
    d.forClave = kFormaEntradaCompra;
    d.folio = e.folio;
    d.fecha = e.fecha;
    d.actualizaCosto = true;
    d.todClave = e.proveedor;
    d.observacion = ObservacionKardex(kDocEntradaCompra, kCompra, {}, {});
    d.vendidoA = e.nombreProveedor;
    renglones.clear();
    for (const LineaPosteo& l : lineas) {
        RenglonExistencias r;
        r.producto = l.renglon.producto;
        r.renglon = l.consecutivo;
        r.almacen = l.renglon.almacen;
        r.cantidad = l.cantidad;
        r.costo = l.costo;
        r.importe = l.neto;
        r.proveedor = e.proveedor;
        r.importeOriginal = l.original;
        r.descuentos = l.descuento;
        r.gastos = l.gastos;
        renglones << r;
    }
    return d;
}

} // namespace

Posteo PosteaEntrada(db::Connection& cnn, int empresa, qint32 folio, bool reposteo, QString* resumenBitacora,
                     std::exception_ptr* fallo)
{
    try {
        TransaccionConReintento(cnn, [&] {
            // The receipt is claimed first: a second posting (from this or another workstation)
            // finds it no longer captured and waits for nothing, and a save from another
            // workstation has either committed already or waits for this posting.
            QDateTime momento = QDateTime::currentDateTime();
            momento.setTime(QTime(momento.time().hour(), momento.time().minute(), momento.time().second()));
            PuntoDeEscrituraEntrada(QStringLiteral("INV_CuerpoEntradaCompra"));
            // What is posted is the receipt as stored now, read under the claim, in the claim's
            // round trip on a server (its invoices post nothing).
            QList<db::Connection::Sentencia> lectura{
                {QStringLiteral("UPDATE INV_CuerpoEntradaCompra SET CEC_Estatus = 'A', CEC_FechaProcesada = ? WHERE "
                                "CEC_Folio = ? AND CEC_ForClave = ? AND EMP_Clave = ? AND CEC_Estatus = ?"),
                 {momento, folio, kFormaEntradaCompra, empresa, Texto(reposteo ? QStringLiteral("A") : QString())}}};
            lectura << entrada::LecturaEntrada(empresa, folio);
            QList<db::Recordset> leidos = cnn.executeBatchAll(lectura);
            if (leidos[0].recordsAffected() == 0) throw NoCapturada{};
            std::optional<DatosEntrada> cargada = entrada::EntradaLeida(folio, leidos[1], leidos[2], leidos[3]);
            if (!cargada) throw NoCapturada{};
            DatosEntrada& e = *cargada;
            const TotalesEntrada totales = CalculaTotales(e, false);
            const QList<LineaPosteo> lineas = lineasDe(e);
            const QString resumen = DatosBITdeEXC(e, TextoImporte(totales.impuestos));
            // Nothing to post: the claim is undone and the receipt keeps its status; the caller
            // writes the log line.
            if (lineas.isEmpty()) {
                if (resumenBitacora) *resumenBitacora = resumen;
                throw SinLineas{};
            }

            QList<RenglonExistencias> renglones;
            DocumentoExistencias d = DocumentoDeEntrada(empresa, e, lineas, renglones);
            d.fechaProcesada = momento;
            PuntoDeEscrituraEntrada(QStringLiteral("INV_Existencias"));
            QList<db::Recordset> acumulados;
            AfectaExistenciasRenglon(cnn, d, renglones, LecturaAcumulado(cnn, empresa, e, lineas), &acumulados);
            PuntoDeEscrituraEntrada(QStringLiteral("INV_AcumComprasProveedor"));
            // The log line goes with the posting's rows: one commit, and never a posting without it.
            // Nothing reads their answers: on a server they go with the commit.
            cnn.executeBatchNoWait(AcumulaProveedor(acumulados, empresa, e, lineas) << entrada::LineaBitacora(
                                       GLOBALES::bitacora::Proceso, kEncabezadoBitacora, folio, resumen));
            for (const LineaPosteo& l : lineas)
                if (!l.renglon.precioVenta.isZero()) {
                    PuntoDeEscrituraEntrada(QStringLiteral("FAC_TablaPrecio"));
                    PrecioVenta(cnn, e, l);
                }
        });
    } catch (const NoCapturada&) {
        return Posteo::NoCapturada;
    } catch (const SinLineas&) {
        return Posteo::SinRenglones;
    } catch (const std::exception&) {
        if (fallo) *fallo = std::current_exception();
        return Posteo::Fallida;
    }
    return Posteo::Posteada;
}

Posteo PosteaEntrada(qint32 folio, bool reposteo)
{
    QString resumen;
    std::exception_ptr fallo;
    const Posteo p = PosteaEntrada(gCnn, gEmpClave, folio, reposteo, &resumen, &fallo);
    if (p == Posteo::NoCapturada)
        MsgBox(QString::fromUtf8(kEntradaYaNoCapturada), vbInformation, QStringLiteral("PROCESO"));
    if (p == Posteo::Fallida && fallo) {
        // The failure's own message follows the transaction's.
        try {
            std::rethrow_exception(fallo);
        } catch (const std::exception& e) {
            entrada::ReportaFallo(e, entrada::Operacion::Guardar);
        }
    }
    if (p == Posteo::SinRenglones) entrada::Bitacora(GLOBALES::bitacora::Proceso, kEncabezadoBitacora, folio, resumen);
    return p;
}

} // namespace talvero::Inventario
