/*
 * A table widget that shows itself to its windows as a grid whose heading is row 0. The heading
 * lives in the horizontal header, so a grid row is the table row plus fixedRows_, and public
 * methods and events convert at their edges. Keys, clicks and cell edits first go out as events
 * whose handlers can refuse them, and then on to Qt's own handling. Two counters tell moves apart:
 * accionUsuario_ is raised while a user's key or click is handled, silencio_ while code moves the
 * cursor. The delegate reports the cell editor's life to the grid, and per-column settings sit in
 * lists beside the table.
 */
#include "core/platform/ui/grid.h"

#include "core/db/recordset.h"
#include "core/base/decimal.h"
#include "core/platform/ui.h"
#include "core/platform/vbkeys.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/rgenerales.h"

#include <QApplication>
#include <QDateTime>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <cmath>
#include <algorithm>

namespace talvero {

// Marks a move made from code: it raises none of the user's move events.
struct FlexGrid::Silencio {
    // A count instead of a flag, so that scopes can nest: the events come back when the last one
    // closes.
    explicit Silencio(FlexGrid* g) : grid(g) { ++grid->silencio_; }
    ~Silencio() { --grid->silencio_; }
    FlexGrid* grid;
};

namespace {

// The per-column settings the grid keeps beside the table (data type, alignment): a column
// never set reads as `defecto`, and the lists grow with the columns.
int valorDeColumna(const QList<int>& valores, int col, int defecto)
{
    return col >= 0 && col < valores.size() ? valores.at(col) : defecto;
}

// The list grows but is not cut: a column taken away by setCols and added again later finds its
// old setting.
void cubreColumnas(QList<int>& valores, int columnas, int defecto)
{
    while (valores.size() < columnas)
        valores << defecto;
}

// Sets column `col`'s value; false (nothing set) for a column the grid does not have.
bool asignaDeColumna(QList<int>& valores, int col, int columnas, int valor, int defecto)
{
    if (col < 0 || col >= columnas) return false;
    cubreColumnas(valores, columnas, defecto);
    valores[col] = valor;
    return true;
}

} // namespace

// The delegate keeps the grid told about its cell editor: the text being typed, its keys, and
// the validation before the value is stored. It also draws the check cells.
class FlexGrid::Delegado : public QStyledItemDelegate {
public:
    explicit Delegado(FlexGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
    // The grid is going: what its widgets' destruction still sends reaches a delegate that no
    // longer tells it anything.
    void Suelta() { grid_ = nullptr; }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (!grid_) return editor;
        if (auto* linea = qobject_cast<QLineEdit*>(editor)) {
            grid_->editor_ = linea;
            // The cell is noted in grid numbering here because destroyEditor reports it later in
            // EndEdit, when the cursor may already be elsewhere.
            grid_->editorRow_ = index.row() + grid_->fixedRows_;
            grid_->editorCol_ = index.column();
            if (const int largo = grid_->ColMaxLength(index.column()); largo > 0) linea->setMaxLength(largo);
            // textEdited is sent for what the user types and not for setText, so setEditText
            // raises no ChangeEdit and a handler may call it without calling itself again.
            connect(linea, &QLineEdit::textEdited, grid_, [g = grid_] { emit g->ChangeEdit(); });
        }
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        // A message box shown by the handler takes the focus from the editor, which commits
        // the same edit again: that second commit is not the user's. Nor is the commit of a
        // window that closes with a cell being typed: the edit goes with it, unchecked (its
        // check would show a message while the window is being taken down).
        if (!grid_ || grid_->validando_ || !grid_->ventanaVisible()) return;
        const int row = index.row() + grid_->fixedRows_;
        bool cancel = false;
        // One scope covers both ValidateEdit and AfterEdit, so a notice shown by the check
        // silences a plain notice from the handler that follows it.
        const UnSoloAviso unAviso;
        grid_->validando_ = true;
        emit grid_->ValidateEdit(row, index.column(), cancel);
        grid_->validando_ = false;
        // A refused value is not written: the cell keeps its old text and AfterEdit is not raised.
        if (cancel) return;
        QStyledItemDelegate::setModelData(editor, model, index);
        // A short text typed shows whole, as one the window writes does.
        grid_->ajustaATexto(index.column(), model->data(index).toString());
        emit grid_->AfterEdit(row, index.column());
    }

    void destroyEditor(QWidget* editor, const QModelIndex& index) const override
    {
        // Compared before the base call, which gives up the editor. An editor other than the
        // grid's own line edit ends without an EndEdit.
        const bool delGrid = grid_ && editor == grid_->editor_;
        QStyledItemDelegate::destroyEditor(editor, index);
        if (!delGrid) return;
        // The cell is copied and the members cleared before the event goes out, so a handler that
        // opens another editor does not have its new position wiped.
        const int row = grid_->editorRow_;
        const int col = grid_->editorCol_;
        grid_->editorRow_ = grid_->editorCol_ = -1;
        emit grid_->EndEdit(row, col);
    }

    // The editor's keys reach the window before the delegate acts on them (Enter, Esc, Tab).
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The type first: the editor's own destruction sends events while it is no line edit any
        // more, and comparing it with the grid's pointer to one would read it as one.
        if (event->type() == QEvent::KeyPress && grid_ && watched == grid_->editor_ &&
            grid_->teclaEnEditor(static_cast<QKeyEvent*>(event)))
            return true;
        return QStyledItemDelegate::eventFilter(watched, event);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!grid_ || !grid_->esCasilla(index.column())) return;
        option->features |= QStyleOptionViewItem::HasCheckIndicator;
        // The cell stores a number as its text; anything whose Val is not zero draws as ticked.
        // The text is then cleared so the number is not drawn beside the box.
        option->checkState = rGenerales::Val(option->text) != 0 ? Qt::Checked : Qt::Unchecked;
        option->text.clear();
    }

