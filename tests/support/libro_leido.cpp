/*
 * Reads a spreadsheet's cells as text by having LibreOffice convert it to CSV. LeeLibro finds the
 * program, prepares a profile and an empty output folder, runs the conversion and parses each
 * resulting file into hojas, keyed by sheet name. celda and renglon then look things up in that
 * result, answering with empty text for what it does not hold. Problems come back in the error
 * field rather than as exceptions.
 */
#include "support/libro_leido.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace talvero::test {

namespace {

// RFC 4180 rows: quoted cells may hold commas, quotes doubled and line feeds.
QList<QStringList> leeCsv(const QString& texto)
{
    // A small state machine over the characters, where entreComillas decides whether commas and
    // line feeds are content or separators. The text "a ""b"", c",d gives two cells: a "b", c and
    // d.
    QList<QStringList> renglones;
    QStringList renglon;
    QString celda;
    bool entreComillas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (entreComillas) {
            if (c == u'"' && i + 1 < texto.size() && texto.at(i + 1) == u'"') {
                celda += u'"';
                ++i;
            } else if (c == u'"') {
                entreComillas = false;
            } else {
                celda += c;
            }
        } else if (c == u'"') {
            entreComillas = true;
        } else if (c == u',') {
            renglon << celda;
            celda.clear();
        } else if (c == u'\n') {
            renglon << celda;
            renglones << renglon;
            renglon.clear();
            // Carriage returns are dropped only outside quotes, so CRLF and LF files give the same
            // rows.
            celda.clear();
        } else if (c != u'\r') {
            celda += c;
        }
    }
    // Keeps a last row that has no line feed after it; a text ending in a line feed gains no extra
    // empty row.
    if (!celda.isEmpty() || !renglon.isEmpty()) renglones << (renglon << celda);
    return renglones;
}

} // namespace

QString LibroLeido::celda(const QString& hoja, const QString& direccion) const
{
    // Letters are read as base 26 digits from A = 1, and the rest as the row. For AB12 the column
    // is 1 * 26 + 2 = 28 and the row index 11, so the cell is item 27 of the twelfth row. An
    // address without letters leaves columna at 0 and gives empty text.
    qsizetype i = 0;
    int columna = 0;
    while (i < direccion.size() && direccion.at(i).isLetter())
        columna = columna * 26 + (direccion.at(i++).toUpper().unicode() - u'A' + 1);
    const int fila = direccion.mid(i).toInt() - 1;
    const QList<QStringList> renglones = hojas.value(hoja);
    if (fila < 0 || fila >= renglones.size() || columna < 1) return {};
    return renglones.at(fila).value(columna - 1);
}

// The index counts from 0, so index 0 is the row celda calls 1. Cells are joined without quoting,
// so a comma inside a cell looks like a separator.
QString LibroLeido::renglon(const QString& hoja, int indice) const
{
    return hojas.value(hoja).value(indice).join(u',');
}

QString ProgramaHojaCalculo()
{
    for (const char* nombre : {"soffice", "libreoffice"}) {
        const QString ruta = QStandardPaths::findExecutable(QString::fromLatin1(nombre));
        if (!ruta.isEmpty()) return ruta;
    }
    return {};
}

LibroLeido LeeLibro(const QString& archivo, const QString& carpeta)
{
    LibroLeido libro;
    const QString programa = ProgramaHojaCalculo();
    // Lets the caller tell a machine without LibreOffice from a conversion that failed.
    libro.programa = !programa.isEmpty();
    if (!libro.programa) {
        libro.error = QStringLiteral("LibreOffice no está instalado");
        return libro;
    }
    // LibreOffice shows the results stored in an .xlsx unless told to recalculate on load; a
    // profile that says so makes the figures read LibreOffice's own.
    const QString perfil = QDir(carpeta).filePath(QStringLiteral("perfil"));
    QDir().mkpath(perfil + QStringLiteral("/user"));
    QFile registro(perfil + QStringLiteral("/user/registrymodifications.xcu"));
    if (registro.open(QIODevice::WriteOnly)) {
        registro.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>0</value></prop></item>
</oor:items>
)");
        registro.close();
    }
    const QString salida = QDir(carpeta).filePath(QStringLiteral("csv"));
    // Every CSV file found here is taken as a sheet of this book, so those of an earlier call must
    // go first.
    QDir(salida).removeRecursively();
    QDir().mkpath(salida);
    QProcess proceso;
    proceso.setWorkingDirectory(carpeta);
    // Separator, quote, UTF-8, from line 1, shown values, every sheet to a file of its own.
    proceso.start(programa,
                  {QStringLiteral("-env:UserInstallation=file://") + perfil, QStringLiteral("--headless"),
                   QStringLiteral("--convert-to"),
                   QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,true,false,false,-1"),
                   QStringLiteral("--outdir"), salida, archivo});
    if (!proceso.waitForFinished(180000)) {
        libro.error = QStringLiteral("LibreOffice no terminó");
        return libro;
    }
    // One sheet gives "<name>.csv"; several give "<name>-<sheet>.csv" each.
    const QString base = QFileInfo(archivo).completeBaseName();
    for (const QFileInfo& f : QDir(salida).entryInfoList({QStringLiteral("*.csv")}, QDir::Files)) {
        QFile csv(f.filePath());
        if (!csv.open(QIODevice::ReadOnly)) continue;
        QString hoja = f.completeBaseName();
        // For a book named ventas, ventas.csv is stored under an empty sheet name and
        // ventas-Enero.csv under Enero, the base and its hyphen skipped.
        hoja = hoja == base ? QString() : hoja.mid(base.size() + 1);
        libro.hojas.insert(hoja, leeCsv(QString::fromUtf8(csv.readAll())));
    }
    // The exit code is not consulted: a conversion counts as failed when it leaves no readable
    // CSV, and the program's error output is passed on.
    if (libro.hojas.isEmpty())
        libro.error = QStringLiteral("sin hojas: ") + QString::fromUtf8(proceso.readAllStandardError());
    return libro;
}

} // namespace talvero::test
