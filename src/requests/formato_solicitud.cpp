// The request's layout definition, as its designer lists it.
#include "requests/formato_solicitud.h"

#include "core/formato/definicion.h"

namespace talvero::FormatoSolicitud {

// Gives the designer and the printouts one shared definition, so both read the same codes, labels
// and masks. The array is static because the definition handed to Formato::Tabla refers to it
// rather than to a temporary.
const Formato::TablaCampos& TablaFormato()
{
    using enum Formato::TipoCampo;
    // Each row holds a code, the designer's label, the print mask and, where given, the kind of
    // value. Renglon rows are filled once per grid line, Fecha rows from the date values, and rows
    // without a kind once per page. The Observaciones2 row covers parts 2 to 10, nine codes in a
    // row: 37 for part 2 up to 45 for part 10.
    static constexpr Formato::DefinicionCampo kCampos[] = {
        {Consecutivo, "Consecutivo        SMS", "##########"},
        {CodigoProducto, "Código del producto", "X20", Renglon},
        {Unidad, "Unidad del producto", "X10", Renglon},
        {Cantidad, "Cantidad del producto", "######", Renglon},
        {PrecioUnitario, "Precio unitario", "###,###,###.##", Renglon},
        {Importe, "Importe", "###,###,###.##", Renglon},
        {EntregarEn, "Entregar en", "#"},
        {NombreAlmacen, "Nombre almacen", "X30"},
        {SubCuenta, "Sub Cuenta", "######", Renglon},
        {SubSubCuenta, "Subsub Cuenta", "######", Renglon},
        {SubSubSubCuenta, "Subsubsub Cuenta", "######", Renglon},
        {Descripcion, "Descripción del producto", "X20", Renglon},
        {AplicacionContable, "Aplicación contable", "X12", Renglon},
        {Partida, "Partida del producto", "#####", Renglon},
        {FechaSolicitud, "Fecha de solicitud", "X11", Fecha},
        {HoraSolicitud, "Hora de solicitud", "X11", Fecha},
        {ClaveDireccion, "Clave de la direccion", "####"},
        {TitularDireccion, "Titular de la direccion", "X50"},
        {ClaveDepartamento, "Clave del departamento", "####"},
        {TitularDepartamento, "Titular del departamento", "X50"},
        {ClaveSubdireccion, "Clave de la subdirección", "####"},
        {NombreSubdireccion, "Nombre de la subdireccion", "X50"},
        {TitularSubdireccion, "Titular de la subdireccion", "X50"},
        {Recibio, "Recibió", "X50"},
        {FolioOrdenCompra, "Folio de la orden de compra", "##########"},
        {TipoSolicitud, "Tipo de solicitud", "X30"},
        {NombreDireccion, "Nombre de dirección", "X30"},
        {NombreDepartamento, "Nombre de departamento", "X30"},
        {CuentaMayor, "Cuenta de mayor", "X30"},
        {CentroCosto, "Centro de costo", "X30"},
        {ParaUsoEn, "Para uso en", "X30"},
        {Observaciones, "Observaciones", "X100"},
        {NumeroUnidad, "Numero de Unidad", "######"},
        {DescripcionUnidad, "Descripcion de Unidad", "X50"},
        {Observaciones2, "Observaciones %1", "X100", Pagina, 2, 10},
        {SubTotal, "SubTotal", "###,###,###.##"},
        {MotivoAsignacion, "Motivo asignacion", "X60"},
        {FechaHoraRecepcion, "Fecha y hora recepcion", "X17"},
        {ProveedorNombre, "Proveedor Nombre", "X50"},
        {ProveedorTelefono, "Proveedor Telefono", "X20"},
        {MontoTotal, "Monto total", "X50"},
        {FormaPago, "Forma de pago", "X50"},
        {AutorizacionSegunMonto, "Autorizacion Segun Monto", "X30"},
        {ConsecutivoCompras, "Consecutivo    COMPRAS", "########"},
        {Impuesto, "Impuesto", "###,###,###.##"},
        {Total, "Total", "###,###,###.##"},
        {NombreCentroCosto, "Nombre CC", "X30"},
        {NombreUsuario, "Nombre Usuario", "X30"},
    };
    // Designated initializers must keep the order in which the definition declares its members.
    // Logotipo has no row in kCampos and reaches the layout only through codigoLogotipo.
    return Formato::Tabla({
        .clase = Formato::Clase::Solicitud,
        .titulo = "Formato de solicitud de materiales",
        .formatoInicial = "Solicitud de materiales",
        .campos = kCampos,
        .codigoLogotipo = Logotipo,
        .codigoDescripcion = Descripcion,
    });
}

// The list isn't one run of numbers: 34, 35 and 36 belong to the unit's number, its description
// and the logo, so counting up from 33 would overwrite them.
QList<int> CodigosObservaciones()
{
    // The first code stands alone and the other two bound a range. Ten parts of 100 characters
    // hold 1000; character 250 falls in the third part, code 38.
    return Formato::CodigosPorPartes(Observaciones, Observaciones2, Observaciones10);
}

} // namespace talvero::FormatoSolicitud
