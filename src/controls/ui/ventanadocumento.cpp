/*
 * Gives document windows their common body: a record toolbar, an editable grid and a life cycle of
 * loading, activation and closing. The constructor builds both controls and forwards their signals
 * to handler methods such as Alta or ValidaEdicion, while an adapter lets the logic work on the
 * grid through the RejillaDocumento interface. The logic reaches the other controls by object
 * name, through a lookup that remembers what it found. The first show loads the window, and a
 * refused load closes it without asking. On closing, the children's signals are blocked before the
 * unload step runs, so that step must not count on them.
 */
#include "controls/ui/ventanadocumento.h"

#include "controls/statushint.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/ui/ventanas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace talvero {

namespace {

// Takes 0xRRGGBB, so 0xFF0000 is red. QColor::fromRgb ignores the top byte and makes the colour
// opaque, so a plain number with no alpha part does not come out transparent.
QColor color(quint32 rgb)
{
    return QColor::fromRgb(QRgb(rgb));
}

// Drops the alpha byte so the number compares equal to the ones color() takes: opaque white is
// 0xFFFFFFFF in Qt and 0xFFFFFF here.
quint32 rgbDe(const QColor& c)
{
    return quint32(c.rgb() & 0xFFFFFF);
}

// PanelSobre's watch over its panel: what the panel covers goes while it shows and comes back when
// it goes.
class PanelAlFrente : public QObject {
public:
    // The panel is the parent, so the watch lives exactly as long as what it watches. A panel
    // already showing sends no event to react to, hence the first call by hand; isHidden() is
    // asked rather than isVisible() because a panel in a window not yet on screen is not visible,
    // though it will be.
    PanelAlFrente(QWidget* panel, QWidget* cubierta, QWidget* espera)
        : QObject(panel), cubierta_(cubierta), espera_(espera)
    {
        panel->installEventFilter(this);
        if (!panel->isHidden()) alMostrar(true);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The ToParent events tell of the panel itself being shown or hidden. Plain Show and Hide
        // would also arrive when the whole window appears or disappears, and would flip the
        // covered controls with it.
        if (evento->type() == QEvent::ShowToParent) alMostrar(true);
        if (evento->type() == QEvent::HideToParent) alMostrar(false);
        return QObject::eventFilter(objeto, evento);
    }

private:
    // The flag is the panel's state, and the others get its opposite: the covered widget is
    // hidden, the waiting one only disabled. When the panel goes, both are shown and enabled
    // whatever their state was before.
    void alMostrar(bool visible)
    {
        if (cubierta_) cubierta_->setVisible(!visible);
        if (espera_) espera_->setEnabled(!visible);
    }
    // These widgets may be destroyed before the panel; the pointers then turn null and alMostrar
    // skips them. A caller may also pass null for either one.
    QPointer<QWidget> cubierta_, espera_;
};

} // namespace

// Nothing keeps the new object here because its constructor hands it to the panel, which deletes
// it. One call per panel is enough.
void VentanaDocumento::PanelSobre(QWidget* panel, QWidget* cubierta, QWidget* espera)
{
    new PanelAlFrente(panel, cubierta, espera);
}

// ---- The grid as the logic sees it ------------------------------------------------------------

