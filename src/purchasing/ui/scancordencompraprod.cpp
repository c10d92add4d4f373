// SCancOrdenCOMPRAProd: the window "Cancelación de Productos de una Orden de COMPRA" (menu CANPRODUCTOS).
#include "purchasing/ui/scancordencompraprod.h"

#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/nuevacaja.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/ui/menumodulo_ui.h"
#include "core/platform/vbkeys.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

namespace {
constexpr int kColumnaMarca = 8;
}

SCancOrdenCOMPRAProd::SCancOrdenCOMPRAProd(QWidget* parent)
    : VentanaSeguimiento(SeguimientoOrden::Ventana::CancelacionProductos, parent)
{
    // These two are second names for widgets the base window owns, not new controls, so they need
    // no layout or clean-up of their own.
    txtFolioORDEN = txtOrdenCompra;
    lblFechaELAB = lblFechaOrdenCompra;
    auto* sFrame1 = new QGroupBox(QStringLiteral("Cancelación"), this);
    sFrame1->setObjectName(QStringLiteral("sFrame1"));
    auto* g = new QGridLayout(sFrame1);
    auto* grupo = new QButtonGroup(this);
    const char* const captions[] = {"Almacén General", "Almacen Papeleria", "Compras"};
    for (int i = 0; i < 3; ++i) {
        optCancelEn[i] = new QRadioButton(QString::fromUtf8(captions[i]), sFrame1);
        optCancelEn[i]->setObjectName(QStringLiteral("optCancelEn_%1").arg(i));
        // The group id equals the array index, the same number departamento() returns.
        grupo->addButton(optCancelEn[i], i);
        g->addWidget(optCancelEn[i], 0, i);
    }
    txtPassword = NuevaCaja(
        sFrame1, QStringLiteral("txtPassword"),
        {.largo = 20, .ancho = 160, .pista = QStringLiteral("Clave de permiso de cancelación del departamento.")});
    txtPassword->setEchoMode(QLineEdit::Password);
    txtMotivo =
        NuevaCaja(sFrame1, QStringLiteral("txtMotivo"),
                  {.largo = 255, .pista = QStringLiteral("Motivo de la cancelación de los productos marcados.")});
    g->addWidget(EtiquetaDe(QStringLiteral("C&lave"), txtPassword, sFrame1), 0, 3);
    g->addWidget(txtPassword, 0, 4);
    g->addWidget(EtiquetaDe(QStringLiteral("&Motivo de Cancelación"), txtMotivo, sFrame1), 1, 0);
    g->addWidget(txtMotivo, 1, 1, 1, 4);
    g->setColumnStretch(5, 1);
    bajoRejilla()->addWidget(sFrame1);

    btnGrabar = agregaBoton(QStringLiteral("&Grabar"), "btnGrabar");
    ordenTab({FG, optCancelEn[0], optCancelEn[1], optCancelEn[2], txtPassword, txtMotivo, btnGrabar});
    connect(btnGrabar, &chameleonButton::Click, this, [this] { btnGrabar_Click(); });

    FG->setEditable(true);
    for (int c = 0; c < FG->Cols(); ++c)
        FG->setColLocked(c, c != kColumnaMarca);
    // Locking the columns leaves the mark column editable on every row, so each edit is also
    // checked by line: PuedeMarcarse decides for line fila - 1, and nothing is accepted while the
    // grid is being filled.
    connect(FG, &FlexGrid::BeforeEdit, this, [this](int fila, int col, bool& cancelar) {
        cancelar = cargando_ || col != kColumnaMarca || !SeguimientoOrden::PuedeMarcarse(vista_, fila - 1);
    });
    connect(FG, &FlexGrid::AfterEdit, this, [this](int fila, int col) {
        if (!cargando_ && col == kColumnaMarca)
            marcaCambiada(fila, FG->TextMatrix(fila, kColumnaMarca) == QLatin1String("1"));
    });
    // Enter and Esc walk the lines on the mark column.
    connect(FG, &FlexGrid::KeyDown, this, [this](int& tecla, int) {
        if (tecla != vbKeyReturn && tecla != vbKeyEscape) return;
        // The clamp stops the walk at the ends. With 4 rows, Enter on row 3 gives 4 and stays at
        // 3, and Esc on row 1 gives 0 and stays at 1. The grid must keep a row under the headings,
        // since std::clamp needs its low bound not above the high one.
        const int fila = std::clamp(FG->Row() + (tecla == vbKeyReturn ? 1 : -1), 1, FG->Rows() - 1);
        tecla = 0;
        FG->Select(fila, kColumnaMarca);
    });
    // Has to follow the creation of txtMotivo and txtPassword, which alLimpiar empties and
    // disables.
    Restaura();
}

// Returns 0 to 2 in the order of the captions, or -1 when no department is chosen; btnGrabar_Click
// passes the -1 on to CancelaRenglones as it is.
int SCancOrdenCOMPRAProd::departamento() const
{
    for (int i = 0; i < 3; ++i)
        if (optCancelEn[i]->isChecked()) return i;
    return -1;
}

void SCancOrdenCOMPRAProd::alMostrar()
{
    FG->setEnabled(true);
    FG->Select(1, kColumnaMarca);
    enfoca(FG);
}

void SCancOrdenCOMPRAProd::alRechazar()
{
    Restaura();
    enfoca(txtFolioORDEN);
}

void SCancOrdenCOMPRAProd::marcaCambiada(int fila, bool marcada)
{
    // A change on the heading row gives -1, and a blank row past the last line gives an index
    // beyond the list; both are ignored.
    const int i = fila - 1;
    if (i < 0 || i >= vista_.orden.renglones.size()) return;
    vista_.orden.renglones[i].marcado = marcada;
    // Totals are worked out before the rows are redrawn, so the lines and the sums come from the
    // same state of vista_.
    SeguimientoOrden::CalculaTotales(vista_);
    cargando_ = true;
    for (int k = 0; k < vista_.orden.renglones.size(); ++k)
        muestraRenglon(k);
    cargando_ = false;
    muestraTotales();
    // Any change of a mark opens both boxes, unticking included, and they stay open until
    // alLimpiar.
    txtMotivo->setEnabled(true);
    txtPassword->setEnabled(true);
}

void SCancOrdenCOMPRAProd::alLimpiar()
{
    for (sText* t : {txtMotivo, txtPassword}) {
        t->clear();
        t->setEnabled(false);
    }
}

void SCancOrdenCOMPRAProd::Restaura()
{
    LimpiaForma(true);
}

// The base's requests to switch actions on or off change nothing here, so btnGrabar keeps the
// state it was built with.
void SCancOrdenCOMPRAProd::habilitaAcciones(bool) {}

void SCancOrdenCOMPRAProd::btnGrabar_Click()
{
    switch (SeguimientoOrden::CancelaRenglones(vista_, departamento(), txtPassword->text(), txtMotivo->text())) {
    case SeguimientoOrden::Resultado::Hecho:
    case SeguimientoOrden::Resultado::Rechazado:
        Restaura();
        MenuModulo::PonFoco(txtFolioORDEN, true);
        break;
    // Any other result leaves the ticks, the key and the reason in place for another try.
    default:
        break;
    }
}

} // namespace talvero
