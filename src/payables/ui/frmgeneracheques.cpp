// frmGeneraCheques: the window "Generación de cheques" (menu GENCHEQUES).
#include "payables/ui/frmgeneracheques.h"

#include "payables/ui/rejillapagos.h"

#include "core/ui/localizar.h"
#include "core/ui/menumodulo_ui.h"
#include "requests/renglones_captura.h"

#include "accounting/numerospoliza.h"
#include "accounting/polizas.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/etiquetanombre.h"
#include "controls/ui/stext.h"
#include "core/contabilidad/contabilidad_enlace.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/contabilidad/contabilidad_segmentos.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/globales_comandos.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/segmentoscontables.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace talvero {

namespace {

using PagosRevision::FilaPago;

} // namespace

// Hands out a reference to one of three function-local statics, so a window can keep it in d_ for
// its whole life without owning a copy. Each table is filled by position, in the member order of
// DiferenciasVentanaPago. The five flags in a row are numeroBanco, marcaNuevo, rango, vence and
// dias; adding or moving a bool there shifts the meaning of the values after it, and the compiler
// does not complain.
const DiferenciasVentanaPago& DiferenciasVentanaDe(PagosGeneracion::ClasePago clase)
{
    using PagosGeneracion::ClasePago;
    using PagosRevision::MiembroRevision;
    static const DiferenciasVentanaPago cheques{ClasePago::Cheque,
                                                "frmGeneraCheques",
                                                QStringLiteral("Generación de cheques"),
                                                QStringLiteral("E"),
                                                QStringLiteral("EGRESOS"),
                                                QStringLiteral("&Proveedor"),
                                                true,
                                                true,
                                                true,
                                                false,
                                                false,
                                                MiembroRevision::GeneraCheques,
                                                QStringLiteral("Folio del cheque")};
    // Here numeroBanco and dias are the only flags set: there is a cheque number and a payee, but
    // two grids of days in place of the documents' grid, and neither lblNuevo nor btnRango gets
    // created.
    static const DiferenciasVentanaPago reposicion{ClasePago::Reposicion,
                                                   "frmCajaPagadoraReposicion",
                                                   QStringLiteral("Reposición de Caja Pagadora"),
                                                   QStringLiteral("E"),
                                                   QStringLiteral("EGRESOS"),
                                                   QStringLiteral("Caja &pagadora"),
                                                   true,
                                                   false,
                                                   false,
                                                   false,
                                                   true,
                                                   MiembroRevision::GeneraCheques,
                                                   QStringLiteral("Folio de la reposición")};
    // The empty caption for the second account leaves txtCtaProveedor an empty list, and
    // numeroBanco = false leaves txtCheque, both check boxes and txtBeneficiario null. The rest of
    // the class tests those lists and pointers before it uses them.
    static const DiferenciasVentanaPago cadena{ClasePago::Cadena,
                                               "frmCadenasProductivasPagar",
                                               QStringLiteral("Pago de Cadenas Productivas"),
                                               QStringLiteral("D"),
                                               QStringLiteral("DIARIO"),
                                               QString(),
                                               false,
                                               false,
                                               false,
                                               true,
                                               false,
                                               MiembroRevision::CadenasPagar,
                                               QStringLiteral("Folio del pago")};
    switch (clase) {
    case ClasePago::Reposicion:
        return reposicion;
    case ClasePago::Cadena:
        return cadena;
    // Leaves the switch for the return below it, so a value outside the three cases would also get
    // the cheque table.
    case ClasePago::Cheque:
        break;
    }
    return cheques;
}

// The order of the steps matters: construye creates the widgets and the first box of each account,
// conecta needs those widgets, and the remaining segment boxes come from the accounting mask after
// that. The virtual methods reached from here, vaciaRejillas and habilitaRejillas, run in their
// base version because the derived part does not exist yet; a derived window must do its own grid
// setup in its own constructor.
VentanaGeneraPago::VentanaGeneraPago(PagosGeneracion::ClasePago clase, QWidget* parent)
    : QWidget(parent), d_(DiferenciasVentanaDe(clase))
{
    setObjectName(QString::fromLatin1(d_.objeto));
    setWindowTitle(d_.titulo);
    construye();
    conecta();
    rGenerales::InstalaTeclaComoTab(this);

    // Form_Load: one box per level of the accounts, the next free folio, a new payment.
    ModContabilidad::AbreConexionContable();
    // Without an open accounting connection each account keeps the single box that construye made,
    // and the window still goes on to fill itself in.
    if (gCnnContable.isOpen()) {
        const QString mascara = ModContabilidad::MascaraContable(ModContabilidad::tipoCuenta);
        if (mascara.trimmed().isEmpty()) {
            MsgBox(QStringLiteral("No hay conexion a contabilidad o la estructura de la Cuenta es Incorreta"),
                   vbCritical, d_.titulo);
        } else {
            int siguiente = 0;
            ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, txtCtaBanco, 20,
                                                    siguiente);
            // The list already holds its first box if the window has a second account, so isEmpty
            // tells whether there is one at all.
            if (!txtCtaProveedor.isEmpty())
                ModContabilidad::CreaControlesSegmentos(ModContabilidad::segmentosEnLinea, mascara, txtCtaProveedor,
                                                        siguiente + 4, siguiente);
        }
    }
    ModContabilidad::CierraConexionContable();
    // conectaCuenta walks the list as it stands, so it has to run after the segment boxes are
    // created; a box added later would have neither its entry check nor the F3 lookup. The tab
    // order depends on the complete lists in the same way.
    conectaCuenta(txtCtaBanco, lblCuentaBanco, true);
    if (!txtCtaProveedor.isEmpty()) conectaCuenta(txtCtaProveedor, lblCuentaProveedor, false);
    ordenDeTabulacion();

    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    // Also ends the filling state that llenando_ has had since construction. Until then changes
    // made to the boxes by the program do not run the handlers meant for the clerk.
    LimpiarCampos();
    HabilitarControles(true);
    if (lblNuevo) lblNuevo->show();
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    resize(sizeHint());
}

