// The purchase order's print layouts (".ORD"): the field table its designer offers and its
// printouts fill. The order windows fill a Formato::RegistroImpresion under these codes (page
// values in `valores`, the three dates in `fechas`, one entry of `renglones` per order line
// with the line codes, only those whose column the line has) and print it with
// Formato::ImprimeFormato; PonTotales sets the totals that wait for the order's last line.
#pragma once

#include "core/formato/formato_impresion.h"

namespace talvero::OrdenCompra {

// The data codes of a purchase-order layout.
enum CampoFormato : int {
    ConsecutivoCompras = 1,
    Grupo = 2,
    Cotizacion = 3,
    FechaElaboracion = 4,
    ProveedorNombre = 5,
    Solicitud = 6,
    FechaSolicitud = 7,
    ParaUsoEn = 8,
    Solicito = 9,
    Direccion = 10,
    Subtotal = 11, // "Continua..." until the last line
    Impuesto = 12, // nothing until the last line
    Total = 13,    // nothing until the last line
    FolioOC = 14,
    Formulo = 15,
    ControlPresupuestal = 16,
    CodigoProducto = 17,
    Descripcion = 18,
    Cantidad = 19,
    Unidad = 20,
    Marca = 21,
    TiempoEntrega = 22,
    PrecioUnitario = 23,
    Importe = 24,
    Partida = 25,
    Autorizo = 26,
    Dependencia = 27,
    ClavePrograma = 28,
    NombrePrograma = 29,
    ClaveSubprograma = 30,
    NombreSubprograma = 31,
    ClaveObra = 32,
    NombreObra = 33,
    NumRequisicion = 34,
    NombreUnidad = 35,
    TotalConLetra = 36,    // "Continua..." until the last line
    ObservacionesSol = 37, // characters 1 to 100; 63 to 71 the next hundreds
    ObservacionesCot = 38,
    NumRequisicion2 = 39,
    NombreUnidad2 = 40,
    FechaCompromiso = 41,
    ProveedorDomicilio = 42,
    ProveedorCiudad = 43,
    ProveedorTelefono = 44,
    CuentaContable = 45, // also a line field
    ClaveDestino = 46,
    DescripcionDestino = 47,
    CentroCostos = 48, // also a line field
    NombreCentroCosto = 49,
    Logotipo = 61,
    Departamento = 62,
    ObservacionesSol2 = 63,
    ObservacionesSol10 = 71,
    TipoMaterial = 72,
    LaboratorioSi = 73,
    LaboratorioNo = 74,
    ChequeUrgenteSi = 75,
    ChequeUrgenteNo = 76,
    FormaPago = 78,
    ProveedorRFC = 79,
    OrdenDeCompra = 80,
    OrdenDeTrabajo = 81,
    Almacen1 = 82,
    Almacen4 = 85,
    Ordinaria = 86,
    Urgente = 87,
    TipoMoneda = 89,
    LeyendaDolares = 90,
    ProveedorClabe = 91,
};

inline constexpr char kLeyendaDolares[] = "EL MONTO ES EN DOLARES";

// The field table of ".ORD" layouts ("Formato de orden de compra").
const Formato::TablaCampos& TablaFormato();

// The codes of the request's observations, 100 characters each: 37, then 63 to 71.
QList<int> CodigosObservaciones();

// The totals of the order: on the last page the amounts and the total in words; on the pages
// before, "Continua..." for the subtotal and the total in words, and nothing for the tax and
// the total.
void PonTotales(Formato::RegistroImpresion& registro, const PrintValue& subtotal, const PrintValue& impuesto,
                const PrintValue& total, const QString& totalConLetra);

} // namespace talvero::OrdenCompra
