// The comparison of a printout with its golden text (tests/<area>/golden/<name>.txt, the stock
// reports' folder unless told; TALVERO_GOLDEN_ESCRIBE=1 writes them anew). Every page of the
// last print job, pages apart by a form feed line.
#pragma once

#include "core/platform/printer.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace talvero::test {

inline QString ImpresoActual()
{
    const PrintJob& job = sPrinter().trabajo();
    QStringList paginas;
    for (int i = 1; i <= job.pages.size(); ++i) paginas << job.pageText(i);
    return paginas.join(QStringLiteral("\n\f\n")) + u'\n';
}

inline void ComparaConGolden(const QString& nombre, const QString& area = QStringLiteral("inventory"))
{
    const QString ruta = sourcePath(QStringLiteral("tests/%1/golden/%2.txt").arg(area, nombre));
    const QString actual = ImpresoActual();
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
