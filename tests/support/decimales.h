// Exact amounts written as text in tests: D("2530.54").
#pragma once

#include "core/base/decimal.h"

#include <QString>

namespace talvero::test {

inline Decimal D(const char* texto)
{
    return *Decimal::parse(QString::fromLatin1(texto));
}

} // namespace talvero::test
