// frmActivo_Clasificacion: the window "CAPTURA DE CLASIFICACION DE ACTIVOS" (menu Act3).
#include "assets/ui/clasificacion_ui.h"

#include "assets/ui/controles_consulta.h"
#include "core/ui/al_abrir.h"
#include "controls/ui/filabotones.h"
#include "controls/ui/chameleonbutton.h"
#include "core/platform/ui/grid.h"
#include "core/ui/ventanas.h"
#include "core/platform/vbkeys.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {
// The hidden sixth column, where muestra writes the system-row flag as "1" or "0".
constexpr int kColDefecto = 5;
const QColor kGrisSistema(0x80, 0x80, 0x80);
} // namespace

frmActivo_Clasificacion::frmActivo_Clasificacion(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmActivo_Clasificacion"));
    setWindowTitle(CapturaClasificaciones::kTitulo);
    setProperty("HelpContextID", 9150);

    FG = NuevaRejilla(this, "FG",
                      {QStringLiteral("Clave"), QStringLiteral("Nombre"), QStringLiteral("Base"),
                       QStringLiteral("Utilizable"), QStringLiteral("Restaurable"), QString()},
                      {555, 4650, 480, 750, 960, 0});
    FG->setRows(2);
    FG->setEditable(true);
    FG->setColumnHidden(kColDefecto, true);
    FG->setColMaxLength(0, 6);
    FG->setColMaxLength(1, 50);
    FG->setColAlignment(0, flexAlignRightCenter);
    // The three flags are Boolean columns; muestra feeds them "1" and "0".
    for (int c = CapturaClasificaciones::Base; c <= CapturaClasificaciones::Restaurable; ++c)
        FG->setColDataType(c, flexDTBoolean);

    btnGuardar = BotonActivos(this, "btnGuardar", QStringLiteral("&Guardar"), {});
    btnSalir = BotonActivos(this, "btnSalir", QStringLiteral("&Salir"), {});

    auto* botones = FilaBotones({btnGuardar, btnSalir});
    auto* todo = new QVBoxLayout(this);
    todo->addWidget(FG, 1);
    todo->addLayout(botones);
    int ancho = 0;
    // Adds up the five visible columns and leaves out the hidden one, so the minimum width shows
    // the whole table.
    for (int c = 0; c < 5; ++c)
        ancho += FG->columnWidth(c);
    setMinimumSize(ancho + 60, 330);
    resize(minimumSize());

    // Rows of the grid are the logic's rows after the heading.
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int r, int c, bool& cancelar) {
        // Row 0 is the heading and has no entry in captura_.
        if (r < 1) {
            cancelar = true;
            return;
        }
        if (!captura_.PuedeEditar(r - 1, CapturaClasificaciones::Columna(c))) {
            cancelar = true;
            // The move to the new row waits until the grid has finished with this event, since the
            // selection would otherwise change in the middle of its own edit handling.
            QTimer::singleShot(0, this, [this] { alUltimo(); });
        }
    });
    connect(FG, &FlexGrid::ValidateEdit, this, [this](int r, int c, bool& cancelar) {
        if (r < 1) return;
        // The capture logic decides: a value it refuses cancels the edit. Grid row 2 is its row 1.
        cancelar = !captura_.Edita(r - 1, CapturaClasificaciones::Columna(c), FG->EditText());
        // The rules may change other cells of the row (a base is usable) and add a new row.
        QTimer::singleShot(0, this, [this] { muestra(); });
    });
    connect(FG, &FlexGrid::BeforeMouseDown, this, [this](int r, int, bool& cancelar) {
        // A system row is never edited: the click lands on the new row.
        if (r >= 1 && r - 1 < captura_.Renglones().size() && captura_.Renglones().at(r - 1).defecto) {
            cancelar = true;
            alUltimo();
        }
    });
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyDelete) return; // Supr
        // The key comes by reference; zeroing it marks it as used, also when the checks below find
        // nothing to delete.
        tecla = 0;
        const int r = FG->Row() - 1;
        // System rows and the blank new row, which has no key yet, cannot be deleted.
        if (r < 0 || r >= captura_.Renglones().size() || captura_.Renglones().at(r).defecto ||
            captura_.Renglones().at(r).clave.isEmpty())
            return;
        // When nothing was deleted the rows are written again and the cursor goes to the new row;
        // after a deletion muestra keeps the cursor on the same row number.
        if (!captura_.Elimina(r)) {
            muestra();
            alUltimo();
            return;
        }
        muestra();
    });
    connect(btnGuardar, &chameleonButton::Click, this, [this] {
        // A cell still open is closed first, so its text passes through ValidateEdit and is in
        // captura_ when Guarda runs.
        if (FG->editando()) FG->TerminaEdicion();
        captura_.Guarda();
        FG->setFocus();
    });
    connect(btnSalir, &chameleonButton::Click, this, [this] { GLOBALES::Descarga(this); });
    // A heading sorts the rows by its column (again: the other way round); the new row stays last.
    FG->horizontalHeader()->setSectionsClickable(true);
    connect(FG->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) {
        if (c < CapturaClasificaciones::Clave || c > CapturaClasificaciones::Restaurable) return;
        // The open edit must end before the sort, because edits are addressed by row number and
        // the sort moves the rows.
        if (FG->editando()) FG->TerminaEdicion();
        // Pressing heading 1 three times sorts up, down, up; pressing heading 0 after that starts
        // upwards again.
        ascendente_ = c == columnaOrden_ ? !ascendente_ : true;
        columnaOrden_ = c;
        captura_.Ordena(CapturaClasificaciones::Columna(c), ascendente_);
        muestra();
        FG->horizontalHeader()->setSortIndicatorShown(true);
        FG->horizontalHeader()->setSortIndicator(c, ascendente_ ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
    // The order matters: Lista fills captura_, muestra copies it to the grid, and alUltimo then
    // finds the last row to select.
    AbreCentrada(this, [this] {
        captura_.Lista();
        muestra();
        alUltimo();
        FG->setFocus();
    });
}

void frmActivo_Clasificacion::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        GLOBALES::Descarga(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

// Rewrites the whole grid from captura_, which holds the real data. Three entries make 4 grid
// rows, entry 2 standing in row 3. It must follow any change of captura_ that the user should see.
void frmActivo_Clasificacion::muestra()
{
    const QList<CapturaClasificaciones::Renglon>& renglones = captura_.Renglones();
    const int fila = FG->Row(), columna = FG->Col();
    FG->setRows(int(renglones.size()) + 1);
    const auto marca = [](bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); };
    for (int i = 0; i < renglones.size(); ++i) {
        const CapturaClasificaciones::Renglon& f = renglones.at(i);
        const QStringList celdas{f.clave,         f.nombre, marca(f.base), marca(f.utilizable), marca(f.restaurable),
                                 marca(f.defecto)};
        for (int c = 0; c < celdas.size(); ++c) {
            FG->setTextMatrix(i + 1, c, celdas.at(c));
            FG->setCellForeColor(i + 1, c, f.defecto ? kGrisSistema : QColor(Qt::black));
        }
    }
    // The cursor returns to its old place if that row still exists. With the cursor on row 4 and
    // only 4 rows left (0 to 3), nothing is selected again.
    if (fila >= 1 && fila < FG->Rows()) FG->Select(fila, columna);
}

// Relies on the capture logic keeping its blank row last.
void frmActivo_Clasificacion::alUltimo()
{
    FG->Select(FG->Rows() - 1, 0);
    FG->setFocus();
}

} // namespace talvero