VentanaGeneraPago::~VentanaGeneraPago() = default;

frmGeneraCheques::frmGeneraCheques(QWidget* parent) : VentanaGeneraPago(PagosGeneracion::ClasePago::Cheque, parent)
{
    // btnRango exists because the cheque table sets rango. The connection is made here and not in
    // conecta because the handler belongs to this class.
    connect(btnRango, &chameleonButton::Click, this, &frmGeneraCheques::btnRango_Click);
}

// The tab order is the order on screen: the header row by row, the accounts box by box, the grids.
void VentanaGeneraPago::ordenDeTabulacion()
{
    // Only widgets this window really has may enter the list: the optional ones are tested for
    // null or guarded by their flag, and an empty account list adds nothing.
    QList<QWidget*> orden{txtFolio, txtFecha};
    if (txtFechaVen) orden << txtFechaVen;
    orden << txtTipo << txtNumero << txtUsuario;
    for (QLineEdit* c : txtCtaBanco)
        orden << c;
    if (d_.numeroBanco) orden << txtCheque << chkTransferencia << chkParaAbono;
    for (QLineEdit* c : txtCtaProveedor)
        orden << c;
    if (txtBeneficiario) orden << txtBeneficiario;
    orden << txtConcepto << fg;
    if (fgPagados) orden << fgPagados;
    // Links neighbours pairwise from the front, so each call continues the chain left by the one
    // before: for a, b, c it sets a to b, then b to c.
    for (int i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
}

// Builds the layout from the flags in d_ and leaves every widget the window does not use null. A
// new optional widget needs the same null test wherever it is touched, as in HabilitarControles
// and ordenDeTabulacion.
void VentanaGeneraPago::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);
    auto etiqueta = [this](const QString& texto, QWidget* socio) { return EtiquetaDe(texto, socio, this); };
    // One account in segment boxes: its first box (the load adds the others) and its name.
    auto cuenta = [&](const char* caja, QList<QLineEdit*>& cajas, QLabel*& nombre, const char* nombreObjeto) {
        auto* primera = new QLineEdit(this);
        primera->setObjectName(QString::fromLatin1(caja));
        // The list and the name label are references to members, so this lambda fills txtCtaBanco
        // or txtCtaProveedor directly. The list has to hold this box before the captions are made,
        // since they attach to its first element.
        cajas = {primera};
        nombre = PiezasPago::Panel(this, nombreObjeto, 220);
        auto* fila = new QHBoxLayout;
        fila->setSpacing(0);
        fila->addWidget(primera);
        fila->addSpacing(6);
        fila->addWidget(nombre, 1);
        return fila;
    };

    txtFolio = PiezasPago::Caja(this, "txtFolio", 9, d_.pistaFolio, 1);
    if (d_.marcaNuevo) lblNuevo = PiezasPago::Marca(QStringLiteral("* * N U E V O * *"), this, "lblNuevo");
    lblCancelado = PiezasPago::Marca(QStringLiteral("* * CANCELADO * *"), this, "lblCancelado");
    txtFecha = PiezasPago::Caja(this, "txtFecha", 10, QStringLiteral("Fecha del cheque (DD/MM/AAAA)"));
    if (d_.vence)
        txtFechaVen = PiezasPago::Caja(this, "txtFechaVen", 10, QStringLiteral("Fecha de vencimiento (DD/MM/AAAA)"));
    txtTipo = PiezasPago::Caja(this, "txtTipo", 1, QStringLiteral("Tipo de póliza"));
    sText::EnMayusculas(txtTipo);
    lblTipo = PiezasPago::Panel(this, "lblTipo", 110);
    txtNumero = PiezasPago::Caja(this, "txtNumero", 9, QStringLiteral("Número de póliza"), 1);
    txtUsuario = PiezasPago::Caja(this, "txtUsuario", 9, QStringLiteral("Número de usuario en Brelith"), 1);

    // Row counter of the header grid. The last item placed in a row uses fila++, so optional rows
    // close up without gaps. With a cheque number the bank is on row 2, the payee-account mark on
    // 3, the second account on 4, the payee on 5 and the concept on 6; for a chain payment the
    // bank is on 2 and the concept on 3.
    int fila = 0;
    cabeza->addWidget(etiqueta(QStringLiteral("&Folio"), txtFolio), fila, 0);
    cabeza->addWidget(txtFolio, fila, 1);
    auto* marcas = new QHBoxLayout;
    if (lblNuevo) marcas->addWidget(lblNuevo);
    marcas->addWidget(lblCancelado);
    marcas->addStretch();
    cabeza->addLayout(marcas, fila++, 2, 1, 6);
    auto* datos = new QHBoxLayout;
    // Each box after the date follows its caption, a little apart from the one before.
    const auto junto = [&](const QString& texto, QWidget* caja) {
        datos->addSpacing(12);
        datos->addWidget(etiqueta(texto, caja));
        datos->addWidget(caja);
    };
    datos->addWidget(txtFecha);
    if (txtFechaVen) junto(QStringLiteral("Fecha &Ven."), txtFechaVen);
    junto(QStringLiteral("&Tipo"), txtTipo);
    datos->addWidget(lblTipo, 1);
    junto(QStringLiteral("No. póli&za"), txtNumero);
    junto(QStringLiteral("&Usuario"), txtUsuario);
    cabeza->addWidget(etiqueta(QStringLiteral("F&echa"), txtFecha), fila, 0);
    cabeza->addLayout(datos, fila++, 1, 1, 7);

    QHBoxLayout* filaBanco = cuenta("txtCtaBanco(0)", txtCtaBanco, lblCuentaBanco, "lblCuentaBanco");
    cabeza->addWidget(etiqueta(QStringLiteral("&Banco"), txtCtaBanco.first()), fila, 0);
    if (d_.numeroBanco) {
        txtCheque = PiezasPago::Caja(this, "txtCheque", 9, QStringLiteral("Número de cheque o transferencia"), 1);
        chkTransferencia = new QCheckBox(QStringLiteral("Transfe&rencia"), this);
        chkTransferencia->setObjectName(QStringLiteral("chkTransferencia"));
        chkParaAbono = new QCheckBox(QStringLiteral("Para abono en cuenta del beneficiario"), this);
        chkParaAbono->setObjectName(QStringLiteral("chkParaAbono"));
        cabeza->addLayout(filaBanco, fila, 1, 1, 3);
        cabeza->addWidget(etiqueta(QStringLiteral("C&heque"), txtCheque), fila, 4);
        cabeza->addWidget(txtCheque, fila, 5);
        cabeza->addWidget(chkTransferencia, fila++, 6, 1, 2);
        cabeza->addWidget(chkParaAbono, fila++, 1, 1, 5);
    } else {
        cabeza->addLayout(filaBanco, fila++, 1, 1, 7);
    }

    if (!d_.segunda.isEmpty()) {
        QHBoxLayout* filaSegunda =
            cuenta("txtCtaProveedor(0)", txtCtaProveedor, lblCuentaProveedor, "lblCuentaProveedor");
        cabeza->addWidget(etiqueta(d_.segunda, txtCtaProveedor.first()), fila, 0);
        cabeza->addLayout(filaSegunda, fila++, 1, 1, 7);
    }
    if (d_.numeroBanco) {
        txtBeneficiario = PiezasPago::Caja(this, "txtBeneficiario", 300, QStringLiteral("Beneficiario del cheque"));
        cabeza->addWidget(etiqueta(QStringLiteral("Be&neficiario"), txtBeneficiario), fila, 0);
        cabeza->addWidget(txtBeneficiario, fila++, 1, 1, 7);
    }
    txtConcepto = PiezasPago::Caja(this, "txtConcepto", 1000, QStringLiteral("Concepto del pago"));
    cabeza->addWidget(etiqueta(QStringLiteral("C&oncepto"), txtConcepto), fila, 0);
    cabeza->addWidget(txtConcepto, fila++, 1, 1, 7);
    cabeza->setColumnStretch(3, 1);
    // Optional boxes are listed too and may be null here; the test in the loop body skips them.
    for (auto [caja, ancho] : {std::pair<QWidget*, int>{txtFolio, 90},
                               {txtFecha, 90},
                               {txtFechaVen, 90},
                               {txtTipo, 28},
                               {txtNumero, 80},
                               {txtUsuario, 60},
                               {txtCheque, 100}})
        if (caja) caja->setFixedWidth(ancho);

    // Either branch creates fg, which is why the other methods use it without a null test;
    // fgPagados exists only in the first branch.
    if (d_.dias) {
        // Pending days on the left, the days of this replenishment on the right.
        fg = rejillaDias("fg");
        fgPagados = rejillaDias("fgPagados");
        auto* rejillas = new QGridLayout;
        rejillas->addWidget(etiqueta(QStringLiteral("&Días por reponer:"), fg), 0, 0);
        rejillas->addWidget(etiqueta(QStringLiteral("Días de &la reposición:"), fgPagados), 0, 1);
        rejillas->addWidget(fg, 1, 0);
        rejillas->addWidget(fgPagados, 1, 1);
        raiz->addLayout(rejillas, 1);
    } else {
        construyeRejillaDocumentos(raiz);
    }

    // Each entry carries the address of the member pointer for its button, and Pie fills them in.
    // conecta therefore has to run after this, and btnRango stays null unless the table asks for
    // it.
    QList<PiezasPago::BotonPie> botones{{&btnNuevo, QStringLiteral("&Nuevo"), "btnNuevo"},
                                        {&btnGenerar, QStringLiteral("&Generar"), "btnGenerar"}};
    if (d_.rango) botones.append({&btnRango, QStringLiteral("&Rango"), "btnRango"});
    botones.append({&btnCancelar, QStringLiteral("&Cancelar"), "btnCancelar"});
    botones.append({&btnSalir, QStringLiteral("&Salir"), "btnSalir"});
    lblTotal = PiezasPago::Pie(this, raiz, botones);
}