class VentanaDocumento::RejillaFlex : public RejillaDocumento {
public:
    // The grid is borrowed, not owned: it must outlive the adapter.
    explicit RejillaFlex(FlexGrid* g) : g_(g) {}
    int Rows() const override { return g_->Rows(); }
    void setRows(int rows) override { g_->setRows(rows); }
    int Cols() const override { return g_->Cols(); }
    void setCols(int cols) override { g_->setCols(cols); }
    int Row() const override { return g_->Row(); }
    int Col() const override { return g_->Col(); }
    void Select(int row, int col) override
    {
        // A cell outside the grid is ignored and the selection stays where it was, so callers may
        // ask for a row that has just been removed.
        if (row >= 0 && row < g_->Rows() && col >= 0 && col < g_->Cols()) g_->Select(row, col);
    }
    QString TextMatrix(int row, int col) const override { return g_->TextMatrix(row, col); }
    void setTextMatrix(int row, int col, const QString& texto) override
    {
        // Only the row is checked here; the column goes to the grid as given.
        if (row >= 0 && row < g_->Rows()) g_->setTextMatrix(row, col, texto);
    }
    QString EditText() const override { return g_->EditText(); }
    void setEditText(const QString& texto) override { g_->setEditText(texto); }
    bool Editando() const override { return g_->editando(); }
    void TerminaEdicion() override { g_->TerminaEdicion(); }
    void CancelaEdicion() override { g_->CancelaEdicion(); }
    void RemoveItem(int row) override { g_->RemoveItem(row); }
    // Adds one row at the end by raising the count, so the new row's index is the old Rows().
    void AddItem() override { g_->setRows(g_->Rows() + 1); }
    int TopRow() const override { return g_->TopRow(); }
    void setTopRow(int row) override { g_->setTopRow(row); }
    int ColWidth(int col) const override { return g_->ColWidth(col); }
    void setColWidth(int col, int twips) override { g_->setColWidth(col, twips); }
    bool ColHidden(int col) const override { return g_->isColumnHidden(col); }
    void setColHidden(int col, bool oculta) override { g_->setColumnHidden(col, oculta); }
    void setColMaxLength(int col, int largo) override { g_->setColMaxLength(col, largo); }
    void setColCasilla(int col, bool casilla) override
    {
        g_->setColDataType(col, casilla ? flexDTBoolean : flexDTString);
    }
    bool ColLocked(int col) const override { return g_->ColLocked(col); }
    void setColLocked(int col, bool bloqueada) override { g_->setColLocked(col, bloqueada); }
    bool AllowUserDelete() const override { return g_->AllowUserDelete(); }
    void setAllowUserDelete(bool permitir) override { g_->setAllowUserDelete(permitir); }
    bool CellBold(int row, int col) const override
    {
        const QTableWidgetItem* it = celda(row, col);
        return it && it->font().bold();
    }
    void setCellBold(int row, int col, bool negrita) override
    {
        if (row >= g_->Rows()) return;
        // The bold flag lives in the font of the cell's item, and a cell without an item would be
        // skipped below. Writing the null text back to itself goes first so that celda has an item
        // to find.
        if (g_->TextMatrix(row, col).isNull()) g_->setTextMatrix(row, col, g_->TextMatrix(row, col));
        if (QTableWidgetItem* it = celda(row, col)) {
            QFont f = it->font();
            f.setBold(negrita);
            it->setFont(f);
        }
    }
    quint32 CellForeColor(int row, int col) const override { return rgbDe(g_->CellForeColor(row, col)); }
    void setCellForeColor(int row, int col, quint32 rgb) override
    {
        if (row < g_->Rows()) g_->setCellForeColor(row, col, color(rgb));
    }
    quint32 CellBackColor(int row, int col) const override { return rgbDe(g_->CellBackColor(row, col)); }
    void setCellBackColor(int row, int col, quint32 rgb) override
    {
        if (row < g_->Rows()) g_->setCellBackColor(row, col, color(rgb));
    }
    quint32 ColorTexto() const override { return rgbDe(g_->palette().text().color()); }
    bool Habilitada() const override { return g_->isEnabled(); }
    void Habilita(bool habilitada) override { g_->setEnabled(habilitada); }
    bool Editable() const override { return g_->Editable(); }
    void setEditable(bool editable) override { g_->setEditable(editable); }
    int AnchoTwips() const override
    {
        // A viewport of 50 pixels or less is not taken as the real width, and the whole widget is
        // measured instead: with a viewport of 40 in a grid of 600, the 600 are converted to
        // twips.
        const int ancho = g_->viewport()->width() > 50 ? g_->viewport()->width() : g_->width();
        return g_->TwipsDePixeles(ancho);
    }

private:
    QTableWidgetItem* celda(int row, int col) const
    {
        // Row numbers here count the fixed rows, while the table widget keeps those in its header.
        // With one fixed row, row 0 is the header item and row 1 is item(0, col). The result is
        // null where no item has been created, so callers must test it.
        if (row < g_->FixedRows()) return g_->horizontalHeaderItem(col);
        return g_->item(row - g_->FixedRows(), col);
    }
    FlexGrid* g_;
};

