// FlexGrid: the one grid widget of the windows, over QTableWidget, with the calls the original
// windows make of their grids: text by row and column counting the heading row as row 0, rows
// and columns counted with the fixed ones, widths in twips, the current cell, editing with its
// events, keys with the original's key codes, sorting, and filling from a recordset.
//
// Rows: row 0 is the heading when FixedRows is 1 (it stays in view as the table's header);
// Rows counts it. FixedCols columns are drawn as headings and are never edited.
#pragma once

#include <QPointer>
#include <QTableWidget>

class QLineEdit;

namespace talvero::db {
class Recordset;
}

namespace talvero {

// Column data types (ColDataType), numbered as the original grid numbers them.
enum FlexTipoDato : int {
    flexDTEmpty = 0,
    flexDTShort = 2,
    flexDTLong = 3,
    flexDTSingle = 4,
    flexDTDouble = 5,
    flexDTCurrency = 6,
    flexDTDate = 7,
    flexDTString = 8,
    flexDTBoolean = 11,
    flexDTDecimal = 14,
};

// Column alignment (ColAlignment).
enum FlexAlineacion : int {
    flexAlignLeftCenter = 1,
    flexAlignCenterCenter = 4,
    flexAlignRightCenter = 7,
    flexAlignGeneral = 9,
};

// Selection (FlexSelectionMode) and heading behaviour (ExplorerBar).
enum FlexSeleccion : int { flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2 };
enum FlexExplorerBar : int { flexExNone = 0, flexExSort = 1 };

class FlexGrid : public QTableWidget {
    Q_OBJECT

public:
    // Widths travel in twips, the unit of every width the windows give: 15 to a pixel.
    static constexpr int kTwipsPorPixel = 15;

    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    // ---- Size (fixed rows and columns included) ----
    int Rows() const;
    void setRows(int rows);
    int Cols() const;
    void setCols(int cols);
    int FixedRows() const { return fixedRows_; }
    void setFixedRows(int fixedRows); // 0 or 1
    int FixedCols() const { return fixedCols_; }
    void setFixedCols(int fixedCols);

    // ---- Current cell ----
    int Row() const; // 0 when there is no current cell
    void setRow(int row);
    int Col() const;
    void setCol(int col);
    void Select(int row, int col);
    int TopRow() const;
    void setTopRow(int row);

    // ---- Text ----
    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    QString Text() const; // of the current cell
    void setText(const QString& text);
    // The text in the cell editor while a cell is being edited; the current cell's otherwise.
    QString EditText() const;
    bool editando() const;

    // ---- Columns ----
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int ColDataType(int col) const;
    void setColDataType(int col, int tipo);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alineacion);

    // ---- Behaviour ----
    bool Editable() const { return editable_; }
    void setEditable(bool editable);
    int FlexSelectionMode() const { return seleccion_; }
    void setFlexSelectionMode(int modo);
    int ExplorerBar() const { return explorerBar_; }
    void setExplorerBar(int modo);

    // ---- Mouse ----
    int MouseRow() const { return mouseRow_; } // -1 outside the cells
    int MouseCol() const { return mouseCol_; }
    QString ToolTipText() const;
    void setToolTipText(const QString& text);

    // ---- Rows of text ----
    // Every text empty (headings included); rows and columns stay.
    void Clear();
    // A row whose cells are the text's parts between tabs, at the end or before `row`.
    void AddItem(const QString& text, int row = -1);
    void RemoveItem(int row);
    // Sorts the data rows by a column (numbers as numbers); rows without any text stay last.
    void Sort(int col, bool ascendente = true);
    // One column per field and one row per record, the field names as headings.
    void CargaRecordset(const db::Recordset& rs);

    // A cell value as the grids show it: no text for Null, dates "dd/MM/yyyy" (with the time
    // when there is one), amounts in plain form.
    static QString textoDeValor(const QVariant& valor);

signals:
    void EnterCell();
    // Keys with the original's key codes (13 Enter, 27 Esc, 46 Supr, 45 Ins, 37-40 arrows) and
    // Shift as 1 Shift, 2 Ctrl, 4 Alt. A handler that sets the code to 0 consumes the key.
    void KeyDown(int& KeyCode, int Shift);
    void KeyPress(int& KeyAscii);
    // The same while a cell is being edited.
    void KeyDownEdit(int row, int col, int& KeyCode, int Shift);
    void KeyPressEdit(int row, int col, int& KeyAscii);
    void DblClick();
    void MouseMove(int row, int col);
    void BeforeEdit(int row, int col, bool& Cancel);
    void ValidateEdit(int row, int col, bool& Cancel);
    void AfterEdit(int row, int col);
    void ChangeEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Delegado;
    friend class Delegado;

    QTableWidgetItem* celda(int row, int col, bool crear);
    void aplicaFormato(QTableWidgetItem* item, int col) const;
    void ordenaPorEncabezado(int col);
    static int codigoTecla(const QKeyEvent* event);
    static int codigoAscii(const QKeyEvent* event);
    static int estadoShift(const QKeyEvent* event);

    int fixedRows_ = 1;
    int fixedCols_ = 0;
    bool editable_ = false;
    int seleccion_ = flexSelectionFree;
    int explorerBar_ = flexExNone;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    QList<int> tiposDato_;
    QList<int> alineaciones_;
    QPointer<QLineEdit> editor_;
    int columnaOrden_ = -1;
    bool ordenAscendente_ = true;
};

} // namespace talvero

namespace talvero::GLOBALES {

// Moves the current cell one step: 0 right while the column is below the limit (-1: the last
// column), 1 left while above column 0, 2 down while the row is below the limit (-1: the last
// row), 3 up while above row 1 (row 0 is the heading). Never fails.
void MueveCeldaGrid(FlexGrid* grid, int direccion, int limite = -1);
// True when the text being typed in a cell already fills its column's type: more than 13
// characters for an amount (flexDTCurrency), exactly 9 for a long integer, more than 3 for a
// short one; false for any other type.
bool ExcedeLimiteCelda(FlexGrid* grid, int col);

} // namespace talvero::GLOBALES
