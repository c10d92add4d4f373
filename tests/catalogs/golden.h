// Printout pages compared with their golden texts (tests/catalogs/golden/); with
// TALVERO_GOLDEN_ESCRIBE=1 the test writes the file instead, to be read and committed.
#pragma once

#include "support/testdb.h"

#include <QDate>
#include <QFile>
#include <gtest/gtest.h>

namespace talvero::test {

// The date every printout test prints on its pages.
inline const QDate kHoy(2024, 3, 5);

inline void comparaConGolden(const QString& nombre, const QString& texto)
{
    const QString ruta = sourcePath(QStringLiteral("tests/catalogs/golden/") + nombre);
    QFile archivo(ruta);
    if (qEnvironmentVariableIsSet("TALVERO_GOLDEN_ESCRIBE")) {
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly)) << ruta.toStdString();
    EXPECT_EQ(texto, QString::fromUtf8(archivo.readAll()));
}

} // namespace talvero::test