// ---- The window ---------------------------------------------------------------------------------

VentanaDocumento::VentanaDocumento(QWidget* parent) : QWidget(parent)
{
    // The bar and the grid are children of the window, which deletes them. Their object names
    // matter, since control() finds widgets by name.
    BtnBarra1 = new BtnBarra(this);
    BtnBarra1->setObjectName(QStringLiteral("BtnBarra1"));
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setEditable(true);
    rejilla_ = std::make_unique<RejillaFlex>(FG);
    conectaBarra();
    conectaRejilla();
    // This signal covers the whole application, so alCambiarFoco is also called for moves between
    // other windows and must filter them out itself.
    connect(qApp, &QApplication::focusChanged, this, &VentanaDocumento::alCambiarFoco);
}

VentanaDocumento::~VentanaDocumento()
{
    if (ocupado_ > 0) QApplication::restoreOverrideCursor();
}

RejillaDocumento& VentanaDocumento::rejilla()
{
    return *rejilla_;
}

// Wraps another grid for the logic. The caller owns the adapter but not the grid, and no signals
// are connected: conectaRejilla does that for FG alone.
std::unique_ptr<RejillaDocumento> VentanaDocumento::AdaptaRejilla(FlexGrid* grid)
{
    return std::make_unique<RejillaFlex>(grid);
}

void VentanaDocumento::conectaBarra()
{
    connect(BtnBarra1, &BtnBarra::btnALTAClick, this, [this] { Alta(); });
    connect(BtnBarra1, &BtnBarra::btnBAJAClick, this, [this] { Baja(); });
    connect(BtnBarra1, &BtnBarra::btnCambioClick, this, [this] { Cambio(); });
    connect(BtnBarra1, &BtnBarra::btnINICIOClick, this, [this] { Inicio(); });
    connect(BtnBarra1, &BtnBarra::btnANTERIORClick, this, [this] { Anterior(); });
    connect(BtnBarra1, &BtnBarra::btnSIGUIENTEClick, this, [this] { Siguiente(); });
    connect(BtnBarra1, &BtnBarra::btnFINClick, this, [this] { Fin(); });
    connect(BtnBarra1, &BtnBarra::btnLOCALIZARClick, this, [this] { Localizar(); });
    connect(BtnBarra1, &BtnBarra::btnOTROClick, this, [this] { Otro(); });
    connect(BtnBarra1, &BtnBarra::btnGUARDARClick, this, [this] { Guardar(); });
    connect(BtnBarra1, &BtnBarra::btnCERRARClick, this, [this] { Cerrar(); });
    connect(BtnBarra1, &BtnBarra::btnCANCELARClick, this, [this] { Cancelar(); });
    // The five signals share one signature, so one loop can send them all to the same handler; the
    // close button's mouse-down has its own below.
    for (auto senal : {&BtnBarra::btnALTAMouseDown, &BtnBarra::btnANTERIORMouseDown, &BtnBarra::btnFINMouseDown,
                       &BtnBarra::btnINICIOMouseDown, &BtnBarra::btnSIGUIENTEMouseDown})
        connect(BtnBarra1, senal, this, [this](int, int, float, float) { MouseDownNavegacion(); });
    connect(BtnBarra1, &BtnBarra::btncerrarMouseDown, this, [this](int, int, float, float) { MouseDownCerrar(); });
    connect(BtnBarra1, &BtnBarra::KeyDown, this, [this](int& tecla, int&) { TeclaEnBarra(tecla); });
}

