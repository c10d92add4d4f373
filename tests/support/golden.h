// The golden files of the tests: a printout's pages, an exchange file's bytes, a statement's
// rows, each compared with its file under tests/<area>/golden/. With TALVERO_GOLDEN_ESCRIBE=1 the
// test writes the file anew instead, to be read and committed.
#pragma once

#include "core/platform/printer.h"
#include "support/testdb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace talvero::test {

// The bytes against tests/<area>/golden/<archivo>, byte for byte; a difference names the first
// line that differs, both sides.
inline void ComparaConArchivoGolden(const QString& area, const QString& archivo, const QByteArray& actual)
{
    const QString ruta = sourcePath(QStringLiteral("tests/%1/golden/%2").arg(area, archivo));
    QFile f(ruta);
    if (qEnvironmentVariableIsSet("TALVERO_GOLDEN_ESCRIBE")) {
        QDir().mkpath(QFileInfo(ruta).path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << ruta.toStdString();
        f.write(actual);
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << ruta.toStdString();
    const QByteArray esperado = f.readAll();
    if (actual == esperado) return;
    const QList<QByteArray> e = esperado.split('\n');
    const QList<QByteArray> o = actual.split('\n');
    qsizetype i = 0;
    while (i < e.size() && i < o.size() && e.at(i) == o.at(i))
        ++i;
    const auto renglon = [i](const QList<QByteArray>& lineas) {
        return i < lineas.size() ? "\"" + lineas.at(i).toStdString() + "\"" : std::string("(no hay renglón)");
    };
    ADD_FAILURE() << archivo.toStdString() << " difiere en el renglón " << i + 1 << "\n  obtenido: " << renglon(o)
                  << "\n  esperado: " << renglon(e);
}

inline void ComparaConArchivoGolden(const QString& area, const QString& archivo, const QString& texto)
{
    ComparaConArchivoGolden(area, archivo, texto.toUtf8());
}

// A page as paper shows it: its lines without their closing blanks.
inline QStringList LineasImpresas(const PrintPage& pagina)
{
    QStringList lineas;
    for (QString l : pagina.text()) {
        while (l.endsWith(u' '))
            l.chop(1);
        lineas.append(l);
    }
    return lineas;
}

// Page n (from 1) of a job, the same way; no lines for a page the job does not have.
inline QStringList PaginaImpresa(const PrintJob& trabajo, int n)
{
    return LineasImpresas(trabajo.pages.value(n - 1));
}

// Every page of the last print job, pages apart by a form feed line.
inline QString ImpresoActual()
{
    const PrintJob& job = sPrinter().trabajo();
    QStringList paginas;
    for (int i = 1; i <= job.pages.size(); ++i)
        paginas << job.pageText(i);
    return paginas.join(QStringLiteral("\n\f\n")) + u'\n';
}

// The last print job against tests/<area>/golden/<nombre>.txt, the stock reports' folder unless
// told.
inline void ComparaConGolden(const QString& nombre, const QString& area = QStringLiteral("inventory"))
{
    ComparaConArchivoGolden(area, nombre + QStringLiteral(".txt"), ImpresoActual());
}

} // namespace talvero::test
