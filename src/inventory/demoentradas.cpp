// The demo company's purchase receipts, through the receipt's own intake, save and posting.
#include "inventory/demoentradas.h"

#include "accounting/importesentrada.h"
#include "accounting/procedures.h"
#include "core/db/connection.h"
#include "core/sesion/session.h"
#include "inventory/demo_cifras.h"
#include "inventory/entradacompra_datos.h"

namespace talvero::Inventario {

namespace {

struct LineaDemo {
    const char* producto;
    const char* descripcion;
    const char* cantidad;
    const char* precio;
};

// An issued order of supplier 1 to be delivered at warehouse 1, tax 16 per cent.
void Orden(qint32 folio, const QDate& fecha, const QList<LineaDemo>& lineas)
{
    gCnn.execute(
        QStringLiteral("INSERT INTO COM_OrdenCOMPRA (SMSC_FolioORC, ORDC_FechaELAB, PRO_Clave, ORDC_EntregarEN, "
                       "ORDC_EstatusC) VALUES (?, ?, 1, 1, '')"),
        {folio, QDateTime(fecha, QTime(0, 0))});
    int renglon = 1;
    for (const LineaDemo& l : lineas) {
        const Decimal importe = (D(l.cantidad) * D(l.precio)).rounded(2);
        const Decimal iva = (importe * D("0.16")).rounded(2);
        gCnn.execute(
            QStringLiteral("INSERT INTO COM_OrdenCOMPRAD (SMSC_FolioORC, ORDC_Renglon, ORDC_FechaELAB, PRD_Codigo, "
                           "SMSD_Descripcion, SMSD_Cuenta, SMSD_CCostos, SMSD_Partida, ORDC_Cantidad, "
                           "ORDC_PrecioUNITARIO, ORDC_Importe, ORDC_Impuesto, ORDC_Total) VALUES (?, ?, ?, ?, ?, "
                           "'5121 002 001', '02 02 001', '2461', ?, ?, ?, ?, ?)"),
            {folio, renglon++, QDateTime(fecha, QTime(0, 0)), QString::fromLatin1(l.producto),
             QString::fromUtf8(l.descripcion), QVariant::fromValue(D(l.cantidad)), QVariant::fromValue(D(l.precio)),
             QVariant::fromValue(importe), QVariant::fromValue(iva), QVariant::fromValue(importe + iva)});
    }
    // Issued, the order commits its budget in its own month, as the purchasing area's issue does:
    // its receipts and releases then lower a commitment that is there.
    QList<ImporteComprometido> compromete;
    for (const Polizas::PendienteOrden& p : Polizas::CompromisoDeOrdenes(gCnn, {folio}, SeparaIVA(gCnn)).value(folio))
        compromete.append({p.cuenta, p.ccosto, p.aaaamm, p.importe});
    SumaComprometido(gCnn, compromete);
}

// A new receipt of the order as its intake and the supplier check propose it.
std::optional<DatosEntrada> DeOrden(qint32 folioOrden, const QDate& fecha)
{
    const std::optional<OrdenEntrada> orden = ValidaOrdenCompra(folioOrden, QString::number(folioOrden));
    if (!orden) return std::nullopt;
    DatosEntrada e;
    e.folio = SiguienteFolioEntrada();
    e.fecha = fecha;
    e.orden = orden->folio;
    e.proveedor = orden->proveedor;
    e.nombreProveedor = orden->nombreProveedor.value_or(QString::fromLatin1(kNoExiste));
    if (const std::optional<ProveedorEntrada> p = LeeProveedor(e.proveedor)) {
        e.descuentos = p->descuentos;
        e.tipoProveedor = p->tipo;
    }
    e.renglones = RenglonesDeOrden(e.orden, orden->almacen);
    return e;
}

// Supplier 1's key in the accounting directory (dist/demo/contabilidad.SQL): the invoices name
// their issuer by it, and the cheque report prints its name.
constexpr qint32 kDirectorioProveedor1 = 4;

// The supplier's invoice of a receipt, for what the receipt is to be invoiced (the products and
// an invoiced freight): the demo captures invoices with its receipts.
void Factura(DatosEntrada& e, const QString& numero)
{
    FacturaEntrada f;
    f.factura = numero;
    f.fecha = e.fecha;
    f.vencimiento = e.fecha.addDays(30);
    f.porIva = QStringLiteral("16");
    f.importe = TotalAFacturar(CalculaTotales(e, true), e.gastos);
    f.directorio = kDirectorioProveedor1;
    e.facturas = {f};
}

} // namespace

qint32 CargaEntradasDemo(const QDate& hoy)
{
    Orden(7101, hoy.addDays(-9),
          {{"02 02 001 0001", "TUBO PVC HIDRÁULICO 4 PULGADAS CLASE 10", "40", "48.50"},
           {"02 01 001 0001", "CABLE THW CALIBRE 12 ROLLO DE 100 M", "6", "985.00"},
           {"02 02 002 0001", "ABRAZADERA DE REPARACIÓN 6 PULGADAS", "4", "412.30"}});
    Orden(7102, hoy.addDays(-4),
          {{"02 02 001 0001", "TUBO PVC HIDRÁULICO 4 PULGADAS CLASE 10", "25", "49.20"},
           {"02 02 001 0002", "CODO PVC HIDRÁULICO 4 PULGADAS 90 GRADOS", "30", "131.20"}});

    std::optional<DatosEntrada> completa = DeOrden(7101, hoy.addDays(-2));
    if (!completa) return 0;
    DatosEntrada& e = *completa;
    e.referencia = QStringLiteral("FAC A-20931");
    e.observaciones = QStringLiteral("ENTREGA COMPLETA EN ANDÉN 2");
    e.gastos.flete = ClaseFlete::PorPagar;
    e.gastos.importe[0] = D("350");
    e.gastos.impuesto[0] = D("56");
    e.gastos.importe[1] = D("120");
    e.gastos.impuesto[1] = D("19.2");
    Factura(e, QStringLiteral("A-20931"));
    if (!GuardaEntrada(e, true).guardada) return 0;
    if (PosteaEntrada(e.folio) != Posteo::Posteada) return 0;

    // A delivery of part of an order paid by instalments: stored, not posted, to be marked with
    // its payment request.
    Orden(7103, hoy.addDays(-6),
          {{"02 02 001 0002", "CODO PVC HIDRÁULICO 4 PULGADAS 90 GRADOS", "50", "131.20"},
           {"02 01 001 0001", "CABLE THW CALIBRE 12 ROLLO DE 100 M", "10", "985.00"}});
    if (std::optional<DatosEntrada> p = DeOrden(7103, hoy.addDays(-1))) {
        p->renglones[0].recibido = D("20");
        p->renglones[0].importe = D("2624");
        p->renglones[1].recibido = Decimal();
        p->renglones[1].importe = Decimal();
        p->referencia = QStringLiteral("FAC A-21007");
        Factura(*p, QStringLiteral("A-21007"));
        GuardaEntrada(*p, true);
    }
    return e.folio;
}

} // namespace talvero::Inventario
