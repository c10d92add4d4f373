/*
 * Edits print layouts, each a file whose rows are shown in a grid with one field to a row.
 * CargarArchivo fills the grid and GrabarArchivo reads it back through Renglones, so the grid
 * itself holds the rows being edited. Commands from the tool bar, the grid's keys, its cell editor
 * and the other controls meet in Accion. `cambios_` says there is something to save: Nuevo,
 * picking a layout and closing then go through PreguntaGuardar. `puedeAgregar_` says whether Down
 * on the last row may add another.
 */
#include "core/ui/frmdisenadorformato.h"

#include "core/formato/formato_disenador.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/ui/globales_controles.h"
#include "core/ui/ventanas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalBlocker>
#include <QToolBar>
#include <QVBoxLayout>
#include <stdexcept>

namespace talvero {

using namespace Formato;

namespace {

// The fixed heading column, four columns the user sees and the hidden code column. The caption
// list in the constructor needs an entry for each.
constexpr int kColumnas = 6;
const QColor kFilaActual(140, 182, 238);
const QColor kTextoBloqueado(0, 0, 192);
const QColor kFondoBloqueado(192, 192, 192);

struct Herramienta_ {
    const char* nombre;
    const char* tip;
};
// A name here is the button's caption, the object name Herramienta looks up and the word Accion
// compares, so it has to change in all those places and in comandoDe together.
const Herramienta_ kHerramientas[] = {
    {"Nuevo", "Nuevo (Ctrl+N)"},
    {"Guardar", "Guardar (Ctrl+G)"},
    {"Eliminar", "Eliminar (Ctrl+E)"},
    {"Salir", "Salir (Ctrl+S)"},
};

// The grid of the rows: its cell editor takes at most the column's length, and an edit in
// progress can be ended before a command (a save must see what was typed).
class GrillaFormato : public FlexGrid {
public:
    using FlexGrid::FlexGrid;

    // Writes the open editor's text into the grid and closes the editor. Callers run it before
    // they read, replace or save rows, since text still in an editor is not in the cell yet.
    void TerminaEdicion()
    {
        // The state is tested too because a finished editor may live on until Qt deletes it; the
        // pointer alone does not prove an edit is going on.
        if (!editorLargo_ || state() != EditingState) return;
        commitData(editorLargo_);
        closeEditor(editorLargo_, QAbstractItemDelegate::NoHint);
    }

protected:
    // Lets the base class open the editor first, then finds it among the viewport's line edits to
    // set its length. Hidden ones are passed over, as an earlier editor may still be waiting for
    // deletion.
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        if (!FlexGrid::edit(index, trigger, event)) return false;
        if (state() == EditingState) {
            for (QLineEdit* linea : viewport()->findChildren<QLineEdit*>())
                if (linea->isVisible()) editorLargo_ = linea;
            // QLineEdit cuts text that is already longer than the limit, so a longer value is
            // shortened as soon as its cell is opened.
            if (editorLargo_) editorLargo_->setMaxLength(LargoColumna(index.column()));
        }
        return true;
    }

private:
    // The view owns and deletes its editors; QPointer turns null by itself when that happens.
    QPointer<QLineEdit> editorLargo_;
};

// Ctrl and these letters are the window's commands.
QString comandoDe(int keyCode)
{
    // Letter key codes are those of the capitals. Any other key gives an empty name, which callers
    // take as "not a command".
    switch (keyCode) {
    case 'N':
        return QStringLiteral("Nuevo");
    case 'G':
        return QStringLiteral("Guardar");
    case 'E':
        return QStringLiteral("Eliminar");
    case 'S':
        return QStringLiteral("Salir");
    default:
        return {};
    }
}

// The cast is unchecked and holds because the constructor makes fgDetalles a GrillaFormato; it
// must not be given another kind of FlexGrid.
GrillaFormato* grilla(FlexGrid* g)
{
    return static_cast<GrillaFormato*>(g);
}

} // namespace

