// The Excel workbook writer: what the reports drove through Excel automation, written as a
// real .xlsx file with libxlsxwriter, so no spreadsheet program is needed to produce it.
//
// ExcelApp stands for the Excel application object the reports hold: a workbook of sheets,
// one active sheet, a selection. The ModAppExcel helpers take it first and an A1 address
// ("A1:H1", "C5", "$1:$5"), select that range and set properties of the selection, as the
// original's helpers did. Cells keep their contents and formats in memory until SaveAs writes
// the file, so helpers may be applied in any order.
//
// Texts written with TextoCelda are read as Excel reads what a user types: "=..." is a formula
// in the Spanish local form ("=SUMA(D12:D20)") and is stored with the file's own function
// names (SUM) so the workbook computes when opened; numbers become numbers, "DD/MM/YYYY" a
// date; "'" forces text.
#pragma once

#include "core/base/decimal.h"

#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace talvero {

// Excel's constants the reports pass.
namespace xl {
inline constexpr int Center = -4108, Left = -4131, Right = -4152, Top = -4160, Bottom = -4107, General = 1;
inline constexpr int Justify = -4130, Distributed = -4117, CenterAcrossSelection = 7, Fill = 5;
inline constexpr int None = -4142, Automatic = -4105;
inline constexpr int Continuous = 1, Dash = -4115, Dot = -4118, Double = -4119, DashDot = 4, DashDotDot = 5,
                     SlantDashDot = 13;
inline constexpr int Hairline = 1, Thin = 2, Medium = -4138, Thick = 4;
inline constexpr int EdgeLeft = 7, EdgeTop = 8, EdgeBottom = 9, EdgeRight = 10, InsideVertical = 11,
                     InsideHorizontal = 12;
inline constexpr int UnderlineSingle = 2, UnderlineSingleAccounting = 4, UnderlineDoubleAccounting = 5;
inline constexpr int Portrait = 1, Landscape = 2, PaperLetter = 1, PaperLegal = 5;
} // namespace xl

// A cell range from an A1 address, 0-based, ends included. Whole columns ("A:C") and whole rows
// ("$1:$5") run to the sheet's limits.
struct ExcelRange {
    int firstRow = 0, firstCol = 0, lastRow = 0, lastCol = 0;
    static ExcelRange parse(const QString& address); // throws std::invalid_argument when unreadable
    bool contains(int row, int col) const
    {
        return row >= firstRow && row <= lastRow && col >= firstCol && col <= lastCol;
    }
    bool intersects(const ExcelRange& o) const
    {
        return !(o.lastRow < firstRow || o.firstRow > lastRow || o.lastCol < firstCol || o.firstCol > lastCol);
    }
};

// The look of one cell.
struct ExcelStyle {
    QString fontName;    // empty: the workbook's default
    double fontSize = 0; // 0: default
    bool bold = false, italic = false;
    int underline = xl::None;
    QString numberFormat;
    bool filled = false;
    quint32 fillColor = 0; // as the language's RGB(): red in the low byte
    int horizontal = xl::General, vertical = xl::Bottom;
    bool wrap = false;
    // Border of each side: line style and weight (style None: no line).
    struct Side {
        int style = xl::None;
        int weight = xl::Thin;
        bool operator==(const Side&) const = default;
    };
    Side left, top, bottom, right;

    bool operator==(const ExcelStyle&) const = default;
    QString key() const;
};

struct ExcelPageSetup {
    bool centerHorizontally = false, centerVertically = false;
    int orientation = xl::Portrait;
    int paperSize = xl::PaperLetter;
    int fitWide = 0, fitTall = 0;                                                      // 0: not fitted
    QString titleRows;                                                                 // "$1:$5"; empty: none
    double leftMargin = 0.75, rightMargin = 0.75, topMargin = 1.0, bottomMargin = 1.0; // inches
    double headerMargin = 0.3, footerMargin = 0.3;
    bool set = false;
};

class ExcelApp {
public:
    enum class CellKind { Empty, Text, Number, Date, Formula };
    struct Cell {
        CellKind kind = CellKind::Empty;
        QString text;      // Text; Formula: as stored in the file ("=SUM(D1:D3)")
        double number = 0; // Number; Date: the serial day
        ExcelStyle style;
    };

    ExcelApp();
    ~ExcelApp();