// Creates only the bare grid. Its behaviour is attached later by conectaRejillaDocumentos, because
// that needs lblTotal, which construye gets from the button row after this call.
void VentanaGeneraPago::construyeRejillaDocumentos(QVBoxLayout* raiz)
{
    fg = new FlexGrid(this);
    fg->setObjectName(QStringLiteral("fg"));
    raiz->addWidget(fg, 1);
}

// The documents' grid answers through the payment grids' one piece; the cheque's delete question
// names the year with "Año: ", the chain payment's whenever the row has one.
void VentanaGeneraPago::conectaRejillaDocumentos()
{
    RejillaPagos::Opciones opciones;
    opciones.miembro = d_.miembro;
    opciones.titulo = d_.titulo;
    if (d_.clase == PagosGeneracion::ClasePago::Cheque) opciones.prefijoAnio = QStringLiteral("Año: ");
    // Passed as a function and not as a value: when this runs the second account has only its
    // first box and no text, whereas the function reads all its boxes at the moment it is called.
    if (!txtCtaProveedor.isEmpty()) opciones.cuentaProveedor = [this] { return cuentaDe(txtCtaProveedor); };
    // The grid's helper gets the address of the flag, not its value, so it sees each fill begin
    // and end in LimpiarCampos and muestraPago.
    opciones.llenando = &llenando_;
    rejilla_ = new RejillaPagos(fg, lblTotal, opciones, this);
    rejilla_->Configura(7400);
}

