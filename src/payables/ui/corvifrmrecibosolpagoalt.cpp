// CorvifrmReciboSolPagoAlt: the window "RECIBO OFICIAL" (menu mnuCapturaSolicPago).
#include "payables/ui/corvifrmrecibosolpagoalt.h"

#include "controls/ui/boton.h"
#include "controls/ui/btnbarra.h"
#include "controls/ui/eligeformato.h"
#include "controls/ui/stext.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/platform/vbkeys.h"
#include "core/ui/localizar.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/ui/segmentoscontables.h"
#include "inventory/ui/rejillafacturas.h"
#include "payables/ui/corvifrmclavedeautorizacion.h"
#include "payables/ui/recibo_controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

using namespace rof;

namespace {

// Lays out the official receipt window in code and puts it at the service of CapturaRecibo, which
// holds the rules. construye makes the controls, the constructor then creates the logic over them,
// and conecta sends their signals to it. In the other direction the logic reaches back through the
// VentanaRecibo overrides at the end, which address the three accounts by CampoCuenta. Each
// account starts with a single box, and CreaCajasCuenta extends it to one box per segment of the
// mask. The withholdings and invoices panels share the place of the budget lines and stay hidden
// until needed.
const ColumnaFacturaRejilla kColumnasFac[kColumnasFactura] = {
    {"Factura", 900}, {"Fecha", 1005},     {"Vencimiento", 1005}, {"% IVA", 705},    {"Ret. ISR", 735},
    {"Total", 1200},  {"Directorio", 855}, {"UUID", 4200},        {"XML", 495},      {"PDF", 495},
    {"XMLRuta", 0},   {"PDFRuta", 0},      {"Moneda", 0},         {"TipoCambio", 0}, {"RFC", 0},
    {"TotalCFDI", 0},
};

} // namespace

// The order of the steps matters: conecta dereferences logica_ and asks it at once which boxes are
// open, so the logic has to exist by then, and the logic in turn is given a window whose controls
// are already made.
CorvifrmReciboSolPagoAlt::CorvifrmReciboSolPagoAlt(QWidget* parent) : VentanaReciboOficialCon<VentanaRecibo>(parent)
{
    setObjectName(QStringLiteral("CorvifrmReciboSolPagoAlt"));
    setWindowTitle(CapturaRecibo::kTitulo);
    construye();
    logica_ = std::make_unique<CapturaRecibo>(*this, rejilla(), *this);
    conecta();
    rGenerales::InstalaTeclaComoTab(this);
    // Esc, F7, F8 and F9 in the header boxes reach the logic before Enter and Esc move between them.
    FijaLogica(*logica_, {vbKeyEscape, vbKeyF7, vbKeyF8, vbKeyF9});
    resize(sizeHint());
}

// Members go in reverse order of declaration, so logica_ is destroyed before the retenciones_ and
// facturas_ adapters that it can reach through this window. The Qt controls go last, deleted by
// the QWidget base as children of the window.
CorvifrmReciboSolPagoAlt::~CorvifrmReciboSolPagoAlt() = default;

// The pieces are added from top to bottom. The header and the budget lines must be built before
// the two panels, because colocaPanel hands fraPrincipal and fraControl on, and both are null
// until then.
void CorvifrmReciboSolPagoAlt::construye()
{
    auto* raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);
    raiz->setSpacing(5);

    // Folio and the marks of state and mode, then the header: they wait disabled while a panel of
    // withholdings or invoices shows.
    fraPrincipal = new QWidget(this);
    fraPrincipal->setObjectName(QStringLiteral("fraPrincipal"));
    auto* principal = new QVBoxLayout(fraPrincipal);
    principal->setContentsMargins(0, 0, 0, 0);
    principal->setSpacing(5);
    principal->addLayout(ControlesRecibo::FilaFolio(this, txtFolio, true));
    construyeEncabezado(principal);
    raiz->addWidget(fraPrincipal);
    construyeRenglones(raiz);
    construyeRetenciones(raiz);
    construyeFacturas(raiz);
    raiz->addWidget(BtnBarra1);
}