void VentanaDocumento::conectaRejilla()
{
    connect(FG, &FlexGrid::GotFocus, this, [this] { RejillaRecibeFoco(); });
    connect(FG, &FlexGrid::LostFocus, this, [this] { RejillaPierdeFoco(); });
    connect(FG, &FlexGrid::DblClick, this, [this] { ClickEnRejilla(); });
    // ClickEnRejilla runs for a change of cell as well as for a double click, and before
    // DespuesDeCambiarCelda, which can therefore rely on its effects.
    connect(FG, &FlexGrid::AfterRowColChange, this, [this](int rAnterior, int cAnterior, int r, int c) {
        ClickEnRejilla();
        DespuesDeCambiarCelda(rAnterior, cAnterior, r, c);
    });
    connect(FG, &FlexGrid::BeforeDeleteRow, this, [this](int r, bool& cancelar) { AntesDeBorrarRenglon(r, cancelar); });
    // The signal's cancel flag is not passed on, so this handler can prepare for the move but
    // cannot refuse it, unlike the delete, edit and validate handlers.
    connect(FG, &FlexGrid::BeforeRowColChange, this,
            [this](int, int, int r, int c, bool&) { AntesDeCambiarCelda(r, c); });
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancelar) { AntesDeEditar(r, c, cancelar); });
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancelar) { ValidaEdicion(r, c, cancelar); });
    connect(FG, &FlexGrid::AfterEdit, this, [this](int r, int c) { DespuesDeEditar(r, c); });
    // The row check may remove the row it checked: that waits until the editor is gone.
    connect(FG, &FlexGrid::EndEdit, this,
            [this](int, int) { QTimer::singleShot(0, this, [this] { FinDeEdicion(); }); });
    connect(FG, &FlexGrid::ChangeEdit, this, [this] { CambioEnEdicion(); });
    connect(FG, &FlexGrid::KeyDownEdit, this, [this](int, int, int& tecla, int) { TeclaEnEdicion(tecla); });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) { TeclaEnRejilla(tecla); });
}

// ---- Life ---------------------------------------------------------------------------------------

sText* VentanaDocumento::caja(const QString& nombre, int largo, const QString& pista, int edicion)
{
    return NuevaCaja(this, nombre, {.largo = largo, .pista = pista, .edicion = edicion});
}

void VentanaDocumento::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Qt sends a show event each time the window reappears, but loading happens once. The flag is
    // set before AlCargar runs, so a show arriving while it works, for instance from a message
    // box's event loop, does not load again.
    if (cargada_) return;
    cargada_ = true;
    if (!AlCargar()) {
        // A refused load closes the window and never reaches AlActivar.
        Cierra();
        return;
    }
    AlActivar();
}

// An activation is the user coming to this window from another window of the program: the focus
// enters it from a widget of another window that is not one of its own message boxes or modal
// dialogs. A message box closing, a lookup dialog returning or the program coming back from
// another application is no activation.
void VentanaDocumento::alCambiarFoco(QWidget* antes, QWidget* ahora)
{
    // A null widget on either side means the focus came from or went to no widget of the program,
    // as when the user switches applications.
    if (!cargada_ || descargada_ || !ahora || !antes) return;
    if (ahora != this && !isAncestorOf(ahora)) return;
    // The focus was already inside this window: a move between its own fields.
    if (antes == this || isAncestorOf(antes)) return;
    QWidget* origen = antes->window();
    if (qobject_cast<QMessageBox*>(origen)) return;
    if (auto* dialogo = qobject_cast<QDialog*>(origen); dialogo && dialogo->isModal()) return;
    // Catches modal windows that are not QDialogs, which the test above lets through.
    if (origen->isModal()) return;
    AlActivar();
}

void VentanaDocumento::closeEvent(QCloseEvent* event)
{
    // AlCerrar is asked only of a window that loaded, has not been unloaded and is not being
    // closed by Cierra. When it answers false the event is ignored and the window stays open with
    // nothing changed here.
    if (!cerrandoSinPreguntar_ && cargada_ && !descargada_ && !AlCerrar()) {
        event->ignore();
        return;
    }
    if (!descargada_) {
        // Set before the unload step, so a second close event, even one raised from inside it,
        // does not run AlDescargar again.
        descargada_ = true;
        // Leaving the boxes of a window that is going is no leaving: their checks stay quiet.
        for (QWidget* hijo : findChildren<QWidget*>())
            hijo->blockSignals(true);
        // Runs with every child's signals blocked, and they are not unblocked here: a value it
        // writes to a control triggers no handler.
        AlDescargar();
    }
    StatusHint::instance().clear();
    QWidget::closeEvent(event);
}