// Builds a read-only grid with one header row; the kFilasMinimas rows include that header, so 22
// rows give 21 for days.
FlexGrid* VentanaGeneraPago::rejillaDias(const char* nombre)
{
    auto* g = new FlexGrid(this);
    g->setObjectName(QString::fromLatin1(nombre));
    g->setFixedRows(1);
    g->setCols(2);
    g->setRows(kFilasMinimas);
    g->setEditable(false);
    g->setTextMatrix(0, 0, QStringLiteral("Fecha"));
    g->setTextMatrix(0, 1, QStringLiteral("Importe"));
    g->setColWidth(0, 2400);
    g->setColWidth(1, 3600);
    g->setColAlignment(1, flexAlignRightCenter);
    return g;
}

void VentanaGeneraPago::conecta()
{
    connect(txtFolio, &sText::Validar, this, [this](int, bool&) { txtFolio_Salir(); });
    // Loading a payment or clearing the window also changes this box. The llenando_ test keeps
    // those changes from proposing a next entry number as if the clerk had typed the type.
    connect(txtTipo, &QLineEdit::textChanged, this, [this] {
        if (!llenando_) txtTipo_Modificado();
    });
    // Uses clicked and not toggled: setChecked does not emit clicked. muestraPago sets this mark
    // after writing the stored cheque number, and a toggled signal would replace that number with
    // a new proposal.
    if (chkTransferencia)
        connect(chkTransferencia, &QCheckBox::clicked, this, [this](bool marcado) { proponeCheque(marcado); });
    connect(btnNuevo, &chameleonButton::Click, this, &VentanaGeneraPago::btnNuevo_Click);
    connect(btnGenerar, &chameleonButton::Click, this, &VentanaGeneraPago::btnGenerar_Click);
    connect(btnCancelar, &chameleonButton::Click, this, &VentanaGeneraPago::btnCancelar_Click);
    connect(btnSalir, &chameleonButton::Click, this, &VentanaGeneraPago::cierraVentana);
    // In a window with days rejilla_ stays null, so such a class has to override muestraRenglones
    // and renglonesPago, whose base versions use it without a test.
    if (!d_.dias) conectaRejillaDocumentos();
}

void VentanaGeneraPago::cierraVentana()
{
    PiezasPago::Cierra(this);
}

// The lambdas keep a reference to cajas after this call returns, so the argument must be one of
// the member lists and not a temporary or local one.
void VentanaGeneraPago::conectaCuenta(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco)
{
    for (int i = 0; i < cajas.size(); ++i) {
        QLineEdit* caja = cajas[i];
        // Enter, or leaving the box however the focus goes, accepts its entry once.
        auto acepta = [this, caja, &cajas, nombre, banco, i] {
            // isModified is true only after an edit by the user or an explicit setModified(true);
            // setText clears it. Boxes filled by the program, or already accepted, are therefore
            // passed over.
            if (!caja->isModified() || llenando_) return;
            // Cleared before the check, because revisaSegmento may move the focus; that raises
            // FocusOut for this box, and the same entry would be checked a second time.
            caja->setModified(false);
            revisaSegmento(cajas, nombre, banco, i);
        };
        connect(caja, &QLineEdit::editingFinished, this, acepta);
        // Kept by box so that eventFilter can run the same step on FocusOut and LocalizaCuenta can
        // run it after typing a key for the clerk.
        aceptaCaja_.insert(caja, acepta);
        caja->installEventFilter(this);
    }
}

