// The request's print layouts (".SOL"): the field table its designer offers and its printouts
// fill. The window that prints a request fills a Formato::RegistroImpresion under these codes
// (page values in `valores`, the request date and hour in `fechas`, one entry of `renglones`
// per grid line with the line codes) and prints it with Formato::ImprimeFormato.
#pragma once

#include "core/formato/formato.h"

namespace talvero::FormatoSolicitud {

// The data codes of a request layout.
enum CampoFormato : int {
    Consecutivo = 1,
    CodigoProducto = 2,
    Unidad = 3,
    Cantidad = 5,
    PrecioUnitario = 6,
    Importe = 7,
    EntregarEn = 8,
    NombreAlmacen = 9,
    SubCuenta = 10,
    SubSubCuenta = 11,
    SubSubSubCuenta = 12,
    Descripcion = 13,
    AplicacionContable = 14,
    Partida = 15,
    FechaSolicitud = 16,
    HoraSolicitud = 17,
    ClaveDireccion = 18,
    TitularDireccion = 19,
    ClaveDepartamento = 20,
    TitularDepartamento = 21,
    ClaveSubdireccion = 22,
    NombreSubdireccion = 23,
    TitularSubdireccion = 24,
    Recibio = 25,
    FolioOrdenCompra = 26,
    TipoSolicitud = 27,
    NombreDireccion = 28,
    NombreDepartamento = 29,
    CuentaMayor = 30,
    CentroCosto = 31,
    ParaUsoEn = 32,
    Observaciones = 33, // characters 1 to 100; 37 to 45 the next hundreds
    NumeroUnidad = 34,
    DescripcionUnidad = 35,
    Logotipo = 36,
    Observaciones2 = 37,
    Observaciones10 = 45,
    SubTotal = 46,
    MotivoAsignacion = 47,
    FechaHoraRecepcion = 48,
    ProveedorNombre = 49,
    ProveedorTelefono = 61,
    MontoTotal = 62,
    FormaPago = 63,
    AutorizacionSegunMonto = 64,
    ConsecutivoCompras = 65,
    Impuesto = 66,
    Total = 67,
    NombreCentroCosto = 68,
    NombreUsuario = 69,
};

// The field table of ".SOL" layouts ("Formato de solicitud de materiales").
const Formato::TablaCampos& TablaFormato();

// The codes of the observations, 100 characters each: 33, then 37 to 45.
QList<int> CodigosObservaciones();

} // namespace talvero::FormatoSolicitud
