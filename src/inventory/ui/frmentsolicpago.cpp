// frmEntSolicPago: the window "Entrada por compra en parcialidades" (menu SOLPAGOENT).
#include "inventory/ui/frmentsolicpago.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "mainwin/ui/administracion_ui.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace talvero {

using namespace exc;

// Puts the payment request's controls around the shared receipt layout and hands their events to
// the logic object. The base's construye() has to run first, because it makes the boxes, the grid
// and the botones_ row that the rest of the constructor uses; the logic is built over those
// controls, and the signals are connected last. AlCargar() then runs the logic's load and leaves
// the cursor in the folio box, where a receipt is chosen.
frmEntSolicPago::frmEntSolicPago(QWidget* parent) : VentanaEntradaBase(parent)
{
    setObjectName(QStringLiteral("frmEntSolicPago"));
    setWindowTitle(esp::kTitulo);
    setProperty("HelpContextID", 7995);
    construye(esp::kTitulo);
    BtnBarra1->hide();

    chkOrdenPagada = new QCheckBox(this);
    chkOrdenPagada->setObjectName(esp::chkOrdenPagada);
    chkOrdenPagada->setToolTip(QStringLiteral("Marcar con Solicitud de Pago"));
    txtFecha = new QLineEdit(this);
    txtFecha->setObjectName(esp::txtFecha);
    txtFecha->setMaxLength(10);
    txtFecha->setPlaceholderText(QStringLiteral("DD/MM/AAAA"));
    txtFecha->setFixedWidth(100);
    botones_->addWidget(chkOrdenPagada);
    botones_->addWidget(new QLabel(QStringLiteral("Fecha solicitud"), this));
    botones_->addWidget(txtFecha);
    botones_->addStretch();
    btnOTRO = Administracion::Boton(QStringLiteral("Otro"), "btnOTRO", QString(), this);
    btnGRABAR = Administracion::Boton(QStringLiteral("Grabar"), "btnGRABAR", QString(), this);
    btnCancelar = Administracion::Boton(QStringLiteral("Cancelar"), "btnCancelar", QString(), this);
    btnSALIR = Administracion::Boton(QStringLiteral("Salir"), "btnSALIR", QString(), this);
    for (chameleonButton* b : {btnOTRO, btnGRABAR, btnCancelar, btnSALIR}) {
        b->setMinimumWidth(100);
        botones_->addWidget(b);
    }

    logica_solpago_ = std::make_unique<EntSolicPago>(*this, rejilla(), *this);
    EntSolicPago& l = *logica_solpago_;
    // With false, the base leaves the header boxes as display only, so the folio's leave, the one
    // this window needs, is connected by hand below. The lambdas capture the object behind l, so
    // logica_solpago_ must not be replaced once they are connected.
    conecta(l, false);
    // Only the folio is typed: the rest of the receipt is shown as stored.
    for (int i = 1; i < kCajas; ++i)
        rtxtbox1[i]->setReadOnly(true);
    FG->setEditable(false);
    // The bool that could refuse the leave is ignored, so the folio box always lets the focus go;
    // alSalir() holds back focus moves made by SalirFolio() until the leave is over.
    connect(rtxtbox1[kFolio], &sText::Validar, this, [this, &l](int, bool&) { alSalir([&l] { l.SalirFolio(); }); });
    // clicked() comes from the user's action and not from setChecked(), so the logic can set the
    // box without calling itself again.
    connect(chkOrdenPagada, &QCheckBox::clicked, this, [&l] { l.chkOrdenPagada_Click(); });
    // pressed() arrives before the button changes its check state, so the logic runs while the
    // earlier freight option is still marked.
    for (QRadioButton* o : Option1)
        connect(o, &QRadioButton::pressed, this, [&l] { l.OpcionFlete_MouseDown(); });
    connect(btnGRABAR, &chameleonButton::Click, this, [&l] { l.btnGRABAR_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [&l] { l.btnCancelar_Click(); });
    connect(btnOTRO, &chameleonButton::Click, this, [&l] { l.btnOTRO_Click(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { Cierra(); });
    // The reference becomes the payment request's: it is typed.
    rtxtbox1[kReferencia]->setReadOnly(false);
    resize(sizeHint());
}

frmEntSolicPago::~frmEntSolicPago() = default;

bool frmEntSolicPago::AlCargar()
{
    FG->horizontalHeader()->setSectionResizeMode(cDesc, QHeaderView::Stretch);
    // The result is kept so that the folio box gets the focus whether or not the load succeeded.
    const bool cargada = logica_solpago_->Carga();
    rtxtbox1[kFolio]->setFocus(Qt::OtherFocusReason);
    return cargada;
}

} // namespace talvero
