// The sum of one amount over a list's elements (an invoice's amounts, a cheque's rows).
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