// `tabla` is moved into `tabla_`, so the body must read the member and not the parameter.
FrmDisenadorFormato::FrmDisenadorFormato(TablaCampos tabla, QWidget* parent) : QWidget(parent), tabla_(std::move(tabla))
{
    setObjectName(QStringLiteral("FrmDisenadorFormato"));
    setWindowTitle(tabla_.titulo);

    Barra = new QToolBar(QStringLiteral("Botones"), this);
    Barra->setObjectName(QStringLiteral("Barra"));
    Barra->setToolButtonStyle(Qt::ToolButtonTextOnly);
    for (const Herramienta_& h : kHerramientas) {
        const QString nombre = QString::fromLatin1(h.nombre);
        QAction* a = Barra->addAction(nombre);
        a->setObjectName(nombre);
        a->setToolTip(QString::fromLatin1(h.tip));
        connect(a, &QAction::triggered, this, [this, nombre] { Barra_ToolClick(nombre); });
    }

    lblEncabezado = new QLabel(tabla_.titulo, this);
    lblEncabezado->setObjectName(QStringLiteral("lblEncabezado"));
    LetraDeEncabezado(lblEncabezado, 1.3);

    cboFormato = new QComboBox(this);
    cboFormato->setObjectName(QStringLiteral("cboFormato"));
    cboFormato->setEditable(true);
    // A typed name is the name to save under; Enter must not add it to the list, which shows the
    // layouts found.
    cboFormato->setInsertPolicy(QComboBox::NoInsert);
    cboFormato->setMinimumWidth(260);
    auto* lblFormato = new QLabel(QStringLiteral("Formato"), this);
    lblFormato->setBuddy(cboFormato);
    chImpresoraLaser = new QCheckBox(QStringLiteral("Impresora laser"), this);
    chImpresoraLaser->setObjectName(QStringLiteral("chImpresoraLaser"));

    fgDetalles = new GrillaFormato(this);
    fgDetalles->setObjectName(QStringLiteral("fgDetalles"));
    fgDetalles->setCols(kColumnas);
    fgDetalles->setFixedCols(1);
    const QStringList titulos = {QString(),
                                 QStringLiteral("Identificación"),
                                 QStringLiteral("Inicio"),
                                 QStringLiteral("Oper."),
                                 QStringLiteral("Mascarilla"),
                                 QString()};
    for (int c = 0; c < kColumnas; ++c)
        fgDetalles->setTextMatrix(0, c, titulos.at(c));
    // Widths are in twips, 15 to a pixel at 96 dpi: 15 * 250 = 3750 asks for 250 pixels.
    fgDetalles->setColWidth(0, 15 * 14);
    fgDetalles->setColWidth(ColNombre, 15 * 250);
    fgDetalles->setColWidth(ColPosicion, 15 * 60);
    fgDetalles->setColWidth(ColFecha, 15 * 50);
    fgDetalles->setColWidth(ColMascara, 15 * 300);
    fgDetalles->setColAlignment(ColPosicion, flexAlignRightCenter);
    fgDetalles->setColAlignment(ColFecha, flexAlignCenterCenter);
    // The field's code is kept in the row itself, so it moves along when rows are inserted or
    // removed, and Renglon can read it back from there.
    fgDetalles->setColumnHidden(ColCodigo, true);
    fgDetalles->setEditable(true);
    fgDetalles->horizontalHeader()->setStretchLastSection(false);
    fgDetalles->horizontalHeader()->setSectionResizeMode(ColMascara, QHeaderView::Stretch);

    lstCampos = new QListWidget(this);
    lstCampos->setObjectName(QStringLiteral("lstCampos"));
    lstCampos->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstCampos->setSelectionMode(QAbstractItemView::SingleSelection);
    // The list belongs to no layout: MuestraLista places it over the window beside the current
    // cell.
    lstCampos->hide();

    auto* fila = new QHBoxLayout;
    fila->addWidget(lblFormato);
    fila->addWidget(cboFormato, 1);
    fila->addSpacing(16);
    fila->addWidget(chImpresoraLaser);
    fila->addStretch();
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 0, 6, 6);
    raiz->addWidget(Barra);
    raiz->addWidget(lblEncabezado);
    raiz->addLayout(fila);
    raiz->addWidget(fgDetalles, 1);

    connect(fgDetalles, &FlexGrid::EnterCell, this, &FrmDisenadorFormato::fgDetalles_EnterCell);
    connect(fgDetalles, &FlexGrid::KeyDown, this, &FrmDisenadorFormato::fgDetalles_KeyDown);
    // A command typed inside a cell editor. The edit is ended first so that Guardar sees the text,
    // then the key takes the same path as outside the editor. The zero that marks it as taken is
    // copied back to the grid.
    connect(fgDetalles, &FlexGrid::KeyDownEdit, this, [this](int, int, int& KeyCode, int Shift) {
        if (Shift != vbCtrlMask || comandoDe(KeyCode).isEmpty()) return;
        grilla(fgDetalles)->TerminaEdicion();
        int codigo = KeyCode;
        fgDetalles_KeyDown(codigo, Shift);
        KeyCode = codigo;
    });
    connect(fgDetalles, &FlexGrid::BeforeEdit, this, &FrmDisenadorFormato::fgDetalles_BeforeEdit);
    connect(fgDetalles, &FlexGrid::AfterEdit, this, &FrmDisenadorFormato::fgDetalles_AfterEdit);
    connect(lstCampos, &QListWidget::itemClicked, this, [this] { EligeCampo(false); });
    // Moving through the list with the arrows fills the row at once, as a click does. The
    // visibility test leaves out selection changes that come while the list is hidden, such as
    // when it is filled.
    connect(lstCampos, &QListWidget::itemSelectionChanged, this, [this] {
        if (lstCampos->isVisible()) EligeCampo(false);
    });
    connect(cboFormato, qOverload<int>(&QComboBox::activated), this, &FrmDisenadorFormato::cboFormato_Elegido);
    connect(chImpresoraLaser, &QCheckBox::toggled, this, [this] {
        // Loading a layout sets this box too, and that is no change of the user's.
        if (!cargando_) MarcaCambios(true);
    });

    // The window sees the command keys before its controls; the grid tells them through KeyDown.
    for (QWidget* w : findChildren<QWidget*>())
        if (w != fgDetalles && !fgDetalles->isAncestorOf(w)) w->installEventFilter(this);
    // For the grid the filter only follows focus; eventFilter returns before it looks at keys,
    // which arrive by KeyDown instead and would otherwise be handled twice.
    fgDetalles->installEventFilter(this);

    // The blank rows come first: CargarArchivo overwrites existing rows, and if reading throws,
    // the window still opens with an empty grid.
    LimpiaDetalle();
    try {
        IniciaForma();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation, windowTitle());
    }
    MarcaCambios(false);
}

