// FlexGrid: the one grid widget of the windows, over QTableWidget, with the calls the original
// windows make of their grids: text by row and column counting the heading row as row 0, rows
// and columns counted with the fixed ones, widths in twips, the current cell, editing with its
// events, keys with the original's key codes, sorting, and filling from a recordset.
//
// Rows: row 0 is the heading when FixedRows is 1 (it stays in view as the table's header);
// Rows counts it. FixedCols columns are drawn as headings and are never edited.
//
// Events and who causes them: the row/column change, click, delete and focus events below are
// raised only for what the user does (mouse, the grid's own keys, Tab in the editor). A move
// the window makes from code (setRow, setCol, Select, RemoveItem, setRows) raises none of them,
// so a handler never runs inside a window's own move; a window that wants its handlers after a
// move of its own calls them itself. The edit events (BeforeEdit, ValidateEdit, AfterEdit,
// EndEdit) follow every edit, also one that TerminaEdicion ends from code.
//
// Check cells: a column of type flexDTBoolean shows a check box and holds "1" or "0"; a click
// or Space on it is an edit of its own: BeforeEdit, then ValidateEdit with EditText() the new
// value (the cell still holds the old one), then the value is stored unless cancelled.
#pragma once

#include <QPointer>
#include <QTableWidget>
#include <optional>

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
    // The texts of rows from `row` on, each row's from the first column (a list filled from a
    // query): as setTextMatrix on each cell, the table's views told once for them all, not per
    // cell (on a list of a whole catalogue, telling them per cell took half its filling).
    void setTextos(int row, const QList<QStringList>& filas);
    QString Text() const; // of the current cell
    void setText(const QString& text);
    // The text in the cell editor while a cell is being edited; the current cell's otherwise.
    QString EditText() const;
    // Replaces the text in the open editor (nothing without one).
    void setEditText(const QString& text);
    bool editando() const;
    // Ends the open edit as leaving the cell would: ValidateEdit, the value stored unless
    // cancelled, AfterEdit, EndEdit. Nothing without an open editor.
    void TerminaEdicion();
    // Closes the open editor without storing its text (the cell keeps its value); EndEdit follows.
    void CancelaEdicion();
    // Opens the editor of the current cell as the user's edit key does (BeforeEdit may refuse
    // it); true when an editor is open afterwards. A check cell has none.
    bool EditCell();
    // The selection in the open editor: where it starts and how many characters it takes
    // (0 without an editor).
    int EditSelStart() const;
    void setEditSelStart(int inicio);
    int EditSelLength() const;
    void setEditSelLength(int largo);

    // ---- Colours ----
    void setCellBackColor(int row, int col, const QColor& color);
    void setCellForeColor(int row, int col, const QColor& color);
    QColor CellBackColor(int row, int col) const;
    QColor CellForeColor(int row, int col) const;
    // The bold font of a cell (the lists show their current row so).
    void setCellFontBold(int row, int col, bool bold);
    bool CellFontBold(int row, int col) const;
    // The colour of the current cell (the cursor).
    void setBackColorSel(const QColor& color);
    QColor BackColorSel() const;

    // ---- Columns ----
    // Widths in twips were measured for the original's smaller font: on this system's font a
    // column is never narrower than its caption, and a short text set or typed in it (a code, a
    // key, an amount, a date) widens it to show whole. ColWidth reads back the width given while the column
    // still has it.
    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    // Pixels of a width in twips on this grid's font, and back.
    int PixelesDeTwips(int twips) const;
    int TwipsDePixeles(int pixeles) const;
    int ColDataType(int col) const;
    void setColDataType(int col, int tipo);
    int ColAlignment(int col) const;
    void setColAlignment(int col, int alineacion);
    // Characters the editor takes in a column (0: no limit).
    int ColMaxLength(int col) const;
    void setColMaxLength(int col, int largo);
    // A locked column takes no edit, whatever the grid's Editable (a receipt's warehouse column,
    // every typed column of a posted document); its cells still take text from code.
    bool ColLocked(int col) const;
    void setColLocked(int col, bool bloqueada);
    // On (the default), a short text widens its column as above. Off, for a list that lays out
    // its columns itself after each fill: texts leave the widths alone (captions still fit).
    bool AutoResize() const { return autoResize_; }
    void setAutoResize(bool ajusta) { autoResize_ = ajusta; }

    // ---- Behaviour ----
    bool Editable() const { return editable_; }
    void setEditable(bool editable);
    int FlexSelectionMode() const { return seleccion_; }
    void setFlexSelectionMode(int modo);
    int ExplorerBar() const { return explorerBar_; }
    void setExplorerBar(int modo);
    // Supr (Delete) outside an edit asks to delete the current row (BeforeDeleteRow); the row
    // goes unless the handler cancels. Off by default: Supr then does nothing of its own.
    bool AllowUserDelete() const { return borraConSupr_; }
    void setAllowUserDelete(bool permitir) { borraConSupr_ = permitir; }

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
    // The editor closed, stored or not.
    void EndEdit(int row, int col);
    // The user is about to move the cursor (keys, mouse, Tab); Cancel keeps it where it is.
    void BeforeRowColChange(int OldRow, int OldCol, int NewRow, int NewCol, bool& Cancel);
    // The user moved the cursor; the current cell is already the new one.
    void AfterRowColChange(int OldRow, int OldCol, int NewRow, int NewCol);
    // A mouse press on a cell, before anything else happens; Cancel drops the press.
    void BeforeMouseDown(int row, int col, bool& Cancel);
    // Supr with AllowUserDelete: the current row is about to go; Cancel keeps it.
    void BeforeDeleteRow(int row, bool& Cancel);
    // The grid (not its own editor) gained or lost the keyboard focus.
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    // Tab from the last cell (Shift+Tab from the first) leaves the grid for the next (previous)
    // control of the window, instead of going round the grid again.
    bool focusNextPrevChild(bool next) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;