// Checks the entry in box i against the other segments of the account, writes back any segment the
// check changed, and then derives what hangs on the account: its name and, in windows with a
// cheque number, the number proposed or the payee.
void VentanaGeneraPago::revisaSegmento(QList<QLineEdit*>& cajas, QLabel* nombre, bool banco, int i)
{
    QStringList segmentos;
    for (QLineEdit* c : cajas)
        segmentos << c->text();
    const ModContabilidad::RevisionSegmento r = ModContabilidad::RevisaSegmentoCuenta(segmentos, i);
    // Only boxes whose text differs are rewritten, since setText moves the cursor and clears the
    // modified mark even if the text is the same. Signals are blocked so that the rewriting does
    // not look like an entry.
    for (int j = 0; j < cajas.size(); ++j) {
        const QSignalBlocker bloqueo(cajas[j]);
        if (cajas[j]->text() != segmentos.value(j)) cajas[j]->setText(segmentos.value(j));
    }
    if (r.foco >= 0) MenuModulo::PonFoco(cajas[r.foco], true);
    if (!r.valida) {
        // After a refusal the name shown is kept, except when the first segment is empty and the
        // focus returns to it: then no account is left for the name to describe.
        if (r.foco == 0 && segmentos.value(0).isEmpty()) nombre->clear();
        return;
    }
    const QString codigo = cuentaDe(cajas);
    nombre->setText(banco ? r.nombre : ModContabilidad::NombreLargoCuenta(codigo));
    // An account that still has levels below it is accepted as an entry in progress, but gives no
    // cheque number and no payee; those boxes are emptied until the last level is reached.
    const bool ultimo = ModContabilidad::EsUltimoNivel(codigo, ModContabilidad::tipoCuenta);
    if (!d_.numeroBanco) return; // no cheque number, no payee
    if (banco) {
        // The cheque counter, whatever the transfer box shows.
        chequePropuesto_ = ultimo ? ModContabilidad::FolioBanco(codigo, false) : 0;
        txtCheque->setText(ultimo ? QString::number(chequePropuesto_) : QString());
    } else {
        // Accepting a segment of the second account replaces whatever was in the payee box,
        // including text the clerk typed there by hand.
        txtBeneficiario->setText(ultimo ? nombre->text().toUpper() : QString());
    }
}

QString VentanaGeneraPago::cuentaDe(const QList<QLineEdit*>& cajas) const
{
    return ModContabilidad::LeeCodigoDeControles(cajas, ModContabilidad::tipoCuenta).trimmed();
}

// Proposes the next number from the bank's cheque counter or its transfer counter. With no bank
// account entered it leaves both the box and chequePropuesto_ as they were. The proposal is
// remembered apart from the box, because the clerk may overwrite the box and btnGenerar_Click
// sends both values.
void VentanaGeneraPago::proponeCheque(bool transferencia)
{
    if (!txtCheque) return;
    const QString cuenta = cuentaDe(txtCtaBanco);
    if (cuenta.isEmpty()) return;
    chequePropuesto_ = ModContabilidad::FolioBanco(cuenta, transferencia);
    txtCheque->setText(QString::number(chequePropuesto_));
}

// Callers add one to get the folio for a new payment: a result of 41 puts 42 in the folio box.
qint32 VentanaGeneraPago::BuscaUltimo()
{
    return PagosGeneracion::UltimoFolio(d_.clase);
}

// Resets the window for a new payment but deliberately leaves txtFolio, the bank account and the
// transfer mark alone: the folio belongs to the caller, and the next payment starts from the same
// bank. It ends with llenando_ false whatever it was before, so a caller in the middle of its own
// fill would lose that protection.
void VentanaGeneraPago::LimpiarCampos()
{
    llenando_ = true;
    txtFecha->setText(PiezasPago::Hoy());
    if (txtFechaVen) txtFechaVen->setText(PiezasPago::Hoy());
    txtTipo->setText(d_.tipo);
    lblTipo->setText(d_.nombreTipo);
    // Uses today because the date box has just been set to today; the number and the date have to
    // agree.
    txtNumero->setText(QString::number(ModContabilidad::SiguienteNumeroPoliza(d_.tipo, QDate::currentDate())));
    if (d_.numeroBanco) {
        // The bank account survives the reset, so after a payment is generated this asks the
        // counter again and does not repeat the number just used.
        proponeCheque(chkTransferencia->isChecked());
        // Ticked by default unless the company's name contains this text; the comparison is
        // case-sensitive.
        chkParaAbono->setChecked(!GLOBALES::NombreEmpresa().contains(QStringLiteral("DE PRAVELIA")));
        txtBeneficiario->clear();
    }
    for (QLineEdit* c : txtCtaProveedor) {
        c->setEnabled(true);
        c->clear();
    }
    if (lblCuentaProveedor) lblCuentaProveedor->clear();
    txtConcepto->clear();
    lblTotal->setText(QStringLiteral("0.00"));
    vaciaRejillas();
    txtUsuario->setText(QString::number(gUsuarioConta));
    lblCancelado->hide();
    llenando_ = false;
}

void VentanaGeneraPago::vaciaRejillas()
{
    if (rejilla_) {
        rejilla_->Limpia();
        return;
    }
    // Cutting down to the header row first discards the old days; setting the row count to the
    // value it already has would not. Only fg is emptied here, so fgPagados is left to the class
    // that uses it.
    fg->setRows(1);
    fg->setRows(kFilasMinimas);
    fg->Select(1, 0);
}

