// frmOCSolicPago: the window "Marcar Orden de Compra con solicitud de pago" (menu mnuSolicitarPagoOC).
#include "payables/ui/frmocsolicpago.h"

#include "controls/statushint.h"
#include "controls/ui/chameleonbutton.h"
#include "controls/ui/stext.h"
#include "controls/ui/ventanadocumento.h"
#include "core/contabilidad/contabilidad_nombres.h"
#include "core/platform/printmask.h"
#include "core/platform/ui.h"
#include "core/platform/ui/grid.h"
#include "core/platform/ui/teclacomotab.h"
#include "core/servicios/menumodulo.h"
#include "core/servicios/globales_numeros.h"
#include "core/servicios/rgenerales.h"
#include "core/sesion/parametros.h"
#include "core/sesion/session.h"
#include "core/ui/frmcambiafechaproceso.h"
#include "core/ui/localizar.h"
#include "core/ui/ventanas.h"
#include "inventory/cfdi.h"
#include "inventory/entradacompra.h"
#include "inventory/ui/rejillafacturas.h"
#include "requests/textos_solicitud.h"
#include "payables/ui/rejillapagos.h"
#include "requests/ui/controles_compras.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <initializer_list>

namespace talvero {

using Inventario::FacturaEntrada;
using namespace SolicitudPagoOC;

namespace {

// These are the key codes that the boxes' and the grid's KeyDown signals carry: Down, Delete, F3
// and Esc. eventFilter sees the raw Qt event instead, so it compares with Qt::Key values; the two
// sets of numbers must not be mixed.
constexpr int kAbajoOCSP = 40, kSuprOCSP = 46, kF3OCSP = 114, kEscOCSP = 27;

QString tituloOCSP()
{
    return QString::fromUtf8(SolicitudPagoOC::kTitulo);
}
QString hoyOCSP()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

// Builds a framed label for data that is shown but never typed. The parent owns it, so nobody
// deletes it, and the name becomes its object name.
QLabel* datoOCSP(QWidget* padre, const char* nombre)
{
    auto* l = new QLabel(padre);
    l->setObjectName(QString::fromLatin1(nombre));
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(60);
    return l;
}

// A column's heading, stored as UTF-8 text, and its width. Width 0 keeps a column in the grid but
// out of sight.
struct ColumnaOCSP {
    const char* titulo;
    int ancho;
};
// The position in this table is the column number that MuestraOrden writes to, so a column added
// or moved here means renumbering the writes there, the count of 14 and the right-aligned columns
// in construyeRenglones. The columns from CvePresup on have width 0: they hold values for the
// code, not for the clerk.
const ColumnaOCSP kColumnasOrdenOCSP[] = {
    {"Código Prod.", 1400},
    {"D e s c r i p c i ó n", 4200},
    {"Cantidad", 1000},
    {"Unidad", 800},
    {"Marca", 1000},
    {"T.Ent", 600},
    {"P.Unitario", 1200},
    {"Importe", 1300},
    {"CvePresup", 0},
    {"Impuesto", 0},
    {"Total", 0},
    {"Estatus", 0},
    {"%IVA", 0},
    {"Cant", 0},
};
// Same idea for the invoice grid, but its columns are addressed through the exc:: constants, so
// the entries must keep the order of those constants. The constructor reads the XML and PDF widths
// back from here when it decides whether to show those two columns.
const ColumnaOCSP kColumnasFacOCSP[exc::kColumnasFactura] = {
    {"Factura", 1000},    {"Fecha", 1100}, {"Vencimiento", 1100}, {"% IVA", 700}, {"Total", 1300},
    {"Directorio", 1000}, {"UUID", 3800},  {"XML", 500},          {"PDF", 500},   {"XMLRuta", 0},
    {"PDFRuta", 0},       {"Moneda", 0},   {"TipoCambio", 0},     {"RFC", 0},     {"TotalCFDI", 0},
};

// The option buttons' background: yellow for the order's own kinds, light grey for the others.
void pintaOpcionOCSP(QRadioButton* opcion, bool elegida)
{
    // The colour is what tells the clerk the kind, more than the dot: buttons in an exclusive set
    // always keep one checked once one has been, even when the order has no kind to show.
    opcion->setStyleSheet(elegida ? QStringLiteral("background-color: #FFFF00;")
                                  : QStringLiteral("background-color: #F5F5F5;"));
}

} // namespace

// The order of the steps matters. construye creates the controls that all the rest uses, facturas_
// must wrap the invoice grid before LimpiaPantalla, which writes an empty invoice through it, and
// conecta needs the controls to exist.
frmOCSolicPago::frmOCSolicPago(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmOCSolicPago"));
    setWindowTitle(tituloOCSP());
    construye();
    facturas_ = VentanaDocumento::AdaptaRejilla(fgFacturas);
    conecta();
    // Called before the folio box gets its own filter below. Qt runs the filter installed last
    // first, so this window sees Enter and Tab in that box ahead of any filter this call may put
    // on it.
    rGenerales::InstalaTeclaComoTab(this);
    // Enter or Tab in the folio box look the order up at once: with no order shown the next
    // control on screen is Salir, and the order must be looked up before the focus gets there.
    txtOrdenCompra->installEventFilter(this);
    // Form_Load: the mode's controls, then the empty window.
    const bool conFacturas = Parametros.PAR_CapturaFacturas;
    // The parameter picks one of two ways to work. With invoice capture the clerk fills the
    // invoice frame and the request date is just shown; without it a single invoice number and a
    // date are typed. Both sets of controls exist in either mode, so the rest of the code can
    // write to them without asking which mode is on.
    cmdFacturas->setVisible(conFacturas);
    for (QWidget* w : std::initializer_list<QWidget*>{txtFactura, txtFecha, lblFactura, lblFecha})
        w->setVisible(!conFacturas);
    lblFechaSolPago->setVisible(conFacturas);
    // Without XML invoices the two tick columns shrink to width 0. They stay in the grid, so the
    // column numbers do not change; cmdFacturas_Click hides the matching buttons.
    fgFacturas->setColWidth(exc::fXML, Parametros.PAR_XMLFactura ? kColumnasFacOCSP[exc::fXML].ancho : 0);
    fgFacturas->setColWidth(exc::fPDF, Parametros.PAR_XMLFactura ? kColumnasFacOCSP[exc::fPDF].ancho : 0);
    LimpiaPantalla();
    resize(sizeHint());
}

frmOCSolicPago::~frmOCSolicPago() = default;

void frmOCSolicPago::construye()
{
    auto* raiz = new QVBoxLayout(this);
    auto* cabeza = new QGridLayout;
    raiz->addLayout(cabeza);

    // The running row of the header layout, passed by reference: each builder places its controls
    // at it and moves it on. The order takes row 0, the kinds row 1 and the request rows 2 to 5,
    // so swapping two calls swaps their places on screen. The calls also create the controls in
    // the order Qt uses for tabbing by default.
    int fila = 0;
    construyeOrden(cabeza, fila);
    construyeTipos(cabeza, fila);
    construyeSolicitud(cabeza, fila);
    construyeRenglones(raiz);
    construyeMarca(raiz);
    construyeFacturas(raiz);
    construyeBotones(raiz);
}

// The order's folio, its quotation and date.
void frmOCSolicPago::construyeOrden(QGridLayout* cabeza, int& fila)
{
    txtOrdenCompra = PiezasPago::Caja(this, "txtOrdenCompra", 6,
                                      QStringLiteral("Folio de la Orden de Compra que desea Solicitar el pago"), 1);
    TxtCONSECUTIVO = datoOCSP(this, "TxtCONSECUTIVO");
    txtGRUPO = datoOCSP(this, "txtGRUPO");
    txtNUMERO = datoOCSP(this, "txtNUMERO");
    // The three parts of the quotation stay as hidden labels with their own names, filled by
    // MuestraOrden and emptied by LimpiaPantalla like the visible ones.
    for (QLabel* l : {TxtCONSECUTIVO, txtGRUPO, txtNUMERO})
        l->hide(); // lblCotizacion shows them
    lblCotizacion = datoOCSP(this, "lblCotizacion");
    lblFechaOrdenCompra = datoOCSP(this, "lblFechaOrdenCompra");
    auto* etiquetaFolio = new QLabel(QStringLiteral("O&rden de Compra"), this);
    etiquetaFolio->setBuddy(txtOrdenCompra);
    cabeza->addWidget(etiquetaFolio, fila, 0);
    cabeza->addWidget(txtOrdenCompra, fila, 1);
    cabeza->addWidget(new QLabel(QStringLiteral("Cotización"), this), fila, 2);
    cabeza->addWidget(lblCotizacion, fila, 3);
    cabeza->addWidget(new QLabel(QStringLiteral("Fecha"), this), fila, 4);
    cabeza->addWidget(lblFechaOrdenCompra, fila++, 5);
}

// The order's and the request's kinds, shown only.
void frmOCSolicPago::construyeTipos(QGridLayout* cabeza, int& fila)
{
    // Each kind's buttons (from 1, named as their array) take neither the focus nor a click.
    const auto grupo = [this](const QString& titulo, QRadioButton** opciones, const char* nombre,
                              std::initializer_list<const char*> textos) {
        // Radio buttons exclude one another among those with the same parent. A group box for each
        // kind is what lets an order kind and a request kind be checked at the same time.
        auto* g = new QGroupBox(titulo, this);
        auto* l = new QHBoxLayout(g);
        // The arrays are filled from 1 so that the index equals the kind's number in the order:
        // tipoOrden 2 is Option2[2], Trabajo. Element 0 is left unset here and must not be used.
        int i = 1;
        for (const char* texto : textos) {
            opciones[i] = new QRadioButton(QString::fromLatin1(texto), g);
            opciones[i]->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(i));
            // Refusing focus and mouse makes the buttons read-only without disabling them, so they
            // keep their normal look and the background set by pintaOpcionOCSP stands out.
            opciones[i]->setFocusPolicy(Qt::NoFocus);
            opciones[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
            l->addWidget(opciones[i]);
            ++i;
        }
        return g;
    };
    auto* tipos = new QHBoxLayout;
    QGroupBox* grupoOrden = grupo(QStringLiteral("Tipo de Orden"), Option2, "Option2", {"Compra", "Trabajo"});
    QGroupBox* grupoSol = grupo(QStringLiteral("Tipo de Solicitud"), Option1, "Option1",
                                {"Ordinaria", "Urgente", "Contrato", "Asignada Ordinaria", "Asignada Urgente"});
    tipos->addWidget(grupoOrden);
    tipos->addWidget(grupoSol, 1);
    cabeza->addLayout(tipos, fila++, 0, 1, 6);
}

// The warehouse and the request the order came from.
void frmOCSolicPago::construyeSolicitud(QGridLayout* cabeza, int& fila)
{
    txtAlmacen = datoOCSP(this, "txtAlmacen");
    lblAlmacen = datoOCSP(this, "lblAlmacen");
    chkCargoDirecto = new QCheckBox(QStringLiteral("Cargo Directo"), this);
    chkCargoDirecto->setObjectName(QStringLiteral("chkCargoDirecto"));
    // Disabled because it reports a fact of the order; MuestraOrden sets it from the data.
    chkCargoDirecto->setEnabled(false);
    cabeza->addWidget(new QLabel(QStringLiteral("Almacén"), this), fila, 0);
    cabeza->addWidget(txtAlmacen, fila, 1);
    cabeza->addWidget(lblAlmacen, fila, 2, 1, 3);
    cabeza->addWidget(chkCargoDirecto, fila++, 5);

    lblFolioSol = datoOCSP(this, "lblFolioSol");
    lblFechaSol = datoOCSP(this, "lblFechaSol");
    lblDireccion = datoOCSP(this, "lblDireccion");
    lblPersonaSol = datoOCSP(this, "lblPersonaSol");
    lblUsoEn = datoOCSP(this, "lblUsoEn");
    lblProveedor = datoOCSP(this, "lblProveedor");
    cabeza->addWidget(new QLabel(QStringLiteral("Solicitud"), this), fila, 0);
    cabeza->addWidget(lblFolioSol, fila, 1);
    cabeza->addWidget(new QLabel(QStringLiteral("Fecha Sol."), this), fila, 2);
    cabeza->addWidget(lblFechaSol, fila, 3);
    cabeza->addWidget(new QLabel(QStringLiteral("Uso en"), this), fila, 4);
    cabeza->addWidget(lblUsoEn, fila++, 5);
    cabeza->addWidget(new QLabel(QStringLiteral("Dirección"), this), fila, 0);
    cabeza->addWidget(lblDireccion, fila, 1, 1, 2);
    cabeza->addWidget(new QLabel(QStringLiteral("Depto. / Titular"), this), fila, 3);
    cabeza->addWidget(lblPersonaSol, fila++, 4, 1, 2);
    cabeza->addWidget(lblProveedor, fila++, 0, 1, 6);
    cabeza->setColumnStretch(3, 1);
    cabeza->setColumnStretch(5, 1);
}

// The order's lines and totals.
void frmOCSolicPago::construyeRenglones(QVBoxLayout* raiz)
{
    // A read-only grid with one heading row. It refuses the focus, so Tab goes past it to the
    // controls where the clerk has work to do.
    FG = new FlexGrid(this);
    FG->setObjectName(QStringLiteral("FG"));
    FG->setFixedRows(1);
    FG->setCols(14);
    FG->setRows(2);
    FG->setEditable(false);
    for (int c = 0; c < 14; ++c) {
        // The headings contain accented letters and are stored as UTF-8, hence fromUtf8;
        // fromLatin1 would garble them.
        FG->setTextMatrix(0, c, QString::fromUtf8(kColumnasOrdenOCSP[c].titulo));
        FG->setColWidth(c, kColumnasOrdenOCSP[c].ancho);
    }
    for (int c : {2, 6, 7})
        FG->setColAlignment(c, flexAlignRightCenter);
    FG->setFocusPolicy(Qt::NoFocus);
    raiz->addWidget(FG, 1);

    lblSubTOTAL = datoOCSP(this, "lblSubTOTAL");
    lblImpuesto = datoOCSP(this, "lblImpuesto");
    lblTOTAL = datoOCSP(this, "lblTOTAL");
    auto* totales = new QHBoxLayout;
    totales->addStretch();
    for (auto [texto, l] :
         {std::pair{"SubTotal", lblSubTOTAL}, std::pair{"Impuesto", lblImpuesto}, std::pair{"TOTAL", lblTOTAL}}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setMinimumWidth(110);
        totales->addWidget(new QLabel(QString::fromLatin1(texto), this));
        totales->addWidget(l);
    }
    raiz->addLayout(totales);
}

// The payment request's mark, invoice and date.
void frmOCSolicPago::construyeMarca(QVBoxLayout* raiz)
{
    // Builds the controls of both modes side by side. The constructor then hides the typed invoice
    // and date, or else the request button and the date label.
    auto* marca = new QHBoxLayout;
    chkOrdenPagada = new QCheckBox(QStringLiteral("Orden con Solicitud de &Pago"), this);
    chkOrdenPagada->setObjectName(QStringLiteral("chkOrdenPagada"));
    txtFactura = PiezasPago::Caja(this, "txtFactura", 15, QString());
    txtFecha = PiezasPago::Caja(this, "txtFecha", 10, QStringLiteral("Fecha de la solicitud de pago (DD/MM/AAAA)."));
    lblFactura = new QLabel(QStringLiteral("Factura"), this);
    lblFecha = new QLabel(QStringLiteral("Fecha solicitud"), this);
    lblFechaSolPago = datoOCSP(this, "lblFechaSolPago");
    cmdFacturas = BotonCompras(this, QStringLiteral("cmdFacturas"), QStringLiteral("Relación de &Facturas"));
    marca->addWidget(chkOrdenPagada);
    marca->addWidget(lblFactura);
    marca->addWidget(txtFactura);
    marca->addWidget(lblFecha);
    marca->addWidget(txtFecha);
    marca->addWidget(lblFechaSolPago);
    marca->addWidget(cmdFacturas);
    marca->addStretch();
    raiz->addLayout(marca);
}

// The invoices' frame, shown when asked for.
void frmOCSolicPago::construyeFacturas(QVBoxLayout* raiz)
{
    fraFacturas = new QGroupBox(QStringLiteral("Facturas:"), this);
    fraFacturas->setObjectName(QStringLiteral("fraFacturas"));
    auto* ff = new QVBoxLayout(fraFacturas);
    fgFacturas = new FlexGrid(fraFacturas);
    fgFacturas->setObjectName(QStringLiteral("fgFacturas"));
    fgFacturas->setFixedRows(1);
    fgFacturas->setCols(exc::kColumnasFactura);
    // Editable, unlike the order's grid: the clerk types the first seven columns, and
    // fgFacturas_AfterEdit checks the cell after each edit.
    fgFacturas->setEditable(true);
    for (int c = 0; c < exc::kColumnasFactura; ++c) {
        fgFacturas->setTextMatrix(0, c, QString::fromUtf8(kColumnasFacOCSP[c].titulo));
        fgFacturas->setColWidth(c, kColumnasFacOCSP[c].ancho);
    }
    fgFacturas->setColDataType(exc::fXML, flexDTBoolean);
    fgFacturas->setColDataType(exc::fPDF, flexDTBoolean);
    // Locked because these cells are not for typing: the ticks and paths are set by the XML and
    // PDF buttons, and the rest belongs to the invoice record that MuestraFactura writes.
    for (int c : {exc::fXML, exc::fPDF, exc::fRutaXML, exc::fRutaPDF, exc::fMoneda, exc::fTipoCambio, exc::fRFC,
                  exc::fTotalCFDI})
        fgFacturas->setColLocked(c, true);
    // Longest text for the seven typed columns, in the order of kColumnasFacOCSP: 10 for a date as
    // dd/mm/yyyy, 2 for the rate (16, 8, 0 or E), 36 for a UUID written with its hyphens.
    const int largos[] = {20, 10, 10, 2, 12, 5, 36};
    for (int c = 0; c < 7; ++c)
        fgFacturas->setColMaxLength(c, largos[c]);
    fgFacturas->setColAlignment(exc::fImporte, flexAlignRightCenter);
    fgFacturas->setRows(2);
    fgFacturas->setMinimumHeight(140);
    ff->addWidget(fgFacturas);
    auto* pie = new QHBoxLayout;
    // These buttons are children of the frame, not of the window, so hiding the frame hides them
    // with it.
    cmdXML = BotonCompras(fraFacturas, QStringLiteral("cmdXML"), QStringLiteral(" -   XML"));
    cmdPDF = BotonCompras(fraFacturas, QStringLiteral("cmdPDF"), QStringLiteral(" -    PDF"));
    cmdVisualizar = BotonCompras(fraFacturas, QStringLiteral("cmdVisualizar"), QStringLiteral(" -   Ver"));
    cmdAceptarFac = BotonCompras(fraFacturas, QStringLiteral("cmdAceptarFac"), QStringLiteral("&Aceptar"));
    lblNombreDirectorio = new QLabel(fraFacturas);
    lblNombreDirectorio->setObjectName(QStringLiteral("lblNombreDirectorio"));
    lblTotalFac = datoOCSP(fraFacturas, "lblTotalFac");
    lblTotalFac->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotalFac->setMinimumWidth(110);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdXML, cmdPDF, cmdVisualizar})
        pie->addWidget(w);
    pie->addWidget(lblNombreDirectorio, 1);
    pie->addWidget(new QLabel(QStringLiteral("Total facturas"), fraFacturas));
    pie->addWidget(lblTotalFac);
    pie->addWidget(cmdAceptarFac);
    ff->addLayout(pie);
    fraFacturas->hide();
    raiz->addWidget(fraFacturas);
}