FrmDisenadorFormato::~FrmDisenadorFormato() = default;

// Finds the action by the object name given in the constructor; an unknown name gives null.
QAction* FrmDisenadorFormato::Herramienta(const QString& nombre) const
{
    return Barra->findChild<QAction*>(nombre);
}

// ---- Operations ----------------------------------------------------------------------------------

void FrmDisenadorFormato::IniciaForma()
{
    lstCampos->clear();
    lstCampos->addItems(EntradasLista(tabla_));
    CargarArchivosCombo();
}

// Refills the name box and loads the last layout listed. With no layouts at all the table's
// initial name stands in, so the list is not empty when last() is called.
void FrmDisenadorFormato::CargarArchivosCombo()
{
    QStringList nombres = Lista(tabla_.clase);
    if (nombres.isEmpty()) nombres.append(tabla_.formatoInicial);
    {
        // Filling the box must not pass for a choice by the user.
        const QSignalBlocker bloqueo(cboFormato);
        cboFormato->clear();
        cboFormato->addItems(nombres);
        cboFormato->setCurrentIndex(cboFormato->count() - 1);
    }
    CargarArchivo(nombres.last());
}

// Empties every row, then writes the file's rows over them from the top. The grid grows if needed
// but does not shrink: with 20 rows on screen, a layout of 3 leaves 17 blank. A name that
// RevisaNombre refuses changes nothing.
void FrmDisenadorFormato::CargarArchivo(const QString& nombre)
{
    const QString error = RevisaNombre(nombre);
    if (!error.isEmpty()) {
        MsgBox(error, vbInformation, windowTitle());
        return;
    }
    cargando_ = true;
    for (int f = 1; f < fgDetalles->Rows(); ++f)
        PonRenglon(f, RenglonFormato());
    const ContenidoFormato contenido = Lee(Ruta(nombre, tabla_.clase), tabla_);
    if (!contenido.error.isEmpty()) MsgBox(contenido.error, vbInformation, windowTitle());
    // A file that says nothing about the printer leaves the box as it was.
    if (contenido.laser) chImpresoraLaser->setChecked(*contenido.laser);
    for (qsizetype i = 0; i < contenido.renglones.size(); ++i) {
        // Grid row 0 holds the captions, so entry 0 goes to row 1. With Rows() at 21 the last row
        // is 20, and entry 20 asks for row 21, which is added first.
        const int f = int(i) + 1;
        if (f >= fgDetalles->Rows()) AgregaRenglon();
        PonRenglon(f, contenido.renglones.at(i));
    }
    cargando_ = false;
    if (cboFormato->currentText() != nombre) {
        const QSignalBlocker bloqueo(cboFormato);
        cboFormato->setEditText(nombre);
    }
    // The name the rows on screen belong to. The name box can be edited freely, so
    // cboFormato_Elegido relies on this one to save under the right name.
    mostrado_ = nombre.trimmed();
    puedeAgregar_ = false;
    MarcaCambios(false);
}

