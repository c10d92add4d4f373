/*
 * Provides the common behaviour of the capture windows: an editable grid, keyboard movement, spare
 * blank rows and the guard against losing changes. A subclass supplies the columns, fills the grid
 * through Llena from its Consulta, and writes it in GuardaRejilla, normally ending with
 * TerminaGuardado. A single modified flag links these steps: edits set it, loading and saving
 * clear it, and closing checks it. Subclasses call Consulta from their own constructor once their
 * boxes exist.
 */
#include "budget/ui/ventanacapturapresupuesto.h"

#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/vbkeys.h"
#include "core/ui/ventanas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace talvero {

// The columns are moved into columnas_, so the body reads the member; the parameter no longer
// holds them.
VentanaCapturaPresupuesto::VentanaCapturaPresupuesto(const QString& titulo, QList<ColumnaCaptura> columnas,
                                                     QWidget* parent)
    : QWidget(parent), columnas_(std::move(columnas))
{
    setWindowTitle(titulo);
    auto* todo = new QVBoxLayout(this);
    arriba_ = new QGridLayout;
    todo->addLayout(arriba_);

    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    fg->setFixedRows(1);
    fg->setCols(int(columnas_.size()));
    fg->setRows(1);
    int ancho = 0;
    for (int c = 0; c < columnas_.size(); ++c) {
        const ColumnaCaptura& k = columnas_.at(c);
        fg->setTextMatrix(0, c, k.encabezado);
        fg->setColWidth(c, k.ancho);
        fg->setColMaxLength(c, k.largo);
        fg->setColLocked(c, !k.captura);
        fg->setColAlignment(c, k.numerica ? flexAlignRightCenter : flexAlignLeftCenter);
        ancho += fg->PixelesDeTwips(k.ancho);
    }
    fg->setEditable(true);
    fg->setMinimumSize(ancho + 40, 280);
    todo->addWidget(fg, 1);

    lblMensaje = new QLabel(this);
    lblMensaje->setObjectName(QStringLiteral("lblMensaje"));
    lblMensaje->setWordWrap(true);
    todo->addWidget(lblMensaje);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    btnGuardar = new chameleonButton(QStringLiteral("&Guardar"), this);
    btnGuardar->setObjectName(QStringLiteral("btnGuardar"));
    btnSalir = new chameleonButton(QStringLiteral("&Salir"), this);
    btnSalir->setObjectName(QStringLiteral("btnSalir"));
    for (chameleonButton* b : {btnGuardar, btnSalir}) {
        b->setMinimumSize(100, 30);
        botones->addWidget(b);
    }
    todo->addLayout(botones);

    connect(btnGuardar, &chameleonButton::Click, this, [this] { Guarda(); });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    // Asks the virtual Editable for each cell as it is about to open, so a subclass can close
    // single rows of a column that otherwise takes text.
    connect(fg, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancelar) {
        if (!Editable(r, c)) cancelar = true;
    });
    connect(fg, &FlexGrid::AfterEdit, this, [this](int, int) {
        modificada_ = true;
        agregaLibres();
    });
    // In numeric columns only digits, point and comma pass: "1,250.50" can be typed, while a minus
    // sign is dropped. Codes below 32 are let through so that control keys such as Backspace keep
    // working.
    connect(fg, &FlexGrid::KeyPressEdit, this, [this](int, int c, int& ascii) {
        if (c < 0 || c >= columnas_.size() || !columnas_.at(c).numerica || ascii < 32) return;
        const QChar ch(ascii);
        if (!ch.isDigit() && ch != u'.' && ch != u',') ascii = 0;
    });
    // Enter is consumed and the cell closed before moving on, so the typed text is in the grid
    // when siguienteCelda changes the selection.
    connect(fg, &FlexGrid::KeyDownEdit, this, [this](int, int, int& tecla, int) {
        if (tecla != vbKeyReturn) return;
        tecla = 0;
        fg->TerminaEdicion();
        siguienteCelda();
    });
    connect(fg, &FlexGrid::KeyDown, this, [this](int& tecla, int shift) {
        if (shift) return;
        if (tecla == vbKeyReturn) {
            tecla = 0;
            siguienteCelda();
        } else if (tecla == vbKeyEscape) {
            // A grid whose window hears its keys keeps Esc: here, as on the window, it closes
            // (asking first when something was typed).
            tecla = 0;
            GLOBALES::Descarga(this);
        } else if (tecla == vbKeyInsert && libres_ > 0) {
            tecla = 0;
            const int r = std::max(1, fg->Row());
            QStringList vacio;
            for (int c = 0; c < fg->Cols(); ++c)
                vacio << QString();
            fg->AddItem(vacio.join(u'\t'), std::min(r + 1, fg->Rows()));
            fg->Select(std::min(r + 1, fg->Rows() - 1), 0);
        } else if (tecla == vbKeyDelete && libres_ > 0 && fg->Row() >= 1) {
            tecla = 0;
            const int r = fg->Row();
            fg->RemoveItem(r);
            // Removing a row is not a cell edit, so the flag is set by hand. The spare rows are
            // topped up before selecting, and the selection is clamped because the removed row may
            // have been the last.
            modificada_ = true;
            agregaLibres();
            fg->Select(std::min(r, fg->Rows() - 1), fg->Col());
        }
    });
}

