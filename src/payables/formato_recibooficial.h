// The official receipt's print layouts (".ROF"): the field table its designer offers and its
// printout fills (page values of the receipt, one detail line per budget line).
#pragma once

#include "core/formato/formato_impresion.h"

namespace talvero::Recibos {

// The data codes of a receipt layout (a namespace of their own: the names of the receipt's
// values are taken).
namespace Campos {
enum CampoFormato : int {
    FolioRecibo = 1,
    Referencia = 2,
    UnidadResponsable = 3,
    Concepto = 4,
    Nombre = 5,
    Beneficiario = 6,
    CuentaMayor = 7,
    CentroCostoRecibo = 8,
    TotalRecibo = 9,
    EstaEjercido = 10,
    NumeroPoliza = 11,
    TipoPoliza = 12,
    FechaPoliza = 13,
    EstadoRecibo = 14,
    FechaRecibo = 16, // date, in the line's date format
    CuentaContable = 21,
    CentroCostos = 22,
    PresupuestoAsignado = 23,
    PresupuestoEjercido = 24,
    PresupuestoComprometido = 25,
    ImporteComprometer = 26,
    Saldo = 27,
    Logotipo = 36,
};
} // namespace Campos

const Formato::TablaCampos& TablaFormato();

} // namespace talvero::Recibos