// Saves under the name now in the box, which may differ from the one loaded; that name then
// becomes the shown one. On a refused name or a failed write it returns false and `cambios_` stays
// set, so callers must not discard the rows.
bool FrmDisenadorFormato::GrabarArchivo()
{
    grilla(fgDetalles)->TerminaEdicion();
    const QString nombre = cboFormato->currentText().trimmed();
    const QString invalido = RevisaNombre(nombre);
    if (!invalido.isEmpty()) {
        MsgBox(invalido, vbInformation, windowTitle());
        return false;
    }
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool escrito = Escribe(Ruta(nombre, tabla_.clase), chImpresoraLaser->isChecked(), Renglones(), error);
    // Restored before a message can appear, so the message box is not shown under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (!escrito) {
        MsgBox(error, vbInformation, windowTitle());
        return false;
    }
    mostrado_ = nombre;
    MarcaCambios(false);
    emit Ayuda(QString());
    return true;
}

// An empty name beeps, a refused one is explained, and a name with no file ends quietly. The user
// confirms before the file goes, and a successful removal closes the window.
void FrmDisenadorFormato::EliminarArchivo()
{
    const QString nombre = cboFormato->currentText().trimmed();
    if (nombre.isEmpty()) {
        ui().beep();
        return;
    }
    const QString invalido = RevisaNombre(nombre);
    if (!invalido.isEmpty()) {
        MsgBox(invalido, vbInformation, windowTitle());
        return;
    }
    const QString ruta = Ruta(nombre, tabla_.clase);
    if (!QFileInfo::exists(ruta)) return;
    if (MsgBox(PreguntaBorrarFormato(nombre), vbYesNo + vbQuestion, windowTitle()) != vbYes) return;
    if (!QFile::remove(ruta)) {
        MsgBox(QStringLiteral("No se pudo borrar el archivo ") + ruta, vbInformation, windowTitle());
        return;
    }
    Cierra();
}

void FrmDisenadorFormato::Nuevo()
{
    // A false answer, from Cancelar or from a save that failed, leaves the layout as it is.
    if (cambios_ && !PreguntaGuardar()) return;
    LimpiaDetalle();
    {
        const QSignalBlocker bloqueo(cboFormato);
        cboFormato->setCurrentIndex(-1);
        cboFormato->setEditText(QString());
    }
    mostrado_.clear();
    MarcaCambios(false);
    cboFormato->setFocus();
}

bool FrmDisenadorFormato::RenglonCompleto(int fila) const
{
    // The qualifier is needed: inside the class the plain name means this member, which takes a
    // row number, and hides the namespace's function.
    return Formato::RenglonCompleto(tabla_, Renglon(fila));
}

// True means the caller may go on and drop the rows, false that it must stop. "No" clears the
// change mark, so the same changes are not asked about twice.
bool FrmDisenadorFormato::PreguntaGuardar()
{
    switch (MsgBox(QString::fromUtf8(kPreguntaGuardar), vbYesNoCancel + vbQuestion)) {
    case vbYes:
        // A layout that could not be written is not left behind.
        return GrabarArchivo();
    case vbNo:
        MarcaCambios(false);
        return true;
    // Cancel, or the question closed without an answer, counts as staying.
    default:
        return false;
    }
}

