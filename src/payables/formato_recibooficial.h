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
    FechaPoliza = 13,        // date
    EstadoRecibo = 14,
    FechaRecibo = 16,        // date, in the line's date format
    CuentaContable = 21,     // line
    CentroCostos = 22,       // line
    PresupuestoAsignado = 23, // line
    PresupuestoEjercido = 24, // line
    PresupuestoComprometido = 25, // line
    ImporteComprometer = 26, // line
    Saldo = 27,              // line
    Logotipo = 36,
};
} // namespace Campos

const Formato::TablaCampos& TablaFormato();

} // namespace talvero::Recibos