private:
    FlexGrid* grid_;
};

// Climbs to the top-level window, or to the form placed directly inside an MDI subwindow, and asks
// whether that is visible. A grid hidden inside a shown form therefore still counts as visible,
// and its edits are stored.
bool FlexGrid::ventanaVisible() const
{
    const QWidget* w = this;
    while (!w->isWindow() && w->parentWidget() && !qobject_cast<const QMdiSubWindow*>(w->parentWidget()))
        w = w->parentWidget();
    return w->isVisible();
}

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    setItemDelegate(new Delegado(this));
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Without tracking, Qt sends move events only while a button is held, and MouseMove would not
    // tell which cell the pointer is over.
    setMouseTracking(true);
    setWordWrap(false);
    setAlternatingRowColors(false);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int previousRow, int previousCol) {
        // EnterCell goes out for moves made by code too; silencio_ holds back only the event
        // below. A row of -1 means no current cell, so emptying the table reports the cell that
        // was left.
        if (row >= 0 || previousRow >= 0) emit EnterCell();
        // Both rows must exist: the first cell to become current and the loss of the last one are
        // no move between cells.
        if (accionUsuario_ > 0 && silencio_ == 0 && row >= 0 && previousRow >= 0)
            emit AfterRowColChange(previousRow + fixedRows_, previousCol, row + fixedRows_, col);
    });
    // GotFocus/LostFocus: the grid and its editor count as one. A message box, a dialog or
    // another program taking the focus for a while is no leaving, and its return no entering:
    // a handler of these events that shows a message must not run again when its own message
    // box closes. Only when the focus comes back to another control of the window was the grid
    // left.
    focoCambiado_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* ahora) {
        const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
        // No widget at all counts as outside, because focus passes through null between two
        // windows. Grid to message box sets ausente_; box to grid then raises nothing; box to
        // another field of this window raises the late LostFocus in the last branch.
        const auto fuera = [this](QWidget* w) { return !w || w->window() != window(); };
        if (dentro(antes) && !dentro(ahora)) {
            if (fuera(ahora)) {
                ausente_ = true;
                return;
            }
            emit LostFocus();
        } else if (!dentro(antes) && dentro(ahora)) {
            const bool regreso = ausente_ && fuera(antes);
            ausente_ = false;
            if (!regreso) emit GotFocus();
        } else if (ausente_ && !fuera(ahora)) {
            ausente_ = false;
            emit LostFocus();
        }
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &FlexGrid::ordenaPorEncabezado);
}

// The focus moves and editor events that QWidget's own destruction sends come after this
// destructor: neither the focus handler nor the delegate may read the grid's members then.
FlexGrid::~FlexGrid()
{
    // Qt would drop this connection only in QObject's destructor, which runs after the grid's own
    // members are gone.
    disconnect(focoCambiado_);
    if (auto* delegado = dynamic_cast<Delegado*>(itemDelegate())) delegado->Suelta();
    editor_ = nullptr;
}

// ---- Size ------------------------------------------------------------------------------------

int FlexGrid::Rows() const
{
    // With a heading and 4 table rows this gives 5. In the other direction, setRows(5) leaves 4
    // table rows and setRows(1) empties the body but keeps the heading.
    return rowCount() + fixedRows_;
}
void FlexGrid::setRows(int rows)
{
    const Silencio silencio(this);
    setRowCount(std::max(0, rows - fixedRows_));
}
int FlexGrid::Cols() const
{
    return columnCount();
}

// Grows each settings list to the new column count with that setting's neutral value. For widths
// it is -1, since 0 is a real width that a window can ask for.
void FlexGrid::setCols(int cols)
{
    setColumnCount(std::max(0, cols));
    cubreColumnas(tiposDato_, columnCount(), flexDTEmpty);
    cubreColumnas(alineaciones_, columnCount(), flexAlignGeneral);
    cubreColumnas(largos_, columnCount(), 0);
    cubreColumnas(bloqueos_, columnCount(), 0);
    cubreColumnas(anchosTwips_, columnCount(), -1);
}

void FlexGrid::setFixedRows(int fixedRows)
{
    // The header can hold a single row, so any larger number of fixed rows acts as 1.
    fixedRows = std::clamp(fixedRows, 0, 1);
    if (fixedRows == fixedRows_) return;
    if (fixedRows == 1) { // the first row becomes the heading
        // The texts are gathered before removeRow, which deletes the items that hold them. Five
        // plain rows become a heading and four table rows, so Rows() stays at 5.
        QStringList titulos;
        for (int c = 0; c < columnCount(); ++c)
            titulos << (item(0, c) ? item(0, c)->text() : QString());
        if (rowCount() > 0) removeRow(0);
        setHorizontalHeaderLabels(titulos);
        horizontalHeader()->show();
    } else { // the heading becomes the first row
        insertRow(0);
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* h = horizontalHeaderItem(c)) setItem(0, c, new QTableWidgetItem(h->text()));
        horizontalHeader()->hide();
    }
    // Changed last: the texts above are moved by table position, and from here on the same row
    // numbers mean the heading plus the body.
    fixedRows_ = fixedRows;
}

void FlexGrid::setFixedCols(int fixedCols)
{
    fixedCols_ = std::max(0, fixedCols);
    // Whether a cell can be selected or edited is kept in its item and depends on the fixed
    // columns, so existing items have to be worked out again; later ones get it in celda.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) aplicaFormato(it, c);
}

// ---- Current cell ----------------------------------------------------------------------------