// Opens or locks the fields of a payment. txtFolio is left out so that another folio can be typed
// while a stored payment is on show. txtFecha must stay in the list: in windows without lblNuevo,
// btnGenerar_Click reads its enabled state to tell a new payment from a stored one.
void VentanaGeneraPago::HabilitarControles(bool habilitar)
{
    for (QWidget* w : std::initializer_list<QWidget*>{txtFecha, txtFechaVen, txtTipo, txtNumero, txtUsuario, txtCheque,
                                                      txtConcepto, txtBeneficiario, chkTransferencia, chkParaAbono})
        if (w) w->setEnabled(habilitar);
    for (QLineEdit* c : txtCtaBanco)
        c->setEnabled(habilitar);
    for (QLineEdit* c : txtCtaProveedor)
        c->setEnabled(habilitar);
    habilitaRejillas(habilitar);
}

void VentanaGeneraPago::habilitaRejillas(bool habilitar)
{
    fg->setEnabled(habilitar);
}

void VentanaGeneraPago::txtTipo_Modificado()
{
    if (txtTipo->text().trimmed().isEmpty()) {
        // Without the blocker, putting the default type back would emit textChanged and enter this
        // method again.
        const QSignalBlocker bloqueo(txtTipo);
        txtTipo->setText(d_.tipo);
    } else if (const std::optional<QString> nombre =
                   Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), txtTipo->text().trimmed())) {
        lblTipo->setText(*nombre);
    }
    // The entry number depends on the date typed as well as on the type; a date that cannot be
    // read counts as today.
    QDate fecha = Polizas::LeeFechaPoliza(txtFecha->text());
    if (!fecha.isValid()) fecha = QDate::currentDate();
    txtNumero->setText(QString::number(ModContabilidad::SiguienteNumeroPoliza(txtTipo->text().trimmed(), fecha)));
}

// Decides what the window shows when the folio box is left: a folio of zero or less changes
// nothing, a stored one is displayed locked, and one not found starts a new payment, which clears
// whatever was in the other fields.
void VentanaGeneraPago::txtFolio_Salir()
{
    const qint32 folio = PiezasPago::FolioTecleado(txtFolio, d_.titulo);
    if (folio <= 0) return;
    const std::optional<PagosGeneracion::PagoGuardado> pago = PagosGeneracion::LeePago(d_.clase, folio);
    if (!pago) {
        nuevoPago();
        return;
    }
    muestraPago(*pago);
}

// The folio names no stored payment: a new one on it.
void VentanaGeneraPago::nuevoPago()
{
    // Unlike btnNuevo_Click this keeps the folio the clerk typed. preparaNuevo comes last so that
    // an override finds the fields and grids already emptied.
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    HabilitarControles(true);
    LimpiarCampos();
    if (lblNuevo) lblNuevo->show();
    preparaNuevo();
}