// The header: the receipt's boxes, its type, the three accounts, the exercise frame and the modes' code.
void CorvifrmReciboSolPagoAlt::construyeEncabezado(QVBoxLayout* raiz)
{
    txtDato = ControlesRecibo::CajasEncabezado(this, 10);
    // Hidden instead of left out: the boxes are addressed by index, so dropping these three would
    // move box 9 to 6 and break the d... constants that point past them.
    for (int i : {6, 7, 8})
        txtDato[i]->hide();
    for (int i : {dFecha, dPoliza, dTipoPol, dFechaEjercido})
        txtDato[i]->setMaximumWidth(100);
    txtDato[dReferencia]->setMaximumWidth(110);

    auto* enc = ControlesRecibo::RejillaEncabezado(this, txtDato, 3);
    cboTipo = new QComboBox(this);
    cboTipo->setObjectName(rof::cboTipo);
    // Items carry no data of their own, so the index of an item is its position in TiposRecibo().
    // Sorting or filtering the list here would break that match.
    for (const Recibos::TipoRecibo& t : Recibos::TiposRecibo())
        cboTipo->addItem(QString::fromUtf8(t.nombre));
    // Its T is Retenciones': every letter of "Tipo" is taken by the toolbar and the header.
    auto* etiquetaTipo = ControlesRecibo::Etiqueta(QStringLiteral("Tipo"), this);
    etiquetaTipo->setBuddy(cboTipo);
    enc->addWidget(etiquetaTipo, 3, 4);
    enc->addWidget(cboTipo, 3, 5);
    enc->setColumnStretch(3, 1);

    // The three account fields: one box per segment, made from the mask at load.
    auto filaCuenta = [&](int fila, const QString& texto, QList<QLineEdit*>& lista, const QString& nombreEtiqueta,
                          const QString& nombreTitulo) {
        auto* l = ControlesRecibo::Etiqueta(texto, this, nombreTitulo);
        enc->addWidget(l, fila, 0);
        auto* h = new QHBoxLayout;
        h->setSpacing(0);
        // Only the first segment box is made now. CreaCajasCuenta keeps it as the first of the
        // final list, so the label's buddy set below still leads to the start of the account once
        // the other boxes exist.
        auto* primera = new QLineEdit(this);
        primera->setMaximumWidth(50);
        l->setBuddy(primera);
        h->addWidget(primera);
        // The list must hold this box before the load, since CreaCajasCuenta calls first() on it,
        // which requires a list that is not empty.
        lista = {primera};
        auto* hh = new QHBoxLayout;
        hh->addLayout(h);
        hh->addSpacing(6);
        hh->addWidget(ControlesRecibo::Panel(this, nombreEtiqueta), 1);
        // Covers columns 1 to 3 and leaves 4 and 5 free; in row 6 the I.V.A. amount and its label
        // go there.
        enc->addLayout(hh, fila, 1, 1, 3);
    };
    filaCuenta(4, QStringLiteral("Cuenta Pro&v.:"), txtCtaProveedor, lblCuentaProveedor,
               QStringLiteral("lblTitCuentaProveedor"));
    filaCuenta(5, QStringLiteral("Por comprobar"), txtCtaGastosXComprobar, lblGastosXComprobar, lblTitGastosXComprobar);
    filaCuenta(6, QStringLiteral("Cuenta I.V.A.:"), txtCtaIVA, lblCuentaIVA, lblTitCtaIVA);
    txtImporteIVA = new QLineEdit(this);
    txtImporteIVA->setObjectName(rof::txtImporteIVA);
    txtImporteIVA->setAlignment(Qt::AlignRight);
    txtImporteIVA->setMaximumWidth(110);
    auto* lIva = ControlesRecibo::Etiqueta(QStringLiteral("Importe"), this, lblTitImporteIVA);
    lIva->setBuddy(txtImporteIVA);
    enc->addWidget(lIva, 6, 4);
    enc->addWidget(txtImporteIVA, 6, 5);

    // The exercise frame and the modes' access code, right of the accounts.
    auto* ejercicio =
        ControlesRecibo::MarcoEjercicio(this, chkEjercer, txtDato[dPoliza], txtDato[dTipoPol], txtDato[dFechaEjercido]);
    // Column 6, rows 0 to 5. The access code frame takes row 6 of the same column, so a new header
    // row means moving both.
    enc->addWidget(ejercicio, 0, 6, 6, 1);
    fraContrasena = ControlesRecibo::MarcoContrasena(this, txtContrasena, btnAceptarContra);
    enc->addWidget(fraContrasena, 6, 6);
    raiz->addLayout(enc);
}

