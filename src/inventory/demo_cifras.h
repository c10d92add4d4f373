// Exact amounts of the demo company's fixed data, written as text: D("12.50").
#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace talvero::Inventario {

inline Decimal D(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

} // namespace talvero::Inventario