int VentanaCapturaPresupuesto::RenglonesDatos() const
{
    return fg->Rows() - 1;
}

QString VentanaCapturaPresupuesto::Texto(int renglon, int columna) const
{
    return fg->TextMatrix(renglon, columna).trimmed();
}

bool VentanaCapturaPresupuesto::Editable(int, int columna) const
{
    return columna >= 0 && columna < columnas_.size() && columnas_.at(columna).captura;
}

// Reducing the grid to one row drops the old data and keeps the heading. Cells travel as
// tab-separated text, in column order.
void VentanaCapturaPresupuesto::Llena(const QList<QStringList>& renglones)
{
    fg->setRows(1);
    for (const QStringList& r : renglones)
        fg->AddItem(r.join(u'\t'));
    agregaLibres();
    modificada_ = false;
    int c = 0;
    // Looks for the first cell of row 1 that takes text; if there is none, the clamp below selects
    // the last column. Editable can be asked about row 1 even when the grid has no data rows.
    while (c < fg->Cols() && !Editable(1, c))
        ++c;
    if (fg->Rows() > 1) fg->Select(1, std::min(c, fg->Cols() - 1));
}

// Counts blank rows from the bottom up to the first row with text and adds only the shortfall:
// with five wanted and two present, three are added. Blank rows between data do not count, and
// surplus ones stay.
void VentanaCapturaPresupuesto::agregaLibres()
{
    if (libres_ <= 0) return;
    int blancos = 0;
    for (int r = fg->Rows() - 1; r >= 1; --r) {
        bool vacio = true;
        for (int c = 0; c < fg->Cols() && vacio; ++c)
            vacio = fg->TextMatrix(r, c).trimmed().isEmpty();
        if (!vacio) break;
        ++blancos;
    }
    if (blancos < libres_) fg->setRows(fg->Rows() + libres_ - blancos);
}

void VentanaCapturaPresupuesto::siguienteCelda()
{
    int r = std::max(1, fg->Row());
    int c = fg->Col();
    // The limit ends the search when no cell takes text; without it a grid with spare rows would
    // grow for ever. Three columns allow 8 steps. When libres_ is 0, passing the last row returns
    // with the selection unchanged.
    for (int vueltas = 0; vueltas < fg->Cols() * 2 + 2; ++vueltas) {
        if (++c >= fg->Cols()) {
            c = 0;
            if (++r >= fg->Rows()) {
                if (libres_ <= 0) return;
                fg->setRows(fg->Rows() + 1);
            }
        }
        if (Editable(r, c)) break;
    }
    fg->Select(r, c);
}

bool VentanaCapturaPresupuesto::Guarda()
{
    // Closes the open cell first, so that what is still being typed is saved too. A refused save
    // leaves the modified flag as it was, and closing will still ask.
    if (fg->editando()) fg->TerminaEdicion();
    if (!GuardaRejilla()) return false;
    modificada_ = false;
    return true;
}

// An empty error means the write succeeded. On a refusal the grid is not reloaded, so the typed
// values remain for correction; on success the rows are read again before the notice appears.
bool VentanaCapturaPresupuesto::TerminaGuardado(const QString& error, const QString& aviso)
{
    if (!error.isEmpty()) {
        MsgBox(error, vbInformation, windowTitle());
        return false;
    }
    MarcaModificada(false);
    Consulta();
    MsgBox(aviso, vbInformation, windowTitle());
    return true;
}

void VentanaCapturaPresupuesto::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        GLOBALES::Descarga(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

void VentanaCapturaPresupuesto::closeEvent(QCloseEvent* e)
{
    // The open cell is closed before the flag is tested, so that text still being typed can count
    // as a change. The second button, No, is the default, and any answer but Yes keeps the window
    // open.
    if (fg->editando()) fg->TerminaEdicion();
    if (modificada_ && MsgBox(QStringLiteral("No se han guardado los cambios. ¿Desea SALIR sin guardarlos?"),
                              vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("SALIR")) != vbYes) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

} // namespace talvero