int FlexGrid::Row() const
{
    const int r = currentRow();
    // With no current cell this is 0, which in a grid with a heading is also the heading's number.
    return r < 0 ? 0 : r + fixedRows_;
}

void FlexGrid::setRow(int row)
{
    const Silencio silencio(this);
    // A row outside the body, the heading included, leaves the cursor where it is. A valid one
    // keeps the current column, or takes column 0 when there is none.
    if (row < fixedRows_ || row >= Rows()) return;
    setCurrentCell(row - fixedRows_, std::max(0, currentColumn()));
}

int FlexGrid::Col() const
{
    return std::max(0, currentColumn());
}

void FlexGrid::setCol(int col)
{
    const Silencio silencio(this);
    if (col < 0 || col >= Cols()) return;
    setCurrentCell(std::max(0, currentRow()), col);
}

void FlexGrid::Select(int row, int col)
{
    const Silencio silencio(this);
    if (row < fixedRows_ || row >= Rows() || col < 0 || col >= Cols()) return;
    setCurrentCell(row - fixedRows_, col);
}

int FlexGrid::TopRow() const
{
    // rowAt gives -1 when no row lies at the top edge, as in an empty grid; the answer is then the
    // first body row.
    return rowAt(0) < 0 ? fixedRows_ : rowAt(0) + fixedRows_;
}

void FlexGrid::setTopRow(int row)
{
    if (row < fixedRows_ || row >= Rows()) return;
    // Scrolling needs an item, and a cell nobody has written to has none, so one is created.
    scrollToItem(celda(row, 0, true), QAbstractItemView::PositionAtTop);
}

// ---- Text ------------------------------------------------------------------------------------

QTableWidgetItem* FlexGrid::celda(int row, int col, bool crear)
{
    if (col < 0 || col >= columnCount()) return nullptr;
    // Any row below fixedRows_, a negative one included, means the heading. Past this test r
    // cannot be negative, so only its upper end needs checking.
    if (row < fixedRows_) {
        QTableWidgetItem* h = horizontalHeaderItem(col);
        if (!h && crear) {
            h = new QTableWidgetItem();
            setHorizontalHeaderItem(col, h);
        }
        return h;
    }
    const int r = row - fixedRows_;
    if (r >= rowCount()) return nullptr;
    QTableWidgetItem* it = item(r, col);
    if (!it && crear) {
        it = new QTableWidgetItem();
        // Formatted before it joins the table: an item that belongs to no table raises no change
        // signals, so only setItem is heard.
        aplicaFormato(it, col);
        setItem(r, col, it);
    }
    return it;
}

void FlexGrid::aplicaFormato(QTableWidgetItem* it, int col) const
{
    // Fixed columns keep only the enabled flag, which stops both selection and editing, and take
    // the button colour. In the others editing follows editable_, so this must run again on
    // existing items whenever editable_ or fixedCols_ changes.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (col >= fixedCols_) {
        flags |= Qt::ItemIsSelectable;
        if (editable_) flags |= Qt::ItemIsEditable;
    } else {
        it->setBackground(palette().button());
    }
    it->setFlags(flags);
    switch (ColAlignment(col)) {
    case flexAlignCenterCenter:
        it->setTextAlignment(Qt::AlignCenter);
        break;
    case flexAlignRightCenter:
        it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        break;
    // The general alignment and any value not listed above go to the left, numbers included; a
    // window that wants amounts on the right must set it.
    default:
        it->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        break;
    }
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    // The cast is sound because celda changes the grid only when asked to create, and here it is
    // not: reading an empty or absent cell gives an empty text.
    QTableWidgetItem* it = const_cast<FlexGrid*>(this)->celda(row, col, false);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    // A cell outside the grid gives no item and nothing is written. The width check comes after
    // the write because the heading's measure reads the header's stored text.
    if (QTableWidgetItem* it = celda(row, col, true)) it->setText(text);
    if (row < fixedRows_)
        ajustaAEncabezado(col);
    else
        ajustaATexto(col, text);
}

void FlexGrid::setTextos(int row, const QList<QStringList>& filas)
{
    int r = 0;
    for (; r < filas.size() && row + r < fixedRows_; ++r) // the heading's: the header tells them
        for (int c = 0; c < filas.at(r).size(); ++c)
            setTextMatrix(row + r, c, filas.at(r).at(c));
    // The first table row to fill. With a heading, row 0 and three lists, the heading takes the
    // first list, r is 1 and this is 0; the loop below fills table rows 0 and 1, and ultima ends
    // at 1.
    const int primera = row + r - fixedRows_;
    int ultima = -1, columnas = 0;
    {
        // Holds back the model's signal for each cell; the single dataChanged at the end covers
        // the whole block. No row or column may be added while it is in force, or the view would
        // miss it.
        const QSignalBlocker bloqueo(model());
        for (; r < filas.size() && row + r - fixedRows_ < rowCount(); ++r) {
            for (int c = 0; c < filas.at(r).size() && c < columnCount(); ++c)
                setTextMatrix(row + r, c, filas.at(r).at(c));
            ultima = row + r - fixedRows_;
            columnas = std::max(columnas, std::min(int(filas.at(r).size()), columnCount()));
        }
    }
    // ultima stays at -1 when no body row was written, and then there is nothing to announce.
    if (ultima >= primera && columnas > 0)
        emit model()->dataChanged(model()->index(primera, 0), model()->index(ultima, columnas - 1));
}

QString FlexGrid::Text() const
{
    return TextMatrix(Row(), Col());
}
void FlexGrid::setText(const QString& text)
{
    setTextMatrix(Row(), Col(), text);
}

bool FlexGrid::editando() const
{
    return state() == QAbstractItemView::EditingState && editor_;
}