// The budget lines with their panels, buttons and total.
void CorvifrmReciboSolPagoAlt::construyeRenglones(QVBoxLayout* raiz)
{
    fraControl = new QGroupBox(QStringLiteral("Control Presupuestal"), this);
    QGroupBox* control = fraControl;
    auto* cp = new QVBoxLayout(control);
    // FG is made by the base class; here it only changes parent, to live inside the group box and
    // be hidden, disabled or deleted with it.
    FG->setParent(control);
    FG->setFixedRows(1);
    FG->setMinimumHeight(170);
    cp->addWidget(FG, 1);
    auto* pie = new QHBoxLayout;
    pie->addWidget(ControlesRecibo::Panel(control, lblCuentaCentroCosto, 300), 1);
    // The line's goal and activity, with goals only.
    pie->addWidget(ControlesRecibo::Panel(control, rof::lblMeta, 160));
    pie->addWidget(ControlesRecibo::Panel(control, rof::lblActividad, 160));
    cmdRetenciones = CreaBoton<QPushButton>(QStringLiteral("Re&tenciones"), rof::cmdRetenciones, control);
    // In a dialog Qt lets an auto-default button answer Enter. In this window Enter moves between
    // boxes, so the buttons in the footers all turn that off.
    cmdRetenciones->setAutoDefault(false);
    pie->addWidget(cmdRetenciones);
    cmdFacturas = CreaBoton<QPushButton>(QStringLiteral("Fact&uras"), rof::cmdFacturas, control);
    cmdFacturas->setAutoDefault(false);
    pie->addWidget(cmdFacturas);
    btnIMPRIMIR = CreaBoton<QPushButton>(QStringLiteral("I&mprimir"), rof::btnIMPRIMIR, control);
    btnIMPRIMIR->setAutoDefault(false);
    pie->addWidget(btnIMPRIMIR);
    pie->addSpacing(20);
    pie->addWidget(ControlesRecibo::Etiqueta(QStringLiteral("Total"), control));
    lblTotal = ControlesRecibo::Panel(control, rof::lblTotal, 130, true);
    pie->addWidget(lblTotal);
    cp->addLayout(pie);
    raiz->addWidget(control, 1);
}

// The withholdings, shown for the types that carry them, and the invoices: each panel comes to the
// front in the place of the budget lines, and takes the window until its Aceptar.
void CorvifrmReciboSolPagoAlt::construyeRetenciones(QVBoxLayout* raiz)
{
    fraRetenciones = new QGroupBox(QStringLiteral("Retenciones"), this);
    fraRetenciones->setObjectName(rof::fraRetenciones);
    auto* fr = new QVBoxLayout(fraRetenciones);
    fgRetenciones = new FlexGrid(fraRetenciones);
    fgRetenciones->setObjectName(QStringLiteral("fgRetenciones"));
    fgRetenciones->setFixedRows(1);
    fgRetenciones->setEditable(true);
    fgRetenciones->setMinimumHeight(100);
    fr->addWidget(fgRetenciones);
    auto* pr = new QHBoxLayout;
    pr->addWidget(ControlesRecibo::Panel(fraRetenciones, lblCuentaRet, 300), 1);
    cmdAceptarRet = CreaBoton<QPushButton>(QStringLiteral("Ac&eptar"), QStringLiteral("cmdAceptarRet"), fraRetenciones);
    cmdAceptarRet->setAutoDefault(false);
    pr->addWidget(cmdAceptarRet);
    colocaPanel(raiz, fraRetenciones, fr, pr, QStringLiteral("Total retenciones"), lblTotalRet);
    // The logic never sees the FlexGrid itself, only this adapter, which Retenciones()
    // dereferences without a test. The window owns the adapter through its unique_ptr, while the
    // grid belongs to its Qt parent, fraRetenciones.
    retenciones_ = AdaptaRejilla(fgRetenciones);
}

