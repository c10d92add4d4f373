// The fuel order's layout definition, as its designer lists it.
#include "fuel/formato_energeticos.h"

#include "core/formato/definicion.h"

namespace talvero::FormatoEnergeticos {

// The printout fills these same codes, so a field added here prints a value only if Registro or
// one of its helpers supplies it. The using enum brings in the names of Formato::TipoCampo, and
// inside this function such a name would hide a data code spelled the same.
const Formato::TablaCampos& TablaFormato()
{
    using enum Formato::TipoCampo;
    // A row gives the code, the caption, the mask and, where needed, the kind. The Renglon rows
    // are the codes renglonOE puts in each line's values, FechaOrden goes to the record's dates,
    // and the remaining ones are page values. The observations row stands for three fields: with
    // the range 1 to 3 it covers codes 33, 34 and 35, so those enumerators must stay consecutive.
    // The array is static, so references to it remain valid after the function returns.
    static constexpr Formato::DefinicionCampo kCampos[] = {
        {Folio, "Folio orden", "##########"},
        {CodigoProducto, "Código del producto", "X20", Renglon},
        {Unidad, "Unidad del producto", "X10", Renglon},
        {CuentaDetalle, "Cuenta contable DET", "X30", Renglon},
        // Litres come with decimals (40.5): a whole-number mask would print 41.
        {Cantidad, "Cantidad del producto", "###,###.##", Renglon},
        {PrecioUnitario, "Precio unitario", "###,###,###.##", Renglon},
        {Importe, "Importe", "###,###,###.##", Renglon},
        {Meta, "Meta", "###", Renglon},
        {CentroCostoDetalle, "Centro costos DET", "X30", Renglon},
        {SubCuenta, "Sub Cuenta", "######", Renglon},
        {SubSubCuenta, "Subsub Cuenta", "######", Renglon},
        {SubSubSubCuenta, "Subsubsub Cuenta", "######", Renglon},
        {Descripcion, "Descripción del producto", "X40", Renglon},
        {AplicacionContable, "Aplicación contable", "X12", Renglon},
        {Partida, "Partida del producto", "#####", Renglon},
        {FechaOrden, "Fecha orden", "X11", Fecha},
        // The driver's key is no date, though it follows the date's code: it takes no date format.
        {ClaveConductor, "Clave conductor", "####"},
        {ClaveDireccion, "Clave de la direccion", "####"},
        {NombreDireccion, "Nombre de la direccion", "X50"},
        {ClaveDepartamento, "Clave del departamento", "####"},
        {NombreDepartamento, "Nombre del departamento", "X50"},
        {ClaveSubdireccion, "Clave de la subdirección", "####"},
        {NombreSubdireccion, "Nombre de la subdireccion", "X50"},
        {NombreConductor, "Nombre conductor", "X30"},
        {DescripcionVehiculo, "Descripción vehiculo", "X30"},
        {ClaveVehiculo, "Clave Vehiculo", "X30"},
        {CentroCosto, "Centro de costo", "X30"},
        {Actividad, "Actividad", "###", Renglon},
        {Observaciones1, "Observaciones %1", "X50", Pagina, 1, 3},
        {Estado, "ESTADO", "X1"},
        {Federacion, "FEDERACION", "X1"},
        {RecursosPropios, "RECURSOS PROPIOS", "X1"},
        {Gasolina, "GASOLINA", "X1"},
        {Lub, "LUB", "X1"},
        {Diesel, "DIESEL", "X1"},
        {GasAut, "GAS AUT.", "X1"},
        {GasBut, "GAS BUT.", "X1"},
        {SubTotal, "SubTotal", "###,###,###.##"},
        {ProveedorNombre, "Proveedor Nombre", "X50"},
        {ProveedorTelefono, "Proveedor Telefono", "X20"},
        {MontoTotal, "Monto total", "X50"},
        {Impuesto, "Impuesto", "###,###,###.##"},
        {Total, "Total", "###,###,###.##"},
    };
    // The logo has no row in kCampos; its code is given only here. Designated initialisers must
    // follow the order in which the struct declares its members, so new ones cannot be put just
    // anywhere.
    return Formato::Tabla({
        .clase = Formato::Clase::OrdenEnergeticos,
        .titulo = "Formato de orden de energéticos",
        .formatoInicial = "Orden energeticos",
        .campos = kCampos,
        .codigoLogotipo = Logotipo,
        .codigoDescripcion = Descripcion,
    });
}

} // namespace talvero::FormatoEnergeticos