QString FlexGrid::EditText() const
{
    // A check cell has no editor, so while conmutaCasilla asks for validation its proposed value
    // stands in for the typed text. Otherwise this is the editor's text, or the current cell's
    // when nothing is being edited.
    if (valorCasilla_) return *valorCasilla_;
    return editando() ? editor_->text() : Text();
}

void FlexGrid::setEditText(const QString& text)
{
    if (editando()) editor_->setText(text);
}

void FlexGrid::TerminaEdicion()
{
    if (!editando()) return;
    // The pointer is kept aside because the commit runs ValidateEdit and AfterEdit handlers, which
    // could change editor_. The commit must come first: closing with NoHint stores nothing.
    QWidget* editor = editor_;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void FlexGrid::CancelaEdicion()
{
    // Closes without a commit, so neither ValidateEdit nor AfterEdit is raised; EndEdit still is,
    // when the delegate destroys the editor.
    if (editando()) closeEditor(editor_, QAbstractItemDelegate::RevertModelCache);
}

bool FlexGrid::EditCell()
{
    if (editando()) return true;
    const QModelIndex indice = currentIndex();
    if (!indice.isValid()) return false;
    // Passes through the grid's own edit(), so a locked column or a BeforeEdit handler can still
    // refuse. The answer is whether an editor really opened.
    edit(indice, QAbstractItemView::EditKeyPressed, nullptr);
    return editando();
}

int FlexGrid::EditSelStart() const
{
    if (!editando()) return 0;
    // The cursor may stand at the far end of a selection: with "234" selected from left to right
    // in "12345" it is at 4, while the selection starts at 1.
    return editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
}

void FlexGrid::setEditSelStart(int inicio)
{
    if (editando()) editor_->setCursorPosition(inicio);
}

int FlexGrid::EditSelLength() const
{
    return editando() ? editor_->selectionLength() : 0;
}

// From EditSelStart on, as the original grid selects.
void FlexGrid::setEditSelLength(int largo)
{
    if (!editando()) return;
    const int inicio = editor_->hasSelectedText() ? editor_->selectionStart() : editor_->cursorPosition();
    editor_->setSelection(inicio, largo);
}

// Qt's MoveNext and MovePrevious wrap around the table, so the edge shows as a destination on the
// wrong side of the current cell. With 3 rows and 4 columns, next from (2,3) lands on (0,0), which
// is earlier: an edge. From (0,3) it lands on (1,0), which is later: not an edge.
bool FlexGrid::enElBorde(bool next)
{
    const QModelIndex actual = currentIndex();
    if (!actual.isValid()) return false;
    ++silencio_; // only asking where the cursor would go
    const QModelIndex destino = QTableWidget::moveCursor(next ? MoveNext : MovePrevious, Qt::NoModifier);
    --silencio_;
    // Nowhere to go, as in a grid with a single cell, counts as the edge too.
    if (!destino.isValid() || destino == actual) return true;
    const auto antes = [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    };
    return next ? antes(destino, actual) : antes(actual, destino);
}

bool FlexGrid::focusNextPrevChild(bool next)
{
    if (tabKeyNavigation() && isVisible() && isEnabled() && enElBorde(next))
        // Past the item view's own override, which would move between cells: this leaves the grid.
        return QAbstractScrollArea::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    return QTableWidget::focusNextPrevChild(next);
}

void FlexGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The editor its window would give the keyboard back to (a message box has it meanwhile)
    // leaves that keyboard to the grid, not to the control after it in the focus chain.
    const bool tomaElFoco = editor && editor == window()->focusWidget() && !editor->hasFocus();
    // A scope guard, because the function returns in two places and the focus may be taken only
    // once the editor has been closed.
    const auto alCerrar = qScopeGuard([this, tomaElFoco] {
        if (tomaElFoco && isVisible() && isEnabled() && window()->focusWidget() != this) setFocus(Qt::OtherFocusReason);
    });
    // Tab in the last cell's editor ends the edit and leaves the grid, as Tab on the cell does.
    const bool siguiente = hint == QAbstractItemDelegate::EditNextItem;
    if ((siguiente || hint == QAbstractItemDelegate::EditPreviousItem) && enElBorde(siguiente)) {
        // SubmitModelCache closes the editor without moving the cursor; passing the original hint
        // on would wrap to the other end of the grid.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        QAbstractScrollArea::focusNextPrevChild(siguiente); // NOLINT(bugprone-parent-virtual-call)
        return;
    }
    // Tab and Shift+Tab in the editor move the cursor: that move is the user's.
    const bool mueve = hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem;
    // With the counter raised, moveCursor asks BeforeRowColChange and the move that follows raises
    // AfterRowColChange.
    if (mueve) ++accionUsuario_;
    QTableWidget::closeEditor(editor, hint);
    if (mueve) --accionUsuario_;
}

void FlexGrid::conmutaCasilla(int row, int col)
{
    if (!editable_ || col < fixedCols_) return;
    bool cancel = false;
    emit BeforeEdit(row, col, cancel);
    if (cancel) return;
    // Only "0" and "1" are written: any text whose Val is not zero turns into "0". The value waits
    // in valorCasilla_, where handlers read it through EditText, and the cell keeps its old text
    // until validation lets it pass.
    valorCasilla_ = rGenerales::Val(TextMatrix(row, col)) != 0 ? QStringLiteral("0") : QStringLiteral("1");
    validando_ = true;
    emit ValidateEdit(row, col, cancel);
    validando_ = false;
    const QString valor = *valorCasilla_;
    // Cleared before AfterEdit, so that handler's EditText reads the grid again and not the
    // pending value.
    valorCasilla_.reset();
    if (!cancel) {
        setTextMatrix(row, col, valor);
        emit AfterEdit(row, col);
    }
    // Raised after a refused validation as well, but not when BeforeEdit refused, since then no
    // edit began.
    emit EndEdit(row, col);
}