// The invoices.
void CorvifrmReciboSolPagoAlt::construyeFacturas(QVBoxLayout* raiz)
{
    fraFacturas = new QGroupBox(QStringLiteral("Facturas:"), this);
    fraFacturas->setObjectName(rof::fraFacturas);
    auto* ff = new QVBoxLayout(fraFacturas);
    fgFacturas = new FlexGrid(fraFacturas);
    // kColumnasFac gives titles and widths by position, so its order has to agree with the column
    // indexes used elsewhere, such as fImporte below. The last six entries, from XMLRuta on, have
    // width 0.
    PreparaRejillaFacturas(fgFacturas, DiferenciasFacturas().col, kColumnasFac, {20, 10, 10, 3, 2, 12, 5});
    fgFacturas->setColAlignment(fImporte, flexAlignRightCenter);
    fgFacturas->setMinimumHeight(100);
    ff->addWidget(fgFacturas);
    auto* pf = new QHBoxLayout;
    pf->addWidget(ControlesRecibo::Panel(fraFacturas, lblNombreDirectorio, 300), 1);
    cmdXML = CreaBoton<QPushButton>(QStringLiteral("&XML"), QStringLiteral("cmdXML"), fraFacturas);
    cmdPDF = CreaBoton<QPushButton>(QStringLiteral("&PDF"), QStringLiteral("cmdPDF"), fraFacturas);
    cmdAceptarFac = CreaBoton<QPushButton>(QStringLiteral("Ac&eptar"), QStringLiteral("cmdAceptarFac"), fraFacturas);
    for (QPushButton* b : {cmdXML, cmdPDF, cmdAceptarFac}) {
        b->setAutoDefault(false);
        pf->addWidget(b);
    }
    colocaPanel(raiz, fraFacturas, ff, pf, QStringLiteral("Total"), lblTotalFac);
    facturas_ = AdaptaRejilla(fgFacturas);
}

// A panel's footer ends with its total; the panel waits hidden under the budget lines, whose place
// it takes when it shows.
void CorvifrmReciboSolPagoAlt::colocaPanel(QVBoxLayout* raiz, QGroupBox* panel, QVBoxLayout* cuerpo, QHBoxLayout* pie,
                                           const QString& rotuloTotal, const QString& total)
{
    pie->addWidget(ControlesRecibo::Etiqueta(rotuloTotal, panel));
    pie->addWidget(ControlesRecibo::Panel(panel, total, 110, true));
    cuerpo->addLayout(pie);
    // A layout gives no room to a hidden widget, so the budget lines keep the full height while
    // the panel waits.
    panel->hide();
    // Same stretch factor, 1, as fraControl, so the panel fills the space the budget lines had
    // when one replaces the other.
    raiz->addWidget(panel, 1);
    PanelSobre(panel, fraControl, fraPrincipal);
}