    // ---- Workbook and sheets ----------------------------------------------------------------------
    // A new workbook with one sheet, "Hoja1", active.
    void WorkbooksAdd();
    // Adds a sheet after the active one and activates it; its name is made valid for the file
    // (at most 31 characters, none of : \ / ? * [ ]) and unique. Returns its index (from 0).
    int SheetsAdd(const QString& nombre = {});
    void SheetsSelect(int indice);
    void ActiveSheetName(const QString& nombre);
    int SheetsCount() const;
    QString SheetName(int indice) const;
    // ActiveWindow.DisplayGridlines of the active sheet.
    void DisplayGridlines(bool mostrar);
    // Range(...).Select: the selection the helpers work on; the first cell is the active one.
    void RangeSelect(const QString& rango);
    const ExcelRange& Selection() const;

    // ---- Cells of the selection (what the helpers set) ------------------------------------------
    // The active cell's content as a user would type it (see above).
    void FormulaLocal(const QString& texto);
    // Applies a change to the style of every cell of the selection.
    void ConEstilo(const std::function<void(ExcelStyle&)>& cambio);
    // Edges and inside lines of the selection (xl::EdgeLeft .. xl::InsideHorizontal).
    void Borde(int lado, int estilo, int grosor);
    void ColumnWidth(double ancho);
    void RowHeight(double alto);
    // Merges the selection (unmerging what it overlaps) or only unmerges.
    void Merge();
    void UnMerge();
    ExcelPageSetup& PageSetup();
    // ActiveSheet.Pictures.Insert: the picture file placed with its top left corner at the
    // active cell, at its own size. False (nothing placed) when the file cannot be read as a
    // PNG, JPEG, BMP or GIF picture, as Excel refuses a file it cannot open.
    bool PicturesInsert(const QString& archivo);
    struct Picture {
        int row = 0, col = 0;
        QString file;
    };
    QList<Picture> pictures() const;

    // ---- Reading back (tests, and reports that read what they wrote) ---------------------------
    Cell cell(const QString& celda) const;
    // What the cell computes to (its number, or its formula's result as stored in the file);
    // nullopt for a text, a circular reference or a formula outside the arithmetic computed.
    std::optional<double> resultado(const QString& celda) const;
    QList<ExcelRange> merges() const;
    double columnWidth(int col) const; // -1 when not set
    double rowHeight(int row) const;

    // ---- Saving ---------------------------------------------------------------------------------------
    // Writes the workbook. The file goes first to a temporary file in the target folder and is
    // renamed into place, so a failed save leaves no half-written workbook behind. The file is
    // an .xlsx workbook: a name ending ".xls" is saved with ".xlsx". On failure the user sees
    // what went wrong and false comes back.
    bool SaveAs(const QString& archivo);
    QString savedPath() const;
    // Opens the saved workbook in the desktop's spreadsheet program: through the opener set
    // with setAbridor, or else through AbreArchivoGenerado (what the program does: the clerk is
    // told its name and folder when nothing opens it).
    void Visible(bool mostrar);
    using Abridor = std::function<void(const QString& archivo)>;
    static void setAbridor(Abridor abridor);

    // A formula in the Spanish local form with the file's own function names and separators.
    static QString formulaArchivo(const QString& formulaLocal);

private:
    struct Sheet;
    Sheet& hoja();
    const Sheet& hoja() const;
    bool escribe(const QString& archivo, QString& error) const;

    std::vector<std::unique_ptr<Sheet>> hojas_;
    int activa_ = 0;
    QString guardado_;
};

namespace ModAppExcel {

// The helpers of the reports. No helper traps errors: an address that cannot be read throws
// std::invalid_argument to the caller.
void TextoCelda(ExcelApp& excel, const QString& rango, const QString& texto, float tamano, bool negrita, bool cursiva,
                int subrayado);
void AnchoColumna(ExcelApp& excel, const QString& rango, double ancho);
void AltoRenglon(ExcelApp& excel, const QString& rango, double alto);
void FormatoNumero(ExcelApp& excel, const QString& rango, const QString& formato);
void ColorRango(ExcelApp& excel, const QString& rango, long color);
void AlineaRango(ExcelApp& excel, const QString& rango, int horizontal, int vertical, bool ajustarTexto);
void CombinaCeldas(ExcelApp& excel, const QString& rango, int horizontal, int vertical);
void BordeLado(ExcelApp& excel, const QString& rango, int estilo, int grosor, int lado);
void BordesRango(ExcelApp& excel, const QString& rango, int estilo, int grosor, int estiloInteriorHorizontal,
                 int estiloInteriorVertical);
// Page set-up of the active sheet: margins of 2 cm left and right and 2.5 cm top and bottom,
// no header or footer, title rows as given ("$1:$5", or empty).
void ConfiguraPagina(ExcelApp& excel, bool centrarHorizontal, bool centrarVertical, int orientacion, int papel,
                     int paginasAncho, int paginasAlto, const QString& filasTitulo);

} // namespace ModAppExcel
} // namespace talvero
