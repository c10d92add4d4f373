// frmUsuariosConectados: the window "Usuarios conectados" (menu USUARIOSCONECTADO).
#include "mainwin/ui/frmusuariosconectados.h"

#include "controls/ui/chameleonbutton.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace talvero {

namespace {

// Twips of the original's column widths, in pixels at the usual 15 twips a pixel.
constexpr int kAnchoUsuario = 1935 / 15;
// 1980 / 15 gives 132 pixels, and the user column's 1935 / 15 gives 129; both divide exactly.
constexpr int kAnchoComputadora = 1980 / 15;

} // namespace

// Builds the window and fills it at once. CargarDatos has to be last, since it writes to
// lblTotalUser and fgDatos.
frmUsuariosConectados::frmUsuariosConectados(QWidget* parent) : VentanaAdministracion(parent)
{
    setObjectName(QStringLiteral("frmUsuariosConectados"));
    setWindowTitle(UsuariosConectados::kTitulo);

    auto* encabezado = new QLabel(UsuariosConectados::kTitulo, this);
    encabezado->setObjectName(QStringLiteral("Encabezado"));
    QFont f = encabezado->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    encabezado->setFont(f);
    encabezado->setStyleSheet(QStringLiteral("color: white; background: #1f4e8c; padding: 6px;"));

    fgDatos = new QTableWidget(0, 3, this);
    fgDatos->setObjectName(QStringLiteral("fgDatos"));
    fgDatos->setHorizontalHeaderLabels({QString(), QStringLiteral("Usuario"), QStringLiteral("Computadora")});
    fgDatos->verticalHeader()->hide();
    // Column 0 is a narrow margin with no heading; CargarDatos puts no items in it.
    fgDatos->setColumnWidth(0, 12);
    fgDatos->setColumnWidth(1, kAnchoUsuario);
    fgDatos->setColumnWidth(2, kAnchoComputadora);
    // The last column takes the width left over, so the computer names gain from a wider window.
    fgDatos->horizontalHeader()->setStretchLastSection(true);
    // Whole rows, one at a time: btnDesconectar_Click works on a single current row, whichever
    // cell was clicked.
    fgDatos->setSelectionBehavior(QAbstractItemView::SelectRows);
    fgDatos->setSelectionMode(QAbstractItemView::SingleSelection);
    fgDatos->setEditTriggers(QAbstractItemView::NoEditTriggers);

    lblTotalUser = new QLabel(QStringLiteral("Total de usuarios conectados:"), this);
    lblTotalUser->setObjectName(QStringLiteral("lblTotalUser"));
    btnDesconectar = Administracion::Boton(QStringLiteral("Desconectar"), "btnDesconectar", QString(), this);
    btnActualizar = Administracion::Boton(QStringLiteral("Actualizar"), "btnActualizar", QString(), this);
    btnSalir = Administracion::Boton(QStringLiteral("Salir"), "btnSalir", QString(), this);

    for (chameleonButton* b : {btnDesconectar, btnActualizar, btnSalir})
        b->setMinimumWidth(96);
    auto* botones = new QHBoxLayout;
    botones->addWidget(lblTotalUser);
    botones->addStretch();
    botones->addWidget(btnDesconectar);
    botones->addWidget(btnActualizar);
    botones->addWidget(btnSalir);
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    auto* cuerpo = new QVBoxLayout;
    cuerpo->setContentsMargins(8, 8, 8, 8);
    cuerpo->addWidget(fgDatos);
    cuerpo->addLayout(botones);
    raiz->addWidget(encabezado);
    raiz->addLayout(cuerpo);
    FijaTamano(420, 320);

    connect(btnDesconectar, &chameleonButton::Click, this, &frmUsuariosConectados::btnDesconectar_Click);
    connect(btnActualizar, &chameleonButton::Click, this, &frmUsuariosConectados::CargarDatos);
    connect(btnSalir, &chameleonButton::Click, this, [this] { Administracion::CierraVentana(this); });
    CargarDatos();
}

// Reads through `datos` and then copies the result to the widgets. If the guarded read fails it
// returns before touching them, so the previous rows and count stay on screen.
void frmUsuariosConectados::CargarDatos()
{
    if (!Administracion::Protegido([this] { datos.CargarDatos(); })) return;
    lblTotalUser->setText(datos.Etiqueta());
    // Removes the old rows with their items; the loop then appends one row per session, in the
    // order of datos.sesiones.
    fgDatos->setRowCount(0);
    for (const UsuariosConectados::Sesion& s : datos.sesiones) {
        const int fila = fgDatos->rowCount();
        fgDatos->insertRow(fila);
        fgDatos->setItem(fila, 1, new QTableWidgetItem(s.usuario));
        fgDatos->setItem(fila, 2, new QTableWidgetItem(s.computadora));
    }
    // Selects the first row, so Desconectar has a target straight after loading. An empty list
    // leaves no current row.
    if (fgDatos->rowCount() > 0) fgDatos->setCurrentCell(0, 1);
}

// The workstation is taken from column 2 of the current row. currentRow is -1 when there is none,
// and then nothing happens.
void frmUsuariosConectados::btnDesconectar_Click()
{
    const int fila = fgDatos->currentRow();
    const QTableWidgetItem* celda = fila >= 0 ? fgDatos->item(fila, 2) : nullptr;
    if (!celda) return;
    // Stays false if the guarded call does not finish, so the list is reloaded only after a
    // removal that succeeded.
    bool desconectado = false;
    Administracion::Protegido([&] { desconectado = datos.Desconecta(celda->text()); });
    // Desconecta has already read `datos` again, but the table and the label change only here.
    if (desconectado) CargarDatos();
}

} // namespace talvero