// Called once, after the logic exists. Most handlers only forward; the few with code of their own
// deal with the window itself, such as upper case, Tab stops and closing the withholdings.
void CorvifrmReciboSolPagoAlt::conecta()
{
    // The lambdas capture l by reference, which binds them to the object behind it and not to this
    // local name. They stay valid after conecta returns because logica_ is not replaced during the
    // window's life.
    CapturaRecibo& l = *logica_;
    ConectaComunes(
        *logica_, {dReferencia, dUnidad, dConcepto, dNombre, dFecha, dBeneficiario, dPoliza, dTipoPol, dFechaEjercido});
    // textEdited comes only from the user's typing, so the setText inside does not call this
    // handler again: typing "d" leaves "D" after a single pass.
    connect(txtDato[dTipoPol], &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) txtDato[dTipoPol]->setText(t.toUpper());
    });
    // textChanged, unlike textEdited, also fires when code fills a box, so the Tab stops are
    // worked out again both when the user types and when a receipt is written into the header.
    connect(txtFolio, &QLineEdit::textChanged, this, [this] { cajasEnTab(); });
    for (int i = dReferencia; i < dBeneficiario; ++i)
        connect(txtDato[i], &QLineEdit::textChanged, this, [this] { cajasEnTab(); });
    // Sets the first state by hand, as no text has changed yet to trigger it.
    cajasEnTab();
    // activated answers only a choice by the user; a type set from code does not run the
    // validation.
    connect(cboTipo, &QComboBox::activated, this, [&l](int) { l.cboTipo_Validar(); });
    connect(cmdRetenciones, &QPushButton::clicked, this, [&l] { l.cmdRetenciones_Click(); });
    // Closing the withholdings needs nothing from the logic, unlike the invoices, whose Aceptar
    // goes to cmdAceptarFac_Click. The panel hides first because the budget lines, which receive
    // the focus, stand behind it until then.
    connect(cmdAceptarRet, &QPushButton::clicked, this, [this] {
        fraRetenciones->hide();
        FocoARejilla();
    });
    connect(cmdFacturas, &QPushButton::clicked, this, [&l] { l.cmdFacturas_Click(); });
    connect(cmdAceptarFac, &QPushButton::clicked, this, [&l] { l.cmdAceptarFac_Click(); });
    connect(cmdXML, &QPushButton::clicked, this, [&l] { l.cmdXML_Click(); });
    connect(cmdPDF, &QPushButton::clicked, this, [&l] { l.cmdPDF_Click(); });
    connect(btnIMPRIMIR, &QPushButton::clicked, this, [&l] { l.btnIMPRIMIR_Click(); });
    connect(txtImporteIVA, &QLineEdit::editingFinished, this, [&l] { l.txtImporteIVA_Sale(); });
    // Lets only the characters of an amount into a cell being edited. Codes below 32 pass
    // untouched, so Backspace (8) still works; "7" (55) passes, and "a" (97) is turned into 0.
    connect(FG, &FlexGrid::KeyPressEdit, this, [](int, int, int& ascii) {
        if (ascii >= 32 && !(ascii >= '0' && ascii <= '9') && !QStringLiteral(".-$#,").contains(QChar(ascii)))
            ascii = 0;
    });
    // cancelar travels by reference through the signal, so the logic can refuse the move before
    // the current cell changes. This only works while the slot runs directly, not queued.
    connect(fgRetenciones, &FlexGrid::BeforeRowColChange, this, [&l](int r, int c, int nr, int nc, bool& cancelar) {
        l.RetencionesAntesDeCambiarCelda(r, c, nr, nc, cancelar);
    });
    connect(fgRetenciones, &FlexGrid::AfterRowColChange, this,
            [&l](int r, int c, int nr, int nc) { l.RetencionesDespuesDeCambiarCelda(r, c, nr, nc); });
    connect(fgRetenciones, &FlexGrid::AfterEdit, this, [&l](int r, int c) { l.RetencionesDespuesDeEditar(r, c); });
    connect(fgRetenciones, &FlexGrid::KeyDownEdit, this,
            [&l](int, int, int& tecla, int) { l.RetencionesTeclaEnEdicion(tecla); });
    // A key can reach the grid itself while a cell is being edited, so it is forwarded from here
    // as well as from KeyDownEdit. Outside an edit the logic is not told and the grid treats the
    // key as usual.
    connect(fgRetenciones, &FlexGrid::KeyDown, this, [this, &l](int& tecla, int) {
        if (fgRetenciones->editando()) l.RetencionesTeclaEnEdicion(tecla);
    });
    connect(fgRetenciones, &FlexGrid::BeforeDeleteRow, this,
            [&l](int r, bool& cancelar) { l.RetencionesBorraRenglon(r, cancelar); });
    // Rows the user deletes pass first through the BeforeDeleteRow handler above, where the logic
    // can cancel.
    fgRetenciones->setAllowUserDelete(true);
    connect(fgFacturas, &FlexGrid::AfterEdit, this, [&l](int r, int c) { l.FacturasDespuesDeEditar(r, c); });
    connect(fgFacturas, &FlexGrid::KeyDown, this, [&l](int& tecla, int) { l.FacturasTecla(tecla); });
    MuestraPistasFacturas(fgFacturas, DiferenciasFacturas().col);
}