void FrmDisenadorFormato::LimpiaDetalle()
{
    grilla(fgDetalles)->TerminaEdicion();
    // setRows counts the heading row, hence the 1 added to the blank rows.
    fgDetalles->setRows(1 + kRenglonesIniciales);
    for (int f = 1; f < fgDetalles->Rows(); ++f)
        PonRenglon(f, RenglonFormato());
    puedeAgregar_ = false;
    filaResaltada_ = -1;
}

// Takes all rows under the heading from top to bottom, blank ones included.
QList<RenglonFormato> FrmDisenadorFormato::Renglones() const
{
    QList<RenglonFormato> out;
    for (int f = 1; f < fgDetalles->Rows(); ++f)
        out.append(Renglon(f));
    return out;
}

RenglonFormato FrmDisenadorFormato::Renglon(int fila) const
{
    RenglonFormato r;
    // toInt() gives 0 for an empty cell, so a row whose code was not set reads as code 0.
    r.codigo = fgDetalles->TextMatrix(fila, ColCodigo).toInt();
    r.descripcion = fgDetalles->TextMatrix(fila, ColNombre);
    r.posicion = fgDetalles->TextMatrix(fila, ColPosicion);
    r.fecha = fgDetalles->TextMatrix(fila, ColFecha);
    r.mascara = fgDetalles->TextMatrix(fila, ColMascara);
    return r;
}

// ---- Helpers -------------------------------------------------------------------------------------

void FrmDisenadorFormato::PonRenglon(int fila, const RenglonFormato& r)
{
    fgDetalles->setTextMatrix(fila, 0, QString()); // the narrow fixed column, drawn as a heading
    fgDetalles->setTextMatrix(fila, ColNombre, r.descripcion);
    fgDetalles->setTextMatrix(fila, ColPosicion, r.posicion);
    fgDetalles->setTextMatrix(fila, ColFecha, r.fecha);
    fgDetalles->setTextMatrix(fila, ColMascara, r.mascara);
    fgDetalles->setTextMatrix(fila, ColCodigo, QString::number(r.codigo));
}

// Adds a blank row before `fila`, or at the end when `fila` is below 1. Starting from 21 rows, an
// append leaves 22 and the new row is 21; with `fila` 4 the new row is 4 and the old one moves to
// 5.
void FrmDisenadorFormato::AgregaRenglon(int fila)
{
    fgDetalles->AddItem(QString(), fila);
    const int nueva = fila < 1 ? fgDetalles->Rows() - 1 : fila;
    PonRenglon(nueva, RenglonFormato());
    filaResaltada_ = -1;
}

void FrmDisenadorFormato::MarcaCambios(bool cambios)
{
    cambios_ = cambios;
    // Enables the button only: Ctrl+G reaches Accion without passing through it.
    if (QAction* guardar = Herramienta(QStringLiteral("Guardar"))) guardar->setEnabled(cambios);
}

void FrmDisenadorFormato::Barra_ToolClick(const QString& nombre)
{
    Accion(nombre);
}

void FrmDisenadorFormato::Accion(const QString& nombre)
{
    // Exceptions are stopped here because commands run inside Qt event handlers, and Qt does not
    // support an exception crossing its event loop.
    try {
        if (nombre == QLatin1String("Nuevo"))
            Nuevo();
        else if (nombre == QLatin1String("Guardar"))
            GrabarArchivo();
        else if (nombre == QLatin1String("Eliminar"))
            EliminarArchivo();
        else if (nombre == QLatin1String("Salir"))
            Cierra();
    } catch (const std::exception& e) {
        MsgBox(QString::fromUtf8(e.what()), vbInformation, windowTitle());
    }
}

// Inside an MDI area the frame is what has to close, or it would stay behind empty. The frame
// closes its widget in turn, so closeEvent still gets to ask about changes.
void FrmDisenadorFormato::Cierra()
{
    if (auto* marco = qobject_cast<QMdiSubWindow*>(parentWidget()))
        marco->close();
    else
        close();
}

// ---- The grid ------------------------------------------------------------------------------------