// Otro, Grabar, Cancelar and Salir.
void frmOCSolicPago::construyeBotones(QVBoxLayout* raiz)
{
    btnOTRO = BotonCompras(this, QStringLiteral("btnOTRO"), QStringLiteral("&Otro"));
    btnGRABAR = BotonCompras(this, QStringLiteral("btnGRABAR"), QStringLiteral("&Grabar"));
    btnCancelar = BotonCompras(this, QStringLiteral("btnCancelar"), QStringLiteral("&Cancelar"));
    btnSALIR = BotonCompras(this, QStringLiteral("btnSALIR"), QStringLiteral("&Salir"));
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    for (QWidget* b : std::initializer_list<QWidget*>{btnOTRO, btnGRABAR, btnCancelar, btnSALIR})
        botones->addWidget(b);
    raiz->addLayout(botones);
}

void frmOCSolicPago::conecta()
{
    // Validar comes with a flag that txtOrdenCompra_Validar raises when the folio cannot be shown,
    // which is how the box is told to keep the focus.
    connect(txtOrdenCompra, &sText::Validar, this, [this](int, bool& cancelar) { txtOrdenCompra_Validar(cancelar); });
    connect(txtOrdenCompra, &sText::KeyDown, this, [this](int& tecla, int) {
        if (tecla == kEscOCSP) {
            tecla = 0;
            // The close is queued for the next turn of the event loop, so the box has finished
            // handling the key before the window that owns it starts to go.
            QTimer::singleShot(0, this, [this] { CierraVentana(this); });
        }
    });
    // A hint in the status bar belongs to the folio that was there, so it is dropped as soon as
    // the text changes.
    connect(txtOrdenCompra, &sText::Modificado, this, [] { StatusHint::instance().setText(QString()); });
    // This fires for setChecked calls from the code as well as for the clerk's clicks;
    // chkOrdenPagada_Click tells them apart by cargando_.
    connect(chkOrdenPagada, &QCheckBox::toggled, this, [this] { chkOrdenPagada_Click(); });
    connect(btnGRABAR, &chameleonButton::Click, this, [this] { btnGrabar_Click(); });
    connect(btnCancelar, &chameleonButton::Click, this, [this] { btnCancelar_Click(); });
    connect(btnOTRO, &chameleonButton::Click, this, [this] { btnOTRO_Click(); });
    connect(btnSALIR, &chameleonButton::Click, this, [this] { CierraVentana(this); });
    connect(cmdFacturas, &chameleonButton::Click, this, [this] { cmdFacturas_Click(); });
    connect(cmdAceptarFac, &chameleonButton::Click, this, [this] { cmdAceptarFac_Click(); });
    connect(cmdXML, &chameleonButton::Click, this, [this] { cmdXML_Click(); });
    connect(cmdPDF, &chameleonButton::Click, this, [this] { cmdPDF_Click(); });
    connect(cmdVisualizar, &chameleonButton::Click, this, [this] { cmdVisualizar_Click(); });
    connect(fgFacturas, &FlexGrid::AfterEdit, this, [this](int r, int c) { fgFacturas_AfterEdit(r, c); });
    connect(fgFacturas, &FlexGrid::KeyDown, this, [this](int& tecla, int) { fgFacturas_KeyDown(tecla); });
    MuestraPistasFacturas(fgFacturas, Inventario::DiferenciasMarcoFacturas::Entrada().col);
}