bool FlexGrid::permiteMovimiento(int row, int col)
{
    bool cancel = false;
    emit BeforeRowColChange(Row(), Col(), row, col, cancel);
    return !cancel;
}

QModelIndex FlexGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex destino = QTableWidget::moveCursor(cursorAction, modifiers);
    const QModelIndex actual = currentIndex();
    // Handlers are asked only about a real change of cell made by the user. Returning the current
    // index is how a refusal keeps the cursor in place.
    if (accionUsuario_ == 0 || silencio_ > 0 || !destino.isValid() || destino == actual) return destino;
    return permiteMovimiento(destino.row() + fixedRows_, destino.column()) ? destino : actual;
}

// ---- Colours ---------------------------------------------------------------------------------

void FlexGrid::setCellBackColor(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = celda(row, col, true)) it->setBackground(color);
}

void FlexGrid::setCellForeColor(int row, int col, const QColor& color)
{
    if (QTableWidgetItem* it = celda(row, col, true)) it->setForeground(color);
}

QColor FlexGrid::CellBackColor(int row, int col) const
{
    QTableWidgetItem* it = const_cast<FlexGrid*>(this)->celda(row, col, false);
    // An item with no brush was given no colour, so the palette's base colour, the one it is drawn
    // with, is returned.
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : palette().base().color();
}

QColor FlexGrid::CellForeColor(int row, int col) const
{
    QTableWidgetItem* it = const_cast<FlexGrid*>(this)->celda(row, col, false);
    return it && it->foreground().style() != Qt::NoBrush ? it->foreground().color() : palette().text().color();
}

void FlexGrid::setCellFontBold(int row, int col, bool bold)
{
    if (QTableWidgetItem* it = celda(row, col, true)) {
        QFont letra = it->font();
        letra.setBold(bold);
        it->setFont(letra);
    }
    // Bold letters are wider, so a heading that fitted may need a wider column now.
    if (row < fixedRows_) ajustaAEncabezado(col);
}

bool FlexGrid::CellFontBold(int row, int col) const
{
    QTableWidgetItem* it = const_cast<FlexGrid*>(this)->celda(row, col, false);
    return it && it->font().bold();
}

void FlexGrid::setBackColorSel(const QColor& color)
{
    colorCursor_ = color;
    QPalette p = palette();
    p.setColor(QPalette::Highlight, color);
    p.setColor(QPalette::HighlightedText, palette().text().color());
    setPalette(p);
}

QColor FlexGrid::BackColorSel() const
{
    return colorCursor_.isValid() ? colorCursor_ : palette().highlight().color();
}

// ---- Columns ---------------------------------------------------------------------------------

int FlexGrid::PixelesDeTwips(int twips) const
{
    return int(std::lround(std::max(0, twips) / double(kTwipsPorPixel)));
}

int FlexGrid::TwipsDePixeles(int pixeles) const
{
    return pixeles * kTwipsPorPixel;
}

int FlexGrid::anchoDeEncabezado(int col) const
{
    const QString titulo = fixedRows_ > 0 && horizontalHeaderItem(col) ? horizontalHeaderItem(col)->text() : QString();
    // 0 means no minimum: without a heading, or with a blank one, the column may be as narrow as
    // the window likes.
    if (titulo.trimmed().isEmpty()) return 0;
    QFont letra = horizontalHeader()->font();
    if (horizontalHeaderItem(col)->font().bold()) letra.setBold(true);
    return QFontMetrics(letra).horizontalAdvance(titulo) +
           2 * horizontalHeader()->style()->pixelMetric(QStyle::PM_HeaderMargin) + 8;
}

void FlexGrid::ajustaAEncabezado(int col)
{
    // A hidden column or one of width 0 was closed on purpose and must not be opened by its
    // heading.
    if (col < 0 || col >= columnCount() || isColumnHidden(col) || columnWidth(col) == 0) return;
    const int minimo = anchoDeEncabezado(col);
    if (columnWidth(col) < minimo) setColumnWidth(col, minimo);
}

// A short text (a code, a key, an amount, a unit) shows whole: its column widens to it. Long
// texts (descriptions) keep the column the window gave and show their start.
void FlexGrid::ajustaATexto(int col, const QString& texto)
{
    constexpr int kTextoCorto = 24; // characters
    // A text of 24 characters still widens the column and one of 25 does not. Columns only grow
    // here; a shorter text later does not narrow them.
    if (!autoResize_ || texto.size() > kTextoCorto || texto.isEmpty() || esCasilla(col)) return;
    if (col < 0 || col >= columnCount() || isColumnHidden(col) || columnWidth(col) == 0) return;
    // A stretched section takes its width from the header, so setting one here would be of no use.
    if (horizontalHeader()->sectionResizeMode(col) == QHeaderView::Stretch) return;
    const int ancho = fontMetrics().horizontalAdvance(texto) +
                      2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
    if (columnWidth(col) < ancho) setColumnWidth(col, ancho);
}

int FlexGrid::ColWidth(int col) const
{
    const int dado = valorDeColumna(anchosTwips_, col, -1);
    // The twips the window gave are returned as long as the column still has the pixels they round
    // to, so a window reads back exactly what it set. Once the column has been dragged or widened,
    // its width is worked out from the pixels.
    if (dado >= 0 && columnWidth(col) == PixelesDeTwips(dado)) return dado;
    return TwipsDePixeles(columnWidth(col));
}