void FrmDisenadorFormato::fgDetalles_EnterCell()
{
    Resalta();
    const int fila = fgDetalles->Row();
    // The help depends on the row's field and on the column; on the heading row it is emptied.
    emit Ayuda(fila >= 1 ? AyudaColumna(tabla_, Renglon(fila).codigo, fgDetalles->Col()) : QString());
}

// The current row in light blue; a cell that takes no typing shows its selection grey with
// dark blue text.
void FrmDisenadorFormato::Resalta()
{
    const auto pinta = [this](int fila, const QBrush& fondo) {
        if (fila < 1 || fila >= fgDetalles->Rows()) return;
        for (int c = ColNombre; c <= ColMascara; ++c)
            if (QTableWidgetItem* it = fgDetalles->item(fila - 1, c)) it->setBackground(fondo);
    };
    // The old row is cleared before the focus test below, so a grid that loses the focus ends with
    // no row marked.
    pinta(filaResaltada_, QBrush());
    filaResaltada_ = -1;
    const int fila = fgDetalles->Row();
    // The grid's focus counts while the window waits to be activated too.
    if (fila < 1 || (!fgDetalles->hasFocus() && focusWidget() != fgDetalles)) return;
    pinta(fila, kFilaActual);
    filaResaltada_ = fila;
    // Starts from the window's palette each time, which also takes away the locked colours left by
    // the previous cell.
    QPalette p = palette();
    if (!CeldaEditable(tabla_, Renglon(fila).codigo, fgDetalles->Col())) {
        p.setColor(QPalette::Highlight, kFondoBloqueado);
        p.setColor(QPalette::HighlightedText, kTextoBloqueado);
    }
    fgDetalles->setPalette(p);
}

// Keys for the grid, also called from its cell editor and from eventFilter. Setting KeyCode to 0
// means the key was taken; a key left unchanged goes on to its usual handling, and eventFilter
// relies on that difference.
void FrmDisenadorFormato::fgDetalles_KeyDown(int& KeyCode, int Shift)
{
    // An exact match: Ctrl together with Shift or Alt is no command.
    if (Shift == vbCtrlMask) {
        const QString comando = comandoDe(KeyCode);
        if (!comando.isEmpty()) {
            KeyCode = 0;
            Accion(comando);
        }
        return;
    }
    if (Shift != 0) return;
    const int fila = fgDetalles->Row();
    const int ultima = fgDetalles->Rows() - 1;
    switch (KeyCode) {
    case vbKeyF1 + 1: // F2
        if (fila >= 1 && fgDetalles->Col() == ColNombre) {
            KeyCode = 0;
            MuestraLista();
        }
        break;
    case vbKeyDown:
        // Down adds a row only from the last one, and only if `puedeAgregar_` allows it; with 21
        // rows that is row 20. A grid with no rows left (`ultima` 0) may always add one, or there
        // would be no row to work on.
        if ((fila == ultima || ultima == 0) && (puedeAgregar_ || ultima == 0)) {
            KeyCode = 0;
            AgregaRenglon();
            // At least ColNombre, so the selection does not land in the fixed column.
            fgDetalles->Select(fgDetalles->Rows() - 1, std::max(int(ColNombre), fgDetalles->Col()));
            puedeAgregar_ = false;
        }
        break;
    case vbKeyDelete:
        if (fila >= 1) {
            KeyCode = 0;
            if (MsgBox(QString::fromUtf8(kPreguntaEliminarRenglon), vbYesNo + vbQuestion, windowTitle()) != vbYes)
                return;
            MarcaCambios(true);
            // The selection leaves the row before it is removed. From row 5 it goes to row 4; row
            // 1 has none above it and stays, so the row that follows takes its place.
            if (fila > 1) fgDetalles->setRow(fila - 1);
            fgDetalles->RemoveItem(fila);
            filaResaltada_ = -1;
            // Having removed a row, the user may add one at the end without completing another
            // first.
            puedeAgregar_ = true;
            fgDetalles->setFocus();
            Resalta();
        }
        break;
    case vbKeyInsert:
        if (fila >= 1) {
            KeyCode = 0;
            // The blank row takes the current row's number and pushes that one down, so selecting
            // `fila` selects the new row.
            AgregaRenglon(fila);
            fgDetalles->Select(fila, std::max(int(ColNombre), fgDetalles->Col()));
        }
        break;
    default:
        break;
    }
}

