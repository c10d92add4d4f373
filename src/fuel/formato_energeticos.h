// The fuel order's print layouts (".OEN"): the field table its designer offers and its printout
// fills. The printout fills a Formato::RegistroImpresion under these codes (page values in
// `valores`, the order date in `fechas`, one entry of `renglones` per line with the line codes)
// and prints it with Formato::Imprime.
#pragma once

#include "core/formato/formato.h"

namespace talvero::FormatoEnergeticos {

// The data codes of a fuel-order layout.
enum CampoFormato : int {
    Folio = 1,
    CodigoProducto = 2,
    Unidad = 3,
    CuentaDetalle = 4, // the line's account
    Cantidad = 5,
    PrecioUnitario = 6,
    Importe = 7,
    Meta = 8,
    CentroCostoDetalle = 9, // the line's cost centre
    SubCuenta = 10,         // the account's second segment
    SubSubCuenta = 11,      // its third
    SubSubSubCuenta = 12,   // its fourth
    Descripcion = 13,
    AplicacionContable = 14, // the account, with the accounting link
    Partida = 15,            // the product's sub-line
    FechaOrden = 16,
    ClaveConductor = 17,
    ClaveDireccion = 18,
    NombreDireccion = 19,
    ClaveDepartamento = 20,
    NombreDepartamento = 21,
    ClaveSubdireccion = 22,
    NombreSubdireccion = 23,
    NombreConductor = 25,
    DescripcionVehiculo = 26,
    ClaveVehiculo = 27,
    CentroCosto = 31,
    Actividad = 32,
    Observaciones1 = 33,
    Observaciones2 = 34,
    Observaciones3 = 35,
    Logotipo = 36,
    Estado = 37, // "X" when the order is funded by the state
    Federacion = 38,
    RecursosPropios = 39,
    Gasolina = 40, // "X" for the order's fuel kind
    Lub = 41,
    Diesel = 42,
    GasAut = 43,
    GasBut = 44,
    SubTotal = 46,
    ProveedorNombre = 49,
    ProveedorTelefono = 61,
    MontoTotal = 62, // the order's total in words
    Impuesto = 66,
    Total = 67,
};

// The field table of ".OEN" layouts ("Formato de orden de energéticos").
const Formato::TablaCampos& TablaFormato();

} // namespace talvero::FormatoEnergeticos