void FlexGrid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= columnCount()) return;
    // The exact twips are kept because the pixel width is rounded; ColWidth compares the two.
    // Negative widths count as 0, and a width of 0 stays closed because ajustaAEncabezado passes
    // over it.
    asignaDeColumna(anchosTwips_, col, columnCount(), std::max(0, twips), -1);
    setColumnWidth(col, PixelesDeTwips(twips));
    ajustaAEncabezado(col);
}

int FlexGrid::ColDataType(int col) const
{
    return valorDeColumna(tiposDato_, col, flexDTEmpty);
}

void FlexGrid::setColDataType(int col, int tipo)
{
    asignaDeColumna(tiposDato_, col, columnCount(), tipo, flexDTEmpty);
}

int FlexGrid::ColMaxLength(int col) const
{
    // 0 means no limit: createEditor sets a maximum only when this is greater.
    return valorDeColumna(largos_, col, 0);
}

bool FlexGrid::ColLocked(int col) const
{
    return valorDeColumna(bloqueos_, col, 0) != 0;
}

void FlexGrid::setColLocked(int col, bool bloqueada)
{
    asignaDeColumna(bloqueos_, col, columnCount(), bloqueada ? 1 : 0, 0);
}

void FlexGrid::setColMaxLength(int col, int largo)
{
    asignaDeColumna(largos_, col, columnCount(), largo, 0);
}

int FlexGrid::ColAlignment(int col) const
{
    return valorDeColumna(alineaciones_, col, flexAlignGeneral);
}

void FlexGrid::setColAlignment(int col, int alineacion)
{
    // An unknown column stops here. Cells that have no item yet need nothing, since celda formats
    // them from the list when it creates them.
    if (!asignaDeColumna(alineaciones_, col, columnCount(), alineacion, flexAlignGeneral)) return;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* it = item(r, col)) aplicaFormato(it, col);
}

// ---- Behaviour -------------------------------------------------------------------------------

void FlexGrid::setEditable(bool editable)
{
    editable_ = editable;
    setEditTriggers(editable ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed
                             : QAbstractItemView::NoEditTriggers);
    // The triggers alone are not enough: each item carries its own editable flag, which must
    // follow the change.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) aplicaFormato(it, c);
}

void FlexGrid::setFlexSelectionMode(int modo)
{
    seleccion_ = modo;
    setSelectionBehavior(modo == flexSelectionByRow      ? QAbstractItemView::SelectRows
                         : modo == flexSelectionByColumn ? QAbstractItemView::SelectColumns
                                                         : QAbstractItemView::SelectItems);
}

void FlexGrid::setExplorerBar(int modo)
{
    explorerBar_ = modo;
    // The header reports clicks only while its sections are clickable. Modes other than sorting
    // may make them so, which is why ordenaPorEncabezado tests flexExSort again.
    horizontalHeader()->setSectionsClickable(modo != flexExNone);
    horizontalHeader()->setSortIndicatorShown(false);
}

QString FlexGrid::ToolTipText() const
{
    return viewport()->toolTip();
}
void FlexGrid::setToolTipText(const QString& text)
{
    viewport()->setToolTip(text);
}

// ---- Rows of text ----------------------------------------------------------------------------

void FlexGrid::Clear()
{
    // Only texts are emptied; rows, columns, colours and column settings stay as they were.
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem* it = item(r, c)) it->setText(QString());
    for (int c = 0; c < columnCount() && fixedRows_ > 0; ++c)
        if (QTableWidgetItem* h = horizontalHeaderItem(c)) h->setText(QString());
}

void FlexGrid::AddItem(const QString& text, int row)
{
    const Silencio silencio(this);
    // A row outside the body appends. With a heading and 3 table rows Rows() is 4: row 2 inserts
    // at table row 1, while 0, 4 and 9 all add at the end.
    const int r = row < fixedRows_ || row > Rows() ? rowCount() : row - fixedRows_;
    insertRow(r);
    const QStringList partes = text.split(u'\t');
    // Parts beyond the last column are dropped, and columns without a part stay empty.
    for (int c = 0; c < columnCount() && c < partes.size(); ++c)
        setTextMatrix(r + fixedRows_, c, partes.at(c));
}

void FlexGrid::RemoveItem(int row)
{
    const Silencio silencio(this);
    if (row >= fixedRows_ && row < Rows()) removeRow(row - fixedRows_);
}

namespace {

std::optional<Decimal> comoNumero(const QString& texto)
{
    // "$1,250.50" is read as 1250.50, so formatted amounts sort by value. A blank text is no
    // number and sorts among the texts.
    QString limpio = texto.trimmed();
    limpio.remove(u',');
    limpio.remove(u'$');
    if (limpio.isEmpty()) return std::nullopt;
    return Decimal::parse(limpio);
}

// Numbers before texts; numbers by value, texts without regard to case.
bool menor(const QString& a, const QString& b)
{
    const auto na = comoNumero(a);
    const auto nb = comoNumero(b);
    if (na && nb) return *na < *nb;
    // Exactly one of them is a number here, so a goes first when it is that one: "9" comes before
    // "10", and "10" before "A1".
    if (na || nb) return bool(na);
    return a.toUpper().localeAwareCompare(b.toUpper()) < 0;
}

} // namespace