// Shows a stored payment and locks it. llenando_ stays true from the first box to the last, so
// that neither the type box nor the account boxes react to the values written into them.
void VentanaGeneraPago::muestraPago(const PagosGeneracion::PagoGuardado& c)
{
    llenando_ = true;
    txtFecha->setText(c.fecha.toString(QStringLiteral("dd/MM/yyyy")));
    if (txtFechaVen)
        txtFechaVen->setText(c.fechaVence.isValid() ? c.fechaVence.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    txtTipo->setText(c.tipo);
    if (const std::optional<QString> nombre = Polizas::NombreTipoPoliza(Polizas::TiposPolizaRegistrados(), c.tipo))
        lblTipo->setText(*nombre);
    txtNumero->setText(QString::number(c.numero));
    ModContabilidad::MuestraCodigoEnControles(c.cuentaBanco, txtCtaBanco, ModContabilidad::tipoCuenta);
    lblCuentaBanco->setText(ModContabilidad::NombreCuenta(c.cuentaBanco));
    if (d_.numeroBanco) {
        // The stored number, whatever the transfer box's counter reads now.
        txtCheque->setText(QString::number(c.noCheque));
        txtBeneficiario->setText(c.beneficiario);
        chkTransferencia->setChecked(c.transferencia);
        chkParaAbono->setChecked(c.paraAbono);
    }
    if (!txtCtaProveedor.isEmpty()) {
        ModContabilidad::MuestraCodigoEnControles(c.cuentaSegunda, txtCtaProveedor, ModContabilidad::tipoCuenta);
        lblCuentaProveedor->setText(ModContabilidad::NombreCuenta(c.cuentaSegunda));
    }
    txtConcepto->setText(c.concepto);
    // Status "B" is what marks a payment as cancelled; btnCancelar_Click and btnGenerar_Click
    // later read that from this label and not from the record.
    lblCancelado->setVisible(c.estatus == u"B");
    muestraRenglones(c.renglones);
    // Has to follow muestraRenglones, because the total is added up from the rows in the grid and
    // not taken from the stored payment.
    sumaTotal();
    btnCancelar->setEnabled(true);
    btnNuevo->setEnabled(true);
    HabilitarControles(false);
    llenando_ = false;
    // Hiding the label is more than display: btnGenerar_Click takes its hidden state to mean that
    // the payment is not new.
    if (lblNuevo) lblNuevo->hide();
}

void VentanaGeneraPago::muestraRenglones(const QList<PagosGeneracion::RenglonPago>& renglones)
{
    // Sized before writing. Row 0 is the header, so the line at index 0 goes to grid row 1.
    rejilla_->Dimensiona(int(renglones.size()));
    for (int i = 0; i < renglones.size(); ++i) {
        const PagosGeneracion::RenglonPago& r = renglones.at(i);
        rejilla_->EscribeFila(
            i + 1, {PagosRevision::TextoTipo(r.tipo), r.anio, r.referencia, r.nombre, r.importe, {}, r.folioDoc, {}});
    }
}

QList<PagosGeneracion::RenglonPago> VentanaGeneraPago::renglonesPago() const
{
    QList<PagosGeneracion::RenglonPago> l;
    // The fields are given by position in the order of RenglonPago, which is not the order
    // EscribeFila takes in muestraRenglones; a change to either structure has to be followed in
    // both methods. Amounts stay as text here and become numbers in sumaTotal.
    for (const FilaPago& f : rejilla_->Filas())
        l.append({PagosRevision::TipoDocumento(f.tipo), f.anio, f.folio, f.referencia, f.nombre, f.importe, {}});
    return l;
}

// Reads the lines through the virtual renglonesPago, so a window with days gets its total from the
// same code. The sum is kept in Decimal to avoid the rounding of binary fractions.
void VentanaGeneraPago::sumaTotal()
{
    Decimal total;
    for (const PagosGeneracion::RenglonPago& r : renglonesPago())
        total += PagosRevision::ImporteDe(r.importe);
    lblTotal->setText(PagosRevision::FormatoImporte(total));
}

// Also the last step after a payment is generated or cancelled. The folio is looked up again each
// time, so a payment just stored moves the box on to the following number.
void VentanaGeneraPago::btnNuevo_Click()
{
    LimpiarCampos();
    HabilitarControles(true);
    txtFolio->setText(QString::number(BuscaUltimo() + 1));
    if (lblNuevo) lblNuevo->show();
    btnNuevo->setEnabled(false);
    btnCancelar->setEnabled(false);
    preparaNuevo();
    MenuModulo::PonFoco(txtFolio, true);
}

void VentanaGeneraPago::btnGenerar_Click()
{
    // A cell still being edited has not yet handed its text to the grid; without this the row
    // would be sent with its old value.
    if (fg->editando()) fg->TerminaEdicion();
    // Collects the window as it stands, mostly as raw text, and leaves the checks to GeneraPago.
    // Boxes this window lacks leave their fields at the defaults of EntradaPago.
    PagosGeneracion::EntradaPago e;
    e.clase = d_.clase;
    e.titulo = d_.titulo;
    e.folio = txtFolio->text();
    e.fecha = txtFecha->text();
    if (txtFechaVen) e.fechaVence = txtFechaVen->text();
    e.tipo = txtTipo->text();
    e.nombreTipo = lblTipo->text();
    e.numero = txtNumero->text();
    e.usuario = txtUsuario->text();
    e.cuentaBanco = cuentaDe(txtCtaBanco);
    e.nombreBanco = lblCuentaBanco->text();
    if (d_.numeroBanco) {
        e.cheque = txtCheque->text();
        e.chequePropuesto = chequePropuesto_;
        e.beneficiario = txtBeneficiario->text();
        e.transferencia = chkTransferencia->isChecked();
        e.paraAbono = chkParaAbono->isChecked();
    }
    if (!txtCtaProveedor.isEmpty()) {
        e.cuentaSegunda = cuentaDe(txtCtaProveedor);
        e.nombreSegunda = lblCuentaProveedor->text();
    }
    e.concepto = txtConcepto->text();
    // Without lblNuevo the folio box's state tells a new payment: the fields are open.
    e.nuevo = lblNuevo ? !lblNuevo->isHidden() : txtFecha->isEnabled();
    // isHidden and not !isVisible: it reports only whether the label itself was hidden, while
    // isVisible is also false as long as the window around it is not shown.
    e.cancelado = !lblCancelado->isHidden();
    e.total = lblTotal->text();
    e.renglones = renglonesPago();
    const PagosGeneracion::ResultadoPago r = PagosGeneracion::GeneraPago(e);
    // On refusal nothing is cleared, so the clerk can correct the entry and try again.
    if (!r.generado) {
        QWidget* foco = findChild<QWidget*>(r.foco);
        // The result names the account as a whole, but its first box is called "txtCtaBanco(0)",
        // so findChild does not find it by that name; the two accounts are mapped to their first
        // boxes by hand.
        if (r.foco == u"txtCtaBanco") foco = txtCtaBanco.first();
        if (r.foco == u"txtCtaProveedor" && !txtCtaProveedor.isEmpty()) foco = txtCtaProveedor.first();
        if (foco) MenuModulo::PonFoco(foco, true);
        return;
    }
    btnNuevo_Click();
}

void VentanaGeneraPago::btnCancelar_Click()
{
    // The button stays enabled for a payment that is already cancelled; this is what makes a
    // second cancellation do nothing.
    if (!lblCancelado->isHidden()) return;
    const qint32 folio = MenuModulo::ValLargo(txtFolio->text().trimmed());
    // When the cancellation does not go through, the payment stays on display unchanged.
    if (!PagosGeneracion::CancelaPago(d_.clase, folio, d_.titulo)) return;
    btnNuevo_Click();
}

void VentanaGeneraPago::LocalizaCuenta(int nivel, const QStringList& arriba)
{
    // Levels count from 1 while the list counts from 0. In a window without a second account the
    // list is empty, so every level is turned away here.
    if (nivel < 1 || nivel > txtCtaProveedor.size()) return;
    QLineEdit* caja = txtCtaProveedor[nivel - 1];
    const QString clave = Localizar::Elige(this, RenglonesCaptura::BusquedaCuenta(nivel, arriba)).trimmed();
    // A lookup closed without a choice, or a key whose numeric value is not above zero, leaves the
    // box and the focus as they were.
    if (clave.isEmpty() || rGenerales::Val(clave) <= 0) return;
    // Into the box and accepted, then on to the next field, as the clerk's typing and Enter do.
    activateWindow();
    MenuModulo::PonFoco(caja, true);
    caja->setText(clave);
    // setText has just cleared the modified mark, and without it the accept step would return at
    // once and leave the key unchecked. Once accepted, the focus goes to the next level: with four
    // boxes, level 2 leads to the third box and level 4 to the payee.
    caja->setModified(true);
    if (auto acepta = aceptaCaja_.value(caja)) acepta();
    // Refused, the box is emptied and its check has placed the focus.
    if (!caja->text().isEmpty())
        MenuModulo::PonFoco(nivel < txtCtaProveedor.size() ? txtCtaProveedor[nivel] : txtBeneficiario, true);
}

// Asks for two dates and passes the range on with the accounting user. The proposals cover the
// month of the date in the window, or the current month if that date cannot be read.
void frmGeneraCheques::btnRango_Click()
{
    QDate fecha = Polizas::LeeFechaPoliza(txtFecha->text());
    if (!fecha.isValid()) fecha = QDate::currentDate();
    const QDate primero(fecha.year(), fecha.month(), 1);
    const std::optional<QString> desde = InputBox(QStringLiteral("Fecha inicial de los cheques (DD/MM/AAAA):"),
                                                  diferencias().titulo, primero.toString(QStringLiteral("dd/MM/yyyy")));
    // An empty optional means the question was dismissed, and the command ends without a message;
    // a text that is not a date is only reported after both questions.
    if (!desde) return;
    const std::optional<QString> hasta =
        InputBox(QStringLiteral("Fecha final de los cheques (DD/MM/AAAA):"), diferencias().titulo,
                 primero.addMonths(1).addDays(-1).toString(QStringLiteral("dd/MM/yyyy")));
    if (!hasta) return;
    const QDate inicio = Polizas::LeeFechaPoliza(*desde), fin = Polizas::LeeFechaPoliza(*hasta);
    // Equal dates pass, so a single day is a valid range.
    if (!inicio.isValid() || !fin.isValid() || inicio > fin) {
        MsgBox(QStringLiteral("Debe especificar las fechas de inicio y final"), vbInformation, diferencias().titulo);
        return;
    }
    PagosGeneracion::PolizasDeRango(inicio, fin, txtUsuario->text(), diferencias().titulo);
}

bool VentanaGeneraPago::eventFilter(QObject* objeto, QEvent* evento)
{
    // The filter sits on the segment boxes of both accounts. For a box of the bank's account the
    // index is -1, so F3 there goes on to the usual handling.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3) {
        // F3 in one of the first five boxes of the second account: the lookup, under the boxes before it.
        const int i = int(txtCtaProveedor.indexOf(static_cast<QLineEdit*>(objeto)));
        if (i >= 0 && i < 5) {
            if (Parametros.EMP_EnlaceContable) {
                QStringList arriba;
                for (int j = 0; j < i; ++j)
                    arriba << txtCtaProveedor[j]->text().trimmed();
                LocalizaCuenta(i + 1, arriba);
            }
            // F3 is consumed in these boxes even when the accounting link is off and no lookup
            // opens.
            return true;
        }
    }
    // Runs the accept step, which does nothing for an entry already accepted, and then lets the
    // event pass: the box still needs its own FocusOut to drop the cursor and emit
    // editingFinished.
    if (evento->type() == QEvent::FocusOut)
        if (auto it = aceptaCaja_.constFind(objeto); it != aceptaCaja_.constEnd()) (*it)();
    return QWidget::eventFilter(objeto, evento);
}

void VentanaGeneraPago::showEvent(QShowEvent* evento)
{
    QWidget::showEvent(evento);
    // A widget gets a show event every time it is shown again, so the flag limits the check and
    // the initial focus to the first time.
    if (activado_) return;
    activado_ = true;
    if (Parametros.EMP_DBaseContableCta.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("NO EXISTE el registro de CONTABILIDAD o no se ha definido la BASE DE DATOS de Brelith, "
                              "entre a DATOS GENERALES - EMPRESA y registre la base de datos..."),
               vbCritical, QStringLiteral("ERROR"));
        // Put off to the event loop so that the window is not closed while its own show event is
        // still being handled.
        QTimer::singleShot(0, this, &VentanaGeneraPago::cierraVentana);
        return;
    }
    // Also deferred, so that the focus is set once the showing is complete and is not taken away
    // again by it.
    QTimer::singleShot(0, this, [this] { MenuModulo::PonFoco(txtFolio, true); });
}

} // namespace talvero