void VentanaDocumento::Cierra()
{
    // Makes closeEvent skip AlCerrar. The closing itself waits for the event loop because callers
    // such as showEvent are still running inside this window; if the window is destroyed first,
    // the timer's call is dropped with it.
    cerrandoSinPreguntar_ = true;
    QTimer::singleShot(0, this, [this] { GLOBALES::Descarga(this); });
}

// ---- Controls ----------------------------------------------------------------------------------

QWidget* VentanaDocumento::control(const QString& nombre) const
{
    // A remembered entry is used only while its pointer is not null; otherwise the search runs
    // again. Names not found are not stored, so a control created later is still found on the next
    // call.
    auto it = controles_.constFind(nombre);
    if (it != controles_.constEnd() && *it) return *it;
    QWidget* w = findChild<QWidget*>(nombre);
    if (w) controles_.insert(nombre, w);
    return w;
}

QString VentanaDocumento::Texto(const QString& nombre) const
{
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    // The access-key mark is stripped, so a button labelled "&Salir" reads as "Salir" and can be
    // compared with plain text.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().remove(u'&');
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    // Reached for a name that matches no control as well as for a widget of another kind; a caller
    // cannot tell either from an empty text.
    return {};
}

// Does nothing for an unknown name. Setting a line edit from code does not emit textEdited, so an
// sText raises no Modificado here, and a caller that wants the handler to run must do it itself.
// In a combo box that is not editable, a text missing from its list gives index -1 and leaves
// nothing chosen.
void VentanaDocumento::FijaTexto(const QString& nombre, const QString& texto)
{
    QWidget* w = control(nombre);
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(texto);
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(texto);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(texto);
    else if (auto* t = qobject_cast<QPlainTextEdit*>(w))
        t->setPlainText(texto);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(texto);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(texto);
    else if (auto* c = qobject_cast<QComboBox*>(w))
        // A drop-down that takes typing shows the text; a list of its own chooses that item.
        c->isEditable() ? c->setEditText(texto) : c->setCurrentIndex(c->findText(texto));
}

bool VentanaDocumento::Habilitado(const QString& nombre) const
{
    QWidget* w = control(nombre);
    // A control the window does not have counts as enabled, so a rule that asks about it is not
    // held back.
    return !w || w->isEnabled();
}

void VentanaDocumento::Habilita(const QString& nombre, bool habilitado)
{
    if (QWidget* w = control(nombre)) w->setEnabled(habilitado);
}

bool VentanaDocumento::Visible(const QString& nombre) const
{
    QWidget* w = control(nombre);
    // Tells whether the control would be seen once the window is, so the answer is right even
    // during loading, when isVisible() would still be false. As with Habilitado, a missing control
    // counts as visible.
    return !w || w->isVisibleTo(const_cast<VentanaDocumento*>(this));
}

void VentanaDocumento::Muestra(const QString& nombre, bool visible)
{
    if (QWidget* w = control(nombre)) w->setVisible(visible);
}

bool VentanaDocumento::Marcado(const QString& nombre) const
{
    auto* b = qobject_cast<QAbstractButton*>(control(nombre));
    // Here a missing control, or one that is not a button, reads as unticked.
    return b && b->isChecked();
}

void VentanaDocumento::Marca(const QString& nombre, bool marcado)
{
    auto* b = qobject_cast<QAbstractButton*>(control(nombre));
    if (!b || b->isChecked() == marcado) return;
    // An option of an exclusive group unticks only with the group's rule switched off.
    const bool exclusiva = b->autoExclusive();
    // The rule goes off only for unticking and comes back straight after the change; ticking needs
    // it on, because that is what unticks the other options.
    if (!marcado && exclusiva) b->setAutoExclusive(false);
    b->setChecked(marcado);
    if (!marcado && exclusiva) b->setAutoExclusive(true);
}

void VentanaDocumento::FijaColor(const QString& nombre, quint32 rgb)
{
    QWidget* w = control(nombre);
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Window, color(rgb));
    p.setColor(QPalette::Button, color(rgb));
    // A child widget normally lets its parent's background show through; without this the new
    // Window colour would not be painted on a plain label or panel.
    w->setAutoFillBackground(true);
    w->setPalette(p);
}