// Needs logica_, which decides what is open. StrongFocus accepts both Tab and click, ClickFocus
// only the click. The loop takes in dBeneficiario, although its own text is not watched in
// conecta: whether it is open is asked again when an earlier box changes.
void CorvifrmReciboSolPagoAlt::cajasEnTab()
{
    for (int i = dReferencia; i <= dBeneficiario; ++i)
        txtDato[i]->setFocusPolicy(logica_->CajaAbierta(i) ? Qt::StrongFocus : Qt::ClickFocus);
    FG->setFocusPolicy(logica_->RejillaAbierta() ? Qt::StrongFocus : Qt::ClickFocus);
}

// A load that fails returns before the focus is touched. Only after a good one does the cursor go
// to the folio, where the capture begins.
bool CorvifrmReciboSolPagoAlt::AlCargar()
{
    if (!logica_->Carga()) return false;
    txtFolio->setFocus(Qt::OtherFocusReason);
    return true;
}

bool CorvifrmReciboSolPagoAlt::eventFilter(QObject* objeto, QEvent* evento)
{
    // logica_ is null until the constructor has finished construye, so an event that arrives
    // earlier goes straight to the base class.
    if (evento->type() == QEvent::FocusOut && logica_) {
        // Leaving the last segment box of an account names it.
        for (CampoCuenta campo : {CampoCuenta::Proveedor, CampoCuenta::XComprobar, CampoCuenta::IVA}) {
            // With four segments only box 3 triggers the lookup; leaving boxes 0 to 2 changes
            // nothing, as the code may still be incomplete. value() gives null for an index out of
            // range, so an empty list matches no object.
            if (objeto == cajas(campo).value(cajas(campo).size() - 1)) {
                const QString cuenta = Cuenta(campo);
                // An empty code clears the name without asking the logic, so no name stays beside
                // blank boxes.
                nombreCuenta(campo)->setText(cuenta.isEmpty() ? QString() : logica_->NombreDeCuenta(cuenta));
            }
        }
    }
    // The event is passed on in every case: naming the account is an addition and does not replace
    // what the base does on leaving a box.
    return VentanaReciboOficialCon::eventFilter(objeto, evento);
}

// ---- What the logic asks of the window ---------------------------------------------------------

QList<QLineEdit*>& CorvifrmReciboSolPagoAlt::cajas(CampoCuenta campo)
{
    // Anything that is neither Proveedor nor XComprobar falls to the I.V.A. boxes, so a new
    // CampoCuenta value needs its own branch here and in nombreCuenta.
    return campo == CampoCuenta::Proveedor    ? txtCtaProveedor
           : campo == CampoCuenta::XComprobar ? txtCtaGastosXComprobar
                                              : txtCtaIVA;
}

const QList<QLineEdit*>& CorvifrmReciboSolPagoAlt::cajas(CampoCuenta campo) const
{
    // Borrows the choice from the other overload to keep it in one place; the list goes back as
    // const, so callers cannot change it this way.
    return const_cast<CorvifrmReciboSolPagoAlt*>(this)->cajas(campo);
}

QLabel* CorvifrmReciboSolPagoAlt::nombreCuenta(CampoCuenta campo) const
{
    const QString& n = campo == CampoCuenta::Proveedor    ? lblCuentaProveedor
                       : campo == CampoCuenta::XComprobar ? lblGastosXComprobar
                                                          : lblCuentaIVA;
    // Finds the label by the object name given to it in construyeEncabezado. The callers use the
    // result without testing it, so the names in both places must stay equal and the control must
    // be a QLabel.
    return qobject_cast<QLabel*>(control(n));
}

