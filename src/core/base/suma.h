// The sum of one amount over a list's elements, in the exact decimal: an invoice's amounts, a
// receipt's lines and withholdings, the cheques of a delivery.
#pragma once

#include "core/base/decimal.h"

namespace talvero {

template <class Lista, class Elemento> Decimal Suma(const Lista& lista, Decimal Elemento::*campo)
{
    Decimal total;
    for (const Elemento& e : lista)
        total += e.*campo;
    return total;
}

} // namespace talvero