void FlexGrid::Sort(int col, bool ascendente)
{
    const Silencio silencio(this);
    if (col < 0 || col >= columnCount()) return;
    // Rows are taken out as texts, sorted and written back into the same items; what is set on an
    // item, such as a colour, keeps its place in the grid.
    QList<QStringList> llenos, vacios;
    for (int r = 0; r < rowCount(); ++r) {
        QStringList fila;
        bool vacio = true;
        for (int c = 0; c < columnCount(); ++c) {
            fila << (item(r, c) ? item(r, c)->text() : QString());
            if (!fila.last().trimmed().isEmpty()) vacio = false;
        }
        (vacio ? vacios : llenos) << fila;
    }
    std::stable_sort(llenos.begin(), llenos.end(), [&](const QStringList& a, const QStringList& b) {
        // Descending swaps the arguments instead of negating the result: equal rows must compare
        // false both ways, or the sort's ordering rule breaks. Swapping also puts texts before
        // numbers.
        return ascendente ? menor(a.at(col), b.at(col)) : menor(b.at(col), a.at(col));
    });
    // Blank rows go last in both directions, since they took no part in the sort.
    const QList<QStringList> todas = llenos + vacios;
    for (int r = 0; r < todas.size(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            setTextMatrix(r + fixedRows_, c, todas.at(r).at(c));
    if (rowCount() > 0) setCurrentCell(0, std::max(0, currentColumn()));
}

void FlexGrid::ordenaPorEncabezado(int col)
{
    if (!(explorerBar_ & flexExSort)) return;
    // A click on the column sorted last reverses it; any other column starts ascending.
    ordenAscendente_ = col == columnaOrden_ ? !ordenAscendente_ : true;
    columnaOrden_ = col;
    Sort(col, ordenAscendente_);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(col, ordenAscendente_ ? Qt::AscendingOrder : Qt::DescendingOrder);
}

QString FlexGrid::textoDeValor(const QVariant& valor)
{
    if (!valor.isValid() || valor.isNull()) return {};
    if (valor.metaType() == QMetaType::fromType<Decimal>()) return valor.value<Decimal>().toString();
    if (valor.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = valor.toDateTime();
        // A time of exactly midnight is taken as a date alone, so date fields do not show
        // 00:00:00.
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    if (valor.metaType().id() == QMetaType::QDate) return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return valor.toString();
}

void FlexGrid::CargaRecordset(const db::Recordset& rs)
{
    // Empties the body first, so items of the previous load, with their colours, do not survive
    // under the new data. The columns must exist before the headings and cells are written,
    // because writes outside the grid are ignored.
    setRows(fixedRows_);
    setCols(rs.fieldCount());
    if (fixedRows_ > 0)
        for (int c = 0; c < rs.fieldCount(); ++c)
            setTextMatrix(0, c, rs.fieldName(c));
    const QList<QVariantList>& filas = rs.rows();
    // Ten records under a heading ask for 11 grid rows, which makes 10 table rows.
    setRows(int(filas.size()) + fixedRows_);
    for (int r = 0; r < filas.size(); ++r)
        for (int c = 0; c < filas.at(r).size() && c < columnCount(); ++c)
            setTextMatrix(r + fixedRows_, c, textoDeValor(filas.at(r).at(c)));
}

// ---- Keys and mouse --------------------------------------------------------------------------

int FlexGrid::codigoAscii(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_Backspace:
        return 8;
    default:
        break;
    }
    const QString texto = event->text();
    // Control characters other than the three handled above give 0, meaning no KeyPress: Tab, for
    // example, is reported only through KeyDown.
    if (texto.isEmpty() || texto.at(0).unicode() < 0x20) return 0;
    return texto.at(0).unicode();
}

int FlexGrid::codigoTecla(const QKeyEvent* event)
{
    return VbKeyCodeOf(event->key(), event->modifiers());
}
int FlexGrid::estadoShift(const QKeyEvent* event)
{
    return VbShiftOf(event->modifiers());
}

void FlexGrid::keyPressEvent(QKeyEvent* event)
{
    ++accionUsuario_;
    // A guard, because the function returns in many places and a counter left raised would make
    // later moves by code pass for the user's.
    const auto fin = qScopeGuard([this] { --accionUsuario_; });
    int codigo = codigoTecla(event);
    if (codigo) {
        // The code goes by reference: a handler that sets it to 0 has dealt with the key, and then
        // neither KeyPress nor Qt sees it.
        emit KeyDown(codigo, estadoShift(event));
        if (codigo == 0) {
            event->accept();
            return;
        }
    }
    if (int ascii = codigoAscii(event)) {
        emit KeyPress(ascii);
        if (ascii == 0) {
            event->accept();
            return;
        }
    }
    if (!editando() && currentRow() >= 0) {
        // Deleting the row is the grid's own answer to this key, so it ends here whether or not
        // the handler refused; Qt does not get the key.
        if (codigo == vbKeyDelete && borraConSupr_) { // Supr
            bool cancel = false;
            emit BeforeDeleteRow(Row(), cancel);
            if (!cancel) RemoveItem(Row());
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Space && esCasilla(Col())) {
            conmutaCasilla(Row(), Col());
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
    // A grid whose window hears its keys keeps Esc (one cell back, the row undone): the window
    // decides there; a grid nobody listens to lets it on to its window, which closes. On its
    // first cell the Esc the window left has no cell to go back to: it goes back a field, as in
    // a box, and from the window's first field out of the window.
    if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return;
    if (!isSignalConnected(QMetaMethod::fromSignal(&FlexGrid::KeyDown)) &&
        !isSignalConnected(QMetaMethod::fromSignal(&FlexGrid::KeyPress)))
        return;
    event->accept();
    if (!enLaPrimeraCelda() || !rGenerales::EnVentanaComun(this)) return;
    if (rGenerales::EscSaleDe(this)) {
        // An ignored key event goes on to the parent widget, which is how Esc reaches the window.
        event->ignore();
        return;
    }
    // On the first cell enElBorde is true backwards, so with Tab navigation on this Shift+Tab
    // leaves the grid for the field before it. sendEvent delivers at once, so a local event is
    // enough.
    QKeyEvent atras(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(this, &atras);
}

bool FlexGrid::enLaPrimeraCelda() const
{
    const QModelIndex actual = currentIndex();
    // With no current cell there is none to go back to, so it counts as the first.
    if (!actual.isValid()) return true;
    if (actual.row() > 0) return false;
    // Fixed and hidden columns do not count: with one fixed column and column 1 hidden, column 2
    // of the top row is the first cell.
    for (int c = fixedCols_; c < actual.column(); ++c)
        if (!isColumnHidden(c)) return false;
    return true;
}

void FlexGrid::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex indice = indexAt(event->position().toPoint());
    // A click below or beside the cells raises none of the grid's events and goes straight to Qt.
    if (!indice.isValid()) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    const int row = indice.row() + fixedRows_;
    const int col = indice.column();
    bool cancel = false;
    // Asked for any click on a cell, the current one included; a refusal stops the press before
    // the open edit is ended or the cursor moves.
    emit BeforeMouseDown(row, col, cancel);
    if (cancel) {
        event->accept();
        return;
    }
    if (indice != currentIndex()) {
        // The edit of the cell being left ends while that cell is still the current one.
        TerminaEdicion();
        // With no current cell nothing is being left, so there is no move to ask about.
        if (currentRow() >= 0 && !permiteMovimiento(row, col)) {
            event->accept();
            return;
        }
    }
    ++accionUsuario_;
    QTableWidget::mousePressEvent(event);
    --accionUsuario_;
    // The check turns only if the press really made this cell the current one. It runs after the
    // counter is down, so moves made by its handlers do not pass for the user's.
    if (event->button() == Qt::LeftButton && esCasilla(col) && currentIndex() == indice) conmutaCasilla(row, col);
}

bool FlexGrid::teclaEnEditor(QKeyEvent* tecla)
{
    const int row = Row();
    const int col = Col();
    if (int codigo = codigoTecla(tecla)) {
        // As in keyPressEvent, a handler that sets the code to 0 swallows the key. The true
        // returned makes the delegate's event filter stop it, so neither the editor nor the
        // delegate acts on it.
        emit KeyDownEdit(row, col, codigo, estadoShift(tecla));
        if (codigo == 0) return true;
    }
    if (int ascii = codigoAscii(tecla)) {
        emit KeyPressEdit(row, col, ascii);
        if (ascii == 0) return true;
    }
    return false;
}

bool FlexGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // The last word on what can be edited, whatever opens the edit: a check cell has no editor
    // since conmutaCasilla changes it, and a locked column refuses here.
    if (!editable_ || index.column() < fixedCols_ || esCasilla(index.column()) || ColLocked(index.column()))
        return false;
    // Qt also calls edit with these two on a plain click or a change of cell, where no editor was
    // asked for; BeforeEdit must not go out then.
    if (trigger != NoEditTriggers && trigger != CurrentChanged) {
        bool cancel = false;
        emit BeforeEdit(index.row() + fixedRows_, index.column(), cancel);
        if (cancel) return false;
    }
    return QTableWidget::edit(index, trigger, event);
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint punto = event->position().toPoint();
    const int r = rowAt(punto.y());
    const int c = columnAt(punto.x());
    // In grid numbering, so under a heading the first body row is 1; -1 means there is no row
    // under the pointer.
    mouseRow_ = r < 0 ? -1 : r + fixedRows_;
    mouseCol_ = c;
    emit MouseMove(mouseRow_, mouseCol_);
    QTableWidget::mouseMoveEvent(event);
}

void FlexGrid::leaveEvent(QEvent* event)
{
    mouseRow_ = -1;
    mouseCol_ = -1;
    QTableWidget::leaveEvent(event);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt goes first, so when a double click opens the editor, the DblClick handler finds the edit
    // already under way.
    QTableWidget::mouseDoubleClickEvent(event);
    emit DblClick();
}

} // namespace talvero

namespace talvero::GLOBALES {

// Moves one cell: 0 right, 1 left, 2 down, 3 up. limite bounds only right and down, and -1 stands
// for the grid's last column or row. In 5 columns, -1 lets the cursor reach column 4 and a limit
// of 2 stops it at column 2. setRow and setCol count as moves from code, so BeforeRowColChange is
// not asked.
void MueveCeldaGrid(FlexGrid* grid, int direccion, int limite)
{
    if (!grid) return;
    const int row = grid->Row();
    const int col = grid->Col();
    switch (direccion) {
    case 0:
        if (col < (limite == -1 ? grid->Cols() - 1 : limite)) grid->setCol(col + 1);
        break;
    case 1:
        if (col > 0) grid->setCol(col - 1);
        break;
    case 2:
        if (row < (limite == -1 ? grid->Rows() - 1 : limite)) grid->setRow(row + 1);
        break;
    case 3:
        // Upwards the cursor stops at row 1, the first body row under a heading.
        if (row > 1) grid->setRow(row - 1);
        break;
    default:
        break;
    }
}

bool ExcedeLimiteCelda(FlexGrid* grid, int col)
{
    if (!grid) return false;
    // Measures the text being typed, or the current cell's when no edit is open; col only chooses
    // the data type whose limit applies.
    const int largo = int(grid->EditText().size());
    switch (grid->ColDataType(col)) {
    case flexDTCurrency:
        // Thirteen characters still fit, separators and decimals counted; the fourteenth exceeds
        // the limit.
        return largo > 13;
    case flexDTLong:
        return largo == 9;
    case flexDTShort:
        return largo > 3;
    default:
        return false;
    }
}

} // namespace talvero::GLOBALES