// Turns the single box of each account into one per segment of the mask, then names, watches and
// links them in Tab order. The three accounts are visited in the same order as nombres, with n as
// the shared index.
void CorvifrmReciboSolPagoAlt::CreaCajasCuenta(const QString& mascara)
{
    const QString nombres[] = {QStringLiteral("txtCtaProveedor"), QStringLiteral("txtCtaGastosXComprobar"),
                               QStringLiteral("txtCtaIVA")};
    int n = 0;
    QWidget* anterior = txtDato[dBeneficiario];
    setTabOrder(txtDato[dBeneficiario], cboTipo);
    anterior = cboTipo;
    for (CampoCuenta campo : {CampoCuenta::Proveedor, CampoCuenta::XComprobar, CampoCuenta::IVA}) {
        QList<QLineEdit*>& lista = cajas(campo);
        // Starts from the box already in the layout, so the field keeps its place and its label;
        // the boxes for the remaining segments are added after it.
        QList<QLineEdit*> nuevas{lista.first()};
        int siguiente = 0;
        ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, nuevas, 0, siguiente);
        for (int i = 0; i < nuevas.size(); ++i) {
            // The name must tell the boxes apart, since FocoACuenta may hand it to FocoTrasSalida
            // in place of a pointer.
            nuevas.at(i)->setObjectName(ControlDeArreglo(nombres[n], i));
            // Without this filter the FocusOut of the last segment would not reach eventFilter and
            // the account would not get its name.
            nuevas.at(i)->installEventFilter(this);
            // Qt puts new controls at the end of the Tab chain, so each is linked to the one
            // before. With four segments the path is cboTipo, twelve boxes, txtImporteIVA and then
            // the budget lines.
            setTabOrder(anterior, nuevas.at(i));
            anterior = nuevas.at(i);
        }
        // lista is a reference to the member, so this assignment is what makes the new boxes known
        // to Cuenta, MuestraCuenta and the other account methods.
        lista = nuevas;
        ++n;
    }
    setTabOrder(anterior, txtImporteIVA);
    setTabOrder(txtImporteIVA, FG);
}

QString CorvifrmReciboSolPagoAlt::Cuenta(CampoCuenta campo) const
{
    return ModContabilidad::LeeCodigoDeControles(cajas(campo), ModContabilidad::tipoCuenta);
}

void CorvifrmReciboSolPagoAlt::MuestraCuenta(CampoCuenta campo, const QString& cuenta)
{
    ModContabilidad::MuestraCodigoEnControles(cuenta, cajas(campo), ModContabilidad::tipoCuenta);
    // Only an empty code touches the name. For any other, just the boxes are written here, and the
    // name is filled in by eventFilter when the last box is left.
    if (cuenta.isEmpty()) nombreCuenta(campo)->clear();
}

void CorvifrmReciboSolPagoAlt::HabilitaCuenta(CampoCuenta campo, bool habilitada)
{
    for (QLineEdit* c : cajas(campo))
        c->setEnabled(habilitada);
}

// Hides or shows the boxes together with the account's name. The title label at the left is a
// separate control and is left as it is.
void CorvifrmReciboSolPagoAlt::MuestraCajasCuenta(CampoCuenta campo, bool visibles)
{
    for (QLineEdit* c : cajas(campo))
        c->setVisible(visibles);
    nombreCuenta(campo)->setVisible(visibles);
}

void CorvifrmReciboSolPagoAlt::FocoACuenta(CampoCuenta campo)
{
    // value(0) gives null when there are no boxes, which the next line takes as nothing to do.
    QLineEdit* c = cajas(campo).value(0);
    if (!c) return;
    // While another control is being left a focus change is already under way, so the target is
    // handed over by name to take the focus afterwards instead of being set in the middle of it.
    if (saliendo())
        FocoTrasSalida(c->objectName());
    else
        c->setFocus(Qt::OtherFocusReason);
}

void CorvifrmReciboSolPagoAlt::FocoARetenciones()
{
    // isVisibleTo asks whether the grid would show along with the window, so it is false while its
    // panel is hidden, and the focus then stays where it was.
    if (fgRetenciones->isVisibleTo(this)) fgRetenciones->setFocus(Qt::OtherFocusReason);
}

void CorvifrmReciboSolPagoAlt::FocoAFacturas()
{
    if (fgFacturas->isVisibleTo(this)) fgFacturas->setFocus(Qt::OtherFocusReason);
}

QString CorvifrmReciboSolPagoAlt::Localiza(const LocalizarCampos& campos)
{
    return talvero::Localizar::Elige(this, campos);
}

void CorvifrmReciboSolPagoAlt::EligeFormato()
{
    EligeFormatoImpresion(this, QStringLiteral(".ROF"), QStringLiteral("Impresión de Recibos Oficiales"));
}

} // namespace talvero
