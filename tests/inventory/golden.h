// The comparison of a printout with its golden text (tests/inventory/golden/<name>.txt;
// TALVERO_GOLDEN_ESCRIBE=1 writes them anew), shared by the stock area's fixtures.
#pragma once

#include "core/platform/printer.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace talvero::test {

// Every page of the last printout, pages apart by a form feed line.
inline QString Impreso()
{
    const PrintJob& job = sPrinter().trabajo();
    QStringList paginas;
    for (int i = 1; i <= job.pages.size(); ++i) paginas << job.pageText(i);
    return paginas.join(QStringLiteral("\n\f\n")) + u'\n';
}

inline void ComparaConGolden(const QString& nombre)
{
    const QString ruta = sourcePath(QStringLiteral("tests/inventory/golden/%1.txt").arg(nombre));
    const QString actual = Impreso();
    if (qEnvironmentVariableIsSet("TALVERO_GOLDEN_ESCRIBE")) {
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(actual.toUtf8());
        return;
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QStringList esperado = QString::fromUtf8(f.readAll()).split(u'\n');
    const QStringList obtenido = actual.split(u'\n');
    for (int i = 0; i < std::max(esperado.size(), obtenido.size()); ++i)
        ASSERT_EQ(obtenido.value(i), esperado.value(i)) << "renglón " << i + 1 << " de " << nombre.toStdString();
}

} // namespace talvero::test
