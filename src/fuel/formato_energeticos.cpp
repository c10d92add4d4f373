// The fuel order's field table, as its designer lists it.
#include "fuel/formato_energeticos.h"

#include "core/formato/poncampos.h"

namespace talvero::FormatoEnergeticos {

namespace {

Formato::TablaCampos construyeTablaOE()
{
    Formato::TablaCampos t = Formato::TablaComun(Formato::Clase::OrdenEnergeticos,
                                                 QStringLiteral("Formato de orden de energéticos"),
                                                 QStringLiteral("Orden energeticos"));
    using enum Formato::TipoCampo;
    const Formato::PonCampos pon(t);
    pon(Folio, "Folio orden", "##########");
    pon(CodigoProducto, "Código del producto", "X20", Renglon);
    pon(Unidad, "Unidad del producto", "X10", Renglon);
    pon(CuentaDetalle, "Cuenta contable DET", "X30", Renglon);
    // Litres come with decimals (40.5): a whole-number mask would print 41.
    pon(Cantidad, "Cantidad del producto", "###,###.##", Renglon);
    pon(PrecioUnitario, "Precio unitario", "###,###,###.##", Renglon);
    pon(Importe, "Importe", "###,###,###.##", Renglon);
    pon(Meta, "Meta", "###", Renglon);
    pon(CentroCostoDetalle, "Centro costos DET", "X30", Renglon);
    pon(SubCuenta, "Sub Cuenta", "######", Renglon);
    pon(SubSubCuenta, "Subsub Cuenta", "######", Renglon);
    pon(SubSubSubCuenta, "Subsubsub Cuenta", "######", Renglon);
    pon(Descripcion, "Descripción del producto", "X40", Renglon);
    pon(AplicacionContable, "Aplicación contable", "X12", Renglon);
    pon(Partida, "Partida del producto", "#####", Renglon);
    pon(FechaOrden, "Fecha orden", "X11", Fecha);
    // The driver's key is no date, though it follows the date's code: it takes no date format.
    pon(ClaveConductor, "Clave conductor", "####");
    pon(ClaveDireccion, "Clave de la direccion", "####");
    pon(NombreDireccion, "Nombre de la direccion", "X50");
    pon(ClaveDepartamento, "Clave del departamento", "####");
    pon(NombreDepartamento, "Nombre del departamento", "X50");
    pon(ClaveSubdireccion, "Clave de la subdirección", "####");
    pon(NombreSubdireccion, "Nombre de la subdireccion", "X50");
    pon(NombreConductor, "Nombre conductor", "X30");
    pon(DescripcionVehiculo, "Descripción vehiculo", "X30");
    pon(ClaveVehiculo, "Clave Vehiculo", "X30");
    pon(CentroCosto, "Centro de costo", "X30");
    pon(Actividad, "Actividad", "###", Renglon);
    pon(Observaciones1, "Observaciones 1", "X50");
    pon(Observaciones2, "Observaciones 2", "X50");
    pon(Observaciones3, "Observaciones 3", "X50");
    pon(Logotipo, "Logotipo de la Empresa", "X10");
    pon(Estado, "ESTADO", "X1");
    pon(Federacion, "FEDERACION", "X1");
    pon(RecursosPropios, "RECURSOS PROPIOS", "X1");
    pon(Gasolina, "GASOLINA", "X1");
    pon(Lub, "LUB", "X1");
    pon(Diesel, "DIESEL", "X1");
    pon(GasAut, "GAS AUT.", "X1");
    pon(GasBut, "GAS BUT.", "X1");
    pon(SubTotal, "SubTotal", "###,###,###.##");
    pon(ProveedorNombre, "Proveedor Nombre", "X50");
    pon(ProveedorTelefono, "Proveedor Telefono", "X20");
    pon(MontoTotal, "Monto total", "X50");
    pon(Impuesto, "Impuesto", "###,###,###.##");
    pon(Total, "Total", "###,###,###.##");
    t.codigoLogotipo = Logotipo;
    t.codigoDescripcion = Descripcion;
    return t;
}

} // namespace

const Formato::TablaCampos& TablaFormato()
{
    static const Formato::TablaCampos tabla = construyeTablaOE();
    return tabla;
}

} // namespace talvero::FormatoEnergeticos