void VentanaDocumento::Foco(const QString& nombre)
{
    QWidget* w = control(nombre);
    // A control that is disabled or hidden is left alone and the focus stays where it is. The
    // reason given also makes an sText select its contents, so typing replaces the old value.
    if (w && w->isEnabled() && w->isVisibleTo(this)) w->setFocus(Qt::OtherFocusReason);
}

void VentanaDocumento::FocoTrasSalida(const QString& nombre, const std::function<void()>& hecho)
{
    // A box left for a button (its click or its access key) hands on to that button's action,
    // which runs after the leave: a focus that action gives wins, as the leave's came first.
    QWidget* foco = QApplication::focusWidget();
    // Null when the focus is on anything but a button, and also if that button is destroyed before
    // the timer fires; in both cases the focus is given below.
    const QPointer<QWidget> boton =
        qobject_cast<QAbstractButton*>(foco) || qobject_cast<chameleonButton*>(foco) ? foco : nullptr;
    QTimer::singleShot(0, this, [this, nombre, boton, hecho] {
        // If the button's action has already moved the focus on, that move stands. The qualified
        // name calls this class's Foco even if a derived window has its own, and `hecho` runs
        // whether or not the focus was given.
        if (!boton || QApplication::focusWidget() == boton) VentanaDocumento::Foco(nombre);
        if (hecho) hecho();
    });
}

QString VentanaDocumento::ConFoco() const
{
    QWidget* w = QApplication::focusWidget();
    while (w && w != this) {
        // The focus may sit in an inner part, such as a cell editor, so the climb goes up through
        // the parents to the first name known in controles_. Since control() enters a name there
        // when it first finds it, a widget never asked for by name may go unreported.
        if (!w->objectName().isEmpty() && controles_.contains(w->objectName())) return w->objectName();
        w = w->parentWidget();
    }
    return {};
}

// ---- What the logic asks --------------------------------------------------------------------------

void VentanaDocumento::AplicaBarra(const EstadoBarra& b)
{
    BtnBarra1->setUpALTA(b.upALTA);
    BtnBarra1->setUpBAJA(b.upBAJA);
    BtnBarra1->setUpCAMBIO(b.upCAMBIO);
    BtnBarra1->setUpINICIO(b.upINICIO);
    BtnBarra1->setUpANTERIOR(b.upANTERIOR);
    BtnBarra1->setUpSIGUIENTE(b.upSIGUIENTE);
    BtnBarra1->setUpFIN(b.upFIN);
    BtnBarra1->setUpBUSCAR(b.upBUSCAR);
    BtnBarra1->setUpOTRO(b.upOTRO);
    BtnBarra1->setUpGUARDAR(b.upGUARDAR);
    BtnBarra1->setUpCERRAR(b.upCERRAR);
    if (BtnBarra1->viCANCELAR() != b.viCANCELAR) BtnBarra1->setViCANCELAR(b.viCANCELAR);
    if (BtnBarra1->btnDEFAULT() != b.btnDEFAULT) BtnBarra1->setBtnDEFAULT(b.btnDEFAULT);
}

void VentanaDocumento::FocoABarra()
{
    BtnBarra1->SetFocus();
}

void VentanaDocumento::FocoARejilla()
{
    // Asking a disabled or hidden grid for the focus is skipped, as in Foco.
    if (FG->isEnabled() && FG->isVisibleTo(this)) FG->setFocus(Qt::OtherFocusReason);
}

void VentanaDocumento::Pista(const QString& texto)
{
    StatusHint::instance().setText(texto);
}

// Qt stacks override cursors, so each call with true pushes one and is counted, and a single call
// with false removes them all: after three calls with true, one false restores three times. A
// false with nothing pending does nothing, which keeps cursors set by other code in place.
void VentanaDocumento::Ocupado(bool ocupado)
{
    if (ocupado) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++ocupado_;
    } else {
        while (ocupado_ > 0) {
            QApplication::restoreOverrideCursor();
            --ocupado_;
        }
    }
}

} // namespace talvero