private:
    // True when Tab (next) or Shift+Tab from the current cell would go round to the other end.
    bool enElBorde(bool next);
    bool enLaPrimeraCelda() const; // no cell to go back to: the first row, no shown column to the left
    class Delegado;
    friend class Delegado;
    struct Silencio;
    friend struct Silencio;
    // A key in the cell editor: KeyDownEdit and KeyPressEdit; true when a handler consumed it.
    bool teclaEnEditor(QKeyEvent* tecla);

    QTableWidgetItem* celda(int row, int col, bool crear);
    void aplicaFormato(QTableWidgetItem* item, int col) const;
    void ordenaPorEncabezado(int col);
    static int codigoTecla(const QKeyEvent* event);
    static int codigoAscii(const QKeyEvent* event);
    static int estadoShift(const QKeyEvent* event);
    bool esCasilla(int col) const { return ColDataType(col) == flexDTBoolean; }
    // A check cell's edit: the value toggled through BeforeEdit/ValidateEdit/AfterEdit.
    void conmutaCasilla(int row, int col);
    // Asks BeforeRowColChange for a user move to (row, col); true when it may go on.
    bool permiteMovimiento(int row, int col);

    int fixedRows_ = 1;
    int fixedCols_ = 0;
    bool editable_ = false;
    bool autoResize_ = true;
    int seleccion_ = flexSelectionFree;
    int explorerBar_ = flexExNone;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    QList<int> tiposDato_;
    QList<int> alineaciones_;
    QList<int> largos_;
    QList<int> bloqueos_;
    QList<int> anchosTwips_; // the width given to each column (-1: none given)
    // The narrowest a shown column may be: its caption's width.
    int anchoDeEncabezado(int col) const;
    void ajustaAEncabezado(int col);
    void ajustaATexto(int col, const QString& texto);
    // The grid's window (inside the main window's frame, or one of its own) is on screen.
    bool ventanaVisible() const;
    QPointer<QLineEdit> editor_;
    QMetaObject::Connection focoCambiado_;
    int editorRow_ = -1;
    int editorCol_ = -1;
    bool validando_ = false; // inside ValidateEdit: a second commit of the same edit is ignored
    int accionUsuario_ = 0;
    int silencio_ =
        0; // >0 inside a move made from code       // >0 while a key, a click or Tab of the user is being handled
    bool borraConSupr_ = false;
    bool ausente_ = false;                // a dialog or another program has the focus that the grid had
    std::optional<QString> valorCasilla_; // a check cell's new value while it is validated
    QColor colorCursor_;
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