void FrmDisenadorFormato::fgDetalles_BeforeEdit(int fila, int columna, bool& cancel)
{
    cancel = !CeldaEditable(tabla_, Renglon(fila).codigo, columna);
    // Kept for fgDetalles_AfterEdit, which compares it with the cell to tell a real change from an
    // editor opened and closed.
    if (!cancel) textoAntes_ = fgDetalles->TextMatrix(fila, columna);
}

void FrmDisenadorFormato::fgDetalles_AfterEdit(int fila, int columna)
{
    const int codigo = Renglon(fila).codigo;
    if (columna == ColMascara && codigo != Constante) {
        // "x30" is the text mask the user meant: the file only knows "X".
        const QString mascara = fgDetalles->TextMatrix(fila, columna).trimmed();
        // "x30" becomes "X30", while a lone "x" or "xyz" stays, as no digit follows. Rows of
        // Constante are left out, so their text keeps its case.
        if (mascara.size() > 1 && mascara.at(0) == u'x' && mascara.at(1).isDigit())
            fgDetalles->setTextMatrix(fila, columna, u'X' + mascara.mid(1));
    }
    const bool completo = RenglonCompleto(fila);
    // Only switched on here: an incomplete row does not take back a permission already given.
    if (completo) puedeAgregar_ = true;
    // Any change counts, also on a row still incomplete: closing must not lose it unasked.
    if (!cargando_ && (completo || fgDetalles->TextMatrix(fila, columna) != textoAntes_)) MarcaCambios(true);
    Resalta();
}

// ---- The field list ------------------------------------------------------------------------------

void FrmDisenadorFormato::MuestraLista()
{
    {
        // Clearing the selection would otherwise emit itemSelectionChanged and could fill the row
        // from the list's old current entry.
        const QSignalBlocker bloqueo(lstCampos);
        lstCampos->clearSelection();
    }
    // The model has no heading row, hence Row() - 1. The rectangle is in viewport coordinates and
    // is mapped to the window, the list's parent.
    const QRect celda = fgDetalles->visualRect(fgDetalles->model()->index(fgDetalles->Row() - 1, ColNombre));
    QPoint arriba = fgDetalles->viewport()->mapTo(this, celda.bottomLeft());
    // Room for 36 wide letters and 14 entries, kept within the window's width and half its height.
    const int ancho = std::min(width() - 12, lstCampos->fontMetrics().horizontalAdvance(QString(36, u'M')));
    const int alto = std::min(height() / 2, lstCampos->sizeHintForRow(0) * 14 + 6);
    // Moves the list up when it would pass the bottom edge: in a window 400 high, a list of 200
    // under a cell ending at 350 would reach 550, so it starts at 200.
    if (arriba.y() + alto > height()) arriba.setY(std::max(0, height() - alto));
    lstCampos->setGeometry(arriba.x(), arriba.y(), ancho, alto);
    lstCampos->show();
    lstCampos->raise();
    lstCampos->setFocus();
}

// Copies the current list entry into the current row: name, mask and code. With `conEnter` false,
// from a click or the arrows, the list stays open and the choice can still change; with true it
// closes and the selection moves on.
void FrmDisenadorFormato::EligeCampo(bool conEnter)
{
    const QListWidgetItem* item = lstCampos->currentItem();
    const int fila = fgDetalles->Row();
    if (!item || fila < 1) return;
    const int codigo = CodigoDeEntrada(item->text());
    fgDetalles->setTextMatrix(fila, ColNombre, item->text().left(30).trimmed());
    fgDetalles->setTextMatrix(fila, ColMascara, tabla_.campo(codigo).mascara);
    fgDetalles->setTextMatrix(fila, ColCodigo, QString::number(codigo));
    // A field that is complete by itself keeps only its name and code. This waits for Enter, so
    // passing over such an entry does not wipe the position typed earlier.
    if (conEnter && CompletoPorSi(codigo)) {
        fgDetalles->setTextMatrix(fila, ColPosicion, QString());
        fgDetalles->setTextMatrix(fila, ColFecha, QString());
        fgDetalles->setTextMatrix(fila, ColMascara, QString());
    }
    // A chosen field is an edit of its row: a row complete by itself is a change to save.
    if (RenglonCompleto(fila)) {
        puedeAgregar_ = true;
        MarcaCambios(true);
    }
    if (conEnter) {
        lstCampos->hide();
        if (CompletoPorSi(codigo)) {
            // Row fila + 1 must exist before it is selected: from row 20 of 21, row 21 is added
            // first.
            if (fila == fgDetalles->Rows() - 1) {
                AgregaRenglon();
                puedeAgregar_ = false; // the new last row is still empty
            }
            fgDetalles->Select(fila + 1, ColNombre);
        } else {
            fgDetalles->Select(fila, ColNombre);
            GLOBALES::MueveCeldaGrid(fgDetalles, 0);
        }
        fgDetalles->setFocus();
    }
    Resalta();
}

