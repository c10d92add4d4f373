// The demo company's warehouse request and requisitions, stored as the windows store them and
// processed through the processing of the process button.
#include "inventory/demorequisiciones.h"

#include "core/db/connection.h"
#include "core/db/transaccion.h"
#include "inventory/demo_cifras.h"
#include "inventory/requisicion_datos.h"

#include <QDateTime>

namespace talvero::Inventario {

namespace {

struct LineaPedida {
    const char* producto;
    const char* cantidad;
};

constexpr int kDemoAlmacen = 1;
constexpr int kDemoDireccion = 2;          // DIRECCIÓN DE OPERACIÓN
constexpr qlonglong kDemoDepartamento = 1; // PLANTA EL BATÁN
constexpr int kDemoDestino = 2;            // POZO 14 LA LOMA (of that directorate)
constexpr int kDemoConsumo = 4;            // CONSUMO DE OPERACIÓN
// The released order of the plant (solicitudesalmacen.SQL) the warehouse request asks of: its
// sub-directorate comes with it.
constexpr qint32 kDemoOrden = 6921;
// The account the well's alternate budget item names and the plant's cost centre (function,
// directorate, department), as the requisition window gives its lines.
const char* const kDemoCuenta = "5124 001 001";
const char* const kDemoCentro = "02 02 001";

// Stores a requisition of exits of warehouse 1 with the lines the warehouse can give; its folio,
// or 0 when no line could be given.
qint32 guardaRequisicion(db::Connection& cnn, const QDate& fecha, const QList<LineaPedida>& lineas, qint32 solicitud,
                         qint32 orden, qlonglong referencia, const QString& recibe)
{
    struct Renglon {
        QString producto;
        Decimal cantidad, costo;
    };
    QList<Renglon> renglones;
    for (const LineaPedida& l : lineas) {
        const QString producto = QString::fromLatin1(l.producto);
        const auto hay = ExistenciaDeAlmacen(cnn, 1, kDemoAlmacen, producto);
        if (!hay) continue;
        const Decimal libre = hay->existencia - PendienteDeSalida(cnn, 1, kDemoAlmacen, producto);
        const Decimal cantidad = std::min(D(l.cantidad), libre);
        if (cantidad <= Decimal()) continue;
        renglones.append({producto, cantidad, hay->costo});
    }
    if (renglones.isEmpty()) return 0;
    const qint32 folio =
        cnn.execute(
               QStringLiteral("SELECT COALESCE(MAX(CRQ_Folio), 0) + 1 FROM INV_CuerpoRequisicion WHERE EMP_Clave = 1 "
                              "AND FOR_Clave = 1"))
            .value(0)
            .toInt();
    const QDateTime dia(fecha, QTime(0, 0));
    cnn.execute(
        QStringLiteral("INSERT INTO INV_CuerpoRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, CRQ_Fecha, TES_Tipo, "
                       "TES_Clave, TOD_Clave, CRQ_Observaciones, CRQ_Estatus, ALM_Clave, DYD_ClaveDire, "
                       "DYD_ClaveDepa, CRQ_CuentaMayor, CRQ_Referencia, CRQ_OrdenCompra, CRQ_SolAlmacen) VALUES "
                       "(1, 1, ?, ?, 'S', ?, ?, ?, '', ?, ?, ?, 5121, ?, ?, ?)"),
        {folio, dia, kDemoConsumo, kDemoDestino, recibe, kDemoAlmacen, kDemoDireccion, kDemoDepartamento, referencia,
         orden, solicitud});
    for (int i = 0; i < renglones.size(); ++i) {
        const Renglon& r = renglones.at(i);
        cnn.execute(
            QStringLiteral("INSERT INTO INV_DetalleRequisicion (EMP_Clave, FOR_Clave, CRQ_Folio, DRQ_Consecutivo, "
                           "CRQ_Fecha, ALM_Clave, PRD_Codigo, DRQ_Cantidad, DRQ_Costo, DRQ_Importe, DRQ_Cuenta, "
                           "DRQ_CCosto) VALUES (1, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {folio, i, dia, kDemoAlmacen, r.producto, QVariant::fromValue(r.cantidad), QVariant::fromValue(r.costo),
             QVariant::fromValue((r.cantidad * r.costo).rounded(2)), QString::fromLatin1(kDemoCuenta),
             QString::fromLatin1(kDemoCentro)});
    }
    return folio;
}

} // namespace

void CargaRequisicionesDemo(db::Connection& cnn, const QDate& hoy)
{
    auto existe = [&cnn](const char* producto) {
        return !cnn.execute(QStringLiteral("SELECT 1 FROM GEN_Producto WHERE PRD_Codigo = ?"),
                            {QString::fromLatin1(producto)})
                    .eof();
    };

    // The warehouse request, authorised yesterday.
    const qint32 solicitud =
        cnn.execute(QStringLiteral("SELECT COALESCE(MAX(SOL_Folio), 0) + 1 FROM INV_SolicitudAlmacen"))
            .value(0)
            .toInt();
    const LineaPedida pedidas[] = {{"02 02 001 0002", "24"}, {"02 02 002 0001", "6"}, {"02 01 001 0001", "40"}};
    QList<LineaPedida> pedido;
    for (const LineaPedida& l : pedidas)
        if (existe(l.producto)) pedido << l;
    db::Transaccion transaccion(cnn);
    if (!pedido.isEmpty()) {
        const QDateTime autorizada(hoy.addDays(-1), QTime(11, 40));
        cnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacen (SOL_Folio, SOL_Destino, SOL_Almacen, "
                                   "SOL_Direccion, SOL_Departamento, SOL_Recibe, SOL_OrdenCompra, SOL_Estatus, "
                                   "SOL_FechaSituacion, SOL_HoraSituacion) VALUES (?, ?, ?, ?, ?, "
                                   "'ING. ADRIANA SOLÍS CANO', ?, 'D', ?, ?)"),
                    {solicitud, kDemoDestino, kDemoAlmacen, kDemoDireccion, kDemoDepartamento, kDemoOrden,
                     QDateTime(autorizada.date(), QTime(0, 0)), autorizada});
        for (int i = 0; i < pedido.size(); ++i)
            cnn.execute(QStringLiteral("INSERT INTO INV_SolicitudAlmacenDet (SAD_Folio, SAD_Renglon, SAD_Producto, "
                                       "SAD_Cantidad, SAD_Unidad, SAD_Cuenta, SAD_CCostos) VALUES (?, ?, ?, ?, 'PZA', "
                                       "?, ?)"),
                        {solicitud, i + 1, QString::fromLatin1(pedido.at(i).producto),
                         QVariant::fromValue(D(pedido.at(i).cantidad)), QString::fromLatin1(kDemoCuenta),
                         QString::fromLatin1(kDemoCentro)});
    }
    // The pumping well's materials, issued today and processed.
    const qint32 procesada = guardaRequisicion(cnn, hoy, {{"02 02 001 0001", "20"}, {"02 02 002 0002", "2"}}, 0, 0,
                                               1418, QStringLiteral("JUAN CARLOS PERALTA"));
    // Part of the request, captured: the rest stays owed.
    if (!pedido.isEmpty())
        guardaRequisicion(cnn, hoy, {{pedido.first().producto, "10"}}, solicitud, kDemoOrden, solicitud,
                          QStringLiteral("ING. ADRIANA SOLÍS CANO"));
    transaccion.commit();
    if (procesada > 0) ProcesaRequisicion(cnn, {1, 1, procesada, kDemoAlmacen}, QDateTime(hoy, QTime(18, 30)));
}

} // namespace talvero::Inventario