// ---- The order ---------------------------------------------------------------------------------------

bool frmOCSolicPago::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only key presses in the folio box are of interest; other events go on to the base class.
    if (objeto == txtOrdenCompra && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        // With the folio of the order already on screen the key is let through and moves the focus
        // as usual. A different number, or no order loaded, means it must be looked up first.
        const bool mostrada = cargada_ && MenuModulo::ValLargo(txtOrdenCompra->text()) == orden_.orden.folio;
        if (!mostrada && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab)) {
            bool cancelar = false;
            txtOrdenCompra_Validar(cancelar);
            // Returning true swallows the key, so the focus does not move on its own. Where it
            // goes is decided by the lookup: back to the box on failure, or to the control
            // MuestraOrden chooses.
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// Looks the folio up and shows the order or refuses it. It is reached from the box's validation
// and from eventFilter; the second ignores the flag, so this method also sets the focus itself.
void frmOCSolicPago::txtOrdenCompra_Validar(bool& cancelar)
{
    const qint32 folio = MenuModulo::ValLargo(txtOrdenCompra->text());
    // Without this test, leaving the box again on the same folio would reload the order and throw
    // away a tick or invoices not yet saved.
    if (cargada_ && folio == orden_.orden.folio) return; // the order shown stays
    // The order is opened into a local, so orden_ and the screen still agree if the lookup fails;
    // it is moved into orden_ after success.
    OrdenDirecta o;
    bool cancelada = false;
    cargando_ = true;
    const Apertura a = AbreOrden(folio, o, &cancelada);
    cargando_ = false;
    if (a != Apertura::Cargada) {
        cancelar = true;
        // An order that was on screen is cleared too, or its data would stand beside a folio that
        // is not its own. If nothing was shown and clearing was not asked for, the window is left
        // as it is.
        if (a == Apertura::Limpiar || cargada_) {
            LimpiaPantalla();
            // LimpiaPantalla does not touch the folio box. For an order that is not cancelled the
            // number is written back in plain form, and a folio of 0 or less leaves the box empty.
            if (!cancelada) txtOrdenCompra->setText(folio > 0 ? QString::number(folio) : QString());
        }
        txtOrdenCompra->setFocus(Qt::OtherFocusReason);
        // With the text selected, the next number typed replaces the refused one.
        txtOrdenCompra->selectAll();
        return;
    }
    orden_ = std::move(o);
    MuestraOrden();
}

// Copies orden_ to the screen, sets the mark's controls by whether the order already has one, and
// picks the next control to focus. orden_ must be filled beforehand.
void frmOCSolicPago::MuestraOrden()
{
    // While this is set, ticking chkOrdenPagada from the code does not count as the clerk's
    // decision. It is a plain flag, not a counter: LimpiaPantalla lowers it at its end, so it must
    // not be called from inside this method.
    cargando_ = true;
    const OrdenCompra::Orden& o = orden_.orden;
    cargada_ = true;
    TxtCONSECUTIVO->setText(QString::number(o.consecCOM));
    txtGRUPO->setText(QString::number(o.grupo));
    txtNUMERO->setText(QString::number(o.numero));
    lblCotizacion->setText(orden_.cotizacion());
    // The date arrives as text. If it does not read as dd/MM/yyyy it is shown just as it came
    // instead of being lost.
    const QDate hecha = QDate::fromString(o.fechaElaboracion, QStringLiteral("dd/MM/yyyy"));
    lblFechaOrdenCompra->setText(hecha.isValid() ? TextosSolicitud::FechaMes(hecha) : o.fechaElaboracion);
    for (int i = 1; i <= 2; ++i) {
        Option2[i]->setChecked(o.tipoOrden == i);
        pintaOpcionOCSP(Option2[i], o.tipoOrden == i);
    }
    txtAlmacen->setText(o.almacen);
    lblAlmacen->setText(orden_.nombreAlmacen);
    chkCargoDirecto->setChecked(o.cargoDirecto);
    if (orden_.conSolicitud) {
        lblFolioSol->setText(QString::number(o.solicitud));
        lblFechaSol->setText(o.fechaSolicitud.isValid() ? o.fechaSolicitud.toString(QStringLiteral("dd/MM/yyyy"))
                                                        : QString());
        lblUsoEn->setText(o.usoEn);
        lblDireccion->setText(o.direccion.trimmed());
        lblPersonaSol->setText(o.personaSol);
    }
    for (int i = 1; i <= 5; ++i) {
        // An order without a request has no request kind, so all five buttons turn grey even
        // though one of them keeps its dot.
        const bool elegida = orden_.conSolicitud && o.tipo1 == i;
        if (elegida) Option1[i]->setChecked(true);
        pintaOpcionOCSP(Option1[i], elegida);
    }
    lblProveedor->setText(orden_.proveedor());

    LimpiaRenglones();
    // One row more than the lines, for the heading: 3 lines give 4 rows, with line i in row i + 1.
    FG->setRows(int(o.renglones.size()) + 1);
    for (int i = 0; i < o.renglones.size(); ++i) {
        const OrdenCompra::Renglon& r = o.renglones.at(i);
        const int f = i + 1;
        FG->setTextMatrix(f, 0, r.codigo.trimmed());
        FG->setTextMatrix(f, 1, r.descripcion.trimmed());
        // Whole quantities and prices of cents show without the decimals they do not have.
        FG->setTextMatrix(
            f, 2,
            printmask::formatoNumero(r.cantidad, r.cantidad == r.cantidad.truncated(0) ? u"#,##0" : u"#,##0.000"));
        FG->setTextMatrix(f, 3, r.unidad);
        FG->setTextMatrix(f, 4, r.marca);
        FG->setTextMatrix(f, 5, r.tiempoEntrega.toString());
        // A price equal to itself cut at two decimals takes the short mask: 12.50 shows as 12.50,
        // while 12.505 differs from 12.50 and shows as 12.5050.
        FG->setTextMatrix(
            f, 6, printmask::formatoNumero(r.precio, r.precio == r.precio.truncated(2) ? u"#,##0.00" : u"#,##0.0000"));
        FG->setTextMatrix(f, 7, printmask::formatoNumero(r.importe, u"###,##0.00"));
        // The hidden columns take the values as plain text without a display mask, so no digits
        // are lost to rounding; column 13 repeats the quantity of column 2 in full.
        FG->setTextMatrix(f, 9, r.impuesto.toString());
        FG->setTextMatrix(f, 10, r.total.toString());
        FG->setTextMatrix(f, 11, r.estatus);
        // A line without a rate leaves the cell empty, which is not the same as a rate of 0.
        FG->setTextMatrix(f, 12, r.tasa ? r.tasa->toString() : QString());
        FG->setTextMatrix(f, 13, r.cantidad.toString());
    }
    // An order with no lines leaves just the heading row, and there is then nothing to select.
    if (FG->Rows() > 1) FG->Select(FG->Rows() - 1, 0);
    // CalculaTotales: the simple rule of the loader, shown "###,###.#0".
    lblSubTOTAL->setText(OrdenCompra::TextoTotal(o.totales.subtotal));
    lblImpuesto->setText(OrdenCompra::TextoTotal(o.totales.impuesto));
    lblTOTAL->setText(OrdenCompra::TextoTotal(o.totales.total));

    // A tick that came with the order is not the clerk's, so btnOTRO_Click must not offer to save
    // it.
    marcadaPorUsuario_ = false;
    if (orden_.marca) {
        chkOrdenPagada->setChecked(true);
        // The mark of an order that has one is removed with Cancelar, not by clearing the box.
        chkOrdenPagada->setEnabled(false);
        txtFactura->setText(orden_.marca->factura);
        txtFecha->setText(orden_.marca->fecha.toString(QStringLiteral("dd/MM/yyyy")));
        lblFechaSolPago->setText(orden_.marca->fecha.toString(QStringLiteral("dd/MM/yyyy")));
        // A marked order's invoices change only through its unmark.
        cmdFacturas->setEnabled(false);
    } else {
        chkOrdenPagada->setChecked(false);
        chkOrdenPagada->setEnabled(true);
        txtFactura->clear();
        txtFecha->clear();
        lblFechaSolPago->clear();
        cmdFacturas->setEnabled(false);
    }
    txtFactura->setEnabled(false);
    txtFecha->setEnabled(false);
    if (Parametros.PAR_CapturaFacturas) muestraFacturas(orden_.facturas);
    // Grabar starts disabled for marked and unmarked orders alike; ticking the box turns it on.
    // Cancelar is enabled just when there is a mark to remove.
    habilitaBotones(true, false, orden_.marca.has_value());
    cargando_ = false;
    // The clerk goes on where the order asks for work: the mark of an unmarked order, Cancelar
    // of a marked one.
    QWidget* siguiente = orden_.marca ? static_cast<QWidget*>(btnCancelar) : static_cast<QWidget*>(chkOrdenPagada);
    // The focus is set from the event loop because this can run inside the folio box's validation,
    // while a focus change is still in progress. Giving the control as context drops the call if
    // the control is destroyed first.
    QTimer::singleShot(0, siguiente, [siguiente] { siguiente->setFocus(Qt::OtherFocusReason); });
}

// Empties the cells before going back to a heading and one blank row, so the row that remains does
// not keep the first line of the previous order.
void frmOCSolicPago::LimpiaRenglones()
{
    for (int r = 1; r < FG->Rows(); ++r)
        for (int c = 0; c < FG->Cols(); ++c)
            FG->setTextMatrix(r, c, QString());
    FG->setRows(2);
}

// Returns the window to the state with no order: data, mark, lines, invoices and buttons. The
// folio box is left alone, since some callers want its text kept; otraOrden empties it separately.
void frmOCSolicPago::LimpiaPantalla()
{
    cargando_ = true;
    // Lowering this together with resetting orden_ makes the next folio count as new, even if it
    // is the same number as before.
    cargada_ = false;
    orden_ = OrdenDirecta{};
    for (QLabel* l : {TxtCONSECUTIVO, txtGRUPO, txtNUMERO, lblCotizacion, lblFechaOrdenCompra, txtAlmacen, lblAlmacen,
                      lblFolioSol, lblFechaSol, lblDireccion, lblPersonaSol, lblUsoEn, lblProveedor, lblSubTOTAL,
                      lblImpuesto, lblTOTAL, lblFechaSolPago, lblNombreDirectorio})
        l->clear();
    for (int i = 1; i <= 5; ++i)
        pintaOpcionOCSP(Option1[i], false);
    for (int i = 1; i <= 2; ++i)
        pintaOpcionOCSP(Option2[i], false);
    // Sets the default dots, Urgente and Compra. Their backgrounds were just painted grey, so they
    // do not read as an order's kind.
    Option1[2]->setChecked(true);
    Option2[1]->setChecked(true);
    chkCargoDirecto->setChecked(false);
    chkOrdenPagada->setChecked(false);
    chkOrdenPagada->setEnabled(false);
    marcadaPorUsuario_ = false;
    txtFactura->clear();
    txtFecha->clear();
    txtFactura->setEnabled(false);
    txtFecha->setEnabled(false);
    cmdFacturas->setEnabled(false);
    LimpiaRenglones();
    // An empty list still leaves one blank row, ready for typing.
    muestraFacturas({});
    fraFacturas->hide();
    habilitaBotones(false, false, false);
    cargando_ = false;
}

// Sets the three buttons that depend on the state in one go, so a caller always states all of
// them. Salir is not included and stays available.
void frmOCSolicPago::habilitaBotones(bool otro, bool grabar, bool cancelar)
{
    btnOTRO->setEnabled(otro);
    btnGRABAR->setEnabled(grabar);
    btnCancelar->setEnabled(cancelar);
}

// ---- The mark ----------------------------------------------------------------------------------------

void frmOCSolicPago::chkOrdenPagada_Click()
{
    // Changes made by MuestraOrden and LimpiaPantalla stop here; past this point the click is the
    // clerk's.
    if (cargando_) return;
    marcadaPorUsuario_ = chkOrdenPagada->isChecked();
    if (Parametros.PAR_CapturaFacturas) {
        cmdFacturas->setEnabled(marcadaPorUsuario_);
        if (marcadaPorUsuario_) btnGRABAR->setEnabled(true);
        return;
    }
    txtFactura->setEnabled(marcadaPorUsuario_);
    txtFecha->setEnabled(marcadaPorUsuario_);
    if (marcadaPorUsuario_) {
        // Today is a proposal for an empty box. A date already typed survives unticking and
        // ticking again.
        if (txtFecha->text().trimmed().isEmpty()) txtFecha->setText(hoyOCSP());
        btnGRABAR->setEnabled(true);
        QTimer::singleShot(0, txtFactura, [this] { txtFactura->setFocus(Qt::OtherFocusReason); });
    }
}

// Runs the process date dialog and waits for it to close. It is handed to RevisaFecha as a
// callback, so the date check can offer the dialog without knowing about this window.
void frmOCSolicPago::cambiaFechaProceso()
{
    frmCambiaFechaProceso dialogo(this);
    dialogo.exec();
}

// Gathers from the screen and from orden_ what marking and unmarking need. It changes nothing, and
// leaves the checking to its callers.
Peticion frmOCSolicPago::peticion() const
{
    Peticion p;
    p.folio = orden_.orden.folio;
    p.conFacturas = Parametros.PAR_CapturaFacturas;
    // With invoice capture the date box is hidden, so the day is today. Otherwise the typed text
    // is parsed strictly: 31/02 of any year gives an invalid QDate, which goes to RevisaFecha as
    // it is.
    p.fecha = p.conFacturas ? QDate::currentDate()
                            : QDate::fromString(txtFecha->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    p.factura = txtFactura->text();
    if (p.conFacturas) p.facturas = Facturas();
    p.totalOrden = orden_.orden.totales.total;
    return p;
}

// Checks in order that there is a usable order, that the date is accepted and, with invoice
// capture, that the invoices are in order; the write comes last. A refusal at any step returns
// before anything is written.
void frmOCSolicPago::btnGrabar_Click()
{
    // An order that did not come from a request cannot be marked, even if it is on screen.
    if (!cargada_ || !orden_.conSolicitud || lblTOTAL->text().trimmed().isEmpty()) {
        MsgBox(QStringLiteral("Existen problemas con la ORDEN DE COMPRA que selecciono."), vbInformation, tituloOCSP());
        LimpiaPantalla();
        txtOrdenCompra->setFocus(Qt::OtherFocusReason);
        return;
    }
    const Peticion p = peticion();
    bool hoy = false;
    if (!RevisaFecha(
            p.fecha, [this] { cambiaFechaProceso(); }, &hoy)) {
        // RevisaFecha sets this flag when the date should go back to today; on other refusals the
        // typed date stays for the clerk to correct.
        if (hoy) txtFecha->setText(hoyOCSP());
        return;
    }
    // Grabar and Otro go off for the rest of the work, so a second click cannot start another
    // save. Cancelar keeps the state it had.
    habilitaBotones(false, false, btnCancelar->isEnabled());
    if (p.conFacturas) {
        int fila = 1;
        if (!RevisaFacturas(p, fila)) {
            fraFacturas->show();
            fraFacturas->raise();
            // fila goes in as 1 and is used here as a grid row, so the cursor lands on the row to
            // correct inside the reopened frame.
            focoFacturas(fila, exc::fFactura);
            habilitaBotones(true, true, false);
            return;
        }
    }
    // A failure leaves the tick for the clerk to try again.
    trasEscribir(Marca(gCnn, p), true, false);
}

void frmOCSolicPago::btnCancelar_Click()
{
    habilitaBotones(false, false, false);
    if (MsgBox(QStringLiteral("Si la ORDEN DE COMPRA que esta desmarcando con Solicitud de Pago ya se genero póliza "
                              "debe darse de baja. ¿Desea continuar?"),
               vbYesNo + vbQuestion, QStringLiteral("Confirmación")) != vbYes)
        return;
    // The order has to be loaded and marked, because the lines below read the mark directly.
    if (!cargada_ || !orden_.marca) return;
    // The date checked is the mark's own, not today's: what is undone belongs to the day it was
    // recorded.
    if (!RevisaFecha(orden_.marca->fecha, [this] { cambiaFechaProceso(); })) return;
    Peticion p = peticion();
    // peticion takes today when invoices are captured, so its date is replaced with that of the
    // mark being removed.
    p.fecha = orden_.marca->fecha;
    trasEscribir(Desmarca(gCnn, p), false, true);
}

// Asks only if the clerk ticked the box since the order was shown. No is the default button, so
// pressing Enter by habit does not save.
void frmOCSolicPago::btnOTRO_Click()
{
    if (marcadaPorUsuario_ && MsgBox(QStringLiteral("¿Desea marcar la ORDEN DE COMPRA con Solicitud de Pago?"),
                                     vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("GRABAR")) == vbYes)
        btnGrabar_Click();
    otraOrden();
}

// Shared ending of marking and unmarking. Fallida keeps the order on screen and enables the
// buttons the caller names, Grabar after a failed mark or Cancelar after a failed unmark; any
// other result clears the window for the next order.
void frmOCSolicPago::trasEscribir(Resultado r, bool grabar, bool cancelar)
{
    if (r == Resultado::Fallida)
        habilitaBotones(true, grabar, cancelar);
    else
        otraOrden();
}

void frmOCSolicPago::otraOrden()
{
    LimpiaPantalla();
    txtOrdenCompra->clear();
    txtOrdenCompra->setFocus(Qt::OtherFocusReason);
}

// ---- The invoice frame ---------------------------------------------------------------------------------

FacturaEntrada frmOCSolicPago::Factura(int fila) const
{
    return Inventario::FacturaDeRejilla(*facturas_, fila);
}

// Reads the grid from row 1 down, so list position i is grid row i + 1. Blank rows are included;
// skipping them would break that match, which FacturaRepetida and LeerArchivo rely on.
QList<FacturaEntrada> frmOCSolicPago::Facturas() const
{
    QList<FacturaEntrada> lista;
    for (int fila = 1; fila < fgFacturas->Rows(); ++fila)
        lista << Factura(fila);
    return lista;
}

void frmOCSolicPago::MuestraFactura(int fila, const FacturaEntrada& f)
{
    Inventario::MuestraFacturaEnRejilla(*facturas_, fila, f);
}

void frmOCSolicPago::muestraFacturas(const QList<FacturaEntrada>& facturas)
{
    // Heading, the invoices and one blank row: 3 invoices give 5 rows, with row 4 free for typing.
    fgFacturas->setRows(int(facturas.size()) + 2);
    for (int i = 0; i < facturas.size(); ++i)
        MuestraFactura(i + 1, facturas.at(i));
    MuestraFactura(int(facturas.size()) + 1, FacturaEntrada{});
    // The amounts of the blank row are cleared after the empty invoice is written, so the row
    // looks unused instead of showing figures.
    fgFacturas->setTextMatrix(int(facturas.size()) + 1, exc::fImporte, QString());
    fgFacturas->setTextMatrix(int(facturas.size()) + 1, exc::fTotalCFDI, QString());
    filaCompleta_ = false;
    TotalFacturas();
}

bool frmOCSolicPago::RenglonFacturaValido(int fila) const
{
    // The namespace must be spelled out: inside the class the bare name is this member, which
    // takes a row number and not an invoice.
    return SolicitudPagoOC::RenglonFacturaValido(Factura(fila));
}

bool frmOCSolicPago::FacturaRepetida(int fila) const
{
    // The list counts from 0 and the grid's invoices from 1, so row 2 is element 1.
    return Inventario::FacturaRepetida(Facturas(), fila - 1);
}

// Adds up the whole grid again each time instead of adjusting the old figure, so it has to be
// called after any change to amounts or rows.
void frmOCSolicPago::TotalFacturas()
{
    lblTotalFac->setText(printmask::formatoNumero(Inventario::TotalFacturas(Facturas()), u"#,##0.00"));
}

void frmOCSolicPago::focoFacturas(int fila, int col)
{
    // A row outside the grid leaves the selection where it is, and the grid still gets the focus.
    // The focus itself waits for the event loop, because callers may be inside an edit or a
    // message that is just ending.
    if (fila >= 1 && fila < fgFacturas->Rows()) fgFacturas->Select(fila, col);
    QTimer::singleShot(0, fgFacturas, [this] { fgFacturas->setFocus(Qt::OtherFocusReason); });
}

void frmOCSolicPago::cmdFacturas_Click()
{
    fraFacturas->show();
    fraFacturas->raise();
    for (QWidget* b : std::initializer_list<QWidget*>{cmdXML, cmdPDF, cmdVisualizar})
        b->setVisible(Parametros.PAR_XMLFactura);
    focoFacturas(1, exc::fFactura);
}

void frmOCSolicPago::cmdAceptarFac_Click()
{
    // Closing the frame saves nothing. The invoices stay in the hidden grid, and peticion reads
    // them from there when Grabar is pressed.
    fraFacturas->hide();
    // A disabled button cannot take the focus, hence the choice between the two.
    QWidget* siguiente = btnGRABAR->isEnabled() ? static_cast<QWidget*>(btnGRABAR) : static_cast<QWidget*>(btnOTRO);
    siguiente->setFocus(Qt::OtherFocusReason);
}

void frmOCSolicPago::fgFacturas_AfterEdit(int fila, int col)
{
    // The row counts as incomplete until the check at the end passes. An early return leaves it
    // so, and the Down key then does not add another row.
    filaCompleta_ = false;
    const QString texto = fgFacturas->TextMatrix(fila, col).trimmed();
    // Common refusal: tells the clerk, returns the cursor to the same cell and recomputes the
    // total, since some callers have just changed the cell.
    const auto rehusa = [&](const char* mensaje) {
        MsgBox(QString::fromUtf8(mensaje), vbCritical, tituloOCSP());
        focoFacturas(fila, col);
        TotalFacturas();
    };
    if (const char* falta = Inventario::FaltaEnCeldaFactura(col, texto)) {
        // A refused amount becomes 0, so the bad text does not stay in the cell that TotalFacturas
        // reads.
        if (col == exc::fImporte) fgFacturas->setTextMatrix(fila, exc::fImporte, QStringLiteral("0"));
        return rehusa(falta);
    }
    switch (col) {
    case exc::fPorIva:
        // The rates of the list only.
        if (!QStringList{QStringLiteral("16"), QStringLiteral("8"), QStringLiteral("0"), QStringLiteral("E")}.contains(
                texto.toUpper())) {
            fgFacturas->setTextMatrix(fila, exc::fPorIva, QString());
            return rehusa("Debe indicar el % de IVA de la factura.");
        }
        // Stored in capitals, so a typed e is kept as E.
        fgFacturas->setTextMatrix(fila, exc::fPorIva, texto.toUpper());
        break;
    case exc::fImporte:
        // The text is read as money and written back with separators and two decimals: 1500
        // becomes 1,500.00.
        fgFacturas->setTextMatrix(fila, exc::fImporte,
                                  printmask::formatoNumero(GLOBALES::ValorMoneda(texto), u"#,##0.00"));
        break;
    case exc::fDirectorio:
        // A number that does not exist has already been reported and the cell focused by
        // BuscaNomDirectorio. Empty text skips the search and is refused just below.
        if (!texto.isEmpty() && !BuscaNomDirectorio(fila)) return;
        if (MenuModulo::ValLargo(texto) <= 0) {
            fgFacturas->setTextMatrix(fila, exc::fDirectorio, QString());
            return rehusa("Debe indicar el no. de directorio del proveedor.");
        }
        // Repetition is looked for at this column, once the directory number of the supplier is
        // known to exist.
        if (FacturaRepetida(fila)) {
            MsgBox(QStringLiteral("La factura ya esta registrada."), vbInformation, tituloOCSP());
            // A repeated invoice loses its whole row, not just this cell, and the clerk starts
            // again from its number.
            MuestraFactura(fila, FacturaEntrada{});
            fgFacturas->setTextMatrix(fila, exc::fImporte, QStringLiteral("0"));
            fgFacturas->setTextMatrix(fila, exc::fTipoCambio, QStringLiteral("0"));
            fgFacturas->setTextMatrix(fila, exc::fTotalCFDI, QStringLiteral("0"));
            focoFacturas(fila, exc::fFactura);
            TotalFacturas();
            return;
        }
        break;
    default:
        break;
    }
    // Editing any column can be what completes the row, so the whole row is judged and not just
    // the cell.
    if (RenglonFacturaValido(fila)) filaCompleta_ = true;
    TotalFacturas();
}

void frmOCSolicPago::fgFacturas_KeyDown(int& tecla)
{
    const int fila = fgFacturas->Row();
    if (tecla == kF3OCSP && fgFacturas->Col() == exc::fDirectorio) {
        tecla = 0;
        BuscarDirectorio(fila);
        return;
    }
    // Down on the last row means a request for another one, whether or not it is granted; on other
    // rows the key is left to the grid. Setting tecla to 0 marks it as handled.
    if (tecla == kAbajoOCSP && fila == fgFacturas->Rows() - 1) {
        tecla = 0;
        // A new row needs the current one to be complete, which avoids a trail of half-filled
        // rows. A grid with just the heading has no row to complete, so it may always grow.
        if (filaCompleta_ || fgFacturas->Rows() <= 1) {
            fgFacturas->setRows(fgFacturas->Rows() + 1);
            MuestraFactura(fgFacturas->Rows() - 1, FacturaEntrada{});
            fgFacturas->setTextMatrix(fgFacturas->Rows() - 1, exc::fImporte, QString());
            fgFacturas->setTextMatrix(fgFacturas->Rows() - 1, exc::fTotalCFDI, QString());
            fgFacturas->Select(fgFacturas->Rows() - 1, exc::fFactura);
            filaCompleta_ = false;
        }
        return;
    }
    if (tecla == kSuprOCSP && fila >= 1) {
        tecla = 0;
        if (MsgBox(QStringLiteral("¿Está seguro que desea eliminar la factura?"),
                   vbYesNo + vbQuestion + vbDefaultButton2, tituloOCSP()) != vbYes)
            return;
        // The incomplete row may be the one being removed, so the block on adding rows is lifted.
        filaCompleta_ = true;
        // The cursor moves up before the removal, so it never points at a row that is gone:
        // deleting row 3 selects row 2. For row 1 there is no invoice above, and it stays put.
        if (fila > 1) fgFacturas->Select(fila - 1, fgFacturas->Col());
        fgFacturas->RemoveItem(fila);
        TotalFacturas();
        focoFacturas(fgFacturas->Row(), fgFacturas->Col());
    }
}

// An empty name is how an unknown number shows. On success the name goes to the label under the
// grid; on failure the clerk is told and sent back to the cell, so callers just stop.
bool frmOCSolicPago::BuscaNomDirectorio(int fila)
{
    const QString nombre =
        ModContabilidad::NombreDirectorio(MenuModulo::ValLargo(fgFacturas->TextMatrix(fila, exc::fDirectorio)));
    if (!nombre.isEmpty()) {
        lblNombreDirectorio->setText(nombre);
        return true;
    }
    MsgBox(QStringLiteral("El número de directorio que indico no existe."), vbInformation, tituloOCSP());
    focoFacturas(fila, exc::fDirectorio);
    return false;
}

void frmOCSolicPago::BuscarDirectorio(int fila)
{
    if (fila < 1) return;
    // Leaving the search without a choice gives no positive number, and the cell keeps what it
    // had.
    const qint32 clave = MenuModulo::ValLargo(Localizar::Elige(this, Inventario::BusquedaDirectorio()));
    if (clave > 0) {
        fgFacturas->setTextMatrix(fila, exc::fDirectorio, QString::number(clave));
        lblNombreDirectorio->setText(ModContabilidad::NombreDirectorio(clave));
        // Called directly so that a number picked from the list passes the same checks as a typed
        // one, repetition included.
        fgFacturas_AfterEdit(fila, exc::fDirectorio);
    }
    focoFacturas(fila, exc::fDirectorio);
}

void frmOCSolicPago::cmdXML_Click()
{
    const int fila = fgFacturas->Row();
    if (fila < 1) return;
    const QString ruta = Inventario::EligeXmlFactura(fgFacturas->TextMatrix(fila, exc::fRutaXML));
    // A path shorter than 3 characters counts as no file chosen: the path and the tick are cleared
    // together, so they never disagree.
    if (ruta.size() < 3) {
        fgFacturas->setTextMatrix(fila, exc::fRutaXML, QString());
        fgFacturas->setTextMatrix(fila, exc::fXML, QStringLiteral("0"));
    } else {
        LeerArchivo(ruta, fila);
    }
    focoFacturas(fila, fgFacturas->Col());
}

void frmOCSolicPago::cmdPDF_Click()
{
    const int fila = fgFacturas->Row();
    if (fila < 1) return;
    // The PDF is just recorded by its path and tick; unlike the XML, nothing is read from it to
    // fill the row.
    const QString ruta = Inventario::EligePdfFactura(fgFacturas->TextMatrix(fila, exc::fRutaPDF));
    const bool elegido = ruta.size() >= 3;
    fgFacturas->setTextMatrix(fila, exc::fRutaPDF, elegido ? ruta : QString());
    fgFacturas->setTextMatrix(fila, exc::fPDF, elegido ? QStringLiteral("1") : QStringLiteral("0"));
    filaCompleta_ = RenglonFacturaValido(fila);
    focoFacturas(fila, fgFacturas->Col());
}

void frmOCSolicPago::cmdVisualizar_Click()
{
    const int fila = fgFacturas->Row();
    const QString ruta = fila >= 1 ? fgFacturas->TextMatrix(fila, exc::fRutaPDF) : QString();
    // Needs an invoice row, the tick and a path. The path was read above only for a row of 1 or
    // more, so the heading text cannot be taken for a file name.
    if (fila < 1 || fgFacturas->TextMatrix(fila, exc::fPDF) != u"1" || ruta.trimmed().isEmpty()) {
        MsgBox(QStringLiteral("No se a seleccionado el PDF de la factura."), vbInformation, tituloOCSP());
        return;
    }
    ui().openFile(ruta);
}

// Fills a row from its XML file. The work is done on a copy of the row, and a refused file returns
// before the copy is shown, so the grid keeps its previous data.
void frmOCSolicPago::LeerArchivo(const QString& ruta, int fila)
{
    FacturaEntrada f = Factura(fila);
    // Collects the UUIDs of the other rows for the reader to compare with. For row 2, element 1 is
    // left out; otherwise reading the same file again into its own row would look like a
    // repetition.
    QStringList otras;
    const QList<FacturaEntrada> todas = Facturas();
    for (int i = 0; i < todas.size(); ++i)
        if (i != fila - 1 && !todas.at(i).uuid.isEmpty()) otras << todas.at(i).uuid;
    if (!Inventario::LeerArchivo(ruta, f, orden_.orden.folio, tituloOCSP(), otras, kTipoFactura, 0)) return;
    // The path and the tick are set after the file has been accepted, so a ticked row is one whose
    // XML was read.
    f.rutaXml = ruta;
    f.xml = true;
    MuestraFactura(fila, f);
    filaCompleta_ = RenglonFacturaValido(fila);
    TotalFacturas();
}

} // namespace talvero