// ---- Name box, window ----------------------------------------------------------------------------

void FrmDisenadorFormato::cboFormato_Elegido(int indice)
{
    // Read before the box's text is put back below.
    const QString nombre = cboFormato->itemText(indice);
    if (cambios_) {
        // The rows on screen are the shown layout's: they are saved under its name, not the
        // one just picked (picking the shown one again would read it back over the changes).
        {
            const QSignalBlocker bloqueo(cboFormato);
            // GrabarArchivo takes its name from this text, so it must be the shown layout's while
            // the question is open. If the user cancels, the box is already right.
            cboFormato->setEditText(mostrado_);
        }
        if (!PreguntaGuardar()) return;
        const QSignalBlocker bloqueo(cboFormato);
        cboFormato->setCurrentIndex(indice);
    }
    CargarArchivo(nombre);
}

void FrmDisenadorFormato::showEvent(QShowEvent* event)
{
    // Show events come again when a hidden window returns; centring and the first selection happen
    // once, so the user's place is kept.
    if (!mostrada_) {
        mostrada_ = true;
        GLOBALES::CentraForma(this);
        fgDetalles->setFocus(); // ready for F2 on the first row
        if (fgDetalles->currentRow() < 0 && fgDetalles->Rows() > 1) fgDetalles->Select(1, ColNombre);
    }
    QWidget::showEvent(event);
}

void FrmDisenadorFormato::closeEvent(QCloseEvent* event)
{
    // Before `cambios_` is read, so that text still in a cell editor reaches the grid and can
    // count as a change.
    grilla(fgDetalles)->TerminaEdicion();
    if (cambios_ && !PreguntaGuardar()) {
        event->ignore();
        return;
    }
    emit Ayuda(QString());
    QWidget::closeEvent(event);
}

// Follows the focus of the grid and the list, and catches keys meant for the window before the
// control gets them. True stops the event there; anything not handled goes on to the control.
bool FrmDisenadorFormato::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == fgDetalles) {
        if (evento->type() == QEvent::FocusIn) {
            if (fgDetalles->currentRow() < 0 && fgDetalles->Rows() > 1) fgDetalles->Select(1, ColNombre);
            fgDetalles_EnterCell();
        } else if (evento->type() == QEvent::FocusOut) {
            // The grid has lost the focus, so this clears the marked row.
            Resalta();
        }
        return QWidget::eventFilter(objeto, evento);
    }
    if (objeto == lstCampos && evento->type() == QEvent::FocusOut) {
        // The list closes however the focus leaves it, and the event still reaches it.
        lstCampos->hide();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    int codigo = VbKeyCodeOf(tecla->key(), tecla->modifiers());
    const int shift = VbShiftOf(tecla->modifiers());
    if (objeto == lstCampos && shift == 0) {
        if (codigo == vbKeyReturn) {
            EligeCampo(true);
            return true;
        }
        if (codigo == vbKeyEscape) {
            lstCampos->hide();
            fgDetalles->setFocus();
            return true;
        }
    }
    if (shift == vbCtrlMask) {
        fgDetalles_KeyDown(codigo, shift);
        // Zero shows that a command ran. Other Ctrl keys, such as Ctrl+C in the name box, keep
        // their code and go through.
        if (codigo == 0) return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

} // namespace talvero
