// The request's field table, as its designer lists it.
#include "requests/formato_solicitud.h"

#include "core/formato/poncampos.h"

namespace talvero::FormatoSolicitud {

namespace {

Formato::TablaCampos construye()
{
    Formato::TablaCampos t = Formato::TablaComun(Formato::Clase::Solicitud,
                                                 QStringLiteral("Formato de solicitud de materiales"),
                                                 QStringLiteral("Solicitud de materiales"));
    using enum Formato::TipoCampo;
    const Formato::PonCampos pon(t);
    pon(Consecutivo, "Consecutivo        SMS", "##########");
    pon(CodigoProducto, "Código del producto", "X20", Renglon);
    pon(Unidad, "Unidad del producto", "X10", Renglon);
    pon(Cantidad, "Cantidad del producto", "######", Renglon);
    pon(PrecioUnitario, "Precio unitario", "###,###,###.##", Renglon);
    pon(Importe, "Importe", "###,###,###.##", Renglon);
    pon(EntregarEn, "Entregar en", "#");
    pon(NombreAlmacen, "Nombre almacen", "X30");
    pon(SubCuenta, "Sub Cuenta", "######", Renglon);
    pon(SubSubCuenta, "Subsub Cuenta", "######", Renglon);
    pon(SubSubSubCuenta, "Subsubsub Cuenta", "######", Renglon);
    pon(Descripcion, "Descripción del producto", "X20", Renglon);
    pon(AplicacionContable, "Aplicación contable", "X12", Renglon);
    pon(Partida, "Partida del producto", "#####", Renglon);
    pon(FechaSolicitud, "Fecha de solicitud", "X11", Fecha);
    pon(HoraSolicitud, "Hora de solicitud", "X11", Fecha);
    pon(ClaveDireccion, "Clave de la direccion", "####");
    pon(TitularDireccion, "Titular de la direccion", "X50");
    pon(ClaveDepartamento, "Clave del departamento", "####");
    pon(TitularDepartamento, "Titular del departamento", "X50");
    pon(ClaveSubdireccion, "Clave de la subdirección", "####");
    pon(NombreSubdireccion, "Nombre de la subdireccion", "X50");
    pon(TitularSubdireccion, "Titular de la subdireccion", "X50");
    pon(Recibio, "Recibió", "X50");
    pon(FolioOrdenCompra, "Folio de la orden de compra", "##########");
    pon(TipoSolicitud, "Tipo de solicitud", "X30");
    pon(NombreDireccion, "Nombre de dirección", "X30");
    pon(NombreDepartamento, "Nombre de departamento", "X30");
    pon(CuentaMayor, "Cuenta de mayor", "X30");
    pon(CentroCosto, "Centro de costo", "X30");
    pon(ParaUsoEn, "Para uso en", "X30");
    pon(Observaciones, "Observaciones", "X100");
    pon(NumeroUnidad, "Numero de Unidad", "######");
    pon(DescripcionUnidad, "Descripcion de Unidad", "X50");
    pon(Logotipo, "Logotipo de la Empresa", "X10");
    for (int k = 2; k <= 10; ++k) {
        const QByteArray nombre = "Observaciones " + QByteArray::number(k);
        pon(Observaciones2 + k - 2, nombre.constData(), "X100");
    }
    pon(SubTotal, "SubTotal", "###,###,###.##");
    pon(MotivoAsignacion, "Motivo asignacion", "X60");
    pon(FechaHoraRecepcion, "Fecha y hora recepcion", "X17");
    pon(ProveedorNombre, "Proveedor Nombre", "X50");
    pon(ProveedorTelefono, "Proveedor Telefono", "X20");
    pon(MontoTotal, "Monto total", "X50");
    pon(FormaPago, "Forma de pago", "X50");
    pon(AutorizacionSegunMonto, "Autorizacion Segun Monto", "X30");
    pon(ConsecutivoCompras, "Consecutivo    COMPRAS", "########");
    pon(Impuesto, "Impuesto", "###,###,###.##");
    pon(Total, "Total", "###,###,###.##");
    pon(NombreCentroCosto, "Nombre CC", "X30");
    pon(NombreUsuario, "Nombre Usuario", "X30");
    t.codigoLogotipo = Logotipo;
    t.codigoDescripcion = Descripcion;
    return t;
}

} // namespace

const Formato::TablaCampos& TablaFormato()
{
    static const Formato::TablaCampos tabla = construye();
    return tabla;
}

QList<int> CodigosObservaciones()
{
    QList<int> codigos{Observaciones};
    for (int c = Observaciones2; c <= Observaciones10; ++c)
        codigos.append(c);
    return codigos;
}

} // namespace talvero::FormatoSolicitud
