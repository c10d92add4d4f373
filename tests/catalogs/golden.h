// Printout pages compared with their golden texts (tests/catalogs/golden/); with
// TALVERO_GOLDEN_ESCRIBE=1 the test writes the file instead, to be read and committed.
#pragma once

#include "support/golden.h"

#include <QDate>

namespace talvero::test {

// The date every printout test prints on its pages.
inline const QDate kHoy(2024, 3, 5);

inline void comparaConGolden(const QString& nombre, const QString& texto)
{
    ComparaConArchivoGolden(QStringLiteral("catalogs"), nombre, texto);
}

} // namespace talvero::test
