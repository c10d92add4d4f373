// A saved workbook read back as a spreadsheet program sees it: LibreOffice, headless, opens it
// recalculating every formula and writes each sheet's shown values to a CSV file, which is read
// into rows of cells. The tests of the workbooks check sheets, headings, row positions and the
// figures the formulas compute through it.
//
//   const LibroLeido libro = LeeLibro(ruta, carpeta);
//   if (!libro.programa) GTEST_SKIP() << "LibreOffice no está instalado";
//   EXPECT_EQ(libro.celda("Hoja1", "C14"), "SUMA");
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace talvero::test {

struct LibroLeido {
    bool programa = false;                   // LibreOffice is installed
    QString error;                           // why nothing could be read; empty when read
    QMap<QString, QList<QStringList>> hojas; // by sheet name: rows of shown cell texts

    bool leido() const { return programa && error.isEmpty(); }
    QStringList nombres() const { return hojas.keys(); }
    // The shown text of a cell ("C14"); empty beyond what the sheet holds.
    QString celda(const QString& hoja, const QString& direccion) const;
    // A row (from 0) as its cells joined by commas; empty beyond the sheet.
    QString renglon(const QString& hoja, int indice) const;
    // The only sheet's name, for a one-sheet workbook.
    QString primera() const { return hojas.isEmpty() ? QString() : hojas.firstKey(); }
};

// The spreadsheet program's path; empty when LibreOffice is not installed.
QString ProgramaHojaCalculo();

// Converts the workbook with a profile of its own made in `carpeta` (where the CSV files go too).
LibroLeido LeeLibro(const QString& archivo, const QString& carpeta);

} // namespace talvero::test
