// CorvifrmReciboSolPago: the window "RECIBO OFICIAL" (menu mnuCapturaSolicPago).
#include "payables/ui/corvifrmrecibosolpago.h"

#include "controls/ui/btnbarra.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/platform/vbkeys.h"
#include "payables/ui/corvifrmclavedeautorizacion.h"
#include "payables/ui/recibo_controles.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using namespace rsp;

// The order matters: construye creates the controls that the later steps use, and conecta
// dereferences logica_, so the logic must exist by then. The size is taken last, when the layout
// is complete and sizeHint can measure it.
CorvifrmReciboSolPago::CorvifrmReciboSolPago(QWidget* parent) : VentanaReciboOficialCon<VentanaReciboCaminos>(parent)
{
    setObjectName(QStringLiteral("CorvifrmReciboSolPago"));
    setWindowTitle(CapturaReciboCaminos::kTitulo);
    construye();
    logica_ = std::make_unique<CapturaReciboCaminos>(*this, rejilla(), *this);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    // Esc, F8 and F9 in the header boxes reach the logic before Enter and Esc move between them.
    FijaLogica(*logica_, {vbKeyEscape, vbKeyF8, vbKeyF9});
    resize(sizeHint());
}

CorvifrmReciboSolPago::~CorvifrmReciboSolPago() = default;

