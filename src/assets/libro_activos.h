// The book of movable and immovable assets (frmActivoRep): every asset not deleted, grouped by
// group and sub-group with their totals and a grand total, as a fixed-width text report on the
// printing control (ReporteNormal) or as a workbook saved in the program folder's "Reportes"
// (ArchivoExcel). Both read one query. A group or sub-group key without its catalogue row, or
// without a key at all, is listed under "**NO REGISTRADO**"; for the company whose heading
// name holds "ZORUMAS DE VELASMO" the assets whose account begins with "5" are left out.
#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QVariantList>
#include <QString>
#include <optional>

namespace talvero {
class PrinterControl;
class ExcelApp;
} // namespace talvero

namespace talvero::LibroActivos {

inline constexpr char kNoRegistrado[] = "**NO REGISTRADO**";
inline constexpr char kTitulo[] = "LIBRO DE INVENTARIOS DE BIENES MUEBLES E INMUEBLES";

struct Renglon {
    std::optional<qint32> grupo, subgrupo; // nullopt: the asset has no key
    QString descGrupo, descSubgrupo;
    Decimal totalGrupo, totalSubgrupo;
    qint32 clave = 0;
    QString descripcion;
    qint32 cantidad = 0; // as printed: 1 for a stored 0
    Decimal importe;
    QString unidad; // key + " " + name
};

// The book's statement and its values (the company's rule on accounts of "5" included).
QPair<QString, QVariantList> Sentencia();
// The book's rows in group, sub-group and key order, with the totals of their group and
// sub-group. Database errors reach the caller.
QList<Renglon> Consulta();

// The text form on the printing control. True when printed; a cancel in the progress stops
// the rows and still prints the total of those printed.
bool ReporteNormal(int anio, PrinterControl& p, const QDateTime& ahora = QDateTime::currentDateTime());

// The workbook: filled in `excel`, saved in Reportes and opened. The path saved, empty when
// there was nothing to list, the user cancelled or the save failed (each said to the user).
QString ArchivoExcel(int anio, ExcelApp& excel, const QDateTime& ahora = QDateTime::currentDateTime());
// The file name the workbook is saved under.
QString NombreLibro(const QDateTime& ahora);

} // namespace talvero::LibroActivos
