// The sum of the amounts (`importe`) of a list's rows, in the exact decimal: a document's lines,
// its withholdings, the cheques of a delivery.
#pragma once

#include "core/base/decimal.h"

namespace talvero {

template <typename Filas> Decimal SumaImportes(const Filas& filas)
{
    Decimal suma;
    for (const auto& f : filas)
        suma += f.importe;
    return suma;
}

} // namespace talvero