// Lays out the window from top to bottom. FG and BtnBarra1 are used here without being created, so
// they must already exist when this runs.
void CorvifrmReciboSolPago::construye()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(5);

    auto* titulo = new QLabel(QStringLiteral("RECIBO OFICIAL - Solicitud de Pago"), this);
    titulo->setObjectName(QStringLiteral("Encabezado1"));
    titulo->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 13pt; }"));
    raiz->addWidget(titulo);

    // ---- Folio and the marks of state and mode ----
    raiz->addLayout(ControlesRecibo::FilaFolio(this, txtFolio, false));

    // ---- Header ----
    txtDato = ControlesRecibo::CajasEncabezado(this, 9);
    // The pattern has to match the whole text, so the box holds one letter at most. Lower case is
    // let in because conecta turns it into a capital.
    txtDato[dTipoPol]->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]")), txtDato[dTipoPol]));
    for (int i : {dCuenta1, dCuenta2, dCuenta3}) {
        // Digits and spaces only, and an empty box is valid too. Validators act on typing; text
        // set from code is not filtered by them.
        txtDato[i]->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]*")), txtDato[i]));
        txtDato[i]->setMaximumWidth(60);
    }
    for (int i : {dFecha, dPoliza, dFechaEjercido})
        txtDato[i]->setMaximumWidth(100);
    txtDato[dTipoPol]->setMaximumWidth(30);
    txtDato[dReferencia]->setMaximumWidth(110);

    auto* enc = ControlesRecibo::RejillaEncabezado(this, txtDato, 5);
    enc->setColumnStretch(3, 1);

    // The exercise frame and the modes' access code, right of the header.
    auto* ejercicio =
        ControlesRecibo::MarcoEjercicio(this, chkEjercer, txtDato[dPoliza], txtDato[dTipoPol], txtDato[dFechaEjercido]);
    // The frame covers rows 0 to 3 of column 6, which leaves row 4 of that column for the access
    // code below it.
    enc->addWidget(ejercicio, 0, 6, 4, 1);
    fraContrasena = ControlesRecibo::MarcoContrasena(this, txtContrasena, btnAceptarContra);
    enc->addWidget(fraContrasena, 4, 6);
    raiz->addLayout(enc);

    // ---- Account and budget lines ----
    auto* control = new QGroupBox(QStringLiteral("Control Presupuestal"), this);
    auto* cp = new QVBoxLayout(control);
    auto* cuenta = new QHBoxLayout;
    auto* lc = ControlesRecibo::Etiqueta(QStringLiteral("C&uenta:"), control);
    // The buddy makes Alt+U jump to the first of the three account boxes.
    lc->setBuddy(txtDato[dCuenta1]);
    cuenta->addWidget(lc);
    for (int i : {dCuenta1, dCuenta2, dCuenta3}) {
        // The boxes were created as children of the window; they move into the group box so that
        // they are placed and clipped within it.
        txtDato[i]->setParent(control);
        cuenta->addWidget(txtDato[i]);
    }
    cuenta->addSpacing(6);
    cuenta->addWidget(ControlesRecibo::Panel(control, lblCuenta, 300), 1);
    cp->addLayout(cuenta);
    FG->setParent(control);
    // The single fixed row stays in view as the heading while the lines scroll.
    FG->setFixedRows(1);
    FG->setMinimumHeight(200);
    // The stretch here and the one given to the group box below send spare window height to the
    // grid instead of the rows around it.
    cp->addWidget(FG, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(ControlesRecibo::Panel(control, lblCCosto, 300), 1);
    pie->addSpacing(20);
    pie->addWidget(ControlesRecibo::Etiqueta(QStringLiteral("Total"), control));
    pie->addWidget(ControlesRecibo::Panel(control, lblTotal, 130, true));
    cp->addLayout(pie);
    raiz->addWidget(control, 1);
    raiz->addWidget(BtnBarra1);

    // On screen order: the header, the exercise frame, the account, the grid.
    QWidget* orden[] = {txtFolio,
                        txtDato[dReferencia],
                        txtDato[dUnidad],
                        txtDato[dConcepto],
                        txtDato[dNombre],
                        txtDato[dFecha],
                        txtDato[dBeneficiario],
                        chkEjercer,
                        txtDato[dPoliza],
                        txtDato[dTipoPol],
                        txtDato[dFechaEjercido],
                        txtDato[dCuenta1],
                        txtDato[dCuenta2],
                        txtDato[dCuenta3],
                        FG};
    // Each call links a control to the one before it, so the calls must follow the array's order;
    // starting at 1 gives the first pair, folio then reference. A control added to the window
    // needs its place in the array to be reached in sequence.
    for (size_t i = 1; i < std::size(orden); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

// Needs logica_ to be set already, and the boxes and grid to be built.
void CorvifrmReciboSolPago::conecta()
{
    ConectaComunes(*logica_, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    for (sText* c : txtDato) {
        // Every letter typed into a header box is a capital.
        connect(c, &QLineEdit::textEdited, this, [c](const QString& t) {
            // setText sends the cursor to the end, so its position is saved and restored: typing
            // "a" before "BC" gives "ABC" with the cursor still after the A. setText does not emit
            // textEdited, so the slot does not call itself again, and text already in capitals is
            // left alone.
            if (t != t.toUpper()) {
                const int pos = c->cursorPosition();
                c->setText(t.toUpper());
                c->setCursorPosition(pos);
            }
        });
    }
    // Filters what is typed into a grid cell. The key arrives by reference, and setting it to 0
    // discards it: with "12.5" in the cell a 7 passes, while a second period or a letter becomes
    // 0.
    connect(FG, &FlexGrid::KeyPressEdit, this, [this](int, int, int& ascii) {
        // Codes below 32 are control keys such as Backspace (8) and must get through, or the cell
        // could not be corrected.
        if (ascii < 32) return;
        const bool segundoPunto = ascii == '.' && FG->EditText().contains(u'.');
        if (segundoPunto || (!(ascii >= '0' && ascii <= '9') && !QStringLiteral(".-$#").contains(QChar(ascii))))
            ascii = 0;
    });
}

// The focus is set after the logic has loaded, so the user starts at the folio whatever the
// loading did with it.
bool CorvifrmReciboSolPago::AlCargar()
{
    logica_->Carga();
    txtFolio->setFocus(Qt::OtherFocusReason);
    return true;
}

// Limits a header box by its index in txtDato. An index outside the list is ignored, and so is a
// length of 0 or less, which would otherwise leave a box that accepts no text. A limit shorter
// than the text already in the box cuts that text.
void CorvifrmReciboSolPago::LargoCaja(int caja, int largo)
{
    if (caja >= 0 && caja < txtDato.size() && largo > 0) txtDato[caja]->setMaxLength(largo);
}

} // namespace talvero
